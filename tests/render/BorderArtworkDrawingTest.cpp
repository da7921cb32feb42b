/*
 * Tests BorderArtworkDrawing's frame and band layouts and its drawing from a base64 PNG. layout
 * returns PlacedPiece records, each with a location, a destination rectangle and mirroring and
 * turned-picture flags. piecesAt groups them by location so counts, positions and drawing order
 * can be checked across box sizes and scales. Locations 0 to 3 are the top left, top right, bottom
 * left and bottom right corners, 4 and 5 are the top and bottom runs, and 6 and 7 are the left and
 * right runs. The drawing tests paint synthetic pictures and probe pixel colours.
 */
#include "BorderCutSupport.h"

#include "render/BorderArtworkDrawing.h"

#include <QBuffer>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using BorderArtworkDrawing::PlacedPiece;

using BorderCutTest::cut;

// Corners 10 x 10, top and bottom runs 20 x 10, left and right runs 10 x 20.
QList<BorderPointPtr> frameCuts()
{
    return {cut(0, 0, 0, 10, 10),  cut(1, 10, 0, 10, 10), cut(2, 20, 0, 10, 10), cut(3, 30, 0, 10, 10),
            cut(4, 40, 0, 20, 10), cut(5, 60, 0, 20, 10), cut(6, 80, 0, 10, 20), cut(7, 90, 0, 10, 20)};
}

QList<PlacedPiece> piecesAt(const QList<PlacedPiece> &all, qint64 location)
{
    // Keeps the pieces in layout order.
    QList<PlacedPiece> out;
    for (const PlacedPiece &p : all)
        if (p.location == location)
            out << p;
    return out;
}

QString base64Png(const QImage &image)
{
    // Encodes the image as PNG in memory and returns it as base64 text, the picture form that
    // drawBorderObjWithX takes.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace

TEST(BorderArtworkDrawing, FrameTilesRunsBetweenTheCornersOnScreenAndInPrintImages)
{
    // The same layout at 100 dpi (unit 1, box 100 x 60) and 300 dpi (unit 3, box 300 x 180).
    for (const double k : {1.0, 3.0}) {
        const auto all = BorderArtworkDrawing::layout(0, 0, 100 * k, 60 * k, 0, frameCuts(), 1, k);
        const auto top = piecesAt(all, 4);
        const auto left = piecesAt(all, 6);
        // The top span 100 - 20 = 80 holds 4 runs of 20, and the side span 60 - 20 = 40 holds 2,
        // each scaled by k.
        ASSERT_EQ(top.size(), 4) << k;
        ASSERT_EQ(piecesAt(all, 5).size(), 4) << k;
        ASSERT_EQ(left.size(), 2) << k;
        ASSERT_EQ(piecesAt(all, 7).size(), 2) << k;
        EXPECT_EQ(top.first().destination, QRectF(10 * k, 0, 20 * k, 10 * k));
        EXPECT_EQ(top.last().destination, QRectF(70 * k, 0, 20 * k, 10 * k));
        EXPECT_EQ(piecesAt(all, 7).first().destination, QRectF(90 * k, 10 * k, 10 * k, 20 * k));
        EXPECT_EQ(piecesAt(all, 1).first().destination, QRectF(90 * k, 0, 10 * k, 10 * k));
        EXPECT_EQ(piecesAt(all, 2).first().destination, QRectF(0, 50 * k, 10 * k, 10 * k));
        EXPECT_EQ(piecesAt(all, 3).first().destination, QRectF(90 * k, 50 * k, 10 * k, 10 * k));
        EXPECT_EQ(piecesAt(all, 5).first().destination, QRectF(10 * k, 50 * k, 20 * k, 10 * k));
        for (const PlacedPiece &p : all)
            EXPECT_TRUE(p.mirrored);
        // Drawing order: top left, top run, top right, left run, bottom left,
        // bottom run, bottom right, right run.
        QList<qint64> order;
        // Collapses consecutive repeats, so each location appears once only if its pieces are
        // contiguous.
        for (const PlacedPiece &p : all)
            if (order.isEmpty() || order.last() != p.location)
                order << p.location;
        EXPECT_EQ(order, (QList<qint64>{0, 4, 1, 6, 2, 5, 3, 7}));
    }
}

TEST(BorderArtworkDrawing, FrameIsCentredWhenRunsDoNotFillTheBox)
{
    // 110 wide: four runs of 20 and two corners leave 10, five on each side.
    const auto all = BorderArtworkDrawing::layout(0, 0, 110, 60, 0, frameCuts(), 1, 1);
    // The vertical span of 40 is filled exactly by two runs, so y stays at 0.
    EXPECT_EQ(piecesAt(all, 0).first().destination.topLeft(), QPointF(5, 0));
    EXPECT_EQ(piecesAt(all, 7).first().destination.left(), 95);
}

TEST(BorderArtworkDrawing, SmallBoxHasNoRunsAndCornersMeet)
{
    // The span 30 - 20 = 10 is shorter than a 20-wide run, so no run fits.
    const auto all = BorderArtworkDrawing::layout(0, 0, 30, 30, 0, frameCuts(), 1, 1);
    EXPECT_TRUE(piecesAt(all, 4).isEmpty());
    EXPECT_TRUE(piecesAt(all, 5).isEmpty());
    EXPECT_TRUE(piecesAt(all, 6).isEmpty());
    EXPECT_EQ(piecesAt(all, 1).first().destination.left(), piecesAt(all, 0).first().destination.right());
}

TEST(BorderArtworkDrawing, CornersOnlyAreAThirdOfTheBoxHigh)
{
    const QList<BorderPointPtr> corners = {cut(0, 0, 0, 10, 10), cut(1, 10, 0, 20, 10), cut(2, 20, 0, 10, 10),
                                           cut(3, 30, 0, 10, 10)};
    // A third of 90 is 30. Corner 0 (10 x 10) becomes 30 x 30, and corner 1 (20 x 10) becomes 60 x
    // 30, placed at 120 - 60 = 60. The pieces come in the order 0, 2, 1, 3.
    const auto all = BorderArtworkDrawing::layout(0, 0, 120, 90, 0, corners, 1, 1);
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all.at(0).destination, QRectF(0, 0, 30, 30));
    EXPECT_FALSE(all.at(0).mirrored);
    EXPECT_EQ(all.at(1).location, 2);
    EXPECT_EQ(all.at(1).destination, QRectF(0, 60, 30, 30));
    EXPECT_EQ(all.at(2).location, 1);
    EXPECT_EQ(all.at(2).destination, QRectF(60, 0, 60, 30));
    EXPECT_EQ(all.at(3).destination, QRectF(60, 60, 60, 30));
    EXPECT_TRUE(all.at(1).mirrored && all.at(2).mirrored && all.at(3).mirrored);
}

