/*
 * Builds xlsx packages, either through DataFiles::xlsx from a Workbook description or as
 * hand-written zip parts, then loads them with DataFiles::load and checks cells, sheet names and
 * counts by DzExcel key lookups. The cases cover shared strings with runs and phonetic text,
 * sheets resolved through the workbook relationships, and prefixed namespaces with inline strings.
 * They also cover date and elapsed-time styles in the 1900 and 1904 systems, _xHHHH_ escapes,
 * cells and rows without references, and compound files carrying an .xlsx name. One case also
 * reads the sheet list through the TBWExcelTool delegate callback.
 */
#include "DataFiles.h"

#include "support/TestEnv.h"
#include "support/sheets/XlsWriter.h"

#include <gtest/gtest.h>

namespace {

DzExcel loadXlsx(const DataFiles::Workbook &w)
{
    TestEnv::freshHome();
    return DataFiles::load(DataFiles::write(QStringLiteral("book.xlsx"), DataFiles::xlsx(w)));
}

QString key(const DzExcel &excel, const char *k)
{
    return excel.valueForKey(QString::fromLatin1(k)).value_or(QStringLiteral("<none>"));
}

} // namespace

TEST(XlsxReader, SharedStringsRunsAndTitleRow)
{
    DataFiles::Workbook w;
    w.sheetNames = {QStringLiteral("Prices"), QStringLiteral("Empty")};
    // Entry 1 has two runs that join into "abcd", entry 2 carries a phonetic reading in rPh that
    // must be left out, and entry 3 holds an entity that decodes to "a & b".
    w.sharedStrings = {"<t>Name</t>", "<r><t>ab</t></r><r><rPr/><t xml:space=\"preserve\">cd</t></r>",
                       "<t>漢字</t><rPh sb=\"0\" eb=\"2\"><t>かんじ</t></rPh>", "<t>a &amp; b</t>"};
    // F2 has a style but no value and stays absent, and B3 refers to shared string 99 of four. The
    // second sheet's XML is empty, so that sheet lists with no rows.
    w.sheetXml = {"<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\"><v>5</v></c></row>"
                  "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>1</v></c><c r=\"B2\"><v>5</v></c><c r=\"C2\" t=\"b\"><v>1</v></c>"
                  "<c r=\"D2\" t=\"e\"><v>#N/A</v></c><c r=\"E2\"><f>1+1</f><v>2</v></c><c r=\"F2\" s=\"0\"/></row>"
                  "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>2</v></c><c r=\"B3\" t=\"s\"><v>99</v></c>"
                  "<c r=\"C3\" t=\"s\"><v>3</v></c><c r=\"D3\" t=\"str\"><f>A3</f><v>formula text</v></c></row>",
                  ""};
    const DzExcel excel = loadXlsx(w);
    ASSERT_TRUE(excel.errorText().isEmpty()) << excel.errorText().toStdString();
    EXPECT_EQ(key(excel, "cell:1_A1"), QStringLiteral("Name"));
    EXPECT_EQ(key(excel, "cell:1_B1"), QStringLiteral("5")); // a number in row 1 is a title too
    EXPECT_EQ(key(excel, "cell:1_A2"), QStringLiteral("abcd"));
    EXPECT_EQ(key(excel, "cell:1_B2"), QStringLiteral("5"));
    EXPECT_EQ(key(excel, "cell:1_C2"), QStringLiteral("TRUE"));
    EXPECT_EQ(key(excel, "cell:1_D2"), QStringLiteral("#N/A"));
    EXPECT_EQ(key(excel, "cell:1_E2"), QStringLiteral("2"));
    EXPECT_EQ(key(excel, "cell:1_F2"), QStringLiteral("<none>"));
    EXPECT_EQ(key(excel, "cell:1_A3"), QStringLiteral("漢字"));
    EXPECT_EQ(key(excel, "cell:1_B3"), QStringLiteral("<none>")); // index outside the table
    EXPECT_EQ(key(excel, "cell:1_C3"), QStringLiteral("a & b"));
    EXPECT_EQ(key(excel, "cell:1_D3"), QStringLiteral("formula text"));
    EXPECT_EQ(key(excel, "sheetCount"), QStringLiteral("2"));
    EXPECT_EQ(key(excel, "Sheet:1"), QStringLiteral("Prices"));
    EXPECT_EQ(key(excel, "Sheet:2"), QStringLiteral("Empty"));
    EXPECT_EQ(key(excel, "row:2"), QStringLiteral("0"));
    EXPECT_EQ(key(excel, "col:1"), QStringLiteral("5")); // F2 has no value
    EXPECT_EQ(excel.rowCountWithSheetIndex(2), 0);
}

