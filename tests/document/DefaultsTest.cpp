/*
 * Tests the SL settings objects that panels edit and the SLApply functions that copy them onto new
 * label elements. It covers first-run values, text heights and table sizes derived from the edited
 * label and the connected printer, and which settings are carried over and which are not. The
 * DefaultsTest fixture gives each test a fresh home and no printer. It also registers an 80 by 60
 * label with MenuHelper as the edited label, and the settings read their sizes from that label.
 */
#include "datasource/DzExcel.h"
#include "label/WdLabel.h"
#include "document/settings/SLAddress.h"
#include "document/settings/SLApply.h"
#include "document/settings/SLBarcode.h"
#include "document/settings/SLBorder.h"
#include "document/settings/SLCounter.h"
#include "document/settings/SLLine.h"
#include "document/settings/SLQRCode.h"
#include "document/settings/SLRectangle.h"
#include "document/settings/SLTable.h"
#include "document/settings/SLText.h"
#include "document/settings/SLTime.h"
#include "elements/BarcodeString.h"
#include "elements/DzFont.h"
#include "elements/WdBarcode.h"
#include "elements/WdBorderObject.h"
#include "elements/WdCounter.h"
#include "elements/WdLine.h"
#include "elements/WdQRCode.h"
#include "elements/WdRectangle.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "elements/WdTime.h"
#include "context/MenuHelper.h"
#include "printer/Product.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

class DefaultsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        MenuHelper::shared().setConnectDevice(nullptr);
        useLabel(80, 60);
    }
    void TearDown() override
    {
        // Clears the device and the edited label from the MenuHelper singleton before label is
        // destroyed, so the singleton keeps no pointer to a freed label.
        MenuHelper::shared().setConnectDevice(nullptr);
        MenuHelper::shared().setEditLabel(nullptr);
    }

    void useLabel(double width, double height)
    {
        // Unregisters the old label before the unique_ptr below replaces and frees it.
        MenuHelper::shared().setEditLabel(nullptr);
        label = WdLabel::initWithName(QStringLiteral("N"), QStringLiteral("S"), width, height, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
    }

    // Connects a printer described only by its instruction type and product name, the two fields
    // these tests vary.
    static void connectPrinter(const QString &instructionType, const QString &productName)
    {
        auto printer = std::make_shared<Product>();
        printer->setInstructionType(instructionType);
        printer->setProductName(productName);
        MenuHelper::shared().setConnectDevice(printer);
    }

    // A table as the factory makes it, adopted and selected.
    WdTablePtr selectedTable(double y, const QString &heights, double lineWidth)
    {
        // Builds a table as SLApply would, with one row per comma-separated height. It then sets
        // the given row heights, adds the table to the label, moves it to x 2 and the given y, and
        // selects it.
        SLTable settings;
        settings.setRows(int(heights.split(u',').size()));
        settings.setLineWidth(lineWidth);
        auto t = std::make_shared<WdTable>();
        SLApply::table(settings, *t);
        t->setRowHeight(heights);
        label->addChild(t, true);
        // setRect comes after addChild and keeps the table's own width and height.
        t->setRect(WdRect::rectWithX(2, y, t->rect()->width(), t->rect()->height()));
        label->selectedChildren().append(t);
        return t;
    }

    std::unique_ptr<WdLabel> label;
};

// Maps a point size to its millimetre height through DzFont's font table. It returns -1 when no
// font has that size, and the comparison then fails.
double pointSizeMm(double points)
{
    for (const DzFont::Ptr &f : DzFont::fontArray())
        if (f->fontPound() == points)
            return f->mmValue();
    return -1;
}

} // namespace

