/*
 * Tests for the contacts tool: lenient reading of list and contact records, their archive round
 * trip and copies, lists kept on disk in local mode, the name proposed for a new list, and the
 * requests sent to a fake cloud server. Each fixture test starts from a fresh home, an in-memory
 * secret store and a reset shared tool. Its hooks record alerts, loading spinners and address
 * rebinds. Every operation goes through run(), which hands the tool a completion block and waits
 * until queued background work has run and all transfers are handled. Local mode is the default;
 * useCloud() switches a test to the fake server.
 */
#include "util/DzLanguage.h"
#include "cloud/CloudSecretStore.h"
#include "cloud/CloudSettings.h"
#include "cloud/CloudStartup.h"
#include "cloud/GJNetworkingConfig.h"
#include "contacts/ManagingContactsTool.h"
#include "platform/UserDefaults.h"
#include "support/BackgroundWork.h"
#include "support/TestEnv.h"
#include "support/cloud/CloudTransfers.h"
#include "support/cloud/FakeCloudServer.h"
#include "util/CBArchiver.h"
#include "support/JsonMap.h"

#include <QDir>
#include <QUuid>
#include <csignal>
#include <sys/resource.h>
#include <QFile>
#include <QJsonDocument>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using TestJson::json;
using FakeCloud::api;

struct Alerts {
    QStringList messages;
};

class Contacts : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        GJNetworkingConfig::reset();
        GJNetworkingConfig::setTimeScale(0.02);
        // Secrets live in memory for the length of one test and are dropped in TearDown.
        CloudSecretStore::setShared(std::make_unique<MemorySecretStore>());
        ManagingContactsTool::resetShared();
        ManagingContactsTool::Hooks hooks;
        // The hooks only record effects. Shown and dismissed spinners offset each other, so a
        // count of 0 means every loading indicator was dismissed. rebinds counts bindAddressData
        // calls.
        hooks.alert = [this](const QString &, const QString &message, const QString &) { alerts << message; };
        hooks.showLoading = [this](QObject *) { ++spinners; };
        hooks.disMissLoading = [this] { --spinners; };
        hooks.bindAddressData = [this] { ++rebinds; };
        ManagingContactsTool::setHooks(hooks);
        // An empty host keeps the tool in local mode, which LocalListsSurviveARestart checks
        // through usesCloud().
        CloudSettings::setHost(QString());
        CloudStartup::configureNetworking();
        transfers = std::make_unique<CloudTransfers>();
    }
    void TearDown() override
    {
        // Release order is transfers and server first, then the shared tool. The hooks are cleared
        // because their lambdas capture this and must not outlive the fixture.
        transfers.reset();
        server.reset();
        ManagingContactsTool::resetShared();
        ManagingContactsTool::setHooks({});
        GJNetworkingConfig::reset();
        CloudSecretStore::setShared(nullptr);
    }

    // Must be called before the first operation of a test, so that the client talks to this
    // server.
    void useCloud()
    {
        server = std::make_unique<FakeCloudServer>();
        server->configureClient();
    }

    // Runs one operation until nothing more can come of it (its queued
    // steps run, its transfers handled); whether its block ran.
    bool run(const std::function<void(ManagingContactsTool::Block)> &op)
    {
        // An operation that fails or is refused never calls the block, so run() returns false for
        // it.
        bool called = false;
        op([&] { called = true; });
        // The wait is limited to 10000 ms. EXPECT rather than ASSERT lets the test go on and
        // report the later checks too.
        EXPECT_TRUE(QTest::qWaitFor([&] { return settled(); }, 10000));
        return called;
    }
    bool settled() const
    {
        // qWaitFor polls this while it processes events, so queued background steps run on every
        // poll until the transfers report handled.
        BackgroundWork::runQueued();
        return transfers->handled();
    }

    static ManagingContactsTool &tool() { return ManagingContactsTool::shareInstance(); }

    QStringList alerts;
    int spinners = 0;
    int rebinds = 0;
    std::unique_ptr<FakeCloudServer> server;
    std::unique_ptr<CloudTransfers> transfers;
};

} // namespace

