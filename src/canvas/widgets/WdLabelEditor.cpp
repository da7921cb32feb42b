/*
 * Hosts a label's editing canvas: a scroll area holds a document view containing the dash band,
 * the paper view, the transparent draw overlay and the paper-out arrow with its caption, framed by
 * top and left ruler bars. reload binds the label to these views and installs its size-change
 * handlers. Layout requests go through scheduleReloadContentView, which folds them into one
 * reloadContentView on the next event-loop turn; that computes the points-per-millimetre scale,
 * places the label frame, flag, band and rulers, and sizes the document through
 * resetLabelDocumentBy. Presses on bare canvas deselect and start a marquee, an application-wide
 * event filter turns key presses into delete or nudge commands, and dropped label files or
 * pictures are re-posted as notifications. The layout paths return early unless the bound label is
 * the one MenuHelper reports as being edited.
 */
#include "canvas/widgets/WdLabelEditor.h"

#include "util/DzLanguage.h"
#include "canvas/CanvasCommands.h"
#include "canvas/CanvasGeometry.h"
#include "canvas/widgets/CanvasTheme.h"
#include "canvas/widgets/WdLabelDrawView.h"
#include "canvas/widgets/WdLabelView.h"
#include "canvas/widgets/WdSelectLayerView.h"
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/WdRectObject.h"
#include "platform/NotificationCenter.h"
#include "ui/BGScrollview.h"
#include "ui/UiImage.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

namespace {

// A function-local static, so one factory is shared by every editor. Only editors constructed
// after it is set use it, since the rulers are made in the constructor.
WdLabelEditor::IndicatorFactory &indicatorFactory()
{
    static WdLabelEditor::IndicatorFactory factory;
    return factory;
}

// The paper-out arrow: one of four pictures, drawn sharp at any size.
class PaperFlagArrow : public QWidget {
public:
    explicit PaperFlagArrow(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("paperFlagImageView"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Overwritten by reloadContentView with one of the four image names before each update.
    QString imageName = QStringLiteral("出纸方向左");

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        UiImage::draw(p, QRectF(rect()), imageName);
    }
};

// Widgets that take typed text keep their keys, so arrows and Backspace edit the text instead of
// the canvas. An editable combo counts and a fixed one does not; null gives false.
bool isTextInput(const QWidget *w)
{
    if (!w)
        return false;
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w)
        || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w))
        return true;
    if (auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->isEditable();
    return false;
}

const QStringList &pictureExtensions()
{
    static const QStringList exts = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg")};
    return exts;
}

// The extension as written, without the dot; compared exactly.
QString extensionOf(const QString &path)
{
    // fileName drops the directories, so a dot in a folder name is never taken. lastIndexOf finds
    // the last dot: "a.b.PNG" gives "PNG", which does not match "png" later, and "README" gives an
    // empty string.
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1);
}

// Accepts kvl label files and png, jpg or jpeg pictures, all compared case-sensitively.
bool isDroppable(const QString &path)
{
    const QString ext = extensionOf(path);
    return ext == u"kvl" || pictureExtensions().contains(ext);
}

} // namespace

void WdLabelEditor::setIndicatorFactory(IndicatorFactory factory)
{
    indicatorFactory() = std::move(factory);
}

