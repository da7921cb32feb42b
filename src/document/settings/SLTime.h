/*
 * Declares the date/time settings object, an SLText subclass that adds offsets, optional pattern
 * and affix strings, and display switches. Every addition is a Q_PROPERTY whose READ is an inline
 * getter here and whose WRITE is a setter in SLTime.cpp. Plain fields start at zero or false and
 * optional strings start disengaged. The constructor then turns on date and time display. String
 * getters return const references to the members, so a held reference reflects later setter calls
 * for as long as the object lives.
 */
#pragma once
#include "document/settings/SLText.h"

#include <optional>

// The date/time panel's settings for new date/time elements: the text
// settings plus offsets, patterns (set when an element is added), affixes
// and what is shown.
class SLTime : public SLText {
    Q_OBJECT
    Q_PROPERTY(bool canRefreshTime READ canRefreshTime WRITE setCanRefreshTime)
    Q_PROPERTY(qint64 dateOffset READ dateOffset WRITE setDateOffset)
    Q_PROPERTY(int hourOffset READ hourOffset WRITE setHourOffset)
    Q_PROPERTY(int minuteOffset READ minuteOffset WRITE setMinuteOffset)
    Q_PROPERTY(int secondOffset READ secondOffset WRITE setSecondOffset)
    Q_PROPERTY(std::optional<QString> timeFormat READ timeFormat WRITE setTimeFormat)
    Q_PROPERTY(std::optional<QString> dateFormat READ dateFormat WRITE setDateFormat)
    Q_PROPERTY(std::optional<QString> prefix READ prefix WRITE setPrefix)
    Q_PROPERTY(std::optional<QString> suffix READ suffix WRITE setSuffix)
    Q_PROPERTY(std::optional<QString> custtomFormat READ custtomFormat WRITE setCusttomFormat)
    Q_PROPERTY(bool displayTime READ displayTime WRITE setDisplayTime)
    Q_PROPERTY(bool displayDate READ displayDate WRITE setDisplayDate)
    Q_PROPERTY(bool displayDateAndTimeChange READ displayDateAndTimeChange WRITE setDisplayDateAndTimeChange)
    Q_PROPERTY(bool displayPrefix READ displayPrefix WRITE setDisplayPrefix)
    Q_PROPERTY(bool displaySuffix READ displaySuffix WRITE setDisplaySuffix)
    Q_PROPERTY(bool displayCustomTimeFormat READ displayCustomTimeFormat WRITE setDisplayCustomTimeFormat)
public:
    // The text settings, showing date and time.
    SLTime();
    // Overrides the base destructor, so deleting through an SLText pointer runs this one.
    ~SLTime() override;

    // False by default; only its setter changes it.
    bool canRefreshTime() const { return m_canRefreshTime; }
    void setCanRefreshTime(bool v);
    // Seconds (64-bit: dates after 2038 stay representable).
    qint64 dateOffset() const { return m_dateOffset; }
    void setDateOffset(qint64 v);
    // The hour, minute and second offsets are independent ints with no range check here, so values
    // such as 90 minutes are stored as given.
    int hourOffset() const { return m_hourOffset; }
    void setHourOffset(int v);
    int minuteOffset() const { return m_minuteOffset; }
    void setMinuteOffset(int v);
    int secondOffset() const { return m_secondOffset; }
    void setSecondOffset(int v);
    // A disengaged optional means no pattern has been set, which stays distinct from an engaged
    // empty string.
    const std::optional<QString> &timeFormat() const { return m_timeFormat; }
    void setTimeFormat(const std::optional<QString> &v);
    const std::optional<QString> &dateFormat() const { return m_dateFormat; }
    void setDateFormat(const std::optional<QString> &v);
    // The prefix and suffix are kept apart from their display switches below, so hiding one keeps
    // its text.
    const std::optional<QString> &prefix() const { return m_prefix; }
    void setPrefix(const std::optional<QString> &v);
    const std::optional<QString> &suffix() const { return m_suffix; }
    void setSuffix(const std::optional<QString> &v);
    const std::optional<QString> &custtomFormat() const { return m_custtomFormat; }
    void setCusttomFormat(const std::optional<QString> &v);
    // The member defaults to false, but the constructor sets it to true, so this reads true on a
    // freshly built object.
    bool displayTime() const { return m_displayTime; }
    void setDisplayTime(bool v);
    bool displayDate() const { return m_displayDate; }
    void setDisplayDate(bool v);
    bool displayDateAndTimeChange() const { return m_displayDateAndTimeChange; }
    void setDisplayDateAndTimeChange(bool v);
    bool displayPrefix() const { return m_displayPrefix; }
    void setDisplayPrefix(bool v);
    bool displaySuffix() const { return m_displaySuffix; }
    void setDisplaySuffix(bool v);
    bool displayCustomTimeFormat() const { return m_displayCustomTimeFormat; }
    void setDisplayCustomTimeFormat(bool v);

private:
    bool m_canRefreshTime = false;
    // Zero means no date shift, which is also the value of every other offset until set.
    qint64 m_dateOffset = 0;
    int m_hourOffset = 0;
    int m_minuteOffset = 0;
    int m_secondOffset = 0;
    // Stays disengaged until setTimeFormat is called.
    std::optional<QString> m_timeFormat;
    std::optional<QString> m_dateFormat;
    std::optional<QString> m_prefix;
    std::optional<QString> m_suffix;
    std::optional<QString> m_custtomFormat;
    // These member defaults are overridden for display time and display date by the constructor.
    bool m_displayTime = false;
    bool m_displayDate = false;
    bool m_displayDateAndTimeChange = false;
    bool m_displayPrefix = false;
    bool m_displaySuffix = false;
    bool m_displayCustomTimeFormat = false;
};
