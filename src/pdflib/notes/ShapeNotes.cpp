/*
 * Implements circle, square and free-text notes: creating them from the user defaults,
 * hit-testing, painting, reading and writing their property maps and writing their FDF entries.
 * Each `initVareNoteWithBounds` builds the base note through `Note::withBounds` with a kind
 * string, downcasts it with `made` and then applies the kind's defaults. Circles and squares share
 * `ShapeNote`, which holds the optional interior colour and derives the outline rectangle and the
 * border band that hit-testing uses. Free-text notes keep a font, an optional font colour and an
 * alignment, all of which are also written into the FDF appearance strings.
 */
#include "pdflib/notes/ShapeNotes.h"

#include "util/StringExtras.h"
#include "pdflib/notes/FdfNames.h"
#include "pdflib/notes/NoteKeys.h"
#include "pdflib/notes/NoteValues.h"
#include "pdf/PdfSelection.h"
#include "pdflib/display/NoteGeometry.h"
#include "platform/UserDefaults.h"

#include <QFontDatabase>
#include <QPaintDevice>
#include <QPainter>
#include <QTextOption>
#include <cmath>
#include <cstring>

namespace {

// Takes ownership of the base note and downcasts it without a check, so the kind string passed to
// `Note::withBounds` must build a `Kind`; a null base stays null.
template<class Kind>
std::unique_ptr<Kind> made(std::unique_ptr<Note> base)
{
    return std::unique_ptr<Kind>(static_cast<Kind *>(base.release()));
}

// An empty family never counts as installed, and the match against installed families ignores
// case.
bool fontInstalled(const QString &family)
{
    return !family.isEmpty() && QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

// Sum of the squared distances from the centre of the ellipse inscribed in
// `r`, in units of its half axes: at most 1 inside.
double ellipseSum(QPointF p, const QRectF &r)
{
    // Example: for r = (0,0,10,4) and p = (10,2), the centre is (5,2), x = 5·2/10 = 1 and y = 0,
    // so the sum is 1 and p lies on the ellipse.
    const QPointF c = r.center();
    const double x = (p.x() - c.x()) * 2 / r.width(), y = (p.y() - c.y()) * 2 / r.height();
    return x * x + y * y;
}

} // namespace

// ---- circles and squares ----

void ShapeNote::applyDefaults(const QString &prefix)
{
    const UserDefaults &defaults = UserDefaults::standard();
    const auto interior = defaults.colorForKey(prefix + QLatin1String("InteriorColor"));
    // A default interior colour with zero alpha leaves the interior unset, so the shape is not
    // filled.
    if (interior && interior->alphaF() > 0)
        m_interior = interior;
    setColor(defaults.colorForKey(prefix + QLatin1String("Color")));
    // The border from defaults only replaces an existing one, so a note without a border keeps
    // having none.
    if (border())
        setBorder(borderFromDefaults(prefix + QLatin1String("LineWidth"), prefix + QLatin1String("DashPattern"),
                                     prefix + QLatin1String("LineStyle")));
}

const QSet<QString> &ShapeNote::keysForValuesToObserveForUndo() const
{
    // Built once and shared by all shape notes; adding the interior colour makes undo observe its
    // changes.
    static const QSet<QString> keys = Note::keysForValuesToObserveForUndo() + QSet<QString>{NoteKey::kInteriorColor};
    return keys;
}

void ShapeNote::autoUpdateString()
{
    // Text can only be selected from a page, so a note that is not on a page keeps its contents.
    if (UserDefaults::standard().boolForKey(QStringLiteral("SKDisableUpdateContentsFromEnclosedText")) || page().isNull())
        return;
    // Example: a line width of 3 insets the bounds by 2 on every side, a width of 1 leaves them as
    // they are, and a width of 0 grows them by 1.
    const double inset = lineWidth() - 1;
    const QRectF r = enclosedTextRect(bounds().adjusted(inset, inset, -inset, -inset));
    // A null rectangle from the subclass means there is no area to read, so the contents stay as
    // they are.
    if (r.isNull())
        return;
    const QString text = PDFSelection::cleanedString(PDFPage::selectionForRect(page(), r));
    if (!text.isEmpty())
        setContents(text);
}

bool ShapeNote::bandCoversAll() const
{
    // Example: with a line width of 2 the band is 8 wide, so bounds 15 wide give 16 ≥ 15 and the
    // bands from both sides meet.
    const double g = bandWidth();
    return 2 * g >= bounds().width() || 2 * g >= bounds().height();
}

QRectF ShapeNote::pictureRect() const
{
    // The outline lies within the bounds unless they are narrower than the line.
    const double h = lineWidth() / 2;
    // Normalizing matters when the line is wider than the bounds. Example: bounds spanning x 0..2
    // with a width of 6 give an outline of 3..-1, normalized to -1..3 and grown to -4..6.
    return outlineRect().normalized().adjusted(-h, -h, h, h).united(bounds());
}

QRectF ShapeNote::outlineRect() const
{
    const double h = lineWidth() / 2;
    return bounds().adjusted(h, h, -h, -h);
}

bool ShapeNote::readProperties(const QVariantMap &map)
{
    // Base properties are read first, and the interior is read only when they succeed; both must
    // succeed.
    return Note::readProperties(map) && NoteValue::readColor(map, NoteKey::kInteriorColor, m_interior);
}

void ShapeNote::writeProperties(QVariantMap &map) const
{
    Note::writeProperties(map);
    // An unset interior leaves the key out of the map.
    if (m_interior)
        map.insert(NoteKey::kInteriorColor, NoteValue::fromColor(*m_interior));
}

void ShapeNote::appendFdfEntries(QString &out) const
{
    appendFdfColor(out, QLatin1String("IC"), m_interior);
}

std::unique_ptr<CircleNote> CircleNote::initVareNoteWithBounds(const QRectF &bounds)
{
    // The kind string must be "Circle" because `made` downcasts without a check.
    auto note = made<CircleNote>(Note::withBounds(QStringLiteral("Circle"), bounds));
    if (note)
        note->applyDefaults(QStringLiteral("SKCircleNote"));
    return note;
}

bool CircleNote::hitTest(QPointF point) const
{
    // Rejects points outside the base hit area and then points in the corners of the bounds that
    // lie outside the inscribed ellipse.
    if (!Note::hitTest(point) || ellipseSum(point, bounds()) > 1)
        return false;
    if (interiorColor() || bandCoversAll())
        return true;
    const double g = bandWidth();
    // Unfilled case: the point must lie on or outside the ellipse inset by the band. Example:
    // bounds of 100×60 with a line width of 1 give an inner ellipse of 84×44.
    return ellipseSum(point, bounds().adjusted(g, g, -g, -g)) >= 1;
}

QRectF CircleNote::enclosedTextRect(QRectF r) const
{
    const double w = r.width();
    // Also catches a zero, negative or NaN width.
    if (!(w > 0))
        return {};
    // The square inscribed in a circle of that width, taken on every side.
    const double t = (2 - std::sqrt(2.0)) * w / 4;
    return r.adjusted(t, t, -t, -t);
}

void CircleNote::paint(QPainter &painter) const
{
    QPainterPath ellipse;
    ellipse.addEllipse(outlineRect());
    // The fill comes first so that the stroke is drawn over it; a zero line width draws no stroke.
    if (interiorColor())
        fillShape(painter, ellipse, *interiorColor());
    if (lineWidth() > 0)
        drawStroke(painter, ellipse, strokePen());
}

std::unique_ptr<SquareNote> SquareNote::initVareNoteWithBounds(const QRectF &bounds)
{
    auto note = made<SquareNote>(Note::withBounds(QStringLiteral("Square"), bounds));
    if (note)
        note->applyDefaults(QStringLiteral("SKSquareNote"));
    return note;
}

bool SquareNote::hitTest(QPointF point) const
{
    if (!Note::hitTest(point))
        return false;
    if (interiorColor() || bandCoversAll())
        return true;
    const double g = bandWidth();
    // Unfilled case: only the band inside the bounds hits, which means points outside the
    // rectangle inset by the band.
    return !PointInRect(point, bounds().adjusted(g, g, -g, -g));
}

QRectF SquareNote::enclosedTextRect(QRectF r) const
{
    // An empty rectangle gives a null one, so `autoUpdateString` keeps the contents.
    return r.width() > 0 && r.height() > 0 ? r : QRectF();
}

void SquareNote::paint(QPainter &painter) const
{
    if (interiorColor()) {
        QPainterPath rect;
        rect.addRect(outlineRect());
        fillShape(painter, rect, *interiorColor());
    }
    if (!(lineWidth() > 0))
        return;
    // Saving and restoring the painter keeps the mitred pen and the empty brush from affecting
    // later drawing.
    painter.save();
    QPen pen = strokePen();
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outlineRect());
    painter.restore();
}

