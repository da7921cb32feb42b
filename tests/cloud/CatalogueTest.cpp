/*
 * Tests the cloud catalogue: how records are read leniently from JSON replies, then archived and
 * copied, how names from replies become template file paths, and how TemplateNetWorkTool fetches
 * from the fixture's fake server. The catalogue tests share TemplateNetWorkTool::shared(), whose
 * lists live in memory while replies are also archived. After resetShared() the tests find the
 * archived lists again, which is how they check what was stored. Network tests use waitFor, often
 * with settled(), before asserting anything, so pending requests and downloads have finished
 * first. Download tests write under the documents folder and check that a target file changes only
 * for a complete, valid body.
 */
#include "CloudTestFixture.h"

#include "cloud/CloudFiles.h"
#include "cloud/CloudSettings.h"
#include "cloud/CloudStartup.h"
#include "cloud/DzWeb.h"
#include "cloud/VidoList.h"
#include "new_label/WdWeb.h"
#include "platform/NotificationCenter.h"
#include "platform/Paths.h"
#include "printer/Product.h"
#include "support/TestEnv.h"
#include "util/CBArchiver.h"
#include "util/SizeModel.h"
#include "support/JsonMap.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace {

using TestJson::json;

// Collects each menu row's title in order, so menus can be compared as string lists.
QStringList titles(const TemplateNetWorkTool::SizeMenu &menu)
{
    QStringList out;
    for (const auto &row : menu)
        out << row->titleStr();
    return out;
}

// Creates the parent folders first so the open does not fail on a missing directory. A failing
// ASSERT here leaves only this helper, not the calling test.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The bytes of a real label file, used as a valid download body.
QByteArray sampleLabel() { return TestEnv::fileBytes(TestEnv::dataPath(QStringLiteral("document/sample-label.kvl"))); }

} // namespace

