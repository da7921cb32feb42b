/*
 * Base of every note kind: it makes the right subclass from a type string, reads and writes notes
 * as property maps and as FDF text, guards border and colour edits behind `isEditable`, and draws
 * them. `withProperties` reads the type and bounds first, builds the kind with `makeKind`, then
 * lets the virtual `readProperties` fill the rest, so `copy` is a round trip through `properties`.
 * Drawing on a raster device keeps each note's picture in one process-wide cache keyed by the
 * note's `m_pictureKey`. `changed()` drops that picture whenever bounds or page change and when
 * the note ends. `drawStroke` and `fillShape` split costly strokes and translucent fills into
 * pieces Qt draws faster, with the same pixels.
 */
#include "pdflib/notes/Note.h"

#include "util/NoteTypes.h"
#include "util/DateExtras.h"
#include "util/StringExtras.h"
#include "pdflib/notes/FdfNames.h"
#include "pdflib/notes/InkNote.h"
#include "pdflib/notes/LineNote.h"
#include "pdflib/notes/MarkupNote.h"
#include "pdflib/notes/NoteKeys.h"
#include "pdflib/notes/NoteValues.h"
#include "pdflib/notes/ShapeNotes.h"
#include "pdflib/notes/TextNotes.h"
#include "pdf/PDFPageExt.h"
#include "pdf/PageExport.h"
#include "pdf/PageText.h"
#include "pdflib/display/NoteGeometry.h"
#include "pdflib/display/SelectionHandles.h"
#include "platform/UserDefaults.h"
#include "util/PathExt.h"

#include <QCache>
#include <QMutex>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <pwd.h>
#include <unistd.h>

namespace {

// Pieces of `path`, each no more than `limit` device pixels across in at
// least one direction, consecutive pieces sharing their end points.
QList<QPainterPath> strokePieces(const QPainterPath &path, const QTransform &device, double limit)
{
    // A piece is cut only when its device box would exceed `limit` in both width and height, so a
    // long straight run stays whole; an element too large by itself still forms one piece.
    QList<QPainterPath> pieces;
    QPainterPath piece;
    QPointF current, low, high; // the piece's device box
    // Keeps the piece so far only if it holds more than its starting move, then restarts the piece
    // and its box at `at`.
    const auto start = [&](QPointF at) {
        if (piece.elementCount() > 1)
            pieces << piece;
        piece = QPainterPath(at);
        low = high = device.map(at);
    };
    // Takes in the points of the next element, starting a new piece at
    // the current point when the piece would grow too large.
    const auto grow = [&](std::initializer_list<QPointF> points) {
        // Runs at most twice: a rejected first pass starts a new piece at the current point, and
        // the second pass (`fresh`) takes the points however large they are.
        for (bool fresh = false;; fresh = true) {
            QPointF l = low, h = high;
            for (QPointF p : points) {
                const QPointF d = device.map(p);
                l = QPointF(std::min(l.x(), d.x()), std::min(l.y(), d.y()));
                h = QPointF(std::max(h.x(), d.x()), std::max(h.y(), d.y()));
            }
            // With `limit` 64, a box of 50 by 70 grown to 70 by 70 is cut; one of 200 by 10 never
            // is, as only one side exceeds.
            if (!fresh && piece.elementCount() > 1 && h.x() - l.x() > limit && h.y() - l.y() > limit) {
                start(current);
                continue;
            }
            low = l;
            high = h;
            return;
        }
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            // A move starts a piece; the end of the loop then makes it the current point.
            start(e);
        } else if (e.isLineTo()) {
            grow({e});
            piece.lineTo(e);
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPointF c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            grow({e, c2, end});
            piece.cubicTo(e, c2, end);
            current = end;
            i += 2;
            continue;
        }
        current = e;
    }
    // The last piece is kept on the same rule as in `start`.
    if (piece.elementCount() > 1)
        pieces << piece;
    return pieces;
}

// A note's picture as drawn on a raster device, kept between draws.
struct KeptPicture {
    // Holds only the note's own pixels on a transparent ground, so it can be laid over whatever
    // lies beneath.
    QImage image; // premultiplied: the note alone
    QPoint at;    // its place on the device
    // The device transform, hints and dots per inch at drawing time; a later draw reuses the image
    // only when these match.
    QTransform device;
    QPainter::RenderHints hints;
    QSize dpi;
};

