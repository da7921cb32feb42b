#include "cloud/UserAnalysisTool.h"

#include <QLocale>
#include <QTimeZone>

QString UserAnalysisTool::getCurrentFormatterTimes()
{
    return formatterTimes(QDateTime::currentDateTimeUtc());
}

QString UserAnalysisTool::formatterTimes(const QDateTime &moment)
{
    // Without zone data the fixed +8 offset is the same moment (no daylight time there).
    static const QTimeZone shanghai = [] {
        QTimeZone zone(QByteArrayLiteral("Asia/Shanghai"));
        return zone.isValid() ? zone : QTimeZone(8 * 3600);
    }();
    return QLocale::c().toString(moment.toTimeZone(shanghai), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString UserAnalysisTool::getTimeZone()
{
    return timeZoneOfOffset(QDateTime::currentDateTime().offsetFromUtc());
}

QString UserAnalysisTool::timeZoneOfOffset(int offsetSeconds)
{
    // Whole minutes first, then whole hours, both truncated toward zero.
    const int minutes = offsetSeconds / 60;
    return QString::number(minutes / 60);
}
