/*
 * Builds the top two rows of the border panel. LabelOptionCell edits the selected border artwork:
 * a size field, a switch that fits the artwork to the label's edges, and four rotation segments.
 * placeControls lays these out again whenever the size row is shown or hidden, and the size row is
 * hidden when the artwork lacks any of its eight pieces. LabelBorderCell edits the label's own
 * frame, and its display switch shows or hides the dash, width and colour controls. In both rows,
 * setupObjPropertyWithEditLabel fills the controls from the label, and edits go out through
 * blocks.
 */
#include "panels/LabelBorderCells.h"

#include "context/MenuHelper.h"
#include "elements/WdBorderObject.h"
#include "label/WdLabel.h"
#include "panels/PanelRowPieces.h"
#include "panels/widgets/ActionTextView.h"
#include "panels/widgets/DashLinePicker.h"
#include "panels/widgets/NumberFieldRules.h"
#include "panels/widgets/SLDownMenuView.h"
#include "panels/widgets/SLSegmentView.h"
#include "platform/SerialQueue.h"
#include "ui/SLTextField.h"
#include "ui/Theme.h"
#include "ui/WdSwitch.h"
#include "util/DzLanguage.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <array>

namespace {
constexpr int kLeft = 12;
constexpr int kRowWidth = 234;
constexpr int kArrowBottom = 24; // the header arrow: 12 × 12 at (12, 12)
// Every switch made by rowSwitch carries this same tag.
constexpr int kSwitchTag = 188;

QString key(const char *k) { return DzLanguage::stringForKey(QString::fromUtf8(k)); }

// A 36 × 21 switch in the panel colours; the callers' x arithmetic assumes this width.
WdSwitch *rowSwitch(const QString &name, QWidget *row)
{
    auto *s = new WdSwitch(row);
    s->setObjectName(name);
    s->setProperty("tag", kSwitchTag);
    s->setTintColor(Theme::Primary.color());
    s->setDisabledBorderColor(Theme::SwitchOff.color());
    s->resize(36, 21);
    return s;
}

void fitCaption(QLabel *label)
{
    // Polishing first makes adjustSize measure with the styled font and not the default one.
    label->ensurePolished();
    label->adjustSize();
}

// A caption too long for its room in some language: smaller type, down to
// 7 points, then two lines. Chosen before the first polish, which fixes the font.
void fitInto(QLabel *label, int room)
{
    QFont f = label->font();
    // Steps down by 0.5 point until the text fits or 7 points is reached; for example, 12 points
    // may go to 11.5, then 11, and so on.
    while (f.pointSizeF() > 7 && QFontMetrics(f).horizontalAdvance(label->text()) > room)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    label->setFont(f);
    fitCaption(label);
    // Still too wide at 7 points: the text wraps and gets the height needed at the room's width.
    if (label->width() > room) {
        label->setWordWrap(true);
        label->resize(room, label->heightForWidth(room));
    }
}

void paintRow(QWidget *row)
{
    QPainter p(row);
    // A flat panel fill; both rows' paintEvent use it.
    p.fillRect(row->rect(), Theme::Panel.color());
}
} // namespace

// ---- border artwork ----

LabelOptionCell::LabelOptionCell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LabelOptionCell"));
    setMinimumWidth(kRowWidth);
    m_header = new PanelRowHeader(key("属性"), 210, this);
    m_header->button()->setObjectName(QStringLiteral("LabelOptionCellExpand"));
    // Only forwards the header's open state; the owner resizes the panel.
    m_header->expandCllBack = [this](bool open) {
        if (expandCllBack)
            expandCllBack(open);
    };

    m_borderTextView = new ActionTextView(this);
    m_borderTextView->setObjectName(QStringLiteral("borderSizeField"));
    m_borderTextView->setIsBorderSize(true);
    // Sizes run from 0.1 to 1.5 and the stepper moves by 0.1.
    m_borderTextView->setMinValue(0.1);
    m_borderTextView->setMaxValue(1.5);
    m_borderTextView->setCounter(0.1f);
    m_borderTextView->inputTextFiled()->setText(NumberFieldRules::shownText(QStringLiteral("0.1")));
    m_borderTextView->resize(99, 24);
    m_borderTextView->layoutActionSubViewInStretchMargin();

    // The caption takes the row up to the field's box, which ends where the
    // switch below ends.
    m_borderSizelabel = PanelRowPieces::caption(key("边框大小"), 12, Theme::Text, this);
    m_borderSizelabel->setObjectName(QStringLiteral("borderSizeLabel"));
    // Room = 234 - 12 - box width - 6 - 12; a 60-pixel box, for example, leaves 144 pixels for the
    // caption.
    fitInto(m_borderSizelabel, kRowWidth - 12 - m_borderTextView->inputBGView()->width() - 6 - kLeft);
    // The stepper and typed text both go to the same block, the typed double cast to float.
    m_borderTextView->setDidChangeCounterCallBack([this](float v) {
        if (changeScaleCllBack)
            changeScaleCllBack(v);
    });
    m_borderTextView->setDidChanegContentCallBack([this](double v) {
        if (changeScaleCllBack)
            changeScaleCllBack(float(v));
    });

    // The caption starts at 9 points for Czech and 10.5 for other languages.
    m_autoLabel = PanelRowPieces::caption(key("自动适配标签边缘"), MenuHelper::isCzechLanguage() ? 9 : 10.5,
                                          Theme::Text, this);
    m_autoLabel->setObjectName(QStringLiteral("attachLabel"));
    fitCaption(m_autoLabel);
    m_mySwitch = rowSwitch(QStringLiteral("attachSwitch"), this);
    // Screen readers name the switch by its caption's text.
    m_mySwitch->setAccessibleName(m_autoLabel->text());
    connect(m_mySwitch, &QAbstractButton::clicked, this, [this] {
        if (isAttachLabelEdgeCllBack)
            isAttachLabelEdgeCllBack(m_mySwitch->checked());
    });

    m_orientationSegmentView = new SLSegmentView({QStringLiteral("布局-0度"), QStringLiteral("布局-90度"),
                                                  QStringLiteral("布局-180度"), QStringLiteral("布局-270度")},
                                                 false, 210, this);
    m_orientationSegmentView->setObjectName(QStringLiteral("borderRotation"));
    m_orientationSegmentView->resize(210, 24);
    // Starts with the size row shown, matching the m_showsSize default.
    placeControls(true);
}

