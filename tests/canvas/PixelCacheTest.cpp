/*
 * Checks that the label editor shows, pixel for pixel, the same image whether unchanged texts come
 * back from ScreenPixelCache or every element is drawn, at device pixel ratios 1 and 2. Canvas
 * renders the editor into an image once queued background work has run. redrawn() reloads the
 * overlay first, and drawn() turns the cache off for a single render. The tests cover zoom,
 * turned, framed, fitted, overlapping and selected texts, a chain of edits that must each change
 * the canvas and still match drawing, and a record-bound label moved to another record.
 */
#include "CanvasFixture.h"

#include "canvas/widgets/WdLabelDrawView.h"
#include "canvas/widgets/WdLabelEditor.h"
#include "canvas/widgets/WdLabelView.h"
#include "document/settings/SLText.h"
#include "elements/WdText.h"
#include "render/ScreenPixelCache.h"
#include "support/BackgroundWork.h"
#include "support/RecordLabel.h"
#include "support/UiTest.h"

#include <QImage>
#include <QTest>

// The canvas puts back the pixels of unchanged texts instead of drawing them
// again: what it shows must be, pixel for pixel, what drawing shows, and no
// change may leave an old picture behind.
namespace {

struct Canvas {
    explicit Canvas(WdLabel *label)
    {
        window.resize(900, 700);
        // The editor is a child of the window, which deletes it, so the raw pointer is never freed
        // here.
        editor = new WdLabelEditor(&window);
        editor->setEditMode(2);
        editor->setGeometry(0, 0, 900, 700);
        editor->setLabel(label);
        window.show();
    }
    // The canvas as the window paints it, at a device pixel ratio.
    QImage shot(qreal dpr)
    {
        // Queued background work runs first so the image includes the results of the latest
        // change.
        BackgroundWork::runQueued();
        // At ratio 2 a 900 by 700 editor gives a 1800 by 1400 image; the white fill matters
        // because a new QImage is uninitialised, and unpainted areas must compare equal.
        QImage image((QSizeF(editor->size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::white);
        editor->render(&image);
        return image;
    }
    // The overlay drawn again, its texts put back from their pixels.
    QImage redrawn(qreal dpr)
    {
        // Reloading drops the overlay's picture so the next render draws it again.
        editor->labelDrawView()->reload();
        return shot(dpr);
    }
    // Every element drawn, nothing put back.
    QImage drawn(qreal dpr)
    {
        ScreenPixelCache::shared().setEnabled(false);
        QImage image = shot(dpr);
        // The cache is turned back on at once so later shots can use it again.
        ScreenPixelCache::shared().setEnabled(true);
        return image;
    }
    QWidget window;
    WdLabelEditor *editor;
};

int differing(const QImage &a, const QImage &b)
{
    // Returns -1 for images of different sizes, so an expected 0 fails instead of comparing past
    // the edge of the smaller image.
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// Drawn afresh, then three times more: the overlay drawn again with every
// unchanged text back from its pixels, then a paint with nothing changed,
// which puts back the overlay's whole picture; each time the pixels are
// those of drawing.
void expectSameAsDrawing(Canvas &canvas, const char *what)
{
    WdLabelDrawView *overlay = canvas.editor->labelDrawView();
    for (qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(testing::Message() << what << " at " << dpr << "x");
        const QImage drawn = canvas.drawn(dpr);
        EXPECT_EQ(differing(canvas.redrawn(dpr), drawn), 0);
        // The hit count is read after the first redraw, which may fill the cache, so an increase
        // shows the second redraw took texts from their pixels.
        const qint64 hits = ScreenPixelCache::shared().hits();
        EXPECT_EQ(differing(canvas.redrawn(dpr), drawn), 0);
        EXPECT_GT(ScreenPixelCache::shared().hits(), hits) << "no text came back from pixels";
        const qint64 putBack = overlay->picturesPutBack();
        EXPECT_EQ(differing(canvas.shot(dpr), drawn), 0);
        EXPECT_GT(overlay->picturesPutBack(), putBack) << "the overlay drew an unchanged label again";
    }
}

class PixelCacheTest : public CanvasFixture {
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        // The cache is shared across tests, so it is emptied to keep pixels from an earlier test
        // out of this one.
        ScreenPixelCache::shared().clear();
    }
    void TearDown() override
    {
        // Re-enabled here so a test that left the cache off does not change the next test.
        ScreenPixelCache::shared().setEnabled(true);
        CanvasFixture::TearDown();
    }
    std::shared_ptr<WdText> text(const QString &content, QRectF r, float orientation = 0)
    {
        SLText settings;
        // Relies on kind 0x20 creating a WdText; any other class would make the cast give null.
        auto e = std::dynamic_pointer_cast<WdText>(label->createChild(0x20, &settings));
        e->setValueForKey(content, QStringLiteral("content"));
        e->setOrientation(orientation);
        e->setRect(WdRect::rectWithX(r.x(), r.y(), r.width(), r.height()));
        return e;
    }
};

} // namespace

TEST_F(PixelCacheTest, TheCanvasShowsTheSamePixelsAsDrawingAtEveryZoomWithSelectionAndTurnedText)
{
    text(QStringLiteral("Plain text"), {5, 5, 40, 8});
    text(QStringLiteral("Turned"), {60, 5, 8, 30}, 90);
    text(QStringLiteral("Turned back"), {75, 5, 8, 30}, 270);
    auto framed = text(QStringLiteral("Framed and filled"), {5, 20, 45, 10});
    framed->setBgColor(QStringLiteral("#FFCC00"));
    framed->setBgAlpha(255);
    framed->setBorderDisplay(true);
    framed->setBorderColor(QStringLiteral("#0000FF"));
    auto fitted = text(QStringLiteral("Fitted to its box"), {5, 35, 30, 12});
    fitted->setIsAutoSize(true);
    // Overlapping texts: the upper one is drawn over the lower one's pixels.
    text(QStringLiteral("Under"), {5, 50, 30, 8});
    text(QStringLiteral("Over"), {10, 52, 30, 8});
    auto chosen = text(QStringLiteral("Selected"), {40, 60, 30, 8});
    label->deselectAllChildren();
    label->selectChild(chosen);

    Canvas canvas(label.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas.window, TestEnv::kPatienceMs));
    ASSERT_TRUE(UiTest::waitFor([&] { return canvas.editor->labelView()->width() > 0; }));
    // Every zoom, 0.8, 1.37 and 2.5, is checked at both device pixel ratios.
    for (double zoom : {0.8, 1.37, 2.5}) {
        canvas.editor->setScaleTimes(zoom);
        expectSameAsDrawing(canvas, QByteArray::number(zoom).constData());
    }
}

TEST_F(PixelCacheTest, NoChangeLeavesAnOldPictureBehind)
{
    auto e = text(QStringLiteral("Before"), {10, 10, 40, 10});
    // Of a size of its own, so that alignment and size show.
    e->setIsAutoSize(false);
    e->setIsAutoReturn(true);
    e->setFontHeight(3.5);
    // Unchanged itself, but drawn over the changing one.
    text(QStringLiteral("Over it"), {25, 12, 40, 10});
    label->deselectAllChildren();
    endEvent();
    Canvas canvas(label.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas.window, TestEnv::kPatienceMs));
    ASSERT_TRUE(UiTest::waitFor([&] { return canvas.editor->labelView()->width() > 0; }));