// The kept pictures of every note, the least recently drawn dropped first
// beyond the budget (in KiB). Notes live on the main thread; the lock
// keeps a note drawn elsewhere safe.
struct KeptPictures {
    QMutex mutex;
    // The cost budget is in KiB: 64 * 1024 KiB is 64 MiB. `QCache` owns its entries and deletes
    // the ones it evicts.
    QCache<quint64, KeptPicture> pictures{64 * 1024};
};

KeptPictures &keptPictures()
{
    // A function-local static is built on first call and destroyed after objects built later,
    // hence the call in the constructor.
    static KeptPictures kept;
    return kept;
}

// Keys count up from 1 and are never reused; relaxed order suffices because only uniqueness
// matters.
std::atomic<quint64> g_nextPictureKey{1};

// A picture larger than this (4 MiB) is not kept.
constexpr qint64 kMostPicturePixels = 1 << 20;

// Lays a picture down on the device at `at`.
void layDown(QPainter &painter, QPoint at, const QImage &image)
{
    // The transform is reset so `at` is in device pixels and the image is not scaled again; save
    // and restore keep the caller's state.
    painter.save();
    painter.resetTransform();
    painter.drawImage(at, image);
    painter.restore();
}

// The account's full name from the password database, else its login name.
QString accountFullName()
{
    // `sysconf` gives -1 when there is no known limit, hence the fallback buffer size.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    QByteArray buffer(size > 0 ? size : 16384, '\0');
    passwd entry{};
    passwd *found = nullptr;
    // A failed lookup or no matching entry gives an empty name.
    if (getpwuid_r(getuid(), &entry, buffer.data(), size_t(buffer.size()), &found) != 0 || !found)
        return {};
    // The full name is the first comma-separated part of the GECOS field, which may be null.
    const QString gecos = QString::fromLocal8Bit(found->pw_gecos ? found->pw_gecos : "").section(u',', 0, 0).trimmed();
    return gecos.isEmpty() ? QString::fromLocal8Bit(found->pw_name) : gecos;
}

// FDF strings are Latin-1 with their parentheses escaped.
QString fdfText(const QString &text)
{
    // A lossy conversion that gives nothing yields an empty string.
    return String::stringByEscapingParenthesis(String::lossyStringUsingEncoding(text, "ISO-8859-1").value_or(QString()));
}

QString fdfNumber(double value)
{
    // Always six decimals: 1.5 becomes "1.500000".
    return QString::asprintf("%f", value);
}

} // namespace

// Every markup type shares `MarkupNote`, which gets the type string; an unknown type gives null.
std::unique_ptr<Note> Note::makeKind(const QString &type, const QRectF &bounds)
{
    if (type == NoteType::kLine)
        return std::unique_ptr<Note>(new LineNote(bounds));
    if (type == NoteType::kInk)
        return std::unique_ptr<Note>(new InkNote(bounds));
    if (type == NoteType::kCircle)
        return std::unique_ptr<Note>(new CircleNote(bounds));
    if (type == NoteType::kSquare)
        return std::unique_ptr<Note>(new SquareNote(bounds));
    if (type == NoteType::kFreeText)
        return std::unique_ptr<Note>(new FreeTextNote(bounds));
    if (type == NoteType::kHighlight || type == NoteType::kUnderline || type == NoteType::kStrikeOut
        || type == NoteType::kMarkup)
        return std::unique_ptr<Note>(new MarkupNote(type, bounds));
    if (type == NoteType::kText)
        return std::unique_ptr<Note>(new TextNote(type, bounds));
    if (type == NoteType::kAnchored)
        return std::unique_ptr<Note>(new AnchoredNote(bounds));
    return nullptr;
}

Note::Note(const QString &type, const QRectF &bounds)
    : m_pictureKey(g_nextPictureKey.fetch_add(1, std::memory_order_relaxed)), m_type(type), m_bounds(bounds),
      m_border(NoteBorder{})
{
    // Made first, the kept pictures outlive every note, whose end drops its own.
    keptPictures();
}

Note::~Note()
{
    // The picture key is never reused, so this only frees the picture's memory.
    changed();
}

void Note::changed()
{
    KeptPictures &kept = keptPictures();
    const QMutexLocker lock(&kept.mutex);
    // Removing a key with no kept picture does nothing.
    kept.pictures.remove(m_pictureKey);
}

