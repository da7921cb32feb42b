/*
 * Runs the contact-list operations of the one shared service, either against the cloud service or
 * against a local archive. Cloud operations go through cloudCall, which puts the spinner on the
 * contact view and alerts through fail on an unsuccessful reply; each success handler dismisses
 * the spinner itself. Local operations go through localChange, which edits copies of the lists,
 * writes the archive and only then swaps the copies in; the caller's block is then posted to the
 * main queue. The chosen lists are held by id and looked up with find in the present lists, so a
 * refetch that rebuilds every record keeps the choice. The interface supplies spinners, alerts and
 * the label rebuild through Hooks.
 */
#include "contacts/ManagingContactsTool.h"

#include "util/DzLanguage.h"
#include "cloud/CloudJson.h"
#include "cloud/CloudSettings.h"
#include "cloud/GJCrashLog.h"
#include "cloud/GJEndpoints.h"
#include "cloud/UserAnalysisTool.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/SerialQueue.h"
#include "platform/UserDefaults.h"
#include "util/CBArchiver.h"

#include <QFile>
#include <QSet>
#include <algorithm>

namespace {
// The name under which CBArchiver stores the local lists.
const QString kArchive = QStringLiteral("AddressGroupArray");

std::unique_ptr<ManagingContactsTool> &contactsToolInstance()
{
    // Held in a function-local static so resetShared can destroy the service and the next
    // shareInstance builds a fresh one.
    static std::unique_ptr<ManagingContactsTool> tool;
    return tool;
}

ManagingContactsTool::Hooks &hookStore()
{
    static ManagingContactsTool::Hooks h;
    return h;
}

// Builds a request of type R with its parameters already set.
template <class R>
std::shared_ptr<R> request(const QVariantMap &params)
{
    auto r = std::make_shared<R>();
    r->setParam(params);
    return r;
}
} // namespace

ManagingContactsTool &ManagingContactsTool::shareInstance()
{
    auto &tool = contactsToolInstance();
    // Created on first use. After resetShared the old instance and its m_life are gone, so its
    // pending callbacks drop out.
    if (!tool)
        tool.reset(new ManagingContactsTool());
    return *tool;
}

// Callbacks that hold a weak pointer to the destroyed instance's m_life see it expired and return.
void ManagingContactsTool::resetShared() { contactsToolInstance().reset(); }
void ManagingContactsTool::setHooks(Hooks hooks) { hookStore() = std::move(hooks); }
const ManagingContactsTool::Hooks &ManagingContactsTool::hooks() { return hookStore(); }

bool ManagingContactsTool::usesCloud() { return CloudSettings::isConfigured(); }

QString ManagingContactsTool::deviceName()
{
    return UserAnalysisTool::serialNumber();
}

QString ManagingContactsTool::archivePath() { return CBArchiver::shared().getPathWithFileName(kArchive); }

std::shared_ptr<AddressGroupModel> ManagingContactsTool::find(std::optional<qint64> id) const
{
    // There is nothing to find without an id or before any lists were loaded.
    if (!id || !m_groupArray)
        return nullptr;
    // The Google entry is skipped, so a real list's id never resolves to it, even when the ids
    // match.
    for (const auto &g : *m_groupArray)
        if (g && !g->isGoogleList && g->idField == *id)
            return g;
    return nullptr;
}

void ManagingContactsTool::setCurrentSelectedGroup(const std::shared_ptr<AddressGroupModel> &g)
{
    // Only the id is kept; currentSelectedGroup looks it up again in the present lists.
    m_selectedGroupId = g ? std::optional<qint64>(g->idField) : std::nullopt;
}

void ManagingContactsTool::setCurrentAddressCellGroup(const std::shared_ptr<AddressGroupModel> &g)
{
    // The Google entry is held as it is: its id may equal a real list's.
    m_addressCellGoogle = g && g->isGoogleList ? g : nullptr;
    // A Google entry clears the id, a real list clears the held entry, and null clears both, so at
    // most one of the two is set.
    m_addressCellGroupId = g && !g->isGoogleList ? std::optional<qint64>(g->idField) : std::nullopt;
}

std::shared_ptr<AddressGroupModel> ManagingContactsTool::currentAddressCellGroup() const
{
    // The held Google entry wins; otherwise the id is looked up like the selected list.
    return m_addressCellGoogle ? m_addressCellGoogle : find(m_addressCellGroupId);
}

void ManagingContactsTool::showLoadingWithView(QObject *view)
{
    // One spinner at a time: a second show keeps the one that is up.
    if (m_loadingShown)
        return;
    m_loadingShown = true;
    if (hooks().showLoading)
        hooks().showLoading(view);
}

