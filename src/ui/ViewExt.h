#pragma once

#include "ui/TableColumnItem.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QWidget>
#include <optional>

class QAbstractButton;
class QLabel;
class QTableWidget;
class QTableView;

// Widget operations the whole interface shares.
namespace View {

// The widget itself when it is a T, else the first T of a depth-first
// search of its children in order; null when none.
template <typename T>
T *descendantOfClass(QWidget *widget)
{
    if (!widget)
        return nullptr;
    if (auto *self = qobject_cast<T *>(widget))
        return self;
    for (QObject *child : widget->children()) {
        if (auto *w = qobject_cast<QWidget *>(child)) {
            if (T *found = descendantOfClass<T>(w))
                return found;
        }
    }
    return nullptr;
}

// Animates the widget's geometry to `frame` with an ease-in curve.
void moveAnimationWithView(QWidget *widget, const QRect &frame, double seconds);
// What the widget shows now.
QImage imageRepresentation(QWidget *widget);

} // namespace View

namespace TextField {
// A label-style text: 12 points, white, no frame, clear background.
QLabel *createTextFiled(QWidget *parent = nullptr);
} // namespace TextField

namespace Button {
void setButtonTitleColor(QAbstractButton *button, const QColor &color);
} // namespace Button

// Table columns built from column descriptions (data tables).
namespace Table {
// An empty list changes nothing; otherwise the columns are replaced. A
// table over a model of its own gets the list attached (its model follows
// the property named by kColumnItemsProperty) and the column widths.
void xx_updateColumnsWithItems(QTableView *table, const QList<TableColumnItem> &items);
void xx_removeAllColumns(QTableWidget *table);
inline constexpr const char *kColumnItemsProperty = "tabrinoColumnItems";
// The attached descriptions, in column order.
QList<TableColumnItem> xx_columnItems(const QTableView *table);
// The attached description with the identifier; null when none.
std::optional<TableColumnItem> xx_columnItemWithIdentifier(const QTableView *table, const QString &identifier);
// Ends editing: clears row and column selection.
void xx_setLostEditFoucus(QTableView *table);
// Cell widgets built from a description.
QWidget *initTextFieldWithItem(const TableColumnItem &item, QWidget *parent = nullptr);
QWidget *initComboBoxWithItem(const TableColumnItem &item, QWidget *parent = nullptr);
QWidget *initCheckBoxWithItem(const TableColumnItem &item, QWidget *parent = nullptr);
QWidget *initImageViewWithItem(const TableColumnItem &item, QWidget *parent = nullptr);
// Scrolls the row to the top of the visible area.
void scalToIndex(QTableView *table, int row);
} // namespace Table
