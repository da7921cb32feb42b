#pragma once

#include "panels/widgets/InputTextView.h"

#include <functional>

class ArrowView;

// An input row of the sheet-layout page: title, number box, unit and a plus
// and minus stepper. A count field holds whole numbers 1 … 20; a size field
// holds millimetres (shown in mm or inches) up to maxValue() in the unit
// shown. counter() is the stepped value in mm (or the count); the owner
// keeps it in step with what was typed. Steps are always 1 mm.
class MultiLineActionTextView : public InputTextView {
    Q_OBJECT
public:
    static constexpr int kMaxCount = 20;

    explicit MultiLineActionTextView(QWidget *parent = nullptr);

    float counter() const { return m_counter; }
    // The text is not changed.
    void setCounter(float v) { m_counter = v; }
    bool isRowColumCount() const { return m_isRowColumCount; }
    // A count field hides its unit and starts at 1.
    void setIsRowColumCount(bool v);
    bool enable() const { return m_enable; }
    // Text and both steppers together.
    void setEnable(bool v);
    // Told the new counter after a step.
    void setDidChangeCounterCallBack(std::function<void(float)> block) { m_didChangeCounter = std::move(block); }

    void addAction();
    void subAction();
    void calculatWH() override;
    void resetTextString() override;
    void reloadStatusButton();
    void layoutActionSubView();
    // counter() in the field's format (count, mm with one decimal, inches with two).
    QString counterText() const;

    ArrowView *addBtn() const { return m_addBtn; }
    ArrowView *subBtn() const { return m_subBtn; }

protected:
    void layoutSubView() override {}
    void controlTextDidChange() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showCounter();
    void stepped();
    // The maximum in mm.
    double maxMM() const;

    ArrowView *m_addBtn;
    ArrowView *m_subBtn;
    SLBaseView *m_stepperView;
    SLBaseView *m_lineView;
    std::function<void(float)> m_didChangeCounter;
    float m_counter = 0;
    bool m_isRowColumCount = false;
    bool m_enable = true;
    bool m_filtering = false;
};
