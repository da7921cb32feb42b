/*
 * Tests the start page through its public hooks: recent labels are sample-file copies in a fresh
 * home, and user-interface side effects are captured instead of shown. SetUp swaps the alert
 * presenter, the question asker and the wizard and picker window factories for lambdas that record
 * into fixture members, and TearDown puts them back. make() builds a page whose create, open, drop
 * and import callbacks also record, so each test drives the page with clicks, keys, drag events or
 * notifications and then checks the recorded lists, the grid model and the stored recent-path
 * list. Printer behaviour is chosen by the Product set on MenuHelper and by replacing
 * NewLabelStarter's device functions.
 */
#include "platform/AppDelay.h"
#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "context/WdConfigHelper.h"
#include "document/KVPaperInfo.h"
#include "new_label/NewLabelStarter.h"
#include "new_label/RecentLabels.h"
#include "new_label/widgets/NewsLabelVC.h"
#include "new_label/widgets/RecentUseItem.h"
#include "new_label/widgets/RecentlyUsedView.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "printer/ConsumableInfo.h"
#include "printer/Product.h"
#include "support/TestEnv.h"
#include "support/BackgroundWork.h"
#include "support/UiTest.h"
#include "ui/COLUIHelper.h"
#include "ui/COLWindowHelper.h"
#include "ui/PreNextBtn.h"
#include "ui/SLDragView.h"
#include "ui/UsageTag.h"
#include "util/StringExt.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <cmath>

namespace {

// Looks a key up in the current language's strings, so expected alert texts match whatever
// language is active.
QString T(const char *key)
{
    return DzLanguage::stringForKey(QString::fromUtf8(key));
}

// One call of the create-label block.
struct Created {
    // The arguments of one create-label callback, copied field by field so later checks can
    // compare them as tuples.
    QString name, sizeName;
    double width = 0, height = 0;
    qint64 shape = -1, gap = -1;
    bool horizontal = false;
    QString fileName;
    // True when the callback received a non-null multi-line column info; the object itself is not
    // kept.
    bool hasSheet = false;
    std::shared_ptr<KVPaperInfo> paper;
};

// One alert handed to the presenter instead of being shown on screen.
struct Alert {
    QString title, message, button;
};

// The hooks installed in SetUp capture this, so TearDown must clear each of them before the
// fixture is destroyed.
class StartPage : public ::testing::Test {
public:
    void SetUp() override
    {
        home = TestEnv::freshHome();
        UserDefaults::standard().setObject(QString("yes"), "kRemoveWrongData");
        // Shrinks the app's timed delays to 1%, so a 2000 ms warning fires after about 20 ms;
        // tests that wait past a delay multiply by timeScale() for the same reason.
        AppDelay::setTimeScale(0.01);
        COLUIHelper::setPresenter([this](const QString &t, const QString &m, const QString &b) { alerts << Alert{t, m, b}; });
        // The asker records the question text and returns the fixture's current answer, which a
        // test can change before each click.
        COLUIHelper::setAsker([this](const QString &, const QString &m, const QStringList &) {
            questions << m;
            return answer;
        });
        for (const char *id : {"NewsGuide", "SystemLabelWindowID"}) {
            // Each window id is registered under its own name: NewsGuide under NewsGuide,
            // SystemLabelWindowID under SystemLabelWindowSB.
            const QString name = QString(id) == "NewsGuide" ? "NewsGuide" : "SystemLabelWindowSB";
            COLWindowHelper::registerWindow(name, id, [this, id](QWidget *) {
                opened << QString(id);
                auto *d = new QDialog;
                // The dialog rejects itself on the next event-loop pass, so a page that runs it
                // modally gets control back instead of blocking the test.
                QTimer::singleShot(0, d, &QDialog::reject);
                return d;
            });
        }
    }
    void TearDown() override
    {
        // The page is destroyed before the hooks and device functions it may use are reset.
        page.reset();
        AppDelay::setTimeScale(1);
        COLUIHelper::setPresenter({});
        COLUIHelper::setAsker({});
        COLWindowHelper::registerWindow("NewsGuide", "NewsGuide", {});
        COLWindowHelper::registerWindow("SystemLabelWindowSB", "SystemLabelWindowID", {});
        // Some tests replace the starter's device functions with lambdas that capture their
        // locals; resetting them stops those lambdas from outliving the test.
        NewLabelStarter::resetDevices();
        MenuHelper::shared().setConnectDevice(nullptr);
    }