// setUpDefaultHeight picks a font size from the edited label's size: 80x50 gives 84 pt, 60x20
// gives 48 pt, and 15x20 gives 22 pt. With no edited label, the counter gets the 1 pt size.
TEST_F(DefaultsTest, TextHeightFollowsTheLabelSize)
{
    struct Case {
        double width, height, points;
    } cases[] = {{80, 50, 84}, {60, 20, 48}, {15, 20, 22}};
    for (const Case &c : cases) {
        useLabel(c.width, c.height);
        SLText settings;
        // The height stays 0 until setUpDefaultHeight is called.
        EXPECT_EQ(settings.fontHeight(), 0.0);
        settings.setUpDefaultHeight();
        EXPECT_EQ(settings.fontHeight(), pointSizeMm(c.points)) << c.width << "x" << c.height;
    }
    MenuHelper::shared().setEditLabel(nullptr);
    SLCounter counter;
    counter.setUpDefaultHeight();
    EXPECT_EQ(counter.fontHeight(), pointSizeMm(1));
}

// First values of each settings type. The counter also carries the text settings' defaults.
TEST_F(DefaultsTest, FirstValues)
{
    SLText text;
    EXPECT_TRUE(text.isAutoReturn());
    EXPECT_FALSE(text.isAutoHeight());
    EXPECT_TRUE(text.isAutoSize());
    EXPECT_EQ(text.textColor(), u"#000000"_qs);
    EXPECT_EQ(text.borderHeight(), 0.7055555449591742);
    EXPECT_EQ(text.horAlignment(), 2);
    EXPECT_EQ(text.verAlignment(), 1);
    EXPECT_FALSE(text.content().has_value());
    EXPECT_FALSE(text.bgColor().has_value());

    SLCounter counter;
    EXPECT_EQ(counter.start(), u"1"_qs);
    EXPECT_EQ(counter.increment(), u"1"_qs);
    EXPECT_EQ(counter.leadingZerosCount(), u"1"_qs);
    EXPECT_FALSE(counter.page().has_value());
    EXPECT_EQ(counter.textColor(), u"#000000"_qs); // the text settings too

    SLTime time;
    EXPECT_TRUE(time.displayTime());
    EXPECT_TRUE(time.displayDate());
    EXPECT_FALSE(time.displayPrefix());
    EXPECT_FALSE(time.dateFormat().has_value());
    SLAddress address;
    EXPECT_EQ(address.verAlignment(), 1);

    SLBarcode barcode;
    EXPECT_EQ(barcode.fontHeight(), 3.5277777247958717);
    EXPECT_EQ(barcode.encodeMode(), 0);
    ASSERT_TRUE(barcode.content());
    EXPECT_FALSE(barcode.content()->isEmpty());
    EXPECT_TRUE(String::chechBarCode_yd(*barcode.content(), 0).isEmpty());

    SLQRCode qr;
    EXPECT_EQ(qr.textContent(), u"123"_qs);
    EXPECT_EQ(qr.phoneContent(), u"123"_qs);
    EXPECT_EQ(qr.VcardPhone(), u"123"_qs);
    EXPECT_EQ(qr.emailAddress(), u""_qs);
    EXPECT_FALSE(qr.textDataFormat().has_value());

    SLRectangle shape;
    EXPECT_EQ(shape.fillColor(), u"#ffffff"_qs);
    SLLine line;
    EXPECT_EQ(line.rectangleType(), 6);
    EXPECT_EQ(line.lineWidth(), 0.7055555449591742);
    SLBorder border;
    EXPECT_EQ(border.logoModel(), nullptr);
    EXPECT_EQ(border.scale(), 0.0);

    // Panels set values by name, from text too.
    SLTable table;
    // Text with leading digits is accepted: 4abc sets rows to 4 and reports success.
    EXPECT_TRUE(table.setValueForKey(u"4abc"_qs, u"rows"_qs));
    EXPECT_EQ(table.rows(), 4);
}