WdLabelEditor::WdLabelEditor(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("labelEditor"));
    setAcceptDrops(true);
    layer().background = Theme::Divider.color();

    m_scroll = new BGScrollview(this);
    m_scroll->setObjectName(QStringLiteral("contentcrollView"));
    m_scroll->setWidgetResizable(false);
    // Created without a parent; setWidget below hands it to the scroll area.
    m_doc = new SLBaseView;
    m_doc->setObjectName(QStringLiteral("labelDocumentView"));
    m_doc->layer().background = Theme::Divider.color();
    m_flagImage = new PaperFlagArrow(m_doc);
    m_flagLabel = new QLabel(DzLanguage::stringForKey(QStringLiteral("出纸方向")), m_doc);
    m_flagLabel->setObjectName(QStringLiteral("paperFlagLabel"));
    m_flagLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_flagLabel->setAlignment(Qt::AlignCenter);
    m_flagLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(CanvasTheme::PaperFlagText.name()));
    // Creation order sets the stacking: dash band under the paper view, paper view under the draw
    // overlay.
    m_dashView = new KVDashLabelView(m_doc);
    m_labelView = new WdLabelView(m_doc);
    m_drawView = new WdLabelDrawView(m_doc);
    m_scroll->setWidget(m_doc);

    m_topView = new SLBaseView(this);
    m_topView->setObjectName(QStringLiteral("topView"));
    m_topView->layer().background = CanvasTheme::RulerBar.color();
    m_leftView = new SLBaseView(this);
    m_leftView->setObjectName(QStringLiteral("leftView"));
    m_leftView->layer().background = CanvasTheme::RulerBar.color();
    // A factory may return null, and a plain widget then stands in. setParent moves even a
    // factory-made ruler into its bar. Direction 0 is the top ruler and 1 the left one, and it is
    // also stored as a property the ruler can read.
    const auto makeIndicator = [](int direction, QWidget *bar) {
        QWidget *ruler = indicatorFactory() ? indicatorFactory()(direction, bar) : nullptr;
        if (!ruler)
            ruler = new QWidget(bar);
        ruler->setParent(bar);
        ruler->setObjectName(direction == 0 ? QStringLiteral("topIndicatorView") : QStringLiteral("leftIndicatorView"));
        ruler->setProperty("direction", direction);
        return ruler;
    };
    m_topIndicator = makeIndicator(0, m_topView);
    m_leftIndicator = makeIndicator(1, m_leftView);

    // A first width at the editor's font; reloadContentView measures it again and scales it by the
    // zoom.
    m_paperFlagLabelW = QFontMetricsF(font()).horizontalAdvance(m_flagLabel->text());
    displayIndicatorView(MenuHelper::shared().isDisplayIndictor());
    setIsmmUnit(MenuHelper::shared().isMmUnit());

    // Either scroll bar moving realigns the ruler bars and the indicators with the label.
    connect(m_scroll->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { syncRulers(); });
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { syncRulers(); });

    // Callbacks hold the editor weakly, so a late call after destruction does nothing.
    QPointer<WdLabelEditor> self(this);
    m_drawView->setMouseDownCallBack([self] {
        if (self && self->m_didEditedNoneBlock)
            self->m_didEditedNoneBlock();
    });
    m_drawView->setSelectLayerCallBack([self](QMouseEvent *press) {
        if (self)
            self->startMarquee(press, self->m_drawView);
    });
    m_drawView->setUnSelectLayerCallBack([self] {
        // A marquee that is still running stays visible.
        if (self && self->m_selectLayer && !self->m_selectLayer->isRunning())
            self->m_selectLayer->hide();
    });

    // Both notifications only schedule a layout; the destructor removes the observers by these
    // same names.
    for (const char *name : {"kChangeTagWidthHeightNotic", "kDidChangeLabelHeightNotic"})
        NotificationCenter::shared().addObserver(this, QString::fromLatin1(name), [self](const Notification &) {
            if (self)
                self->scheduleReloadContentView();
        });
    // Keys reach the canvas before their normal destination; never consumed.
    qApp->installEventFilter(this);
}

WdLabelEditor::~WdLabelEditor()
{
    // The label link is cleared only if it still names this editor, but the size-change handlers
    // are emptied whenever a label is bound.
    qApp->removeEventFilter(this);
    NotificationCenter::shared().removeObserver(this, QStringLiteral("kChangeTagWidthHeightNotic"));
    NotificationCenter::shared().removeObserver(this, QStringLiteral("kDidChangeLabelHeightNotic"));
    if (WdLabel *l = label()) {
        if (l->labelEditor() == this)
            l->setLabelEditor(nullptr);
        l->willChangedLabelWHHandler({});
        l->didChangedLabelWHHandler({});
        l->setDidChangeLabelDocumentWHBlock({});
    }
}

WdLabel *WdLabelEditor::label() const
{
    // Null once the label is destroyed or if the object is not a WdLabel.
    return qobject_cast<WdLabel *>(m_label.data());
}

