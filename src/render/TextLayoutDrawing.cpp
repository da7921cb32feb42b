#include "render/TextLayoutDrawing.h"

#include "elements/DzFont.h"
#include "elements/TextStyleHelper.h"
#include "render/BandText.h"
#include "render/TextStringBuilder.h"
#include "util/ColorExt.h"
#include "util/BoundedTextLayout.h"
#include "util/MutableAttributedStringExt.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextOption>

#include <cmath>
#include <limits>

namespace {

// The largest single-precision value: "no limit" for widths and heights.
constexpr double kNoLimit = 3.4028234663852886e38;
// Widths beyond this are taken as no limit (no alignment offsets).
constexpr double kLayoutLimit = 1e7;

bool isBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// How far below `top` the painter can still put anything: lines further
// down are not laid out. Unbounded for devices without a fixed page.
double visibleHeightBelow(const QPainter &painter, double top)
{
    QRectF area;
    if (const QPaintDevice *device = painter.device()) {
        const int type = device->devType();
        if (type == QInternal::Image || type == QInternal::Pixmap || type == QInternal::Widget) {
            bool invertible = false;
            const QTransform back = painter.worldTransform().inverted(&invertible);
            if (invertible)
                area = back.mapRect(QRectF(0, 0, device->width(), device->height()));
        }
    }
    if (painter.hasClipping()) {
        const QRectF clip = painter.clipBoundingRect();
        area = area.isNull() ? clip : area.intersected(clip);
    }
    if (area.isNull())
        return kNoLimit;
    return std::max(0.0, area.bottom() - top);
}

void setForeground(AttributedText &text, const QColor &color)
{
    if (text.isEmpty() || !color.isValid())
        return;
    QTextCharFormat f;
    f.setForeground(color);
    text.addAttributes({0, text.length()}, f);
}

} // namespace

// ---- cache ----

TextFontCache &TextFontCache::shared()
{
    static TextFontCache cache;
    return cache;
}

std::optional<AttributedText> TextFontCache::value(const QString &key) const
{
    QMutexLocker locker(&m_lock);
    // object() also marks the entry as recently used.
    if (const AttributedText *hit = m_texts.object(key))
        return *hit;
    return std::nullopt;
}

void TextFontCache::insert(const QString &key, const AttributedText &text)
{
    QMutexLocker locker(&m_lock);
    // A fit costs its key and text and a little besides (a longer one than
    // the bound is not kept).
    m_texts.insert(key, new AttributedText(text), key.size() + text.length() + 64);
}

void TextFontCache::remove(const QString &key)
{
    QMutexLocker locker(&m_lock);
    m_texts.remove(key);
}

void TextFontCache::clear()
{
    QMutexLocker locker(&m_lock);
    m_texts.clear();
    s_generation.fetch_add(1, std::memory_order_relaxed);
}

qsizetype TextFontCache::size() const
{
    QMutexLocker locker(&m_lock);
    return m_texts.count();
}

// ---- helpers ----

QString TextLayoutDrawing::verticalText(const QString &text)
{
    QString out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 0)
            out += u'\n';
        out += text.at(i);
    }
    return out;
}

