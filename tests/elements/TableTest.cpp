/*
 * Tests the table element: building it from panel settings, placement and minimum size, rescaling
 * the row-height and column-width lists, cell-key parsing and ordering, writing and reading
 * records, copying, structure edits with merge-list renumbering and undo, refitting continuous
 * labels, hit testing and range selection. Each test starts with a fresh home, no connected
 * printer and an 80×60 gap label set as the edited label, and TearDown clears both. adoptedTable
 * builds a created table from comma-separated mm lists and adds it to the label. factoryTable goes
 * through SLApply as the element factory does. endUserEvent closes the undo event, so that one
 * undo reverts the edits made before it.
 */
#include "document/DzUndo.h"
#include "label/WdLabel.h"
#include "document/file/DzXML.h"
#include "document/file/Table.h"
#include "document/file/Text.h"
#include "document/file/WdXML.h"
#include "document/settings/SLApply.h"
#include "document/settings/SLTable.h"
#include "elements/WdTable.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "context/MenuHelper.h"
#include "printer/Product.h"
#include "support/TestEnv.h"

#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class TableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        MenuHelper::shared().setConnectDevice(nullptr);
        useLabel(80, 60, WdPropertyLabel::GapPaper);
    }
    void TearDown() override
    {
        MenuHelper::shared().setConnectDevice(nullptr);
        MenuHelper::shared().setEditLabel(nullptr);
    }

    // The edit label is cleared before the unique_ptr is replaced, so MenuHelper never points at
    // the old label while it is being destroyed.
    void useLabel(double width, double height, qint64 gapType)
    {
        MenuHelper::shared().setEditLabel(nullptr);
        label = WdLabel::initWithName(QStringLiteral("N"), QStringLiteral("S"), width, height, 0, gapType, false);
        MenuHelper::shared().setEditLabel(label.get());
    }

    // The connected device is a Product with only an instruction type and a product name set, and
    // it is what decides the factory's table defaults in
    // SmallLabelPrinterPlacesAtPrintOriginWithoutMinimum.
    static void connectPrinter(const QString &instructionType, const QString &productName)
    {
        auto printer = std::make_shared<Product>();
        printer->setInstructionType(instructionType);
        printer->setProductName(productName);
        MenuHelper::shared().setConnectDevice(printer);
    }

    // A created table adopted by the label, its lists as given (mm).
    WdTablePtr adoptedTable(const QString &heights, const QString &widths, double lineWidth = 1.0)
    {
        auto t = std::make_shared<WdTable>();
        // The counts come from the number of list entries, so 10,20 gives 2 rows.
        t->setRows(int(heights.split(u',').size()));
        t->setCols(int(widths.split(u',').size()));
        t->setLineWidth(lineWidth);
        t->setRowHeight(heights);
        t->setColWidth(widths);
        t->setTranRowHeight(heights);
        t->setTranColWidth(widths);
        // suppCells fills every position with a cell, and the temp map then starts as a separate
        // copy of the cell map.
        t->suppCells();
        t->setTempCellDt(std::make_shared<WdTableCellMap>(*t->cellDt()));
        t->setGroupID(WdRectObject::makeGroupID());
        // Adoption rewrites the lists with three decimals and sizes the box from them: 10,20 with
        // 1 mm lines is 10+20+3×1 = 33 mm high.
        label->addChild(t, true);
        t->setIsCreated(true);
        return t;
    }

    // The table as the element factory makes it from the panel's settings.
    WdTablePtr factoryTable()
    {
        SLTable settings;
        auto t = std::make_shared<WdTable>();
        SLApply::table(settings, *t);
        t->setGroupID(WdRectObject::makeGroupID());
        label->addChild(t, true);
        return t;
    }

    // Closes the current undo event, so everything done before it undoes as a single step.
    void endUserEvent() { label->undoManagerMain()->endEvent(); }

    static DzXMLElement::Ptr parse(const QString &xml)
    {
        DzXML parser;
        return parser.elementWithData(xml.toUtf8());
    }
    static QString xmlOf(const WdTable &t) { return WdXML::XMLWithObject(*t.info()); }

    std::unique_ptr<WdLabel> label;
};

QString cellRecord(const QString &content)
{
    return QStringLiteral("<Text><content>%1</content></Text>").arg(content);
}

// The lists 10,20 and 18,18 are fixed. arg replaces placeholders by number, so extra fills %4 even
// though it stands before Cells.
QString tableRecord(const QString &rows, const QString &cols, const QString &cells, const QString &extra = {})
{
    return QStringLiteral("<Table><rows>%1</rows><cols>%2</cols><rowHeight>10,20</rowHeight>"
                          "<colWidth>18,18</colWidth>%4<Cells>%3</Cells></Table>")
        .arg(rows, cols, cells, extra);
}

} // namespace

