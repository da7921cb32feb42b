// A save with PDF pages shows the window's loading indicator and takes it
// away however the save ends.
#include "document/WdPDF.h"
#include "document/file/DzPDF.h"
#include "document_window/HomePageVC.h"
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

namespace {

// Counts loading indicators shown in a widget.
class IndicatorWatch : public QObject {
public:
    int shown = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildPolished
            && qobject_cast<LoadingIndicator *>(static_cast<QChildEvent *>(event)->child()))
            ++shown;
        return false;
    }
};

class SaveIndicator : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = TestEnv::freshHome();
        UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
        COLUIHelper::setPresenter([this](const QString &, const QString &m, const QString &) { alerts << m; });
        window = std::make_unique<QWidget>();
        window->resize(900, 700);
        window->show();
        window->installEventFilter(&watch);
    }
    void TearDown() override
    {
        page.reset();
        window.reset();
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
            const QString name = QStringLiteral("PDF TEMP IMAGE INDEX3:%1").arg(i);
            QImage picture(40, 30, QImage::Format_RGB32);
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
        pageWithThreePdfPages();
        alerts.clear();
        const QString path = home + "/" + c.file;
        page->editLabel()->setSystemDire(path);
        bool completed = false;
        page->saveLabelSelf([&] { completed = true; });
        ASSERT_TRUE(UiTest::waitFor([&] { return watch.shown == 1 && !Window::currentLoading(); }, 10000)) << c.file;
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
    page.reset();
    EXPECT_TRUE(UiTest::waitFor([] { return !Window::currentLoading(); }, 10000));
}
