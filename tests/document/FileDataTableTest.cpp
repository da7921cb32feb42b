/*
 * Checks the DataTable block that a data-source model is written as. dataTableWithExcel builds it
 * from a DzExcel, WdXML::stringWithData writes it, and DataTable::initWithElement reads parsed
 * text back. Tests compare the exact written text, including CRLF line ends, indentation, escaping
 * and default column titles. They then read it back and write it again to see what survives.
 * Malformed blocks show how unexpected child names are read.
 */
#include "datasource/DzExcel.h"
#include "document/file/DataColumn.h"
#include "document/file/DataRow.h"
#include "document/file/DataTable.h"
#include "datasource/DataTableFill.h"
#include "document/file/DzXML.h"
#include "document/file/Value.h"
#include "document/file/WdXML.h"

#include <gtest/gtest.h>

using namespace Records;

namespace {

// Returns null when the text does not parse, so callers can assert on the result before using it.
std::shared_ptr<DataTable> readBack(const QString &text)
{
    DzXML parser;
    auto root = parser.elementWithData(text.toUtf8());
    return root ? DataTable::initWithElement(*root) : nullptr;
}

} // namespace

TEST(FileDataTable, BlockOfThreeColumnsAndTwoRowsWithAnEmptyCell)
{
    DzExcel excel;
    excel.setSheetRows({{QStringLiteral("a<b"), QString(), QStringLiteral("x&y")},
                        {QStringLiteral("two\r\nlines"), QStringLiteral("5"), QStringLiteral("6")}});
    // There is no title row, so the columns get the default titles 列1, 列2 and 列3.
    const auto table = dataTableWithExcel(excel);
    const QString text = WdXML::stringWithData(*table, 0);
    // Cells sit at 16 spaces, eight deeper than their DataRow. < and & are escaped, while the CRLF
    // inside a cell is written as it is.
    EXPECT_EQ(text, QStringLiteral("<DataTable>\r\n"
                                   "    <Columns>\r\n"
                                   "        <DataColumn>列1</DataColumn>\r\n"
                                   "        <DataColumn>列2</DataColumn>\r\n"
                                   "        <DataColumn>列3</DataColumn>\r\n"
                                   "    </Columns>\r\n"
                                   "    <Rows>\r\n"
                                   "        <DataRow>\r\n"
                                   "                <Value>a&lt;b</Value>\r\n"
                                   "                <Value></Value>\r\n"
                                   "                <Value>x&amp;y</Value>\r\n"
                                   "        </DataRow>\r\n"
                                   "        <DataRow>\r\n"
                                   "                <Value>two\r\nlines</Value>\r\n"
                                   "                <Value>5</Value>\r\n"
                                   "                <Value>6</Value>\r\n"
                                   "        </DataRow>\r\n"
                                   "    </Rows>\r\n"
                                   "</DataTable>\r\n"));

    const auto read = readBack(text);
    ASSERT_TRUE(read);
    const auto columns = recordsOf<DataColumn>(read->Columns);
    const auto rows = recordsOf<DataRow>(read->Rows);
    ASSERT_EQ(columns.size(), 3);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(columns[0]->name, QStringLiteral("列1"));
    const auto first = recordsOf<Value>(rows[0]->values);
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(first[0]->name, QStringLiteral("a<b"));
    // The empty cell is written as an empty Value and reads back absent, not as an empty string.
    EXPECT_FALSE(first[1]->name.has_value());
    EXPECT_EQ(first[2]->name, QStringLiteral("x&y"));
    // XML line-end normalisation turns the cell's CRLF into LF on reading.
    EXPECT_EQ(recordsOf<Value>(rows[1]->values)[0]->name, QStringLiteral("two\nlines"));

    // A model holding the read table writes it unchanged, without asking for cells.
    DzExcel fromFile;
    fromFile.setDataTable(read);
    // The model hands back the very table it holds, so no cell is rebuilt.
    EXPECT_EQ(dataTableWithExcel(fromFile), read);
    const QString again = WdXML::stringWithData(*dataTableWithExcel(fromFile), 0);
    QString expected = text;
    // The only difference from the first text is the normalised line end, and a further read and
    // write gives identical text.
    expected.replace(QStringLiteral("two\r\nlines"), QStringLiteral("two\nlines"));
    EXPECT_EQ(again, expected);
    EXPECT_EQ(WdXML::stringWithData(*readBack(again), 0), again);
    EXPECT_EQ(fromFile.colCount(), 3);
    EXPECT_EQ(fromFile.rowCount(), 2);
    // The indexes here are 1-based: column 3 of row 1 is 'x&y'.
    EXPECT_EQ(fromFile.stringWithCol(3, 1), QStringLiteral("x&y"));
    EXPECT_EQ(fromFile.titleWithCol(2), QStringLiteral("列2"));
}

