/*
 * The layout row of the element panels: a rotation segment, an anti-colour switch in image mode, a
 * border switch that reveals the dash, width and colour pickers, and a hide-blank-lines switch
 * outside image mode. Every child sits at a fixed position. placeBorderParts stacks the border
 * parts under the rotation segment or the anti-colour switch, and layoutHideBlankLines puts the
 * last switch under the lowest visible border part. reloadSWITCH ties the pickers' visibility to
 * the border switch and runs again from timers, a label-height notification and the border
 * switch's own click. Edits go out through host-installed callbacks, some handed straight to child
 * views.
 */
#include "panels/text/RightSideLayoutCell.h"

#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/WdPDF.h"
#include "document/settings/SLText.h"
#include "elements/WdImage.h"
#include "elements/WdText.h"
#include "elements/WdTime.h"
#include "panels/text/RowParts.h"
#include "panels/widgets/DashLinePicker.h"
#include "panels/widgets/SLDownMenuView.h"
#include "panels/widgets/SLSegmentView.h"
#include "platform/SerialQueue.h"
#include "platform/NotificationCenter.h"
#include "ui/SwatchViews.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"
#include "ui/WdSwitch.h"
#include "util/ColorExt.h"
#include "util/SizeModel.h"
#include "util/DzLanguage.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

using namespace RowParts;

namespace {
constexpr int kRightSideLayoutLeft = 12;
constexpr int kRightSideLayoutGap = 12;

// Every switch is 36 by 21; the layout code adds that 21 as the height of a switch row.
WdSwitch *rightSideLayoutCellMakeSwitch(QWidget *parent, const QString &name)
{
    auto *s = new WdSwitch(parent);
    s->setObjectName(name);
    s->setTintColor(Theme::Primary.color());
    s->resize(36, 21);
    return s;
}

// Centres the label on the switch, 6 px to its right. It also copies the label's current text into
// the switch's accessible name, so the label's text must be set first.
void placeLabelBeside(QLabel *label, WdSwitch *sw)
{
    label->move(sw->x() + sw->width() + 6, sw->y() + (sw->height() - label->height()) / 2);
    sw->setAccessibleName(label->text());
}
} // namespace

RightSideLayoutCell::RightSideLayoutCell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RightSideLayoutCell"));
    setUpView();
    // The roll check runs again once the label may have read its roll.
    QPointer<RightSideLayoutCell> self(this);
    // The QPointer lets a timer that fires after the cell is destroyed do nothing.
    MainQueue::after(500, [self] {
        if (self)
            self->reloadSWITCH();
    });
    // Each label-height change runs the border visibility check again.
    NotificationCenter::shared().addObserver(this, QStringLiteral("kDidChangeLabelHeightNotic"),
                                             [this](const Notification &) { reloadSWITCH(); });
}

RightSideLayoutCell::~RightSideLayoutCell() = default;

const QList<RightSideLayoutCell::Entry> &RightSideLayoutCell::lineHeightArr()
{
    // Built once, on first use. It holds ten point sizes, and 2 is preselected to match the width
    // menu's first title, "2" plus the unit.
    if (m_lineHeightArr.isEmpty())
        for (int points : {1, 2, 3, 4, 5, 6, 8, 10, 14, 18}) {
            auto m = std::make_shared<SizeModel>();
            m->setTitleStr(QStringLiteral("%1 %2").arg(points).arg(DzLanguage::stringForKey("磅")));
            m->setPointSize(points);
            m->setIsSelected(points == 2);
            m_lineHeightArr.append(m);
        }
    return m_lineHeightArr;
}

