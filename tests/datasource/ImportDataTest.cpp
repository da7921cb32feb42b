// The data import, walked as a user would: the top bar's import button, the
// recent files, Browse, Open, the sheet and records, Import.
#include "datasource/widgets/ImportExcelDataResultVC.h"
#include "datasource/widgets/ImportExcelDataVC.h"
#include "datasource/widgets/DataNavigationView.h"
#include "datasource/widgets/TableDataDelegate.h"

#include "DataFiles.h"
#include "canvas/widgets/WdLabelEditor.h"
#include "context/MenuHelper.h"
#include "datasource/DzExcel.h"
#include "document/DzUndo.h"
#include "document/settings/SLQRCode.h"
#include "document/settings/SLText.h"
#include "document_window/HomePageVC.h"
#include "document_window/SLBottomBarView.h"
#include "document_window/topbar/SLTopBarView.h"
#include "elements/WdQRCode.h"
#include "elements/WdText.h"
#include "label/WdLabel.h"
#include "platform/NotificationCenter.h"
#include "platform/Paths.h"
#include "util/DzLanguage.h"
#include "support/sheets/XlsWriter.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/COLUIHelper.h"
#include "ui/ImageButton.h"
#include "ui/PreNextBtn.h"
#include "ui/SLSavePanel.h"
#include "ui/WdPageSelectedView.h"
#include "ui/WdSwitch.h"
#include "util/CBArchiver.h"
#include "support/ShownAlert.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A sheet of a title row "Name,Phone" and `records` rows.
QByteArray namePhone(int records)
{
    QByteArray bytes = "Name,Phone\n";
    for (int r = 1; r <= records; ++r)
        bytes += QStringLiteral("n%1,p%1\n").arg(r).toUtf8();
    return bytes;
}

class ImportData : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        ImportExcelDataVC::install();
        COLUIHelper::setPresenter([this](const QString &t, const QString &m, const QString &) { alerts << ShownAlert{t, m}; });
    }
    void TearDown() override
    {
        COLUIHelper::setPresenter({});
        SLSavePanel::setRunner({});
        page.reset();
        MenuHelper::shared().setEditLabel(nullptr);
    }
    // The open panel answers with `path` (none: cancelled).
    void answerPanelWith(const QString &path)
    {
        SLSavePanel::setRunner([this, path](const SLSavePanel::Request &r, QWidget *) -> std::optional<SLSavePanel::Result> {
            offered = r.allowedFileTypes;
            if (path.isEmpty())
                return std::nullopt;
            return SLSavePanel::Result{{path}, {}};
        });
    }
    // Step 2 over `path` read as a user's Open reads it.
    std::unique_ptr<QDialog> step2(const QString &path)
    {
        auto excel = std::make_shared<DzExcel>(DataFiles::load(path));
        std::unique_ptr<QDialog> d(ImportExcelDataResultVC::makeWindow(excel, nullptr));
        d->show();
        return d;
    }
    static QStringList headers(ImportExcelDataResultVC *vc)
    {
        QStringList h;
        QAbstractItemModel *m = vc->tableView()->model();
        for (int c = 0; c < m->columnCount(); ++c)
            h << m->headerData(c, Qt::Horizontal).toString();
        return h;
    }
    static QStringList firstRecord(ImportExcelDataResultVC *vc)
    {
        QStringList r;
        QAbstractItemModel *m = vc->tableView()->model();
        for (int c = 1; c < m->columnCount(); ++c)
            r << m->index(0, c).data().toString();
        return r;
    }

    QList<ShownAlert> alerts;
    QStringList offered;
    std::unique_ptr<HomePageVC> page;
    DataFiles::LanguageScope english{"en"};
};

template <class T>
T *modal()
{
    auto *w = QApplication::activeModalWidget();
    return w ? w->findChild<T *>() : nullptr;
}

} // namespace