bool WdLabelEditor::isLive() const
{
    const WdLabel *l = label();
    return l && l == MenuHelper::shared().editLabel();
}

void WdLabelEditor::setLabel(WdLabel *label)
{
    // The old label is detached only if it still names this editor, so a label taken over by
    // another editor keeps its link.
    if (WdLabel *old = this->label(); old && old != label && old->labelEditor() == this)
        old->setLabelEditor(nullptr);
    m_label = label;
    if (label)
        label->setLabelEditor(this);
    // Asks the next layout that finds a real viewport to scroll the new label into view.
    m_centreOnLayout = label != nullptr;
    reload();
}

void WdLabelEditor::reload()
{
    WdLabel *l = label();
    // Without a label, the overlay and paper view are hidden and nothing else is touched.
    m_drawView->setVisible(l != nullptr);
    m_labelView->setVisible(l != nullptr);
    if (!l)
        return;
    // Wires the label to the three views; each handler checks the weak pointer first.
    l->setLabelContentView(m_drawView);
    m_drawView->setLabel(l);
    l->setLabelView(m_labelView);
    l->setDashLabelView(m_dashView);
    QPointer<WdLabelEditor> self(this);
    l->willChangedLabelWHHandler([self] {
        if (!self)
            return;
        self->m_labelView->update();
        self->m_dashView->update();
    });
    l->didChangedLabelWHHandler([self] {
        if (self)
            self->scheduleReloadContentView();
    });
    l->setDidChangeLabelDocumentWHBlock([self] {
        if (self && self->label())
            self->resetLabelDocumentBy(self->label()->getChildRect(), 0, 0);
    });
    scheduleReloadContentView();
}

void WdLabelEditor::setScaleTimes(double scaleTimes)
{
    // Rejects NaN, infinities, zero and negatives, keeping the previous zoom.
    if (!std::isfinite(scaleTimes) || !(scaleTimes > 0))
        return;
    m_scaleTimes = scaleTimes;
    NotificationCenter::shared().post(QStringLiteral("SLSetScalTimeNotic"));
    m_topIndicator->setProperty("scale", scaleTimes);
    m_leftIndicator->setProperty("scale", scaleTimes);
    // Lays out synchronously, not through the coalescing timer.
    reloadContentView();
    m_drawView->reload();
}

void WdLabelEditor::setIsmmUnit(bool v)
{
    m_ismmUnit = v;
    m_topIndicator->setProperty("ismmUnit", v);
    m_leftIndicator->setProperty("ismmUnit", v);
}

void WdLabelEditor::openMultiple()
{
    // Only repaints the overlay; closeMultiple also deselects every child.
    m_isMultiple = true;
    m_drawView->reload();
}

void WdLabelEditor::closeMultiple()
{
    m_isMultiple = false;
    if (WdLabel *l = label())
        l->deselectAllChildrenAndRedraw();
}

// ---- zoom and layout ----

void WdLabelEditor::setUpAutoWHScaleTimes()
{
    // When fitScaleTimes gives no value, the previous fitted zoom is kept.
    const WdLabel *l = label();
    if (!l)
        return;
    if (const auto fit = CanvasGeometry::fitScaleTimes(size(), QSizeF(l->trueLabelWidth(), l->trueLabelHeight()),
                                                       double(l->DPI())))
        m_autoWHScaleTimes = *fit;
}

void WdLabelEditor::autoWHHandler(std::function<void(double)> block)
{
    // Works only for the live label. setScaleTimes has already laid out and posted; the block then
    // gets the fitted zoom, and autoFixContent scrolls afterwards.
    if (!isLive())
        return;
    setUpAutoWHScaleTimes();
    setScaleTimes(m_autoWHScaleTimes);
    m_topIndicator->setProperty("scale", m_autoWHScaleTimes);
    m_leftIndicator->setProperty("scale", m_autoWHScaleTimes);
    if (block)
        block(m_autoWHScaleTimes);
    reloadContentView();
    NotificationCenter::shared().post(QStringLiteral("SLSetScalTimeNotic"));
    autoFixContent();
}

