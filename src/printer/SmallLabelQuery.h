#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The query commands of the small-label printers (1F 11 xx) and the reading
// of their replies (1A xx ...). The bytes are the same over the serial link,
// USB and Bluetooth LE. Replies may arrive in pieces: `judge` tells whether
// the bytes gathered so far are a whole reply, and only a whole reply is read.
namespace SmallLabelQuery {

enum class Kind { Version, SerialNumber, Paper, Lid, FirmwareCrc, Consumable, RollCode };

enum class Gathered {
    NeedMore,        // a reply is still coming
    Complete,        // a whole reply
    CompleteIfQuiet, // long enough; whole once nothing more arrives for a moment
    Unknown,         // not a reply to this query
};

// The 3-byte query of a kind (FirmwareCrc has none: its reply follows the image).
QByteArray command(Kind kind);
// 1F 11 14 and the image length, 32-bit little-endian.
QByteArray firmwareStart(quint32 imageLength);
QByteArray firmwareAccept(); // 1F 11 15
QByteArray firmwareReject(); // 1F 11 16

Gathered judge(Kind kind, const QByteArray &gathered);
// The length of a whole fixed-length reply of another kind at the start of
// the bytes (a late answer to an earlier question); 0 when there is none.
int otherReplyLength(Kind kind, const QByteArray &gathered);

// "a.b.c" of 1A 07 a b c, each byte a signed 8-bit number.
std::optional<QString> versionText(const QByteArray &reply);
// The whole 1A 08 reply as ASCII text.
std::optional<QString> serialNumberText(const QByteArray &reply);
// Bytes 3 to 5 of the serial-number reply.
std::optional<QString> seriesCode(const QByteArray &reply);
// 1A 06 s: out of paper when s is 88.
std::optional<bool> isOutOfPaper(const QByteArray &reply);
// 1A 05 s: lid open when s is 99.
std::optional<bool> isLidOpen(const QByteArray &reply);
// The printer's CRC-32 of a firmware image from 1A 0A c0 c1 c2 c3.
std::optional<quint32> firmwareCrc(const QByteArray &reply);
// The 16-bit roll code of bytes 3 (high) and 4 (low).
std::optional<quint16> rollCode(const QByteArray &reply);
// The roll code as the catalogue names it: five digits with leading zeros.
std::optional<QString> rollCodeText(const QByteArray &reply);

} // namespace SmallLabelQuery
