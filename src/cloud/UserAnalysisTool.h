#pragma once

#include <QDateTime>
#include <QString>

// Usage statistics. For now the time texts that every usage record carries.
class UserAnalysisTool {
public:
    // "yyyy-MM-dd HH:mm:ss" in the fixed zone "Asia/Shanghai", whatever the
    // user's own zone.
    static QString getCurrentFormatterTimes();
    static QString formatterTimes(const QDateTime &moment);
    // The system zone's offset from GMT now, as decimal whole hours ("8",
    // "-5"; +5:30 gives "5", -3:30 gives "-3").
    static QString getTimeZone();
    static QString timeZoneOfOffset(int offsetSeconds);
};