    // A label document (a copy of the sample) in a folder of the home,
    // listed as recent with a save time (none when time < 0).
    QString addLabel(const QString &folder, const QString &name, qint64 time, QSize cover = {})
    {
        QDir().mkpath(home + "/" + folder);
        const QString path = home + "/" + folder + "/" + name + ".kvl";
        // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(TestEnv::dataPath("document/sample-label.kvl"), path));
        // Makes the copy owner-writable so a test can later overwrite it, as the corrupted-file
        // test does.
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        WdConfigHelper::addRecentlyUseLabelPath(path);
        // With a negative time no save time is stored; the grid sorts such entries after every
        // timed one.
        if (time >= 0)
            UserDefaults::standard().setObject(QString::number(time), path);
        if (!cover.isEmpty()) {
            QImage image(cover, QImage::Format_ARGB32);
            image.fill(Qt::darkCyan);
            QDir().mkpath(home + "/RecentUseCover");
            // Covers are looked up by the MD5 of the label's full path, so the same name in
            // another folder gets a different cover file.
            EXPECT_TRUE(image.save(home + "/RecentUseCover/" + String::MD5(path) + ".jpg", "PNG"));
        }
        return path;
    }

    NewsLabelVC *make()
    {
        // The Import PDF tile works only while its window exists.
        COLWindowHelper::registerWindow(NewsLabelVC::kPdfImportWindow, NewsLabelVC::kPdfImportWindow,
                                        [](QWidget *parent) { return new QDialog(parent); });
        page = std::make_unique<NewsLabelVC>();
        // Records every argument of each create request; the column info is kept only as the
        // hasSheet flag.
        page->setCreateLabelCallBack([this](const QString &name, const QString &sizeName, double w, double h,
                                            qint64 shape, qint64 gap, bool horizontal, const QString &fileName,
                                            const std::shared_ptr<WDMultiLineColumnInfo> &info,
                                            const std::shared_ptr<KVPaperInfo> &paper) {
            created.push_back({name, sizeName, w, h, shape, gap, horizontal, fileName, info != nullptr, paper});
        });
        page->setOpenFilePathCallBack([this](const QString &p) { openedPaths << p; });
        page->setDragKvlCallBack([this](const QString &p) { dropped << p; });
        page->setImportPdfCallBack([this] { ++imports; });
        page->resize(1200, 800);
        page->show();
        return page.get();
    }
    // Shows the page and waits for its first check.
    NewsLabelVC *makeChecked()
    {
        make();
        // A page counts as ready only once its check has finished and the grid is visible; with an
        // empty list the grid stays hidden and this wait fails.
        EXPECT_TRUE(UiTest::waitFor([&] { return !page->isChecking() && grid()->isVisible(); }));
        return page.get();
    }
    RecentlyUsedView *grid() const { return page->groupCollectionView(); }
    QStringList shownPaths() const
    {
        QStringList out;
        for (const auto &r : grid()->listModel()->records())
            out << r->labelPath;
        return out;
    }
    QStringList shownNames() const
    {
        QStringList out;
        for (const auto &r : grid()->listModel()->records())
            out << r->labelName;
        return out;
    }
    // Clicks cell k of the grid at a point inside it (cell coordinates).
    void clickCell(int k, QPointF at)
    {
        QListView *list = grid()->collectionView();
        const QRect cell = list->visualRect(grid()->listModel()->index(k));
        ASSERT_TRUE(cell.isValid());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.topLeft() + at.toPoint());
    }
    // The tick is hit at the centre of the item's check-box rect, in cell coordinates.
    void clickTick(int k) { clickCell(k, RecentUseItem::checkBoxRect().center()); }
    // (60, 60) lies inside the cover box, which runs from 18 to 109.5 on each axis according to
    // the coverFrame cases below.
    void clickCover(int k) { clickCell(k, QPointF(60, 60)); }
    template <typename W = QWidget>
    W *child(const char *name)
    {
        return UiTest::find<W>(page.get(), QString::fromLatin1(name));
    }
    void clickButton(const char *name)
    {
        auto *b = child<QWidget>(name);
        ASSERT_TRUE(b && b->isVisible()) << name;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
    }
    // Also makes the product the connected device on MenuHelper; it is returned so a test can
    // change it later, for example to switch BLE mode on.
    static std::shared_ptr<Product> printer(const QString &name, const QString &instructionType, bool connected,
                                            bool ble = false)
    {
        auto p = std::make_shared<Product>();
        p->setProductName(name);
        p->setInstructionType(instructionType);
        p->setDeviceIsConnected(connected);
        p->setIsBLEMode(ble);
        MenuHelper::shared().setConnectDevice(p);
        return p;
    }

