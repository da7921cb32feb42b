/*
 * Builds highlight, strike-out and underline notes from a text selection, one note per page. It
 * keeps one quadrilateral of four points per text line, relative to the bounds' origin. The line
 * rectangles and the enclosed text are derived from those points on demand and cached.
 * setQuadrilateralPoints clears both caches, so every change to the points goes through it.
 * Painting, hit testing, ordering and the selection outline all work from these line rectangles.
 */
#include "pdflib/notes/MarkupNote.h"

#include "util/NoteTypes.h"
#include "pdflib/notes/FdfNames.h"
#include "pdflib/notes/NoteKeys.h"
#include "pdflib/notes/NoteValues.h"
#include "pdf/PageText.h"
#include "pdflib/display/NoteGeometry.h"
#include "pdflib/display/SelectionHandles.h"
#include "platform/UserDefaults.h"

#include <QPainter>
#include <cmath>

namespace {

QString typeText(int type)
{
    switch (type) {
    case MarkupNote::Highlight: return NoteType::kHighlight;
    case MarkupNote::StrikeOut: return NoteType::kStrikeOut;
    case MarkupNote::Underline: return NoteType::kUnderline;
    default: return NoteType::kMarkup;
    }
}

// This is the inverse of typeText for the three markup types; any other text maps to 3.
int markupTypeOf(const QString &type)
{
    if (type == NoteType::kHighlight)
        return MarkupNote::Highlight;
    if (type == NoteType::kStrikeOut)
        return MarkupNote::StrikeOut;
    if (type == NoteType::kUnderline)
        return MarkupNote::Underline;
    return 3; // plain markup: no type of its own
}

// The selection's ranges on the page cut at the page text's line breaks.
QList<PdfSelection> selectionsByLine(const PdfSelection &selection, const PdfPage &page)
{
    QList<PdfSelection> lines;
    const QString text = PDFPage::text(page);
    for (const PdfTextRange &range : selection.ranges()) {
        if (!(range.page == page))
            continue;
        // The range is clamped to the page text. The loop then runs up to end inclusive so that i
        // == end closes the last line.
        const int end = std::min<int>(range.start + range.length, int(text.size()));
        int start = std::max(range.start, 0);
        // Worked case: for "ab\ncd" and a range of 0..5, the newline at 2 gives the line [0, 2)
        // and start becomes 3. i == 5 then gives [3, 5). With "\r\n", the second break has i ==
        // start and is skipped.
        for (int i = start; i <= end; ++i) {
            if (i < end && text.at(i) != u'\n' && text.at(i) != u'\r')
                continue;
            if (i > start)
                lines << PdfSelection::forRange(page, start, i - start);
            start = i + 1;
        }
    }
    return lines;
}

bool hasVisibleCharacter(const QString &line)
{
    return std::any_of(line.begin(), line.end(), [](QChar c) { return !c.isSpace(); });
}

// Ordinary horizontal text on an upright page, for notes without a page.
int lineAngle(const PdfPage &page)
{
    return page.isNull() ? 270 : PDFPage::lineDirectionAngle(page);
}

} // namespace

MarkupNote::MarkupNote(const QString &type, const QRectF &bounds) : Note(type, bounds), m_markupType(markupTypeOf(type))
{
    // Markup notes carry no border.
    setBorder(std::nullopt);
}

std::optional<QColor> MarkupNote::defaultColorForMarkupType(int type)
{
    static const char *const keys[] = {"SKHighlightNoteColor", "SKStrikeOutNoteColor", "SKUnderlineNoteColor"};
    // Types outside 0..2, such as the plain markup's 3, get no default colour.
    if (type < 0 || type > 2)
        return {};
    return UserDefaults::standard().colorForKey(QLatin1String(keys[type]));
}

std::unique_ptr<MarkupNote> MarkupNote::initVareNoteWithBounds(const QRectF &bounds, int type)
{
    if (!isValidBounds(bounds))
        return nullptr;
    std::unique_ptr<MarkupNote> note(new MarkupNote(typeText(type), bounds));
    // The caller's number replaces the one derived from the type text.
    note->m_markupType = type;
    if (const auto color = defaultColorForMarkupType(type))
        note->setColor(*color);
    return note;
}

