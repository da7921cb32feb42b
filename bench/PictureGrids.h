#pragma once
// Shared by the picture and border picker benchmarks.
#include "materials/widgets/LogoCollectionItem.h"
#include "materials/widgets/LogoGridView.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>

#include <functional>

namespace picturegrids {

// A small white PNG with one black dot whose place depends on `i`, so every
// picture differs.
inline QByteArray dotPng(int i, int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(i % side, (i / side) % side, qRgb(0, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Whether every cell in view shows its thumbnail.
inline bool visibleThumbnailsShown(LogoGridView &grid)
{
    if (!grid.isLaidOut())
        return false;
    const QRect seen = grid.viewport()->rect();
    int shown = 0;
    for (int row = 0; row < grid.gridModel()->rowCount(); ++row) {
        if (!grid.cellRect(row).intersects(seen))
            continue;
        const LogoCollectionItem *item = grid.existingItem(row);
        if (!item || item->thumbnail().isNull())
            return false;
        ++shown;
    }
    return shown > 0;
}

// Waits the way the program's own loop does: woken by each event rather than
// by a fixed sleep. The loopback server answers on this thread, so a wait
// that sleeps between rounds (QTest::qWaitFor sleeps 10 ms) adds its sleep to
// every step of every TLS handshake and to every picture handed back.
inline bool waitAwake(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QTimer tick; // wakes the loop to look again
    tick.start(1);
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace picturegrids
