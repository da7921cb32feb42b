#include "app/AppFixture.h"
#include "platform/AppDelay.h"
#include "support/TestEnv.h"
#include "app/widgets/KVTabBarView.h"
#include "datasource/DzExcel.h"
#include "document/WDMultiLineColumnInfo.h"
#include "document/WdRect.h"
#include "elements/WdRectangle.h"
#include "document/settings/SLRectangle.h"
#include "datasource/ExcelModel.h"
#include "util/CBArchiver.h"
#include "label/WdLabel.h"
#include "context/WdConfigHelper.h"
#include "document_window/HomePageVC.h"
#include "util/DzLanguage.h"
#include "label/LabelFileReader.h"
#include "pdf/PdfIsolatedOpen.h"
#include "support/ChildProcesses.h"
#include "support/RecordLabel.h"
#include "support/pdf/MiniPdf.h"
#include "ui/WdLoadingView.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QSignalSpy>
#include <QThreadPool>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <sys/stat.h>
#include <thread>

namespace {
class Files : public AppFixture {
protected:
    // The panel answers with `chosen`; the request is kept.
    void panelAnswers(const QString &chosen)
    {
        SLSavePanel::setRunner([this, chosen](const SLSavePanel::Request &r, QWidget *) -> std::optional<SLSavePanel::Result> {
            requests << r;
            if (chosen.isEmpty())
                return std::nullopt;
            return SLSavePanel::Result{{chosen}, QFileInfo(chosen).fileName()};
        });
    }
    static void writePdf(const QString &path, int pages)
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QSizeF(100, 150), QPageSize::Millimeter));
        QPainter p(&writer);
        for (int i = 0; i < pages; ++i) {
            if (i)
                writer.newPage();
            p.drawText(QPointF(100, 100), QString::number(i + 1));
        }
    }
    // A label file written by a document page of its own.
    QString writeLabel(const QString &folder, const QString &name)
    {
        QDir().mkpath(folder);
        const QString path = folder + "/" + name + ".kvl";
        HomePageVC page;
        page.createLabelWithName("Label", "", 50, 30, 0, 0, false);
        bool done = false;
        page.editLabel()->saveInfoToPath(path, [&](bool ok, const QString &) { done = ok; });
        EXPECT_TRUE(UiTest::waitFor([&] { return done; }));
        return path;
    }
    static QByteArray digest(const QString &path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    // Until a flood of files handed over is over: nothing more came for a while.
    static void waitPastFlood()
    {
        UiTest::waitPastTimers(int(std::ceil(KVTabVC::kFloodQuietMs * AppDelay::timeScale())) + 1);
    }

    bool loadingShown() const
    {
        const auto panels = window->findChildren<WdLoadingView *>();
        return std::any_of(panels.begin(), panels.end(), [](const WdLoadingView *p) { return p->isVisible(); });
    }

    QList<SLSavePanel::Request> requests;
};
} // namespace

TEST_F(Files, OpenPanelTakesLabelsAndPdfsBySuffix)
{
    const QString pdf = home + "/in/Waybill.pdf";
    QDir().mkpath(home + "/in");
    writePdf(pdf, 2);
    QFile::copy(pdf, home + "/in/Upper.PDF");
    QFile(home + "/in/notes.txt").open(QIODevice::WriteOnly);

    panelAnswers(pdf);
    menu->action(MainMenu::openItem)->trigger();
    // The file is read off the window's thread; its tab follows.
    ASSERT_TRUE(UiTest::waitFor([&] { return tabs->documentCount() == 1; }));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_FALSE(requests[0].isSave);
    EXPECT_FALSE(requests[0].multipleSelection);
    EXPECT_EQ(requests[0].allowedFileTypes, (QStringList{"kvl", "pdf"}));
    EXPECT_EQ(requests[0].titleMessage, "Choose File");
    ASSERT_EQ(tabs->documentCount(), 1);
    WdLabel *label = tabs->pageAt(1)->editLabel();
    EXPECT_DOUBLE_EQ(label->labelWidth(), 101.6);
    EXPECT_DOUBLE_EQ(label->labelHeight(), 152.4);
    EXPECT_EQ(label->maxPageNumber(), 2);

    // The same PDF again gets a tab of its own; the suffix in capitals too.
    menu->action(MainMenu::openItem)->trigger();
    panelAnswers(home + "/in/Upper.PDF");
    menu->action(MainMenu::openItem)->trigger();
    EXPECT_TRUE(UiTest::waitFor([&] { return tabs->documentCount() == 3; }));

    // Another type, or a cancelled panel, opens nothing.
    panelAnswers(home + "/in/notes.txt");
    menu->action(MainMenu::openItem)->trigger();
    panelAnswers(QString());
    menu->action(MainMenu::openItem)->trigger();
    EXPECT_EQ(tabs->documentCount(), 3);

    // A broken PDF warns and leaves no tab behind.
    QFile broken(home + "/in/broken.pdf");
    broken.open(QIODevice::WriteOnly);
    broken.write("not a pdf");
    broken.close();
    panelAnswers(broken.fileName());
    menu->action(MainMenu::openItem)->trigger();
    EXPECT_TRUE(UiTest::waitFor([&] { return alerts.size() == 1; }));
    EXPECT_EQ(tabs->documentCount(), 3);
}

