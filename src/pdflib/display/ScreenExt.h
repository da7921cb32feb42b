#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

class QScreen;

// Screens by position.
namespace Screen {

// The first frame holding the point; else the frame nearest to it (the
// squared distance to the frame's edges, the earlier frame on a tie); -1
// without frames.
int indexForPoint(const QList<QRectF> &frames, QPointF point);
// The screen holding the point (desktop coordinates), else the nearest;
// null without screens.
QScreen *screenForPoint(QPointF point);

} // namespace Screen
