/*
 * Computes CRC-16/MODBUS a byte at a time from a 256-entry table built at compile time. modbus
 * returns the CRC itself, CRC16 returns it with its two bytes swapped, and wireBytes returns it as
 * two bytes, low-order first.
 */
#include "devices/CRC16Tool.h"

#include <array>

namespace {

// One table of the byte-at-a-time form of the reflected polynomial.
constexpr std::array<quint16, 256> makeTable()
{
    std::array<quint16, 256> table{};
    for (int i = 0; i < 256; ++i) {
        // Each entry is the CRC remainder of one byte value after eight shift-and-XOR steps.
        quint16 crc = quint16(i);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
        table[i] = crc;
    }
    return table;
}

constexpr std::array<quint16, 256> kTable = makeTable();

quint16 compute(const uchar *bytes, qsizetype length)
{
    quint16 crc = 0xFFFF;
    for (qsizetype i = 0; i < length; ++i)
        crc = quint16((crc >> 8) ^ kTable[(crc ^ bytes[i]) & 0xFF]);
    return crc;
}

} // namespace

quint16 CRC16Tool::modbus(const QByteArray &bytes)
{
    return compute(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
}

quint16 CRC16Tool::CRC16(const char *bytes, int length)
{
    if (!bytes || length <= 0)
        return 0xFFFF;
    const quint16 crc = compute(reinterpret_cast<const uchar *>(bytes), length);
    // Swaps the halves: a CRC of 0x4B37 is returned as 0x374B.
    return quint16((crc << 8) | (crc >> 8));
}

QByteArray CRC16Tool::wireBytes(const QByteArray &bytes)
{
    const quint16 crc = modbus(bytes);
    QByteArray wire;
    wire.append(char(crc & 0xFF));
    wire.append(char(crc >> 8));
    return wire;
}