std::unique_ptr<MarkupNote> MarkupNote::initVareNoteWithSelection(const PdfSelection &selection,
                                                                  std::optional<PdfPage> page, int type)
{
    // Without a given page, the selection's first page is used.
    if (!page)
        page = PDFSelection::safeFirstPage(selection);
    if (!page || !PDFSelection::hasCharacters(selection))
        return nullptr;
    const QRectF selected = selection.boundsForPage(*page);
    if (selected.isEmpty())
        return nullptr;
    auto note = initVareNoteWithBounds(selected, type);
    if (!note)
        return nullptr;

    QList<QRectF> lines;
    QRectF united;
    for (const PdfSelection &line : selectionsByLine(selection, *page)) {
        const QRectF r = line.boundsForPage(*page);
        // Lines that are empty, or made only of spaces, are left out. If none remain, no note is
        // made.
        if (r.isEmpty() || !hasVisibleCharacter(line.string()))
            continue;
        lines << r;
        united = united.isNull() ? r : united.united(r);
    }
    if (lines.isEmpty())
        return nullptr;

    // The corners (a, b), (a, d), (c, d), (c, b) go to places n..n + 3 of
    // four, which are written 0, 1, 3, 2: the order readers expect for the
    // page's line direction.
    const int n = lineAngle(*page) / 90;
    QList<QPointF> points;
    for (const QRectF &r : lines) {
        const QPointF corners[] = {{r.left(), r.top()}, {r.left(), r.bottom()}, {r.right(), r.bottom()},
                                   {r.right(), r.top()}};
        QPointF p[4];
        for (int i = 0; i < 4; ++i)
            p[(n + i) % 4] = corners[i] - united.topLeft();
        points << p[0] << p[1] << p[3] << p[2];
    }
    // The bounds first come from the whole selection, then shrink to the union of the kept lines,
    // and the points are relative to that union.
    note->setBounds(united);
    note->m_points = points;
    note->m_lineRects = lines;
    note->setPage(*page);
    return note;
}

std::optional<std::vector<MarkupNote::NoteAndPage>> MarkupNote::notesAndPagesWithSelection(
    const PdfSelection &selection, int type)
{
    // Each page that yields a note gives one entry. The result is nothing when no page does.
    std::vector<NoteAndPage> made;
    for (const PdfPage &page : selection.pages())
        if (auto note = initVareNoteWithSelection(selection, page, type))
            made.emplace_back(std::move(note), page);
    if (made.empty())
        return {};
    return made;
}

void MarkupNote::setQuadrilateralPoints(const QList<QPointF> &points)
{
    m_points = points;
    // Both caches come from the points, so they are cleared here and rebuilt on next use.
    m_lineRects.reset();
    m_textString.reset();
    changed();
}

const QList<QRectF> &MarkupNote::lineRects() const
{
    if (!m_lineRects) {
        QList<QRectF> rects;
        const QPointF origin = bounds().topLeft();
        // Each group of four points gives one rectangle, moved into page space. A trailing group
        // of fewer than four points is ignored.
        for (qsizetype i = 0; i + 4 <= m_points.size(); i += 4) {
            // By hand: QRectF::united skips the empty rectangles of points.
            double left = m_points[i].x(), right = left, low = m_points[i].y(), high = low;
            for (qsizetype k = i + 1; k < i + 4; ++k) {
                left = std::min(left, m_points[k].x());
                right = std::max(right, m_points[k].x());
                low = std::min(low, m_points[k].y());
                high = std::max(high, m_points[k].y());
            }
            rects << QRectF(QPointF(left, low), QPointF(right, high)).translated(origin);
        }
        m_lineRects = rects;
    }
    return *m_lineRects;
}

std::optional<PdfSelection> MarkupNote::selection() const
{
    QList<PdfSelection> found;
    for (const QRectF &r : lineRects()) {
        // Each rectangle is grown by 1 on every side, so that characters touching its edge are
        // still found.
        const PdfSelection s = PDFPage::selectionForRect(page(), r.adjusted(-1, -1, 1, 1));
        if (PDFSelection::hasCharacters(s))
            found << s;
    }
    return PDFSelection::selectionByAddingSelections(found);
}

std::optional<QString> MarkupNote::textString() const
{
    if (page().isNull())
        return {};
    if (!m_textString) {
        const auto s = selection();
        // When no text is found, the empty string is cached, and it stays until the points change.
        m_textString = s ? PDFSelection::cleanedString(*s) : QString();
    }
    return m_textString;
}

SKNoteText *MarkupNote::noteText() const
{
    if (!isEditable())
        return nullptr;
    // Made on first request, and only for an editable note.
    if (!m_noteText)
        m_noteText = std::make_unique<SKNoteText>(this);
    return m_noteText.get();
}

QString MarkupNote::colorDefaultKey() const
{
    switch (m_markupType) {
    case StrikeOut: return QStringLiteral("SKStrikeOutNoteColor");
    case Underline: return QStringLiteral("SKUnderlineNoteColor");
    default: return QStringLiteral("SKHighlightNoteColor");
    }
}

const QSet<QString> &MarkupNote::keysForValuesToObserveForUndo() const
{
    // The base's keys without the border's.
    static const QSet<QString> keys{NoteKey::kBounds, NoteKey::kContents, NoteKey::kColor,
                                    NoteKey::kModificationDate, NoteKey::kUserName};
    return keys;
}