bool LabelOptionCell::isExpand() const { return m_header->isExpand(); }

QPushButton *LabelOptionCell::expandButton() const { return m_header->button(); }

void LabelOptionCell::setEditObjectOrientationCallBack(std::function<void(int)> block)
{
    m_orientationSegmentView->setSelectCallBack(std::move(block));
}

void LabelOptionCell::placeControls(bool withSize)
{
    m_showsSize = withSize;
    m_borderSizelabel->setVisible(withSize);
    m_borderTextView->setVisible(withSize);
    // With the 36-pixel switch: 234 - 12 - 36 = 186.
    const int switchX = kRowWidth - 12 - m_mySwitch->width();
    // Without the size row, the fit caption takes the size caption's place, 18 below the header
    // arrow.
    int autoTop = kArrowBottom + 18;
    if (withSize) {
        m_borderSizelabel->move(kLeft, kArrowBottom + 18);
        const int centre = m_borderSizelabel->y() + m_borderSizelabel->height() / 2;
        // The field's box ends where the switch ends.
        m_borderTextView->move(switchX + m_mySwitch->width() - m_borderTextView->inputBGView()->geometry().right() - 1,
                               centre - m_borderTextView->height() / 2);
        // The fit caption goes 24 below the size caption, wherever the font fitting left its
        // height.
        autoTop = m_borderSizelabel->y() + m_borderSizelabel->height() + 24;
    }
    m_autoLabel->move(kLeft, autoTop);
    // The caption may take the row up to the switch.
    m_autoLabel->setMaximumWidth(switchX - 6 - kLeft);
    const int autoCentre = autoTop + m_autoLabel->height() / 2;
    m_mySwitch->move(switchX, autoCentre - m_mySwitch->height() / 2);
    m_orientationSegmentView->move(kLeft, autoTop + m_autoLabel->height() + 18);
}

bool LabelOptionCell::hasAllPieces(const WdBorderObject &border)
{
    // Null points and locations outside 0 to 7 are skipped, and duplicates only set the same flag
    // again; an empty list gives false.
    std::array<bool, 8> seen{};
    for (const auto &point : border.borderPoints())
        if (point && point->location() >= 0 && point->location() < 8)
            seen[size_t(point->location())] = true;
    for (bool s : seen)
        if (!s)
            return false;
    return true;
}

void LabelOptionCell::setupObjPropertyWithEditLabel(WdLabel *label)
{
    if (!label || label->selectedChildren().isEmpty())
        return;
    const auto *border = qobject_cast<WdBorderObject *>(label->selectedChildren().last().get());
    if (!border)
        return;
    // The refill after each typed size leaves the text being typed alone.
    if (!m_borderTextView->inputTextFiled()->hasFocus()) {
        m_borderTextView->setCounter(float(border->scale()));
        m_borderTextView->inputTextFiled()->setText(NumberFieldRules::lengthText(border->scale(), false));
    }
    m_mySwitch->setChecked(border->isAttachLabelEdge());
    // Only the four quarter turns mark a segment; others keep the mark.
    for (int i = 0; i < 4; ++i)
        if (border->orientation() == float(i * 90))
            m_orientationSegmentView->selectedIndex(i);
    // Artwork missing any piece hides the size row and moves the rest up.
    placeControls(hasAllPieces(*border));
}

void LabelOptionCell::paintEvent(QPaintEvent *) { paintRow(this); }

// ---- the label's frame ----