bool Note::isValidBounds(const QRectF &bounds)
{
    // NaN fails `isfinite`; zero width or height is allowed, negative is not, so (0, 0, -1, -1) is
    // invalid.
    return std::isfinite(bounds.x()) && std::isfinite(bounds.y()) && std::isfinite(bounds.width())
        && std::isfinite(bounds.height()) && bounds.width() >= 0 && bounds.height() >= 0;
}

std::unique_ptr<Note> Note::withBounds(const QString &type, const QRectF &bounds)
{
    if (!isValidBounds(bounds))
        return nullptr;
    return makeKind(type, bounds);
}

std::unique_ptr<Note> Note::withProperties(const QVariantMap &properties)
{
    QString type;
    // Starts invalid, so should `readRect` succeed without setting it, `isValidBounds` still
    // rejects the map.
    QRectF bounds(0, 0, -1, -1);
    if (!NoteValue::readText(properties, NoteKey::kType, type) || !NoteValue::readRect(properties, NoteKey::kBounds, bounds)
        || !isValidBounds(bounds))
        return nullptr;
    std::unique_ptr<Note> note = makeKind(type, bounds);
    // The subclass's override reads its own keys; any failure discards the whole note.
    if (!note || !note->readProperties(properties))
        return nullptr;
    return note;
}

bool Note::readProperties(const QVariantMap &map)
{
    // A present line width must be a non-negative number; an absent one means no border at all,
    // whatever style or dashes the map holds.
    std::optional<double> width;
    double w = 0;
    if (map.contains(NoteKey::kLineWidth)) {
        if (!NoteValue::readNumber(map, NoteKey::kLineWidth, w) || w < 0)
            return false;
        width = w;
    }
    NoteBorder border;
    // Members may be partly written when a later read fails; `withProperties` then discards the
    // note.
    if (!NoteValue::readText(map, NoteKey::kContents, m_contents) || !NoteValue::readColor(map, NoteKey::kColor, m_color)
        || !NoteValue::readInteger(map, NoteKey::kBorderStyle, border.style)
        || !NoteValue::readNumbers(map, NoteKey::kDashPattern, border.dashPattern)
        || !NoteValue::readDate(map, NoteKey::kModificationDate, m_modificationDate)
        || !NoteValue::readText(map, NoteKey::kUserName, m_userName))
        return false;
    if (width) {
        border.lineWidth = *width;
        m_border = border;
    } else {
        m_border.reset();
    }
    return true;
}

void Note::writeProperties(QVariantMap &map) const
{
    // Absent optional values are left out, so reading the map back gives the same note: no line
    // width key, no border.
    map.insert(NoteKey::kType, m_type);
    map.insert(NoteKey::kBounds, NoteValue::fromRect(m_bounds));
    map.insert(NoteKey::kContents, m_contents);
    if (m_color)
        map.insert(NoteKey::kColor, NoteValue::fromColor(*m_color));
    if (m_border) {
        map.insert(NoteKey::kLineWidth, m_border->lineWidth);
        map.insert(NoteKey::kBorderStyle, m_border->style);
        map.insert(NoteKey::kDashPattern, NoteValue::fromNumbers(m_border->dashPattern));
    }
    if (m_modificationDate.isValid())
        map.insert(NoteKey::kModificationDate, NoteValue::fromDate(m_modificationDate));
    if (!m_userName.isEmpty())
        map.insert(NoteKey::kUserName, m_userName);
}

QVariantMap Note::properties() const
{
    QVariantMap map;
    writeProperties(map);
    return map;
}

std::unique_ptr<Note> Note::copy() const
{
    // Only what `writeProperties` writes carries over; the page is not in the map, and the copy
    // gets a new picture key.
    return withProperties(properties());
}

bool Note::setBounds(const QRectF &bounds)
{
    if (!isValidBounds(bounds))
        return false;
    m_bounds = bounds;
    // The kept picture was drawn at the old bounds.
    changed();
    return true;
}

void Note::setPage(const PdfPage &page, bool pageEditable)
{
    m_page = page;
    m_pageEditable = pageEditable;
    changed();
}

bool Note::isLink() const
{
    return m_type == QLatin1String("Link");
}