TEST(XlsxReader, SheetsFollowTheRelationships)
{
    // The first tab points at sheet2.xml, the second at sheet1.xml; there is no sheet3.xml.
    const QByteArray workbook = "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                                "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
                                "<sheet name=\"Customers\" sheetId=\"7\" r:id=\"rIdB\"/>"
                                "<sheet name=\"Prices\" sheetId=\"3\" r:id=\"rIdA\"/>"
                                "<sheet name=\"Gone\" sheetId=\"9\" r:id=\"rIdC\"/></sheets></workbook>";
    // rIdA's target is relative to the xl folder, while rIdB's starts with "/" and is a package
    // path; both must resolve to files under xl/worksheets. rIdC names a part the zip lacks.
    const QByteArray rels = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                            "<Relationship Id=\"rIdA\" Type=\"x\" Target=\"worksheets/sheet1.xml\"/>"
                            "<Relationship Id=\"rIdB\" Type=\"x\" Target=\"/xl/worksheets/sheet2.xml\"/>"
                            "<Relationship Id=\"rIdC\" Type=\"x\" Target=\"worksheets/sheet3.xml\"/></Relationships>";
    const auto sheet = [](const char *value) {
        return QByteArray("<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
                          "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>")
            + value + "</t></is></c></row></sheetData></worksheet>";
    };
    TestEnv::freshHome();
    const QString path = DataFiles::write(QStringLiteral("reordered.XLSX"),
                                          DataFiles::zip({{QStringLiteral("xl/workbook.xml"), workbook},
                                                          {QStringLiteral("xl/_rels/workbook.xml.rels"), rels},
                                                          {QStringLiteral("xl/worksheets/sheet1.xml"), sheet("price row")},
                                                          {QStringLiteral("xl/worksheets/sheet2.xml"), sheet("customer row")}}));
    const DzExcel excel = DataFiles::load(path);
    ASSERT_TRUE(excel.errorText().isEmpty()) << excel.errorText().toStdString();
    // The tab whose part is missing still counts as a sheet and reports 0 rows.
    EXPECT_EQ(key(excel, "sheetCount"), QStringLiteral("3"));
    EXPECT_EQ(key(excel, "Sheet:1"), QStringLiteral("Customers"));
    EXPECT_EQ(key(excel, "cell:1_A2"), QStringLiteral("customer row"));
    EXPECT_EQ(key(excel, "Sheet:2"), QStringLiteral("Prices"));
    EXPECT_EQ(key(excel, "cell:2_A2"), QStringLiteral("price row"));
    EXPECT_EQ(key(excel, "Sheet:3"), QStringLiteral("Gone"));
    EXPECT_EQ(key(excel, "row:3"), QStringLiteral("0"));

    // The same file is read again through the shared TBWExcelTool, which hands its sheet list to a
    // delegate; the delegate is cleared before names, a local object, goes out of scope.
    TBWExcelTool &tool = TBWExcelTool::shareInstance();
    struct Names : TBWExcelParserDelegate {
        QList<QVariantMap> names;
        void parser(TBWExcelTool &reader, QList<ZSheet>) override { names = reader.sheetArray(); }
    } names;
    tool.setDelegate(&names);
    tool.parserExcelWithPath(path);
    tool.setDelegate(nullptr);
    ASSERT_EQ(names.names.size(), 3);
    // Entries follow tab order and keep sheetId as written, 7 rather than a position.
    EXPECT_EQ(names.names.at(0).value(QStringLiteral("sheetId")).toString(), QStringLiteral("7"));
    EXPECT_EQ(names.names.at(1).value(QStringLiteral("sheetName")).toString(), QStringLiteral("Prices"));
}

