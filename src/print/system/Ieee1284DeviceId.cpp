/*
 * Pulls a printer's model and serial out of IEEE-1284 device ids and print-server device
 * addresses, each function by plain string parsing.
 */
#include "print/system/Ieee1284DeviceId.h"

#include "context/PrinterInfo.h"

#include <QStringList>
#include <QUrl>

namespace Ieee1284DeviceId {

QString modelName(const QString &deviceId)
{
    QString model;
    const QStringList fields = deviceId.split(QLatin1Char(';'));
    for (const QString &field : fields) {
        // "MDL" may appear anywhere in a field, and each later match overwrites the result. A
        // later matching field without a colon therefore empties it.
        if (!field.contains(QLatin1String("MDL")))
            continue;
        const int colon = field.indexOf(QLatin1Char(':'));
        model = colon >= 0 ? field.mid(colon + 1) : QString();
    }
    return model;
}

QString modelFromDeviceUri(const QString &uri)
{
    const QUrl url(uri);
    if (url.scheme() != QLatin1String("usb"))
        return {};
    // The path is fully decoded, so "%20" becomes a space. A path without a slash is returned
    // whole.
    const QString path = url.path(QUrl::FullyDecoded);
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash >= 0 ? path.mid(slash + 1) : path;
}

QString serialFromDeviceUri(const QString &uri)
{
    return PrinterInfo::paramerWithURL(QUrl(uri)).value(QStringLiteral("serial"));
}

} // namespace Ieee1284DeviceId
