#include "render/ScreenPixelCache.h"

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Something with antialiased edges and glyphs, blended over what is there.
void drawPiece(QPainter &painter, const QRectF &r)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(200, 30, 30, 160));
    painter.drawEllipse(r);
    painter.setPen(Qt::black);
    painter.drawText(r, Qt::AlignCenter, QStringLiteral("Ag"));
}

QImage page(QColor paper, QSize size = {200, 120})
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(paper);
    // Something under the piece that is not plain paper.
    QPainter p(&image);
    p.fillRect(QRectF(30, 30, 7, 40), QColor(0, 90, 200));
    return image;
}

// One piece through the cache at `at` (painter coordinates under `shift`);
// answers whether it came back from pixels.
bool paint(QImage &image, QPointF shift, const ScreenPixelCache::Look &look, const QRectF &at = {20.25, 20.5, 60, 40})
{
    QPainter painter(&image);
    painter.translate(shift);
    ScreenPixelCache::Scope scope(painter, at.adjusted(-2, -2, 2, 2), [&] { return look; });
    if (scope.kept()) {
        EXPECT_EQ(std::any_cast<int>(*scope.kept()), 7);
        return true;
    }
    drawPiece(painter, at);
    scope.keep(7);
    return false;
}

QImage drawnPlainly(QImage image, QPointF shift)
{
    QPainter painter(&image);
    painter.translate(shift);
    drawPiece(painter, {20.25, 20.5, 60, 40});
    return image;
}

class ScreenPixelCacheTest : public ::testing::Test {
protected:
    void SetUp() override { ScreenPixelCache::shared().clear(); }
    void TearDown() override { ScreenPixelCache::shared().clear(); }
};

} // namespace

