/*
 * Checks the stores under the fresh home that `TestEnv::freshHome` makes. `Paths` must point the
 * documents folder at that home and keep the temporary folder owner-only. `UserDefaults` writes
 * each change to its file, and `reload` reads the file back, so the checks prove that values
 * reached the disk. `SerialQueue` must run tasks in order off the main thread, and
 * `MainQueue::async` must bring work back to it.
 */
#include "platform/Paths.h"
#include "platform/SerialQueue.h"
#include "platform/UserDefaults.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(Paths, DocumentsFolderFollowsTheOverrideAndTemporaryFolderIsPrivate)
{
    const QString home = TestEnv::freshHome();
    EXPECT_EQ(Paths::documentsFolder(), home);
    const QString tmp = Paths::temporaryFolder();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(tmp).constData(), &st), 0);
    // Only the permission bits are compared; the file-type bits of st_mode are masked off.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(UserDefaults, WritesThroughAndSurvivesABrokenFile)
{
    const QString home = TestEnv::freshHome();
    auto &d = UserDefaults::standard();
    d.setObject(QStringLiteral("de"), QStringLiteral("appLanguage"));
    // The key is a file path with a space, so keys are not limited to plain names.
    d.setObject(qlonglong(1699999999), QStringLiteral("/tmp/x/label 1.kvl"));
    d.reload();
    EXPECT_EQ(d.stringForKey("appLanguage"), "de");
    EXPECT_EQ(d.integerForKey("/tmp/x/label 1.kvl"), 1699999999);

    // A truncated file reads as empty and is replaced whole by the next write.
    QFile f(Paths::userDefaultsFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The plist is cut off inside a key, which makes the file unreadable.
    f.write("<?xml version=\"1.0\"?><plist><dict><key>appLang");
    f.close();
    d.reload();
    EXPECT_FALSE(d.hasKey("appLanguage"));
    // The next write after the broken read must still be saved and read back after `reload`.
    d.setObject(true, QStringLiteral("WdIsCrashKey"));
    d.reload();
    EXPECT_TRUE(d.boolForKey("WdIsCrashKey"));
    d.removeObjectForKey("WdIsCrashKey");
    d.reload();
    EXPECT_FALSE(d.hasKey("WdIsCrashKey"));
}

TEST(SerialQueue, RunsTasksInOrderOffTheMainThreadAndHandsBack)
{
    SerialQueue q(QStringLiteral("com.kovi.savePdf.serialQueue"));
    EXPECT_EQ(q.label(), "com.kovi.savePdf.serialQueue");
    QList<int> order;
    // The flag starts true and is ANDed in every task, so one task on the main thread makes it
    // false.
    bool offMain = true;
    for (int i = 0; i < 50; ++i)
        q.async([&, i] {
            order << i;
            offMain = offMain && !MainQueue::isMainThread();
        });
    // An empty sync task returns only after the 50 earlier async tasks have run, because the queue
    // is serial, so `order` is complete when it is checked.
    q.sync([] {});
    QList<int> expected;
    for (int i = 0; i < 50; ++i)
        expected << i;
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(offMain);

    bool handedBack = false;
    // The queue task posts work to the main queue, and `waitFor` runs the main loop until that
    // work runs there.
    q.async([&] { MainQueue::async([&] { handedBack = MainQueue::isMainThread(); }); });
    EXPECT_TRUE(UiTest::waitFor([&] { return handedBack; }));
}
