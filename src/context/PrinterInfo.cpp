/*
 * Builds a printer record from a print queue's name, model and device address, and takes the
 * serial from the address's query items.
 */
#include "context/PrinterInfo.h"

#include <QUrlQuery>

PrinterInfo::PrinterInfo(QString printerID, QString model, QString uri)
    : m_printerID(std::move(printerID)), m_model(std::move(model)), m_uri(std::move(uri))
{
    // An address with no query, or with no "serial" item that has a value, leaves the serial as a
    // null string.
    m_serial = paramerWithURL(QUrl(m_uri)).value(QStringLiteral("serial"));
}

QMap<QString, QString> PrinterInfo::paramerWithURL(const QUrl &url)
{
    QMap<QString, QString> items;
    if (!url.hasQuery())
        return items;
    const QUrlQuery query(url);
    for (const auto &[name, value] : query.queryItems(QUrl::FullyDecoded)) {
        // "name" alone has no value; "name=" has an empty one.
        if (!value.isNull())
            items.insert(name, value);
    }
    return items;
}
