/*
 * Picks a screen for a desktop point. Qt's own lookup is tried first; when the point lies on no
 * screen, the frame nearest to it is chosen by a search over the screens' frame rectangles.
 */
#include "pdflib/display/ScreenExt.h"

#include <QGuiApplication>
#include <QScreen>
#include <limits>

namespace Screen {

int indexForPoint(const QList<QRectF> &frames, QPointF p)
{
    // A frame holds its left and top edges, not its right and bottom ones.
    auto holds = [&](const QRectF &f) {
        return p.x() >= f.x() && p.x() < f.x() + f.width() && p.y() >= f.y() && p.y() < f.y() + f.height();
    };
    for (int i = 0; i < frames.size(); ++i) {
        if (holds(frames[i]))
            return i;
    }
    int best = -1;
    double bestDistance = std::numeric_limits<double>::max();
    for (int i = 0; i < frames.size(); ++i) {
        const QRectF &f = frames[i];
        // Each axis distance is zero while the point lies between that axis's edges; e.g. point
        // (−10, 50) against frame (0, 0, 100, 100) gives dx 10 and dy 0, so the squared distance
        // is 100.
        const double dx = p.x() < f.x() ? f.x() - p.x() : p.x() > f.x() + f.width() ? p.x() - (f.x() + f.width()) : 0;
        const double dy = p.y() < f.y() ? f.y() - p.y() : p.y() > f.y() + f.height() ? p.y() - (f.y() + f.height()) : 0;
        const double distance = dx * dx + dy * dy;
        // Strict less-than keeps the earlier frame when two are equally near.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

QScreen *screenForPoint(QPointF point)
{
    if (QScreen *screen = QGuiApplication::screenAt(point.toPoint()))
        return screen;
    const QList<QScreen *> screens = QGuiApplication::screens();
    QList<QRectF> frames;
    for (QScreen *s : screens)
        frames << QRectF(s->geometry());
    const int index = indexForPoint(frames, point);
    // The index is -1 only when there are no screens, since any finite distance beats the starting
    // maximum.
    return index < 0 ? nullptr : screens[index];
}

} // namespace Screen
