#include "sheetlayout/widgets/WdPaperView.h"
#include "ui/ThemeSheet.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// A 60 × 40 mm sheet with one 2 × 1 row of cells of the given shape, shown at 4 points per mm.
std::unique_ptr<WdPaperView> sheetOf(qint64 shape)
{
    auto view = std::make_unique<WdPaperView>();
    view->resize(240, 160);
    view->setWidth(60);
    view->setHeight(40);
    view->setColumCount(2);
    view->setRowCount(1);
    view->setLeftMargin(2);
    view->setRightMargin(2);
    view->setTopMargin(2);
    view->setBottomMargin(2);
    view->setVerMargin(4);
    view->setHorMargin(0);
    view->setType(shape);
    view->setFocusingType(-1);
    view->reload();
    return view;
}

QColor at(QWidget &view, QWidget *cell, QPointF inCell)
{
    const QImage shot = view.grab().toImage();
    return shot.pixelColor(cell->mapTo(&view, inCell.toPoint()));
}

} // namespace

// Oval cells are white ellipses on the paper (not capsules); a record image covers them.
TEST(PaperView, OvalCellsShowAnEllipseUntilAnImageCoversIt)
{
    auto view = sheetOf(2);
    const QList<SLBaseView *> cells = view->cells();
    ASSERT_EQ(cells.size(), 2);
    auto *cell = qobject_cast<WdPaperLabelView *>(cells.first());
    ASSERT_NE(cell, nullptr);
    // Cell: 26 × 36 mm → 104 × 144 points.
    EXPECT_EQ(cell->size(), QSize(104, 144));
    ASSERT_NE(cell->ellipseView(), nullptr);
    EXPECT_EQ(cell->layer().cornerRadius, 0);

    const QPointF centre(52, 72);
    const QPointF corner(6, 6); // outside the ellipse, inside the cell
    EXPECT_EQ(at(*view, cell, centre), Theme::SheetCell.color());
    EXPECT_EQ(at(*view, cell, corner), Theme::SheetPaper.color());

    QImage black(26, 36, QImage::Format_RGB32);
    black.fill(Qt::black);
    view->setCellImages({black, black});
    EXPECT_FALSE(cell->ellipseView()->isVisible());
    EXPECT_EQ(at(*view, cell, centre), QColor(Qt::black));
    EXPECT_EQ(at(*view, cell, corner), QColor(Qt::black));
}

// The other shapes keep their filled cells: the corner of a rectangle is white.
TEST(PaperView, RectangleCellsAreFilled)
{
    for (qint64 shape : {0, 1}) {
        auto view = sheetOf(shape);
        auto *cell = qobject_cast<WdPaperLabelView *>(view->cells().first());
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->ellipseView(), nullptr) << shape;
        EXPECT_EQ(at(*view, cell, QPointF(52, 72)), Theme::SheetCell.color()) << shape;
        if (shape == 0)
            EXPECT_EQ(at(*view, cell, QPointF(6, 6)), Theme::SheetCell.color());
    }
}
