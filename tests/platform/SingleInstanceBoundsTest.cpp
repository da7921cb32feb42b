// The single-instance server under hostile local peers, and the private
// folders it and the documents live in.
#include "platform/Paths.h"
#include "platform/SingleInstance.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

int connectTo(const QString &name)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(name);
    if (fd < 0 || size_t(path.size()) >= sizeof address.sun_path) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // A full backlog answers EAGAIN: the server is given time to accept.
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0)
            return fd;
        if (errno != EAGAIN)
            break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ::close(fd);
    return -1;
}

qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.value(1).toLongLong() * ::sysconf(_SC_PAGESIZE);
}

mode_t modeOf(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 07777;
}

} // namespace

TEST(SingleInstance, FiveHundredPeersSendingAMebibyteEachStayBounded)
{
    TestEnv::freshHome();
    rlimit files {};
    getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < 2048 && files.rlim_max >= 2048) {
        files.rlim_cur = 2048;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    SingleInstance server;
    ASSERT_TRUE(server.listen());
    const QString name = SingleInstance::serverName();

    // Each peer announces the largest message and then sends a mebibyte;
    // every other one stops half-way through the message it announced and
    // holds its connection open.
    QByteArray announce = SingleInstance::encode({QStringLiteral("/a.kvl")}).left(4);
    const quint32 size = qToBigEndian(SingleInstance::kMaxMessageBytes);
    announce.append(reinterpret_cast<const char *>(&size), 4);
    const QByteArray payload = announce + QByteArray(1024 * 1024 - announce.size(), 'x');

    const qint64 before = residentBytes();
    struct Peer {
        int fd;
        qint64 sent;
        qint64 total;
    };
    std::vector<Peer> peers;
    for (int i = 0; i < 500; ++i) {
        const int fd = connectTo(name);
        ASSERT_GE(fd, 0) << i;
        peers.push_back({fd, 0, i % 2 ? qint64(SingleInstance::kMaxMessageBytes / 2) : qint64(payload.size())});
    }
    qint64 peakBuffered = 0;
    int peakPeers = 0;
    QElapsedTimer clock;
    clock.start();
    bool sending = true;
    while (sending && clock.elapsed() < TestEnv::kPatienceMs) {
        sending = false;
        for (Peer &p : peers) {
            if (p.fd < 0 || p.sent >= p.total)
                continue;
            const ssize_t n = ::send(p.fd, payload.constData() + p.sent, size_t(p.total - p.sent), MSG_NOSIGNAL);
            if (n > 0)
                p.sent += n;
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                ::close(p.fd); // dropped by the server
                p.fd = -1;
                continue;
            }
            sending = true;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        peakBuffered = std::max(peakBuffered, server.bufferedBytes());
        peakPeers = std::max(peakPeers, server.peerCount());
    }
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Stalled peers still hold places, never more than there are.
    EXPECT_GT(server.peerCount(), 0);
    EXPECT_LE(peakPeers, SingleInstance::kMaxPeers);
    EXPECT_LE(peakBuffered, qint64(SingleInstance::kMaxPeers) * (SingleInstance::kMaxMessageBytes + 8));
    EXPECT_LT(residentBytes() - before, qint64(64) * 1024 * 1024);
    for (Peer &p : peers)
        if (p.fd >= 0)
            ::close(p.fd);

    // Once they are gone a real second start is heard again.
    QSignalSpy received(&server, &SingleInstance::filesReceived);
    bool handed = false;
    std::thread second([&] {
        SingleInstance client;
        handed = client.handOver({QStringLiteral("/labels/b.kvl")}, 5000) == SingleInstance::HandOver::Taken;
    });
    UiTest::waitFor([&] { return !received.isEmpty(); });
    second.join();
    EXPECT_TRUE(handed);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.first().first().toStringList(), QStringList{QStringLiteral("/labels/b.kvl")});
}

