/*
 * Takes one RGB32 picture of each screen the application knows of, paired with the screen's
 * geometry and a device pixel ratio that maps its pixels onto it. A single failing screen discards
 * all pictures. needsPortal tells callers when this direct grab cannot work and the portal must be
 * used instead.
 */
#include "platform/ScreenGrab.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace ScreenGrab {

QList<Shot> grabScreens(QString *error)
{
    QList<Shot> shots;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        QImage picture = screen->grabWindow(0).toImage();
        if (picture.isNull() || screen->geometry().isEmpty()) {
            if (error)
                *error = QStringLiteral("screen %1 gave no picture").arg(screen->name());
            return {};
        }
        // Opaque 32-bit pixels: the overlay blits them without converting.
        picture = std::move(picture).convertToFormat(QImage::Format_RGB32);
        // A 3840-pixel-wide grab of a screen 1920 units wide gets ratio 2.0.
        picture.setDevicePixelRatio(double(picture.width()) / screen->geometry().width());
        shots.append({screen->geometry(), std::move(picture)});
    }
    if (shots.isEmpty() && error)
        *error = QStringLiteral("no screen");
    return shots;
}

bool needsPortal()
{
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

} // namespace ScreenGrab