// Table defaults depend on the connected printer. No printer gives 18, 15 and 1.0, and so does one
// of the instruction type 1 printers. The type 2 printer and the other type 1 printer give 6, 5
// and 0.2, so the product name matters as well as the type.
TEST_F(DefaultsTest, TableDefaultsFollowThePrinter)
{
    struct Case {
        std::optional<std::pair<QString, QString>> printer;
        float col, row;
        double line;
    } cases[] = {
        {std::nullopt, 18, 15, 1.0},
        {std::pair{u"2"_qs, u"P1"_qs}, 6, 5, 0.2},
        {std::pair{u"1"_qs, u"J27"_qs}, 6, 5, 0.2},
        {std::pair{u"1"_qs, u"D11"_qs}, 18, 15, 1.0},
    };
    for (const Case &c : cases) {
        MenuHelper::shared().setConnectDevice(nullptr);
        if (c.printer)
            connectPrinter(c.printer->first, c.printer->second);
        SLTable t;
        EXPECT_EQ(t.rows(), 2);
        EXPECT_EQ(t.cols(), 2);
        EXPECT_EQ(t.colWidth(), c.col);
        EXPECT_EQ(t.rowHeight(), c.row);
        EXPECT_EQ(t.lineWidth(), c.line);
        // With no table selected, the static getRowHeight returns the same default.
        EXPECT_EQ(SLTable::getRowHeight(), c.row); // nothing selected
    }
}

// setUpSizeForEditedLabel fits the rows to the label: 3 rows on an 80x40 label give 11 mm rows and
// 18 mm columns.
TEST_F(DefaultsTest, TableSizesFitTheLabelWhenAdded)
{
    useLabel(80, 40);
    SLTable settings;
    settings.setRows(3);
    settings.setUpSizeForEditedLabel();
    EXPECT_EQ(settings.rowHeight(), 11.0f);
    EXPECT_EQ(settings.colWidth(), 18.0f);
    auto t = std::make_shared<WdTable>();
    SLApply::table(settings, *t);
    EXPECT_EQ(t->rowHeight(), u"11.00,11.00,11.00"_qs);
    EXPECT_EQ(t->tranColWidth(), u"18.00,18.00"_qs);
    // 2 columns by 3 rows gives 6 cells.
    EXPECT_EQ(t->cellDt()->size(), 6u);

    // A label too small for the rows gives the smallest row, never less.
    useLabel(80, 8);
    settings.setUpSizeForEditedLabel();
    // On an 8 mm label the row height stops at a minimum: 5 with no printer, and 1 once the
    // instruction type 2 printer is connected.
    EXPECT_EQ(settings.rowHeight(), 5.0f);
    connectPrinter(u"2"_qs, u"P1"_qs);
    settings.setUpSizeForEditedLabel();
    EXPECT_EQ(settings.rowHeight(), 1.0f);
    settings.setRows(0);
    settings.setUpSizeForEditedLabel();
    // With zero rows the default 15 mm row height is used.
    EXPECT_EQ(settings.rowHeight(), 15.0f);
}

TEST_F(DefaultsTest, RowsAndSizesThatStillFit)
{
    useLabel(80, 50);
    EXPECT_EQ(SLTable::makeTableRowsWithLabelHeight(50), 3); // 15 mm rows from the top
    const WdTablePtr t = selectedTable(10, u"8,8"_qs, 1);
    EXPECT_EQ(SLTable::getRowHeight(), 10.0f);
    // getRowHeight reports 10 for the selected table, and with that row height 4 rows fit into 50.
    EXPECT_EQ(SLTable::makeTableRowsWithLabelHeight(50), 4);
    // The column count is the width less the table's x of 2, over 20 per column, so (80 - 2) / 20
    // is 3 in integer division.
    EXPECT_EQ(SLTable::makeTableColsWithLabelWidth(80), (80 - 2) / 20);

    // A selected cell: its row may grow by the free length below the table.
    const WdTextPtr cell = t->cellWithRow(2, 1);
    label->selectedChildren().append(cell);
    // The free length is the label height minus the bottom edge of the table.
    const double free = 50 - (t->tranRect()->y() + t->tranRect()->height());
    // The selected cell's row may take its own 8 mm plus the free length, less twice the label's
    // print y.
    EXPECT_EQ(SLTable::makeRowsHeightWithLabelHeight(50), int(free + 8 - 2 * label->printY()));
    EXPECT_EQ(SLTable::getRowHeight(), 10.0f); // the cell's table
    label->selectedChildren().clear();
    EXPECT_EQ(SLTable::makeRowsHeightWithLabelHeight(50), 48);

    // Rows squeezed to nothing allow no further rows.
    const WdTablePtr flat = selectedTable(0, u"0,0"_qs, 0);
    // Zero heights and a zero line width give a row height of 0, and then 0 rows are reported.
    EXPECT_EQ(SLTable::getRowHeight(), 0.0f);
    EXPECT_EQ(SLTable::makeTableRowsWithLabelHeight(50), 0);
}

