// The grid-cut editor driven like a user on sheet PDFs made here.
#include "CodedSheets.h"
#include "app/AppFixture.h"
#include "document_window/HomePageVC.h"
#include "label/WdLabel.h"
#include "pdf/PdfDoc.h"
#include "pdfimport/PdfCutJobs.h"
#include "pdfimport/widgets/PDFEditFormatVC.h"
#include "pdfimport/widgets/PDFLabelPropertyView.h"
#include "pdfimport/widgets/PDFSelectedFormatView.h"
#include "pdfimport/widgets/PDFWindowController.h"
#include "panels/widgets/KVDirectionSegmentView.h"
#include "support/TestEnv.h"
#include "support/cups/UsbPrinterQueue.h"
#include "support/UiTest.h"
#include "ui/PreNextBtn.h"
#include "util/DzLanguage.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Chooses the bundled 21-label A4 sheet and presses Next, which cuts.
using codedsheets::chooseA4AndCut;

struct GridCutHandOver {
    int calls = 0;
    QStringList contents;
    quint64 orientation = 99;
    QSizeF size;
};

class GridCutEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        DzLanguage::setLanguage(QStringLiteral("en"));
    }
    PdfCreateLabelCallBack recorder(GridCutHandOver &h)
    {
        return [&h](const QString &, double w, double hgt, qint64, qint64, bool, quint64 orientation,
                    const std::shared_ptr<PdfDoc> &, const QStringList &contents,
                    const std::shared_ptr<KVPaperInfo> &) {
            ++h.calls;
            h.contents = contents;
            h.orientation = orientation;
            h.size = QSizeF(w, hgt);
        };
    }
};

} // namespace

TEST_F(GridCutEditor, ImportHandsTheCutLabelsOverOnceAndClosesTheWindow)
{
    GridCutHandOver h;
    auto *editor = new PDFEditFormatVC;
    PDFWindowController window(editor);
    window.openDocument(codedsheets::a4({21, 10}), recorder(h));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));

    chooseA4AndCut(editor);
    ASSERT_TRUE(UiTest::waitFor([&] { return editor->isCliped(); }, 30000));
    EXPECT_EQ(editor->dataArr().size(), 31);
    EXPECT_EQ(int(editor->thumbnails().size()), 31);
    EXPECT_EQ(editor->cropImageSize(), QSize(750, 450));
    ASSERT_TRUE(editor->propertyView());
    EXPECT_TRUE(editor->propertyView()->isVisible());

    // Unticking two labels leaves them out.
    const QString second = editor->thumbnails().at(1)->fileName();
    const QString last = editor->thumbnails().last()->fileName();
    editor->thumbnails().at(1)->setIsSelected(false);
    editor->thumbnails().last()->setIsSelected(false);

    // A quarter turn writes one turned copy per label, once.
    QTest::mouseClick(editor->propertyView()->textStyleSegment()->imageVArr().at(1), Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitFor([&] { return editor->thumbnails().first()->orientation() == 1; }, 20000));
    for (const auto &t : editor->thumbnails())
        EXPECT_TRUE(QFileInfo::exists(PdfCut::pathForName(PdfCut::rotatedName(t->fileName(), 1))));
    EXPECT_EQ(PdfCut::writeRotatedCopies(editor->dataArr(), 1), 0);

    PreNextBtn *import = editor->propertyView()->importBtn();
    QTest::mouseClick(import, Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitFor([&] { return h.calls > 0; }));
    EXPECT_EQ(h.calls, 1);
    EXPECT_EQ(h.contents.size(), 29);
    EXPECT_FALSE(h.contents.contains(second));
    EXPECT_FALSE(h.contents.contains(last));
    EXPECT_EQ(h.orientation, 1u);
    EXPECT_NEAR(h.size.width(), 63.5, 0.01);
    EXPECT_NEAR(h.size.height(), 38.1, 0.01);
    for (const QString &name : h.contents)
        EXPECT_TRUE(QFileInfo::exists(PdfCut::pathForName(name))) << name.toStdString();
    EXPECT_TRUE(UiTest::waitFor([&] { return !window.isVisible(); }));
}

TEST_F(GridCutEditor, BackThenNextCutsAgainUnderNewNames)
{
    auto *editor = new PDFEditFormatVC;
    PDFWindowController window(editor);
    GridCutHandOver h;
    window.openDocument(codedsheets::a4({3}), recorder(h));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));

    chooseA4AndCut(editor);
    ASSERT_TRUE(UiTest::waitFor([&] { return editor->isCliped(); }, 30000));
    const QStringList first = editor->dataArr();
    ASSERT_EQ(first.size(), 3);
    QTest::mouseClick(editor->propertyView()->preBtn(), Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitFor([&] { return !editor->isCliped(); }));
    EXPECT_TRUE(editor->dataArr().isEmpty());

    chooseA4AndCut(editor);
    ASSERT_TRUE(UiTest::waitFor([&] { return editor->isCliped(); }, 30000));
    const QStringList again = editor->dataArr();
    ASSERT_EQ(again.size(), 3);
    for (const QString &name : first) {
        EXPECT_FALSE(again.contains(name));
        EXPECT_TRUE(QFileInfo::exists(PdfCut::pathForName(name)));
    }
    EXPECT_EQ(h.calls, 0);
}

