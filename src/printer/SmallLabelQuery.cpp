/*
 * Builds the 1F 11 query bytes for each reply kind and checks gathered 1A replies against a
 * per-kind shape (second byte and length) before any value is read from them. A caller passes the
 * bytes received so far to judge until it gets Complete, or CompleteIfQuiet followed by a pause.
 * otherReplyLength lets it drop a whole fixed-length reply of another kind that sits at the front.
 * The readers other than the roll-code ones check the leading bytes again, so a reply of the wrong
 * kind gives nullopt.
 */
#include "printer/SmallLabelQuery.h"

namespace SmallLabelQuery {

namespace {

// True only when there are at least two bytes, the first is the reply lead 1A and the second
// equals the given kind byte.
bool startsWith(const QByteArray &bytes, uchar second)
{
    return bytes.size() >= 2 && uchar(bytes[0]) == 0x1A && uchar(bytes[1]) == second;
}

// Each kind's leading reply bytes and whole length (0: variable).
struct Shape {
    int second; // -1: any second byte
    int length;
    // The fewest bytes a variable-length reply needs before it can count as whole; for fixed
    // lengths it equals length.
    int minimum;
};

// Serial number and roll code are the variable-length kinds, and roll code accepts any second
// byte. The serial number is asked with 09 but answers with 1A 08.
Shape shapeOf(Kind kind)
{
    switch (kind) {
    case Kind::Version: return {0x07, 5, 5};
    case Kind::SerialNumber: return {0x08, 0, 6};
    case Kind::Paper: return {0x06, 3, 3};
    case Kind::Lid: return {0x05, 3, 3};
    case Kind::FirmwareCrc: return {0x0A, 6, 6};
    case Kind::Consumable: return {0x40, 16, 16};
    case Kind::RollCode: return {-1, 0, 5};
    }
    return {0, 0, 0};
}

} // namespace

QByteArray command(Kind kind)
{
    char code = 0;
    switch (kind) {
    case Kind::Version: code = 0x07; break;
    case Kind::SerialNumber: code = 0x09; break;
    case Kind::Paper: code = 0x11; break;
    case Kind::Lid: code = 0x12; break;
    case Kind::Consumable: code = 0x3F; break;
    case Kind::RollCode: code = 0x31; break;
    case Kind::FirmwareCrc: return {};
    }
    // The code is appended as a single byte, so Paper gives 1F 11 11.
    return QByteArray("\x1F\x11", 2) + code;
}

QByteArray firmwareStart(quint32 imageLength)
{
    QByteArray bytes("\x1F\x11\x14", 3);
    for (int i = 0; i < 4; ++i)
        bytes.append(char((imageLength >> (8 * i)) & 0xFF));
    return bytes;
}

QByteArray firmwareAccept() { return QByteArray("\x1F\x11\x15", 3); }
QByteArray firmwareReject() { return QByteArray("\x1F\x11\x16", 3); }

// Checks run in order: empty bytes need more, a wrong lead or wrong second byte is Unknown, and
// then the length decides. With a single byte the second-byte check is skipped. Example for Paper:
// 1A 06 needs more, 1A 06 88 is Complete, and four bytes are Unknown.
Gathered judge(Kind kind, const QByteArray &gathered)
{
    const Shape shape = shapeOf(kind);
    if (gathered.isEmpty())
        return Gathered::NeedMore;
    if (uchar(gathered[0]) != 0x1A)
        return Gathered::Unknown;
    if (gathered.size() >= 2 && shape.second >= 0 && uchar(gathered[1]) != shape.second)
        return Gathered::Unknown;
    if (shape.length > 0) {
        if (gathered.size() < shape.length)
            return Gathered::NeedMore;
        // A longer run of bytes is no reply this printer sends.
        return gathered.size() == shape.length ? Gathered::Complete : Gathered::Unknown;
    }
    // For the serial number, 1A 08 plus four more bytes gives CompleteIfQuiet; the caller decides
    // when the pause has lasted long enough.
    return gathered.size() >= shape.minimum ? Gathered::CompleteIfQuiet : Gathered::NeedMore;
}

// Returns 0 for RollCode, whose own replies take any second byte. The serial number is not in the
// list because it has no fixed length. Example: while waiting for Lid, 1A 06 88 1A 05 ... gives 3,
// the length of a Paper reply.
int otherReplyLength(Kind kind, const QByteArray &gathered)
{
    if (gathered.size() < 2 || uchar(gathered[0]) != 0x1A)
        return 0;
    const Shape own = shapeOf(kind);
    if (own.second < 0 || uchar(gathered[1]) == own.second)
        return 0;
    for (Kind other : {Kind::Version, Kind::Paper, Kind::Lid, Kind::FirmwareCrc, Kind::Consumable}) {
        const Shape shape = shapeOf(other);
        if (uchar(gathered[1]) == shape.second && gathered.size() >= shape.length)
            return shape.length;
    }
    return 0;
}

// qint8 makes a byte above 7F negative, so 1A 07 01 FF 02 gives "1.-1.2".
std::optional<QString> versionText(const QByteArray &reply)
{
    if (!startsWith(reply, 0x07) || reply.size() < 5)
        return std::nullopt;
    return QStringLiteral("%1.%2.%3")
        .arg(int(qint8(reply[2])))
        .arg(int(qint8(reply[3])))
        .arg(int(qint8(reply[4])));
}

std::optional<QString> serialNumberText(const QByteArray &reply)
{
    if (!startsWith(reply, 0x08) || reply.size() < 6)
        return std::nullopt;
    // fromLatin1 maps every byte to one character, including the leading 1A 08.
    return QString::fromLatin1(reply);
}

std::optional<QString> seriesCode(const QByteArray &reply)
{
    if (!startsWith(reply, 0x08) || reply.size() < 6)
        return std::nullopt;
    // The size check of 6 guarantees that bytes 3, 4 and 5 all exist.
    return QString::fromUtf8(reply.mid(3, 3));
}

std::optional<bool> isOutOfPaper(const QByteArray &reply)
{
    if (!startsWith(reply, 0x06) || reply.size() < 3)
        return std::nullopt;
    // Any status byte other than 88 reads as paper present.
    return uchar(reply[2]) == 0x88;
}

std::optional<bool> isLidOpen(const QByteArray &reply)
{
    if (!startsWith(reply, 0x05) || reply.size() < 3)
        return std::nullopt;
    return uchar(reply[2]) == 0x99;
}

std::optional<quint32> firmwareCrc(const QByteArray &reply)
{
    // Unlike the other readers, this one demands exactly six bytes.
    if (!startsWith(reply, 0x0A) || reply.size() != 6)
        return std::nullopt;
    quint32 crc = 0;
    // Example: 1A 0A 78 56 34 12 gives 0x12345678.
    for (int i = 0; i < 4; ++i)
        crc |= quint32(uchar(reply[2 + i])) << (8 * i);
    return crc;
}

std::optional<quint16> rollCode(const QByteArray &reply)
{
    // Only the length is checked, since a roll-code reply may carry any second byte.
    if (reply.size() < 5)
        return std::nullopt;
    // Example: bytes 3 and 4 of 01 2C give 300.
    return quint16((uchar(reply[3]) << 8) | uchar(reply[4]));
}

std::optional<QString> rollCodeText(const QByteArray &reply)
{
    const auto code = rollCode(reply);
    if (!code)
        return std::nullopt;
    // Zero-filled to width 5, so 300 becomes "00300"; a 16-bit value never needs more than five
    // digits.
    return QStringLiteral("%1").arg(*code, 5, 10, QLatin1Char('0'));
}

} // namespace SmallLabelQuery
