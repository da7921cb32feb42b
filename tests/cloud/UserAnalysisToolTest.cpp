// Usage statistics against the loopback cloud server: what leaves the
// machine with and without the user's consent, the upload texts, what is
// cleared afterwards, and the platform and version lookup.
#include "CloudTestFixture.h"

#include "cloud/UsageConsent.h"
#include "cloud/UserAnalysisTool.h"
#include "platform/UserDefaults.h"
#include "printer/Product.h"
#include "util/CBArchiver.h"
#include "util/StringExt.h"

#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTimeZone>
#include <QUuid>

#include <ctime>

namespace {

// Maps each multipart part's name to its body as UTF-8 text; QMap::insert replaces, so if a name
// repeats, its last body wins.
QMap<QString, QString> partsOf(const FakeCloudServer::Request &r)
{
    QMap<QString, QString> out;
    for (const FakeCloudServer::Part &p : r.parts)
        out.insert(p.name, QString::fromUtf8(p.body));
    return out;
}

UserAnalysisTrackModel period(const char *day, const char *count, const char *zone)
{
    return {QString::fromLatin1(day), QString::fromLatin1(count), QString::fromLatin1(zone)};
}

// An event with count 1 and zone 8; events that share an id are sent together in one post.
QVariantMap event(int id, const char *day)
{
    return {{QStringLiteral("incidentId"), QString::number(id)},
            {QStringLiteral("day"), QString::fromLatin1(day)},
            {QStringLiteral("count"), QStringLiteral("1")},
            {QStringLiteral("timeZone"), QStringLiteral("8")}};
}

// The reply the upload code takes as success; the failure test shows that a 500 status or another
// message is not a success.
const QByteArray kSuccess = R"({"message":"success","data":null})";

class UserAnalysisTest : public CloudTest {
protected:
    void SetUp() override
    {
        CloudTest::SetUp();
        UserAnalysisTool::resetShared();
        // Consent is on for every test unless the test turns it off, as the consent test does.
        UsageConsent::setAllowed(true);
        // Each upload endpoint answers success unless the test replaces its reply.
        for (const char *path : {"addDevice", "eventsReported", "sizeRecord", "useDevice", "reportDevice"})
            server->setJson(QStringLiteral("POST"), api(QStringLiteral("/userAnalysis/") + QLatin1String(path)),
                            kSuccess);
    }
    void TearDown() override
    {
        // Reset again so that shared state from this test does not reach the next one.
        UserAnalysisTool::resetShared();
        CloudTest::TearDown();
    }

    QList<FakeCloudServer::Request> to(const char *path) const
    {
        return server->requestsTo(api(QString::fromLatin1(path)));
    }
    static bool trackArchiveExists()
    {
        // Checks the file on disk, which is not the same as readTrackArchive being empty.
        return QFile::exists(CBArchiver::shared().getPathWithFileName(QLatin1StringView(UserAnalysisTool::kTrackArchive)));
    }
};

} // namespace

