// The crop editor driven like a user on PDFs made here.
#include "pdfext/page/PdfDoc.h"
#include "pdfimport/PdfCutJobs.h"
#include "pdfimport/widgets/PDFEditClipVC.h"
#include "pdfimport/widgets/PDFLabelPropertyView.h"
#include "pdfimport/widgets/PDFWindowController.h"
#include "pdfimport/widgets/WdPDFClipView.h"
#include "support/TestEnv.h"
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
