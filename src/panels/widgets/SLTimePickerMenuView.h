#pragma once

#include "panels/widgets/DropDownField.h"
#include "ui/SLBaseView.h"

#include <QDateTime>
#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>
#include <optional>

class FloatingOverlay;
class QLabel;
class QListView;
class QPushButton;
class QStandardItemModel;

// Paints one row of a picker column: the number, on "#484852" when chosen.
class PickerCell : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// One scrolling column of numbers: type 0 hours 0-23, else 0-59. A row is
// always chosen: a click that would leave none keeps the one before.
class PickerContentView : public SLBaseView {
    Q_OBJECT
public:
    explicit PickerContentView(QWidget *parent = nullptr);
    int type() const { return m_type; }
    void setType(int type);
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    QListView *tableView() const { return m_tableView; }
    int rowCount() const;

private:
    int m_type = 0;
    int m_selectedIndex = 0;
    QListView *m_tableView;
    QStandardItemModel *m_model;
};

// The picker body shared by the two kinds: a title, two or three columns,
// "清空" and "确认". Confirming posts "SLSlelctedTimeNotic" with the time.
class TimePickerBase : public SLBaseView {
    Q_OBJECT
public:
    void setCurrentDate(const QDateTime &date);
    const QDateTime &currentDate() const { return m_currentDate; }
    void setCallBack(std::function<void(const std::optional<QDateTime> &)> block) { m_callBack = std::move(block); }
    void setClearCallBack(std::function<void()> block) { m_clearCallBack = std::move(block); }
    void doneAction();
    void clearAction();
    void resetDatePicker();
    QString titleText() const;
    PickerContentView *leftContentView() const { return m_left; }
    PickerContentView *centerContentView() const { return m_center; }
    PickerContentView *rightContentView() const { return m_right; }
    QPushButton *doneButton() const { return m_doneButton; }
    QPushButton *clearButton() const { return m_clearButton; }

protected:
    TimePickerBase(bool seconds, QWidget *parent);
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_seconds;
    QDateTime m_currentDate;
    QLabel *m_titleLabel;
    PickerContentView *m_left;
    PickerContentView *m_center = nullptr;
    PickerContentView *m_right;
    QPushButton *m_doneButton;
    QPushButton *m_clearButton;
    std::function<void(const std::optional<QDateTime> &)> m_callBack;
    std::function<void()> m_clearCallBack;
};

// Hours, minutes and seconds: 171 × 201.
class LXMTimePickerView : public TimePickerBase {
    Q_OBJECT
public:
    explicit LXMTimePickerView(QWidget *parent = nullptr);
};

// Hours and minutes: 114 × 201.
class LXMTimeOtherPickerView : public TimePickerBase {
    Q_OBJECT
public:
    explicit LXMTimeOtherPickerView(QWidget *parent = nullptr);
};

// The time field: closed, a time in the app's time form; open, the picker
// for the form it shows (three parts: hours, minutes, seconds; else hours
// and minutes) floating below it, both kinds ending at its right edge.
class SLTimePickerMenuView : public DropDownField {
    Q_OBJECT
public:
    explicit SLTimePickerMenuView(const QString &title, QWidget *parent = nullptr);
    ~SLTimePickerMenuView() override;

    void setCurrentDate(const QDateTime &date);
    const QDateTime &currentDate() const { return m_currentDate; }
    const std::optional<QDateTime> &selectedTime() const { return m_selectedTime; }
    void setClearCallBack(std::function<void()> block) { m_clearCallBack = std::move(block); }

    void downbtn() override;
    void clickTouchBtn() override;
    bool isSelected() const { return m_isSelected; }
    QWidget *containerView() const;
    TimePickerBase *pickerView() const { return m_picker; }

private:
    void buildPanel();
    void showPanel();
    void picked(const std::optional<QDateTime> &date);
    QString formatted(const QDateTime &date) const;

    bool m_isSelected = false;
    bool m_threeColumns = true;
    QDateTime m_currentDate;
    std::optional<QDateTime> m_selectedTime;
    std::function<void()> m_clearCallBack;
    FloatingOverlay *m_overlay;
    QPointer<TimePickerBase> m_picker;
};
