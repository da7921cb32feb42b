/*
 * Keeps the image panel's favourites row in step with the stored list of picture favourites.
 * makeContent turns that list into starred models and skips names that cannot be shown. The
 * collect observer rebuilds the row from the list and reuses existing models by name; the
 * selection observer leaves at most one picture selected. reloadCallBack handles a star toggled in
 * this row itself.
 */
#include "materials/widgets/CollectCell.h"

#include "context/WdConfigHelper.h"
#include "materials/widgets/LogoCollectionItem.h"
#include "platform/NotificationCenter.h"

namespace {
std::shared_ptr<LogoModel> modelOf(const Notification &n)
{
    return n.userInfo.value(QStringLiteral("model")).value<std::shared_ptr<LogoModel>>();
}
} // namespace

CollectCell::CollectCell(QWidget *parent)
    : PictureRowCell(QStringLiteral("收藏夹"), 2, 180, parent)
{
    setObjectName(QStringLiteral("CollectCell"));
    // Starts expanded only when something is starred.
    setExpandState(!WdConfigHelper::logoCollectionArray().isEmpty());
    reloadGrid();
    auto &center = NotificationCenter::shared();
    center.addObserver(this, QStringLiteral("SLLogoCollectNotic"), [this](const Notification &n) {
        const Model posted = modelOf(n);
        // The stored list decides; a record kept from before keeps its state.
        const QList<Model> before = contentDataArr();
        QList<Model> list;
        // Reusing the old object for each name keeps its selection. The posted model replaces it
        // when it is the picture just starred, and every kept entry is marked starred because the
        // stored list holds only favourites.
        for (const Model &fresh : makeContent()) {
            Model kept = fresh;
            for (const Model &old : before)
                if (old->imageName() == fresh->imageName()) {
                    kept = old;
                    break;
                }
            if (posted && posted->imageName() == kept->imageName() && posted->isCollected())
                kept = posted;
            kept->setIsCollected(true);
            list << kept;
        }
        setContent(list);
        // Unfolds the row only when a star is added, never when one is removed.
        if (!isExpand() && posted && posted->isCollected())
            clickExpandBtn();
        reloadGrid();
    });
    center.addObserver(this, QStringLiteral("SLLogoSelectedNotic"), [this](const Notification &n) {
        const Model posted = modelOf(n);
        // Without a model, the name comes from userInfo and counts as selected. With a model, its
        // own flag decides, so a deselect clears every cell.
        const QString name = posted ? posted->imageName() : n.userInfo.value(QStringLiteral("imageName")).toString();
        const bool selected = posted ? posted->isSelected() : true;
        for (const Model &m : contentDataArr())
            m->setIsSelected(selected && m->imageName() == name);
        reloadGrid();
    });
}

QList<PictureRowCell::Model> CollectCell::makeContent() const
{
    QList<Model> list;
    for (const QString &name : WdConfigHelper::logoCollectionArray()) {
        // Refused names never show; a local file shows only while its remembered file is readable.
        const LogoModel::ImageKind kind = LogoModel::imageKindOf(name);
        // Same rule as the panel's count: a local file shows while it reads.
        if (kind == LogoModel::ImageKind::Refused
            || (kind == LogoModel::ImageKind::LocalFile && LogoCollectionItem::rememberedPicturePath(name).isEmpty()))
            continue;
        auto m = std::make_shared<LogoModel>();
        m->setImageName(name);
        m->setIsCollected(true);
        list << m;
    }
    return list;
}

void CollectCell::reloadCallBack(const Model &model)
{
    // Keeps the order; the entry with the toggled model's name is replaced by it while starred and
    // left out once unstarred.
    QList<Model> list;
    for (const Model &m : contentDataArr()) {
        if (m->imageName() != model->imageName())
            list << m;
        else if (model->isCollected())
            list << model;
    }
    setContent(list);
    reloadGrid();
}