void ManagingContactsTool::disMissLoading()
{
    // Dismissing when nothing is shown does nothing, so a path that dismisses twice calls the hook
    // only once.
    if (!m_loadingShown)
        return;
    m_loadingShown = false;
    if (hooks().disMissLoading)
        hooks().disMissLoading();
}

namespace {

std::function<void()> &defaultAddressBinder()
{
    // The fallback rebuild installed by setDefaultAddressBinder; it runs only when no
    // bindAddressData hook is set.
    static std::function<void()> binder;
    return binder;
}

} // namespace

void ManagingContactsTool::setDefaultAddressBinder(std::function<void()> binder)
{
    defaultAddressBinder() = std::move(binder);
}

// The edited label's contact block follows the changed lists.
static void rebindAddresses()
{
    // A bindAddressData hook takes precedence over the default binder; with neither, nothing is
    // rebuilt.
    if (ManagingContactsTool::hooks().bindAddressData)
        ManagingContactsTool::hooks().bindAddressData();
    else if (const auto &binder = defaultAddressBinder())
        binder();
}

void ManagingContactsTool::rebindEditedLabel() { rebindAddresses(); }

void ManagingContactsTool::fail()
{
    // The spinner goes first, then the one-button alert if the interface supplied one.
    disMissLoading();
    if (hooks().alert)
        hooks().alert(DzLanguage::stringForKey(QStringLiteral("失败")),
                      DzLanguage::stringForKey(QStringLiteral("网络异常")),
                      DzLanguage::stringForKey(QStringLiteral("确定")));
}

void ManagingContactsTool::cloudCall(const std::shared_ptr<GJBaseRequest> &req,
                                     std::function<void(const QVariant &)> success)
{
    // The spinner stays up past a successful reply: each success handler dismisses it, while an
    // unsuccessful reply goes through fail.
    showLoadingWithView(m_contactView);
    req->startWithCompletedBlock([this, success](const std::shared_ptr<GJBaseRequest> &r) {
        const QVariant reply = r->responseObject();
        if (!CloudJson::isSuccess(reply)) {
            fail();
            return;
        }
        success(reply);
    });
}

// Returns one more than the largest list id, or, with contacts set, one more than the largest
// contact id across all lists, so contact ids stay unique between lists. Lists with ids 2 and 5
// give 6; no lists give 1.
qint64 ManagingContactsTool::nextId(const Lists &lists, bool contacts)
{
    qint64 top = 0;
    for (const auto &g : lists) {
        if (!g)
            continue;
        if (!contacts)
            top = std::max(top, g->idField);
        else
            for (const auto &c : g->addressesArray())
                if (c)
                    top = std::max(top, c->idField);
    }
    return top + 1;
}

void ManagingContactsTool::loadLocal()
{
    // Loaded once. After that the lists in memory are the source, including lists that came from
    // the cloud.
    if (m_groupArray)
        return;
    // A missing or unreadable archive gives no lists. Null entries are removed so that the loops
    // below can dereference every list.
    Lists lists = CBArchiver::shared().readObject<Lists>(kArchive).value_or(Lists());
    lists.removeAll(nullptr);
    m_groupArray = lists;
}

bool ManagingContactsTool::localChange(const std::function<bool(Lists &)> &change)
{
    loadLocal();
    // Contacts are shared between the copies; edits replace records instead.
    Lists copy;
    // Each list is copied, so a refused change or a failed write leaves m_groupArray as it was.
    for (const auto &g : *m_groupArray)
        copy.append(g->copyWithZone());
    // A change that returns false writes nothing, and its caller runs no callback.
    if (!change(copy))
        return false;
    if (!CBArchiver::shared().writeObject(copy, kArchive)) {
        if (hooks().alert)
            hooks().alert(DzLanguage::stringForKey(QStringLiteral("失败")),
                          DzLanguage::stringForKey(QStringLiteral("联系人未能保存")),
                          DzLanguage::stringForKey(QStringLiteral("确定")));
        return false;
    }
    // After every write the file is set readable and writable by its owner only.
    QFile::setPermissions(archivePath(), QFile::ReadOwner | QFile::WriteOwner);
    m_groupArray = copy;
    return true;
}

