/*
 * Builds the fixed-height tool strip of a document page from hand-placed buttons, in left-to-right
 * order: five plain action buttons, three popover buttons, two data buttons, the zoom box and the
 * fit button. Handles to them are kept in `m_buttons` by that order. The popovers and their lists
 * are created lazily on first use. `setUpAction` then points each list's choice callback at the
 * label of the current `WdLabelEditor`, so each choice runs the matching canvas command. Save,
 * Undo and Redo are refreshed from a block registered with `DzUndo` in `reloadSaveStatus`, and the
 * zoom text and step marks come back through `reloadWithScalTime`.
 */
#include "document_window/topbar/SLTopBarView.h"

#include "util/DzLanguage.h"
#include "canvas/CanvasCommands.h"
#include "canvas/widgets/WdLabelEditor.h"
#include "context/MenuHelper.h"
#include "document/DzUndo.h"
#include "label/WdLabel.h"
#include "document_window/topbar/TopBarPopovers.h"
#include "platform/NotificationCenter.h"
#include "platform/NumberText.h"
#include "printer/Product.h"
#include "ui/COLWindowHelper.h"
#include "ui/Popover.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"
#include "ui/UsageTag.h"

#include <QAbstractButton>
#include <QEnterEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// One item of the bar: icon (with the down arrow of a popover item) and an
// optional text under it, a hover look, the icon at half opacity while
// disabled.
class TopBarButton : public QAbstractButton {
public:
    TopBarButton(const QString &icon, const QString &text, bool arrow, QWidget *parent)
        : QAbstractButton(parent)
        , m_icon(icon)
        , m_text(text)
        , m_arrow(arrow)
    {
        // Hover attributes make `underMouse` changes repaint the button, so the hover fill below
        // appears and clears without mouse tracking.
        setAttribute(Qt::WA_Hover);
        setFocusPolicy(Qt::TabFocus);
    }
    QString m_icon, m_text;
    bool m_arrow = false;
    double m_iconSize = 24;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), underMouse() && isEnabled() ? Theme::ToolBar.color() : Theme::ToolBar.color());
        if (underMouse() && isEnabled())
            p.fillRect(rect(), Theme::Panel.color());
        p.setOpacity(isEnabled() ? 1.0 : 0.5);
        const double s = m_iconSize;
        // Without a caption the icon, a 3-point gap and the 12-point arrow are centred as one
        // group; for example a 24-point icon with arrow spans 39, so in a 54-wide button it starts
        // at 7.5.
        if (m_text.isEmpty()) {
            const double total = m_arrow ? s + 3 + 12 : s;
            const QRectF icon((width() - total) / 2, (height() - s) / 2, s, s);
            UiImage::draw(p, icon, m_icon);
            if (m_arrow)
                UiImage::draw(p, QRectF(icon.right() + 3, height() / 2.0 - 6, 12, 12), QStringLiteral("属性区-下箭头"));
        } else {
            // With a caption the icon sits 4.5 below the top and the 9-point text is drawn from
            // just under the icon to the bottom edge.
            const QRectF icon((width() - s) / 2, 4.5, s, s);
            UiImage::draw(p, icon, m_icon);
            QFont f = font();
            f.setPointSizeF(9);
            p.setFont(f);
            p.setPen(Theme::Text.color());
            p.drawText(QRectF(0, icon.bottom() + 1.5, width(), height() - icon.bottom() - 1.5),
                       Qt::AlignHCenter | Qt::AlignTop, m_text);
        }
        // The focus frame is drawn at full opacity so it stays visible on a disabled button.
        if (hasFocus()) {
            p.setOpacity(1.0);
            p.setPen(Theme::focusMark());
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
};

// The zoom box: the percentage and the arrow on a rounded field.
class ZoomBox : public QAbstractButton {
public:
    ZoomBox(QLabel *text, const QString *arrow, QWidget *parent)
        : QAbstractButton(parent)
        , m_arrow(arrow)
    {
        // The percentage label becomes a child of the box and is positioned by the bar; it takes
        // no mouse events, so clicks fall through to the box.
        text->setParent(this);
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(hasFocus() ? QPen(Theme::focusMark()) : Qt::NoPen);
        p.setBrush(Theme::Panel.color());
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        UiImage::draw(p, QRectF(width() - 9 - 4.5, height() / 2.0 - 3, 4.5, 6), *m_arrow);
    }

private:
    // Points at the bar's `m_downImage`, so every repaint reads the arrow name current at that
    // moment; the bar changes the name and calls `update()` to swap the arrow.
    const QString *m_arrow;
};

} // namespace

