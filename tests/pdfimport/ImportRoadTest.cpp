// PDF import as a user meets it: the start page's tile, the style step, the
// open panel and the new tab.
#include "app/AppFixture.h"
#include "cloud/CloudSecretStore.h"
#include "cloud/GJNetworkingConfig.h"
#include "cloud/TemplateNetWorkTool.h"
#include "document/KVPaperInfo.h"
#include "label/WdLabel.h"
#include "new_label/widgets/LabelNameMenuView.h"
#include "new_label/widgets/NewsLabelVC.h"
#include "pdf/PdfDoc.h"
#include "pdfimport/widgets/PDFStyleVC.h"
#include "printer/Product.h"
#include "support/cloud/CloudTransfers.h"
#include "support/cloud/FakeCloudServer.h"
#include "support/cups/UsbPrinterQueue.h"
#include "support/pdf/MiniPdf.h"
#include "ui/PreNextBtn.h"
#include "ui/TouchTextFiled.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTimer>

namespace {

// This records one call of the window callback field by field. Each record is filled from all ten
// arguments, so the defaults never reach a check.
struct Created {
    QString name;
    double w = 0, h = 0;
    qint64 shape = -1, gap = -1;
    bool horizontal = true;
    quint64 orientation = 9;
    std::shared_ptr<PdfDoc> document;
    QStringList contents;
    std::shared_ptr<KVPaperInfo> paper;
};

class ImportRoad : public AppFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first; the callbacks below use home and tabs.
        AppFixture::SetUp();
        // Every call is recorded, then handed to the tabs as the program does.
        PDFStyleVC::registerWindow([this](const QString &name, double w, double h, qint64 shape, qint64 gap,
                                          bool horizontal, quint64 orientation, const std::shared_ptr<PdfDoc> &document,
                                          const QStringList &contents, const std::shared_ptr<KVPaperInfo> &paper) {
            // Each call is recorded before the tab opens, so tests can compare the arguments with
            // the label they read back.
            calls << Created{name, w, h, shape, gap, horizontal, orientation, document, contents, paper};
            tabs->showPdfByLabelName(name, w, h, shape, gap, horizontal, orientation, document, contents, paper);
        });
        // writePdf and writeBytes put their files in this folder.
        QDir().mkpath(home + "/in");
        // Every open-panel run is recorded. An empty chosen list answers as a cancelled panel;
        // otherwise the listed paths come back as the selection.
        SLSavePanel::setRunner([this](const SLSavePanel::Request &request, QWidget *) -> std::optional<SLSavePanel::Result> {
            requests << request;
            if (chosen.isEmpty())
                return std::nullopt;
            return SLSavePanel::Result{chosen, {}};
        });
    }
    void TearDown() override
    {
        // This undoes startCloud in reverse: the fake server goes first, then the networking
        // settings and the shared secret store, and the base teardown runs last.
        server.reset();
        GJNetworkingConfig::reset();
        CloudSecretStore::setShared(nullptr);
        AppFixture::TearDown();
    }

    // A file of `pages` pages, each `size` mm; page i carries i + 1 squares.
    QString writePdf(const QString &name, int pages, QSizeF size)
    {
        const QString path = home + "/in/" + name;
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(size, QPageSize::Millimeter));
        // At 72 dpi one painter unit is one point, so squares are 12 points wide at x = 10, 30, 50
        // and so on.
        writer.setResolution(72);
        QPainter p(&writer);
        for (int i = 0; i < pages; ++i) {
            // A new page starts only between pages; the size set once applies to every page.
            if (i)
                writer.newPage();
            // Page i gets i + 1 squares; for example, the third page (i = 2) holds three, so the
            // pages of a file differ.
            for (int s = 0; s <= i; ++s)
                p.fillRect(QRectF(10 + s * 20, 10, 12, 12), Qt::black);
        }
        // The painter is destroyed before the writer at scope end, which finishes the PDF before
        // the caller uses the path.
        return path;
    }
    QString writeBytes(const QString &name, const QByteArray &bytes)
    {
        const QString path = home + "/in/" + name;
        QFile f(path);
        // EXPECT rather than ASSERT: a failed open is reported, but the path is still returned.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // The QFile closes on return, flushing the bytes.
        return path;
    }

    // Clicks the start page's tile (or File → Import PDF once a document
    // tab hides the start page); `drive` answers the style step from inside
    // its modal run. Returns when the step has closed.
    void importFromStartPage(const std::function<void(PDFStyleVC *)> &drive, bool fromMenu = false)
    {
        // driven is read after the click returns, and the timer's lambda holds it by reference.
        // This works because the click returns only after the modal step has closed.
        bool driven = false;
        auto *poll = new QTimer;
        // The step runs its own modal event loop, so this timer is what reaches it: every 20 ms it
        // looks for an active PDFStyleVC and drives it once.
        QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
            auto *step = qobject_cast<PDFStyleVC *>(QApplication::activeModalWidget());
            if (!step || driven)
                return;
            driven = true;
            poll->stop();
            poll->deleteLater();
            drive(step);
            // A road that leaves the step open must not hang the test.
            QTimer::singleShot(15000, step, [step] { step->reject(); });
        });
        poll->start(20);
        // The menu route needs the Import PDF item enabled, and triggering it blocks like the tile
        // click.
        if (fromMenu) {
            QAction *item = menu->action(MainMenu::importPDFItem);
            ASSERT_TRUE(enabled(MainMenu::importPDFItem));
            item->trigger();
            EXPECT_TRUE(driven);
            return;
        }
        // The tile is found by object name inside the start page.
        QPushButton *tile = UiTest::find<QPushButton>(tabs->newsLabelVC(), "importButton");
        ASSERT_TRUE(tile->isVisible());
        ASSERT_TRUE(tile->isEnabled());
        QTest::mouseClick(tile, Qt::LeftButton);
        // False here means no style step ever became the active modal widget.
        EXPECT_TRUE(driven);
    }
    // Clicks at the widget's centre, in its own coordinates.
    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    void startCloud(const QByteArray &sizeList)
    {
        MenuHelper::shared().setAppLanguage(QStringLiteral("en"));
        GJNetworkingConfig::reset();
        GJNetworkingConfig::setTimeScale(0.02);
        // The secret store lives in memory, and the fake server answers sizeList with the given
        // JSON. The first language-data fetch must call back within 5 s.
        CloudSecretStore::setShared(std::make_unique<MemorySecretStore>());
        server = std::make_unique<FakeCloudServer>();
        server->configureClient();
        server->setJson("GET", QStringLiteral("/api-v1.0/tabrino/tagManagement/sizeList"), sizeList);
        bool done = false;
        TemplateNetWorkTool::shared().fetchLanDataCallBack([&] { done = true; });
        ASSERT_TRUE(UiTest::waitFor([&] { return done; }, 5000));
    }

    // Paths the fake open panel returns; an empty list means the panel is cancelled.
    QStringList chosen;
    // Every request the open panel received, so its options can be checked.
    QList<SLSavePanel::Request> requests;
    QList<Created> calls;
    std::unique_ptr<FakeCloudServer> server;
    CloudTransfers transfers;
};

