/*
 * Builds BIFF5 and BIFF8 workbooks in memory with XlsWriter, writes them into a fresh test home,
 * loads them through DataFiles::load and checks the resulting DzExcel by key lookups such as
 * "cell:1_A1", "row:1" or "Sheet:1". The cases cover cell record kinds and formula results, shared
 * strings split across continuation records, code pages, the storage layouts of the compound file,
 * and chart substreams. They also cover password protection, damaged files, two fixture files and
 * XlsReader::numberText. Refused files must still report one completion, a plain-worded reason and
 * no sheets.
 */
#include "DataFiles.h"

#include "datasource/XlsReader.h"
#include "support/TestEnv.h"
#include "support/sheets/XlsWriter.h"
#include "util/DzLanguage.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace XlsWriter;

namespace {

QString fixture(const char *name)
{
    return TestEnv::dataPath(QStringLiteral("datasource/") + QString::fromLatin1(name));
}

// A key and the text it must give; a null value means the lookup must come back empty.
struct Expect {
    const char *key;
    const char *value; // nullptr: no such key
};

void expectKeys(const DzExcel &excel, const QList<Expect> &keys)
{
    for (const Expect &e : keys) {
        const std::optional<QString> v = excel.valueForKey(QString::fromLatin1(e.key));
        if (e.value)
            EXPECT_EQ(v.value_or(QStringLiteral("<none>")), QString::fromUtf8(e.value)) << e.key;
        else
            EXPECT_FALSE(v.has_value()) << e.key << " = " << v->toStdString();
    }
}

DzExcel loadXls(const QByteArray &bytes)
{
    TestEnv::freshHome();
    return DataFiles::load(DataFiles::write(QStringLiteral("book.xls"), bytes));
}

// Number formats and cell styles: style 1 a date, 2 a date and time,
// 3 elapsed hours, 4 a time, 5 a custom date-only code.
QByteArray styles(bool biff8 = true)
{
    QByteArray g = format(164, QStringLiteral("[h]:mm:ss"), biff8) + format(165, QStringLiteral("d. mmmm yyyy"), biff8);
    // The order of these xf records fixes the style indices the tests pass: 0 uses format 0, 1
    // uses 14, 2 uses 22, 3 the custom 164, 4 uses 21 and 5 the custom 165.
    for (uint16_t f : {0, 14, 22, 164, 21, 165})
        g += xf(f, biff8);
    return g;
}

} // namespace

TEST(XlsReader, FormulaResultsAndCellKinds)
{
    Book book;
    book.globals = styles() + sst({QStringLiteral("Name"), QStringLiteral("Total"), QStringLiteral("漢字テキスト")});
    // A shared-formula record may stand between a formula and its text.
    const QByteArray sharedFormula = record(0x04BC, QByteArray(10, '\0'));
    const QByteArray textFormula = formulaText(1, 1, 0, QStringLiteral("Tea & milk"));
    // stringAt is where the formula's text record begins, found by its two type bytes; the
    // shared-formula record is spliced in exactly there, between the formula and its text.
    const qsizetype stringAt = textFormula.indexOf(QByteArray("\x07\x02", 2));
    // Cell builders take a zero-based row, a zero-based column and a style index, then the value.
    // Row 1 holds plain cells, row 2 formula results, row 3 numbers under each style, and row 4
    // one multiple-RK record starting at column B. Row 5 holds texts, the last a shared-string
    // index 99 past the three-entry table.
    book.sheets = {{QStringLiteral("Sums"),
                    labelSst(0, 0, 0, 0) + number(0, 1, 0, 2024) + boolErr(0, 2, 0, 1, false) + labelSst(0, 3, 0, 1)
                        + formulaNumber(1, 0, 0, 42.5) + textFormula.left(stringAt) + sharedFormula + textFormula.mid(stringAt)
                        + formulaBool(1, 2, 0, true) + formulaBool(1, 3, 0, false) + formulaError(1, 4, 0, 0x2A)
                        + formulaError(1, 5, 0, 0x07) + formulaNumber(1, 6, 1, 44927) + formulaText(1, 7, 0, QString())
                        + number(2, 0, 1, 44927) + number(2, 1, 2, 45351.5729166667) + number(2, 2, 3, 1.5104166666667)
                        + number(2, 3, 4, 0.75) + number(2, 4, 5, 45000.75) + rk(2, 5, 0, rkInteger(-7))
                        + rk(2, 6, 0, rkInteger(1005, true)) + boolErr(2, 7, 0, 0x17, true) + blank(2, 8, 0)
                        + mulRk(3, 1, {{0, rkInteger(10)}, {1, rkInteger(44928)}, {0, rkInteger(25, true)}})
                        + label(4, 0, 0, QStringLiteral("plain")) + label(4, 1, 0, QStringLiteral("Grüße 茶"))
                        + rString(4, 2, 0, QStringLiteral("rich text")) + labelSst(4, 3, 0, 2) + labelSst(4, 4, 0, 99)}};
    const DzExcel excel = loadXls(xls(book));
    ASSERT_TRUE(excel.errorText().isEmpty()) << excel.errorText().toStdString();
    expectKeys(excel, {{"Sheet:1", "Sums"}, {"cell:1_A1", "Name"}, {"cell:1_B1", "2024"}, {"cell:1_C1", "TRUE"},
                       {"cell:1_D1", "Total"},
                       // formula results: number, text, booleans, errors, a date, an empty text
                       {"cell:1_A2", "42.5"}, {"cell:1_B2", "Tea & milk"}, {"cell:1_C2", "TRUE"}, {"cell:1_D2", "FALSE"},
                       {"cell:1_E2", "#N/A"}, {"cell:1_F2", "#DIV/0!"}, {"cell:1_G2", "2023-01-01"}, {"cell:1_H2", nullptr},
                       // number formats
                       {"cell:1_A3", "2023-01-01"}, {"cell:1_B3", "2024-02-29 13:45:00"}, {"cell:1_C3", "36:15:00"},
                       {"cell:1_D3", "18:00:00"}, {"cell:1_E3", "2023-03-15"}, {"cell:1_F3", "-7"}, {"cell:1_G3", "10.05"},
                       {"cell:1_H3", "#REF!"}, {"cell:1_I3", nullptr},
                       {"cell:1_B4", "10"}, {"cell:1_C4", "2023-01-02"}, {"cell:1_D4", "0.25"},
                       // texts
                       {"cell:1_A5", "plain"}, {"cell:1_B5", "Grüße 茶"}, {"cell:1_C5", "rich text"},
                       {"cell:1_D5", "漢字テキスト"}, {"cell:1_E5", nullptr}, {"row:1", "5"}, {"col:1", "8"}});
}