SLTopBarView::SLTopBarView(std::function<void(int)> callBack, QWidget *parent)
    : SLBaseView(parent)
    , m_callBack(std::move(callBack))
{
    setObjectName(QStringLiteral("topBarView"));
    layer().background = Theme::ToolBar.color();
    setFixedHeight(kHeight);
    // Filled into each tooltip's `%1` placeholder, so the shortcut text is set off by a
    // non-breaking space.
    const QChar nbsp(0x00A0);
    struct Item {
        const char *icon, *text, *tooltip, *name;
        int tag;
    };
    const Item plain[] = {
        {"属性区-新建", "新建", "新建%1(Command+N)", "newsBtn", 103},
        {"属性区-打开", "打开", "打开%1(Command+O)", "openBtn", 104},
        {"属性区-保存", "保存", "保存%1(Command+S)", "saveBtn", 2},
        {"属性区-撤销", "撤销", "撤销%1(Command+Z)", "undoBtn", 118},
        {"属性区-恢复", "恢复", "恢复%1(Command+Y)", "redoBtn", 119},
    };
    // Each button is 54 wide, or as wide as its word in the 9-point caption
    // font needs; the popover buttons follow from 318 on, or after them.
    QFont caption = font();
    caption.setPointSizeF(9);
    const QFontMetricsF captionMetrics(caption);
    int plainX = 0;
    for (int i = 0; i < 5; ++i) {
        const QString text = DzLanguage::stringForKey(plain[i].text);
        auto *b = new TopBarButton(QString::fromUtf8(plain[i].icon), text, false, this);
        b->setObjectName(QString::fromLatin1(plain[i].name));
        b->setToolTip(DzLanguage::stringForKey(plain[i].tooltip).arg(nbsp));
        // For example a caption 60 wide in the 9-point font gives 60 + 8 = 68; shorter captions
        // keep the 54 minimum.
        const int w = std::max(54, int(std::ceil(captionMetrics.horizontalAdvance(text))) + 8);
        b->setGeometry(plainX, 0, w, kHeight);
        plainX += w;
        UsageTag::attach(b, plain[i].tag);
        m_buttons[i] = b;
    }
    const Item popovers[] = {
        {"属性区-对齐标签", nullptr, "对齐到标签", "alignLabelBtn", 5},
        {"属性区-对齐对象", nullptr, "对齐对象", "alignObjectBtn", 6},
        {"属性区-排列", nullptr, "排列", "layerBtn", 7},
    };
    // Five 54-wide buttons end at 270, and 270 + 48 = 318, so the popover group starts at 318
    // unless wider captions push the plain buttons further right.
    const int popoverX = std::max(318, plainX + 48);
    for (int j = 0; j < 3; ++j) {
        auto *b = new TopBarButton(QString::fromUtf8(popovers[j].icon), QString(), true, this);
        b->setObjectName(QString::fromLatin1(popovers[j].name));
        b->setToolTip(DzLanguage::stringForKey(popovers[j].tooltip));
        // `clickBtn` reads this property to choose the popover; the plain and data buttons have no
        // tag property and are never routed through it.
        b->setProperty("tag", popovers[j].tag);
        b->setGeometry(popoverX + 54 * j, 0, 54, kHeight);
        UsageTag::attach(b, popovers[j].tag);
        connect(b, &QAbstractButton::clicked, this, [this, b] { clickBtn(b); });
        m_buttons[5 + j] = b;
    }
    // Leaves a 27-point gap after the third popover button; with the default start that is 318 +
    // 162 + 27 = 507.
    int x = popoverX + 54 * 3 + 27;
    const Item data[] = {
        {"属性区-查看数据", "查看数据", nullptr, "checkDataBtn", 0},
        {"属性区-导入数据", "导入数据", nullptr, "importDataBtn", 0},
    };
    for (int k = 0; k < 2; ++k) {
        const QString text = DzLanguage::stringForKey(data[k].text);
        const int w = int(QFontMetricsF(font()).horizontalAdvance(text)) + 9;
        auto *b = new TopBarButton(QString::fromUtf8(data[k].icon), text, false, this);
        b->m_iconSize = 18;
        b->setObjectName(QString::fromLatin1(data[k].name));
        b->setGeometry(x, 0, std::max(w, 48), kHeight);
        // Each data button starts one past the previous one's right edge, directly after it, so
        // the next item follows the real width.
        x = b->geometry().right() + 1;
        m_buttons[8 + k] = b;
    }
    m_sizeLabel = new QLabel(QStringLiteral("100%"));
    m_sizeLabel->setObjectName(QStringLiteral("sizelabel"));
    QFont f = m_sizeLabel->font();
    f.setPointSizeF(10.5);
    m_sizeLabel->setFont(f);
    m_sizeLabel->setAlignment(Qt::AlignCenter);
    m_sizeLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Theme::Text.name()));
    m_sizeLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *zoom = new ZoomBox(m_sizeLabel, &m_downImage, this);
    zoom->setObjectName(QStringLiteral("sizebtnBtn"));
    zoom->setToolTip(DzLanguage::stringForKey("适应设计区域%1(Command+0)").arg(nbsp));
    // The 24-high box is centred vertically in the 48-high bar: (48 − 24) / 2 = 12.
    zoom->setGeometry(x + 36, (kHeight - 24) / 2, 60, 24);
    m_sizeLabel->setGeometry(6, 0, 40, 24);
    m_zoomBox = zoom;
    m_buttons[10] = zoom;
    connect(zoom, &QAbstractButton::clicked, this, [this] { clickSizebtn(); });
    auto *fit = new TopBarButton(QStringLiteral("属性区-视图缩放"), QString(), false, this);
    fit->m_iconSize = 16.5;
    fit->setObjectName(QStringLiteral("autoWHbtn"));
    fit->setToolTip(DzLanguage::stringForKey("100% (Command +  l)"));
    // The 27-point fit button sits 6 to the right of the zoom box, and its top is (48 − 27) / 2 =
    // 10 after integer division.
    fit->setGeometry(zoom->geometry().right() + 1 + 6, (kHeight - 27) / 2, 27, 27);
    m_buttons[11] = fit;
    connect(fit, &QAbstractButton::clicked, this, [this] { clickAutoWHbtn(); });

    // News, Open and Save do nothing until their callbacks are set from outside; Undo and Redo
    // call `DzUndo` directly.
    connect(m_buttons[0], &QAbstractButton::clicked, this, [this] { if (m_news) m_news(); });
    connect(m_buttons[1], &QAbstractButton::clicked, this, [this] { if (m_open) m_open(); });
    connect(m_buttons[2], &QAbstractButton::clicked, this, [this] { if (m_save) m_save(); });
    connect(m_buttons[3], &QAbstractButton::clicked, this, [] { DzUndo::undo(); });
    connect(m_buttons[4], &QAbstractButton::clicked, this, [] { DzUndo::redo(); });
    connect(m_buttons[8], &QAbstractButton::clicked, this, [this] {
        if (!m_buttons[8]->isEnabled())
            return;
        // A check-data callback set from outside replaces the default, which shows the data window
        // by its storyboard name.
        if (m_checkData)
            m_checkData();
        else
            COLWindowHelper::col_showWindowByStoryboardName(kDataStoryboard, kViewDataWindow);
    });
    connect(m_buttons[9], &QAbstractButton::clicked, this, [this] {
        if (!m_buttons[9]->isEnabled())
            return;
        if (m_importData)
            m_importData();
        else
            COLWindowHelper::col_showWindowByStoryboardName(kDataStoryboard, kImportDataWindow);
    });

    // Undo and Redo stay disabled until the block registered in `reloadSaveStatus` reports
    // history.
    m_buttons[3]->setEnabled(false);
    m_buttons[4]->setEnabled(false);
    reloadDataButtons();

    // On either device-list notification the bar re-checks the connected printer and may fit the
    // zoom; the timer runs the same check once after one second.
    for (const char *name : {"SLAttachedDeviceListNotic", "SLBLEAttachedDeviceListNotic"})
        NotificationCenter::shared().addObserver(this, QString::fromLatin1(name),
                                                 [this](const Notification &) { fitForPrinter(); });
    QTimer::singleShot(1000, this, [this] { fitForPrinter(); });
}