TEST_F(TableTest, NewTableFromPanelDefaults)
{
    auto t = std::make_shared<WdTable>();
    SLApply::table(SLTable(), *t);
    // Before adoption the lists have two decimals, and the temp cell map is a separate map holding
    // the four cells.
    EXPECT_EQ(t->rowHeight(), u"15.00,15.00"_qs);
    EXPECT_EQ(t->colWidth(), u"18.00,18.00"_qs);
    EXPECT_EQ(t->tranRowHeight(), u"15.00,15.00"_qs);
    EXPECT_EQ(t->tempCellDt()->size(), 4u);
    EXPECT_NE(t->tempCellDt().get(), t->cellDt().get());

    label->addChild(t, true);
    EXPECT_EQ(t->classType() & ClassType::Table, ClassType::Table);
    ASSERT_TRUE(t->rect());
    // Adoption places the table 1 mm in from the print origin. 39 × 33 is 2×18 + 3×1 by 2×15 +
    // 3×1: the columns or rows plus a 1 mm line at each side and between them.
    EXPECT_EQ(t->rect()->bounds(), QRectF(label->printX() + 1, label->printY() + 1, 39, 33));
    EXPECT_EQ(t->rect().get(), t->tranRect().get());
    EXPECT_EQ(t->rowHeight(), u"15.000,15.000"_qs);
    EXPECT_EQ(t->colWidth(), u"18.000,18.000"_qs);
    EXPECT_EQ(t->tranRowHeight(), t->rowHeight());

    QSet<WdText *> distinct;
    QStringList keys;
    // Every cell starts empty, centred and locked, points back to this table and is typed as text,
    // and the four are distinct objects.
    for (const auto &[key, cell] : *t->cellDt()) {
        keys << key;
        ASSERT_TRUE(cell);
        distinct.insert(cell.get());
        EXPECT_EQ(cell->content(), u""_qs);
        EXPECT_EQ(cell->horAlignment(), WdFontObject::Center);
        EXPECT_TRUE(cell->isLocked());
        EXPECT_EQ(cell->parentTable(), t.get());
        EXPECT_EQ(cell->classType() & ClassType::Text, ClassType::Text);
    }
    EXPECT_EQ(keys, (QStringList{u"cell_1_1"_qs, u"cell_1_2"_qs, u"cell_2_1"_qs, u"cell_2_2"_qs}));
    EXPECT_EQ(distinct.size(), 4);
    // The minimum width allows 5 mm per column plus one line width per column line: 2×5 + 3×1 =
    // 13.
    EXPECT_DOUBLE_EQ(t->minWidth(), 2 * 5 + 3 * 1.0);
}

TEST_F(TableTest, SmallLabelPrinterPlacesAtPrintOriginWithoutMinimum)
{
    // Two printers are tried, one of instruction type 2 and one of type 1 named J27. With either,
    // the factory places the table at the print origin with 0.2 mm lines and no minimum size.
    for (const auto &[type, name] : {std::pair{u"2"_qs, u"X"_qs}, std::pair{u"1"_qs, u"J27"_qs}}) {
        connectPrinter(type, name);
        const WdTablePtr t = factoryTable();
        EXPECT_EQ(t->rect()->x(), label->printX()) << name.toStdString();
        EXPECT_EQ(t->rect()->y(), label->printY());
        EXPECT_EQ(t->lineWidth(), 0.2);
        EXPECT_EQ(t->minWidth(), 0.0);
        EXPECT_EQ(t->minHeight(), 0.0);
    }
}

TEST_F(TableTest, MinimumSizeAllowsFiveMillimetresPerRowAndColumn)
{
    WdTable t;
    t.setRows(3);
    t.setCols(4);
    t.setLineWidth(0.5);
    // With 3 rows, 4 columns and 0.5 mm lines the width is 4×5 + 5×0.5 = 22.5 and the height is
    // 3×5 + 4×0.5 = 17.
    EXPECT_DOUBLE_EQ(t.minWidth(), 22.5);
    EXPECT_DOUBLE_EQ(t.minHeight(), 17.0);
}

TEST_F(TableTest, RectangleChangesRescaleTheLists)
{
    const WdTablePtr t = adoptedTable(u"10,20"_qs, u"18,18"_qs);
    EXPECT_EQ(t->rowHeight(), u"10.000,20.000"_qs); // a move alone only changes the form
    EXPECT_EQ(t->rect()->height(), 33.0);
    const WdRect r = *t->rect();
    // Stretching to 63 mm leaves 63 − 3 = 60 mm for rows, and 10:20 scaled to 60 gives 20 and 40.
    // Both the list and its tran copy follow, while the widths stay as they were.
    t->setRect(WdRect::rectWithX(r.x(), r.y(), r.width(), 63));
    EXPECT_EQ(t->rowHeight(), u"20.000,40.000"_qs);
    EXPECT_EQ(t->tranRowHeight(), u"20.000,40.000"_qs);
    EXPECT_EQ(t->colWidth(), u"18.000,18.000"_qs);
}

TEST_F(TableTest, ListsThatSumToNothingShareTheLengthAndNeverTurnNan)
{
    struct Case {
        QStringList entries;
        double available;
        QString expected;
    } cases[] = {
        {{u"0"_qs, u"0"_qs}, 30, u"15.000,15.000"_qs},
        {{u"abc"_qs, u""_qs, u"0"_qs}, 9, u"3.000,3.000,3.000"_qs},
        {{u"5"_qs, u"-5"_qs}, 10, u"5.000,5.000"_qs},
        {{u"10"_qs, u"30"_qs}, 20, u"5.000,15.000"_qs},
        {{u"1e308"_qs, u"1e308"_qs}, 10, u"5.000,5.000"_qs},
    };
    for (const Case &c : cases) {
        // rescaledList shares the length in proportion to the entries (10 and 30 over 20 give 5
        // and 15). When the entries do not sum to a positive finite number, each entry gets an
        // equal share instead. That covers zeros, text, 5 with −5, and 1e308 twice overflowing to
        // infinity, so 9 over three entries gives 3 each.
        const QString out = WdTable::rescaledList(c.entries, c.available);
        EXPECT_EQ(out, c.expected) << c.entries.join(u',').toStdString();
        EXPECT_FALSE(out.contains(u"nan") || out.contains(u"inf"));
    }
    // A table whose rows are all 0 mm high still gets finite rows when resized.
    const WdTablePtr t = adoptedTable(u"0,0"_qs, u"18,18"_qs);
    const WdRect r = *t->rect();
    // With both rows at 0, 23 − 3 mm of lines leaves 20, split as 10 and 10.
    t->setRect(WdRect::rectWithX(r.x(), r.y(), r.width(), 23));
    EXPECT_EQ(t->rowHeight(), u"10.000,10.000"_qs);
}

