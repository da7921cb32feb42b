/*
 * Exercises how a label gets its records and binds them. It covers the record count from a
 * spreadsheet, a counter and a sheet layout, and how binding a table marks elements and table
 * cells as data. It also covers how the column picker edits a text's placeholder format as
 * notified, undoable edits, and how saving a bound label writes and covers record 1, then shows
 * the earlier record again. SetUp registers each test's label with MenuHelper as the label being
 * edited, and TearDown clears it. Elements come from add, which places them and marks them
 * created.
 */
#include "datasource/DzExcel.h"
#include "label/LabelFileReader.h"
#include "label/RecordBinding.h"
#include "label/WdLabel.h"
#include "elements/WdCounter.h"
#include "elements/WdQRCode.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "context/MenuHelper.h"
#include "document/WDMultiLineColumnInfo.h"
#include "util/SizeModel.h"
#include "util/StringExt.h"

#include "ui/Theme.h"

#include <QPainter>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds a sheet of three columns with one row per record: row r holds alpha-r, beta-r and
// gamma-r. A filled placeholder then shows its record and column, so data_2 on record 3 reads
// beta-3.
std::shared_ptr<DzExcel> table(int records)
{
    QList<QStringList> rows;
    for (int r = 1; r <= records; ++r)
        rows.append({QStringLiteral("alpha-%1").arg(r), QStringLiteral("beta-%1").arg(r),
                     QStringLiteral("gamma-%1").arg(r)});
    auto t = std::make_shared<DzExcel>();
    t->setSheetRows(rows);
    return t;
}

class RecordLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A 60 × 40 label made current in the shared MenuHelper. TearDown sets that back to null,
        // so no later code reaches a destroyed label.
        label = WdLabel::initWithName(QStringLiteral("N"), QStringLiteral("S"), 60, 40, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
    }
    void TearDown() override { MenuHelper::shared().setEditLabel(nullptr); }

    // Adds a created element at 2,2 sized 30 × 10. Content is set only when T has setContent and a
    // non-null string was passed, so add<WdTable>() and add<WdText>() keep the element's own
    // default.
    template <class T>
    std::shared_ptr<T> add(const QString &content = QString())
    {
        auto e = std::make_shared<T>();
        e->setRect(WdRect::rectWithX(2, 2, 30, 10));
        e->setTranRect(WdRect::rectWithX(2, 2, 30, 10));
        label->addChild(e, true);
        e->setIsCreated(true);
        if constexpr (requires { e->setContent(content); })
            if (!content.isNull())
                e->setContent(content);
        return e;
    }

    std::unique_ptr<WdLabel> label;
};

} // namespace

