/*
 * Builds the border picker dialog: a favourites grid as tab 0 and one grid per cloud border group,
 * all sharing BorderGridVC's single-selection logic over a LogoGridView. The dialog first asks
 * MaterialNetWorkTool for the group list and only then builds its tab strip. Group grids are
 * created lazily when their tab is selected, and each fetches its own border list. Starring a
 * border in a grid goes through the grid's reload callback and the "SLBorderCollectNotic" notice,
 * which BorderFavoriteVC follows, while BorderRecordStore keeps the records that favourites are
 * rebuilt from. OK or a double click writes the selected model into the target SLBorder and posts
 * "SLInsertBorderNotic"; closing prunes records that were never starred.
 */
#include "materials/widgets/BorderTabVC.h"

#include "cloud/CloudJson.h"
#include "cloud/GJCrashLog.h"
#include "cloud/GJEndpoints.h"
#include "cloud/TemplateNetWorkTool.h"
#include "context/WdConfigHelper.h"
#include "document/settings/SLBorder.h"
#include "materials/MaterialNetWorkTool.h"
#include "materials/widgets/BorderRecordStore.h"
#include "materials/widgets/LogoGridView.h"
#include "materials/widgets/LogoTabBarView.h"
#include "platform/NotificationCenter.h"
#include "ui/COLWindowHelper.h"
#include "ui/PreNextBtn.h"
#include "ui/SLBaseView.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <algorithm>
#include <QLabel>
#include <QStackedWidget>

namespace {

// A border list is capped as its request asks (one page of 1000).
constexpr int kMaxBorders = 1000;

// Fills the widget with the toolbar colour; autoFillBackground is what makes a child widget paint
// its palette's Window role at all.
void paintBackground(QWidget *w)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Theme::ToolBar.color());
    w->setPalette(pal);
}

} // namespace

// ---------------------------------------------------------------- grids

BorderGridVC::BorderGridVC(const QRect &gridFrame, bool withReload, QWidget *parent)
    : QWidget(parent)
    , m_grid(new LogoGridView(2, this))
{
    // Both tab kinds share this fixed 414 × 479 size; only the grid frame inside differs.
    setFixedSize(kWidth, kHeight);
    paintBackground(this);
    m_grid->setObjectName(QStringLiteral("borderGrid"));
    m_grid->setGeometry(gridFrame);
    connect(m_grid, &LogoGridView::rowSelected, this, &BorderGridVC::selectRow);
    // A double click first selects the row, so the dialog's OK handler finds it as
    // currentSelectedModel when borderChosen arrives.
    connect(m_grid, &LogoGridView::rowDoubleClicked, this, [this](int row) {
        selectRow(row);
        emit borderChosen();
    });
    // Only group tabs pass withReload: a star toggled there hands back the model, and in a copy of
    // the list the entry with the same image name is replaced by it before the list is set again.
    // QPointer self makes the block do nothing once this grid is gone.
    if (withReload) {
        QPointer<BorderGridVC> self(this);
        m_grid->setReloadCllBack([self](const std::shared_ptr<LogoModel> &model) {
            if (!self || !model)
                return;
            QList<std::shared_ptr<LogoModel>> copy = self->m_contentDataArr;
            for (auto &entry : copy)
                if (entry->imageName() == model->imageName())
                    entry = model;
            // Setting the list again makes the grid drop its cells and rebuild them from the
            // models, so stars show the new state.
            self->setContentDataArr(copy);
        });
    }
}

// The selection survives only while the same model object (shared_ptr equality) is still in the
// new list; otherwise it is cleared. The grid then drops its cells and resets.
void BorderGridVC::setContentDataArr(const QList<std::shared_ptr<LogoModel>> &list)
{
    m_contentDataArr = list;
    if (m_currentSelectedModel && !list.contains(m_currentSelectedModel))
        m_currentSelectedModel.reset();
    m_grid->setModels(list);
}

void BorderGridVC::selectRow(int row)
{
    auto chosen = LogoModel::selectOnly(m_contentDataArr, row);
    // A null choice leaves the selection, the grid and the callback untouched.
    if (!chosen)
        return;
    m_currentSelectedModel = std::move(chosen);
    // Redraws every cell so the previous item's frame goes; then the owner, the dialog's OK
    // button, hears of the change.
    m_grid->reloadData();
    if (m_selectedCallBack)
        m_selectedCallBack();
}

BorderLogoVC::BorderLogoVC(QWidget *parent)
    : BorderGridVC(QRect(24, 39, kWidth - 24, 285), true, parent)
{
}

void BorderLogoVC::setGroup(const std::shared_ptr<BorderGroupList> &group)
{
    m_group = group;
    // A null group still sends a request, with group id 0.
    featchDataByGroupId(group ? group->idField : 0);
}