TEST_F(GridCutEditor, UnusableFormatOrEmptySheetIsRefusedWithAMessage)
{
    GridCutHandOver h;
    PDFEditFormatVC editor;
    editor.setRepresentedObject(codedsheets::a4({0}));
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor, TestEnv::kPatienceMs));

    PDFFormatModel broken;
    broken.mmName = QStringLiteral("broken");
    broken.width = 100;
    broken.height = 100;
    editor.cropWithFormatModel(&broken);
    EXPECT_FALSE(editor.isCutting());
    EXPECT_TRUE(editor.formatView()->messageLabel()->isVisible());
    EXPECT_FALSE(editor.formatView()->messageLabel()->text().isEmpty());
    editor.cropWithFormatModel(nullptr);
    EXPECT_FALSE(editor.isCutting());

    // A one-page sheet with nothing printed gives no labels: the format
    // panel stays and says so.
    chooseA4AndCut(&editor);
    ASSERT_TRUE(UiTest::waitFor([&] { return !editor.isCutting(); }, 30000));
    EXPECT_FALSE(editor.isCliped());
    EXPECT_TRUE(editor.formatView()->messageLabel()->isVisible());
}

TEST_F(GridCutEditor, ClosingDuringTheCutStopsIt)
{
    GridCutHandOver h;
    auto *editor = new PDFEditFormatVC;
    editor->setRepresentedObject(codedsheets::a4({21, 21, 21, 21, 21, 21}));
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor, TestEnv::kPatienceMs));
    chooseA4AndCut(editor);
    EXPECT_TRUE(editor->isCutting());
    delete editor; // waits for the page being cut, then nothing more
    // Its queue is joined: no file can be written after this.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const QStringList left = QDir(PdfCut::tempFolder()).entryList(QDir::Files);
    EXPECT_LT(left.size(), 6 * 21);
}

// The labels cut from a sheet become a new tab (they come as pictures, with
// no document) whose label prints one page per ticked label through the
// print server: the pages come column by column, page by page, each showing
// the cell of the sheet it was cut from.
class GridCutPrint : public AppFixture {};

TEST_F(GridCutPrint, CutLabelsPrintOnePageEach)
{
    auto *editor = new PDFEditFormatVC;
    PDFWindowController window(editor);
    // The second sheet holds its first four labels, row by row.
    window.openDocument(codedsheets::a4({21, 4}),
                        [this](const QString &name, double w, double h, qint64 shape, qint64 gap, bool horizontal,
                               quint64 orientation, const std::shared_ptr<PdfDoc> &document,
                               const QStringList &contents, const std::shared_ptr<KVPaperInfo> &paper) {
                            tabs->showPdfByLabelName(name, w, h, shape, gap, horizontal, orientation, document,
                                                     contents, paper);
                        });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    chooseA4AndCut(editor);
    ASSERT_TRUE(UiTest::waitFor([&] { return editor->isCliped(); }, 30000));
    ASSERT_EQ(editor->dataArr().size(), 21 + 4);
    // Column by column on each sheet; the second sheet's columns end at
    // their first empty cell. The third label is left out.
    QList<int> expected;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 7; ++r)
            expected << codedsheets::codeOf(0, r, c);
    expected << codedsheets::codeOf(1, 0, 0) << codedsheets::codeOf(1, 1, 0) << codedsheets::codeOf(1, 0, 1)
             << codedsheets::codeOf(1, 0, 2);
    editor->thumbnails().at(2)->setIsSelected(false);
    expected.removeAt(2);
    QTest::mouseClick(editor->propertyView()->importBtn(), Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitFor([&] { return !window.isVisible(); }));

    ASSERT_EQ(tabs->documentCount(), 1);
    WdLabel *label = tabs->currentHomeVC()->editLabel();
    ASSERT_TRUE(label);
    ASSERT_EQ(label->maxPageNumber(), int(expected.size()));
    CupsTestServer server;
    ASSERT_NO_FATAL_FAILURE(usbqueue::connectUsbPrinterQueue(server));
    // The cut pictures are resampled to the printer's dots: a one-dot shift
    // of the squares' edges at most.
    ASSERT_NO_FATAL_FAILURE(usbqueue::expectEveryRecordPrintsAsItself(server, *label, 2 * 160));

    const QList<CupsTestServer::Job> jobs = server.capturedJobs();
    ASSERT_EQ(jobs.size(), 1);
    const auto printed = PdfDoc::openData(jobs.first().data);
    ASSERT_TRUE(printed.document);
    ASSERT_EQ(printed.document->pageCount(), int(expected.size()));
    QList<int> read;
    for (int n = 0; n < printed.document->pageCount(); ++n) {
        const QSizeF points = printed.document->pagePointSize(n);
        read << codedsheets::readCode(printed.document->render(n, (points * 4).toSize()));
    }
    EXPECT_EQ(read, expected);
    MenuHelper::shared().setConnectDevice(nullptr);
    server.stop();
}
