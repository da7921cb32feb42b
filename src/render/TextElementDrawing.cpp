#include "render/TextElementDrawing.h"

#include "context/WdConfigHelper.h"
#include "elements/WdCounter.h"
#include "elements/WdText.h"
#include "render/AtBitmapHelper.h"
#include "render/BandText.h"
#include "render/ElementDrawing.h"
#include "render/ScreenPixelCache.h"
#include "document/LabelReads.h"
#include "render/TextLayoutDrawing.h"
#include "render/edit/TextEditSession.h"
#include "render/TextStringBuilder.h"
#include "util/ColorExt.h"

#include <QPainter>
#include <any>
#include <cstring>
#include <optional>

namespace {

using Colour = std::optional<QString>;

QColor toColor(const Colour &c)
{
    return c ? Color::colorWithHex(*c) : QColor();
}

// The colour at the fraction `g` of `c` between BG and FG, taken to the
// white-to-black blend; `g` is the fraction.
Colour greyLevel(const Colour &c, const ElementDrawContext &ctx, float *g)
{
    *g = Color::getGradientValueWithGradientColor(toColor(c), Color::colorWithHex(ctx.bg), Color::colorWithHex(ctx.fg));
    return Color::hexString(Color::getGradientColorWithBackgroundColor(QColor(Qt::white), QColor(Qt::black), *g));
}

// What a drawn text writes back into its element for the editor.
struct WrittenBack {
    AttributedText drawn;
    int linePitch = 0;
    double autoFontHeight = 0;
    std::optional<QStringList> lines;
};

void writeBack(WdText &text, const WrittenBack &back)
{
    text.setCurrentAttributedString(std::make_shared<AttributedText>(back.drawn));
    if (text.dynamicLineSpace() == 0)
        text.setDynamicLineSpace(back.linePitch);
    text.setAutoFontHeight(back.autoFontHeight);
    if (back.lines)
        text.setLines(*back.lines);
}

// Everything a text's pixels on the canvas depend on, but where the painter
// puts them: its box, colours, frame and every argument of the layout. Kept
// as raw bytes: the key is made for every text on every frame.
QByteArray lookKey(const TextDrawArgs &a, const TextDrawSurface &surface, double k, const Colour &background,
                   const Colour &frame, const Colour &ownColour, const WdText &text, bool screenLike, bool ownFill,
                   double borderWidth)
{
    const double numbers[] = {a.fontHeight, a.x, a.y, a.width, a.height, a.orientation, a.charSpace, a.lineSpace,
                              a.indentWidth, a.dynamicLineSpace, k, borderWidth, surface.dpiScale, surface.labelHeight};
    const qint64 flags[] = {qint64(a.fontStyle), a.horAlignment, qint64(a.verAlignment), qint64(a.isAutoReturn),
                            qint64(a.canScale), qint64(a.isAutoSize), qint64(a.verDisplay), qint64(a.contentType),
                            qint64(a.isInTable), qint64(a.stretchHorizontal), qint64(a.stretchVertical),
                            a.kvparagraphStyle, qint64(a.hideBlankLines), qint64(surface.isOutlineView),
                            qint64(surface.isDrawOutlineView), qint64(surface.labelImageMode),
                            qint64(text.borderDisplay()), text.lineType(), qint64(text.antiColor()), qint64(screenLike),
                            qint64(ownFill), TextFontCache::generation()};
    const QString none;
    const std::optional<QString> *colours[] = {&a.bgColor, &background, &frame, &ownColour};
    QList<const QString *> strings{&a.text, &a.textDataFormat, &a.fontName, &a.fontColor, &a.textFormat,
                                   &a.excelTextFormat};
    for (const std::optional<QString> *c : colours)
        strings.append(*c ? &**c : &none);
    for (const QString &line : a.Lines)
        strings.append(&line);

    // Each string with its length, so no two different looks write the same bytes.
    qsizetype size = sizeof(numbers) + sizeof(flags) + sizeof(qint64) * (strings.size() + 1) + sizeof(bool) * 4;
    for (const QString *v : std::as_const(strings))
        size += v->size() * 2;
    QByteArray key(size, Qt::Uninitialized);
    char *at = key.data();
    const auto put = [&at](const void *data, size_t n) {
        std::memcpy(at, data, n);
        at += n;
    };
    put(numbers, sizeof(numbers));
    put(flags, sizeof(flags));
    for (const std::optional<QString> *c : colours) {
        const bool has = c->has_value();
        put(&has, sizeof(has));
    }
    const qint64 lines = a.Lines.size();
    put(&lines, sizeof(lines));
    for (const QString *v : std::as_const(strings)) {
        const qint64 n = v->size();
        put(&n, sizeof(n));
        put(v->utf16(), size_t(n) * 2);
    }
    return key;
}

} // namespace