TEST_F(Files, HostilePdfFilesAreRefusedWithTheirReasonAndTheWindowKeepsGoing)
{
    DzLanguage::setLanguage(QStringLiteral("en"));
    QDir().mkpath(home + "/in/folder.pdf");
    const QString huge = home + "/in/huge.pdf";
    {
        QFile f(huge); // 2 GB without a byte on the disk
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(2LL * 1024 * 1024 * 1024));
    }
    const QString pipe = home + "/in/pipe.pdf";
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const struct {
        QString path;
        QString says;
    } cases[] = {
        {huge, "too large (2048 MB)"},
        {pipe, "damaged"},
        {home + "/in/folder.pdf", "damaged"},
        {home + "/in/gone.pdf", QString::fromLocal8Bit(std::strerror(ENOENT))},
    };
    for (const auto &c : cases) {
        alerts.clear();
        panelAnswers(c.path);
        menu->action(MainMenu::openItem)->trigger();
        // The file is looked at elsewhere: the window is back at once with
        // the progress shown, and the answer comes later through its queue.
        EXPECT_TRUE(alerts.isEmpty()) << c.path.toStdString();
        EXPECT_TRUE(loadingShown()) << c.path.toStdString();
        ASSERT_TRUE(UiTest::waitFor([&] { return alerts.size() == 1; })) << c.path.toStdString();
        EXPECT_TRUE(alerts[0].contains(c.says)) << alerts[0].toStdString();
        EXPECT_EQ(tabs->documentCount(), 0) << c.path.toStdString();
    }
    DzLanguage::setLanguage(QString());
}

TEST_F(Files, APdfTheLibraryNeverFinishesEndsWithAClearErrorAndNothingStaysBusy)
{
    DzLanguage::setLanguage(QStringLiteral("en"));
    PdfIsolatedOpen::setTimeLimitMs(2000);
    QDir().mkpath(home + "/in");
    // A page tree whose page list holds the tree itself.
    MiniPdf::Document loop;
    loop.pages << MiniPdf::Page{};
    loop.kids = "2 0 R";
    const QString path = home + "/in/loop.pdf";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(MiniPdf::write(loop));
    }
    panelAnswers(path);
    menu->action(MainMenu::openItem)->trigger();
    ASSERT_TRUE(UiTest::waitFor([&] { return alerts.size() == 1; }, 10000));
    EXPECT_EQ(alerts[0], "The PDF file could not be read within 2 seconds.");
    EXPECT_EQ(tabs->documentCount(), 0);
    // The reader was killed and the worker is free again.
    EXPECT_TRUE(UiTest::waitFor([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }));
    EXPECT_TRUE(childProcesses().isEmpty()) << childProcesses().join(' ').toStdString();

    // The next PDF opens as ever.
    PdfIsolatedOpen::setTimeLimitMs(PdfIsolatedOpen::kDefaultTimeLimitMs);
    writePdf(home + "/in/good.pdf", 3);
    panelAnswers(home + "/in/good.pdf");
    menu->action(MainMenu::openItem)->trigger();
    ASSERT_TRUE(UiTest::waitFor([&] { return tabs->documentCount() == 1; }, 10000));
    EXPECT_EQ(tabs->pageAt(1)->editLabel()->maxPageNumber(), 3);
    EXPECT_EQ(alerts.size(), 1);
    DzLanguage::setLanguage(QString());
}