TEST(XlsReader, SharedStringsAcrossContinueRecords)
{
    // Records of 40 bytes cut the texts in the middle, some in 8-bit and
    // some in 16-bit characters.
    QStringList strings;
    // Index i with i % 3 == 1 takes the Japanese text, so every third string needs 16-bit
    // characters while its neighbours fit in 8 bits.
    for (int i = 0; i < 30; ++i)
        strings.append(i % 3 == 1 ? QStringLiteral("文字%1文字列の続き").arg(i) : QStringLiteral("string number %1 of many").arg(i));
    QByteArray cells;
    for (int i = 0; i < strings.size(); ++i)
        cells += labelSst(uint16_t(i), 0, 0, uint32_t(i));
    Book book;
    book.globals = xf(0) + sst(strings, 40);
    book.sheets = {{QStringLiteral("S"), cells}};
    const DzExcel excel = loadXls(xls(book));
    ASSERT_TRUE(excel.errorText().isEmpty()) << excel.errorText().toStdString();
    // String i was placed in row i of column A, and each must come back whole even where a record
    // boundary fell inside it.
    for (int i = 0; i < strings.size(); ++i)
        EXPECT_EQ(excel.stringWithCol(1, i + 1), strings.at(i));
}

TEST(XlsReader, Biff5WorkbooksInTheirCodePage)
{
    struct Case {
        const char *name;
        uint16_t codePage;
        QByteArray bytes;
        const char *text;
    };
    // The last case writes no code-page record and still expects byte 0xE9 to come back as é.
    for (const Case &c : {Case{"Cyrillic", 1251, "\xCF\xF0\xE8\xE2\xE5\xF2", "Привет"},
                          Case{"Simplified Chinese", 936, "\xD6\xD0\xCE\xC4", "中文"},
                          Case{"Western", 1252, "Caf\xE9 \x80", "Café €"},
                          Case{"no code page given", 0, "Caf\xE9", "Café"}}) {
        SCOPED_TRACE(c.name);
        Book book;
        book.biff8 = false;
        // styles(false) writes the BIFF5 form of the same formats and styles, so style 1 is still
        // a date and style 3 still elapsed hours: 1.5104166666667 days times 24 is 36.25 hours,
        // shown as 36:15:00.
        book.globals = (c.codePage ? codePage(c.codePage) : QByteArray()) + styles(false);
        book.sheets = {{QStringLiteral("Blatt"), biff5Label(0, 0, 0, c.bytes) + number(1, 0, 1, 44927) + rk(1, 1, 0, rkInteger(12))
                                                     + formulaText(1, 2, 0, QStringLiteral("joined"), false)
                                                     + number(1, 3, 3, 1.5104166666667)}};
        const DzExcel excel = loadXls(xls(book));
        ASSERT_TRUE(excel.errorText().isEmpty()) << excel.errorText().toStdString();
        expectKeys(excel, {{"Sheet:1", "Blatt"}, {"cell:1_A1", c.text}, {"cell:1_A2", "2023-01-01"}, {"cell:1_B2", "12"},
                           {"cell:1_C2", "joined"}, {"cell:1_D2", "36:15:00"}});
    }
}

