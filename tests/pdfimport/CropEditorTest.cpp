// The crop editor driven like a user on PDFs made here.
#include "pdf/PdfDoc.h"
#include "pdfimport/PdfCutJobs.h"
#include "pdfimport/SKThumbnail.h"
#include "pdfimport/widgets/PDFEditClipVC.h"
#include "pdfimport/widgets/PDFImageView.h"
#include "pdfimport/widgets/PDFLabelPropertyView.h"
#include "pdfimport/widgets/PDFWindowController.h"
#include "pdfimport/widgets/SKOverviewView.h"
#include "pdfimport/widgets/WdPDFClipView.h"
#include "support/TestEnv.h"
#include "support/pdf/MiniPdf.h"
#include "support/pdf/PaintedPdf.h"
#include "support/UiTest.h"
#include "ui/PreNextBtn.h"
#include "util/DzLanguage.h"

#include <QImageReader>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

std::shared_ptr<PdfDoc> pagesOf(const QSizeF &points, int count)
{
    auto opened = paintedpdf::open(QPageSize(points, QPageSize::Point), count, [](QPainter &p, int i) {
        p.fillRect(QRectF(20, 20, 40 + 10 * i, 30), Qt::black);
    });
    EXPECT_TRUE(opened.document) << opened.error.message().toStdString();
    return opened.document;
}

struct HandOver {
    int calls = 0;
    QStringList contents;
    QSizeF size;
    quint64 orientation = 99;
};

// Opens the editor on the pages, presses Next without touching the
// rectangle, optionally unticks labels, imports, and returns the hand-over.
HandOver cutAndImport(const std::shared_ptr<PdfDoc> &doc, const QList<int> &untick = {})
{
    HandOver h;
    auto *editor = new PDFEditClipVC;
    PDFWindowController window(editor);
    window.openDocument(doc, [&h](const QString &, double w, double hgt, qint64, qint64, bool, quint64 orientation,
                                  const std::shared_ptr<PdfDoc> &, const QStringList &contents,
                                  const std::shared_ptr<KVPaperInfo> &) {
        ++h.calls;
        h.contents = contents;
        h.size = QSizeF(w, hgt);
        h.orientation = orientation;
    });
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    QTest::mouseClick(editor->pdfClipView()->nextBtn(), Qt::LeftButton);
    EXPECT_TRUE(UiTest::waitFor([&] { return editor->isCliped(); }, 30000));
    if (!editor->isCliped())
        return h;
    for (int i : untick)
        editor->thumbnails().at(i)->setIsSelected(false);
    QTest::mouseClick(editor->propertyView()->importBtn(), Qt::LeftButton);
    QTest::mouseClick(editor->propertyView()->importBtn(), Qt::LeftButton);
    EXPECT_TRUE(UiTest::waitFor([&] { return !window.isVisible(); }));
    return h;
}

} // namespace

TEST(CropEditor, UntouchedRectangleImportsWholePages)
{
    DzLanguage::setLanguage(QStringLiteral("en"));
    struct Case {
        const char *what;
        QSizeF page;
        QSizeF label;
    };
    const Case cases[] = {
        {"A4", {595, 842}, {100, 150}},
        {"US letter", {612, 792}, {100, 150}},
        {"4 x 6 in", {288, 432}, {100, 150}},
        {"A4 landscape", {842, 595}, {150, 100}},
    };
    for (const Case &c : cases) {
        TestEnv::freshHome();
        const HandOver h = cutAndImport(pagesOf(c.page, 2));
        EXPECT_EQ(h.calls, 1) << c.what;
        ASSERT_EQ(h.contents.size(), 2) << c.what;
        EXPECT_EQ(h.size, c.label) << c.what;
        EXPECT_EQ(h.orientation, 0u) << c.what;
        for (const QString &name : h.contents) {
            QImageReader reader(PdfCut::pathForName(name));
            EXPECT_EQ(reader.format(), "png") << c.what;
            EXPECT_EQ(reader.size(), PdfCut::cropPageSize(c.page)) << c.what;
        }
    }
}