// Numbers are read loosely: null gives 0, the string "42" gives 42, 3.9 is truncated to 3 and the
// text "x" gives 0. toDictionary writes updateUser even though the input lacked it, but leaves out
// the absent groupName.
TEST(ContactRecords, RepliesAreReadLeniently)
{
    const auto bare = AddressGroupModel::initWithDictionary(json(R"({"id": null, "createUser": "42"})"));
    EXPECT_EQ(bare->idField, 0);
    EXPECT_EQ(bare->createUser, 42);
    EXPECT_TRUE(bare->addressesArray().isEmpty());
    EXPECT_EQ(bare->toDictionary().keys(), QStringList({"createUser", "id", "updateUser"}));

    const auto contact = AddressModel::initWithDictionary(
        json(R"({"id": "7", "groupId": 3.9, "address": "Main St 1", "updateUser": "x"})"));
    EXPECT_EQ(contact->idField, 7);
    EXPECT_EQ(contact->groupId, 3);
    EXPECT_EQ(contact->updateUser, 0);

    // Archive round trip: texts, integers and contacts; every flag cleared.
    TestEnv::freshHome();
    auto list = AddressGroupModel::initWithDictionary(json(R"({"id": 2, "groupName": "Friends"})"));
    list->isSelected = true;
    contact->isSelected = true;
    list->addressesArray().append(contact);
    CBArchiver::shared().writeObject(QList<std::shared_ptr<AddressGroupModel>>{list}, QStringLiteral("a"));
    const auto back = CBArchiver::shared().readObject<QList<std::shared_ptr<AddressGroupModel>>>(QStringLiteral("a"));
    ASSERT_TRUE(back && back->size() == 1);
    // isSelected was set on both the list and the contact before writing. It comes back false on
    // both, so the flag is not archived.
    EXPECT_FALSE(back->first()->isSelected);
    EXPECT_EQ(back->first()->groupName, QStringLiteral("Friends"));
    ASSERT_EQ(back->first()->addressesArray().size(), 1);
    EXPECT_EQ(back->first()->addressesArray().first()->address, QStringLiteral("Main St 1"));
    EXPECT_FALSE(back->first()->addressesArray().first()->isSelected);

    // A copied list shares its contacts but not its list.
    const auto copy = list->copyWithZone();
    // The contact was archived while selected. Clearing it through the copy also clears it in the
    // original, which shows the two lists hold the same contact object.
    copy->addressesArray().first()->isSelected = false;
    EXPECT_FALSE(list->addressesArray().first()->isSelected);
    copy->addressesArray().append(std::make_shared<AddressModel>());
    // Appending to the copy leaves the original with 1 contact, so each list has its own array.
    EXPECT_EQ(list->addressesArray().size(), 1);
}

TEST_F(Contacts, LocalListsSurviveARestart)
{
    ASSERT_FALSE(ManagingContactsTool::usesCloud());
    ASSERT_TRUE(run([](auto done) { tool().getAddressGroupInfo(done); }));
    EXPECT_TRUE(tool().groupArray()->isEmpty());
    ASSERT_TRUE(run([](auto done) { tool().addAddressGroup(QStringLiteral("Friends"), done); }));
    ASSERT_TRUE(run([](auto done) { tool().addAddressGroup(QStringLiteral("Work"), done); }));
    // addAddress and editAddressGroup act on the chosen list, so a real list must be selected
    // first.
    tool().setCurrentSelectedGroup(tool().groupArray()->first());
    ASSERT_TRUE(run([](auto done) { tool().addAddress(QStringLiteral("Anna, Main St 1"), done); }));
    ASSERT_TRUE(run([](auto done) { tool().addAddress(QStringLiteral("Ben, High St 2"), done); }));
    auto contact = tool().currentSelectedGroup()->addressesArray().last()->copyWithZone();
    contact->address = QStringLiteral("Ben, High St 3");
    ASSERT_TRUE(run([&](auto done) { tool().editAddress(contact, done); }));
    // Only the edit triggers a rebind. The two adds leave rebinds at 0, so the count is 1.
    EXPECT_EQ(rebinds, 1);
    tool().setCurrentSelectedGroup(tool().groupArray()->last());
    ASSERT_TRUE(run([](auto done) { tool().editAddressGroup(QStringLiteral("Office"), done); }));
    EXPECT_TRUE(alerts.isEmpty());
    // Readable and writable by the user only.
    const QFile::Permissions mode = QFile::permissions(ManagingContactsTool::archivePath());
    EXPECT_TRUE(mode & QFile::ReadOwner && mode & QFile::WriteOwner);
    EXPECT_FALSE(mode & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));

    // Resetting the shared tool stands for a restart. Everything checked below has to come back
    // from the archive.
    ManagingContactsTool::resetShared();
    ASSERT_TRUE(run([](auto done) { tool().getAddressGroupInfo(done); }));
    const auto &lists = *tool().groupArray();
    ASSERT_EQ(lists.size(), 2);
    EXPECT_EQ(lists.at(1)->groupName, QStringLiteral("Office"));
    ASSERT_EQ(lists.at(0)->addressesArray().size(), 2);
    EXPECT_EQ(lists.at(0)->addressesArray().at(1)->address, QStringLiteral("Ben, High St 3"));
    // Local lists and contacts get nonzero ids, and the two contacts in one list get different
    // ids.
    EXPECT_NE(lists.at(0)->idField, 0);
    EXPECT_NE(lists.at(0)->addressesArray().at(0)->idField, lists.at(0)->addressesArray().at(1)->idField);

    tool().setCurrentSelectedGroup(lists.at(1));
    ASSERT_TRUE(run([](auto done) { tool().delAddressGroupcallBack(done); }));
    EXPECT_EQ(tool().groupArray()->size(), 1);
    // Deleting the chosen list also clears the selection.
    EXPECT_EQ(tool().currentSelectedGroup(), nullptr);
}