    struct Step {
        const char *what;
        std::function<void()> change;
    };
    const QList<Step> steps = {
        {"content edited", [&] {
             e->setValueWithUndo(QStringLiteral("After"), QStringLiteral("content"));
             endEvent();
         }},
        {"moved", [&] { e->setRect(WdRect::rectWithX(12.5, 14, 40, 10)); }},
        {"zoomed", [&] { canvas.editor->setScaleTimes(canvas.editor->scaleTimes() * 1.25); }},
        {"coloured", [&] { e->setTextColor(QStringLiteral("#D02010")); }},
        {"aligned to the bottom", [&] { e->setVerAlignment(2); }},
        {"spaced", [&] { e->setCharSpace(1.5); }},
        {"another font", [&] { e->setFontName(QStringLiteral("DejaVu Serif")); }},
        {"bold", [&] { e->setFontStyleIsBlod(true); }},
        {"larger", [&] { e->setFontHeight(e->fontHeight() * 1.5); }},
        {"framed", [&] {
             e->setBorderDisplay(true);
             e->setBorderColor(QStringLiteral("#0000FF"));
         }},
        {"undone", [&] { history().undo(); }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        // The first shot settles the canvas so that `before` is a steady picture.
        canvas.shot(1);
        const QImage before = canvas.shot(1);
        step.change();
        const QImage after = canvas.shot(1);
        // Each change must alter the pixels, which shows no old picture stayed on screen, and must
        // match drawing every element.
        EXPECT_GT(differing(after, before), 0) << "the canvas did not change";
        EXPECT_EQ(differing(after, canvas.drawn(1)), 0);
    }
    // The content was changed only through setValueWithUndo, and after the final undo it reads
    // "Before" again.
    EXPECT_EQ(e->content().value_or(QString()), QStringLiteral("Before"));
}

TEST_F(PixelCacheTest, ABoundTextShowsEachRecord)
{
    auto records = RecordLabel::make(3, 60, 30, QRectF(5, 5, 40, 12), 6, QStringLiteral("Record "));
    MenuHelper::shared().setEditLabel(records.get());
    Canvas canvas(records.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas.window, TestEnv::kPatienceMs));
    ASSERT_TRUE(UiTest::waitFor([&] { return canvas.editor->labelView()->width() > 0; }));
    canvas.shot(1);
    const QImage first = canvas.shot(1);
    bool done = false;
    // Moving to another record finishes asynchronously, so the test waits for the completion
    // callback before rendering.
    records->jumpToPage(2, [&] { done = true; });
    ASSERT_TRUE(UiTest::waitFor([&] { return done; }));
    const QImage second = canvas.shot(1);
    EXPECT_GT(differing(second, first), 0);
    EXPECT_EQ(differing(second, canvas.drawn(1)), 0);
    expectSameAsDrawing(canvas, "second record");
    // The fixture's label becomes the edit label again before the record label is freed at the end
    // of the test.
    MenuHelper::shared().setEditLabel(label.get());
}