bool Note::isConvertibleAnnotation() const
{
    static const QSet<QString> convertible{NoteType::kFreeText,  NoteType::kText,      NoteType::kAnchored,
                                           NoteType::kCircle,    NoteType::kSquare,    NoteType::kHighlight,
                                           NoteType::kUnderline, NoteType::kStrikeOut, NoteType::kLine,
                                           NoteType::kInk};
    return convertible.contains(m_type);
}

bool Note::isEditable() const
{
    // Needs the note flag and either no page or an editable page.
    return m_noteFlag && (m_page.isNull() || m_pageEditable);
}

void Note::setObjectValue(const QVariant &value)
{
    // Values other than strings are ignored.
    if (value.typeId() == QMetaType::QString)
        setContents(value.toString());
}

std::optional<int> Note::pageIndex() const
{
    if (m_page.isNull())
        return std::nullopt;
    return m_page.pageIndex();
}

std::optional<QUrl> Note::vareURL() const
{
    if (m_page.isNull())
        return std::nullopt;
    return PDFPage::vareURL(m_page);
}

// Each border setter installs a new border and never edits the old one in
// place (undo keeps the old one).
void Note::setLineWidth(double width)
{
    // NaN is ignored; zero or negative removes the border. Style and dashes are kept only from a
    // border with positive width: a width-0 dashed border set to 2 comes back with the default
    // style and dashes.
    if (!isEditable() || std::isnan(width))
        return;
    if (width > 0) {
        NoteBorder border;
        if (m_border && m_border->lineWidth > 0) {
            border.style = m_border->style;
            border.dashPattern = m_border->dashPattern;
        }
        border.lineWidth = width;
        setBorder(border);
    } else {
        setBorder(std::nullopt);
    }
}

void Note::setBorderStyle(int style)
{
    if (!isEditable())
        return;
    // Style 0 on a note without a border does nothing; otherwise a missing border starts from
    // `NoteBorder`'s defaults.
    if (!m_border && style == 0)
        return;
    NoteBorder border = m_border.value_or(NoteBorder{});
    border.style = style;
    setBorder(border);
}

void Note::setDashPattern(const QList<qreal> &pattern)
{
    if (!isEditable())
        return;
    if (!m_border && pattern.isEmpty())
        return;
    NoteBorder border = m_border.value_or(NoteBorder{});
    border.dashPattern = pattern;
    setBorder(border);
}

void Note::setColor(const QColor &color, bool alternate, bool updateDefaults)
{
    enum class Role { Main, Interior, Font };
    // The alternate colour goes to the interior when there is one, else to the font for text, else
    // it falls back to the main colour.
    const Role role = !alternate            ? Role::Main
                      : hasInteriorColor() ? Role::Interior
                      : isText()            ? Role::Font
                                            : Role::Main;
    const std::optional<QColor> current = role == Role::Interior ? interiorColor()
                                          : role == Role::Font   ? fontColor()
                                                                 : m_color;
    const QColor clear(0, 0, 0, 0);
    // An absent colour compares as fully transparent, so setting transparent on a note with no
    // colour changes nothing.
    if (current.value_or(clear) != color) {
        const std::optional<QColor> second = color.alphaF() > 0 ? std::optional<QColor>(color) : std::nullopt;
        setInteriorColor(second);
        setFontColor(second);
        setColor(std::optional<QColor>(color));
    }
    if (updateDefaults) {
        // Main colours go to the kind's default key, others to the alternate key; an empty key
        // stores no default.
        const QString key = role == Role::Main ? colorDefaultKey() : alternateColorDefaultKey();
        if (!key.isEmpty())
            UserDefaults::standard().setColor(color, key);
    }
}

