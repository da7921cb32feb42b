// The one writer of files: a write cut short (a full disk, simulated with the
// file-size limit, which makes write() fail as a full disk would, without
// root) leaves the old file whole and hands the system's reason back.
#include "platform/AtomicFile.h"
#include "support/TestEnv.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Files of the folder other than the one named: leftovers of a failed write.
QStringList others(const QString &folder, const QString &name)
{
    QStringList list = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    list.removeAll(name);
    return list;
}

// Writes over 4 KiB fail while it lives, with EFBIG instead of a signal.
class FileSizeLimit {
public:
    FileSizeLimit()
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = m_old;
        small.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_old {};
    void (*m_handler)(int) = nullptr;
};

} // namespace

TEST(AtomicFile, FailedWritesKeepTheOldFileAndSayWhy)
{
    const QString home = TestEnv::freshHome();
    const QByteArray old = "the user's good file";
    const QByteArray big(12000, 'x');
    const QString efbig = QString::fromLocal8Bit(std::strerror(EFBIG));
    const QString eisdir = QString::fromLocal8Bit(std::strerror(EISDIR));

    struct Case {
        const char *what;
        std::function<bool(const QString &path, QString *reason)> write;
        QString reason; // the system's words expected in the reason
        bool limited;
    } cases[] = {
        {"whole file on a full disk",
         [&](const QString &path, QString *reason) { return AtomicFile::write(path, big, reason); }, efbig, true},
        {"in pieces, the disk full half-way",
         [&](const QString &path, QString *reason) {
             AtomicFile::Writer w(path);
             bool ok = w.open();
             for (int i = 0; ok && i < 12; ++i)
                 ok = w.append(QByteArray(1000, char('a' + i)));
             ok = ok && w.commit();
             *reason = w.errorString();
             return ok;
         },
         efbig, true},
        {"a device for a data stream",
         [&](const QString &path, QString *reason) {
             AtomicFile::Device d(path);
             if (!d.open())
                 return false;
             QDataStream out(&d);
             out << big;
             const bool ok = out.status() == QDataStream::Ok && d.commit();
             *reason = d.reason();
             return ok;
         },
         efbig, true},
        {"the path is a folder",
         [&](const QString &path, QString *reason) { return AtomicFile::write(path + "/sub", old, reason); }, eisdir,
         false},
    };
    for (const Case &c : cases) {
        const QString folder = home + "/" + QString::fromLatin1(c.what).replace(' ', '_');
        ASSERT_TRUE(QDir().mkpath(folder + "/label.kvl/sub")) << c.what;
        const QString path = folder + "/label.kvl";
        if (c.limited) {
            QDir(path).removeRecursively();
            ASSERT_TRUE(AtomicFile::write(path, old)) << c.what;
        }
        QString reason;
        bool ok = false;
        {
            std::optional<FileSizeLimit> limit;
            if (c.limited)
                limit.emplace();
            ok = c.write(path, &reason);
        }
        EXPECT_FALSE(ok) << c.what;
        EXPECT_TRUE(reason.contains(c.reason)) << c.what << ": " << reason.toStdString();
        if (c.limited)
            EXPECT_EQ(contents(path), old) << c.what;
        EXPECT_EQ(others(folder, QStringLiteral("label.kvl")), QStringList()) << c.what;
    }
}

TEST(AtomicFile, ReplacesWholeAndKeepsTheFileMode)
{
    const QString home = TestEnv::freshHome();
    const QString path = home + "/deep/er/file.bin";
    ASSERT_TRUE(AtomicFile::write(path, "first"));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    AtomicFile::Writer w(path);
    ASSERT_TRUE(w.open());
    ASSERT_TRUE(w.append("sec"));
    EXPECT_EQ(contents(path), "first"); // nothing shows before the commit
    ASSERT_TRUE(w.append("ond"));
    ASSERT_TRUE(w.commit());
    EXPECT_EQ(contents(path), "second");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(others(QFileInfo(path).absolutePath(), "file.bin"), QStringList());

    // A writer given up (or destroyed) leaves no trace.
    {
        AtomicFile::Writer dropped(path);
        ASSERT_TRUE(dropped.open());
        ASSERT_TRUE(dropped.append("third"));
    }
    EXPECT_EQ(contents(path), "second");
    EXPECT_EQ(others(QFileInfo(path).absolutePath(), "file.bin"), QStringList());
}

// A save killed with SIGKILL leaves its new file beside the label; the next
// save of the label removes it, but never the new file of a save that is
// still running (in another process) or a file that only looks alike.
TEST(AtomicFile, TheNextWriteRemovesTheNewFileOfAWriterThatDied)
{
    const QString home = TestEnv::freshHome();
    const QString path = home + "/label.kvl";
    ASSERT_TRUE(AtomicFile::write(path, "good"));
    for (const char *name : {"label.kvl.notes.txt", "label.kvl.NEW1.new", "other.kvl.abc.new"})
        ASSERT_TRUE(AtomicFile::write(home + "/" + name, "unrelated"));

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AtomicFile::Writer writer(path);
        const bool ok = writer.open() && writer.append("half a label");
        (void)!::write(ready[1], ok ? "y" : "n", 1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(answer, 'y');
    const auto newFiles = [&] {
        QStringList list = others(home, QStringLiteral("label.kvl"));
        list.removeIf([](const QString &n) { return !n.startsWith("label.kvl.") || n == "label.kvl.NEW1.new"
                                                     || !n.endsWith(".new"); });
        return list;
    };
    ASSERT_EQ(newFiles().size(), 1);

    // The other save is still running: its file stays.
    ASSERT_TRUE(AtomicFile::write(path, "second"));
    EXPECT_EQ(newFiles().size(), 1);

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(newFiles().size(), 1); // nothing removes it by itself
    ASSERT_TRUE(AtomicFile::write(path, "third"));
    EXPECT_EQ(newFiles(), QStringList());
    EXPECT_EQ(contents(path), "third");
    for (const char *name : {"label.kvl.notes.txt", "label.kvl.NEW1.new", "other.kvl.abc.new"})
        EXPECT_EQ(contents(home + "/" + name), "unrelated") << name;
}