TEST(BorderArtworkDrawing, LastRecordOfALocationIsUsed)
{
    QList<BorderPointPtr> cuts = frameCuts();
    // A 40-wide top run appended after the 20-wide one; 80 / 40 gives two runs.
    cuts << cut(4, 0, 0, 40, 10);
    const auto top = piecesAt(BorderArtworkDrawing::layout(0, 0, 100, 60, 0, cuts, 1, 1), 4);
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top.first().destination.width(), 40);
}

TEST(BorderArtworkDrawing, BandTakesTheBoxHeightAndNeedsBothEndCaps)
{
    const QList<BorderPointPtr> band = {cut(0, 0, 0, 10, 20), cut(1, 10, 0, 10, 20), cut(4, 20, 0, 10, 5),
                                        cut(5, 30, 0, 10, 5)};
    // f = 40 / 20 = 2: caps 20 wide, runs 20 wide; (200 - 40) / 20 = 8 runs.
    const auto all = BorderArtworkDrawing::layout(0, 0, 200, 40, 3, band, 7, 3);
    ASSERT_EQ(piecesAt(all, 4).size(), 8);
    ASSERT_EQ(piecesAt(all, 5).size(), 8);
    EXPECT_EQ(piecesAt(all, 0).first().destination, QRectF(0, 0, 20, 40));
    EXPECT_EQ(piecesAt(all, 1).first().destination, QRectF(180, 0, 20, 40));
    // The bottom runs sit at 40 - 10 = 30, against the bottom edge.
    EXPECT_EQ(piecesAt(all, 5).first().destination, QRectF(20, 30, 20, 10));
    EXPECT_TRUE(piecesAt(all, 4).first().fromTurnedPicture && piecesAt(all, 4).first().mirrored);
    EXPECT_FALSE(piecesAt(all, 0).first().mirrored);

    // A band needs both caps and no side runs. These calls drop cap 1, drop cap 0 and the top run,
    // or add a location 6 cut, and each gives no pieces.
    EXPECT_TRUE(BorderArtworkDrawing::layout(0, 0, 200, 40, 1, {band.at(0), band.at(2), band.at(3)}, 1, 1).isEmpty());
    EXPECT_TRUE(BorderArtworkDrawing::layout(0, 0, 200, 40, 1, {band.at(1), band.at(3)}, 1, 1).isEmpty());
    EXPECT_TRUE(
        BorderArtworkDrawing::layout(0, 0, 200, 40, 1, band + QList<BorderPointPtr>{cut(6, 0, 0, 5, 5)}, 1, 1)
            .isEmpty());
    // Caps alone still make a band, with cap 1 at the right end, 200 - 20 = 180.
    const auto capsOnly = BorderArtworkDrawing::layout(0, 0, 200, 40, 1, {band.at(0), band.at(1)}, 1, 1);
    ASSERT_EQ(capsOnly.size(), 2);
    EXPECT_EQ(capsOnly.at(1).destination, QRectF(180, 0, 20, 40));
}

