/*
 * Checks the sheet layout record and the printing built on it, from the record alone up to a full
 * print through a replaced print hook. sheet() builds a WDMultiLineColumnInfo whose template is
 * one cell, and solidRecords() makes one flat-coloured image per record, so a pixel read with
 * isColour() tells which record landed where. SheetRowComposer turns records into one image per
 * sheet row at kDotsPerMM dots per millimetre; getPrintImage() runs this for a label
 * asynchronously and calls back on the main thread. SheetPrintRun installs a 2 × 3 sheet label
 * with nine data records as the edited label and clears it after each test.
 */
#include "context/MenuHelper.h"
#include "datasource/DzExcel.h"
#include "label/RecordBinding.h"
#include "label/WdLabel.h"
#include "document/file/WdPage.h"
#include "elements/WdText.h"
#include "pdf/PdfDoc.h"
#include "platform/Paths.h"
#include "platform/SerialQueue.h"
#include "print/dispatch/PrintImageFiles.h"
#include "context/SystemPrintHooks.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "sheetlayout/SheetRowComposer.h"
#include "document/WDMultiLineColumnInfo.h"
#include "util/CBArchiver.h"

#include <QCoreApplication>
#include <QImage>
#include <QThread>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Margins and gaps default to 0, so sheet(w, h, cols, rows) divides the paper evenly.
std::shared_ptr<WDMultiLineColumnInfo> sheet(double w, double h, int cols, int rows, double left = 0,
                                             double right = 0, double gapW = 0, double gapH = 0)
{
    auto info = std::make_shared<WDMultiLineColumnInfo>();
    info->setWidth(w);
    info->setHeight(h);
    info->setColumnCount(cols);
    info->setRowCount(rows);
    info->setMarginLeft(left);
    info->setMarginRight(right);
    info->setPaddingWidth(gapW);
    info->setPaddingHeight(gapH);
    // The label is one cell (a file stores it as the template size).
    info->setTemplateWidth(info->cellWidth());
    info->setTemplateHeight(info->cellHeight());
    return info;
}

// A solid record image in a colour of its own.
QColor colourOf(int record)
{
    // Steps of 47 degrees give records 1 to 13 different hues, and full saturation keeps every
    // colour away from the white of the paper.
    return QColor::fromHsv((record * 47) % 360, 255, 200).toRgb();
}

QList<QImage> solidRecords(int count, QSize size)
{
    QList<QImage> out;
    for (int r = 1; r <= count; ++r) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(colourOf(r));
        out << image;
    }
    return out;
}

bool isColour(const QImage &image, double x, double y, const QColor &c)
{
    // Coordinates are truncated to whole pixels and the compare is exact on RGBA, so callers pick
    // points a few pixels inside an edge.
    return image.pixel(int(x), int(y)) == c.rgba();
}

// Waits up to 20 seconds for done; false on time-out.
bool runUntil(const std::function<bool()> &done) { return UiTest::waitFor(done, 20000); }

} // namespace