// The records of a label come from its sources; a sheet label prints its
// records on as many sheets as they need, and fills one sheet when it has
// nothing to count.
TEST_F(RecordLayerTest, RecordCountFollowsTheSources)
{
    // count is the expected maxPageNumber and current the expected currentPageNumber after startAt
    // was set; sheetRows of 0 means no sheet layout.
    struct Case {
        const char *name;
        int records; // spreadsheet rows, 0 for none
        int sheetRows, sheetCols;
        int counterPages; // -1: no counter
        int startAt, count, current;
    };
    // Seven records on a 2 × 3 sheet of six cells give 7, and the start of 7 stays. A 3 × 4 sheet
    // with no table fills its 12 cells, and a start of 20 there is pulled down to 12. An automatic
    // counter (0 pages) fills a 2 × 3 sheet's 6 cells, while a 2-page counter gives 2.
    const QList<Case> cases = {
        {"spreadsheet", 5, 0, 0, -1, 3, 5, 3},
        {"counter of 4 pages over 3 records", 3, 0, 0, 4, 1, 4, 1},
        {"sheet of 3 x 4 without records fills the sheet", 0, 3, 4, -1, 1, 12, 1},
        {"sheet of 2 x 3 over 7 records: a second sheet", 7, 2, 3, -1, 7, 7, 7},
        {"sheet of 3 x 4 over 30 records", 30, 3, 4, -1, 1, 30, 1},
        {"sheet of 2 x 3 over 3 records", 3, 2, 3, -1, 1, 3, 1},
        {"counter of 2 pages on a 2 x 3 sheet", 0, 2, 3, 2, 1, 2, 1},
        {"automatic counter on a 2 x 3 sheet fills it", 0, 2, 3, 0, 1, 6, 1},
        {"count drops below the current record", 0, 3, 4, -1, 20, 12, 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        label = WdLabel::initWithName(QStringLiteral("N"), QStringLiteral("S"), 60, 40, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
        // Sheet cases use gap type 2, the value the file round trip below also reads back.
        label->setGapType(c.sheetRows ? 2 : 0);
        label->setExcel(c.records ? table(c.records) : nullptr);
        if (c.counterPages >= 0) {
            add<WdCounter>()->setPage(QString::number(c.counterPages));
            label->setIsCotainCounterObj(true);
        }
        // The maximum is raised before the start is set, and only recomputed afterwards. For
        // sheets, setMultiLineInfo alone must recount, since no checkMaxPage follows it.
        label->setMaxPageNumber(100);
        label->setCurrentPageNumber(c.startAt);
        if (c.sheetRows) {
            auto info = std::make_shared<WDMultiLineColumnInfo>();
            info->setRowCount(c.sheetRows);
            info->setColumnCount(c.sheetCols);
            RecordBinding::setMultiLineInfo(*label, info);
        } else {
            label->checkMaxPage();
        }
        EXPECT_EQ(label->maxPageNumber(), c.count);
        EXPECT_EQ(label->currentPageNumber(), c.current);
    }
}

// A sheet label read back from its file counts every record of its table:
// seven records on a sheet of six reach a second sheet.
TEST_F(RecordLayerTest, ASheetLabelReadFromItsFileCountsEveryRecord)
{
    label->setGapType(2);
    auto info = std::make_shared<WDMultiLineColumnInfo>();
    info->setWidth(100);
    info->setHeight(150);
    info->setRowCount(3);
    info->setColumnCount(2);
    // Six cells against seven records, so the right count exceeds one sheet.
    RecordBinding::setMultiLineInfo(*label, info);
    label->setExcel(table(7));
    label->checkMaxPage();
    ASSERT_EQ(label->maxPageNumber(), 7);
    // Reads the label back from its own text form. The result must keep the sheet gap type and the
    // full record count, not one sheet's cell count.
    const auto read = LabelFileReader::labelWithData(label->infoText().toUtf8(), QStringLiteral("sheet"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->gapType(), 2);
    EXPECT_EQ(read->maxPageNumber(), 7);
}

TEST_F(RecordLayerTest, BindingRemembersContentsAndBindsEveryTableCell)
{
    auto text = add<WdText>(QStringLiteral("Hello"));
    auto code = add<WdQRCode>(QStringLiteral("https://fixed.example"));
    code->setTextContent(QStringLiteral("https://fixed.example"));
    auto grid = add<WdTable>();
    grid->setRows(1);
    grid->setCols(2);
    grid->suppCells();
    grid->cellWithRow(1, 1)->setContent(QStringLiteral("Label"));
    grid->cellWithRow(1, 2)->setContent(QStringLiteral("Qty $[([*data_2*])]"));
    label->setCurrentPageNumber(4);

    // After binding, the text remembers Hello and the QR code nothing. The plain table cell gets
    // an empty format, while the placeholder cell keeps its format as a Data cell. The label
    // returns from record 4 to record 1.
    RecordBinding::bindDataByExcel(*label, table(5));
    EXPECT_EQ(text->oldContent(), QStringLiteral("Hello"));
    EXPECT_EQ(code->oldContent(), QString());
    EXPECT_EQ(grid->cellWithRow(1, 1)->textDataFormat(), QString());
    EXPECT_EQ(grid->cellWithRow(1, 2)->textDataFormat(), QStringLiteral("Qty $[([*data_2*])]"));
    EXPECT_EQ(grid->cellWithRow(1, 2)->contentType(), WdContentObject::Data);
    EXPECT_EQ(label->currentPageNumber(), 1);

    // Import binds every code; one without a format keeps its own content
    // instead of turning into "123".
    code->setContentType(WdContentObject::Data);
    // Counts from the table, then shows record 3: data_2 gives beta-3, and the plain cell's empty
    // format shows nothing.
    label->checkMaxPage();
    label->jumpToPage(3, {});
    EXPECT_EQ(code->textContent(), QStringLiteral("https://fixed.example"));
    EXPECT_EQ(grid->cellWithRow(1, 2)->content(), QStringLiteral("Qty beta-3"));
    EXPECT_EQ(grid->cellWithRow(1, 1)->content(), QString());
}

TEST_F(RecordLayerTest, ColumnPickerAppendsAndRemovesPlaceholdersAsOneEditEach)
{
    auto text = add<WdText>();
    text->setContentType(WdContentObject::Data);
    text->setTextDataFormat(QStringLiteral("Name: $[([*data_1*])]"));
    auto fixed = add<WdText>();
    fixed->setContentType(WdContentObject::Typed);
    label->setExcel(table(5));
    label->checkMaxPage();
    label->jumpToPage(2, {});
    label->selectedChildren() = {text, fixed};

    // Records the new format and sender of each EditTextDataFormatNotic notification that
    // didchangeExcelData posts.
    QStringList formats;
    QList<QObject *> objects;
    QObject owner;
    NotificationCenter::shared().addObserver(&owner, QStringLiteral("EditTextDataFormatNotic"),
                                             [&](const Notification &n) {
                                                 formats << n.userInfo.value(QStringLiteral("text")).toString();
                                                 objects << n.object;
                                             });
    // One SizeModel per sheet column, in order, so the first flag stands for data_1.
    auto columns = [](std::initializer_list<bool> ticked) {
        QList<std::shared_ptr<SizeModel>> out;
        for (bool t : ticked) {
            auto m = std::make_shared<SizeModel>();
            m->setIsSelected(t);
            out << m;
        }
        return out;
    };
    // data_1 is already present, so only data_3 is appended, and only the Data element is
    // reported, not the Typed one.
    RecordBinding::didchangeExcelData(*label, columns({true, false, true}));
    // Closes the undo group, so each picker call is its own step; the undo below relies on this.
    label->undoManagerMain()->endEvent();
    EXPECT_EQ(formats, QStringList{"Name: $[([*data_1*])]$[([*data_3*])]"});
    EXPECT_EQ(objects, QList<QObject *>{text.get()});
    EXPECT_EQ(text->content(), QStringLiteral("Name: alpha-2gamma-2"));
    // The panel stores the new format; then column 1 is unticked.
    text->setTextDataFormat(formats.last());
    RecordBinding::didchangeExcelData(*label, columns({false, false, true}));
    label->undoManagerMain()->endEvent();
    EXPECT_EQ(formats.last(), QStringLiteral("Name: $[([*data_3*])]"));
    EXPECT_EQ(text->content(), QStringLiteral("Name: gamma-2"));
    // Each choice is one step back.
    label->undoManagerMain()->undo();
    EXPECT_EQ(text->content(), QStringLiteral("Name: alpha-2gamma-2"));
    // A format that fills to nothing shows nothing rather than "Label".
    text->setTextDataFormat(QString());
    text->setOldContent(QString());
    // An empty format with no remembered content shows the _noContent_ marker.
    RecordBinding::didchangeExcelData(*label, columns({false}));
    EXPECT_EQ(text->content(), QStringLiteral("_noContent_"));
    // A new element's sample word goes when its first column is ticked
    // (it once read "LabelBob"); unticked, the sample stays.
    text->setTextDataFormat(QStringLiteral("Label"));
    RecordBinding::didchangeExcelData(*label, columns({false}));
    EXPECT_EQ(formats.last(), QStringLiteral("Label"));
    // Ticking column 1 replaces the sample word Label instead of appending after it.
    RecordBinding::didchangeExcelData(*label, columns({true}));
    EXPECT_EQ(formats.last(), QStringLiteral("$[([*data_1*])]"));
    EXPECT_EQ(text->content(), QStringLiteral("alpha-2"));
}

TEST_F(RecordLayerTest, ABoundLabelIsSavedOnItsFirstRecordAndShowsItsOwnAgain)
{
    auto text = add<WdText>();
    text->setContentType(WdContentObject::Data);
    text->setTextDataFormat(QStringLiteral("$[([*data_1*])]"));
    label->setExcel(table(9));
    label->checkMaxPage();
    label->jumpToPage(7, {});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bound.tbl"));
    label->setSystemDire(path);
    QStringList covers;
    // Each cover write logs its name and checks that the label is on record 1 while the cover is
    // made.
    RecordBinding::setCoverWriter([&](WdDatabaseLabel &l, const QString &name) {
        covers << name;
        EXPECT_EQ(l.currentPageNumber(), 1);
    });
    bool done = false, saved = false;
    label->saveInfoToPath(path, [&](bool ok, const QString &) {
        done = true;
        saved = ok;
    });
    ASSERT_TRUE(done);
    EXPECT_TRUE(saved);
    // A single cover, named by the MD5 of the path. Afterwards record 7 and its value are shown
    // again.
    EXPECT_EQ(covers, QStringList{String::MD5(path)});
    EXPECT_EQ(label->currentPageNumber(), 7);
    EXPECT_EQ(text->content(), QStringLiteral("alpha-7"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_TRUE(written.contains("alpha-1"));
    file.close();
    // Only the table holds record 7's value; the element was written showing record 1.
    const auto reread = WdLabel::initWithPath(path);
    ASSERT_TRUE(reread);
    bool sawFirst = false;
    for (const auto &e : reread->contentChildren())
        sawFirst = sawFirst || e->content() == QStringLiteral("alpha-1");
    EXPECT_TRUE(sawFirst);

    // A save that cannot be written keeps the old file and the shown record.
    covers.clear();
    // A folder stands where the file would go.
    const QString blocked = dir.filePath(QStringLiteral("taken.tbl"));
    // A directory now occupies the target path, so the file cannot be written there.
    ASSERT_TRUE(QDir().mkpath(blocked));
    done = false;
    label->saveInfoToPath(blocked, [&](bool ok, const QString &) {
        done = true;
        saved = ok;
    });
    // The callback still runs, with false; no cover is written and record 7 stays shown.
    EXPECT_TRUE(done);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(covers.isEmpty());
    EXPECT_EQ(label->currentPageNumber(), 7);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), written);
    // The hook is set statically, and its lambda captures this test's locals by reference, so it
    // is cleared before they go.
    RecordBinding::setCoverWriter({});
}

TEST_F(RecordLayerTest, SaveAsOfABoundLabelStoresTheCoverOfItsFirstRecord)
{
    auto text = add<WdText>();
    text->setContentType(WdContentObject::Data);
    text->setTextDataFormat(QStringLiteral("$[([*data_1*])]"));
    label->setExcel(table(9));
    label->checkMaxPage();
    label->jumpToPage(1, {});
    // The two covers must differ, or the comparison below could not tell which one was stored.
    const QImage first = MenuHelper::shared().labelCoverImage().convertToFormat(QImage::Format_ARGB32);
    label->jumpToPage(7, {});
    const QImage seventh = MenuHelper::shared().labelCoverImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_NE(first, seventh);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bound copy.kvl"));
    bool done = false, ok = false;
    MenuHelper::shared().saveNoExistLabelWithPath(path, [&](bool success) {
        done = true;
        ok = success;
    });
    ASSERT_TRUE(done && ok);
    EXPECT_EQ(label->currentPageNumber(), 7);
    // Named after the file written, showing record 1 (not the record shown
    // when saving); the stored JPEG is lossy, so it is the nearer picture.
    const QImage stored = MenuHelper::shared().openCoverWithLabelPath(path);
    ASSERT_EQ(stored.size(), first.size());
    // Sums, over every pixel, the grey-level distance between the stored cover and a drawing
    // composited over RowHover.
    const auto difference = [&stored](const QImage &drawn) {
        // Open parts of the drawing show the start page's tile colour in the file.
        QImage other(drawn.size(), QImage::Format_RGB32);
        other.fill(Theme::RowHover.color());
        QPainter(&other).drawImage(0, 0, drawn);
        double sum = 0;
        for (int y = 0; y < stored.height(); ++y)
            for (int x = 0; x < stored.width(); ++x)
                sum += std::abs(qGray(stored.pixel(x, y)) - qGray(other.pixel(x, y)));
        return sum;
    };
    // The stored cover must be less than half as far from record 1's drawing as from record 7's.
    EXPECT_LT(difference(first) * 2, difference(seventh));
}
