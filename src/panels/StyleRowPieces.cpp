/*
 * Holds the pieces the style rows share: helpers that build and refresh the line width menu and
 * the dash view, the ColorSwatchBox widget, and the StyleRowCell base. StyleRowCell's constructor
 * makes the header, dash view and width menu, then starts the roll check. Subclasses create their
 * swatches after the base constructor and place all controls themselves through placeControls.
 * scheduleCheck runs checkConsumable after a delay; once the edited label has consumable info,
 * hideSwatches and placeControls(false) run once. Clicks and choices leave through callbacks, and
 * nothing here edits an element.
 */
#include "panels/StyleRowPieces.h"

#include "context/MenuHelper.h"
#include "elements/DzFont.h"
#include "label/WdLabel.h"
#include "panels/PanelRowPieces.h"
#include "panels/widgets/DashLinePicker.h"
#include "panels/widgets/SLDownMenuView.h"
#include "platform/NotificationCenter.h"
#include "platform/SerialQueue.h"
#include "ui/SwatchViews.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"
#include "util/ColorExt.h"
#include "util/DzLanguage.h"
#include "util/SizeModel.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace StyleRowPieces {

// Makes new SizeModel objects on each call, so every row has its own entries. With markedPoints 2,
// only the second entry is selected; a value not in the list marks none.
QList<Entry> lineWidthEntries(int markedPoints)
{
    const QString unit = DzLanguage::stringForKey(QStringLiteral("磅"));
    QList<Entry> entries;
    for (int points : {1, 2, 3, 4, 5, 6, 8, 10, 14, 18}) {
        auto m = std::make_shared<SizeModel>();
        m->setTitleStr(QStringLiteral("%1 %2").arg(points).arg(unit));
        m->setPointSize(points);
        m->setIsSelected(points == markedPoints);
        entries.append(m);
    }
    return entries;
}

// The initial title is built like the entry titles, so for 3 it reads the same as the marked "3"
// entry.
SLDownMenuView *lineWidthMenu(const QList<Entry> &entries, int markedPoints, QWidget *holder)
{
    auto *menu = new SLDownMenuView(
        entries, QStringLiteral("%1 %2").arg(markedPoints).arg(DzLanguage::stringForKey(QStringLiteral("磅"))), false,
        holder);
    // Geometry is relative to holder; the rows move the holder, and the menu stays at 0,0 inside
    // it.
    menu->setGeometry(0, 0, 78, 24);
    menu->setAccessibleName(DzLanguage::stringForKey(QStringLiteral("线宽")));
    return menu;
}

// The mm value is looked up by real height in DzFont's size table, and the font key found there
// becomes the title.
void showLineWidth(SLDownMenuView *menu, double mm)
{
    if (!menu)
        return;
    // A width the size table does not know leaves the title as it is.
    if (const DzFont::Ptr font = DzFont::fontWithRealHeight(mm))
        menu->setDefaulttitle(font->fontKey());
}

void showDashType(DashLineMenuView *view, qint64 type)
{
    if (!view)
        return;
    // A view without a model first gets a default one, so the type can always be written into it.
    if (!view->model())
        view->setModel(std::make_shared<DashLineTypeModel>());
    view->model()->dashLineType = type;
    // update() asks for a repaint, because the type was changed directly on the model.
    view->update();
}

// True only when there is an edit label and it has consumable info. Both the roll check and the
// label-height observer use it.
bool editLabelHasRoll()
{
    const WdLabel *l = MenuHelper::shared().editLabel();
    return l && l->consumableInfo();
}

} // namespace StyleRowPieces

// ---- colour swatch ----

ColorSwatchBox::ColorSwatchBox(const QString &iconName, Variant variant, const QString &accessibleName,
                               QWidget *parent)
    : QWidget(parent)
{
    // The box has a fixed 99×24 size. The icon covers x 0–24 and the bar starts at 21, so the bar
    // overlaps the icon by 3 pixels.
    resize(99, 24);
    // Black behind the bar's rounded end; the icon sits on white.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Theme::Black.color());
    setPalette(pal);
    auto *icon = new QLabel(this);
    icon->setGeometry(0, 0, 24, 24);
    icon->setAutoFillBackground(true);
    QPalette ip = icon->palette();
    ip.setColor(QPalette::Window, Theme::Well.color());
    icon->setPalette(ip);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(UiImage::icon(iconName).pixmap(16, 16));
    // Single bars are one pixel wider than Outline and Fill bars.
    const int barWidth = variant == Variant::Single ? 84 : 83;
    // Exactly one of m_bgBar and m_bar is created. showColour and colour() branch on m_bgBar, and
    // the accessor for the other bar returns null.
    if (variant == Variant::Fill) {
        m_bgBar = new SLBgColorView(this);
        m_bgBar->setGeometry(21, 0, barWidth, 24);
    } else {
        m_bar = new RightRoundView(this);
        m_bar->setGeometry(21, 0, barWidth, 24);
    }
    // The button is created last so it lies over both icon and bar and receives clicks anywhere in
    // the box.
    m_button = new QPushButton(this);
    m_button->setFlat(true);
    m_button->setAccessibleName(accessibleName);
    m_button->setToolTip(accessibleName);
    m_button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"
                                           "QPushButton:focus { border: 1px solid %1; }")
                                .arg(Theme::focusMark().name()));
    m_button->setGeometry(0, 0, 99, 24);
    // The button itself is passed as the anchor, so popovers open at the swatch.
    connect(m_button, &QPushButton::clicked, this, [this] {
        if (clickCallBack)
            clickCallBack(m_button);
    });
}

