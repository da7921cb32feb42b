/*
 * Lays out one numeric input row: a right-aligned title, a rounded box holding a centred line edit
 * over a range hint, and a unit label. The hint text sets the minimum and maximum. User edits run
 * through `NumberFieldRules::filterKeystroke`, and the typed value is reported after each change.
 * Finishing an edit or pressing the row bounds the text with `boundedText` and shows the hint only
 * when the text is empty.
 */
#include "panels/widgets/InputTextView.h"

#include "context/MenuHelper.h"
#include "ui/SLTextField.h"
#include "ui/Theme.h"
#include "ui/TypedBoxes.h"
#include "ui/ViewExt.h"

#include <QEvent>
#include <QLabel>

InputTextView::InputTextView(QWidget *parent)
    : SLBaseView(parent)
    , m_titleLabel(TextField::createTextFiled(this))
    , m_inputBGView(new SLBaseView(this))
    , m_mmLabel0(TextField::createTextFiled(this))
    , m_placolderLabel(TextField::createTextFiled(m_inputBGView))
    , m_inputTextFiled(new SLTextField(m_inputBGView))
{
    setUpView();
}

void InputTextView::setUpView()
{
    setObjectName(QStringLiteral("InputTextView"));
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_inputBGView->setObjectName(QStringLiteral("inputBGView"));
    m_inputBGView->layer().background = Theme::Panel.color();
    m_inputBGView->layer().cornerRadius = 3;
    m_mmLabel0->setObjectName(QStringLiteral("mmLabel0"));
    // The unit text is set only here, at construction.
    m_mmLabel0->setText(MenuHelper::shared().isMmUnit() ? QStringLiteral("mm") : QStringLiteral("in"));
    m_placolderLabel->setObjectName(QStringLiteral("placolderLabel"));
    m_placolderLabel->setAlignment(Qt::AlignCenter);
    m_placolderLabel->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(Theme::Placeholder.name()));
    m_placolderLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_inputTextFiled->setObjectName(QStringLiteral("inputTextFiled"));
    m_inputTextFiled->setPlacolderLabel(m_placolderLabel);
    m_inputTextFiled->setAlignment(Qt::AlignCenter);
    QFont f = m_inputTextFiled->font();
    f.setPointSizeF(12);
    m_inputTextFiled->setFont(f);
    // Focus-out is watched to show or hide the hint.
    m_inputTextFiled->installEventFilter(this);
    // `textEdited` fires only for user edits, not `setText`. `m_editing` makes begin-editing run
    // once per session until `editingFinished` resets it.
    connect(m_inputTextFiled, &QLineEdit::textEdited, this, [this] {
        if (!m_editing) {
            m_editing = true;
            controlTextDidBeginEditing();
        }
        controlTextDidChange();
    });
    connect(m_inputTextFiled, &QLineEdit::editingFinished, this, [this] {
        m_editing = false;
        controlTextDidEndEditing();
    });
    // Focusing the row focuses the line edit.
    setFocusProxy(m_inputTextFiled);
    layoutSubView();
}

void InputTextView::setTitle(const QString &title)
{
    m_title = title;
    m_titleLabel->setText(title);
}

void InputTextView::setPlaceholder(const QString &placeholder)
{
    // An empty hint is ignored, and the previous bounds stay.
    if (placeholder.isEmpty())
        return;
    // The bounds are parsed from the hint text.
    const auto [low, high] = NumberFieldRules::placeholderBounds(placeholder);
    m_minValue = low;
    m_maxValue = high;
    m_placolderLabel->setText(placeholder);
    m_placolderLabel->adjustSize();
    layoutSubView();
}

void InputTextView::setSelectedCallBack(std::function<void(SLTextField *)> block)
{
    m_inputTextFiled->setSelectedCallBack(std::move(block));
}

void InputTextView::setFieldText(const QString &text)
{
    m_inputTextFiled->setText(text);
}

void InputTextView::fillFieldText(const QString &text)
{
    TypedBoxes::fill(m_inputTextFiled, text);
}

void InputTextView::layoutSubView()
{
    // Before the first resize the height is 0, so a 30-point row is assumed.
    const int h = height() > 0 ? height() : 30;
    const int cy = h / 2;
    const int boxW = MenuHelper::isSPLanguage() ? 75 : 60;
    // With h = 30, cy = 15: the title sits at y = 6 and the box at x = 60, y = 3, 60 wide (75 for
    // the SP language). The unit label starts at 119 + 1 + 3 = 123. Both labels sit 3 points below
    // the box's top.
    m_titleLabel->setGeometry(0, cy + 3 - 12, 54, 24);
    m_inputBGView->setGeometry(54 + 6, cy - 12, boxW, 24);
    m_mmLabel0->setGeometry(m_inputBGView->geometry().right() + 1 + 3, cy + 3 - 12, 99, 24);
    const QSize ph = m_placolderLabel->sizeHint();
    m_placolderLabel->setGeometry((boxW - ph.width()) / 2, (24 - ph.height()) / 2, ph.width(), ph.height());
    const int fieldW = MenuHelper::isSPLanguage() ? 63 : 48;
    // The line edit is 48 wide (63 for the SP language) and 18 high, centred in the 24-high box at
    // y = 3.
    m_inputTextFiled->setGeometry((boxW - fieldW) / 2, (24 - 18) / 2, fieldW, 18);
}

void InputTextView::controlTextDidChange()
{
    // The flag blocks re-entry while the filtered text is written back.
    if (m_filtering)
        return;
    m_filtering = true;
    const QString text = m_inputTextFiled->text();
    const QString filtered = NumberFieldRules::filterKeystroke(text, m_modes, MenuHelper::shared().isMmUnit());
    // The text is written back only when filtering changed it.
    if (filtered != text)
        m_inputTextFiled->setText(filtered);
    m_filtering = false;
    // Every user keystroke ends in a value report.
    calculatWH();
}

void InputTextView::calculatWH()
{
    // The value is computed from the text, the modes and the bounds; it is reported only when a
    // callback is set.
    const double value = NumberFieldRules::typedValue(m_inputTextFiled->text(), m_modes, m_minValue, m_maxValue);
    if (m_didChangeContent)
        m_didChangeContent(value);
}

void InputTextView::controlTextDidEndEditing()
{
    resetTextString();
}

void InputTextView::resetTextString()
{
    const QString text = NumberFieldRules::boundedText(m_inputTextFiled->text(), m_modes, m_minValue,
                                                       m_maxValue, MenuHelper::shared().isMmUnit());
    if (text != m_inputTextFiled->text())
        m_inputTextFiled->setText(text);
    // The hint shows only when the bounded text is empty.
    m_placolderLabel->setVisible(text.isEmpty());
}

void InputTextView::mousePressEvent(QMouseEvent *event)
{
    SLBaseView::mousePressEvent(event);
    // A press on a disabled row does nothing. Otherwise the text is bounded and the value reported
    // again.
    if (!m_inputTextFiled->isEnabled())
        return;
    resetTextString();
    calculatWH();
}

void InputTextView::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    layoutSubView();
}

bool InputTextView::eventFilter(QObject *watched, QEvent *event)
{
    // A field that shows text hides the range hint.
    if (watched == m_inputTextFiled && event->type() == QEvent::FocusOut)
        m_placolderLabel->setVisible(m_inputTextFiled->text().isEmpty());
    // The event always continues to the base filter; nothing is swallowed here.
    return SLBaseView::eventFilter(watched, event);
}
