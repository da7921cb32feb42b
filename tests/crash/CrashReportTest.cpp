/*
 * Checks how pending crash reports are sent to the cloud service. Each report is uploaded as a
 * multipart file, then registered with the address the upload returned, and deleted only once both
 * steps answer success. The CrashReports fixture makes a crashReports folder under the documents
 * folder and points the shared report tool at it. It also turns usage consent on and sets a token
 * before each test, and clears the folder and consent afterwards. Reports are written as files
 * with backdated modification times, so the test can check the order they are sent in. sendPending
 * runs the tool's send up to its completion callback, and the fake server's canned replies decide
 * which step succeeds.
 */
#include "cloud/CloudTestFixture.h"

#include "cloud/CloudStartup.h"
#include "cloud/CrashReportTool.h"
#include "cloud/UsageConsent.h"
#include "platform/CrashHandler.h"
#include "platform/Paths.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

class CrashReports : public CloudTest {
protected:
    void SetUp() override
    {
        // The base set-up runs before this fixture touches Paths or the server. The token "T1" set
        // below is the one each upload's Bearer header is checked against.
        CloudTest::SetUp();
        folder = Paths::documentsFolder() + "/crashReports";
        QDir().mkpath(folder);
        CrashReportTool::shared().setReportFolder(folder);
        UsageConsent::setAllowed(true);
        MenuHelper::shared().setAccess_token("T1");
    }
    void TearDown() override
    {
        // Clearing the folder before the base tear-down keeps the shared tool from pointing at
        // this test's folder in a later test.
        CrashReportTool::shared().setReportFolder({});
        UsageConsent::setAllowed(false);
        CloudTest::TearDown();
    }
    QString addReport(int slot, const QByteArray &text, int ageSeconds)
    {
        // The slot number only names the file. The order of sending follows the age, so slot 3
        // aged 120 s goes before slot 0 aged 10 s.
        const QString path = folder + QString("/report-%1.crash").arg(slot);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        // The bytes are flushed before the time is set, so a later write on close cannot move the
        // modification time again.
        f.flush();
        f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
        return path;
    }
    // Runs the send of the pending reports to its end.
    void sendPending()
    {
        bool done = false;
        // The callback only flips done. waitFor keeps the event loop turning until it runs, and
        // the assertion fails if the send never completes.
        CrashReportTool::shared().handleCCrashReportWrap([&] { done = true; });
        ASSERT_TRUE(waitFor([&] { return done; }));
    }
    void answerUpload(const QByteArray &address)
    {
        // Every upload gets the same success reply with address as its data, so each registration
        // can be checked against that one address.
        server->setJson("POST", api("/crashLogs/uploadFile"),
                        R"({"code":200,"message":"success","data":")" + address + R"("})");
    }
    void answerLog(const QByteArray &json) { server->setJson("POST", api("/crashLogs/logReport"), json); }

    QString folder;
};

} // namespace

