/*
 * Draws one barcode element and its human-readable line onto a painter in the barcode's colour.
 * drawBarcodeWithText checks the text with shownText, takes the module list from CodeImageCache,
 * and may narrow the box so modules fall on whole device pixels. It then draws the bars alone, or
 * hands the four retail symbologies to their own draw methods, which share drawRetail, or draws
 * the bars with one text line below or above. Bars go through drawBarcodeArray, which merges runs
 * of dark modules. Text goes through drawCodeText, which shrinks it to one line and draws it with
 * BandText.
 */
#include "render/BarcodeDrawing.h"

#include "elements/BarcodeString.h"
#include "elements/CodeImageCache.h"
#include "platform/NumberText.h"
#include "render/BandText.h"
#include "render/TextStringBuilder.h"
#include "render/WholeDots.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <cmath>

namespace {

// Values of the encodeMode argument; only Code39 and the four retail modes change what this file
// does.
enum Mode : qint64 { Code39 = 0, Code128 = 1, ITF = 2, Codabar = 3, EAN13 = 4, EAN8 = 5, UPCA = 6, UPCE = 7 };

// Module ranges (exclusive limits) whose bars are digit bars, per retail
// symbology, counted in the module list with its 4-module leading quiet zone:
// everything between the guard patterns, except UPC-A's first and last
// digit, which stand at guard length as usual on that symbology.
QList<QPair<int, int>> digitRanges(qint64 mode)
{
    switch (mode) {
    case EAN13:
        return {{6, 49}, {53, 96}};
    case EAN8:
        return {{6, 35}, {39, 68}};
    case UPCA:
        return {{13, 49}, {53, 89}};
    case UPCE:
        return {{6, 49}};
    default:
        return {};
    }
}

bool isDigitBar(int module, const QList<QPair<int, int>> &ranges)
{
    for (const auto &[from, to] : ranges) {
        // Both limits are excluded: with EAN13's {6, 49}, module 6 is a guard bar and modules 7 to
        // 48 are digit bars.
        if (module > from && module < to)
            return true;
    }
    return false;
}

// Decimal digits of any script as ASCII digits, other characters unchanged.
QString plainDigits(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        // digitValue is -1 for anything that is not a decimal digit, so letters and signs stay as
        // they are; an Arabic-Indic three becomes '3'.
        const int v = c.digitValue();
        if (v >= 0)
            c = QChar(u'0' + v);
    }
    return out;
}

} // namespace

// An invalid colour falls back to black, so bars and text always get a drawable colour.
BarcodeDrawing::BarcodeDrawing(QPainter &painter, double dpiScale, const QColor &color)
    : m_painter(painter), m_dpiScale(dpiScale), m_color(color.isValid() ? color : QColor(Qt::black))
{
}

quint64 BarcodeDrawing::fontStyle(bool bold, bool underline, bool italic)
{
    // Bit flags: bold 1, underline 2, italic 4; bold with italic gives 5.
    return (bold ? 1u : 0u) | (underline ? 2u : 0u) | (italic ? 4u : 0u);
}

std::optional<QString> BarcodeDrawing::shownText(const QString &text, qint64 encodeMode)
{
    if (text.isEmpty())
        return std::nullopt;
    const QString cleaned = String::dealBarCodeText(text, encodeMode);
    if (cleaned.isEmpty())
        return std::nullopt;
    // Completion may put zeros in front and a check digit at the end; a
    // cleaning that cuts or changes what was written would print a code of
    // something else.
    const QString written = plainDigits(text);
    const QString made = plainDigits(cleaned);
    // The cleaned text is accepted if it is equal to what was written, ends with it (zeros padded
    // in front), or ends with it before a final check digit. Written "12345" and made "0012345"
    // pass; "5901234123457" from "590123412345" passes; made "12346" from "12345" fails.
    if (made != written && !made.endsWith(written) && !made.chopped(1).endsWith(written))
        return std::nullopt;
    return cleaned;
}

