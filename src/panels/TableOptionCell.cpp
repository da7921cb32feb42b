/*
 * Builds the table panel's single option row and fills it from a selected table or a settings
 * model. The constructor stacks the row and column count fields, then the width menu beside the
 * colour swatch, then the dash view, each 24 high with 12 between. The count fields report stepper
 * changes and typed values through four separate int callbacks. Colour clicks, dash clicks and
 * width choices go out through their own callbacks. After a setup from a label or a model, the
 * count fields reload their limits from the counts they show.
 */
#include "panels/TableOptionCell.h"

#include "document/settings/SLTable.h"
#include "elements/WdTable.h"
#include "label/WdLabel.h"
#include "panels/widgets/ActionTextView.h"
#include "panels/widgets/DashLinePicker.h"
#include "panels/widgets/SLDownMenuView.h"
#include "printer/ConsumableInfo.h"
#include "printer/J917btUsbTool.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QPainter>
#include <QPushButton>

namespace {
constexpr int kTableOptionLeft = 12;
constexpr int kTableOptionGap = 12;
constexpr int kFieldWidth = 210;
// The rows' top edge; the next controls are placed 24 plus kTableOptionGap below each other.
constexpr int kTableOptionFirstTop = 23; // 22.5 on the point grid

// Same last-selected rule as the shape rows: only the final selected child is checked, and a
// non-table gives null.
WdTable *lastSelectedTable(WdLabel *label)
{
    if (!label || label->selectedChildren().isEmpty())
        return nullptr;
    return qobject_cast<WdTable *>(label->selectedChildren().last().get());
}
} // namespace

TableOptionCell::TableOptionCell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TableOptionCell"));
    setMinimumWidth(234);
    // The rows field goes at y 23 and the columns field at 23+24+12=59.
    m_rowView = countField("行数", QStringLiteral("tableRows"), kTableOptionFirstTop);
    m_columView = countField("列数", QStringLiteral("tableCols"), kTableOptionFirstTop + 24 + kTableOptionGap);
    // int(v) truncates toward zero, so a reported 2.9 becomes 2.
    m_rowView->setDidChangeCounterCallBack([this](float v) {
        if (didChangeRowCallBack)
            didChangeRowCallBack(int(v));
    });
    m_rowView->setDidChanegContentCallBack([this](double v) {
        if (didCustomRowCallBack)
            didCustomRowCallBack(int(v));
    });
    m_columView->setDidChangeCounterCallBack([this](float v) {
        if (didChangeColCallBack)
            didChangeColCallBack(int(v));
    });
    m_columView->setDidChanegContentCallBack([this](double v) {
        if (didCustomColCallBack)
            didCustomColCallBack(int(v));
    });

    // The width menu and swatch share the line at 59+24+12=95.
    const int widthTop = m_columView->y() + 24 + kTableOptionGap;
    m_sizeView = new QWidget(this);
    m_sizeView->setGeometry(kTableOptionLeft, widthTop, 78, 24);
    m_lineHeightArr = StyleRowPieces::lineWidthEntries(kMarkedPoints);
    m_borderHeightMenuView = StyleRowPieces::lineWidthMenu(m_lineHeightArr, kMarkedPoints, m_sizeView);
    m_borderHeightMenuView->setObjectName(QStringLiteral("tableLineWidth"));

    m_colorBox = new ColorSwatchBox(QStringLiteral("布局-边框颜色"), ColorSwatchBox::Variant::Single,
                                    DzLanguage::stringForKey(QStringLiteral("线条颜色")), this);
    // The swatch starts at 12+78+33=123, to the right of the 78-wide width holder.
    m_colorBox->move(kTableOptionLeft + 78 + 33, widthTop);
    m_colorBox->button()->setObjectName(QStringLiteral("tableColorButton"));
    m_colorBox->clickCallBack = [this](QWidget *anchor) {
        if (editBorderColorCallBack)
            editBorderColorCallBack(anchor);
    };

    m_dashLineview = new DashLineMenuView(this);
    m_dashLineview->setObjectName(QStringLiteral("tableDashView"));
    m_dashLineview->setAccessibleName(DzLanguage::stringForKey(QStringLiteral("线型")));
    m_dashLineview->setGeometry(kTableOptionLeft, widthTop + 24 + kTableOptionGap, kFieldWidth, 24);
    // The dash view gets a default model at once, so it has one before any table is shown.
    m_dashLineview->setModel(std::make_shared<DashLineTypeModel>());
}

// Builds one titled count field at the left inset and the given top; each starts at 2 until a
// table or model is shown.
ActionTextView *TableOptionCell::countField(const char *titleKey, const QString &name, int top)
{
    auto *field = new ActionTextView(this);
    field->setObjectName(name);
    field->setIsRowColumCount(true);
    field->setTitle(DzLanguage::stringForKey(QString::fromUtf8(titleKey)));
    field->setGeometry(kTableOptionLeft, top, kFieldWidth, 24);
    field->layoutActionSubViewInTableProperty();
    field->setDefaultCounter(2);
    return field;
}

RightRoundView *TableOptionCell::borderColorView() const { return m_colorBox->borderColorView(); }

void TableOptionCell::setEditDashLineCllBack(std::function<void(QWidget *)> block)
{
    m_dashLineview->setEditDashLineCllBack(std::move(block));
}

void TableOptionCell::setEditBorderHeightCallBack(std::function<void(const Entry &)> block)
{
    m_borderHeightMenuView->setSelectedCallBack(std::move(block));
}

void TableOptionCell::setupObjPropertyWithEditLabel(WdLabel *label)
{
    // Without a selected table, every control keeps what it showed.
    if (WdTable *t = lastSelectedTable(label)) {
        StyleRowPieces::showLineWidth(m_borderHeightMenuView, t->lineWidth());
        StyleRowPieces::showDashType(m_dashLineview, t->lineType());
        // The roll's print colour when there is one, else the table's own.
        QString colour;
        if (const auto roll = label->consumableInfo())
            colour = J917btUsbTool::getConsumableContentColorStrBy(qint64(roll->consumableContentColor()));
        // An empty lookup also falls back, and a table with no border colour shows #000000.
        if (colour.isEmpty())
            colour = t->borderColor().value_or(QStringLiteral("#000000"));
        m_colorBox->showColour(colour);
        // The counts are shown before the limits are reloaded below.
        m_rowView->setDefaultCounter(t->rows());
        m_columView->setDefaultCounter(t->cols());
    }
    // The limits follow the counts just shown.
    m_rowView->reloadRowColumCount();
    m_columView->reloadRowColumCount();
}

void TableOptionCell::setupObjPropertyWithTextModel(const SLTable *model)
{
    // A null model returns before anything happens, unlike the label path, which reloads limits
    // even when no table is selected.
    if (!model)
        return;
    m_rowView->setDefaultCounter(model->rows());
    m_columView->setDefaultCounter(model->cols());
    m_rowView->reloadRowColumCount();
    m_columView->reloadRowColumCount();
}

// Paints an opaque panel-coloured background, the same as the style rows.
void TableOptionCell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Theme::Panel.color());
}
