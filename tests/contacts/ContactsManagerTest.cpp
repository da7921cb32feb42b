/*
 * Tests the contacts manager window. Each parameterized test runs twice: once on the local store,
 * and once on a loopback cloud server whose ContactsService keeps lists in memory and answers the
 * "/address" requests. The fixture resets networking, the secret store, the shared contacts tool
 * and its hooks; it collects alert messages through the hook and counts reload notices. open()
 * shows the window and waits for the first fetch, for queued work and for every transfer. It then
 * clears the request log and the reload count, so each check sees only what the test itself did.
 * Cloud-only failure tests, dialog button layout per language, and the Google tab follow.
 */
#include "support/UiTest.h"
#include "ui/Theme.h"
#include "cloud/CloudSecretStore.h"
#include "cloud/CloudSettings.h"
#include "cloud/CloudStartup.h"
#include "cloud/GJNetworkingConfig.h"
#include "contacts/GoogleApi.h"
#include "contacts/ManagingContactsTool.h"
#include "contacts/widgets/AddressBookCell.h"
#include "contacts/widgets/ContactMenuView.h"
#include "contacts/widgets/ContactsDialogs.h"
#include "contacts/widgets/GoogleContactsVC.h"
#include "contacts/widgets/ManagingContactsTabVC.h"
#include "contacts/widgets/ManagingContactsVC.h"
#include "contacts/widgets/SearchContactView.h"
#include "context/MenuHelper.h"
#include "document/file/Contact.h"
#include "document/file/ContactGroup.h"
#include "document/file/DzAddress.h"
#include "document/settings/SLAddress.h"
#include "elements/WdAddress.h"
#include "label/WdLabel.h"
#include "platform/NotificationCenter.h"
#include "support/BackgroundWork.h"
#include "support/TestEnv.h"
#include "support/cloud/CloudTransfers.h"
#include "support/cloud/FakeCloudServer.h"
#include "ui/ImageButton.h"
#include "ui/PreNextBtn.h"
#include "util/DzLanguage.h"

#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Lists = ManagingContactsTool::Lists;
using FakeCloud::api;
ManagingContactsTool &tool() { return ManagingContactsTool::shareInstance(); }
// Looks up a text key in the current language table, so expectations follow whichever language the
// test has set.
QString L(const char *key) { return DzLanguage::stringForKey(QString::fromUtf8(key)); }

std::shared_ptr<AddressGroupModel> list(qint64 id, const QString &name, const QList<std::pair<qint64, QString>> &contacts = {})
{
    auto g = std::make_shared<AddressGroupModel>();
    g->idField = id;
    g->groupName = name;
    for (const auto &[cid, text] : contacts) {
        auto c = std::make_shared<AddressModel>();
        c->idField = cid;
        c->groupId = id;
        c->address = text;
        g->addressesArray().append(c);
    }
    return g;
}

// The contacts service on the loopback cloud server: it keeps lists and
// contacts and answers the "/address/..." requests as the real one does.
class ContactsService {
public:
    explicit ContactsService(FakeCloudServer &server)
    {
        // Reads a form field and falls back to the query string, so one helper serves both POST
        // bodies and DELETE queries.
        auto value = [](const FakeCloudServer::Request &r, const char *key) {
            const QString k = QString::fromLatin1(key);
            return r.form.contains(k) ? r.form.value(k) : r.query.value(k);
        };
        // Replies {"message":"success"}, adding "data" only when a valid value is given.
        auto ok = [](const QVariant &data = {}) {
            FakeCloudServer::Reply reply;
            QVariantMap body{{QStringLiteral("message"), QStringLiteral("success")}};
            if (data.isValid())
                body.insert(QStringLiteral("data"), data);
            reply.body = QJsonDocument::fromVariant(body).toJson();
            return reply;
        };
        auto refused = [] {
            FakeCloudServer::Reply reply;
            reply.body = R"({"message":"fail"})";
            return reply;
        };
        // Returns every list's dictionary with its contacts under "addresses", in stored order.
        server.setHandler("GET", api("/address/addressGroup"), [this, ok](const auto &) {
            QVariantList data;
            for (const auto &g : std::as_const(lists)) {
                QVariantMap m = g->toDictionary();
                QVariantList addresses;
                for (const auto &c : g->addressesArray())
                    addresses << c->toDictionary();
                m.insert(QStringLiteral("addresses"), addresses);
                data << m;
            }
            return ok(data);
        });
        server.setHandler("POST", api("/address/addAddressGroup"), [this, ok, value](const auto &r) {
            // List and contact ids are both drawn from lastId, so no list and contact made here
            // ever share an id.
            lists << list(++lastId, value(r, "groupName"));
            return ok();
        });
        server.setHandler("POST", api("/address/editAddressGroup"), [this, ok, refused, value](const auto &r) {
            for (auto &g : lists)
                if (g->idField == value(r, "groupId").toLongLong()) {
                    g->groupName = value(r, "groupName");
                    return ok();
                }
            return refused();
        });
        server.setHandler("DELETE", api("/address/delAddressGroup"), [this, ok, refused, value](const auto &r) {
            const qint64 id = value(r, "groupId").toLongLong();
            // removeIf returns how many lists were removed, and zero gives a refusal.
            return lists.removeIf([&](const auto &g) { return g->idField == id; }) ? ok() : refused();
        });
        server.setHandler("POST", api("/address/addAddress"), [this, ok, refused, value](const auto &r) {
            for (auto &g : lists)
                if (g->idField == value(r, "groupId").toLongLong()) {
                    auto c = std::make_shared<AddressModel>();
                    c->idField = ++lastId;
                    c->groupId = g->idField;
                    c->address = value(r, "address");
                    g->addressesArray() << c;
                    return ok();
                }
            return refused();
        });
        server.setHandler("POST", api("/address/editAddress"), [this, ok, refused, value](const auto &r) {
            for (auto &g : lists)
                for (auto &c : g->addressesArray())
                    if (c->idField == value(r, "addressId").toLongLong()) {
                        c->address = value(r, "address");
                        return ok();
                    }
            return refused();
        });
        // Searches every list for the contact; the request is refused when no list removed one.
        server.setHandler("DELETE", api("/address/delAddress"), [this, ok, refused, value](const auto &r) {
            const qint64 id = value(r, "addressId").toLongLong();
            for (auto &g : lists)
                if (g->addressesArray().removeIf([&](const auto &c) { return c->idField == id; }))
                    return ok();
            return refused();
        });
    }