TEST(SheetLayoutRecord, ArchiveKeepsCountsExactlyAndRealsAtFloatPrecision)
{
    auto info = sheet(210, 297, 5, 13, 0.1, 4.5, 2.5, 0);
    info->setMarginTop(10.7);
    info->setMarginBottom(3);
    info->setIsCustomTemplateSize(true);
    info->setTemplateWidth(38.1);
    info->setTemplateHeight(21.2);
    info->setType(WDMultiLineColumnInfo::Circle);
    // A paper view is attached only to show that the archive drops it.
    info->setMultiLineColumnPaperView(std::make_shared<QObject>());
    ASSERT_TRUE(info->archive());
    const auto back = WDMultiLineColumnInfo::unarchive();
    ASSERT_TRUE(back);
    // Reals pass through float: 0.1 comes back as 0.10000000149011612, float 0.1 widened, while
    // counts, flags and type come back exact.
    EXPECT_EQ(back->marginLeft(), 0.10000000149011612);
    EXPECT_EQ(back->marginTop(), double(10.7f));
    EXPECT_EQ(back->templateWidth(), double(38.1f));
    EXPECT_EQ(back->width(), 210);
    EXPECT_EQ(back->columnCount(), 5);
    EXPECT_EQ(back->rowCount(), 13);
    EXPECT_TRUE(back->isCustomTemplateSize());
    EXPECT_EQ(back->type(), WDMultiLineColumnInfo::Circle);
    EXPECT_EQ(back->cornerRadius(), 0);
    EXPECT_FALSE(back->multiLineColumnPaperView());

    // A map without "type" (or without anything) reads as zeros.
    QVariantMap noType = info->encode();
    noType.remove(QStringLiteral("type"));
    EXPECT_EQ(WDMultiLineColumnInfo::decode(noType)->type(), WDMultiLineColumnInfo::Rectangle);
    const auto empty = WDMultiLineColumnInfo::decode({});
    EXPECT_EQ(empty->columnCount(), 0);
    EXPECT_FALSE(empty->isCustomTemplateSize());
    // An empty map has no columns, so the record is not usable.
    EXPECT_FALSE(empty->isUsable());
}

