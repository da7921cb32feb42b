/*
 * Connects the shared edit session to a Qt text view. install registers a factory that makes one
 * host per session, plus the in-sight test, the touch button's selection query and the commit
 * observer. Each host points its view at the session's document, forwards content, composition and
 * selection changes, and routes run-list Backspace to the session. place sets the editor over the
 * element rect with a full-window touch button behind it; a click or scroll on that button ends
 * the session. remove detaches the view and disposes of both widgets.
 */
#include "document_window/textedit/TextEditorHost.h"

#include "document_window/textedit/SLTextScrollView.h"
#include "document_window/textedit/SLTextView.h"
#include "document_window/textedit/TextEditCommit.h"
#include "render/edit/DataFieldTags.h"
#include "ui/TouchButton.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QScrollArea>
#include <QTextCursor>
#include <QTextDocument>

namespace {

TextEditorHost *&currentHost()
{
    // Holds one host: a newer host replaces it, and a destroyed host clears it only while it is
    // still the one held.
    static TextEditorHost *host = nullptr;
    return host;
}

QWidget *widgetOf(QObject *object)
{
    return qobject_cast<QWidget *>(object);
}

// Ends the open edit when the window it lies in closes.
class WindowCloseWatcher : public QObject {
public:
    explicit WindowCloseWatcher(QObject *parent)
        : QObject(parent)
    {
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A Close on the window ends the open session as a click away would; the event is still
        // passed on unchanged.
        if (event->type() == QEvent::Close && currentHost())
            TextEditSession::shared().touchClick();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void TextEditorHost::install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    TextEditSession::setViewFactory(
        [](TextEditSession &session) -> std::unique_ptr<TextEditView> { return std::make_unique<TextEditorHost>(session); });
    TextEditSession::setInSightTest([](QObject *labelView, const QRectF &rect) {
        const QWidget *view = widgetOf(labelView);
        return view && view->visibleRegion().boundingRect().contains(rect.toAlignedRect());
    });
    TouchButton::setEditorHasSelection([] {
        const TextEditorHost *host = currentHost();
        return host && host->selectedRange().length > 0;
    });
    TextEditCommit::install();
}

TextEditorHost *TextEditorHost::current()
{
    return currentHost();
}

TextEditorHost::TextEditorHost(TextEditSession &session)
    : m_session(session)
    , m_container(new SLTextScrollView)
{
    currentHost() = this;
    m_container->setScale(m_session.zoom());
    SLTextView *view = m_container->editTextV();
    view->setDocument(m_session.document());
    DataFieldTags::registerWith(m_session.document());
    view->setDeleteBackwardCallBack([this] { m_session.deleteBackward(); });
    // The insert flags are set only for the length of textDidChange, so the session sees an
    // insertion only while it handles it.
    QObject::connect(view, &SLTextView::contentEdited, view, [this](const QString &inserted) {
        m_session.fields().insertString = inserted;
        m_session.fields().isInsert = !inserted.isEmpty();
        m_session.textDidChange();
        m_session.fields().isInsert = false;
    });
    QObject::connect(view, &SLTextView::compositionChanged, view, [this](bool composing) {
        if (!composing)
            m_session.textDidChange();
    });
    QObject::connect(view, &QTextEdit::cursorPositionChanged, view, [this] { m_session.selectionDidChange(); });
    QObject::connect(view, &QTextEdit::selectionChanged, view, [this] { m_session.selectionDidChange(); });
}

TextEditorHost::~TextEditorHost()
{
    if (currentHost() == this)
        currentHost() = nullptr;
    remove();
}

SLTextView *TextEditorHost::textView() const
{
    return m_container ? m_container->editTextV() : nullptr;
}

QObject *TextEditorHost::object()
{
    return textView();
}

TextRange TextEditorHost::selectedRange() const
{
    const SLTextView *view = textView();
    if (!view)
        return {};
    const QTextCursor c = view->textCursor();
    // For example, anchor 7 and position 3 give {3, 4}.
    return {c.selectionStart(), c.selectionEnd() - c.selectionStart()};
}

void TextEditorHost::setSelectedRange(TextRange range)
{
    SLTextView *view = textView();
    if (!view)
        return;
    QTextCursor c = view->textCursor();
    // characterCount includes the final paragraph separator: "abc" has 4 characters and cursor
    // positions 0 to 3.
    const int end = view->document()->characterCount() - 1;
    // The anchor is set first and the end with KeepAnchor to form a selection; out-of-range values
    // are clamped, not rejected.
    c.setPosition(std::clamp(int(range.location), 0, end));
    c.setPosition(std::clamp(int(range.end()), 0, end), QTextCursor::KeepAnchor);
    view->setTextCursor(c);
}

bool TextEditorHost::isFirstResponder() const
{
    const SLTextView *view = textView();
    return view && view->hasFocus();
}

void TextEditorHost::makeFirstResponder()
{
    if (SLTextView *view = textView()) {
        view->activateWindow();
        view->setFocus(Qt::OtherFocusReason);
    }
}

bool TextEditorHost::isComposing() const
{
    const SLTextView *view = textView();
    return view && view->isComposing();
}

void TextEditorHost::setTypingFormat(const QTextCharFormat &format)
{
    if (SLTextView *view = textView())
        view->setCurrentCharFormat(format);
}

void TextEditorHost::setRunLists(const QString &style, const QString &size, const QString &name)
{
    if (SLTextView *view = textView()) {
        view->setTextFormat(style);
        view->setFontSizeFormat(size);
        view->setFontNameFormat(name);
    }
}

bool TextEditorHost::place(QObject *labelView, const QRectF &rect)
{
    QWidget *canvas = widgetOf(labelView);
    if (!canvas)
        return false;
    // After scrolling, a rect that is now only partly visible is still placed at once; false is
    // returned only if none of it shows.
    if (!canvas->visibleRegion().boundingRect().contains(rect.toAlignedRect())) {
        // Out of sight: scroll there; the next drawing places the editor.
        for (QWidget *w = canvas->parentWidget(); w; w = w->parentWidget())
            if (auto *area = qobject_cast<QScrollArea *>(w)) {
                const QPoint c = canvas->mapTo(area->widget(), rect.center().toPoint());
                // With margins of half the rect plus one around its centre, the whole rect scrolls
                // into view where it fits.
                area->ensureVisible(c.x(), c.y(), int(rect.width() / 2) + 1, int(rect.height() / 2) + 1);
                break;
            }
        canvas->update();
        if (!canvas->visibleRegion().boundingRect().intersects(rect.toAlignedRect()))
            return false;
    }
    QWidget *window = canvas->window();
    // The button, its handlers and the close watcher are made once per host; the watcher is the
    // button's child and goes with it.
    if (!m_button) {
        m_button = new TouchButton(window);
        QObject::connect(m_button, &TouchButton::clicked, m_button, [] { TextEditSession::shared().touchClick(); });
        m_button->setDidScrollCallBack([] { TextEditSession::shared().touchClick(); });
        auto *watcher = new WindowCloseWatcher(m_button);
        window->installEventFilter(watcher);
    }
    // The container is reparented only on first placement or on a change of window, and the caret
    // is then moved to the end.
    if (m_container->parentWidget() != window) {
        m_container->setParent(window);
        m_container->editTextV()->moveCursor(QTextCursor::End);
    }
    // The button covers the window below the raised editor, so a tap anywhere outside the editor
    // ends the session.
    m_button->setGeometry(window->rect());
    m_button->show();
    m_button->raise();
    // The rect is in canvas coordinates: a canvas at (40,60) in the window and a rect at (10,5)
    // give (50,65).
    const QPoint topLeft = canvas->mapTo(window, rect.topLeft().toPoint());
    m_container->setGeometry(QRect(topLeft, rect.size().toSize()));
    m_container->show();
    m_container->raise();
    return true;
}

void TextEditorHost::remove()
{
    if (m_container) {
        // Disconnecting first stops the view's signals from reaching the session while its
        // document is swapped.
        SLTextView *view = m_container->editTextV();
        // The document belongs to the session and outlives the view.
        view->disconnect();
        // With its own empty document, the view's deletion leaves the session's document
        // untouched.
        view->setDocument(new QTextDocument(view));
        m_container->hide();
        // A container placed in a window is deleted through the event loop; one never placed has
        // no parent and is deleted at once.
        if (m_container->parentWidget())
            m_container->deleteLater();
        else
            delete m_container.data();
    }
    if (m_button) {
        m_button->hide();
        m_button->deleteLater();
    }
}