void WdLabelEditor::autoFixContent()
{
    // Scrolls left to 0 and vertically to centre the paper view: y 300, height 200 and scroll
    // height 600 give 300 - 200 = 100. A negative result clamps to 0.
    const double y = m_labelView->y() - (m_scroll->height() - m_labelView->height()) / 2.0;
    m_scroll->horizontalScrollBar()->setValue(0);
    m_scroll->verticalScrollBar()->setValue(int(std::max(0.0, y)));
}

void WdLabelEditor::scheduleReloadContentView()
{
    // However many requests arrive in one turn, one layout runs. The timer's context object drops
    // it if the editor is destroyed first.
    if (m_layoutQueued)
        return;
    m_layoutQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_layoutQueued = false;
        reloadContentView();
    });
}

void WdLabelEditor::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    // A kBar-wide strip along the top and left is left for the ruler bars.
    m_scroll->setGeometry(kBar, kBar, std::max(0, width() - kBar), std::max(0, height() - kBar));
    m_topView->setGeometry(0, 0, width(), kBar);
    m_leftView->setGeometry(0, 0, kBar, height());
    // The marquee covers the whole editor, rulers included.
    if (m_selectLayer)
        m_selectLayer->setGeometry(rect());
    scheduleReloadContentView();
}

void WdLabelEditor::showEvent(QShowEvent *event)
{
    SLBaseView::showEvent(event);
    // A page coming forward may have been resized or zoomed while hidden.
    scheduleReloadContentView();
}

QSizeF WdLabelEditor::visibleArea() const
{
    // Before the scroll area is laid out, the window's size stands in.
    QSizeF area = m_scroll->size();
    if (const QWidget *w = window(); w && w != this) {
        if (area.width() <= 0)
            area.setWidth(w->width());
        if (area.height() <= 0)
            area.setHeight(w->height());
    }
    return area;
}