SLTopBarView::~SLTopBarView()
{
    // The observers must be removed here, or a later notification would call `fitForPrinter` on a
    // destroyed bar.
    for (const char *name : {"SLAttachedDeviceListNotic", "SLBLEAttachedDeviceListNotic"})
        NotificationCenter::shared().removeObserver(this, QString::fromLatin1(name));
    // The popovers are parented to the window, not to the bar, so they would outlive it unless
    // deleted here; null `QPointer` entries are skipped by `delete`.
    for (auto *popover : {m_alignLabelPopover.data(), m_alignObjectPopover.data(), m_layerPopover.data(),
                          m_reSizePopover.data()})
        delete popover;
}

QWidget *SLTopBarView::importContainerView() const
{
    return m_buttons[9];
}

double SLTopBarView::iconAlpha(const QAbstractButton *button)
{
    // A null button counts as disabled.
    return button && button->isEnabled() ? 1.0 : 0.5;
}

void SLTopBarView::fitForPrinter()
{
    const auto printer = MenuHelper::shared().connectDevice();
    // Without a connected device nothing changes.
    if (!printer)
        return;
    // A device whose instruction type parses to 2, or one with a specific product name, gets the
    // fit-to-view zoom automatically.
    if (String::intValue(printer->instructionType().value_or(QString())) == 2 || printer->productName() == QStringLiteral("J27"))
        clickAutoWHbtn();
}