TEST_F(UserAnalysisTest, FirstStartSendsTheHostRecordWithEmptyListsAndNoEvents)
{
    // With no event source given, the test shows that no eventsReported request is sent.
    UserAnalysisTool::uploadInfoWithVersionID(QLatin1String(UserAnalysisTool::kVersionRecordId), {});
    ASSERT_TRUE(waitFor([&] { return !to("/userAnalysis/addDevice").isEmpty(); }));
    const auto request = to("/userAnalysis/addDevice").first();
    const QMap<QString, QString> parts = partsOf(request);
    // Exactly these eleven part names, sorted by QMap, so any extra field fails the check.
    EXPECT_EQ(parts.keys(), (QStringList{"createTime", "deviceName", "operatingSystem", "resolutionRatio",
                                         "startUpCount", "startUpNum", "timeZone", "type", "useDurationNum",
                                         "useFrequencyNum", "versionId"}));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                    .match(parts["createTime"]).hasMatch());
    // The install's random key, never a hardware id; the same key the contacts use.
    EXPECT_FALSE(QUuid::fromString(parts["deviceName"]).isNull());
    EXPECT_EQ(parts["deviceName"], UserAnalysisTool::serialNumber());
    EXPECT_EQ(parts["operatingSystem"], QSysInfo::prettyProductName());
    // Width and height in digits joined by an x.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+x\\d+$")).match(parts["resolutionRatio"]).hasMatch());
    EXPECT_EQ(parts["startUpCount"], "0");
    EXPECT_EQ(parts["timeZone"], UserAnalysisTool::getTimeZone());
    EXPECT_FALSE(parts["type"].isEmpty());
    // The text of kVersionRecordId, sent as versionId.
    EXPECT_EQ(parts["versionId"], "1548869656362663937");
    // With no archive, the three lists are sent as empty strings, not as "[]".
    EXPECT_EQ(parts["startUpNum"], "");
    EXPECT_EQ(parts["useDurationNum"], "");
    EXPECT_EQ(parts["useFrequencyNum"], "");
    EXPECT_TRUE(to("/userAnalysis/eventsReported").isEmpty());
    // On the request layer's base; no token held, so no bearer header.
    EXPECT_EQ(request.path, api(QStringLiteral("/userAnalysis/addDevice")));
    EXPECT_FALSE(request.headers.contains("authorization"));
}

TEST_F(UserAnalysisTest, UsePeriodsAreListedPerPeriodAndPerDayAndOnlyTheSentOnesCleared)
{
    // A held token makes the request carry a bearer header, checked below.
    MenuHelper::shared().setAccess_token(QStringLiteral("TOKEN"));
    const QList<UserAnalysisTrackModel> stored{
        period("2024-05-01 09:00:00", "60", "8"), period("2024-05-01 10:00:00", "120", "8"),
        period("2024-05-01 11:00:00", "5", "7"), period("2024-05-02 10:00:00", "30", "9")};
    // Four periods over two dates, with three of them on 2024-05-01.
    ASSERT_TRUE(UserAnalysisTool::writeTrackArchive(stored));
    const UserAnalysisTrackModel late = period("2024-05-03 08:00:00", "1", "8");
    // A period that ends while the upload is under way is not lost with it.
    server->setHandler(QStringLiteral("POST"), api(QStringLiteral("/userAnalysis/addDevice")),
                       [&](const FakeCloudServer::Request &) {
                           // The archive is rewritten with one extra period while the upload is
                           // still under way.
                           UserAnalysisTool::writeTrackArchive(stored + QList{late});
                           FakeCloudServer::Reply r;
                           r.body = kSuccess;
                           return r;
                       });
    UserAnalysisTool::uploadInfoWithVersionID(QStringLiteral("7"), {});
    // Waits until only one record is left: the four sent periods are removed and the late one is
    // kept.
    ASSERT_TRUE(waitFor([&] { return UserAnalysisTool::readTrackArchive().size() == 1; }));
    EXPECT_EQ(UserAnalysisTool::readTrackArchive(), QList{late});

    const auto request = to("/userAnalysis/addDevice").first();
    EXPECT_EQ(request.headers.value("authorization"), "Bearer TOKEN");
    const QMap<QString, QString> parts = partsOf(request);
    // Every stored period in stored order, each written with count, day and timeZone.
    EXPECT_EQ(parts["useDurationNum"],
              R"([{"count":"60","day":"2024-05-01 09:00:00","timeZone":"8"},)"
              R"({"count":"120","day":"2024-05-01 10:00:00","timeZone":"8"},)"
              R"({"count":"5","day":"2024-05-01 11:00:00","timeZone":"7"},)"
              R"({"count":"30","day":"2024-05-02 10:00:00","timeZone":"9"}])");
    // Per day: the count, with the day and zone of that date's last period.
    EXPECT_EQ(parts["startUpNum"], R"([{"count":"3","day":"2024-05-01 11:00:00","timeZone":"7"},)"
                                   R"({"count":"1","day":"2024-05-02 10:00:00","timeZone":"9"}])");
    // useFrequencyNum carries the same per-day list as startUpNum.
    EXPECT_EQ(parts["useFrequencyNum"], parts["startUpNum"]);
}