void BorderLogoVC::fetchFrameListGroupId(const QVariant &groupId, QObject *owner,
                                         std::function<void(const QList<std::shared_ptr<BorderObj>> &)> callBack)
{
    // Without a cloud service no request leaves the program.
    if (!MaterialNetWorkTool::isAvailable())
        return;
    auto r = std::make_shared<FrameListRequest>();
    // Limit 1000 and page 1 ask for a single page, matching the kMaxBorders cap given to the reply
    // parser below.
    r->setParam(ParamMap{{QStringLiteral("frameGroupId"), groupId},
                         {QStringLiteral("limit"), QStringLiteral("1000")},
                         {QStringLiteral("page"), QStringLiteral("1")}});
    r->setMaxReplyBytes(MaterialNetWorkTool::kMaxReplyBytes);
    // The block checks owner through a QPointer, so a reply that arrives after the grid is gone is
    // dropped. A failed reply also ends without a callback, so the tab's m_loaded stays false.
    QPointer<QObject> guard(owner);
    r->startWithCompletedBlock([guard, callBack](const auto &req) {
        if (!guard || !callBack)
            return;
        const QVariant reply = req->responseObject();
        if (!CloudJson::isSuccess(reply))
            return;
        callBack(CloudRecord::fromList<BorderObj>(CloudJson::dataList(reply, true, kMaxBorders)));
    });
}

void BorderLogoVC::featchDataByGroupId(const QVariant &groupId)
{
    // The raw this is used only after the guard on this same object has passed.
    fetchFrameListGroupId(groupId, this,
                          [this](const QList<std::shared_ptr<BorderObj>> &list) { showBorders(list); });
}

void BorderLogoVC::showBorders(const QList<std::shared_ptr<BorderObj>> &list)
{
    // Read once per reply; an item counts as starred when its address is in the stored border
    // list.
    const QStringList favourites = WdConfigHelper::borderCollectionArray();
    QList<std::shared_ptr<LogoModel>> items;
    QList<std::shared_ptr<BorderObj>> kept;
    items.reserve(list.size());
    for (const auto &border : list) {
        // A border is its picture address; one that is no https address is
        // neither shown nor stored.
        if (!border || !border->frameUrl || !BorderRecordStore::isStorableUrl(*border->frameUrl))
            continue;
        auto item = std::make_shared<LogoModel>();
        item->setImageName(*border->frameUrl);
        item->setBorderObj(border);
        item->setIsCollected(favourites.contains(*border->frameUrl));
        items << item;
        // Favourites keep their record fresh; the others are stored when starred.
        if (item->isCollected())
            kept << border;
    }
    // Runs even with an empty kept list; m_loaded turns true for any reply that was shown,
    // including one with no usable borders.
    BorderRecordStore::storeRecords(kept);
    m_loaded = true;
    // The new models are new objects, so any selection made before the reply is cleared here.
    setContentDataArr(items);
}

BorderFavoriteVC::BorderFavoriteVC(QWidget *parent)
    : BorderGridVC(QRect(24, 24, kWidth - 48, 345), false, parent)
{
    QList<std::shared_ptr<LogoModel>> items;
    // Items follow the stored list's order.
    for (const QString &url : WdConfigHelper::borderCollectionArray()) {
        // Only borders whose record is stored can be inserted; the others
        // would make an empty element.
        const auto record = BorderRecordStore::recordForUrl(url);
        if (!record)
            continue;
        auto item = std::make_shared<LogoModel>();
        item->setImageName(url);
        item->setIsCollected(true);
        item->setBorderObj(record);
        items << item;
    }
    setContentDataArr(items);
    // Stars toggled in any border grid post this notice with the model under "model" in userInfo.
    NotificationCenter::shared().addObserver(this, QStringLiteral("SLBorderCollectNotic"), [this](const Notification &n) {
        borderCollectNotic(n.userInfo.value(QStringLiteral("model")).value<std::shared_ptr<LogoModel>>());
    });
}

void BorderFavoriteVC::borderCollectNotic(const std::shared_ptr<LogoModel> &model)
{
    // Changes are made on a copy and set once at the end.
    QList<std::shared_ptr<LogoModel>> copy = contentDataArr();
    // A starred border's record is what this tab rebuilds it from next time.
    if (model && model->isCollected() && model->borderObj())
        BorderRecordStore::storeRecords({model->borderObj()});
    if (model) {
        // A newly starred model that has a record is appended; an unstarred one is removed.
        // removeAll matches only the same object, so a border unstarred from a group tab (a
        // different model object) is removed by the stored-list filter below instead.
        if (model->isCollected() && !copy.contains(model) && model->borderObj())
            copy << model;
        else if (!model->isCollected())
            copy.removeAll(model);
    }
    const QStringList stored = WdConfigHelper::borderCollectionArray();
    // Only items whose address is still in the stored list remain.
    copy.erase(std::remove_if(copy.begin(), copy.end(),
                              [&](const auto &m) { return !stored.contains(m->imageName()); }),
               copy.end());
    setContentDataArr(copy);
}

// ---------------------------------------------------------------- window

void BorderTabVC::install()
{
    // Registers a factory that makes a fresh dialog each time the window is opened, under the
    // storyboard name and ID.
    COLWindowHelper::registerWindow(QString::fromLatin1(kStoryboardName), QString::fromLatin1(kStoryboardID),
                                    [](QWidget *parent) -> QDialog * { return new BorderTabVC(parent); });
}