TEST_F(Files, LargeLabelFilesAreReadOffTheWindowsThreadAndTheirTabFollows)
{
    QDir().mkpath(home + "/in");
    // More records than a label shows, over the size read in the background.
    const int records = LabelFileReader::kMaxElements + 8000;
    QByteArray body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<KVLabel version=\"1.6\">\r\n"
                      "<labelWidth>100</labelWidth><labelHeight>150</labelHeight><contents><WdPage><contents>\r\n";
    for (int i = 0; i < records; ++i)
        body += "<Line><x>" + QByteArray::number(i % 90) + "</x><y>" + QByteArray::number(i % 140)
                + "</y><width>10</width><height>1</height><id>" + QByteArray::number(i) + "</id></Line>\r\n";
    const QByteArray whole = body + "</contents></WdPage></contents>\r\n</KVLabel>\r\n";
    ASSERT_GT(whole.size(), KVTabVC::kBackgroundOpenBytes);
    enum class End { Opens, Refused, CancelledByEscape, CancelledByButton };
    const struct {
        const char *name;
        QByteArray bytes;
        End end;
    } cases[] = {
        // Cancelled on the progress panel: no tab, no word.
        {"Escaped", whole, End::CancelledByEscape},
        {"Cancelled", whole, End::CancelledByButton},
        {"Large", whole, End::Opens},
        {"Cut", whole.left(whole.size() - 40), End::Refused},
    };
    for (const auto &c : cases) {
        const QString path = home + "/in/" + c.name + ".kvl";
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        alerts.clear();
        const int before = tabs->documentCount();
        panelAnswers(path);
        menu->action(MainMenu::openItem)->trigger();
        // Back at once, the file still being read; asking again starts nothing new.
        EXPECT_TRUE(tabs->isOpeningDocument()) << c.name;
        EXPECT_EQ(tabs->documentCount(), before) << c.name;
        menu->action(MainMenu::openItem)->trigger();
        if (c.end == End::CancelledByEscape) {
            // As the system hands a key over: through the window, where shortcuts are looked for.
            ASSERT_TRUE(QApplication::activeWindow());
            QTest::keyClick(QApplication::activeWindow()->windowHandle(), Qt::Key_Escape);
        } else if (c.end == End::CancelledByButton) {
            const auto buttons = window->findChildren<QPushButton *>("loadingCancel");
            ASSERT_EQ(buttons.size(), 1) << c.name;
            QTest::mouseClick(buttons[0], Qt::LeftButton);
        }
        ASSERT_TRUE(UiTest::waitFor([&] { return !tabs->isOpeningDocument(); }, 60000)) << c.name;
        if (c.end == End::Opens) {
            ASSERT_EQ(tabs->documentCount(), before + 1) << c.name;
            WdLabel *label = tabs->pageAt(before + 1)->editLabel();
            EXPECT_EQ(label->fileName(), c.name);
            EXPECT_EQ(label->leftOutElementCount(), 8000);
            EXPECT_EQ(MenuHelper::shared().editLabel(), label);
            // Recorded among the recent labels, as a small file is.
            EXPECT_TRUE(UiTest::waitFor([&] { return WdConfigHelper::recentlyUseLabelPathArr().contains(path); }));
        } else if (c.end == End::Refused) {
            EXPECT_EQ(tabs->documentCount(), before) << c.name;
            ASSERT_EQ(alerts.size(), 1) << c.name;
            EXPECT_TRUE(alerts[0].contains(QString(c.name) + ".kvl")) << alerts[0].toStdString();
        } else {
            EXPECT_EQ(tabs->documentCount(), before) << c.name;
            settle();
            EXPECT_TRUE(alerts.isEmpty()) << c.name;
            EXPECT_FALSE(loadingShown()) << c.name;
        }
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), c.bytes) << c.name;
    }
}

