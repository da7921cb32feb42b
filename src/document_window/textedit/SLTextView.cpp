/*
 * Passes keystrokes, input-method events and pastes to the base text edit while recording what was
 * inserted. The insert flags are raised only around the base call, so handlers of the document
 * change can read them. contentEdited is emitted only when the document revision moved, which
 * keeps cursor movement silent. Escape ends the session, plain Backspace goes to the host's
 * callback while run lists are set, drops are refused and pastes are cut to plain text.
 */
#include "document_window/textedit/SLTextView.h"

#include "document_window/textedit/TextEditorHost.h"
#include "render/edit/TextEditSession.h"
#include "ui/Theme.h"

#include <QDragEnterEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>

SLTextView::SLTextView(QWidget *parent)
    : QTextEdit(parent)
{
    setObjectName(QStringLiteral("SLTextView"));
    setUndoRedoEnabled(true);
    setAcceptDrops(false);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAttribute(Qt::WA_InputMethodEnabled, true);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    document()->setDocumentMargin(0);
}

bool SLTextView::hasRunLists() const
{
    // Any one non-empty format string counts as run lists.
    return !m_textFormat.isEmpty() || !m_fontSizeFormat.isEmpty() || !m_fontNameFormat.isEmpty();
}

void SLTextView::finishChange(int revisionBefore, const QString &inserted)
{
    // For example, a revision of 5 before and 5 after an arrow key emits nothing.
    if (document()->revision() != revisionBefore)
        emit contentEdited(inserted);
}

void SLTextView::keyPressEvent(QKeyEvent *event)
{
    // Escape ends the edit and keeps what was typed, as a click away does.
    if (event->key() == Qt::Key_Escape && !m_composing) {
        event->accept();
        // Only the current host's own view ends the session; in any other view Escape is swallowed
        // and does nothing.
        if (TextEditorHost *host = TextEditorHost::current(); host && host->textView() == this)
            TextEditSession::shared().touchClick();
        return;
    }
    // Backspace with any modifier other than the keypad one takes the normal path.
    if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::KeypadModifier)) {
        if (hasRunLists()) {
            // The host deletes on its own text, keeping the runs in step.
            if (m_deleteBackward)
                m_deleteBackward();
            event->accept();
            return;
        }
    }
    const int before = document()->revision();
    const QString typed = event->text();
    // Chords with Control or Meta are not counted as typing, even when they carry text.
    const bool typing = !typed.isEmpty() && typed.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (typing) {
        m_isInsert = true;
        m_isInsertSteing = typed;
    }
    QTextEdit::keyPressEvent(event);
    m_isInsert = false;
    finishChange(before, typing ? typed : QString());
}

void SLTextView::inputMethodEvent(QInputMethodEvent *event)
{
    const int before = document()->revision();
    const QString commit = event->commitString();
    const bool wasComposing = m_composing;
    // A composition is open while a preedit string is non-empty, and compositionChanged fires only
    // when that state flips.
    m_composing = !event->preeditString().isEmpty();
    if (!commit.isEmpty()) {
        m_isInsert = true;
        m_isInsertSteing = commit;
    }
    QTextEdit::inputMethodEvent(event);
    m_isInsert = false;
    finishChange(before, commit);
    if (wasComposing != m_composing)
        emit compositionChanged(m_composing);
}

bool SLTextView::canInsertFromMimeData(const QMimeData *source) const
{
    return source && source->hasText();
}

void SLTextView::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    // The text is cut first and cleaned afterwards, so it may end up shorter than kMaxPaste; text
    // made only of object characters inserts nothing.
    QString text = source->text().left(kMaxPaste);
    text.replace(QChar(0xFFFC), QString()); // a pasted object character is no tag
    if (text.isEmpty())
        return;
    const int before = document()->revision();
    m_isInsertSteing = text;
    // A paste records its text but raises no isInsert flag.
    textCursor().insertText(text);
    finishChange(before, text);
}

void SLTextView::dragEnterEvent(QDragEnterEvent *event)
{
    event->ignore();
}

void SLTextView::dragMoveEvent(QDragMoveEvent *event)
{
    event->ignore();
}

void SLTextView::dropEvent(QDropEvent *event)
{
    event->ignore();
}