TEST(CropEditor, UntickedPagesStayOut)
{
    TestEnv::freshHome();
    DzLanguage::setLanguage(QStringLiteral("en"));
    const HandOver h = cutAndImport(pagesOf(QSizeF(288, 432), 3), {1});
    ASSERT_EQ(h.contents.size(), 2);
    EXPECT_TRUE(h.contents[0].endsWith(QLatin1String(":1")));
    EXPECT_TRUE(h.contents[1].endsWith(QLatin1String(":3")));
}

// The synchronous whole-page cut: every page at 2480 on its longer side,
// appended to the names already there, written where the import reads them;
// nothing of the editor's cut steps (no labels, no panel) follows.
TEST(CropEditor, PageCropWritesEveryPageWholeOnTheCallingThread)
{
    TestEnv::freshHome();
    const auto doc = paintedpdf::document(QPageSize(QSizeF(200, 400), QPageSize::Point), 3, [](QPainter &p, int i) {
        p.fillRect(QRectF(20 + 60 * i, 100, 40, 40), Qt::black);
    });
    ASSERT_TRUE(doc);
    PDFEditClipVC editor;
    editor.setRepresentedObject(doc);
    editor.dataArr() << QStringLiteral("earlier");
    const SKThumbnailList pages = editor.thumbnails();

    const PdfCut::Result result = editor.pageCrop();
    EXPECT_FALSE(result.failed);
    EXPECT_TRUE(result.skippedPages.isEmpty());
    ASSERT_EQ(result.names.size(), 3);
    EXPECT_EQ(editor.dataArr(), QStringList{QStringLiteral("earlier")} + result.names);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(result.names[i].startsWith(QStringLiteral("PDF TEMP IMAGE INDEX")));
        EXPECT_TRUE(result.names[i].endsWith(QStringLiteral(":%1").arg(i + 1)));
        const QImage picture(PdfCut::pathForName(result.names[i]));
        ASSERT_EQ(picture.size(), QSize(1240, 2480));
        // The whole page at 6.2 pixels a point: this page's square, no other.
        for (int j = 0; j < 3; ++j) {
            const QPoint centre = QPointF((40 + 60 * j) * 6.2, 120 * 6.2).toPoint();
            EXPECT_EQ(qGray(picture.pixel(centre)) < 64, i == j) << "square " << j;
        }
    }
    EXPECT_FALSE(editor.isCliped());
    EXPECT_FALSE(editor.propertyView());
    EXPECT_EQ(editor.thumbnails(), pages);
}

// A page that opens but cannot be drawn at the cut's size is left out and
// named by both cuts; the pages around it are cut.
TEST(CropEditor, PageAndCropCutsLeaveOutAPageThatCannotBeDrawn)
{
    TestEnv::freshHome();
    MiniPdf::Document file;
    file.pages = {MiniPdf::Page{}, MiniPdf::Page{QSizeF(5000, 1)}, MiniPdf::Page{}};
    const auto opened = PdfDoc::openData(MiniPdf::write(file));
    ASSERT_TRUE(opened.document) << opened.error.message().toStdString();
    PDFEditClipVC editor;
    editor.setRepresentedObject(opened.document);

    const PdfCut::Result result = editor.pageCrop();
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(result.skippedPages, QList<int>{2});
    ASSERT_EQ(result.names.size(), 2);
    EXPECT_TRUE(result.names[0].endsWith(QStringLiteral(":1")));
    EXPECT_TRUE(result.names[1].endsWith(QStringLiteral(":3")));
    EXPECT_EQ(editor.dataArr(), result.names);
    for (const QString &name : result.names)
        EXPECT_EQ(QImage(PdfCut::pathForName(name)).size(), QSize(1916, 2480));

    // The crop cut leaves the same page out, and writes no blank part for it.
    const PdfCut::Result crop = PdfCut::cropCut(*opened.document, QRectF(0, 0, 100, 100), 200);
    EXPECT_FALSE(crop.failed);
    EXPECT_EQ(crop.skippedPages, QList<int>{2});
    ASSERT_EQ(crop.names.size(), 2);
    EXPECT_TRUE(crop.names[0].endsWith(QStringLiteral(":1")));
    EXPECT_TRUE(crop.names[1].endsWith(QStringLiteral(":3")));
}

