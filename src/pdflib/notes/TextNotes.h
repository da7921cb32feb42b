#pragma once

#include "pdflib/notes/Note.h"
#include "pdflib/notes/NoteText.h"
#include "pdf/PdfPage.h"

#include <QImage>
#include <QSizeF>
#include <QTextDocumentFragment>

// A text note: an icon on the page.
class TextNote : public Note {
public:
    enum Icon { Comment = 0, Key = 1, NoteIcon = 2, Help = 3, NewParagraph = 4, Paragraph = 5, Insert = 6 };

    // New text notes are anchored notes.
    static std::unique_ptr<Note> initVareNoteWithBounds(const QRectF &bounds);

    int iconType() const { return m_iconType; }
    void setIconType(int icon)
    {
        m_iconType = icon;
        changed();
    }
    // The icon, changed only on an editable note.
    int scriptingIconType() const { return m_iconType; }
    void setScriptingIconType(int icon);

    bool isMovable() const override { return noteFlag(); }
    bool isConvertibleAnnotation() const override { return true; }
    const QSet<QString> &keysForValuesToObserveForUndo() const override;

protected:
    void paint(QPainter &painter) const override;
    TextNote(const QString &type, const QRectF &bounds) : Note(type, bounds) {}
    bool readProperties(const QVariantMap &properties) override;
    void writeProperties(QVariantMap &properties) const override;
    // The icon's name.
    void appendFdfEntries(QString &out) const override;

private:
    friend class Note;
    int m_iconType = NoteIcon;
};

// A text note that also holds a rich text and a picture; the kind new text
// notes are. Written to FDF as a text note.
class AnchoredNote : public TextNote {
public:
    // The size of a new anchored note.
    static constexpr QSizeF kNoteSize{16.0, 16.0};

    // A new anchored note with the colour of "SKAnchoredNoteColor" (none
    // when absent), the icon of "SKAnchoredNoteIconType" and its text child.
    static std::unique_ptr<AnchoredNote> initVareNoteWithBounds(const QRectF &bounds);

    // The properties of a text annotation turned into those of an anchored
    // note: the type becomes the anchored type, the bounds keep their left
    // and top edges at kNoteSize, and contents holding two spaces in a row
    // or a line break (the earlier) split there into a title (the contents)
    // and a body (the rich text, in the "SKAnchoredNoteFontName" font at
    // "SKAnchoredNoteFontSize" when that exists). Other types come back as
    // given.
    static QVariantMap textToNoteProperties(const QVariantMap &properties);

    const QTextDocumentFragment &richText() const { return m_text; }
    // Replaces the whole rich text on an editable note: a fragment with its
    // formats, anything else as plain characters.
    void setRichText(const QVariant &value);
    QString textString() const { return m_text.toPlainText(); }
    const QImage &image() const { return m_image; }
    void setImage(const QImage &image)
    {
        m_image = image;
        changed();
    }
    SKNoteText *noteText() const { return m_noteText.get(); }
    QString toolTip() const { return {}; }

    bool isNote() const override { return true; }
    bool hasBorder() const override { return false; }
    bool hasNoteText() const override { return true; }
    QString colorDefaultKey() const override { return QStringLiteral("SKAnchoredNoteColor"); }
    const QSet<QString> &keysForValuesToObserveForUndo() const override;

protected:
    bool readProperties(const QVariantMap &properties) override;
    void writeProperties(QVariantMap &properties) const override;

private:
    friend class Note;
    explicit AnchoredNote(const QRectF &bounds);

    QTextDocumentFragment m_text;
    QImage m_image;
    std::unique_ptr<SKNoteText> m_noteText;
};

// A page of a notes document: its notes are not editable, and it is
// labelled by its position.
struct SKNotesPage {
    PdfPage page;
    bool isEditable() const { return false; }
    QString label() const;
};