void WdLabelEditor::reloadContentView()
{
    WdLabel *l = label();
    // isLive also guarantees l is not null for the rest of the layout.
    if (!isLive())
        return;
    setUpAutoWHScaleTimes();
    const double zoom = m_scaleTimes;
    // Points per millimetre: 203 DPI at zoom 1 gives about 7.99, so a 50 mm label is about 400
    // points wide.
    const double s = double(l->DPI()) / 25.4 * zoom;
    m_labelView->setScale(s);
    m_drawView->setScale(s);

    // The caption width is measured at 12 pt and multiplied by the zoom, so it grows linearly with
    // zoom.
    m_paperFlagWH = 20 * zoom;
    m_paperFlagTopMargin = 14 * zoom;
    QFont captionFont = font();
    captionFont.setPointSizeF(12 * zoom);
    m_flagLabel->setFont(captionFont);
    QFont measured = font();
    measured.setPointSizeF(12);
    m_paperFlagLabelW = QFontMetricsF(measured).horizontalAdvance(m_flagLabel->text()) * zoom;

    const QSizeF area = visibleArea();
    const double LWpt = l->trueLabelWidth() * s, LHpt = l->trueLabelHeight() * s;
    // Centres the label in the area less 36 points: 800 wide with a 400-point label gives X0 =
    // 182. A negative value, meaning the label is larger than the view, falls back to an 18-point
    // margin.
    double X0 = (area.width() - 36 - LWpt) / 2, Y0 = (area.height() - LHpt) / 2;
    if (X0 < 0)
        X0 = 18;
    if (Y0 < 0)
        Y0 = 18;
    const double m = m_paperFlagTopMargin;
    double X = X0, Y = Y0;
    // gapType 1 is the case the code calls continuous: it gets no paper-out flag and may get a
    // dash band.
    const bool continuous = l->gapType() == 1;
    // Leaves room for a flag placed before the label. The left-side flag needs X at least 3m + 18
    // + caption width, and the flag above needs Y at least m + 18 + caption width; flags to the
    // right or below need no shift.
    if (!continuous) {
        if (l->isPrintHorizontal() && l->isRotate180())
            X = std::max(X0, 3 * m + 18 + m_paperFlagLabelW);
        else if (!l->isPrintHorizontal())
            Y = std::max(Y0, m + 18 + m_paperFlagLabelW);
    }
    // On whole points, as the paper under it: the drawing then keeps its
    // pixels when only the label's size changes.
    X = std::round(X);
    Y = std::round(Y);
    // The document is sized first, with the rounded origin as its offset.
    resetLabelDocumentBy(l->getChildRect(), X, Y);
    m_labelFrame = QRectF(X, Y, LWpt, LHpt);
    m_labelView->setGeometry(m_labelFrame.toRect());
    m_labelView->show();

    m_flagImage->setVisible(!continuous);
    m_flagLabel->setVisible(!continuous);
    if (!continuous) {
        // The caption box is 4 points wider than its text, and the square arrow sits 4 points
        // beyond it.
        const QSizeF caption(m_paperFlagLabelW + 4, QFontMetricsF(captionFont).height());
        const double wh = m_paperFlagWH;
        QRectF cap(QPointF(), caption);
        QRectF arrow(0, 0, wh, wh);
        QString image;
        // Rotated and horizontal: caption left of the label with the arrow further left. Rotated
        // only: below it. Horizontal only: right of it. Otherwise: above it. In the last three the
        // arrow sits to the caption's right.
        if (l->isRotate180() && l->isPrintHorizontal()) {
            image = QStringLiteral("出纸方向左");
            cap.moveCenter(QPointF(0, m_labelFrame.center().y()));
            cap.moveRight(m_labelFrame.left() - m);
            arrow.moveCenter(QPointF(0, cap.center().y()));
            arrow.moveRight(cap.left() - 4);
        } else if (l->isRotate180()) {
            image = QStringLiteral("出纸方向下");
            cap.moveCenter(QPointF(m_labelFrame.center().x(), 0));
            cap.moveTop(m_labelFrame.bottom() + m);
            arrow.moveCenter(QPointF(0, cap.center().y()));
            arrow.moveLeft(cap.right() + 4);
        } else if (l->isPrintHorizontal()) {
            image = QStringLiteral("出纸方向右");
            cap.moveCenter(QPointF(0, m_labelFrame.center().y()));
            cap.moveLeft(m_labelFrame.right() + m);
            arrow.moveCenter(QPointF(0, cap.center().y()));
            arrow.moveLeft(cap.right() + 4);
        } else {
            image = QStringLiteral("出纸方向上");
            cap.moveCenter(QPointF(m_labelFrame.center().x(), 0));
            // Above the reach of the rotate handle of an element at the
            // label's top edge, which would cover it.
            const WdRectPtr handle = WdRect::rectWithX(0, 0, 1, 1)->rotateButtonRect();
            const double reach = handle ? -handle->y() * s + 2 : 0.0;
            cap.moveBottom(m_labelFrame.top() - std::max(m, reach));
            arrow.moveCenter(QPointF(0, cap.center().y()));
            arrow.moveLeft(cap.right() + 4);
        }
        // m_flagImage is always the PaperFlagArrow made in the constructor.
        static_cast<PaperFlagArrow *>(m_flagImage)->imageName = image;
        m_flagLabel->setGeometry(cap.toRect());
        m_flagImage->setGeometry(arrow.toRect());
        m_flagImage->update();
    }

    // Only continuous auto-height labels get a band, 999 mm long in the feed direction. Otherwise
    // the dash view is given zero height.
    const bool band = continuous && l->isAutoHeight();
    QSizeF bandSize(LWpt, 0);
    if (band)
        bandSize = l->isPrintHorizontal() ? QSizeF(999 * s, LHpt) : QSizeF(LWpt, 999 * s);
    m_dashView->setGeometry(QRectF(QPointF(X, Y), bandSize).toRect());

    // Rulers twice the editor's size times s long, starting at the label's origin. The 4.5-point
    // vertical offset matches syncRulers.
    m_topIndicator->setGeometry(QRectF(X + kBar, 0, 2 * width() * s, kBar).toRect());
    m_leftIndicator->setGeometry(QRectF(0, Y + 4.5, kBar, 2 * height() * s).toRect());
    syncRulers();

    // The label and the marquee get the same frame, so their points agree with the overlay.
    l->setReSetRect(m_labelFrame);
    if (m_selectLayer)
        m_selectLayer->setReSetRect(m_labelFrame);
    // The overlay spans the whole document and is raised above the other children.
    m_drawView->setGeometry(m_doc->rect());
    m_drawView->raise();
    if (continuous)
        m_dashView->update();
    m_labelView->update();
    m_drawView->reload();
    centreLabelOnceLaidOut();
}

