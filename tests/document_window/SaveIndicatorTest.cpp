// A save with PDF pages shows the window's loading indicator and takes it
// away however the save ends.
#include "document/WdPDF.h"
#include "document/file/DzPDF.h"
#include "document/WdRect.h"
#include "document_window/HomePageVC.h"
#include "elements/WdText.h"
#include "platform/AtomicFile.h"
#include "ui/WdLoadingView.h"
#include "label/WdLabel.h"
#include "platform/Paths.h"
#include "platform/UserDefaults.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/COLUIHelper.h"
#include "ui/LoadingIndicator.h"

#include <QChildEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// Counts loading indicators shown in a widget.
class IndicatorWatch : public QObject {
public:
    // The number of LoadingIndicator children polished inside the watched widget; the tests
    // compare it with 1 and set it back to 0 between cases.
    int shown = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Qt sends ChildPolished to a parent when one of its children is polished; only children
        // that cast to LoadingIndicator are counted.
        if (event->type() == QEvent::ChildPolished
            && qobject_cast<LoadingIndicator *>(static_cast<QChildEvent *>(event)->child()))
            ++shown;
        // Returning false passes every event on, so watching never changes how the window behaves.
        return false;
    }
};

class SaveIndicator : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = TestEnv::freshHome();
        UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
        // Only the message, the second argument, goes into `alerts`, so a test can tell whether a
        // failed save reported something.
        COLUIHelper::setPresenter([this](const QString &, const QString &m, const QString &) { alerts << m; });
        window = std::make_unique<QWidget>();
        window->resize(900, 700);
        window->show();
        // Indicators are counted on the window, because the indicator shows over the page's window
        // and not on the page itself.
        window->installEventFilter(&watch);
    }
    void TearDown() override
    {
        // The page is deleted before its parent window, so the window's destructor doesn't delete
        // it a second time after the unique_ptr already has.
        page.reset();
        window.reset();
        // The presenter lambda captures `this`, so it is cleared before the fixture goes away.
        COLUIHelper::setPresenter({});
    }

    // A page whose label holds three PDF pages.
    void pageWithThreePdfPages()
    {
        page = std::make_unique<HomePageVC>(window.get());
        page->createLabelWithName("Pages", "", 60, 40, 0, 0, false);
        page->resize(800, 600);
        page->show();
        const QString folder = Paths::documentsFolder() + QStringLiteral("/PdfTempImagePath");
        ASSERT_TRUE(QDir().mkpath(folder));
        QStringList markers;
        for (int i = 0; i < 3; ++i) {
            // Each image is saved under its name plus ".png", and the same names become the PDF
            // contents, so every page refers to a file that exists.
            const QString name = QStringLiteral("PDF TEMP IMAGE INDEX3:%1").arg(i);
            QImage picture(40, 30, QImage::Format_RGB32);
            // Hues 0, 100 and 200 give each of the three pictures a different colour.
            picture.fill(QColor::fromHsv(i * 100, 200, 200));
            ASSERT_TRUE(picture.save(folder + u'/' + name + QStringLiteral(".png")));
            markers << name;
        }
        auto element = std::make_shared<WdPDF>();
        element->setIsCreated(true);
        page->editLabel()->addChild(element);
        auto pages = std::make_shared<DzPDF>();
        pages->setPdfContents(markers);
        page->editLabel()->setPdf(pages);
    }

    QString home;
    QStringList alerts;
    // `watch` is declared before `window`, so it outlives the widget it filters.
    IndicatorWatch watch;
    std::unique_ptr<QWidget> window; // the indicator shows over the page's window
    std::unique_ptr<HomePageVC> page;
};

} // namespace