LabelBorderCell::LabelBorderCell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LabelBorderCell"));
    setMinimumWidth(kRowWidth);
    m_header = new PanelRowHeader(key("标签"), 210, this);
    m_header->button()->setObjectName(QStringLiteral("LabelBorderCellExpand"));
    m_header->expandCllBack = [this](bool open) {
        if (expandCllBack)
            expandCllBack(open);
    };

    m_mySwitch = rowSwitch(QStringLiteral("borderDisplaySwitch"), this);
    // y = 39: the title ends at 27, plus a 12-pixel gap.
    m_mySwitch->move(kLeft, 27 + 12); // 12 below the title
    m_switchLabel = PanelRowPieces::caption(key("显示边框"), 10.5, Theme::Text, this);
    m_switchLabel->setObjectName(QStringLiteral("borderDisplayLabel"));
    fitCaption(m_switchLabel);
    // 234 - 12 - (12 + 36 + 6) = 168 pixels for the caption, right of the switch.
    m_switchLabel->setMaximumWidth(kRowWidth - 12 - (m_mySwitch->x() + m_mySwitch->width() + 6));
    // Centres the caption on the switch vertically.
    m_switchLabel->move(m_mySwitch->x() + m_mySwitch->width() + 6,
                        m_mySwitch->y() + (m_mySwitch->height() - m_switchLabel->height()) / 2);
    m_mySwitch->setAccessibleName(m_switchLabel->text());
    connect(m_mySwitch, &QAbstractButton::clicked, this, [this] { switchAction(); });

    m_dashLineview = new DashLineMenuView(this);
    m_dashLineview->setObjectName(QStringLiteral("labelBorderDashView"));
    m_dashLineview->setAccessibleName(key("线型"));
    // The dash row sits 12 below the switch; the width box sits 12 below the dash row.
    m_dashLineview->setGeometry(kLeft, m_mySwitch->y() + m_mySwitch->height() + 12, 210, 24);
    m_dashLineview->setModel(std::make_shared<DashLineTypeModel>());

    m_sizeView = new QWidget(this);
    m_sizeView->setGeometry(kLeft, m_dashLineview->y() + 24 + 12, 76, 24);
    m_lineHeightArr = StyleRowPieces::lineWidthEntries(kMarkedPoints);
    // Builds the width list with its 3-point entry marked.
    m_borderHeightMenuView = StyleRowPieces::lineWidthMenu(m_lineHeightArr, kMarkedPoints, m_sizeView);
    m_borderHeightMenuView->setObjectName(QStringLiteral("labelBorderWidth"));

    m_colorBox = new ColorSwatchBox(QStringLiteral("布局-边框颜色"), ColorSwatchBox::Variant::Single,
                                    key("边框颜色"), this);
    m_colorBox->button()->setObjectName(QStringLiteral("labelBorderColorButton"));
    // x = 12 + 76 + 33 = 121, on the width box's row.
    m_colorBox->move(m_sizeView->x() + m_sizeView->width() + 33, m_sizeView->y());
    m_colorBox->clickCallBack = [this](QWidget *anchor) {
        if (editBorderColorCallBack)
            editBorderColorCallBack(anchor);
    };
    // Fits the controls' visibility to the switch's starting state.
    reloadSWITCH();
}

bool LabelBorderCell::isExpand() const { return m_header->isExpand(); }

QPushButton *LabelBorderCell::expandButton() const { return m_header->button(); }

RightRoundView *LabelBorderCell::borderColorView() const { return m_colorBox->borderColorView(); }

void LabelBorderCell::setEditDashLineCllBack(std::function<void(QWidget *)> block)
{
    m_dashLineview->setEditDashLineCllBack(std::move(block));
}

void LabelBorderCell::setEditBorderHeightCallBack(std::function<void(const Entry &)> block)
{
    m_borderHeightMenuView->setSelectedCallBack(std::move(block));
}

void LabelBorderCell::reloadSWITCH()
{
    const bool on = m_mySwitch->checked();
    m_dashLineview->setVisible(on);
    m_sizeView->setVisible(on);
    m_colorBox->setVisible(on);
}

void LabelBorderCell::switchAction()
{
    // The controls show the new state before the block runs.
    reloadSWITCH();
    if (editBorderDisplayCallBack)
        editBorderDisplayCallBack(m_mySwitch->checked());
}

void LabelBorderCell::setupObjPropertyWithEditLabel(WdLabel *label)
{
    if (!label)
        return;
    m_mySwitch->setChecked(label->borderDisplay());
    reloadSWITCH();
    StyleRowPieces::showDashType(m_dashLineview, label->lineType());
    // The label's own width, as the style rows show an element's.
    StyleRowPieces::showLineWidth(m_borderHeightMenuView, label->borderWidth());
    // A label with no colour is shown as black.
    m_colorBox->showColour(label->borderColor().value_or(QStringLiteral("#000000")));
}

void LabelBorderCell::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Clicks on the switch are ignored for 500 ms after each show.
    m_mySwitch->setEnabled(false);
    QPointer<WdSwitch> s(m_mySwitch);
    // The QPointer makes the delayed call do nothing if the switch is deleted before it runs.
    MainQueue::after(500, [s] {
        if (s)
            s->setEnabled(true);
    });
}

void LabelBorderCell::paintEvent(QPaintEvent *) { paintRow(this); }
