// The crop panel, its selection view (which shows the page) and the preview
// overlay, driven with the mouse like a user over a 401 × 568 point page.
#include "support/ExpectRect.h"
#include "support/UiTest.h"
#include "support/pdf/PaintedPdf.h"

#include "context/MenuHelper.h"
#include "pdf/PdfDoc.h"
#include "pdfimport/CropNotices.h"
#include "pdfimport/SKTRectangle.h"
#include "pdfimport/widgets/PDFClipMaskView.h"
#include "pdfimport/widgets/PDFImageView.h"
#include "pdfimport/widgets/WdPDFClipView.h"
#include "platform/NotificationCenter.h"
#include "ui/PreNextBtn.h"
#include "util/DzLanguage.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A white page with a black square in its top-left corner.
std::shared_ptr<PdfDoc> page401x568()
{
    static const std::shared_ptr<PdfDoc> document =
        paintedpdf::document(QPageSize(QSizeF(401, 568), QPageSize::Point), 1,
                             [](QPainter &p, int) { p.fillRect(QRectF(0, 0, 40, 40), Qt::black); });
    return document;
}

class CropViews : public ::testing::Test {
protected:
    void SetUp() override
    {
        DzLanguage::setLanguage(QStringLiteral("en"));
        MenuHelper::shared().setAppLanguage(QStringLiteral("en"));
        MenuHelper::shared().setClipMainImageRect({});
        MenuHelper::shared().setSelectionImageRect({});
        token = NotificationCenter::shared().addObserver(
            QString::fromLatin1(CropNotices::kClipBoundsChange), [this](const Notification &n) {
                const auto r = CropNotices::clipBounds(n);
                ASSERT_TRUE(r.has_value());
                notices << *r;
            });
    }
    void TearDown() override { NotificationCenter::shared().removeObserver(token); }

    // Presses, moves through the points and releases, at view points, on
    // the view's page area as the pointer would.
    void drag(PDFImageView *view, const QList<QPointF> &path)
    {
        QWidget *port = view->viewport();
        auto at = [&](QPointF p) { return view->toWidget(p).toPoint(); };
        QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, at(path.first()));
        for (qsizetype i = 1; i < path.size(); ++i)
            QTest::mouseMove(port, at(path[i]));
        QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, at(path.last()));
    }
    // The view point under the whole widget pixel nearest `p`.
    static QPointF snapped(PDFImageView *view, QPointF p)
    {
        return view->toView(QPointF(view->toWidget(p).toPoint()));
    }

    NotificationCenter::Token token = 0;
    QList<QRectF> notices;
};

} // namespace

TEST_F(CropViews, PageIsPlacedAndTheWholePageReported)
{
    WdPDFClipView panel;
    panel.show();
    notices.clear();
    panel.setUpViewWithDocument(page401x568());

    expectRect(MenuHelper::shared().clipMainImageRect(), QRectF(30.24, 0, 296.51, 420), 0.005, "picture");
    expectRect(panel.pdfImageView()->frame(), QRectF(52.24, 59.5, 300.51, 424), 0.005, "selection view");
    ASSERT_FALSE(notices.isEmpty());
    expectRect(notices.first(), QRectF(1, 1, 297.51, 421), 0.005, "first report");
    // The widget covers its exact frame in whole pixels, and shows the page
    // exactly under the rectangle as it starts.
    PDFImageView *view = panel.pdfImageView();
    EXPECT_TRUE(QRectF(view->geometry()).contains(view->frame()));
    expectRect(view->pageRect(), view->creatingGraphic()->bounds(), 1e-9, "page under the rectangle");
    EXPECT_EQ(view->document(), page401x568());
    EXPECT_EQ(view->displayedPageIndexRange(), (PDFView::PageRange{0, 1}));
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);
    // The page's picture arrives: its black corner at the page's corner.
    ASSERT_TRUE(UiTest::waitFor([&] { return view->hasPagePicture(0); }, 10000));
    const QImage shown = view->grab().toImage();
    const QPointF corner = view->toWidget(view->pageRect().topLeft() + QPointF(16, 16));
    EXPECT_LT(qGray(shown.pixel(corner.toPoint())), 60);
    const QPointF middle = view->toWidget(view->pageRect().center());
    EXPECT_GT(qGray(shown.pixel(middle.toPoint())), 200);

    EXPECT_EQ(panel.findChild<QLabel *>(QStringLiteral("titleLabel"))->text(), QStringLiteral("Select the area to crop"));
    EXPECT_FALSE(panel.preBtn()->isEnabled());
    int next = 0;
    panel.setNextActionCallBack([&] { ++next; });
    QTest::mouseClick(panel.nextBtn(), Qt::LeftButton);
    EXPECT_EQ(next, 1);
    // Both buttons sit 18 from the bottom, 12 apart, next 18 from the right.
    EXPECT_EQ(panel.nextBtn()->geometry().right() + 1, panel.width() - 18);
    EXPECT_EQ(panel.nextBtn()->geometry().bottom() + 1, panel.height() - 18);
    EXPECT_EQ(panel.preBtn()->geometry().right() + 1, panel.nextBtn()->x() - 12);
}

