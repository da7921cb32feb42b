/*
 * Checks that killing a label save with SIGKILL at any observable step leaves the target file
 * holding exactly the old bytes or exactly the new ones. The test binary re-runs itself as a child
 * process, with two environment variables naming a step and a path. The child installs an
 * AtomicFile step observer that prints "at <step>" and then pauses forever at that step. The
 * parent waits for that line, kills the child, and compares the file with two reference saves.
 * bigLabel builds label content, childrenIn counts it back, and saved turns the save callback into
 * a bool.
 */
#include "label/WdLabel.h"
#include "document/WdRect.h"
#include "document_window/HomePageVC.h"
#include "elements/WdText.h"
#include "platform/AtomicFile.h"
#include "platform/UserDefaults.h"
#include "context/MenuHelper.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"

#include <QFile>
#include <QProcess>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {
// Builds a label of texts text elements on a 9-column grid. The label is registered as the edit
// label before any child is added.
std::unique_ptr<WdLabel> bigLabel(int texts)
{
    auto label = WdLabel::initWithName("Big", "", 100, 80, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    for (int i = 0; i < texts; ++i) {
        auto text = std::make_shared<WdText>();
        // Example for i = 20: i % 9 = 2 gives x = 21, and (20 / 9) % 70 = 2 gives y = 3.
        const WdRectPtr r = WdRect::rectWithX(1 + (i % 9) * 10, 1 + (i / 9) % 70, 9, 2);
        text->setRect(r);
        text->setTranRect(r);
        text->setContent(QString("element %1 with some words in it").arg(i));
        text->setIsCreated(true);
        label->addChild(text);
    }
    return label;
}

int childrenIn(const QString &path)
{
    auto label = WdLabel::initWithPath(path);
    // -1 marks a file that did not load as a label, which is distinct from a loaded label with 0
    // children.
    return label ? int(label->children_().size()) : -1;
}

// The text returned here is what the child prints and what it compares with the requested step, so
// it has to match the step names in the cases below.
const char *nameOf(AtomicFile::Step step)
{
    switch (step) {
    case AtomicFile::Step::Opened:
        return "opened";
    case AtomicFile::Step::Written:
        return "written";
    case AtomicFile::Step::Flushed:
        return "flushed";
    case AtomicFile::Step::Committed:
        return "committed";
    }
    return "?";
}

bool saved(WdLabel &label, const QString &path)
{
    bool ok = false;
    // ok is read as soon as saveInfoToPath returns, so this returns true only if the callback
    // reported success before that return.
    label.saveInfoToPath(path, [&](bool done, const QString &) { ok = done; });
    return ok;
}
} // namespace

// Killing a save at any point of the write leaves the file whole: the old
// text until the new one is renamed over it, the new text after. The saving
// child says on its output where it stands and waits there to be killed.
TEST(KilledSave, FileAlwaysReadsBackWhole)
{
    const QByteArray child = qgetenv("TABRINO_SAVE_STOP_AT");
    // A non-empty stop step means this process is the saver child launched further down.
    if (!child.isEmpty()) {
        const QString path = QString::fromLocal8Bit(qgetenv("TABRINO_SAVE_PATH"));
        AtomicFile::setStepObserver([child, path](AtomicFile::Step step, const QString &target) {
            // Only the requested step on the watched path stops the child; other files and steps
            // pass through.
            if (target != path || child != nameOf(step))
                return;
            std::printf("at %s\n", nameOf(step));
            // The flush gets the line into the parent's pipe before the child blocks.
            std::fflush(stdout);
            // The child stays at this step until the parent's SIGKILL ends it.
            for (;;)
                ::pause();
        });
        auto label = bigLabel(400);
        saved(*label, path);
        std::printf("not stopped\n");
        std::fflush(stdout);
        // Reached only if the step never fired. _Exit(3) skips cleanup, and the parent then sees
        // the process end without the line it expects.
        std::_Exit(3);
    }
    const QString home = TestEnv::freshHome();
    const QString path = home + "/big.kvl";
    {
        // Two reference saves: 120 elements at the target path give the "old" bytes, and 400
        // elements at a side path give the "new" ones.
        auto good = bigLabel(120);
        ASSERT_TRUE(saved(*good, path));
        auto next = bigLabel(400);
        ASSERT_TRUE(saved(*next, home + "/next.kvl"));
        // The edit label is cleared before these labels are destroyed at the end of the block.
        MenuHelper::shared().setEditLabel(nullptr);
    }
    const QByteArray old = TestEnv::fileBytes(path), next = TestEnv::fileBytes(home + "/next.kvl");
    ASSERT_EQ(childrenIn(path), 120);
    ASSERT_EQ(childrenIn(home + "/next.kvl"), 400);
    ASSERT_NE(old, next);

    struct Case {
        const char *step;
        bool renamed;
    };
    // Only once the Committed step is reached is the new text expected on disk. At every earlier
    // step the old text must still be there.
    for (const Case &c : {Case{"opened", false}, Case{"written", false}, Case{"flushed", false}, Case{"committed", true}}) {
        {
            // Rewrites the old bytes before each case, because the committed case leaves the new
            // ones behind.
            QFile restore(path);
            ASSERT_TRUE(restore.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(restore.write(old), old.size());
        }
        QProcess saver;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TABRINO_SAVE_STOP_AT", c.step);
        env.insert("TABRINO_SAVE_PATH", path);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        saver.setProcessEnvironment(env);
        // Runs this same binary, filtered to this test, so the child takes the stop-step branch
        // above.
        saver.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=KilledSave.FileAlwaysReadsBackWhole"});
        ASSERT_TRUE(saver.waitForStarted());
        QByteArray said;
        const QByteArray expected = QByteArray("at ") + c.step + "\n";
        ASSERT_TRUE(UiTest::waitFor([&] {
            said += saver.readAllStandardOutput();
            // Waiting also ends when the child exits, so a child that never stops doesn't use up
            // the 60 s. The next assertion then prints whatever it said.
            return said.contains(expected) || saver.state() != QProcess::Running;
        }, 60000)) << c.step;
        ASSERT_TRUE(said.contains(expected)) << c.step << ": " << said.toStdString();
        ::kill(pid_t(saver.processId()), SIGKILL);
        // SIGKILL cannot be caught, so the child runs no cleanup before the file is checked.
        ASSERT_TRUE(saver.waitForFinished(TestEnv::kPatienceMs));
        // Byte for byte one text or the other, never a mix.
        const QByteArray now = TestEnv::fileBytes(path);
        EXPECT_TRUE(now == (c.renamed ? next : old))
            << "killed when " << c.step << ": " << now.size() << " bytes, old " << old.size() << ", new " << next.size();
        EXPECT_EQ(childrenIn(path), c.renamed ? 400 : 120) << c.step;
    }
}
