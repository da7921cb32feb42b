// The update question on the main window: asked only for a newer version
// with a download page set; "更新" opens that page, "取消" opens nothing.
#include "CloudTestFixture.h"

#include "cloud/UserAnalysisTool.h"
#include "cloud/widgets/UpdateOffer.h"
#include "platform/UserDefaults.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

// Receives every URL that QDesktopServices passes to the https handler, so a test can see what
// would have been opened without a browser starting.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Holds each URL passed to open, in order; the tests expect it empty or holding exactly the
    // download page.
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

class UpdateOfferTest : public CloudTest {
protected:
    void SetUp() override
    {
        CloudTest::SetUp();
        UserAnalysisTool::resetShared();
        // Version 1.3 is the base every published version is compared with: 1.3.1 and 9.9.9 count
        // as newer, and 1.3.0 counts as the same.
        QApplication::setApplicationVersion(QStringLiteral("1.3"));
        window = std::make_unique<QMainWindow>();
        window->resize(800, 600);
        window->show();
        // The question is looked up as a child of this window, so the helper must know the window
        // before check() runs.
        MenuHelper::shared().setMainWindow(window.get());
        // From here on, any https URL the code opens goes to catcher.open instead of the desktop;
        // TearDown removes the handler before catcher is destroyed.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        UserDefaults::standard().setObject(QStringLiteral("https://example.org/tabrino/download"),
                                           UpdateOffer::kDownloadPageKey);
        // Both entries match, so the lookup stores the later id, 12, which the first test checks.
        server->setJson(QStringLiteral("GET"), api(QStringLiteral("/versionManagement/platformList")),
                        R"({"message":"success","data":[{"id":11,"platform":"tabrino","deviceName":"Mac"},)"
                        R"({"id":12,"platform":"tabrino","deviceName":"Mac"}]})");
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        // A question left open by a failing test is closed here, so it cannot carry over into the
        // next test.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox *>(w))
                w->close();
        // The helper is cleared before the window is destroyed, so it is not left holding a
        // deleted window.
        MenuHelper::shared().setMainWindow(nullptr);
        window.reset();
        CloudTest::TearDown();
    }
    void publish(const char *version)
    {
        // The version list puts an older 0.1 first and the given version last.
        server->setJson(QStringLiteral("GET"), api(QStringLiteral("/versionManagement/versionList")),
                        QByteArray(R"({"message":"success","data":{"records":[{"versionCode":"0.1"},{"versionCode":")")
                            + version + R"("}]}})");
    }
    // The question is a QMessageBox named COLUIHelperSheet whose parent chain leads to the main
    // window; null means none was asked.
    QMessageBox *question() const { return window->findChild<QMessageBox *>(QStringLiteral("COLUIHelperSheet")); }
    // Runs the check and waits until the lookup's answer has been handled.
    void check()
    {
        UpdateOffer::checkNewVersion();
        // Seeing the versionList request is not enough on its own: settled() must also hold, so
        // the reply has been acted on before anyone looks for the question.
        ASSERT_TRUE(waitFor([&] {
            return !server->requestsTo(api(QStringLiteral("/versionManagement/versionList"))).isEmpty() && settled();
        }));
    }

    std::unique_ptr<QMainWindow> window;
    UrlCatcher catcher;
};

} // namespace

TEST_F(UpdateOfferTest, NewerVersionAsksOnTheMainWindowAndUpdateOpensTheDownloadPage)
{
    publish("9.9.9");
    check();
    QMessageBox *box = question();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(UserDefaults::standard().objectForKey(QStringLiteral("wdPlatformId")).toLongLong(), 12);
    // Window-modal, so it blocks input to the main window only.
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(box->text(), DzLanguage::stringForKey(QStringLiteral("更新")));
    EXPECT_EQ(box->informativeText(), DzLanguage::stringForKey(QStringLiteral("有新版本等待您的更新，是否现在更新")));
    // This checks the English text itself, so an untranslated key fails here even when the line
    // above passes.
    EXPECT_EQ(box->informativeText(), "A new version is available. Would you like to update now?");
    const QList<QAbstractButton *> buttons = box->buttons();
    QStringList titles;
    for (QAbstractButton *b : buttons)
        titles << b->text();
    EXPECT_TRUE(titles.contains("Update") && titles.contains("Cancel")) << titles.join(',').toStdString();
    QAbstractButton *update = nullptr;
    for (QAbstractButton *b : buttons)
        if (b->text() == "Update")
            update = b;
    ASSERT_NE(update, nullptr);
    QTest::mouseClick(update, Qt::LeftButton);
    // The URL reaches catcher only through the https handler; the click gets up to 2000 ms.
    ASSERT_TRUE(waitFor([&] { return !catcher.opened.isEmpty(); }, 2000));
    EXPECT_EQ(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/tabrino/download"))});
}

TEST_F(UpdateOfferTest, CancelOpensNothing)
{
    // 1.3.1 is newer than 1.3 only by an extra part, which is still enough to ask the question.
    publish("1.3.1");
    check();
    // The QPointer becomes null once the box is deleted, and that is what the wait below watches
    // for.
    QPointer<QMessageBox> box = question();
    ASSERT_NE(box, nullptr);
    for (QAbstractButton *b : box->buttons())
        if (b->text() == "Cancel")
            QTest::mouseClick(b, Qt::LeftButton);
    // The answer is handled before the question closes and goes.
    ASSERT_TRUE(waitFor([&] { return box.isNull(); }));
    EXPECT_TRUE(catcher.opened.isEmpty());
}

TEST_F(UpdateOfferTest, NoQuestionForTheSameOrOlderVersionOrWithoutAUsablePage)
{
    struct Case {
        const char *name;
        const char *published;
        const char *page;
    };
    const Case cases[] = {
        {"same, written longer", "1.3.0", "https://example.org/d"},
        {"letters after the digits", "1.3b", "https://example.org/d"},
        {"older", "1.2.9", "https://example.org/d"},
        {"newer, no page", "9.9.9", ""},
        {"newer, plain http page", "9.9.9", "http://example.org/d"},
        {"newer, file page", "9.9.9", "file:///usr/bin/true"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that check() waits for this case's own versionList request rather than an
        // earlier one.
        server->clearRequests();
        // An empty string stands for no page; the http and file cases show that only an https page
        // leads to a question.
        UserDefaults::standard().setObject(QString::fromLatin1(c.page), UpdateOffer::kDownloadPageKey);
        publish(c.published);
        check();
        EXPECT_EQ(question(), nullptr);
        EXPECT_TRUE(catcher.opened.isEmpty());
    }
}

#include "UpdateOfferTest.moc"
