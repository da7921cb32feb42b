#pragma once

#include "pdf/PdfDoc.h"
#include "pdf/PdfFile.h"
#include "pdf/PdfSelection.h"

#include <QStringList>
#include <QVariantMap>
#include <optional>

// Facts of a document's catalogue and trailer, its permissions, its
// outline, and finding text in it. A merged document has no catalogue,
// trailer or outline of its own; neither has a file libqpdf cannot read.
namespace PDFDocument {

// The trailer's identifier strings, each as lower-case hexadecimal (two
// digits a byte); other elements of the array are skipped. None when the
// file has no identifier array.
std::optional<QStringList> fileIDStrings(const PdfDoc &document);

// The view the file asks to open with: "displayMode" (0 single page, 1
// continuous, 3 two pages continuous) and "displaysAsBook" from the page
// layout, "displayBox" (0 media box, 1 crop box) and "fitWindow" from the
// viewer preferences. None when the file asks for nothing of these.
std::optional<QVariantMap> initialSettings(const PdfDoc &document);

// The directions of the catalogue's language; (1, 3) without one.
LanguageDirections languageDirections(const PdfDoc &document);

// Whether notes may be added: never to a locked document, else as the file
// permits commenting (yes when it sets no permissions or cannot be read).
bool allowsNotes(const PdfDoc &document);
bool realAllowsCommenting(const PdfDoc &document);
// Whether the document may be printed (and so leave as PDF): yes for files
// without protection or opened by the owner; no when libqpdf cannot read
// it, since then it cannot be cut either.
bool allowsPrinting(const PdfDoc &document);

// The outline's root, whose children are the top-level items; none when
// the document has no outline.
std::optional<PdfOutline> outlineRoot(const PdfDoc &document);

enum class FindOption { None = 0, CaseInsensitive = 1, Backwards = 4 };
Q_DECLARE_FLAGS(FindOptions, FindOption)
// Every place the text occurs, page by page, each in one page.
QList<PdfSelection> findString(const PdfDoc &document, const QString &text, FindOptions options = {});
// The next place after `from` (before it, with Backwards); from the start
// (the end) of the document when `from` has no characters; none when the
// text does not occur again.
std::optional<PdfSelection> findString(const PdfDoc &document, const QString &text, const PdfSelection &from,
                                       FindOptions options = {});

} // namespace PDFDocument

Q_DECLARE_OPERATORS_FOR_FLAGS(PDFDocument::FindOptions)

namespace PDFOutline {

// The page the item's destination (or its go-to action's destination)
// names; none when it names none of the document's pages.
std::optional<PdfPage> page(const PdfDoc &document, const PdfOutline &item);
// The shown label of that page; without one, the 1-based page number of a
// go-to action into another file; else none.
std::optional<QString> pageLabel(const PdfDoc &document, const PdfOutline &item);
// 0 for an item without children, else 1 more than its deepest child.
int deepestLevel(const PdfOutline &item);

} // namespace PDFOutline
