// The crop editor driven like a user on PDFs made here.
#include "pdfext/page/PdfDoc.h"
#include "pdfimport/PdfCutJobs.h"
#include "pdfimport/widgets/PDFEditClipVC.h"
#include "pdfimport/widgets/PDFLabelPropertyView.h"
#include "pdfimport/widgets/PDFWindowController.h"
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
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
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
