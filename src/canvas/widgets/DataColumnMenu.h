#pragma once

#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>

class QWidget;
class WdLabel;

// The data-column menu of a bound element, supplied by the data-source
// views. The canvas places one anchor for it and shows it there.
class DataColumnMenu {
public:
    virtual ~DataColumnMenu() = default;
    // Fills the menu with the label's data columns at a record, ticks the
    // selected ones and shows it from the anchor. `ticked` gets the ticked
    // columns' 1-based positions joined by ",".
    virtual void showMenu(QWidget *anchor, WdLabel &label, int pageIndex, const QString &selectedDataIndexs,
                          std::function<void(const QString &ticked)> ticked) = 0;
    // The menu's rows (for the element's column list).
    virtual QVariantList dataSourceArr() const = 0;

    using Factory = std::function<std::unique_ptr<DataColumnMenu>()>;
    // Registered by the data-source views; unset: no menu is shown.
    static void setFactory(Factory factory);
    static std::unique_ptr<DataColumnMenu> make();
};
