#include "pdf/PageText.h"

#include "pdf/PageBoxes.h"
#include "pdf/PageCache.h"
#include "pdf/PdfDoc.h"

#include <algorithm>
#include <cmath>

namespace PDFPage {
namespace {

LanguageDirections directions(const PdfPage &page)
{
    return page.file() ? page.file()->facts()->languageDirections : LanguageDirections();
}

struct Keying {
    QRectF media;
    int lineAngle = 270;
    int characterAngle = 0;

    explicit Keying(const PdfPage &page)
        : media(boundsForBox(page, PdfBox::Media)), lineAngle(lineDirectionAngle(page)),
          characterAngle(characterDirectionAngle(page))
    {
    }

    double key(const QRectF &r) const
    {
        const double X = media.x(), Y = media.y(), W = media.width(), H = media.height();
        double L, E;
        switch (lineAngle) {
        case 0:
            L = r.left();
            E = H;
            break;
        case 90:
            L = r.top();
            E = W;
            break;
        case 180:
            L = (X + W) - r.right();
            E = H;
            break;
        case 270:
            L = (Y + H) - r.bottom();
            E = W;
            break;
        default:
            L = r.left();
            E = lineAngle % 180 == 0 ? H : W;
            break;
        }
        double C;
        switch (characterAngle) {
        case 90:
            C = r.top();
            break;
        case 180:
            C = (X + W) - r.right();
            break;
        case 270:
            C = (Y + H) - r.bottom();
            break;
        default:
            C = r.left();
            break;
        }
        return std::trunc(C) + E * std::trunc(L);
    }
};

bool whitespaceOnly(QStringView s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.isSpace(); });
}

} // namespace

int characterDirectionAngle(const PdfPage &page)
{
    return cached<int>(page, &PdfFile::PageState::characterDirectionAngle, [&] {
        // By direction code: unknown, left to right, right to left, top to
        // bottom, bottom to top.
        static constexpr int kTurn[] = {0, 0, 180, 270, 90};
        const int code = directions(page).characters;
        return (intrinsicRotation(page) + (code >= 0 && code < 5 ? kTurn[code] : 0)) % 360;
    });
}

int lineDirectionAngle(const PdfPage &page)
{
    return cached<int>(page, &PdfFile::PageState::lineDirectionAngle, [&] {
        static constexpr int kTurn[] = {270, 0, 180, 270, 90};
        const int code = directions(page).lines;
        return (intrinsicRotation(page) + (code >= 0 && code < 5 ? kTurn[code] : 270)) % 360;
    });
}

double sortOrderForBounds(const PdfPage &page, const QRectF &bounds)
{
    return Keying(page).key(bounds);
}

QList<QRectF> lineRects(const PdfPage &page)
{
    // The page's text runs come in one call: asking line by line costs a
    // page load per line.
    const std::optional<PdfPage::Text> all = page.text();
    if (!all)
        return {};
    QList<QRectF> runs;
    for (const QRectF &r : all->bounds)
        runs << toPageSpace(page, r);

    // Runs of a line of whitespace alone are found by asking for that line.
    const QString &t = all->text;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= t.size(); ++i) {
        if (i < t.size() && t.at(i) != u'\n' && t.at(i) != u'\r')
            continue;
        if (i > start && whitespaceOnly(QStringView(t).mid(start, i - start))) {
            const std::optional<PdfPage::Text> blank = page.text(int(start), int(i - start));
            for (const QRectF &b : blank ? blank->bounds : QList<QRectF>()) {
                const QRectF r = toPageSpace(page, b);
                const auto same = std::find_if(runs.begin(), runs.end(), [&](const QRectF &run) {
                    return std::fabs(run.x() - r.x()) < 1e-3 && std::fabs(run.y() - r.y()) < 1e-3
                           && std::fabs(run.width() - r.width()) < 1e-3 && std::fabs(run.height() - r.height()) < 1e-3;
                });
                if (same != runs.end())
                    runs.erase(same);
            }
        }
        start = i + 1;
    }

    const QRectF crop = boundsForBox(page, PdfBox::Crop);
    const Keying keying(page);
    QList<std::pair<double, QRectF>> keyed;
    for (const QRectF &r : runs)
        if (!r.isEmpty() && r.intersects(crop))
            keyed.append({keying.key(r), r});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });

    // Neighbours that share a line become one rectangle: compared across
    // the direction in which lines stack.
    const bool stackedVertically = keying.lineAngle % 180 != 0;
    const auto lo = [&](const QRectF &r) { return stackedVertically ? r.top() : r.left(); };
    const auto hi = [&](const QRectF &r) { return stackedVertically ? r.bottom() : r.right(); };
    const auto mid = [&](const QRectF &r) { return (lo(r) + hi(r)) / 2; };
    QList<QRectF> lines;
    for (const auto &[key, r] : keyed) {
        if (!lines.isEmpty()) {
            QRectF &p = lines.last();
            if ((mid(r) > lo(p) && mid(p) > lo(r)) || (hi(r) > mid(p) && hi(p) > mid(r))) {
                p = p.united(r);
                continue;
            }
        }
        lines.append(r);
    }
    return lines;
}

QString text(const PdfPage &page)
{
    if (page.isNull())
        return {};
    std::optional<QString> kept;
    if (page.file())
        page.file()->withPageState(page.pageIndex(), [&](PdfFile::PageState &s) { kept = s.text; });
    if (kept)
        return *kept;
    // A text not read (yet) is not kept: the next call asks again.
    const std::optional<PdfPage::Text> read = page.text();
    if (!read)
        return {};
    if (page.file())
        page.file()->withPageState(page.pageIndex(), [&](PdfFile::PageState &s) { s.text = read->text; });
    return read->text;
}

QString displayLabel(const PdfPage &page)
{
    if (page.isNull())
        return {};
    if (!PdfDoc::usesSequentialPageNumbering()) {
        const QString own = page.label();
        if (!own.isEmpty())
            return own;
    }
    return PdfDoc::sequentialLabel(page.pageIndex());
}

} // namespace PDFPage