TEST_F(UserAnalysisTest, PerDayGroupingMatchesTheDateAnywhereInTheDay)
{
    // An odd stored day that carries another date inside still counts for it.
    const QList<UserAnalysisTrackModel> days = UserAnalysisTool::perDayRecords(
        {period("2024-05-01 09:00:00", "1", "8"), period("x 2024-05-01", "1", "3")});
    // The first period's date, 2024-05-01, occurs in both days, which gives count 2 with the later
    // day and its zone 3; the odd record then forms a second row with count 1.
    ASSERT_EQ(days.size(), 2);
    EXPECT_EQ(days[0], period("x 2024-05-01", "2", "3"));
    EXPECT_EQ(days[1], period("x 2024-05-01", "1", "3"));
    // No periods give no rows.
    EXPECT_TRUE(UserAnalysisTool::perDayRecords({}).isEmpty());
}

TEST_F(UserAnalysisTest, AReplyThatIsNotSuccessDeletesNothing)
{
    struct Case {
        const char *name;
        FakeCloudServer::Reply reply;
    };
    FakeCloudServer::Reply refused;
    refused.body = R"({"message":"fail"})";
    FakeCloudServer::Reply serverError;
    serverError.status = 500;
    serverError.body = kSuccess;
    FakeCloudServer::Reply notJson;
    notJson.body = "success";
    // Three ways to fail: a refusing message, a 500 status even though the body says success, and
    // a body that is not JSON.
    const Case cases[] = {{"refused", refused}, {"500", serverError}, {"not json", notJson}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server->clearRequests();
        const QList<UserAnalysisTrackModel> stored{period("2024-05-01 09:00:00", "60", "8")};
        ASSERT_TRUE(UserAnalysisTool::writeTrackArchive(stored));
        server->setReply(QStringLiteral("POST"), api(QStringLiteral("/userAnalysis/addDevice")), c.reply);
        // Both endpoints fail, so neither the archive nor the event source may be touched.
        server->setReply(QStringLiteral("POST"), api(QStringLiteral("/userAnalysis/eventsReported")), c.reply);
        QList<QVariantMap> accepted;
        // The first function supplies the events and the second receives the ones the server
        // accepted.
        UserAnalysisTool::EventSource events{[] { return QList{event(120, "2024-05-01 09:00:00")}; },
                                             [&](const QList<QVariantMap> &sent) { accepted << sent; }};
        UserAnalysisTool::uploadInfoWithVersionID(QStringLiteral("7"), events);
        // Its answer handled: the archive is only touched after a success.
        ASSERT_TRUE(waitFor([&] { return !to("/userAnalysis/addDevice").isEmpty() && settled(); }));
        // Compared with the exact list written before the upload.
        EXPECT_EQ(UserAnalysisTool::readTrackArchive(), stored);
        EXPECT_TRUE(accepted.isEmpty());
    }
}

TEST_F(UserAnalysisTest, BrokenArchivesReadAsNone)
{
    const QString path = CBArchiver::shared().getPathWithFileName(QLatin1StringView(UserAnalysisTool::kTrackArchive));
    // An empty file, plain text, and 4096 bytes of 0xff.
    for (const QByteArray &bytes : {QByteArray(), QByteArray("garbage"), QByteArray(4096, '\xff')}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        EXPECT_TRUE(UserAnalysisTool::readTrackArchive().isEmpty());
    }
    // A start with a broken archive still sends its host record, with empty lists.
    UserAnalysisTool::uploadInfoWithVersionID(QStringLiteral("7"), {});
    ASSERT_TRUE(waitFor([&] { return !to("/userAnalysis/addDevice").isEmpty(); }));
    // Empty text, the same as when there is no archive at all.
    EXPECT_EQ(partsOf(to("/userAnalysis/addDevice").first())["useDurationNum"], "");
}

