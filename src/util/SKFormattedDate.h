#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

// A date that describes itself in chosen ICU date and time styles, in the
// current locale and the date's own zone. Holders share one object: a style
// set through one of them shows through all (hence the shared pointers).
class SKFormattedDate {
public:
    enum class Style { None, Short, Medium, Long, Full };

    // Now; the given date (nothing for no date or an invalid one); seconds
    // from 2001-01-01 00:00 UTC. Both styles start as None.
    static std::shared_ptr<SKFormattedDate> create();
    static std::shared_ptr<SKFormattedDate> create(const std::optional<QDateTime> &date);
    static std::shared_ptr<SKFormattedDate> createWithTimeIntervalSinceReferenceDate(double seconds);

    const QDateTime &date() const { return m_date; }
    double timeIntervalSinceReferenceDate() const;

    // Each sets one style and returns the object, so a date style and a time
    // style chain: d->fullDateFormat().shortTimeFormat().
    SKFormattedDate &fullDateFormat() { return setDateStyle(Style::Full); }
    SKFormattedDate &longDateFormat() { return setDateStyle(Style::Long); }
    SKFormattedDate &mediumDateFormat() { return setDateStyle(Style::Medium); }
    SKFormattedDate &shortDateFormat() { return setDateStyle(Style::Short); }
    SKFormattedDate &fullTimeFormat() { return setTimeStyle(Style::Full); }
    SKFormattedDate &longTimeFormat() { return setTimeStyle(Style::Long); }
    SKFormattedDate &mediumTimeFormat() { return setTimeStyle(Style::Medium); }
    SKFormattedDate &shortTimeFormat() { return setTimeStyle(Style::Short); }
    Style dateStyle() const { return m_dateStyle; }
    Style timeStyle() const { return m_timeStyle; }

    // The date in the current styles; "" while both are None.
    QString description() const;

private:
    explicit SKFormattedDate(const QDateTime &date) : m_date(date) {}
    SKFormattedDate &setDateStyle(Style s);
    SKFormattedDate &setTimeStyle(Style s);

    QDateTime m_date;
    Style m_dateStyle = Style::None;
    Style m_timeStyle = Style::None;
};
