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
    // Lines equal to the text's own stay its own: the next look compares them at once.
    if (back.lines && text.lines() != *back.lines)
        text.setLines(*back.lines);
}

// Everything a text's pixels depend on but where the painter puts them:
// the layout's arguments and surface, the box, and how frame and background
// are drawn. The drawing reads its inputs from here, so the canvas's pixel
// cache compares all of them by construction. Texts are shared, not copied:
// an unchanged text compares at once, however long it is.
struct TextLook {
    TextDrawArgs args;
    TextDrawSurface surface; // without its painter
    double k = 1;            // context units per layout unit
    double box[4] = {};      // x, y, width, height in the context
    bool borderDisplay = false;
    Colour frame;
    double borderWidth = 0;
    qint64 lineType = 0;
    Colour background;  // for the pass (inverted, grey)
    Colour ownFill;     // the element's own background where it shows one
    bool antiColor = false;
    bool screenLike = false;
    qint64 fontGeneration = 0;
    bool operator==(const TextLook &) const = default;
};

// The hash reads a text's length and a few of its characters, never all of them.
size_t sampledHash(const QString &s, size_t seed)
{
    constexpr qsizetype kEnds = 16, kSamples = 16;
    seed = qHash(s.size(), seed);
    if (s.size() <= 2 * kEnds + kSamples)
        return qHash(s, seed);
    const QStringView v(s);
    seed = qHash(v.first(kEnds), qHash(v.last(kEnds), seed));
    for (qsizetype i = 1; i <= kSamples; ++i)
        seed = qHash(v.at(s.size() / (kSamples + 1) * i).unicode(), seed);
    return seed;
}

size_t qHash(const TextLook &l, size_t seed = 0)
{
    const TextDrawArgs &a = l.args;
    seed = qHashMulti(seed, l.box[0], l.box[1], l.box[2], l.box[3], l.k, a.fontHeight, a.orientation, a.fontStyle,
                      a.horAlignment, l.fontGeneration);
    for (const QString *text : {&a.text, &a.textFormat, &a.fontName, &a.fontColor})
        seed = sampledHash(*text, seed);
    return qHashMulti(seed, a.Lines.size());
}

// What a kept look holds alive: its texts.
qsizetype heldBytes(const TextLook &l)
{
    const TextDrawArgs &a = l.args;
    qsizetype chars = a.text.size() + a.textDataFormat.size() + a.fontName.size() + a.fontColor.size()
        + a.textFormat.size() + a.excelTextFormat.size();
    for (const QString &line : a.Lines)
        chars += line.size();
    return chars * qsizetype(sizeof(QChar));
}

// Whether the look alone holds its texts: the text changed since it was
// drawn, and its pixels will not come back.
bool heldAlone(const TextLook &l)
{
    return (!l.args.text.isEmpty() && l.args.text.isDetached())
        || (!l.args.Lines.isEmpty() && l.args.Lines.isDetached());
}