// The whole road from the top bar: Browse answers a csv, Open, records 2
// and 4 unticked, record 5 removed, Import; then the bottom bar pages to
// record 2.
TEST_F(ImportData, TopBarBrowseOpenUntickImportAndPage)
{
    page = std::make_unique<HomePageVC>();
    page->createLabelWithName("Records", "", 50, 30, 0, 0, false);
    page->resize(1200, 800);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get(), TestEnv::kPatienceMs));
    page->activate();
    WdLabel *label = page->editLabel();
    MenuHelper::shared().setEditLabel(label);
    SLText textSettings;
    auto text = label->createChild(0x20, &textSettings);
    qobject_cast<WdText *>(text.get())->setContent(QStringLiteral("fixed"));
    SLQRCode codeSettings;
    auto code = std::dynamic_pointer_cast<WdQRCode>(label->createChild(0x80, &codeSettings));
    code->setContent(QStringLiteral("https://example.org/fixed"));
    DzUndo::clean();
    ASSERT_EQ(qobject_cast<WdText *>(text.get())->content().value_or(""), "fixed");

    const QString csv = DataFiles::write(QStringLiteral("people.csv"), namePhone(5));
    answerPanelWith(csv);
    int bound = 0;
    QObject observer;
    NotificationCenter::shared().addObserver(&observer, QStringLiteral("WDBindExcelNotic"),
                                             [&](const Notification &) { ++bound; });

    bool walked = false;
    QTimer::singleShot(0, [&] {
        ImportExcelDataVC *step1 = modal<ImportExcelDataVC>();
        ASSERT_TRUE(step1);
        EXPECT_FALSE(step1->openBtn()->enable()); // nothing imported before
        QTest::mouseClick(step1->browseLink(), Qt::LeftButton);
        ASSERT_EQ(step1->dataArray().size(), 1);
        EXPECT_EQ(step1->dataArray().first().excelName, "people.csv");
        EXPECT_EQ(offered, (QStringList{"csv", "xls", "xlsx"}));
        // The file just browsed to is chosen: Open takes it at once.
        ASSERT_TRUE(step1->openBtn()->enable());
        QTest::mousePress(step1->openBtn(), Qt::LeftButton);
        ImportExcelDataResultVC *vc = nullptr;
        ASSERT_TRUE(UiTest::waitFor([&] { return (vc = modal<ImportExcelDataResultVC>()) && vc->isVisible(); }));
        ASSERT_TRUE(UiTest::waitFor([&] { return vc->tableView()->model()->rowCount() == 5; }));
        EXPECT_EQ(headers(vc), (QStringList{"", "Name", "Phone"}));
        QAbstractItemModel *m = vc->tableView()->model();
        // The count says how many records Import takes: each tick clicked
        // off takes one away.
        QLabel *info = vc->dataNavigationView()->findChild<QLabel *>(QStringLiteral("info"));
        EXPECT_EQ(info->text(), DzLanguage::stringForKey(QStringLiteral("%1条记录")).arg(5));
        int left = 5;
        for (int row : {1, 3}) {
            // A click on the row's tick box, where the style draws it.
            QStyleOptionViewItem box;
            box.initFrom(vc->tableView()->viewport());
            box.rect = vc->tableView()->visualRect(m->index(row, 0));
            box.features |= QStyleOptionViewItem::HasCheckIndicator;
            const QRect tick = vc->tableView()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &box,
                                                                        vc->tableView());
            QTest::mouseClick(vc->tableView()->viewport(), Qt::LeftButton, {}, tick.center());
            EXPECT_EQ(m->data(m->index(row, 0), Qt::CheckStateRole).toInt(), int(Qt::Unchecked)) << row;
            EXPECT_EQ(info->text(), DzLanguage::stringForKey(QStringLiteral("%1条记录")).arg(--left)) << row;
        }
        EXPECT_FALSE(vc->isSelectedAll());
        // "−" takes record 5 out: the count follows and it is not imported.
        vc->tableView()->selectRow(4);
        QWidget *minus = vc->dataNavigationView()->controlWithTag(TableDataNavigationViewController::RemoveTag);
        ASSERT_TRUE(minus->isEnabled());
        QTest::mouseClick(minus, Qt::LeftButton);
        EXPECT_EQ(m->rowCount(), 4);
        EXPECT_EQ(info->text(), DzLanguage::stringForKey(QStringLiteral("%1条记录")).arg(2));
        QTest::mousePress(vc->doneBtn(), Qt::LeftButton);
        walked = true;
    });
    QTest::mouseClick(static_cast<SLTopBarView *>(page->topBarView())->importDataBtn(), Qt::LeftButton);
    ASSERT_TRUE(walked);
    ASSERT_TRUE(UiTest::waitFor([] { return !QApplication::activeModalWidget(); }));

    ASSERT_TRUE(label->excel());
    EXPECT_EQ(label->excel()->rowSelectedIndexArray(), (QList<int>{2, 4}));
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(label->maxPageNumber(), 2);
    EXPECT_EQ(label->currentPageNumber(), 1);
    // Both converted; neither lost its fixed content, as no column is chosen.
    EXPECT_EQ(text->property("contentType").toInt(), int(WdContentObject::Data));
    EXPECT_EQ(code->contentType(), WdContentObject::Data);
    EXPECT_EQ(qobject_cast<WdText *>(text.get())->content().value_or(""), "fixed");
    EXPECT_EQ(code->content().value_or(""), "https://example.org/fixed");

    // The bottom bar's navigator goes to record 2.
    auto *bottom = page->bottomToolView();
    QTest::mouseClick(bottom->pageSelectedView()->nextImageV(), Qt::LeftButton);
    EXPECT_TRUE(UiTest::waitFor([&] { return label->currentPageNumber() == 2; }));

    // The conversions were made in one user event, so one Undo takes them
    // all back, fixed contents included.
    ASSERT_TRUE(DzUndo::canUndo());
    DzUndo::undo();
    EXPECT_NE(text->property("contentType").toInt(), int(WdContentObject::Data));
    EXPECT_NE(code->contentType(), WdContentObject::Data);
    EXPECT_EQ(qobject_cast<WdText *>(text.get())->content().value_or(""), "fixed");
    NotificationCenter::shared().removeObserver(&observer);
}

