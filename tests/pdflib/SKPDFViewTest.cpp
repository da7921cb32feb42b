#include "support/pdf/PdfFiles.h"
#include "support/ExpectRect.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"

#include "pdflib/notes/ShapeNotes.h"
#include "pdf/PdfDoc.h"
#include "pdflib/pageview/SKPDFView.h"

#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace SelectionDrag;

TEST(SelectionDrag, EdgesGrabbedByAPress)
{
    // Page space, bottom-up: y = 100 is the bottom edge, 200 the top edge.
    const QRectF r(100, 100, 200, 100);
    struct Case {
        QPointF point;
        int edges;
    } cases[] = {
        {{300, 100}, Right | Bottom}, {{302, 203}, Right | Top},   {{97, 98}, Left | Bottom},
        {{100, 200}, Left | Top},     {{303, 150}, Right},         {{200, 97}, Bottom},
        {{200, 203}, Top},            {{98, 150}, Left},
        // Inside but on no handle: a move. Outside the margin: nothing.
        {{200, 150}, 0},              {{150, 180}, 0},             {{305, 150}, 0},
        {{200, 95}, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(edgesAtPoint(c.point, r, 4), c.edges) << c.point.x() << ", " << c.point.y();
    // A rectangle smaller than the margin: the corner test comes first.
    EXPECT_EQ(edgesAtPoint(QPointF(11, 10), QRectF(10, 10, 2, 2), 4), Right | Bottom);
}

TEST(SelectionDrag, DraggedRectanglesTurnOverStaySquareAndStayOnThePage)
{
    const QRectF box(0, 0, 600, 800);
    const QRectF start(100, 100, 200, 100);
    struct Case {
        int edges;
        QPointF delta;
        bool square;
        QRectF result;
        const char *what;
    } cases[] = {
        {0, {30, -20}, false, {130, 80, 200, 100}, "moved"},
        {Right, {50, 70}, false, {100, 100, 250, 100}, "the right edge only"},
        {Left | Top, {-20, 30}, false, {80, 100, 220, 130}, "the top-left corner"},
        {Right | Bottom, {-260, 150}, false, {40, 200, 60, 50}, "turned over past both fixed edges"},
        {Right | Top, {50, 10}, true, {100, 100, 250, 250}, "square from the wider side"},
        {Right | Top, {10, 150}, true, {100, 100, 250, 250}, "square from the taller side"},
        {Top, {70, 20}, true, {100, 100, 120, 120}, "an edge grab takes its own side"},
        {Left | Top, {-200, 10}, true, {0, 100, 300, 300}, "square stopped at the page's left edge"},
        {Left | Bottom, {-200, -30}, true, {100, 0, 200, 200}, "square stopped at the page's bottom edge"},
        {Right | Top, {500, 0}, true, {100, 100, 500, 500}, "square stopped at the page's right edge"},
        {0, {-150, 0}, false, {0, 100, 150, 100}, "moved past the edge: cut to the page"},
        {Right, {-200, 0}, false, {100, 100, 0, 100}, "dragged to no width"},
    };
    for (const Case &c : cases) {
        const QRectF r = draggedRect(start, c.edges, c.delta, c.square, box);
        expectRect(r, c.result, 1e-9, c.what);
        EXPECT_TRUE(box.contains(r) || r.isEmpty()) << c.what;
        if (c.square)
            EXPECT_EQ(r.width(), r.height()) << c.what;
    }
}

namespace {

class SKPDFViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        view.resize(400, 400);
        view.setDocument(PdfDoc::openData(PdfFiles::numberedPages(3)).document);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, TestEnv::kPatienceMs));
    }

    QPoint at(QPointF pagePoint, int page) const { return view.convertPointFromPage(pagePoint, page).toPoint(); }

    // Press, move and release as a user does, at page points of one page.
    void drag(QPointF from, QPointF to, int page, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *port = view.viewport();
        QTest::mousePress(port, Qt::LeftButton, modifiers, at(from, page));
        const QPointF middle = (from + to) / 2;
        QTest::mouseEvent(QTest::MouseMove, port, Qt::NoButton, modifiers, at(middle, page));
        QTest::mouseEvent(QTest::MouseMove, port, Qt::NoButton, modifiers, at(to, page));
        QTest::mouseRelease(port, Qt::LeftButton, modifiers, at(to, page));
    }

    SKPDFView view;
};

} // namespace

TEST_F(SKPDFViewTest, DragOutMoveResizeSquareAndMoveToAnotherPage)
{
    EXPECT_EQ(view.currentSelectionPageIndex(), -1);
    // Drag out from the top-left corner down to the right (page space is bottom-up).
    drag(QPointF(50, 250), QPointF(150, 150), 0);
    EXPECT_EQ(view.currentSelectionPageIndex(), 0);
    expectRect(view.currentSelectionRect(), QRectF(50, 150, 100, 100), 1, "dragged out");

    // Move it from its middle.
    drag(QPointF(100, 200), QPointF(120, 180), 0);
    expectRect(view.currentSelectionRect(), QRectF(70, 130, 100, 100), 1, "moved");

    // Resize by the top-right corner with Shift, far to the right: a square
    // that stops at the top of the page.
    drag(QPointF(170, 230), QPointF(280, 240), 0, Qt::ShiftModifier);
    const QRectF square = view.currentSelectionRect();
    expectRect(square, QRectF(70, 130, 170, 170), 1, "square");
    EXPECT_EQ(square.width(), square.height());
    EXPECT_LE(square.y() + square.height(), 300);

    // A click inside the rectangle's place on the next page takes it there.
    view.goToPage(1);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at(QPointF(150, 200), 1));
    EXPECT_EQ(view.currentSelectionPageIndex(), 1);
    EXPECT_EQ(view.currentSelectionRect(), square);

    // A click outside it starts a new rectangle that stays empty: no selection.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at(QPointF(20, 20), 1));
    EXPECT_EQ(view.currentSelectionPageIndex(), -1);
    EXPECT_TRUE(view.currentSelectionRect().isEmpty());
}

