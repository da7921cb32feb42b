/*
 * Runs one screen capture at a time. It either grabs every screen itself and shows a
 * CaptureOverlay on each, or asks the desktop's screenshot portal for a picture file. Every ending
 * goes through finish, cancel or fail, which call end. end removes the overlays and portal, clears
 * m_running and runs the caller's ended callback, before captured or cancelled is emitted. Calls
 * arriving after an end are ignored through m_running.
 */
#include "document_window/capture/ScreenCapture.h"

#include "document_window/capture/CaptureOverlay.h"
#include "elements/PictureDecoder.h"
#include "platform/DesktopNotifier.h"
#include "platform/ScreenGrab.h"
#include "platform/ScreenshotPortal.h"
#include "ui/COLUIHelper.h"
#include "util/DzLanguage.h"

#include <QLoggingCategory>
#include <QTimer>
#include <utility>

Q_LOGGING_CATEGORY(lcCapture, "tabrino.capture")

ScreenCapture::ScreenCapture(QObject *parent)
    : QObject(parent)
{
}

ScreenCapture &ScreenCapture::shared()
{
    // Created on first use and never deleted.
    static ScreenCapture *instance = new ScreenCapture;
    return *instance;
}

QList<CaptureOverlay *> ScreenCapture::overlays() const
{
    // Overlays that are already destroyed are null in their QPointer and skipped.
    QList<CaptureOverlay *> out;
    for (const auto &overlay : m_overlays)
        if (overlay)
            out << overlay.data();
    return out;
}

bool ScreenCapture::start(std::function<void()> ended)
{
    // A second start while one is running returns false and leaves the first callback in place.
    if (m_running)
        return false;
    m_running = true;
    m_ended = std::move(ended);
    // Portal when that route is set, or when the route is automatic and ScreenGrab says the portal
    // is needed.
    const bool portal = m_route == Route::Portal || (m_route == Route::Automatic && ScreenGrab::needsPortal());
    if (portal) {
        askPortal();
        return true;
    }
    // A hidden window is gone from the screen only once the desktop has
    // drawn what lay under it.
    const quint64 generation = ++m_generation;
    QTimer::singleShot(m_settleMs, this, [this, generation] {
        if (m_running && generation == m_generation)
            grabScreens();
    });
    return true;
}

void ScreenCapture::grabScreens()
{
    QString error;
    const QList<ScreenGrab::Shot> shots = ScreenGrab::grabScreens(&error);
    // An empty result is treated as failure, and the error text is only logged.
    if (shots.isEmpty()) {
        qCInfo(lcCapture).noquote() << "screen grab failed:" << error;
        fail(DzLanguage::stringForKey(QStringLiteral("截图")),
             DzLanguage::stringForKey(QStringLiteral("无法截取屏幕。")));
        return;
    }
    for (const ScreenGrab::Shot &shot : shots) {
        // Overlays are created without a parent; end hides them and schedules their deletion.
        auto *overlay = new CaptureOverlay(shot.picture, shot.geometry);
        m_overlays << overlay;
        connect(overlay, &CaptureOverlay::finished, this, &ScreenCapture::finish);
        connect(overlay, &CaptureOverlay::cancelled, this, &ScreenCapture::cancel);
        // One rectangle on the whole desktop: a new one elsewhere drops the old.
        connect(overlay, &CaptureOverlay::selectionStarted, this, [this, overlay] {
            for (CaptureOverlay *other : overlays())
                if (other != overlay)
                    other->clearSelection();
        });
        overlay->showFullScreen();
    }
    // Only the first overlay takes focus, so Return and Escape reach one window.
    if (CaptureOverlay *first = overlays().value(0)) {
        first->raise();
        first->activateWindow();
        first->setFocus();
    }
}

void ScreenCapture::askPortal()
{
    // Without a configured bus address, the desktop notifier's session bus address is used.
    auto *portal = new ScreenshotPortal(m_portalBus.value_or(DesktopNotifier::sessionBusAddress()), this);
    m_portal = portal;
    connect(portal, &ScreenshotPortal::delivered, this, &ScreenCapture::portalDelivered);
    const auto refusal = [this] {
        fail(DzLanguage::stringForKey(QStringLiteral("打开截图权限")),
             DzLanguage::stringForKey(QStringLiteral(
                 "此桌面（Wayland）不允许Tabrino截取屏幕。请在桌面的隐私或屏幕共享设置中允许Tabrino截图，或改用X11会话登录。")));
    };
    // A refusal and a failure both show the same permission alert.
    connect(portal, &ScreenshotPortal::refused, this, refusal);
    connect(portal, &ScreenshotPortal::failed, this, refusal);
    portal->request();
}

void ScreenCapture::portalDelivered(const QString &path)
{
    // The desktop's file is only read: it belongs to the desktop.
    const QImage image = PictureDecoder::decodeFile(path);
    if (image.isNull()) {
        fail(DzLanguage::stringForKey(QStringLiteral("截图")),
             DzLanguage::stringForKey(QStringLiteral("图片无法读取")));
        return;
    }
    // A portal picture is taken whole and is never marked for saving.
    finish(image, false);
}

void ScreenCapture::end()
{
    for (CaptureOverlay *overlay : overlays()) {
        overlay->hide();
        overlay->deleteLater();
    }
    m_overlays.clear();
    if (m_portal)
        m_portal->deleteLater();
    m_running = false;
    // The callback is moved out before it runs, so it runs at most once per capture.
    if (auto ended = std::exchange(m_ended, {}))
        ended();
}

void ScreenCapture::finish(const QImage &image, bool needSave)
{
    if (!m_running)
        return;
    end();
    // end runs first, so listeners of captured see the capture already stopped.
    emit captured(image, needSave);
}

void ScreenCapture::cancel()
{
    if (!m_running)
        return;
    end();
    emit cancelled();
}

void ScreenCapture::fail(const QString &title, const QString &message)
{
    if (!m_running)
        return;
    end();
    // The alert is shown before cancelled is emitted.
    COLUIHelper::col_showAlertForWindow(nullptr, title, message, DzLanguage::stringForKey(QStringLiteral("确定")));
    emit cancelled();
}
