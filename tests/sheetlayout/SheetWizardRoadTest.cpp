// A new user's sheet label: New on the start page, sheet paper in the
// wizard, a typed layout, Next; the new tab holds a sheet label with one
// record per cell, which prints row by row through a private print server.
#include "SheetFixture.h"
#include "support/TestEnv.h"

#include "app/widgets/AppDelegate.h"
#include "app/widgets/KVTabVC.h"
#include "app/widgets/MainWindow.h"
#include "context/SystemPrintHooks.h"
#include "context/WdConfigHelper.h"
#include "datasource/DzExcel.h"
#include "document/WDMultiLineColumnInfo.h"
#include "document_window/HomePageVC.h"
#include "elements/WdQRCode.h"
#include "label/RecordBinding.h"
#include "label/WdLabel.h"
#include "new_label/widgets/NewsGuideVC.h"
#include "new_label/widgets/NewsLabelVC.h"
#include "new_label/widgets/TagModeVC.h"
#include "pdf/PdfDoc.h"
#include "platform/UserDefaults.h"
#include "printer/Product.h"
#include "render/BarcodeDecodeSupport.h"
#include "support/cups/CupsTestServer.h"
#include "support/sim/SimBleCentral.h"
#include "ui/PreNextBtn.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

namespace {

// The texts typed into the wizard's fields, in that order, margins in millimetres.
struct Layout { const char *width, *height, *columns, *rows, *left, *right; };

class SheetRoad : public SheetPageTest {
protected:
    // The settings are stored before start() launches the app, so it reads them.
    void SetUp() override
    {
        SheetPageTest::SetUp();
        home = TestEnv::freshHome();
        UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
        WdConfigHelper::setDefaultLabelWidth(60);
        WdConfigHelper::setDefaultLabelHeight(40);
    }
    // A function that returns a value cannot use gtest's ASSERT, so the exposure check here is an
    // EXPECT.
    static std::unique_ptr<AppDelegate> start()
    {
        auto delegate = std::make_unique<AppDelegate>();
        delegate->applicationDidFinishLaunching();
        MainWindow *window = delegate->newaLabelwindow();
        window->resize(1280, 860);
        window->show();
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window, TestEnv::kPatienceMs));
        return delegate;
    }
    // The ASSERT leaves only this helper; the caller runs on.
    static void click(QWidget *w)
    {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    // New on the start page; the wizard is answered from inside its modal run.
    WdLabel *newSheetLabel(KVTabVC *tabs, const Layout &l)
    {
        bool ready = false;
        auto *poll = new QTimer;
        // The lambda takes `ready` and `l` by reference; it runs while the click at 398 is still
        // under way.
        QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
            auto *wizard = qobject_cast<NewsGuideVC *>(QApplication::activeModalWidget());
            if (!wizard)
                return;
            poll->stop();
            poll->deleteLater();
            click(wizard->tagModeVC()->findChild<QWidget *>(QStringLiteral("mode2")));
            click(wizard->tagModeVC()->findChild<QWidget *>(QStringLiteral("shape0")));
            click(wizard->nextBtn());
            UiTest::waitForAnimations();
            auto *page = qobject_cast<MultiLineColumnVC *>(wizard->multiLineColumnVC());
            if (!page) {
                wizard->reject();
                return;
            }
            // With its fields still empty the layout page must refuse Next.
            EXPECT_FALSE(wizard->nextBtn()->enable());
            type(page->widthView(), l.width);
            type(page->heightView(), l.height);
            type(page->columView(), l.columns);
            type(page->rowView(), l.rows);
            type(page->leftMarginView(), l.left);
            type(page->rightMarginView(), l.right);
            // Records whether typing the layout was enough to allow Next.
            ready = wizard->nextBtn()->enable();
            click(wizard->nextBtn());
            if (wizard->isVisible()) // a refused Next must not hang the road
                wizard->reject();
        });
        poll->start(20);
        click(UiTest::find<QPushButton>(tabs->newsLabelVC(), "newsButton"));
        EXPECT_TRUE(ready);
        if (tabs->documentCount() != 1 || !tabs->currentHomeVC())
            return nullptr;
        return tabs->currentHomeVC()->editLabel();
    }

    QString home;
};

// Each record gets its own text, e.g. record 3 is "SHEET-3-123", so a decoded code tells which
// record a cell printed.
QString recordText(int record)
{
    return QStringLiteral("SHEET-%1-%2").arg(record).arg(record * 41);
}

} // namespace

TEST_F(SheetRoad, NewSheetLabelFromTheWizard)
{
    auto app = start();
    KVTabVC *tabs = app->kvTabVC();
    ASSERT_NE(tabs, nullptr);
    // 3 columns by 2 rows, so 6 cells and 6 pages.
    WdLabel *label = newSheetLabel(tabs, {"100", "150", "3", "2", "2", "2"});
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->gapType(), 2);
    EXPECT_EQ(label->masksToBoundsType(), 0);
    const auto info = label->multiLineInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width(), 100);
    EXPECT_EQ(info->height(), 150);
    EXPECT_EQ(info->columnCount(), 3);
    EXPECT_EQ(info->rowCount(), 2);
    EXPECT_EQ(info->marginLeft(), 2);
    EXPECT_EQ(info->marginRight(), 2);
    EXPECT_EQ(label->maxPageNumber(), 6);
    // The label is one cell: (100 − 2 − 2) ÷ 3 by 150 ÷ 2.
    EXPECT_NEAR(label->labelWidth(), 32, 1e-6);
    EXPECT_NEAR(label->labelHeight(), 75, 1e-6);
    // The layout starts the next new sheet label.
    const auto stored = WDMultiLineColumnInfo::unarchive();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->columnCount(), 3);
}

