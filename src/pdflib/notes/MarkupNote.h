#pragma once

#include "pdflib/notes/Note.h"
#include "pdflib/notes/NoteText.h"
#include "pdf/PdfSelection.h"

#include <utility>

// Highlight, strike-out and underline over lines of page text: one
// rectangle per line, kept as four quadrilateral points each, relative to
// the bounds' origin. What is derived from them (the line rectangles, the
// text covered, the note-text child) is kept in the record, made on first
// use.
class MarkupNote : public Note {
public:
    enum MarkupType { Highlight = 0, StrikeOut = 1, Underline = 2 };

    // The default colour of new notes of a type ("SKHighlightNoteColor",
    // "SKStrikeOutNoteColor", "SKUnderlineNoteColor"); nothing for any other
    // type or when the default is absent.
    static std::optional<QColor> defaultColorForMarkupType(int type);
    // A new markup note with the bounds, of the type, in its default colour.
    static std::unique_ptr<MarkupNote> initVareNoteWithBounds(const QRectF &bounds, int type = Highlight);
    // A note over the lines of the selection on the page (its first page
    // with characters when none is given); nothing when the selection has
    // no characters there or only lines of white space.
    static std::unique_ptr<MarkupNote> initVareNoteWithSelection(const PdfSelection &selection,
                                                                 std::optional<PdfPage> page, int type);
    // One note per page of the selection, each with its page; nothing when
    // no page gave a note.
    using NoteAndPage = std::pair<std::unique_ptr<MarkupNote>, PdfPage>;
    static std::optional<std::vector<NoteAndPage>> notesAndPagesWithSelection(const PdfSelection &selection, int type);

    int markupType() const { return m_markupType; }
    const QList<QPointF> &quadrilateralPoints() const { return m_points; }
    // Sets the points; the line rectangles are built from them again.
    void setQuadrilateralPoints(const QList<QPointF> &points);

    // One rectangle per line in page space: those made with the note, else
    // each group of four points' bounding box moved by the bounds' origin
    // (a remainder of fewer than four points is left out).
    const QList<QRectF> &lineRects() const;
    // The page text the lines cover (each line grown by 1); nothing when
    // none is covered.
    std::optional<PdfSelection> selection() const;
    // The cleaned text of `selection`, computed once; nothing without a page.
    std::optional<QString> textString() const;
    // The child standing for the note's text beside it, for an editable
    // note; made once.
    SKNoteText *noteText() const;

    bool isMarkup() const override { return true; }
    bool hasBorder() const override { return false; }
    bool hasNoteText() const override { return isEditable(); }
    QString colorDefaultKey() const override;
    const QSet<QString> &keysForValuesToObserveForUndo() const override;

    // In the bounds and in one of the lines.
    bool hitTest(QPointF point) const override;
    double boundsOrder() const override;
    // The bounds, a highlight's widened by 3 % of its height across the
    // line direction of the page.
    QRectF displayRectForBounds(const QRectF &bounds, double lineWidth) const override;
    // An outline around every line, no handles.
    void drawSelectionHighlight(QPainter &painter, double unitWidth, bool active) const override;
    // The contents become the covered text (not with
    // "SKDisableUpdateContentsFromEnclosedText").
    void autoUpdateString() override;

protected:
    void paint(QPainter &painter) const override;
    bool readProperties(const QVariantMap &properties) override;
    void writeProperties(QVariantMap &properties) const override;
    void appendFdfEntries(QString &out) const override;

private:
    friend class Note;
    MarkupNote(const QString &type, const QRectF &bounds);

    int m_markupType = Highlight;
    QList<QPointF> m_points;
    // Derived state, made on first use.
    mutable std::optional<QList<QRectF>> m_lineRects;
    mutable std::optional<QString> m_textString;
    mutable std::unique_ptr<SKNoteText> m_noteText;
};