TEST(XlsReader, StorageKindsReadAlike)
{
    // The same sheet small enough for the mini stream, padded into normal
    // sectors, in 4,096-byte sectors, and large enough for a DIFAT chain.
    QByteArray cells = label(0, 0, 0, QStringLiteral("Serial")) + number(1, 0, 0, 1001) + number(2, 0, 0, 1002);
    Book small;
    small.globals = xf(0);
    small.sheets = {{QStringLiteral("List"), cells}};
    Book padded = small;
    // Blank records for rows 10 to 599 carry no values but lengthen the sheet's stream beyond what
    // the mini stream holds; row:1 stays 3 because blanks are not counted.
    for (uint16_t row = 10; row < 600; ++row)
        padded.sheets.first().cells += blank(row, 0, 0);
    Book difat = small;
    QByteArray filler;
    // With 512-byte sectors the header alone lists 109 allocation-table sectors of 128 entries
    // each, covering 109 × 128 × 512 = 7,143,424 bytes. Filling past 7 × 1024 × 1024 + 300,000 =
    // 7,640,032 bytes forces further table sectors to be listed through a DIFAT chain.
    while (filler.size() < 7 * 1024 * 1024 + 300000)
        filler += record(0x00EF, QByteArray(8000, 'x')); // records the reader skips
    difat.globals += filler;
    struct Case {
        const char *name;
        QByteArray file;
    };
    for (const Case &c : {Case{"mini stream", xls(small)}, Case{"normal sectors", xls(padded)},
                          Case{"4,096-byte sectors", xls(small, true)}, Case{"DIFAT chain", xls(difat)}}) {
        SCOPED_TRACE(c.name);
        const DzExcel excel = loadXls(c.file);
        ASSERT_TRUE(excel.errorText().isEmpty()) << excel.errorText().toStdString();
        expectKeys(excel, {{"cell:1_A1", "Serial"}, {"cell:1_A2", "1001"}, {"cell:1_A3", "1002"}, {"row:1", "3"}});
    }
}

TEST(XlsReader, ChartSheetsAndEmbeddedChartsAreLeftOut)
{
    // A chart's cached series values are NUMBER and LABEL records in its own
    // substream, inside a worksheet or as a sheet of its own.
    const QByteArray chart = record(0x0809, u16(0x0600) + u16(0x0020) + QByteArray(12, '\0')) + number(0, 0, 0, 99)
        + label(0, 1, 0, QStringLiteral("series")) + record(0x000A, {});
    Book book;
    book.globals = xf(0) + dateMode1904() + styles();
    // The second sheet entry carries an extra field of 2 and is the one left out; the third, given
    // a further flag, is still listed, which makes it Sheet:2.
    book.sheets = {{QStringLiteral("Data"), number(0, 0, 0, 1) + chart + number(1, 0, 2, 0)},
                   {QStringLiteral("Chart1"), number(0, 0, 0, 5) + label(1, 0, 0, QStringLiteral("cached")), 2},
                   {QStringLiteral("Secret"), label(0, 0, 0, QStringLiteral("hidden")), 0, true}};
    const DzExcel excel = loadXls(xls(book));
    ASSERT_TRUE(excel.errorText().isEmpty()) << excel.errorText().toStdString();
    // A2 uses style 2, which is format 14 because xf(0) precedes the xf records from styles();
    // serial 0 in the 1904 system is 1904-01-01.
    expectKeys(excel, {{"sheetCount", "2"}, {"Sheet:1", "Data"}, {"Sheet:2", "Secret"}, {"cell:1_A1", "1"},
                       {"cell:1_B1", nullptr}, {"cell:1_A2", "1904-01-01"}, {"row:1", "2"}, {"col:1", "1"},
                       {"cell:2_A1", "hidden"}});
}