TEST_F(SheetRoad, TheWizardsSheetLabelPrintsOneRowPerPage)
{
    CupsTestServer server;
    QString error;
    ASSERT_TRUE(server.start(&error)) << error.toStdString();
    // The private server becomes the default destination and gets a queue named like the product
    // set as the connected device below.
    server.makeDefault();
    ASSERT_TRUE(server.addQueue(QStringLiteral("HB390"), QStringLiteral("usb://Presko/HB-390?serial=SN390"),
                                QStringLiteral("Presko HB-390"), &error))
        << error.toStdString();
    auto product = std::make_shared<Product>();
    product->setProductName(QStringLiteral("HB390"));
    product->setDriverName(QStringLiteral("LABEL PRINTER."));

    auto app = start();
    MenuHelper::shared().setConnectDevice(product);
    // 2 columns by 3 rows: 6 cells, printed as 3 rows of 2.
    WdLabel *label = newSheetLabel(app->kvTabVC(), {"100", "150", "2", "3", "2", "2"});
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->maxPageNumber(), 6);

    // A code bound to the first column of a six-record csv file.
    QFile csv(home + QStringLiteral("/records.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    for (int n = 1; n <= 6; ++n)
        csv.write((recordText(n) + QStringLiteral(",x\n")).toUtf8());
    csv.close();
    auto table = std::make_shared<DzExcel>();
    table->setCurrentSheetIndex(1);
    // With no title row, all six lines of the file are records.
    table->setIsUseFirstRowForTitle(false);
    table->loadExcelFromPath(csv.fileName());
    ASSERT_EQ(table->rowCount(), 6) << table->errorText().toStdString();
    auto code = std::make_shared<WdQRCode>();
    const WdRectPtr r = WdRect::rectWithX(8, 8, 30, 30);
    code->setRect(r);
    code->setTranRect(r);
    label->addChild(code, true);
    code->setIsCreated(true);
    code->setContentType(WdContentObject::Data);
    code->setTextDataFormat(QStringLiteral("$[([*data_1*])]"));
    RecordBinding::bindDataByExcel(*label, table);
    // Binding the table must keep the page count at the six cells.
    label->checkMaxPage();
    ASSERT_EQ(label->maxPageNumber(), 6);

    ASSERT_TRUE(MenuHelper::shared().checkIsInstallDriver());
    bool rendered = false;
    MenuHelper::shared().savePdfPrintImages(false, 0, false, false, [&] { rendered = true; });
    ASSERT_TRUE(sim::runUntil([&] { return rendered; }, 20000));
    // Six records in rows of two give three print images.
    ASSERT_EQ(MenuHelper::shared().printImageNames().size(), 3);
    MenuHelper::shared().printImageWithCount(1, 0, true, 1, QString(), false, false);
    // The job is looked for only after page joining has finished.
    ASSERT_TRUE(sim::runUntil([] { return !MenuHelper::shared().isJoiningPages(); }, 20000));
    const auto job = server.waitForJob(1);
    ASSERT_TRUE(job) << server.logTail().toStdString();
    const auto opened = PdfDoc::openData(job->data);
    ASSERT_TRUE(opened.document) << opened.error.message().toStdString();
    ASSERT_EQ(opened.document->pageCount(), 3);
    // Row r holds records 2r − 1 and 2r, left to right.
    for (int row = 0; row < 3; ++row) {
        const QSizeF points = opened.document->pagePointSize(row);
        // Points are 1/72 inch, so points × 300 / 72 renders at 300 dpi.
        const QImage page = opened.document->render(row, (points * 300 / 72).toSize());
        ASSERT_FALSE(page.isNull());
        // At 300 dpi the 2 mm left margin is about 24 px wide, so x = 5 must be near-white paper.
        EXPECT_GT(qGray(page.pixel(5, page.height() / 2)), 240) << "row " << row + 1; // the margin is paper
        const QRect left(0, 0, page.width() / 2, page.height());
        // The right half takes what is left, so an odd page width loses no column.
        const QRect right(page.width() / 2, 0, page.width() - page.width() / 2, page.height());
        // With rows counted from 0, row 0 holds records 1 and 2, row 2 holds records 5 and 6.
        EXPECT_EQ(BarcodeDecode::read(page.copy(left), ZXing::BarcodeFormat::QRCode).text, recordText(2 * row + 1));
        EXPECT_EQ(BarcodeDecode::read(page.copy(right), ZXing::BarcodeFormat::QRCode).text, recordText(2 * row + 2));
    }
    MenuHelper::shared().setConnectDevice(nullptr);
    server.stop();
}