    QString home;
    std::unique_ptr<NewsLabelVC> page;
    std::vector<Created> created;
    QList<Alert> alerts;
    QStringList questions, opened, openedPaths, dropped;
    // Answer the fake asker returns; with a 557 printer, 0 lets the New road run and 1 stops it.
    int answer = 1;
    int imports = 0;
};

// ---- recent list ----

TEST_F(StartPage, RecentGridShowsTheNewest24WithOneFilePerNameAndUnreadableFilesLeftOut)
{
    // One scenario: how recents are set up, the names expected in grid order, and how many paths
    // the stored list still holds.
    struct Case {
        const char *name;
        std::function<void(StartPage &)> setUp;
        QStringList expected; // base names, in grid order
        int stored;           // paths left in the stored list
    };
    // The 24 names counting down from Ln, zero-padded to two digits; times(30) yields L30 down to
    // L07.
    auto times = [](int n) {
        QStringList names;
        for (int i = n; i > n - 24; --i)
            names << QString("L%1").arg(i, 2, 10, QChar('0'));
        return names;
    };
    const std::vector<Case> cases = {
        {"thirty distinct names: newest 24",
         [](StartPage &t) {
             for (int i = 1; i <= 30; ++i)
                 t.addLabel("a", QString("L%1").arg(i, 2, 10, QChar('0')), 1700000000 + i * 60);
         },
         times(30), 30},
        {"one name in two folders: the newer only",
         [](StartPage &t) {
             t.addLabel("a", "Shelf", 1700000100);
             t.addLabel("b", "Shelf", 1700000900);
             t.addLabel("a", "Box", 1700000500);
         },
         {"Shelf", "Box"}, 3},
        {"no save time sorts last",
         [](StartPage &t) {
             t.addLabel("a", "Untimed", -1);
             t.addLabel("a", "Old", 1000);
             t.addLabel("a", "New", 2000);
         },
         {"New", "Old", "Untimed"}, 3},
        {"a missing file leaves the grid, not the stored list",
         [](StartPage &t) {
             t.addLabel("a", "Kept", 2000);
             // The file is deleted after being listed, so the grid omits it while the stored list
             // keeps both paths, giving 2.
             QFile::remove(t.addLabel("a", "Gone", 3000));
         },
         {"Kept"}, 2},
    };
    // Each scenario gets a new home and the first-start flag already set, so the one-time clearing
    // of the stored list does not wipe its setup.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The old page is destroyed before the home changes so it cannot act on the next
        // scenario's files.
        page.reset();
        home = TestEnv::freshHome();
        UserDefaults::standard().setObject(QString("yes"), "kRemoveWrongData");
        c.setUp(*this);
        makeChecked();
        EXPECT_EQ(shownNames(), c.expected);
        EXPECT_EQ(WdConfigHelper::recentlyUseLabelPathArr().size(), c.stored);
    }
    // The newer of the two "Shelf" files is the one shown.
    page.reset();
    home = TestEnv::freshHome();
    UserDefaults::standard().setObject(QString("yes"), "kRemoveWrongData");
    addLabel("a", "Shelf", 10);
    const QString newer = addLabel("b", "Shelf", 20);
    makeChecked();
    EXPECT_EQ(shownPaths(), QStringList{newer});
}

TEST_F(StartPage, FirstStartEmptiesTheStoredListOnce)
{
    // A null flag marks a first start: the page empties the stored list once and then sets the
    // flag to yes.
    UserDefaults::standard().setObject(QVariant(), "kRemoveWrongData");
    addLabel("a", "Before", 100);
    make();
    EXPECT_TRUE(WdConfigHelper::recentlyUseLabelPathArr().isEmpty());
    EXPECT_EQ(UserDefaults::standard().objectForKey("kRemoveWrongData").toString(), "yes");
    EXPECT_FALSE(grid()->isVisible());
    EXPECT_FALSE(child("manageButton")->isVisible());
    // The entry was dropped from the stored list, but the label file stays on disk.
    EXPECT_TRUE(QFile::exists(home + "/a/Before.kvl")); // only the entry went
    page.reset();
    // Because the flag is now yes, an entry added after the first start survives the next page.
    const QString later = addLabel("a", "Later", 200);
    makeChecked();
    EXPECT_EQ(shownPaths(), QStringList{later});
}