QString Note::fdfString() const
{
    QString out;
    Fdf::appendFDFName(out, QLatin1String("Type"));
    Fdf::appendFDFName(out, QLatin1String("Annot"));
    Fdf::appendFDFName(out, QLatin1String("Subtype"));
    // Kinds that answer `isNote` are written with the text subtype rather than their own type.
    out += u'/' + (isNote() ? QString(NoteType::kText) : m_type);
    Fdf::appendFDFName(out, QLatin1String("Rect"));
    out += QString::asprintf("[%f %f %f %f]", m_bounds.left(), m_bounds.top(), m_bounds.right(), m_bounds.bottom());
    Fdf::appendFDFName(out, QLatin1String("Page"));
    // A note without a page writes the largest index, as "not found" reads.
    const auto index = pageIndex();
    // No page gives the largest `qlonglong`.
    out += QString::asprintf(" %lld", index ? qlonglong(*index) : std::numeric_limits<qlonglong>::max());
    Fdf::appendFDFName(out, QLatin1String("F"));
    // Annotation flag 4 is the print flag of the PDF standard.
    out += QLatin1String(" 4");
    appendFdfColor(out, QLatin1String("C"), m_color);
    Fdf::appendFDFName(out, QLatin1String("BS"));
    out += QLatin1String("<<");
    // A border with positive width writes width, style and dashes; otherwise only a width of 0.0.
    if (m_border && m_border->lineWidth > 0) {
        Fdf::appendFDFName(out, QLatin1String("W"));
        out += u' ' + fdfNumber(m_border->lineWidth);
        Fdf::appendFDFName(out, QLatin1String("S"));
        Fdf::appendFDFName(out, Fdf::borderStyleName(m_border->style));
        Fdf::appendFDFName(out, QLatin1String("D"));
        QStringList dashes;
        for (qreal d : m_border->dashPattern)
            dashes << QString::number(d, 'g', QLocale::FloatingPointShortest);
        out += u'[' + dashes.join(u' ') + u']';
    } else {
        Fdf::appendFDFName(out, QLatin1String("W"));
        out += QLatin1String(" 0.0");
    }
    out += QLatin1String(">>");
    Fdf::appendFDFName(out, QLatin1String("Contents"));
    out += u'(' + fdfText(m_contents) + u')';
    if (m_modificationDate.isValid()) {
        Fdf::appendFDFName(out, QLatin1String("M"));
        out += u'(' + Date::PDFDescription(m_modificationDate) + u')';
    }
    if (!m_userName.isEmpty()) {
        Fdf::appendFDFName(out, QLatin1String("T"));
        out += u'(' + fdfText(m_userName) + u')';
    }
    // Subclasses add their own entries last.
    appendFdfEntries(out);
    return out;
}

void Note::appendFdfColor(QString &out, QLatin1String key, const std::optional<QColor> &color)
{
    // An absent, fully transparent or NaN-alpha colour writes no entry; otherwise red, green and
    // blue from 0 to 1 are written and alpha is dropped.
    if (!color || !(color->alphaF() > 0))
        return;
    const QColor c = color->toRgb();
    Fdf::appendFDFName(out, key);
    out += QString::asprintf("[%f %f %f]", c.redF(), c.greenF(), c.blueF());
}

bool Note::hitTest(QPointF point) const
{
    // A note without a page, or not displayed, is never hit.
    return !m_page.isNull() && m_shouldDisplay && PointInRect(point, m_bounds);
}

double Note::boundsOrder() const
{
    return m_page.isNull() ? 0 : PDFPage::sortOrderForBounds(m_page, m_bounds);
}

QRectF Note::displayRectForBounds(const QRectF &bounds, double) const
{
    return bounds;
}

int Note::resizeHandleForPoint(QPointF point, double scaleFactor) const
{
    if (!isResizable() || !(scaleFactor > 0))
        return ResizeHandleNone;
    // The margin is 4 view units in page space: at scale 2 a handle reaches 2 units.
    return ResizeHandleForPointInRect(point, m_bounds, 4 / scaleFactor);
}

void Note::setEditedBounds(const QRectF &bounds)
{
    if (!isMovable() || !isEditable() || !std::isfinite(bounds.x()) || !std::isfinite(bounds.y())
        || !std::isfinite(bounds.width()) || !std::isfinite(bounds.height()))
        return;
    QRectF next = bounds;
    // A resizable note gets negative sizes clamped to 0, so `setBounds` accepts them; any other
    // note only moves and keeps its size.
    if (isResizable()) {
        next.setWidth(std::max(0.0, bounds.width()));
        next.setHeight(std::max(0.0, bounds.height()));
    } else {
        next.setSize(m_bounds.size());
    }
    setBounds(next);
}

