/*
 * Implements the picture grid pages. LogoVC keeps its pictures in m_contentDataArr and mirrors
 * them into a LogoGridView; selecting a row marks one model and tells the owner, and a
 * double-click also emits pictureChosen. FavoriteVC shows the stored favourites and follows
 * collect notifications, ClipArtGroupVC shows built-in sections picked from a drop-down, and a
 * page given setGroup fetches the cloud material list of each chosen subgroup. wireGrid must run
 * before buildCategoryLayout, which positions the grid it made.
 */
#include "materials/widgets/LogoVC.h"

#include "cloud/CloudJson.h"
#include "cloud/GJCrashLog.h"
#include "cloud/GJEndpoints.h"
#include "context/WdConfigHelper.h"
#include "materials/MaterialNetWorkTool.h"
#include "materials/widgets/LogoGridView.h"
#include "panels/widgets/SLDownMenuView.h"
#include "platform/NotificationCenter.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"
#include "util/SizeModel.h"

#include <QLabel>
#include <QPointer>

namespace {

QList<std::shared_ptr<SizeModel>> menuEntries(const QStringList &titles)
{
    QList<std::shared_ptr<SizeModel>> entries;
    for (const QString &title : titles) {
        auto e = std::make_shared<SizeModel>();
        e->setTitleStr(title);
        // Only the first entry starts selected, matching the menu, which opens on the first title.
        e->setIsSelected(entries.isEmpty());
        entries << e;
    }
    return entries;
}

// The star comes from an exact name match in the favourites list.
std::shared_ptr<LogoModel> iconItem(const QString &name, const QStringList &favourites)
{
    auto item = std::make_shared<LogoModel>();
    item->setImageName(name);
    item->setIsCollected(favourites.contains(name));
    return item;
}

} // namespace

LogoVC::LogoVC(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Theme::ToolBar.color());
    setPalette(pal);
}

void LogoVC::wireGrid(bool withReload)
{
    // Kind 1 grids select on a single click.
    m_grid = new LogoGridView(1, this);
    m_grid->setObjectName(QStringLiteral("pictureGrid"));
    connect(m_grid, &LogoGridView::rowSelected, this, &LogoVC::selectRow);
    connect(m_grid, &LogoGridView::rowDoubleClicked, this, [this](int row) {
        selectRow(row);
        emit pictureChosen();
    });
    if (withReload) {
        QPointer<LogoVC> self(this);
        // The reload callback swaps every entry whose image name matches, duplicates included, for
        // the given model, then pushes the list into the grid and repaints. It does nothing once
        // the page is gone.
        m_grid->setReloadCllBack([self](const std::shared_ptr<LogoModel> &model) {
            if (!self)
                return;
            QList<std::shared_ptr<LogoModel>> copy = self->m_contentDataArr;
            for (auto &entry : copy)
                if (entry->imageName() == model->imageName())
                    entry = model;
            self->m_contentDataArr = copy;
            self->m_grid->gridModel()->setModels(copy);
            self->m_grid->reloadData();
        });
    }
}

void LogoVC::buildPlainLayout()
{
    wireGrid(false);
    // Full width less 24 on each side, 345 tall.
    m_grid->setGeometry(24, 24, width() - 48, 345);
}

void LogoVC::buildCategoryLayout(const QStringList &titles, std::function<void(int)> picked)
{
    m_categoryLabel = new QLabel(DzLanguage::stringForKey(QStringLiteral("类别")), this);
    m_categoryLabel->setObjectName(QStringLiteral("categoryLabel"));
    QFont f = m_categoryLabel->font();
    f.setPixelSize(12);
    m_categoryLabel->setFont(f);
    m_categoryLabel->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(Theme::Text.name()));
    m_categoryLabel->adjustSize();
    m_categoryLabel->move(24, 8);

    m_menuHolder = new QWidget(this);
    // bottom() + 1 is the first row below the label, so the menu sits 12 pixels under it.
    m_menuHolder->setGeometry(24, m_categoryLabel->geometry().bottom() + 1 + 12, 210, 24);
    const auto entries = menuEntries(titles);
    m_menu = new SLDownMenuView(entries, titles.isEmpty() ? QString() : titles.first(), false, m_menuHolder);
    m_menu->setObjectName(QStringLiteral("categoryMenu"));
    m_menu->setGeometry(0, 0, 210, 24);
    // The picked entry is found by its position in entries; an entry not found (−1) is ignored.
    m_menu->setSelectedCallBack([entries, picked](const SLDownMenuView::Entry &e) {
        const int index = int(entries.indexOf(e));
        if (index >= 0 && picked)
            picked(index);
    });
    // m_grid must already exist: callers run wireGrid first. The grid gets 24 on the left and no
    // right margin.
    m_grid->setParent(this);
    m_grid->setGeometry(24, 84, width() - 24, 285);
    m_grid->show();
}

void LogoVC::setGroup(const std::shared_ptr<FirstMaterialGroup> &group)
{
    m_group = group;
    wireGrid(true);
    QStringList titles;
    QList<qint64> ids;
    // A null subgroup keeps its place with an empty title and id 0, so menu index i always maps to
    // ids[i].
    if (group && group->secondMaterialGroups) {
        for (const auto &sub : *group->secondMaterialGroups) {
            titles << (sub ? sub->materialGroupName.value_or(QString()) : QString());
            ids << (sub ? sub->idField : 0);
        }
    }
    // Loads the first subgroup, or id 0 when there are none. The reply is asynchronous, so the
    // grid made by wireGrid is in place when it arrives.
    featchDataByGroupId(ids.isEmpty() ? 0 : ids.first());
    buildCategoryLayout(titles, [this, ids](int index) {
        if (index < ids.size())
            featchDataByGroupId(ids.at(index));
    });
}