TEST(SheetLayoutRecord, PageRecordsAreClampedAndTheViewFitsThePreviewArea)
{
    // Each case gives page record values and the clamped values and preview frame expected from
    // them.
    struct Case {
        const char *name;
        double paperW, paperH;
        qint32 cols, rows;
        double marginLeft, gap;
        int wantCols, wantRows;
        double wantMarginLeft, wantGap;
        QRectF frame;
    };
    const double nan = std::nan("");
    const QList<Case> cases = {
        {"100 x 150 scaled to 300 high", 100, 150, 2, 3, 2, 1, 2, 3, 2, 1, {69.5, 6, 200, 300}},
        {"40 x 30 not scaled", 40, 30, 4, 3, 1, 1, 4, 3, 1, 1,
         {(339 - 40 * 100 / 25.4 * 100 / 72) / 2, (312 - 30 * 100 / 25.4 * 100 / 72) / 2, 40 * 100 / 25.4 * 100 / 72,
          30 * 100 / 25.4 * 100 / 72}},
        {"no columns", 100, 150, 0, 3, 2, 0, 1, 3, 2, 0, {69.5, 6, 200, 300}},
        {"huge counts", 100, 150, 100000, 100000, 0, 0, 20, 20, 0, 0, {69.5, 6, 200, 300}},
        {"broken lengths", 100, 150, 2, 2, nan, -5, 2, 2, 0, 0, {69.5, 6, 200, 300}},
        {"margin wider than the paper", 100, 150, 2, 2, 500, 500, 2, 2, 100, 0, {69.5, 6, 200, 300}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Records::WdPage page;
        page.columnCount = c.cols;
        page.rowCount = c.rows;
        page.marginLeft = c.marginLeft;
        page.paddingWidth = c.gap;
        // masksToBoundsType 3 gives a Circle record, which each case checks.
        page.masksToBoundsType = 3;
        QRectF made;
        // The maker hook records the frame the view is made with; it is cleared right after so
        // later code builds views normally.
        WDMultiLineColumnInfo::setPaperViewMaker([&](WDMultiLineColumnInfo &, const QRectF &frame) {
            made = frame;
            return std::make_shared<QObject>();
        });
        const auto info = WDMultiLineColumnInfo::createWithWdPage(page, c.paperW, c.paperH);
        WDMultiLineColumnInfo::setPaperViewMaker({});
        EXPECT_EQ(info->columnCount(), c.wantCols);
        EXPECT_EQ(info->rowCount(), c.wantRows);
        EXPECT_DOUBLE_EQ(info->marginLeft(), c.wantMarginLeft);
        EXPECT_DOUBLE_EQ(info->paddingWidth(), c.wantGap);
        EXPECT_EQ(info->type(), WDMultiLineColumnInfo::Circle);
        EXPECT_TRUE(info->multiLineColumnPaperView());
        EXPECT_NEAR(made.x(), c.frame.x(), 0.01);
        EXPECT_NEAR(made.y(), c.frame.y(), 0.01);
        EXPECT_NEAR(made.width(), c.frame.width(), 0.01);
        EXPECT_NEAR(made.height(), c.frame.height(), 0.01);
        EXPECT_GE(info->cellWidth(), 0);
    }
    // A paper without size gives a view without size.
    EXPECT_EQ(WDMultiLineColumnInfo::previewFrame(0, 150).size(), QSizeF(0, 0));
}

TEST(SheetRowComposer, RowsPlaceEachRecordInItsCellOnWhitePaper)
{
    // 100 x 150 mm, 2 columns x 3 rows, side margins 2 mm, no gaps: 48 x 50 mm cells.
    const auto info = sheet(100, 150, 2, 3, 2, 2);
    EXPECT_DOUBLE_EQ(info->cellWidth(), 48);
    EXPECT_DOUBLE_EQ(info->cellHeight(), 50);
    // kDotsPerMM makes 48 mm about 566.93 px, so a 100 × 50 mm row is 1181 × 591 px and each
    // record image is about one cell.
    const double k = SheetRowComposer::kDotsPerMM;
    const QList<QImage> rows = SheetRowComposer::makePrintImage(*info, solidRecords(6, QSize(567, 591)));
    ASSERT_EQ(rows.size(), 3);
    for (const QImage &row : rows)
        EXPECT_EQ(row.size(), QSize(1181, 591));
    // Record 4: row 1, column 1, from 2 + 48 mm (590.55 px) for 48 mm (566.93 px).
    const QImage &second = rows.at(1);
    // Record 4 fills the first cell of the second row: 2 px inside its left and right edges show
    // its colour, and 2 px left of 50 mm shows record 3.
    EXPECT_TRUE(isColour(second, 50 * k + 2, 300, colourOf(4)));
    EXPECT_TRUE(isColour(second, 98 * k - 2, 300, colourOf(4)));
    EXPECT_TRUE(isColour(second, 50 * k - 2, 300, colourOf(3)));
    // Record 1 starts at 23.62 px; the margins stay white (never black).
    EXPECT_TRUE(isColour(rows.at(0), 2 * k + 1, 10, colourOf(1)));
    // 0 and just inside 2 mm are the left margin; past 98 mm and the last pixel are the right one.
    for (double x : {0.0, 2 * k - 2, 98 * k + 2, 1180.0})
        EXPECT_TRUE(isColour(rows.at(0), x, 300, Qt::white)) << x;
}

TEST(SheetRowComposer, FewerRecordsLeaveCellsWhiteAndMoreFillFurtherSheets)
{
    const auto info = sheet(100, 150, 2, 3, 2, 2, 1, 1);
    const double k = SheetRowComposer::kDotsPerMM;
    struct Case {
        int records, rows;
    };
    // Rows come in whole sheets of three: 3 or 6 records give one sheet, 8 give two (6 rows) and
    // 13 three (9 rows), that is ceil(records / 6) × 3.
    for (const Case &c : {Case{3, 3}, Case{6, 3}, Case{8, 6}, Case{13, 9}}) {
        SCOPED_TRACE(c.records);
        const QList<QImage> rows = SheetRowComposer::makePrintImage(*info, solidRecords(c.records, QSize(50, 50)));
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_EQ(SheetRowComposer::rowCount(*info, c.records), c.rows);
        // Every cell shows its record or, past the last one, paper.
        for (int r = 0; r < c.rows; ++r) {
            for (int col = 0; col < 2; ++col) {
                const int record = r * 2 + col + 1;
                // cellRect takes the row within its sheet, hence r % 3.
                const QRectF cell = info->cellRect(r % 3, col);
                const QColor want = record <= c.records ? colourOf(record) : QColor(Qt::white);
                EXPECT_TRUE(isColour(rows.at(r), cell.center().x() * k, 10, want)) << record;
            }
        }
    }
    // A zero-width paper yields no rows.
    EXPECT_EQ(SheetRowComposer::rowCount(*sheet(0, 150, 2, 3), 5), 0);
}

TEST(SheetRowComposer, CirclesKeepThePapersPitch)
{
    // 40 x 30 mm cells: 30 mm circles centred in their cells, 40 mm apart.
    auto info = sheet(2 * 40 + 3 + 4 + 2, 30, 2, 1, 3, 4, 2);
    info->setType(WDMultiLineColumnInfo::Circle);
    const double k = SheetRowComposer::kDotsPerMM;
    // The circle's diameter is the shorter side, 30, centred: the first starts 3 + (40 − 30) / 2 =
    // 8 mm in, the next 40 + 2 = 42 mm later.
    const QRectF first = info->printedRect(0, 0);
    const QRectF second = info->printedRect(0, 1);
    EXPECT_DOUBLE_EQ(first.width(), 30);
    EXPECT_DOUBLE_EQ(second.x() - first.x(), 42);
    EXPECT_DOUBLE_EQ(first.x(), 3 + 5);
    const QList<QImage> rows = SheetRowComposer::makePrintImage(*info, solidRecords(2, QSize(354, 354)));
    ASSERT_EQ(rows.size(), 1);
    // 7 mm lies in the first cell but left of its circle, so white; 12 mm and 54 mm fall inside
    // the two circles.
    EXPECT_TRUE(isColour(rows.at(0), (3 + 4) * k, 150, Qt::white));
    EXPECT_TRUE(isColour(rows.at(0), (3 + 9) * k, 150, colourOf(1)));
    EXPECT_TRUE(isColour(rows.at(0), (3 + 42 + 9) * k, 150, colourOf(2)));
}

class SheetPrintRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 48 × 50 is the cell size of the sheet set next.
        label = WdLabel::initWithName(QStringLiteral("Sheet"), QStringLiteral("S"), 48, 50, 0, 2, false);
        label->setMultiLineInfo(sheet(100, 150, 2, 3, 2, 2));
        auto text = std::make_shared<WdText>();
        // The text sits inside the cell and shows column 1 of the current record through its data
        // format.
        text->setRect(WdRect::rectWithX(2, 2, 40, 10));
        text->setTranRect(WdRect::rectWithX(2, 2, 40, 10));
        label->addChild(text, true);
        text->setIsCreated(true);
        text->setFontName(QStringLiteral("DejaVu Sans"));
        text->setFontHeight(4);
        text->setIsAutoSize(false);
        text->setContentType(WdContentObject::Data);
        text->setTextDataFormat(QStringLiteral("$[([*data_1*])]"));
        auto table = std::make_shared<DzExcel>();
        QList<QStringList> rows;
        for (int r = 1; r <= 9; ++r)
            rows.append({QStringLiteral("Record %1").arg(r)});
        table->setSheetRows(rows);
        label->setExcel(table);
        // checkMaxPage counts the nine data rows as pages, one per record.
        label->checkMaxPage();
        // The label becomes the edited one, which MenuHelper's print calls use; TearDown clears
        // it.
        MenuHelper::shared().setEditLabel(label.get());
    }
    void TearDown() override { MenuHelper::shared().setEditLabel(nullptr); }
    std::unique_ptr<WdLabel> label;
};

