#pragma once

#include "elements/WdText.h"

#include <optional>

// The date/time element: a text showing a date, a time or both, of the
// current moment ("live") or of a chosen date and time of day ("fixed"),
// with an optional prefix, suffix or free date pattern. Patterns are
// Unicode (UTS #35) date patterns ("yyyy-MM-dd", "HH:mm:ss"); everything is
// formatted in the system time zone.
//
// The text is kept in the inherited content and recomputed by refreshTime()
// while canRefreshTime is on; the element has no timer: the label asks its
// date/time elements to refresh when it re-checks them.
//
// Class-type bits 0x201E: the set-up replaces the text element's bits by
// 0x1E before adding the date/time bit. Observed keys (besides the text
// element's): "dateFormat", "timeFormat", "dateOffset", "hourOffset",
// "minuteOffset", "secondOffset", "displayTime", "displayDate",
// "displayDateAndTimeChange", "prefix", "suffix", "displayPrefix",
// "displaySuffix", "displayCustomTimeFormat", "custtomFormat". Leaving the
// fixed mode posts "SLDisplayTimeChanegNotic".
class WdTime : public WdText {
    Q_OBJECT
    Q_PROPERTY(bool canRefreshTime READ canRefreshTime WRITE setCanRefreshTime)
    Q_PROPERTY(qint64 dateOffset READ dateOffset WRITE setDateOffset)
    Q_PROPERTY(int hourOffset READ hourOffset WRITE setHourOffset)
    Q_PROPERTY(int minuteOffset READ minuteOffset WRITE setMinuteOffset)
    Q_PROPERTY(int secondOffset READ secondOffset WRITE setSecondOffset)
    Q_PROPERTY(std::optional<QString> timeFormat READ timeFormat WRITE setTimeFormat)
    Q_PROPERTY(std::optional<QString> dateFormat READ dateFormat WRITE setDateFormat)
    Q_PROPERTY(std::optional<QString> custtomFormat READ custtomFormat WRITE setCusttomFormat)
    Q_PROPERTY(std::optional<QString> prefix READ prefix WRITE setPrefix)
    Q_PROPERTY(std::optional<QString> suffix READ suffix WRITE setSuffix)
    Q_PROPERTY(bool displayTime READ displayTime WRITE setDisplayTime)
    Q_PROPERTY(bool displayDate READ displayDate WRITE setDisplayDate)
    Q_PROPERTY(bool displayDateAndTimeChange READ displayDateAndTimeChange WRITE setDisplayDateAndTimeChange)
    Q_PROPERTY(bool displayPrefix READ displayPrefix WRITE setDisplayPrefix)
    Q_PROPERTY(bool displaySuffix READ displaySuffix WRITE setDisplaySuffix)
    Q_PROPERTY(bool displayCustomTimeFormat READ displayCustomTimeFormat WRITE setDisplayCustomTimeFormat)
public:
    // Selects the text element's initial values instead of a new element's (readers).
    struct TextInit {};

    // A new element: date and time of the current moment shown, the fixed
    // date and time preset to the preferences' default date, and the text
    // computed at once.
    explicit WdTime(QObject *parent = nullptr);
    explicit WdTime(TextInit, QObject *parent = nullptr);
    ~WdTime() override;

    bool canRefreshTime() const { return m_canRefreshTime; }
    void setCanRefreshTime(bool v);
    // The fixed date as seconds since 1970 (64-bit: no limit in 2038); 0
    // counts as no date chosen.
    qint64 dateOffset() const { return m_dateOffset; }
    void setDateOffset(qint64 v);
    // The fixed time of day; all three 0 count as no time chosen.
    int hourOffset() const { return m_hourOffset; }
    void setHourOffset(int v);
    int minuteOffset() const { return m_minuteOffset; }
    void setMinuteOffset(int v);
    int secondOffset() const { return m_secondOffset; }
    void setSecondOffset(int v);
    const std::optional<QString> &timeFormat() const { return m_timeFormat; }
    void setTimeFormat(const std::optional<QString> &v);
    const std::optional<QString> &dateFormat() const { return m_dateFormat; }
    void setDateFormat(const std::optional<QString> &v);
    // The free pattern used while displayCustomTimeFormat is on.
    const std::optional<QString> &custtomFormat() const { return m_custtomFormat; }
    void setCusttomFormat(const std::optional<QString> &v);
    const std::optional<QString> &prefix() const { return m_prefix; }
    void setPrefix(const std::optional<QString> &v);
    const std::optional<QString> &suffix() const { return m_suffix; }
    void setSuffix(const std::optional<QString> &v);
    bool displayTime() const { return m_displayTime; }
    void setDisplayTime(bool v);
    bool displayDate() const { return m_displayDate; }
    void setDisplayDate(bool v);
    // On: the fixed date and time; off: the current moment.
    bool displayDateAndTimeChange() const { return m_displayDateAndTimeChange; }
    void setDisplayDateAndTimeChange(bool v);
    bool displayPrefix() const { return m_displayPrefix; }
    void setDisplayPrefix(bool v);
    bool displaySuffix() const { return m_displaySuffix; }
    void setDisplaySuffix(bool v);
    bool displayCustomTimeFormat() const { return m_displayCustomTimeFormat; }
    void setDisplayCustomTimeFormat(bool v);

    // The text for the current settings and moment; changes nothing.
    QString timeValue() const;
    // Sets content to timeValue() while canRefreshTime is on.
    void refreshTime();

    // The fixed date's local day joined with the fixed time of day, as
    // seconds since 1970; a time of day a daylight-saving change skips is
    // moved forward; 0 (1970) when a part is out of range.
    qint64 fixedMoment() const;

    // A copy 1 mm right and down (where it stays printable), with the same
    // patterns, fixed date and time, and display flags; no group identifier.
    std::shared_ptr<WdTime> copy() const;

    // The "DateTime" record of the element.
    std::shared_ptr<Records::Record> info() const override;
    // Reads a "DateTime" (or "Time") element of a label file of the newer layout.
    static std::shared_ptr<WdTime> initWithElement(const DzXMLElement &element, bool isWindowsLabel,
                                                   const QString &version);
    // Reads it as of a label of this platform without version.
    static std::shared_ptr<WdTime> initWithElement(const DzXMLElement &element);

    void initClassTypeAndAddObserver() override;
    void observeValueForKeyPath(const QString &keyPath, QObject *object, const QVariantMap &change,
                                void *context) override;

private:
    void readTimeElement(const DzXMLElement &element);
    // Whether the element shows a plain live time (nothing around it, no
    // free pattern, not fixed): only such an element follows the label's checks.
    bool isPlainLiveTime() const;
    void refreshOnce();

    bool m_canRefreshTime = false;
    qint64 m_dateOffset = 0;
    int m_hourOffset = 0;
    int m_minuteOffset = 0;
    int m_secondOffset = 0;
    std::optional<QString> m_timeFormat;
    std::optional<QString> m_dateFormat;
    std::optional<QString> m_custtomFormat;
    std::optional<QString> m_prefix;
    std::optional<QString> m_suffix;
    bool m_displayTime = false;
    bool m_displayDate = false;
    bool m_displayDateAndTimeChange = false;
    bool m_displayPrefix = false;
    bool m_displaySuffix = false;
    bool m_displayCustomTimeFormat = false;

    // Origin of the file being read.
    bool m_isWindowsLabel = false;
    QString m_version;
};

using WdTimePtr = std::shared_ptr<WdTime>;
