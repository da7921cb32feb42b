/*
 * Tests HomePageVC and its tabs around opening, saving and notifying, with every alert, question
 * and save panel caught by the Page fixture. Alerts are kept as title|message in alerts, and each
 * question gets the fixture's answer, which is 1 unless a test changes it or installs its own
 * asker. Each save panel request is recorded and answered with home plus panelAnswer, or cancelled
 * when panelAnswer is empty. Label files come from writeLabel or are written as raw XML, and
 * bytes() lets a test prove that a file was left untouched. The plain TEST cases check static
 * helpers of the drop views and the save panel.
 */
#include "platform/AppDelay.h"
#include "app/widgets/KVTabVC.h"
#include "label/WdLabel.h"
#include "context/WdConfigHelper.h"
#include "document_window/HomePageVC.h"
#include "document/WdRect.h"
#include "elements/WdText.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "context/MenuHelper.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/COLUIHelper.h"
#include "ui/DragDropImageView.h"
#include "ui/SLDragView.h"
#include "ui/SLSavePanel.h"
#include "util/DzLanguage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QFile>
#include <QImage>
#include <QStackedWidget>
#include <sys/resource.h>
#include <csignal>
#include <cstring>

namespace {
// Builds a created text element at x 2 with a y of 2 plus i modulo 30, so any number of elements
// share thirty rows; rect and tranRect are set alike.
std::shared_ptr<WdText> textElement(int i)
{
    auto text = std::make_shared<WdText>();
    const WdRectPtr r = WdRect::rectWithX(2, 2 + (i % 30), 30, 5);
    text->setRect(r);
    text->setTranRect(r);
    text->setContent(QString("text element %1 of the label").arg(i));
    text->setIsCreated(true);
    return text;
}

class Page : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = TestEnv::freshHome();
        UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
        COLUIHelper::setPresenter([this](const QString &t, const QString &m, const QString &) { alerts << t + "|" + m; });
        COLUIHelper::setAsker([this](const QString &, const QString &, const QStringList &) { return answer; });
        SLSavePanel::setRunner([this](const SLSavePanel::Request &r, QWidget *) -> std::optional<SLSavePanel::Result> {
            requests << r;
            if (panelAnswer.isEmpty())
                return std::nullopt;
            return SLSavePanel::Result{{home + "/" + panelAnswer}, panelAnswer};
        });
    }
    void TearDown() override
    {
        window.reset();
        COLUIHelper::setPresenter({});
        COLUIHelper::setAsker({});
        SLSavePanel::setRunner({});
    }
    HomePageVC *newPage()
    {
        page = std::make_unique<HomePageVC>();
        // Each call replaces the previous page with a new 50 by 30 label named Custom Label.
        page->createLabelWithName("Custom Label", "", 50, 30, 0, 0, false);
        return page.get();
    }
    // A label with n texts saved at path.
    static void writeLabel(const QString &path, int texts)
    {
        // The label is the edit label while it is filled and saved, and the helper fails the test
        // if the save callback never reports success.
        auto label = WdLabel::initWithName("N", "", 60, 40, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
        for (int i = 0; i < texts; ++i)
            label->addChild(textElement(i));
        bool done = false;
        label->saveInfoToPath(path, [&](bool ok, const QString &) { done = ok; });
        ASSERT_TRUE(UiTest::waitFor([&] { return done; }));
        MenuHelper::shared().setEditLabel(nullptr);
    }
    static QByteArray bytes(const QString &path)
    {
        QFile f(path);
        // A missing or unreadable file yields an empty array, the same as an empty file does.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString home;
    QStringList alerts;
    int answer = 1;
    QString panelAnswer;
    QList<SLSavePanel::Request> requests;
    std::unique_ptr<HomePageVC> page;
    std::unique_ptr<QWidget> window;
};
} // namespace