TEST_F(SheetPrintRun, CompletesOnceOnTheMainThreadWithTheCountItStartedWith)
{
    // Nine records on a six-cell sheet: every record counts, on two sheets.
    ASSERT_EQ(label->maxPageNumber(), 9);
    // Page 4 is current before the run, and the run must leave it there.
    label->jumpToPage(4, {});
    int calls = 0;
    bool onMain = false;
    QList<QImage> rows, cells;
    // getPrintImage returns true when it starts a run; the callback receives the row images and
    // the cell images.
    ASSERT_TRUE(SheetRowComposer::getPrintImage(*label, [&](const QList<QImage> &r, const QList<QImage> &c) {
        ++calls;
        onMain = MainQueue::isMainThread();
        rows = r;
        cells = c;
    }));
    EXPECT_TRUE(MenuHelper::shared().isPrinting());
    // The layout shrinks while the run goes on: the run keeps what it took.
    RecordBinding::setMultiLineInfo(*label, sheet(100, 50, 2, 1, 2, 2));
    ASSERT_TRUE(runUntil([&] { return calls > 0; }));
    // The run is one task, whose queue ends with the completion: nothing
    // else can call back after the posted events.
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(onMain);
    EXPECT_EQ(rows.size(), 3);
    EXPECT_EQ(cells.size(), 6);
    // The printing flag is cleared by the end of the run.
    EXPECT_FALSE(MenuHelper::shared().isPrinting());
    EXPECT_EQ(label->currentPageNumber(), 4); // never moved by the run
    // Each record's cell shows its own text: the cells differ from each other.
    ASSERT_FALSE(cells.isEmpty());
    EXPECT_NE(cells.at(0), cells.at(1));
    // Pixel (1, 1) lies in the 2 mm left margin, which must be white.
    for (const QImage &row : rows)
        EXPECT_EQ(row.pixelColor(1, 1), QColor(Qt::white));
}

