#pragma once

#include <QIcon>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QObject;
class QWidget;

// Menus and menu items made in one call: the item's tag is its
// `QAction::data()`, its picture a named picture drawn in code.
namespace Menu {

// What an item does when chosen; it runs while `target` lives (always when
// there is no target).
using Action = std::function<void()>;

// A new menu with an empty title.
QMenu *menu(QWidget *parent = nullptr);

// A new item with the title, the action run for `target`, the tag and, when
// a name is given, the named picture as its icon (no icon otherwise).
QAction *item(const QString &title, Action action, QObject *target, int tag = 0, const QString &imageName = {},
              QObject *parent = nullptr);
// A new item with no action holding a new submenu of the same title.
QAction *submenuItem(const QString &title, QObject *parent = nullptr);

// Made as above, owned by the menu and put at `index` (an index past the end
// appends); the add forms put it after the menu's last item.
QAction *insertItem(QMenu *menu, int index, const QString &title, Action action, QObject *target, int tag = 0,
                    const QString &imageName = {});
QAction *addItem(QMenu *menu, const QString &title, Action action, QObject *target, int tag = 0,
                 const QString &imageName = {});
QAction *insertSubmenuItem(QMenu *menu, int index, const QString &title);
QAction *addSubmenuItem(QMenu *menu, const QString &title);

// Sets the picture as the item's icon when it is 16 × 16 points; a picture
// of any other size is drawn scaled into a new 16 × 16 one first.
void setImageAndSize(QAction *item, const QIcon &image);

} // namespace Menu