void WdLabelEditor::centreLabelOnceLaidOut()
{
    // A label just bound opens in view: once the canvas is shown with its own
    // size (before, the window's size stood in and the scroll ranges are
    // stale), a label not wholly visible is scrolled to the middle.
    if (!m_centreOnLayout || !m_scroll->isVisible() || m_scroll->viewport()->width() <= 0
        || m_scroll->viewport()->height() <= 0)
        return;
    // Cleared only once a real viewport exists, so centring happens once after each setLabel.
    m_centreOnLayout = false;
    const QSize view = m_scroll->viewport()->size();
    const QPoint at(m_scroll->horizontalScrollBar()->value(), m_scroll->verticalScrollBar()->value());
    if (QRectF(at, view).contains(m_labelFrame))
        return; // already whole in view, as the layout placed it
    // Label centre x 600 in a 400-wide viewport scrolls to 400.
    m_scroll->horizontalScrollBar()->setValue(int(std::lround(m_labelFrame.center().x() - view.width() / 2.0)));
    m_scroll->verticalScrollBar()->setValue(int(std::lround(m_labelFrame.center().y() - view.height() / 2.0)));
}

void WdLabelEditor::resetLabelDocumentBy(const QRectF &r, double ox, double oy)
{
    WdLabel *l = label();
    if (!isLive())
        return;
    const double zoom = m_scaleTimes;
    const double s = zoom * double(l->DPI()) / 25.4;
    const QSizeF area = visibleArea();
    // The extent the children need, in points plus the offset, and never less than the visible
    // area. The label's document block calls this with zero offsets.
    const double A = std::max((r.x() + r.width()) * s + ox, area.width());
    const double B = std::max((r.y() + r.height()) * s + oy, area.height());
    const double LWpt = l->trueLabelWidth() * s, LHpt = l->trueLabelHeight() * s;
    double X4 = LWpt + 2 * s, Y4 = LHpt + 2 * s;
    // A continuous auto-height label needs room for its 999 mm band along the feed direction.
    if (l->gapType() == 1 && l->isAutoHeight()) {
        if (l->isPrintHorizontal()) {
            X4 = 999 * s + 2 * ox;
            Y4 = oy + zoom * B;
        } else {
            X4 = ox + zoom * A;
            Y4 = 999 * s + 1.5 * oy;
        }
    }
    double docW = std::max({A, X4, double(m_scroll->width())});
    double docH = std::max({B, Y4, double(m_scroll->height())});
    // At least the label plus 2 mm (2 * s points), in both directions.
    docH = std::max(docH, l->labelHeight() * s + 2 * s);
    docW = std::max(docW, LWpt + 2 * s);
    // Room for the flag along the feed direction: at zoom 1 with a 48-point caption, F = 20 + 14 +
    // 48 + 10 = 92.
    if (l->gapType() != 1) {
        const double F = m_paperFlagWH + m_paperFlagTopMargin + m_paperFlagLabelW + 10;
        if (l->isPrintHorizontal())
            docW = std::max(docW, LWpt + 2 * s + ox + F);
        else
            docH = std::max(docH, LHpt + 2 * s + oy + F);
    }
    // Both can be zero only when the scroll area and every extent are zero; the viewport's size is
    // then used.
    if (docW == 0 && docH == 0)
        m_doc->resize(m_scroll->viewport()->size());
    else
        m_doc->resize(QSizeF(docW, docH).toSize());
    // The overlay follows the document whenever its size changes.
    m_drawView->setGeometry(m_doc->rect());
}

double WdLabelEditor::getLabelDocumentViewHeight() const
{
    const WdLabel *l = label();
    // Millimetres; without a label, 100 DPI is assumed. A zero scale gives 0 instead of dividing
    // by zero. An 800-point document at s = 8 gives 100 mm.
    const double s = m_scaleTimes * (l ? double(l->DPI()) : 100) / 25.4;
    return s > 0 ? m_doc->height() / s : 0;
}