    // The service's store: seed() fills it in cloud runs, and stored() reads it back.
    Lists lists;
    // The first id made is 101, above the ids the tests seed.
    qint64 lastId = 100;
};

// The window on the local store (false) or on the loopback cloud (true).
class ContactsManager : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
        GJNetworkingConfig::reset();
        // Shrinks the program's time-outs so waits on the loopback server end quickly.
        GJNetworkingConfig::setTimeScale(0.02);
        CloudSecretStore::setShared(std::make_unique<MemorySecretStore>());
        ManagingContactsTool::resetShared();
        ManagingContactsTool::Hooks hooks;
        // Alerts are recorded as messages for the tests to check.
        hooks.alert = [this](const QString &, const QString &message, const QString &) { alerts << message; };
        ManagingContactsTool::setHooks(hooks);
        // The host is cleared before networking is set up. In cloud runs the fake server then
        // points the client at itself.
        CloudSettings::setHost(QString());
        CloudStartup::configureNetworking();
        if (GetParam()) {
            server = std::make_unique<FakeCloudServer>();
            server->configureClient();
            service = std::make_unique<ContactsService>(*server);
        }
        // Counts reload notices, which tests use to wait for a change to be fully applied.
        NotificationCenter::shared().addObserver(&observer, QStringLiteral("SLReloadAddressNotic"),
                                                 [this](const Notification &) { ++reloads; });
        transfers = std::make_unique<CloudTransfers>();
    }
    void TearDown() override
    {
        // Transfers go first and the observer is removed before the window is destroyed. The
        // edited label is cleared before the label itself is destroyed, so the helper never points
        // at a deleted label.
        transfers.reset();
        NotificationCenter::shared().removeObserver(&observer, QStringLiteral("SLReloadAddressNotic"));
        window.reset();
        MenuHelper::shared().setEditLabel(nullptr);
        label.reset();
        service.reset();
        server.reset();
        ManagingContactsTool::resetShared();
        ManagingContactsTool::setHooks({});
        GJNetworkingConfig::reset();
        CloudSecretStore::setShared(nullptr);
    }

    bool cloud() const { return GetParam(); }

    // The lists the service starts with.
    void seed(const Lists &lists)
    {
        if (cloud()) {
            service->lists = lists;
        } else {
            tool().setGroupArray(lists);
        }
    }
    // In local runs a tool without lists reads as an empty list.
    Lists stored() const { return cloud() ? service->lists : tool().groupArray().value_or(Lists()); }

    // Opens the window and waits for the first fetch of the lists.
    void open()
    {
        window = std::make_unique<ManagingContactsTabVC>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestEnv::kPatienceMs));
        // The list menu holds one entry more than there are lists. Tests choose first() to start a
        // new list and at(2) to pick the second list.
        ASSERT_TRUE(QTest::qWaitFor([&] { return page().menuView()->dataSourceArr().size() == stored().size() + 1; }, 3000));
        if (server)
            ASSERT_TRUE(QTest::qWaitFor([&] { return !server->requestsTo(api("/address/addressGroup")).isEmpty(); }, 3000));
        // Waits until nothing more is pending, then clears the log and the reload count.
        ASSERT_TRUE(QTest::qWaitFor([&] { return settled(); }));
        if (server)
            server->clearRequests();
        reloads = 0;
    }
    ManagingContactsVC &page() const { return *window->listsPage(); }
    // Section headers are prefixed "#", so "#A" is the header for A and "Anna" is a contact.
    QStringList rowTexts() const
    {
        QStringList texts;
        for (const auto &r : page().dataSourceArray())
            texts << (r->isSectionHeader ? QStringLiteral("#") : QString()) + r->address.value_or(QString());
        return texts;
    }
    QRect rowRect(int row) const { return page().tableView()->visualRect(page().tableView()->model()->index(row, 0)); }
    // Skips headers and returns the first matching contact row, or −1 when none matches.
    int rowOf(const QString &text) const
    {
        const auto &rows = page().dataSourceArray();
        for (int i = 0; i < rows.size(); ++i)
            if (!rows[i]->isSectionHeader && rows[i]->address == text)
                return i;
        return -1;
    }
    // A click on the middle of a contact row, as a user ticks it.
    void clickRow(const QString &text)
    {
        const int row = rowOf(text);
        ASSERT_GE(row, 0) << qPrintable(text);
        QTest::mouseClick(page().tableView()->viewport(), Qt::LeftButton, {}, rowRect(row).center());
    }
    // Strips the API prefix by its length, giving lines such as "DELETE /address/delAddressGroup".
    QStringList requestLines() const
    {
        QStringList lines;
        for (const auto &r : server->requests())
            lines << r.method + QLatin1Char(' ') + r.path.mid(api(QString()).size());
        return lines;
    }
    bool waitReloads(int n) { return QTest::qWaitFor([&] { return reloads >= n; }, 3000); }
    // Nothing more can come of what was done: its queued steps have run and
    // its transfers have been handled.
    bool settled() const
    {
        BackgroundWork::runQueued();
        return transfers->handled();
    }
    std::unique_ptr<CloudTransfers> transfers;

    QObject observer;
    int reloads = 0;
    QStringList alerts;
    std::unique_ptr<FakeCloudServer> server;
    std::unique_ptr<ContactsService> service;
    std::unique_ptr<ManagingContactsTabVC> window;
    std::unique_ptr<WdLabel> label;
};

} // namespace

