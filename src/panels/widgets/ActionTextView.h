#pragma once

#include "panels/widgets/InputTextView.h"

#include <optional>

class ArrowView;

// Numeric field with plus and minus steppers. It keeps its value in
// counter(), steps by 1 (0.01 for border sizes), shows it in the display unit
// and reports stepper clicks and typed values through two blocks. Table row
// and column fields stop their plus stepper once the table would not fit.
class ActionTextView : public InputTextView {
    Q_OBJECT
public:
    enum class Layout { Plain, StretchMargin, TableProperty };
    // The widest box of the spacing layout (field and steppers).
    static constexpr int kStretchBoxWidth = 72;

    explicit ActionTextView(QWidget *parent = nullptr);

    float counter() const { return m_counter; }
    void setCounter(float v) { m_counter = v; }
    void setDefaultCounter(double value);

    void setDidChangeCounterCallBack(std::function<void(float)> block) { m_didChangeCounter = std::move(block); }
    bool isRowColumCount() const { return m_isRowColumCount; }
    void setIsRowColumCount(bool v) { m_isRowColumCount = v; }
    bool isChangeRowHeightColumWidth() const { return m_isRowHeightColumWidth; }
    void setIsChangeRowHeightColumWidth(bool v) { m_isRowHeightColumWidth = v; }

    void layoutActionSubView();
    void layoutActionSubViewInStretchMargin();
    void layoutActionSubViewInTableProperty();

    void reloadRowColumCount();
    void addAction();
    void subAction();
    void calculatWH() override;
    void resetTextString() override;

    ArrowView *addBtn() const { return m_addBtn; }
    ArrowView *subBtn() const { return m_subBtn; }

    // Which table value the title names ("行数", "列数", "行高", "列宽"), and its limit
    // on the edited label; nothing when the value has no limit there.
    enum class TableValue { None, Rows, Cols, RowHeight, ColWidth };
    TableValue tableValue() const;
    static std::optional<int> tableLimit(TableValue value, bool continuousRuleApplies);
    // Why a table value cannot grow past its limit, in the interface language.
    static QString limitReason(TableValue value);

protected:
    void layoutSubView() override {}
    void controlTextDidBeginEditing() override;
    void controlTextDidEndEditing() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString displayText() const;
    void applySuffix();
    void applyLayout();
    void showCounter();

    float m_counter = 1;
    std::function<void(float)> m_didChangeCounter;
    bool m_isRowColumCount = false;
    bool m_isRowHeightColumWidth = false;
    bool m_textDidBeginEditing = false;
    Layout m_layout = Layout::Plain;
    ArrowView *m_addBtn;
    ArrowView *m_subBtn;
    SLBaseView *m_contentView;
    SLBaseView *m_lineView;
};
