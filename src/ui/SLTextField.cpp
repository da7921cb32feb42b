/*
 * A frameless line edit whose caret can be hidden. A shared proxy style over Fusion reports a zero
 * caret width whenever the field's caret colour has zero alpha, so setting a clear colour hides
 * the caret and setting the text colour shows it again. Clicks and focus restore the caret; clicks
 * also run the selected callback and hide the placeholder label.
 */
#include "ui/SLTextField.h"

#include "ui/Theme.h"
#include "ui/TypedBoxes.h"

#include <QLabel>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {
// Draws no caret for fields whose caret colour is clear.
class CaretStyle : public QProxyStyle {
public:
    CaretStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_TextCursorWidth) {
            if (auto *field = qobject_cast<const SLTextField *>(widget); field && field->caretHidden())
                return 0;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QStyle *caretStyle()
{
    // One style instance serves every field and is created on first use.
    static CaretStyle *style = new CaretStyle;
    return style;
}
} // namespace

SLTextField::SLTextField(QWidget *parent)
    : QLineEdit(parent)
    , m_caretColor(Theme::Text)
{
    setFrame(false);
    setStyle(caretStyle());
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; color: %1; }")
                      .arg(Theme::Text.name()));
}

void SLTextField::setPlachordColor(const QColor &color)
{
    m_caretColor = color;
    update();
}

bool SLTextField::event(QEvent *event)
{
    // The marker lives for the whole of the base class's handling of the event.
    const TypedBoxes::UserInput input(this, event);
    return QLineEdit::event(event);
}

void SLTextField::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    // Disabled fields get only the base handling.
    if (!isEnabled())
        return;
    if (m_selected)
        m_selected(this);
    // Runs after the callback, so the caret shows even if the callback cleared it.
    setPlachordColor(Theme::Text);
    // A deleted label reads as null through the QPointer and is skipped.
    if (m_placeholderLabel)
        m_placeholderLabel->hide();
}

void SLTextField::focusInEvent(QFocusEvent *event)
{
    setPlachordColor(Theme::Text);
    QLineEdit::focusInEvent(event);
}
