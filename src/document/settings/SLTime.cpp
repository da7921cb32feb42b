/*
 * Defines the date/time settings' constructor and one setter per property. Each setter hands its
 * member, the new value and the property's name to setAndNotify. The name is spelled exactly as
 * the Q_PROPERTY in SLTime.h declares it, so the two files must change together.
 */
#include "document/settings/SLTime.h"

SLTime::SLTime()
{
    // The fields default to false, and both are switched on through their setters, so these first
    // values also pass through setAndNotify.
    setDisplayTime(true);
    setDisplayDate(true);
}

SLTime::~SLTime() = default;

void SLTime::setCanRefreshTime(bool v) { setAndNotify(m_canRefreshTime, v, QStringLiteral("canRefreshTime")); }
// The date offset is a qint64, while the hour, minute and second offsets below are plain ints.
void SLTime::setDateOffset(qint64 v) { setAndNotify(m_dateOffset, v, QStringLiteral("dateOffset")); }
void SLTime::setHourOffset(int v) { setAndNotify(m_hourOffset, v, QStringLiteral("hourOffset")); }
void SLTime::setMinuteOffset(int v) { setAndNotify(m_minuteOffset, v, QStringLiteral("minuteOffset")); }
void SLTime::setSecondOffset(int v) { setAndNotify(m_secondOffset, v, QStringLiteral("secondOffset")); }
void SLTime::setTimeFormat(const std::optional<QString> &v) { setAndNotify(m_timeFormat, v, QStringLiteral("timeFormat")); }
void SLTime::setDateFormat(const std::optional<QString> &v) { setAndNotify(m_dateFormat, v, QStringLiteral("dateFormat")); }
void SLTime::setPrefix(const std::optional<QString> &v) { setAndNotify(m_prefix, v, QStringLiteral("prefix")); }
void SLTime::setSuffix(const std::optional<QString> &v) { setAndNotify(m_suffix, v, QStringLiteral("suffix")); }
// The string keeps the declared spelling "custtomFormat"; renaming one side alone leaves the name
// out of step with the Q_PROPERTY.
void SLTime::setCusttomFormat(const std::optional<QString> &v) { setAndNotify(m_custtomFormat, v, QStringLiteral("custtomFormat")); }
void SLTime::setDisplayTime(bool v) { setAndNotify(m_displayTime, v, QStringLiteral("displayTime")); }
void SLTime::setDisplayDate(bool v) { setAndNotify(m_displayDate, v, QStringLiteral("displayDate")); }
void SLTime::setDisplayDateAndTimeChange(bool v) { setAndNotify(m_displayDateAndTimeChange, v, QStringLiteral("displayDateAndTimeChange")); }
void SLTime::setDisplayPrefix(bool v) { setAndNotify(m_displayPrefix, v, QStringLiteral("displayPrefix")); }
void SLTime::setDisplaySuffix(bool v) { setAndNotify(m_displaySuffix, v, QStringLiteral("displaySuffix")); }
void SLTime::setDisplayCustomTimeFormat(bool v) { setAndNotify(m_displayCustomTimeFormat, v, QStringLiteral("displayCustomTimeFormat")); }