TEST_F(ImportRoad, ThreeFilesMergeInOrderIntoOneExpressSizeLabel)
{
    // The extensions differ in case, and all three files are taken. They hold 2, 1 and 3 pages,
    // six in all.
    chosen = {writePdf("a.pdf", 2, {100, 150}), writePdf("B.PDF", 1, {50, 30}), writePdf("c.Pdf", 3, {80, 60})};
    events.clear();
    importFromStartPage([&](PDFStyleVC *step) {
        // Merge style is the default, which shows the paper styles and hides the label names.
        EXPECT_EQ(step->selectIndex(), PDFStyleVC::MergeStyle);
        EXPECT_TRUE(step->rightContainerView()->isVisible());
        EXPECT_FALSE(step->labelNameContainerView()->isVisible());
        // Paper caption 1 is the style that gives the 101.6 × 152.4 mm label checked below, that
        // is 4 × 6 inches.
        click(step->paperCaption(1));
        EXPECT_EQ(step->selectPaperStyleIndex(), 1);
        click(step->doneBtn());
    });
    ASSERT_EQ(calls.size(), 1);
    const Created &c = calls.first();
    EXPECT_EQ(c.name, "Custom Label");
    EXPECT_EQ(c.w, 101.6);
    EXPECT_EQ(c.h, 152.4);
    EXPECT_EQ(c.shape, 1);
    EXPECT_EQ(c.gap, 0);
    EXPECT_FALSE(c.horizontal);
    EXPECT_EQ(c.orientation, 0u);
    EXPECT_FALSE(c.paper);
    ASSERT_TRUE(c.document);
    ASSERT_EQ(c.document->pageCount(), 6);
    // Page sizes in file order: a.pdf's two pages, then B.PDF's one, then c.Pdf's three.
    const QSizeF mm[] = {{100, 150}, {100, 150}, {50, 30}, {80, 60}, {80, 60}, {80, 60}};
    for (int i = 0; i < 6; ++i) {
        const QSizeF points = c.document->pagePointSize(i);
        // Points become millimetres by × 25.4 / 72; for example, 283.46 points is 100 mm. The
        // half-millimetre margin allows for rounding.
        EXPECT_NEAR(points.width() * 25.4 / 72, mm[i].width(), 0.5) << i;
        EXPECT_NEAR(points.height() * 25.4 / 72, mm[i].height(), 0.5) << i;
    }
    // One content entry per imported file.
    EXPECT_EQ(c.contents.size(), 3);
    ASSERT_EQ(requests.size(), 1);
    // The panel allows several files and only the pdf type.
    EXPECT_TRUE(requests.first().multipleSelection);
    EXPECT_EQ(requests.first().allowedFileTypes, QStringList{"pdf"});
    EXPECT_TRUE(events.contains(219));
    EXPECT_TRUE(events.contains(223));
    // The alerts are joined into the failure message so any unexpected one is shown.
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join('\n').toStdString();

    // The new tab's label pages through the six records.
    ASSERT_EQ(tabs->documentCount(), 1);
    WdLabel *label = tabs->currentHomeVC()->editLabel();
    ASSERT_TRUE(label);
    // One label page per imported page, starting on the first.
    EXPECT_EQ(label->maxPageNumber(), 6);
    EXPECT_EQ(label->currentPageNumber(), 1);
    EXPECT_NEAR(label->labelWidth(), 101.6, 1e-6);
}

