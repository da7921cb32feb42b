#pragma once

#include <QDateTime>
#include <QList>
#include <QWidget>
#include <memory>
#include <optional>

class SizeModel;
class SLCalendarMenuView;
class SLDateAndTimeMenuView;
class SLTimePickerMenuView;
class WdObject;
struct Notification;

// The date and time rows of the 2D-code panel (Han Xin, PDF417, Data
// Matrix). Each shows a menu of formats, by sample text, and the day or time
// the code encodes. A chosen format becomes the app's current date (time)
// formatter and is announced by "SLSlelctedDateFormatNotic"
// ("SLSlelctedTimeFormatNotic"); a picked day or time arrives as
// "SLSlelctedDateNotic" ("SLSlelctedTimeNotic") from any picker. The panel,
// not the row, writes the values into the codes.

class QrcodeDateFormatCell : public QWidget {
    Q_OBJECT
public:
    using Entry = std::shared_ptr<SizeModel>;
    explicit QrcodeDateFormatCell(QWidget *parent = nullptr);

    void setupObjPropertyWithQRCode(const WdObject &code);
    // The day last picked in any calendar.
    const std::optional<QDate> &selectedDate() const { return m_selectedDate; }

    SLDateAndTimeMenuView *menu() const { return m_dateMenuView; }
    SLCalendarMenuView *calendar() const { return m_calendar; }
    QString menuTitle() const;
    QString shownDay() const;
    const QList<Entry> &entries() const { return m_entries; }

    // A picked day as the code keeps it (the fixed-day rule of the date/time
    // calendar): the same calendar day in every time zone.
    static qint64 storedDay(const QDate &day);
    // The day of a notice's "year", "month" and "day"; none when not a date.
    static std::optional<QDate> dayOf(const Notification &notice);

private:
    void chooseFormat(const Entry &entry);
    void slelctedDateNotic(const Notification &notice);
    QString formatted(qint64 seconds) const;

    std::optional<QDate> m_selectedDate;
    QList<Entry> m_entries;
    SLDateAndTimeMenuView *m_dateMenuView = nullptr;
    SLCalendarMenuView *m_calendar = nullptr;
};

class QrcodeTimeFormatCell : public QWidget {
    Q_OBJECT
public:
    using Entry = std::shared_ptr<SizeModel>;
    explicit QrcodeTimeFormatCell(QWidget *parent = nullptr);

    void setupObjPropertyWithQRCode(const WdObject &code);
    const std::optional<QTime> &selectedTime() const { return m_selectedTime; }

    SLDateAndTimeMenuView *menu() const { return m_timeMenuView; }
    SLTimePickerMenuView *picker() const { return m_picker; }
    QString menuTitle() const;
    QString shownTime() const;
    const QList<Entry> &entries() const { return m_entries; }

    // The time of a notice ("object": a date-time or a time); none otherwise.
    static std::optional<QTime> timeOf(const Notification &notice);

private:
    void chooseFormat(const Entry &entry);
    void slelctedTimeNotic(const Notification &notice);
    void clearTime();
    QString formatted(const QTime &time) const;

    std::optional<QTime> m_selectedTime;
    QList<Entry> m_entries;
    SLDateAndTimeMenuView *m_timeMenuView = nullptr;
    SLTimePickerMenuView *m_picker = nullptr;
};