// The size limit is read before the file: one byte under 10 MB is copied,
// 10,000,000 bytes are refused with the warning and change nothing.
TEST_F(ImportData, FileSizeLimit)
{
    struct Case {
        qint64 bytes;
        bool accepted;
    };
    for (const Case c : {Case{9999999, true}, Case{10000000, false}}) {
        SCOPED_TRACE(c.bytes);
        TestEnv::freshHome();
        alerts.clear();
        QByteArray bytes = "a,b\n";
        bytes += QByteArray(c.bytes - bytes.size(), 'x');
        answerPanelWith(DataFiles::write(QStringLiteral("big.csv"), bytes));
        ImportExcelDataVC vc;
        vc.broweAction();
        EXPECT_EQ(vc.dataArray().size(), c.accepted ? 1 : 0);
        EXPECT_EQ(ExcelModelList::read().size(), c.accepted ? 1 : 0);
        if (c.accepted) {
            EXPECT_TRUE(alerts.isEmpty());
            // The browsed file is the chosen one: Open takes it at once.
            EXPECT_TRUE(vc.dataArray().first().isSeleected);
            EXPECT_TRUE(vc.openBtn()->enable());
        } else {
            ASSERT_EQ(alerts.size(), 1);
            EXPECT_EQ(alerts.first().title, DzLanguage::stringForKey(QStringLiteral("失败")));
            EXPECT_EQ(alerts.first().message, DzLanguage::stringForKey(QStringLiteral("文件大小不能大于10MB")));
            EXPECT_FALSE(QDir(ExcelModelList::dataFolder()).exists()
                         && !QDir(ExcelModelList::dataFolder()).isEmpty(QDir::Files));
        }
    }
}