TEST_F(TableTest, CellLookupAndDictionaryOrder)
{
    WdTable t;
    auto cell = std::make_shared<WdText>();
    cell->setRow(7);
    cell->setCol(7);
    (*t.cellDt())[u"cell_1_2"_qs] = cell;
    (*t.cellDt())[u"cell_1_1"_qs] = nullptr; // a placeholder
    // A null entry and an absent key both count as no cell.
    EXPECT_EQ(t.cellWithRow(1, 1), nullptr);
    EXPECT_EQ(t.cellWithRow(3, 3), nullptr);
    // Looking a cell up sets its row and column from its key, so the 7 and 7 set above become 1
    // and 2.
    EXPECT_EQ(t.cellWithRow(1, 2), cell);
    EXPECT_EQ(cell->row(), 1);
    EXPECT_EQ(cell->col(), 2);

    // The dictionary keeps its keys row by row, columns left to right, by
    // number (not by text), other keys last.
    WdTableCellMap ordered;
    // The map orders keys by the numbers in them: cell_2_10 comes after cell_2_2, cell_10_1 after
    // all of row 2, and a key not in cell form comes last.
    for (const QString &key : {u"odd"_qs, u"cell_10_1"_qs, u"cell_2_10"_qs, u"cell_2_2"_qs, u"cell_1_3"_qs})
        ordered[key] = nullptr;
    QStringList keys;
    for (const auto &entry : ordered)
        keys << entry.first;
    EXPECT_EQ(keys, (QStringList{u"cell_1_3"_qs, u"cell_2_2"_qs, u"cell_2_10"_qs, u"cell_10_1"_qs, u"odd"_qs}));

    // Keys are written and read back; keys of other forms read their parts as numbers.
    EXPECT_EQ(WdTable::cellKey(12, 345), u"cell_12_345"_qs);
    // A negative number is written with its sign.
    EXPECT_EQ(WdTable::cellKey(-3, 0), u"cell_-3_0"_qs);
    const struct {
        QString key;
        int row, col;
    } cases[] = {{u"cell_12_345"_qs, 12, 345}, {u"cell_007_10"_qs, 7, 10}, {u"cell_1_2_3"_qs, 1, 2},
                 {u"cell_1234567890_1"_qs, 1234567890, 1}, {u"cell_-3_0"_qs, -3, 0}};
    // Leading zeros are dropped, a third part is ignored, and a ten-digit row still reads as a
    // number.
    for (const auto &c : cases) {
        EXPECT_EQ(WdTable::rowOfKey(c.key), c.row) << c.key.toStdString();
        EXPECT_EQ(WdTable::colOfKey(c.key), c.col) << c.key.toStdString();
    }
    // For ordering, only keys with exactly two number parts count as cell keys, so cell_1_2_3 goes
    // last even though rowOfKey reads it as 1,2. cell_01_2 and cell_1_2 stay two entries, with 01
    // first.
    WdTableCellMap mixed;
    for (const QString &key : {u"cell_1_2_3"_qs, u"cell_1_2"_qs, u"cell_01_2"_qs, u"cell_1234567890_1"_qs, u"cell_1_1"_qs})
        mixed[key] = nullptr;
    keys.clear();
    for (const auto &entry : mixed)
        keys << entry.first;
    EXPECT_EQ(keys, (QStringList{u"cell_1_1"_qs, u"cell_01_2"_qs, u"cell_1_2"_qs, u"cell_1234567890_1"_qs,
                                 u"cell_1_2_3"_qs}));
}

TEST_F(TableTest, WriterGivesOneTextRecordPerPositionInRowOrder)
{
    const WdTablePtr t = adoptedTable(u"10,20"_qs, u"18,18,18"_qs);
    t->cellWithRow(1, 2)->setContent(u"b"_qs);
    t->cellWithRow(2, 3)->setContent(u"f"_qs);
    t->cellDt()->erase(u"cell_2_1"_qs); // a missing cell is written empty
    auto record = std::dynamic_pointer_cast<Records::Table>(t->info());
    ASSERT_TRUE(record);
    // A 2×3 table gives six Text records in row order, so (1,2) is at index 1 and (2,3) at index
    // 5.
    const auto cells = Records::recordsOf<Records::Text>(record->Cells);
    ASSERT_EQ(cells.size(), 6);
    EXPECT_EQ(cells.at(1)->content, u"b"_qs);
    EXPECT_EQ(cells.at(5)->content, u"f"_qs);
    EXPECT_EQ(record->lockMovement, u"no"_qs);
    EXPECT_EQ(record->rows, u"2"_qs);
    EXPECT_EQ(record->cols, u"3"_qs);
    EXPECT_EQ(record->lineWidth, u"1.000"_qs);
    EXPECT_EQ(record->orientation, u"0.000000"_qs);
    EXPECT_FALSE(t->cellDt()->count(u"cell_2_1"_qs)); // writing changes nothing

    // Read back and written again: the same text (once the cells, which
    // the table makes without group identifiers, got theirs from reading).
    const auto readBack = [](const QString &xml) {
        const DzXMLElement::Ptr root = parse(xml);
        return root ? WdTable::initWithElement(*root, false, u"1.6"_qs) : nullptr;
    };
    // The first write holds cells without group identifiers, which they gain on reading, so the
    // stable comparison is the second write against a third.
    const WdTablePtr back = readBack(xmlOf(*t));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->cellWithRow(1, 2)->content(), u"b"_qs);
    EXPECT_EQ(back->cellWithRow(2, 1)->content(), u""_qs); // "Label" read back as empty
    const QString xml = xmlOf(*back);
    const WdTablePtr again = readBack(xml);
    ASSERT_TRUE(again);
    EXPECT_EQ(xmlOf(*again), xml);
}