QTransform Note::pageToPicture(const PdfPage &page, QSize pixels)
{
    const QSizeF box = page.size();
    if (page.isNull() || box.isEmpty())
        return {};
    // Example: a 612 by 792 box into 1224 by 1584 pixels gives a scale of 2; page y 0 lands at
    // pixel row 1584, y 792 at row 0.
    const double sx = pixels.width() / box.width(), sy = pixels.height() / box.height();
    // The box's own space is bottom-up; pictures are top-down.
    return PDFPage::affineTransformForBox(page, PdfBox::Crop) * QTransform(sx, 0, 0, -sy, 0, pixels.height());
}

// Draws nothing; kinds that show something override it.
void Note::paint(QPainter &) const {}

void Note::draw(QPainter &painter) const
{
    QPaintDevice *target = painter.device();
    const QTransform device = painter.combinedTransform();
    // A picture laid over looks the same as the note drawn there only with
    // plain source-over at full opacity, pixel for pixel on the device.
    if (!target || !painter.paintEngine() || painter.paintEngine()->type() != QPaintEngine::Raster
        || target->devicePixelRatio() != 1 || painter.opacity() < 1
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver
        || device.type() == QTransform::TxProject) {
        paint(painter);
        return;
    }
    // Reuse below needs the same hints, dots per inch and linear part of the transform, with only
    // a whole-pixel shift.
    const QPainter::RenderHints hints = painter.renderHints();
    const QSize dpi(target->logicalDpiX(), target->logicalDpiY());
    KeptPictures &kept = keptPictures();
    {
        QMutexLocker lock(&kept.mutex);
        if (const KeptPicture *picture = kept.pictures.object(m_pictureKey)) {
            const QTransform &was = picture->device;
            const double dx = device.dx() - was.dx(), dy = device.dy() - was.dy();
            // Scrolling by 10 pixels gives dx 10 and the image is laid 10 pixels over; a shift of
            // 10.5 fails and the note is drawn again. The 1e6 bound keeps the `int` conversion in
            // range.
            if (picture->hints == hints && picture->dpi == dpi && device.m11() == was.m11()
                && device.m12() == was.m12() && device.m21() == was.m21() && device.m22() == was.m22()
                && dx == std::round(dx) && dy == std::round(dy) && std::abs(dx) < 1e6 && std::abs(dy) < 1e6) {
                // The image is taken out and the lock released before drawing, so the lock is not
                // held while painting.
                const QImage image = picture->image;
                const QPoint at = picture->at + QPoint(int(dx), int(dy));
                lock.unlock();
                layDown(painter, at, image);
                return;
            }
        }
    }
    const QRectF rect = pictureRect();
    // Grown one pixel on each side for antialiased edges.
    const QRect area =
        rect.isEmpty() ? QRect() : device.mapRect(rect).toAlignedRect().adjusted(-1, -1, 1, 1);
    // Drawn directly when the picture would reach past the device or exceed the pixel limit, as at
    // 1100 by 1000, which is over 1,048,576 pixels.
    if (area.isEmpty() || !QRect(0, 0, target->width(), target->height()).contains(area)
        || qint64(area.width()) * area.height() > kMostPicturePixels) {
        paint(painter);
        return;
    }
    auto picture = std::make_unique<KeptPicture>();
    picture->image = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
    picture->image.fill(Qt::transparent);
    // Text is sized by the device's dots per inch.
    picture->image.setDotsPerMeterX(qRound(dpi.width() / 0.0254));
    picture->image.setDotsPerMeterY(qRound(dpi.height() / 0.0254));
    {
        QPainter onPicture(&picture->image);
        onPicture.setRenderHints(hints);
        // Shifted so the area's top-left corner is the picture's origin.
        onPicture.setTransform(device * QTransform::fromTranslate(-area.x(), -area.y()));
        paint(onPicture);
    }
    layDown(painter, area.topLeft(), picture->image);
    picture->at = area.topLeft();
    picture->device = device;
    picture->hints = hints;
    picture->dpi = dpi;
    // Cost in KiB plus one: 1000 by 1000 pixels is 4,000,000 bytes, a cost of 3907.
    const qsizetype cost = picture->image.sizeInBytes() / 1024 + 1;
    const QMutexLocker lock(&kept.mutex);
    // Replaces any earlier picture of this note; the cache takes ownership.
    kept.pictures.insert(m_pictureKey, picture.release(), cost);
}