TEST(XlsReader, ProtectedWorkbooksSaySoInEveryLanguage)
{
    Book rc4;
    rc4.globals = filePass(true) + xf(0);
    rc4.sheets = {{QStringLiteral("S"), label(0, 0, 0, QStringLiteral("x"))}};
    Book xorBook = rc4;
    xorBook.globals = filePass(false) + xf(0);
    Book biff5 = xorBook;
    biff5.biff8 = false;
    biff5.globals = filePass(false) + xf(0, false);
    biff5.sheets = {{QStringLiteral("S"), biff5Label(0, 0, 0, "x")}};
    const DataFiles::LanguageScope restore("en");
    struct Language {
        const char *code;
        const char *text;
    };
    for (const Language &l : {Language{"en", "the workbook is password protected"},
                              Language{"de", "die Arbeitsmappe ist durch ein Kennwort geschützt"}}) {
        DzLanguage::setLanguage(QString::fromLatin1(l.code));
        // Two BIFF8 password-record variants and a BIFF5 one must each give the message in the
        // language set just before the loop body, not the English the scope was opened with.
        for (const QByteArray &file : {xls(rc4), xls(xorBook), xls(biff5)}) {
            int completions = 0;
            TestEnv::freshHome();
            const DzExcel excel = DataFiles::load(DataFiles::write(QStringLiteral("locked.xls"), file), &completions);
            EXPECT_EQ(completions, 1);
            EXPECT_EQ(excel.errorText(), QString::fromUtf8(l.text));
            EXPECT_EQ(excel.sheetCount(), 0);
        }
    }
}

TEST(XlsReader, DamagedCompoundFilesAreRefusedInPlainWords)
{
    const DataFiles::LanguageScope english("en");
    Book book;
    book.globals = xf(0);
    book.sheets = {{QStringLiteral("S"), label(0, 0, 0, QStringLiteral("x")) + QByteArray(5000, '\0')}};
    const QByteArray good = xls(book);
    // Returns a copy of the good file with four little-endian bytes overwritten at a byte offset,
    // so every case starts from the same intact file.
    const auto patched = [&good](qsizetype at, uint32_t value) {
        QByteArray b = good;
        b.replace(at, 4, u32(value));
        return b;
    };
    // Reads a 16-bit little-endian value from the compound-file header, which is enough for the
    // small sector numbers of this file.
    const auto header = [&good](int at) { return uint32_t(uint8_t(good[at])) | uint32_t(uint8_t(good[at + 1])) << 8; };
    // The header fills the first 512 bytes, so sector n starts at (n + 1) × 512; offset 76 holds
    // the first allocation-table sector and offset 48 the first directory sector.
    const qsizetype fat = (qsizetype(header(76)) + 1) * 512;
    const qsizetype directory = (qsizetype(header(48)) + 1) * 512;
    Book biff4 = book;
    QByteArray oldBof = xls(biff4);
    // The six bytes are the workbook BOF record's type and length followed by its version word
    // 0x0600 in little-endian order, so byte 5 is the version's high byte.
    const qsizetype bofAt = oldBof.indexOf(QByteArray("\x09\x08\x10\x00\x00\x06", 6));
    oldBof[bofAt + 5] = 0x04; // version 0x0400
    Book pointingOut = book;
    QByteArray stream = workbookStream(pointingOut);
    // Finds the first sheet record by its type bytes and replaces the four bytes after its
    // four-byte header, the sheet's stream offset, with a position far past the stream's end.
    stream.replace(stream.indexOf(QByteArray("\x85\x00", 2)) + 4, 4, u32(0x7FFFFFF0));
    struct Case {
        const char *name;
        QByteArray file;
        const char *reason;
    };
    // Worked: writing 0 into the first allocation-table entry makes sector 0 point to itself.
    // Offset 44 is the allocation-table sector count, and directory + 128 + 120 is the size field
    // of the second 128-byte directory entry.
    for (const Case &c : {Case{"sector chain loops", patched(fat, 0), "damaged"},
                          Case{"sector beyond the file", patched(fat, 100000), "damaged"},
                          Case{"directory beyond the file", patched(48, 500000), "damaged"},
                          Case{"stream longer than its chain", patched(directory + 128 + 120, 900000), "damaged"},
                          Case{"allocation table count too large", patched(44, 0x7FFFFFFF), "damaged"},
                          Case{"cut in half", good.left(good.size() / 2), "damaged"},
                          Case{"header only", good.left(512), "damaged"},
                          Case{"older format", oldBof, "too old"},
                          Case{"zip package named xls", DataFiles::zip({{QStringLiteral("a"), "b"}}), "not an xls workbook"},
                          Case{"no workbook stream", compoundFile({{QStringLiteral("Other"), "data"}}), "no workbook"}}) {
        SCOPED_TRACE(c.name);
        int completions = 0;
        TestEnv::freshHome();
        const DzExcel excel = DataFiles::load(DataFiles::write(QStringLiteral("bad.xls"), c.file), &completions);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(excel.errorText().contains(QString::fromLatin1(c.reason))) << excel.errorText().toStdString();
        // Messages must name the cause in plain words and never use the word "error".
        EXPECT_FALSE(excel.errorText().contains(QStringLiteral("error"))) << excel.errorText().toStdString();
        EXPECT_EQ(excel.sheetCount(), 0);
    }
    // A sheet that points outside the stream is listed without cells.
    const DzExcel listed = loadXls(compoundFile({{QStringLiteral("Workbook"), stream}}));
    EXPECT_TRUE(listed.errorText().isEmpty()) << listed.errorText().toStdString();
    EXPECT_EQ(listed.sheetCount(), 1);
    EXPECT_EQ(listed.rowCountWithSheetIndex(1), 0);
}