TEST_F(StartPage, CoversFitTheirBoxAndAreDecodedAtCellSize)
{
    struct Case {
        QSizeF size;
        QRectF frame;
    };
    // Covers fit a 91.5 square at (18, 18) and are centred on the short side: a 200 x 100 cover
    // scales to 91.5 x 45.75, and its y is 18 + (91.5 − 45.75) / 2 = 40.875.
    for (const Case &c : {Case{{200, 100}, {18, 40.875, 91.5, 45.75}}, Case{{100, 200}, {40.875, 18, 45.75, 91.5}},
                          Case{{300, 300}, {18, 18, 91.5, 91.5}}}) {
        const QRectF f = RecentLabels::coverFrame(c.size);
        EXPECT_DOUBLE_EQ(f.x(), c.frame.x());
        EXPECT_DOUBLE_EQ(f.y(), c.frame.y());
        EXPECT_DOUBLE_EQ(f.width(), c.frame.width());
        EXPECT_DOUBLE_EQ(f.height(), c.frame.height());
    }
    addLabel("a", "Big", 300, QSize(4000, 2000));
    const QString broken = addLabel("a", "Broken", 200);
    QFile f(home + "/RecentUseCover/" + String::MD5(broken) + ".jpg");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A cover file whose bytes do not decode as an image.
    f.write("II*\0garbage that is no picture", 30);
    f.close();
    addLabel("a", "Plain", 100);
    makeChecked();
    ASSERT_EQ(shownNames(), (QStringList{"Big", "Broken", "Plain"}));
    const auto records = grid()->listModel()->records();
    const int side = grid()->coverPixels();
    // The 4000 x 2000 cover is decoded at cell size with its 2:1 ratio kept, giving side x side/2.
    EXPECT_EQ(records[0]->labelImage.size(), QSize(side, side / 2));
    EXPECT_TRUE(records[1]->labelImage.isNull());
    // A cover that fails to decode and a missing cover both leave a null image, not an error.
    EXPECT_TRUE(records[2]->labelImage.isNull());
}

TEST_F(StartPage, DisplayNameGivenToAFileIsShown)
{
    addLabel("a", "Shelf", 100);
    // The display name is stored under the file's base name, and the grid shows it in place of the
    // file name.
    WdConfigHelper::saveChangeNameByFilePath("Shelf", "Shelf labels");
    makeChecked();
    EXPECT_EQ(grid()->listModel()->index(0).data().toString(), "Shelf labels");
}

// ---- management mode ----

TEST_F(StartPage, ManageTickCancelAndDeleteRemoveListEntriesOnly)
{
    // Save times 400, 300, 200 put the cells in the order a, b, c.
    const QString a = addLabel("a", "A", 400), b = addLabel("a", "B", 300), c = addLabel("a", "C", 200);
    makeChecked();
    ASSERT_EQ(shownPaths(), (QStringList{a, b, c}));
    EXPECT_TRUE(child("manageButton")->isVisible());
    EXPECT_FALSE(child("cancelButton")->isVisible());

    clickButton("manageButton");
    EXPECT_TRUE(page->inMnagementStatus());
    EXPECT_TRUE(child("cancelButton")->isVisible() && child("deleteButton")->isVisible());
    EXPECT_FALSE(child("manageButton")->isVisible());
    clickTick(0);
    clickTick(1);
    // delPathArr holds the ticked paths; ticking a cell a second time takes it out again.
    EXPECT_EQ(page->delPathArr().size(), 2);
    clickTick(1); // untick
    EXPECT_EQ(page->delPathArr().size(), 1);
    clickCover(0); // no opening while managing
    EXPECT_TRUE(openedPaths.isEmpty());

    clickButton("cancelButton");
    EXPECT_FALSE(page->inMnagementStatus());
    EXPECT_TRUE(page->delPathArr().isEmpty());
    for (const auto &r : grid()->listModel()->records())
        EXPECT_FALSE(r->isSelected);

    clickButton("manageButton");
    // Delete with nothing ticked leaves the stored list unchanged and stays in management mode.
    clickButton("deleteButton"); // nothing ticked: nothing goes
    EXPECT_EQ(WdConfigHelper::recentlyUseLabelPathArr().size(), 3);

    clickTick(1);
    clickButton("deleteButton");
    EXPECT_EQ(WdConfigHelper::recentlyUseLabelPathArr(), (QStringList{a, c}));
    // After a delete the grid reloads through a new check, so the test waits for the model instead
    // of reading it at once.
    ASSERT_TRUE(UiTest::waitFor([&] { return shownPaths() == QStringList{a, c} && !page->isChecking(); }));
    EXPECT_TRUE(QFile::exists(b)); // the file stays
    // Management mode lasts while entries remain and ends by itself once the last one is deleted.
    EXPECT_TRUE(page->inMnagementStatus());

    clickTick(0);
    clickTick(1);
    clickButton("deleteButton");
    EXPECT_TRUE(WdConfigHelper::recentlyUseLabelPathArr().isEmpty());
    EXPECT_FALSE(page->inMnagementStatus());
    EXPECT_FALSE(child("manageButton")->isVisible());
    EXPECT_TRUE(shownPaths().isEmpty());
    EXPECT_TRUE(QFile::exists(a) && QFile::exists(c));
}

