#pragma once

#include "document_window/textedit/SLTextScrollView.h"
#include "render/edit/TextEditSession.h"
#include "ui/TouchButton.h"

#include <QPointer>

class SLTextView;
class QWidget;

// The widgets of the in-place text editor over the main window: the
// nearly invisible button behind it that ends the edit, and the editor's
// container at the edited text. Installed once; the text session makes one
// host per edit.
class TextEditorHost : public TextEditView {
public:
    // Gives the text session its views, the canvas its in-sight test, the
    // click catcher its selection query and the page's text commit.
    static void install();

    explicit TextEditorHost(TextEditSession &session);
    ~TextEditorHost() override;

    SLTextScrollView *container() const { return m_container; }
    SLTextView *textView() const;
    TouchButton *button() const { return m_button; }
    // The editor of the open edit, if any.
    static TextEditorHost *current();

    QObject *object() override;
    TextRange selectedRange() const override;
    void setSelectedRange(TextRange range) override;
    bool isFirstResponder() const override;
    void makeFirstResponder() override;
    bool isComposing() const override;
    void setTypingFormat(const QTextCharFormat &format) override;
    void setRunLists(const QString &style, const QString &size, const QString &name) override;
    bool place(QObject *labelView, const QRectF &rect) override;
    void remove() override;

private:
    TextEditSession &m_session;
    QPointer<SLTextScrollView> m_container;
    QPointer<TouchButton> m_button;
};