// Each pending report, oldest first: the file upload part by part, then the
// registration with the stored file's address; accepted reports are removed
// and "1.crash" holds the last text sent.
TEST_F(CrashReports, PendingReportsReachTheServiceAndAreRemovedOnceAccepted)
{
    const QString older = addReport(3, "signal: 11 (SIGSEGV)\nolder\n", 120);
    const QString newer = addReport(0, "signal: 6 (SIGABRT)\nnewer\n", 10);
    answerUpload("https://files.example/crash/U1");
    answerLog(R"({"code":200,"message":"success"})");
    sendPending();

    const auto uploads = server->requestsTo(api("/crashLogs/uploadFile"));
    ASSERT_EQ(uploads.size(), 2);
    QByteArrayList bodies;
    for (const auto &u : uploads) {
        EXPECT_EQ(u.method, "POST");
        EXPECT_TRUE(u.headers.value("content-type").startsWith("multipart/form-data"));
        EXPECT_EQ(u.headers.value("authorization"), QByteArray("Bearer T1"));
        ASSERT_EQ(u.parts.size(), 1);
        EXPECT_EQ(u.parts[0].name, "file");
        EXPECT_EQ(u.parts[0].fileName, "filenameCrash.crash");
        EXPECT_EQ(u.parts[0].contentType, "crash");
        bodies << u.parts[0].body;
    }
    // Request order is by age: the 120 s old report comes before the 10 s old one, even though its
    // file name sorts later.
    EXPECT_EQ(bodies, (QByteArrayList{"signal: 11 (SIGSEGV)\nolder\n", "signal: 6 (SIGABRT)\nnewer\n"}));

    const auto logs = server->requestsTo(api("/crashLogs/logReport"));
    ASSERT_EQ(logs.size(), 2);
    for (const auto &l : logs) {
        // Each registration carries the upload's address, platform "4", and a field named "md5"
        // that must hold a date and time such as 2024-01-31 09:05:00.
        EXPECT_EQ(l.form.value("logsUrl"), "https://files.example/crash/U1");
        EXPECT_EQ(l.form.value("platformId"), "4");
        EXPECT_TRUE(QRegularExpression(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$)").match(l.form.value("md5")).hasMatch())
            << l.form.value("md5").toStdString();
    }
    EXPECT_FALSE(QFile::exists(older));
    EXPECT_FALSE(QFile::exists(newer));
    // 1.crash holds the newer report because it was sent last.
    EXPECT_EQ(TestEnv::fileBytes(Paths::documentsFolder() + "/1.crash"), QByteArray("signal: 6 (SIGABRT)\nnewer\n"));
}

// A failed upload, an upload not answered "success", or a registration not
// answered "success" keeps the report for the next start.
TEST_F(CrashReports, ReportIsKeptUntilTheServiceAcceptsIt)
{
    struct Case {
        const char *name;
        FakeCloudServer::Reply upload;
        FakeCloudServer::Reply log;
        // registrations is the expected number of logReport requests: 0 when the upload fails,
        // because registration is never tried, and 1 when the upload succeeds but registration
        // fails.
        int registrations;
    };
    const auto json = [](int status, const QByteArray &body) {
        FakeCloudServer::Reply r;
        r.status = status;
        r.body = body;
        return r;
    };
    const FakeCloudServer::Reply stored = json(200, R"({"message":"success","data":"https://files.example/U"})");
    const FakeCloudServer::Reply accepted = json(200, R"({"message":"success"})");
    FakeCloudServer::Reply dropped;
    // drop closes the connection without any answer.
    dropped.drop = true;
    const Case cases[] = {
        {"upload refused by the server", json(500, R"({"message":"error"})"), accepted, 0},
        {"upload not a success", json(200, R"({"message":"fail","data":"https://files.example/U"})"), accepted, 0},
        {"upload without an address", json(200, R"({"message":"success","data":null})"), accepted, 0},
        {"upload connection dropped", dropped, accepted, 0},
        {"registration not a success", stored, json(200, R"({"message":"fail"})"), 1},
        {"registration refused", stored, json(503, R"({"message":"busy"})"), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server->clearRequests();
        // Every round reuses slot 1, so the report kept by the previous round is written over and
        // one report is pending per case.
        const QString report = addReport(1, "signal: 7 (SIGBUS)\n", 30);
        server->setReply("POST", api("/crashLogs/uploadFile"), c.upload);
        server->setReply("POST", api("/crashLogs/logReport"), c.log);
        sendPending();
        // Qt sends again on a connection closed without an answer.
        EXPECT_GE(server->requestsTo(api("/crashLogs/uploadFile")).size(), 1);
        EXPECT_EQ(server->requestsTo(api("/crashLogs/logReport")).size(), c.registrations);
        // The bytes are unchanged, so the report was neither removed nor rewritten.
        EXPECT_EQ(TestEnv::fileBytes(report), QByteArray("signal: 7 (SIGBUS)\n"));
    }
}

// Without statistics allowed nothing goes out and the reports stay; an empty
// report is of no use and is dropped without a request.
TEST_F(CrashReports, NothingIsSentWithoutConsentAndEmptyReportsAreDropped)
{
    const QString report = addReport(2, "signal: 8 (SIGFPE)\n", 20);
    // Consent is switched off after the fixture turned it on, so sending is skipped.
    UsageConsent::setAllowed(false);
    sendPending();
    EXPECT_TRUE(server->requests().isEmpty());
    EXPECT_TRUE(QFile::exists(report));
    EXPECT_FALSE(QFile::exists(Paths::documentsFolder() + "/1.crash"));

    UsageConsent::setAllowed(true);
    // The kept report is removed, so the second half sees only the empty report.
    QFile::remove(report);
    const QString empty = addReport(4, "", 5);
    sendPending();
    EXPECT_TRUE(server->requests().isEmpty());
    EXPECT_FALSE(QFile::exists(empty));
}

// The launch step: 10 s after the login the pending report is sent.
TEST_F(CrashReports, LaunchSendsTheReportTenSecondsAfterTheLogin)
{
    const QString report = addReport(0, "signal: 4 (SIGILL)\n", 5);
    answerUpload("https://files.example/U2");
    answerLog(R"({"message":"success"})");
    QList<int> delays;
    CloudStartupHooks hooks;
    // The hook records every delay but runs only the 10000 ms task, and runs it at once. Other
    // delayed start-up tasks never run, so only the report send is exercised.
    hooks.delay = [&](int ms, std::function<void()> task) {
        delays << ms;
        if (ms == 10000)
            task();
    };
    CloudStartup::setUpNetWork(hooks);
    ASSERT_TRUE(waitFor([&] { return !QFile::exists(report); }));
    EXPECT_TRUE(delays.contains(10000));
    EXPECT_EQ(server->requestsTo(api("/crashLogs/logReport")).size(), 1);
}