// The merged label prints through system printing, one page per imported
// page in file order, each that record's own printed image.
TEST_F(ImportRoad, TheMergedLabelPrintsEveryPageInFileOrder)
{
    chosen = {writePdf("a.pdf", 2, {100, 150}), writePdf("b.pdf", 1, {50, 30}), writePdf("c.pdf", 3, {80, 60})};
    // Done is clicked without touching the style, so the default merge style applies.
    importFromStartPage([&](PDFStyleVC *step) { click(step->doneBtn()); });
    ASSERT_EQ(tabs->documentCount(), 1);
    WdLabel *label = tabs->currentHomeVC()->editLabel();
    ASSERT_TRUE(label);
    ASSERT_EQ(label->maxPageNumber(), 6);
    ASSERT_EQ(MenuHelper::shared().editLabel(), label);

    // A local CUPS test server receives the print jobs.
    CupsTestServer server;
    ASSERT_NO_FATAL_FAILURE(usbqueue::connectUsbPrinterQueue(server));
    // ASSERT_NO_FATAL_FAILURE stops the test when an ASSERT inside a helper fails.
    ASSERT_NO_FATAL_FAILURE(usbqueue::expectEveryRecordPrintsAsItself(server, *label));
    // The printer is disconnected before the server stops.
    MenuHelper::shared().setConnectDevice(nullptr);
    server.stop();
}

