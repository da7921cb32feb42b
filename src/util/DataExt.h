#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Byte data as text.
namespace Data {

// Two upper-case hexadecimal digits per byte; "" for no bytes.
QString hexString(const QByteArray &data);
// Hexadecimal text read back: digits of either case taken two at a time,
// every other character passed over ("00 AB 0F" reads as "00AB0F"); a last
// digit without a partner gives the high half of a byte ("ABC" → AB C0).
// A text with a character outside ASCII reads as no bytes.
QByteArray dataWithHexString(QStringView text);
// MD5 digest as 32 upper-case hexadecimal digits.
QString md5String(const QByteArray &data);
// Base64 in lines of 64 characters, each ended by a line feed.
QString xmlString(const QByteArray &data);

} // namespace Data
