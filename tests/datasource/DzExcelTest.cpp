/*
 * Tests DzExcel's sheet reading: records with and without a title row, the mapping of chosen rows,
 * reads outside the table, column counts across gaps, how whole decimals are stored, the on-disk
 * parse cache, and a table replaced by a DataTable. Some sheets are built in memory with
 * setSheetRows. Others are written as csv or xlsx files through DataFiles and then loaded.
 * TestEnv::freshHome runs before each test that writes files, so cache and preference files start
 * empty.
 */
#include "DataFiles.h"

#include "document/file/DataTable.h"
#include "platform/Paths.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Builds a title row plus ten records, "item1".."item10" with quantities 1..10, giving eleven
// sheet rows.
DzExcel tenRecords()
{
    QList<QStringList> rows = {{QStringLiteral("Name"), QStringLiteral("Qty")}};
    for (int r = 1; r <= 10; ++r)
        rows.append({QStringLiteral("item%1").arg(r), QString::number(r)});
    DzExcel excel;
    excel.setSheetRows(rows);
    return excel;
}

} // namespace

TEST(DzExcel, RecordsTitlesAndChosenRows)
{
    const DataFiles::LanguageScope english("en");
    DzExcel excel = tenRecords();
    // With the title flag off, the title row counts as a record, so all 11 sheet rows are records.
    EXPECT_EQ(excel.rowCount(), 11);
    excel.setIsUseFirstRowForTitle(true);
    EXPECT_EQ(excel.rowCount(), 10);
    // Column and record numbers are 1-based. With titles on, record 1 is sheet row 2, "item1".
    EXPECT_EQ(excel.stringWithCol(1, 1), QStringLiteral("item1"));
    EXPECT_EQ(excel.stringWithCol(1, 0), QStringLiteral("Name")); // record 0 reads the title row
    EXPECT_EQ(excel.titleWithCol(2), QStringLiteral("Qty"));
    // The sheet has only two columns, so column 3 has no title and yields an empty optional.
    EXPECT_FALSE(excel.titleWithCol(3).has_value());

    // Three chosen sheet rows make three records, whatever the title flag says, as the loop below
    // checks.
    excel.setRowSelectedIndexArray({2, 5, 9});
    for (bool titled : {true, false}) {
        excel.setIsUseFirstRowForTitle(titled);
        EXPECT_EQ(excel.rowCount(), 3);
        // Record 2 maps to the second chosen index, 5, which is sheet row 5. Row 1 is the title,
        // so it holds "item4".
        EXPECT_EQ(excel.stringWithCol(1, 2), QStringLiteral("item4")); // sheet row 5
        // Record 4 lies past the three chosen rows, so it reads as empty.
        EXPECT_EQ(excel.stringWithCol(1, 4), QString());
    }
    // Columns and records outside the table, and huge record numbers, read as nothing.
    for (const auto &[col, row] : {std::pair{0, 1}, {-1, 1}, {3, 1}, {1, -5}, {1, std::numeric_limits<int>::max()}})
        EXPECT_EQ(excel.stringWithCol(col, row), QString()) << col << "," << row;

    // An empty sheet with titles on has zero records, and sheet 1 gets the placeholder name
    // "Unnamed".
    DzExcel empty;
    empty.setSheetRows({});
    empty.setIsUseFirstRowForTitle(true);
    EXPECT_EQ(empty.rowCount(), 0);
    EXPECT_EQ(empty.sheetNameWithSheetIndex(1), QStringLiteral("Unnamed"));
}

TEST(DzExcel, HighestColumnCounts)
{
    TestEnv::freshHome();
    // The third column is blank in every row, yet colCount reaches the highest filled column, 4.
    const DzExcel excel = DataFiles::load(DataFiles::write(QStringLiteral("gap.csv"), "a,b,,d\n1,2,,4\n"));
    EXPECT_EQ(excel.colCount(), 4);
    EXPECT_EQ(excel.stringWithCol(4, 2), QStringLiteral("4"));
    EXPECT_EQ(excel.stringWithCol(3, 2), QString());
}