// "Extract pages" of the crop editor: over every page picture of the
// overview the crop rectangle's band lies on that page, at the place the
// rectangle has on the crop panel's page (drawn there with the mouse).
TEST(CropEditor, ExtractPagesBandLiesOverItsPage)
{
    TestEnv::freshHome();
    DzLanguage::setLanguage(QStringLiteral("en"));
    // A4 pages: narrower in the overview's item than its picture area.
    const auto doc = pagesOf(QSizeF(595, 842), 4);
    auto *editor = new PDFEditClipVC;
    PDFWindowController window(editor);
    window.openDocument(doc, {});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    PDFImageView *crop = editor->pdfClipView()->pdfImageView();
    ASSERT_TRUE(UiTest::waitFor([&] { return crop->hasPagePicture(0); }, 10000));
    // The lower-right corner dragged in to the middle of the page.
    const QRectF page = crop->pageRect();
    QWidget *port = crop->viewport();
    QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, crop->toWidget(page.bottomRight() - QPointF(2, 2)).toPoint());
    QTest::mouseMove(port, crop->toWidget(page.center() + QPointF(10, 10)).toPoint());
    QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, crop->toWidget(page.center()).toPoint());
    const QRectF selection = crop->selectionRect();
    ASSERT_LT(selection.width(), page.width() * 0.6);

    QTest::mouseClick(editor->segmentView()->topRightView(), Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitForAnimations());
    SKOverviewView *overview = editor->overviewView();
    ASSERT_TRUE(overview);
    ASSERT_TRUE(UiTest::waitFor([&] {
        QCoreApplication::processEvents();
        return !editor->picturesPending() && !editor->thumbnails().first()->currentImage().isNull();
    }, 20000));
    const QImage shot = overview->viewport()->grab().toImage();
    const auto band = [](QColor c) {
        return std::abs(c.red() - 0x67) < 24 && std::abs(c.green() - 0xDC) < 24 && std::abs(c.blue() - 0xFF) < 24;
    };
    int checked = 0;
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        const QRect item = overview->itemRect(row);
        if (!shot.rect().contains(item))
            continue;
        SKThumbnail *thumbnail = editor->thumbnails().at(row).get();
        const QRectF area = SKThumbnailView::imageRect(QSizeF(item.size()), thumbnail);
        const QRectF picture =
            ThumbnailLayout::fittedRect(area, thumbnail->currentImage().size()).translated(item.topLeft());
        // The band's frame: its pixels, with the room up to the next items.
        QRect frame;
        const QRect around = item.adjusted(-6, -6, 6, 6).intersected(shot.rect());
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x)
                if (band(shot.pixelColor(x, y)))
                    frame = frame.united(QRect(x, y, 1, 1));
        ASSERT_FALSE(frame.isEmpty());
        EXPECT_TRUE(picture.adjusted(-1, -1, 1, 1).contains(QRectF(frame)))
            << "band " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height() << " page "
            << picture.x() << "," << picture.y() << " " << picture.width() << "x" << picture.height();
        // At the rectangle's place on the page, scaled to the picture.
        const double s = picture.width() / editor->pdfClipView()->mainImageRect().width();
        EXPECT_NEAR(frame.left(), picture.left() + selection.left() * s, 1.5);
        EXPECT_NEAR(frame.top(), picture.top() + selection.top() * s, 1.5);
        EXPECT_NEAR(frame.right() + 1, picture.left() + selection.right() * s, 1.5);
        EXPECT_NEAR(frame.bottom() + 1, picture.top() + selection.bottom() * s, 1.5);
        ++checked;
    }
    EXPECT_GE(checked, 2);
}
