// The PDF editor frame and its page thumbnails, driven like a user on real
// PDF files made here.
#include "cloud/CloudSecretStore.h"
#include "cloud/GJNetworkingConfig.h"
#include "cloud/ImageLoader.h"
#include "context/MenuHelper.h"
#include "pdf/PdfDoc.h"
#include "pdflib/pageview/PdfView.h"
#include "pdfimport/SKThumbnail.h"
#include "pdfimport/widgets/PDFDocumentViewController.h"
#include "pdfimport/widgets/PDFEditVC.h"
#include "pdfimport/widgets/PDFStyleVC.h"
#include "pdfimport/widgets/PDFWindowController.h"
#include "pdfimport/widgets/SKOverviewView.h"
#include "platform/NotificationCenter.h"
#include "render/ImageTransforms.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "support/cloud/FakeCloudServer.h"
#include "support/pdf/MiniPdf.h"
#include "ui/COLUIHelper.h"
#include "ui/ImageButton.h"
#include "ui/SLImageView.h"
#include "ui/SLSavePanel.h"
#include "util/DzLanguage.h"

#include <QBuffer>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QGuiApplication>
#include <QStyleHints>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// `pages` pages of 100 × 150 mm, each with a black bar whose length grows
// with the page number.
std::shared_ptr<PdfDoc> writtenDocument(int pages)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and its painter live in their own block: destroying them ends the painting
        // and finishes the PDF in the buffer, which has to happen before the bytes are opened
        // below.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QSizeF(100, 150), QPageSize::Millimeter));
        // At 72 dots per inch one painter unit is one point, so the rectangles below are measured
        // in points on the 100 × 150 mm page.
        writer.setResolution(72);
        QPainter p(&writer);
        for (int i = 0; i < pages; ++i) {
            // The painter begins on the first page, so only later pages need newPage.
            if (i > 0)
                writer.newPage();
            // The bar is 20 points wide plus the page index modulo 200, so pages up to 200 each
            // get a bar of a different length: index 5 gives 25.
            p.fillRect(QRectF(10, 10, 20 + i % 200, 20), Qt::black);
        }
    }
    // EXPECT rather than ASSERT because the helper returns a value; on failure it hands back the
    // empty document and the caller's own checks fail.
    auto opened = PdfDoc::openData(buffer.data());
    EXPECT_TRUE(opened.document) << opened.error.message().toStdString();
    return opened.document;
}

// 283 × 425 points is about 100 × 150 mm; the pages are built with MiniPdf so the file can carry
// the given page label ranges.
std::shared_ptr<PdfDoc> labelledDocument(int pages, const QList<MiniPdf::LabelRange> &labels)
{
    MiniPdf::Document doc;
    for (int i = 0; i < pages; ++i)
        doc.pages << MiniPdf::Page{QSizeF(283, 425), 0, MiniPdf::square(20, 20, 10 + i, 425), {}};
    doc.labels = labels;
    auto opened = PdfDoc::openData(MiniPdf::write(doc));
    EXPECT_TRUE(opened.document) << opened.error.message().toStdString();
    return opened.document;
}

// Stands in for the crop and grid-cut editors: the frame plus a right half.
class StandInEditor : public PDFEditVC {
public:
    // Only a named panel over kRightHalf, filled with the frame's background colour, is added; the
    // rest of the frame comes from PDFEditVC.
    StandInEditor()
    {
        auto *right = new SLBaseView(this);
        right->setObjectName(QStringLiteral("standInRightHalf"));
        right->setGeometry(kRightHalf);
        right->setLayerBackground(QColor("#3F3F47"));
    }
};

class EditorFrame : public ::testing::Test {
protected:
    // Every test starts from a fresh home and English text, which the window title check depends
    // on. MenuHelper::shared is one object for the whole process, so the crop and selection rects
    // a test sets would otherwise carry into the next test's drawing.
    void SetUp() override
    {
        TestEnv::freshHome();
        DzLanguage::setLanguage(QStringLiteral("en"));
        MenuHelper::shared().setClipMainImageRect(QRectF());
        MenuHelper::shared().setSelectionImageRect(QRectF());
    }
    // Shows the editor on the document and waits for the range pane.
    void open(StandInEditor &editor, const std::shared_ptr<PdfDoc> &doc)
    {
        // The document is set before showing; the wait runs until no picture job is outstanding,
        // for at most 10 seconds.
        editor.setRepresentedObject(doc);
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor, TestEnv::kPatienceMs));
        ASSERT_TRUE(UiTest::waitFor([&] { return !editor.picturesPending(); }, 10000));
    }
    void showOverview(StandInEditor &editor)
    {
        // rightClickAction switches to the overview tab; the slide is animated, so geometry is
        // final only after the animations end.
        editor.segmentView()->rightClickAction();
        ASSERT_TRUE(UiTest::waitForAnimations());
        QCoreApplication::processEvents();
        // Events are pumped on every check so that finished pictures can be delivered and the
        // pending flag can clear.
        ASSERT_TRUE(UiTest::waitFor([&] { QCoreApplication::processEvents(); return !editor.picturesPending(); }, 20000));
    }
    // A row counts as visible when its item rect meets the viewport by any amount; rows come out
    // in ascending order, which the comparisons with the pictured rows rely on.
    static QList<int> visibleRows(SKOverviewView *view)
    {
        QList<int> rows;
        for (int r = 0; r < view->overviewModel()->rowCount(); ++r)
            if (view->itemRect(r).intersects(view->viewport()->rect()))
                rows << r;
        return rows;
    }
};