void WdLabelEditor::displayIndicatorView(bool visible)
{
    m_topView->setVisible(visible);
    m_leftView->setVisible(visible);
    m_topIndicator->setVisible(visible);
    m_leftIndicator->setVisible(visible);
}

void WdLabelEditor::initializeViews()
{
    m_topIndicator->setProperty("scale", m_scaleTimes);
    m_leftIndicator->setProperty("scale", m_scaleTimes);
    m_drawView->reload();
}

void WdLabelEditor::syncRulers()
{
    // The bars scroll with the content, and the indicators move against the scroll so their zero
    // stays at the label's edge. Label x 182 scrolled by 50 puts the top indicator at 132 + kBar.
    const int h = m_scroll->horizontalScrollBar()->value(), v = m_scroll->verticalScrollBar()->value();
    m_topView->scalToX(h);
    m_leftView->scalToY(v);
    m_topIndicator->move(int(m_labelFrame.x()) + kBar - h, 0);
    m_leftIndicator->move(0, int(m_labelFrame.y() + 4.5) - v);
}

// ---- pointer ----

WdSelectLayerView *WdLabelEditor::selectLayerView()
{
    // Made on first use as a hidden child of the editor.
    if (!m_selectLayer) {
        m_selectLayer = new WdSelectLayerView(this);
        m_selectLayer->hide();
    }
    return m_selectLayer;
}

void WdLabelEditor::startMarquee(QMouseEvent *press, QWidget *grabber)
{
    // The send-selected flag is set only when the marquee becomes visible. Each press rebinds the
    // label, paper view and frame, then passes the press with the widget holding the mouse.
    WdSelectLayerView *marquee = selectLayerView();
    marquee->setGeometry(rect());
    if (!marquee->isVisible()) {
        marquee->setIsSendSelectedMessage(true);
        marquee->show();
        marquee->raise();
    }
    marquee->setLabel(label());
    marquee->setPaperView(m_labelView);
    marquee->setReSetRect(m_labelFrame);
    marquee->updatePointWithEvent(press, grabber);
}

void WdLabelEditor::mousePressEvent(QMouseEvent *event)
{
    // A left press on bare canvas deselects, notifies, starts a marquee and ends field editing;
    // other buttons go to the base class.
    if (event->button() != Qt::LeftButton) {
        SLBaseView::mousePressEvent(event);
        return;
    }
    if (WdLabel *l = label())
        l->deselectAllChildrenAndRedraw();
    if (m_didEditedNoneBlock)
        m_didEditedNoneBlock();
    startMarquee(event, this);
    resetFirstReponse();
}

void WdLabelEditor::mouseReleaseEvent(QMouseEvent *event)
{
    // A marquee still running stays visible after release.
    if (m_selectLayer && !m_selectLayer->isRunning())
        m_selectLayer->hide();
    SLBaseView::mouseReleaseEvent(event);
}

void WdLabelEditor::resetFirstReponse()
{
    // A field being typed in gives up the focus, which ends its editing; the
    // in-place text editor keeps it.
    QWidget *focus = QApplication::focusWidget();
    // PropertyTextView is matched by class name, not by cast.
    if (focus && (qobject_cast<QLineEdit *>(focus) || qobject_cast<QAbstractSpinBox *>(focus)
                  || focus->inherits("PropertyTextView")))
        focus->clearFocus();
}

void WdLabelEditor::wheelEvent(QWheelEvent *event)
{
    // Without Ctrl the wheel scrolls. A positive vertical delta enlarges, and zero or negative
    // reduces, including a horizontal-only wheel.
    if (!(event->modifiers() & Qt::ControlModifier)) {
        SLBaseView::wheelEvent(event);
        return;
    }
    if (event->angleDelta().y() > 0)
        MenuHelper::shared().enLargeAction();
    else
        MenuHelper::shared().reduceAction();
    event->accept();
}

// ---- keys ----