TEST_F(Files, AnOpenedLabelIsRecordedNeverWritten)
{
    const QString path = writeLabel(home + "/outside", "Shelf");
    const QByteArray before = digest(path);
    const QDateTime modified = QFileInfo(path).lastModified();
    panelAnswers(path);
    menu->action(MainMenu::openItem)->trigger();
    ASSERT_EQ(tabs->documentCount(), 1);
    EXPECT_EQ(tabs->fileNameArray(), QStringList{"Shelf"});
    ASSERT_TRUE(UiTest::waitFor([&] { return WdConfigHelper::recentlyUseLabelPathArr().contains(path); }));
    EXPECT_EQ(digest(path), before);
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);

    // A file of the same base name in another folder only selects that tab.
    const QString twin = writeLabel(home + "/elsewhere", "Shelf");
    tabs->createDefaultLabel();
    panelAnswers(twin);
    menu->action(MainMenu::openItem)->trigger();
    EXPECT_EQ(tabs->documentCount(), 2);
    EXPECT_EQ(tabs->tabBarView()->selectedIndex(), 1);
    EXPECT_EQ(tabs->pageAt(1)->editLabel()->systemDire().value_or(""), path);
}

TEST_F(Files, FilesFromTheDesktopOpenAfterTheirDelayAndPdfsAreLeftAlone)
{
    const QString path = writeLabel(home + "/pdf-folder", "Jars");
    const QString pdf = home + "/in/a.pdf";
    QDir().mkpath(home + "/in");
    writePdf(pdf, 1);
    EXPECT_TRUE(app->application_openFile(pdf));
    EXPECT_TRUE(app->application_openFile(path));
    EXPECT_TRUE(app->isLoadKvlFormUrl());
    // Nothing before the hand-over delay; then the label (its folder's name
    // holds "pdf", its suffix decides), and never the PDF.
    EXPECT_EQ(tabs->documentCount(), 0);
    ASSERT_TRUE(UiTest::waitFor([&] { return tabs->documentCount() == 1; }));
    settle();
    EXPECT_EQ(tabs->fileNameArray(), QStringList{"Jars"});
}

// A sheet label exports its sheets as they print: seven records on a sheet
// of 2 × 3 labels are two pages of the sheet's width, the second holding
// record 7 in its first cell and nothing else.
TEST_F(Files, ExportWritesOnePagePerSheet)
{
    const auto layout = RecordLabel::sheetLayout(100, 150, 2, 3);
    tabs->createNewLabelBy("Sheet", "", layout->cellWidth(), layout->cellHeight(), 0, 2, false, "", layout, nullptr);
    MenuHelper::shared().setIsConnectAnyDevice(false);
    menu->validateMenuItems();
    WdLabel *label = tabs->currentHomeVC()->editLabel();
    ASSERT_EQ(label->gapType(), 2);
    // Ink in every printed label: a black box over most of the cell.
    SLRectangle boxSettings;
    auto *box = qobject_cast<WdRectangle *>(label->createChild(ClassType::Shape, &boxSettings).get());
    ASSERT_TRUE(box);
    box->setRectangleType(1);
    box->setFillColor(QStringLiteral("#000000"));
    box->setBgAlpha(1);
    const auto boxRect = WdRect::rectWithX(4, 4, layout->cellWidth() - 8, layout->cellHeight() - 8);
    box->setRect(boxRect);
    box->setTranRect(boxRect);
    auto records = std::make_shared<DzExcel>();
    records->setSheetRows({{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}});
    label->setExcel(records);
    label->checkMaxPage();
    ASSERT_EQ(label->maxPageNumber(), 7);

    const QString target = home + "/out/Sheets.pdf";
    QDir().mkpath(home + "/out");
    panelAnswers(target);
    QSignalSpy finished(menu, &MainMenu::exportFinished);
    menu->action(MainMenu::exportItem)->trigger();
    ASSERT_TRUE(finished.wait(TestEnv::kPatienceMs));
    ASSERT_EQ(finished.first().first().toString(), target);
    QPdfDocument document;
    ASSERT_EQ(document.load(target), QPdfDocument::Error::None);
    ASSERT_EQ(document.pageCount(), 2);
    // Cells as the page shows them: (row, column) → has ink.
    const auto inked = [&](int page) {
        const QSizeF points = document.pagePointSize(page);
        EXPECT_NEAR(points.width(), 100 * 72 / 25.4, 1.0) << page;
        // The rows as they print, one under the other.
        EXPECT_NEAR(points.height(), 3 * layout->cellHeight() * 72 / 25.4, 1.0) << page;
        const QImage image = document.render(page, (points * 2).toSize());
        QList<bool> cells;
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 2; ++col) {
                const double k = image.width() / 100.0;
                const QPointF at(layout->cellRect(row, col).center().x(), (row + 0.5) * layout->cellHeight());
                const QPoint centre = (at * k).toPoint();
                cells << (qGray(image.pixel(centre)) < 100);
            }
        return cells;
    };
    EXPECT_EQ(inked(0), QList<bool>(6, true));
    EXPECT_EQ(inked(1), (QList<bool>{true, false, false, false, false, false}));
    document.close();
}