void LogoVC::fetchPCMaterialListWithLangMaterialGroupId(
    const QVariant &groupId, QObject *owner,
    std::function<void(const QList<std::shared_ptr<MaterialList>> &)> callBack)
{
    // Without a cloud service no request leaves the program.
    if (!MaterialNetWorkTool::isAvailable())
        return;
    auto r = std::make_shared<MaterialListByPCRequest>();
    r->setParam(ParamMap{{QStringLiteral("materialGroupId"), groupId}});
    r->setMaxReplyBytes(MaterialNetWorkTool::kMaxReplyBytes);
    QPointer<QObject> guard(owner);
    r->startWithCompletedBlock([guard, callBack](const auto &req) {
        // Replies that come after the owner is gone, or that carry no success flag, are dropped.
        if (!guard || !callBack)
            return;
        const QVariant reply = req->responseObject();
        if (!CloudJson::isSuccess(reply))
            return;
        callBack(CloudRecord::fromList<MaterialList>(CloudJson::dataList(reply, false, 999)));
    });
}

void LogoVC::featchDataByGroupId(const QVariant &groupId)
{
    fetchPCMaterialListWithLangMaterialGroupId(groupId, this, [this](const QList<std::shared_ptr<MaterialList>> &list) {
        // Favourites are read when the reply arrives, so stars match what is stored then.
        const QStringList favourites = WdConfigHelper::iconCollectionArray();
        QList<std::shared_ptr<LogoModel>> items;
        items.reserve(list.size());
        // Null materials are skipped; each other material becomes a picture named by its
        // materialPhoto.
        for (const auto &material : list)
            if (material)
                items << iconItem(material->materialPhoto.value_or(QString()), favourites);
        setContentDataArr(items);
    });
}

void LogoVC::setContentDataArr(const QList<std::shared_ptr<LogoModel>> &list)
{
    m_contentDataArr = list;
    // May run before any grid exists; the list is kept either way.
    if (m_grid)
        m_grid->setModels(list);
}

void LogoVC::selectRow(int row)
{
    // If selectOnly returns no model, the selection and grid stay as they are.
    auto chosen = LogoModel::selectOnly(m_contentDataArr, row);
    if (!chosen)
        return;
    m_currentSelectedModel = std::move(chosen);
    // Repaints because selection marks change inside the shared models.
    m_grid->reloadData();
    if (m_selectedCallBack)
        m_selectedCallBack();
}

FavoriteVC::FavoriteVC(QWidget *parent)
    : LogoVC(parent)
{
    buildPlainLayout();
    QList<std::shared_ptr<LogoModel>> items;
    for (const QString &name : WdConfigHelper::iconCollectionArray()) {
        // Only names the grids can show: web, built-in, or a plain file name.
        if (LogoModel::imageKindOf(name) == LogoModel::ImageKind::Refused)
            continue;
        auto item = std::make_shared<LogoModel>();
        item->setImageName(name);
        item->setIsCollected(true);
        items << item;
    }
    setContentDataArr(items);
    // Follows collect changes made anywhere, using the model carried in userInfo.
    NotificationCenter::shared().addObserver(this, QStringLiteral("SLIconCollectNotic"), [this](const Notification &n) {
        iconCollectNotic(n.userInfo.value(QStringLiteral("model")).value<std::shared_ptr<LogoModel>>());
    });
}

void FavoriteVC::iconCollectNotic(const std::shared_ptr<LogoModel> &model)
{
    QList<std::shared_ptr<LogoModel>> copy = contentDataArr();
    // Entries are added or removed by pointer identity. The stored list then has the last word: a
    // model marked collected but absent from it is added and dropped again. A null model runs only
    // the filter.
    if (model) {
        if (model->isCollected() && !copy.contains(model))
            copy << model;
        else if (!model->isCollected())
            copy.removeAll(model);
    }
    const QStringList stored = WdConfigHelper::iconCollectionArray();
    copy.erase(std::remove_if(copy.begin(), copy.end(),
                              [&](const auto &m) { return !stored.contains(m->imageName()); }),
               copy.end());
    setContentDataArr(copy);
}

ClipArtGroupVC::ClipArtGroupVC(QWidget *parent)
    : LogoVC(parent)
    , m_logoSectionArray(LogoSectionModel::clipArtSectionList())
{
    wireGrid(true);
    QStringList titles;
    for (const auto &section : std::as_const(m_logoSectionArray))
        titles << section->title();
    buildCategoryLayout(titles, [this](int index) { showSection(index); });
    // Shows the first section; with no sections, showSection returns at once.
    showSection(0);
}

void ClipArtGroupVC::showSection(int index)
{
    // Out-of-range indexes, such as −1 or any index into an empty list, are ignored.
    if (index < 0 || index >= m_logoSectionArray.size())
        return;
    // The grid shows icon stars: read them from the icon favourites.
    const QStringList favourites = WdConfigHelper::iconCollectionArray();
    // Fresh models are built on each switch, so the stars reflect the stored favourites at that
    // moment.
    QList<std::shared_ptr<LogoModel>> items;
    for (const auto &model : m_logoSectionArray.at(index)->sectionArr())
        items << iconItem(model->imageName(), favourites);
    setContentDataArr(items);
}