// Copies: the extension lower-cased, the original name listed, and two
// files of one name from different folders never share a copy.
TEST_F(ImportData, CopiesAreNamedApart)
{
    QDir(Paths::documentsFolder()).mkpath(QStringLiteral("one"));
    QDir(Paths::documentsFolder()).mkpath(QStringLiteral("two"));
    const QString a = DataFiles::write(QStringLiteral("one/prices.xlsx"), DataFiles::xlsx({{"S"}, {"<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>1</t></is></c></row>"}, {}, {}, {}, {}}));
    const QString b = DataFiles::write(QStringLiteral("two/prices.xlsx"), DataFiles::xlsx({{"S"}, {"<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>2</t></is></c></row>"}, {}, {}, {}, {}}));
    const QString upper = DataFiles::write(QStringLiteral("Report.XLSX"), QByteArray("x"));
    ExcelModel ea, eb, eu;
    ASSERT_EQ(ExcelModelList::copyIntoData(a, 100, &ea), ExcelModelList::Copy::Copied);
    ASSERT_EQ(ExcelModelList::copyIntoData(b, 100, &eb), ExcelModelList::Copy::Copied);
    ASSERT_EQ(ExcelModelList::copyIntoData(upper, 100, &eu), ExcelModelList::Copy::Copied);
    EXPECT_EQ(ea.excelName, "prices.xlsx");
    EXPECT_EQ(eb.excelName, "prices.xlsx");
    EXPECT_NE(ea.excelPath, eb.excelPath);
    EXPECT_TRUE(ea.excelPath.startsWith(ExcelModelList::dataFolder() + "/prices-"));
    EXPECT_EQ(eu.excelName, "Report.XLSX");
    EXPECT_TRUE(eu.excelPath.endsWith(".xlsx"));
    EXPECT_EQ(DataFiles::load(ea.excelPath).stringWithCol(1, 1), "1");
    EXPECT_EQ(DataFiles::load(eb.excelPath).stringWithCol(1, 1), "2");
    EXPECT_EQ(eu.excelTime, ExcelModelList::timeText(100));
    EXPECT_EQ(ea.openUrl, QFileInfo(a).absoluteFilePath());
}

// The stored list: all six keys come back; reopened, the latest use is on
// top and chosen; a missing or broken archive is an empty list with Open
// doing nothing.
TEST_F(ImportData, RecentListOrderAndArchive)
{
    QList<ExcelModel> stored;
    for (qint64 t : {5, 9, 7}) {
        ExcelModel e;
        e.excelPath = QStringLiteral("/data/f%1.csv").arg(t);
        e.excelName = QStringLiteral("f%1.csv").arg(t);
        e.excelTime = ExcelModelList::timeText(t);
        e.openUrl = QStringLiteral("/home/f%1.csv").arg(t);
        e.saveTime = t;
        e.isSeleected = t == 5;
        stored << e;
    }
    ASSERT_TRUE(ExcelModelList::write(stored));
    EXPECT_EQ(ExcelModelList::read(), stored);
    {
        ImportExcelDataVC vc;
        ASSERT_EQ(vc.dataArray().size(), 3);
        EXPECT_EQ(vc.dataArray().at(0).saveTime, 9);
        EXPECT_EQ(vc.dataArray().at(1).saveTime, 7);
        EXPECT_TRUE(vc.dataArray().at(0).isSeleected);
        EXPECT_FALSE(vc.dataArray().at(2).isSeleected);
        EXPECT_EQ(vc.selectedRow(), 0);
        EXPECT_TRUE(vc.openBtn()->enable());
        auto *cell = qobject_cast<ExcelListCell *>(vc.tableView()->itemWidget(vc.tableView()->item(0)));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->titleLabel()->text(), "f9.csv");
    }
    const QString archive = CBArchiver::shared().getPathWithFileName(ExcelModelList::kArchiveName);
    // A sound archive around a bit array whose length is forged (Qt's own
    // reader of it crashed the program).
    ASSERT_TRUE(CBArchiver::shared().writePayload(ExcelModelList::kArchiveName, QStringLiteral("QVariant"),
                                                  [](QDataStream &s) {
                                                      s << quint32(QMetaType::QVariantList) << qint8(0) << quint32(1)
                                                        << quint32(QMetaType::QBitArray) << qint8(0)
                                                        << quint32(0xFFFFFFF8) << QByteArray(16, '\xff');
                                                  }));
    QFile forged(archive);
    ASSERT_TRUE(forged.open(QIODevice::ReadOnly));
    const QByteArray forgedBytes = forged.readAll();
    forged.close();
    for (const QByteArray &broken :
         {QByteArray(), QByteArray("not an archive at all"), QByteArray(64, '\xff'), forgedBytes}) {
        QFile::remove(archive + ".damaged");
        QFile f(archive);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(broken);
        f.close();
        ImportExcelDataVC vc;
        EXPECT_TRUE(vc.dataArray().isEmpty());
        EXPECT_FALSE(vc.openBtn()->enable());
        vc.clickDoneBtn();
        EXPECT_FALSE(vc.isLoading());
        // The damaged list is kept aside as it was, not written over later.
        QFile aside(archive + ".damaged");
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), broken);
    }
}

