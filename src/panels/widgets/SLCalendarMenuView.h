#pragma once

#include "panels/widgets/DropDownField.h"

#include <QAbstractButton>
#include <QDate>
#include <QList>
#include <QPointer>
#include <functional>
#include <optional>

class FloatingOverlay;
class QLabel;
class QPushButton;

// One cell of the month grid.
struct LXMSignModel {
    QString dayText;
    qint64 signType = 0; // 0 a day of the shown month, 2 of the month before or after
    bool isSelected = false;
    qint64 year = 0;
    qint64 month = 0;
    qint64 day = 0;
};

// One day of the grid: the number, a blue square when chosen, a light grey
// ring when it is today.
class LXMCalendarDayCell : public QAbstractButton {
    Q_OBJECT
public:
    explicit LXMCalendarDayCell(QWidget *parent = nullptr);
    void configureWithSignModel(const LXMSignModel &model);
    const LXMSignModel &model() const { return m_model; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LXMSignModel m_model;
};

// A Monday-first month of 6 × 7 days with year and month steps, "清空",
// "确认" and "选择今天". Confirming posts "SLSlelctedDateNotic" with the
// chosen "year", "month" and "day". Arrow keys move the chosen day, Page Up
// and Page Down step months, Return confirms.
class LXMCalendarView : public QWidget {
    Q_OBJECT
public:
    explicit LXMCalendarView(QWidget *parent = nullptr);

    void setCurrentDate(const QDate &date);
    void setupWithMonthDateComponents(int year, int month);
    void setCallBack(std::function<void()> block) { m_callBack = std::move(block); }
    void setClearCallBack(std::function<void()> block) { m_clearCallBack = std::move(block); }

    void preYearsAction();
    void nextYearsAction();
    void preAction();
    void nextAction();
    void doneAction();
    void clearAction();
    void selectedToday();
    // A click on grid cell i (0...41).
    void selectItem(int index);

    const QList<LXMSignModel> &dataArray() const { return m_dataArray; }
    qint64 frontBlankCount() const { return m_frontBlankCount; }
    qint64 dayCount() const { return m_dayCount; }
    qint64 backBlankCount() const { return m_backBlankCount; }
    int shownYear() const { return m_year; }
    int shownMonth() const { return m_month; }
    QDate selectedDay() const { return QDate(int(m_selectedYear), int(m_selectedMonth), int(m_selectedDay)); }
    QString titleText() const;
    LXMCalendarDayCell *dayCell(int index) const { return m_cells.value(index); }
    QPushButton *doneButton() const { return m_doneButton; }
    QPushButton *clearButton() const { return m_clearButton; }
    QPushButton *todayButton() const { return m_todayButton; }
    QAbstractButton *stepButton(int i) const { return m_steps.value(i); } // prev year, prev month, next month, next year

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void updateMonthLabel();
    void reloadCells();
    void stepMonths(int months);

    QList<LXMSignModel> m_dataArray;
    qint64 m_frontBlankCount = 0;
    qint64 m_dayCount = 0;
    qint64 m_backBlankCount = 0;
    int m_year = 2000;
    int m_month = 1;
    qint64 m_selectedYear = 0;
    qint64 m_selectedMonth = 0;
    qint64 m_selectedDay = 0;
    QLabel *m_titleLabel;
    QList<LXMCalendarDayCell *> m_cells;
    QList<QAbstractButton *> m_steps;
    QPushButton *m_doneButton;
    QPushButton *m_clearButton;
    QPushButton *m_todayButton;
    std::function<void()> m_callBack;
    std::function<void()> m_clearCallBack;
};

// The day field: closed, the chosen day in the app's date form; open, a
// month calendar floating below it. Every field follows every confirmed day.
class SLCalendarMenuView : public DropDownField {
    Q_OBJECT
public:
    explicit SLCalendarMenuView(const QString &title, QWidget *parent = nullptr);
    ~SLCalendarMenuView() override;

    void setCurrentDate(const QDate &date);
    const QDate &currentDate() const { return m_currentDate; }
    const std::optional<QDate> &selectedDate() const { return m_selectedDate; }
    void setClearCallBack(std::function<void()> block) { m_clearCallBack = std::move(block); }

    void downbtn() override;
    void clickTouchBtn() override;
    bool isSelected() const { return m_isSelected; }
    LXMCalendarView *calendarView() const { return m_calendarView; }
    QWidget *containerView() const;

private:
    void close();
    void slelctedDateNotic(const QDate &day);
    void slelctedDateFormatNotic();
    QString formatted(const QDate &day) const;

    bool m_isSelected = false;
    QDate m_currentDate;
    std::optional<QDate> m_selectedDate;
    std::function<void()> m_clearCallBack;
    FloatingOverlay *m_overlay;
    QPointer<LXMCalendarView> m_calendarView;
    QPointer<QWidget> m_contentView;
};
