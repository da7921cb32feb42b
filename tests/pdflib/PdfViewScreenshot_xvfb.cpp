// The page-selection view on a real X server: two pages side by side, a
// selection on the left page with its eight handles, both pages dimmed
// around it and the right page's copy of it shaded.
#include "support/UiTest.h"
#include "support/pdf/PaintedPdf.h"

#include "pdflib/display/SelectionHandles.h"
#include "pdflib/pageview/SKPDFView.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

std::shared_ptr<PdfDoc> waybills()
{
    return paintedpdf::document(QPageSize(QSizeF(288, 432), QPageSize::Point), 4, [](QPainter &p, int page) {
        p.fillRect(QRectF(18, 18, 252, 40), Qt::black);
        for (int line = 0; line < 12; ++line)
            p.fillRect(QRectF(18, 80 + line * 22, 120 + (line * 37 + page * 11) % 130, 8), Qt::black);
        p.drawRect(QRectF(18, 360, 252, 54));
    });
}

int gray(QColor c) { return qGray(c.rgb()); }

} // namespace

TEST(PdfViewScreens, TwoPagesWithASelectionAndItsHandles)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    SKPDFView view;
    view.setDisplayMode(PDFView::DisplayMode::TwoUp);
    view.setScaleFactor(1.25);
    view.resize(820, 600);
    view.move(60, 60);
    view.setDocument(waybills());
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, TestEnv::kPatienceMs));
    ASSERT_EQ(view.displayedPageIndexRange(), (PDFView::PageRange{0, 2}));

    // Drag a selection over the address block of the left page.
    QWidget *port = view.viewport();
    auto at = [&](QPointF pagePoint, int page) { return view.convertPointFromPage(pagePoint, page).toPoint(); };
    QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, at(QPointF(30, 360), 0));
    QTest::mouseMove(port, at(QPointF(150, 250), 0));
    QTest::mouseMove(port, at(QPointF(240, 150), 0));
    QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, at(QPointF(240, 150), 0));
    const QRectF selection = view.currentSelectionRect();
    ASSERT_EQ(view.currentSelectionPageIndex(), 0);
    ASSERT_TRUE(UiTest::waitFor([&] { return !view.isRendering(); }));

    const QImage shot = UiTest::grabScreen(QStringLiteral("pdfview_two_pages_selection.png"));
    ASSERT_FALSE(shot.isNull());
    auto screen = [&](QPointF pagePoint, int page) { return shot.pixelColor(port->mapToGlobal(at(pagePoint, page))); };
    // White paper inside the selection; dimmed paper outside it on both pages.
    EXPECT_EQ(screen(QPointF(200, 290), 0), QColor(Qt::white));
    EXPECT_NEAR(gray(screen(QPointF(280, 100), 0)), 102, 6) << "60 % black over white";
    EXPECT_NEAR(gray(screen(QPointF(280, 100), 1)), 102, 6);
    // On the right page the selection's place is shaded too.
    EXPECT_NEAR(gray(screen(QPointF(200, 290), 1)), 179, 6) << "30 % black over white";
    // A handle in the highlight colour at every corner and edge middle (its
    // 1-pixel ring blends with the paper or the text under it).
    const QColor outline = *Color::selectionHighlightColor(true);
    for (const QPointF &handle : selectionHandlePoints(selection)) {
        const QPoint centre = port->mapToGlobal(at(handle, 0));
        const int radius = int(std::ceil(4 * 1.75 / 2 + 1));
        EXPECT_GT(UiTest::countPixels(shot, QRect(centre - QPoint(radius, radius), QSize(2 * radius, 2 * radius)),
                                      [&](QColor c) {
                                          return std::abs(c.red() - outline.red()) < 30
                                              && std::abs(c.green() - outline.green()) < 30
                                              && std::abs(c.blue() - outline.blue()) < 30;
                                      }),
                  2)
            << handle.x() << ", " << handle.y();
    }
}
