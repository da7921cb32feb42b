// The bottom bar as a user meets it: its texts and layout, and the print
// button's presses against the simulated Bluetooth LE printers.
#include "BottomBarFixture.h"

#include "util/DzLanguage.h"
#include "datasource/DzExcel.h"
#include "document_window/HomePageVC.h"
#include "devices/widgets/WdDeviceListView.h"
#include "document_window/WdLabelInfoView.h"
#include "document/KVPaperInfo.h"
#include "platform/UserDefaults.h"
#include "printer/ConsumableInfo.h"
#include "document/WDMultiLineColumnInfo.h"
#include "ui/TouchTextFiled.h"
#include "ui/ImageButton.h"
#include "ui/SLTextField.h"
#include "ui/WdPageSelectedView.h"

#include <QFile>
#include <QLabel>

namespace {

QString labels(qint64 n)
{
    if (n == 1)
        return DzLanguage::stringForKey(QStringLiteral("1 个标签"));
    return QStringLiteral("%1 %2").arg(n).arg(DzLanguage::stringForKey(QStringLiteral("个标签")));
}

// The count as an English reader expects it, whatever the number.
TEST(BottomBarCount, OneLabelIsSingular)
{
    const QString before = DzLanguage::shared().language();
    DzLanguage::setLanguage(QStringLiteral("en"));
    WdConfigHelper::setDefaultCopies(QStringLiteral("1"));
    auto label = WdLabel::initWithName(QStringLiteral("L"), QStringLiteral("S"), 40, 30, 0, 0, false);
    label->setMaxPageNumber(1);
    EXPECT_EQ(SLBottomBarView::copyCountText(label.get()), "1 label");
    label->setMaxPageNumber(2);
    EXPECT_EQ(SLBottomBarView::copyCountText(label.get()), "2 labels");
    DzLanguage::setLanguage(QStringLiteral("de"));
    label->setMaxPageNumber(1);
    EXPECT_EQ(SLBottomBarView::copyCountText(label.get()), "1 Etikett");
    DzLanguage::setLanguage(before);
}

// Russian, Polish and Czech count with the form their number takes; other
// languages keep one plural.
TEST(BottomBarCount, CountsReadInTheirLanguagesPluralForm)
{
    const QString before = DzLanguage::shared().language();
    const qint64 counts[] = {1, 2, 5, 11, 21, 22, 25, 112};
    struct Row {
        const char *language;
        const char *words[std::size(counts)];
    };
    const Row rows[] = {
        {"ru", {"этикетка", "этикетки", "этикеток", "этикеток", "этикетка", "этикетки", "этикеток", "этикеток"}},
        {"pl", {"etykieta", "etykiety", "etykiet", "etykiet", "etykiet", "etykiety", "etykiet", "etykiet"}},
        {"cs", {"štítek", "štítky", "štítků", "štítků", "štítků", "štítků", "štítků", "štítků"}},
        {"de", {"Etikett", "Etiketten", "Etiketten", "Etiketten", "Etiketten", "Etiketten", "Etiketten", "Etiketten"}},
    };
    WdConfigHelper::setDefaultCopies(QStringLiteral("1"));
    auto label = WdLabel::initWithName(QStringLiteral("L"), QStringLiteral("S"), 40, 30, 0, 0, false);
    for (const Row &row : rows) {
        DzLanguage::setLanguage(QString::fromUtf8(row.language));
        for (size_t i = 0; i < std::size(counts); ++i) {
            label->setMaxPageNumber(int(counts[i]));
            EXPECT_EQ(SLBottomBarView::copyCountText(label.get()),
                      QStringLiteral("%1 %2").arg(counts[i]).arg(QString::fromUtf8(row.words[i])))
                << row.language;
        }
    }
    DzLanguage::setLanguage(before);
}

} // namespace