TEST_F(ImportRoad, FilesThatGiveNoPagesAreNamedAndNoEmptyLabelIsMade)
{
    const QString good = writePdf("good.pdf", 2, {60, 40});
    // A PDF with no pages, a file of plain words and a password-protected file are mixed with one
    // good two-page file.
    const QString empty = writeBytes("empty.pdf", MiniPdf::write(MiniPdf::Document{}));
    const QString text = writeBytes("notes.pdf", "just some words");
    const QString locked = TestEnv::dataPath("pdf/protected.pdf");
    struct Case {
        QStringList files;
        int labels;
        QStringList said; // parts of the one alert
    };
    // Only the first case has a usable file, so only it makes a label. Every case must raise
    // exactly one alert that names each file that failed.
    const QList<Case> cases = {
        {{empty, good, locked}, 1, {"These files could not be imported:", "empty.pdf", "protected.pdf", "password"}},
        {{text}, 0, {"The file is damaged"}},
        {{locked}, 0, {"password"}},
        {{empty, text}, 0, {"no pages that can be imported", "empty.pdf", "notes.pdf"}},
    };
    for (const Case &c : cases) {
        chosen = c.files;
        calls.clear();
        alerts.clear();
        const int before = tabs->documentCount();
        bool stayedOpen = false;
        // The menu route is used because the first case opens a tab, which hides the start page
        // tile.
        importFromStartPage([&](PDFStyleVC *step) {
            click(step->doneBtn());
            // Done starts the merge, and the outcome is known only once merging has stopped.
            ASSERT_TRUE(UiTest::waitFor([&] { return !step->isMerging(); }, 10000));
            // With nothing imported the step stays open, so it is rejected here to end its modal
            // run.
            stayedOpen = step->isVisible();
            if (stayedOpen)
                step->reject();
        }, true);
        EXPECT_EQ(calls.size(), c.labels) << c.files.join(',').toStdString();
        EXPECT_EQ(tabs->documentCount(), before + c.labels);
        // The step closes only when a label was made.
        EXPECT_EQ(stayedOpen, c.labels == 0);
        ASSERT_EQ(alerts.size(), 1);
        for (const QString &part : c.said)
            EXPECT_TRUE(alerts.first().contains(part, Qt::CaseInsensitive))
                << alerts.first().toStdString() << " / " << part.toStdString();
        if (c.labels)
            EXPECT_EQ(calls.first().document->pageCount(), 2);
    }
}