void Note::drawStroke(QPainter &painter, const QPainterPath &path, const QPen &pen)
{
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Parts drawn apart overlap where they meet: only an opaque pen covers the same.
    const bool opaque = pen.brush().style() == Qt::SolidPattern && pen.color().alpha() == 255
                        && painter.opacity() >= 1 && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    if (!opaque || pen.style() != Qt::SolidLine || pen.capStyle() != Qt::RoundCap || pen.joinStyle() != Qt::RoundJoin
        || pen.isCosmetic()) {
        painter.drawPath(path);
        painter.restore();
        return;
    }
    // Round ends and joins are what Qt's antialiased stroker is slowest at,
    // and more so as one stroke grows large on the device. The same stroke
    // is its straight runs with flat ends (Qt's fast line rasterizer), a
    // disc where each run ends, and its curves stroked in small pieces with
    // their own round ends.
    QList<QLineF> lines;
    QList<QPointF> ends;
    QPainterPath curves;
    QPointF current;
    // Skips a point equal to the last end, so a join gets one disc, not two.
    const auto addEnd = [&](QPointF p) {
        if (ends.isEmpty() || ends.last() != p)
            ends << p;
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            current = e;
        } else if (e.isLineTo()) {
            // A zero-length segment draws no line, but its disc still shows as a dot.
            if (QPointF(e) != current)
                lines << QLineF(current, e);
            addEnd(current);
            addEnd(e);
            current = e;
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            // All curves share one path; a new subpath starts when a curve does not continue from
            // the previous curve's end.
            if (curves.isEmpty() || curves.currentPosition() != current)
                curves.moveTo(current);
            const QPointF end = path.elementAt(i + 2);
            curves.cubicTo(e, path.elementAt(i + 1), end);
            current = end;
            i += 2;
        }
    }
    // Qt's fast paths for lines and discs want a transform that keeps
    // circles round, and a page fitted to whole pixels is off by a hair:
    // such a stroke is drawn on the device, its pen scaled (the difference
    // is a small fraction of a pixel).
    const QTransform device = painter.combinedTransform();
    // `xx` and `yy` are the squared lengths of the mapped axes and `xy` their dot product: equal
    // lengths and a zero product mean rotation and uniform scale only. Scales 2 and 2.001 give 4
    // and 4.004, within the tolerance of 0.004004.
    const double xx = device.m11() * device.m11() + device.m12() * device.m12();
    const double yy = device.m21() * device.m21() + device.m22() * device.m22();
    const double xy = device.m11() * device.m21() + device.m12() * device.m22();
    const double tolerance = 1e-3 * std::max(xx, yy);
    QPen part = pen;
    if (device.type() != QTransform::TxProject && xx > 0 && std::abs(xx - yy) <= tolerance
        && std::abs(xy) <= tolerance) {
        // The square root of the determinant is that uniform scale: at 2, a width of 3 becomes 6.
        part.setWidthF(pen.widthF() * std::sqrt(std::abs(device.determinant())));
        curves = device.map(curves);
        for (QLineF &line : lines)
            line = device.map(line);
        for (QPointF &p : ends)
            p = device.map(p);
        painter.resetTransform();
    }
    painter.setPen(part);
    // Curves keep the pen's round caps and joins; pieces are cut at 64 pixels under the transform
    // now in force, the identity if reset above.
    for (const QPainterPath &piece : strokePieces(curves, painter.combinedTransform(), 64))
        painter.drawPath(piece);
    // Flat caps on the lines; the discs below supply round ends and joins, half the pen's width in
    // radius.
    part.setCapStyle(Qt::FlatCap);
    painter.setPen(part);
    painter.drawLines(lines);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pen.brush());
    const double radius = part.widthF() / 2;
    for (const QPointF p : std::as_const(ends))
        painter.drawEllipse(p, radius, radius);
    painter.restore();
}

