// The crop and grid-cut editors on a real X server: the crop panel with its
// rectangle, the sheet-format panel with a format chosen, then the cut
// labels with the label panel.
#include "pdf/PdfDoc.h"
#include "pdfimport/widgets/PDFEditClipVC.h"
#include "pdfimport/widgets/PDFImageView.h"
#include "pdfimport/widgets/PDFEditFormatVC.h"
#include "pdfimport/widgets/WdPDFClipView.h"
#include "pdfimport/widgets/PDFSelectedFormatView.h"
#include "pdfimport/widgets/PDFWindowController.h"
#include "panels/widgets/SLDownMenuView.h"
#include "support/TestEnv.h"
#include "support/pdf/PaintedPdf.h"
#include "support/UiTest.h"
#include "ui/PreNextBtn.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QGuiApplication>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Two A4 sheets with a printed mark in each label of the 21-label layout,
// the second sheet filled only in part.
std::shared_ptr<PdfDoc> sheets()
{
    // Both sheets are A4, and the callback paints page 0 and then page 1, so the page index is the
    // only thing that changes the drawing.
    return paintedpdf::document(QPageSize(QPageSize::A4), 2, [](QPainter &p, int page) {
        // The first sheet gets all 21 marks and the second only 8, so the second sheet fills row
        // by row to the middle of its third row (3 + 3 + 2).
        for (int i = 0; i < (page == 0 ? 21 : 8); ++i) {
            // Marks go three to a row: i % 3 picks the column, i / 3 picks the row, and 0.24
            // (72/300) turns the sums into page points. For example, i = 4 lands at ((85 + 780 +
            // 375) × 0.24, (179 + 450 + 225) × 0.24) = (297.6, 204.96).
            const QPointF c((85 + (i % 3) * 780 + 375) * 0.24, (179 + (i / 3) * 450 + 225) * 0.24);
            // Each mark is a 100 × 28 point bar centred on c. It is near-black on the first sheet
            // and blue on the second, so the two sheets differ in the screenshots.
            p.fillRect(QRectF(c - QPointF(50, 14), QSizeF(100, 28)), QColor(page ? "#1565C0" : "#202020"));
        }
    });
}

} // namespace

