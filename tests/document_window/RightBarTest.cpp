// The right bar, the left tool bar and element insertion on a real page.
#include "util/DzLanguage.h"
#include "document/DzUndo.h"
#include "document/settings/SLRectangle.h"
#include "document/settings/SLText.h"
#include "label/WdLabel.h"
#include "document/WdPDF.h"
#include "document_window/HomePageVC.h"
#include "document_window/RightSideBarVC.h"
#include "document_window/SLSideBarView.h"
#include "document_window/outline/SLOutlineView.h"
#include "app/widgets/KVTabVC.h"
#include "canvas/widgets/WdLabelEditor.h"
#include "context/MenuHelper.h"
#include "elements/WdAddress.h"
#include "elements/WdBarcode.h"
#include "elements/WdBorderObject.h"
#include "elements/WdCounter.h"
#include "elements/WdImage.h"
#include "elements/WdLine.h"
#include "elements/WdQRCode.h"
#include "elements/WdRectangle.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "elements/WdTime.h"
#include "panels/ImageBrowseCell.h"
#include "panels/SLImagePropertyVC.h"
#include "panels/PropertyPanelFrame.h"
#include "panels/SLBarCodePropertyVC.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "support/TestEnv.h"
#include "support/BackgroundWork.h"
#include "support/UiTest.h"
#include "ui/COLUIHelper.h"
#include "ui/SLSavePanel.h"
#include "ui/Theme.h"
#include "util/StringExt.h"

#include <QListView>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>

namespace {

// Each test gets a fresh home directory and a shown HomePageVC with a 50 by 30 label. Alerts, the
// save/open panel and the local-image notification are hooked so tests can read what the page
// showed or announced.
class RightBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = TestEnv::freshHome();
        UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
        // Each alert is recorded as title, "|", message, and the third argument is dropped. A
        // title "A" with message "B" is stored as "A|B".
        COLUIHelper::setPresenter([this](const QString &t, const QString &m, const QString &) { alerts << t + "|" + m; });
        // Every panel request is recorded. An empty panelAnswer acts as a cancel (nullopt).
        // Otherwise the stub returns panelAnswer as both the list of chosen paths and the single
        // path.
        SLSavePanel::setRunner([this](const SLSavePanel::Request &r, QWidget *) -> std::optional<SLSavePanel::Result> {
            requests << r;
            if (panelAnswer.isEmpty())
                return std::nullopt;
            return SLSavePanel::Result{{panelAnswer}, panelAnswer};
        });
        // Records the "name" of each local picture the page announces. The size of announced is
        // how tests wait for an insertion to finish.
        NotificationCenter::shared().addObserver(&owner, "SLInsertLocalImageNotic", [this](const Notification &n) {
            announced << n.userInfo.value("name").toString();
        });
        page = std::make_unique<HomePageVC>();
        page->resize(1100, 700);
        page->createLabelWithName("Custom Label", "", 50, 30, 0, 0, false);
        page->show();
        page->activate();
        // Clicks sent before the window is exposed could miss their widgets.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get(), TestEnv::kPatienceMs));
    }
    void TearDown() override
    {
        // The page goes first. The static hooks are then cleared, because they are process-wide
        // and their lambdas capture this fixture, which is gone after the test.
        page.reset();
        HomePageVC::setImageCacheLookup({});
        HomePageVC::setLogoLibraryRunner({});
        COLUIHelper::setPresenter({});
        SLSavePanel::setRunner({});
    }
    WdLabel *label() const { return page->editLabel(); }
    RightSideBarVC *bar() const { return page->rightBarVC(); }
    SLSideBarView *tools() const { return page->leftSideBarView(); }
    // Clicks the centre of a tool cell. The ASSERT only returns from this helper, not from the
    // calling test.
    void clickTool(int row)
    {
        QWidget *cell = tools()->cellAt(row);
        ASSERT_NE(cell, nullptr);
        QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
    }
    // The Add button of the shown panel.
    QPushButton *shownAddButton() const
    {
        // Only PropertyPanelFrame panels are looked at. Any other shown panel gives nullptr.
        QWidget *shown = bar()->contentView()->currentWidget();
        if (auto *panel = qobject_cast<PropertyPanelFrame *>(shown))
            return panel->addButton();
        return nullptr;
    }
    // The element inserted last: it lies on top of the others.
    std::shared_ptr<WdRectObject> newest() const
    {
        // Relies on children_ keeping insertion order. An empty label gives nullptr.
        return label()->children_().isEmpty() ? nullptr : label()->children_().last();
    }
    int liveCount() const
    {
        // Counts only children whose isCreated is true, adding the bool as 0 or 1.
        int n = 0;
        for (const auto &e : label()->children_())
            n += e->isCreated();
        return n;
    }
    // Gives an image's stored content, or "" when it has none. A non-image gives a marker text, so
    // a comparison against a file name fails readably.
    static std::string contentOf(const std::shared_ptr<WdRectObject> &e)
    {
        auto *image = qobject_cast<WdImage *>(e.get());
        return (image ? image->content().value_or("") : QString("<not a picture>")).toStdString();
    }
    // Writes a 12 by 8 PNG of one colour into the home directory. EXPECT rather than ASSERT lets
    // the path return even when saving failed.
    QString pngFile(const QString &name, QColor colour = Qt::red)
    {
        QImage image(12, 8, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = home + "/" + name;
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // Path from freshHome. pngFile and the broken-file test write there.
    QString home;
    QObject owner;
    QStringList alerts;
    QStringList announced;
    // The path the stubbed panel answers with. Empty means the panel is cancelled.
    QString panelAnswer;
    QList<SLSavePanel::Request> requests;
    // Destroyed in TearDown before the hooks are cleared.
    std::unique_ptr<HomePageVC> page;
};

} // namespace

