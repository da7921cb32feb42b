#pragma once

#include "pdf/PdfPage.h"

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>

// Characters `start`..`start + length - 1` of a page's text (PDFPage::text).
struct PdfTextRange {
    PdfPage page;
    int start = 0;
    int length = 0;
};

// Text picked on one or more pages: ranges of the pages' texts, in order.
class PdfSelection {
public:
    PdfSelection() = default;
    explicit PdfSelection(QList<PdfTextRange> ranges) : m_ranges(std::move(ranges)) {}
    // `length` characters from `start`, kept inside the page's text.
    static PdfSelection forRange(const PdfPage &page, int start, int length);

    const QList<PdfTextRange> &ranges() const { return m_ranges; }
    void addSelection(const PdfSelection &other) { m_ranges += other.m_ranges; }

    // The pages its ranges lie on, in the order the ranges meet them.
    QList<PdfPage> pages() const;
    // Its text: the ranges' texts, one after the other on lines of their
    // own, every line break as "\n".
    QString string() const;
    // Its rectangles on the page united, in page space; empty when it has
    // none there.
    QRectF boundsForPage(const PdfPage &page) const;

private:
    QList<PdfTextRange> m_ranges;
};

namespace PDFPage {

// The text of each of the page's lines whose middle lies within the
// rectangle (page space), from the rectangle's left to its right edge: the
// text a shape drawn around it encloses. Empty for no page or an empty
// rectangle.
PdfSelection selectionForRect(const PdfPage &page, const QRectF &rect);

} // namespace PDFPage

// A point on a page, in page space.
struct PdfDestination {
    PdfPage page;
    QPointF point;
};

// A selection in the text around it, for a list of search results: the
// text, the selection's own part in bold, elided at its end when too long.
struct ContextString {
    QString text;
    QFont font;
    int boldStart = -1; // -1: no part is bold
    int boldLength = 0;
    Qt::TextElideMode elide = Qt::ElideRight;

    QFont boldFont() const
    {
        QFont f = font;
        f.setBold(true);
        return f;
    }
};

namespace PDFSelection {

// Nothing for no selections; else a copy of the first with the others added.
std::optional<PdfSelection> selectionByAddingSelections(const QList<PdfSelection> &selections);

// The first page, in the selection's page order, that holds some of its
// characters (and the last); nothing when none does.
std::optional<PdfPage> safeFirstPage(const PdfSelection &selection);
std::optional<PdfPage> safeLastPage(const PdfSelection &selection);
bool hasCharacters(const PdfSelection &selection);
bool hasCharactersOnPage(const PdfSelection &selection, const PdfPage &page);
// Index in the page's text of its first (last) character on the page;
// nothing when it has none there.
std::optional<int> safeIndexOfFirstCharacterOnPage(const PdfSelection &selection, const PdfPage &page);
std::optional<int> safeIndexOfLastCharacterOnPage(const PdfSelection &selection, const PdfPage &page);

// The shown label of its first page with characters.
std::optional<QString> firstPageLabel(const PdfSelection &selection);
// Its lines joined by one space, without private-use characters, every
// whitespace run one space, none at either end.
QString compactedCleanedString(const PdfSelection &selection);
// With the user default "SKIncludeNewlinesFromEnclosedText" on: its text
// without private-use characters, trimmed at both ends, inner line breaks
// kept; otherwise compactedCleanedString.
QString cleanedString(const PdfSelection &selection);
// The selection in up to about 15 characters before it and 50 after it on
// its first page, an ellipsis where the page text goes on; the system font
// at "SKTableFontSize" - 2 points (its own size when that is not above 0).
ContextString contextString(const PdfSelection &selection);
// The top-left corner of its rectangle on its first page with characters;
// nothing when it has no characters.
std::optional<PdfDestination> destination(const PdfSelection &selection);
// The reading-order key (PDFPage::sortOrderForBounds) of its rectangle on
// the page.
double boundsOrderForPage(const PdfSelection &selection, const PdfPage &page);

} // namespace PDFSelection