void drawFrameAndFill(AtBitmapHelper &surface, const TextLook &l)
{
    const double b = l.borderWidth;
    const QRectF whole(l.box[0], l.box[1], l.box[2], l.box[3]);
    const QRectF inner = whole.adjusted(b, b, -b, -b);
    auto fill = [&](const QRectF &r, const Colour &c) {
        if (c)
            surface.drawBackgroundWithXPixel(r.x(), r.y(), r.width(), r.height(), toColor(c));
    };
    if (l.borderDisplay) {
        if (l.frame)
            surface.drawBorderWithXPixel(whole.x(), whole.y(), whole.width(), whole.height(), toColor(l.frame), b,
                                         l.lineType);
        if (!l.screenLike || l.antiColor)
            fill(inner, l.background);
        else
            fill(inner, l.ownFill);
    } else {
        if (!l.screenLike)
            fill(whole, l.background);
        else if (l.antiColor)
            fill(inner, l.background);
        else
            fill(whole, l.ownFill);
    }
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

    TextLook look;
    TextDrawArgs &args = look.args;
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
    look.k = k;
    args.fontHeight = text->fontHeight() * ctx.dpiScale / k;
    args.x = ctx.x / k;
    args.y = ctx.y / k;
    args.width = ctx.w / k;
    args.height = ctx.h / k;

    TextDrawSurface &surface = look.surface;
    surface.dpiScale = ctx.dpiScale / k;
    surface.isOutlineView = ctx.isOutlineView;
    surface.isDrawOutlineView = LabelReads::isDrawOutlineView(ctx.label);
    surface.labelImageMode = LabelReads::isPrinting(ctx.label) || LabelReads::preview(ctx.label);
    surface.labelHeight = LabelReads::labelHeight(ctx.label);

    look.box[0] = ctx.x;
    look.box[1] = ctx.y;
    look.box[2] = ctx.w;
    look.box[3] = ctx.h;
    look.borderDisplay = text->borderDisplay();
    look.frame = frame;
    look.borderWidth = text->borderHeight() * ctx.dpiScale;
    look.lineType = text->lineType();
    look.background = background;
    look.ownFill = text->bgAlpha() != 0 ? text->bgColor() : std::nullopt;
    look.antiColor = text->antiColor();
    look.screenLike = !ctx.imageMode || ctx.isCover || ctx.isOutlineView;
    look.fontGeneration = TextFontCache::generation();
    const QRectF whole(ctx.x, ctx.y, ctx.w, ctx.h);

    // On the canvas a text drawn as before over the same pixels comes back
    // from the pixels it left: laying text out is most of a frame.
    std::optional<ScreenPixelCache::Scope> pixels;
    if (!ctx.printing && !ctx.imageMode && !ctx.isCover && !ctx.isOutlineView && !ctx.thumbnail && !args.isEdit) {
        // While an element is dragged the pixels near it change every frame:
        // what is kept comes back, but nothing new is kept.
        const bool dragging = LabelReads::isObjMoving(ctx.label);
        pixels.emplace(ctx.painter, whole.adjusted(-2, -2, 2, 2), [&] { return ScreenPixelCache::Look(look); },
                       !dragging);
        if (const std::any *kept = pixels->kept()) {
            if (const auto *back = std::any_cast<WrittenBack>(kept); back && !back->drawn.isEmpty())
                writeBack(*text, *back);
            return;
        }
    }

    drawFrameAndFill(ctx.surface, look);

    ctx.painter.save();
    ctx.painter.setClipRect(whole, Qt::IntersectClip);
    const BandText::Clip bandClip(ctx.painter, whole);
    ctx.painter.scale(k, k);
    TextDrawSurface painted = surface;
    painted.painter = &ctx.painter;
    const AttributedText drawn = TextLayoutDrawing::drawText(painted, args);
    if (args.isEdit && !ctx.imageMode && !ctx.isOutlineView && !ctx.thumbnail && TextEditSession::hasViewFactory())
        TextEditSession::shared().editedTextDrawn(ctx.label, *text, args, drawn, ctx.painter.worldTransform());
    ctx.painter.restore();

    WrittenBack back;
    if (!ctx.isOutlineView && !drawn.isEmpty()) {
        back.drawn = drawn;
        back.linePitch = TextLayoutDrawing::rememberedLinePitch(drawn, surface.dpiScale);
        // In units of the layout, so a print image stores the same height as the canvas.
        back.autoFontHeight = TextStringBuilder::pixelSizeAt(drawn, 0) / surface.dpiScale;
        if (!((args.stretchHorizontal || args.stretchVertical) && !args.Lines.isEmpty()))
            back.lines = TextLayoutDrawing::stringLinesArrayWith(drawn, args.width);
        writeBack(*text, back);
        if (back.lines)
            back.lines = text->lines();
    }
    if (pixels)
        pixels->keep(std::move(back));
}