TEST_F(TableTest, ReaderGivesEachPositionItsOwnCell)
{
    const DzXMLElement::Ptr root
        = parse(tableRecord(u"2"_qs, u"2"_qs, cellRecord(u"a"_qs) + cellRecord(u"b"_qs) + cellRecord(u"c"_qs)));
    const WdTablePtr t = WdTable::initWithElement(*root);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->isCreated());
    // Records fill positions in row order: the third goes to (2,1), and (2,2) stays empty rather
    // than reusing an earlier cell.
    EXPECT_EQ(t->cellWithRow(2, 1)->content(), u"c"_qs);
    EXPECT_EQ(t->cellWithRow(2, 2), nullptr); // not the first cell again
    EXPECT_EQ(t->tempCellDt()->size(), 3u);
    EXPECT_EQ(t->tranRowHeight(), u"10,20"_qs); // lists as read, not rescaled
    // Written, the missing position is an empty cell of its own.
    const auto record = std::dynamic_pointer_cast<Records::Table>(t->info());
    // The writer still gives four records, with an empty one for (2,2).
    EXPECT_EQ(Records::recordsOf<Records::Text>(record->Cells).size(), 4);
    // suppCells makes a cell of its own for the missing position.
    t->suppCells();
    EXPECT_NE(t->cellWithRow(2, 2), t->cellWithRow(1, 1));
}

TEST_F(TableTest, ReaderDefaultsAndBounds)
{
    // Empty list elements read the fixed lists; a missing size reads 26 × 11.5.
    const WdTablePtr t = WdTable::initWithElement(*parse(
        u"<Table><rows>1</rows><cols>1</cols><rowHeight></rowHeight><colWidth></colWidth></Table>"_qs));
    ASSERT_TRUE(t);
    // The fixed lists are two 15 mm rows and three 18 mm columns, whatever the rows and cols
    // elements say.
    EXPECT_EQ(t->rowHeight(), u"15.000,15.000"_qs);
    EXPECT_EQ(t->colWidth(), u"18.000,18.000,18.000"_qs);
    EXPECT_EQ(t->rect()->bounds(), QRectF(0, 0, 26, 11.5));
    // A line width and border colour missing from the record read as 0 and as no value, and a
    // group identifier is generated.
    EXPECT_EQ(t->lineWidth(), 0.0);
    EXPECT_FALSE(t->borderColor().has_value());
    EXPECT_TRUE(t->groupID().has_value());

    // No list elements: the lists stay absent and no point finds a cell.
    const WdTablePtr bare = WdTable::initWithElement(*parse(u"<Table><rows>1</rows><cols>1</cols></Table>"_qs));
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->colWidth().has_value());
    EXPECT_EQ(bare->cellWithPoint(QPointF(5, 5)), nullptr);

    // A table asking for more than the bounds is not read at all.
    for (const auto &[rows, cols] : {std::pair{u"100000"_qs, u"2"_qs}, std::pair{u"2"_qs, u"201"_qs}})
        EXPECT_EQ(WdTable::initWithElement(*parse(tableRecord(rows, cols, {}))), nullptr);
    EXPECT_TRUE(WdTable::initWithElement(*parse(tableRecord(u"200"_qs, u"1"_qs, {}))));
}

TEST_F(TableTest, CopyHasCellsOfItsOwn)
{
    const WdTablePtr t = adoptedTable(u"10,20"_qs, u"18,18"_qs);
    t->setBorderColor(u"#ff0000"_qs);
    t->setLineType(2);
    t->setGroup(u"1,1,1,2"_qs);
    // Even at the label's edge the copy moves 1 mm right and down.
    t->setRect(WdRect::rectWithX(80 - 39, 2, 39, 33));
    t->cellWithRow(1, 1)->setContent(u"x"_qs);
    const WdTablePtr c = t->copy();
    // (41, 2) moves to (42, 3), which puts the right edge at 81 on the 80 mm label.
    EXPECT_EQ(c->rect()->bounds(), QRectF(42, 3, 39, 33));
    EXPECT_EQ(c->borderColor(), u"#ff0000"_qs);
    EXPECT_EQ(c->lineType(), 2);
    EXPECT_EQ(c->group(), u"1,1,1,2"_qs);
    // The copy has no group identifier yet and records the source's in oldCopyGroupID.
    EXPECT_FALSE(c->groupID().has_value());
    EXPECT_EQ(c->oldCopyGroupID(), t->groupID());
    ASSERT_TRUE(c->cellWithRow(1, 1));
    EXPECT_EQ(c->cellWithRow(1, 1)->content(), u"x"_qs);
    // Editing the copy's cell leaves the source's cell untouched, and the copy's cells point back
    // to the copy.
    c->cellWithRow(1, 1)->setContent(u"y"_qs);
    EXPECT_EQ(t->cellWithRow(1, 1)->content(), u"x"_qs);
    EXPECT_EQ(c->cellWithRow(1, 1)->parentTable(), c.get());
    EXPECT_EQ(c->tempCellDt()->size(), 4u);
}