// SLApply::text copies the font, size, stretch, indent and background alpha, but not
// hideBlankLines. The content becomes typed Label text unless the label has a spreadsheet, in
// which case the settings' content is taken as data.
TEST_F(DefaultsTest, FactoryTakesTextSettings)
{
    SLText settings;
    settings.setFontName(u"Serif"_qs);
    settings.setFontHeight(7.5);
    settings.setStretchVertical(true);
    settings.setIndentWidth(2);
    settings.setBgAlpha(1);
    settings.setHideBlankLines(true); // the panel's only
    WdText text;
    SLApply::text(settings, text);
    EXPECT_EQ(text.fontName(), u"Serif"_qs);
    EXPECT_EQ(text.fontHeight(), 7.5);
    EXPECT_TRUE(text.stretchVertical());
    EXPECT_EQ(text.indentWidth(), 2.0);
    EXPECT_EQ(text.bgAlpha(), 1);
    EXPECT_FALSE(text.hideBlankLines());
    EXPECT_EQ(text.oldContent(), u"Label"_qs);
    EXPECT_EQ(text.textDataFormat(), u"Label"_qs);
    EXPECT_EQ(text.contentType(), WdContentObject::Typed);

    settings.setContent(u"abc"_qs);
    // Attaching a DzExcel to the label switches the content type to Data.
    label->setExcel(std::make_shared<DzExcel>());
    WdText bound;
    SLApply::text(settings, bound);
    EXPECT_EQ(bound.content(), u"abc"_qs);
    EXPECT_EQ(bound.textDataFormat(), u"abc"_qs);
    EXPECT_EQ(bound.contentType(), WdContentObject::Data);

    // Counters, dates and addresses take only the common text part.
    WdText part;
    // textPart copies the common fields only. Stretch and content are not copied.
    SLApply::textPart(settings, part);
    EXPECT_EQ(part.fontName(), u"Serif"_qs);
    EXPECT_FALSE(part.stretchVertical());
    EXPECT_NE(part.content(), u"abc"_qs);
}