TEST(ThumbnailLayoutTest, ItemSizeOfCutLabels)
{
    struct Case {
        double w, h;
        qint64 direction;
        QSizeF picture, item;
    };
    // Each case is paper width, height, direction, then the expected picture and item sizes. The
    // item is always the picture plus 16 across and 48 down: 111 × 140 becomes 127 × 188, 255 ×
    // 404.5 becomes 271 × 452.5.
    const Case cases[] = {
        {100, 150, 1, {111, 140}, {127, 188}},
        {100, 150, 0, {255, 404.5}, {271, 452.5}},
        {150, 100, 1, {255, 192}, {271, 240}},
        {150, 100, 0, {111, 232.5}, {127, 280.5}},
        {100, 100, 1, {255, 277}, {271, 325}}, // equal sides are not tall
        {0, 150, 1, {255, 255}, {271, 303}},   // no paper yet: a square, never a division by 0
    };
    for (const Case &c : cases) {
        const QSizeF picture = ThumbnailLayout::cutPictureSize(c.w, c.h, c.direction);
        EXPECT_EQ(picture, c.picture) << c.w << "x" << c.h << " dir " << c.direction;
        EXPECT_EQ(SKThumbnailView::sizeForImageSize(picture), c.item);
    }
    // The longer side of a page picture is 255 whichever way the page lies, and turning the page
    // swaps the two results.
    EXPECT_EQ(ThumbnailLayout::pagePictureSize({612, 792}), QSizeF(128, 255));
    EXPECT_EQ(ThumbnailLayout::pagePictureSize({792, 612}), QSizeF(255, 128));
}

TEST(ThumbnailLayoutTest, PictureAreaIsShapedLikeThePaper)
{
    // This is the item size for a 255 × 404.5 picture: 271 − 16 = 255 across, 452.5 − 48 = 404.5
    // down.
    const QSizeF view(271, 452.5);
    // Top-down: 8 from the left, right and top, 40 above the bottom edge.
    EXPECT_EQ(ThumbnailLayout::imageRect(view), QRectF(8, 8, 255, 404.5));
    struct Case {
        double paperW, paperH;
        qint64 direction;
        QRectF area;
    };
    // Direction 0 lays the paper across: 255 wide and 255 × 100 / 150 = 170 high, centred in
    // 404.5, so y = 8 + 117.25 = 125.25. Direction 1 stands it up: 255 × 150 / 100 = 382.5 high,
    // so y = 8 + 11 = 19.
    const Case cases[] = {
        {100, 150, 0, {8, 8 + (404.5 - 170) / 2, 255, 170}}, // 150 across, 100 down
        {100, 150, 1, {8, 8 + (404.5 - 382.5) / 2, 255, 382.5}},
        {0, 150, 0, {8, 8, 255, 404.5}}, // no shaping without both sides
    };
    for (const Case &c : cases)
        EXPECT_EQ(ThumbnailLayout::imageRect(view, c.paperW, c.paperH, c.direction), c.area) << c.direction;
    // The caption is the width less 4 each side, 263, its top 32 above the bottom at 420.5, with
    // the given height of 15.
    EXPECT_EQ(ThumbnailLayout::textRect(view, 15), QRectF(4, 452.5 - 32, 263, 15));
    // The tick box is 12 square and sits 12 in from the picture area's corner: 8 + 12 = 20.
    EXPECT_EQ(ThumbnailLayout::checkBoxRect(QRectF(8, 8, 255, 404.5)), QRectF(20, 20, 12, 12));
}

