/*
 * Plain-text multi-line entry whose text position is set through viewport margins, recomputed on
 * every text change, resize and mode switch. Its event hooks wrap input in the TypedBoxes marker.
 * The shared menu helper's property-text flag is set on click and enter and cleared on leave.
 */
#include "panels/widgets/PropertyTextView.h"

#include "context/MenuHelper.h"
#include "ui/Theme.h"
#include "ui/TypedBoxes.h"

#include <QFontMetricsF>

PropertyTextView::PropertyTextView(QWidget *parent)
    : QTextEdit(parent)
{
    setObjectName(QStringLiteral("PropertyTextView"));
    // Rich text is refused, so pasted formatting is dropped.
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("QTextEdit { background: %1; color: %2; border: none; }")
                      .arg(Theme::Control.name(), Theme::Text.name()));
    connect(this, &QTextEdit::textChanged, this, &PropertyTextView::placeText);
    placeText();
}

void PropertyTextView::setShouldDfaultTextOrigin(bool centred)
{
    m_centred = centred;
    placeText();
}

double PropertyTextView::textTopOffset() const
{
    if (!m_centred)
        return 3;
    QFont f = font();
    const QFontMetricsF metrics(f);
    // Measures the whole text with no width limit, so only line breaks add height. For a 14-high
    // line the offset is (24 − 14) / 2 = 5. Text taller than 24 gives a negative offset.
    const double measured = metrics.boundingRect(QRectF(0, 0, 1e9, 12), Qt::AlignLeft, toPlainText()).height();
    return (24 - measured) / 2;
}

void PropertyTextView::placeText()
{
    // Document margins stand in for the container origin and inset.
    const double top = std::max(0.0, textTopOffset());
    // The left margin is 4 (3 inset plus 1). The top is the offset raised to at least 0 and
    // truncated to whole pixels, so 5.5 becomes 5.
    setViewportMargins(3 + 1, int(top), 0, 0);
    // The document's own margin is zeroed so that the viewport margins alone place the text.
    document()->setDocumentMargin(0);
}

bool PropertyTextView::event(QEvent *event)
{
    const TypedBoxes::UserInput input(this, event);
    return QTextEdit::event(event);
}

bool PropertyTextView::viewportEvent(QEvent *event)
{
    const TypedBoxes::UserInput input(this, event);
    return QTextEdit::viewportEvent(event);
}

void PropertyTextView::mousePressEvent(QMouseEvent *event)
{
    QTextEdit::mousePressEvent(event);
    MenuHelper::shared().setIsPropertyTextViewEnable(true);
}

void PropertyTextView::enterEvent(QEnterEvent *event)
{
    QTextEdit::enterEvent(event);
    MenuHelper::shared().setIsPropertyTextViewEnable(true);
}

void PropertyTextView::leaveEvent(QEvent *event)
{
    QTextEdit::leaveEvent(event);
    MenuHelper::shared().setIsPropertyTextViewEnable(false);
}

void PropertyTextView::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    // Margins are set again after the base class has laid out the resized view.
    placeText();
}