QString TextLayoutDrawing::cacheKey(const QString &shownText, const TextDrawArgs &a, bool isDrawOutlineView)
{
    // A long text stands in the key by two hashes of different seeds and
    // its length: keys stay small in the cache, and building one does not
    // copy the text again for every piece added. Not a cryptographic digest:
    // that took seconds for a text of hundreds of megabytes, on every new
    // look of it.
    constexpr qsizetype kLongText = 4096;
    QString text = shownText;
    if (shownText.size() > kLongText) {
        const QStringView view(shownText);
        text = QStringLiteral("hash:%1:%2:%3")
                   .arg(quint64(qHash(view, size_t(0x9e3779b97f4a7c15ull))), 16, 16, QLatin1Char('0'))
                   .arg(quint64(qHash(view, size_t(0xc2b2ae3d27d4eb4full))), 16, 16, QLatin1Char('0'))
                   .arg(shownText.size());
    }
    // Built in one buffer: every text drawn on the canvas asks for its key
    // on each frame.
    QString key;
    key.reserve(text.size() + a.fontName.size() + a.textFormat.size() + 320);
    const auto number = [&key](double v) { key += QString::number(v, 'f', 6); };
    key += u"--text:"_qs;
    key += text;
    key += u"--fontName:"_qs;
    key += a.fontName;
    key += u"--fontStyle:"_qs;
    key += QString::number(a.fontStyle);
    key += u"-orientation:"_qs;
    number(a.orientation);
    key += u"-w:"_qs;
    key += QString::number(int(a.width));
    key += u"-h:"_qs;
    key += QString::number(int(a.height));
    key += u"---horAlignment:"_qs;
    key += QString::number(a.horAlignment);
    key += u"---verAlignment:"_qs;
    key += QString::number(a.verAlignment);
    key += u"--charSpace:"_qs;
    number(a.charSpace);
    key += u"--lineSpace:"_qs;
    number(a.lineSpace);
    key += u"----textFormat:"_qs;
    key += a.textFormat;
    key += u"--isAutoSize:"_qs;
    key += QString::number(int(a.isAutoSize));
    key += u"--kvparagraphStyle:"_qs;
    key += QString::number(a.kvparagraphStyle);
    key += u"--indentWidth:"_qs;
    number(a.indentWidth);
    key += u"--verDisplay:"_qs;
    key += QString::number(int(a.verDisplay));
    key += u"---isDrawOutlineView:"_qs;
    key += QString::number(int(isDrawOutlineView));
    return key;
}

AttributedText TextLayoutDrawing::substring(const AttributedText &text, TextRange range)
{
    AttributedText out(QString(), text.font());
    out.setParagraph(text.paragraph());
    const qsizetype end = std::min(range.end(), text.length());
    for (const AttributedText::Run &run : text.runs()) {
        const qsizetype s = std::max(run.location, range.location);
        const qsizetype e = std::min(run.location + run.length, end);
        if (s < e)
            out.append(text.string().mid(s, e - s), run.format);
    }
    return out;
}

void TextLayoutDrawing::append(AttributedText &to, const AttributedText &from)
{
    for (const AttributedText::Run &run : from.runs())
        to.append(from.string().mid(run.location, run.length), run.format);
}

AttributedText TextLayoutDrawing::hideBlankLines(const AttributedText &text)
{
    AttributedText out(QString(), text.font());
    out.setParagraph(text.paragraph());
    QChar last;
    for (const AttributedText::Run &run : text.runs()) {
        QString piece;
        for (qsizetype i = run.location; i < run.location + run.length; ++i) {
            const QChar c = text.string().at(i);
            if (c == u'\n' && last == u'\n')
                continue;
            piece += c;
            last = c;
        }
        out.append(piece, run.format);
    }
    return out;
}

// ---- layout ----

bool TextLayoutDrawing::splitsAWord(const QString &text, const TextLayoutResult &laid)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype i = 0; i + 1 < laid.lines.size(); ++i) {
        const qsizetype end = laid.lines.at(i).start + laid.lines.at(i).length;
        if (end <= 0 || end >= text.size())
            continue;
        breaks.setPosition(end);
        if (!breaks.isAtBoundary())
            return true;
    }
    return false;
}

struct TextLayoutDrawing::Memo::Entry {
    AttributedText text;
    double width = 0;
    // The height it was laid out for and whether it stopped there.
    double maxHeight = 0;
    bool boxFull = false;
    TextLayoutResult laid;
};

namespace {

thread_local TextLayoutDrawing::Memo *t_memo = nullptr;

// The lines a layout stopping at `maxHeight` keeps of a whole one: up to the
// first line past the first that ends below it.
TextLayoutResult cutAt(const TextLayoutResult &whole, double maxHeight)
{
    TextLayoutResult out;
    out.layout = whole.layout;
    double widest = 0;
    double bottom = 0;
    for (const TextLayoutResult::Line &line : whole.lines) {
        out.lines.append(line);
        widest = std::max(widest, line.indent + line.width);
        bottom = line.top + line.height();
        if (out.lines.size() > 1 && bottom > maxHeight)
            break;
    }
    out.size = QSizeF(widest, bottom);
    return out;
}

} // namespace

TextLayoutDrawing::Memo::Memo() : m_entries(new std::vector<Entry>), m_outer(t_memo)
{
    t_memo = this;
}