void TextElementDrawing::draw(ElementDrawContext &ctx)
{
    auto *text = qobject_cast<WdText *>(&ctx.element);
    if (!text)
        return;
    // Measured, drawn and split into lines from one layout.
    const TextLayoutDrawing::Memo layouts;
    if (const auto *counter = qobject_cast<const WdCounter *>(text); counter && counter->isHidden())
        return;
    if (text->selectedRange().length != 0)
        return;

    Colour background = text->bgAlpha() != 0 ? text->bgColor() : std::nullopt;
    Colour textColour = text->textColor();
    Colour frame = text->borderColor();
    if (text->antiColor()) {
        background = ctx.antiColor(background);
        textColour = ctx.antiColor(textColour);
        frame = ctx.antiColor(frame);
    }
    if (!textColour)
        textColour = ctx.fg;
    if (ctx.imageMode && !ctx.isCover && WdConfigHelper::isAntiColor()) {
        if (!text->antiColor()) {
            background = ctx.bg;
            textColour = ctx.fg;
            if (frame && !frame->isEmpty())
                frame = ctx.fg;
        }
        background = ctx.antiColor(background);
        textColour = ctx.antiColor(textColour);
        frame = ctx.antiColor(frame);
    }
    if (LabelReads::isPrinting(ctx.label) && !LabelReads::preview(ctx.label)) {
        float g = 1;
        if (background) {
            background = greyLevel(background, ctx, &g);
            text->setBgGradientValue(g);
        }
        if (textColour) {
            textColour = greyLevel(textColour, ctx, &g);
            text->setFgGradientValue(g);
        }
    }

    quint64 fontStyle = 0;
    if (text->fontStyleIsBlod())
        fontStyle |= TextStringBuilder::Bold;
    if (text->fontStyleIsUnderLine())
        fontStyle |= TextStringBuilder::Underline;
    if (text->fontStyleIsitalics())
        fontStyle |= TextStringBuilder::Italic;

    TextDrawArgs args;
    runLists(*text, ctx, &args.textFormat, &args.excelTextFormat);
    args.text = text->drawContent();
    args.textDataFormat = text->textDataFormat().value_or(QString());
    args.fontName = text->fontName().value_or(QString());
    args.fontStyle = fontStyle;
    args.fontColor = textColour.value_or(ctx.fg);
    args.horAlignment = text->horAlignment();
    args.verAlignment = int(text->verAlignment());
    args.isAutoReturn = text->isAutoReturn();
    args.isAutoSize = text->isAutoSize();
    args.verDisplay = text->verDisplay();
    args.isEdit = text->isEdit();
    args.orientation = text->orientation();
    args.bgColor = background;
    args.contentType = text->contentType();
    args.charSpace = text->charSpace();
    args.lineSpace = text->lineSpace();
    args.stretchHorizontal = text->stretchHorizontal();
    args.stretchVertical = text->stretchVertical();
    args.kvparagraphStyle = text->paragraphStyle();
    args.indentWidth = text->indentWidth();
    args.hideBlankLines = text->hideBlankLines();
    args.dynamicLineSpace = text->dynamicLineSpace();
    args.Lines = text->lines();

    // Print images lay text out at the screen resolution and scale it up, so
    // lines break where they do on the canvas (vertical text excepted).
    const double k = ctx.printing && !text->verDisplay() ? 300.0 / LabelReads::lastPrinterDPI() : 1.0;
    args.fontHeight = text->fontHeight() * ctx.dpiScale / k;
    args.x = ctx.x / k;
    args.y = ctx.y / k;
    args.width = ctx.w / k;
    args.height = ctx.h / k;

    TextDrawSurface surface;
    surface.painter = &ctx.painter;
    surface.dpiScale = ctx.dpiScale / k;
    surface.isOutlineView = ctx.isOutlineView;
    surface.isDrawOutlineView = LabelReads::isDrawOutlineView(ctx.label);
    surface.labelImageMode = LabelReads::isPrinting(ctx.label) || LabelReads::preview(ctx.label);
    surface.labelHeight = LabelReads::labelHeight(ctx.label);

    const double b = text->borderHeight() * ctx.dpiScale;
    const QRectF inner(ctx.x + b, ctx.y + b, ctx.w - 2 * b, ctx.h - 2 * b);
    const QRectF whole(ctx.x, ctx.y, ctx.w, ctx.h);
    const bool screenLike = !ctx.imageMode || ctx.isCover || ctx.isOutlineView;
    const bool ownFill = text->bgColor() && text->bgAlpha() != 0;

    // On the canvas a text drawn as before over the same pixels comes back
    // from the pixels it left: laying text out is most of a frame.
    std::optional<ScreenPixelCache::Scope> pixels;
    if (!ctx.printing && !ctx.imageMode && !ctx.isCover && !ctx.isOutlineView && !ctx.thumbnail && !args.isEdit) {
        pixels.emplace(ctx.painter, whole.adjusted(-2, -2, 2, 2), [&] {
            return lookKey(args, surface, k, background, frame, text->bgColor(), *text, screenLike, ownFill, b);
        });
        if (const std::any *kept = pixels->kept()) {
            if (const auto *back = std::any_cast<WrittenBack>(kept); back && !back->drawn.isEmpty())
                writeBack(*text, *back);
            return;
        }
    }

    // Frame and background.
    auto fill = [&](const QRectF &r, const Colour &c) {
        if (c)
            ctx.surface.drawBackgroundWithXPixel(r.x(), r.y(), r.width(), r.height(), toColor(c));
    };
    if (text->borderDisplay()) {
        if (frame)
            ctx.surface.drawBorderWithXPixel(ctx.x, ctx.y, ctx.w, ctx.h, toColor(frame), b, text->lineType());
        if (!screenLike || text->antiColor())
            fill(inner, background);
        else if (ownFill)
            fill(inner, text->bgColor());
    } else {
        if (!screenLike)
            fill(whole, background);
        else if (text->antiColor())
            fill(inner, background);
        else if (ownFill)
            fill(whole, text->bgColor());
    }

    ctx.painter.save();
    ctx.painter.setClipRect(whole, Qt::IntersectClip);
    const BandText::Clip bandClip(ctx.painter, whole);
    ctx.painter.scale(k, k);
    const AttributedText drawn = TextLayoutDrawing::drawText(surface, args);
    if (args.isEdit && !ctx.imageMode && !ctx.isOutlineView && !ctx.thumbnail && TextEditSession::hasViewFactory())
        TextEditSession::shared().editedTextDrawn(ctx.label, *text, args, drawn, ctx.painter.worldTransform());
    ctx.painter.restore();

    WrittenBack back;
    if (!ctx.isOutlineView && !drawn.isEmpty()) {
        back.drawn = drawn;
        back.linePitch = TextLayoutDrawing::rememberedLinePitch(drawn, surface.dpiScale);
        // In units of the layout, so a print image stores the same height as the canvas.
        back.autoFontHeight = TextStringBuilder::pixelSizeAt(drawn, 0) / surface.dpiScale;
        if (!((text->stretchHorizontal() || text->stretchVertical()) && !text->lines().isEmpty()))
            back.lines = TextLayoutDrawing::stringLinesArrayWith(drawn, args.width);
        writeBack(*text, back);
    }
    if (pixels)
        pixels->keep(std::move(back));
}
