#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

// Pictures of the whole desktop, one per screen, as the user sees it now.
namespace ScreenGrab {

struct Shot {
    QRect geometry; // the screen's place on the desktop, in device-independent pixels
    QImage picture; // its pixels; devicePixelRatio maps them onto `geometry`
};

// Every screen; empty (with `error` set) when one of them gives no picture.
QList<Shot> grabScreens(QString *error = nullptr);

// Whether this session keeps the screen from its clients (Wayland): only the
// desktop's own screenshot service can take a picture then.
bool needsPortal();

} // namespace ScreenGrab
