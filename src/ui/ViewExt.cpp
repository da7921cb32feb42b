/*
 * Free helpers grouped by namespace: geometry animation and snapshots for any widget, a styled
 * label, button title colour, and table columns built from TableColumnItem descriptions. The
 * column helpers keep the description list on the table as a dynamic property.
 * xx_updateColumnsWithItems writes it and xx_columnItems and xx_columnItemWithIdentifier read it
 * back, so lookups find something only after an update.
 */
#include "ui/ViewExt.h"

#include "ui/TableColumnItem.h"
#include "ui/Theme.h"

#include <algorithm>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QTableWidget>

namespace View {

void moveAnimationWithView(QWidget *widget, const QRect &frame, double seconds)
{
    if (!widget)
        return;
    // Parented to the widget, so it is deleted with it. With no start value it runs from the
    // current geometry, and DeleteWhenStopped frees it when it ends.
    auto *animation = new QPropertyAnimation(widget, "geometry", widget);
    // Seconds to milliseconds: 0.25 gives 250.
    animation->setDuration(int(seconds * 1000));
    animation->setEasingCurve(QEasingCurve::InQuad);
    animation->setEndValue(frame);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

QImage imageRepresentation(QWidget *widget)
{
    return widget ? widget->grab().toImage() : QImage();
}

} // namespace View

namespace TextField {

QLabel *createTextFiled(QWidget *parent)
{
    auto *label = new QLabel(parent);
    QFont f = label->font();
    f.setPointSizeF(12);
    label->setFont(f);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Theme::Text);
    label->setPalette(pal);
    label->setAutoFillBackground(false);
    label->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(Theme::Text.name()));
    return label;
}

} // namespace TextField

namespace Button {

void setButtonTitleColor(QAbstractButton *button, const QColor &color)
{
    if (!button)
        return;
    QPalette pal = button->palette();
    pal.setColor(QPalette::ButtonText, color);
    button->setPalette(pal);
}

} // namespace Button

namespace Table {

namespace {
const char *kItemsProperty = kColumnItemsProperty;

// The item's width, widened for its whole title (and the header's padding)
// as far as its maximum allows. A title of megabytes (a spreadsheet's first
// row) is measured by its beginning, already wider than any column may be.
int clampedWidth(const TableColumnItem &item, const QFontMetrics &header)
{
    // Example: width 60, a title 100 wide, min 40, max 100 gives wanted = max(60, 120) = 120,
    // clamped to 100. A maximum below the minimum is raised to it, which keeps std::clamp's lower
    // bound from exceeding its upper bound.
    const QString title = item.title.value_or(QString()).left(1000);
    const double wanted = std::max(item.width, double(header.horizontalAdvance(title) + 20));
    return int(std::clamp(wanted, item.minWidth, std::max(item.minWidth, item.maxWidth)));
}
}

void xx_updateColumnsWithItems(QTableView *view, const QList<TableColumnItem> &items)
{
    if (!view || items.isEmpty())
        return;
    auto *table = qobject_cast<QTableWidget *>(view);
    if (!table) {
        // A plain view's columns come from its model, so only the descriptions and widths are set.
        view->setProperty(kItemsProperty, QVariant::fromValue(items));
        for (int c = 0; c < items.size(); ++c)
            view->setColumnWidth(c, clampedWidth(items[c], view->horizontalHeader()->fontMetrics()));
        view->horizontalHeader()->setTextElideMode(Qt::ElideMiddle);
        return;
    }
    // Clears every previous column with its cells before the new count is set.
    xx_removeAllColumns(table);
    table->setProperty(kItemsProperty, QVariant::fromValue(items));
    table->setColumnCount(int(items.size()));
    for (int c = 0; c < items.size(); ++c) {
        const TableColumnItem &item = items[c];
        auto *header = new QTableWidgetItem(item.title.value_or(QString()));
        header->setTextAlignment(item.headerAlignment);
        // The identifier rides on the header item under Qt::UserRole.
        header->setData(Qt::UserRole, item.identifier);
        table->setHorizontalHeaderItem(c, header);
        table->setColumnWidth(c, clampedWidth(item, table->horizontalHeader()->fontMetrics()));
    }
    table->horizontalHeader()->setTextElideMode(Qt::ElideMiddle);
}

void xx_removeAllColumns(QTableWidget *table)
{
    if (!table)
        return;
    // From the last column down, so each index still exists when it is removed.
    for (int c = table->columnCount() - 1; c >= 0; --c)
        table->removeColumn(c);
}

QList<TableColumnItem> xx_columnItems(const QTableView *table)
{
    // Empty when no list has been attached.
    return table ? table->property(kItemsProperty).value<QList<TableColumnItem>>() : QList<TableColumnItem>();
}

std::optional<TableColumnItem> xx_columnItemWithIdentifier(const QTableView *table, const QString &identifier)
{
    if (!table)
        return std::nullopt;
    const auto items = xx_columnItems(table);
    for (const TableColumnItem &item : items) {
        if (item.identifier == identifier)
            return item;
    }
    return std::nullopt;
}

void xx_setLostEditFoucus(QTableView *table)
{
    // With nothing selected, the current index is left as it is.
    if (!table || table->selectionModel() == nullptr || !table->selectionModel()->hasSelection())
        return;
    table->clearSelection();
    // Also clears the current index, so no cell stays current.
    table->setCurrentIndex(QModelIndex());
}

QWidget *initTextFieldWithItem(const TableColumnItem &item, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    // The object name carries the column identifier, as in the other builders, so the widget can
    // be found by it.
    field->setObjectName(item.identifier);
    field->setFrame(false);
    field->setReadOnly(!item.editable);
    // Editable columns allow typing; the others show their text read-only.
    return field;
}

QWidget *initComboBoxWithItem(const TableColumnItem &item, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(item.identifier);
    box->setEditable(item.editable);
    box->setFrame(false);
    return box;
}

QWidget *initCheckBoxWithItem(const TableColumnItem &item, QWidget *parent)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(item.identifier);
    return box;
}

QWidget *initImageViewWithItem(const TableColumnItem &item, QWidget *parent)
{
    auto *view = new QLabel(parent);
    view->setObjectName(item.identifier);
    return view;
}

void scalToIndex(QTableView *table, int row)
{
    // Rows outside the model, or a missing model, are ignored.
    if (!table || !table->model() || row < 0 || row >= table->model()->rowCount())
        return;
    table->scrollTo(table->model()->index(row, 0), QAbstractItemView::PositionAtTop);
}

} // namespace Table