TEST_F(UserAnalysisTest, EventsGoOnePostPerIdAndOnlyAcceptedIdsAreHandedBack)
{
    server->setJson(QStringLiteral("POST"), api(QStringLiteral("/userAnalysis/eventsReported")), kSuccess);
    server->setHandler(QStringLiteral("POST"), api(QStringLiteral("/userAnalysis/eventsReported")),
                       [](const FakeCloudServer::Request &r) {
                           FakeCloudServer::Reply reply;
                           // Only incident 151 is refused; every other id gets the success body.
                           reply.body = partsOf(r)["incidentId"] == "151" ? QByteArray(R"({"message":"fail"})") : kSuccess;
                           return reply;
                       });
    // Ids 120, 151, 120, so there are two posts: one for 120 with two records and one for 151 with
    // one.
    const QList<QVariantMap> all{event(120, "2024-05-01 09:00:00"), event(151, "2024-05-01 09:00:01"),
                                 event(120, "2024-05-01 09:00:02")};
    QList<QVariantMap> accepted;
    int answers = 0;
    UserAnalysisTool::EventSource events{[&] { return all; },
                                         [&](const QList<QVariantMap> &sent) {
                                             accepted << sent;
                                             ++answers;
                                         }};
    UserAnalysisTool::eventsReportedWithVersionId(QStringLiteral("1548869656362663937"), events);
    ASSERT_TRUE(waitFor([&] {
        // answers == 1 means the accepted events are handed back in a single call, not once per
        // post.
        return to("/userAnalysis/eventsReported").size() == 2 && answers == 1 && settled();
    }));
    QMap<QString, QMap<QString, QString>> byId;
    for (const auto &r : to("/userAnalysis/eventsReported"))
        byId.insert(partsOf(r)["incidentId"], partsOf(r));
    ASSERT_EQ(byId.keys(), (QStringList{"120", "151"}));
    EXPECT_EQ(byId["120"]["versionId"], "1548869656362663937");
    // Both of 120's records, in their original order, inside one list.
    EXPECT_EQ(byId["120"]["buriedPointNum"], R"([{"count":"1","day":"2024-05-01 09:00:00","timeZone":"8"},)"
                                             R"({"count":"1","day":"2024-05-01 09:00:02","timeZone":"8"}])");
    EXPECT_EQ(byId["151"]["buriedPointNum"], R"([{"count":"1","day":"2024-05-01 09:00:01","timeZone":"8"}])");
    // Only the accepted id's records are handed back for removal.
    EXPECT_EQ(accepted, (QList{all[0], all[2]}));
}

