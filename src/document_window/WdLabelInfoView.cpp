/*
 * Drives the bottom bar's label-info cell and the size drop-down it opens. reloadLabelInfo reads
 * the edited label from MenuHelper, fills the name and size lines, and sizes the thumbnail.
 * placeParts then lays out the bar, with a transparent button covering everything else. A click
 * reaches clickDeviceBtn. For a sheet label it opens the sheet-layout window. Otherwise it builds,
 * on first use, the drop-down container and a shaded backdrop in the host widget, then slides the
 * container up with an animation. close hides both and puts the container back at its closed
 * frame. While closed, size notices only mark the panel stale so that it is rebuilt on the next
 * opening. While open, the panel is rebuilt on every notice.
 */
#include "document_window/WdLabelInfoView.h"

#include <algorithm>

#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "new_label/LabelSizeRules.h"
#include "new_label/widgets/WdChangeLabelPanel.h"
#include "platform/NotificationCenter.h"
#include "ui/ClickCatcher.h"
#include "ui/ClearButton.h"
#include "ui/COLWindowHelper.h"
#include "ui/SLTextField.h"
#include "ui/Theme.h"
#include "ui/WdImageView.h"
#include "util/DzLanguage.h"
#include "util/StringExt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr double kLabelInfoBarHeight = 48;
// Side of the square arrow image, in pixels.
constexpr int kArrow = 15;
// Gap between the arrow and the bar's right edge; placeParts takes this and kArrow off the width
// left for the text.
constexpr int kArrowRight = 12;

// Makes one text line in the theme's text colour at a fixed pixel size. It ignores the mouse, so
// clicks fall through to the button laid over the bar.
QLabel *whiteLine(QWidget *parent, const QString &name, int pixels)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    QFont f = label->font();
    f.setPixelSize(pixels);
    label->setFont(f);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(Theme::Text.name()));
    return label;
}

// True only for a non-null label whose gap type is sheet layout; such labels open the sheet-layout
// window instead of the drop-down.
bool isSheetLayout(const WdLabel *label)
{
    return label && label->gapType() == WdPropertyLabel::SheetLayout;
}

// Whether COLWindowHelper knows the sheet-layout window by its name and ID; both the click and the
// button's enabled state depend on it.
bool sheetWindowRegistered()
{
    return COLWindowHelper::hasWindow(QString::fromLatin1(WdLabelInfoView::kSheetWindowName),
                                      QString::fromLatin1(WdLabelInfoView::kSheetWindowID));
}

} // namespace

// Builds only the bar's own children. The drop-down, its panel and the backdrop are made later in
// the host, so their QPointers start null.
WdLabelInfoView::WdLabelInfoView(QWidget *parent)
    : WdHorverView(parent)
    , m_labelView(new SLBaseView(this))
    , m_labelNameLabel(whiteLine(this, QStringLiteral("labelNameLabel"), 15))
    , m_modeLabel(whiteLine(this, QStringLiteral("modeLabel"), 12))
    , m_upArrowImgV(new WdImageView(this))
    , m_hit(new ClearButton(this))
{
    setObjectName(QStringLiteral("centerView"));
    setType(1);
    setDisableHorver(false);
    layer().background = outsideColor(1);
    m_labelView->setObjectName(QStringLiteral("labelView"));
    static_cast<SLBaseView *>(m_labelView)->layer().background = Theme::Well.color();
    // The thumbnail takes no mouse events, so the covering button gets every click. It starts at
    // the frame for a 1×1 label until reloadLabelInfo sizes it.
    m_labelView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_labelView->setGeometry(LabelSizeRules::thumbnailFrame(1, 1).toRect());
    m_upArrowImgV->setObjectName(QStringLiteral("upArrowImgV"));
    m_upArrowImgV->setImageName(QStringLiteral("upArrow"));
    m_hit->setObjectName(QStringLiteral("labelInfoBtn"));
    m_hit->setToolTip(DzLanguage::stringForKey(QStringLiteral("标签信息")));
    connect(m_hit, &QAbstractButton::clicked, this, &WdLabelInfoView::clickDeviceBtn);

    NotificationCenter &center = NotificationCenter::shared();
    // Both size notices lead to the same handler, which can therefore run several times for one
    // change.
    for (const char *name : {"kChangeTagWidthHeightNotic", "kDidChangeLabelHeightNotic"})
        center.addObserver(this, QString::fromLatin1(name), [this](const Notification &) { changeTagWidthHeight(); });
    // A drop-down is never left open over the page of another tab.
    center.addObserver(this, QStringLiteral("SelectedTabIndexNotic"), [this](const Notification &) { close(false); });
}

