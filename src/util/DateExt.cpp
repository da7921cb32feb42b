#include "util/DateExt.h"

#include <cmath>

namespace {

// The one pattern the codes name, written with Qt's letters ("SSS" is "zzz").
const QString kQtPattern = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");

qint64 secondsOf(const QString &text)
{
    const QDateTime t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return t.isValid() ? t.toSecsSinceEpoch() : 0;
}

} // namespace

namespace Date {

QString stringWithFormat(int code)
{
    return code >= 0 && code <= 5 ? QStringLiteral("yyyy-MM-dd HH:mm:ss.SSS") : QStringLiteral("");
}

QString stringValueWithFormat(const QDateTime &date, int code)
{
    if (stringWithFormat(code).isEmpty())
        return QStringLiteral("");
    // toString with a format uses the C locale: Western digits everywhere.
    return date.toLocalTime().toString(kQtPattern);
}

QString stringValue(const QDateTime &date)
{
    return stringValueWithFormat(date, 5);
}

QString getCurrentTimestamp()
{
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    return QString::number(std::llround(double(ms) / 1000.0));
}

QString getNowTimeTimestamp3()
{
    return QString::number(QDateTime::currentSecsSinceEpoch() * 1000);
}

QString dateTimeDifferenceWithStartTime(const QString &start, const QString &end)
{
    return QString::number(secondsOf(end) - secondsOf(start));
}

} // namespace Date