// For the fill bar the alpha is set before the colour; the outline and single bars ignore filled.
void ColorSwatchBox::showColour(const QString &hex, int filled)
{
    const QColor c = Color::colorWithHex(hex);
    if (m_bgBar) {
        m_bgBar->setAlpha(filled);
        m_bgBar->setMColor(c);
    } else {
        m_bar->setMColor(c);
    }
}

QColor ColorSwatchBox::colour() const { return m_bgBar ? m_bgBar->mColor() : m_bar->mColor(); }

// ---- style row base ----

StyleRowCell::StyleRowCell(const QString &name, int markedPoints, int dashWidth, QWidget *parent)
    : QWidget(parent)
{
    // The name also prefixes the expand button and width menu names. For example,
    // LinePropertyLayoutCell gives LinePropertyLayoutCellExpand and LinePropertyLayoutCellWidth.
    setObjectName(name);
    m_header = new PanelRowHeader(DzLanguage::stringForKey(QStringLiteral("布局")), 210, this);
    m_header->button()->setObjectName(name + QStringLiteral("Expand"));
    // Header folding is relayed through the public expandCllBack, which the panel sets so it can
    // resize the row.
    m_header->expandCllBack = [this](bool open) {
        if (expandCllBack)
            expandCllBack(open);
    };
    m_dashLineview = new DashLineMenuView(this);
    m_dashLineview->setAccessibleName(DzLanguage::stringForKey(QStringLiteral("线型")));
    // Only sized here; subclasses place it in placeControls.
    m_dashLineview->resize(dashWidth, 24);
    m_sizeView = new QWidget(this);
    m_sizeView->resize(78, 24);
    // The entries are kept on the row, and lineHeightArr() exposes them next to the menu built
    // from them.
    m_lineHeightArr = StyleRowPieces::lineWidthEntries(markedPoints);
    m_borderHeightMenuView = StyleRowPieces::lineWidthMenu(m_lineHeightArr, markedPoints, m_sizeView);
    m_borderHeightMenuView->setObjectName(name + QStringLiteral("Width"));
    setMinimumWidth(234);

    // The first check runs 1 s after construction.
    scheduleCheck(1000);
    // On a label height change, a 0.5 s check is scheduled only if the edited label has a roll.
    NotificationCenter::shared().addObserver(this, QStringLiteral("kDidChangeLabelHeightNotic"),
                                             [this](const Notification &) {
                                                 if (StyleRowPieces::editLabelHasRoll())
                                                     scheduleCheck(500);
                                             });
}

bool StyleRowCell::isExpand() const { return m_header->isExpand(); }

QPushButton *StyleRowCell::expandButton() const { return m_header->button(); }

void StyleRowCell::setEditDashLineCllBack(std::function<void(QWidget *)> block)
{
    m_dashLineview->setEditDashLineCllBack(std::move(block));
}

void StyleRowCell::setEditLineWidthCallBack(std::function<void(const Entry &)> block)
{
    m_borderHeightMenuView->setSelectedCallBack(std::move(block));
}

// The QPointer skips the check if the row is deleted before the queued call runs.
void StyleRowCell::scheduleCheck(int ms)
{
    QPointer<StyleRowCell> self(this);
    MainQueue::after(ms, [self] {
        if (self)
            self->checkConsumable();
    });
}

void StyleRowCell::checkConsumable()
{
    // Once hidden, later checks return at once, so hiding and relayout happen at most once for
    // each row.
    if (m_swatchesHidden || !StyleRowPieces::editLabelHasRoll())
        return;
    m_swatchesHidden = true;
    hideSwatches();
    placeControls(false);
}

void StyleRowCell::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Each time the row is shown, another check runs 0.5 s later.
    scheduleCheck(500);
}

// Fills the whole rect with the panel colour, so the row paints an opaque background.
void StyleRowCell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Theme::Panel.color());
}
