#pragma once

#include <QString>
#include <QTextEdit>
#include <functional>

// The in-place text editor's text view: the element's text typed at the
// canvas zoom. It tells typing (and input-method commits) apart from other
// changes, hands Backspace to its host while the text has run lists, and
// takes neither drops nor anything but bounded plain text from a paste.
class SLTextView : public QTextEdit {
    Q_OBJECT
public:
    // The longest text a paste inserts.
    static constexpr qsizetype kMaxPaste = 4000;

    explicit SLTextView(QWidget *parent = nullptr);

    const QString &textFormat() const { return m_textFormat; }
    void setTextFormat(const QString &v) { m_textFormat = v; }
    const QString &fontSizeFormat() const { return m_fontSizeFormat; }
    void setFontSizeFormat(const QString &v) { m_fontSizeFormat = v; }
    const QString &fontNameFormat() const { return m_fontNameFormat; }
    void setFontNameFormat(const QString &v) { m_fontNameFormat = v; }

    // True only while typed text (or an input-method commit) is inserted.
    bool isInsert() const { return m_isInsert; }
    // The text of the last insertion (typed, committed or pasted).
    const QString &isInsertSteing() const { return m_isInsertSteing; }
    // An input-method composition is open (its preedit is shown, not stored).
    bool isComposing() const { return m_composing; }

    // Runs instead of the deletion when the text has run lists.
    void setDeleteBackwardCallBack(std::function<void()> block) { m_deleteBackward = std::move(block); }

signals:
    // The user changed the text (typing, a commit, a paste, a deletion, an
    // undo); `inserted` is the inserted text, empty for other changes.
    void contentEdited(const QString &inserted);
    // A composition opened or closed.
    void compositionChanged(bool composing);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool hasRunLists() const;
    void finishChange(int revisionBefore, const QString &inserted);

    QString m_textFormat, m_fontSizeFormat, m_fontNameFormat;
    bool m_isInsert = false;
    QString m_isInsertSteing;
    bool m_composing = false;
    std::function<void()> m_deleteBackward;
};