TEST_F(Page, SaveAsWritesByTheChosenSuffix)
{
    struct Case { const char *answer; const char *written; const char *kind; };
    // The cases cover an upper-case suffix, a typed name with no suffix (which gets .kvl) and a
    // name starting with kvl that still ends in .png.
    const Case cases[] = {{"x.png", "x.png", "png"}, {"y.JPG", "y.JPG", "jpg"}, {"x.kvl", "x.kvl", "kvl"},
                          {"typed", "typed.kvl", "kvl"}, {"kvlist.png", "kvlist.png", "png"}};
    for (const Case &c : cases) {
        newPage();
        panelAnswer = c.answer;
        bool completed = false;
        page->saveAs([&] { completed = true; });
        const QString path = home + "/" + c.written;
        ASSERT_TRUE(QFile::exists(path)) << c.written;
        // Only a .kvl save counts as saving the label. It calls the completion, can be reopened
        // and enters the recent list. It also stores a number above 1700000000 under its path and
        // becomes the label's file.
        if (QString(c.kind) == "kvl") {
            EXPECT_TRUE(completed);
            EXPECT_NE(WdLabel::initWithPath(path), nullptr);
            EXPECT_TRUE(WdConfigHelper::recentlyUseLabelPathArr().contains(path));
            EXPECT_GT(UserDefaults::standard().objectForKey(path).toString().toLongLong(), 1700000000);
            EXPECT_EQ(page->editLabel()->systemDire().value_or(""), path);
        } else {
            EXPECT_FALSE(completed); // the label itself is still unsaved
            const QImage image(path);
            EXPECT_FALSE(image.isNull()) << c.written;
            // An image export has the size of the label's printedImage().
            EXPECT_EQ(image.size(), page->editLabel()->printedImage().size());
        }
    }
    // Every request offers kvl first, then the picture types.
    EXPECT_EQ(requests.last().allowedFileTypes, (QStringList{"kvl", "png", "jpg", "jpeg"}));
}

TEST_F(Page, SaveAsProposesTheNameTheTabShows)
{
    newPage();
    // panelAnswer is empty, so each panel is cancelled and only its proposed name is checked. That
    // name is first the file name, then the name the tab was renamed to for that file, and then
    // the label name once the file name is empty.
    page->editLabel()->setFileName("Shelf");
    page->saveAs();
    EXPECT_EQ(requests.last().nameFieldValue, "Shelf.kvl");
    WdConfigHelper::saveChangeNameByFilePath("Shelf", "Top shelf");
    page->saveAs();
    EXPECT_EQ(requests.last().nameFieldValue, "Top shelf.kvl");
    page->editLabel()->setFileName("");
    page->saveAs();
    EXPECT_EQ(requests.last().nameFieldValue, "Custom Label.kvl");
}

// The first Save As of a new label: the name typed into the save panel is
// the name inside the file it writes, not the label's old one.
TEST_F(Page, FirstSaveAsWritesTheTypedNameIntoTheFile)
{
    // An empty runner brings back the real QFileDialog, which whenModal drives.
    SLSavePanel::setRunner({}); // the real panel
    for (const char *language : {"en", "de"}) {
        SCOPED_TRACE(language);
        DzLanguage::setLanguage(QString::fromLatin1(language));
        newPage();
        WdLabel *label = page->editLabel();
        ASSERT_EQ(label->labelName().value_or(""), "Custom Label");
        QString typedInto;
        // The callback waits for a line edit inside the panel to hold focus. It then replaces the
        // field's text with a full path into home and presses Return, and typedInto records the
        // file-name part.
        UiTest::whenModal(page.get(), [&](QWidget *modal) {
            auto *panel = qobject_cast<QFileDialog *>(modal);
            // The panel's name field has the keyboard, without a click.
            QLineEdit *field = nullptr;
            EXPECT_TRUE(UiTest::waitFor([&] {
                field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
                return panel && field && panel->isAncestorOf(field);
            }));
            if (panel && field && panel->isAncestorOf(field)) {
                // Into the test's home, not the user's documents.
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(field, home + "/TAB2026XY");
                typedInto = QFileInfo(field->text()).fileName();
                QTest::keyClick(field, Qt::Key_Return);
            }
            // Whatever else is up (no name field with the keyboard) is closed.
            if (auto *dialog = qobject_cast<QDialog *>(modal); dialog && dialog->isVisible())
                dialog->reject();
        });
        bool completed = false;
        page->saveAs([&] { completed = true; });
        EXPECT_EQ(typedInto, "TAB2026XY");
        ASSERT_TRUE(UiTest::waitFor([&] { return completed; }));
        const QString path = label->systemDire().value_or("");
        // .kvl is added to the typed name, and the file holds the typed name as its label name.
        // The open label is renamed and no longer needs saving, and the file is removed so that
        // the next language starts anew.
        EXPECT_EQ(path, home + "/TAB2026XY.kvl");
        const auto written = WdLabel::initWithPath(path);
        ASSERT_TRUE(written);
        EXPECT_EQ(written->labelName().value_or(""), "TAB2026XY");
        EXPECT_EQ(label->labelName().value_or(""), "TAB2026XY");
        EXPECT_FALSE(label->needSave());
        QFile::remove(path);
    }
    DzLanguage::setLanguage(QString());
}

