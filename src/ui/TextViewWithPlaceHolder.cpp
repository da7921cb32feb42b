/*
 * Draws a grey hint over the empty plain-text box, in the interface language, after the box's own
 * painting, so the hint shows even while the box has focus.
 */
#include "ui/TextViewWithPlaceHolder.h"

#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "ui/Theme.h"

#include <QPainter>

TextViewWithPlaceHolder::TextViewWithPlaceHolder(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("TextViewWithPlaceHolder"));
}

QString TextViewWithPlaceHolder::hintText()
{
    return DzLanguage::stringForKey(QStringLiteral("请描述你的问题，我们会尽快处理并回复（必\n填）"));
}

double TextViewWithPlaceHolder::hintPointSize()
{
    // Matched by substring: a language such as "en-GB" or "de" gets 8.4 points, any other, say
    // "zh-Hans", gets 10.5.
    const QString lang = MenuHelper::shared().appLanguage();
    return (lang.contains(QStringLiteral("en")) || lang.contains(QStringLiteral("de"))
            || lang.contains(QStringLiteral("es")))
               ? 8.4
               : 10.5;
}

void TextViewWithPlaceHolder::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    // Any text, even one space, hides the hint.
    if (!document()->isEmpty())
        return;
    QPainter p(viewport());
    QFont f = font();
    f.setPointSizeF(hintPointSize());
    p.setFont(f);
    p.setPen(Theme::Placeholder.color());
    p.drawText(QRectF(4, 0, viewport()->width() - 4, viewport()->height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               hintText());
}