TEST_F(Contacts, NoRenameOrDeleteWithoutARealList)
{
    useCloud();
    server->setJson("GET", api("/address/addressGroup"), R"({"message":"success","data":[]})");
    ASSERT_TRUE(run([](auto done) { tool().getAddressGroupInfo(done); }));
    server->clearRequests();
    // Both the id-0 placeholder and a null selection must be refused before any request, alert or
    // spinner. Each refused call also leaves its block uncalled.
    auto placeholder = std::make_shared<AddressGroupModel>(); // id 0, the new-list row
    for (const auto &chosen : {placeholder, std::shared_ptr<AddressGroupModel>()}) {
        tool().setCurrentSelectedGroup(chosen);
        EXPECT_FALSE(run([](auto done) { tool().delAddressGroupcallBack(done); }));
        EXPECT_FALSE(run([](auto done) { tool().editAddressGroup(QStringLiteral("x"), done); }));
        EXPECT_FALSE(run([](auto done) { tool().addAddress(QStringLiteral("x"), done); }));
    }
    EXPECT_TRUE(server->requests().isEmpty());
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_EQ(spinners, 0);
}

TEST_F(Contacts, AFailingLocalWriteKeepsTheOldArchive)
{
    ASSERT_TRUE(run([](auto done) { tool().addAddressGroup(QStringLiteral("Friends"), done); }));
    const QByteArray before = [] {
        QFile f(ManagingContactsTool::archivePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(before.isEmpty());
    // The disk takes no more than a few bytes per file: the write fails.
    ManagingContactsTool::deviceName();
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit tiny = old;
    // RLIMIT_FSIZE caps any file this process writes at 16 bytes, which is smaller than the
    // archive.
    tiny.rlim_cur = 16;
    // With SIGXFSZ ignored, a write past the cap fails with an error instead of ending the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool called = run([](auto done) { tool().addAddressGroup(QStringLiteral("Work"), done); });
    // The old limit is restored straight after the operation, so the checks below and the teardown
    // can use files normally.
    setrlimit(RLIMIT_FSIZE, &old);
    // The failed save means the block is not called, exactly one alert is shown and the in-memory
    // lists still hold only "Friends". The archive keeps the bytes it had before.
    EXPECT_FALSE(called);
    EXPECT_EQ(alerts.size(), 1);
    EXPECT_EQ(tool().groupArray()->size(), 1);
    QFile f(ManagingContactsTool::archivePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(Contacts, ProposedNamesSkipNamesInUse)
{
    for (const char *language : {"zh-Hans", "en"}) {
        DzLanguage::setLanguage(QString::fromLatin1(language));
        // The base name comes from the current language, so the cases are built again for each
        // language.
        const QString base = DzLanguage::stringForKey(QStringLiteral("我的联系人"));
        const struct {
            QStringList names;
            QString ask, expect;
        } cases[] = {
            {{base + "1", base + "2"}, base + "1", base + "3"},
            {{base + "2"}, base + "1", base + "1"},
            {{}, base + "1", base + "1"},
        };
        for (const auto &c : cases) {
            ManagingContactsTool::Lists lists;
            for (const QString &n : c.names) {
                auto g = std::make_shared<AddressGroupModel>();
                g->groupName = n;
                lists << g;
            }
            tool().setGroupArray(lists);
            EXPECT_EQ(tool().checkGroupName(c.ask), c.expect) << language;
        }
    }
    // Restores the language that the other tests expect.
    DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
}

TEST_F(Contacts, CloudOperationsCarryTheInstallKey)
{
    useCloud();
    server->setJson("GET", api("/address/addressGroup"), R"({"message":"success","data":[
        {"id": 4, "groupName": "Friends", "addresses": [{"id": 3, "address": "A"}, {"id": 5, "address": "B"}, 7]},
        {"id": 6, "groupName": "Work"}]})");
    server->setJson("POST", api("/address/addAddress"), R"({"message":"success"})");
    ASSERT_TRUE(run([](auto done) { tool().getAddressGroupInfo(done); }));
    ASSERT_EQ(tool().groupArray()->size(), 2);
    EXPECT_EQ(tool().groupArray()->first()->addressesArray().size(), 2);
    // Every cloud request carries the install key as the deviceName query value. The key must
    // match deviceName() and parse as a UUID.
    const QString key = server->requests().first().query.value("deviceName");
    EXPECT_EQ(key, ManagingContactsTool::deviceName());
    EXPECT_EQ(QUuid::fromString(key).isNull(), false);
    // Cloud lists stay in memory: no addresses on disk.
    EXPECT_FALSE(QFile::exists(ManagingContactsTool::archivePath()));

    tool().setCurrentSelectedGroup(tool().groupArray()->first());
    const auto before = tool().currentSelectedGroup();
    ASSERT_TRUE(run([](auto done) { tool().addAddress(QStringLiteral("C, 中"), done); }));
    // The form holds the chosen list's id 4 as text, and the address is sent unchanged, non-ASCII
    // text included.
    EXPECT_EQ(server->requestsTo(api("/address/addAddress")).first().form,
              (QMap<QString, QString>{{"groupId", "4"}, {"address", "C, 中"}}));
    // The chosen list follows the refresh (a fresh record of the same id).
    EXPECT_NE(tool().currentSelectedGroup(), nullptr);
    EXPECT_EQ(tool().currentSelectedGroup()->idField, 4);
    EXPECT_EQ(spinners, 0);

    // Rename, delete and a contact edit: one request each, with the chosen ids.
    server->setJson("POST", api("/address/editAddressGroup"), R"({"message":"success"})");
    server->setJson("DELETE", api("/address/delAddressGroup"), R"({"message":"success"})");
    server->setJson("POST", api("/address/editAddress"), R"({"message":"success"})");
    ASSERT_TRUE(run([](auto done) { tool().editAddressGroup(QStringLiteral("Pals"), done); }));
    EXPECT_EQ(server->requestsTo(api("/address/editAddressGroup")).first().form,
              (QMap<QString, QString>{{"groupId", "4"}, {"groupName", "Pals"}}));
    auto edited = tool().currentSelectedGroup()->addressesArray().first()->copyWithZone();
    edited->address = QStringLiteral("A2");
    const int rebindsBefore = rebinds;
    ASSERT_TRUE(run([&](auto done) { tool().editAddress(edited, done); }));
    // A contact edit sends the contact's own id as addressId together with the new text.
    EXPECT_EQ(server->requestsTo(api("/address/editAddress")).first().form,
              (QMap<QString, QString>{{"addressId", "3"}, {"address", "A2"}}));
    // Editing a contact rebinds exactly once more.
    EXPECT_EQ(rebinds, rebindsBefore + 1);
    ASSERT_TRUE(run([](auto done) { tool().delAddressGroupcallBack(done); }));
    ASSERT_EQ(server->requestsTo(api("/address/delAddressGroup")).size(), 1);
    // Deleting a list must use the DELETE method, not POST.
    EXPECT_EQ(server->requestsTo(api("/address/delAddressGroup")).first().method, QStringLiteral("DELETE"));

    FakeCloudServer::Reply fail;
    fail.body = R"({"message":"fail"})";
    // A reply whose message is "fail" counts as a failure even though it arrives as a normal
    // reply.
    server->setReply("GET", api("/address/addressGroup"), fail);
    EXPECT_FALSE(run([](auto done) { tool().getAddressGroupInfo(done); }));
    EXPECT_EQ(alerts.size(), 1);
    // The failed fetch keeps the lists from the last successful fetch, shows one alert and leaves
    // no spinner running.
    EXPECT_EQ(tool().groupArray()->size(), 2);
    EXPECT_EQ(spinners, 0);
    (void)before;
}