void RightSideLayoutCell::setUpView()
{
    m_expandButton = header(this, DzLanguage::stringForKey("布局"), 22, &m_arrowImageV, false);
    m_expandButton->setObjectName(QStringLiteral("layoutExpand"));
    connect(m_expandButton, &QPushButton::clicked, this, [this] { clickExpandBtn(); });

    // The segment indexes 0 to 3 stand for 0, 90, 180 and 270 degrees; selectRotation depends on
    // this order.
    m_textStyleSegment = new SLSegmentView({QStringLiteral("布局-0度"), QStringLiteral("布局-90度"),
                                            QStringLiteral("布局-180度"), QStringLiteral("布局-270度")},
                                           false, 210, this);
    m_textStyleSegment->setObjectName(QStringLiteral("rotationSegment"));
    m_textStyleSegment->setGeometry(kRightSideLayoutLeft, 36, 210, 24);

    m_antiColorSwitch = rightSideLayoutCellMakeSwitch(this, QStringLiteral("antiColorSwitch"));
    m_antiColorSwitch->move(kRightSideLayoutLeft, 36 + 24 + kRightSideLayoutGap);
    m_antiColorLabel = whiteText(DzLanguage::stringForKey("一键反白"), 10.5, this);
    placeLabelBeside(m_antiColorLabel, m_antiColorSwitch);
    // Stays hidden until setIsImageProperty(true).
    m_antiColorSwitch->hide();
    m_antiColorLabel->hide();
    connect(m_antiColorSwitch, &QAbstractButton::clicked, this, [this] {
        if (antiColorCallBack)
            antiColorCallBack(m_antiColorSwitch->checked());
    });

    m_mySwitch = rightSideLayoutCellMakeSwitch(this, QStringLiteral("borderSwitch"));
    m_displayLabel = whiteText(DzLanguage::stringForKey("显示边框"), 10.5, this);
    connect(m_mySwitch, &QAbstractButton::clicked, this, [this] {
        // Runs before the callback, so the pickers appear or hide as soon as the switch is
        // clicked.
        reloadSWITCH();
        if (editBorderDisplayCallBack)
            editBorderDisplayCallBack(m_mySwitch->checked());
    });

    // The border parts start hidden and appear only while the border switch is on.
    m_dashLineview = new DashLineMenuView(this);
    m_dashLineview->hide();
    m_sizeView = new QWidget(this);
    m_sizeView->hide();
    // The width menu's parent is m_sizeView, so it hides and shows with it.
    m_borderHeightMenuView =
        new SLDownMenuView(lineHeightArr(), QStringLiteral("2 %1").arg(DzLanguage::stringForKey("磅")), false, m_sizeView);
    m_borderHeightMenuView->setObjectName(QStringLiteral("borderWidthMenu"));
    m_borderHeightMenuView->setGeometry(0, 0, 78, 24);

    m_colorView = new QWidget(this);
    m_colorView->hide();
    auto *icon = new QLabel(m_colorView);
    icon->setGeometry(0, 0, 24, 24);
    icon->setAutoFillBackground(true);
    QPalette pal = icon->palette();
    pal.setColor(QPalette::Window, Theme::Well.color());
    icon->setPalette(pal);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(UiImage::icon(QStringLiteral("布局-边框颜色")).pixmap(16, 16));
    m_borderColorView = new RightRoundView(m_colorView);
    m_borderColorView->setGeometry(21, 0, 78, 24);
    // The invisible button spans the icon and the swatch (21 + 78 = 99), so a click on either
    // reports. The host receives the button itself.
    m_borderColorButton = invisibleButton(m_colorView, DzLanguage::stringForKey("边框颜色"));
    m_borderColorButton->setObjectName(QStringLiteral("borderColorButton"));
    m_borderColorButton->setGeometry(0, 0, 99, 24);
    connect(m_borderColorButton, &QPushButton::clicked, this, [this] {
        if (editBorderColorCallBack)
            editBorderColorCallBack(m_borderColorButton);
    });

    m_hideBlankLinesSwitch = rightSideLayoutCellMakeSwitch(this, QStringLiteral("hideBlankLinesSwitch"));
    m_hideBlankLinesLabel = whiteText(DzLanguage::stringForKey("隐藏空白行"), 10.5, this);
    connect(m_hideBlankLinesSwitch, &QAbstractButton::clicked, this, [this] {
        if (editHideBlankLinesCallBack)
            editHideBlankLinesCallBack(m_hideBlankLinesSwitch->checked());
    });
    // Runs last because it needs every border part to exist.
    placeBorderParts();
}

void RightSideLayoutCell::placeBorderParts()
{
    // Outside image mode the border switch sits at 36 + 24 + 12 = 72. In image mode the
    // anti-colour switch holds 72, so the border switch goes to 72 + 21 + 12 = 105.
    const int switchTop = m_isImageProperty ? m_antiColorSwitch->y() + 21 + kRightSideLayoutGap : 36 + 24 + kRightSideLayoutGap;
    m_mySwitch->move(kRightSideLayoutLeft, switchTop);
    placeLabelBeside(m_displayLabel, m_mySwitch);
    // The dash picker sits 33 below the switch, and the size view 36 below the dash picker.
    m_dashLineview->setGeometry(kRightSideLayoutLeft, switchTop + 21 + kRightSideLayoutGap, 210, 24);
    m_sizeView->setGeometry(kRightSideLayoutLeft, m_dashLineview->y() + 24 + kRightSideLayoutGap, 78, 24);
    // The colour view shares the size view's row at x = 12 + 78 + 33 = 123.
    m_colorView->setGeometry(kRightSideLayoutLeft + 78 + 33, m_sizeView->y(), 99, 24);
    layoutHideBlankLines();
}

void RightSideLayoutCell::layoutHideBlankLines()
{
    // With the border parts hidden, the switch goes straight under the border switch: 72 + 33 =
    // 105 outside image mode. With them shown, the dash picker is at 105 and the size view at 141,
    // so the switch goes to 177.
    const int top = m_sizeView->isHidden() ? m_mySwitch->y() + 21 + kRightSideLayoutGap : m_sizeView->y() + 24 + kRightSideLayoutGap;
    m_hideBlankLinesSwitch->move(kRightSideLayoutLeft, top);
    placeLabelBeside(m_hideBlankLinesLabel, m_hideBlankLinesSwitch);
}

