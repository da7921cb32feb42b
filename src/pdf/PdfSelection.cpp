/*
 * Turns selections, kept as lists of character ranges into each page's text, into text, page
 * rectangles, page lookups and a short context line for search results. Each range is first
 * clamped by span() to its page's current text, so ranges past the end or of negative length read
 * as shorter or empty rather than out of bounds. The PDFSelection helpers build on the first and
 * last character lookups and on safeFirstPage, which skip pages whose ranges are all empty, and
 * contextString and destination use that first page only. Cleaning goes through withLineFeeds and
 * compacted, and cleanedString picks between them by a user default.
 */
#include "pdf/PdfSelection.h"

#include "pdf/PageCache.h"
#include "pdf/PageText.h"
#include "platform/UserDefaults.h"
#include "util/StringExt.h"

#include <QFontDatabase>
#include <algorithm>

namespace {

// A range kept inside its page's text.
struct Span {
    qsizetype start = 0;
    qsizetype length = 0;
};

// Example: for a text of 10 characters, start 8 and length 5 give s = 8, e = clamp(13, 8, 10) =
// 10, so {8, 2}; start -3 and length 2 give s = 0, e = clamp(-1, 0, 10) = 0, an empty span.
Span span(const PdfPage &page, qint64 start, qint64 length)
{
    const qint64 n = PDFPage::text(page).size();
    const qint64 s = std::clamp<qint64>(start, 0, n);
    const qint64 e = std::clamp<qint64>(start + std::max<qint64>(length, 0), s, n);
    return {qsizetype(s), qsizetype(e - s)};
}

Span span(const PdfTextRange &r)
{
    return span(r.page, r.start, r.length);
}

QString withLineFeeds(QString s)
{
    // "\r\n" is replaced before a lone '\r', so a CRLF break becomes one '\n' rather than two.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(u'\r', u'\n');
    return s;
}

// Lines joined by one space, aliens removed, whitespace collapsed.
QString compacted(const QString &s)
{
    QString joined = withLineFeeds(s);
    // Lines are joined by a space before collapsing, so words on either side of a break stay
    // apart.
    joined.replace(u'\n', u' ');
    return String::collapseWhitespaceAndNewlines(String::stringByRemovingAliens(joined));
}

} // namespace

PdfSelection PdfSelection::forRange(const PdfPage &page, int start, int length)
{
    // A null page gives an empty selection; otherwise one range, clamped to the page's text.
    if (page.isNull())
        return {};
    const Span s = span(page, start, length);
    return PdfSelection({{page, int(s.start), int(s.length)}});
}

QList<PdfPage> PdfSelection::pages() const
{
    QList<PdfPage> pages;
    // Null pages and repeats are dropped, keeping the order of first appearance.
    for (const PdfTextRange &r : m_ranges)
        if (!r.page.isNull() && !pages.contains(r.page))
            pages << r.page;
    return pages;
}

QString PdfSelection::string() const
{
    QStringList parts;
    for (const PdfTextRange &r : m_ranges) {
        const Span s = span(r);
        // Empty ranges add no part, so they leave no blank line in the join.
        if (s.length > 0)
            parts << PDFPage::text(r.page).mid(s.start, s.length);
    }
    // Normalised after joining because the page text itself may hold '\r'.
    return withLineFeeds(parts.join(u'\n'));
}

QRectF PdfSelection::boundsForPage(const PdfPage &page) const
{
    QRectF bounds;
    if (page.isNull())
        return bounds;
    for (const PdfTextRange &r : m_ranges) {
        if (!(r.page == page))
            continue;
        const Span s = span(r);
        if (s.length <= 0)
            continue;
        const std::optional<PdfPage::Text> found = page.text(int(s.start), int(s.length));
        // Each rectangle is turned into page space before the union; uniting with the starting
        // empty rectangle gives the first rectangle itself.
        for (const QRectF &r : found ? found->bounds : QList<QRectF>())
            bounds = bounds.united(PDFPage::toPageSpace(page, r));
    }
    return bounds;
}

namespace PDFPage {

PdfSelection selectionForRect(const PdfPage &page, const QRectF &rect)
{
    if (page.isNull() || rect.isEmpty())
        return {};
    // Qt Pdf selects between two points on text, so each line is asked from
    // where the rectangle meets it: corners in empty space would find nothing.
    const double height = page.size().height();
    QList<PdfTextRange> ranges;
    for (const QRectF &line : lineRects(page)) {
        const double middle = line.center().y();
        // Only the part of the line inside the rectangle's left and right edges is asked for; a
        // line whose middle falls outside the rectangle's top and bottom, or that it does not
        // overlap, is skipped.
        const double left = std::max(rect.left(), line.left()), right = std::min(rect.right(), line.right());
        if (middle < rect.top() || middle > rect.bottom() || left >= right)
            continue;
        const auto found = page.textBetween(QPointF(left, height - middle), QPointF(right, height - middle));
        // found holds the start and length of the text between the two points; nothing found or a
        // length of 0 adds no range.
        if (found && found->second > 0)
            ranges.append({page, found->first, found->second});
    }
    return PdfSelection(ranges);
}

} // namespace PDFPage