// Runs each ContactsManager test as Local (false) and Cloud (true).
INSTANTIATE_TEST_SUITE_P(Store, ContactsManager, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "Cloud" : "Local"; });

TEST_P(ContactsManager, WindowIsFixedAndAsksAroundTheListName)
{
    seed({list(5, QStringLiteral("Home"), {{1, "Anna"}})});
    open();
    // The window's size is fixed at 525×570: its minimum and maximum equal its size.
    EXPECT_EQ(window->size(), QSize(525, 570));
    EXPECT_EQ(window->minimumSize(), QSize(525, 570));
    EXPECT_EQ(window->maximumSize(), QSize(525, 570));
    EXPECT_EQ(window->windowTitle(), L("管理联系人"));
    EXPECT_EQ(window->selectedTabViewItemIndex(), 0);
    // Only the selected tab's title carries the highlight colour.
    EXPECT_TRUE(window->listTextF()->styleSheet().contains("#67DCFF"));
    EXPECT_FALSE(window->googleTextF()->styleSheet().contains("#67DCFF"));
    EXPECT_EQ(page().menuView()->titleText(), QStringLiteral("Home"));
    EXPECT_FALSE(page().noListNote()->isVisible());

    // The second tool button opens the delete page (index 2), with the list's name in both lines.
    QTest::mouseClick(page().toolBtn2(), Qt::LeftButton);
    EXPECT_EQ(window->selectedTabViewItemIndex(), 2);
    EXPECT_EQ(window->deletePage()->firstLine()->text(), QStringLiteral("删除“Home”列表"));
    EXPECT_EQ(window->deletePage()->secondLine()->text(), QStringLiteral("是否确定删除“Home”列表？"));
    // Cancel goes back and deletes nothing.
    QTest::mouseClick(window->deletePage()->closeBtn(), Qt::LeftButton);
    // Cancel returns to the lists page, and nothing is deleted or sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled(); }));
    EXPECT_EQ(window->selectedTabViewItemIndex(), 0);
    EXPECT_EQ(stored().size(), 1);
    if (server)
        EXPECT_TRUE(server->requests().isEmpty());

    // Confirming deletes the list; the page shows none left.
    QTest::mouseClick(page().toolBtn2(), Qt::LeftButton);
    // Confirming removes the only list, causes one reload, and leaves an empty page with the done
    // button off.
    QTest::mouseClick(window->deletePage()->doneBtn(), Qt::LeftButton);
    ASSERT_TRUE(waitReloads(1));
    EXPECT_EQ(window->selectedTabViewItemIndex(), 0);
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_TRUE(page().menuView()->titleText().isEmpty());
    EXPECT_TRUE(page().dataSourceArray().isEmpty());
    EXPECT_FALSE(page().doneBtn()->enable());
    // The empty page says how to start a list, and without the service
    // that lists stay on this computer.
    EXPECT_TRUE(page().noListNote()->isVisible());
    // The note's wording depends on whether the cloud service is set up. Both wordings name the
    // new-list menu entry.
    EXPECT_EQ(page().noListNote()->text(),
              L(cloud() ? "还没有联系人列表：请在列表菜单中选择“%1”。" : "未配置在线服务，联系人列表只保存在本机：请在列表菜单中选择“%1”。")
                  .arg(L("新建列表")));
    // In cloud runs the delete is followed by one fetch of the lists.
    if (server)
        EXPECT_EQ(requestLines(), (QStringList{"DELETE /address/delAddressGroup", "GET /address/addressGroup"}));
}

