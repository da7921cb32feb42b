#include "support/pdf/PdfFiles.h"
#include "support/ChildProcesses.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"

#include "util/ImageFactory.h"
#include "pdflib/notes/ShapeNotes.h"
#include "pdf/PdfDoc.h"
#include "pdf/PdfIsolatedOpen.h"
#include "pdflib/display/PdfViewExt.h"
#include "pdflib/pageview/PdfView.h"
#include "platform/UserDefaults.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

using PDFView::DisplayMode;
using PDFView::PageRange;

namespace {

std::shared_ptr<PdfDoc> numbered(int count, QSizeF size = QSizeF(300, 300))
{
    return PdfDoc::openData(PdfFiles::numberedPages(count, size)).document;
}

// A shown view of the document whose visible pages are drawn.
class PdfViewTest : public ::testing::Test {
protected:
    void SetUp() override { TestEnv::freshHome(); }

    void show(const std::shared_ptr<PdfDoc> &document, QSize size = QSize(400, 400))
    {
        view.resize(size);
        view.setDocument(document);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, TestEnv::kPatienceMs));
        settle();
    }
    // Waits until every page in sight has its picture.
    void settle()
    {
        view.viewport()->repaint();
        ASSERT_TRUE(UiTest::waitFor([&] { return !view.isRendering(); }));
        view.viewport()->repaint();
    }

    PdfView view;
};

// Records the rectangles the viewport repaints.
class PaintWatch : public QObject {
public:
    QRegion painted;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

} // namespace

TEST_F(PdfViewTest, BackgroundColoursComeFromTheDefaults)
{
    EXPECT_EQ(PDFView::defaultPageBackgroundColor(), QColor(Qt::white));
    EXPECT_FALSE(PDFView::defaultBackgroundColor());
    EXPECT_EQ(view.backgroundColor(), Theme::Divider.color());

    UserDefaults::standard().setColor(QColor(10, 20, 30), QStringLiteral("SKBackgroundColor"));
    EXPECT_EQ(PDFView::defaultBackgroundColor(), QColor(10, 20, 30));
    EXPECT_EQ(view.backgroundColor(), QColor(10, 20, 30)) << "the view follows the default";
    UserDefaults::standard().setColor(QColor(40, 50, 60), QStringLiteral("SKDarkBackgroundColor"));
    UserDefaults::standard().setColor(QColor(1, 2, 3), QStringLiteral("SKFullScreenBackgroundColor"));

    QPalette dark = QApplication::palette();
    const QPalette saved = dark;
    dark.setColor(QPalette::Window, QColor("#484852"));
    dark.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(dark);
    EXPECT_EQ(PDFView::defaultBackgroundColor(), QColor(40, 50, 60));
    // No dark full-screen colour: the plain one.
    EXPECT_EQ(PDFView::defaultFullScreenBackgroundColor(), QColor(1, 2, 3));
    QPalette light = dark;
    light.setColor(QPalette::Window, QColor("#efefef"));
    light.setColor(QPalette::WindowText, Qt::black);
    QApplication::setPalette(light);
    EXPECT_EQ(PDFView::defaultBackgroundColor(), QColor(10, 20, 30));
    QApplication::setPalette(saved);
}

TEST_F(PdfViewTest, ScaleIsKeptWithinItsLimits)
{
    show(numbered(2));
    EXPECT_EQ(view.minimumScaleFactor(), 0.1);
    EXPECT_EQ(view.maximumScaleFactor(), 20);
    for (const auto &[asked, kept] : {std::pair{0.01, 0.1}, {35.0, 20.0}, {2.5, 2.5}, {-3.0, 0.1}}) {
        view.setScaleFactor(asked);
        EXPECT_EQ(view.scaleFactor(), kept) << asked;
    }
    // The physical scale is the scale times the screen's own ratio.
    const QScreen *screen = view.screen();
    const double ratio = PDFView::physicalScaleRatio(screen->physicalSize(), screen->geometry().width());
    view.setPhysicalScaleFactor(1.5);
    EXPECT_NEAR(view.scaleFactor(), 1.5 / ratio, 1e-9);
    EXPECT_NEAR(view.physicalScaleFactor(), 1.5, 1e-9);
    EXPECT_NEAR(view.unitWidthOnPage(0), ratio / 1.5, 1e-9);
}