TEST(CatalogueRecords, LabelSizesReadLeniently)
{
    // Each field gets a value of an odd type or shape to test lenient reading.
    const auto r = LabelSizeList::initWithDictionary(json(R"({
        "backgroundColor": "", "inWideSize": 1.57, "mmWideSize": "50abc", "mmHighSize": 30.9,
        "sizeName": 5, "displayMm": "50mm*30mm", "showDisplayMm": "50x30", "useBackgroundImage": "1",
        "sizeId": null, "intervalheight": "3.5", "shape": ["x"]})"));
    // An empty colour string falls back to "#ffffff".
    EXPECT_EQ(r->backgroundColor, QStringLiteral("#ffffff"));
    // 1.57 is held at single precision, so it reads back as 1.5700000524520874.
    EXPECT_EQ(r->inWideSize, 1.5700000524520874);
    // The string "50abc" reads as 50, and 30.9 reads as 30.
    EXPECT_EQ(r->mmWideSize, 50);
    EXPECT_EQ(r->mmHighSize, 30);
    // A number where sizeName is expected, and an array for shape, both give nullopt.
    EXPECT_EQ(r->sizeName, std::nullopt);
    EXPECT_EQ(r->shape, std::nullopt);
    // The string "1" reads as true, a null sizeId as 0 and the string "3.5" as 3.5.
    EXPECT_TRUE(r->useBackgroundImage);
    EXPECT_EQ(r->sizeId, 0);
    EXPECT_EQ(r->intervalheight, 3.5);

    // A null or missing colour stays nullopt and a colour string is kept. A value that is empty
    // (above) or not a string, such as 12, gets the white default.
    const struct {
        const char *reply;
        std::optional<QString> colour;
    } colours[] = {{R"({"backgroundColor": null})", std::nullopt},
                   {R"({})", std::nullopt},
                   {R"({"backgroundColor": "#ffe0e0"})", QStringLiteral("#ffe0e0")},
                   {R"({"backgroundColor": 12})", QStringLiteral("#ffffff")}};
    for (const auto &c : colours)
        EXPECT_EQ(LabelSizeList::initWithDictionary(json(c.reply))->backgroundColor, c.colour) << c.reply;

    // Archived and read back: same single-precision values and distinct keys.
    r->isSelected = true;
    CBArchiver::shared().writeObject(QList<std::shared_ptr<LabelSizeList>>{r}, QStringLiteral("x"));
    const auto back = CBArchiver::shared().readObject<QList<std::shared_ptr<LabelSizeList>>>(QStringLiteral("x"));
    ASSERT_TRUE(back && back->size() == 1);
    EXPECT_EQ(back->first()->inWideSize, 1.5700000524520874);
    EXPECT_EQ(back->first()->displayMm, QStringLiteral("50mm*30mm"));
    EXPECT_EQ(back->first()->showDisplayMm, QStringLiteral("50x30"));
    EXPECT_EQ(back->first()->backgroundColor, QStringLiteral("#ffffff"));
    EXPECT_FALSE(back->first()->isSelected);
    EXPECT_FALSE(r->copyWithZone()->isSelected);
    EXPECT_EQ(r->copyWithZone()->toDictionary(), r->toDictionary());
}

TEST(CatalogueRecords, IdsAndRunTimeFields)
{
    // An id may be a number or a numeric string; a non-numeric string gives 0.
    EXPECT_EQ(TemplateTypeList::initWithDictionary(json(R"({"id": 7})"))->idField, 7);
    EXPECT_EQ(TemplateTypeList::initWithDictionary(json(R"({"id": "8"})"))->idField, 8);
    EXPECT_EQ(TemplateTypeList::initWithDictionary(json(R"({"id": "abc"})"))->idField, 0);

    // A null name stays nullopt, 3.7 truncates to 3, and the boolean sort field must not stop the
    // other fields from being read.
    const auto video = VidoList::initWithDictionary(
        json(R"({"id": "12", "operateVideoName": null, "groupId": 3.7, "sort": true})"));
    EXPECT_EQ(video->idField, 12);
    EXPECT_EQ(video->operateVideoName, std::nullopt);
    EXPECT_EQ(video->groupId, 3);
    // isSelected and playStatusType are run-time fields: a copy resets them to false and 0, and
    // toDictionary leaves isSelected out.
    video->isSelected = true;
    video->playStatusType = 1;
    const auto copy = video->copyWithZone();
    EXPECT_FALSE(copy->isSelected);
    EXPECT_EQ(copy->playStatusType, 0);
    EXPECT_FALSE(video->toDictionary().contains(QStringLiteral("isSelected")));

    // A productIds value that is not a list gives an empty list.
    const auto tpl = TemplateRecord::initWithDictionary(json(R"({"templateName": "T", "productIds": "x"})"));
    tpl->isSelected = true;
    EXPECT_TRUE(tpl->productIds.isEmpty());
    EXPECT_FALSE(tpl->copyWithZone()->isSelected);

    const auto group = VideoGroupList::initWithDictionary(
        json(R"({"id": 31, "groupName": "G", "langId": 2, "platformId": 4, "createTime": "t"})"));
    // A video group archived and read back keeps the same dictionary.
    CBArchiver::shared().writeObject(QList<std::shared_ptr<VideoGroupList>>{group}, QStringLiteral("g"));
    const auto back = CBArchiver::shared().readObject<QList<std::shared_ptr<VideoGroupList>>>(QStringLiteral("g"));
    ASSERT_TRUE(back && back->size() == 1);
    EXPECT_EQ(back->first()->toDictionary(), group->toDictionary());
}

TEST(CatalogueRecords, TemplatePageKeepsPagingWithoutAList)
{
    // When records is an object rather than a list, templateRecords stays unset but the paging
    // fields are still read.
    const auto page = TemplateData::initWithDictionary(
        json(R"({"records": {"a": 1}, "total": 4, "size": 2, "current": 2, "pages": 2})"));
    EXPECT_FALSE(page->templateRecords.has_value());
    EXPECT_EQ(page->total, 4);
    EXPECT_EQ(page->pages, 2);
    // From a records list with an object, a number and a null, only the object becomes a record.
    const auto full = TemplateData::initWithDictionary(json(R"({"records": [{"templateId": 1}, 5, null]})"));
    ASSERT_TRUE(full->templateRecords.has_value());
    EXPECT_EQ(full->templateRecords->size(), 1);
}

TEST(CatalogueFiles, NamesFromRepliesStayOneFileInTheirFolder)
{
    TestEnv::freshHome();
    const QString folder = Paths::documentsFolder() + QStringLiteral("/templateFile/");
    const struct {
        const char *name;
        const char *file; // empty: refused
    } cases[] = {
        {"Shipping 50x30", "Shipping 50x30.kvl"},
        {"../../.bashrc", ".._.._.bashrc.kvl"},
        {"a/b\\c", "a_b_c.kvl"},
        {"..", ""},
        {".", ""},
        {"  ", ""},
        {"名\n前", "名_前.kvl"},
    };
    for (const auto &c : cases) {
        const QString path = CloudFiles::templateFilePath(QString::fromUtf8(c.name));
        // An empty expected file name marks a name that must be refused.
        if (*c.file == 0)
            EXPECT_TRUE(path.isEmpty()) << c.name;
        else
            EXPECT_EQ(path, folder + QString::fromUtf8(c.file)) << c.name;
    }
}

TEST_F(CloudTest, FirstStartOfflineUsesTheBundledLists)
{
    // An empty host sets up networking with no server to reach.
    CloudSettings::setHost(QString());
    CloudStartup::configureNetworking();
    auto &catalogue = TemplateNetWorkTool::shared();
    // With nothing archived, the catalogue starts from bundled lists: a non-empty product list and
    // 3 template types. Languages and video groups are empty, and no label size list is set.
    ASSERT_FALSE(catalogue.productsArray().isEmpty());
    EXPECT_EQ(catalogue.productsArray().first()->productName(), QStringLiteral("D1"));
    ASSERT_EQ(catalogue.templateTypeListArray().size(), 3);
    EXPECT_TRUE(catalogue.templateLangArray().isEmpty());
    EXPECT_TRUE(catalogue.videoGroupListArray().isEmpty());
    EXPECT_FALSE(catalogue.LabelSizeArray().has_value());
    const qsizetype products = catalogue.productsArray().size();

    int posted = 0;
    QObject owner;
    // Counts login-success notices; the local owner object ties the observer to this test.
    NotificationCenter::shared().addObserver(&owner, QStringLiteral("SLLoginSuccessNotic"),
                                             [&](const Notification &) { ++posted; });
    CloudStartupHooks hooks;
    // The delay hook runs each task at once so startup need not wait. The version check is counted
    // to tell when startup has reached its end.
    hooks.delay = [](int, std::function<void()> task) { task(); };
    int versionChecks = 0;
    hooks.checkNewVersion = [&] { ++versionChecks; };
    CloudStartup::setUpNetWork(hooks);
    // Offline startup posts one login notice, sends no requests and leaves the bundled lists as
    // they were.
    ASSERT_TRUE(waitFor([&] { return versionChecks > 0 && settled(); }));
    EXPECT_EQ(posted, 1);
    EXPECT_TRUE(server->requests().isEmpty());
    EXPECT_EQ(catalogue.productsArray().size(), products);
    EXPECT_EQ(catalogue.templateTypeListArray().size(), 3);
}

TEST_F(CloudTest, ProductsGrowInMemoryAndTheArchiveHoldsTheLastReply)
{
    auto &catalogue = TemplateNetWorkTool::shared();
    const qsizetype bundled = catalogue.productsArray().size();
    bool done = false;
    catalogue.fetchProductListDataCallBack([&] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    // 101 and 102 carry USB ids; 103 has none.
    EXPECT_EQ(catalogue.productsArray().size(), bundled + 2);
    const auto archived =
        CBArchiver::shared().readObject<QList<std::shared_ptr<Product>>>(QStringLiteral("productsArray"));
    ASSERT_TRUE(archived.has_value());
    // The archive keeps all three products from the reply.
    EXPECT_EQ(archived->size(), 3);

    // After a reset the shared list is the archived one: 3 products, the third named "557".
    TemplateNetWorkTool::resetShared();
    ASSERT_EQ(TemplateNetWorkTool::shared().productsArray().size(), 3);
    EXPECT_EQ(TemplateNetWorkTool::shared().productsArray().at(2)->productName(), QStringLiteral("557"));
}

// A known printer the cloud now sends with its driver: the record the
// program holds (the connected printer's) takes the driver at once, and
// nothing else of it changes.
TEST_F(CloudTest, KnownProductLearnsItsDriverFromTheCloud)
{
    auto &catalogue = TemplateNetWorkTool::shared();
    // The held record is already connected and has a dpi of 300, while the reply gives it 203 plus
    // a driver name.
    auto held = Product::initWithDictionary(json(R"({"productId": 101, "productName": "D1", "vid": "2E3C",
        "pid": "5750", "instructionType": "1", "productDpi": 300})"));
    held->setDeviceIsConnected(true);
    catalogue.productsArray() = {held};
    server->setJson("GET", api("/tagManagement/products"), R"({"message":"success","data":[
        {"productId":101,"productName":"D1","pid":"5750","vid":"2E3C","instructionType":"1",
         "productDpi":203,"driverNameMac":"_LABEL_PRINTER"},
        {"productId":102,"productName":"J27","pid":"5740","vid":"0483","instructionType":"2"}]})");
    bool done = false;
    catalogue.fetchProductListDataCallBack([&] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    // The reply's second product is added, and the first entry is still the very same held object.
    ASSERT_EQ(catalogue.productsArray().size(), 2);
    EXPECT_EQ(catalogue.productsArray().first(), held);
    // Only the driver name is taken from the reply; the dpi and the connection state of the held
    // record stay as they were.
    EXPECT_EQ(held->driverName(), QStringLiteral("_LABEL_PRINTER"));
    EXPECT_EQ(held->getTrueDriverName(), QStringLiteral("Label Printer"));
    EXPECT_EQ(held->productDpi(), 300);
    EXPECT_TRUE(held->deviceIsConnected());
}

TEST_F(CloudTest, LanguageChoiceAndSizeMenus)
{
    auto &catalogue = TemplateNetWorkTool::shared();
    bool done = false;
    catalogue.fetchLanDataCallBack([&] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    // "en" maps to 2 or 5 depending on the flag, and a language not in the list gives 0.
    EXPECT_EQ(catalogue.chooseLangId(QStringLiteral("en"), false), 2);
    EXPECT_EQ(catalogue.chooseLangId(QStringLiteral("en"), true), 5);
    EXPECT_EQ(catalogue.chooseLangId(QStringLiteral("fr"), false), 0);

    // The outer optional is set when the callback runs; an empty inner optional means the fetch
    // gave no sizes.
    std::optional<std::optional<TemplateNetWorkTool::LabelSizes>> got;
    catalogue.fetchLabelSizeListDataWithLang(QStringLiteral("en"), 101, [&](auto sizes) { got = sizes; });
    ASSERT_TRUE(waitFor([&] { return got.has_value(); }));
    ASSERT_TRUE(got->has_value());
    EXPECT_EQ((*got)->size(), 3);
    const auto sizeRequests = server->requestsTo(api("/tagManagement/sizeList"));
    ASSERT_EQ(sizeRequests.size(), 1);
    // The request carries the language id 2, which the flag-off choice gives, plus the product id
    // and a limit of 10000.
    EXPECT_EQ(sizeRequests.first().query,
              (QMap<QString, QString>{{"langId", "2"}, {"productId", "101"}, {"limit", "10000"}}));
    // After the fetch, the entry with sizeId 3 is the current label size.
    EXPECT_EQ(catalogue.currentLabelSize()->sizeId, 3);

    MenuHelper::shared().setIsMmUnit(true);
    // In millimetres, both widths are listed. Width 50 has two heights, a width of 45 has none,
    // and height 30 matches both widths.
    EXPECT_EQ(titles(catalogue.getAllWidthMenuOption()), QStringList({"40.00", "50.00"}));
    EXPECT_EQ(titles(catalogue.getHeightWithW(50)), QStringList({"30.00", "40.00"}));
    EXPECT_TRUE(catalogue.getHeightWithW(45).isEmpty());
    EXPECT_EQ(titles(catalogue.getWidthWithH(30)), QStringList({"40.00", "50.00"}));

    // Inches: an entry's own title, read back at single precision, finds it.
    MenuHelper::shared().setIsMmUnit(false);
    EXPECT_EQ(titles(catalogue.getAllWidthMenuOption()), QStringList({"1.57", "1.97"}));
    // A title read back as a float matches the value stored at single precision, so 1.57 finds its
    // height 1.18.
    EXPECT_EQ(titles(catalogue.getHeightWithW(double(QStringLiteral("1.57").toFloat()))), QStringList({"1.18"}));
    // After a reset the archived sizes give the same menus; width 1.97 has two heights.
    TemplateNetWorkTool::resetShared();
    EXPECT_EQ(titles(TemplateNetWorkTool::shared().getHeightWithW(double(QStringLiteral("1.97").toFloat()))),
              QStringList({"1.18", "1.57"}));
    MenuHelper::shared().setIsMmUnit(true);
}

TEST_F(CloudTest, FailedSizeFetchKeepsTheLastGoodList)
{
    auto &catalogue = TemplateNetWorkTool::shared();
    bool done = false;
    catalogue.fetchLanDataCallBack([&] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    int calls = 0;
    // A first successful fetch stores the 3 sizes that the failure must keep.
    catalogue.fetchLabelSizeListDataWithLang(QStringLiteral("en"), 101, [&](auto) { ++calls; });
    ASSERT_TRUE(waitFor([&] { return calls == 1; }));

    FakeCloudServer::Reply down;
    down.status = 500;
    server->setReply("GET", api("/tagManagement/sizeList"), down);
    std::optional<std::optional<TemplateNetWorkTool::LabelSizes>> got;
    // A 500 reply calls back with an empty inner optional, and the stored sizes and width menu
    // stay unchanged.
    catalogue.fetchLabelSizeListDataWithLang(QStringLiteral("en"), 101, [&](auto sizes) { got = sizes; });
    ASSERT_TRUE(waitFor([&] { return got.has_value(); }));
    EXPECT_FALSE(got->has_value());
    ASSERT_TRUE(catalogue.LabelSizeArray().has_value());
    EXPECT_EQ(catalogue.LabelSizeArray()->size(), 3);
    EXPECT_EQ(catalogue.getAllWidthMenuOption().size(), 2);
}

TEST_F(CloudTest, NoMatchingLanguageFetchesLanguagesAndStillCallsBack)
{
    auto &catalogue = TemplateNetWorkTool::shared();
    std::optional<std::optional<TemplateNetWorkTool::LabelSizes>> got;
    // With no languages loaded yet, the callback gets an empty result.
    catalogue.fetchLabelSizeListDataWithLang(QStringLiteral("en"), 101, [&](auto sizes) { got = sizes; });
    ASSERT_TRUE(waitFor([&] { return got.has_value(); }));
    EXPECT_FALSE(got->has_value());
    // The only request made is for the language list; sizes are never requested.
    ASSERT_TRUE(waitFor([&] { return server->requests().size() == 1; }));
    EXPECT_EQ(server->requests().first().path, api("/templateManagement/langList"));
    EXPECT_TRUE(server->requestsTo(api("/tagManagement/sizeList")).isEmpty());
}

TEST_F(CloudTest, TemplateListCallsBackWithTheArchiveThenTheReply)
{
    auto &catalogue = TemplateNetWorkTool::shared();
    // The cases run in order and depend on one another. The first finds no archive and a dropped
    // reply, and calls back once with nothing. The second's reply is archived, so both later cases
    // call back twice: first with the archive, then with the reply or the archive again.
    const struct {
        const char *name;
        bool serverUp;
        QList<qint64> expected; // templates per call; -1: none
    } cases[] = {
        {"no archive, server down", false, {-1}},
        {"no archive, server up", true, {1}},
        {"archive, server down", false, {1, 1}},
        {"archive, server up", true, {1, 1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.serverUp) {
            // Removes the dropped-connection reply that an earlier case set.
            server->clearReplies();
        } else {
            FakeCloudServer::Reply down;
            down.drop = true;
            server->setReply("GET", api("/templateManagement/templateList"), down);
        }
        QList<qint64> calls;
        catalogue.fetchTemplateListDataWithTemplateGroupId(7, [&](std::shared_ptr<TemplateData> d) {
            // -1 marks a callback with no data or with no record list.
            calls << (d && d->templateRecords ? d->templateRecords->size() : -1);
        });
        ASSERT_TRUE(waitFor([&] { return calls.size() == c.expected.size() && settled(); }));
        EXPECT_EQ(calls, c.expected);
    }
    const auto last = server->requestsTo(api("/templateManagement/templateList")).last();
    // The request carries the group id, sort type 1 and a limit of 10000.
    EXPECT_EQ(last.query, (QMap<QString, QString>{{"templateGroupId", "7"}, {"sortType", "1"}, {"limit", "10000"}}));
}

TEST_F(CloudTest, TemplateGroupsFallBackToTheArchiveWithoutCallingBack)
{
    auto &catalogue = TemplateNetWorkTool::shared();
    int calls = 0;
    // A good reply calls back once and fills two groups; the second has id 8.
    catalogue.fetchTemplateTypeListDataWithProductId(101, 3, [&] { ++calls; });
    ASSERT_TRUE(waitFor([&] { return calls == 1; }));
    ASSERT_EQ(catalogue.templateTypeListArray().size(), 2);
    EXPECT_EQ(catalogue.templateTypeListArray().at(1)->idField, 8);

    FakeCloudServer::Reply down;
    down.status = 502;
    server->setReply("GET", api("/templateManagement/typeList"), down);
    // The list is cleared so that a refill can only come from the archive.
    catalogue.templateTypeListArray().clear();
    catalogue.fetchTemplateTypeListDataWithProductId(101, 3, [&] { ++calls; });
    // The failing reply never calls back, so the test waits for the second request to settle
    // instead.
    ASSERT_TRUE(waitFor([&] { return server->requestsTo(api("/templateManagement/typeList")).size() == 2 && settled(); }));
    EXPECT_EQ(calls, 1);
    // There is no second callback, yet the two groups return from the archive.
    EXPECT_EQ(catalogue.templateTypeListArray().size(), 2);
}

TEST_F(CloudTest, VideoGroupsAreFetchedWithThePlatformFallback)
{
    auto &catalogue = TemplateNetWorkTool::shared();
    bool done = false;
    catalogue.fetchLanDataCallBack([&] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    done = false;
    catalogue.fetchGroupListDataWithLang(QStringLiteral("en"), [&] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    ASSERT_EQ(catalogue.videoGroupListArray().size(), 1);
    EXPECT_EQ(catalogue.videoGroupListArray().first()->groupName, QStringLiteral("Getting started"));
    // The request uses the language id 5 and platform id 4, along with the isWeb flag.
    EXPECT_EQ(server->requestsTo(api("/operateVideo/groupList")).first().query,
              (QMap<QString, QString>{{"langId", "5"}, {"platformId", "4"}, {"isWeb", "1"}}));
    // The group list is archived, so a rebuilt catalogue still holds one group.
    TemplateNetWorkTool::resetShared();
    EXPECT_EQ(TemplateNetWorkTool::shared().videoGroupListArray().size(), 1);
}

TEST_F(CloudTest, TemplateDownloadsReplaceTheFileOnlyWhenComplete)
{
    const QString target = CloudFiles::templateFilePath(QStringLiteral("T1"));
    const QByteArray label = sampleLabel();
    ASSERT_FALSE(label.isEmpty());
    // Builds a binary reply and lets each case change only the fields it needs.
    auto reply = [](auto change) {
        FakeCloudServer::Reply r;
        r.contentType = "application/octet-stream";
        change(r);
        return r;
    };
    const struct {
        const char *name;
        FakeCloudServer::Reply reply;
        bool ok;
    } cases[] = {
        {"complete", reply([&](auto &r) { r.body = label; }), true},
        {"no length", reply([&](auto &r) { r.body = label; r.noLength = true; }), true},
        {"404", reply([&](auto &r) { r.status = 404; r.body = "<html>missing</html>"; }), false},
        {"truncated", reply([&](auto &r) { r.body = label.left(100); r.claimedLength = label.size(); }), false},
        {"not a label", reply([&](auto &r) { r.body = "%PDF-1.4 not a label"; }), false},
        {"dropped", reply([&](auto &r) { r.drop = true; }), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the folder so that a successful case starts with no target file.
        QDir(Paths::documentsFolder() + QStringLiteral("/templateFile")).removeRecursively();
        if (!c.ok)
            writeFile(target, "old file");
        server->setReply("GET", QStringLiteral("/files/t1.kvl"), c.reply);
        QList<std::tuple<qint64, qint64, QString>> progress;
        std::optional<bool> result;
        QString name;
        WdWeb::slDownloadAsync(QStringLiteral("dir/t1.kvl"), url("/files/t1.kvl"), target, {}, true,
                               [&](qint64 r, qint64 e, const QString &p) { progress.append({r, e, p}); },
                               [&](const QString &n, const QVariant &, bool ok) {
                                   name = n;
                                   result = ok;
                               });
        ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
        EXPECT_EQ(*result, c.ok);
        // The reported name is the base name of the remote path "dir/t1.kvl", without its
        // extension.
        EXPECT_EQ(name, QStringLiteral("t1"));
        EXPECT_EQ(TestEnv::fileBytes(target), c.ok ? label : QByteArray("old file"));
        if (c.ok) {
            ASSERT_FALSE(progress.isEmpty());
            // The first progress report is (0, total, target), where the total is -1 when the
            // reply gives no length. The last report has received the full label size.
            EXPECT_EQ(progress.first(),
                      std::make_tuple(qint64(0), c.reply.noLength ? qint64(-1) : qint64(label.size()), target));
            EXPECT_EQ(std::get<0>(progress.last()), label.size());
        }
    }
}

TEST_F(CloudTest, DownloadAddressesAreEscapedAndMustBeSafe)
{
    server->setReply("GET", QStringLiteral("/files/模板 1.kvl"), [] {
        FakeCloudServer::Reply r;
        r.body = "x";
        r.contentType = "application/octet-stream";
        return r;
    }());
    // hasChinese is true for a Chinese character and false for plain or accented Latin text.
    EXPECT_TRUE(DzWeb::hasChinese(QStringLiteral("a模b")));
    EXPECT_FALSE(DzWeb::hasChinese(QStringLiteral("abc é")));
    const QString target = Paths::documentsFolder() + QStringLiteral("/BinData/x.bin");
    const struct {
        QString url;
        bool ok;
    } cases[] = {
        {url("/files/模板 1.kvl"), true},
        {QStringLiteral("file:///etc/hostname"), false},
        {QString(url("/files/模板 1.kvl")).replace("https:", "ftp:"), false},
    };
    for (const auto &c : cases) {
        server->clearRequests();
        std::optional<bool> result;
        auto *web = new DzWeb();
        web->downloadFromURL(c.url, target, {}, [&](bool ok) { result = ok; });
        ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
        EXPECT_EQ(*result, c.ok) << c.url.toStdString();
        if (c.ok) {
            ASSERT_EQ(server->requests().size(), 1);
            // The Chinese characters and the space reach the server as percent-encoded UTF-8.
            EXPECT_EQ(server->requests().first().rawTarget,
                      QByteArray("/files/%E6%A8%A1%E6%9D%BF%201.kvl"));
        } else {
            // A file: or ftp: address fails without any request being sent.
            EXPECT_TRUE(server->requests().isEmpty());
        }
    }
}

TEST_F(CloudTest, ManualIsAPdfDownloadedOnceIntoItsFolder)
{
    auto &catalogue = TemplateNetWorkTool::shared();
    const auto product = catalogue.productsArray().first(); // "D1"
    const QString manual = CloudFiles::manualFilePath(*product->productName());
    FakeCloudServer::Reply pdf;
    pdf.contentType = "application/pdf";
    pdf.body = "%PDF-1.4\n%test\n";
    server->setReply("GET", QStringLiteral("/files/manual.pdf"), pdf);
    FakeCloudServer::Reply notPdf = pdf;
    notPdf.body = "#!/bin/sh\n";
    server->setReply("GET", QStringLiteral("/files/bad.pdf"), notPdf);
    server->setReply("GET", QStringLiteral("/files/run.sh"), notPdf);

    // The cases run in order, and each sends one productManual request plus the number of file
    // gets listed. An address ending in .sh is refused without a get. A body that is not a PDF is
    // fetched but not kept. A PDF is kept. Once the file is there, it is not downloaded again.
    const struct {
        const char *name;
        const char *path;
        bool present;
        int gets;
    } cases[] = {
        {"script", "/files/run.sh", false, 0},
        {"not a PDF", "/files/bad.pdf", false, 1},
        {"PDF", "/files/manual.pdf", true, 1},
        {"already there", "/files/manual.pdf", true, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        server->clearRequests();
        // Clears the stored manual path so that presence reflects only this case, while the file
        // on disk carries over to the last case.
        product->setProductManualPath(std::nullopt);
        server->setJson("GET", api("/operateVideo/productManual"),
                        QByteArray(R"({"message":"success","data":")") + url(QString::fromLatin1(c.path)).toUtf8() + "\"}");
        catalogue.featchProductManualRequestDataByProductId(quint64(product->productId()));
        // Settled: the manual's download, if one started, has ended.
        ASSERT_TRUE(waitFor([&] { return !server->requests().isEmpty() && settled(); }));
        EXPECT_EQ(server->requests().size(), 1 + c.gets);
        EXPECT_EQ(product->productManualPath().has_value(), c.present);
        EXPECT_EQ(CloudFiles::isPdfFile(manual), c.present);
    }
    // Manuals are saved under the Manuals folder in the documents folder.
    EXPECT_TRUE(manual.startsWith(Paths::documentsFolder() + QStringLiteral("/Manuals/")));
}

TEST(CatalogueMemory, TemplateFilePathsAreRememberedByAddress)
{
    TestEnv::freshHome();
    // The address is the key as given, space and query included.
    const QString address = QStringLiteral("https://cloud.example/files/t 1.kvl?x=1");
    // Nothing is remembered in a fresh home until a path is saved for the address.
    EXPECT_EQ(TemplateNetWorkTool::getKvlFilePathWithTemplateFileUrl(address), std::nullopt);
    TemplateNetWorkTool::saveKvlFilePathWithTemplateFileUrl(address, QStringLiteral("/d/templateFile/T.kvl"));
    EXPECT_EQ(TemplateNetWorkTool::getKvlFilePathWithTemplateFileUrl(address), QStringLiteral("/d/templateFile/T.kvl"));
}