bool MarkupNote::hitTest(QPointF point) const
{
    // The base test runs first, and the point must then lie in one of the line rectangles.
    if (!Note::hitTest(point))
        return false;
    const QList<QRectF> &lines = lineRects();
    return std::any_of(lines.crbegin(), lines.crend(), [&](const QRectF &r) { return PointInRect(point, r); });
}

double MarkupNote::boundsOrder() const
{
    if (page().isNull())
        return 0;
    const QList<QRectF> &lines = lineRects();
    // A note without lines sorts by its bounds.
    return PDFPage::sortOrderForBounds(page(), lines.isEmpty() ? bounds() : lines.first());
}

QRectF MarkupNote::displayRectForBounds(const QRectF &b, double lineWidth) const
{
    QRectF r = Note::displayRectForBounds(b, lineWidth);
    if (m_markupType != Highlight)
        return r;
    // With a height of 20, d = 0.6. Angles 0 and 180 widen the rect left and right; other angles,
    // including the 270 used without a page, widen it top and bottom.
    const double d = 0.03 * r.height();
    if (lineAngle(page()) % 180 == 0)
        return r.adjusted(-d, 0, d, 0);
    return r.adjusted(0, -d, 0, d);
}

void MarkupNote::paint(QPainter &painter) const
{
    const std::optional<QColor> c = color();
    if (!c || !shouldDisplay())
        return;
    painter.save();
    for (const QRectF &r : lineRects()) {
        switch (m_markupType) {
        case Highlight:
            // Multiply darkens the page under the colour instead of covering it, so the text stays
            // readable.
            painter.setCompositionMode(QPainter::CompositionMode_Multiply);
            painter.fillRect(r, *c);
            break;
        case StrikeOut:
        case Underline: {
            // Page space runs bottom-up: the line's foot is its top().
            const double width = std::max(1.0, 0.07 * r.height());
            const double y = m_markupType == Underline ? r.top() + width : r.center().y();
            painter.setPen(QPen(*c, width, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
            break;
        }
        default:
            break;
        }
    }
    painter.restore();
}

void MarkupNote::drawSelectionHighlight(QPainter &painter, double unitWidth, bool active) const
{
    if (bounds().isEmpty())
        return;
    const auto outline = Color::selectionHighlightColor(active);
    if (!outline)
        return;
    const double u = unitWidth;
    painter.save();
    painter.setPen(QPen(*outline, u));
    painter.setBrush(Qt::NoBrush);
    for (const QRectF &r : lineRects())
        painter.drawRect(r.adjusted(-u / 2, -u / 2, u / 2, u / 2));
    painter.restore();
}

void MarkupNote::autoUpdateString()
{
    if (UserDefaults::standard().boolForKey(QStringLiteral("SKDisableUpdateContentsFromEnclosedText")))
        return;
    const auto text = textString();
    // A missing or empty text leaves the contents as they were.
    if (text && !text->isEmpty())
        setContents(*text);
}

bool MarkupNote::readProperties(const QVariantMap &properties)
{
    if (!Note::readProperties(properties))
        return false;
    // The border is cleared again after the base read, since the base may have set one.
    setBorder(std::nullopt);
    const auto it = properties.find(NoteKey::kQuadrilateralPoints);
    // A map without points is still a successful read.
    if (it == properties.end())
        return true;
    if (it->typeId() != QMetaType::QVariantList)
        return false;
    QList<QPointF> points;
    for (const QVariant &v : it->toList()) {
        QPointF p;
        // Each item is wrapped in a one-entry map so that readPoint can parse it. One bad point
        // fails the whole read and leaves the points as they were.
        if (!NoteValue::readPoint(QVariantMap{{NoteKey::kQuadrilateralPoints, v}}, NoteKey::kQuadrilateralPoints, p))
            return false;
        points << p;
    }
    setQuadrilateralPoints(points);
    return true;
}

void MarkupNote::writeProperties(QVariantMap &properties) const
{
    Note::writeProperties(properties);
    QVariantList points;
    for (const QPointF &p : m_points)
        points << NoteValue::fromPoint(p);
    // The points are written relative to the bounds' origin, as they are stored.
    properties.insert(NoteKey::kQuadrilateralPoints, points);
}

void MarkupNote::appendFdfEntries(QString &out) const
{
    Fdf::appendFDFName(out, QLatin1String("QuadPoints"));
    out += u'[';
    const QPointF origin = bounds().topLeft();
    for (const QPointF &p : m_points)
        out += QString::asprintf("%f %f ", p.x() + origin.x(), p.y() + origin.y());
    out += u']';
}