// A file that gives no records says why in step 1, and step 2 stays shut.
TEST_F(ImportData, UnreadableFilesSayWhyInStepOne)
{
    const QList<QPair<QString, QByteArray>> files = {
        {QStringLiteral("empty.csv"), QByteArray()},
        {QStringLiteral("bad.xls"), QByteArray("not a workbook")},
        {QStringLiteral("bad.xlsx"), QByteArray("PK not a zip")},
    };
    for (const auto &[name, bytes] : files) {
        SCOPED_TRACE(name.toStdString());
        TestEnv::freshHome();
        alerts.clear();
        answerPanelWith(DataFiles::write(name, bytes));
        ImportExcelDataVC vc;
        vc.broweAction();
        vc.tableViewSelectionDidChange(0);
        vc.clickDoneBtn();
        ASSERT_TRUE(UiTest::waitFor([&] { return !vc.isLoading(); }));
        ASSERT_EQ(alerts.size(), 1);
        EXPECT_FALSE(alerts.first().message.isEmpty());
        EXPECT_FALSE(QApplication::activeModalWidget());
        EXPECT_FALSE(vc.findChild<ImportExcelDataResultVC *>());
    }
}

// Step 2 over each kind of file: the titles and the first record.
TEST_F(ImportData, StepTwoReadsEveryKind)
{
    using namespace XlsWriter;
    Book book;
    book.globals = xf(0);
    book.sheets = {{QStringLiteral("S"), label(0, 0, 0, QStringLiteral("Name")) + label(0, 1, 0, QStringLiteral("Phone"))
                                             + label(1, 0, 0, QStringLiteral("Ann")) + number(1, 1, 0, 12)}};
    // "姓名,电话" and "张三,12" in GB18030.
    const QByteArray gbCsv = QByteArray::fromHex("d0d5c3fb2cb5e7bbb00a") + QByteArray::fromHex("d5c5c8fd2c31320a");
    struct Case {
        QString name;
        QByteArray bytes;
        QStringList titles, first;
    };
    const Case cases[] = {
        {"a.xls", XlsWriter::xls(book), {"", "Name", "Phone"}, {"Ann", "12"}},
        {"a.xlsx",
         DataFiles::xlsx({{"S"},
                          {"<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Name</t></is></c>"
                           "<c r=\"B1\" t=\"inlineStr\"><is><t>Phone</t></is></c></row>"
                           "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>Ann</t></is></c><c r=\"B2\"><v>12</v></c></row>"},
                          {}, {}, {}, {}}),
         {"", "Name", "Phone"},
         {"Ann", "12"}},
        {"gb.csv", gbCsv, {"", "姓名", "电话"}, {"张三", "12"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        auto d = step2(DataFiles::write(c.name, c.bytes));
        auto *vc = d->findChild<ImportExcelDataResultVC *>();
        ASSERT_TRUE(UiTest::waitFor([&] { return vc->tableView()->model()->rowCount() == 1; }));
        EXPECT_EQ(headers(vc), c.titles);
        EXPECT_EQ(firstRecord(vc), c.first);
    }
}

// Cells of megabytes (the largest csv taken): the table and its titles show
// their beginning, drawn as any cell is, and the records keep them whole.
TEST_F(ImportData, StepTwoShowsTheBeginningOfAHugeCell)
{
    const QByteArray title = "T" + QByteArray(4 * 1000 * 1000, 't');
    const QByteArray cell = "C" + QByteArray(4 * 1000 * 1000, 'c');
    auto d = step2(DataFiles::write(QStringLiteral("huge.csv"), title + ",b\n" + cell + ",d\n"));
    auto *vc = d->findChild<ImportExcelDataResultVC *>();
    QAbstractItemModel *m = vc->tableView()->model();
    ASSERT_TRUE(UiTest::waitFor([&] { return m->rowCount() == 1; }));
    const qsizetype most = TableDataDelegate::kMaxShownCharacters + 1; // and the ellipsis
    for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)}) {
        const QString shownTitle = m->headerData(1, Qt::Horizontal, role).toString();
        EXPECT_EQ(shownTitle.size(), most) << role;
        EXPECT_TRUE(shownTitle.startsWith("Tttt")) << role;
        const QString shown = m->index(0, 1).data(role).toString();
        EXPECT_EQ(shown.size(), most) << role;
        EXPECT_TRUE(shown.startsWith("Cccc")) << role;
        EXPECT_EQ(m->index(0, 2).data(role).toString(), "d") << role;
    }
    EXPECT_EQ(m->index(0, 1).data(Qt::EditRole).toString().toUtf8(), cell);
    // The window draws it.
    const QImage drawn = d->grab().toImage();
    EXPECT_FALSE(drawn.isNull());
}

