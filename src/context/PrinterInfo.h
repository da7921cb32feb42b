#pragma once

#include <QMap>
#include <QString>
#include <QUrl>

// One queue of the system printing service: its name, the driver's make and
// model, the "serial" item of its device address and the address itself.
class PrinterInfo {
public:
    PrinterInfo() = default;
    PrinterInfo(QString printerID, QString model, QString uri);

    const QString &printerID() const { return m_printerID; }
    void setPrinterID(const QString &v) { m_printerID = v; }
    const QString &model() const { return m_model; }
    void setModel(const QString &v) { m_model = v; }
    const QString &serial() const { return m_serial; }
    void setSerial(const QString &v) { m_serial = v; }
    // The device address exactly as the server gives it (a URL's host would
    // be lower-cased, and addresses are compared as text).
    const QString &uri() const { return m_uri; }
    void setUri(const QString &v) { m_uri = v; }

    // Query items of a device address, name to value; items without a value
    // are left out.
    static QMap<QString, QString> paramerWithURL(const QUrl &url);

    bool operator==(const PrinterInfo &) const = default;

private:
    QString m_printerID;
    QString m_model;
    QString m_serial;
    QString m_uri;
};