TEST_F(SaveIndicator, ShownWhileSavingAndGoneOnEveryEnd)
{
    struct Case {
        const char *file;
        bool written;
    };
    // "blocker" is a file, so nothing can be written below it.
    const Case cases[] = {{"pages.kvl", true}, {"blocker/pages.kvl", false}};
    QFile blocker(home + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (const Case &c : cases) {
        // Each pass makes a new page, and assigning to `page` deletes the one from the pass
        // before.
        pageWithThreePdfPages();
        alerts.clear();
        const QString path = home + "/" + c.file;
        page->editLabel()->setSystemDire(path);
        bool completed = false;
        page->saveLabelSelf([&] { completed = true; });
        // The wait ends once exactly one indicator has been shown and Window::currentLoading()
        // reports none, or after 10 s.
        ASSERT_TRUE(UiTest::waitFor([&] { return watch.shown == 1 && !Window::currentLoading(); }, 10000)) << c.file;
        // A save that writes runs the completion, leaves the file and raises no alert; the blocked
        // one does none of the first two and raises at least one alert.
        EXPECT_EQ(completed, c.written) << c.file;
        EXPECT_EQ(QFile::exists(path), c.written) << c.file;
        EXPECT_EQ(alerts.isEmpty(), c.written) << c.file;
        watch.shown = 0;
    }
}

TEST_F(SaveIndicator, GoneWhenThePageClosesDuringTheSave)
{
    pageWithThreePdfPages();
    page->editLabel()->setSystemDire(home + "/closed.kvl");
    page->saveLabelSelf();
    ASSERT_TRUE(UiTest::waitFor([&] { return watch.shown == 1; }, 10000));
    // The page is deleted after the indicator appears, while the save may still be running, and
    // the indicator must still go away.
    page.reset();
    EXPECT_TRUE(UiTest::waitFor([] { return !Window::currentLoading(); }, 10000));
}

// A large label is written off the window's thread: the window keeps
// answering meanwhile, and once the save takes a moment its progress shows
// over the window until the save ends, the file whole.
TEST_F(SaveIndicator, ALargeLabelSavesUnderItsProgressWhileTheWindowAnswers)
{
    page = std::make_unique<HomePageVC>(window.get());
    page->createLabelWithName("Large", "", 60, 40, 0, 0, false);
    page->resize(800, 600);
    page->show();
    auto text = std::make_shared<WdText>();
    text->setRect(WdRect::rectWithX(1, 1, 30, 10));
    text->setContent(QString(WdLabel::kLargeSaveChars, u'w') + QStringLiteral("end"));
    page->editLabel()->addChild(text, true);
    text->setIsCreated(true);
    const QString path = home + "/large.kvl";
    page->editLabel()->setSystemDire(path);

    // The writing thread waits at the new file until the progress shows.
    std::mutex lock;
    std::condition_variable shown;
    bool seen = false;
    // Only the Opened step on a thread other than the application's waits, for up to two minutes,
    // until `seen` is set; this keeps the file unwritten until the progress has shown.
    AtomicFile::setStepObserver([&](AtomicFile::Step step, const QString &) {
        if (step != AtomicFile::Step::Opened || QThread::currentThread() == qApp->thread())
            return;
        std::unique_lock held(lock);
        shown.wait_for(held, std::chrono::minutes(2), [&] { return seen; });
    });
    // The text of the first visible WdLoadingView that has a text label, or an empty string once
    // none is visible.
    const auto progress = [&]() -> QString {
        for (const WdLoadingView *view : window->findChildren<WdLoadingView *>())
            if (view->isVisible() && view->textLabel())
                return view->textLabel()->text();
        return {};
    };
    bool saved = false;
    page->saveLabelSelf([&] { saved = true; });
    // `saved` is still false just after the call, which shows that the save did not finish before
    // returning.
    EXPECT_FALSE(saved);
    EXPECT_TRUE(UiTest::waitFor([&] { return progress().startsWith("Saving the label… "); }, 60000));
    {
        // `seen` is set under the lock and every waiter is woken, which lets the writing thread go
        // on past Opened.
        std::lock_guard held(lock);
        seen = true;
        shown.notify_all();
    }
    ASSERT_TRUE(UiTest::waitFor([&] { return saved; }, 120000));
    // The observer is cleared before the checks, so later saves don't stop at Opened.
    AtomicFile::setStepObserver({});
    EXPECT_TRUE(UiTest::waitFor([&] { return progress().isEmpty(); }));
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_FALSE(page->editLabel()->needSave());
    // Reading the file back checks that it holds one text element whose content ends in "end", the
    // tail of the large string.
    auto written = WdLabel::initWithPath(path);
    ASSERT_TRUE(written);
    ASSERT_EQ(written->children_().size(), 1);
    EXPECT_TRUE(qobject_cast<WdText *>(written->children_().first().get())->content().value_or("").endsWith("end"));
}