// A Save As that cannot write keeps the label's names.
TEST_F(Page, FailedSaveAsKeepsTheOldName)
{
    newPage();
    const QString fileName = page->editLabel()->fileName();
    // A folder that cannot be made: a file is in its place.
    QFile blocker(home + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    panelAnswer = "blocker/x.kvl";
    bool completed = false;
    page->saveAs([&] { completed = true; });
    // No completion call and exactly one alert; the label keeps its name and file name and has no
    // saved path.
    EXPECT_FALSE(completed);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(page->editLabel()->labelName().value_or(""), "Custom Label");
    EXPECT_EQ(page->editLabel()->fileName(), fileName);
    EXPECT_FALSE(page->editLabel()->systemDire().has_value() && !page->editLabel()->systemDire()->isEmpty());
}

// The panel has a translated title and starts in the documents folder, or
// in the folder of the file the label was saved to.
TEST_F(Page, SaveAsPanelHasATitleAndStartsInADocumentsOrTheLabelsFolder)
{
    newPage();
    page->saveAs();
    EXPECT_EQ(requests.last().title, DzLanguage::stringForKey(QStringLiteral("另存为")));
    EXPECT_NE(requests.last().title, QStringLiteral("另存为")); // English here
    EXPECT_EQ(requests.last().directory, SLSavePanel::startFolder());
    // The start folder must not simply be the process's working directory.
    EXPECT_NE(requests.last().directory, QDir::currentPath());

    QDir().mkpath(home + "/shelf");
    // Once the label has a saved path, the panel starts in that path's folder.
    page->editLabel()->setSystemDire(home + "/shelf/a.kvl");
    page->saveAs();
    EXPECT_EQ(requests.last().directory, home + "/shelf");
}

TEST_F(Page, SaveAsMovesTheLabelToItsNewFile)
{
    const QString original = home + "/orig.kvl";
    writeLabel(original, 1);
    const QByteArray before = bytes(original);
    page = std::make_unique<HomePageVC>();
    // Loaded with true, the label needs saving at once, and its first Save goes through the panel.
    ASSERT_TRUE(page->loadLabelFromDocumentPath(original, true));
    EXPECT_TRUE(page->editLabel()->needSave());
    panelAnswer = "copy.kvl";
    page->saveLabelSelf(); // a template asks for a new file
    ASSERT_EQ(requests.size(), 1);
    EXPECT_FALSE(page->editLabel()->isTemplate());
    EXPECT_EQ(page->editLabel()->systemDire().value_or(""), home + "/copy.kvl");
    page->editLabel()->setNeedSave(true);
    // The second Save writes copy.kvl without a panel, and orig.kvl keeps its bytes through both
    // saves.
    page->saveLabelSelf(); // now a plain save to the new file
    EXPECT_EQ(requests.size(), 1);
    EXPECT_EQ(bytes(original), before);
}

TEST_F(Page, CancelledSaveAsEndsWhatWaitedForIt)
{
    newPage();
    page->editLabel()->setNeedSave(true);
    answer = 0; // save
    panelAnswer.clear(); // cancel the panel
    bool completed = false;
    page->checkLabelNeedSave([&] { completed = true; });
    EXPECT_FALSE(completed);
}

TEST_F(Page, SaveCheckOfAnUnchangedLabelAsksNothing)
{
    newPage();
    int posts = 0;
    QObject owner;
    NotificationCenter::shared().addObserver(&owner, "SLSaveLabelNotic", [&](const Notification &) { ++posts; });
    bool completed = false;
    answer = 2;
    // An unchanged label asks no question, so answer 2 is never used. The completion runs,
    // SLSaveLabelNotic is posted exactly once and no panel opens.
    page->checkLabelNeedSave([&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(posts, 1);
    EXPECT_TRUE(requests.isEmpty());
}

TEST_F(Page, PdfLabelIsAnnouncedTwice)
{
    int creates = 0;
    QObject owner;
    NotificationCenter::shared().addObserver(&owner, "SLCreateLabelNotic", [&](const Notification &) { ++creates; });
    page = std::make_unique<HomePageVC>();
    // Making a PDF label posts SLCreateLabelNotic twice and leaves a label with gap type 0, a PDF
    // and unsaved changes.
    page->createPDFWithName("P", 100, 150, 0, false, 0, {"page1"});
    EXPECT_EQ(creates, 2);
    EXPECT_EQ(page->editLabel()->gapType(), 0);
    EXPECT_TRUE(page->editLabel()->needSave());
    EXPECT_NE(page->editLabel()->pdf(), nullptr);
}

TEST_F(Page, NotificationsReachOnlyTheSelectedPage)
{
    window = std::make_unique<QWidget>();
    auto *tabs = new KVTabVC(window.get());
    tabs->resize(1000, 700);
    window->show();
    // Two default tabs sit at pageAt(1) and pageAt(2). Only the second, created last, receives the
    // posts: every page notification name in order, and none of them reaches the first.
    tabs->createDefaultLabel();
    tabs->createDefaultLabel();
    QStringList first, second;
    QObject::connect(tabs->pageAt(1), &HomePageVC::pageNotification, [&](const QString &n) { first << n; });
    QObject::connect(tabs->pageAt(2), &HomePageVC::pageNotification, [&](const QString &n) { second << n; });
    for (const QString &name : HomePageVC::pageNotificationNames())
        NotificationCenter::shared().post(name);
    EXPECT_TRUE(first.isEmpty());
    EXPECT_EQ(second, HomePageVC::pageNotificationNames());
    second.clear();
    // The test selects the first tab and then deactivates page 2 and activates page 1 itself.
    tabs->tabView()->setCurrentIndex(1);
    tabs->pageAt(2)->deactivate();
    tabs->pageAt(1)->activate();
    NotificationCenter::shared().post("SLInsertLogoNotic");
    EXPECT_EQ(first, QStringList{"SLInsertLogoNotic"});
    EXPECT_TRUE(second.isEmpty());
    // Minimising hides the window; the selected page still listens.
    window->showMinimized();
    NotificationCenter::shared().post("SLInsertLogoNotic");
    EXPECT_EQ(first.size(), 2);
}

TEST_F(Page, RightBarSlidesOpenAndShut)
{
    newPage();
    page->resize(900, 600);
    page->show();
    EXPECT_EQ(page->rightView()->width(), 0);
    QElapsedTimer clock;
    clock.start();
    // rightBarIsOpen() turns true at once while the width is still below 234, and reaching the
    // full width takes at least 190 ms.
    page->expandRightBarView(true);
    EXPECT_TRUE(page->rightBarIsOpen());
    EXPECT_LT(page->rightBarWidth(), 234); // it slides, it does not jump
    ASSERT_TRUE(UiTest::waitFor([&] { return page->rightBarWidth() == 234; }, 1000));
    EXPECT_GE(clock.elapsed(), 190);
    EXPECT_TRUE(MenuHelper::shared().rightBarIsOpen());
    EXPECT_EQ(page->rightView()->width(), 234);
    int finished = 0;
    QObject::connect(page.get(), &HomePageVC::rightBarAnimationFinished, [&](bool) { ++finished; });
    // A second open request starts no animation, so rightBarAnimationFinished never fires.
    page->expandRightBarView(true); // already open: nothing moves
    ASSERT_TRUE(UiTest::waitForAnimations()); // one started would have ended
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(page->rightBarWidth(), 234);
    page->expandRightBarView(false);
    ASSERT_TRUE(UiTest::waitFor([&] { return page->rightBarWidth() == 0; }, 1000));
}

TEST_F(Page, BrokenFilesChangeNothing)
{
    window = std::make_unique<QWidget>();
    auto *tabs = new KVTabVC(window.get());
    window->show();
    // One default tab is open. Its edit label, the recent list and each file's bytes must all
    // survive every failed open.
    tabs->createDefaultLabel();
    WdLabel *current = MenuHelper::shared().editLabel();
    const QString good = home + "/good.kvl";
    writeLabel(good, 3);
    const QByteArray whole = bytes(good);
    WdConfigHelper::addRecentlyUseLabelPath(good);
    const QStringList recent = WdConfigHelper::recentlyUseLabelPathArr();

    struct Case { const char *name; QByteArray content; bool folder; bool missing; };
    // The version case finds the first version=" after the XML declaration, which skips the
    // declaration's own attribute. It then inserts 99 nine characters further on, right after the
    // opening quote, so a value of 1.6 would read 991.6.
    const Case cases[] = {
        {"empty.kvl", QByteArray(), false, false},
        {"truncated.kvl", whole.left(whole.size() / 2), false, false},
        {"root.kvl", "<?xml version=\"1.0\"?><NotALabel/>", false, false},
        {"version.kvl", QByteArray(whole).insert(whole.indexOf("version=\"", whole.indexOf("?>")) + 9, "99"), false, false},
        {"folder.kvl", QByteArray(), true, false},
        {"missing.kvl", QByteArray(), false, true},
    };
    for (const Case &c : cases) {
        const QString path = home + "/" + c.name;
        // folder.kvl is a directory and missing.kvl is never created; bytes() reads both as empty.
        if (c.folder)
            QDir().mkpath(path);
        else if (!c.missing) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        const QByteArray before = bytes(path);
        alerts.clear();
        EXPECT_FALSE(tabs->openDocument(path)) << c.name;
        ASSERT_EQ(alerts.size(), 1) << c.name;
        EXPECT_TRUE(alerts[0].contains(c.name)) << alerts[0].toStdString();
        EXPECT_EQ(tabs->documentCount(), 1) << c.name;
        EXPECT_EQ(MenuHelper::shared().editLabel(), current) << c.name;
        EXPECT_EQ(WdConfigHelper::recentlyUseLabelPathArr(), recent) << c.name;
        EXPECT_EQ(bytes(path), before) << c.name;
        EXPECT_EQ(QFileInfo::exists(path), !c.missing) << c.name;
    }
    EXPECT_TRUE(tabs->openDocument(good));
    EXPECT_EQ(tabs->documentCount(), 2);
    // Opening good a second time selects its tab instead of adding a new one.
    EXPECT_TRUE(tabs->openDocument(good)); // open already: its tab is selected
    EXPECT_EQ(tabs->documentCount(), 2);
}

TEST_F(Page, FailedSaveKeepsTheOldBytesAndTheChange)
{
    const QString path = home + "/keep.kvl";
    writeLabel(path, 1);
    const QByteArray before = bytes(path);
    page = std::make_unique<HomePageVC>();
    ASSERT_TRUE(page->loadLabelFromDocumentPath(path, false));
    // Two hundred more texts make the file larger than the old size plus 100 bytes, which is the
    // size limit set below.
    for (int i = 0; i < 200; ++i)
        page->editLabel()->addChild(textElement(i));
    page->editLabel()->setNeedSave(true);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which would end the process; with the signal
    // ignored, the write fails with EFBIG instead.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = rlim_t(before.size() + 100);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool completed = false;
    page->saveLabelSelf([&] { completed = true; });
    // The limit and the handler are restored as soon as saveLabelSelf returns, so the failing
    // write has to happen within that call.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(completed);
    ASSERT_EQ(alerts.size(), 1);
    // The alert names the file and gives the system's reason, not "Unknown error".
    EXPECT_TRUE(alerts[0].contains("keep.kvl")) << alerts[0].toStdString();
    EXPECT_TRUE(alerts[0].contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << alerts[0].toStdString();
    // The label still needs saving, and the file on disk keeps its old bytes.
    EXPECT_TRUE(page->editLabel()->needSave());
    EXPECT_EQ(bytes(path), before);
}

TEST(DropTargets, LabelDocumentsByTheirLastFile)
{
    struct Case { QStringList paths; bool accepted; const char *handed; };
    // Acceptance goes by the last path: a lower-case .kvl there is accepted and an upper-case .KVL
    // is not. droppedLabelPath still hands over a .kvl that appears earlier in the list, as in the
    // second case, and hands over nothing for X.KVL, a path with no extension or an empty list.
    const Case cases[] = {
        {{"/a/x.kvl"}, true, "/a/x.kvl"},
        {{"/a/x.kvl", "/a/y.pdf"}, false, "/a/x.kvl"},
        {{"/a/y.pdf", "/a/x.kvl"}, true, "/a/x.kvl"},
        {{"/a/X.KVL"}, false, ""},
        {{"/a/noext"}, false, ""},
        {{}, false, ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SLDragView::acceptsFiles(c.paths), c.accepted) << c.paths.join(",").toStdString();
        EXPECT_EQ(SLDragView::droppedLabelPath(c.paths), c.handed);
    }
}

TEST(DropTargets, PictureWellRefusesThreeMillionBytes)
{
    const QString dir = TestEnv::freshHome();
    auto file = [&](const QString &name, qint64 size) {
        QFile f(dir + "/" + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.resize(size);
        return f.fileName();
    };
    // resize() sets each file's length without writing any content. A file of exactly 3000000
    // bytes is already refused, while one of 2999999 bytes is not.
    const QString under = file("under.png", 2999999), at = file("at.png", 3000000), big = file("big.jpg", 4000000);
    EXPECT_TRUE(DragDropImageView::oversized({under}).isEmpty());
    EXPECT_EQ(DragDropImageView::oversized({at}), QStringList{at});
    EXPECT_EQ(DragDropImageView::oversized({under, big}), QStringList{big});
}

TEST(SavePanels, TypedNameGetsTheFiltersExtension)
{
    // The filter's extension is added only when the name has none and the extension is not empty.
    EXPECT_EQ(SLSavePanel::withExtension("/d/x", "kvl"), "/d/x.kvl");
    EXPECT_EQ(SLSavePanel::withExtension("/d/x.png", "kvl"), "/d/x.png");
    EXPECT_EQ(SLSavePanel::withExtension("/d/x", ""), "/d/x");
}

// A label with more elements than are read opens with a sheet that says so;
// Save writes the unread records back as they were (newer layout) or asks
// for a new name and leaves the file alone (older layout).
TEST_F(Page, LabelOverTheElementLimitSaysSoAndSaveKeepsEveryRecord)
{
    QByteArray records;
    // 20012 Line records. The first 20000 are opened, and leftOut is the last 12, running from the
    // record with id 20000 to the end.
    for (int i = 0; i < 20000 + 12; ++i)
        records += "<Line><x>1</x><y>1</y><width>10</width><height>2</height><id>" + QByteArray::number(i) + "</id></Line>";
    const QByteArray firstLeftOut = "<Line><x>1</x><y>1</y><width>10</width><height>2</height><id>20000</id></Line>";
    const QByteArray leftOut = records.mid(records.indexOf(firstLeftOut));
    struct Case {
        const char *name;
        QByteArray versionAttr;
        const char *language;
        const char *says;
        bool savedInPlace;
    };
    // A version of 1.6 gives the newer layout and no version attribute gives the older one; says
    // is text the sheet must contain.
    const Case cases[] = {
        {"newer, English", " version=\"1.6\"", "en", "the other 12 are kept unchanged", true},
        {"newer, German", " version=\"1.6\"", "de", "die übrigen 12 bleiben unverändert", true},
        {"older", "", "en", "Save the label under a new name", false},
    };
    const QString before = DzLanguage::shared().language();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DzLanguage::setLanguage(QString::fromLatin1(c.language));
        const QString path = home + "/big.kvl";
        const QByteArray original = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<KVLabel" + c.versionAttr
                                    + "><labelWidth>60</labelWidth><labelHeight>40</labelHeight>"
                                      "<contents><WdPage><contents>" + records + "</contents></WdPage></contents></KVLabel>";
        {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(original);
        }
        QStringList sheets;
        // Each sheet is recorded and answered with 0, and exactly one sheet must appear when the
        // label opens.
        COLUIHelper::setAsker([&](const QString &t, const QString &m, const QStringList &) {
            sheets << t + "|" + m;
            return 0;
        });
        requests.clear();
        page = std::make_unique<HomePageVC>();
        ASSERT_TRUE(page->loadLabelFromDocumentPath(path, false));
        ASSERT_EQ(sheets.size(), 1);
        EXPECT_TRUE(sheets.first().contains(QString::fromUtf8(c.says))) << sheets.first().toStdString();
        EXPECT_TRUE(sheets.first().contains("20000"));
        EXPECT_FALSE(sheets.first().contains(QChar(0x4E2A))) << "no Chinese outside Chinese";
        EXPECT_EQ(page->editLabel()->children_().size(), 20000);

        page->editLabel()->addChild(textElement(1));
        page->editLabel()->setNeedSave(true);
        bool completed = false;
        page->saveLabelSelf([&] { completed = true; });
        // panelAnswer is empty, so any panel request here is cancelled; the wait ends on either
        // the completion or that request.
        ASSERT_TRUE(UiTest::waitFor([&] { return completed || !requests.isEmpty(); }));
        if (c.savedInPlace) {
            EXPECT_TRUE(requests.isEmpty());
            const QByteArray saved = bytes(path);
            // In the newer layout the label is saved in place, with the 12 unread records written
            // back unchanged beside the new text. In the older layout a new name is asked for, and
            // because the panel is cancelled the file keeps its bytes.
            EXPECT_TRUE(saved.contains(leftOut)) << "the unread records, byte for byte";
            EXPECT_TRUE(saved.contains("text element 1 of the label"));
        } else {
            EXPECT_EQ(requests.size(), 1) << "asked for a new name";
            EXPECT_EQ(bytes(path), original);
        }
    }
    DzLanguage::setLanguage(before);
}

// An older-layout label of 100,000 elements (20,000 opened): Save proposes
// its name with the extension, and writing over the original, which would
// lose 80,000 elements, happens only when the user chooses it in plain
// words. A name typed without the extension that lands on an existing file
// asks first too.
TEST_F(Page, SavingAnOlderLabelOverItsFileAsksBeforeLosingElements)
{
    DzLanguage::setLanguage("en");
    QByteArray records;
    // 100000 records in the older layout, of which 20000 open and 80000 are left out.
    for (int i = 0; i < 100000; ++i)
        records += "<Line><x>1</x><y>1</y><width>10</width><height>2</height><id>" + QByteArray::number(i) + "</id></Line>";
    const QByteArray original = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<KVLabel><labelWidth>60</labelWidth>"
                                "<labelHeight>40</labelHeight><contents><WdPage><contents>" + records
                                + "</contents></WdPage></contents></KVLabel>";
    const QString path = home + "/big.kvl";
    QStringList asked;
    QList<int> answers;
    // Questions are logged as title|message|buttons and answered from answers in turn, with 0 once
    // the list runs out.
    COLUIHelper::setAsker([&](const QString &t, const QString &m, const QStringList &buttons) {
        asked << t + "|" + m + "|" + buttons.join("/");
        return answers.isEmpty() ? 0 : answers.takeFirst();
    });
    QStringList panelAnswers;
    // Each panel request takes the next name from panelAnswers and is cancelled once they run out.
    SLSavePanel::setRunner([&](const SLSavePanel::Request &r, QWidget *) -> std::optional<SLSavePanel::Result> {
        requests << r;
        if (panelAnswers.isEmpty())
            return std::nullopt;
        const QString name = panelAnswers.takeFirst();
        return SLSavePanel::Result{{home + "/" + name}, name};
    });

    const struct {
        const char *name;
        QStringList panel;   // the names chosen, in turn
        QList<int> answers;  // the answers to the questions, in turn
        int questions;
        bool replaced;
        const char *newFile; // written instead, or empty
    } cases[] = {
        {"cancelled at the question", {"big.kvl"}, {2}, 1, false, ""},
        {"a new name after all", {"big.kvl", "kept.kvl"}, {0}, 1, false, "kept.kvl"},
        {"typed without the extension, not replaced", {"big"}, {0}, 1, false, ""},
        {"replacing, as the user chose", {"big.kvl"}, {1}, 1, true, ""},
    };
    // In the loss question, 2 ends the save and 1 replaces the file. An answer of 0 returns to the
    // panel, where kept.kvl is then chosen. Typing big lands on big.kvl and asks the plain replace
    // question, where 0 keeps the file.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(original);
        }
        page = std::make_unique<HomePageVC>();
        ASSERT_TRUE(page->loadLabelFromDocumentPath(path, false));
        ASSERT_EQ(page->editLabel()->leftOutElementCount(), 80000);
        requests.clear();
        asked.clear();
        panelAnswers = c.panel;
        answers = c.answers;
        page->editLabel()->setNeedSave(true);
        // Twenty thousand elements are written off the window's thread.
        bool saved = false;
        page->saveLabelSelf([&] { saved = true; });
        // Only a save that writes something is awaited, for up to 120000 ms.
        if (c.replaced || *c.newFile)
            ASSERT_TRUE(UiTest::waitFor([&] { return saved; }, 120000));
        ASSERT_FALSE(requests.isEmpty());
        // The first panel proposes the file's own name together with its extension.
        EXPECT_EQ(requests.first().nameFieldValue, "big.kvl");
        ASSERT_EQ(asked.size(), c.questions) << asked.join("\n").toStdString();
        const QString &question = asked.first();
        if (QString(c.name).startsWith("typed"))
            EXPECT_TRUE(question.contains("“big.kvl” already exists. Do you want to replace it?")) << question.toStdString();
        else
            EXPECT_TRUE(question.contains("holds 80000 elements that could not be opened")
                        && question.contains("Replace and delete 80000 elements"))
                << question.toStdString();
        // After a replace, the file holds only the 20000 opened elements; otherwise big.kvl keeps
        // its bytes.
        if (c.replaced) {
            auto again = WdLabel::initWithPath(path);
            ASSERT_TRUE(again);
            EXPECT_EQ(again->children_().size(), 20000);
        } else {
            EXPECT_EQ(bytes(path), original);
        }
        if (*c.newFile) {
            auto written = WdLabel::initWithPath(home + "/" + c.newFile);
            ASSERT_TRUE(written);
            EXPECT_EQ(written->children_().size(), 20000);
        }
        // Once written where the user chose, the label holds what its file
        // holds: the next Save writes in place, asking nothing.
        if (c.replaced || *c.newFile) {
            requests.clear();
            asked.clear();
            page->editLabel()->setNeedSave(true);
            page->saveLabelSelf();
            EXPECT_TRUE(requests.isEmpty());
            EXPECT_TRUE(asked.isEmpty());
        }
    }
    DzLanguage::setLanguage(QString());
}