// A QPointer is null if the host already deleted its widget, and deleting null does nothing.
WdLabelInfoView::~WdLabelInfoView()
{
    // Both live in the host, not in the bar.
    delete m_contentView;
    delete m_bgBtn;
}

// ---- the two lines ----

QString WdLabelInfoView::nameText() const
{
    return m_fullName;
}

QString WdLabelInfoView::modeText() const
{
    return m_modeLabel->text();
}

QString WdLabelInfoView::arrowImageName() const
{
    return m_upArrowImgV->imageName();
}

QRectF WdLabelInfoView::thumbnailFrame() const
{
    return m_labelView->geometry();
}

// With no edited label, the name is empty and the size line is built from width and height 0. The
// thumbnail then keeps its previous geometry.
void WdLabelInfoView::reloadLabelInfo()
{
    const WdLabel *label = MenuHelper::shared().editLabel();
    const bool isMm = MenuHelper::shared().isMmUnit();
    m_fullName = label ? label->paperName().value_or(QString()) : QString();
    // The name a typed-in size is stored under reads in the interface language.
    if (m_fullName == QLatin1String("Custom Label"))
        m_fullName = DzLanguage::stringForKey(QStringLiteral("自定义标签"));
    const QString type = label ? label->typeName().value_or(QString()) : QString();
    // A label with a type name shows "type | size" from its stored display string, in mm or in by
    // the interface unit. Without a type name, LabelSizeRules builds the line from the label's
    // width and height.
    if (!type.isEmpty()) {
        // The file's "inch" is shown as the unit's sign, its numbers as the
        // interface writes them.
        QString size = (isMm ? label->showDisplayMm() : label->showDisplayIn()).value_or(QString());
        // For example, a stored "2 x 1 inch" becomes "2 x 1 in" before String::decimalText is
        // given the decimal-comma setting.
        size.replace(QLatin1String("inch"), QLatin1String("in"));
        m_modeLabel->setText(type + QStringLiteral(" | ") + String::decimalText(size, MenuHelper::usesDecimalComma()));
    } else {
        m_modeLabel->setText(LabelSizeRules::infoSizeText(label ? label->labelWidth() : 0.0,
                                                          label ? label->labelHeight() : 0.0, isMm,
                                                          MenuHelper::usesDecimalComma()));
    }
    if (label) {
        const QRectF frame = LabelSizeRules::thumbnailFrame(label->trueLabelWidth(), label->trueLabelHeight());
        // Rounded to whole pixels, with width and height at least 1, so a tiny label still gets a
        // visible thumbnail.
        m_labelView->setGeometry(qRound(frame.x()), qRound(frame.y()), qMax(1, qRound(frame.width())),
                                 qMax(1, qRound(frame.height())));
    }
    // The button is what accessibility tools read: "name, mode line", or the mode line alone when
    // the name is empty.
    m_hit->setAccessibleName(m_fullName.isEmpty() ? m_modeLabel->text() : m_fullName + QStringLiteral(", ")
                                                                             + m_modeLabel->text());
    refreshButton();
    // Runs last because it elides the m_fullName set above to the current width.
    placeParts();
}

void WdLabelInfoView::refreshButton()
{
    // Until the sheet-layout window exists a sheet label has nothing to open.
    m_hit->setEnabled(!isSheetLayout(MenuHelper::shared().editLabel()) || sheetWindowRegistered());
}

// ---- placement ----

QWidget *WdLabelInfoView::host() const { return ClickCatcher::hostFor(this); }

QRectF WdLabelInfoView::barFrameInHost() const { return ClickCatcher::frameInHost(this); }