TEST_P(ContactsManager, NewListProposesTheFirstFreeNameAndRefreshesOnce)
{
    seed({list(1, L("我的联系人") + "1"), list(2, L("我的联系人") + "2")});
    open();
    // Choosing the menu's first entry starts a new list. With suffixes 1 and 2 taken, the proposed
    // name ends in 3.
    page().chooseList(page().menuView()->dataSourceArr().first());
    auto *field = page().menuView()->findChild<QLineEdit *>(QStringLiteral("editGroupTextFiled"));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), L("我的联系人") + "3");
    EXPECT_TRUE(page().dismissBGView()->isVisible());
    // The first tool button creates the list. After everything settles there has been exactly one
    // reload, and the editing background is hidden.
    QTest::mouseClick(page().toolBtn1(), Qt::LeftButton);
    ASSERT_TRUE(waitReloads(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled(); }));
    EXPECT_EQ(reloads, 1);
    ASSERT_EQ(stored().size(), 3);
    EXPECT_EQ(stored().last()->groupName, L("我的联系人") + "3");
    // The list chosen before stays chosen.
    EXPECT_EQ(page().menuView()->titleText(), L("我的联系人") + "1");
    EXPECT_EQ(page().menuView()->dataSourceArr().size(), 4);
    EXPECT_FALSE(page().dismissBGView()->isVisible());
    if (server) {
        EXPECT_EQ(requestLines(), (QStringList{"POST /address/addAddressGroup", "GET /address/addressGroup"}));
        const auto &post = server->requests().first();
        // The posted form carries the proposed name and the program's device name.
        EXPECT_EQ(post.form.value("groupName"), L("我的联系人") + "3");
        EXPECT_EQ(post.form.value("deviceName"), ManagingContactsTool::deviceName());
    }
}

TEST_P(ContactsManager, DeletingTickedContactsEndsInOneFetchAndTheLabelFollows)
{
    seed({list(4, QStringLiteral("Home"), {{11, "Anna"}, {12, "Ben"}, {13, "Carl"}, {14, "Dora"}, {15, "Eve"}})});
    // A label printing Ben and Eve.
    label = WdLabel::initWithName(QStringLiteral("A"), QStringLiteral("S"), 60, 40, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    // In cloud runs the tool does not hold list 4 until open() fetches it, so the element gets its
    // own copy to bind to.
    if (cloud())
        tool().setGroupArray(Lists{list(4, "Home", {{11, "Anna"}, {12, "Ben"}, {13, "Carl"}, {14, "Dora"}, {15, "Eve"}})});
    SLAddress settings;
    auto address = std::dynamic_pointer_cast<WdAddress>(label->createChild(0x10000, QVariant::fromValue<QObject *>(&settings)));
    ASSERT_TRUE(address);
    address->setContactGroupId(QStringLiteral("4"));
    address->setContacts(QStringLiteral("12,15,"));
    EXPECT_EQ(label->maxPageNumber(), 2);

    open();
    // Delete stands for ticked contacts: grey with none.
    const auto face = [&] { return UiTest::colorAt(page().delContactBtn(), QPoint(page().delContactBtn()->width() / 2, 3)); };
    EXPECT_FALSE(page().delContactBtn()->enable());
    EXPECT_EQ(face(), Theme::DisabledFace.color());
    // Clicking the middle of a row ticks it: Ben, Carl and Dora.
    for (const char *name : {"Ben", "Carl", "Dora"})
        clickRow(QString::fromLatin1(name));
    EXPECT_TRUE(page().delContactBtn()->enable());
    EXPECT_EQ(face(), QColor(QStringLiteral("#EB2F2F")));
    EXPECT_EQ(page().selectedContactArray().size(), 3);
    EXPECT_EQ(page().selectedStatusLabel()->text(), QStringLiteral("已选择 3 个"));
    QTest::mouseClick(page().delContactBtn(), Qt::LeftButton);
    ASSERT_TRUE(page().delToolView());
    QTest::mouseClick(page().delToolView()->doneBtn(), Qt::LeftButton);
    ASSERT_TRUE(waitReloads(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled(); }));

    // Anna and Eve remain under their headers, and the selection is emptied.
    EXPECT_EQ(rowTexts(), (QStringList{"#A", "Anna", "#E", "Eve"}));
    EXPECT_TRUE(page().selectedContactArray().isEmpty());
    EXPECT_EQ(stored().first()->addressesArray().size(), 2);
    EXPECT_EQ(reloads, 1);
    if (server) {
        QStringList ids;
        // The three deletes may arrive in any order, so the ids are sorted before they are
        // compared.
        for (const auto &r : server->requestsTo(api("/address/delAddress")))
            ids << r.form.value("addressId", r.query.value("addressId"));
        ids.sort();
        EXPECT_EQ(ids, (QStringList{"12", "13", "14"}));
        // mid(3) drops the three delete lines, leaving only the single fetch that follows them.
        EXPECT_EQ(requestLines().mid(3), QStringList{"GET /address/addressGroup"});
    }
    // Ben no longer prints: one record is left.
    EXPECT_EQ(label->maxPageNumber(), 1);
    const auto groups = Records::recordsOf<Records::ContactGroup>(label->address()->Contacts);
    ASSERT_EQ(groups.size(), 1);
    QStringList printed;
    for (const auto &c : Records::recordsOf<Records::Contact>(groups.first()->List))
        printed << c->Name.value_or(QString());
    EXPECT_EQ(printed, QStringList{"Eve"});
}