TEST_F(BottomBarTest, CopyCountFollowsCopiesRecordsAndTheirNotices)
{
    struct Case {
        qint64 gapType;
        int records;
        const char *copies;
        qint64 shown;
    };
    // Every label prints a copy set per record, a sheet label one cell per record.
    for (const Case c : {Case{2, 5, "3", 15}, Case{0, 10, "2", 20}, Case{1, 1, "7", 7}, Case{3, 4, "1", 4},
                         Case{0, 1, "1", 1}}) {
        label->setGapType(c.gapType);
        label->setMaxPageNumber(c.records);
        WdConfigHelper::setDefaultCopies(QString::fromLatin1(c.copies));
        bar->reloadLabelInfo();
        EXPECT_EQ(bar->tagText(), labels(c.shown)) << c.gapType << " " << c.records;
    }
    label->setGapType(0);
    label->setMaxPageNumber(10);
    bar->reloadLabelInfo();
    WdConfigHelper::setDefaultCopies(QStringLiteral("4"));
    NotificationCenter::shared().post(QStringLiteral("SLPrintCountChangeNotic"));
    EXPECT_EQ(bar->tagText(), labels(40));
    WdConfigHelper::setDefaultCopies(QStringLiteral("5"));
    NotificationCenter::shared().post(QStringLiteral("SLPreferencesSaveNotic"));
    EXPECT_EQ(bar->tagText(), labels(50));

    // While the label prints, the bar keeps what it shows.
    label->setIsPrinting(true);
    label->setMaxPageNumber(2);
    label->setCurrentPageNumber(2);
    bar->reloadLabelInfo();
    EXPECT_EQ(bar->tagText(), labels(50));
    EXPECT_EQ(bar->pageSelectedView()->pageCountLabel()->text(), QStringLiteral("1/10"));
    label->setIsPrinting(false);
    bar->reloadLabelInfo();
    EXPECT_EQ(bar->pageSelectedView()->pageCountLabel()->text(), QStringLiteral("2/2"));
}

TEST_F(BottomBarTest, LayoutInAWindow1200Wide)
{
    EXPECT_EQ(bar->deviceListFrame(), QRectF(42, 0, 247.5, 48));
    EXPECT_EQ(bar->bleCellFrame(), QRectF(292.5, 0, 39, 48));
    EXPECT_EQ(bar->labelInfoFrame(), QRectF(333.75, 0, 375, 48));
    auto near = [](int a, double b) { return std::abs(a - b) <= 1.0; };
    EXPECT_TRUE(near(bar->leftView()->x(), 42) && near(bar->leftView()->width(), 247.5));
    EXPECT_TRUE(near(bar->centerView()->x(), 333.75) && bar->centerView()->width() == 375);
    EXPECT_EQ(bar->printView()->geometry(), QRect(966, 0, 234, 48));
    // The navigator fills what is left between the label info and the print area.
    const QRect pages = bar->pageSelectedView()->parentWidget()->geometry();
    EXPECT_TRUE(near(pages.left(), 333.75 + 375 + 3));
    EXPECT_EQ(pages.right() + 1, 966 - 3);
    EXPECT_EQ(bar->settingBtn()->geometry(), QRect(186, 0, 48, 48));
    EXPECT_EQ(bar->settingLeftBtn()->geometry(), QRect(0, 0, 186, 48));

    // A second set-up builds nothing more.
    const int children = bar->findChildren<QWidget *>().size();
    bar->setUPView();
    EXPECT_EQ(bar->findChildren<QWidget *>().size(), children);

    // The window grows: the fixed parts follow.
    host->resize(1400, 100);
    bar->setGeometry(0, 52, 1400, 48);
    EXPECT_EQ(bar->deviceListFrame().width(), 447.5);
    EXPECT_EQ(bar->printView()->geometry(), QRect(1166, 0, 234, 48));

    // Without a window around it the list would be −952.5 wide: it is laid out empty.
    SLBottomBarView alone;
    alone.setUPView();
    EXPECT_EQ(alone.deviceListFrame().width(), -952.5);
    EXPECT_EQ(alone.leftView()->width(), 0);
}

