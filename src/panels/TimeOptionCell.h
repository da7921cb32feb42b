#pragma once

#include "ui/SLBaseView.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

class CustomTimeFormatCell;
class PanelRowHeader;
class PrefixAndSuffixCell;
class QLabel;
class SizeModel;
class SLCalendarMenuView;
class SLDateAndTimeMenuView;
class SLTimePickerMenuView;
class WdLabel;
class WdObject;
class WdSwitch;
struct Notification;

// The show-date (type 0) or show-time (type 1) row of the date/time options:
// a switch and the format menu. A chosen format becomes the app's date (time)
// formatter and is announced; the row changes no element itself.
class TimeShowDateAndTimeCell : public SLBaseView {
    Q_OBJECT
public:
    using Entry = std::shared_ptr<SizeModel>;
    explicit TimeShowDateAndTimeCell(QWidget *parent = nullptr);

    int type() const { return m_type; }
    // Sets the title and builds the format menu of the kind.
    void setType(int type);
    bool isExpand() const { return m_isExpand; }
    // 75 while the switch is on, 42 while it is off.
    double rowHeight() const { return m_isExpand ? 75 : 42; }

    // From the label's last selected date/time element; others leave the row as it is.
    void setupObjPropertyWithEditLabel(WdLabel *label);
    // Switch on without a switch report.
    void showDisplaySwitch();
    // The menu back to the first sample of its kind.
    void clearDate();
    void clearTime();

    std::function<void(int)> expandCllBack;
    std::function<void(int)> reloadHeightCllBack;

    WdSwitch *mySwitch() const { return m_switch; }
    SLDateAndTimeMenuView *menuView() const { return m_menuView; }
    QString title() const;
    const std::optional<QDate> &selectedDate() const { return m_selectedDate; }
    const std::optional<QTime> &selectedTime() const { return m_selectedTime; }

private:
    void switchAction();
    void chooseFormat(const Entry &entry);
    void setIsExpand(bool expand);

    int m_type = -1;
    bool m_isExpand = true;
    std::optional<QDate> m_selectedDate;
    std::optional<QTime> m_selectedTime;
    WdSwitch *m_switch;
    QLabel *m_titleLabel;
    SLBaseView *m_container;
    SLDateAndTimeMenuView *m_menuView = nullptr;
};

// The modify row: a switch and, while it is on, the fixed day (calendar) and
// time of day (time picker). The pickers announce what is picked.
class TimeChangeCell : public SLBaseView {
    Q_OBJECT
public:
    explicit TimeChangeCell(QWidget *parent = nullptr);

    bool isExpand() const { return m_isExpand; }
    // 115.5 while the switch is on, 42 while it is off.
    double rowHeight() const { return m_isExpand ? 115.5 : 42; }
    void setupObjPropertyWithEditLabel(WdLabel *label);

    std::function<void(int)> expandCllBack;
    std::function<void()> clearDateCallBack;
    std::function<void()> clearTimeCallBack;
    std::function<void(int)> reloadHeightCllBack;

    WdSwitch *mySwitch() const { return m_switch; }
    SLCalendarMenuView *showDatemenuView() const { return m_dateView; }
    SLTimePickerMenuView *showTimeMenuView() const { return m_timeView; }

private:
    void switchAction();
    void setIsExpand(bool expand);

    bool m_isExpand = false;
    WdSwitch *m_switch;
    QLabel *m_titleLabel;
    SLCalendarMenuView *m_dateView;
    SLTimePickerMenuView *m_timeView;
};

// The foldable "选项" block of the date/time panel: show date, show time,
// modify date and time, prefix, suffix and custom format, stacked. It hands
// every change to the panel through its blocks and reports its height:
// 42 for the header plus each row's own (294 all closed, 589.5 all open).
class TimeOptionCell : public SLBaseView {
    Q_OBJECT
public:
    explicit TimeOptionCell(QWidget *parent = nullptr);

    bool isExpand() const { return m_isExpand; }
    double totalHeight() const;

    void setupObjPropertyWithEditLabel(WdLabel *label);
    void setupObjPropertyWithTextModel(const WdObject &settings);
    void showDisplayDate();
    void showDisplayTime();
    bool getDisplayDateStatus() const;
    bool getDisplayTimeStatus() const;

    // (expanded, exact height)
    std::function<void(int, double)> expandCllBack;
    // The height cut to a whole number toward zero.
    std::function<void(int)> reloadHeightCllBack;
    std::function<void(int)> displayDateCllBack;
    std::function<void(int)> displayTimeCllBack;
    std::function<void(int)> displayDateAndTimeChangeCllBack;
    std::function<void(int)> displayPrefixCllBack;
    std::function<void(int)> displaySuffixCllBack;
    std::function<void(int)> displayCustomTimeFormatCallBack;
    std::function<void(const QString &)> prefixContentChangeCllBack;
    std::function<void(const QString &)> suffixContentChangeCllBack;
    std::function<void(const QString &)> customTimeFormatChangeCllBack;

    PanelRowHeader *header() const { return m_header; }
    TimeShowDateAndTimeCell *timeShowDateCell() const { return m_showDate; }
    TimeShowDateAndTimeCell *timeShowTimeCell() const { return m_showTime; }
    TimeChangeCell *timeChangeCell() const { return m_change; }
    PrefixAndSuffixCell *prefixCell() const { return m_prefix; }
    PrefixAndSuffixCell *suffixCell() const { return m_suffix; }
    CustomTimeFormatCell *customTimeFormatCell() const { return m_custom; }

private:
    void installBlocks();
    void headerClicked(bool open);
    void relayout();
    void expandReport();
    void heightReport();
    QList<double> rowHeights() const;

    bool m_isExpand = true;
    PanelRowHeader *m_header;
    TimeShowDateAndTimeCell *m_showDate;
    TimeShowDateAndTimeCell *m_showTime;
    TimeChangeCell *m_change;
    PrefixAndSuffixCell *m_prefix;
    PrefixAndSuffixCell *m_suffix;
    CustomTimeFormatCell *m_custom;
};