// Each case pairs an element with the panel index and tool row the page should pick. A logo and a
// plain picture share panel 2 but mark rows 3 and 2, and a pdf page uses the picture panel.
TEST_F(RightBar, SelectionChoosesPanelAndToolAndOpensTheBar)
{
    auto logo = std::make_shared<WdImage>();
    logo->setIsLogoType(true);
    struct Case {
        const char *what;
        std::shared_ptr<WdRectObject> element;
        int panel, row;
    };
    const Case cases[] = {
        {"text", std::make_shared<WdText>(), 0, 0},
        {"address", std::make_shared<WdAddress>(), 1, 1},
        {"logo", logo, 2, 3},
        {"picture", std::make_shared<WdImage>(), 2, 2},
        {"pdf page", std::make_shared<WdPDF>(), 2, 2},
        {"shape", std::make_shared<WdRectangle>(), 3, 4},
        {"table", std::make_shared<WdTable>(), 4, 5},
        {"line", std::make_shared<WdLine>(), 5, 6},
        {"barcode", std::make_shared<WdBarcode>(), 6, 7},
        {"2d code", std::make_shared<WdQRCode>(), 7, 8},
        {"date and time", std::make_shared<WdTime>(), 8, 9},
        {"counter", std::make_shared<WdCounter>(), 9, 10},
        {"border", std::make_shared<WdBorderObject>(), 10, 11},
    };
    // Cases run in order on one page, so each one starts from the previous case's panel and mark.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The bar is closed before each case, so rightBarIsOpen proves the notification opened it.
        page->expandRightBarView(false);
        // panelChoiceFor is checked directly as well as through the notification, so a mismatch
        // shows which side differs.
        EXPECT_EQ(HomePageVC::panelChoiceFor(c.element.get()).panel, c.panel);
        NotificationCenter::shared().post("DidRevicedSelectChildNotification", c.element.get());
        EXPECT_EQ(bar()->currentIndex(), c.panel);
        EXPECT_EQ(bar()->contentView()->currentIndex(), c.panel);
        EXPECT_EQ(tools()->markedRow(), c.row);
        EXPECT_TRUE(page->rightBarIsOpen());
    }
    // A kind without a panel changes nothing but still opens the bar.
    page->expandRightBarView(false);
    // A plain QObject is no element. Panel 10 and row 11 are those left by the last case, the
    // border.
    QObject stranger;
    NotificationCenter::shared().post("DidRevicedSelectChildNotification", &stranger);
    EXPECT_EQ(bar()->currentIndex(), 10);
    EXPECT_EQ(tools()->markedRow(), 11);
    EXPECT_TRUE(page->rightBarIsOpen());
}