// ---- free text ----

QFont FreeTextNote::defaultFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // A free-text note starts with the system's general font at 12 points.
    font.setPointSizeF(12);
    return font;
}

std::unique_ptr<FreeTextNote> FreeTextNote::initVareNoteWithBounds(const QRectF &bounds)
{
    auto note = made<FreeTextNote>(Note::withBounds(QStringLiteral("FreeText"), bounds));
    if (!note)
        return nullptr;
    const UserDefaults &defaults = UserDefaults::standard();
    const QString nameKey = QStringLiteral("SKFreeTextNoteFontName");
    // The saved font applies only when its family is installed; otherwise the default font stays.
    if (fontInstalled(defaults.stringForKey(nameKey))) {
        if (const auto font = defaults.fontForNameKey(nameKey, QStringLiteral("SKFreeTextNoteFontSize")))
            note->m_font = *font;
    }
    note->setColor(defaults.colorForKey(QStringLiteral("SKFreeTextNoteColor")));
    note->m_fontColor = defaults.colorForKey(QStringLiteral("SKFreeTextNoteFontColor"));
    note->m_alignment = int(defaults.integerForKey(QStringLiteral("SKFreeTextNoteAlignment")));
    const NoteBorder border = borderFromDefaults(QStringLiteral("SKFreeTextNoteLineWidth"),
                                                 QStringLiteral("SKFreeTextNoteDashPattern"),
                                                 QStringLiteral("SKFreeTextNoteLineStyle"));
    // A width that is not above 0 removes the border.
    note->setBorder(border.lineWidth > 0 ? std::optional<NoteBorder>(border) : std::nullopt);
    return note;
}

