/*
 * Checks how delimited text files load into a keyed table. Each case writes raw bytes to a file,
 * loads it through DataFiles::load and looks up keys such as cell:1_B2, where a null expected
 * value means the key must be absent. Cases cover separator choice, quoting, line ends, byte-order
 * marks, UTF-16 and GB18030 text, and long lines. Further tests cover column letters past ZZ,
 * one-column lists read with a title row, and CSVParser's plain list-of-fields reading.
 */
#include "DataFiles.h"

#include "datasource/CSVParser.h"
#include "support/TestEnv.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

// One expected lookup: a key as the table names it and the text it should give.
struct Cell {
    const char *key;
    const char *value; // nullptr: no such key
};

// One input file: a trace name, the raw bytes written to disk, the lookups to check and the row
// count the table should report.
struct Case {
    const char *name;
    QByteArray bytes;
    QList<Cell> cells;
    int rows;
};

// Prepends the byte-order mark for the chosen order (FF FE little-endian, FE FF big-endian), so
// the reader has to tell the encoding from the first two bytes.
QByteArray utf16(const QString &text, bool littleEndian)
{
    QStringEncoder encoder(littleEndian ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
    return QByteArray(littleEndian ? "\xFF\xFE" : "\xFE\xFF") + QByteArray(encoder(text));
}

// Gives GB18030 bytes with no byte-order mark in front of them.
QByteArray gb18030(const QString &text)
{
    QStringEncoder encoder("GB18030");
    return encoder(text);
}

} // namespace

TEST(CsvReader, KeyedCellsFromTextFiles)
{
    // Holds the interface language at English for the whole test and restores the previous one on
    // exit; the expected sheet name "Unnamed" is English text.
    const DataFiles::LanguageScope english("en");
    // Serves the long-line case twice: inside the input bytes and as the expected value of cell
    // B1.
    const QByteArray longField(2000, 'x');
    // As the expected values show, a file gets one separator: the comma in the first case, so
    // "b;c" and "x;y" stay whole and a line without a comma fills column A only. Empty cells have
    // no key at all. "a\tb|c" splits on the tab and "a#b|c" on the pipe. In "Ann\n\nBob\n\n" the
    // blank middle line is record 2 and the trailing blank line adds no row, giving 3.
    const QList<Case> cases = {
        {"one separator per file, a line without it is one field",
         "a,b;c\nx;y\nnosep\nv1,v2\n",
         {{"cell:1_A1", "a"}, {"cell:1_B1", "b;c"}, {"cell:1_A2", "x;y"}, {"cell:1_B2", nullptr}, {"cell:1_A3", "nosep"},
          {"cell:1_A4", "v1"}, {"cell:1_B4", "v2"}, {"Sheet:1", "Unnamed"}, {"sheetCount", "1"}},
         4},
        {"one-column list",
         "Serial\nSN-001\nSN-002\nSN-003\n",
         {{"cell:1_A1", "Serial"}, {"cell:1_A4", "SN-003"}, {"col:1", "1"}, {"row:1", "4"}},
         4},
        {"single-value line in the middle keeps the rows below in place",
         "name,qty\nTea,1\nTotal\nMilk,2\n",
         {{"cell:1_A3", "Total"}, {"cell:1_B3", nullptr}, {"cell:1_A4", "Milk"}, {"cell:1_B4", "2"}},
         4},
        {"an empty line is an empty record",
         "Ann\n\nBob\n\n",
         {{"cell:1_A1", "Ann"}, {"cell:1_A2", nullptr}, {"cell:1_A3", "Bob"}, {"row:1", "3"}},
         3},
        {"a quoted separator alone makes no column",
         "\"Lee, Ann\"\nBo\n",
         {{"cell:1_A1", "Lee, Ann"}, {"cell:1_A2", "Bo"}, {"col:1", "1"}},
         2},
        {"semicolon file",
         "Smith; John;42\nDoe;Jane, Jr.;7\n",
         {{"cell:1_A1", "Smith"}, {"cell:1_B1", " John"}, {"cell:1_C1", "42"}, {"cell:1_B2", "Jane, Jr."}},
         2},
        {"quoted separators, doubled quotes and line breaks",
         "name,note\n\"Lee, Ann\",\"said \"\"hi\"\"\nthen left\"\n",
         {{"cell:1_A2", "Lee, Ann"}, {"cell:1_B2", "said \"hi\"\nthen left"}, {"row:1", "2"}},
         2},
        {"quote inside an unquoted field stays",
         "5\" pipe,x\n",
         {{"cell:1_A1", "5\" pipe"}, {"cell:1_B1", "x"}},
         1},
        {"CR only", "a,b\rc,d\r", {{"cell:1_A2", "c"}, {"cell:1_B2", "d"}, {"row:1", "2"}}, 2},
        {"CRLF", "a,b\r\nc,d\r\n", {{"cell:1_B1", "b"}, {"cell:1_B2", "d"}}, 2},
        {"no final line break", "a,b\nc,d", {{"cell:1_B2", "d"}}, 2},
        {"empty fields keep their columns", "a,,c\n,,\n",
         {{"cell:1_B1", nullptr}, {"cell:1_C1", "c"}, {"col:1", "3"}, {"row:1", "1"}},
         1},
        {"UTF-8 byte-order mark dropped", "\xEF\xBB\xBFName,Qty\nTea,1\n", {{"cell:1_A1", "Name"}}, 2},
        {"UTF-16 LE", utf16(QStringLiteral("名前,数\n茶,1\n"), true), {{"cell:1_A1", "名前"}, {"cell:1_A2", "茶"}}, 2},
        {"UTF-16 BE", utf16(QStringLiteral("a;b\nc;d\n"), false), {{"cell:1_B2", "d"}}, 2},
        {"GB18030", gb18030(QStringLiteral("品名,价格\n苹果,3.5\n")), {{"cell:1_A1", "品名"}, {"cell:1_A2", "苹果"}, {"cell:1_B2", "3.5"}}, 2},
        {"a 2,000-byte line is one record", "id," + longField + "\n2,y\n",
         {{"cell:1_B1", longField.constData()}, {"cell:1_A2", "2"}},
         2},
        {"tab, pipe and hash files", "a\tb|c\n", {{"cell:1_A1", "a"}, {"cell:1_B1", "b|c"}}, 1},
        {"pipe before hash", "a#b|c\n", {{"cell:1_A1", "a#b"}, {"cell:1_B1", "c"}}, 1},
    };
    for (const Case &c : cases) {
        TestEnv::freshHome();
        const DzExcel excel = DataFiles::load(DataFiles::write(QStringLiteral("data.csv"), c.bytes));
        // The trace is added after loading, so it labels the checks below with the case name.
        SCOPED_TRACE(c.name);
        // Every case must load without an error text, which is printed if one appears.
        EXPECT_TRUE(excel.errorText().isEmpty()) << excel.errorText().toStdString();
        for (const Cell &cell : c.cells) {
            const std::optional<QString> v = excel.valueForKey(QString::fromUtf8(cell.key));
            if (cell.value)
                EXPECT_EQ(v.value_or(QStringLiteral("<none>")), QString::fromUtf8(cell.value)) << cell.key;
            else
                EXPECT_FALSE(v.has_value()) << cell.key << " = " << v->toStdString();
        }
        // Row count is checked on its own, apart from the keys: lines that fill one column still
        // count as rows.
        EXPECT_EQ(excel.rowCount(), c.rows);
    }
}