TEST(PrivateFolders, DocumentsAndRuntimeFoldersAreTheUsersAlone)
{
    const QString home = TestEnv::freshHome();
    const QByteArray oldHome = qgetenv("TABRINO_HOME");
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");

    // A new documents folder is made 0700; an own one left open is closed.
    for (const bool existing : {false, true}) {
        const QString documents = home + (existing ? "/open" : "/new") + "/Tabrino";
        if (existing) {
            ASSERT_TRUE(QDir().mkpath(documents));
            ::chmod(QFile::encodeName(documents).constData(), 0755);
        }
        qputenv("TABRINO_HOME", documents.toUtf8());
        Paths::resetForTesting();
        EXPECT_EQ(Paths::documentsFolder(), documents);
        EXPECT_EQ(modeOf(documents), 0700u) << existing;
    }

    // The runtime folder is taken only when it is a real folder of ours, else
    // the program's private temporary folder.
    const QString own = home + "/run-open";
    ASSERT_TRUE(QDir().mkpath(own));
    ::chmod(QFile::encodeName(own).constData(), 0755);
    const QString link = home + "/run-link";
    ASSERT_TRUE(QFile::link(own, link));
    const QString file = home + "/run-file";
    ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
    const QString temporary = Paths::temporaryFolder();
    struct Case {
        QString runtime;
        QString expected;
    };
    QList<Case> cases = {
        {own, own}, {link, temporary}, {file, temporary}, {QStringLiteral("relative/run"), temporary},
        {QString(), temporary},
    };
    if (::geteuid() == 0) { // only root can give a folder to another user
        const QString foreign = home + "/run-foreign";
        ASSERT_TRUE(QDir().mkpath(foreign));
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
        ::chmod(QFile::encodeName(foreign).constData(), 0777);
        cases.append({foreign, temporary});
    }
    for (const Case &c : cases) {
        if (c.runtime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", c.runtime.toUtf8());
        EXPECT_EQ(SingleInstance::runtimeFolder(), c.expected) << c.runtime.toStdString();
        EXPECT_EQ(modeOf(SingleInstance::runtimeFolder()), 0700u) << c.runtime.toStdString();
        EXPECT_TRUE(SingleInstance::serverName().startsWith(c.expected + "/")) << c.runtime.toStdString();
    }
    qputenv("TABRINO_HOME", oldHome);
    if (oldRuntime.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
    Paths::resetForTesting();
}

// A first instance that is busy is still the one instance: with every place
// taken by silent peers, or with its window's thread not back at its loop
// yet, a second start waits and hands its files over; nothing takes the
// socket from it.
TEST(SingleInstance, ASecondStartWhileTheFirstIsBusyHandsItsFilesToTheFirst)
{
    TestEnv::freshHome();
    SingleInstance first;
    ASSERT_TRUE(first.listen());
    const QString name = SingleInstance::serverName();
    QSignalSpy received(&first, &SingleInstance::filesReceived);
    const auto secondStart = [](const QString &path, SingleInstance::HandOver *answer) {
        return std::thread([path, answer] {
            SingleInstance second;
            *answer = second.handOver({path});
        });
    };

    // Every place taken by peers that never speak (dropped after a while).
    std::vector<int> silent;
    for (int i = 0; i < SingleInstance::kMaxPeers; ++i)
        silent.push_back(connectTo(name));
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.peerCount() == SingleInstance::kMaxPeers; }, 30000));
    SingleInstance::HandOver answer = SingleInstance::HandOver::NoInstance;
    std::thread second = secondStart(QStringLiteral("/labels/busy.kvl"), &answer);
    // Meanwhile nothing else takes the socket of the running instance.
    SingleInstance intruder;
    EXPECT_FALSE(intruder.listen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !received.isEmpty(); }, 60000));
    second.join();
    EXPECT_EQ(answer, SingleInstance::HandOver::Taken);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.takeFirst().first().toStringList(), QStringList{QStringLiteral("/labels/busy.kvl")});
    for (int fd : silent)
        ::close(fd);

    // The window's thread away from its loop: the second start connects and
    // waits until the first is back.
    second = secondStart(QStringLiteral("/labels/frozen.kvl"), &answer);
    pollfd pending{int(first.listeningSocket()), POLLIN, 0};
    ASSERT_EQ(::poll(&pending, 1, 30000), 1); // the second start is knocking; nothing answers yet
    EXPECT_TRUE(QTest::qWaitFor([&] { return !received.isEmpty(); }, 60000));
    second.join();
    EXPECT_EQ(answer, SingleInstance::HandOver::Taken);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.first().first().toStringList(), QStringList{QStringLiteral("/labels/frozen.kvl")});
    EXPECT_TRUE(first.isListening());
}
