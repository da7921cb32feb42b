#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// One interactive screenshot through the desktop's screenshot portal on the
// session bus. The desktop shows its own dialog and asks the user for leave
// itself. Nothing here waits on the bus: the connection is made on a worker
// thread and every call is asynchronous. After `request()` exactly one of
// `delivered`, `refused` or `failed` is emitted.
class ScreenshotPortal : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kService = "org.freedesktop.portal.Desktop";
    static constexpr const char *kPath = "/org/freedesktop/portal/desktop";
    static constexpr const char *kInterface = "org.freedesktop.portal.Screenshot";
    static constexpr const char *kRequestInterface = "org.freedesktop.portal.Request";

    // The bus at `busAddress` (empty: no bus, the request fails).
    explicit ScreenshotPortal(const QString &busAddress, QObject *parent = nullptr);
    ~ScreenshotPortal() override;

    void request();

signals:
    // The picture the desktop wrote; it stays where it is.
    void delivered(const QString &path);
    // The user or the desktop said no (the portal's response code).
    void refused(uint response);
    // No portal, no bus, or an answer that makes no sense.
    void failed(const QString &reason);

private slots:
    void onResponse(uint response, const QVariantMap &results);

private:
    void connected(bool ok, const QString &error);
    void call();
    void fail(const QString &reason);
    void watch(const QString &handle);

    QString m_busAddress;
    QString m_connectionName;
    QString m_token;
    QString m_handle;
    bool m_connected = false;
    bool m_done = false;
};