TEST(ThumbnailModelTest, PictureIsAskedForOnlyWhileDirty)
{
    // The delegate counts requests and only makes a 4 × 4 image when answer is true, so the test
    // decides whether a picture can be made.
    struct Delegate : SKThumbnailDelegate {
        bool answer = false;
        int asked = 0;
        bool generateImageForThumbnail(SKThumbnail &t) override
        {
            ++asked;
            if (answer)
                t.setImage(QImage(4, 4, QImage::Format_RGB32));
            return answer;
        }
        PdfPage pageForThumbnail(const SKThumbnail &) const override { return {}; }
    } delegate;
    // A null image with label iv and index 3; the thumbnail is not dirty yet, so reading its image
    // asks nobody.
    SKThumbnail t(QImage(), QStringLiteral("iv"), 3);
    t.setDelegate(&delegate);
    EXPECT_TRUE(t.image().isNull());
    EXPECT_EQ(delegate.asked, 0); // clean: nobody is asked
    ASSERT_TRUE(t.setValueForKey(QStringLiteral("dirty"), true));
    EXPECT_TRUE(t.notedDirty());
    // First request: the delegate fails and asked becomes 1.
    t.image();
    EXPECT_TRUE(t.dirty());       // a failed picture stays due...
    EXPECT_FALSE(t.notedDirty()); // ...and is announced again when asked
    // dirtyIfNeeded notes again a thumbnail still dirty after a failed picture.
    t.dirtyIfNeeded();
    EXPECT_TRUE(t.notedDirty());
    delegate.answer = true;
    EXPECT_FALSE(t.image().isNull());
    EXPECT_FALSE(t.dirty());
    // A clean thumbnail returns its stored image, so asked stays at 2: one failure and one
    // success.
    t.image();
    EXPECT_EQ(delegate.asked, 2);
    // Fields reachable by name, unknown names refused.
    EXPECT_TRUE(t.setValueForKey(QStringLiteral("paperW"), 100.0));
    EXPECT_TRUE(t.setValueForKey(QStringLiteral("backgroundColor"), QStringLiteral("#FFEE00")));
    EXPECT_EQ(t.paperW(), 100.0);
    EXPECT_EQ(t.valueForKey(QStringLiteral("backgroundColor")).toString(), QStringLiteral("#FFEE00"));
    // label can be read but is not among the fields set by name; the refusal leaves iv in place.
    EXPECT_FALSE(t.setValueForKey(QStringLiteral("label"), QStringLiteral("x")));
    EXPECT_EQ(t.label(), QStringLiteral("iv"));
}

TEST_F(EditorFrame, RangePaneShowsFirstAndLastPage)
{
    struct Case {
        int pages;
        bool second;
    };
    // One page hides the ellipsis, the last page number and the right picture; two or two hundred
    // pages show them, with the last page's number.
    for (const Case c : {Case{1, false}, Case{2, true}, Case{200, true}}) {
        StandInEditor editor;
        open(editor, writtenDocument(c.pages));
        EXPECT_FALSE(editor.leftImageV()->pixmap().isNull()) << c.pages;
        EXPECT_TRUE(editor.firstPageNumber()->isVisibleTo(&editor));
        EXPECT_EQ(editor.firstPageNumber()->text(), QStringLiteral("1"));
        EXPECT_EQ(editor.threePointImageV()->isVisibleTo(&editor), c.second) << c.pages;
        EXPECT_EQ(editor.endPaageTF()->isVisibleTo(&editor), c.second);
        EXPECT_EQ(editor.rightImageV()->isVisibleTo(&editor), c.second);
        if (c.second) {
            EXPECT_EQ(editor.endPaageTF()->text(), QString::number(c.pages));
            EXPECT_FALSE(editor.rightImageV()->pixmap().isNull());
        }
        // The page (100 × 150 mm) fitted into 240 × 310.5, less 2 all round.
        const QRect frame = editor.leftImageV()->geometry();
        // The page is proportionally taller than the box, so the height decides: 310.5 high and
        // 310.5 × 100 / 150 = 207 wide, less 2 each side gives 306.5 × 203, within a pixel for
        // rounding.
        EXPECT_NEAR(frame.height(), 310.5 - 4, 1);
        EXPECT_NEAR(frame.width(), 310.5 * 100 / 150 - 4, 1);
        // One render per range picture shown, the first page alone or first and last; the overview
        // is not built until its tab is chosen.
        EXPECT_EQ(editor.renderCount(), c.second ? 2 : 1); // the overview renders nothing yet
    }
}