TEST_F(TableTest, AddingRowsLengthensAContinuousLabel)
{
    useLabel(80, 60, WdPropertyLabel::ContinuousPaper);
    const WdTablePtr t = adoptedTable(u"10,20"_qs, u"18,18"_qs);
    int posted = 0;
    QObject owner;
    // The observer counts posts of the label-height notification under its exact name, and it
    // lives as long as owner does.
    NotificationCenter::shared().addObserver(&owner, u"kDidChangeLabelHeightNotic"_qs,
                                             [&posted](const Notification &) { ++posted; });
    t->addTableRowsToTheTail(1);
    endUserEvent();
    EXPECT_EQ(t->rows(), 3);
    const double bottom = t->rect()->y() + t->rect()->height();
    // The continuous label ends 1 mm below the table's bottom, measured from the print origin.
    EXPECT_DOUBLE_EQ(label->labelHeight(), label->printY() + bottom + 1);
    EXPECT_GE(posted, 1);

    // On a label with gaps nothing changes.
    useLabel(80, 60, WdPropertyLabel::GapPaper);
    const WdTablePtr other = adoptedTable(u"10,20"_qs, u"18,18"_qs);
    other->addTableRowsToTheTail(1);
    // A gap label keeps its 60 mm height.
    EXPECT_EQ(label->labelHeight(), 60.0);
}

TEST_F(TableTest, ResizingRowsRefitsAContinuousLabelShortlyAfter)
{
    useLabel(80, 60, WdPropertyLabel::ContinuousPaper);
    const WdTablePtr t = adoptedTable(u"10,20"_qs, u"18,18"_qs);
    const WdRect r = *t->rect();
    // 93 − 3 leaves 90 mm for rows, so 10:20 becomes 30 and 60.
    t->setRect(WdRect::rectWithX(r.x(), r.y(), r.width(), 93));
    EXPECT_EQ(t->tranRowHeight(), u"30.000,60.000"_qs);
    const double expected = label->printY() + r.y() + 93 + 1;
    // The height change is not made at once, and qWaitFor runs the event loop for up to 5 seconds
    // until it appears.
    EXPECT_NE(label->labelHeight(), expected); // not at once
    EXPECT_TRUE(QTest::qWaitFor([&] { return label->labelHeight() == expected; }, 5000)) << label->labelHeight();
}

TEST_F(TableTest, DelayedRefitChangesTheTablesOwnLabelWithItsUndo)
{
    useLabel(80, 60, WdPropertyLabel::ContinuousPaper);
    QObject editor; // the canvas's undo mode
    editor.setProperty("editMode", 2);
    label->setLabelEditor(&editor);
    const WdTablePtr t = adoptedTable(u"10,20"_qs, u"18,18"_qs);
    const WdRect r = *t->rect();
    t->setRect(WdRect::rectWithX(r.x(), r.y(), r.width(), 93));
    const double expected = label->printY() + r.y() + 93 + 1;
    endUserEvent();

    // Another label becomes the edited one before the refit runs.
    auto other = WdLabel::initWithName(u"O"_qs, u"S"_qs, 80, 60, 0, WdPropertyLabel::ContinuousPaper, false);
    other->setLabelEditor(&editor);
    MenuHelper::shared().setEditLabel(other.get());
    // The delayed refit changes the table's own label, not the one now being edited, and its undo
    // entry goes to that label's manager.
    ASSERT_TRUE(QTest::qWaitFor([&] { return label->labelHeight() == expected; }, 5000)) << label->labelHeight();
    endUserEvent();
    EXPECT_DOUBLE_EQ(label->labelHeight(), expected);
    EXPECT_EQ(other->labelHeight(), 60.0);
    EXPECT_FALSE(other->undoManagerMain()->canUndo());
    EXPECT_TRUE(label->undoManagerMain()->canUndo());

    MenuHelper::shared().setEditLabel(label.get());
    // Undoing on the table's label takes it back to 60 mm.
    label->undoManagerMain()->undo();
    EXPECT_EQ(label->labelHeight(), 60.0);
    label->setLabelEditor(nullptr);
    MenuHelper::shared().setEditLabel(nullptr);
}

// ---- structure edits ----