TEST_F(BottomBarTest, SettingsSquareAndNavigatorReachTheirCallbacks)
{
    // A bar without its own callback opens what was installed for all bars.
    int opened = 0;
    SLBottomBarView::setDefaultPrintCallBack([&] { ++opened; });
    QTest::mouseClick(bar->settingBtn(), Qt::LeftButton);
    SLBottomBarView::setDefaultPrintCallBack({});
    EXPECT_EQ(opened, 1);

    int settings = 0, previous = 0, next = 0;
    QList<int> typed;
    host = std::make_unique<QWidget>();
    host->resize(1200, 48);
    bar = new SLBottomBarView(host.get());
    bar->setGeometry(0, 0, 1200, 48);
    bar->setPrintCallBack([&] { ++settings; });
    bar->setPreCallBack([&] { ++previous; });
    bar->setNextCallBack([&] { ++next; });
    bar->setPageIndexChangeCallBack([&](int page) { typed << page; });
    bar->setUPView();
    host->show();
    label->setMaxPageNumber(5);
    bar->reloadLabelInfo();

    QTest::mouseClick(bar->settingBtn(), Qt::LeftButton);
    EXPECT_EQ(settings, 1);
    WdPageSelectedView *nav = bar->pageSelectedView();
    QTest::mouseClick(nav->nextImageV(), Qt::LeftButton);
    QTest::mouseClick(nav->preImageV(), Qt::LeftButton);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(previous, 1);
    QTest::mouseDClick(nav->pageCountLabel(), Qt::LeftButton);
    ASSERT_TRUE(nav->isTyping());
    nav->inputCountTextV()->selectAll();
    QTest::keyClicks(nav->inputCountTextV(), QStringLiteral("4"));
    // A click on the canvas ends the typing through the bar.
    bar->doneAction();
    EXPECT_EQ(typed, QList<int>{4});
    EXPECT_FALSE(nav->isTyping());
    // The print square is reached from the keyboard too.
    bar->settingBtn()->setFocus();
    QTest::keyClick(bar->settingBtn(), Qt::Key_Space);
    EXPECT_EQ(settings, 2);
}