// ---- opening ----

TEST_F(StartPage, ClickOpensALabelAndUnreadableOnesLeaveWithAnAlert)
{
    const QString good = addLabel("a", "Good", 300);
    const QString broken = addLabel("a", "Broken", 200);
    const QString gone = addLabel("a", "Gone", 100);
    makeChecked();
    ASSERT_EQ(shownPaths(), (QStringList{good, broken, gone}));
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is corrupted after the grid has loaded, so the failure shows up only when the
        // label is opened.
        f.write("<KVLabel version=\"1.6\"><unclosed");
    }
    QFile::remove(gone);

    clickCover(0);
    EXPECT_EQ(openedPaths, QStringList{good});
    EXPECT_TRUE(alerts.isEmpty());

    // Clicking the broken label raises an alert and drops its entry from the grid and the stored
    // list, but its file stays.
    clickCover(1);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].title, T("打开失败"));
    EXPECT_EQ(alerts[0].message, T("文件已经损坏"));
    EXPECT_EQ(alerts[0].button, T("确定"));
    EXPECT_EQ(shownPaths(), (QStringList{good, gone}));
    EXPECT_FALSE(WdConfigHelper::recentlyUseLabelPathArr().contains(broken));
    EXPECT_TRUE(QFile::exists(broken));

    // With Broken gone, Gone has moved up to cell 1, so the same click now hits the deleted file.
    clickCover(1);
    ASSERT_EQ(alerts.size(), 2);
    EXPECT_EQ(alerts[1].message, T("文件已经被删除或者移动到其他文件夹"));
    EXPECT_EQ(shownPaths(), QStringList{good});
    EXPECT_EQ(WdConfigHelper::recentlyUseLabelPathArr(), QStringList{good});
    EXPECT_EQ(openedPaths, QStringList{good});

    // From the keyboard.
    QListView *list = grid()->collectionView();
    list->setFocus();
    list->setCurrentIndex(grid()->listModel()->index(0));
    // Return on the current cell opens it just as a click does.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(openedPaths, (QStringList{good, good}));
}

TEST_F(StartPage, DroppedLabelFileAnywhereOnThePageIsHandedOn)
{
    addLabel("a", "Shown", 100);
    makeChecked();
    const QString path = home + "/a/Shown.kvl";
    // Qt hands a drop to the first widget under the pointer that takes drops.
    const QPoint over = grid()->geometry().center();
    QWidget *target = page->childAt(over);
    while (target && !target->acceptDrops())
        target = target->parentWidget();
    ASSERT_EQ(target, page->dragView());

    struct Case {
        QStringList files;
        bool accepted;
        QString handed;
    };
    const QString png = home + "/a/picture.png";
    // The cases expect the last URL to decide: a .kvl last is accepted and handed on, even after a
    // picture, while a picture last is refused.
    for (const Case &c : {Case{{path}, true, path}, Case{{png}, false, {}}, Case{{png, path}, true, path},
                          Case{{path, png}, false, {}}}) {
        dropped.clear();
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString &f : c.files)
            urls << QUrl::fromLocalFile(f);
        mime.setUrls(urls);
        const QPoint at = target->mapFrom(page.get(), over);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        EXPECT_EQ(enter.isAccepted(), c.accepted);
        // As in Qt, the drop is sent only after the enter event was accepted.
        if (enter.isAccepted()) {
            QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, {});
            QApplication::sendEvent(target, &drop);
        }
        EXPECT_EQ(dropped, c.handed.isEmpty() ? QStringList{} : QStringList{c.handed});
    }
}

// ---- tiles and the New road ----

TEST_F(StartPage, TilesFollowThePrinterModel)
{
    struct Case {
        const char *name, *instruction;
        bool importShown, templatesShown;
        int templatesTop;
    };
    // When Import is hidden, Templates moves up by one tile slot, from y 192 to 144.
    for (const Case &c : {Case{"", "", true, true, 192}, Case{"J27", "1", false, true, 144},
                          Case{"Q1", "2", false, true, 144}, Case{"527B", "1", true, false, 192},
                          Case{"5ZL", "1", true, false, 192}}) {
        SCOPED_TRACE(c.name);
        MenuHelper::shared().setConnectDevice(nullptr);
        make();
        if (*c.name)
            printer(c.name, c.instruction, true);
        // The tiles re-lay themselves out on this notification, so it is posted after the printer
        // changes.
        NotificationCenter::shared().post("SLChange5ZL527Connect");
        EXPECT_EQ(child("importButton")->isVisible(), c.importShown);
        EXPECT_EQ(child("templateButton")->isVisible(), c.templatesShown);
        EXPECT_EQ(child("templateButton")->y(), c.templatesTop);
        EXPECT_EQ(child("newsButton")->geometry(), QRect(24, 48, child("newsButton")->width(), 30));
    }
    // Only "527" remembered: Templates hidden from the start, and New opens the picker.
    MenuHelper::shared().setConnectDevice(nullptr);
    // A remembered 527 model, with no device connected, is enough to hide Templates and send New
    // to the picker.
    WdConfigHelper::addRecentlyConnectedDevice("527A");
    make();
    EXPECT_FALSE(child("templateButton")->isVisible());
    clickButton("newsButton");
    EXPECT_EQ(opened, QStringList{"SystemLabelWindowID"});
}

