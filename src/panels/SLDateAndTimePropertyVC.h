#pragma once

#include "panels/TextKindPropertyVC.h"

#include <functional>

class SLTime;
class TimeOptionCell;

// The panel of date/time elements (panel 8 of the right bar): the options
// block (show date, show time, a fixed day and time, prefix, suffix, own
// pattern) over the text-style and layout rows. Each change edits the
// selected date/time elements (type code 6, one undo step) and the template
// new date/time elements take; the picked day, time and forms arrive as
// notices and count only while this panel is on show for the edited label.
class SLDateAndTimePropertyVC : public TextKindPropertyVC {
    Q_OBJECT
public:
    static constexpr qint64 kPanelType = 6;

    explicit SLDateAndTimePropertyVC(QWidget *parent = nullptr);
    ~SLDateAndTimePropertyVC() override;

    void setAddDateAndTimeCallBack(std::function<void(SLTime &)> block) { m_addDateAndTimeCallBack = std::move(block); }
    SLTime &defaultTime();

    // Whether the selection holds a date/time element.
    bool checkIsTimeContent() const { return checkIsContent(); }
    TimeOptionCell *timeOptionCell() const { return m_timeOptionCell; }
    bool timeExpand() const { return m_timeExpand; }
    double contentOneHeight() const { return m_contentOneHeight; }

protected:
    void fillFromLabel(WdLabel &label) override;
    void fillFromDefaults() override;
    void addAction() override;

private:
    void dealCallBack();
    void observeNotices();
    void displaySwitched(bool date, int on);
    void fixedMomentSwitched(bool on);
    void optionEdit(const QVariant &value, const QString &key, bool refresh);
    void setOptionHeight(double height);

    std::function<void(SLTime &)> m_addDateAndTimeCallBack;
    TimeOptionCell *m_timeOptionCell = nullptr;
    bool m_timeExpand = true;
    double m_contentOneHeight = 360.0;
};