TEST_F(PdfViewTest, AnEmptyViewShowsNothingAndFindsNoPage)
{
    show(nullptr);
    EXPECT_EQ(view.displayedPageIndexRange(), (PageRange{0, 0}));
    EXPECT_TRUE(view.displayedPages().isEmpty());
    EXPECT_EQ(view.currentPageIndex(), -1);
    EXPECT_FALSE(view.pageIndexForPoint(QPointF(200, 200), true));
    view.goToNextPage();
    view.setNeedsDisplayInRect(QRectF(0, 0, 10, 10), 0);
    EXPECT_FALSE(view.canGoToNextPage());
}

TEST_F(PdfViewTest, PagesAreDrawnWhereThePageSpaceMapsThemTurnedOrNot)
{
    // A page turned a quarter by the file and a plain one; each carries a
    // square whose side is its page number × 10 at 10, 10 from its top left.
    MiniPdf::Document doc;
    for (int rotate : {0, 90}) {
        MiniPdf::Page page;
        page.size = QSizeF(300, 200);
        page.rotate = rotate;
        page.content = MiniPdf::square(10, 10, 40, 200);
        doc.pages << page;
    }
    view.setScaleFactor(0.75);
    show(PdfDoc::openData(MiniPdf::write(doc)).document, QSize(500, 700));
    const QImage shot = view.viewport()->grab().toImage();
    const QRectF square(10, 200 - 10 - 40, 40, 40); // page space
    for (int index : {0, 1}) {
        // Inside the page's edge pixels, which may blend with the room around it.
        const QRect page = view.convertRectFromPage(view.pageBounds(index), index).toAlignedRect().adjusted(1, 1, -1, -1);
        const QRect dark = PdfFiles::darkArea(shot.copy(page)).translated(page.topLeft());
        const QRectF expected = view.convertRectFromPage(square, index);
        EXPECT_LE(std::abs(dark.left() - expected.left()), 1.5) << index;
        EXPECT_LE(std::abs(dark.top() - expected.top()), 1.5) << index;
        EXPECT_LE(std::abs(dark.right() + 1 - expected.right()), 1.5) << index;
        EXPECT_LE(std::abs(dark.bottom() + 1 - expected.bottom()), 1.5) << index;
        // The page under the square's middle is this page, and the point maps back.
        QPointF back;
        const QPointF middle = view.convertPointFromPage(square.center(), index);
        EXPECT_EQ(view.pageIndexForPoint(middle, false), index);
        const auto pointer = QMouseEvent(QEvent::MouseButtonPress, middle, view.viewport()->mapToGlobal(middle),
                                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        EXPECT_EQ(view.pageAndPoint(&back, pointer, false), index);
        EXPECT_NEAR(back.x(), square.center().x(), 1e-6);
        EXPECT_NEAR(back.y(), square.center().y(), 1e-6);
    }
    // The turned page lies on its side: 200 wide, 300 high at scale 1.
    const QRectF turned = view.convertRectFromPage(view.pageBounds(1), 1);
    EXPECT_NEAR(turned.width(), 150, 1e-6);
    EXPECT_NEAR(turned.height(), 225, 1e-6);
}

// A page whose picture cannot be made (its reader does not answer in the
// page's time) shows the placeholder the PDF editor's frame uses, not a
// white page that looks empty; the page drawn before it stays drawn.
TEST_F(PdfViewTest, APageThatCannotBeDrawnShowsThePlaceholder)
{
    MiniPdf::Document document;
    for (int i = 0; i < 2; ++i) {
        MiniPdf::Page page;
        page.size = QSizeF(300, 300);
        page.content = MiniPdf::square(10, 10, 40, 300);
        document.pages << page;
    }
    PdfDoc::Opened opened = PdfIsolatedOpen::open(PdfFiles::save("two.pdf", MiniPdf::write(document)));
    ASSERT_TRUE(opened.document) << opened.error.message().toStdString();
    // Only the first page in sight, drawn.
    view.setScaleFactor(0.5);
    show(opened.document, QSize(400, 140));
    ASSERT_TRUE(view.hasPagePicture(0));
    ASSERT_FALSE(view.hasPagePicture(1));
    // The reader is held, as a page the library never finishes holds it,
    // and the second page comes into sight: a short page time runs out
    // whatever the machine.
    const auto children = childProcessList();
    ASSERT_EQ(children.size(), 1);
    ASSERT_EQ(::kill(pid_t(children[0].first), SIGSTOP), 0);
    PdfIsolatedOpen::setPageTimeLimitMs(300);
    view.resize(400, 500);
    view.viewport()->repaint();
    const bool ended = UiTest::waitFor([&] { return !view.isRendering(); }, 3600 * 1000);
    PdfIsolatedOpen::setPageTimeLimitMs(PdfIsolatedOpen::kDefaultPageTimeLimitMs);
    ASSERT_TRUE(ended);
    ASSERT_FALSE(view.hasPagePicture(1));
    view.viewport()->repaint();
    const QImage shot = view.viewport()->grab().toImage();
    const auto inside = [&](int index) {
        return view.convertRectFromPage(view.pageBounds(index), index).toAlignedRect().adjusted(2, 2, -2, -2);
    };
    const auto marked = [](QColor c) { return qGray(c.rgb()) < 250; };
    EXPECT_GT(UiTest::countPixels(shot, inside(0), marked), 100) << "the first page is drawn";
    const QRect failed = inside(1);
    ASSERT_FALSE(failed.isEmpty());
    // The placeholder as the editor draws it, over the same rectangle.
    QImage expected(failed.size(), QImage::Format_RGB32);
    {
        QPainter p(&expected);
        Image::drawPdfPagePlaceholder(p, QRectF(expected.rect()));
    }
    const int shown = UiTest::countPixels(shot, failed, marked);
    EXPECT_GT(shown, 100) << "not a white page";
    EXPECT_NEAR(double(shown), double(UiTest::countPixels(expected, expected.rect(), marked)), 0.2 * double(shown));
    EXPECT_EQ(shot.pixelColor(failed.topLeft() + QPoint(3, 3)), QColor(Qt::white));
}

TEST_F(PdfViewTest, APointerOverNoPageGivesNoPageAndLeavesThePointAlone)
{
    view.setScaleFactor(0.5);
    show(numbered(1));
    QPointF point(-7, -7);
    const QPointF corner(2, 2); // in the room around the page
    const QMouseEvent press(QEvent::MouseButtonPress, corner, view.viewport()->mapToGlobal(corner), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(view.pageAndPoint(&point, press, false));
    EXPECT_EQ(point, QPointF(-7, -7));
    // The nearest page is found when asked for.
    EXPECT_EQ(view.pageAndPoint(&point, press, true), 0);
    EXPECT_NE(point, QPointF(-7, -7));
}

TEST_F(PdfViewTest, OnlyThePagesInSightAreDrawnAndRepaintedRectanglesAreRoundedOutwards)
{
    QSignalSpy drawn(&view, &PdfView::pagePictureReady);
    show(numbered(40));
    // A 400-point view shows the first two 300-point pages.
    QList<int> pages;
    for (const auto &args : drawn)
        pages << args.at(0).toInt();
    std::sort(pages.begin(), pages.end());
    EXPECT_EQ(pages, (QList<int>{0, 1}));
    EXPECT_EQ(view.displayedPageIndexRange(), (PageRange{0, 40}));

    PaintWatch watch;
    view.viewport()->installEventFilter(&watch);
    const QRectF rect(10.2, 20.6, 30.1, 5.1);
    view.setNeedsDisplayInRect(rect, 0);
    ASSERT_TRUE(UiTest::waitFor([&] { return !watch.painted.isEmpty(); }));
    const QRect expected = view.convertRectFromPage(rect.adjusted(-1, -1, 1, 1), 0).toAlignedRect();
    EXPECT_EQ(watch.painted.boundingRect(), expected);
    // A page out of the pages shown is not repainted.
    view.setDisplayMode(DisplayMode::SinglePage);
    QCoreApplication::processEvents();
    watch.painted = {};
    view.setNeedsDisplayInRect(rect, 5);
    QCoreApplication::processEvents();
    EXPECT_TRUE(watch.painted.isEmpty());
}

// Notes handed to the view are drawn on their own pages; after a note
// changes, asking for its redisplay repaints its display rectangle and
// tells that the page's notes changed.
TEST_F(PdfViewTest, NotesAreDrawnOnTheirPagesAndRedrawnAfterTheyChange)
{
    show(numbered(3));
    std::shared_ptr<Note> square = SquareNote::initVareNoteWithBounds(QRectF(60, 60, 120, 80));
    square->setPage(view.page(1));
    square->setColor(QColor(255, 0, 0));
    square->setLineWidth(4);
    std::shared_ptr<Note> elsewhere = SquareNote::initVareNoteWithBounds(QRectF(60, 60, 120, 80));
    elsewhere->setPage(numbered(1)->page(0)); // a page of another document
    view.setAnnotations({square, elsewhere});
    EXPECT_EQ(view.annotationsOnPage(1), (QList<std::shared_ptr<Note>>{square}));
    EXPECT_TRUE(view.annotationsOnPage(0).isEmpty());
    EXPECT_EQ(view.pageIndexForAnnotation(*elsewhere), -1);

    view.goToPage(1);
    settle();
    // On the square's left edge, half way up.
    const QPoint edge = view.convertPointFromPage(QPointF(60, 100), 1).toPoint();
    const auto colourAt = [&] { return view.viewport()->grab().toImage().pixelColor(edge); };
    EXPECT_EQ(colourAt(), QColor(255, 0, 0));
    const QPoint onFirst = view.convertPointFromPage(QPointF(60, 100), 0).toPoint();
    if (view.viewport()->rect().contains(onFirst))
        EXPECT_NE(view.viewport()->grab().toImage().pixelColor(onFirst), QColor(255, 0, 0)) << "not on page 1";

    PaintWatch watch;
    view.viewport()->installEventFilter(&watch);
    QSignalSpy told(&view, &PdfView::pageAnnotationsChanged);
    square->setColor(QColor(0, 0, 255));
    view.setNeedsDisplayForAnnotation(*square);
    ASSERT_TRUE(UiTest::waitFor([&] { return !watch.painted.isEmpty(); }));
    EXPECT_TRUE(watch.painted.contains(view.convertRectFromPage(square->displayRect(), 1).toAlignedRect()));
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.first().at(0).toInt(), 1);
    EXPECT_EQ(colourAt(), QColor(0, 0, 255));
    // A note on no page of the view asks for nothing.
    view.setNeedsDisplayForAnnotation(*elsewhere);
    EXPECT_EQ(told.size(), 1);
    // Hidden, it is not drawn.
    square->setShouldDisplay(false);
    view.setNeedsDisplayForAnnotation(*square, 1);
    ASSERT_TRUE(UiTest::waitFor([&] { return colourAt() != QColor(0, 0, 255); }));
}

TEST_F(PdfViewTest, TwoPagesAndBookPairThePagesSideBySide)
{
    view.setScaleFactor(0.5);
    view.setDisplayMode(DisplayMode::TwoUp);
    show(numbered(5), QSize(500, 400));
    auto rect = [&](int i) { return view.convertRectFromPage(view.pageBounds(i), i); };
    EXPECT_EQ(view.displayedPageIndexRange(), (PageRange{0, 2}));
    EXPECT_LT(rect(0).right(), rect(1).left());
    EXPECT_EQ(rect(0).top(), rect(1).top());
    EXPECT_FALSE(view.isPageAtIndexDisplayed(2));

    view.setDisplaysAsBook(true);
    EXPECT_EQ(view.displayedPageIndexRange(), (PageRange{0, 1}));
    // The first page of a book stands alone on the right.
    EXPECT_GT(rect(0).left(), view.viewport()->width() / 2 - 10);
    view.goToNextPage();
    EXPECT_EQ(view.currentPageIndex(), 1);
    EXPECT_EQ(view.displayedPageIndexRange(), (PageRange{1, 2}));
    EXPECT_LT(rect(1).right(), rect(2).left());
    view.goToLastPage();
    EXPECT_EQ(view.displayedPageIndexRange(), (PageRange{3, 2}));
    EXPECT_FALSE(view.canGoToNextPage());
    view.goToPreviousPage();
    EXPECT_EQ(view.displayedPageIndexRange(), (PageRange{1, 2}));

    view.setDisplayMode(DisplayMode::TwoUpContinuous);
    EXPECT_EQ(view.displayedPageIndexRange(), (PageRange{0, 5}));
    EXPECT_LT(rect(0).bottom(), rect(1).top());
    EXPECT_EQ(rect(1).top(), rect(2).top());
}

TEST_F(PdfViewTest, PageKeysScrollWithinThePagesShownThenTurnThem)
{
    view.setDisplayMode(DisplayMode::SinglePage);
    show(numbered(3, QSizeF(300, 900)), QSize(400, 400));
    QScrollBar *bar = view.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    QSignalSpy turned(&view, &PdfView::currentPageChanged);

    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(bar->value(), bar->singleStep());
    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_GT(bar->value(), bar->singleStep() + 200) << "Space is a page down";
    EXPECT_EQ(view.currentPageIndex(), 0);
    while (bar->value() < bar->maximum())
        QTest::keyClick(&view, Qt::Key_PageDown);
    EXPECT_EQ(view.currentPageIndex(), 0);
    // At the end of the page the next key turns to the top of the next.
    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_EQ(view.currentPageIndex(), 1);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(turned.count(), 1);
    // Back up: Shift+Space at the top turns to the bottom of the page before.
    QTest::keyClick(&view, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(view.currentPageIndex(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    // A page key with a modifier is left to the scroll area.
    const int at = bar->value();
    QTest::keyClick(&view, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), at);
    EXPECT_EQ(view.currentPageIndex(), 0);

    // In continuous mode the keys only scroll.
    view.setDisplayMode(DisplayMode::SinglePageContinuous);
    view.goToPage(0);
    const int before = bar->value();
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_GT(bar->value(), before);
}

TEST_F(PdfViewTest, CurrentPageFollowsScrollingAndGoToPutsThePointTopLeft)
{
    show(numbered(10));
    QSignalSpy current(&view, &PdfView::currentPageChanged);
    view.goToPage(6);
    EXPECT_EQ(view.currentPageIndex(), 6);
    EXPECT_EQ(current.count(), 1);
    QPointF corner;
    EXPECT_EQ(view.currentPageIndexAndPoint(&corner), 6);
    view.goToPageAtIndex(3, QPointF(100, 250));
    EXPECT_EQ(view.currentPageIndex(), 3);
    const QPointF shown = view.convertPointFromPage(QPointF(100, 250), 3);
    EXPECT_NEAR(shown.y(), 0, 1.0) << "the page point sits at the top of the view";
    // Scrolling by hand moves the current page.
    view.verticalScrollBar()->setValue(0);
    EXPECT_EQ(view.currentPageIndex(), 0);
    // A new scale keeps the corner's page point in place.
    view.goToPageAtIndex(4, QPointF(0, 200));
    view.setScaleFactor(2);
    QPointF after;
    EXPECT_EQ(view.currentPageIndexAndPoint(&after), 4);
    EXPECT_NEAR(after.y(), 200, 1.0);
}

TEST_F(PdfViewTest, DraggingThePagesScrollsThemByHand)
{
    view.setScaleFactor(2);
    show(numbered(3));
    QScrollBar *bar = view.verticalScrollBar();
    bar->setValue(300);
    QWidget *port = view.viewport();
    QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, QPoint(200, 300));
    EXPECT_EQ(port->cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseMove(port, QPoint(180, 200));
    EXPECT_EQ(bar->value(), 400);
    QTest::mouseMove(port, QPoint(200, 350));
    EXPECT_EQ(bar->value(), 250);
    QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, QPoint(200, 350));
    EXPECT_EQ(port->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(port, QPoint(200, 100));
    EXPECT_EQ(bar->value(), 250) << "no scrolling after the release";
}

TEST_F(PdfViewTest, APressOnTheSelectedTextDragsTheTextInsteadOfThePages)
{
    MiniPdf::Document doc;
    MiniPdf::Page page;
    page.size = QSizeF(300, 300);
    page.text = true;
    page.content = MiniPdf::textLine(20, 200, 20, "Parcel label");
    doc.pages << page;
    show(PdfDoc::openData(MiniPdf::write(doc)).document);
    const PdfPage first = view.page(0);
    const PdfSelection selection = PdfSelection::forRange(first, 0, 6);
    view.setCurrentSelection(selection);
    const QRectF bounds = selection.boundsForPage(first);
    ASSERT_FALSE(bounds.isEmpty());

    auto press = [&](QPointF pagePoint) {
        const QPointF at = view.convertPointFromPage(pagePoint, 0);
        return QMouseEvent(QEvent::MouseButtonPress, at, view.viewport()->mapToGlobal(at), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
    };
    EXPECT_TRUE(view.doDragTextWithEvent(press(bounds.center())));
    EXPECT_FALSE(view.doDragTextWithEvent(press(QPointF(250, 40)))) << "off the selection";
    view.setCurrentSelection({});
    EXPECT_FALSE(view.doDragTextWithEvent(press(bounds.center()))) << "nothing selected";

    // As a user: the pages do not scroll while the text is dragged.
    view.setCurrentSelection(selection);
    view.setScaleFactor(3);
    view.goToPageAtIndex(0, QPointF(0, 300));
    QScrollBar *bar = view.verticalScrollBar();
    const int before = bar->value();
    const QPoint at = view.convertPointFromPage(bounds.center(), 0).toPoint();
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_NE(view.viewport()->cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseMove(view.viewport(), at + QPoint(0, 40));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, at + QPoint(0, 40));
    EXPECT_EQ(bar->value(), before);
}