TEST_F(StartPage, NewOpensTheWizardOrThePickerByPrinter)
{
    struct Case {
        const char *name, *instruction;
        bool connected;
        const char *window;
    };
    // The window New opens depends on the printer model and connection; X377 connected still gets
    // the wizard.
    for (const Case &c : {Case{nullptr, "", false, "NewsGuide"}, Case{"J27", "1", false, "SystemLabelWindowID"},
                          Case{"527C", "1", true, "SystemLabelWindowID"}, Case{"5ZL", "1", false, "SystemLabelWindowID"},
                          Case{"X377", "1", true, "NewsGuide"}}) {
        SCOPED_TRACE(c.name ? c.name : "no printer");
        opened.clear();
        MenuHelper::shared().setConnectDevice(nullptr);
        if (c.name)
            printer(c.name, c.instruction, c.connected);
        make();
        clickButton("newsButton");
        EXPECT_EQ(opened, QStringList{c.window});
        EXPECT_TRUE(created.empty());
    }
    // With no wizard there yet, New makes a label of the preferred size.
    COLWindowHelper::registerWindow("NewsGuide", "NewsGuide", {});
    MenuHelper::shared().setConnectDevice(nullptr);
    make();
    clickButton("newsButton");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].name, "Custom Label");
    EXPECT_EQ(created[0].width, WdConfigHelper::defaultLabelWidth());
}

TEST_F(StartPage, SmallLabelPrinterMakesALabelFromItsRollOrFallsBackWithALaterWarning)
{
    std::function<void(const std::shared_ptr<ConsumableInfo> &)> pending;
    int asks = 0;
    bool askedBle = false;
    // The roll query is captured, so each test step decides when the printer answers and with
    // what.
    NewLabelStarter::devices().getConsumableInfo = [&](bool ble, auto cb) {
        ++asks;
        askedBle = ble;
        pending = cb;
    };
    const QString warning = T("机器识别耗材异常，可到模板进行选择适合耗材");

    // Not connected: 18 x 10 continuous label at once, the warning 2 s later.
    printer("Q1", "2", false);
    make();
    clickButton("newsButton");
    ASSERT_EQ(created.size(), 1u);
    const Created &f = created[0];
    EXPECT_EQ(std::tuple(f.name, f.sizeName, f.width, f.height, f.shape, f.gap, f.horizontal, f.fileName, f.hasSheet,
                         f.paper == nullptr),
              std::tuple(QString("Custom Label"), QString(), 18.0, 10.0, qint64(1), qint64(1), true, QString(), false,
                         true));
    EXPECT_TRUE(alerts.isEmpty());
    ASSERT_TRUE(UiTest::waitFor([&] { return !alerts.isEmpty(); }));
    EXPECT_EQ(alerts[0].title, QString());
    EXPECT_EQ(alerts[0].message, warning);
    EXPECT_EQ(asks, 0);

    // Connected: the tile waits for the roll record, then makes its size.
    created.clear();
    alerts.clear();
    printer("Q1", "2", true, true);
    clickButton("newsButton");
    EXPECT_EQ(asks, 1);
    EXPECT_TRUE(askedBle);
    // The tile stays disabled from the request until an answer or the time-out arrives, which
    // keeps a second request from starting.
    EXPECT_FALSE(child("newsButton")->isEnabled());
    auto roll = std::make_shared<ConsumableInfo>();
    roll->setPaperSizeWidth(50);
    roll->setPaperSizeHeight(30);
    pending(roll);
    EXPECT_TRUE(child("newsButton")->isEnabled());
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(std::tuple(created[0].width, created[0].height, created[0].shape, created[0].gap),
              std::tuple(50.0, 30.0, qint64(1), qint64(1)));
    // The roll's time-out, the longest delay the tile starts, has passed.
    UiTest::waitPastTimers(int(std::lround(NewLabelStarter::kRollAnswerTimeoutMs * AppDelay::timeScale())));
    EXPECT_TRUE(alerts.isEmpty());

    // No record: the fallback label and the warning.
    clickButton("newsButton");
    // A null record gives the same 18 x 10 fallback as a disconnected printer, and the warning
    // follows later.
    pending(nullptr);
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(std::pair(created[1].width, created[1].height), std::pair(18.0, 10.0));
    ASSERT_TRUE(UiTest::waitFor([&] { return alerts.size() == 1; }));

    // A printer that never answers does not keep the tile off for good.
    alerts.clear();
    clickButton("newsButton");
    EXPECT_FALSE(child("newsButton")->isEnabled());
    // If no answer comes, the time-out re-enables the tile and makes the fallback label; an answer
    // that arrives afterwards is ignored.
    ASSERT_TRUE(UiTest::waitFor([&] { return child("newsButton")->isEnabled(); }));
    ASSERT_EQ(created.size(), 3u);
    EXPECT_EQ(created[2].width, 18.0);
    pending(roll); // a late answer makes nothing more
    EXPECT_EQ(created.size(), 3u);
}