void Note::fillShape(QPainter &painter, const QPainterPath &shape, const QColor &color)
{
    const int alpha = color.alpha();
    QPaintDevice *target = painter.device();
    const QTransform device = painter.deviceTransform();
    // Fully transparent or opaque colours, and devices the layer cannot match pixel for pixel, are
    // filled directly.
    if (alpha == 0 || alpha == 255 || !target || painter.paintEngine()->type() != QPaintEngine::Raster
        || target->devicePixelRatio() != 1 || painter.compositionMode() != QPainter::CompositionMode_SourceOver
        || device.type() == QTransform::TxProject) {
        painter.fillPath(shape, color);
        return;
    }
    // Qt's raster engine hands each batch of translucent spans to its
    // thread pool, which on shapes of this size costs several times what it
    // saves. The shape is drawn opaque on a layer of its own and laid over
    // at the colour's opacity: the same pixels.
    const QRect area = device.mapRect(shape.controlPointRect()).toAlignedRect().intersected(
        QRect(0, 0, target->width(), target->height()));
    if (area.isEmpty())
        return;
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter onLayer(&layer);
        onLayer.setRenderHints(painter.renderHints());
        onLayer.setTransform(device * QTransform::fromTranslate(-area.x(), -area.y()));
        QColor solid = color;
        solid.setAlpha(255);
        onLayer.fillPath(shape, solid);
    }
    painter.save();
    painter.resetTransform();
    // The caller's opacity is kept and multiplied: alpha 128 at opacity 1 gives about 0.502.
    painter.setOpacity(painter.opacity() * color.alphaF());
    painter.drawImage(area.topLeft(), layer);
    painter.restore();
}

void Note::drawSelectionHighlight(QPainter &painter, double unitWidth, bool active) const
{
    if (m_bounds.isEmpty())
        return;
    painter.save();
    if (m_noteFlag) {
        if (const auto outline = Color::selectionHighlightColor(active)) {
            const double u = unitWidth;
            painter.setPen(QPen(*outline, u));
            painter.setBrush(Qt::NoBrush);
            // Grown by half the pen width so the stroke's inner edge lies on the bounds.
            painter.drawRect(m_bounds.adjusted(-u / 2, -u / 2, u / 2, u / 2));
            if (isResizable())
                drawSelectionHandles(painter, m_bounds, 4 * u, active);
        }
    } else if (isLink()) {
        // A link gets a black fill at 51 of 255, a fifth of full opacity.
        painter.fillRect(m_bounds, QColor(0, 0, 0, 51));
    }
    painter.restore();
}

void Note::registerUserName()
{
    UserDefaults &defaults = UserDefaults::standard();
    if (defaults.boolForKey(QStringLiteral("SKUseUserName"))) {
        const QString name = defaults.stringForKey(QStringLiteral("SKUserName"));
        // An empty stored name falls back to the account's name.
        setUserName(name.isEmpty() ? accountFullName() : name);
    }
    if (!defaults.boolForKey(QStringLiteral("SKDisableModificationDate")))
        setModificationDate(QDateTime::currentDateTime());
}

const QSet<QString> &Note::keysForValuesToObserveForUndo() const
{
    // Kinds with more values of their own override this set.
    static const QSet<QString> keys{NoteKey::kBounds,      NoteKey::kContents,         NoteKey::kColor,
                                    NoteKey::kLineWidth,   NoteKey::kBorderStyle,      NoteKey::kDashPattern,
                                    NoteKey::kModificationDate, NoteKey::kUserName};
    return keys;
}

NoteBorder Note::borderFromDefaults(const QString &widthKey, const QString &dashKey, const QString &styleKey)
{
    const UserDefaults &defaults = UserDefaults::standard();
    NoteBorder border;
    const double width = defaults.doubleForKey(widthKey);
    // A non-finite width becomes 0.
    border.lineWidth = std::isfinite(width) ? width : 0;
    // Clamped before truncating so the `int` conversion stays in range.
    border.style = int(std::trunc(std::clamp(defaults.doubleForKey(styleKey), -1e6, 1e6)));
    for (const QVariant &v : defaults.objectForKey(dashKey).toList()) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        // Values that are not numbers, not finite or negative are dropped.
        if (ok && std::isfinite(d) && d >= 0)
            border.dashPattern << d;
    }
    return border;
}

QPen Note::strokePen() const
{
    // No colour gives a transparent pen.
    QPen pen(m_color.value_or(QColor(0, 0, 0, 0)));
    pen.setWidthF(lineWidth());
    pen.setJoinStyle(Qt::RoundJoin);
    // Dashed strokes get flat caps; others get round caps and joins, the case `drawStroke` splits
    // for speed.
    if (borderStyle() == NoteBorder::Dashed) {
        pen.setCapStyle(Qt::FlatCap);
        Path::setDashPattern(pen, dashPattern());
    } else {
        pen.setCapStyle(Qt::RoundCap);
    }
    return pen;
}