void FreeTextNote::setFontName(const QString &name)
{
    // Does nothing silently when the note is not editable or the family is not installed; the
    // current size is kept.
    if (!isEditable() || !fontInstalled(name))
        return;
    QFont font = m_font;
    font.setFamily(name);
    setFont(font);
}

void FreeTextNote::setFontSize(double size)
{
    // Rejects NaN, infinite, zero and negative sizes.
    if (!isEditable() || !std::isfinite(size) || !(size > 0))
        return;
    QFont font = m_font;
    font.setPointSizeF(size);
    setFont(font);
}

const QSet<QString> &FreeTextNote::keysForValuesToObserveForUndo() const
{
    static const QSet<QString> keys =
        Note::keysForValuesToObserveForUndo()
        + QSet<QString>{NoteKey::kFontName, NoteKey::kFontSize, NoteKey::kFontColor, NoteKey::kAlignment};
    return keys;
}

void FreeTextNote::paint(QPainter &painter) const
{
    painter.save();
    const double w = lineWidth();
    if (w > 0) {
        QPen pen = strokePen();
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // The stroke is centred half a line width inside the bounds, so it stays within them.
        painter.drawRect(bounds().adjusted(w / 2, w / 2, -w / 2, -w / 2));
    }
    // The text box lies inside the full line width.
    const QRectF box = bounds().adjusted(w, w, -w, -w);
    if (!contents().isEmpty() && !box.isEmpty()) {
        // Text runs top-down in points: flip the page's bottom-up space
        // and undo the device's dots per inch, which fonts are sized by.
        const double dpi = painter.device() ? painter.device()->logicalDpiY() : 72;
        // Example: at 96 dpi k = 0.75. The origin moves to the box's left and `bottom()` (its top
        // in page space) and y is flipped, so a box 72 wide is laid out over 96 device units.
        const double k = 72.0 / (dpi > 0 ? dpi : 72);
        painter.translate(box.left(), box.bottom());
        painter.scale(k, -k);
        painter.setFont(m_font);
        // Without a font colour the text is black.
        painter.setPen(m_fontColor.value_or(QColor(Qt::black)));
        // Any alignment value other than Right or Center draws the text left-aligned.
        const Qt::Alignment horizontal = m_alignment == Right    ? Qt::AlignRight
                                         : m_alignment == Center ? Qt::AlignHCenter
                                                                 : Qt::AlignLeft;
        QTextOption option(horizontal | Qt::AlignTop);
        option.setWrapMode(QTextOption::WordWrap);
        painter.drawText(QRectF(0, 0, box.width() / k, box.height() / k), contents(), option);
    }
    painter.restore();
}

