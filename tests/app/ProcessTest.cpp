/*
 * Runs the built program as separate processes to check how it hands work to an already running
 * copy: a second start passes its file paths over a local socket and exits, and a malformed
 * message on that socket is dropped without stopping the first process. Each Binary test gets a
 * temporary folder with its own documents and runtime folders, which reach the child through
 * environment variables, along with the offscreen platform. Labels are written in-process through
 * HomePageVC before start, and whether the child opened one is read back from its preferences
 * file. The last test calls encode and decode directly.
 */
#include "platform/SingleInstance.h"
#include "document_window/HomePageVC.h"
#include "label/WdLabel.h"
#include "support/UiTest.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <sys/stat.h>

namespace {
// The path is fixed at build time from the build-directory macro, so the test runs the program
// built alongside it.
QString binary()
{
    return QStringLiteral(TABRINO_BINARY_DIR "/src/tabrino");
}

// The built program with a documents folder and runtime folder of its own.
class Binary : public ::testing::Test {
protected:
    void SetUp() override
    {
        // All other paths live under dir; without a valid temporary folder there is nothing to
        // point the child at, so the test stops here.
        ASSERT_TRUE(dir.isValid());
        home = dir.path() + "/home";
        runtime = dir.path() + "/run";
        QDir().mkpath(home);
        QDir().mkpath(runtime);
        ::chmod(QFile::encodeName(runtime).constData(), 0700);
        // A copy of the test's own environment, so the child keeps everything else it needs, with
        // only the documents folder, runtime folder and platform replaced.
        env = QProcessEnvironment::systemEnvironment();
        env.insert("TABRINO_HOME", home);
        env.insert("XDG_RUNTIME_DIR", runtime);
        // offscreen lets the child run without any display server.
        env.insert("QT_QPA_PLATFORM", "offscreen");
    }
    void TearDown() override
    {
        // A test that failed midway can leave either child running; killing it here keeps it from
        // outliving the temporary folder it uses.
        for (QProcess *p : {&first, &second}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
    }
    void start(QProcess &p, const QStringList &args)
    {
        p.setProcessEnvironment(env);
        // The child's stderr goes to the test's own stderr so its messages appear in the test log.
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(binary(), args);
        // An ASSERT in a void helper returns only from start, not from the test; the caller's
        // later waits then fail.
        ASSERT_TRUE(p.waitForStarted(TestEnv::kPatienceMs)) << p.errorString().toStdString();
    }
    QString writeLabel(const QString &name)
    {
        const QString path = dir.path() + "/" + name + ".kvl";
        // A page made only to build a 50 by 30 label and save it; it is destroyed when the helper
        // returns.
        HomePageVC page;
        page.createLabelWithName("Label", "", 50, 30, 0, 0, false);
        bool done = false;
        // done is read straight after the call, so a callback that runs later, or reports failure,
        // leaves it false and fails the expectation.
        page.editLabel()->saveInfoToPath(path, [&](bool ok, const QString &) { done = ok; });
        EXPECT_TRUE(done);
        return path;
    }
    // The program's preferences list the path among the recent labels.
    bool recent(const QString &path)
    {
        QFile config(home + "/config.plist");
        // A plain byte search over the whole file: true once the UTF-8 path appears anywhere,
        // false while the file does not exist yet.
        return config.open(QIODevice::ReadOnly) && config.readAll().contains(path.toUtf8());
    }

    QTemporaryDir dir;
    QString home, runtime;
    QProcessEnvironment env;
    QProcess first, second;
};
} // namespace

TEST_F(Binary, OpensItsFileTakesASecondStartsFileAndEndsWithStatusZero)
{
    ASSERT_TRUE(QFileInfo(binary()).isExecutable()) << binary().toStdString();
    const QString a = writeLabel("Shelf");
    const QString b = writeLabel("Parcel");
    start(first, {a});
    // Twenty seconds, as the first start has to bring up the whole program before the file is
    // recorded.
    ASSERT_TRUE(UiTest::waitFor([&] { return recent(a); }, 20000)) << "the first file was not opened";

    // A second start hands its file over and ends; one process remains.
    start(second, {b});
    // The second process must end by itself; a hang means it did not reach the first.
    ASSERT_TRUE(second.waitForFinished(TestEnv::kPatienceMs));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    ASSERT_TRUE(UiTest::waitFor([&] { return recent(b); }, 20000)) << "the handed-over file was not opened";

    // Nothing unsaved: SIGTERM ends it through the quit road with status 0.
    ::kill(pid_t(first.processId()), SIGTERM);
    // Exit code 0 with a normal exit shows the signal went through the program's own quit rather
    // than ending it abruptly.
    ASSERT_TRUE(first.waitForFinished(TestEnv::kPatienceMs));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
}

TEST_F(Binary, ASocketOfAnotherInstanceIsNotTakenOverByAMalformedMessage)
{
    start(first, {});
    // The program listens on its private socket (named from the user and
    // the documents folder, inside the 0700 runtime folder).
    ASSERT_TRUE(UiTest::waitFor([&] {
        // QDir::System is needed for entryList to list socket files at all.
        return !QDir(runtime).entryList({"tabrino-*"}, QDir::System).isEmpty();
    }, 20000));
    // The runtime folder belongs to this test alone, so the first match is the program's socket.
    const QString socketPath = runtime + "/" + QDir(runtime).entryList({"tabrino-*"}, QDir::System).first();
    // A message claiming more than the limit is cut off unanswered.
    QLocalSocket peer;
    peer.connectToServer(socketPath);
    ASSERT_TRUE(peer.waitForConnected(TestEnv::kPatienceMs));
    // The magic bytes of a real message and a declared size, with no body after it; the program
    // must drop the connection rather than wait for the body.
    QByteArray bogus("TBR1");
    bogus.append("\x7f\xff\xff\xff", 4);
    peer.write(bogus);
    peer.waitForBytesWritten(2000);
    // Either the socket is already closed or the program closes it within five seconds; the byte
    // count then shows no reply came back.
    EXPECT_TRUE(peer.state() == QLocalSocket::UnconnectedState || peer.waitForDisconnected(5000));
    EXPECT_EQ(peer.bytesAvailable(), 0);
    // The program still runs and still takes a proper hand-over.
    EXPECT_EQ(first.state(), QProcess::Running);
    // A start without files still has to hand over and exit with 0.
    start(second, {});
    ASSERT_TRUE(second.waitForFinished(TestEnv::kPatienceMs));
    EXPECT_EQ(second.exitCode(), 0);
    ::kill(pid_t(first.processId()), SIGTERM);
    ASSERT_TRUE(first.waitForFinished(TestEnv::kPatienceMs));
    EXPECT_EQ(first.exitCode(), 0);
}

TEST(HandOverMessage, LimitsAreCheckedBeforeReading)
{
    // A non-ASCII path with a space must come back unchanged.
    const QStringList paths{"/home/u/a.kvl", QString::fromUtf8("/home/u/标签 2.kvl")};
    EXPECT_EQ(SingleInstance::decode(SingleInstance::encode(paths)), paths);
    // An empty list decodes to an empty list, not to a refusal.
    EXPECT_EQ(SingleInstance::decode(SingleInstance::encode({})), QStringList{});

    const QByteArray good = SingleInstance::encode({"/a.kvl"});
    struct Case {
        const char *what;
        QByteArray message;
    };
    // One past kMaxPathBytes; ASCII characters make the character count and the byte count equal.
    QByteArray longPath = SingleInstance::encode({QString(SingleInstance::kMaxPathBytes + 1, 'x')});
    QStringList many;
    // i runs from 0 to kMaxPaths inclusive, so many holds kMaxPaths + 1 paths, one past the limit.
    for (int i = 0; i <= SingleInstance::kMaxPaths; ++i)
        many << "/x.kvl";
    QByteArray wrongLength = good;
    // Raises one byte of a valid message by one; the case named below expects decode to refuse it.
    wrongLength[7] = char(wrongLength[7] + 1);
    for (const Case &c : {Case{"truncated", good.left(good.size() - 1)}, Case{"trailing bytes", good + "x"},
                          Case{"other magic", "XXXX" + good.mid(4)}, Case{"declared length differs", wrongLength},
                          Case{"path too long", longPath}, Case{"too many paths", SingleInstance::encode(many)},
                          Case{"empty", QByteArray()}})
        EXPECT_FALSE(SingleInstance::decode(c.message).has_value()) << c.what;
}
