#include "label/WdLabel.h"
#include "document/WdRect.h"
#include "document_window/HomePageVC.h"
#include "elements/WdText.h"
#include "platform/UserDefaults.h"
#include "context/MenuHelper.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"

#include <QProcess>
#include <csignal>
#include <cstdio>

namespace {
std::unique_ptr<WdLabel> bigLabel(int texts)
{
    auto label = WdLabel::initWithName("Big", "", 100, 80, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    for (int i = 0; i < texts; ++i) {
        auto text = std::make_shared<WdText>();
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
    return label ? int(label->children_().size()) : -1;
}
} // namespace

// Killing a save at any moment leaves the file whole: the old text or the new.
TEST(KilledSave, FileAlwaysReadsBackWhole)
{
    const QByteArray child = qgetenv("TABRINO_SAVE_LOOP");
    if (!child.isEmpty()) {
        // The child: saves two sizes of a large label over the file until killed.
        const QString path = QString::fromLocal8Bit(child);
        auto a = bigLabel(400), b = bigLabel(250);
        for (int i = 0;; ++i) {
            WdLabel &label = i % 2 ? *b : *a;
            label.saveInfoToPath(path, [](bool, const QString &) {});
            std::printf("saved\n");
            std::fflush(stdout);
        }
    }
    const QString home = TestEnv::freshHome();
    const QString path = home + "/big.kvl";
    {
        auto good = bigLabel(120);
        bool ok = false;
        good->saveInfoToPath(path, [&](bool saved, const QString &) { ok = saved; });
        ASSERT_TRUE(ok);
        MenuHelper::shared().setEditLabel(nullptr);
    }
    ASSERT_EQ(childrenIn(path), 120);
    for (int delay : {0, 3, 17, 41, 97}) {
        QProcess saver;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TABRINO_SAVE_LOOP", path);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        saver.setProcessEnvironment(env);
        saver.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=KilledSave.FileAlwaysReadsBackWhole"});
        ASSERT_TRUE(saver.waitForStarted());
        // Wait until it is saving, then let it run a little into the next save.
        ASSERT_TRUE(UiTest::waitFor([&] { return saver.readAllStandardOutput().contains("saved") || saver.state() != QProcess::Running; }, 20000));
        QTest::qWait(delay);
        ::kill(pid_t(saver.processId()), SIGKILL);
        ASSERT_TRUE(saver.waitForFinished(5000));
        const int n = childrenIn(path);
        EXPECT_TRUE(n == 400 || n == 250) << "after " << delay << " ms the file holds " << n << " elements";
    }
}
