#include "platform/NSTaskHelper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

const QString kFailure = QString::fromLatin1(NSTaskHelper::kFailure);

QString runSh(const QString &script, int timeoutMs = 10000)
{
    return NSTaskHelper::runTaskWithLaunchPath(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script},
                                              timeoutMs);
}

// Whether a process with exactly these arguments runs now.
bool processRuns(const QByteArrayList &arguments)
{
    const QByteArray wanted = arguments.join('\0') + '\0';
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs);
    for (const QString &pid : pids) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll() == wanted)
            return true;
    }
    return false;
}

} // namespace

TEST(NSTaskHelper, StatusAndOutputDecideTheAnswer)
{
    struct Case {
        const char *script;
        QString expected;
    };
    const Case cases[] = {
        {"echo out; echo err >&2; exit 1", kFailure},
        {"echo out; echo err >&2", QStringLiteral("out\nerr\n")},
        {"printf 'Grüße'", QStringLiteral("Grüße")},
        {"printf '\\377\\376ab'", QString()},   // not UTF-8
        {"kill -9 $$", kFailure},               // killed by a signal
        {"exit 0", QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(runSh(QString::fromUtf8(c.script)), c.expected) << c.script;
}

TEST(NSTaskHelper, LargeOutputComesWholeWithBothStreamsInOrder)
{
    // 1 MiB on stdout, a marker on stderr between its halves: far past a pipe's buffer.
    const QString script = QStringLiteral(
        "head -c 524288 /dev/zero | tr '\\0' a; echo middle >&2; head -c 524288 /dev/zero | tr '\\0' b");
    const QString out = runSh(script);
    ASSERT_EQ(out.size(), 1048576 + 7);
    EXPECT_EQ(out.indexOf(QStringLiteral("middle\n")), 524288);
    EXPECT_EQ(out.count(QLatin1Char('a')), 524288);
    EXPECT_EQ(out.count(QLatin1Char('b')), 524288);
    EXPECT_TRUE(out.endsWith(QLatin1Char('b')));
}

TEST(NSTaskHelper, ToolThatCannotStartFailsAtOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ran = dir.filePath(QStringLiteral("ran"));
    const QString notExecutable = dir.filePath(QStringLiteral("tool"));
    QFile f(notExecutable);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\ntouch '" + ran.toUtf8() + "'\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);

    // The answer comes when the start fails, not at the limit: a day here,
    // far past the test run's own time-out.
    constexpr int kADay = 24 * 3600 * 1000;
    for (const QString &path : {dir.filePath(QStringLiteral("missing")), notExecutable, QString()})
        EXPECT_EQ(NSTaskHelper::runTaskWithLaunchPath(path, {}, kADay), kFailure) << qPrintable(path);
    EXPECT_FALSE(QFile::exists(ran)) << "the tool that may not run did not run";
}

TEST(NSTaskHelper, ToolPastItsLimitIsKilled)
{
    // A tool that would run for a day, known by its argument.
    const QByteArray seconds = QByteArray::number(86400 + ::getpid() % 100000);
    EXPECT_EQ(runSh(QStringLiteral("echo started; exec sleep ") + QString::fromLatin1(seconds), 500), kFailure);
    // Gone by the time the answer comes.
    EXPECT_FALSE(processRuns({"sleep", seconds}));
}
