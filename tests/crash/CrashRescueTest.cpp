#include "crash/CrashChild.h"

#include "context/MenuHelper.h"
#include "document/WdRect.h"
#include "document_window/HomePageVC.h"
#include "elements/WdText.h"
#include "label/WdLabel.h"
#include "platform/CrashHandler.h"
#include "platform/Paths.h"
#include "platform/UserDefaults.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <csignal>
#include <cstdlib>

namespace {

std::shared_ptr<WdText> textElement(const QString &content)
{
    auto text = std::make_shared<WdText>();
    const WdRectPtr r = WdRect::rectWithX(2, 2, 30, 5);
    text->setRect(r);
    text->setTranRect(r);
    text->setContent(content);
    text->setIsCreated(true);
    return text;
}

QStringList textsOf(const QString &path)
{
    QStringList texts;
    auto label = WdLabel::initWithPath(path);
    if (!label)
        return {QStringLiteral("<unreadable>")};
    for (const auto &child : label->children_()) {
        if (auto *text = qobject_cast<WdText *>(child.get()))
            texts << text->content().value_or(QString());
    }
    return texts;
}

void writeSavedLabel(const QString &path)
{
    auto label = WdLabel::initWithName("Mine", "", 50, 30, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    label->addChild(textElement(QStringLiteral("kept words")));
    bool done = false;
    label->saveInfoToPath(path, [&](bool ok, const QString &) { done = ok; });
    ASSERT_TRUE(done);
    MenuHelper::shared().setEditLabel(nullptr);
}

[[noreturn]] void crashWith(int sig)
{
    // Real faults where the processor makes them; SIGBUS is raised.
    switch (sig) {
    case SIGSEGV: {
        volatile int *nowhere = nullptr;
        *nowhere = 1;
        break;
    }
    case SIGFPE: {
        volatile int zero = 0;
        volatile int x = 7 / zero;
        (void)x;
        break;
    }
    case SIGILL:
        __builtin_trap();
    case SIGABRT:
        std::abort();
    default:
        std::raise(sig);
    }
    std::raise(sig);
    std::_Exit(99);
}

// The child: edits a label as a user would (one undo step), waits for the
// page to keep its text, then crashes.
void runChild()
{
    const QString home = qEnvironmentVariable("TABRINO_CRASH_HOME");
    qputenv("TABRINO_HOME", home.toUtf8());
    Paths::resetForTesting();
    UserDefaults::standard().reload();
    CrashHandler::Settings settings = CrashHandler::defaultSettings();
    settings.noRelaunchWithinMs = qEnvironmentVariableIntValue("TABRINO_CRASH_NO_RELAUNCH_MS");
    settings.faultInHandlerForTesting = qEnvironmentVariable("TABRINO_CRASH_FAULT_IN_HANDLER") == "1";
    ASSERT_TRUE(CrashHandler::install(settings));
    const QString kind = qEnvironmentVariable("TABRINO_CRASH_CASE");
    std::unique_ptr<HomePageVC> page;
    if (kind != QLatin1String("none")) {
        page = std::make_unique<HomePageVC>();
        if (kind == QLatin1String("saved")) {
            ASSERT_TRUE(page->loadLabelFromDocumentPath(qEnvironmentVariable("TABRINO_CRASH_OWN"), false));
        } else {
            page->createLabelWithName("Custom Label", "", 50, 30, 0, 0, false);
            page->editLabel()->addChild(textElement(QStringLiteral("first words")));
        }
        page->activate();
        page->reloadSaveStatus();
        auto *text = qobject_cast<WdText *>(page->editLabel()->children_().front().get());
        ASSERT_NE(text, nullptr);
        bool kept = false;
        QObject::connect(page.get(), &HomePageVC::rescueKept, [&] { kept = true; });
        text->setValueWithUndo(QStringLiteral("rescued words"), QStringLiteral("content"));
        ASSERT_TRUE(page->editLabel()->needSave());
        // Asked now, after the edit: whatever is kept from here on holds it
        // (an older text that finishes late is dropped).
        kept = false;
        page->keepRescueText();
        ASSERT_TRUE(QTest::qWaitFor([&] { return kept; }, 60000));
        ASSERT_TRUE(CrashHandler::hasRescue());
    }
    crashWith(qEnvironmentVariableIntValue("TABRINO_CRASH_SIGNAL"));
}

const char *signalName(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    case SIGABRT: return "SIGABRT";
    }
    return "?";
}

} // namespace