TEST_F(ScreenPixelCacheTest, PutsBackExactlyWhatTheSameDrawingLeftOverTheSamePixels)
{
    QImage first = page(Qt::white);
    EXPECT_FALSE(paint(first, {0, 0}, QByteArray("a")));
    EXPECT_TRUE(first == drawnPlainly(page(Qt::white), {0, 0}));

    // Whole pixels further on, over the same pixels: the kept ones, exactly.
    struct Case {
        const char *what;
        QPointF shift;
        QColor paper;
        ScreenPixelCache::Look look;
        bool back;
    };
    const QList<Case> cases = {
        {"same place", {0, 0}, Qt::white, QByteArray("a"), true},
        {"whole pixels away", {7, -3}, Qt::white, QByteArray("a"), false}, // what is under it moved by the same: differs
        {"other paper", {0, 0}, QColor(250, 250, 240), QByteArray("a"), false},
        {"half a pixel away", {0.5, 0}, Qt::white, QByteArray("a"), false},
        {"another look", {0, 0}, Qt::white, QByteArray("b"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QImage image = page(c.paper);
        EXPECT_EQ(paint(image, c.shift, c.look), c.back);
        EXPECT_TRUE(image == drawnPlainly(page(c.paper), c.shift));
    }
    // Where the pixels under it are the same once more, it comes back at the new place too.
    QImage moved(200, 120, QImage::Format_ARGB32_Premultiplied);
    moved.fill(Qt::white);
    QImage plain = moved;
    EXPECT_FALSE(paint(moved, {0, 0}, QByteArray("c")));
    moved.fill(Qt::white);
    EXPECT_TRUE(paint(moved, {11, 5}, QByteArray("c")));
    EXPECT_TRUE(moved == drawnPlainly(plain, {11, 5}));
    moved.fill(QColor(250, 250, 240));
    EXPECT_FALSE(paint(moved, {0, 0}, QByteArray("c"))) << "plain paper of another colour";
}

TEST_F(ScreenPixelCacheTest, NothingIsKeptUnderAClipOrOffTheImage)
{
    QImage image = page(Qt::white);
    const qint64 misses = ScreenPixelCache::shared().misses();
    {
        QPainter painter(&image);
        painter.setClipRect(0, 0, 50, 50);
        ScreenPixelCache::Scope scope(painter, {20, 20, 60, 40}, [] { return QByteArray("clipped"); });
        EXPECT_EQ(scope.kept(), nullptr);
        scope.keep(7);
    }
    {
        QPainter painter(&image);
        ScreenPixelCache::Scope scope(painter, {150, 100, 60, 40}, [] { return QByteArray("off"); });
        scope.keep(7);
    }
    EXPECT_EQ(ScreenPixelCache::shared().count(), 0);
    EXPECT_EQ(ScreenPixelCache::shared().misses(), misses);
}

TEST_F(ScreenPixelCacheTest, KeptPixelsStayWithinTheirBoundAndGoWhenFontsChange)
{
    // 400 × 400 pieces over paper that is not plain: 1.3 MB each, under and over.
    for (int i = 0; i < 60; ++i) {
        QImage big = page(Qt::white, {420, 420});
        paint(big, {0, 0}, QByteArray::number(i), {5, 5, 400, 400});
        EXPECT_LE(ScreenPixelCache::shared().bytes(), ScreenPixelCache::kMaxBytes);
    }
    EXPECT_LT(ScreenPixelCache::shared().count(), 60);
    QImage big = page(Qt::white, {420, 420});
    EXPECT_TRUE(paint(big, {0, 0}, QByteArray("59"), {5, 5, 400, 400})) << "the latest is kept";
    big = page(Qt::white, {420, 420});
    EXPECT_FALSE(paint(big, {0, 0}, QByteArray("0"), {5, 5, 400, 400})) << "the oldest went first";

    QFile font(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
    ASSERT_TRUE(font.open(QIODevice::ReadOnly));
    ASSERT_GT(ScreenPixelCache::shared().count(), 0);
    const int id = QFontDatabase::addApplicationFontFromData(font.readAll());
    ASSERT_GE(id, 0);
    EXPECT_EQ(ScreenPixelCache::shared().count(), 0);
    QFontDatabase::removeApplicationFont(id);
}

namespace {
// A look holding a text, as a drawing's arguments hold theirs.
struct TextLook {
    QString text;
    int size = 0;
    bool operator==(const TextLook &) const = default;
};
size_t qHash(const TextLook &l, size_t seed = 0)
{
    return qHashMulti(seed, l.text.size(), l.size);
}
qsizetype heldBytes(const TextLook &l)
{
    return l.text.size() * qsizetype(sizeof(QChar));
}
bool heldAlone(const TextLook &l)
{
    return l.text.isDetached();
}
} // namespace

// Looks compare as whole values of one type. What a kept look holds alive
// counts against the bound; a long text is counted where it is shown, and
// its look goes once it alone holds the text.
TEST_F(ScreenPixelCacheTest, LooksCompareWholeAndWhatTheyHoldIsBounded)
{
    QImage image = page(Qt::white);
    EXPECT_FALSE(paint(image, {0, 0}, TextLook{QStringLiteral("a"), 1}));
    const struct {
        const char *what;
        ScreenPixelCache::Look look;
        bool back;
    } cases[] = {
        {"the same value", TextLook{QStringLiteral("a"), 1}, true},
        {"one field other", TextLook{QStringLiteral("a"), 2}, false},
        {"another text of the same length", TextLook{QStringLiteral("b"), 1}, false},
        {"a value of another type", QByteArray("a"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        image = page(Qt::white);
        EXPECT_EQ(paint(image, {0, 0}, c.look), c.back);
    }

    ScreenPixelCache &cache = ScreenPixelCache::shared();
    cache.clear();
    const QString middling(ScreenPixelCache::kWatchedLookBytes / 2, u'm');
    image = page(Qt::white);
    paint(image, {0, 0}, TextLook{middling, 1});
    EXPECT_GE(cache.bytes(), ScreenPixelCache::kWatchedLookBytes) << "counted";
    EXPECT_EQ(cache.watchedCount(), 0);

    cache.clear();
    QString shown(ScreenPixelCache::kMaxBytes, u'x');
    image = page(Qt::white);
    EXPECT_FALSE(paint(image, {0, 0}, TextLook{shown, 1}));
    EXPECT_EQ(cache.watchedCount(), 1);
    EXPECT_LT(cache.bytes(), ScreenPixelCache::kWatchedLookBytes) << "not counted while it is shown";
    image = page(Qt::white);
    EXPECT_TRUE(paint(image, {0, 0}, TextLook{shown, 1}));
    shown = QStringLiteral("changed");
    image = page(Qt::white);
    EXPECT_FALSE(paint(image, {0, 0}, TextLook{shown, 1}));
    EXPECT_EQ(cache.watchedCount(), 0);
    EXPECT_EQ(cache.count(), 1) << "the look of the old text is gone";
}