TextLayoutDrawing::Memo::~Memo()
{
    t_memo = m_outer;
    delete m_entries;
}

TextLayoutResult TextLayoutDrawing::layOut(const AttributedText &text, double width, double maxHeight)
{
    if (text.isEmpty())
        return {};
    if (t_memo) {
        for (const Memo::Entry &entry : *t_memo->m_entries) {
            if (entry.width != width || entry.text != text)
                continue;
            // A layout that ran to its end (or to the line cap) holds the
            // lines of any height. One that stopped when its box was full
            // answers a lower box only when that keeps all its lines: a
            // fresh layout would hold no line more.
            if (!entry.boxFull)
                return cutAt(entry.laid, maxHeight);
            if (maxHeight <= entry.maxHeight) {
                TextLayoutResult cut = cutAt(entry.laid, maxHeight);
                if (cut.lines.size() == entry.laid.lines.size())
                    return cut;
            }
        }
    }
    bool boxFull = false;
    TextLayoutResult result = layOutOnce(text, width, maxHeight, &boxFull);
    if (t_memo) {
        // An element lays out one text at a time, at the few sizes the
        // automatic size search tries (twice: whole words, then any break).
        // Bounded by the characters the layouts hold as well.
        constexpr size_t kEntries = 16;
        constexpr qsizetype kChars = qsizetype(1) << 20;
        auto &entries = *t_memo->m_entries;
        const auto held = [](const Memo::Entry &e) { return e.laid.layout ? e.laid.layout->text().size() : 0; };
        qsizetype chars = result.layout ? result.layout->text().size() : 0;
        for (const Memo::Entry &e : entries)
            chars += held(e);
        while (!entries.empty() && (entries.size() >= kEntries || chars > kChars)) {
            chars -= held(entries.front());
            entries.erase(entries.begin());
        }
        entries.push_back({text, width, maxHeight, boxFull, result});
    }
    return result;
}