TEST(DzExcel, WholeDecimalsLoseTheirPointZeroOnly)
{
    struct Case {
        const char *read;
        const char *stored;
    };
    // Each case pairs the text read with what stringWithCol must return. A trailing ".0" is
    // dropped only from a plain whole number. "42.000000", text around a number, several dots, a
    // bare ".0" and a trailing space all stay as they are.
    const QList<Case> cases = {{"12.0", "12"},       {"-3.0", "-3"},       {"7.0", "7"},
                               {"10.05", "10.05"},   {"42.000000", "42.000000"}, {"v1.0", "v1.0"},
                               {"release 2.0", "release 2.0"}, {"1.0.0", "1.0.0"}, {"1.0.3", "1.0.3"},
                               {".0", ".0"},         {"Ø 5.0", "Ø 5.0"}, {"12.0 ", "12.0 "}};
    DataFiles::Workbook w;
    w.sheetNames = {QStringLiteral("S")};
    QByteArray csv = "title,number\n";
    QByteArray rows;
    // Case i sits on sheet row i+2 in both files. The csv has its title on row 1, and the xlsx has
    // no row 1, so record numbers line up.
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const QByteArray r = QByteArray::number(i + 2);
        csv += QByteArray("\"") + cases.at(i).read + "\",x\n";
        // Shared string i holds the case's text, and column A refers to it by index i.
        w.sharedStrings.append(QByteArray("<t xml:space=\"preserve\">") + cases.at(i).read + "</t>");
        // The same characters as a text cell (A) and as a number cell (B).
        rows += "<row r=\"" + r + "\"><c r=\"A" + r + "\" t=\"s\"><v>" + QByteArray::number(i) + "</v></c><c r=\"B" + r
            + "\"><v>" + cases.at(i).read + "</v></c></row>";
    }
    w.sheetXml = {rows};
    TestEnv::freshHome();
    const DzExcel fromCsv = DataFiles::load(DataFiles::write(QStringLiteral("values.csv"), csv));
    // The same cases are loaded once from csv and once from xlsx, and each must store the same
    // text.
    const DzExcel fromXlsx = DataFiles::load(DataFiles::write(QStringLiteral("values.xlsx"), DataFiles::xlsx(w)));
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const QString stored = QString::fromUtf8(cases.at(i).stored);
        const int record = int(i + 2);
        EXPECT_EQ(fromCsv.stringWithCol(1, record), stored) << "csv " << cases.at(i).read;
        EXPECT_EQ(fromXlsx.stringWithCol(1, record), stored) << "xlsx text " << cases.at(i).read;
        // Column B carries the same characters as a number cell's value rather than as text.
        EXPECT_EQ(fromXlsx.stringWithCol(2, record), stored) << "xlsx number " << cases.at(i).read;
    }
}

TEST(DzExcel, CacheKeyedByPathSizeTimeAndContent)
{
    TestEnv::freshHome();
    const QString config = Paths::documentsFolder() + QStringLiteral("/config.plist");
    const QString path = DataFiles::write(QStringLiteral("prices.csv"), "name,price\ntea,3\n");
    const DzExcel first = DataFiles::load(path);
    EXPECT_EQ(first.stringWithCol(2, 2), QStringLiteral("3"));
    // One parse of one file leaves exactly one cache file.
    EXPECT_EQ(QDir(DzExcel::cacheFolder()).entryList(QDir::Files).size(), 1);
    EXPECT_FALSE(QFileInfo::exists(config)); // the parse cache stays out of the preferences

    // A second load comes from the cache: the cache file is read, not the data file's cells.
    const QString cached = QDir(DzExcel::cacheFolder()).entryInfoList(QDir::Files).first().absoluteFilePath();
    // Made an hour older, so that its being read shows in its time.
    {
        QFile old(cached);
        ASSERT_TRUE(old.open(QIODevice::ReadWrite));
        // The cache file is backdated by an hour, so a later read of it shows up as a newer
        // modification time.
        ASSERT_TRUE(old.setFileTime(QFileInfo(cached).lastModified().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    const QDateTime before = QFileInfo(cached).lastModified();
    const DzExcel second = DataFiles::load(path);
    EXPECT_EQ(second.stringWithCol(1, 2), QStringLiteral("tea"));
    // The second load refreshes the cache file's time and adds no new entry.
    EXPECT_GT(QFileInfo(cached).lastModified(), before);
    EXPECT_EQ(QDir(DzExcel::cacheFolder()).entryList(QDir::Files).size(), 1);

    // Same path, same size, new content: read again.
    DataFiles::write(QStringLiteral("prices.csv"), "name,price\ntea,4\n");
    // "3" and "4" give the same file size at the same path. Only the content part of the key can
    // tell the two files apart.
    EXPECT_EQ(DataFiles::load(path).stringWithCol(2, 2), QStringLiteral("4"));

    // A damaged cache file is a miss, never a crash.
    for (const QFileInfo &f : QDir(DzExcel::cacheFolder()).entryInfoList(QDir::Files)) {
        QFile file(f.absoluteFilePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // Every seventh byte from offset 40 becomes 0xFF, leaving the file's start intact but its
        // body corrupt.
        for (qsizetype i = 40; i < bytes.size(); i += 7)
            bytes[i] = char(0xFF);
        file.seek(0);
        file.write(bytes);
    }
    EXPECT_EQ(DataFiles::load(path).stringWithCol(2, 2), QStringLiteral("4"));

    // Bounded.
    for (int i = 0; i < DzExcel::kCacheFiles + 5; ++i)
        DataFiles::load(DataFiles::write(QStringLiteral("f%1.csv").arg(i), "a,b\n"));
    // Loading kCacheFiles+5 distinct files leaves exactly kCacheFiles cache entries.
    EXPECT_EQ(QDir(DzExcel::cacheFolder()).entryList(QDir::Files).size(), DzExcel::kCacheFiles);
    EXPECT_FALSE(QFileInfo::exists(config));
}

TEST(DzExcel, FileBackedTableIgnoresKeyedChoices)
{
    TestEnv::freshHome();
    DzExcel excel = DataFiles::load(DataFiles::write(QStringLiteral("t.csv"), "a,b\n"));
    // Setting a DataTable replaces the file-backed sheets, so sheet count, sheet name and rows all
    // read as none.
    excel.setDataTable(std::make_shared<Records::DataTable>());
    EXPECT_EQ(excel.sheetCount(), 0);
    EXPECT_EQ(excel.sheetNameWithSheetIndex(1), QString());
    EXPECT_EQ(excel.rowCount(), 0);
}
