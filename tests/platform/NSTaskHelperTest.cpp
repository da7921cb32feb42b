#include "platform/NSTaskHelper.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kFailure = QString::fromLatin1(NSTaskHelper::kFailure);

QString runSh(const QString &script, int timeoutMs = 10000)
{
    return NSTaskHelper::runTaskWithLaunchPath(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script},
                                              timeoutMs);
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
    const QString notExecutable = dir.filePath(QStringLiteral("tool"));
    QFile f(notExecutable);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\necho hi\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);

    for (const QString &path : {dir.filePath(QStringLiteral("missing")), notExecutable, QString()}) {
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(NSTaskHelper::runTaskWithLaunchPath(path, {}), kFailure) << qPrintable(path);
        EXPECT_LT(timer.elapsed(), 2000);
    }
}

TEST(NSTaskHelper, ToolPastItsLimitIsKilled)
{
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(runSh(QStringLiteral("echo started; exec sleep 30"), 500), kFailure);
    EXPECT_LT(timer.elapsed(), 5000);
}