// Titles on and off, the check-all header, and Import dimmed with nothing ticked.
TEST_F(ImportData, TitlesCheckAllAndEmptyChoice)
{
    auto d = step2(DataFiles::write(QStringLiteral("np.csv"), namePhone(5)));
    auto *vc = d->findChild<ImportExcelDataResultVC *>();
    QAbstractItemModel *m = vc->tableView()->model();
    struct Case {
        bool titles;
        int records;
        QStringList headers;
        QStringList first;
    };
    for (const Case &c : {Case{false, 6, {"", " Column1", " Column2"}, {"Name", "Phone"}},
                          Case{true, 5, {"", "Name", "Phone"}, {"n1", "p1"}}}) {
        SCOPED_TRACE(c.titles);
        QTest::mouseClick(vc->titleSwitch(), Qt::LeftButton);
        EXPECT_EQ(vc->titleSwitch()->checked(), c.titles);
        ASSERT_TRUE(UiTest::waitFor([&] { return m->rowCount() == c.records; }));
        EXPECT_EQ(headers(vc), c.headers);
        EXPECT_EQ(firstRecord(vc), c.first);
    }
    // The header's box is drawn: filled in the primary colour while on, white while off.
    const auto boxPixels = [&](QColor want) {
        const QImage header = vc->headerV()->viewport()->grab().toImage();
        const qreal dpr = header.devicePixelRatio();
        const QRect box = vc->headerV()->boxRect();
        return UiTest::countPixels(header, QRect(box.topLeft() * dpr, box.size() * dpr),
                                   [&](QColor c) { return c.rgb() == want.rgb(); });
    };
    EXPECT_GT(boxPixels(QColor(0x04, 0x86, 0xFE)), 20);
    // Records are only ticked here: the bar's add and remove buttons cannot act.
    DataNavigationView *bar = vc->dataNavigationView();
    ASSERT_TRUE(bar->controlWithTag(ImportExcelDataResultVC::AddTag));
    EXPECT_FALSE(bar->controlWithTag(ImportExcelDataResultVC::AddTag)->isEnabled());
    EXPECT_FALSE(bar->controlWithTag(ImportExcelDataResultVC::RemoveTag)->isEnabled());
    // The header's box: all off, Import dimmed and inert; on again.
    QTest::mouseClick(vc->headerV()->viewport(), Qt::LeftButton, {}, vc->headerV()->boxRect().center());
    EXPECT_GT(boxPixels(QColor(Qt::white)), 20);
    EXPECT_FALSE(vc->isSelectedAll());
    EXPECT_EQ(m->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    EXPECT_FALSE(vc->doneBtn()->enable());
    QTest::mousePress(vc->doneBtn(), Qt::LeftButton);
    EXPECT_TRUE(d->isVisible());
    // Ticking every record by hand switches the box back on.
    for (int r = 0; r < m->rowCount(); ++r)
        m->setData(m->index(r, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_TRUE(vc->isSelectedAll());
    EXPECT_TRUE(vc->doneBtn()->enable());
}
