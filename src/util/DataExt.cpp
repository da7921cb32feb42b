/*
 * Converts byte arrays to and from text: upper-case hexadecimal, an MD5 digest in the same form,
 * and Base64 broken into lines. Each function works only on its argument and keeps no state.
 */
#include "util/DataExt.h"

#include "util/StringExt.h"

#include <QCryptographicHash>

namespace Data {

QString hexString(const QByteArray &data)
{
    return QString::fromLatin1(data.toHex().toUpper());
}

QByteArray dataWithHexString(QStringView text)
{
    QByteArray out;
    // Two digits make one byte; the extra byte covers an odd last digit.
    out.reserve(text.size() / 2 + 1);
    int high = -1;
    for (const QChar c : text) {
        if (c.unicode() > 0x7f)
            return {};
        const int d = String::hexDigit(c);
        if (d < 0)
            continue;
        // high holds a first digit waiting for its partner, -1 while none waits; "A" then "B"
        // gives 0xAB.
        if (high < 0) {
            high = d;
        } else {
            out.append(char((high << 4) | d));
            high = -1;
        }
    }
    if (high >= 0)
        out.append(char(high << 4));
    return out;
}

QString md5String(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex().toUpper());
}

QString xmlString(const QByteArray &data)
{
    const QByteArray base64 = data.toBase64();
    QString out;
    // One line feed for each line begun: 100 Base64 characters take two lines and two feeds.
    out.reserve(base64.size() + base64.size() / 64 + 1);
    for (qsizetype i = 0; i < base64.size(); i += 64) {
        out.append(QLatin1String(base64.constData() + i, qMin<qsizetype>(64, base64.size() - i)));
        out.append(u'\n');
    }
    return out;
}

} // namespace Data