TEST_F(UserAnalysisTest, WithoutConsentOnlyTheVersionLookupLeavesTheMachine)
{
    UsageConsent::setAllowed(false);
    // Records of an earlier run that was allowed do not outlive the refusal.
    ASSERT_TRUE(UserAnalysisTool::writeTrackArchive({period("2024-05-01 09:00:00", "60", "8")}));
    server->setJson(QStringLiteral("GET"), api(QStringLiteral("/versionManagement/platformList")),
                    R"({"message":"success","data":[{"id":12,"platform":"tabrino","deviceName":"Mac"}]})");
    server->setJson(QStringLiteral("GET"), api(QStringLiteral("/versionManagement/versionList")),
                    R"({"message":"success","data":{"records":[{"versionCode":"1.0.0"}]}})");

    // Each call from here to reportDevice would send something if consent were given.
    UserAnalysisTool::setStartTimeTrack();
    UserAnalysisTool::uploadInfoWithVersionID(QStringLiteral("7"), {[] { return QList{event(120, "2024-05-01 09:00:00")}; }, {}});
    UserAnalysisTool::uploadSizeRecord(QSizeF(50, 30));
    UserAnalysisTool::uploadUseDevice(QSizeF(50, 30));
    // A connected printer with vid and pid set, so reportDevice has a device to report.
    auto printer = std::make_shared<Product>();
    printer->setVid(QStringLiteral("2E3C"));
    printer->setPid(QStringLiteral("5750"));
    printer->setDeviceIsConnected(true);
    MenuHelper::shared().setConnectDevice(printer);
    bool reported = false;
    UserAnalysisTool::shared().reportDevice([&] { reported = true; });
    QString version;
    // The version lookup is the one request still allowed without consent.
    UserAnalysisTool::fetchVersiomnCallBack([&](const QString &v) { version = v; });
    // The uploads return at once without consent; what the lookup and the
    // report started has been handled.
    ASSERT_TRUE(waitFor([&] { return !version.isEmpty() && reported && settled(); }));
    UserAnalysisTool::setEndTimeTrack();

    QStringList paths;
    for (const auto &r : server->requests())
        paths << r.path;
    // Only these two paths, in this order; every request is listed, so any upload would show up
    // here.
    EXPECT_EQ(paths, (QStringList{api(QStringLiteral("/versionManagement/platformList")),
                                  api(QStringLiteral("/versionManagement/versionList"))}));
    // The archive is gone, even though a start and an end were tracked in this run.
    EXPECT_FALSE(trackArchiveExists());
}

TEST_F(UserAnalysisTest, OneEndRecordPerRunHoweverManyQuitRoadsPass)
{
    // An end without a start writes no file.
    UserAnalysisTool::setEndTimeTrack(); // no start: nothing to measure
    EXPECT_FALSE(trackArchiveExists());
    UserAnalysisTool::setStartTimeTrack();
    // Three ends after one start still leave a single record.
    for (int i = 0; i < 3; ++i)
        UserAnalysisTool::setEndTimeTrack();
    const QList<UserAnalysisTrackModel> records = UserAnalysisTool::readTrackArchive();
    ASSERT_EQ(records.size(), 1);
    // The run ended at once, so its count is 0.
    EXPECT_EQ(records[0].count, "0");
    EXPECT_EQ(records[0].timeZone, UserAnalysisTool::getTimeZone());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                    .match(records[0].day).hasMatch());
}