// One press prints with the stored copies; while the Bluetooth job runs the
// button takes no second press, and it works again when the job is done.
TEST_F(BottomBarTest, PressPrintsOnceAndTheButtonComesBackWhenTheJobEnds)
{
    sim::SimBlePrinter &printer = connect(Personality::Desktop, QStringLiteral("DT-1"));
    printer.pageReportDelayMs = 300;
    WdConfigHelper::setDefaultCopies(QStringLiteral("2"));
    bar->reloadLabelInfo();
    EXPECT_TRUE(bar->faceShowsEnabled());
    press();
    EXPECT_FALSE(bar->printButtonEnabled());
    EXPECT_TRUE(bar->isLoading());
    ASSERT_TRUE(handedOver());
    EXPECT_EQ(handOvers->first().at(0).toInt(), 2);
    press(); // ignored: the job is on its way
    ASSERT_TRUE(printEnded());
    waitPastPageTimeOut(); // the ignored press printed nothing late
    ASSERT_EQ(printer.pages().size(), 1);
    EXPECT_EQ(printer.pages().first().copies, 2);
    EXPECT_EQ(handOvers->count(), 1);
    EXPECT_TRUE(bar->printButtonEnabled());
    EXPECT_FALSE(bar->isLoading());
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(BottomBarTest, SendLockOfABluetoothPrinterIgnoresThePress)
{
    sim::SimBlePrinter &printer = connect(Personality::Desktop, QStringLiteral("DT-1"));
    ASSERT_TRUE(desktopModel->isBLEMode());
    BLEHelper::shared().setLockSendData(true);
    NotificationCenter::shared().post(QStringLiteral("SLBLELockSendDataChangeNotic"));
    EXPECT_FALSE(bar->faceShowsEnabled());
    press();
    ASSERT_TRUE(pressSettled());
    EXPECT_EQ(handOvers->count(), 0);
    EXPECT_TRUE(printer.writes().isEmpty());
    EXPECT_TRUE(bar->printButtonEnabled());
    BLEHelper::shared().setLockSendData(false);
    NotificationCenter::shared().post(QStringLiteral("SLBLELockSendDataChangeNotic"));
    EXPECT_TRUE(bar->faceShowsEnabled());
}

// Small-label printers (instruction type 2): the loaded roll is read on the
// first press of the page only.
TEST_F(BottomBarTest, RollIsCheckedOnTheFirstPressOnly)
{
    connect(Personality::SmallLabel, QStringLiteral("SL-1"));
    ASSERT_EQ(MenuHelper::shared().connectDevice(), smallModel);
    EXPECT_TRUE(bar->shouldCheckJ917btPaper());
    press();
    ASSERT_TRUE(handedOver(1));
    EXPECT_EQ(consumableReads, 1);
    EXPECT_TRUE(lastReadWasBle);
    EXPECT_FALSE(bar->shouldCheckJ917btPaper());
    ASSERT_TRUE(printEnded());
    ASSERT_TRUE(pressSettled());
    press();
    ASSERT_TRUE(handedOver(2));
    EXPECT_EQ(consumableReads, 1);
    ASSERT_TRUE(printEnded());
}

TEST_F(BottomBarTest, AnotherRollAsksToSwitchAndPrintsNothing)
{
    connect(Personality::SmallLabel, QStringLiteral("SL-1"));
    roll = std::make_shared<ConsumableInfo>();
    roll->setPaperSizeWidth(50);
    roll->setPaperSizeHeight(30);
    answers = {1}; // "取消"
    press();
    ASSERT_TRUE(pressSettled());
    EXPECT_EQ(questions, QStringList{DzLanguage::stringForKey(QStringLiteral("用户打印机与编辑页面不一致 点击确认切换"))});
    EXPECT_EQ(handOvers->count(), 0);
    EXPECT_TRUE(bar->printButtonEnabled());
    EXPECT_EQ(label->labelWidth(), 40);

    // A new page asks again; confirming turns the label to the roll, still without printing.
    delete bar;
    makeBar();
    answers = {0};
    press();
    ASSERT_TRUE(pressSettled());
    EXPECT_EQ(handOvers->count(), 0);
    EXPECT_EQ(label->labelWidth(), 50);
    EXPECT_EQ(label->gapType(), 1);
    EXPECT_TRUE(bar->printButtonEnabled());
}

// 5ZL and 527: a label of custom size asks until "不再显示" was chosen once.
TEST_F(BottomBarTest, CustomSizeOnThe5ZLAsksUntilToldNotTo)
{
    connect(Personality::Desktop, QStringLiteral("DT-1"));
    desktopModel->setProductName(QStringLiteral("5ZL"));
    label->setIsCustomSize(false);
    press();
    ASSERT_TRUE(handedOver(1));
    EXPECT_TRUE(questions.isEmpty());
    ASSERT_TRUE(printEnded());

    desktopModel->setProductName(QStringLiteral("527"));
    label->setIsCustomSize(true);
    answers = {1}; // "取消"
    press();
    ASSERT_TRUE(pressSettled());
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(lastButtons.size(), 3);
    EXPECT_EQ(handOvers->count(), 1);
    EXPECT_TRUE(bar->printButtonEnabled());

    answers = {2}; // "不再显示": nothing printed now, never asked again
    press();
    ASSERT_TRUE(pressSettled());
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(handOvers->count(), 1);
    EXPECT_TRUE(UserDefaults::standard().boolForKey(QStringLiteral("NoDisplay5zlTips")));
    EXPECT_TRUE(bar->printButtonEnabled());
    press();
    ASSERT_TRUE(handedOver(2));
    EXPECT_EQ(questions.size(), 2);
    ASSERT_TRUE(printEnded());
}

// 557: black-mark labels print at once; others ask, and confirming turns
// the label into a black-mark label and prints a second later.
TEST_F(BottomBarTest, On557AnyOtherPaperAsksAndConfirmingPrintsAsBlackMark)
{
    connect(Personality::Desktop, QStringLiteral("DT-1"));
    desktopModel->setProductName(QStringLiteral("557"));
    label->setGapType(0);
    answers = {1};
    press();
    ASSERT_TRUE(pressSettled());
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(handOvers->count(), 0);
    EXPECT_TRUE(bar->printButtonEnabled());
    EXPECT_EQ(label->gapType(), 0);

    answers = {0};
    QElapsedTimer clock;
    clock.start();
    press();
    EXPECT_EQ(label->gapType(), 3);
    ASSERT_TRUE(handedOver(1, 6000));
    EXPECT_GE(clock.elapsed(), 950);
    ASSERT_TRUE(printEnded());

    press(); // now black-mark: no question
    ASSERT_TRUE(handedOver(2));
    EXPECT_EQ(questions.size(), 2);
    ASSERT_TRUE(printEnded());
}

// The checks compare the model names as they are, never through a translation.
TEST_F(BottomBarTest, ModelNamesAreComparedLiterally)
{
    connect(Personality::Desktop, QStringLiteral("DT-1"));
    for (const char *name : {"5zl", "557 ", "J27A"}) {
        desktopModel->setProductName(QString::fromLatin1(name));
        label->setIsCustomSize(true);
        label->setGapType(0);
        const int before = handOvers->count();
        press();
        ASSERT_TRUE(handedOver(before + 1)) << name;
        ASSERT_TRUE(printEnded());
        ASSERT_TRUE(pressSettled());
    }
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_TRUE(fetchedCodes.isEmpty());
}

TEST_F(BottomBarTest, J27LooksTheRollUpByItsRfid)
{
    connect(Personality::Desktop, QStringLiteral("DT-1"));
    desktopModel->setProductName(QStringLiteral("J27"));
    rfidBytes = QByteArray::fromHex("0000000102");
    press();
    ASSERT_TRUE(handedOver(1));
    EXPECT_EQ(fetchedCodes, QStringList{QStringLiteral("00258")});
    ASSERT_TRUE(printEnded());

    // Same size, another picture: asks to switch; switching prints nothing.
    auto paper = std::make_shared<KVPaperInfo>();
    paper->setSizeUrl(QStringLiteral("https://example.com/a.png"));
    label->setPaperInfo(paper);
    rfidTemplate = PrintChecks::RfidTemplate{40, 30, QStringLiteral("https://example.com/b.png")};
    answers = {0};
    press();
    ASSERT_TRUE(pressSettled());
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(handOvers->count(), 1);
    EXPECT_EQ(label->paperInfo()->sizeUrl().value_or(QString()), QStringLiteral("https://example.com/b.png"));
    EXPECT_TRUE(bar->printButtonEnabled());

    // Short RFID reply over Bluetooth: nothing printed, the button works again.
    rfidTemplate.reset();
    desktopModel->setRFID(QString());
    rfidBytes = QByteArray::fromHex("0000");
    press();
    ASSERT_TRUE(pressSettled());
    EXPECT_EQ(handOvers->count(), 1);
    EXPECT_TRUE(bar->printButtonEnabled());
    EXPECT_FALSE(bar->isLoading());
}

// No connected printer: the press stops at once, says in full how to
// connect one, and leaves the button usable.
TEST_F(BottomBarTest, WithoutAPrinterThePressSaysHowToConnectOne)
{
    QStringList told;
    COLUIHelper::setPresenter([&](const QString &, const QString &message, const QString &) { told << message; });
    press();
    ASSERT_TRUE(UiTest::waitFor([&] { return !told.isEmpty(); }, 5000));
    COLUIHelper::setPresenter({});
    EXPECT_EQ(told, QStringList{DzLanguage::stringForKey(
                        "未连接打印机。请用USB线连接标签打印机，或点击打印机列表旁的蓝牙按钮连接蓝牙打印机，然后再打印。")});
    EXPECT_EQ(handOvers->count(), 0);
    EXPECT_TRUE(bar->printButtonEnabled());
    EXPECT_FALSE(bar->isLoading());
    EXPECT_FALSE(bar->faceShowsEnabled());
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(BottomBarTest, SpinnerTakesNoPressesOrDrops)
{
    bar->showLoading();
    LoadingIndicator *spinner = bar->indicator();
    ASSERT_TRUE(spinner);
    EXPECT_TRUE(bar->isLoading());
    EXPECT_FALSE(spinner->acceptDrops());
    // A press where the spinner is lands on the print button.
    const QPoint centre = spinner->geometry().center();
    EXPECT_EQ(bar->printView()->childAt(bar->settingLeftView()->mapTo(bar->printView(), centre)), bar->settingLeftBtn());
    bar->disMissLoading();
    EXPECT_FALSE(bar->isLoading());
}

// Sheet labels print their sheet rows, under the names of the mirror
// preference, with copies, all pages and one-by-one off.
TEST_F(BottomBarTest, SheetRowsAreWrittenUnderTheMirrorNames)
{
    sim::SimBlePrinter &printer = connect(Personality::Desktop, QStringLiteral("DT-1"));
    auto sheetLabel = WdLabel::initWithName(QStringLiteral("Sheet"), QStringLiteral("S"), 48, 50, 0, 2, false);
    auto info = std::make_shared<WDMultiLineColumnInfo>();
    info->setWidth(100);
    info->setHeight(150);
    info->setColumnCount(2);
    info->setRowCount(3);
    info->setMarginLeft(2);
    info->setMarginRight(2);
    info->setTemplateWidth(info->cellWidth());
    info->setTemplateHeight(info->cellHeight());
    sheetLabel->setMultiLineInfo(info);
    auto table = std::make_shared<DzExcel>();
    QList<QStringList> rows;
    for (int r = 1; r <= 9; ++r)
        rows.append({QStringLiteral("Record %1").arg(r)});
    table->setSheetRows(rows);
    sheetLabel->setExcel(table);
    sheetLabel->checkMaxPage();
    MenuHelper::shared().setEditLabel(sheetLabel.get());
    WdConfigHelper::setisMirror(true);
    WdConfigHelper::setisVerMirror(true);
    WdConfigHelper::setisOneByOne(true);
    WdConfigHelper::setDefaultCopies(QStringLiteral("3"));
    bar->reloadLabelInfo();
    // Nine records in three copies; the bar counts every label.
    EXPECT_EQ(bar->tagText(), labels(27));

    press();
    ASSERT_TRUE(handedOver(1, 15000));
    EXPECT_EQ(handOvers->first().at(0).toInt(), 3);
    EXPECT_FALSE(handOvers->first().at(1).toBool());
    // Nine records on sheets of two columns and three rows: two sheets, six
    // row images, in order.
    QStringList expected;
    for (int n = 1; n <= 6; ++n)
        expected << QStringLiteral("previewHorVerMirrorImage%1.jpg").arg(n);
    EXPECT_EQ(MenuHelper::shared().printHorVerMirrorImageNames(), expected);
    for (const QString &name : expected)
        EXPECT_TRUE(QFile::exists(PrintImageFiles::path(name))) << name.toStdString();
    EXPECT_FALSE(QFile::exists(PrintImageFiles::path(QStringLiteral("previewHorVerMirrorImage7.jpg"))));
    // Six rows in three collated copies reach the printer.
    EXPECT_TRUE(sim::runUntil([&] {
        return printer.pages().size() == 18 && !MenuHelper::shared().isJoiningPages() && !BLEHelper::shared().isPrinting();
    }, 30000)) << printer.pages().size();
    MenuHelper::shared().setEditLabel(label.get());
}

// The page carries the bar: its arrows and typed numbers page the label's records.
TEST_F(BottomBarTest, PagePagesItsRecordsThroughTheBar)
{
    HomePageVC page;
    page.createLabelWithName(QStringLiteral("Records"), QString(), 50, 30, 0, 0, false);
    page.resize(1200, 700);
    page.show();
    SLBottomBarView *pageBar = page.bottomToolView();
    ASSERT_TRUE(pageBar->isSetUp());
    EXPECT_EQ(pageBar->geometry(), QRect(0, 652, 1200, 48));
    page.editLabel()->setMaxPageNumber(5);
    page.reloadLabelInfo();
    WdPageSelectedView *nav = pageBar->pageSelectedView();
    EXPECT_EQ(nav->pageCountLabel()->text(), QStringLiteral("1/5"));
    QTest::mouseClick(nav->nextImageV(), Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitFor([&] { return nav->pageCountLabel()->text() == QStringLiteral("2/5"); }));
    EXPECT_EQ(page.editLabel()->currentPageNumber(), 2);
    QTest::mouseDClick(nav->pageCountLabel(), Qt::LeftButton);
    nav->inputCountTextV()->selectAll();
    QTest::keyClicks(nav->inputCountTextV(), QStringLiteral("5"));
    QTest::keyClick(nav->inputCountTextV(), Qt::Key_Return);
    ASSERT_TRUE(UiTest::waitFor([&] { return nav->pageCountLabel()->text() == QStringLiteral("5/5"); }));
    // Past the last record the arrow changes nothing.
    QTest::mouseClick(nav->nextImageV(), Qt::LeftButton);
    ASSERT_TRUE(sim::runQueued());
    EXPECT_EQ(page.editLabel()->currentPageNumber(), 5);
    EXPECT_EQ(pageBar->tagText(), labels(5));
    MenuHelper::shared().setEditLabel(label.get());
}
