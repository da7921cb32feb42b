/*
 * Checks two functions. PDFView::displayedPageIndexRange turns a page count, display mode, book
 * flag and current page into the first index and count of the pages shown.
 * PDFView::physicalScaleRatio compares a screen's width in millimetres with its width in pixels.
 */
#include "pdflib/display/PdfViewExt.h"

#include <gtest/gtest.h>

using PDFView::DisplayMode;
using PDFView::PageRange;

// In TwoUp the pages pair as (0,1), (2,3), (4), so current 3 shows {2, 2} and current 4 shows {4,
// 1}. As a book, page 0 stands alone and pairs start at odd pages, so current 2 shows {1, 2}, and
// with two pages current 1 shows {1, 1}. Continuous modes show every page.
TEST(PdfViewRange, PagesShownByModeBookAndCurrentPage)
{
    struct Case {
        DisplayMode mode;
        bool book;
        int pages, current;
        PageRange range;
    } cases[] = {
        {DisplayMode::TwoUp, false, 5, 0, {0, 2}},
        {DisplayMode::TwoUp, false, 1, 0, {0, 1}},
        {DisplayMode::TwoUp, false, 5, 3, {2, 2}},
        {DisplayMode::TwoUp, false, 5, 4, {4, 1}},
        {DisplayMode::TwoUp, true, 5, 0, {0, 1}},
        {DisplayMode::TwoUp, true, 5, 1, {1, 2}},
        {DisplayMode::TwoUp, true, 2, 1, {1, 1}},
        {DisplayMode::TwoUp, true, 5, 2, {1, 2}},
        {DisplayMode::SinglePage, false, 5, 3, {3, 1}},
        {DisplayMode::SinglePageContinuous, false, 5, 3, {0, 5}},
        {DisplayMode::TwoUpContinuous, true, 5, 3, {0, 5}},
        // No pages at all; a current page past the end is the last page.
        {DisplayMode::TwoUp, false, 0, 0, {0, 0}},
        {DisplayMode::SinglePageContinuous, false, 0, 0, {0, 0}},
        {DisplayMode::SinglePage, false, 3, 7, {2, 1}},
    };
    for (const Case &c : cases) {
        const PageRange range = PDFView::displayedPageIndexRange(c.pages, c.mode, c.book, c.current);
        EXPECT_EQ(range, c.range) << int(c.mode) << " book " << c.book << " pages " << c.pages << " current "
                                  << c.current << ": (" << range.first << ", " << range.count << ")";
    }
    // One past the range is not shown.
    EXPECT_FALSE((PageRange{2, 2}).contains(4));
    EXPECT_TRUE((PageRange{2, 2}).contains(3));
}

TEST(PdfViewRange, PhysicalScaleRatioAndScreensWithoutASize)
{
    // 508 mm across 1920 pixels is 96 pixels an inch: a point shows at 3/4 of its size.
    EXPECT_NEAR(PDFView::physicalScaleRatio(QSizeF(508, 285.75), 1920), 0.75, 1e-6);
    // Zero millimetres across, or zero pixels across, gives the ratio 1.
    EXPECT_EQ(PDFView::physicalScaleRatio(QSizeF(0, 0), 1920), 1.0);
    EXPECT_EQ(PDFView::physicalScaleRatio(QSizeF(0, 200), 1920), 1.0);
    EXPECT_EQ(PDFView::physicalScaleRatio(QSizeF(300, 200), 0), 1.0);
}
