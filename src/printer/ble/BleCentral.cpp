/*
 * Rebuilds a manufacturer field: the company id low byte first (0x1234 gives 34 12), then the
 * value.
 */
#include "printer/ble/BleCentral.h"

QByteArray BleAdvertisement::manufacturerBytes(quint16 companyId, const QByteArray &value)
{
    QByteArray bytes;
    bytes.reserve(2 + value.size());
    bytes.append(char(companyId & 0xFF));
    bytes.append(char(companyId >> 8));
    bytes.append(value);
    return bytes;
}