TEST_P(ContactsManager, RenameAndDeleteNeedARealListAndListsAreKeptById)
{
    open();
    // With no lists, the tool buttons and the done button are off. Calling their actions directly
    // changes nothing and sends no request.
    EXPECT_FALSE(page().toolBtn1()->isEnabled());
    EXPECT_FALSE(page().toolBtn2()->isEnabled());
    EXPECT_FALSE(page().doneBtn()->enable());
    page().toolBtn1Action();
    page().toolBtn2Action();
    page().delAddressGroup();
    page().clickNewBtn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled(); }));
    EXPECT_EQ(window->selectedTabViewItemIndex(), 0);
    EXPECT_FALSE(page().addToolView());
    if (server)
        EXPECT_TRUE(server->requests().isEmpty());

    // Two lists of one name: the second one chosen stays chosen after a change.
    window.reset();
    seed({list(5, QStringLiteral("Home"), {{1, "Anna"}}), list(6, QStringLiteral("Home"), {{2, "Ben"}})});
    open();
    // Entry 2 is the second "Home" list, id 6.
    page().chooseList(page().menuView()->dataSourceArr().at(2));
    EXPECT_EQ(rowTexts(), (QStringList{"#B", "Ben"}));
    QTest::mouseClick(page().doneBtn(), Qt::LeftButton);
    ASSERT_TRUE(page().addToolView());
    QTest::keyClicks(page().addToolView()->textView(), "Cleo");
    QTest::mouseClick(page().addToolView()->doneBtn(), Qt::LeftButton);
    ASSERT_TRUE(waitReloads(1));
    // After the contact is added and the lists refetched, list 6 is still current even though list
    // 5 has the same name.
    EXPECT_EQ(tool().currentSelectedGroup()->idField, 6);
    EXPECT_EQ(rowTexts(), (QStringList{"#B", "Ben", "#C", "Cleo"}));
    // Rename goes to that list, the name only as a form value.
    QTest::mouseClick(page().toolBtn1(), Qt::LeftButton);
    auto *field = page().menuView()->findChild<QLineEdit *>(QStringLiteral("editGroupTextFiled"));
    ASSERT_TRUE(field);
    // A name containing "../" and "?" is stored exactly as typed, on list 6 only, because it
    // travels as a form value next to groupId 6.
    field->setText(QStringLiteral("../x?y=1"));
    if (server)
        server->clearRequests();
    QTest::mouseClick(page().toolBtn1(), Qt::LeftButton);
    ASSERT_TRUE(waitReloads(2));
    EXPECT_EQ(stored().at(1)->groupName, QStringLiteral("../x?y=1"));
    EXPECT_EQ(stored().at(0)->groupName, QStringLiteral("Home"));
    EXPECT_EQ(page().menuView()->titleText(), QStringLiteral("../x?y=1"));
    if (server) {
        ASSERT_EQ(requestLines().first(), QStringLiteral("POST /address/editAddressGroup"));
        EXPECT_EQ(server->requests().first().form.value("groupId"), QStringLiteral("6"));
    }
}