double WdLabelInfoView::dropDownHeight() const
{
    const WdLabel *label = MenuHelper::shared().editLabel();
    // With no edited label, the height for gap type 0 is used.
    return LabelSizeRules::panelHeight(label ? label->gapType() : 0);
}

namespace {
// The drop-down keeps the width its fields are laid out for when a narrow
// window narrows the bar, and stays inside the window.
QRectF dropDownColumn(const QRectF &bar, const QWidget *host)
{
    // The width the change-label panel's fields are laid out for.
    constexpr double kPanelW = 375;
    const double w = std::max(bar.width(), kPanelW);
    double x = bar.x();
    // Only a bar narrower than the panel is shifted, and x is clamped into 0 … host width − w.
    // Example: a bar at x 900, 200 wide, in a 1000-wide host gives w 375 and x = min(900, 625) =
    // 625.
    if (host && bar.width() < kPanelW)
        x = std::max(0.0, std::min(x, host->width() - w));
    return QRectF(x, bar.y(), w, bar.height());
}
} // namespace

// The drop-down's bottom edge is the bar's top. With height 300 and the bar at y 700, it spans y
// 400 to 700.
QRectF WdLabelInfoView::openFrame() const
{
    const QRectF r = dropDownColumn(barFrameInHost(), host());
    const double h = dropDownHeight();
    return QRectF(r.x(), r.y() - h, r.width(), h);
}

// Same size as the open frame but starting at the bar's top, so sliding from here to openFrame
// moves it up by exactly its own height.
QRectF WdLabelInfoView::closedFrame() const
{
    const QRectF r = dropDownColumn(barFrameInHost(), host());
    return QRectF(r.x(), r.y(), r.width(), dropDownHeight());
}

void WdLabelInfoView::layoutSubView()
{
    placeParts();
    // The window changed size: the drop-down closes where the bar is now.
    if (QWidget *h = host(); h && m_bgBtn)
        m_bgBtn->setGeometry(h->rect());
    // An open drop-down is closed rather than moved; close itself parks the container at the new
    // closed frame.
    if (m_isShowSelectView)
        close(false);
    else if (m_contentView)
        m_contentView->setGeometry(closedFrame().toRect());
}

void WdLabelInfoView::placeParts()
{
    const int W = width(), H = height();
    // Text starts 6 px right of the thumbnail; QRect::right is inclusive, hence the extra 1.
    const int textLeft = m_labelView->geometry().right() + 1 + 6;
    // For example, W 300 with the thumbnail ending at 50 gives textLeft 57 and textW 300 − 57 − 12
    // − 15 − 3 = 213. It never goes below 0.
    const int textW = qMax(0, W - textLeft - kArrowRight - kArrow - 3);
    const int nameH = m_labelNameLabel->fontMetrics().height();
    m_labelNameLabel->setGeometry(textLeft, 6, textW, nameH);
    // The full name becomes the line's tooltip only when it had to be shortened.
    const QString shown = m_labelNameLabel->fontMetrics().elidedText(m_fullName, Qt::ElideRight, textW);
    m_labelNameLabel->setText(shown);
    m_labelNameLabel->setToolTip(shown == m_fullName ? QString() : m_fullName);
    // The button over the view is what the pointer meets: a shortened name
    // is read whole from its tip.
    const QString info = DzLanguage::stringForKey(QStringLiteral("标签信息"));
    m_hit->setToolTip(shown == m_fullName ? info : QStringLiteral("%1\n%2").arg(m_fullName, info));
    // The mode line sits 4.5 px below the name line, rounded; a name height of 18 gives y =
    // qRound(28.5) = 29.
    m_modeLabel->setGeometry(textLeft, qRound(6 + nameH + 4.5), textW, m_modeLabel->fontMetrics().height());
    // The arrow is centred vertically and kArrowRight from the right edge.
    m_upArrowImgV->setGeometry(W - kArrowRight - kArrow, (H - kArrow) / 2, kArrow, kArrow);
    // Covers the whole bar and is raised above the other parts, so it receives every click.
    m_hit->setGeometry(rect());
    m_hit->raise();
}

