/*
 * Answers questions about a document from the facts its file has gathered, and finds text in its
 * pages. The catalogue, trailer and permission answers all go through readable, which yields facts
 * only for a document backed by a file whose facts are marked readable. Without such facts, each
 * answer falls back: no IDs, settings or outline, default directions, commenting allowed and
 * printing refused. Text search reads each page's text with PDFPage::text and reports every match
 * as a one-page selection of page, start index and length. The outline helpers map an item to one
 * of the document's pages or to a label.
 */
#include "pdf/DocumentFacts.h"

#include "pdf/PageText.h"

#include <limits>

namespace PDFDocument {
namespace {

// The facts of a document read from one file, when libqpdf could read it.
std::shared_ptr<const PdfFacts> readable(const PdfDoc &document)
{
    if (!document.file())
        return nullptr;
    auto facts = document.file()->facts();
    return facts->readable ? facts : nullptr;
}

} // namespace

std::optional<QStringList> fileIDStrings(const PdfDoc &document)
{
    const auto facts = readable(document);
    if (!facts || !facts->fileIDs)
        return {};
    QStringList ids;
    // QByteArray::toHex writes lower-case digits, two a byte.
    for (const QByteArray &id : *facts->fileIDs)
        ids << QString::fromLatin1(id.toHex());
    return ids;
}

std::optional<QVariantMap> initialSettings(const PdfDoc &document)
{
    const auto facts = readable(document);
    if (!facts || !facts->hasCatalogue)
        return {};
    QVariantMap settings;
    const QByteArray &layout = facts->pageLayout;
    // Layouts other than these four set no display mode, and displaysAsBook is set only for the
    // two-column ones, true just for TwoColumnRight.
    if (layout == "SinglePage") {
        settings[QStringLiteral("displayMode")] = 0;
    } else if (layout == "OneColumn") {
        settings[QStringLiteral("displayMode")] = 1;
    } else if (layout == "TwoColumnLeft" || layout == "TwoColumnRight") {
        settings[QStringLiteral("displayMode")] = 3;
        settings[QStringLiteral("displaysAsBook")] = layout == "TwoColumnRight";
    }
    if (facts->hasViewerPreferences) {
        if (facts->viewArea == "CropBox")
            settings[QStringLiteral("displayBox")] = int(PdfBox::Crop);
        else if (facts->viewArea == "MediaBox")
            settings[QStringLiteral("displayBox")] = int(PdfBox::Media);
        if (facts->fitWindow)
            settings[QStringLiteral("fitWindow")] = *facts->fitWindow;
    }
    if (settings.isEmpty())
        return {};
    return settings;
}

LanguageDirections languageDirections(const PdfDoc &document)
{
    const auto facts = readable(document);
    return facts ? facts->languageDirections : LanguageDirections();
}

bool realAllowsCommenting(const PdfDoc &document)
{
    const auto facts = readable(document);
    // Without facts, commenting is allowed, while allowsPrinting refuses in the same case.
    return !facts || facts->allowsCommenting;
}

bool allowsNotes(const PdfDoc &document)
{
    return !document.isLocked() && realAllowsCommenting(document);
}

bool allowsPrinting(const PdfDoc &document)
{
    const auto facts = readable(document);
    return !document.isLocked() && facts && facts->allowsPrinting;
}

std::optional<PdfOutline> outlineRoot(const PdfDoc &document)
{
    const auto facts = readable(document);
    if (!facts)
        return {};
    return facts->outline;
}

namespace {

Qt::CaseSensitivity caseOf(FindOptions options)
{
    return options.testFlag(FindOption::CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

} // namespace

QList<PdfSelection> findString(const PdfDoc &document, const QString &text, FindOptions options)
{
    QList<PdfSelection> found;
    if (text.isEmpty())
        return found;
    for (int i = 0; i < document.pageCount(); ++i) {
        const PdfPage page = document.page(i);
        const QString pageText = PDFPage::text(page);
        // Each next search starts after the whole match, so matches never overlap: "aa" in "aaaa"
        // is found at 0 and 2, not at 1.
        for (qsizetype at = pageText.indexOf(text, 0, caseOf(options)); at >= 0;
             at = pageText.indexOf(text, at + text.size(), caseOf(options)))
            found << PdfSelection({{page, int(at), int(text.size())}});
    }
    return found;
}

std::optional<PdfSelection> findString(const PdfDoc &document, const QString &text, const PdfSelection &from,
                                       FindOptions options)
{
    if (text.isEmpty() || document.pageCount() < 1)
        return {};
    const bool backwards = options.testFlag(FindOption::Backwards);
    // Where the search starts: just past the selection (the end of a match
    // just before it); a page after the first is searched whole.
    int pageIndex = backwards ? document.pageCount() - 1 : 0;
    std::optional<qsizetype> start;
    // Forwards, the search resumes on the selection's last page, and backwards on its first; when
    // that page is not in the document, it starts whole from the first page (the last, backwards).
    const auto edge = backwards ? PDFSelection::safeFirstPage(from) : PDFSelection::safeLastPage(from);
    if (edge) {
        for (int i = 0; i < document.pageCount(); ++i) {
            if (document.page(i) == *edge) {
                pageIndex = i;
                start = backwards ? *PDFSelection::safeIndexOfFirstCharacterOnPage(from, *edge)
                                  : *PDFSelection::safeIndexOfLastCharacterOnPage(from, *edge) + 1;
                break;
            }
        }
    }
    for (; pageIndex >= 0 && pageIndex < document.pageCount(); pageIndex += backwards ? -1 : 1) {
        const PdfPage page = document.page(pageIndex);
        const QString pageText = PDFPage::text(page);
        qsizetype hit;
        if (backwards) {
            // A match must end before start: with start 10 and 3 characters of text, the latest
            // beginning is 7, ending at index 9. A negative value is caught first because
            // QString::lastIndexOf counts a negative from from the end.
            const qsizetype latest = start.value_or(pageText.size()) - text.size();
            hit = latest < 0 ? -1 : pageText.lastIndexOf(text, latest, caseOf(options));
        } else {
            hit = pageText.indexOf(text, start.value_or(0), caseOf(options));
        }
        if (hit >= 0)
            return PdfSelection({{page, int(hit), int(text.size())}});
        // Only the first page searched is cut at the selection; later pages are searched whole,
        // and the search ends at the document's edge without wrapping.
        start.reset();
    }
    return {};
}

} // namespace PDFDocument

namespace PDFOutline {

std::optional<PdfPage> page(const PdfDoc &document, const PdfOutline &item)
{
    const PdfPage p = document.page(item.pageIndex);
    if (p.isNull())
        return {};
    return p;
}

std::optional<QString> pageLabel(const PdfDoc &document, const PdfOutline &item)
{
    if (const auto p = page(document, item))
        return PDFPage::displayLabel(*p);
    // The bound keeps the +1 from overflowing qint64.
    if (item.actionPageIndex && *item.actionPageIndex < std::numeric_limits<qint64>::max())
        return QString::number(*item.actionPageIndex + 1);
    return {};
}

int deepestLevel(const PdfOutline &item)
{
    int deepest = -1;
    for (const PdfOutline &child : item.children)
        deepest = std::max(deepest, deepestLevel(child));
    // A leaf leaves deepest at -1 and so gives 0; a parent of leaves gives 1.
    return deepest + 1;
}

} // namespace PDFOutline