TEST_F(RightBar, EveryKindIsPlacedFromItsToolAndAdd)
{
    struct Case {
        int row;
        const char *kind;
    };
    // Rows 2, 3 and 11 are absent; this loop places only the kinds listed here.
    const Case cases[] = {{0, "WdText"},   {1, "WdAddress"},  {4, "WdRectangle"}, {5, "WdTable"},  {6, "WdLine"},
                          {7, "WdBarcode"}, {8, "WdQRCode"}, {9, "WdTime"},      {10, "WdCounter"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        const int before = liveCount();
        // Taken before the add, so the wait below can only pass on a reload caused by this
        // insertion.
        const int passes = bar()->outlineView()->reloadPasses();
        // Clicking a tool that is already marked closes the bar instead of choosing it, as
        // ToolBarMarksReportsAndCloses shows.
        if (tools()->markedRow() == c.row)
            clickTool(c.row); // unmark, so the next click chooses it again
        clickTool(c.row);
        EXPECT_TRUE(page->rightBarIsOpen());
        QPushButton *add = shownAddButton();
        ASSERT_NE(add, nullptr);
        QTest::mouseClick(add, Qt::LeftButton);
        EXPECT_EQ(liveCount(), before + 1);
        // The new element is expected to be the first selected child. Its class name identifies
        // the kind placed.
        ASSERT_NE(label()->selectedChildren().size(), 0);
        EXPECT_STREQ(label()->selectedChildren().first()->metaObject()->className(), c.kind);
        // The outline lists the new element right after the add.
        ASSERT_TRUE(UiTest::waitFor([&] { return bar()->outlineView()->reloadPasses() > passes; }));
        EXPECT_TRUE(bar()->outlineView()->entries().contains(label()->selectedChildren().first()));
    }
    // The date/time panel starts the live refresh when it adds.
    EXPECT_TRUE(label()->needRefreshTime());
}

// A standalone tool bar with the default models and two callbacks: one records reported rows, the
// other counts close requests. It is sized for 12 cells of 42 pixels.
TEST_F(RightBar, ToolBarMarksReportsAndCloses)
{
    QList<int> reported;
    int closes = 0;
    SLSideBarView solo(SLSideBarView::defaultModels(), [&](int row) { reported << row; }, [&] { ++closes; });
    solo.resize(42, 12 * 42);
    solo.show();
    QTest::mouseClick(solo.cellAt(0), Qt::LeftButton);
    EXPECT_EQ(reported, QList<int>{0});
    // "#5c5c66" is the marked colour, and "#32323a" below is the unmarked one.
    EXPECT_EQ(solo.cellAt(0)->background().name(), "#5c5c66");
    QTest::mouseClick(solo.cellAt(7), Qt::LeftButton);
    EXPECT_EQ(reported, (QList<int>{0, 7}));
    EXPECT_FALSE(solo.modelsArr()[0]->isSelected);
    EXPECT_EQ(solo.cellAt(0)->background().name(), "#32323a");
    EXPECT_EQ(solo.markedRow(), 7);
    // Marking from code reports no row and asks for no close.
    solo.selectedIndex(3);
    EXPECT_EQ(reported.size(), 2);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(solo.markedRow(), 3);
    // Neither the arrow key on the bar nor Return on a cell reports a row.
    QTest::keyClick(&solo, Qt::Key_Down);
    QTest::keyClick(solo.cellAt(3), Qt::Key_Return);
    EXPECT_EQ(reported.size(), 2);
    // The marked tool clicked again asks to close, and reports no row.
    QTest::mouseClick(solo.cellAt(3), Qt::LeftButton);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(reported.size(), 2);
    // After the close request no tool is marked, shown as -1.
    EXPECT_EQ(solo.markedRow(), -1);
    // Hover: an unmarked tool lights up and goes dark again.
    UiTest::enter(solo.cellAt(5));
    EXPECT_EQ(solo.cellAt(5)->background().name(), "#5c5c66");
    UiTest::leave(solo.cellAt(5));
    EXPECT_EQ(solo.cellAt(5)->background().name(), "#32323a");
    // The tooltip is the DzLanguage string for the cell's key.
    EXPECT_EQ(solo.cellAt(7)->toolTip(), DzLanguage::stringForKey("条码"));
}

TEST_F(RightBar, PageAnswersTheToolsIncludingTheMarkedOne)
{
    int libraryOpened = 0;
    // The library runner is replaced, so the icon tool only bumps a counter here.
    HomePageVC::setLogoLibraryRunner([&](HomePageVC &) { ++libraryOpened; });
    clickTool(7);
    EXPECT_TRUE(page->rightBarIsOpen());
    // Tool row 7 maps to panel 6, the same pairing as the barcode case in
    // SelectionChoosesPanelAndToolAndOpensTheBar.
    EXPECT_EQ(bar()->currentIndex(), 6);
    // The icon tool opens the library and leaves the panel.
    clickTool(3);
    EXPECT_EQ(libraryOpened, 1);
    EXPECT_EQ(bar()->currentIndex(), 6);
    // The line tool shows panel 5 and deselects everything.
    label()->createChild(ClassType::Shape, std::make_unique<SLRectangle>().get());
    ASSERT_FALSE(label()->selectedChildren().isEmpty());
    clickTool(6);
    EXPECT_EQ(bar()->currentIndex(), 5);
    EXPECT_TRUE(label()->selectedChildren().isEmpty());
    // The canvas selected a barcode: its tool is marked; clicking it closes the bar.
    NotificationCenter::shared().post("DidRevicedSelectChildNotification", std::make_shared<WdBarcode>().get());
    // Waits until the bar is fully open, so the click below is seen as a second click on the
    // marked tool.
    ASSERT_TRUE(UiTest::waitFor([&] { return page->rightBarWidth() == 234; }));
    clickTool(7);
    EXPECT_FALSE(page->rightBarIsOpen());
    EXPECT_EQ(tools()->markedRow(), -1);
}

// The border, table and shape panels are looked up by their RightSideBarVC names and must all be
// PropertyPanelFrame.
TEST_F(RightBar, BorderAndTablePanelsReadTheBarsOwnLabel)
{
    auto *border = qobject_cast<PropertyPanelFrame *>(bar()->panel(RightSideBarVC::Border)->view());
    auto *table = qobject_cast<PropertyPanelFrame *>(bar()->panel(RightSideBarVC::Table)->view());
    auto *shape = qobject_cast<PropertyPanelFrame *>(bar()->panel(RightSideBarVC::Shape)->view());
    ASSERT_TRUE(border && table && shape);
    // The border panel has no label until its index is selected.
    EXPECT_EQ(border->editLabel(), nullptr);
    bar()->selectIndex(10);
    EXPECT_EQ(border->editLabel(), label());
    auto other = WdLabel::initWithName("other", "", 20, 20, 0, 0, false);
    bar()->showArrayProperty(other.get());
    // showArrayProperty with another label leaves the border and table panels on the page's own
    // label. Only the shape panel takes the other label.
    EXPECT_EQ(border->editLabel(), label());
    bar()->selectIndex(4);
    bar()->showArrayProperty(other.get());
    EXPECT_EQ(table->editLabel(), label());
    bar()->selectIndex(3);
    bar()->showArrayProperty(other.get());
    EXPECT_EQ(shape->editLabel(), other.get());
    // Out of range keeps the panel.
    bar()->selectIndex(11);
    bar()->selectIndex(-1);
    EXPECT_EQ(bar()->currentIndex(), 3);
    EXPECT_EQ(border->labelEditor(), page->labelEditor());
}

TEST_F(RightBar, DividerLeavesThePanelPaneItsMinimum)
{
    // The bar is opened and the test waits for its full width, so the splitter has its real size
    // before the drag.
    page->expandRightBarView(true);
    ASSERT_TRUE(UiTest::waitFor([&] { return page->rightBarWidth() == 234; }));
    QSplitter *split = bar()->splitView();
    QWidget *handle = split->handle(1);
    const QPoint start = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    // Drags the handle up in 20-pixel steps to 700 pixels, further than the bar is tall. Each move
    // event reports the left button held, so the handle treats it as a drag.
    for (int dy = -20; dy >= -700; dy -= 20) {
        QMouseEvent move(QEvent::MouseMove, QPointF(start.x(), start.y() + dy),
                         handle->mapToGlobal(QPointF(start.x(), start.y() + dy)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(handle, &move);
    }
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(start.x(), start.y() - 700));
    // The content pane stops at kMinPanelHeight, and the outline above keeps a positive height.
    EXPECT_EQ(bar()->contentView()->height(), RightSideBarVC::kMinPanelHeight);
    EXPECT_GT(bar()->outlineView()->height(), 0);
}

TEST_F(RightBar, PictureReferencesByTheirForm)
{
    QStringList looked;
    // The cache stub records each address it is asked for and returns a 10 by 10 blue image.
    HomePageVC::setImageCacheLookup([&](const QString &address) {
        looked << address;
        QImage image(10, 10, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        return image;
    });
    // A cloud picture comes from the cache, even with a point in it.
    NotificationCenter::shared().post("SLInsertPictureNotic", nullptr, {{"name", "http://h/p.png"}});
    // The URL is looked up once, exactly as posted, even though it ends in ".png" like a stored
    // file name.
    EXPECT_EQ(looked, QStringList{"http://h/p.png"});
    // This insertion finishes later, so the test waits instead of checking at once.
    ASSERT_TRUE(UiTest::waitFor([&] { return liveCount() == 1; }));
    const QString stored = QString::fromStdString(contentOf(newest()));
    EXPECT_TRUE(stored.endsWith(".png"));
    // The cached picture is stored under a new .png name, not under the URL's last part.
    EXPECT_NE(stored, "p.png");
    // A stored file name is the content itself.
    NotificationCenter::shared().post("SLInsertPictureNotic", nullptr, {{"name", "p.png"}});
    // A stored file name is inserted at once, without waiting.
    ASSERT_EQ(liveCount(), 2);
    EXPECT_EQ(contentOf(newest()), "p.png");
    // A bundled picture is stored with the label; a logo marks the icon tool.
    NotificationCenter::shared().post("SLInsertLogoNotic", nullptr, {{"name", "rotate"}});
    ASSERT_TRUE(UiTest::waitFor([&] { return liveCount() == 3; }));
    const QString bundled = QString::fromStdString(contentOf(newest()));
    EXPECT_NE(bundled, stored);
    // The bundled picture's file must exist in the label's document directory under its stored
    // name.
    EXPECT_TRUE(QFile::exists(String::fullDocumentPath(label()->fileDire()) + "/" + bundled)) << bundled.toStdString();
    EXPECT_TRUE(qobject_cast<WdImage *>(newest().get())->isLogoType());
    EXPECT_EQ(tools()->markedRow(), 3);
    // Library pictures are not announced as local pictures.
    EXPECT_TRUE(announced.isEmpty());
    // An unknown bundled name inserts nothing.
    NotificationCenter::shared().post("SLInsertPictureNotic", nullptr, {{"name", "no-such-picture"}});
    // Waits for background work to end, so the count below cannot be read before an insertion
    // lands.
    ASSERT_TRUE(UiTest::waitFor([] { return BackgroundWork::ended(); }));
    EXPECT_EQ(liveCount(), 3);
}

TEST_F(RightBar, PicturesFromAFileADropAndThePasteboard)
{
    const QString browsed = pngFile("browsed.png");
    const QString dropped = pngFile("dropped.png", Qt::green);
    // Opening a picture from the picture panel.
    bar()->selectIndex(RightSideBarVC::Image);
    auto *picturePanel = qobject_cast<SLImagePropertyVC *>(bar()->panel(RightSideBarVC::Image)->view());
    ASSERT_NE(picturePanel, nullptr);
    QPushButton *browse = picturePanel->imageBrowseCell()->browseButton();
    panelAnswer = browsed;
    const int passes = bar()->outlineView()->reloadPasses();
    QTest::mouseClick(browse, Qt::LeftButton);
    // One open request (isSave false) limited to png, jpg and jpeg.
    ASSERT_EQ(requests.size(), 1);
    EXPECT_FALSE(requests[0].isSave);
    EXPECT_EQ(requests[0].allowedFileTypes, (QStringList{"png", "jpg", "jpeg"}));
    ASSERT_TRUE(UiTest::waitFor([&] { return announced.size() == 1; }));
    EXPECT_EQ(contentOf(newest()), announced[0].toStdString());
    // UserDefaults maps the announced name to the path the picture was browsed from.
    EXPECT_EQ(UserDefaults::standard().objectForKey(announced[0]).toString(), browsed);
    EXPECT_TRUE(UiTest::waitFor([&] { return bar()->outlineView()->reloadPasses() > passes; }));
    // A picture dropped on the canvas and one pasted.
    NotificationCenter::shared().post("DropOpenPNGNotic", nullptr, {{"path", dropped}});
    ASSERT_TRUE(UiTest::waitFor([&] { return announced.size() == 2; }));
    EXPECT_EQ(contentOf(newest()), announced[1].toStdString());
    const QString keptAt = UserDefaults::standard().objectForKey(announced[1]).toString();
    EXPECT_TRUE(keptAt.endsWith("/" + announced[1]));
    // Green at the kept path shows the dropped file's own pixels were stored, not the red browsed
    // one.
    EXPECT_TRUE(QImage(keptAt).pixelColor(0, 0) == QColor(Qt::green)) << keptAt.toStdString();
    QImage pasted(6, 6, QImage::Format_ARGB32);
    pasted.fill(Qt::yellow);
    NotificationCenter::shared().post("SLInsertPasteboardImageNotic", nullptr, {{"image", pasted}});
    ASSERT_TRUE(UiTest::waitFor([&] { return announced.size() == 3; }));
    EXPECT_EQ(contentOf(newest()), announced[2].toStdString());
    // Three insertions so far: the browsed, dropped and pasted pictures.
    EXPECT_EQ(liveCount(), 3);
    // A file that is no picture: a reason, and nothing inserted.
    const QString broken = home + "/broken.png";
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    panelAnswer = broken;
    QTest::mouseClick(browse, Qt::LeftButton);
    // The reason is shown at once. The wait after it confirms no late insertion follows.
    EXPECT_EQ(alerts.size(), 1);
    ASSERT_TRUE(UiTest::waitFor([] { return BackgroundWork::ended(); }));
    EXPECT_EQ(liveCount(), 3);
}

TEST_F(RightBar, LibraryPictureReplacesSelectedPicturesOnly)
{
    label()->createChild(ClassType::Image, QVariant(QString("a.png")));
    auto a = newest();
    label()->createChild(ClassType::Image, QVariant(QString("b.png")));
    auto b = newest();
    label()->createChild(ClassType::Text, std::make_unique<SLText>().get());
    auto text = newest();
    const std::string textBefore = qobject_cast<WdText *>(text.get())->content().value_or("").toStdString();
    // selectedChildren() is assigned through, so it gives a reference to the selection itself.
    label()->selectedChildren() = {a, b, text};
    // The selection holds two pictures and a text. Only the pictures take the library name.
    NotificationCenter::shared().post("SLLogoSelectedNotic", nullptr, {{"imageName", "c.png"}});
    EXPECT_EQ(contentOf(a), "c.png");
    EXPECT_EQ(contentOf(b), "c.png");
    EXPECT_EQ(qobject_cast<WdText *>(text.get())->content().value_or("").toStdString(), textBefore);
    // Undo gives both pictures back.
    DzUndo::undo();
    EXPECT_EQ(contentOf(a), "a.png");
    EXPECT_EQ(contentOf(b), "b.png");
}

// Two pages in one tab view, with the second one current. Only the current page may react to
// page-wide notifications.
TEST(PageInsertion, OnlyTheSelectedPageTakesALibraryPicture)
{
    TestEnv::freshHome();
    UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
    QWidget window;
    auto *tabs = new KVTabVC(&window);
    tabs->resize(1000, 700);
    window.show();
    tabs->createDefaultLabel();
    tabs->createDefaultLabel();
    WdLabel *hidden = tabs->pageAt(1)->editLabel();
    WdLabel *shown = tabs->pageAt(2)->editLabel();
    // The second page created is the current one, so it should take the logo.
    ASSERT_EQ(tabs->currentHomeVC(), tabs->pageAt(2));
    NotificationCenter::shared().post("SLInsertLogoNotic", nullptr, {{"name", "a.png"}});
    ASSERT_EQ(shown->children_().size(), 1);
    // classType is a bit set, so the Image bit is tested by masking.
    EXPECT_EQ(shown->children_().last()->classType() & ClassType::Image, ClassType::Image);
    EXPECT_EQ(qobject_cast<WdImage *>(shown->children_().last().get())->content().value_or("").toStdString(), "a.png");
    EXPECT_TRUE(hidden->children_().isEmpty());
    // A height change reaches the selected page only.
    int hiddenReloads = 0;
    // Counts reloads of the hidden page only.
    QObject::connect(tabs->pageAt(1), &HomePageVC::labelInfoReloaded, [&] { ++hiddenReloads; });
    NotificationCenter::shared().post("kDidChangeLabelHeightNotic");
    EXPECT_EQ(hiddenReloads, 0);
}
