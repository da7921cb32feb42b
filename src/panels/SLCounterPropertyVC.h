#pragma once

#include "panels/TextKindPropertyVC.h"

#include <functional>

class CounterOptionCell;
class SLCounter;

// The panel of counter elements (panel 9 of the right bar): the options
// block (page count, start, increment, prefix, suffix, leading zeros) over
// the text-style and layout rows. Each change edits the selected counters
// (type code 7, one undo step) and the template new counters take; a page
// count change has the label count its records again.
class SLCounterPropertyVC : public TextKindPropertyVC {
    Q_OBJECT
public:
    static constexpr qint64 kPanelType = 7;

    explicit SLCounterPropertyVC(QWidget *parent = nullptr);
    ~SLCounterPropertyVC() override;

    void setAddCounterCallBack(std::function<void(SLCounter &)> block) { m_addCounterCallBack = std::move(block); }
    SLCounter &defaultCounter();

    // Whether the selection holds a counter.
    bool checkIsCounterContent() const { return checkIsContent(); }
    CounterOptionCell *counterOptionCell() const { return m_counterOptionCell; }
    bool timeExpand() const { return m_timeExpand; }
    double contentOneHeight() const { return m_contentOneHeight; }

protected:
    void fillFromLabel(WdLabel &label) override;
    void fillFromDefaults() override;
    void addAction() override;

private:
    void dealCallBack();
    void optionEdit(const QVariant &value, const QString &key);
    void pageChanged(qint64 page);
    void setOptionHeight(double height);

    std::function<void(SLCounter &)> m_addCounterCallBack;
    CounterOptionCell *m_counterOptionCell = nullptr;
    bool m_timeExpand = true;
    double m_contentOneHeight = 294.0;
};