TEST_F(SheetPrintRun, ALabelWithoutAUsableSheetIsRefused)
{
    // Zero columns make the sheet unusable, so no run starts, with or without gap type 0; the
    // callback never fires and the printing flag stays off.
    label->setMultiLineInfo(sheet(100, 150, 0, 3));
    bool called = false;
    EXPECT_FALSE(SheetRowComposer::getPrintImage(*label, [&](auto &, auto &) { called = true; }));
    label->setGapType(0);
    EXPECT_FALSE(SheetRowComposer::getPrintImage(*label, [&](auto &, auto &) { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_FALSE(MenuHelper::shared().isPrinting());
}

// The print road of a sheet label: the rendering writes one page per sheet
// row, composed from the label's records, and the print hands on every row.
TEST_F(SheetPrintRun, PrintRoadWritesAndPrintsTheSheetRows)
{
    TestEnv::freshHome();
    Paths::resetForTesting();
    QList<std::pair<QString, int>> handed;
    // The print hook is swapped for one that records each file name and copy count; it is put back
    // at the end.
    const auto savedRoad = SystemPrintHooks::shared().printWithBLE;
    SystemPrintHooks::shared().printWithBLE = [&](const QString &name, int count) {
        handed.append({name, count});
        return true;
    };
    // 9 records on a 6-cell sheet: two sheets of three rows.
    ASSERT_EQ(label->maxPageNumber(), 9);
    bool done = false;
    // Writing the pages is asynchronous; done is set by its completion callback.
    MenuHelper::shared().savePdfPrintImages(false, 0, false, false, [&] { done = true; });
    ASSERT_TRUE(runUntil([&] { return done; }));
    // Nine records on six cells need two sheets of three rows: six images.
    EXPECT_EQ(MenuHelper::shared().printImageNames().size(), 6);
    const QImage row = PrintImageFiles::load(QStringLiteral("previewImage1.jpg"));
    EXPECT_EQ(row.size(), QSize(1181, 591));
    // Margins are paper in the written page too (no black bands).
    EXPECT_GT(qGray(row.pixel(5, 300)), 240);
    // Prints 2 copies; the joined PDF reaches the hook once, with that count, when page joining
    // finishes.
    MenuHelper::shared().printImageWithCount(2, 0, true, 1, QString(), false, false);
    ASSERT_TRUE(runUntil([&] { return !MenuHelper::shared().isJoiningPages(); }));
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed.first().first, QStringLiteral("previewImage1.pdf"));
    EXPECT_EQ(handed.first().second, 2);
    const auto doc = PdfDoc::open(PrintImageFiles::path(handed.first().first)).document;
    ASSERT_TRUE(doc);
    // The PDF holds all six row pages.
    EXPECT_EQ(doc->pageCount(), 6);
    SystemPrintHooks::shared().printWithBLE = savedRoad;
}
