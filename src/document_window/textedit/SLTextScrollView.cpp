/*
 * Wraps the in-place editor's text view and holds the canvas zoom its text is laid out at.
 */
#include "document_window/textedit/SLTextScrollView.h"

#include "document_window/textedit/SLTextView.h"
#include "ui/Theme.h"

#include <QResizeEvent>

SLTextScrollView::SLTextScrollView(QWidget *parent)
    : SLBaseView(parent)
    , m_editTextV(new SLTextView(this))
{
    setObjectName(QStringLiteral("SLTextScrollView"));
    setAttribute(Qt::WA_TranslucentBackground);
    m_editTextV->setCursorWidth(1);
}

void SLTextScrollView::setScale(double scale)
{
    if (scale == 0)
        return;
    m_scale = scale;
}

void SLTextScrollView::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    // Clamped at 0, so a container narrower than 15 gives the view no width rather than a negative
    // one.
    m_editTextV->setGeometry(0, 0, std::max(0, event->size().width() - 15), event->size().height());
}