void WdLabelInfoView::resizeEvent(QResizeEvent *event)
{
    WdHorverView::resizeEvent(event);
    layoutSubView();
}

void WdLabelInfoView::hideEvent(QHideEvent *event)
{
    WdHorverView::hideEvent(event);
    // A hidden bar must not leave its drop-down or backdrop showing in the host.
    close(false);
}

// ---- the drop-down ----

bool WdLabelInfoView::ensureContentView()
{
    QWidget *h = host();
    // Without a host there is nothing to open, and clickDeviceBtn then returns.
    if (!h)
        return false;
    if (!m_contentView) {
        m_contentView = new SLBaseView(h);
        m_contentView->setObjectName(QStringLiteral("labelInfoDropDown"));
        m_contentView->layer().background = Theme::RowHover.color();
        m_contentView->hide();
        // Watched so that Escape pressed inside the drop-down closes it (see eventFilter).
        m_contentView->installEventFilter(this);
        auto *fill = new QVBoxLayout(m_contentView);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->setSpacing(0);
        m_contentView->setGeometry(closedFrame().toRect());
        setUpContentView();
    } else if (m_contentView->parentWidget() != h) {
        m_contentView->setParent(h);
        m_contentView->hide();
        if (m_bgBtn)
            m_bgBtn->setParent(h);
    }
    return true;
}

void WdLabelInfoView::setUpContentView()
{
    if (!m_contentView)
        return;
    // Adds a new panel to the container's layout, then gives the container the current drop-down
    // height while keeping its position and width.
    auto *panel = new WdChangeLabelPanel(m_contentView);
    panel->setGeometry(m_contentView->rect());
    // The done callback holds a QPointer, so a call after the bar is destroyed does nothing.
    QPointer<WdLabelInfoView> self(this);
    panel->setDoneCallBack([self] {
        if (self)
            self->close(false);
    });
    m_changeLabelPanel = panel;
    m_contentView->layout()->addWidget(panel);
    const QRect r = m_contentView->geometry();
    m_contentView->setGeometry(r.x(), r.y(), r.width(), qRound(dropDownHeight()));
}

void WdLabelInfoView::changeTagWidthHeight()
{
    // A closed drop-down gets its fresh panel when it opens next: one change
    // of the label posts these notices several times.
    m_panelStale = true;
    if (m_isShowSelectView)
        rebuildPanel();
    const WdLabel *label = MenuHelper::shared().editLabel();
    // The two lines are not reloaded while the edited label is printing.
    if (!label || !label->isPrinting())
        reloadLabelInfo();
}

void WdLabelInfoView::rebuildPanel()
{
    m_panelStale = false;
    if (m_changeLabelPanel) {
        // The old panel may still be running the change that posted this.
        m_changeLabelPanel->hide();
        m_changeLabelPanel->deleteLater();
        m_changeLabelPanel = nullptr;
    }
    setUpContentView();
    const WdLabel *label = MenuHelper::shared().editLabel();
    // Only an open drop-down has its new panel filled from the label here; a closed one is filled
    // when clickDeviceBtn opens it.
    if (m_isShowSelectView && m_changeLabelPanel && label) {
        m_changeLabelPanel->reLayoutSubView();
        m_changeLabelPanel->resetJ27();
        m_changeLabelPanel->setUpDefaultWidth(label->labelWidth(), label->labelHeight());
    }
}

void WdLabelInfoView::ensureBackdrop()
{
    QWidget *h = host();
    // Made once per bar, in the host, and kept hidden until the drop-down opens; a click on it
    // closes the drop-down through clickDismiss.
    if (m_bgBtn || !h)
        return;
    m_bgBtn = new QPushButton(h);
    m_bgBtn->setObjectName(QStringLiteral("labelInfoBackdrop"));
    m_bgBtn->setFlat(true);
    m_bgBtn->setFocusPolicy(Qt::NoFocus);
    QColor shade = Theme::Black.color();
    // 20 % black, so the page stays visible behind the drop-down.
    shade.setAlphaF(0.2);
    m_bgBtn->setStyleSheet(QStringLiteral("QPushButton{border:none;background:%1;}").arg(shade.name(QColor::HexArgb)));
    m_bgBtn->hide();
    connect(m_bgBtn, &QPushButton::clicked, this, &WdLabelInfoView::clickDismiss);
}