BorderTabVC::BorderTabVC(QWidget *parent)
    : PickerDialog(DzLanguage::stringForKey(QStringLiteral("边框")), QStringLiteral("border"), parent)
{
    setObjectName(QString::fromLatin1(kStoryboardID));
    // Fetching starts in the constructor; the tabs appear when the group list arrives.
    featchData();
}

BorderTabVC::~BorderTabVC() = default;

void BorderTabVC::setBorder(SLBorder *border)
{
    m_border = border;
}

SLBorder *BorderTabVC::border() const
{
    if (m_border)
        return m_border;
    // Used when setBorder was never called or its object is gone; m_border is a QPointer and reads
    // null after deletion.
    return qobject_cast<SLBorder *>(property("border").value<QObject *>());
}

void BorderTabVC::featchData()
{
    // Without a cloud service the picker shows the favourites at once and
    // sends nothing.
    if (!MaterialNetWorkTool::isAvailable()) {
        setUpView();
        return;
    }
    QPointer<BorderTabVC> self(this);
    // self ignores a reply that comes after the dialog is gone; the m_tabBarView test keeps a
    // second completion from building the tabs twice.
    MaterialNetWorkTool::shared().fetchBorderGroupListDataWithLangId(TemplateNetWorkTool::shared().langId(), [self] {
        if (self && !self->m_tabBarView)
            self->setUpView();
    });
}

void BorderTabVC::setUpView()
{
    QStringList titles;
    // A null group gets an empty title, so titles stay aligned with group indices.
    for (const auto &group : MaterialNetWorkTool::shared().borderGroupArray())
        titles << (group ? group->frameGroupName.value_or(QString()) : QString());
    // Offline the strip has no groups: the reason shows under it.
    if (!MaterialNetWorkTool::isAvailable())
        showOfflineNote();
    makeTabBar(titles, [this](int index) { selectGroupTab(index); });
    // Favourites are added first and become child 0; selectGroupTab's mapping of tab k to group k
    // − 1 depends on this.
    auto *favourites = new BorderFavoriteVC();
    favourites->setObjectName(QStringLiteral("borderFavoriteTab"));
    addChild(favourites);
    keepClearOfOfflineNote(favourites, favourites->groupCollectionView());
    // Nothing is selected yet, so this leaves OK disabled.
    reloadBottomBtn();
}

void BorderTabVC::addChild(BorderGridVC *child)
{
    // A child's selection change refreshes OK, and its double click acts as OK. Stack index equals
    // the order of addChild calls.
    child->setSelectedCallBack([this] { reloadBottomBtn(); });
    connect(child, &BorderGridVC::borderChosen, this, &BorderTabVC::clickDoneBtn);
    m_tabView->addWidget(child);
}

void BorderTabVC::selectGroupTab(int index)
{
    const auto &groups = MaterialNetWorkTool::shared().borderGroupArray();
    // Example: only favourites exist (count 1) and tab 3 is clicked. The loop builds groups 0, 1
    // and 2 as children 1 to 3 and stops at count 4. It also stops when the group list runs out,
    // so an index past that adds nothing and is not selected.
    while (childCount() <= index) {
        const int group = childCount() - 1;
        if (group < 0 || group >= groups.size())
            break;
        auto *tab = new BorderLogoVC();
        tab->setObjectName(QStringLiteral("borderGroupTab%1").arg(group));
        tab->setGroup(groups.at(group));
        addChild(tab);
    }
    if (index < childCount())
        selectTab(index);
    // OK follows the newly shown tab's own selection.
    reloadBottomBtn();
}

BorderGridVC *BorderTabVC::childAt(int index) const
{
    // Null for an index outside the stack or for a page that is no BorderGridVC.
    return qobject_cast<BorderGridVC *>(m_tabView->widget(index));
}

void BorderTabVC::reloadBottomBtn()
{
    const BorderGridVC *shown = childAt(selectedTabIndex());
    const auto &chosen = shown ? shown->currentSelectedModel() : nullptr;
    // Enabled only when the visible tab's selected item carries its BorderObj record.
    m_doneBtn->setEnable(chosen && chosen->borderObj());
}

void BorderTabVC::clickDoneBtn()
{
    // The button reports presses while disabled too.
    if (!m_doneBtn->enable())
        return;
    const BorderGridVC *shown = childAt(selectedTabIndex());
    const std::shared_ptr<LogoModel> chosen = shown ? shown->currentSelectedModel() : nullptr;
    // An item without its record would insert an empty border.
    if (!chosen || !chosen->borderObj())
        return;
    // target is read before done(); after that only locals are used, and chosen is held by its own
    // shared_ptr copy.
    SLBorder *target = border();
    done(QDialog::Accepted);
    // With no target the dialog still closes as accepted, but nothing is written or posted.
    if (!target)
        return;
    target->setLogoModel(chosen);
    NotificationCenter::shared().post(QStringLiteral("SLInsertBorderNotic"), target);
}

void BorderTabVC::done(int result)
{
    // Records of borders listed this time but never starred are not kept.
    BorderRecordStore::prune();
    // QDialog's accept() and reject() both call this virtual done(), so the prune runs on either
    // kind of close.
    QDialog::done(result);
}