// A flood of files handed over by the desktop that cannot be opened: the
// requests waiting are bounded, and the failures are told in one alert
// listing them, with how many were not taken; a label among them opens.
TEST_F(Files, AFloodOfFailedOpensIsBoundedAndToldInOneAlert)
{
    const QString label = writeLabel(home + "/real", "Real");
    const int refused = 40;
    int most = 0;
    tabs->applicationOpenFile(label);
    for (int i = 0; i < KVTabVC::kMaxOpensAtOnce - 1 + refused; ++i) {
        tabs->applicationOpenFile(home + QStringLiteral("/gone/missing-%1.kvl").arg(i));
        most = std::max(most, tabs->pendingOpenCount());
    }
    EXPECT_EQ(most, KVTabVC::kMaxOpensAtOnce);
    ASSERT_TRUE(UiTest::waitFor([&] { return !alerts.isEmpty(); }, 120000));
    settle();
    ASSERT_EQ(alerts.size(), 1);
    const QString &told = alerts[0];
    EXPECT_TRUE(told.startsWith("These files could not be opened:\nmissing-0.kvl — the file does not exist"))
        << told.toStdString();
    EXPECT_EQ(told.count(".kvl — "), KVTabVC::kMaxListedFailures);
    EXPECT_TRUE(told.contains(QStringLiteral("Files not listed here that could not be opened: %1")
                                  .arg(KVTabVC::kMaxOpensAtOnce - 1 - KVTabVC::kMaxListedFailures)))
        << told.toStdString();
    EXPECT_TRUE(told.contains(
        QStringLiteral("Files not opened because too many were asked for at once: %1").arg(refused)))
        << told.toStdString();
    EXPECT_EQ(tabs->pendingOpenCount(), 0);
    EXPECT_EQ(tabs->fileNameArray(), QStringList{"Real"});

    // Later failures, once the flood is over, come in an alert of their own.
    waitPastFlood();
    tabs->applicationOpenFile(home + "/gone/later.kvl");
    ASSERT_TRUE(UiTest::waitFor([&] { return alerts.size() == 2; }));
    EXPECT_EQ(alerts[1], "These files could not be opened:\nlater.kvl — the file does not exist");
}

// A flood of real labels handed over by the desktop: a bounded number open,
// the rest are told in one alert; once the flood is over, the next file opens.
TEST_F(Files, AFloodOfLabelsOpensABoundedNumberAndTellsTheRest)
{
    const QString first = writeLabel(home + "/flood", "Label0");
    const int refused = 30;
    QStringList paths{first};
    for (int i = 1; i < KVTabVC::kMaxOpensAtOnce + refused; ++i) {
        paths << home + QStringLiteral("/flood/Label%1.kvl").arg(i);
        ASSERT_TRUE(QFile::copy(first, paths.last()));
    }
    for (const QString &path : paths)
        tabs->applicationOpenFile(path);
    ASSERT_TRUE(UiTest::waitFor([&] { return !alerts.isEmpty(); }));
    settle();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0], QStringLiteral("Files not opened because too many were asked for at once: %1").arg(refused));
    EXPECT_EQ(tabs->documentCount(), KVTabVC::kMaxOpensAtOnce);
    EXPECT_EQ(tabs->pendingOpenCount(), 0);

    // Over: a file handed over later opens.
    waitPastFlood();
    tabs->applicationOpenFile(paths.last());
    ASSERT_TRUE(UiTest::waitFor([&] { return tabs->documentCount() == KVTabVC::kMaxOpensAtOnce + 1; }));
    settle();
    EXPECT_EQ(alerts.size(), 1);
}