TEST_F(StartPage, RollCodeOfTheReply)
{
    struct Case {
        const char *hex;
        std::optional<QString> code;
    };
    // Going by these cases, bytes four and five are read as a big-endian number and written as
    // five digits: 0x01 0x02 gives 258, shown as "00258". A reply shorter than five bytes gives no
    // code.
    for (const Case &c : {Case{"0000000102", QString("00258")}, Case{"0000000007", QString("00007")},
                          Case{"ffffffffff00", QString("65535")}, Case{"00000001", std::nullopt}, Case{"", std::nullopt}})
        EXPECT_EQ(NewLabelStarter::rollCodeFromRFID(QByteArray::fromHex(c.hex)), c.code) << c.hex;
}

TEST_F(StartPage, RollCodeRoadMakesTheLabelOfTheRollsTemplate)
{
    auto p = printer("J27", "2", true);
    QStringList asked;
    int connects = 0, disconnects = 0;
    std::optional<QVariantMap> reply;
    NewLabelStarter::Devices &d = NewLabelStarter::devices();
    // connectJ27 calls ready synchronously, so the whole New road runs within the click.
    d.connectJ27 = [&](std::function<void()> ready) {
        ++connects;
        ready();
    };
    d.disConnectJ27 = [&] { ++disconnects; };
    d.getRFID = [](auto cb) { cb(QByteArray::fromHex("0000000102")); };
    d.fetchTemplateRecordWithRFID = [&](const QString &code, auto cb) {
        asked << code;
        cb(reply);
    };
    make();

    // A template with no name but a photo URL makes a 40 x 30 label with gap 0, and its paper uses
    // the photo as background.
    reply = QVariantMap{{"templateName", ""}, {"templatePhotoUrl", "https://example.org/roll.png"},
                        {"mmWideSize", 40}, {"mmHighSize", 30}};
    clickButton("newsButton");
    EXPECT_EQ(asked, QStringList{"00258"});
    EXPECT_EQ(p->RFID().value_or(""), "00258");
    EXPECT_EQ(std::pair(connects, disconnects), std::pair(1, 1));
    ASSERT_EQ(created.size(), 1u);
    const Created &c = created[0];
    EXPECT_EQ(std::tuple(c.name, c.sizeName, c.width, c.height, c.shape, c.gap, c.horizontal, c.fileName, c.hasSheet),
              std::tuple(QString("Custom Label"), QString(), 40.0, 30.0, qint64(1), qint64(0), true, QString(), false));
    ASSERT_TRUE(c.paper);
    EXPECT_EQ(c.paper->sizeUrl().value_or(""), "https://example.org/roll.png");
    EXPECT_TRUE(c.paper->useBackgroundImage());

    // A named template makes a label of its size with no paper attached.
    reply = QVariantMap{{"templateName", "Shelf"}, {"mmWideSize", 50}, {"mmHighSize", 20}};
    clickButton("newsButton");
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[1].name, "Custom Label");
    EXPECT_EQ(created[1].width, 50.0);
    EXPECT_FALSE(created[1].paper);

    // When the cloud finds no template, nothing is made and the picker opens instead.
    reply.reset(); // nothing found in the cloud
    clickButton("newsButton");
    EXPECT_EQ(created.size(), 2u);
    EXPECT_EQ(opened, QStringList{"SystemLabelWindowID"});
}