void ManagingContactsTool::getAddressGroupInfo(Block completion)
{
    if (!usesCloud()) {
        loadLocal();
        // The local path also answers asynchronously, so callers see the same order of events as
        // with the cloud.
        MainQueue::async([completion] {
            if (completion)
                completion();
        });
        return;
    }
    cloudCall(request<AddressGroupInfoRequest>(ParamMap{{"deviceName", deviceName()}}),
              [this, completion](const QVariant &reply) {
                  Lists lists;
                  for (const QVariant &v : CloudJson::dataList(reply, false)) {
                      const QVariantMap obj = CloudJson::object(v);
                      // Entries that are not objects are skipped; an empty object still yields a
                      // list.
                      if (obj.isEmpty() && v.metaType().id() != QMetaType::QVariantMap)
                          continue;
                      auto group = AddressGroupModel::initWithDictionary(obj);
                      // Contact entries that are not objects are skipped.
                      for (const QVariant &c : CloudJson::list(obj, QStringLiteral("addresses"), kMaxContactsPerList))
                          if (c.metaType().id() == QMetaType::QVariantMap)
                              group->addressesArray().append(AddressModel::initWithDictionary(c.toMap()));
                      lists.append(group);
                  }
                  // Cloud lists stay in memory: the archive is the local store only.
                  m_groupArray = lists;
                  disMissLoading();
                  if (completion)
                      completion();
              });
}

void ManagingContactsTool::addAddressGroup(const QString &name, Block callBack)
{
    if (usesCloud()) {
        cloudCall(request<AddAddressGroupRequest>(ParamMap{{"deviceName", deviceName()}, {"groupName", name}}),
                  [this, callBack](const QVariant &) {
                      disMissLoading();
                      if (callBack)
                          callBack();
                  });
        return;
    }
    // The new list gets the next free list id and this computer's name.
    const bool ok = localChange([&](Lists &lists) {
        auto group = std::make_shared<AddressGroupModel>();
        group->idField = nextId(lists, false);
        group->groupName = name;
        group->deviceName = deviceName();
        lists.append(group);
        return true;
    });
    // The callback is posted only when the archive was written.
    if (ok && callBack)
        MainQueue::async(callBack);
}

void ManagingContactsTool::editAddressGroup(const QString &name, Block callBack)
{
    const auto group = currentSelectedGroup();
    // Refused without a real list: nothing is sent for id 0.
    if (!group || group->idField == 0)
        return;
    if (usesCloud()) {
        cloudCall(request<EditAddressGroupRequest>(ParamMap{{"groupId", group->idField}, {"groupName", name}}),
                  [this, callBack](const QVariant &) {
                      disMissLoading();
                      if (callBack)
                          callBack();
                  });
        return;
    }
    // The id is captured because localChange works on copies, not on the group object held here.
    const qint64 id = group->idField;
    const bool ok = localChange([&](Lists &lists) {
        for (auto &g : lists)
            if (g->idField == id) {
                g->groupName = name;
                return true;
            }
        // When no list has that id, nothing is written and the callback does not run.
        return false;
    });
    if (ok && callBack)
        MainQueue::async(callBack);
}

void ManagingContactsTool::delAddressGroupcallBack(Block callBack)
{
    const auto group = currentSelectedGroup();
    // Refused without a real list: nothing is sent for id 0.
    if (!group || group->idField == 0)
        return;
    if (usesCloud()) {
        cloudCall(request<DelAddressGroupRequest>(ParamMap{{"groupId", group->idField}}),
                  [this, callBack](const QVariant &) {
                      disMissLoading();
                      if (callBack)
                          callBack();
                  });
        return;
    }
    const qint64 id = group->idField;
    const bool ok = localChange([&](Lists &lists) {
        const auto before = lists.size();
        lists.removeIf([&](const auto &g) { return g->idField == id; });
        // A delete that removes nothing returns false, so no write happens.
        return lists.size() != before;
    });
    if (ok && callBack)
        MainQueue::async(callBack);
}

void ManagingContactsTool::refreshAndReselect(bool rebind, Block callBack)
{
    // The selection is remembered by id so that it can be restored after the refetch.
    const std::optional<qint64> id = m_selectedGroupId;
    getAddressGroupInfo([this, id, rebind, callBack] {
        // When the lists come back empty or the remembered list is gone, the callback does not run
        // and nothing is rebuilt.
        if (!m_groupArray || m_groupArray->isEmpty() || !find(id))
            return;
        m_selectedGroupId = id;
        if (callBack)
            callBack();
        if (rebind)
            rebindAddresses();
    });
}

void ManagingContactsTool::addAddress(const QString &address, Block callback)
{
    const auto group = currentSelectedGroup();
    // Refused without a real list: nothing is sent for id 0.
    if (!group || group->idField == 0)
        return;
    if (usesCloud()) {
        cloudCall(request<AddAddressRequest>(ParamMap{{"groupId", group->idField}, {"address", address}}),
                  [this, callback](const QVariant &) {
                      refreshAndReselect(false, callback);
                      disMissLoading();
                  });
        return;
    }
    const qint64 id = group->idField;
    const bool ok = localChange([&](Lists &lists) {
        for (auto &g : lists)
            if (g->idField == id && g->addressesArray().size() < kMaxContactsPerList) {
                auto contact = std::make_shared<AddressModel>();
                // Contact ids are drawn across all lists, so each contact's id is unique in the
                // whole store.
                contact->idField = nextId(lists, true);
                contact->groupId = id;
                contact->address = address;
                g->addressesArray().append(contact);
                return true;
            }
        return false;
    });
    if (ok && callback)
        MainQueue::async(callback);
}