TEST_F(TableTest, InsertingARowKeepsHeightsWithPositionsAndUndoesAsOneStep)
{
    const WdTablePtr t = adoptedTable(u"10,20"_qs, u"18,18"_qs);
    t->setGroup(u"1,1,2,2"_qs);
    const WdTextPtr oldFirst = t->cellWithRow(1, 1);
    const WdTableCellMap before = *t->cellDt();
    const double oldHeight = t->rect()->height();

    // The cells shift down a row, but the height list keeps its positions and gains a copy of its
    // last entry. So 10,20 becomes 10,20,20, and the box grows by 20 + 1 mm of line = 21.
    t->addTableRowWithRowIndex(1);
    endUserEvent();
    EXPECT_EQ(t->rows(), 3);
    EXPECT_EQ(t->rowHeight(), u"10.000,20.000,20.000"_qs);
    EXPECT_EQ(t->tranRowHeight(), t->rowHeight());
    EXPECT_EQ(t->rect()->height(), oldHeight + 21);
    // The merge 1,1,2,2 moves down with its cells to 2,1,3,2 and is written with a terminating ;.
    EXPECT_EQ(t->group(), u"2,1,3,2;"_qs);
    EXPECT_EQ(t->cellWithRow(2, 1), oldFirst);
    ASSERT_TRUE(t->cellWithRow(1, 1));
    EXPECT_NE(t->cellWithRow(1, 1), oldFirst);
    EXPECT_EQ(t->cellWithRow(1, 1)->content(), u""_qs);
    EXPECT_EQ(t->cellDt()->size(), 6u);
    // After the edit, cellDt and tempCellDt are the same map.
    EXPECT_EQ(t->cellDt(), t->tempCellDt());

    // A single undo restores the count, the cells, the heights, the box and the merge list,
    // because the insert was closed into one event.
    DzUndo::undo();
    EXPECT_EQ(t->rows(), 2);
    EXPECT_TRUE(*t->cellDt() == before);
    EXPECT_EQ(t->cellWithRow(1, 1), oldFirst);
    EXPECT_EQ(t->rowHeight(), u"10.000,20.000"_qs);
    EXPECT_EQ(t->rect()->height(), oldHeight);
    EXPECT_EQ(t->group(), u"1,1,2,2"_qs);
}

TEST_F(TableTest, InsertingRenumbersTheMergeList)
{
    struct Case {
        QString group;
        bool rows;
        int at;
        QString expected;
    } cases[] = {
        {u"1,1,2,2;"_qs, true, 3, u"1,1,2,2;;"_qs},  // starts above: unchanged, one more ";"
        {u"1,1,2,2"_qs, true, 1, u"2,1,3,2;"_qs},
        {u"1,1,2,2"_qs, true, 2, u"1,1,2,2;"_qs},    // reaches below but keeps its numbers
        {u"1,2,2,2"_qs, false, 1, u"1,3,2,3;"_qs},
        {u"2"_qs, true, 1, u"3,2,3,2;"_qs},          // missing parts read as the first
    };
    // Merge entries are row,col,row,col. An insert at or before the start row or column shifts
    // both ends by one, and an insert after it leaves the numbers alone. Each entry is written
    // with a ;, and the empty entry after an existing trailing ; is kept, which gives ;;.
    for (const Case &c : cases) {
        const WdTablePtr t = adoptedTable(u"10,20"_qs, u"18,18"_qs);
        t->setGroup(c.group);
        if (c.rows)
            t->addTableRowWithRowIndex(c.at);
        else
            t->addTableColWithColIndex(c.at);
        EXPECT_EQ(t->group(), c.expected) << c.group.toStdString();
    }
}

TEST_F(TableTest, InsertingAColumnKeepsTheColumnWidths)
{
    const WdTablePtr t = adoptedTable(u"10,20"_qs, u"18,12"_qs);
    const WdTextPtr right = t->cellWithRow(2, 2);
    t->addTableColWithColIndex(1);
    EXPECT_EQ(t->cols(), 3);
    // The new column copies the last width, 12, and the box widens by 12 + 1 mm of line: 18+12+12
    // plus four lines.
    EXPECT_EQ(t->colWidth(), u"18.000,12.000,12.000"_qs);
    EXPECT_EQ(t->rowHeight(), u"10.000,20.000"_qs);
    EXPECT_EQ(t->rect()->width(), 18 + 12 + 12 + 4.0);
    // The old (2,2) moves right to (2,3).
    EXPECT_EQ(t->cellWithRow(2, 3), right);
    EXPECT_EQ(t->cellDt()->size(), 6u);
}

TEST_F(TableTest, DeletingRowsCutsTheListFromTheEnd)
{
    const WdTablePtr t = adoptedTable(u"10,20,30"_qs, u"18,18"_qs);
    const WdTextPtr first = t->cellWithRow(1, 2);
    const double height = t->rect()->height();
    // Deleting rows 2 and 3 removes the last two heights, 20 and 30, so the box shrinks by 50 + 2
    // mm of lines = 52.
    t->deleteTableRowWithRows({2, 3});
    EXPECT_EQ(t->rows(), 1);
    EXPECT_EQ(t->rowHeight(), u"10.000"_qs);
    EXPECT_DOUBLE_EQ(t->rect()->height(), height - 52);
    EXPECT_EQ(t->cellWithRow(1, 2), first);
    EXPECT_EQ(t->cellDt()->size(), 2u);
}

TEST_F(TableTest, DeletingRowsRenumbersTheMergeList)
{
    struct Case {
        QString group;
        QList<int> rows;
        std::optional<QString> expected;
    } cases[] = {
        {u"1,1,2,2;"_qs, {1}, u"0,0,0,0;"_qs},
        {u"1,1,2,2"_qs, {1}, u""_qs},
        {u"2,1,3,2;"_qs, {1}, u"1,1,2,2;0,0,0,0;"_qs},
        {u"2,1,3,2"_qs, {}, u"2,1,3,2;"_qs},
    };
    // Deleting row 1 drops a range that contains it, and a range below it moves up one row. The
    // empty entry after a trailing ; is written as 0,0,0,0, so 1,1,2,2 with no ; ends up as an
    // empty list. With no rows given, the list is only rewritten with its ;.
    for (const Case &c : cases) {
        const WdTablePtr t = adoptedTable(u"10,20,30"_qs, u"18,18"_qs);
        t->setGroup(c.group);
        t->deleteTableRowWithRows(c.rows);
        EXPECT_EQ(t->group(), c.expected) << c.group.toStdString();
    }
    // Nothing to record when neither list held a range.
    const WdTablePtr t = adoptedTable(u"10,20"_qs, u"18,18"_qs);
    // With no merge list set, deleting a column leaves the list absent.
    t->deleteTableColWithCols({1});
    EXPECT_FALSE(t->group().has_value());
    EXPECT_EQ(t->cols(), 1);
}