// Failures of the cloud service.
FakeCloudServer::Reply refusal()
{
    // A reply with message "fail", which the program treats as a failed request.
    FakeCloudServer::Reply reply;
    reply.body = R"({"message":"fail"})";
    return reply;
}
// Reuses the fixture but is instantiated only with true, so these tests always run against the
// server.
class ContactsManagerCloud : public ContactsManager {};
INSTANTIATE_TEST_SUITE_P(Store, ContactsManagerCloud, ::testing::Values(true),
                         [](const auto &) { return "Cloud"; });

TEST_P(ContactsManagerCloud, AFailedRequestKeepsTheListsAndAlerts)
{
    seed({list(5, QStringLiteral("Home"), {{1, "Anna"}})});
    open();
    // Replaces the service's handler so that adding a contact is refused.
    server->setHandler("POST", api("/address/addAddress"), [](const auto &) { return refusal(); });
    QTest::mouseClick(page().doneBtn(), Qt::LeftButton);
    ASSERT_TRUE(page().addToolView());
    QTest::keyClicks(page().addToolView()->textView(), "Ben");
    QTest::mouseClick(page().addToolView()->doneBtn(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.isEmpty(); }, 3000));
    // The refusal gives one alert with the network-error text, and the rows and reload count stay
    // unchanged.
    EXPECT_EQ(alerts, QStringList{L("网络异常")});
    EXPECT_EQ(rowTexts(), (QStringList{"#A", "Anna"}));
    EXPECT_EQ(reloads, 0);

    // A refused list deletion leaves the list chosen and shown.
    server->setHandler("DELETE", api("/address/delAddressGroup"), [](const auto &) { return refusal(); });
    QTest::mouseClick(page().toolBtn2(), Qt::LeftButton);
    QTest::mouseClick(window->deletePage()->doneBtn(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return alerts.size() == 2; }, 3000));
    EXPECT_EQ(page().menuView()->titleText(), QStringLiteral("Home"));
    EXPECT_EQ(rowTexts(), (QStringList{"#A", "Anna"}));
    EXPECT_EQ(reloads, 0);
}

TEST_P(ContactsManager, SectionsSearchAndStatusTexts)
{
    seed({list(5, QStringLiteral("Home"),
               {{1, "Anna"}, {2, "Jan"}, {3, "apple"}, {4, "Avocado"}, {5, "张三"}, {6, "2b"}, {7, ""}})});
    open();
    // Rows group under the uppercase first character: "2b" first, "apple" under A with Anna and
    // Avocado, "张三" last. The empty contact is not shown, so the count is 6.
    EXPECT_EQ(rowTexts(), (QStringList{"#2", "2b", "#A", "Anna", "apple", "Avocado", "#J", "Jan", "#张", "张三"}));
    // Header rows are 36 px high and contact rows 30 px.
    EXPECT_EQ(page().rowHeight(0), 36);
    EXPECT_EQ(page().rowHeight(1), 30);
    EXPECT_EQ(page().allContactStatusLabel()->text(), QStringLiteral("全选（共6个）"));
    EXPECT_EQ(page().contactLabel()->text(), QStringLiteral("6个联系人"));
    EXPECT_EQ(page().selectedStatusLabel()->text(), QStringLiteral("已选择 0 个"));

    struct Case { const char *typed; QStringList rows; };
    // Search matches case-sensitively: "an" finds only Jan, "A" finds Anna and Avocado, and "a"
    // also finds apple and Jan.
    const Case cases[] = {
        {"an", {"#J", "Jan"}},
        {"A", {"#A", "Anna", "Avocado"}},
        {"a", {"#A", "Anna", "apple", "Avocado", "#J", "Jan"}},
        {"张", {"#张", "张三"}},
        {"x", {}},
        {"", {"#2", "2b", "#A", "Anna", "apple", "Avocado", "#J", "Jan", "#张", "张三"}},
    };
    for (const auto &c : cases) {
        page().searchView()->searchTextFiled()->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(rowTexts(), c.rows) << c.typed;
    }
    // Removing a character brings the wider result back.
    page().searchView()->searchTextFiled()->setText(QStringLiteral("Ann"));
    page().searchView()->searchTextFiled()->setText(QStringLiteral("An"));
    EXPECT_EQ(rowTexts(), (QStringList{"#A", "Anna"}));

    // Select all ticks only what the search shows.
    page().searchView()->searchTextFiled()->setText(QStringLiteral("A"));
    // Select all ticks only the two rows the search shows; the header row at index 0 stays
    // unticked.
    QTest::mouseClick(page().selectedCheckbox(), Qt::LeftButton);
    EXPECT_EQ(page().selectedContactArray().size(), 2);
    EXPECT_EQ(page().selectedStatusLabel()->text(), QStringLiteral("已选择 2 个"));
    EXPECT_FALSE(page().dataSourceArray().first()->isSelected);

    page().searchView()->searchTextFiled()->clear();
    struct Lang { const char *code; QString contacts; QString selected; };
    const Lang langs[] = {
        {"ro", QStringLiteral("Al 6-lea contact"), QStringLiteral("2 articol(e) selectat(e).")},
        {"en", QStringLiteral("6 contacts"), QStringLiteral("Selected: 2 contacts")},
        {"de", QStringLiteral("6 Kontakte"), QStringLiteral("Ausgewählt: 2 Kontakte")},
    };
    for (const auto &l : langs) {
        DzLanguage::setLanguage(QString::fromLatin1(l.code));
        MenuHelper::shared().setAppLanguage(QString::fromLatin1(l.code));
        // An empty search redraws the rows and labels in the newly set language.
        page().search(QString());
        EXPECT_EQ(page().contactLabel()->text(), l.contacts) << l.code;
        EXPECT_EQ(page().selectedStatusLabel()->text(), l.selected) << l.code;
        EXPECT_EQ(page().allContactStatusLabel()->text(), AddressBookCell::selectAllCaption(6)) << l.code;
    }
    MenuHelper::shared().setAppLanguage(QString());
}