QString BarcodeDrawing::encodedText(const QString &shownText, qint64 encodeMode)
{
    QString encoded = shownText;
    // Each end's asterisk is stripped on its own, and only from text of three or more characters:
    // "*AB*" becomes "AB", while "**" stays as it is.
    if (encodeMode == Code39 && encoded.size() >= 3) {
        if (encoded.startsWith(QLatin1Char('*')))
            encoded.remove(0, 1);
        if (encoded.endsWith(QLatin1Char('*')))
            encoded.chop(1);
    }
    return encoded;
}

QString BarcodeDrawing::humanReadableText(const QString &shownText, qint64 encodeMode)
{
    if (encodeMode != Code39)
        return shownText;
    // Only Code39 is changed: an asterisk goes in front, and the index just past the shown text in
    // that longer string is handed to the replace helper with a second asterisk.
    return String::stringByReplaceOnIndex(QStringLiteral("*") + shownText, shownText.size() + 1,
                                          QStringLiteral("*"));
}

bool BarcodeDrawing::drawBarcodeWithText(const QString &text, const QString &fontName, const QString &,
                                         const QString &, double fontHeight, quint64 fontStyle, double x, double y,
                                         double width, double height, qint64 encodeMode, quint64 textHorAlignment,
                                         qint64 textFlag, bool hideStartAndStop, qint32 minWidth, qint32)
{
    const std::optional<QString> shown = shownText(text, encodeMode);
    if (!shown)
        return false;
    // A missing or empty module list means there is no code to draw, and the element reports
    // failure.
    const std::optional<QStringList> array =
        CodeImageCache::shared().barcodeArray(encodedText(*shown, encodeMode), encodeMode);
    if (!array || array->isEmpty())
        return false;

    // A box narrower than twice the minimum is drawn at exactly minWidth, centred. Width 150 with
    // minWidth 100 gives ratio 1.5, so x moves 25 right and the width becomes 100. A box of 80
    // moves x 10 left instead.
    if (minWidth > 0 && width / double(minWidth) < 2) {
        x = std::ceil(x + (width - minWidth) / 2);
        width = minWidth;
    }
    if (m_wholeDots) {
        // The retail layouts keep eight modules of room on each side for their digits.
        const bool retail = encodeMode == EAN13 || encodeMode == UPCA || encodeMode == UPCE;
        // The 16 extra modules match the retail draws, which divide the width by the module count
        // plus 16. EAN8 lays no side room, so it is not counted here.
        modulesOnWholeDots(x, width, array->size() + (retail && !hideStartAndStop ? 16 : 0));
    }

    // Without start and stop text, the bars take the whole height. Digit bars are not shortened:
    // mode 0 has no digit ranges.
    if (hideStartAndStop) {
        drawBarcodeArray(*array, x, y, width, height, 0, encodeMode);
        return true;
    }

    // The retail layouts are drawn 1.2 label units, scaled by the pass's pixels per millimetre,
    // above the box top.
    const double raised = y - 1.2 * m_dpiScale;
    switch (encodeMode) {
    case EAN13:
        drawEAN13(*array, *shown, fontName, fontHeight, qint64(fontStyle), x, raised, width, height, 0);
        return true;
    case EAN8:
        drawEAN8(*array, *shown, fontName, fontHeight, qint64(fontStyle), x, raised, width, height, 0);
        return true;
    case UPCA:
        drawUPCA(*array, *shown, fontName, fontHeight, qint64(fontStyle), x, raised, width, height, 0);
        return true;
    case UPCE:
        drawUPCE(*array, *shown, fontName, fontHeight, qint64(fontStyle), x, raised, width, height, 0);
        return true;
    default:
        break;
    }

    // w is one module. Example: width 190 over 95 modules gives w = 2; with height 100 and
    // fontHeight 20 the bars are 78 high, leaving a one-module gap to the text.
    const double w = width / double(array->size());
    const double barHeight = height - fontHeight - w;
    double barY = y;
    double textY = y + height - fontHeight - 0.8 * m_dpiScale;
    // textFlag 1 moves the text to the top and the bars below it.
    if (textFlag == 1) {
        barY = y + fontHeight + w;
        textY = y;
    }
    drawBarcodeArray(*array, x, barY, width, barHeight, 0, 0);
    drawCodeText(humanReadableText(*shown, encodeMode), fontName, fontHeight, fontStyle, QRectF(x, textY, width, fontHeight),
                 qint64(textHorAlignment));
    return true;
}