TEST_F(TableTest, DeletingEveryRowChangesOnlyTheMergeList)
{
    const WdTablePtr t = adoptedTable(u"10,20"_qs, u"18,18"_qs);
    t->setGroup(u"1,1,2,2;"_qs);
    const auto cells = t->cellDt();
    const auto before = *cells;
    // Deleting every row leaves the row count, the cell map object and its contents as they were,
    // and only the merge list is rewritten, 1,1,2,2; becoming 0,0,0,0;.
    t->deleteTableRowWithRows({1, 2});
    EXPECT_EQ(t->cellDt(), cells);
    EXPECT_TRUE(*t->cellDt() == before);
    EXPECT_EQ(t->rows(), 2);
    EXPECT_EQ(t->group(), u"0,0,0,0;"_qs);
}

TEST_F(TableTest, DeletingPassesOverPlaceholders)
{
    const WdTablePtr t = adoptedTable(u"10,20"_qs, u"18,18"_qs);
    const WdTextPtr last = t->cellWithRow(2, 2);
    (*t->cellDt())[u"cell_1_2"_qs] = nullptr; // an edit still being applied
    // Deleting column 1 passes over the null entry at (1,2): the old (2,2) still moves to (2,1),
    // and (1,1) is then filled by a newly supplied cell.
    t->deleteTableColWithCols({1});
    EXPECT_EQ(t->cellWithRow(2, 1), last);
    EXPECT_TRUE(t->cellWithRow(1, 1)); // supplied anew
}

TEST_F(TableTest, AppendingRowsAddsCellsAndCopiesTheLastHeight)
{
    const WdTablePtr t = adoptedTable(u"10,20"_qs, u"18,18,18"_qs);
    // Two new rows copy the last height, 20, and each adds three cells, all distinct objects, for
    // 12 cells in all.
    t->addTableRowsToTheTail(2);
    EXPECT_EQ(t->rows(), 4);
    EXPECT_EQ(t->rowHeight(), u"10.000,20.000,20.000,20.000"_qs);
    EXPECT_EQ(t->cellDt()->size(), 12u);
    QSet<WdText *> distinct;
    for (int r = 3; r <= 4; ++r)
        for (int c = 1; c <= 3; ++c) {
            ASSERT_TRUE(t->cellWithRow(r, c));
            distinct.insert(t->cellWithRow(r, c).get());
        }
    EXPECT_EQ(distinct.size(), 6);
    t->addTableColsToTheTail(1);
    EXPECT_EQ(t->cols(), 4);
    EXPECT_EQ(t->colWidth(), u"18.000,18.000,18.000,18.000"_qs);
    // Appending stops at the largest table.
    t->addTableRowsToTheTail(1000000);
    // Both appending and inserting stop at kMaxRows.
    EXPECT_EQ(t->rows(), WdTable::kMaxRows);
    t->addTableRowWithRowIndex(1);
    EXPECT_EQ(t->rows(), WdTable::kMaxRows);
}

TEST_F(TableTest, GrownCellsAreSetUpAsAdoptedTextsAndUndoKeepsTheOldCells)
{
    const WdTablePtr t = adoptedTable(u"10,20"_qs, u"18,18,18"_qs);
    t->cellWithRow(1, 1)->setContent(u"A"_qs);
    t->cellWithRow(2, 3)->setContent(u"B"_qs);
    endUserEvent();
    const WdTableCellMap before = *t->cellDt();

    t->addTableRowsToTheTail(2);
    endUserEvent();
    ASSERT_EQ(t->rows(), 4);
    // A new cell is what an empty cell adopted by the label is: the label's
    // default text box and font size, listed among the label's elements.
    auto reference = WdTable::makeEmptyCell(3, 1);
    reference->setIsLocked(true);
    reference->initClassTypeAndAddObserver();
    label->addChild(reference);
    const WdTextPtr grown = t->cellWithRow(3, 1);
    ASSERT_TRUE(grown);
    ASSERT_TRUE(grown->rect());
    EXPECT_EQ(grown->rect()->bounds(), reference->rect()->bounds());
    EXPECT_EQ(grown->tranRect()->bounds(), reference->tranRect()->bounds());
    EXPECT_EQ(grown->fontHeight(), reference->fontHeight());
    EXPECT_EQ(grown->label(), label.get());
    EXPECT_TRUE(label->children_().contains(std::static_pointer_cast<WdRectObject>(grown)));
    EXPECT_EQ(grown->parentTable(), t.get());
    EXPECT_TRUE(grown->isLocked());
    for (int r = 3; r <= 4; ++r)
        for (int c = 1; c <= 3; ++c) {
            ASSERT_TRUE(t->cellWithRow(r, c));
            EXPECT_EQ(t->cellWithRow(r, c)->row(), r);
            EXPECT_EQ(t->cellWithRow(r, c)->col(), c);
        }
    const QString grownXml = xmlOf(*t);

    // Undo restores the earlier cell map with A and B. Redo brings back the same grown cell
    // objects and identical written XML.
    DzUndo::undo();
    EXPECT_EQ(t->rows(), 2);
    EXPECT_TRUE(*t->cellDt() == before);
    EXPECT_EQ(t->cellWithRow(1, 1)->content(), u"A"_qs);
    EXPECT_EQ(t->cellWithRow(2, 3)->content(), u"B"_qs);
    DzUndo::redo();
    EXPECT_EQ(t->rows(), 4);
    EXPECT_EQ(t->cellWithRow(3, 1), grown);
    EXPECT_EQ(xmlOf(*t), grownXml);
}