// Each signal, with a saved label, a label never saved and no label: the
// report names the signal, the rescued copy reads as the label at its last
// step, the user's own file is untouched byte for byte, without a label no
// user default changes, and the program starts again.
TEST(CrashRescue, EachSignalLeavesTheLabelAndStartsAgain)
{
    if (!qEnvironmentVariableIsEmpty("TABRINO_CRASH_CASE")) {
        runChild();
        FAIL() << "the child did not crash";
    }
    const int crashSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
    for (const char *kind : {"saved", "unsaved", "none"}) {
        for (int sig : crashSignals) {
            SCOPED_TRACE(std::string(kind) + " " + signalName(sig));
            const QString home = TestEnv::freshHome();
            const QString own = home + "/Mine.kvl";
            if (QByteArray(kind) == "saved")
                writeSavedLabel(own);
            const QByteArray ownBefore = TestEnv::fileBytes(own);
            const QByteArray defaultsBefore = TestEnv::fileBytes(Paths::userDefaultsFile());

            const CrashChild::Result r = CrashChild::run(home, {kind, sig}, own);
            ASSERT_TRUE(r.finished);
            // The relaunch replaced the crashed program: the script ended it.
            EXPECT_EQ(r.status, QProcess::NormalExit);
            EXPECT_EQ(r.exitCode, 0);
            EXPECT_TRUE(r.relaunched);

            const QStringList reports = CrashHandler::pendingReports(home + "/crashReports");
            ASSERT_EQ(reports.size(), 1);
            const QByteArray report = TestEnv::fileBytes(reports.first());
            EXPECT_TRUE(report.contains("signal: " + QByteArray::number(sig) + " (" + signalName(sig) + ")"))
                << report.constData();
            EXPECT_TRUE(report.contains("backtrace:\n"));

            EXPECT_EQ(TestEnv::fileBytes(own), ownBefore);

            const CrashHandler::Rescue rescue = CrashHandler::takeRescue(home + "/recovery");
            if (QByteArray(kind) == "none") {
                EXPECT_EQ(TestEnv::fileBytes(Paths::userDefaultsFile()), defaultsBefore);
                EXPECT_EQ(rescue.kind, CrashHandler::Rescue::None);
                EXPECT_EQ(QDir(home + "/recovery").entryList(QDir::Files), QStringList());
                continue;
            }
            ASSERT_EQ(rescue.kind, CrashHandler::Rescue::Ready) << rescue.reason.toStdString();
            if (QByteArray(kind) == "saved") {
                EXPECT_EQ(rescue.ownPath, own);
                EXPECT_EQ(rescue.copyPath, home + "/recovery/Mine.kvl");
            } else {
                EXPECT_EQ(rescue.ownPath, QString());
                EXPECT_EQ(rescue.copyPath, home + "/recovery/crash KVL.kvl");
            }
            EXPECT_EQ(textsOf(rescue.copyPath), QStringList{"rescued words"});
            EXPECT_EQ(QFileInfo(home + "/recovery").permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
        }
    }
}

// A run that crashes within its first seconds is not started again, so a
// crash at start cannot loop; the label is still rescued and the process
// ends by the signal.
TEST(CrashRescue, CrashSoonAfterStartIsNotRelaunched)
{
    const QString home = TestEnv::freshHome();
    const QString own = home + "/Mine.kvl";
    writeSavedLabel(own);
    const CrashChild::Result r = CrashChild::run(home, {"saved", SIGSEGV}, own, 60000);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.status, QProcess::CrashExit);
    EXPECT_FALSE(r.relaunched);
    EXPECT_EQ(CrashHandler::takeRescue(home + "/recovery").kind, CrashHandler::Rescue::Ready);
}

// A fault inside the handler ends the process at once: no rescue, no
// relaunch, the report written before it stays.
TEST(CrashRescue, FaultInsideTheHandlerEndsAtOnce)
{
    const QString home = TestEnv::freshHome();
    const QString own = home + "/Mine.kvl";
    writeSavedLabel(own);
    const CrashChild::Result r = CrashChild::run(home, {"saved", SIGABRT}, own, 0, true);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.status, QProcess::NormalExit);
    EXPECT_EQ(r.exitCode, 128 + SIGSEGV);
    EXPECT_FALSE(r.relaunched);
    EXPECT_EQ(CrashHandler::takeRescue(home + "/recovery").kind, CrashHandler::Rescue::None);
    EXPECT_EQ(CrashHandler::pendingReports(home + "/crashReports").size(), 1);
}

// At most five reports wait: a crash with five pending replaces the oldest.
TEST(CrashRescue, AtMostFiveReportsWait)
{
    const QString home = TestEnv::freshHome();
    const QString folder = home + "/crashReports";
    QDir().mkpath(folder);
    const QDateTime base = QDateTime::currentDateTime().addDays(-1);
    for (int i = 0; i < CrashHandler::kMaxPendingReports; ++i) {
        const QString path = folder + QString("/report-%1.crash").arg(i);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old report " + QByteArray::number(i));
        f.flush();
        // report-2 is the oldest.
        f.setFileTime(base.addSecs(i == 2 ? -600 : i * 60), QFileDevice::FileModificationTime);
    }
    const CrashChild::Result r = CrashChild::run(home, {"none", SIGSEGV}, QString());
    ASSERT_TRUE(r.finished);
    const QStringList reports = CrashHandler::pendingReports(folder);
    ASSERT_EQ(reports.size(), CrashHandler::kMaxPendingReports);
    EXPECT_TRUE(TestEnv::fileBytes(folder + "/report-2.crash").contains("signal: 11 (SIGSEGV)"));
    EXPECT_EQ(TestEnv::fileBytes(folder + "/report-0.crash"), QByteArray("old report 0"));
    // Oldest first: the new one comes last.
    EXPECT_EQ(reports.last(), folder + "/report-2.crash");
}