TEST_F(ImportRoad, ACloudSizePrinterTakesItsFirstCloudSize)
{
    // Two sizes are served; the first carries blanks, a rotation flag and the shape checked below.
    startCloud(R"({"message":"success","data":{"records":[
        {"sizeId":7,"sizeName":"Waybill","mmWideSize":100,"mmHighSize":150,"shape":"Oval","type":"DieCutLabel",
         "leftBlank":"1.5","rightBlank":"0.5","isRotate180":"1","showDisplayMm":"100x150","backgroundColor":"#ffffff"},
        {"sizeId":8,"mmWideSize":40,"mmHighSize":30,"shape":"Ellipse","type":"ContinueLabel"}]}})");
    auto printer = std::make_shared<Product>();
    printer->setProductName(QStringLiteral("5ZL"));
    printer->setProductId(77);
    printer->setDeviceIsConnected(true);
    // A connected printer with product id 77 makes the style step ask for that printer's size
    // list, as the query check below confirms.
    MenuHelper::shared().setConnectDevice(printer);
    chosen = {writePdf("one.pdf", 1, {100, 150})};
    importFromStartPage([&](PDFStyleVC *step) {
        // The list arrives asynchronously, and currentList stays null until then.
        ASSERT_TRUE(UiTest::waitFor([&] { return step->currentList() != nullptr; }, 8000));
        EXPECT_TRUE(step->labelNameContainerView()->isVisible());
        EXPECT_FALSE(step->rightContainerView()->isVisible());
        // Both served records appear in the label name menu.
        EXPECT_EQ(step->labelNameMenuView()->dataArr().size(), 2);
        click(step->doneBtn());
    });
    const auto asked = server->requestsTo(QStringLiteral("/api-v1.0/tabrino/tagManagement/sizeList"));
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked.first().query.value("productId"), "77");
    ASSERT_EQ(calls.size(), 1);
    const Created &c = calls.first();
    EXPECT_EQ(c.w, 100.0);
    EXPECT_EQ(c.h, 150.0);
    // Shape 2 comes from the first cloud record, where the express size gave 1.
    EXPECT_EQ(c.shape, 2);
    EXPECT_EQ(c.gap, 0);
    EXPECT_FALSE(c.horizontal);
    ASSERT_TRUE(c.paper);
    // The paper's left blank is the record's rightBlank, and its right blank is the record's
    // leftBlank.
    EXPECT_EQ(c.paper->leftBlank(), 0.5);
    EXPECT_EQ(c.paper->rightBlank(), 1.5);
    EXPECT_TRUE(c.paper->isRotate180());
    WdLabel *label = tabs->currentHomeVC()->editLabel();
    ASSERT_TRUE(label);
    // The tab's label holds the very paper object handed to the callback.
    EXPECT_EQ(label->paperInfo(), c.paper);
}

TEST_F(ImportRoad, ACloudSizePrinterWithoutItsListUsesTheExpressSize)
{
    FakeCloudServer::Reply broken;
    broken.status = 500;
    // startCloud serves an empty object for its first fetch; after that the size list answers with
    // status 500.
    startCloud("{}");
    server->setReply("GET", QStringLiteral("/api-v1.0/tabrino/tagManagement/sizeList"), broken);
    auto printer = std::make_shared<Product>();
    printer->setProductName(QStringLiteral("527"));
    printer->setProductId(78);
    printer->setDeviceIsConnected(true);
    MenuHelper::shared().setConnectDevice(printer);
    chosen = {writePdf("one.pdf", 1, {100, 100})};
    importFromStartPage([&](PDFStyleVC *step) {
        // Settled: the list was asked for and every transfer has been handled.
        ASSERT_TRUE(UiTest::waitFor(
            [&] {
                // The request must have gone out and every transfer been handled. Checking
                // currentList sooner could pass while the list was still on its way.
                return !server->requestsTo(QStringLiteral("/api-v1.0/tabrino/tagManagement/sizeList")).isEmpty()
                    && transfers.handled();
            },
            8000));
        // With the list failed, no cloud list is current.
        EXPECT_FALSE(step->currentList());
        click(step->doneBtn());
    });
    ASSERT_EQ(calls.size(), 1);
    // The express size's 101.6 mm height is used, and no paper info is attached.
    EXPECT_EQ(calls.first().h, 101.6);
    EXPECT_FALSE(calls.first().paper);
}

TEST_F(ImportRoad, CancellingThePanelLeavesTheStepOpen)
{
    // An empty chosen list makes the fake panel report a cancel.
    chosen.clear();
    importFromStartPage([&](PDFStyleVC *step) {
        click(step->doneBtn());
        // After a cancelled panel the step stays up and no merge runs; the close button then ends
        // the step.
        EXPECT_TRUE(step->isVisible());
        EXPECT_FALSE(step->isMerging());
        click(step->closeBtn());
    });
    EXPECT_TRUE(calls.isEmpty());
    // The panel was shown exactly once.
    EXPECT_EQ(requests.size(), 1);
    EXPECT_EQ(tabs->documentCount(), 0);
}

} // namespace