// Shapes, lines, barcodes, QR codes and borders take their type and mode fields from the settings.
TEST_F(DefaultsTest, FactoryTakesGraphicAndCodeSettings)
{
    SLRectangle shapeSettings;
    shapeSettings.setBgAlpha(1);
    shapeSettings.setRectangleType(5);
    shapeSettings.setOrientation(90);
    WdRectangle shape;
    SLApply::shape(shapeSettings, shape);
    EXPECT_EQ(shape.rectangleType(), 5);
    EXPECT_EQ(shape.orientation(), 90.0f);
    // A fill chosen in the shape panel shows on the next shape.
    EXPECT_EQ(shape.bgAlpha(), 1);

    SLLine lineSettings;
    lineSettings.setLineType(3);
    WdLine line;
    SLApply::line(lineSettings, line);
    // The line keeps rectangle type 6, the line settings' first value, while its line type is
    // copied.
    EXPECT_EQ(line.rectangleType(), 6);
    EXPECT_EQ(line.lineType(), 3);

    SLBarcode barcodeSettings;
    barcodeSettings.setEncodeMode(1);
    barcodeSettings.setContent(u"ABC-1"_qs);
    barcodeSettings.setTextDataFormat(u"$x"_qs);
    WdBarcode barcode;
    SLApply::barcode(barcodeSettings, barcode);
    EXPECT_EQ(barcode.encodeMode(), 1);
    EXPECT_EQ(barcode.oldContent(), u"ABC-1"_qs);
    EXPECT_NE(barcode.textDataFormat(), u"$x"_qs); // only with a spreadsheet

    SLQRCode qrSettings;
    qrSettings.setQrCodeType(5);
    qrSettings.setWebContent(u"https://example.org"_qs);
    qrSettings.setHourOffset(2);
    WdQRCode qr;
    // The offset and format preset on the element show which QR settings overwrite them.
    qr.setMinuteOffset(7);
    qr.setTimeFormat(u"HH"_qs);
    SLApply::qrCode(qrSettings, qr);
    EXPECT_EQ(qr.qrCodeType(), 5);
    EXPECT_EQ(qr.oldContent(), u"https://example.org"_qs);
    EXPECT_EQ(qr.textDataFormat(), u"https://example.org"_qs);
    EXPECT_EQ(qr.hourOffset(), 2);
    EXPECT_EQ(qr.minuteOffset(), 7); // a zero offset is not taken
    EXPECT_EQ(qr.timeFormat(), u"HH"_qs); // an unset pattern is not taken

    SLBorder borderSettings;
    borderSettings.setIsAttachLabelEdge(true);
    WdBorderObject border;
    // A border attached to the label edge takes the label's full 80 by 60 bounds.
    SLApply::border(borderSettings, border);
    EXPECT_TRUE(border.isAttachLabelEdge());
    ASSERT_TRUE(border.rect());
    EXPECT_EQ(border.rect()->bounds(), QRectF(0, 0, 80, 60));
}

// Counters copy the font, start, prefix and page. An unset suffix and the content are not copied.
TEST_F(DefaultsTest, FactoryTakesCounterAndDateSettings)
{
    SLCounter counterSettings;
    counterSettings.setFontName(u"Serif"_qs);
    counterSettings.setStart(u"10"_qs);
    counterSettings.setShowPrefix(true);
    counterSettings.setPrefix(u"A-"_qs);
    counterSettings.setPage(u"5"_qs);
    counterSettings.setContent(u"not taken"_qs);
    label->setMaxPageNumber(9); // records the label is paged through
    label->setCurrentPageNumber(7);
    WdCounter counter;
    counter.setSuffix(u"kept"_qs);
    SLApply::counter(counterSettings, counter);
    EXPECT_EQ(counter.fontName(), u"Serif"_qs);
    EXPECT_EQ(counter.start(), u"10"_qs);
    EXPECT_EQ(counter.prefix(), u"A-"_qs);
    EXPECT_TRUE(counter.showPrefix());
    EXPECT_EQ(counter.suffix(), u"kept"_qs); // an unset text is not taken
    EXPECT_EQ(counter.page(), u"5"_qs);
    EXPECT_EQ(counter.contentType(), WdContentObject::Serial);
    EXPECT_EQ(label->currentPageNumber(), 5); // back to the last record the counter has

    // The current page 3 is left alone, while the 7 above was brought down to 5.
    label->setCurrentPageNumber(3);
    WdCounter later;
    SLApply::counter(counterSettings, later);
    EXPECT_EQ(label->currentPageNumber(), 3);

    SLTime timeSettings;
    timeSettings.setDateFormat(u"yyyy"_qs);
    timeSettings.setDisplayTime(false);
    timeSettings.setHourOffset(1);
    WdTime time;
    // The preset minute offset stays, since the settings do not set one.
    time.setMinuteOffset(4);
    SLApply::time(timeSettings, time);
    EXPECT_EQ(time.dateFormat(), u"yyyy"_qs);
    EXPECT_FALSE(time.displayTime());
    EXPECT_EQ(time.hourOffset(), 1);
    EXPECT_EQ(time.minuteOffset(), 4);
    ASSERT_TRUE(time.content());
    EXPECT_EQ(time.content()->size(), 4); // the year, worked out at once
}