TEST(GridCutScreens, FormatChosenThenCutLabels)
{
    // Any Qt platform plugin other than xcb stops the test here.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    TestEnv::freshHome();
    Theme::apply(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    // The pointer is parked at a fixed screen spot so every grab finds it in the same place.
    QCursor::setPos(1590, 990);
    DzLanguage::setLanguage(QStringLiteral("en"));
    auto *editor = new PDFEditFormatVC;
    PDFWindowController window(editor);
    window.openDocument(sheets(), {});
    window.move(40, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    // Page pictures load after the window shows, and a grab taken while they are pending would
    // miss them.
    ASSERT_TRUE(UiTest::waitFor([&] { return !editor->picturesPending(); }, 10000));
    const QString letter = DzLanguage::stringForKey(QStringLiteral("每张US信纸最多30个标签(1英寸x2-5/8英寸)"));
    // The letter format is chosen first and then replaced by the A4 one. Each time, both the menu
    // title and the selected model are set, so the two agree.
    editor->formatView()->menuView()->setDefaulttitle(letter);
    editor->formatView()->setUpSelectedPdfFormatModelWithTitle(letter);
    const QString a4 = DzLanguage::stringForKey(QStringLiteral("每页A4纸最多21个标签(63.5*38.1毫米)"));
    editor->formatView()->menuView()->setDefaulttitle(a4);
    editor->formatView()->setUpSelectedPdfFormatModelWithTitle(a4);
    // This confirms the second choice took effect: the A4 format has three columns.
    ASSERT_EQ(editor->formatView()->selectedPdfFormatModel()->horizontalCount, 3);
    ASSERT_TRUE(UiTest::settle());
    EXPECT_FALSE(UiTest::grabScreen("grid-cut-format-en.png").isNull());

    QTest::mouseClick(editor->formatView()->nextBtn(), Qt::LeftButton);
    // Clicking Next starts the grid cut, and isCliped turns true only once the cut has finished,
    // which can take many seconds.
    ASSERT_TRUE(UiTest::waitFor([&] { return editor->isCliped(); }, 30000));
    // The count is 21 labels from the full first sheet plus 8 from the second. The second sheet's
    // cut stops at the first blank cell of each column: 3 in the first column, 3 in the second, 2
    // in the third.
    EXPECT_EQ(editor->dataArr().size(), 21 + 8);
    editor->segmentView()->rightClickAction();
    ASSERT_TRUE(UiTest::waitForAnimations());
    // The predicate pumps events itself, so queued picture loads arrive between checks.
    ASSERT_TRUE(UiTest::waitFor([&] { QCoreApplication::processEvents(); return !editor->picturesPending(); }, 20000));
    EXPECT_FALSE(UiTest::grabScreen("grid-cut-labels-en.png").isNull());
}

TEST(GridCutScreens, LabelStepShowsFirstAndLastLabel)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    Theme::apply(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    QCursor::setPos(1590, 990);
    // Each language gets its own fresh home and window, so settings from the first pass do not
    // reach the second.
    for (const char *language : {"en", "de"}) {
        SCOPED_TRACE(language);
        TestEnv::freshHome();
        DzLanguage::setLanguage(QString::fromLatin1(language));
        auto *editor = new PDFEditFormatVC;
        PDFWindowController window(editor);
        window.openDocument(sheets(), {});
        window.move(40, 40);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
        // Only the model is selected here, without the menu title; the screenshot is taken at the
        // label step.
        editor->formatView()->setUpSelectedPdfFormatModelWithTitle(
            DzLanguage::stringForKey(QStringLiteral("每页A4纸最多21个标签(63.5*38.1毫米)")));
        QTest::mouseClick(editor->formatView()->nextBtn(), Qt::LeftButton);
        ASSERT_TRUE(UiTest::waitFor([&] { return editor->isCliped(); }, 30000));
        // Both image views must hold a picture before the paper views are checked and the screen
        // is grabbed.
        ASSERT_TRUE(UiTest::waitFor([&] {
            return !editor->leftImageV()->pixmap().isNull() && !editor->rightImageV()->pixmap().isNull();
        }, 10000));
        EXPECT_TRUE(editor->paperView1()->isVisible());
        EXPECT_TRUE(editor->paperView2()->isVisible());
        ASSERT_TRUE(UiTest::settle());
        // The file name carries the language, so the two passes write separate screenshots.
        EXPECT_FALSE(UiTest::grabScreen(QStringLiteral("grid-cut-label-step-%1.png").arg(QLatin1String(language)))
                         .isNull());
    }
}

TEST(GridCutScreens, CropEditorWithItsRectangle)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    TestEnv::freshHome();
    Theme::apply(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    QCursor::setPos(1590, 990);
    DzLanguage::setLanguage(QStringLiteral("en"));
    auto *editor = new PDFEditClipVC;
    PDFWindowController window(editor);
    window.openDocument(sheets(), {});
    window.move(40, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    ASSERT_TRUE(UiTest::waitFor([&] { return !editor->picturesPending(); }, 10000));
    ASSERT_TRUE(UiTest::settle());
    PDFImageView *crop = editor->pdfClipView()->pdfImageView();
    // Page 0's picture must exist before pageRect and toWidget are used to place the drag.
    ASSERT_TRUE(UiTest::waitFor([&] { return crop->hasPagePicture(0); }, 10000));
    // The rectangle's lower-right corner dragged up and in.
    QWidget *port = crop->viewport();
    const QRectF page = crop->pageRect();
    // The press lands two page units inside the page's bottom-right corner, mapped into viewport
    // pixels.
    QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, crop->toWidget(page.bottomRight() - QPointF(2, 2)).toPoint());
    QTest::mouseMove(port, crop->toWidget(page.center() + QPointF(40, 40)).toPoint());
    // The release point differs from the last move, so the rectangle ends where the button is let
    // go.
    QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier,
                        crop->toWidget(page.center() + QPointF(60, 20)).toPoint());
    ASSERT_TRUE(UiTest::settle());
    const QImage shot = UiTest::grabScreen("crop-editor-rectangle-en.png");
    ASSERT_FALSE(shot.isNull());
    EXPECT_FALSE(editor->pdfClipView()->mainImageRect().isEmpty());

    // Extract pages: the rectangle's band over every page of the overview.
    QTest::mouseClick(editor->segmentView()->topRightView(), Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitForAnimations());
    // The predicate pumps events, so pictures still pending after the switch can arrive before the
    // grab.
    ASSERT_TRUE(UiTest::waitFor([&] { QCoreApplication::processEvents(); return !editor->picturesPending(); }, 20000));
    ASSERT_TRUE(UiTest::settle());
    EXPECT_FALSE(UiTest::grabScreen("crop-editor-extract-pages-en.png").isNull());
}