bool WdLabelEditor::eventFilter(QObject *watched, QEvent *event)
{
    // handleKey's result is ignored and the base filter decides, so the key still reaches its
    // target. A state change of this editor's own window, such as maximising, schedules a layout.
    if (event->type() == QEvent::KeyPress)
        handleKey(watched, static_cast<QKeyEvent *>(event));
    else if (event->type() == QEvent::WindowStateChange && watched == window())
        scheduleReloadContentView();
    return SLBaseView::eventFilter(watched, event);
}

bool WdLabelEditor::handleKey(QObject *receiver, QKeyEvent *event)
{
    // Each press is seen once: at its first receiver, the focus widget or,
    // without one, its window.
    auto *widget = qobject_cast<QWidget *>(receiver);
    if (!widget)
        return false;
    QWidget *focus = QApplication::focusWidget();
    // With a focus widget, only the press delivered to it counts; without one, only the press
    // delivered to a window. The press is then not handled again as it propagates to parents.
    if (focus ? widget != focus : !widget->isWindow())
        return false;
    WdLabel *l = label();
    if (!l || l != MenuHelper::shared().editLabel())
        return false;
    QWidget *mainWindow = qobject_cast<QWidget *>(MenuHelper::shared().mainWindow());
    // Only keys in the main window count, or in this editor's window when MenuHelper has no main
    // window.
    if (widget->window() != (mainWindow ? mainWindow : window()))
        return false;
    if (isTextInput(focus))
        return false;
    // The keypad flag is stripped so keypad arrows behave like the others; only Shift is tested.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    // Backspace deletes the selection; no other key does.
    case Qt::Key_Backspace:
        l->deleteSelectedChildren();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (mods & Qt::ShiftModifier)
            return false;
        // Indexed by key minus Key_Left. Qt numbers Left, Up, Right and Down consecutively, in the
        // same order as the table.
        static void (*const moves[])(WdLabel &) = {CanvasCommands::moveLeft, CanvasCommands::moveUp,
                                                    CanvasCommands::moveRight, CanvasCommands::moveDown};
        moves[event->key() - Qt::Key_Left](*l);
        return true;
    }
    default:
        return false;
    }
}

// ---- drops ----

void WdLabelEditor::dragEnterEvent(QDragEnterEvent *event)
{
    // The last local file wins. Without one, the path of the last http or https URL is checked
    // only for its extension.
    const QMimeData *data = event->mimeData();
    QString item;
    const QList<QUrl> urls = data ? data->urls() : QList<QUrl>();
    for (const QUrl &url : urls)
        if (url.isLocalFile())
            item = url.toLocalFile();
    if (item.isEmpty()) {
        for (const QUrl &url : urls)
            if (url.scheme().startsWith(u"http"))
                item = url.path();
    }
    if (!item.isEmpty() && isDroppable(item)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void WdLabelEditor::dragMoveEvent(QDragMoveEvent *event)
{
    // Every move is accepted; the decision was made on enter.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void WdLabelEditor::dropEvent(QDropEvent *event)
{
    QStringList files;
    // Only local files are taken, so a remote URL accepted on enter is ignored here.
    for (const QUrl &url : event->mimeData() ? event->mimeData()->urls() : QList<QUrl>())
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    if (files.isEmpty()) {
        event->ignore();
        return;
    }
    QString labelFile, picture;
    // The last label file and the last picture are kept, and one drop can post both. Other files
    // are skipped, but the drop is still accepted.
    for (const QString &f : files) {
        const QString ext = extensionOf(f);
        if (ext == u"kvl")
            labelFile = f;
        else if (pictureExtensions().contains(ext))
            picture = f;
    }
    // The opening is left to the observers of these notifications.
    if (!labelFile.isEmpty())
        NotificationCenter::shared().post(QStringLiteral("DropOpenKvlNotic"), nullptr,
                                          {{QStringLiteral("path"), labelFile}});
    if (!picture.isEmpty())
        NotificationCenter::shared().post(QStringLiteral("DropOpenPNGNotic"), nullptr,
                                          {{QStringLiteral("path"), picture}});
    event->setDropAction(Qt::CopyAction);
    event->accept();
}
