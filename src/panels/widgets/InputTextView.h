#pragma once

#include "panels/widgets/NumberFieldRules.h"
#include "ui/SLBaseView.h"

#include <functional>

class QLabel;
class SLTextField;

// Small numeric entry of the property panels: title, a dark input box with
// a one-line field and a grey range hint, and the unit. Every keystroke is
// filtered and the typed value handed to the owner; the text is bounded when
// editing ends.
class InputTextView : public SLBaseView {
    Q_OBJECT
public:
    explicit InputTextView(QWidget *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    // "min-max": sets both bounds and the range hint.
    void setPlaceholder(const QString &placeholder);
    void setSelectedCallBack(std::function<void(SLTextField *)> block);
    void setDidChanegContentCallBack(std::function<void(double)> block) { m_didChangeContent = std::move(block); }

    bool isStretchMargin() const { return m_modes.stretchMargin; }
    void setIsStretchMargin(bool v) { m_modes.stretchMargin = v; }
    bool isIndentation() const { return m_modes.indentation; }
    void setIsIndentation(bool v) { m_modes.indentation = v; }
    bool isBorderSize() const { return m_modes.borderSize; }
    void setIsBorderSize(bool v) { m_modes.borderSize = v; }
    double minValue() const { return m_minValue; }
    void setMinValue(double v) { m_minValue = v; }
    double maxValue() const { return m_maxValue; }
    void setMaxValue(double v) { m_maxValue = v; }

    QLabel *titleLabel() const { return m_titleLabel; }
    SLBaseView *inputBGView() const { return m_inputBGView; }
    QLabel *mmLabel0() const { return m_mmLabel0; }
    QLabel *placolderLabel() const { return m_placolderLabel; }
    SLTextField *inputTextFiled() const { return m_inputTextFiled; }

    virtual void calculatWH();
    virtual void resetTextString();

    QSize sizeHint() const override { return QSize(180, 30); }

protected:
    virtual void layoutSubView();
    virtual void controlTextDidChange();
    virtual void controlTextDidBeginEditing() {}
    virtual void controlTextDidEndEditing();
    NumberFieldRules::Modes modes() const { return m_modes; }
    // Sets the field's text without running the keystroke filter.
    void setFieldText(const QString &text);
    // The same for a value the owner shows: the fill that the user's own
    // keystroke in the field sets off leaves the typed text alone.
    void fillFieldText(const QString &text);
    const std::function<void(double)> &didChanegContentCallBack() const { return m_didChangeContent; }

    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUpView();

    QString m_title;
    NumberFieldRules::Modes m_modes;
    double m_minValue = 0;
    double m_maxValue = 0;
    std::function<void(double)> m_didChangeContent;
    QLabel *m_titleLabel;
    SLBaseView *m_inputBGView;
    QLabel *m_mmLabel0;
    QLabel *m_placolderLabel;
    SLTextField *m_inputTextFiled;
    bool m_filtering = false;
    bool m_editing = false;
};
