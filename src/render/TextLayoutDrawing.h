#pragma once

#include "elements/AttributedText.h"

#include <QCache>
#include <QHash>
#include <QMutex>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <atomic>
#include <limits>
#include <memory>
#include <vector>
#include <optional>

class QPainter;

// What the text layout needs of the drawing surface and of the label being
// drawn. `dpiScale` is pixels per millimetre of the context the text is laid
// out in (a print context scaled up for the text counts at its unscaled
// resolution).
struct TextDrawSurface {
    QPainter *painter = nullptr;
    double dpiScale = 100.0 / 25.4;
    bool isOutlineView = false;      // the surface draws a layer-list thumbnail
    bool isDrawOutlineView = false;  // the label is drawing a thumbnail
    bool labelImageMode = false;     // the label is printing or in preview
    double labelHeight = 0;          // mm
    bool operator==(const TextDrawSurface &) const = default;
};

// The arguments of one text box (sizes in context units, origin top left).
struct TextDrawArgs {
    QString text;
    QString textDataFormat; // editor only
    QString fontName;
    double fontHeight = 0;
    quint64 fontStyle = 0;
    QString fontColor = QStringLiteral("#000000");
    double x = 0, y = 0, width = 0, height = 0;
    qint64 horAlignment = 0; // 0 left, 1 right, 2 centre, 3 spread
    int verAlignment = 0;    // 0 top, 1 centre, 2 bottom
    bool isAutoReturn = true;
    bool canScale = true;
    bool isAutoSize = false;
    bool verDisplay = false;
    bool isEdit = false;
    double orientation = 0;
    std::optional<QString> bgColor; // not used
    int contentType = 0;
    bool isInTable = false; // not used
    double charSpace = 0;
    double lineSpace = 0;
    bool stretchHorizontal = false;
    bool stretchVertical = false;
    QString textFormat;
    QString excelTextFormat; // editor only
    qint64 kvparagraphStyle = 0;
    double indentWidth = 0;
    bool hideBlankLines = false;
    double dynamicLineSpace = 0;
    QStringList Lines;
    // Every argument: what draws the same compares equal.
    bool operator==(const TextDrawArgs &) const = default;
};

// Fitted texts of automatic size, keyed by everything that changes the
// layout. Shared by the canvas (main thread) and image renderings (their
// threads), so every access is under one lock. Bounded by the characters it
// holds (a label of twenty thousand short texts keeps them all; a batch of
// records brings a new text each), the least recently used fits going first.
class TextFontCache {
public:
    static constexpr qsizetype kMaxChars = qsizetype(8) << 20;
    static TextFontCache &shared();
    std::optional<AttributedText> value(const QString &key) const;
    void insert(const QString &key, const AttributedText &text);
    void remove(const QString &key);
    // Dropped when text styles change.
    void clear();
    qsizetype size() const;
    // Counts the clears: what was drawn from fits of an earlier count may differ.
    static qint64 generation() { return s_generation.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<qint64> s_generation{0};
    mutable QMutex m_lock;
    mutable QCache<QString, AttributedText> m_texts{kMaxChars};
};

// One styled text laid out at a width: line positions relative to the
// text's top left, alignment and indents applied.
class TextLayoutResult {
public:
    struct Line {
        qsizetype start = 0;
        qsizetype length = 0;
        double x = 0;      // left of the line's text
        double top = 0;
        double ascent = 0;
        double descent = 0;
        double leading = 0;
        double width = 0;  // natural width
        double indent = 0; // the line's indent (part of x)
        double height() const { return ascent + descent + leading; }
    };
    QList<Line> lines;
    QSizeF size; // widest line (with its indent) × height of all lines
    std::shared_ptr<QTextLayout> layout;
};

// Layout and drawing of one box of text: the automatic size search, the
// fitted-size cache, vertical placement, and the four ways of drawing
// (in a rectangle, with truncation, line by line, stretched).
class TextLayoutDrawing {
public:
    // While one lasts, the calling thread keeps the last few texts it laid
    // out and answers the same text at the same width from them where they
    // hold the lines asked for: a text element is measured, drawn and split
    // into lines from one layout.
    class Memo {
    public:
        Memo();
        ~Memo();
        Memo(const Memo &) = delete;
        Memo &operator=(const Memo &) = delete;

    private:
        friend class TextLayoutDrawing;
        struct Entry;
        std::vector<Entry> *m_entries;
        Memo *m_outer;
    };

    // The entry of text-like elements and table cells. Answers the styled
    // text drawn (empty for an empty text).
    static AttributedText drawText(TextDrawSurface &surface, const TextDrawArgs &args);
    // The entry of barcode texts: the box twice as high for barcode text.
    static AttributedText drawText(TextDrawSurface &surface, const TextDrawArgs &args, bool isDrawBarCode);
    // The layout both entries share.
    static AttributedText drawTextLayout(TextDrawSurface &surface, const TextDrawArgs &args, bool isDrawBarCode);

    // The line pitch a text element remembers after it was drawn: the ascent
    // of the text's first font in whole canvas pixels. Line-by-line drawing
    // of an element that has none yet uses it too, so the first drawing of a
    // text and every later one place their lines alike.
    static int rememberedLinePitch(const AttributedText &drawn, double dpiScale);

    // Line-by-line drawing with a chosen line pitch: alignment 0 centre,
    // 1 left, 2 right; vertical 0 centre, 1 top, 2 bottom. Answers the
    // baseline origin of each line drawn.
    static QList<QPointF> drawOverlappingText(QPainter &painter, const AttributedText &text, const QRectF &rect, int alignment,
                                    int verAlignment, double lineSpace, double dynamicLineSpace, bool verDisplay);

    // Lays the text out at a width (lines break at words, else anywhere,
    // and at every line break). Stops once a line past the first ends below
    // `maxHeight`: the lines after it are not laid out.
    static TextLayoutResult layOut(const AttributedText &text, double width,
                                   double maxHeight = std::numeric_limits<double>::max());
    // Whether a line of the layout (of `text`) ends inside a word: where the
    // text offers no line break.
    static bool splitsAWord(const QString &text, const TextLayoutResult &laid);
    // The bounding size of the text laid out at `maxSize.width()`, as far as
    // `maxSize.height()` (the height is larger when the text goes on).
    static QSizeF sizeWithMaxSize(const AttributedText &text, const QSizeF &maxSize);
    // The text of each line at a width, line breaks included.
    static QStringList stringLinesArrayWith(const AttributedText &text, double width);
    // Draws in a rectangle; with `truncate`, only the lines that fit, the
    // last of them elided when more text follows.
    static void drawInRect(QPainter &painter, const AttributedText &text, const QRectF &rect, bool truncate);

    // The cache key of a box.
    static QString cacheKey(const QString &shownText, const TextDrawArgs &args, bool isDrawOutlineView);
    // The text with every UTF-16 unit on its own line.
    static QString verticalText(const QString &text);
    // Every run of line breaks made one, attributes kept.
    static AttributedText hideBlankLines(const AttributedText &text);
    static AttributedText substring(const AttributedText &text, TextRange range);
    static void append(AttributedText &to, const AttributedText &from);

private:
    // One layout; `boxFull` tells whether it stopped at `maxHeight`.
    static TextLayoutResult layOutOnce(const AttributedText &text, double width, double maxHeight, bool *boxFull);
    // The first `shown` lines of a truncated text, the last elided when more follows.
    static void drawShownLines(QPainter &painter, const AttributedText &text, const QRectF &rect,
                               const TextLayoutResult &laid, qsizetype shown);
};