void RightSideLayoutCell::reloadSWITCH()
{
    const bool on = m_mySwitch->checked();
    m_sizeView->setVisible(on);
    m_colorView->setVisible(on);
    m_dashLineview->setVisible(on);
    // A label with consumable info keeps the colour view hidden even while the border is on.
    WdLabel *label = MenuHelper::shared().editLabel();
    if (label && label->consumableInfo())
        m_colorView->hide();
    // Placed again because the size view's visibility may just have changed.
    layoutHideBlankLines();
}

void RightSideLayoutCell::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    QPointer<RightSideLayoutCell> self(this);
    // Each time the cell is shown, the check runs again 1.5 s later.
    MainQueue::after(1500, [self] {
        if (self)
            self->reloadSWITCH();
    });
}

void RightSideLayoutCell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Theme::Panel.color());
}

void RightSideLayoutCell::setIsImageProperty(bool v)
{
    m_isImageProperty = v;
    // Only one of the two mode switches shows. Placement runs again because the border switch's
    // top depends on the mode.
    m_hideBlankLinesSwitch->setVisible(!v);
    m_hideBlankLinesLabel->setVisible(!v);
    m_antiColorSwitch->setVisible(v);
    m_antiColorLabel->setVisible(v);
    placeBorderParts();
}

void RightSideLayoutCell::clickExpandBtn()
{
    // Only the arrow changes here; the host decides what collapsing means.
    m_isExpand = !m_isExpand;
    m_arrowImageV->setPixmap(arrowPixmap(m_isExpand));
    if (expandCllBack)
        expandCllBack(m_isExpand);
}

void RightSideLayoutCell::setEditObjectOrientationCallBack(std::function<void(int)> block)
{
    // The callback goes straight to the segment, and the cell keeps no copy. The two setters below
    // do the same with their child views.
    m_textStyleSegment->setSelectCallBack(std::move(block));
}

void RightSideLayoutCell::setEditDashLineCllBack(std::function<void(QWidget *)> block)
{
    m_dashLineview->setEditDashLineCllBack(std::move(block));
}

void RightSideLayoutCell::setEditBorderHeightCallBack(std::function<void(const Entry &)> block)
{
    m_borderHeightMenuView->setSelectedCallBack(std::move(block));
}

void RightSideLayoutCell::selectRotation(double angle)
{
    // Only exact matches of 0, 90, 180 or 270 select a segment. An angle such as 45 or 360 leaves
    // the previous selection in place.
    for (int i = 0; i < 4; ++i)
        if (angle == i * 90.0) {
            m_textStyleSegment->selectedIndex(i);
            return;
        }
}

void RightSideLayoutCell::setupObjPropertyWithEditLabel(WdLabel *label)
{
    // With no label or no selection, the controls keep their current values.
    if (!label || label->selectedChildren().isEmpty())
        return;
    // Only the last selected child is read. An element that is not a WdRectObject changes nothing.
    QObject *e = label->selectedChildren().last().get();
    auto *rect = qobject_cast<WdRectObject *>(e);
    if (!rect)
        return;
    // The dash model is created on first need. An absent colour is passed on as an empty string.
    auto showDashAndColour = [&](qint64 lineType, const std::optional<QString> &colour) {
        if (!m_dashLineview->model())
            m_dashLineview->setModel(std::make_shared<DashLineTypeModel>());
        m_dashLineview->model()->dashLineType = lineType;
        m_dashLineview->update();
        m_borderColorView->setMColor(Color::colorWithHex(colour.value_or(QString())));
    };
    // A text element sets hide-blank-lines, while an image or PDF sets anti-colour. The image and
    // PDF values are read through Qt properties.
    if (auto *t = qobject_cast<WdText *>(e)) {
        m_mySwitch->setChecked(t->borderDisplay());
        m_hideBlankLinesSwitch->setChecked(t->hideBlankLines());
        reloadSWITCH();
        selectRotation(t->orientation());
        showDashAndColour(t->lineType(), t->borderColor());
    } else if (qobject_cast<WdImage *>(e) || qobject_cast<WdPDF *>(e)) {
        m_mySwitch->setChecked(e->property("borderDisplay").toBool());
        m_antiColorSwitch->setChecked(e->property("antiColor").toBool());
        reloadSWITCH();
        // Images take their angle from endRotate, and PDFs take it from the rect's orientation.
        selectRotation(qobject_cast<WdImage *>(e) ? e->property("endRotate").toDouble() : rect->orientation());
        showDashAndColour(rect->lineType(), e->property("borderColor").value<std::optional<QString>>());
    }
}

void RightSideLayoutCell::setupObjPropertyWithTextModel(const SLText &m)
{
    // A settings object sets the border and rotation controls, but not hide-blank-lines or
    // anti-colour.
    m_mySwitch->setChecked(m.borderDisplay());
    reloadSWITCH();
    selectRotation(m.orientation());
    if (!m_dashLineview->model())
        m_dashLineview->setModel(std::make_shared<DashLineTypeModel>());
    m_dashLineview->model()->dashLineType = m.lineType();
    m_dashLineview->update();
    m_borderColorView->setMColor(Color::colorWithHex(m.borderColor().value_or(QString())));
}