// Column letters run A–Z (26), then AA–ZZ (26 × 26 = 676 more, 702 in all), so field 702 is ZZ and
// field 703 is the first three-letter column, AAA.
TEST(CsvReader, ColumnsBeyondZZ)
{
    TestEnv::freshHome();
    // Builds one line of 705 fields, f1 to f705, separated by commas and ending in a newline.
    QByteArray line;
    for (int i = 1; i <= 705; ++i)
        line += "f" + QByteArray::number(i) + (i < 705 ? "," : "\n");
    const DzExcel excel = DataFiles::load(DataFiles::write(QStringLiteral("wide.txt"), line));
    // Follows the arithmetic above: ZZ is f702 and AAA is f703.
    EXPECT_EQ(excel.valueForKey(QStringLiteral("cell:1_ZZ1")), QStringLiteral("f702"));
    EXPECT_EQ(excel.valueForKey(QStringLiteral("cell:1_AAA1")), QStringLiteral("f703"));
    EXPECT_EQ(excel.colCount(), 705);
    EXPECT_EQ(excel.stringWithCol(705, 0), QString()); // record 0 without title flag: no row 0
    // A copy with the title flag set treats record 0 as titles, so column 705's title is the text
    // of the last field.
    DzExcel titled = excel;
    titled.setIsUseFirstRowForTitle(true);
    EXPECT_EQ(titled.titleWithCol(705), QStringLiteral("f705"));
}

TEST(CsvReader, OneColumnTextFiles)
{
    // A list of names or serial numbers, as csv or txt, with and without a
    // final line break and with Windows line ends.
    struct Case {
        const char *file;
        QByteArray bytes;
    };
    // The three files differ in extension case, line ends, final break, byte-order mark and
    // trailing blank lines. Each must still give one column and three data rows under a title.
    for (const Case &c : {Case{"names.csv", "Name\nAnn\nBo\nCy\n"}, Case{"names.txt", "Name\r\nAnn\r\nBo\r\nCy"},
                          Case{"names.TXT", "\xEF\xBB\xBFName\nAnn\nBo\nCy\n\n\n"}}) {
        SCOPED_TRACE(c.file);
        TestEnv::freshHome();
        DzExcel excel = DataFiles::load(DataFiles::write(QString::fromLatin1(c.file), c.bytes));
        EXPECT_TRUE(excel.errorText().isEmpty()) << excel.errorText().toStdString();
        // The title flag is set after loading. rowCount then leaves out the title line, so four
        // lines give 3 rows, and row 1 is the first data line, "Ann".
        excel.setIsUseFirstRowForTitle(true);
        EXPECT_EQ(excel.colCount(), 1);
        EXPECT_EQ(excel.rowCount(), 3);
        EXPECT_EQ(excel.titleWithCol(1), QStringLiteral("Name"));
        EXPECT_EQ(excel.stringWithCol(1, 1), QStringLiteral("Ann"));
        EXPECT_EQ(excel.stringWithCol(1, 3), QStringLiteral("Cy"));
    }
}

// readCSVData returns each record as its list of fields, independent of the table.
TEST(CsvReader, RecordsAsFieldLists)
{
    TestEnv::freshHome();
    // The blank line becomes a one-element list holding an empty string, and the quoted "d,e"
    // stays one field.
    const QString path = DataFiles::write(QStringLiteral("list.csv"), "a,b\n\nc,\"d,e\"\n");
    const QList<QStringList> expected = {{QStringLiteral("a"), QStringLiteral("b")}, {QString()},
                                         {QStringLiteral("c"), QStringLiteral("d,e")}};
    EXPECT_EQ(CSVParser::readCSVData(path), expected);
    // A path that cannot be opened gives an empty list.
    EXPECT_TRUE(CSVParser::readCSVData(path + QStringLiteral(".missing")).isEmpty());
}