void BarcodeDrawing::modulesOnWholeDots(double &x, double &width, qsizetype modules) const
{
    const QTransform toDevice = m_painter.worldTransform();
    if (modules <= 0 || !(width > 0) || !WholeDots::axisAligned(toDevice))
        return;
    // The box's length in device pixels along the bar direction, so a scaled or quarter-turned
    // painter is measured alike.
    const double length = QLineF(toDevice.map(QPointF(x, 0)), toDevice.map(QPointF(x + width, 0))).length();
    const double perModule = length / double(modules);
    // Example: 303 device pixels over 95 modules is about 3.19 per module, so dots is 3. The
    // narrowed width maps to 285 pixels, and the start moves by half the 18-pixel difference to
    // keep the code centred.
    const double dots = std::floor(perModule + 1e-6);
    // Under a dot a module no module can be whole; whole already: as it is.
    if (dots < 1 || dots > perModule - 1e-6)
        return;
    const double narrowed = width * double(modules) * dots / length;
    const QPointF start = toDevice.map(QPointF(x + (width - narrowed) / 2, 0));
    // The first edge on a whole pixel across the bars: the device's x for a
    // painter that is not turned, its y for a quarter turn.
    const bool unturned = std::abs(toDevice.m11()) > 1e-9;
    // A nonzero m11 means the x axis stays on device x; for a quarter turn m11 is 0 and the bars
    // run across device y.
    const QPointF onDot = unturned ? QPointF(std::round(start.x()), start.y()) : QPointF(start.x(), std::round(start.y()));
    bool invertible = false;
    const QTransform back = toDevice.inverted(&invertible);
    if (!invertible)
        return;
    x = back.map(onDot).x();
    width = narrowed;
}

void BarcodeDrawing::drawBarcodeArray(const QStringList &array, double x, double y, double width, double height,
                                      double zero, qint64 mode)
{
    const qsizetype n = array.size();
    if (n == 0)
        return;
    // m is one module's width. A negative height becomes zero + 1, and every height is at least 1.
    const double m = width / double(n);
    double h = height;
    if (h < 0)
        h = zero + 1;
    h = std::max(h, 1.0);
    // Guard bars reach the full height, digit bars stop `zero` higher. drawRetail passes zero = mw
    // + fontHeight/2, so digit bars end one module above the text line and guards reach halfway
    // into it.
    const double guardBottom = y + h;
    const double digitBottom = y + h - zero;
    const auto ranges = digitRanges(mode);

    // Each bar covers its module and reaches half a module past its line end
    // (a square-capped stroke); neighbouring dark modules of one length are
    // filled as one rectangle so no seam shows between them.
    m_painter.save();
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(m_color);
    const QTransform toDevice = m_painter.worldTransform();
    // Snapping maps each bar to a device rectangle itself, so the painter's transform is dropped
    // and antialiasing turned off until restore.
    const bool snapped = m_wholeDots && WholeDots::axisAligned(toDevice);
    if (snapped) {
        m_painter.resetTransform();
        m_painter.setRenderHint(QPainter::Antialiasing, false);
    }
    // Bars on whole dots are filled together: they never overlap.
    QList<QRect> dots;
    qsizetype i = 0;
    while (i < n) {
        // A module value of 0 or less is a light module: nothing is drawn for it.
        if (String::intValue(array.at(i)) <= 0) {
            ++i;
            continue;
        }
        const bool digit = isDigitBar(int(i), ranges);
        qsizetype j = i + 1;
        // A run also ends where a bar switches between digit and guard, because the two kinds have
        // different bottoms.
        while (j < n && String::intValue(array.at(j)) > 0 && isDigitBar(int(j), ranges) == digit)
            ++j;
        // The extra half module is the square cap of a stroke ending at that bottom.
        const double bottom = (digit ? digitBottom : guardBottom) + m / 2;
        const QRectF bar(x + double(i) * m, y, double(j - i) * m, bottom - y);
        if (snapped) {
            const QRect onDots = WholeDots::onDevice(toDevice, bar);
            if (!onDots.isEmpty())
                dots.append(onDots);
        } else {
            m_painter.drawRect(bar);
        }
        i = j;
    }
    if (!dots.isEmpty())
        m_painter.drawRects(dots.constData(), int(dots.size()));
    m_painter.restore();
}

