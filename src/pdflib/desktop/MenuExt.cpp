/*
 * Thin helpers that build menus and actions. item() makes every plain item, and the insert and add
 * forms pass it, or a submenu item, to putAt. putAt places the action before the one at the index,
 * or appends it. A submenu lives only as long as its item. setImageAndSize turns any icon into a
 * 16 × 16 one.
 */
#include "pdflib/desktop/MenuExt.h"

#include "pdflib/pictures/NamedImages.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>

namespace Menu {

QMenu *menu(QWidget *parent)
{
    return new QMenu(QString(), parent);
}

QAction *item(const QString &title, Action action, QObject *target, int tag, const QString &imageName,
              QObject *parent)
{
    auto *made = new QAction(title, parent);
    if (!imageName.isEmpty())
        made->setIcon(Image::named(imageName));
    if (action)
        QObject::connect(made, &QAction::triggered, target ? target : made, [action] { action(); });
    made->setData(tag);
    return made;
}

QAction *submenuItem(const QString &title, QObject *parent)
{
    auto *made = new QAction(title, parent);
    // The submenu lives as long as its item.
    auto *sub = new QMenu(title);
    QObject::connect(made, &QObject::destroyed, sub, &QObject::deleteLater);
    made->setMenu(sub);
    return made;
}

namespace {

QAction *putAt(QMenu *menu, int index, QAction *made)
{
    const QList<QAction *> items = menu->actions();
    // Inserting before a null action appends. For example, with three items, index 1 puts the new
    // one second, while index 3, index 7 or index -1 each put it last.
    menu->insertAction(index >= 0 && index < items.size() ? items[index] : nullptr, made);
    return made;
}

} // namespace

QAction *insertItem(QMenu *menu, int index, const QString &title, Action action, QObject *target, int tag,
                    const QString &imageName)
{
    return putAt(menu, index, item(title, std::move(action), target, tag, imageName, menu));
}

QAction *addItem(QMenu *menu, const QString &title, Action action, QObject *target, int tag,
                 const QString &imageName)
{
    // An index equal to the count is past the end, so putAt appends.
    return insertItem(menu, int(menu->actions().size()), title, std::move(action), target, tag, imageName);
}

QAction *insertSubmenuItem(QMenu *menu, int index, const QString &title)
{
    return putAt(menu, index, submenuItem(title, menu));
}

QAction *addSubmenuItem(QMenu *menu, const QString &title)
{
    return insertSubmenuItem(menu, int(menu->actions().size()), title);
}

void setImageAndSize(QAction *item, const QIcon &image)
{
    // The icon's first listed size, or an empty size when none is listed. In that case the result
    // is a blank, transparent 16 × 16 picture.
    const QSize own = image.availableSizes().value(0);
    if (own == QSize(16, 16)) {
        item->setIcon(image);
        return;
    }
    const double dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    // At a ratio of 2 the pixmap is 32 × 32 pixels but still 16 × 16 points.
    QPixmap small(QSize(16, 16) * dpr);
    small.setDevicePixelRatio(dpr);
    small.fill(Qt::transparent);
    if (!own.isEmpty()) {
        const QPixmap full = image.pixmap(own, dpr);
        QPainter p(&small);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Source mode copies the picture's alpha as it is onto the transparent fill.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        // The whole picture is stretched to 16 × 16, and its aspect ratio is not kept.
        p.drawPixmap(QRectF(0, 0, 16, 16), full, QRectF(QPointF(0, 0), full.size()));
    }
    item->setIcon(QIcon(small));
}

} // namespace Menu
