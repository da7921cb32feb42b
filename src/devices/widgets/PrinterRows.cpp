/*
 * Helpers shared by the printer pickers: a model name that tolerates null, filling a row list with
 * the catalogue models named in the recently connected list, showing the chosen printer's state,
 * Bluetooth mark, name and picture, and making text labels that let the pointer through.
 */
#include "devices/widgets/PrinterRows.h"

#include "cloud/TemplateNetWorkTool.h"
#include "context/MenuHelper.h"
#include "devices/widgets/SLBottomBarCell.h"
#include "printer/Product.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QLabel>

namespace PrinterRows {

QString nameOf(const std::shared_ptr<Product> &p)
{
    return p ? p->productName().value_or(QString()) : QString();
}

bool addRecent(QList<std::shared_ptr<Product>> &rows)
{
    const QStringList recent = MenuHelper::shared().getRecentlyConnectedDevice();
    if (recent.isEmpty())
        return false;
    // Names already listed, so a model that is in rows already is not added again. A catalogue
    // entry without a name is skipped.
    QStringList present;
    for (const auto &p : rows)
        present << nameOf(p);
    for (const auto &p : TemplateNetWorkTool::shared().productsArray()) {
        if (!p || !p->productName() || present.contains(*p->productName()))
            continue;
        // A catalogue model is added once per match, so a name repeated in the recent list adds it
        // more than once. The new rows follow the catalogue's order, not the recent list's.
        for (const QString &r : recent) {
            if (r == *p->productName())
                rows << p;
        }
    }
    // True whenever the recent list is non-empty, even when nothing was added.
    return true;
}

void show(const Product &printer, QLabel *state, QWidget *bleMark, QLabel *name, DevicePicture *picture)
{
    state->setText(printer.deviceIsConnected() ? DzLanguage::stringForKey("已连接")
                                               : DzLanguage::stringForKey("已断开连接"));
    bleMark->setVisible(printer.isBLEMode());
    name->setText(printer.productName().value_or(QString()));
    picture->loadUrl(printer.productIconUrl().value_or(QString()));
}

QLabel *whiteLabel(QWidget *parent, double size, Size unit)
{
    auto *l = new QLabel(parent);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont f = l->font();
    if (unit == Size::Pixels)
        f.setPixelSize(int(size));
    else
        f.setPointSizeF(size);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(Theme::Text.name()));
    return l;
}

} // namespace PrinterRows