TEST_F(EditorFrame, ClickingAThumbnailTwiceKeepsItsTickAndTellsTwice)
{
    StandInEditor editor;
    open(editor, writtenDocument(2));
    showOverview(editor);
    SKOverviewView *overview = editor.overviewView();
    ASSERT_TRUE(overview);
    SKThumbnail *first = editor.thumbnails().first().get();
    int told = 0;
    QObject observer;
    // The name has to match, letter for letter, the one posted when a thumbnail's tick changes.
    NotificationCenter::shared().addObserver(&observer, QStringLiteral("WdThumbnailDidSelectedNotic"),
                                             [&](const Notification &) { ++told; });
    const bool before = first->isSelected();
    // A click at the centre of the first item toggles its tick from whatever it was.
    const QPoint centre = overview->itemRect(0).center();
    QTest::mouseClick(overview->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_NE(first->isSelected(), before);
    // The second click comes later than a double click's interval.
    QTest::mouseClick(overview->viewport(), Qt::LeftButton, Qt::NoModifier, centre,
                      QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    // Two single clicks toggle twice, back to the start, and each one posts the notification.
    EXPECT_EQ(first->isSelected(), before);
    EXPECT_EQ(told, 2);
    EXPECT_FALSE(editor.thumbnails().at(1)->isSelected()); // the other page is untouched
    // A click on empty space ticks nothing and says nothing.
    QTest::mouseClick(overview->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(overview->viewport()->width() - 3, overview->viewport()->height() - 3));
    // Three pixels inside the viewport's bottom right corner lies outside both items of a two-page
    // document, so told stays at 2.
    EXPECT_EQ(told, 2);
}

TEST_F(EditorFrame, SwitchingToTheOverviewAgainDoesNotRebuildIt)
{
    StandInEditor editor;
    open(editor, writtenDocument(200));
    showOverview(editor);
    SKOverviewView *overview = editor.overviewView();
    ASSERT_TRUE(overview);
    EXPECT_TRUE(editor.leftTwoView()->isVisible());
    // The overview pane slides in at x 0 and pushes the range pane to x 585, both 585 × 447 below
    // an 81 high top.
    EXPECT_EQ(editor.leftTwoView()->geometry(), QRect(0, 81, 585, 447));
    EXPECT_EQ(editor.leftOneView()->geometry(), QRect(585, 81, 585, 447));
    // Scrolling halfway first lets the test show that coming back keeps both the widget and its
    // scroll position.
    overview->verticalScrollBar()->setValue(overview->verticalScrollBar()->maximum() / 2);
    const int scrolled = overview->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);

    // The left tab brings the range pane back to x 0 and hides the overview pane.
    editor.segmentView()->leftClickAction();
    ASSERT_TRUE(UiTest::waitForAnimations());
    EXPECT_FALSE(editor.leftTwoView()->isVisible());
    EXPECT_EQ(editor.leftOneView()->geometry(), QRect(0, 81, 585, 447));
    showOverview(editor);
    // Same pointer and same parent: the second switch reuses the overview built the first time.
    EXPECT_EQ(editor.overviewView(), overview);
    EXPECT_EQ(editor.overviewContentView()->parentWidget(), editor.leftTwoView());
    EXPECT_EQ(overview->verticalScrollBar()->value(), scrolled); // not scrolled back either
    // The tab already chosen answers again and slides to the same place.
    editor.segmentView()->rightClickAction();
    ASSERT_TRUE(UiTest::waitForAnimations());
    EXPECT_EQ(editor.leftTwoView()->geometry(), QRect(0, 81, 585, 447));
    // After the repeat the chosen right tab's top view is 81 high and the left one 69.
    EXPECT_EQ(editor.segmentView()->topRightView()->height(), 81);
    EXPECT_EQ(editor.segmentView()->topLeftView()->height(), 69);
}

TEST_F(EditorFrame, ScrollingRendersOnlyThePagesPaintedWhileDirty)
{
    StandInEditor editor;
    open(editor, writtenDocument(200));
    // The range pane's own renders are set aside so only the overview's are counted.
    const int rangeRenders = editor.renderCount();
    showOverview(editor);
    SKOverviewView *overview = editor.overviewView();
    QList<int> shown = visibleRows(overview);
    ASSERT_FALSE(shown.isEmpty());
    // Fewer than 40 visible rows out of 200 means rendering every page on opening would fail the
    // next check.
    EXPECT_LT(shown.size(), 40);
    // One render per visible row: only painted items asked for pictures.
    EXPECT_EQ(editor.renderCount() - rangeRenders, shown.size());
    auto pictured = [&] {
        QList<int> rows;
        for (int r = 0; r < editor.thumbnails().size(); ++r)
            if (!editor.thumbnails().at(r)->currentImage().isNull())
                rows << r;
        return rows;
    };
    // Both lists are ascending, so equality means exactly the visible rows hold pictures.
    EXPECT_EQ(pictured(), shown);

    // Jump to the end: only the items painted there are made.
    overview->verticalScrollBar()->setValue(overview->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    ASSERT_TRUE(UiTest::waitFor([&] { QCoreApplication::processEvents(); return !editor.picturesPending(); }, 20000));
    const QList<int> atEnd = visibleRows(overview);
    ASSERT_TRUE(atEnd.contains(199));
    // The count grows only by the rows visible at the end; a middle row such as 100 stays without
    // a picture and still dirty.
    EXPECT_EQ(editor.renderCount() - rangeRenders, shown.size() + atEnd.size());
    EXPECT_TRUE(editor.thumbnails().at(100)->currentImage().isNull());
    EXPECT_TRUE(editor.thumbnails().at(100)->dirty());
    // Repainting clean items renders nothing.
    const int before = editor.renderCount();
    // repaint draws at once; every item it draws is clean, so no new job is queued.
    overview->viewport()->repaint();
    QCoreApplication::processEvents();
    EXPECT_FALSE(editor.picturesPending()); // nothing queued that could render later
    EXPECT_EQ(editor.renderCount(), before);
    // The picture shows the page: black ink on white paper.
    const QImage last = editor.thumbnails().at(199)->currentImage();
    // The bottom middle of the last page carries no ink, so it must be white paper; the dark pixel
    // count finds the black bar.
    EXPECT_EQ(last.pixelColor(last.width() / 2, last.height() - 3), QColor(Qt::white));
    EXPECT_GT(UiTest::countPixels(last, last.rect(), [](QColor c) { return c.lightness() < 60; }), 20);
}

TEST_F(EditorFrame, ThumbnailsCarryThePageLabelsOfTheFile)
{
    struct Case {
        QList<MiniPdf::LabelRange> ranges;
        QStringList first;
    };
    // Each range begins at a page index with a style and an optional prefix. The first case gives
    // pages 0 to 3 lower-case roman numerals and from page 4 decimals with prefix A-, so page 4 is
    // A-1; the second starts decimals again at 1 on page 3.
    const Case cases[] = {
        {{{0, "r", {}, 0}, {4, "D", QStringLiteral("A-"), 0}},
         {"i", "ii", "iii", "iv", "A-1", "A-2"}},
        // Pages the file leaves without a label get their page number.
        {{{3, "D", {}, 0}}, {"1", "2", "3", "1", "2", "3"}},
    };
    for (const Case &c : cases) {
        StandInEditor editor;
        // No show and no wait: thumbnails and their labels are expected right after
        // setRepresentedObject.
        editor.setRepresentedObject(labelledDocument(12, c.ranges));
        ASSERT_EQ(editor.thumbnails().size(), 12);
        QStringList labels;
        for (int i = 0; i < c.first.size(); ++i)
            labels << editor.thumbnails().at(i)->label();
        EXPECT_EQ(labels, c.first);
        // pageLabels holds one entry for each of the 12 pages, while only the first six labels are
        // compared.
        EXPECT_EQ(editor.pageLabels().size(), 12);
    }
}

// An editor whose pages cannot be drawn.
class UndrawableEditor : public StandInEditor {
public:
    // Each request queues a job whose picture comes back null, so no page can be drawn; returning
    // false leaves the thumbnail without an image for now.
    bool generateImageForThumbnail(SKThumbnail &thumbnail) override
    {
        ++asked;
        requestPicture(thumbnail, [] { return QImage(); });
        return false;
    }
    // Counts requests, to show that paints after the placeholder is in place do not ask again.
    int asked = 0;
};

TEST_F(EditorFrame, PagesThatCannotBeDrawnShowThePlaceholderOnce)
{
    UndrawableEditor editor;
    open(editor, writtenDocument(3));
    const int rangeRenders = editor.renderCount();
    showOverview(editor);
    // Each page is drawn once, however often it was painted while its
    // picture was on the way.
    EXPECT_EQ(editor.renderCount() - rangeRenders, 3);
    const int asked = editor.asked;
    const QImage placeholder = editor.placeholderImage();
    // White, the first page's shape, the stamp in the middle.
    EXPECT_NEAR(double(placeholder.width()) / placeholder.height(), 100.0 / 150.0, 0.01);
    EXPECT_EQ(placeholder.pixelColor(2, 2), QColor(Qt::white));
    EXPECT_GT(UiTest::countPixels(placeholder, placeholder.rect(), [](QColor c) { return c != QColor(Qt::white); }), 50);
    for (const auto &t : editor.thumbnails()) {
        EXPECT_EQ(t->currentImage(), placeholder);
        // The placeholder counts as a finished picture, so the thumbnail is clean and later paints
        // leave it alone.
        EXPECT_FALSE(t->dirty()); // not asked again on every paint
    }
    editor.overviewView()->viewport()->repaint();
    EXPECT_EQ(editor.asked, asked);
    // The labels are still drawn under the placeholder.
    const QImage shot = editor.overviewView()->viewport()->grab().toImage();
    // The caption band is the last 34 pixels of the first item; light pixels there show the label
    // was drawn over the placeholder.
    const QRect caption = editor.overviewView()->itemRect(0).adjusted(0, editor.overviewView()->itemRect(0).height() - 34, 0, 0);
    EXPECT_GT(UiTest::countPixels(shot, caption, [](QColor c) { return c.lightness() > 200; }), 5);
}

TEST_F(EditorFrame, CutLabelsShowTheirTickAndNeverTheCropMask)
{
    StandInEditor editor;
    open(editor, writtenDocument(2));
    // With a clip rect on the shared MenuHelper, an ordinary page thumbnail is drawn with the cyan
    // crop mask; SetUp clears it again for later tests.
    MenuHelper::shared().setClipMainImageRect(QRectF(0, 0, 100, 150));
    QImage page(20, 30, QImage::Format_RGB32);
    page.fill(Qt::white);
    // Draws one item into a 271 × 452 image in the frame's background colour; the item rect is
    // 452.5 high, so its last half pixel falls outside.
    auto drawn = [&](SKThumbnail &t) {
        QImage item(271, 452, QImage::Format_RGB32);
        item.fill(QColor("#3F3F47"));
        QPainter p(&item);
        SKThumbnailView::draw(p, QRectF(0, 0, 271, 452.5), t, QRectF(10, 10, 50, 50));
        return item;
    };
    // Cyan here means strong blue and green with little red.
    auto cyan = [](QColor c) { return c.blue() > 200 && c.green() > 180 && c.red() < 150; };
    SKThumbnail pageThumb(page, QStringLiteral("1"), 0);
    EXPECT_GT(UiTest::countPixels(drawn(pageThumb), QRect(0, 0, 271, 452), cyan), 50);
    // No crop panel has placed a page: nothing to repeat.
    MenuHelper::shared().setClipMainImageRect(QRectF());
    EXPECT_EQ(UiTest::countPixels(drawn(pageThumb), QRect(0, 0, 271, 452), cyan), 0);
    MenuHelper::shared().setClipMainImageRect(QRectF(0, 0, 100, 150));

    // With clipping on and paper 100 × 150 in direction 0, allThumbnailsNeedUpdate is expected to
    // mark each thumbnail auto and manually cut, copy paper and direction, and make it dirty.
    editor.setIsCliped(true);
    editor.setPaperWidth(100);
    editor.setPaperHeight(150);
    editor.setDirectionType(0);
    editor.allThumbnailsNeedUpdate();
    SKThumbnail *cut = editor.thumbnails().first().get();
    EXPECT_TRUE(cut->isAutoCliped() && cut->isManualCliped() && cut->dirty());
    EXPECT_EQ(cut->paperW(), 100.0);
    EXPECT_EQ(cut->directionType(), 0);
    cut->setImage(page);
    // Clearing dirty by key keeps draw from asking for a new picture, so the fixed white image is
    // drawn.
    cut->setValueForKey(QStringLiteral("dirty"), false);
    for (bool ticked : {true, false}) {
        cut->setIsSelected(ticked);
        const QImage item = drawn(*cut);
        // A cut label never shows the crop mask, ticked or not.
        EXPECT_EQ(UiTest::countPixels(item, QRect(0, 0, 271, 452), cyan), 0);
        // The tick box sits 12 inside the shaped paper's corner.
        const QRectF box = ThumbnailLayout::checkBoxRect(ThumbnailLayout::imageRect({271, 452.5}, 100, 150, 0));
        const int blue = UiTest::countPixels(item, box.toAlignedRect(),
                                             [](QColor c) { return c.blue() > 200 && c.red() < 80; });
        // Ticked, the box holds between 60 and 200 strongly blue pixels; unticked, between 10 and
        // 60.
        EXPECT_GT(blue, ticked ? 60 : 10) << ticked;
        EXPECT_LT(blue, ticked ? 200 : 60) << ticked;
    }
    // For 100 × 150 in direction 0 the cut picture is 255 × 404.5, so the items become 271 ×
    // 452.5, as in the layout cases.
    editor.updateOverviewItemSize();
    showOverview(editor);
    EXPECT_EQ(editor.overviewView()->minItemSize(), QSizeF(271, 452.5));
}

// A cut label of a size with a background picture lies on that picture in
// the overview, loaded from the (loopback) cloud; a picture that cannot be
// had, or whose address is neither https nor local, leaves plain paper.
TEST_F(EditorFrame, CutLabelsLieOnTheSizesBackgroundPicture)
{
    // A memory secret store and the fake server replace the shared networking setup; both are
    // reset at the end so later tests see the defaults.
    CloudSecretStore::setShared(std::make_unique<MemorySecretStore>());
    GJNetworkingConfig::reset();
    FakeCloudServer server;
    server.configureClient();
    QImage red(100, 150, QImage::Format_RGB32);
    red.fill(Qt::red);
    FakeCloudServer::Reply picture;
    // The served body is a solid red PNG, so any red at the probe can only come from it.
    picture.body = Image::getImageDataWithImageType(red, Image::kPNG, 72);
    picture.contentType = "image/png";
    server.setReply(QStringLiteral("GET"), QStringLiteral("/sizes/red.png"), picture);
    FakeCloudServer::Reply missing;
    missing.status = 404;
    missing.body = "no such picture";
    server.setReply(QStringLiteral("GET"), QStringLiteral("/sizes/missing.png"), missing);

    struct Case {
        const char *name;
        QString url;
        bool served;
    };
    const Case cases[] = {
        {"served", server.host() + QStringLiteral("/sizes/red.png"), true},
        {"not found", server.host() + QStringLiteral("/sizes/missing.png"), false},
        {"plain http elsewhere", QStringLiteral("http://pictures.example/red.png"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        // A fresh thumbnail for each case: cut, upright in direction 1, paper 100 × 150, with the
        // background picture turned on.
        auto cut = std::make_shared<SKThumbnail>(QImage(), QStringLiteral("1"), 0);
        cut->setIsAutoCliped(true);
        cut->setIsManualCliped(true);
        cut->setPaperW(100);
        cut->setPaperH(150);
        cut->setDirectionType(1);
        cut->setSizeUrl(c.url);
        cut->setUseBackgroundImage(true);
        SKOverviewView overview;
        overview.resize(300, 500);
        overview.setItemSize(QSizeF(271, 452.5));
        overview.setThumbnails({cut});
        overview.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&overview, TestEnv::kPatienceMs));
        // Direction 1 stands the paper up: 255 wide and 382.5 high at x 8, y 19 inside the item.
        const QRectF area = ThumbnailLayout::imageRect({271, 452.5}, 100, 150, 1);
        // In the paper's left margin, beside the label's picture.
        const QPoint probe = overview.itemRect(0).topLeft() + QPointF(area.x() + 5, area.center().y()).toPoint();
        const auto paperAtProbe = [&] { return overview.viewport()->grab().toImage().pixelColor(probe); };
        // The first drawing asks for the picture; it is drawn when it comes.
        EXPECT_EQ(paperAtProbe(), QColor(Qt::white));
        bool loaded = false;
        // Loading the same address and waiting for the callback marks the fetch as over; in the
        // served case the expected single request means this load and the overview's are met by
        // one fetch.
        ImageLoader::shared().loadImage(c.url, nullptr, [&](const QImage &) { loaded = true; });
        ASSERT_TRUE(UiTest::waitFor([&] { return loaded; }, 10000));
        if (c.served)
            EXPECT_TRUE(UiTest::waitFor([&] { return paperAtProbe() == QColor(Qt::red); }, 5000));
        else
            EXPECT_EQ(paperAtProbe(), QColor(Qt::white));
        // Only requests to red.png are counted, so the other cases expect none.
        EXPECT_EQ(server.requestsTo(QStringLiteral("/sizes/red.png")).size(), c.served ? 1 : 0);
    }
    GJNetworkingConfig::reset();
    CloudSecretStore::setShared(nullptr);
}

// A window showing one PDF takes the size of the page its view shows: the
// first page at first, another once the view turns to it. The page is drawn
// off the window's thread and shown.
TEST_F(EditorFrame, DocumentWindowTakesTheSizeOfItsCurrentPage)
{
    MiniPdf::Document file;
    file.pages = {MiniPdf::Page{QSizeF(300, 420), 0, MiniPdf::square(20, 20, 60, 420), {}},
                  MiniPdf::Page{QSizeF(500, 250), 0, MiniPdf::square(400, 150, 60, 250), {}}};
    const auto opened = PdfDoc::openData(MiniPdf::write(file));
    ASSERT_TRUE(opened.document);
    auto *content = new PDFDocumentViewController;
    PDFWindowController window(content);
    EXPECT_EQ(window.contentViewController(), content);
    // Before a document is set the page size is empty, and fitting the window to it must still go
    // through.
    EXPECT_TRUE(content->currentPageSize().isEmpty()) << "no document yet";
    window.adjustSizeToFitContent();

    content->setRepresentedObject(opened.document);
    EXPECT_EQ(content->document(), opened.document);
    ASSERT_TRUE(content->pdfView());
    EXPECT_EQ(content->pdfView()->document(), opened.document);
    EXPECT_EQ(content->pdfView()->currentPageIndex(), 0);
    EXPECT_EQ(content->currentPageSize(), QSizeF(300, 420));
    window.adjustSizeToFitContent();
    // Page points become window pixels one for one: a 300 × 420 page gives a 300 × 420 window.
    EXPECT_EQ(window.size(), QSize(300, 420));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    const auto dark = [](QColor c) { return c.lightness() < 60; };
    // The page is drawn off the window's thread, so the grab waits until page 0 has a picture.
    ASSERT_TRUE(UiTest::waitFor([&] { return content->pdfView()->hasPagePicture(0); }, 10000));
    QImage shot = content->pdfView()->grab().toImage();
    EXPECT_TRUE(dark(shot.pixelColor(50, 50)));
    EXPECT_EQ(shot.pixelColor(200, 300), QColor(Qt::white));
    // The page fills the window: no scroll bars take room from it.
    EXPECT_FALSE(content->pdfView()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(content->pdfView()->verticalScrollBar()->isVisible());

    content->pdfView()->goToPage(1);
    // currentPageSize follows the view at once; the window only changes size when
    // adjustSizeToFitContent is called.
    EXPECT_EQ(content->currentPageSize(), QSizeF(500, 250));
    window.adjustSizeToFitContent();
    EXPECT_EQ(window.size(), QSize(500, 250));
    // The second page's picture comes later, so events are pumped until the probe turns dark.
    ASSERT_TRUE(UiTest::waitFor([&] {
        QCoreApplication::processEvents();
        return dark(content->pdfView()->grab().toImage().pixelColor(430, 180));
    }, 10000));
    // Outside the document's pages the view stays where it is.
    content->pdfView()->goToPage(2);
    // Index 2 is past the last of two pages.
    EXPECT_EQ(content->pdfView()->currentPageIndex(), 1);
}

TEST_F(EditorFrame, ClosingWhilePicturesAreMadeCancelsThem)
{
    // One document serves all three rounds, so cancelling in one round has to leave it usable for
    // the next.
    auto doc = writtenDocument(200);
    for (int round = 0; round < 3; ++round) {
        auto *editor = new StandInEditor;
        PDFWindowController window(editor);
        window.openDocument(doc, {});
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
        editor->segmentView()->rightClickAction();
        QCoreApplication::processEvents();
        // Every page asked for at once, then the window goes away.
        for (const auto &t : editor->thumbnails())
            t->image();
        EXPECT_TRUE(editor->picturesPending());
        const int soFar = editor->renderCount();
        // Closing with Rejected is expected to drop the pending flag at once, before queued jobs
        // have run out.
        window.done(QDialog::Rejected);
        EXPECT_FALSE(editor->picturesPending());
        // Each queued job holds its thumbnail and lets go of it here once the
        // queue reaches it: when only the editor's and the overview's lists
        // hold them, the queue is empty.
        SKOverviewView *overview = editor->overviewView();
        ASSERT_TRUE(UiTest::waitFor([&] {
            for (const auto &t : editor->thumbnails())
                if (t.use_count() > 1 + (overview && overview->thumbnails().contains(t) ? 1 : 0))
                    return false;
            return true;
        }, 60000));
        // Fewer than 5 renders after closing are tolerated.
        EXPECT_LT(editor->renderCount(), soFar + 5); // the queue stopped, at most the one in hand
    }
    // Pictures still on their way back find no editor and do nothing.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

TEST_F(EditorFrame, TheStyleStepOpensTheRegisteredEditorWindow)
{
    // The PDF written into the fresh home is 12 blank pages of 283 × 425 points.
    const QString home = TestEnv::freshHome();
    const QString path = home + "/twelve.pdf";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        MiniPdf::Document doc;
        for (int i = 0; i < 12; ++i)
            doc.pages << MiniPdf::Page{QSizeF(283, 425), 0, {}, {}};
        f.write(MiniPdf::write(doc));
    }
    // The save panel runner is replaced so the step receives the file path without a dialog.
    SLSavePanel::setRunner([&](const SLSavePanel::Request &, QWidget *) -> std::optional<SLSavePanel::Result> {
        return SLSavePanel::Result{{path}, {}};
    });
    QStringList alerts;
    // Alerts are collected rather than shown; none are expected.
    COLUIHelper::setPresenter([&](const QString &, const QString &m, const QString &) { alerts << m; });
    // The factory makes a StandInEditor for the clip style; hasEditor reflects the registration
    // and its radio is expected to be enabled.
    PDFWindowController::registerEditor(PDFStyleVC::ClipStyle, [] { return new StandInEditor; });
    EXPECT_TRUE(PDFStyleVC::hasEditor(PDFStyleVC::ClipStyle));

    QString title;
    int pages = -1;
    QTimer poll;
    poll.setInterval(50);
    // Every 50 ms the timer looks for the current editor window; once visible it records title and
    // page count and closes it so the step can finish.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        PDFWindowController *w = PDFWindowController::current();
        if (w && w->isVisible()) {
            title = w->windowTitle();
            pages = int(w->editor()->thumbnails().size());
            w->close();
        }
    });
    poll.start();
    PDFStyleVC step;
    step.show();
    ASSERT_TRUE(step.styleRadio(PDFStyleVC::ClipStyle)->isEnabled());
    step.selectedIndexAction(PDFStyleVC::ClipStyle);
    // Done is expected to open the registered editor window on the chosen file and then hide the
    // step.
    step.clickDoneBtn();
    ASSERT_TRUE(UiTest::waitFor([&] { return !step.isVisible(); }, 15000));
    poll.stop();
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join("|").toStdString();
    // The title is compared in English, which SetUp selected.
    EXPECT_EQ(title, QStringLiteral("PDF Editing"));
    EXPECT_EQ(pages, 12);

    // An empty factory removes the registration; the hooks are cleared so later tests do not reach
    // them.
    PDFWindowController::registerEditor(PDFStyleVC::ClipStyle, {});
    EXPECT_FALSE(PDFStyleVC::hasEditor(PDFStyleVC::ClipStyle));
    SLSavePanel::setRunner({});
    COLUIHelper::setPresenter({});
}

} // namespace