void ManagingContactsTool::editAddress(const std::shared_ptr<AddressModel> &model, Block callBack)
{
    if (!model || model->idField == 0)
        return;
    if (usesCloud()) {
        cloudCall(request<EditAddressRequest>(ParamMap{{"addressId", model->idField},
                                                       {"address", model->address.value_or(QString())}}),
                  [this, callBack](const QVariant &) {
                      refreshAndReselect(true, callBack);
                      disMissLoading();
                  });
        return;
    }
    const qint64 id = model->idField;
    const CloudRecord::Text text = model->address;
    const bool ok = localChange([&](Lists &lists) {
        for (auto &g : lists)
            for (auto &c : g->addressesArray())
                if (c && c->idField == id) {
                    // The record is replaced by an edited copy that keeps its tick state, instead
                    // of being changed in place.
                    auto edited = c->copyWithZone();
                    edited->isSelected = c->isSelected;
                    edited->address = text;
                    c = edited;
                    return true;
                }
        return false;
    });
    if (!ok)
        return;
    // The callback and the label rebuild run together on the main queue, callback first.
    MainQueue::async([callBack] {
        if (callBack)
            callBack();
        rebindAddresses();
    });
}

void ManagingContactsTool::delAddresses(const QList<qint64> &ids, Block callBack)
{
    // Zero ids and repeats are dropped: {0, 5, 5} becomes {5}. With nothing left, no request is
    // sent and nothing is written.
    QSet<qint64> wanted;
    for (qint64 id : ids)
        if (id != 0)
            wanted.insert(id);
    if (wanted.isEmpty())
        return;
    if (usesCloud()) {
        showLoadingWithView(m_contactView);
        // One counter is shared by all the requests: with three ids, the third completion to
        // arrive brings it to 0 and ends the batch.
        auto pending = std::make_shared<qsizetype>(wanted.size());
        std::weak_ptr<char> life = m_life;
        for (qint64 id : std::as_const(wanted)) {
            auto req = request<DelAddressRequest>(ParamMap{{"addressId", id}});
            req->startWithCompletedBlock([this, life, pending, callBack](const std::shared_ptr<GJBaseRequest> &) {
                // The reply is not inspected, so failed requests count down too.
                if (life.expired() || --*pending > 0)
                    return;
                disMissLoading();
                refreshAndReselect(true, callBack);
            });
        }
        return;
    }
    const bool ok = localChange([&](Lists &lists) {
        bool changed = false;
        for (auto &g : lists) {
            const auto before = g->addressesArray().size();
            g->addressesArray().removeIf([&](const auto &c) { return c && wanted.contains(c->idField); });
            // The change counts when any list lost a contact.
            changed = changed || g->addressesArray().size() != before;
        }
        return changed;
    });
    if (!ok)
        return;
    MainQueue::async([callBack] {
        if (callBack)
            callBack();
        rebindAddresses();
    });
}

QString ManagingContactsTool::checkGroupName(const QString &name) const
{
    const QString base = DzLanguage::stringForKey(QStringLiteral("我的联系人"));
    QString candidate = name;
    // Bounded by the number of lists: each step passes one name in use.
    for (int guard = 0; guard <= (m_groupArray ? m_groupArray->size() : 0) + 1; ++guard) {
        const bool taken = m_groupArray
            && std::any_of(m_groupArray->cbegin(), m_groupArray->cend(),
                           [&](const auto &g) { return g && g->groupName == candidate; });
        if (!taken)
            return candidate;
        // The number is read from the text after the base name, and the next candidate is the base
        // followed by that number plus one: a taken "<base>3" leads to "<base>4".
        const qint64 number = String::integerValue(QStringView(candidate).mid(base.size()));
        candidate = base + QString::number(number + 1);
    }
    // The last candidate tried is returned if the guard runs out.
    return candidate;
}

QStringList ManagingContactsTool::reqDiction(const QMap<QString, QVariant> &dict)
{
    QStringList keys = dict.keys();
    // Keys are sorted by QString::compare, which compares UTF-16 code units case-sensitively.
    std::sort(keys.begin(), keys.end(), [](const QString &a, const QString &b) { return a.compare(b) < 0; });
    return keys;
}