TEST_F(TableTest, UndoneCellsLeaveTheLabelsListAndGoWithTheirUndoStep)
{
    const WdTablePtr t = adoptedTable(u"10,20"_qs, u"18,18,18"_qs);
    endUserEvent();
    const auto listed = [this](const WdTextPtr &cell) {
        return label->children_().count(std::static_pointer_cast<WdRectObject>(cell));
    };
    const qsizetype before = label->children_().size();

    t->addTableRowsToTheTail(2);
    endUserEvent();
    // A weak pointer lets the test see when nothing holds the grown cell any more.
    std::weak_ptr<WdText> grown = t->cellWithRow(4, 3);
    ASSERT_FALSE(grown.expired());
    EXPECT_EQ(listed(grown.lock()), 1);
    // The six new cells (2 rows × 3 columns) join the label's children.
    EXPECT_EQ(label->children_().size(), before + 6);

    DzUndo::undo();
    EXPECT_EQ(listed(grown.lock()), 0);
    EXPECT_EQ(label->children_().size(), before);
    DzUndo::redo();
    // The same cells, listed once each.
    EXPECT_EQ(t->cellWithRow(4, 3), grown.lock());
    EXPECT_EQ(listed(grown.lock()), 1);
    EXPECT_EQ(label->children_().size(), before + 6);
    // A second round trip lists nothing twice.
    DzUndo::undo();
    DzUndo::redo();
    EXPECT_EQ(label->children_().size(), before + 6);

    // Once the history forgets the growth, nothing keeps the undone cells.
    DzUndo::undo();
    // removeAllActions drops the undo history, and with it the last references to the undone
    // cells, so the weak pointer expires.
    label->undoManagerMain()->removeAllActions();
    EXPECT_TRUE(grown.expired());
    EXPECT_EQ(t->rows(), 2);
}

TEST_F(TableTest, CellUnderAPoint)
{
    // Rows 10 and 20, columns 18 each, 1 mm lines, origin (2, 2).
    const WdTablePtr t = adoptedTable(u"10,20"_qs, u"18,18,18"_qs);
    const double x = t->rect()->x(), y = t->rect()->y();
    // x+3+36+9 is three 1 mm lines and two 18 mm columns into column 3, plus 9 mm, and y+2+10+10
    // lies in row 2.
    EXPECT_EQ(t->cellWithPoint(QPointF(x + 3 + 36 + 9, y + 2 + 10 + 10)), t->cellWithRow(2, 3));
    EXPECT_EQ(t->cellWithPoint(QPointF(x + 1 + 18 + 0.5, y + 5)), t->cellWithRow(1, 2));
    // x+0.5 falls on the outer line and x−3 outside the table, so neither finds a cell.
    EXPECT_EQ(t->cellWithPoint(QPointF(x + 0.5, y + 5)), nullptr);
    EXPECT_EQ(t->cellWithPoint(QPointF(x - 3, y + 5)), nullptr);
    t->setGroup(u"1,1,2,2;"_qs);
    // With 1,1,2,2 merged, a point inside (2,2)'s area finds the merge's top-left cell, (1,1).
    EXPECT_EQ(t->cellWithPoint(QPointF(x + 2 + 18 + 5, y + 2 + 10 + 5)), t->cellWithRow(1, 1));
    EXPECT_EQ(t->cellWithPoint(QPointF(x + 3 + 36 + 9, y + 5)), t->cellWithRow(1, 3));
}

TEST_F(TableTest, SelectingARangeSelectsEachCellOnce)
{
    const WdTablePtr t = adoptedTable(u"10,20,30"_qs, u"18,18,18"_qs);
    label->selectedChildren().append(t->cellWithRow(1, 2));
    t->cellWithRow(1, 2)->setIsSelected(true);
    // The range from (1,3) to (2,1) covers rows 1 to 2 and columns 1 to 3, six cells, and the
    // already selected (1,2) is not listed twice.
    t->selectedCellsWith({t->cellWithRow(1, 3), t->cellWithRow(2, 1)});
    EXPECT_EQ(label->selectedChildren().size(), 6);
    int selected = 0;
    for (const auto &[key, cell] : *t->cellDt())
        selected += cell->isSelected() ? 1 : 0;
    EXPECT_EQ(selected, 6);
    EXPECT_FALSE(t->cellWithRow(3, 1)->isSelected());

    t->cellWithRow(1, 1)->setIsEdit(true);
    // deselectAllCells clears the selection and edit flags on every cell but leaves the label's
    // selected list as it is.
    t->deselectAllCells();
    for (const auto &[key, cell] : *t->cellDt()) {
        EXPECT_FALSE(cell->isSelected());
        EXPECT_FALSE(cell->isEdit());
    }
    EXPECT_EQ(label->selectedChildren().size(), 6); // the caller's to clear
}