TEST_F(UserAnalysisTest, SizeAndDeviceUseRecordsCarryTheLabelAndPrinterButNoMac)
{
    struct Case {
        const char *name;
        std::optional<QSizeF> size;
        std::optional<qint64> productId;
        bool mm;
        const char *width, *high, *productText, *unit;
    };
    // Inches: 50.125 rounds to "50.13" and 29.999 to "30.00", and unit is "0". With millimetres
    // unit is "1", and no label sends "0.00" for both sides.
    const Case cases[] = {
        {"no label, no printer", std::nullopt, std::nullopt, true, "0.00", "0.00", "", "1"},
        {"inches, matched printer", QSizeF(50.125, 29.999), 17, false, "50.13", "30.00", "17", "0"},
    };
    auto printer = std::make_shared<Product>();
    printer->setSn(QStringLiteral("SN-1"));
    printer->setMAC(QStringLiteral("AA:BB:CC:DD:EE:FF"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server->clearRequests();
        MenuHelper::shared().setIsMmUnit(c.mm);
        // Set on the shared model directly; nullopt sends an empty productId.
        UserAnalysisTool::shared().sizeRecordModel().productId = c.productId;
        // A printer is connected only in the case that has a product id.
        MenuHelper::shared().setConnectDevice(c.productId ? printer : nullptr);
        UserAnalysisTool::uploadSizeRecord(c.size);
        UserAnalysisTool::uploadUseDevice(c.size);
        ASSERT_TRUE(waitFor([&] { return to("/userAnalysis/sizeRecord").size() == 1 && to("/userAnalysis/useDevice").size() == 1; }));
        const auto size = partsOf(to("/userAnalysis/sizeRecord").first());
        const auto use = partsOf(to("/userAnalysis/useDevice").first());
        EXPECT_EQ(size.keys(), (QStringList{"deviceName", "high", "platformId", "productId", "type", "unit", "width"}));
        EXPECT_EQ(size["deviceName"], UserAnalysisTool::serialNumber());
        EXPECT_EQ(size["width"], c.width);
        EXPECT_EQ(size["high"], c.high);
        EXPECT_EQ(size["productId"], c.productText);
        EXPECT_EQ(size["type"], "1");
        EXPECT_EQ(size["unit"], c.unit);
        EXPECT_EQ(size["platformId"], "4");
        // The useDevice parts are the size record's parts plus sn, which is "SN-1" only when the
        // printer is connected.
        QMap<QString, QString> withoutSn = use;
        EXPECT_EQ(withoutSn.take("sn"), c.productId ? "SN-1" : "");
        EXPECT_EQ(withoutSn, size);
        // The printer's MAC must not appear in any part of any request.
        for (const auto &r : server->requests())
            for (const auto &p : r.parts)
                EXPECT_FALSE(p.body.contains("AA:BB")) << p.name.toStdString();
    }
    // Puts back the millimetre setting, which is shared across tests.
    MenuHelper::shared().setIsMmUnit(true);
}

TEST_F(UserAnalysisTest, PlatformLookupKeepsTheLastMatchAndHandsOnTheNewestVersion)
{
    struct Case {
        const char *name;
        const char *platforms;
        const char *versions;
        const char *expected; // nullptr: nothing handed on
        std::optional<qint64> storedId;
    };
    // Only entries that match both platform and deviceName count, so the Win entry with id 5 is
    // skipped and the later match, 12, is stored. An empty version list still stores the id, and a
    // refused lookup stores nothing.
    const Case cases[] = {
        {"two matches, the later wins",
         R"({"message":"success","data":[{"id":11,"platform":"tabrino","deviceName":"Mac"},)"
         R"({"id":5,"platform":"tabrino","deviceName":"Win"},{"id":12,"platform":"tabrino","deviceName":"Mac"}]})",
         R"({"message":"success","data":{"records":[{"versionCode":"1.0"},{"versionCode":"9.9.9"}]}})", "9.9.9", 12},
        {"no match", R"({"message":"success","data":[{"id":5,"platform":"other","deviceName":"Mac"}]})",
         R"({"message":"success","data":{"records":[{"versionCode":"9.9.9"}]}})", nullptr, std::nullopt},
        {"empty version list", R"({"message":"success","data":[{"id":3,"platform":"tabrino","deviceName":"Mac"}]})",
         R"({"message":"success","data":{"records":[]}})", nullptr, 3},
        {"refused lookup", R"({"message":"fail","data":[{"id":3,"platform":"tabrino","deviceName":"Mac"}]})",
         R"({"message":"success","data":{"records":[{"versionCode":"9.9.9"}]}})", nullptr, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server->clearRequests();
        // An invalid QVariant clears the stored id, so each case starts with none.
        UserDefaults::standard().setObject(QVariant(), QStringLiteral("wdPlatformId"));
        server->setJson(QStringLiteral("GET"), api(QStringLiteral("/versionManagement/platformList")), c.platforms);
        server->setJson(QStringLiteral("GET"), api(QStringLiteral("/versionManagement/versionList")), c.versions);
        std::optional<QString> handed;
        UserAnalysisTool::fetchVersiomnCallBack([&](const QString &v) { handed = v; });
        // Settled: the lookup arrived and every transfer it started has been handled.
        ASSERT_TRUE(waitFor([&] { return !to("/versionManagement/platformList").isEmpty() && transfersHandled(); }));
        if (c.expected) {
            ASSERT_TRUE(handed.has_value());
            EXPECT_EQ(*handed, c.expected);
            const auto list = to("/versionManagement/versionList").first();
            // The list is asked for with the stored id, page 1 and a limit of 9999.
            EXPECT_EQ(list.query.value("platformId"), "12");
            EXPECT_EQ(list.query.value("page"), "1");
            EXPECT_EQ(list.query.value("limit"), "9999");
        } else {
            EXPECT_FALSE(handed.has_value());
        }
        const QVariant stored = UserDefaults::standard().objectForKey(QStringLiteral("wdPlatformId"));
        // A stored id exists exactly when the case expects one.
        EXPECT_EQ(stored.isValid(), c.storedId.has_value());
        if (c.storedId)
            EXPECT_EQ(stored.toLongLong(), *c.storedId);
    }
}

TEST(UserAnalysisTimes, TimeZoneIsWholeHoursOfTheSystemZoneAndTimesStayInShanghai)
{
    struct Case {
        const char *tz;
        const char *expected;
    };
    // Zones without daylight time, so the answer does not depend on the date.
    const Case cases[] = {{"Asia/Kolkata", "5"},      {"Asia/Shanghai", "8"},       {"Asia/Kathmandu", "5"},
                          {"America/Caracas", "-4"}, {"Pacific/Marquesas", "-9"}, {"UTC", "0"}};
    // Saved so that the process's zone can be put back after the loop.
    const QByteArray before = qgetenv("TZ");
    // Midnight UTC on 2024-05-01.
    const QDateTime moment(QDate(2024, 5, 1), QTime(0, 0), Qt::UTC);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tz);
        qputenv("TZ", c.tz);
        // tzset makes the C library read the changed TZ variable.
        tzset();
        // Kathmandu is +5:45 and gives "5"; Marquesas is -9:30 and gives "-9", because the hours
        // are cut toward zero.
        EXPECT_EQ(UserAnalysisTool::getTimeZone(), c.expected);
        // The same text in every zone: midnight UTC is 08:00 in Shanghai.
        EXPECT_EQ(UserAnalysisTool::formatterTimes(moment), "2024-05-01 08:00:00");
    }
    // An empty saved value means TZ was unset, so it is unset again.
    if (before.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", before);
    tzset();
    // The rule itself: whole minutes, then whole hours toward zero.
    EXPECT_EQ(UserAnalysisTool::timeZoneOfOffset(-(3 * 3600 + 30 * 60)), "-3");
    EXPECT_EQ(UserAnalysisTool::timeZoneOfOffset(5 * 3600 + 30 * 60), "5");
    EXPECT_EQ(UserAnalysisTool::timeZoneOfOffset(-59), "0");
}

TEST(UserAnalysisTexts, ListTextWritesEachRecordAsTheCompactJsonWriterDoes)
{
    // Escapes, control characters, non-ASCII text, values that are not text, and an empty map.
    const QList<QVariantMap> records{
        {{"day", "2024-05-01 09:00:00"}, {"count", "1"}, {"timeZone", "-3"}},
        {{"day", "quote \" backslash \\ slash / tab \t line \n bell \x07"}, {"count", "中文"}},
        {{"count", 5}, {"day", QVariant()}}, // not all texts: written by the JSON layer
        {}};
    QStringList expected;
    for (const QVariantMap &r : records)
        expected << String::convertToJsonData(r);
    // Each record is written by String::convertToJsonData, the records are joined by commas, and
    // the whole is wrapped in brackets; an empty list gives "[]".
    EXPECT_EQ(UserAnalysisTool::listText(records), "[" + expected.join(',') + "]");
    EXPECT_EQ(UserAnalysisTool::listText({}), "[]");
}