TextLayoutResult TextLayoutDrawing::layOutOnce(const AttributedText &text, double width, double maxHeight,
                                               bool *boxFull)
{
    const bool limited = width > 0 && width < kLayoutLimit;
    const double boxWidth = limited ? width : kLayoutLimit;
    const AttributedText::Paragraph &p = text.paragraph();
    const QString &s = text.string();
    const QList<QTextLayout::FormatRange> formats = text.formatRanges();

    return BoundedTextLayout::layOutGrowing(s, [&](const BoundedTextLayout::Text &t, BoundedTextLayout::Pass &pass) {
        TextLayoutResult result;
        auto layout = std::make_shared<QTextLayout>(t.string(), text.font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setUseDesignMetrics(true);
        layout->setTextOption(option);
        layout->setFormats(t.formats(formats));
        layout->beginLayout();
        double top = 0;
        double widest = 0;
        for (;;) {
            if (result.lines.size() >= BoundedTextLayout::kMaxLines) {
                pass.stopped = true;
                break;
            }
            QTextLine line = layout->createLine();
            if (!line.isValid())
                break;
            const qsizetype start = t.toSource(line.textStart());
            const bool firstOfParagraph = result.lines.isEmpty() || isBreak(s.at(start - 1));
            const double indent = firstOfParagraph ? p.firstLineHeadIndent : p.headIndent;
            const double available = std::max(1.0, boxWidth - indent);
            line.setLineWidth(available);
            TextLayoutResult::Line info;
            info.start = start;
            info.length = t.toSource(line.textStart() + line.textLength()) - start;
            info.ascent = line.ascent();
            info.descent = line.descent();
            info.leading = std::max<qreal>(0, line.leading());
            info.width = line.naturalTextWidth();
            double offset = 0;
            if (limited) {
                if (p.alignment == 1)
                    offset = available - info.width;
                else if (p.alignment == 2)
                    offset = (available - info.width) / 2;
            }
            if (!result.lines.isEmpty())
                top += p.lineSpacing;
            info.x = indent + offset;
            info.indent = indent;
            info.top = top;
            line.setPosition(QPointF(info.x, info.top));
            top += info.height();
            widest = std::max(widest, indent + info.width);
            result.lines.append(info);
            pass.end = info.start + info.length;
            // The box is full: a line past the first ends below it.
            if (result.lines.size() > 1 && top > maxHeight) {
                pass.stopped = true;
                break;
            }
        }
        layout->endLayout();
        result.size = QSizeF(widest, top);
        result.layout = std::move(layout);
        pass.reach(result.lines.size(), top, maxHeight);
        *boxFull = pass.stopped && result.lines.size() < BoundedTextLayout::kMaxLines;
        return result;
    }, formats.size());
}

QSizeF TextLayoutDrawing::sizeWithMaxSize(const AttributedText &text, const QSizeF &maxSize)
{
    return layOut(text, maxSize.width(), maxSize.height()).size;
}

QStringList TextLayoutDrawing::stringLinesArrayWith(const AttributedText &text, double width)
{
    QStringList lines;
    const TextLayoutResult laid = layOut(text, width);
    for (const auto &line : laid.lines)
        lines.append(text.string().mid(line.start, line.length));
    return lines;
}

void TextLayoutDrawing::drawInRect(QPainter &painter, const AttributedText &text, const QRectF &rect, bool truncate)
{
    // Only the lines that can show are laid out.
    const double below = truncate ? rect.height() + 0.5 : visibleHeightBelow(painter, rect.top());
    const TextLayoutResult laid = layOut(text, rect.width(), below);
    if (!laid.layout)
        return;
    // Where the lines' glyphs lie, about.
    const auto linesBounds = [&](qsizetype count) {
        QRectF bounds;
        for (qsizetype i = 0; i < count; ++i) {
            const auto &line = laid.lines.at(i);
            bounds |= QRectF(line.x, line.top, line.width, line.height());
        }
        return bounds.translated(rect.topLeft());
    };
    if (!truncate) {
        BandText::draw(painter, linesBounds(laid.lines.size()),
                       [&](QPainter &p) { laid.layout->draw(&p, rect.topLeft()); });
        return;
    }
    qsizetype shown = 0;
    while (shown < laid.lines.size()) {
        const auto &line = laid.lines.at(shown);
        if (shown > 0 && line.top + line.height() > rect.height() + 0.5)
            break;
        ++shown;
    }
    // An elided last line may reach across the whole box.
    QRectF bounds = linesBounds(shown);
    if (shown < laid.lines.size())
        bounds |= QRectF(rect.left(), bounds.top(), rect.width(), bounds.height());
    BandText::draw(painter, bounds, [&](QPainter &p) { drawShownLines(p, text, rect, laid, shown); });
}

void TextLayoutDrawing::drawShownLines(QPainter &painter, const AttributedText &text, const QRectF &rect,
                                       const TextLayoutResult &laid, qsizetype shown)
{
    for (qsizetype i = 0; i < shown; ++i) {
        const bool elide = i == shown - 1 && shown < laid.lines.size();
        if (!elide) {
            laid.layout->lineAt(int(i)).draw(&painter, rect.topLeft());
            continue;
        }
        // The last visible line ends in an ellipsis.
        const auto &line = laid.lines.at(i);
        const auto &next = laid.lines.at(i + 1);
        QString rest = text.string().mid(line.start, line.length) + text.string().mid(next.start, next.length);
        for (QChar &c : rest)
            if (isBreak(c))
                c = u' ';
        const QFont font = text.fontAt(line.start);
        const QString elided = QFontMetricsF(font).elidedText(rest, Qt::ElideRight, rect.width());
        QTextLayout one(elided, font);
        QTextCharFormat f = text.attributesAt(line.start);
        one.setFormats({QTextLayout::FormatRange{0, int(elided.size()), f}});
        one.beginLayout();
        QTextLine l = one.createLine();
        if (l.isValid())
            l.setLineWidth(kLayoutLimit);
        one.endLayout();
        one.draw(&painter, rect.topLeft() + QPointF(0, line.top));
    }
}

int TextLayoutDrawing::rememberedLinePitch(const AttributedText &drawn, double dpiScale)
{
    if (drawn.isEmpty())
        return 0;
    const QFontMetricsF metrics(drawn.fontAt(0));
    return qRound(metrics.ascent() * dpiScale / (100.0 / 25.4));
}

QList<QPointF> TextLayoutDrawing::drawOverlappingText(QPainter &painter, const AttributedText &text,
                                                     const QRectF &rect, int alignment, int verAlignment,
                                                     double lineSpace, double dynamicLineSpace, bool verDisplay)
{
    QList<QPointF> baselines;
    if (text.isEmpty())
        return baselines;
    AttributedText S = text;
    TextStyleHelper::fixDrawIsitalicsBy(S);
    const double x = rect.x(), y = rect.y(), w = rect.width(), H = rect.height();

    // Before the label has worked out its line pitch, the first line's
    // ascent stands in for it.
    const double s = lineSpace;
    // Top-aligned lines below what the painter shows are not laid out; other
    // placements need the height of all lines.
    const double below = verAlignment == 1 ? visibleHeightBelow(painter, y) : kNoLimit;
    struct Laid {
        std::shared_ptr<QTextLayout> layout;
        QList<QTextLine> lines;
    };
    const Laid laid = BoundedTextLayout::layOutGrowing(
        S.string(), [&](const BoundedTextLayout::Text &t, BoundedTextLayout::Pass &pass) {
            Laid out;
            out.layout = std::make_shared<QTextLayout>(t.string(), S.font());
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            option.setUseDesignMetrics(true);
            out.layout->setTextOption(option);
            out.layout->setFormats(t.formats(S.formatRanges()));
            out.layout->beginLayout();
            double o = 0;
            for (;;) {
                if (out.lines.size() >= BoundedTextLayout::kMaxLines) {
                    pass.stopped = true;
                    break;
                }
                QTextLine line = out.layout->createLine();
                if (!line.isValid())
                    break;
                line.setLineWidth(w > 0 ? std::min(w, kLayoutLimit) : kLayoutLimit);
                line.setPosition(QPointF(0, 0));
                out.lines.append(line);
                pass.end = t.toSource(line.textStart() + line.textLength());
                const double d = dynamicLineSpace > 0 ? dynamicLineSpace : out.lines.first().ascent();
                const double step = d + (s < 0 ? 2 * line.descent() * (s + d) / d : 2 * line.descent()) + s;
                o += step;
                if (step > 0 && o > below) {
                    pass.stopped = true;
                    break;
                }
            }
            out.layout->endLayout();
            pass.reach(out.lines.size(), o, below);
            return out;
        }, S.runs().size());
    const QList<QTextLine> &lines = laid.lines;
    if (lines.isEmpty())
        return baselines;

    const double d = dynamicLineSpace > 0 ? dynamicLineSpace : lines.first().ascent();
    const double t = verAlignment == 1 ? 0
                                       : MutableAttributedString::getTrueMaxHeight(S.string(), S.font(),
                                                                                   S.formatRanges(), w, nullptr,
                                                                                   verDisplay, s, d);
    const double k = (s + d) / d;
    double o = 0;
    for (const QTextLine &line : std::as_const(lines)) {
        const double lineWidth = line.naturalTextWidth();
        double lx = x;
        if (alignment == 2)
            lx = x + (w - lineWidth);
        else if (alignment == 0)
            lx = x + (w - lineWidth) * 0.5;
        double ly = o + y;
        if (verAlignment == 2)
            ly += d > t ? H - d : H - t;
        else if (verAlignment == 0)
            ly += (H - t) * 0.5;
        const QPointF baseline(lx, ly + d);
        const QPointF origin = baseline - QPointF(0, line.ascent());
        BandText::draw(painter, line.naturalTextRect().translated(origin), [&](QPainter &p) { line.draw(&p, origin); });
        baselines.append(baseline);
        const double a = s < 0 ? 2 * line.descent() * k : 2 * line.descent();
        o += d + a + s;
    }
    return baselines;
}

// ---- entries ----

AttributedText TextLayoutDrawing::drawText(TextDrawSurface &surface, const TextDrawArgs &args)
{
    TextDrawArgs a = args;
    if (a.isAutoSize) {
        if (a.verDisplay)
            // Counted in canvas pixels, so an unscaled 300 dpi image starts
            // at the same size in millimetres as the canvas.
            a.fontHeight = surface.labelHeight * (surface.dpiScale > 0 ? surface.dpiScale / (100.0 / 25.4) : 1.0);
        else if (surface.labelImageMode)
            a.fontHeight = surface.labelHeight * 44;
        else
            a.fontHeight = surface.labelHeight * 20;
    }
    // The in-place editor takes over an edited text; it is placed by the
    // editor itself, so nothing is scheduled here.
    return drawTextLayout(surface, a, false);
}

AttributedText TextLayoutDrawing::drawText(TextDrawSurface &surface, const TextDrawArgs &args, bool isDrawBarCode)
{
    TextDrawArgs a = args;
    a.textDataFormat.clear();
    a.contentType = 0;
    a.dynamicLineSpace = 0;
    if (isDrawBarCode)
        a.height *= 2;
    return drawTextLayout(surface, a, isDrawBarCode);
}

AttributedText TextLayoutDrawing::drawTextLayout(TextDrawSurface &surface, const TextDrawArgs &a, bool isDrawBarCode)
{
    const QString shown = a.verDisplay ? verticalText(a.text) : a.text;
    // Only sizes found by the search and edited texts go through the cache.
    const bool keyed = (a.isAutoSize && !isDrawBarCode) || a.isEdit;
    const QString key = keyed ? cacheKey(shown, a, surface.isDrawOutlineView) : QString();
    const QColor color = Color::colorWithHex(a.fontColor);
    const double dpiScale = surface.dpiScale > 0 ? surface.dpiScale : 100.0 / 25.4;

    auto build = [&](double fontHeight, double width, bool autoSize) {
        return TextStringBuilder::stringWithString(shown, a.fontName, fontHeight, a.fontStyle, width, a.height,
                                                   a.horAlignment, a.verAlignment, autoSize, isDrawBarCode,
                                                   a.charSpace, a.lineSpace, color, a.textFormat,
                                                   a.kvparagraphStyle, a.indentWidth, a.verDisplay);
    };

    AttributedText A;
    double w0 = a.width;
    std::optional<AttributedText> cached;
    if (a.isAutoSize && !isDrawBarCode && !a.isEdit)
        cached = TextFontCache::shared().value(key);
    if (!a.isAutoSize) {
        // The spread alignment needs the box width; any other layout is
        // built unlimited and measured at the box width.
        A = build(a.fontHeight, a.horAlignment == 3 ? a.width : kNoLimit, false);
    } else if (cached) {
        A = *cached;
    } else {
        const DzFont::List &table = DzFont::fontArray();
        const int step = (a.fontStyle == 0 || isDrawBarCode) ? -1 : -2;
        w0 = isDrawBarCode ? kNoLimit : a.width;
        // Fits the box's height; with `wholeWords`, also breaks lines only
        // where a line may break (spaces, between CJK characters, line
        // breaks), never inside a word.
        auto fits = [&](double f, AttributedText *out, bool wholeWords) {
            *out = build(f, a.width, true);
            // Laid out only until the box is overfull.
            const TextLayoutResult laid = layOut(*out, w0, a.height + 1);
            if (laid.size.height() >= a.height + 1)
                return false;
            return !wholeWords || !splitsAWord(out->string(), laid);
        };
        // The sizes the search steps through, from the start size down the
        // table, worked out without laying anything out.
        QList<double> sizes{a.fontHeight};
        for (int guard = 0; guard < 1000; ++guard) {
            const DzFont::Ptr e = DzFont::fontWithRealHeight(sizes.last() / dpiScale);
            const qsizetype i = e ? table.indexOf(e) : -1;
            if (i <= 0)
                break;
            const qsizetype j = i + step;
            sizes.append(table.at(j < 0 ? 0 : j)->mmValue() * dpiScale);
        }
        // A text is never higher, nor a word wider, at a smaller size, so the
        // first size that fits is found by halving instead of one layout per
        // step. Whole words first; a word wider than the box by itself even
        // at the smallest size is split, at the size that fits the height.
        const auto search = [&](bool wholeWords) {
            if (fits(sizes.first(), &A, wholeWords))
                return true;
            qsizetype lo = 1, hi = sizes.size() - 1; // the answer is in [lo, hi]
            while (lo < hi) {
                const qsizetype mid = (lo + hi) / 2;
                AttributedText probe;
                if (fits(sizes.at(mid), &probe, wholeWords))
                    hi = mid;
                else
                    lo = mid + 1;
            }
            return lo < sizes.size() && fits(sizes.at(lo), &A, wholeWords);
        };
        if (isDrawBarCode || !search(true))
            search(false);
    }
    if (a.isAutoSize && !isDrawBarCode)
        TextFontCache::shared().insert(key, A);
    if (a.isEdit)
        TextFontCache::shared().remove(key);
    // The colour goes on before the text is measured: the measure, the
    // drawing and the lines are then of one text (a colour moves no glyph).
    setForeground(A, color);

    // Vertical placement.
    // Exact up to the box height; beyond it, only "taller than the box" counts.
    const double m = sizeWithMaxSize(A, QSizeF(w0, a.height + 1)).height();
    const double H = a.height;
    double yd = a.y;
    double hd = H + 1;
    if (a.verAlignment == 2) {
        hd = m;
        yd = m < H ? a.y + H - m : a.y;
    } else if (a.verAlignment != 0 && m < H) {
        yd = a.y + (H - m) * 0.5;
        hd = m;
    }

    AttributedText T = a.hideBlankLines ? hideBlankLines(A) : A;
    if (T.isEmpty() || !surface.painter)
        return T;
    if (a.isEdit && !surface.isOutlineView)
        return T; // the in-place editor shows the text

    QPainter &painter = *surface.painter;
    painter.save();
    if (color.isValid())
        painter.setPen(color);
    const int overlapAlignment = a.horAlignment == 0 ? 1 : a.horAlignment == 1 ? 2 : 0;
    const double pitch = a.dynamicLineSpace > 0 ? a.dynamicLineSpace : rememberedLinePitch(T, surface.dpiScale);
    const int overlapVertical = a.verAlignment == 0 ? 1 : a.verAlignment == 1 ? 0 : 2;
    const double x = a.x, y = a.y, width = a.width;
    if (isDrawBarCode) {
        drawInRect(painter, T, a.horAlignment == 3 ? QRectF(x, yd, width, hd) : QRectF(x, yd, width, 2 * H), false);
    } else if (a.isAutoSize) {
        if (a.lineSpace < 0) {
            drawOverlappingText(painter, T, QRectF(x - 1, y, width, H), overlapAlignment, overlapVertical,
                                a.lineSpace, pitch, a.verDisplay);
        } else {
            // Kept one pixel off the side the text is aligned to.
            const double dx = a.horAlignment == 0 ? 1 : a.horAlignment == 2 ? 0 : -1;
            drawInRect(painter, T, QRectF(x + dx, yd, width, hd), false);
        }
    } else if (!a.stretchHorizontal && !a.stretchVertical) {
        if (a.lineSpace >= 0 && hd <= H)
            drawInRect(painter, T, QRectF(x, yd, width, hd), true);
        else
            drawOverlappingText(painter, T, QRectF(x, y, width, H), overlapAlignment, overlapVertical, a.lineSpace,
                                pitch, a.verDisplay);
    } else {
        AttributedText S = T;
        if (!a.verDisplay) {
            // Rebuilt from the stored lines, so stretching keeps its breaks
            // when the box changes.
            const QStringList lines = a.Lines.isEmpty() ? stringLinesArrayWith(T, width) : a.Lines;
            AttributedText rebuilt(QString(), T.font());
            rebuilt.setParagraph(T.paragraph());
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const QString &L = lines.at(i);
                const qsizetype at = T.string().indexOf(L);
                if (at < 0 || L.isEmpty())
                    continue;
                const AttributedText piece = substring(T, {at, L.size()});
                append(rebuilt, piece);
                if (!L.contains(u'\n') && i + 1 < lines.size())
                    rebuilt.append(QStringLiteral("\n"), piece.attributesAt(0));
            }
            S = rebuilt;
        }
        const QSizeF natural = sizeWithMaxSize(S, QSizeF(kNoLimit, kNoLimit));
        if (natural.width() > 0 && natural.height() > 0) {
            const double sx = a.stretchHorizontal ? width / natural.width() : 1;
            const double sy = a.stretchVertical ? H / natural.height() : 1;
            if (sx > 0 && sy > 0) {
                painter.scale(sx, sy);
                // A hair wider than the text, so rounding never wraps a line.
                const double layoutWidth = a.stretchHorizontal ? natural.width() + 0.01 : width / sx;
                drawInRect(painter, S, QRectF(x / sx, y / sy, layoutWidth, H / sy), false);
            }
        }
    }
    painter.restore();
    return T;
}