// ---- popovers ----

Popover *SLTopBarView::popoverFor(QWidget *content, QPointer<Popover> &slot)
{
    // The content is put into the popover's zero-margin layout only when the popover is first
    // built; later calls return the same popover and ignore `content`.
    if (!slot) {
        slot = new Popover(window());
        auto *layout = new QVBoxLayout(slot);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(content);
    }
    return slot;
}

AlignVC *SLTopBarView::alignLabelVC()
{
    // The view is stored before the popover is requested, because `alignLabelPopover` calls back
    // into this getter. With the member still null the two would recurse without end.
    // `setUpAction` runs last so the new list gets its choice callback.
    if (!m_alignLabelVC) {
        m_alignLabelVC = new AlignVC;
        m_alignLabelVC->setAlignType(0);
        alignLabelPopover();
        setUpAction();
    }
    return m_alignLabelVC;
}

AlignVC *SLTopBarView::alignObjectVC()
{
    if (!m_alignObjectVC) {
        m_alignObjectVC = new AlignVC;
        m_alignObjectVC->setAlignType(1);
        alignObjectPopover();
        setUpAction();
    }
    return m_alignObjectVC;
}

SelectedLayerVC *SLTopBarView::selectedLayerVC()
{
    if (!m_selectedLayerVC) {
        m_selectedLayerVC = new SelectedLayerVC;
        layerPopover();
        setUpAction();
    }
    return m_selectedLayerVC;
}

ReSizeVC *SLTopBarView::reSizeVC()
{
    if (!m_reSizeVC) {
        m_reSizeVC = new ReSizeVC;
        reSizePopover();
        setUpAction();
    }
    return m_reSizeVC;
}

Popover *SLTopBarView::alignLabelPopover()
{
    return popoverFor(alignLabelVC(), m_alignLabelPopover);
}

Popover *SLTopBarView::alignObjectPopover()
{
    return popoverFor(alignObjectVC(), m_alignObjectPopover);
}

Popover *SLTopBarView::layerPopover()
{
    return popoverFor(selectedLayerVC(), m_layerPopover);
}

Popover *SLTopBarView::reSizePopover()
{
    // The closed connection is made only while the popover slot is still empty.
    if (!m_reSizePopover) {
        popoverFor(reSizeVC(), m_reSizePopover);
        // Closing without a choice changes nothing but the arrow.
        connect(m_reSizePopover, &Popover::closed, this, [this] {
            // Restores the arrow name that `clickSizebtn` swapped while the list was open.
            m_downImage = QStringLiteral("下三角");
            m_zoomBox->update();
        });
    }
    return m_reSizePopover;
}

void SLTopBarView::setLabelEditor(WdLabelEditor *editor)
{
    m_labelEditor = editor;
    setUpAction();
}

void SLTopBarView::setUpAction()
{
    // Align choices act on the label the editor holds at this call; if the editor changes,
    // `setLabelEditor` runs this again.
    m_actionLabel = m_labelEditor ? m_labelEditor->label() : nullptr;
    // The callbacks live in the list views and check this guard, so a choice after the bar is gone
    // does nothing.
    QPointer<SLTopBarView> self(this);
    if (m_alignLabelVC)
        m_alignLabelVC->setAlignLabelCallBack([self](int code) {
            if (!self)
                return;
            // Out-of-range codes, such as −1 from a click below the rows, still close the popover
            // but run no command.
            if (self->m_actionLabel && code >= 0 && code <= 5)
                CanvasCommands::runAlignToLabel(*self->m_actionLabel, code);
            self->m_alignLabelPopover->close();
        });
    if (m_alignObjectVC)
        m_alignObjectVC->setAlignObjectCallBack([self](int code) {
            if (!self)
                return;
            if (self->m_actionLabel && code >= 0 && code <= 7)
                CanvasCommands::runAlignObjects(*self->m_actionLabel, code);
            self->m_alignObjectPopover->close();
        });
    if (m_selectedLayerVC)
        m_selectedLayerVC->setSelectedCallBack([self](int code) {
            if (!self)
                return;
            // The sort callback receives the row unchanged, including −1 for a click outside the
            // rows.
            self->m_layerPopover->close();
            if (self->m_sortLayer)
                self->m_sortLayer(code);
        });
    if (m_reSizeVC)
        m_reSizeVC->setSelectedCallBack([self](int row) {
            if (!self)
                return;
            self->m_reSizePopover->close();
            // A miss closes the list without changing the zoom; the arrow is restored by the
            // popover's closed handler.
            if (row < 0 || row >= ReSizeVC::titles().size())
                return;
            self->m_sizeLabel->setText(ReSizeVC::titles().at(row));
            if (self->m_labelEditor)
                self->m_labelEditor->setScaleTimes(double(float(ReSizeVC::factors().at(row))));
        });
}