void BarcodeDrawing::drawRetail(const QStringList &array, const QString &text, qsizetype minLength, double mw,
                                double barsLeft, double barsWidth, qint64 mode, const QList<Piece> &pieces,
                                const QString &fontName, double fontHeight, qint64 fontStyle, double x, double y,
                                double width, double height)
{
    // Text shorter than the symbology's digit count draws neither bars nor digits.
    if (array.isEmpty() || text.size() < minLength)
        return;
    drawBarcodeArray(array, x + barsLeft * mw, y, barsWidth, height - fontHeight / 2, mw + fontHeight / 2, mode);
    const double textY = y + height - fontHeight;
    for (const Piece &p : pieces) {
        // Piece positions and widths are in modules; a negative left counts from the right edge.
        // UPC-A's {11, 11, -7, 7} puts the last digit 7 modules in from the right, 7 wide.
        const double left = p.left < 0 ? width + p.left * mw : p.left * mw;
        // Alignment 3 spreads each group's digits across its piece.
        drawCodeText(text.mid(p.first, p.last - p.first + 1), fontName, fontHeight, quint64(fontStyle),
                     QRectF(x + left, textY, p.width * mw, fontHeight), 3);
    }
}

void BarcodeDrawing::drawEAN13(const QStringList &array, const QString &text, const QString &fontName,
                               double fontHeightPixel, qint64 fontStyle, double xPixel, double yPixel,
                               double widthPixel, double heightPixel, qint64)
{
    // The width holds the module list plus 8 modules of room on each side. The first digit sits in
    // the left room, digits 1 to 6 start at module 16 and digits 7 to 12 at module 62, each group
    // 40 modules wide.
    const double mw = widthPixel / double(array.size() + 16);
    drawRetail(array, text, 13, mw, 8, widthPixel - 16 * mw, EAN13, {{0, 0, 0, 7}, {1, 6, 16, 40}, {7, 12, 62, 40}},
               fontName, fontHeightPixel, fontStyle, xPixel, yPixel, widthPixel, heightPixel);
}

void BarcodeDrawing::drawEAN8(const QStringList &array, const QString &text, const QString &fontName,
                              double fontHeightPixel, qint64 fontStyle, double xPixel, double yPixel,
                              double widthPixel, double heightPixel, qint64)
{
    // EAN8 keeps no side room, so the modules fill the whole width; an empty list gives a module
    // width of 0 rather than a division by zero.
    const double mw = array.isEmpty() ? 0 : widthPixel / double(array.size());
    drawRetail(array, text, 8, mw, 0, widthPixel, EAN8, {{0, 3, 8, 27}, {4, 7, 42, 27}}, fontName, fontHeightPixel,
               fontStyle, xPixel, yPixel, widthPixel, heightPixel);
}

void BarcodeDrawing::drawUPCA(const QStringList &array, const QString &text, const QString &fontName,
                              double fontHeightPixel, qint64 fontStyle, double xPixel, double yPixel,
                              double widthPixel, double heightPixel, qint64)
{
    const double mw = widthPixel / double(array.size() + 16);
    drawRetail(array, text, 12, mw, 8, widthPixel - 16 * mw, UPCA,
               {{0, 0, 0, 7}, {1, 5, 23, 35}, {6, 10, 63, 35}, {11, 11, -7, 7}}, fontName, fontHeightPixel,
               fontStyle, xPixel, yPixel, widthPixel, heightPixel);
}