TEST_P(ContactsManager, ContactsAreAddedAndEditedInPlace)
{
    seed({list(5, QStringLiteral("Home"), {{1, "Anna"}})});
    open();
    QTest::mouseClick(page().doneBtn(), Qt::LeftButton);
    auto *panel = page().addToolView();
    ASSERT_TRUE(panel);
    // The add button is off while the text is empty, and clicking it then keeps the panel open.
    EXPECT_FALSE(panel->doneBtn()->enable());
    // A click on the add button without text leaves the panel open.
    QTest::mouseClick(panel->doneBtn(), Qt::LeftButton);
    EXPECT_EQ(page().addToolView(), panel);
    QTest::keyClicks(panel->textView(), "  B");
    EXPECT_TRUE(panel->doneBtn()->enable());
    // After the backspace the text is two spaces, and the button stays on: whitespace counts as
    // text.
    QTest::keyClick(panel->textView(), Qt::Key_Backspace);
    EXPECT_TRUE(panel->doneBtn()->enable());
    panel->textView()->insertPlainText(QStringLiteral("Bo <b>x</b>\n"));
    QTest::mouseClick(panel->doneBtn(), Qt::LeftButton);
    ASSERT_TRUE(waitReloads(1));
    EXPECT_FALSE(page().addToolView());
    // The text is stored as typed, markup and newline included. Its first character, a space,
    // becomes its own header "# ".
    EXPECT_EQ(rowTexts(), (QStringList{"# ", "  Bo <b>x</b>\n", "#A", "Anna"}));

    // Editing: the same text sends nothing, a new one is stored once.
    if (server)
        server->clearRequests();
    const int anna = rowOf(QStringLiteral("Anna"));
    // A click 26 px in from a row's right edge opens the row's editor and does not tick the row.
    QTest::mouseClick(page().tableView()->viewport(), Qt::LeftButton, {},
                      rowRect(anna).topRight() + QPoint(-26, rowRect(anna).height() / 2));
    auto *editor = page().tableView()->viewport()->findChild<QLineEdit *>(QStringLiteral("inputTextFiled"));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->text(), QStringLiteral("Anna"));
    EXPECT_FALSE(page().dataSourceArray()[anna]->isSelected);
    // Clicking elsewhere closes the editor with its text unchanged: no request is sent, and the
    // reload count stays at 1.
    QTest::mouseClick(page().tableView()->viewport(), Qt::LeftButton, {}, rowRect(0).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled(); }));
    EXPECT_EQ(reloads, 1);
    if (server)
        EXPECT_TRUE(server->requests().isEmpty());
    // A changed text is sent once as an edit, followed by one fetch of the lists.
    page().editRow(rowOf(QStringLiteral("Anna")), QStringLiteral("Anna, Main St 1"));
    ASSERT_TRUE(waitReloads(2));
    EXPECT_EQ(rowTexts().last(), QStringLiteral("Anna, Main St 1"));
    if (server)
        EXPECT_EQ(requestLines(), (QStringList{"POST /address/editAddress", "GET /address/addressGroup"}));
}