void SLTopBarView::clickBtn(QAbstractButton *sender)
{
    // Without the constructor callback, the popover buttons do nothing at all.
    if (!m_callBack || !sender)
        return;
    const int tag = sender->property("tag").toInt();
    m_callBack(tag);
    // The tag is sent to the callback before the popover opens. Each align view is reset to its
    // type before reloading, so its rows and enablement match the current selection.
    if (tag == 5) {
        alignLabelVC()->setAlignType(0);
        m_alignLabelVC->reloadData();
        alignLabelPopover()->showRelativeTo(sender);
    } else if (tag == 6) {
        alignObjectVC()->setAlignType(1);
        m_alignObjectVC->reloadData();
        alignObjectPopover()->showRelativeTo(sender);
    } else if (tag == 7) {
        selectedLayerVC()->reloadData();
        layerPopover()->showRelativeTo(sender);
    }
}

void SLTopBarView::clickSizebtn()
{
    // Swaps the arrow image for as long as the list is open; `reSizePopover`'s closed handler
    // swaps it back.
    m_downImage = QStringLiteral("上三角");
    m_zoomBox->update();
    reSizePopover()->showRelativeTo(m_zoomBox);
}

void SLTopBarView::clickAutoWHbtn()
{
    if (!m_labelEditor)
        return;
    QPointer<SLTopBarView> self(this);
    // The editor computes its own fit factor; the result comes back here to update the zoom text
    // and mark.
    m_labelEditor->autoWHHandler([self](double factor) {
        if (self)
            self->reloadWithScalTime(factor);
    });
}

void SLTopBarView::autoResizeWH()
{
    clickAutoWHbtn();
}

// ---- state ----

void SLTopBarView::reloadDataButtons()
{
    // Each opens its window: enabled only while that window exists.
    const WdLabel *edited = MenuHelper::shared().editLabel();
    // View data also needs the edited label to carry an Excel source.
    m_buttons[8]->setEnabled(edited && edited->excel()
                             && COLWindowHelper::hasWindow(kDataStoryboard, kViewDataWindow));
    m_buttons[9]->setEnabled(COLWindowHelper::hasWindow(kDataStoryboard, kImportDataWindow));
}

void SLTopBarView::reloadSaveStatus()
{
    if (!m_labelEditor)
        return;
    WdLabel *label = m_labelEditor->label();
    // Save is enabled here from the label's own flag; afterwards the undo block keeps it in step.
    m_buttons[2]->setEnabled(label && label->needSave());
    reloadDataButtons();
    QPointer<SLTopBarView> self(this);
    DzUndo::didChangedActionList([self] {
        WdLabel *current = MenuHelper::shared().editLabel();
        if (!self || !current)
            return;
        // The save flag is derived from the undo history, so undoing every step clears it.
        current->setNeedSave(DzUndo::canUndo() || DzUndo::canRedo());
        self->m_buttons[2]->setEnabled(current->needSave());
        self->m_buttons[3]->setEnabled(DzUndo::canUndo());
        self->m_buttons[4]->setEnabled(DzUndo::canRedo());
        emit self->undoHistoryChanged();
    });
}

void SLTopBarView::reloadWithScalTime(double factor)
{
    // Rounds to a whole percent with no decimals: 1.5 gives "150%" and marks row 4. A fit factor
    // such as 0.333 gives "33%", which `indexOf` does not find, so −1 clears every mark.
    const QString text = QString::asprintf("%.f%%", double(float(factor * 100)));
    m_sizeLabel->setText(text);
    reSizeVC()->selectedIndex(int(ReSizeVC::titles().indexOf(text)));
}