// A stored list found damaged is set aside, and the program says so once,
// in plain words naming where the damaged file was kept, also when it was
// read off the window's thread.
TEST_F(Files, ADamagedStoredListIsToldOnce)
{
    const QString archive = CBArchiver::shared().getPathWithFileName(ExcelModelList::kArchiveName);
    const QString told = QStringLiteral("The list of data files could not be read: its file was damaged. The damaged "
                                        "file was kept as “%1”, and the list starts empty.");
    const auto damage = [&] {
        QFile f(archive);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("not an archive at all");
    };
    settle();
    alerts.clear();
    damage();
    EXPECT_TRUE(ExcelModelList::read().isEmpty());
    ASSERT_TRUE(UiTest::waitFor([&] { return !alerts.isEmpty(); }));
    settle();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0], told.arg(QDir::toNativeSeparators(archive + ".damaged")));
    EXPECT_TRUE(ExcelModelList::read().isEmpty());
    settle();
    EXPECT_EQ(alerts.size(), 1) << "told once";

    damage();
    std::thread([] { ExcelModelList::read(); }).join();
    ASSERT_TRUE(UiTest::waitFor([&] { return alerts.size() == 2; }));
    EXPECT_EQ(alerts[1], told.arg(QDir::toNativeSeparators(archive + ".damaged-2")));
}

TEST_F(Files, ExportWritesOnePagePerRecord)
{
    tabs->createNewLabelBy("Records", "", 100, 150, 0, 0, false, "", nullptr, nullptr);
    // No printer: the pages still come at the label's size.
    MenuHelper::shared().setIsConnectAnyDevice(false);
    menu->validateMenuItems();
    WdLabel *label = tabs->currentHomeVC()->editLabel();
    auto records = std::make_shared<DzExcel>();
    records->setSheetRows({{"a"}, {"b"}, {"c"}});
    label->setExcel(records);
    label->checkMaxPage();
    ASSERT_EQ(label->maxPageNumber(), 3);
    ASSERT_TRUE(enabled(MainMenu::exportItem));

    const QString target = home + "/out/My PDF.pdf";
    QDir().mkpath(home + "/out");
    panelAnswers(target);
    QSignalSpy finished(menu, &MainMenu::exportFinished);
    menu->action(MainMenu::exportItem)->trigger();
    ASSERT_TRUE(finished.wait(TestEnv::kPatienceMs));
    EXPECT_EQ(finished.first().first().toString(), target);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].nameFieldValue, "My PDF");
    EXPECT_EQ(requests[0].title, "Export");
    EXPECT_EQ(requests[0].directory, SLSavePanel::startFolder());
    EXPECT_EQ(requests[0].allowedFileTypes, QStringList{"pdf"});
    QPdfDocument document;
    ASSERT_EQ(document.load(target), QPdfDocument::Error::None);
    ASSERT_EQ(document.pageCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const QSizeF size = document.pagePointSize(i);
        EXPECT_NEAR(size.width(), 100 * 72 / 25.4, 1.0) << i;
        EXPECT_NEAR(size.height(), 150 * 72 / 25.4, 1.0) << i;
    }
    document.close();

    // A folder that cannot be written: a warning, and no file appears.
    const QString bad = home + "/missing/My PDF.pdf";
    panelAnswers(bad);
    finished.clear();
    alerts.clear();
    menu->action(MainMenu::exportItem)->trigger();
    ASSERT_TRUE(finished.wait(TestEnv::kPatienceMs));
    EXPECT_EQ(finished.first().first().toString(), QString());
    EXPECT_EQ(alerts.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(bad));
}
