#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class CaptureOverlay;
class ScreenshotPortal;

// The one screen-capture service of the program. On X11 it takes a picture
// of every screen and lays a selection overlay over each; where the desktop
// keeps the screen from its clients (Wayland) the desktop's screenshot
// portal does the asking and the choosing. Whoever listens gets the chosen
// picture with whether the user wants it saved first, or a cancel.
class ScreenCapture : public QObject {
    Q_OBJECT
public:
    enum class Route { Automatic, Screens, Portal };

    static ScreenCapture &shared();

    // Starts a capture unless one is running (then false, nothing else
    // happens). `ended` runs once, when the capture is over in any way,
    // before `captured` or `cancelled` is emitted.
    bool start(std::function<void()> ended = {});
    bool isRunning() const { return m_running; }
    // Ends a running capture as if the user gave up.
    void cancel();

    // Automatic: the portal on Wayland, the screens elsewhere.
    void setRoute(Route route) { m_route = route; }
    // The bus the portal is asked on; nothing: the session bus.
    void setPortalBusAddress(std::optional<QString> address) { m_portalBus = std::move(address); }
    // The time a hidden main window gets to leave the screen before the grab.
    void setSettleDelay(int ms) { m_settleMs = ms; }

    // The overlays of the running capture (one per screen).
    QList<CaptureOverlay *> overlays() const;

signals:
    void captured(const QImage &image, bool needSave);
    void cancelled();

private:
    explicit ScreenCapture(QObject *parent = nullptr);
    void grabScreens();
    void askPortal();
    void portalDelivered(const QString &path);
    void finish(const QImage &image, bool needSave);
    // Tells the user in plain words, then ends as a cancel.
    void fail(const QString &title, const QString &message);
    // Closes what this capture opened and runs `ended`.
    void end();

    Route m_route = Route::Automatic;
    std::optional<QString> m_portalBus;
    int m_settleMs = 250;
    bool m_running = false;
    quint64 m_generation = 0; // a late timer of an ended capture grabs nothing
    std::function<void()> m_ended;
    QList<QPointer<CaptureOverlay>> m_overlays;
    QPointer<ScreenshotPortal> m_portal;
};