TEST(ContactsManagerDialogs, ButtonsAreWideEnoughInEveryLanguage)
{
    TestEnv::freshHome();
    struct Case { const char *code; double least; };
    // The least button width per language: 72 for de, ro and pl, and 52.5 for en and ja.
    for (const Case c : {Case{"de", 72}, Case{"ro", 72}, Case{"pl", 72}, Case{"en", 52.5}, Case{"ja", 52.5}}) {
        DzLanguage::setLanguage(QString::fromLatin1(c.code));
        MenuHelper::shared().setAppLanguage(QString::fromLatin1(c.code));
        DeleGroupTipsVC tips;
        tips.resize(525, 570);
        // An empty title leaves the first line as the two key texts joined with nothing between
        // them.
        tips.setDeleTitle(QString());
        EXPECT_GE(tips.doneBtn()->width(), c.least) << c.code;
        EXPECT_EQ(tips.doneBtn()->width(), tips.closeBtn()->width()) << c.code;
        EXPECT_EQ(tips.firstLine()->text(), L("删除“") + L("”列表")) << c.code;
        // Right button 18 from the right and bottom edges, 12 between the two.
        EXPECT_EQ(tips.doneBtn()->geometry().right() + 1, 525 - 18) << c.code;
        EXPECT_EQ(tips.doneBtn()->geometry().bottom() + 1, 570 - 18) << c.code;
        EXPECT_EQ(tips.doneBtn()->x() - tips.closeBtn()->geometry().right() - 1, 12) << c.code;
    }
    MenuHelper::shared().setAppLanguage(QString());
    DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
}

TEST(GoogleContactsTab, NamesGroupUnderInitialsInCodeOrder)
{
    TestEnv::freshHome();
    DzLanguage::setLanguage(QStringLiteral("en"));
    ManagingContactsTool::resetShared();
    auto api = std::make_shared<GoogleApi>();
    // Eight names: an empty one, duplicates, different cases, a digit and "Ä".
    for (const char *n : {"b", "A", "Ä", "1", "", "Bob", "bob", "Bob"}) {
        auto c = std::make_shared<Connection>();
        auto name = std::make_shared<Name>();
        if (*n)
            name->displayName = QString::fromUtf8(n);
        c->names << name;
        api->connections << c;
    }
    tool().setCurrentGoogleApi(api);
    GoogleContactsVC tab;
    tab.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab, TestEnv::kPatienceMs));
    auto texts = [&] {
        QStringList t;
        for (const auto &r : tab.dataSourceArray())
            t << (r->isSectionHeader ? QStringLiteral("#") : QString()) + r->displayName.value_or(QString());
        return t;
    };
    // Headers follow code order, so "Ä" sorts after the ASCII letters. Lowercase "b" sits under
    // "B", duplicates are kept, and the empty name is dropped.
    EXPECT_EQ(texts(), (QStringList{"#1", "1", "#A", "A", "#B", "b", "Bob", "bob", "Bob", "#Ä", "Ä"}));
    // Header rows are 39 px high and name rows 30 px.
    EXPECT_EQ(tab.rowHeight(0), 39);
    EXPECT_EQ(tab.rowHeight(1), 30);
    EXPECT_FALSE(tab.noteLabel()->isVisible());

    struct Case { const char *typed; QStringList rows; };
    // Search is case-sensitive: "Bob" finds the two "Bob" entries, "bo" finds only "bob", and "o"
    // finds all three.
    const Case cases[] = {
        {"Bob", {"#B", "Bob", "Bob"}},
        {"bo", {"#B", "bob"}},
        {"o", {"#B", "Bob", "bob", "Bob"}},
        {"", {"#1", "1", "#A", "A", "#B", "b", "Bob", "bob", "Bob", "#Ä", "Ä"}},
    };
    for (const auto &c : cases) {
        tab.searchView()->searchTextFiled()->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(texts(), c.rows) << c.typed;
    }
    // A long name wraps onto a taller row.
    EXPECT_GT(GoogleContactsVC::nameRowHeight(QString(200, QLatin1Char('W'))), 30);
    EXPECT_EQ(GoogleContactsVC::nameRowHeight(QStringLiteral("Ann")), 30);
    ManagingContactsTool::resetShared();
}

TEST(GoogleContactsTab, WithoutAClientIdItSaysSignInIsNotSetUp)
{
    TestEnv::freshHome();
    DzLanguage::setLanguage(QStringLiteral("en"));
    ManagingContactsTool::resetShared();
    // A fresh home has no client id, so sign-in counts as not set up.
    ASSERT_FALSE(ManagingContactsTool::googleSignInIsSetUp());
    GoogleContactsVC tab;
    tab.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab, TestEnv::kPatienceMs));
    EXPECT_TRUE(tab.noteLabel()->isVisible());
    // The tab shows the setup note in place of rows.
    EXPECT_EQ(tab.noteLabel()->text(), ManagingContactsTool::googleSetupNote());
    EXPECT_FALSE(tab.noteLabel()->text().isEmpty());
    EXPECT_TRUE(tab.dataSourceArray().isEmpty());
    ManagingContactsTool::resetShared();
}