bool FreeTextNote::readProperties(const QVariantMap &map)
{
    // Family and size start from the current font and are applied only after every read has
    // succeeded and the size is above 0.
    QString family = m_font.family();
    double size = m_font.pointSizeF();
    if (!Note::readProperties(map) || !NoteValue::readText(map, NoteKey::kFontName, family)
        || !NoteValue::readNumber(map, NoteKey::kFontSize, size) || !(size > 0)
        || !NoteValue::readColor(map, NoteKey::kFontColor, m_fontColor)
        || !NoteValue::readInteger(map, NoteKey::kAlignment, m_alignment))
        return false;
    m_font.setFamily(family);
    m_font.setPointSizeF(size);
    return true;
}

void FreeTextNote::writeProperties(QVariantMap &map) const
{
    Note::writeProperties(map);
    map.insert(NoteKey::kFontName, fontName());
    map.insert(NoteKey::kFontSize, fontSize());
    // Font name, size and alignment are always written; the font colour only when it is set.
    if (m_fontColor)
        map.insert(NoteKey::kFontColor, NoteValue::fromColor(*m_fontColor));
    map.insert(NoteKey::kAlignment, m_alignment);
}

void FreeTextNote::appendFdfEntries(QString &out) const
{
    const QColor rgb = m_fontColor ? m_fontColor->toRgb() : QColor(0, 0, 0);
    // Without a font colour all three components are 0, which is black.
    const double r = m_fontColor ? rgb.redF() : 0, g = m_fontColor ? rgb.greenF() : 0, b = m_fontColor ? rgb.blueF() : 0;
    // In the appearance string the family is a PDF name: its spaces and
    // other delimiters are written as "#xx" so that the name stays whole.
    QByteArray name;
    for (const char c : fontName().toUtf8()) {
        const auto u = static_cast<unsigned char>(c);
        // Example: "Times New" becomes "Times#20New". Each byte of a non-ASCII UTF-8 character is
        // escaped on its own.
        if (u <= 0x20 || u >= 0x7f || std::strchr("()<>[]{}/%#", c))
            name += '#' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
        else
            name += c;
    }
    Fdf::appendFDFName(out, QLatin1String("DA"));
    // The DA string sets the font and size with Tf and the fill colour with rg.
    out += QString::asprintf("(/%s %f Tf %f %f %f rg)", name.constData(), fontSize(), r, g, b);
    const char *align = m_alignment == Right ? "right" : m_alignment == Center ? "center" : "left";
    // DS takes the family converted lossily to Latin-1 (empty when the conversion fails) with its
    // parentheses escaped.
    const QString family = String::stringByEscapingParenthesis(
        String::lossyStringUsingEncoding(fontName(), "ISO-8859-1").value_or(QString()));
    Fdf::appendFDFName(out, QLatin1String("DS"));
    // Each component is truncated to two hex digits. Example: 0.5 gives 127, written "7f".
    out += QString::asprintf("(font: %s %fpt; text-align:%s; color:#%.2x%.2x%.2x)", family.toUtf8().constData(),
                             fontSize(), align, int(r * 255), int(g * 255), int(b * 255));
    Fdf::appendFDFName(out, QLatin1String("Q"));
    // Q holds the quadding that `Fdf::convertQuadding` maps from the alignment.
    out += QString::asprintf(" %d", Fdf::convertQuadding(m_alignment));
}
