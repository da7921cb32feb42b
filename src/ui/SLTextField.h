#pragma once

#include <QColor>
#include <QLineEdit>
#include <QPointer>
#include <functional>

class QLabel;

// Borderless white-text field for the dark panels. Its caret can be hidden
// (owners do so when they reset it) and shows again on click or focus. A
// click into the enabled field hides its placeholder label and runs the
// selected block.
class SLTextField : public QLineEdit {
    Q_OBJECT
public:
    explicit SLTextField(QWidget *parent = nullptr);

    QColor plachordColor() const { return m_caretColor; }
    void setPlachordColor(const QColor &color);
    bool caretHidden() const { return m_caretColor.alpha() == 0; }

    QLabel *placolderLabel() const { return m_placeholderLabel; }
    void setPlacolderLabel(QLabel *label) { m_placeholderLabel = label; }

    void setSelectedCallBack(std::function<void(SLTextField *)> block) { m_selected = std::move(block); }
    const std::function<void(SLTextField *)> &selectedCallBack() const { return m_selected; }

    void setSelectedRange(int location, int length) { setSelection(location, length); }

protected:
    // The user's input is marked for the fills of the field (TypedBoxes).
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    QColor m_caretColor;
    QPointer<QLabel> m_placeholderLabel;
    std::function<void(SLTextField *)> m_selected;
};
