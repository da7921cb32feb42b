/*
 * Keeps the recent-pictures row in step with the stored recent list and favourites through three
 * notices. An inserted local picture is recorded and shown chosen. A selection elsewhere clears
 * the chosen mark on every other name. A star change rebuilds the records from storage and copies
 * the posted model's selection onto the same name. A star toggled in this row's own cells replaces
 * the matching record through reloadCallBack.
 */
#include "materials/widgets/RecentlyUsedCell.h"

#include "context/WdConfigHelper.h"
#include "document/WdRectObject.h"
#include "label/WdLabel.h"
#include "platform/NotificationCenter.h"

#include <QPointer>
#include <QTimer>

namespace {
// Null when the notice has no "model" entry or it holds another type.
std::shared_ptr<LogoModel> logoModelOf(const Notification &n)
{
    return n.userInfo.value(QStringLiteral("model")).value<std::shared_ptr<LogoModel>>();
}
// Takes the name from the posted model first, then from "imageName", then from "name".
QString nameOf(const Notification &n)
{
    if (const auto model = logoModelOf(n))
        return model->imageName();
    const QString name = n.userInfo.value(QStringLiteral("imageName")).toString();
    return name.isEmpty() ? n.userInfo.value(QStringLiteral("name")).toString() : name;
}
} // namespace

RecentlyUsedCell::RecentlyUsedCell(QWidget *parent)
    : PictureRowCell(QStringLiteral("最近使用"), 1, 204, parent)
{
    setObjectName(QStringLiteral("RecentlyUsedCell"));
    // Opens only when stored recents exist. The row starts folded, so with none this call changes
    // nothing.
    setExpandState(!WdConfigHelper::recentlyArray().isEmpty());
    // The grid is bound even while folded, so it is ready when the row opens.
    reloadGrid();
    auto &center = NotificationCenter::shared();
    center.addObserver(this, QStringLiteral("SLInsertLocalImageNotic"), [this](const Notification &n) {
        addImageWithName(n.userInfo.value(QStringLiteral("name")).toString());
    });
    center.addObserver(this, QStringLiteral("SLLogoSelectedNotic"), [this](const Notification &n) {
        const QString name = nameOf(n);
        // Records with other names lose their mark; the record with the posted name keeps whatever
        // state it has.
        for (const Model &m : contentDataArr())
            if (m->imageName() != name)
                m->setIsSelected(false);
        reloadGrid();
    });
    center.addObserver(this, QStringLiteral("SLLogoCollectNotic"), [this](const Notification &n) {
        const Model posted = logoModelOf(n);
        // Dropped first so the records are made again with the current favourites.
        dropContent();
        if (posted)
            for (const Model &m : contentDataArr())
                if (m->imageName() == posted->imageName())
                    m->setIsSelected(posted->isSelected());
        reloadGrid();
    });
}

QList<PictureRowCell::Model> RecentlyUsedCell::makeContent() const
{
    const QStringList favourites = WdConfigHelper::logoCollectionArray();
    QList<Model> list;
    for (const QString &name : WdConfigHelper::recentlyArray()) {
        // A name that could reach outside the label's folder is never shown.
        if (LogoModel::imageKindOf(name) == LogoModel::ImageKind::Refused)
            continue;
        auto m = std::make_shared<LogoModel>();
        m->setImageName(name);
        // The star comes from the stored favourites list.
        m->setIsCollected(favourites.contains(name));
        list << m;
    }
    return list;
}

void RecentlyUsedCell::addImageWithName(const QString &name)
{
    if (name.isEmpty())
        return;
    // For the first picture, the row is kept folded and then opened 500 ms later through
    // clickExpandBtn, so the host's callback grows the panel. The QPointer drops the call if the
    // cell is gone, and a row the user has already opened is left alone.
    if (WdConfigHelper::recentlyArray().isEmpty()) {
        // The first picture opens the row a moment later, and the panel grows.
        setExpandState(false);
        QPointer<RecentlyUsedCell> self(this);
        QTimer::singleShot(500, this, [self] {
            if (self && !self->isExpand())
                self->clickExpandBtn();
        });
    }
    // Stored before makeContent, so the new name is in the list that is built.
    WdConfigHelper::addRecentlyLogo(name);
    QList<Model> list = makeContent();
    for (const Model &m : list)
        m->setIsSelected(m->imageName() == name);
    setContent(list);
    reloadGrid();
}

void RecentlyUsedCell::setupObjPropertyWithEditLabel(WdLabel *label)
{
    if (!label || label->selectedChildren().isEmpty())
        return;
    // Only the last selected element is checked.
    const auto &last = label->selectedChildren().last();
    if (last && (last->inherits("WdImage") || last->inherits("WdPDF")))
        reloadGrid();
}

void RecentlyUsedCell::reloadCallBack(const Model &model)
{
    // The record with the same name is replaced by the cell's model, so its new star shows until
    // the list is next dropped.
    QList<Model> list = contentDataArr();
    for (Model &m : list)
        if (m->imageName() == model->imageName())
            m = model;
    setContent(list);
    reloadGrid();
}