TEST(XlsxReader, PrefixedNamespacesInlineStringsAndMissingReferences)
{
    const QByteArray workbook = "<x:workbook xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                                "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><x:sheets>"
                                "<x:sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></x:sheets></x:workbook>";
    const QByteArray rels = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                            "<Relationship Id=\"rId1\" Type=\"x\" Target=\"worksheets/sheet1.xml\"/></Relationships>";
    // The second row has no r attribute and neither do its cells, so they land at A2 and B2; "3.0"
    // reads back as "3".
    const QByteArray sheet = "<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><x:sheetData>"
                             "<x:row r=\"1\"><x:c r=\"A1\" t=\"inlineStr\"><x:is><x:t>Title</x:t></x:is></x:c></x:row>"
                             "<x:row><x:c t=\"inlineStr\"><x:is><x:r><x:t>in</x:t></x:r><x:r><x:t>line</x:t></x:r></x:is></x:c>"
                             "<x:c><x:v>3.0</x:v></x:c></x:row></x:sheetData></x:worksheet>";
    TestEnv::freshHome();
    const DzExcel excel = DataFiles::load(DataFiles::write(
        QStringLiteral("prefixed.xlsx"), DataFiles::zip({{QStringLiteral("xl/workbook.xml"), workbook},
                                                         {QStringLiteral("xl/_rels/workbook.xml.rels"), rels},
                                                         {QStringLiteral("xl/worksheets/sheet1.xml"), sheet}})));
    ASSERT_TRUE(excel.errorText().isEmpty()) << excel.errorText().toStdString();
    EXPECT_EQ(key(excel, "Sheet:1"), QStringLiteral("S"));
    EXPECT_EQ(key(excel, "cell:1_A1"), QStringLiteral("Title"));
    EXPECT_EQ(key(excel, "cell:1_A2"), QStringLiteral("inline"));
    EXPECT_EQ(key(excel, "cell:1_B2"), QStringLiteral("3"));
}