TEST_F(SKPDFViewTest, ResizingNeverLeavesThePage)
{
    drag(QPointF(50, 250), QPointF(150, 150), 0);
    // The bottom-right corner dragged far out of the page, beyond the view.
    QWidget *port = view.viewport();
    QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, at(QPointF(150, 150), 0));
    QTest::mouseMove(port, at(QPointF(250, 100), 0));
    QTest::mouseMove(port, QPoint(port->width() - 1, port->height() - 1) + QPoint(300, 300));
    QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, QPoint(port->width() + 300, port->height() + 300));
    const QRectF r = view.currentSelectionRect();
    expectRect(r, QRectF(50, 0, 250, 250), 1, "held at the page's right and bottom edges");
    EXPECT_EQ(view.currentSelectionPageIndex(), 0);
}

TEST_F(SKPDFViewTest, SelectionSetDirectlyAndRewind)
{
    view.setCurrentSelectionRect(QRectF(10, 10, 50, 60));
    EXPECT_EQ(view.currentSelectionPageIndex(), 0) << "the current page";
    view.setCurrentSelectionPage(2);
    EXPECT_EQ(view.currentSelectionRect(), QRectF(10, 10, 50, 60));
    EXPECT_EQ(view.currentSelectionPage(), view.page(2));
    view.setCurrentSelectionPage(-1);
    EXPECT_EQ(view.currentSelectionPageIndex(), -1);
    EXPECT_TRUE(view.currentSelectionRect().isEmpty());
    // An empty selection moved to a page covers the whole page.
    view.setCurrentSelectionPage(1);
    EXPECT_EQ(view.currentSelectionRect(), QRectF(0, 0, 300, 300));
    view.setCurrentSelectionRect(QRectF());
    EXPECT_EQ(view.currentSelectionPageIndex(), -1);

    view.goToPage(1);
    view.setNeedsRewind(true);
    EXPECT_TRUE(view.needsRewind());
    view.goToPage(2);
    ASSERT_TRUE(UiTest::waitFor([&] { return !view.needsRewind(); }));
    EXPECT_EQ(view.currentPageIndex(), 1);
}

// The note being dragged is outlined in black, one view point wide along
// the inside of its bounds, whatever the scale and however its bounds fall
// between the screen's pixels.
TEST_F(SKPDFViewTest, DraggedNoteIsOutlinedOneUnitWide)
{
    EXPECT_FALSE(view.highlightAnnotation());
    std::shared_ptr<Note> note = SquareNote::initVareNoteWithBounds(QRectF(40.3, 180.6, 100.45, 60.2));
    note->setPage(view.page(0));
    const auto outlined = [&] {
        QImage image(view.viewport()->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        view.drawDragHighlightInContext(painter);
        painter.end();
        return image;
    };
    EXPECT_EQ(PdfFiles::darkArea(outlined()), QRect()) << "nothing is highlighted";
    view.setHighlightAnnotation(note);
    EXPECT_EQ(view.highlightAnnotation(), note);
    for (const double scale : {1.0, 1.37, 2.0}) {
        SCOPED_TRACE(scale);
        view.setScaleFactor(scale);
        view.goToPage(0);
        const QImage image = outlined();
        // The outline lies on the note's bounds rounded to pixels.
        const QRect expected = view.convertRectFromPage(note->bounds(), 0).toRect();
        const QRect drawn = PdfFiles::darkArea(image);
        EXPECT_LE(std::abs(drawn.left() - expected.left()), 1);
        EXPECT_LE(std::abs(drawn.right() - expected.right()), 1);
        EXPECT_LE(std::abs(drawn.top() - expected.top()), 1);
        EXPECT_LE(std::abs(drawn.bottom() - expected.bottom()), 1);
        // Each side is one pixel of pure black, nothing grey beside it.
        const int midY = drawn.center().y(), midX = drawn.center().x();
        for (const auto &[what, line] : {std::pair{"across the left side", QRect(drawn.left() - 2, midY, 5, 1)},
                                         std::pair{"across the right side", QRect(drawn.right() - 2, midY, 5, 1)},
                                         std::pair{"across the top", QRect(midX, drawn.top() - 2, 1, 5)},
                                         std::pair{"across the bottom", QRect(midX, drawn.bottom() - 2, 1, 5)}}) {
            int black = 0, grey = 0;
            for (int y = line.top(); y <= line.bottom(); ++y)
                for (int x = line.left(); x <= line.right(); ++x) {
                    const int g = qGray(image.pixel(x, y));
                    black += g == 0;
                    grey += g > 0 && g < 255;
                }
            EXPECT_EQ(black, 1) << what;
            EXPECT_EQ(grey, 0) << what;
        }
    }
    view.setHighlightAnnotation(nullptr);
    EXPECT_EQ(PdfFiles::darkArea(outlined()), QRect());
}