TEST(BorderArtworkDrawing, BrokenCutsDrawNothingHarmful)
{
    auto bad = std::make_shared<BorderPoint>();
    bad->setLocation(4);
    bad->setCutPointW(QStringLiteral("abc"));
    // Width and height strings that do not parse, and one that parses to a huge value.
    bad->setCutPointH(QStringLiteral("1e30"));
    auto tiny = cut(6, 0, 0, 0.0000001, 0.0000001);
    QList<BorderPointPtr> cuts = frameCuts();
    // Also adds an unknown location and a null entry.
    cuts << bad << tiny << cut(42, 0, 0, 5, 5) << nullptr;
    const auto all = BorderArtworkDrawing::layout(0, 0, 100, 60, 0, cuts, 1, 1);
    // The bad record is the last one for location 4, so it replaces the valid top run and yields
    // no runs.
    EXPECT_TRUE(piecesAt(all, 4).isEmpty());
    // A near-zero cut over a 40-high span must not yield an unbounded number of pieces.
    EXPECT_LE(piecesAt(all, 6).size(), 10000);
}

TEST(BorderArtworkDrawing, PiecesAreCutFromTheLowerLeftAndMirroredWhereTheLayoutSays)
{
    // A 40 x 20 picture: left half red, right half blue; the lower 10 rows darker.
    QImage picture(40, 20, QImage::Format_ARGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixelColor(x, y, QColor(x < 20 ? 200 : 0, 0, x < 20 ? 0 : 200, 255).darker(y < 10 ? 100 : 200));
    const QString content = base64Png(picture);
    // Corners only: piece 0 upright from the lower left 20 x 20... cut the
    // lower-left 20 x 10 (darker red) and the top-right 20 x 10 (lighter blue).
    const QList<BorderPointPtr> cuts = {cut(0, 0, 0, 20, 10), cut(1, 20, 10, 20, 10)};
    QImage out(120, 60, QImage::Format_ARGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    BorderArtworkDrawing::drawBorderObjWithX(p, 0, 0, 120, 60, 0, false, cuts, 1, content, 1);
    p.end();
    // Corners only, a third of 60 high: corner 0 is 40 x 20 at the origin, and corner 1 is 40 x 20
    // at the right edge, holding (115, 5).
    EXPECT_EQ(out.pixelColor(5, 5), QColor(200, 0, 0).darker(200));
    EXPECT_EQ(out.pixelColor(115, 5), QColor(0, 0, 200));
    // The attach flag does not change the drawing.
    QImage again(120, 60, QImage::Format_ARGB32);
    again.fill(Qt::white);
    QPainter q(&again);
    BorderArtworkDrawing::drawBorderObjWithX(q, 0, 0, 120, 60, 0, true, cuts, 1, content, 1);
    q.end();
    EXPECT_EQ(out, again);

    // An undecodable picture draws nothing.
    QImage none(50, 50, QImage::Format_ARGB32);
    none.fill(Qt::white);
    QPainter r(&none);
    // "%%%" is not a base64 PNG, and nullopt gives no picture; neither may paint.
    BorderArtworkDrawing::drawBorderObjWithX(r, 0, 0, 50, 50, 0, false, frameCuts(), 1, QStringLiteral("%%%"), 1);
    BorderArtworkDrawing::drawBorderObjWithX(r, 0, 0, 50, 50, 0, false, frameCuts(), 1, std::nullopt, 1);
    r.end();
    QImage white(50, 50, QImage::Format_ARGB32);
    white.fill(Qt::white);
    EXPECT_EQ(none, white);
}

TEST(BorderArtworkDrawing, MirroredPieceShowsItsBottomRowAtTheTop)
{
    // Rows 0..9 of the picture (its top) white-ish gradient: row r has gray 20 r.
    QImage picture(10, 10, QImage::Format_ARGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            picture.setPixelColor(x, y, QColor(20 * y, 20 * y, 20 * y));
    // Frame type 0 in a 40 x 10 box, with both corners and the top run cut from the whole picture.
    const QList<BorderPointPtr> cuts = {cut(0, 0, 0, 10, 10), cut(1, 0, 0, 10, 10), cut(4, 0, 0, 10, 10)};
    QImage out(40, 10, QImage::Format_ARGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    BorderArtworkDrawing::drawBorderObjWithX(p, 0, 0, 40, 10, 0, false, cuts, 1, base64Png(picture), 1);
    p.end();
    // Frame pieces are mirrored: the picture's bottom row (gray 180) on top.
    EXPECT_EQ(out.pixelColor(2, 0), QColor(180, 180, 180));
    EXPECT_EQ(out.pixelColor(2, 9), QColor(0, 0, 0));
}