TEST_F(CropViews, DraggingCornersAndTheMiddleReportsTheFinalRectangle)
{
    WdPDFClipView panel;
    panel.show();
    panel.setUpViewWithDocument(page401x568());
    PDFImageView *view = panel.pdfImageView();
    SKTRectangle *graphic = view->creatingGraphic();
    const QSizeF content = view->bounds().size();

    // Lower-right corner inwards.
    notices.clear();
    const QPointF corner(2 + 296.51, 2 + 420);
    const QPointF target = snapped(view, QPointF(200, 260));
    drag(view, {corner - QPointF(3, 3), QPointF(240, 330), target});
    ASSERT_FALSE(notices.isEmpty());
    expectRect(graphic->bounds(), QRectF(2, 2, target.x() - 2, target.y() - 2), 1e-9, "resized");
    expectRect(notices.last(), view->selectionRect(), 1e-9, "last report");
    expectRect(notices.last(), QRectF(1, 1, target.x() - 1, target.y() - 1), 1e-9, "report form");

    // The middle, down and right: moved by the pointer's travel.
    notices.clear();
    const QRectF before = graphic->bounds();
    const QPointF press = snapped(view, before.center());
    const QPointF release = snapped(view, before.center() + QPointF(40, 60));
    drag(view, {press, press + QPointF(10, 10), release});
    expectRect(graphic->bounds(), before.translated(release - press), 1e-9, "moved");
    ASSERT_FALSE(notices.isEmpty());
    expectRect(notices.last(), view->selectionRect(), 1e-9, "move report");

    // Far past the lower right: stops 4 inside the view.
    drag(view, {snapped(view, graphic->bounds().center()), QPointF(290, 410), QPointF(299, 423)});
    EXPECT_NEAR(graphic->bounds().right(), content.width() - 4, 1e-9);
    EXPECT_NEAR(graphic->bounds().bottom(), content.height() - 4, 1e-9);

    // Lower right dragged above and left of the upper left: turns around.
    const QRectF turned = graphic->bounds();
    const QPointF far = snapped(view, turned.topLeft() - QPointF(30, 40));
    drag(view, {turned.bottomRight() - QPointF(2, 2), turned.center(), far});
    expectRect(graphic->bounds(), QRectF(far, turned.topLeft()), 1e-9, "turned");
}

TEST_F(CropViews, PressesThatDoNotDragPostNothing)
{
    WdPDFClipView panel;
    panel.show();
    panel.setUpViewWithDocument(page401x568());
    PDFImageView *view = panel.pdfImageView();
    view->creatingGraphic()->setBounds(QRectF(60, 80, 120, 150));
    const QRectF start = view->creatingGraphic()->bounds();

    struct Case {
        const char *what;
        QList<QPointF> path;
        bool selectedAfter;
    };
    const Case cases[] = {
        {"released after a 1-point move", {{120, 150}, {121, 151}, {121, 151}}, true},
        {"press outside the drawing bounds", {{20, 20}, {100, 100}, {100, 100}}, false},
        // In the corner's hit square but beyond the 5.25 margin.
        {"press 20 outside a corner", {{40, 60}, {70, 90}, {70, 90}}, false},
        {"press in the margin off the corners", {{120, 76}, {130, 100}, {130, 100}}, false},
    };
    for (const Case &c : cases) {
        notices.clear();
        drag(view, c.path);
        EXPECT_TRUE(notices.isEmpty()) << c.what;
        EXPECT_EQ(view->creatingGraphic()->bounds(), start) << c.what;
        EXPECT_EQ(view->graphicIsSelected(), c.selectedAfter) << c.what;
    }
}

TEST_F(CropViews, SmallRectangleIsResizedNeverMoved)
{
    WdPDFClipView panel;
    panel.show();
    panel.setUpViewWithDocument(page401x568());
    PDFImageView *view = panel.pdfImageView();
    SKTRectangle *graphic = view->creatingGraphic();
    // Every press inside a 42 × 42 rectangle lies in a corner's hit square.
    graphic->setBounds(QRectF(100, 100, 42, 42));
    const QPointF press = snapped(view, QPointF(120, 120));
    const QPointF release = snapped(view, QPointF(130, 130));
    drag(view, {press, release});
    const QRectF after = graphic->bounds();
    EXPECT_NEAR(after.topLeft().x(), release.x(), 1e-9);
    EXPECT_NEAR(after.topLeft().y(), release.y(), 1e-9);
    EXPECT_EQ(after.bottomRight(), QPointF(142, 142)) << "the opposite corner stays";
}

TEST_F(CropViews, OverlayFramesItsPreviewUntilReportsScaleIt)
{
    // Before any report: the whole preview.
    PDFClipMaskView early;
    early.setFrame(QRectF(0, 0, 120, 170));
    EXPECT_EQ(early.selectionRect(), QRectF(0, 0, 120, 170));
    EXPECT_TRUE(early.testAttribute(Qt::WA_TransparentForMouseEvents));

    WdPDFClipView panel;
    panel.show();
    panel.setUpViewWithDocument(page401x568());
    const double pictureWidth = MenuHelper::shared().clipMainImageRect().width();
    const double s = 120 / pictureWidth;
    expectRect(early.selectionRect(), QRectF(1 * s, 1 * s, (pictureWidth + 1) * s, 421 * s), 1e-9, "scaled report");

    // An overlay made later takes the rectangle the editor kept.
    MenuHelper::shared().setSelectionImageRect(QRectF(10, 20, 100, 200));
    PDFClipMaskView late;
    late.setFrame(QRectF(5, 5, pictureWidth / 2, 210));
    expectRect(late.selectionRect(), QRectF(5, 10, 50, 100), 1e-9, "kept rectangle");
}