void WdLabelInfoView::clickDeviceBtn()
{
    const WdLabel *label = MenuHelper::shared().editLabel();
    // The sheet-layout case comes first and applies even while a drop-down is open; after it, a
    // click on an open drop-down closes it.
    if (isSheetLayout(label)) {
        showMultiLineColumnWindow();
        return;
    }
    if (m_isShowSelectView) {
        close(true);
        return;
    }
    if (!ensureContentView())
        return;
    m_isShowSelectView = true;
    m_upArrowImgV->setImageName(QStringLiteral("下箭头-白-20"));
    ensureBackdrop();
    QWidget *h = host();
    if (m_bgBtn) {
        // The backdrop is raised before the container, so the container ends up above it.
        m_bgBtn->setGeometry(h->rect());
        m_bgBtn->show();
        m_bgBtn->raise();
    }
    // Rebuilt before the frame is set, because setUpContentView resizes the container.
    if (!m_changeLabelPanel || m_panelStale)
        rebuildPanel();
    m_contentView->setGeometry(closedFrame().toRect());
    m_contentView->show();
    m_contentView->raise();
    // The animation is a child of the container so close can find and stop it. It slides the
    // container up over 300 ms and deletes itself when stopped.
    auto *move = new QPropertyAnimation(m_contentView, "geometry", m_contentView);
    move->setDuration(300);
    move->setEasingCurve(QEasingCurve::InQuad);
    move->setStartValue(closedFrame().toRect());
    move->setEndValue(openFrame().toRect());
    move->start(QAbstractAnimation::DeleteWhenStopped);
    if (WdChangeLabelPanel *panel = m_changeLabelPanel) {
        panel->reLayoutSubView();
        panel->resetJ27();
        // Filled at once, so that nothing typed meanwhile is overwritten.
        if (label)
            panel->setUpDefaultWidth(label->labelWidth(), label->labelHeight());
        // Focus goes to the width field only when the panel is not veiled and the field is
        // enabled.
        if (!panel->isVeiled() && panel->printWTextFiled()->isEnabled())
            panel->printWTextFiled()->setFocus();
    }
}

void WdLabelInfoView::close(bool)
{
    // The backdrop is hidden even when the drop-down is already closed; the state reset below
    // happens only for an open one.
    if (m_bgBtn)
        m_bgBtn->hide();
    if (!m_isShowSelectView)
        return;
    m_isShowSelectView = false;
    m_upArrowImgV->setImageName(QStringLiteral("upArrow"));
    if (m_contentView) {
        // Checked before hiding. Focus that was inside the drop-down moves back to the bar's
        // button if the bar is visible.
        const bool hadFocus = m_contentView->isAncestorOf(QApplication::focusWidget());
        // A slide still running would otherwise keep moving the hidden container away from the
        // closed frame set below.
        for (auto *running : m_contentView->findChildren<QPropertyAnimation *>(Qt::FindDirectChildrenOnly))
            running->stop();
        m_contentView->hide();
        m_contentView->setGeometry(closedFrame().toRect());
        if (hadFocus && isVisible())
            m_hit->setFocus();
    }
}

void WdLabelInfoView::clickDismiss()
{
    close(false);
}

void WdLabelInfoView::showMultiLineColumnWindow()
{
    // Does nothing until the window is registered, matching the button that refreshButton
    // disables.
    if (!sheetWindowRegistered())
        return;
    COLWindowHelper::col_showWindowByStoryboardName(QString::fromLatin1(kSheetWindowName),
                                                    QString::fromLatin1(kSheetWindowID));
}

bool WdLabelInfoView::eventFilter(QObject *watched, QEvent *event)
{
    // Escape is consumed only when it is pressed on the container itself; every other event goes
    // to the base class.
    if (watched == m_contentView && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        close(false);
        return true;
    }
    return WdHorverView::eventFilter(watched, event);
}
