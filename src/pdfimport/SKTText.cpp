/*
 * Keeps a text graphic's bounds and its text document, which is made on first use and owned as a
 * child of this object. Bounds changes are reported through two signals, naturalSize and
 * makeNaturalSize fit the bounds to the laid-out text, and drawContents paints either an editing
 * frame or the text clipped to the bounds.
 */
#include "pdfimport/SKTText.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPalette>
#include <QTextDocument>

SKTText::SKTText(QObject *parent)
    : QObject(parent)
{
}

SKTText::~SKTText() = default;

QTextDocument *SKTText::contents()
{
    if (!m_contents) {
        m_contents = new QTextDocument(this);
        m_contents->setDocumentMargin(0);
    }
    return m_contents;
}

void SKTText::setBounds(const QRectF &bounds)
{
    // Read before m_bounds changes, so the second signal can carry both the old and the new
    // drawing area.
    const QRectF oldDrawing = drawingBounds();
    m_bounds = bounds;
    emit boundsChanged(m_bounds);
    emit drawingBoundsChanged(drawingBounds(), oldDrawing);
}

QRectF SKTText::drawingBounds() const
{
    return m_bounds.adjusted(-1, -1, 1, 1);
}

QSizeF SKTText::naturalSize()
{
    QTextDocument *text = contents();
    text->setTextWidth(m_bounds.width());
    return QSizeF(text->idealWidth(), text->size().height());
}

void SKTText::makeNaturalSize()
{
    // The flag is up only for this one setBounds call, so handlers of its signals can tell a fit
    // to the text from any other change.
    m_boundsBeingChangedToMatchContents = true;
    setBounds(QRectF(m_bounds.topLeft(), naturalSize()));
    m_boundsBeingChangedToMatchContents = false;
}

void SKTText::drawContents(QPainter &painter, bool isBeingCreatedOrEdited)
{
    painter.save();
    if (isBeingCreatedOrEdited) {
        painter.setPen(QPen(QPalette().color(QPalette::Highlight), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(m_bounds.adjusted(-0.5, -0.5, 0.5, 0.5));
    } else if (m_contents && !m_contents->isEmpty()) {
        m_contents->setTextWidth(m_bounds.width());
        painter.translate(m_bounds.topLeft());
        painter.setClipRect(QRectF(QPointF(0, 0), m_bounds.size()));
        m_contents->drawContents(&painter);
    }
    painter.restore();
}