TEST(XlsxReader, DateStylesInBothDateSystems)
{
    // A cell's s indexes cellXfs, which maps to formats 0, 14, 164, 21, 165, 46, 166 and 167 in
    // order. The cellStyleXfs entry with format 14 is not what s refers to, so style 0 stays a
    // plain number.
    const QByteArray styles = "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                              "<numFmts count=\"2\"><numFmt numFmtId=\"164\" formatCode=\"yyyy/mm/dd\\ hh:mm\"/>"
                              "<numFmt numFmtId=\"165\" formatCode=\"&quot;day &quot;0.00\"/>"
                              "<numFmt numFmtId=\"166\" formatCode=\"[h]:mm\"/><numFmt numFmtId=\"167\" formatCode=\"[mm]:ss\"/></numFmts>"
                              "<cellStyleXfs count=\"1\"><xf numFmtId=\"14\"/></cellStyleXfs>"
                              "<cellXfs count=\"8\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/>"
                              "<xf numFmtId=\"21\"/><xf numFmtId=\"165\"/><xf numFmtId=\"46\"/><xf numFmtId=\"166\"/>"
                              "<xf numFmtId=\"167\"/></cellXfs></styleSheet>";
    struct Case {
        const char *name;
        QByteArray workbookExtra;
        const char *serial;
        int style;
        const char *text;
    };
    // Worked: the 1904 system counts 1,462 fewer days, so 43465 + 1462 = 44927 is 2023-01-01
    // again. 0.5736111111 days is 826 minutes, 13:46. Under [mm]:ss, 1.5104166666667 days is 2175
    // minutes. Elapsed times ignore the date system, and serials 59 to 61 pass through the
    // nonexistent 1900-02-29.
    const QList<Case> cases = {
        {"date, 1900", "", "44927", 1, "2023-01-01"},
        {"date, 1904", "<workbookPr date1904=\"1\"/>", "43465", 1, "2023-01-01"},
        {"date and time, 1900", "", "45351.5736111111", 2, "2024-02-29 13:46:00"},
        {"date and time, 1904", "<workbookPr date1904=\"true\"/>", "43889.5736111111", 2, "2024-02-29 13:46:00"},
        {"time", "", "0.75", 3, "18:00:00"},
        {"before the missing leap day", "", "59", 1, "1900-02-28"},
        {"the missing leap day", "", "60", 1, "1900-02-29"},
        {"after it", "", "61", 1, "1900-03-01"},
        {"a number in a quoted-text format", "", "44927", 4, "44927"},
        {"a plain number", "", "44927", 0, "44927"},
        {"not a number in a date style", "", "soon", 1, "soon"},
        {"elapsed hours", "", "1.5104166666667", 5, "36:15:00"},
        {"elapsed hours in 1904 too", "<workbookPr date1904=\"1\"/>", "1.5104166666667", 5, "36:15:00"},
        {"elapsed hours and minutes", "", "2.25", 6, "54:00"},
        {"elapsed minutes", "", "1.5104166666667", 7, "2175:00"},
        {"negative elapsed time", "", "-0.5", 5, "-12:00:00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DataFiles::Workbook w;
        w.sheetNames = {QStringLiteral("D")};
        w.workbookExtra = c.workbookExtra;
        w.styles = styles;
        // Each case builds a one-cell sheet whose A2 carries the case's style index and raw value
        // text.
        w.sheetXml = {QByteArray("<row r=\"2\"><c r=\"A2\" s=\"") + QByteArray::number(c.style) + "\"><v>" + c.serial + "</v></c></row>"};
        const DzExcel excel = loadXlsx(w);
        EXPECT_EQ(key(excel, "cell:1_A2"), QString::fromLatin1(c.text));
    }
}

TEST(XlsxReader, EscapesAndPositionsWithoutReferences)
{
    DataFiles::Workbook w;
    w.sheetNames = {QStringLiteral("S")};
    // _x000D_ becomes a carriage return, and _x005F_ stands for an underscore, so _x005F_x0041_
    // leaves the literal text _x0041_. The pair _xD83D__xDE00_ combines into one emoji, and _x12_
    // has too few hex digits and stays as written.
    w.sharedStrings = {"<t>line 1_x000D_\nline 2</t>", "<t>_x005F_x0041_ and a_x0041_b and _x00e9_ and _xD83D__xDE00_</t>",
                       "<t>_x12_ stays</t>"};
    // Rows and cells without "r" follow the ones before; a position beyond
    // the last row or column keeps no cell.
    w.sheetXml = {"<row><c t=\"s\"><v>0</v></c><c t=\"s\"><v>1</v></c><c t=\"s\"><v>2</v></c></row>"
                  "<row><c><v>1</v></c><c r=\"D2\"><v>4</v></c><c><v>5</v></c></row>"
                  "<row r=\"5\"><c r=\"XFD5\"><v>last</v></c><c><v>beyond</v></c></row>"
                  "<row><c t=\"inlineStr\"><is><t>tab_x0009_here</t></is></c><c t=\"str\"><v>a_x000A_b</v></c></row>"
                  "<row r=\"1048576\"><c><v>bottom</v></c></row><row><c><v>below</v></c></row>"};
    const DzExcel excel = loadXlsx(w);
    ASSERT_TRUE(excel.errorText().isEmpty()) << excel.errorText().toStdString();
    EXPECT_EQ(key(excel, "cell:1_A1"), QStringLiteral("line 1\r\nline 2"));
    EXPECT_EQ(key(excel, "cell:1_B1"), QStringLiteral("_x0041_ and aAb and é and 😀"));
    EXPECT_EQ(key(excel, "cell:1_C1"), QStringLiteral("_x12_ stays"));
    EXPECT_EQ(key(excel, "cell:1_A2"), QStringLiteral("1"));
    EXPECT_EQ(key(excel, "cell:1_D2"), QStringLiteral("4"));
    EXPECT_EQ(key(excel, "cell:1_E2"), QStringLiteral("5"));
    EXPECT_EQ(key(excel, "cell:1_XFD5"), QStringLiteral("last"));
    EXPECT_EQ(key(excel, "cell:1_A6"), QStringLiteral("tab\there"));
    EXPECT_EQ(key(excel, "cell:1_B6"), QStringLiteral("a\nb"));
    EXPECT_EQ(key(excel, "cell:1_A1048576"), QStringLiteral("bottom"));
    // 16384 and 1048576 are reached through XFD5 and A1048576, the largest column and row that
    // keep a cell.
    EXPECT_EQ(key(excel, "col:1"), QStringLiteral("16384"));
    EXPECT_EQ(key(excel, "row:1"), QStringLiteral("1048576"));
}

TEST(XlsxReader, CompoundFilesNamedXlsx)
{
    const DataFiles::LanguageScope english("en");
    XlsWriter::Book book;
    book.globals = XlsWriter::xf(0);
    book.sheets = {{QStringLiteral("S"), XlsWriter::label(0, 0, 0, QStringLiteral("x"))}};
    struct Case {
        const char *name;
        QByteArray file;
        const char *reason;
    };
    // A compound file holding encryption streams under an .xlsx name is reported as password
    // protected, while an xls compound file under that name is refused as not an xlsx workbook.
    for (const Case &c : {Case{"encrypted package", XlsWriter::compoundFile({{QStringLiteral("EncryptionInfo"), QByteArray(200, '\1')},
                                                                             {QStringLiteral("EncryptedPackage"), QByteArray(5000, '\2')}}),
                               "the workbook is password protected"},
                          Case{"xls workbook", XlsWriter::xls(book), "not an xlsx workbook"}}) {
        SCOPED_TRACE(c.name);
        TestEnv::freshHome();
        const DzExcel excel = DataFiles::load(DataFiles::write(QStringLiteral("book.xlsx"), c.file));
        EXPECT_TRUE(excel.errorText().contains(QString::fromLatin1(c.reason))) << excel.errorText().toStdString();
        EXPECT_EQ(excel.sheetCount(), 0);
    }
}
