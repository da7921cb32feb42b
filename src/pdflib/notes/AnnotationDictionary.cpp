/*
 * Turns one libqpdf annotation dictionary into a note property map for the FDF reader and the PDF
 * reader. read first checks the entries that decide whether the annotation is taken at all: Type,
 * Subtype, Rect, the kind, and the page in FDF. It then adds each optional property it can read
 * and silently leaves out any that is malformed. Every array it sizes goes through the caller's
 * Budget, whose TooLarge throw passes out of read. Points are stored relative to the corner of the
 * normalized Rect with the smallest x and y.
 */
#include "pdflib/notes/AnnotationDictionary.h"

#include "util/NoteTypes.h"
#include "pdflib/notes/FdfNames.h"
#include "pdflib/notes/NoteKeys.h"
#include "pdflib/notes/NoteValues.h"
#include "pdflib/notes/TextNotes.h"
#include "platform/UserDefaults.h"
#include "util/FontExt.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QUtil.hh>

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTimeZone>
#include <algorithm>
#include <climits>
#include <cmath>

namespace AnnotationDictionary {
namespace {

using Handle = QPDFObjectHandle;

// The string decoded by libqpdf as a PDF text string, handed over as UTF-8 and converted to
// QString.
QString text(Handle h)
{
    return QString::fromStdString(h.getUTF8Value());
}

// Callers check isName first; the bytes are compared against the Fdf tables or become the note
// type.
QByteArray name(Handle h)
{
    // Without the leading slash, "#" escapes already decoded by the parser.
    return QByteArray::fromStdString(h.getName()).mid(1);
}

// Integers and reals both count as numbers; a NaN or infinite value gives nothing, so no caller
// ever stores one.
std::optional<double> number(Handle h)
{
    if (!h.isNumber())
        return {};
    const double v = h.getNumericValue();
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// The numbers of an array of exactly `n` numbers.
std::optional<QList<double>> numbers(Budget &budget, Handle array, int n)
{
    // An array of any other length, or any entry that is no finite number, refuses the whole
    // array: a color [1 0] or a Rect of five numbers gives nothing. The entries are taken from the
    // budget before any is read.
    if (!array.isArray() || budget.count(array) != n)
        return {};
    QList<double> values;
    for (int i = 0; i < n; ++i) {
        const auto v = number(array.getArrayItem(i));
        if (!v)
            return {};
        values << *v;
    }
    return values;
}

// Consecutive (x, y) pairs less the origin; a pair holding no number is
// left out.
QVariantList points(Budget &budget, Handle array, const QPointF &origin)
{
    QVariantList list;
    const int n = budget.count(array);
    // A trailing odd number is ignored: [1 2 3] with origin (0,0) gives the one point (1,2).
    for (int i = 0; i + 1 < n; i += 2) {
        const auto x = number(array.getArrayItem(i));
        const auto y = number(array.getArrayItem(i + 1));
        if (x && y)
            list << NoteValue::fromPoint(QPointF(*x - origin.x(), *y - origin.y()));
    }
    return list;
}

// The numbers of a dash array in order; entries that are no number are
// left out.
QVariant dashPattern(Budget &budget, Handle array)
{
    QList<qreal> pattern;
    const int n = budget.count(array);
    for (int i = 0; i < n; ++i)
        if (const auto v = number(array.getArrayItem(i)))
            pattern << *v;
    // An array holding no number gives an empty pattern.
    return NoteValue::fromNumbers(pattern);
}

std::optional<QColor> color(Budget &budget, Handle h)
{
    const auto c = numbers(budget, h, 3);
    if (!c)
        return {};
    // Each component is clamped into 0..1, so [1.2 0.5 -0.1] gives (1, 0.5, 0). Only three-number
    // arrays are taken, so gray and CMYK colors give nothing, and the alpha is always opaque.
    const auto unit = [](double v) { return std::clamp(v, 0.0, 1.0); };
    return QColor::fromRgbF(float(unit((*c)[0])), float(unit((*c)[1])), float(unit((*c)[2])), 1.0f);
}

std::optional<QDateTime> date(Handle h)
{
    QUtil::QPDFTime t;
    // A non-string value, or one libqpdf cannot parse as a PDF date, gives nothing.
    if (!h.isString() || !QUtil::pdf_time_to_qpdf_time(h.getStringValue(), &t))
        return {};
    const QDate day(t.year, t.month, t.day);
    const QTime time(t.hour, t.minute, t.second);
    // Fields that make no calendar date or clock time (month 13, hour 25) are refused here rather
    // than giving an invalid QDateTime.
    if (!day.isValid() || !time.isValid())
        return {};
    // libqpdf counts the zone in minutes west of Greenwich.
    const QDateTime d(day, time, QTimeZone(-t.tz_delta * 60));
    // QTimeZone takes seconds east of Greenwich: a tz_delta of -60 (one hour east) becomes +3600.
    return d.isValid() ? std::optional<QDateTime>(d) : std::nullopt;
}

bool isSpace(QChar c)
{
    // The six PDF white-space characters: space, tab, line feed, carriage return, form feed and
    // NUL.
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == QChar(0);
}

// A name's "#xx" escapes decoded, so that a family with spaces survives.
QString decodedName(const QString &s)
{
    QByteArray bytes = s.toUtf8();
    QByteArray out;
    // A "#" with two characters after it is decoded when those two read as a hex byte above zero.
    // "#zz", a "#" near the end and "#00" are copied as they stand. Example: "DejaVu#20Sans" gives
    // "DejaVu Sans". The result is read back as UTF-8, so escaped multibyte sequences decode too.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        bool ok = false;
        const int c = i + 2 < bytes.size() && bytes[i] == '#' ? bytes.mid(i + 1, 2).toInt(&ok, 16) : 0;
        if (ok && c > 0) {
            out += char(c);
            i += 2;
        } else {
            out += bytes[i];
        }
    }
    return QString::fromUtf8(out);
}

} // namespace

void collectWarnings(QPDF &reader, QStringList *warnings)
{
    constexpr qsizetype kMaxWarnings = 100;
    if (!warnings)
        return;
    for (const QPDFExc &w : reader.getWarnings()) {
        // The bound counts entries already in the list, so a list already holding 100 or more gets
        // nothing more.
        if (warnings->size() >= kMaxWarnings)
            break;
        *warnings << QString::fromUtf8(w.what());
    }
}

bool isNoteKind(const QString &type)
{
    // Built once; type names compare exactly, case included.
    static const QList<QLatin1String> kinds{NoteType::kFreeText, NoteType::kAnchored, NoteType::kText,
                                            NoteType::kCircle, NoteType::kSquare, NoteType::kHighlight,
                                            NoteType::kUnderline, NoteType::kStrikeOut, NoteType::kLine,
                                            NoteType::kInk};
    return kinds.contains(type);
}

// The font of a default-appearance text: "/Name size Tf", where the "Tf" is
// the first one and does not end the text.
std::optional<QFont> fontFromDefaultAppearance(const QString &da)
{
    // Example "/Helv 12 Tf 0 g": "Tf" is at 9 and the last slash before it at 0, which gives the
    // family "Helv" and the size "12". Only white space follows until "Tf", so the checks pass.
    // "/Helv 12 0 Tf" is refused, because the scan stops at "0", not at "Tf".
    const qsizetype tf = da.indexOf(QLatin1String("Tf"));
    if (tf < 0 || tf + 2 >= da.size())
        return {};
    // The name is the one whose slash comes last before "Tf"; the backward search starts at tf.
    const qsizetype slash = da.lastIndexOf(u'/', tf);
    if (slash < 0)
        return {};
    qsizetype i = slash + 1;
    while (i < tf && !isSpace(da.at(i)))
        ++i;
    const QString family = decodedName(da.mid(slash + 1, i - slash - 1));
    while (i < tf && isSpace(da.at(i)))
        ++i;
    const qsizetype sizeStart = i;
    while (i < tf && !isSpace(da.at(i)))
        ++i;
    bool ok = false;
    const double size = da.mid(sizeStart, i - sizeStart).toDouble(&ok);
    while (i < tf && isSpace(da.at(i)))
        ++i;
    // Refused: an empty name, a size that is no number, a second word between the size and "Tf",
    // or a size not above zero.
    if (family.isEmpty() || !ok || i != tf || !std::isfinite(size) || size <= 0)
        return {};

    QString found = family;
    // An unknown family falls back to the user's free-text font at the size read; when that is
    // unset or also not installed, nothing.
    if (!Font::hasFamily(found)) {
        found = UserDefaults::standard().stringForKey(QStringLiteral("SKFreeTextNoteFontName"));
        if (found.isEmpty() || !Font::hasFamily(found))
            return {};
    }
    QFont font(found);
    font.setPointSizeF(size);
    return font;
}

std::optional<QVariantMap> read(QPDFObjectHandle annotation, Source source, Budget &budget)
{
    if (!annotation.isDictionary())
        return {};
    QVariantMap d;
    QPointF origin;

    Handle type = annotation.getKey("/Type");
    // An FDF annotation must name its type /Annot; in a PDF file the key may be missing, but when
    // present it must be /Annot.
    if (source == Source::FDF || !type.isNull()) {
        if (!type.isName() || type.getName() != "/Annot")
            return {};
    }
    Handle subtype = annotation.getKey("/Subtype");
    if (!subtype.isName())
        return {};
    // The subtype name without its slash becomes the note type: /Square gives "Square".
    d.insert(NoteKey::kType, QString::fromUtf8(name(subtype)));

    Handle contents = annotation.getKey("/Contents");
    if (contents.isString())
        d.insert(NoteKey::kContents, text(contents));

    Handle rect = annotation.getKey("/Rect");
    // A missing Rect refuses the note. A Rect array without exactly four finite numbers only
    // leaves out the bounds, and the origin then stays (0,0), so points keep page coordinates.
    if (!rect.isArray())
        return {};
    if (const auto r = numbers(budget, rect, 4)) {
        // Corners in any order: notes keep sizes that are not negative.
        const QRectF bounds = QRectF(QPointF((*r)[0], (*r)[1]), QPointF((*r)[2], (*r)[3])).normalized();
        if (std::isfinite(bounds.width()) && std::isfinite(bounds.height())) {
            // Example: Rect [100 200 50 150] normalizes to x 50..100 and y 150..200. The origin
            // (50,150) is then subtracted from every line, quad and ink point below.
            origin = bounds.topLeft();
            d.insert(NoteKey::kBounds, NoteValue::fromRect(bounds));
        }
    }

    // The kind is checked after the bounds, so a text annotation is converted with its bounds
    // already in the map.
    const QString t = d.value(NoteKey::kType).toString();
    if (t == NoteType::kText)
        d = AnchoredNote::textToNoteProperties(d);
    else if (!isNoteKind(t) && !(source == Source::PDF && (t == QLatin1String("Link") || t == QLatin1String("Widget"))))
        return {};
    if (source == Source::FDF) {
        Handle page = annotation.getKey("/Page");
        // A negative or non-integer page, or one past int's range, refuses the note.
        if (!page.isInteger() || page.getIntValue() < 0 || page.getIntValue() > INT_MAX)
            return {};
        d.insert(NoteKey::kPageIndex, int(page.getIntValue()));
    }

    // A BS dictionary wins over a Border array. Either one sets width and style only when its
    // width is a number above zero; otherwise the note gets no line width. With neither, a solid
    // one-point border is assumed.
    Handle bs = annotation.getKey("/BS");
    Handle border = annotation.getKey("/Border");
    if (bs.isDictionary()) {
        const auto w = number(bs.getKey("/W"));
        if (w && *w > 0) {
            d.insert(NoteKey::kLineWidth, *w);
            Handle style = bs.getKey("/S");
            if (style.isName())
                d.insert(NoteKey::kBorderStyle, Fdf::borderStyleFromName(name(style)));
            Handle dash = bs.getKey("/D");
            if (dash.isArray())
                d.insert(NoteKey::kDashPattern, dashPattern(budget, dash));
        }
    } else if (border.isArray()) {
        // Border array [h v width dash]: a dash array in fourth place makes the style 1 (dashed),
        // otherwise 0 (solid), the numbers Fdf gives to "D" and "S".
        const int n = budget.count(border);
        const auto w = n >= 3 ? number(border.getArrayItem(2)) : std::nullopt;
        if (w && *w > 0) {
            d.insert(NoteKey::kLineWidth, *w);
            Handle dash = n >= 4 ? border.getArrayItem(3) : Handle();
            if (dash.isArray()) {
                d.insert(NoteKey::kDashPattern, dashPattern(budget, dash));
                d.insert(NoteKey::kBorderStyle, 1);
            } else {
                d.insert(NoteKey::kBorderStyle, 0);
            }
        }
    } else {
        d.insert(NoteKey::kLineWidth, 1.0);
        d.insert(NoteKey::kBorderStyle, 0);
    }

    if (const auto c = color(budget, annotation.getKey("/C")))
        d.insert(NoteKey::kColor, NoteValue::fromColor(*c));
    if (const auto c = color(budget, annotation.getKey("/IC")))
        d.insert(NoteKey::kInteriorColor, NoteValue::fromColor(*c));
    if (const auto m = date(annotation.getKey("/M")))
        d.insert(NoteKey::kModificationDate, NoteValue::fromDate(*m));
    Handle user = annotation.getKey("/T");
    if (user.isString())
        d.insert(NoteKey::kUserName, text(user));
    Handle q = annotation.getKey("/Q");
    // Clamping into -1..3 before the cast keeps a huge integer from overflowing int.
    // convertQuadding then maps PDF's 1 (centred) and 2 (right) to ours, and everything else to 0.
    if (q.isInteger())
        d.insert(NoteKey::kAlignment, Fdf::convertQuadding(int(std::clamp<long long>(q.getIntValue(), -1, 3))));
    Handle icon = annotation.getKey("/Name");
    if (icon.isName())
        d.insert(NoteKey::kIconType, Fdf::iconFromName(name(icon)));

    Handle le = annotation.getKey("/LE");
    if (le.isArray()) {
        int start = 0, end = 0;
        // Both ends default to 0 (None). Only a two-entry array is read, and an entry that is no
        // name keeps its 0.
        if (budget.count(le) == 2) {
            Handle s = le.getArrayItem(0), e = le.getArrayItem(1);
            start = s.isName() ? Fdf::lineEndingFromName(name(s)) : 0;
            end = e.isName() ? Fdf::lineEndingFromName(name(e)) : 0;
        }
        d.insert(NoteKey::kStartLineStyle, start);
        d.insert(NoteKey::kEndLineStyle, end);
    }
    // The line's end points, relative to the origin like the other points.
    if (const auto l = numbers(budget, annotation.getKey("/L"), 4)) {
        d.insert(NoteKey::kStartPoint, NoteValue::fromPoint(QPointF((*l)[0], (*l)[1]) - origin));
        d.insert(NoteKey::kEndPoint, NoteValue::fromPoint(QPointF((*l)[2], (*l)[3]) - origin));
    }

    Handle quads = annotation.getKey("/QuadPoints");
    // Quad points come in groups of eight numbers, four corners each; an array of any other length
    // is left out entirely.
    if (quads.isArray() && budget.count(quads) % 8 == 0)
        d.insert(NoteKey::kQuadrilateralPoints, points(budget, quads, origin));

    Handle ink = annotation.getKey("/InkList");
    if (ink.isArray()) {
        const int n = budget.count(ink);
        // Each path's points joined by straight lines.
        QList<QPainterPath> paths;
        for (int i = 0; i < n; ++i) {
            Handle path = ink.getArrayItem(i);
            // A path with an odd number of entries is skipped. A path none of whose pairs gives a
            // point still adds an empty path.
            if (!path.isArray() || budget.count(path) % 2 != 0)
                continue;
            QPainterPath p;
            // Each point is read back from its stored form as list entries 0 and 1.
            for (const QVariant &point : points(budget, path, origin)) {
                const QVariantList xy = point.toList();
                const QPointF at(xy.value(0).toDouble(), xy.value(1).toDouble());
                if (p.elementCount() == 0)
                    p.moveTo(at);
                else
                    p.lineTo(at);
            }
            paths << p;
        }
        d.insert(NoteKey::kPaths, NoteValue::fromPaths(paths));
    }

    Handle da = annotation.getKey("/DA");
    if (da.isString())
        if (const auto font = fontFromDefaultAppearance(text(da))) {
            d.insert(NoteKey::kFontName, font->family());
            d.insert(NoteKey::kFontSize, font->pointSizeF());
        }
    // Any property that could not be read is simply absent from the map.
    return d;
}

} // namespace AnnotationDictionary