TEST(FileDataTable, TitleRowAndOddBlocks)
{
    DzExcel excel;
    // The first sheet row becomes the column titles rather than a data row.
    excel.setIsUseFirstRowForTitle(true);
    excel.setSheetRows({{QStringLiteral("Name"), QStringLiteral("Price")}, {QStringLiteral("tea")}});
    const auto table = dataTableWithExcel(excel);
    const auto columns = recordsOf<DataColumn>(table->Columns);
    ASSERT_EQ(columns.size(), 2);
    EXPECT_EQ(columns[1]->name, QStringLiteral("Price"));
    const auto rows = recordsOf<DataRow>(table->Rows);
    ASSERT_EQ(rows.size(), 1);
    // A short sheet row still gives one cell per column.
    EXPECT_EQ(recordsOf<Value>(rows[0]->values).size(), 2);

    // An empty model writes both lists with nothing between their tags.
    EXPECT_EQ(WdXML::stringWithData(*dataTableWithExcel(DzExcel()), 0),
              QStringLiteral("<DataTable>\r\n    <Columns>\r\n    </Columns>\r\n    <Rows>\r\n    </Rows>\r\n</DataTable>\r\n"));

    // A Rows child that is not a DataRow becomes an empty row; a column that is
    // not a DataColumn has no title; a Value without text has no name.
    const auto odd = readBack(QStringLiteral(
        "<DataTable><Columns><DataColumn>a</DataColumn><Other>b</Other></Columns>"
        "<Rows><Row><Value>1</Value></Row><DataRow><Value/><Cell>2</Cell></DataRow></Rows>"
        "<Rows><DataRow><Value>later</Value></DataRow></Rows></DataTable>"));
    // This text has two Rows children; the first holds a Row and a DataRow.
    ASSERT_TRUE(odd);
    const auto oddColumns = recordsOf<DataColumn>(odd->Columns);
    ASSERT_EQ(oddColumns.size(), 2);
    EXPECT_FALSE(oddColumns[1]->name.has_value());
    const auto oddRows = recordsOf<DataRow>(odd->Rows);
    ASSERT_EQ(oddRows.size(), 1); // the later Rows wins
    EXPECT_EQ(recordsOf<Value>(oddRows[0]->values)[0]->name, QStringLiteral("later"));

    // The first Rows list on its own shows how each child reads: the Row becomes a row with no
    // cells, and the DataRow keeps both of its children as cells.
    const auto firstRows = readBack(QStringLiteral("<DataTable><Rows><Row><Value>1</Value></Row>"
                                                   "<DataRow><Value/><Cell>2</Cell></DataRow></Rows></DataTable>"));
    const auto r = recordsOf<DataRow>(firstRows->Rows);
    ASSERT_EQ(r.size(), 2);
    EXPECT_TRUE(recordsOf<Value>(r[0]->values).isEmpty());
    const auto cells = recordsOf<Value>(r[1]->values);
    ASSERT_EQ(cells.size(), 2);
    EXPECT_FALSE(cells[0]->name.has_value());
    EXPECT_FALSE(cells[1]->name.has_value()); // not named Value
    // An absent cell is written as an empty element, so the row keeps its columns.
    EXPECT_TRUE(WdXML::stringWithData(*firstRows, 0).contains(
        QStringLiteral("        <DataRow>\r\n                <Value></Value>\r\n                <Value></Value>\r\n")));
}
