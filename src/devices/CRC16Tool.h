#pragma once

#include <QByteArray>
#include <QtGlobal>

// CRC-16/MODBUS (reflected polynomial 0xA001, start 0xFFFF, no final XOR)
// of the desktop printers' firmware blocks.
class CRC16Tool {
public:
    // The CRC with its two bytes exchanged: the high half holds the
    // low-order CRC byte, so writing the value high half first puts the
    // low-order byte first on the wire. No bytes give 0xFFFF.
    static quint16 CRC16(const char *bytes, int length);
    // The CRC itself ("123456789" gives 0x4B37).
    static quint16 modbus(const QByteArray &bytes);
    // The two wire bytes, low-order byte first.
    static QByteArray wireBytes(const QByteArray &bytes);
};
