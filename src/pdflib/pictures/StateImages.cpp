/*
 * Draws the two remote-state pictures and builds the laser-pointer icons. The remote figures are
 * paths on a 60 by 60 box. Their fourfold parts come from turning one piece about the box centre
 * with appendTurned, and makeRemoteStateImages registers them under fixed names.
 * laserPointerImageWithColor instead sets pixels one by one: each pixel's distance from the centre
 * picks a shade from laserPixel, and four scales go into one icon.
 */
#include "pdflib/pictures/FigureKit.h"
#include "pdflib/pictures/NamedImages.h"

#include <QPixmap>
#include <cmath>

namespace Image {
namespace {

using namespace Figure;

// Qt applies the last translate first, so a point is moved to the origin, turned and moved back: a
// turn about (30, 30), the middle of the 60 by 60 box.
QTransform rotationAboutCentre(double degrees)
{
    return QTransform().translate(30, 30).rotate(degrees).translate(-30, -30);
}

// Appends `piece` and its copies turned by 90° about the centre, `turns`
// copies in all after the first.
void appendTurned(QPainterPath &path, const QPainterPath &piece, int turns)
{
    path.addPath(piece);
    for (int i = 1; i <= turns; ++i)
        path.addPath(rotationAboutCentre(90.0 * i).map(piece));
}

void remoteResize(QPainter &p)
{
    QPainterPath path;
    path.addRoundedRect(20, 20, 20, 20, 3, 3);
    path.addRect(24, 24, 12, 12);
    QPainterPath arrow({10, 10});
    QPointF at(10, 10);
    for (const QPointF step : {QPointF(6, 0), QPointF(-2, 2), QPointF(2, 2), QPointF(2, -2), QPointF(0, 6),
                               QPointF(-6, 0), QPointF(2, -2), QPointF(-2, -2), QPointF(-2, 2)}) {
        at += step;
        arrow.lineTo(at);
    }
    arrow.closeSubpath();
    // Three turns give four arrows, one near each corner of the frame.
    appendTurned(path, arrow, 3);
    const QPainterPath triangle = polygon({{5, 30}, {15, 35}, {15, 25}});
    path.addPath(triangle);
    path.addPath(rotationAboutCentre(180).map(triangle));
    // Odd-even filling turns the inner square into a hole inside the rounded one, leaving a frame.
    path.setFillRule(Qt::OddEvenFill);
    fill(p, path, Qt::white);
}

void remoteScroll(QPainter &p)
{
    QPainterPath path;
    path.addEllipse(8, 8, 44, 44);
    path.addEllipse(9, 9, 42, 42);
    path.addEllipse(25, 25, 10, 10);
    appendTurned(path, polygon({{30, 12}, {37, 19}, {23, 19}}), 3);
    // The two large circles differ by 1 in radius, so odd-even filling leaves a thin ring; the
    // small circle and the triangles stay solid.
    path.setFillRule(Qt::OddEvenFill);
    fill(p, path, Qt::white);
}

struct Rgb {
    double r, g, b;
};
constexpr Rgb kLaserColors[7] = {{1, 0, 0},        {1, 0.624406, 0},        {1, 0.719051, 0},
                                 {0, 1, 0},        {0, 0.44997, 1},         {0.167576, 0, 1},
                                 {0.338719, 0, 1}};

// The spot at t (0 centre, 1 rim): white towards the middle, the pure
// colour from a third outwards, fading out at the rim.
QRgb laserPixel(const Rgb &colour, double t)
{
    if (t > 1)
        return 0;
    double rgb[3] = {colour.r, colour.g, colour.b};
    // c is below 1 only for t under a third: at t = 0 every channel becomes 1 (white), and at t =
    // 1/3 the channels are the colour itself.
    const double c = 9 * t * t;
    if (c < 1)
        for (double &v : rgb)
            v = v * c + (1 - c);
    // alpha falls from 1 at the centre to 0 at the rim, and each channel is multiplied by it: red
    // at t = 0.5 gives qRgba(128, 0, 0, 128).
    const double alpha = 0.5 + 0.5 * std::cos(M_PI * t);
    const auto level = [&](double v) { return int(std::lround(v * alpha * 255)); };
    return qRgba(level(rgb[0]), level(rgb[1]), level(rgb[2]), int(std::lround(alpha * 255)));
}

} // namespace

void makeRemoteStateImages()
{
    registerPicture(QStringLiteral("RemoteStateResize"), {60, 60}, true, remoteResize);
    registerPicture(QStringLiteral("RemoteStateScroll"), {60, 60}, true, remoteScroll);
}

QIcon laserPointerImageWithColor(int index)
{
    // A negative index gives an empty icon; larger ones wrap, so index 9 takes the third colour (9
    // % 7 = 2).
    if (index < 0)
        return {};
    const Rgb &colour = kLaserColors[index % 7];
    QIcon icon;
    for (const double scale : {1.0, 2.0, 4.0, 8.0}) {
        QImage image = bitmapImageWithSize({24, 24}, scale, nullptr);
        for (int y = 0; y < image.height(); ++y) {
            auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Each pixel centre is mapped back to the 24-point box and measured from its
                // middle; at scale 2, pixel 0 lies at -11.75. So t = distance / 12 passes 1
                // towards the corners, which stay transparent.
                const double dx = (x + 0.5) / scale - 12, dy = (y + 0.5) / scale - 12;
                row[x] = laserPixel(colour, std::hypot(dx, dy) / 12);
            }
        }
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    return icon;
}

} // namespace Image