void BarcodeDrawing::drawUPCE(const QStringList &array, const QString &text, const QString &fontName,
                              double fontHeightPixel, qint64 fontStyle, double xPixel, double yPixel,
                              double widthPixel, double heightPixel, qint64)
{
    const double mw = widthPixel / double(array.size() + 16);
    drawRetail(array, text, 8, mw, 8, widthPixel - 16 * mw, UPCE, {{0, 0, 0, 7}, {1, 6, 17, 40}, {7, 7, -7, 7}},
               fontName, fontHeightPixel, fontStyle, xPixel, yPixel, widthPixel, heightPixel);
}

void BarcodeDrawing::drawCodeText(const QString &text, const QString &fontName, double fontHeight,
                                  quint64 fontStyle, const QRectF &box, qint64 horAlignment)
{
    if (text.isEmpty() || !(fontHeight > 0))
        return;
    // The font the text elements use for the name, at the height in pixels.
    QFont font = TextStringBuilder::fontNamed(fontName, fontHeight);
    font.setBold(fontStyle & TextStringBuilder::Bold);
    font.setUnderline(fontStyle & TextStringBuilder::Underline);
    font.setItalic(fontStyle & TextStringBuilder::Italic);
    font.setStrikeOut(fontStyle & TextStringBuilder::StrikeThrough);
    TextStringBuilder::setPixelSize(font, fontHeight);

    // One line always: a text wider than the box is made smaller rather
    // than wrapped or cut, so no digit of the human-readable line is lost.
    QStringList chars;
    {
        // Splitting by graphemes keeps combining marks with their base character, so spreading
        // never separates them.
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        qsizetype start = 0;
        while (finder.toNextBoundary() != -1) {
            chars << text.mid(start, finder.position() - start);
            start = finder.position();
        }
    }
    QList<double> advances;
    double total = 0;
    {
        const QFontMetricsF metrics(font);
        for (const QString &c : chars) {
            advances << metrics.horizontalAdvance(c);
            total += advances.last();
        }
    }
    double k = 1;
    // Example: a box of 100 and text advances totalling 125 give k = 0.8. After scaling, the box
    // is 125 units wide in the scaled coordinates.
    if (total > box.width() && box.width() > 0)
        k = box.width() / total;

    m_painter.save();
    m_painter.translate(box.topLeft());
    m_painter.scale(k, k);
    m_painter.setFont(font);
    m_painter.setPen(m_color);
    const double width = box.width() / k;
    const QFontMetricsF metrics(font);
    const double baseline = metrics.ascent();
    const double lineHeight = metrics.ascent() + metrics.descent();
    // The gap spreads the characters so the first starts at the left and the last ends at the
    // right edge; it is negative only when nothing was shrunk and the box is narrower, which k
    // prevents.
    if (horAlignment == 3 && chars.size() > 1) {
        const double gap = (width - total) / double(chars.size() - 1);
        BandText::draw(m_painter, QRectF(0, 0, width, lineHeight), [&](QPainter &p) {
            double pen = 0;
            for (qsizetype i = 0; i < chars.size(); ++i) {
                p.drawText(QPointF(pen, baseline), chars.at(i));
                pen += advances.at(i) + gap;
            }
        });
    } else {
        double left = 0;
        // 1 aligns right, 2 centres, 3 with a single character centres too; any other value aligns
        // left.
        if (horAlignment == 1)
            left = width - total;
        else if (horAlignment == 2 || horAlignment == 3)
            left = (width - total) / 2;
        BandText::draw(m_painter, QRectF(left, 0, total, lineHeight),
                       [&](QPainter &p) { p.drawText(QPointF(left, baseline), text); });
    }
    m_painter.restore();
}
