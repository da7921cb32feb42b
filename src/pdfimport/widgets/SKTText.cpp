/*
 * Keeps a rich text document that is created lazily, the bounds it is laid out in, and at most one
 * text edit view that shares the document. Every contentsChanged signal is collapsed into one
 * deferred height match. setBounds reports the old and new drawing bounds to listeners. While a
 * view edits the text, the document layout's size signal resizes the view up to a ceiling fixed
 * when the view is made. finalizeEditingView cuts that link and gives the view a document of its
 * own.
 */
#include "pdfimport/widgets/SKTText.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPalette>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <cmath>

SKTText::SKTText(QObject *parent)
    : QObject(parent)
{
}

SKTText::~SKTText()
{
    // A view still editing must not keep a text that is going away.
    if (m_editingView)
        finalizeEditingView(m_editingView);
}

QTextDocument *SKTText::contents()
{
    // The margin is zero so that the laid-out width equals the bounds' width exactly. The signal
    // is connected only once, because the document is made only once.
    if (!m_contents) {
        m_contents = new QTextDocument(this);
        m_contents->setDocumentMargin(0);
        connect(m_contents, &QTextDocument::contentsChanged, this, &SKTText::contentsEdited);
    }
    return m_contents;
}

void SKTText::contentsEdited()
{
    // After the current event: one key press may change the text in steps.
    if (m_heightRequested)
        return;
    // The flag folds many changes into one call. For example, three contentsChanged signals in one
    // event start a single timer, and so cause a single setHeightToMatchContents call once the
    // event is over.
    m_heightRequested = true;
    // Because the timer has this object as its context, it does not fire if the object is
    // destroyed first.
    QTimer::singleShot(0, this, [this] {
        m_heightRequested = false;
        setHeightToMatchContents();
    });
}

void SKTText::setBounds(const QRectF &bounds)
{
    // Taken before the assignment so that the signal can carry both rectangles, and a receiver can
    // repaint the old area as well as the new one.
    const QRectF oldDrawing = drawingBounds();
    m_bounds = bounds;
    // During a height match the view is left alone, because fitEditingViewHeight resizes it from
    // the layout's size signal.
    if (m_editingView && !m_boundsBeingChangedToMatchContents)
        m_editingView->setGeometry(m_bounds.toAlignedRect());
    emit boundsChanged(m_bounds);
    emit drawingBoundsChanged(drawingBounds(), oldDrawing);
}

QRectF SKTText::drawingBounds() const
{
    // For example, bounds (10, 10, 100, 20) give (9, 9, 102, 22). This covers the 1-point edit
    // frame drawn just outside the bounds.
    return m_bounds.adjusted(-1, -1, 1, 1);
}

QSizeF SKTText::naturalSize()
{
    QTextDocument *text = contents();
    // Setting the text width changes the shared document's layout, so the height follows the
    // wrapping at that width. idealWidth can be narrower than the bounds, so makeNaturalSize can
    // shrink the width.
    text->setTextWidth(m_bounds.width());
    return QSizeF(text->idealWidth(), text->size().height());
}

void SKTText::makeNaturalSize()
{
    m_boundsBeingChangedToMatchContents = true;
    setBounds(QRectF(m_bounds.topLeft(), naturalSize()));
    m_boundsBeingChangedToMatchContents = false;
}

void SKTText::setHeightToMatchContents()
{
    const double height = naturalSize().height();
    // An exact comparison: an unchanged height emits no signals and does nothing to the view.
    if (height == m_bounds.height())
        return;
    m_boundsBeingChangedToMatchContents = true;
    setBounds(QRectF(m_bounds.topLeft(), QSizeF(m_bounds.width(), height)));
    m_boundsBeingChangedToMatchContents = false;
}

void SKTText::drawContents(QPainter &painter, bool isBeingCreatedOrEdited)
{
    painter.save();
    if (isBeingCreatedOrEdited) {
        painter.setPen(QPen(QPalette().color(QPalette::Highlight), 1));
        painter.setBrush(Qt::NoBrush);
        // With a 1-wide pen centred on the bounds outset by 0.5, the stroke fills the strip
        // between the bounds and the bounds outset by 1, which is inside drawingBounds.
        painter.drawRect(m_bounds.adjusted(-0.5, -0.5, 0.5, 0.5));
    } else if (m_contents && !m_contents->isEmpty()) {
        // The width is set again here because naturalSize, or an editing view that wraps to its
        // own width, may have left another one on the document.
        m_contents->setTextWidth(m_bounds.width());
        painter.translate(m_bounds.topLeft());
        // Text taller than the bounds is cut off at their bottom edge.
        painter.setClipRect(QRectF(QPointF(0, 0), m_bounds.size()));
        m_contents->drawContents(&painter);
    }
    painter.restore();
}

QTextEdit *SKTText::newEditingViewWithSuperviewBounds(const QRectF &superviewBounds)
{
    if (m_editingView)
        finalizeEditingView(m_editingView);
    auto *view = new QTextEdit;
    view->setObjectName(QStringLiteral("SKTTextEditingView"));
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setLineWrapMode(QTextEdit::WidgetWidth);
    view->setAttribute(Qt::WA_TranslucentBackground);
    view->viewport()->setAutoFillBackground(false);
    view->setStyleSheet(QStringLiteral("QTextEdit { background: transparent; }"));
    view->setUndoRedoEnabled(true);
    // The view's own undo setting went to its old document, so undo is turned on again on the
    // shared document after it is swapped in.
    view->setDocument(contents());
    contents()->setUndoRedoEnabled(true);
    const double width = m_bounds.width();
    // For example, with a superview 500 high and the bounds' top at 420, the view may grow to 80.
    // The value is never negative.
    m_editingMaxHeight = std::max(0.0, superviewBounds.height() - m_bounds.y());
    // The minimum and maximum widths are both the rounded-up bounds width (100.3 gives 101), so
    // only the height can change.
    view->setMinimumSize(int(std::ceil(width)), 0);
    view->setMaximumSize(int(std::ceil(width)), int(std::floor(m_editingMaxHeight)));
    view->setGeometry(m_bounds.toAlignedRect());
    view->selectAll();
    m_editingView = view;
    // The view is the connection's context, so the connection also ends when the view is deleted.
    connect(contents()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, view,
            [this] { fitEditingViewHeight(); });
    return view;
}

void SKTText::fitEditingViewHeight()
{
    if (!m_editingView)
        return;
    // Vertically resizable: as tall as the text, within its limits.
    const int height = int(std::ceil(std::min(m_contents->size().height(), m_editingMaxHeight)));
    if (height != m_editingView->height())
        m_editingView->resize(m_editingView->width(), height);
}

void SKTText::finalizeEditingView(QTextEdit *view)
{
    if (!view)
        return;
    if (m_contents) {
        disconnect(m_contents->documentLayout(), nullptr, view, nullptr);
        // The view is given a new empty document that it owns, so it no longer shows or edits this
        // text, and the text's document stays with this object.
        if (view->document() == m_contents)
            view->setDocument(new QTextDocument(view));
    }
    // A view that is no longer the current one can still be released without touching the current
    // one.
    if (m_editingView == view)
        m_editingView = nullptr;
}