TEST_F(StartPage, ShortRollRepliesAreRetriedFourTimesAtEachNew)
{
    auto p = printer("J27", "2", true);
    int reads = 0;
    NewLabelStarter::Devices &d = NewLabelStarter::devices();
    d.connectJ27 = [](std::function<void()> ready) { ready(); };
    d.disConnectJ27 = [] {};
    d.getRFID = [&](auto cb) {
        ++reads;
        // Odd reads return no reply and even reads return a two-byte reply, so every read falls
        // short of a code.
        cb(reads % 2 ? std::optional<QByteArray>() : std::optional<QByteArray>(QByteArray::fromHex("1a31")));
    };
    d.fetchTemplateRecordWithRFID = [](const QString &, auto cb) { cb(std::nullopt); };
    make();
    clickButton("newsButton");
    // Each New reads five times, and its retry count starts from zero again on the next New.
    EXPECT_EQ(reads, 5); // the first read and four retries
    EXPECT_EQ(page->starter()->retryCount(), 4);
    EXPECT_EQ(opened, QStringList{"SystemLabelWindowID"});
    // The next New starts afresh.
    clickButton("newsButton");
    EXPECT_EQ(reads, 10);
    EXPECT_EQ(opened.size(), 2);
    EXPECT_TRUE(created.empty());

    // Over Bluetooth LE a short reply is not retried.
    p->setIsBLEMode(true);
    // In BLE mode one read is made, with no retry, and no window opens.
    clickButton("newsButton");
    EXPECT_EQ(reads, 11);
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(StartPage, Model557AsksBeforeImportAndTemplates)
{
    printer("557", "1", true);
    make();
    struct Case {
        const char *tile;
        int answer;
        bool wizard;
    };
    for (const Case &c : {Case{"importButton", 0, true}, Case{"importButton", 1, false},
                          Case{"templateButton", 0, true}, Case{"templateButton", 1, false}}) {
        SCOPED_TRACE(std::string(c.tile) + " " + std::to_string(c.answer));
        opened.clear();
        questions.clear();
        answer = c.answer;
        clickButton(c.tile);
        // For a 557, Import and Templates ask first; neither opens its own window or starts an
        // import, whatever the answer.
        EXPECT_EQ(questions, QStringList{T("该功能不提供给557使用")});
        EXPECT_TRUE(opened.isEmpty()); // the New road comes 0.5 s later
        if (c.wizard)
            EXPECT_TRUE(UiTest::waitFor([&] { return !opened.isEmpty(); }, 5000));
        else
            UiTest::waitPastTimers(int(std::lround(500 * AppDelay::timeScale()))); // the New road's delay: nothing opens
        EXPECT_EQ(opened, c.wizard ? QStringList{"NewsGuide"} : QStringList{});
        EXPECT_EQ(imports, 0);
    }
    // Other printers go straight on.
    printer("X377", "1", true);
    clickButton("importButton");
    clickButton("templateButton");
    EXPECT_EQ(imports, 1);
    EXPECT_EQ(opened, QStringList{"SystemLabelWindowID"});
}

TEST_F(StartPage, TilesCarryTheirClickCountingTags)
{
    QList<int> recorded;
    UsageTag::setRecorder([&](int tag) { recorded << tag; });
    // Zero delay lets the counts arrive within the test, and the last line puts back a 1000 ms
    // delay.
    UsageTag::setDelayMs(0);
    make();
    clickButton("newsButton");
    clickButton("openButton");
    clickButton("importButton");
    clickButton("templateButton");
    ASSERT_TRUE(UiTest::waitFor([&] { return recorded.size() == 3; }));
    // Running the queued work also delivers any count still pending, so the check sees the full
    // list; four tiles are clicked but only three counts are expected.
    BackgroundWork::runQueued(); // counts come on the next turn: all have come
    EXPECT_EQ(recorded, (QList<int>{103, 104, 333}));
    UsageTag::setRecorder({});
    UsageTag::setDelayMs(1000);
}

} // namespace

namespace {

// Without the PDF import window the tile is there but disabled, and a click does nothing.
TEST_F(StartPage, ImportTileIsDisabledWithoutItsWindow)
{
    // make() registers the PDF import window, so this first page shows the tile enabled.
    make();
    EXPECT_TRUE(child("importButton")->isEnabled());
    COLWindowHelper::unregisterWindow(NewsLabelVC::kPdfImportWindow, NewsLabelVC::kPdfImportWindow);
    // The page is rebuilt directly rather than through make(), which would register the window
    // again.
    page = std::make_unique<NewsLabelVC>();
    page->setImportPdfCallBack([this] { ++imports; });
    page->resize(1200, 800);
    page->show();
    EXPECT_FALSE(child("importButton")->isEnabled());
    clickButton("importButton");
    EXPECT_EQ(imports, 0);
}

} // namespace