namespace PDFSelection {

std::optional<PdfSelection> selectionByAddingSelections(const QList<PdfSelection> &selections)
{
    if (selections.isEmpty())
        return {};
    PdfSelection result = selections.first();
    for (qsizetype i = 1; i < selections.size(); ++i)
        result.addSelection(selections[i]);
    return result;
}

bool hasCharactersOnPage(const PdfSelection &selection, const PdfPage &page)
{
    return safeIndexOfFirstCharacterOnPage(selection, page).has_value();
}

std::optional<int> safeIndexOfFirstCharacterOnPage(const PdfSelection &selection, const PdfPage &page)
{
    for (const PdfTextRange &r : selection.ranges()) {
        // Ranges are read in order, so the first range on the page with characters gives the
        // index, even when a later range starts earlier.
        if (r.page == page && !page.isNull()) {
            const Span s = span(r);
            if (s.length > 0)
                return int(s.start);
        }
    }
    return {};
}

std::optional<int> safeIndexOfLastCharacterOnPage(const PdfSelection &selection, const PdfPage &page)
{
    const auto &ranges = selection.ranges();
    for (auto r = ranges.crbegin(); r != ranges.crend(); ++r) {
        if (r->page == page && !page.isNull()) {
            const Span s = span(*r);
            if (s.length > 0)
                return int(s.start + s.length - 1);
        }
    }
    return {};
}

std::optional<PdfPage> safeFirstPage(const PdfSelection &selection)
{
    // Pages come in the order the ranges meet them, not in document order.
    for (const PdfPage &page : selection.pages())
        if (hasCharactersOnPage(selection, page))
            return page;
    return {};
}

std::optional<PdfPage> safeLastPage(const PdfSelection &selection)
{
    const QList<PdfPage> pages = selection.pages();
    for (auto p = pages.crbegin(); p != pages.crend(); ++p)
        if (hasCharactersOnPage(selection, *p))
            return *p;
    return {};
}

bool hasCharacters(const PdfSelection &selection)
{
    return safeFirstPage(selection).has_value();
}

std::optional<QString> firstPageLabel(const PdfSelection &selection)
{
    if (const auto page = safeFirstPage(selection))
        return PDFPage::displayLabel(*page);
    return {};
}

QString compactedCleanedString(const PdfSelection &selection)
{
    return compacted(selection.string());
}

QString cleanedString(const PdfSelection &selection)
{
    // With the default off, lines are joined and whitespace collapsed.
    if (!UserDefaults::standard().boolForKey(QStringLiteral("SKIncludeNewlinesFromEnclosedText")))
        return compactedCleanedString(selection);
    return String::stringByRemovingAliens(selection.string()).trimmed();
}

ContextString contextString(const PdfSelection &selection)
{
    ContextString result;
    result.font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // A size of 2 or less leaves the system font's own size.
    const double size = UserDefaults::standard().doubleForKey(QStringLiteral("SKTableFontSize")) - 2;
    if (size > 0)
        result.font.setPointSizeF(size);

    const QString target = compactedCleanedString(selection);
    const auto page = safeFirstPage(selection);
    if (!page)
        return result;
    const QString pageText = PDFPage::text(*page);
    const qsizetype n = pageText.size();
    // Dereferencing is sound because safeFirstPage only returns a page with characters, so both
    // lookups find one.
    const qsizetype first = *safeIndexOfFirstCharacterOnPage(selection, *page);
    const qsizetype last = *safeIndexOfLastCharacterOnPage(selection, *page);

    qsizetype start = 0;
    // Example with first = 100: characters 85 to 99 are searched for a space; one at 88 gives
    // start 89, one at 97 gives start 85 (89 would leave too few), none gives start 90; a first
    // below 16 starts at 0.
    if (first >= 16) {
        qsizetype found = -1;
        for (qsizetype i = first - 15; i < first; ++i) {
            if (pageText.at(i).isSpace()) {
                found = i;
                break;
            }
        }
        if (found < 0)
            start = first - 10;
        else if (found + 1 <= first - 5)
            start = found + 1;
        else
            start = first - 15;
    }
    qsizetype end = n;
    // Example with last = 100: characters 154 down to 145 are searched for a space; one at 150
    // ends the context there, none ends it at 150. When fewer than 56 characters follow last, the
    // context runs to the end of the page.
    if (last + 55 < n) {
        qsizetype found = -1;
        for (qsizetype i = last + 54; i >= last + 45; --i) {
            if (pageText.at(i).isSpace()) {
                found = i;
                break;
            }
        }
        end = found < 0 ? std::min(last + 50, n) : found;
    }

    QString context = compacted(pageText.mid(start, end - start));
    qsizetype bold = -1;
    if (!target.isEmpty()) {
        // Looks for the last copy of target ending no later than the selection would end in the
        // context, so an earlier repeat of the same words is not bolded; compaction can shift
        // positions, hence the fallback to the first copy anywhere.
        const qsizetype within = std::min(first - start + target.size(), context.size());
        bold = QStringView(context).left(within).lastIndexOf(target);
        if (bold < 0)
            bold = context.indexOf(target);
    }
    if (bold >= 0) {
        result.boldStart = int(bold);
        result.boldLength = int(target.size());
    }
    const QChar ellipsis(0x2026);
    if (start > 0) {
        context.prepend(ellipsis);
        // The leading ellipsis moves the bold part along by one character.
        if (result.boldStart >= 0)
            ++result.boldStart;
    }
    if (end < n)
        context.append(ellipsis);
    result.text = context;
    return result;
}

std::optional<PdfDestination> destination(const PdfSelection &selection)
{
    const auto page = safeFirstPage(selection);
    if (!page)
        return {};
    const QRectF bounds = selection.boundsForPage(*page);
    // Uses the left and bottom() of the united rectangle; when no rectangles are found, the empty
    // bounds give (0, 0).
    return PdfDestination{*page, QPointF(bounds.left(), bounds.bottom())};
}

double boundsOrderForPage(const PdfSelection &selection, const PdfPage &page)
{
    return PDFPage::sortOrderForBounds(page, selection.boundsForPage(page));
}

} // namespace PDFSelection