TEST(XlsReader, TypedCellsHiddenAndWideSheets)
{
    TestEnv::freshHome();
    const DzExcel excel = DataFiles::load(fixture("workbook.xls"));
    ASSERT_TRUE(excel.errorText().isEmpty()) << excel.errorText().toStdString();
    struct Case {
        const char *key;
        const char *value;
    };
    // col:3 is 28 because the Wide sheet reaches column AB: Z is 26, AA 27 and AB 28.
    for (const Case &c : {Case{"sheetCount", "3"}, Case{"Sheet:1", "Data"}, Case{"Sheet:2", "Hidden"},
                          Case{"Sheet:3", "Wide"}, Case{"cell:1_A1", "Name"}, Case{"cell:1_A2", "Tea"},
                          Case{"cell:1_B2", "7"}, Case{"cell:1_C2", "10.05"}, Case{"cell:1_D2", "2023-01-01"},
                          Case{"cell:1_E2", "v1.0"}, Case{"cell:1_F2", "12"}, Case{"cell:1_A3", "茶"},
                          Case{"cell:1_B3", "-3"}, Case{"cell:1_C3", "0.3"}, Case{"cell:1_D3", "2024-02-29 13:45:30"},
                          Case{"cell:1_E3", "release 2.0"}, Case{"cell:1_F3", "42.5"}, Case{"cell:2_A1", "secret"},
                          Case{"col:3", "28"}, Case{"cell:3_Z1", "c26"}, Case{"cell:3_AA1", "c27"},
                          Case{"cell:3_AB1", "c28"}})
        EXPECT_EQ(excel.valueForKey(QString::fromLatin1(c.key)).value_or(QStringLiteral("<none>")), QString::fromUtf8(c.value))
            << c.key;
}

TEST(XlsReader, ProtectedAndBrokenWorkbooksGiveAReason)
{
    const DataFiles::LanguageScope english("en");
    TestEnv::freshHome();
    QFile plain(fixture("workbook.xls"));
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    QByteArray cut = plain.readAll();
    cut.truncate(cut.size() / 3);
    struct Case {
        const char *name;
        QString path;
        const char *reason;
    };
    // An empty reason is contained in any text, so the truncated and plain-text cases only require
    // some non-empty message.
    for (const Case &c : {Case{"password", fixture("protected.xls"), "password"},
                          Case{"truncated", DataFiles::write(QStringLiteral("cut.xls"), cut), ""},
                          Case{"text named xls", DataFiles::write(QStringLiteral("text.xls"), "a,b\n"), ""}}) {
        SCOPED_TRACE(c.name);
        int completions = 0;
        const DzExcel excel = DataFiles::load(c.path, &completions);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(excel.errorText().isEmpty());
        EXPECT_TRUE(excel.errorText().contains(QString::fromLatin1(c.reason))) << excel.errorText().toStdString();
        EXPECT_EQ(excel.sheetCount(), 0);
    }
}

TEST(XlsReader, NumberText)
{
    struct Case {
        double value;
        const char *text;
    };
    // 0.1 + 0.2 is 0.30000000000000004 as a double yet must print as 0.3, negative zero prints as
    // 0, and 1e20 switches to exponent form.
    for (const Case &c : {Case{42.0, "42"}, Case{10.05, "10.05"}, Case{0.1 + 0.2, "0.3"}, Case{-0.0, "0"},
                          Case{1234567.125, "1234567.125"}, Case{1e20, "1e+20"}})
        EXPECT_EQ(XlsReader::numberText(c.value), QByteArray(c.text)) << c.value;
}
