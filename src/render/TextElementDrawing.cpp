#include "render/TextElementDrawing.h"

#include "context/WdConfigHelper.h"
#include "elements/WdCounter.h"
#include "elements/WdText.h"
#include "render/AtBitmapHelper.h"
#include "render/BandText.h"
#include "render/ElementDrawing.h"
#include "document/LabelReads.h"
#include "render/TextLayoutDrawing.h"
#include "render/edit/TextEditSession.h"
#include "render/TextStringBuilder.h"
#include "util/ColorExt.h"

#include <QPainter>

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

    // Frame and background.
    const double b = text->borderHeight() * ctx.dpiScale;
    const QRectF inner(ctx.x + b, ctx.y + b, ctx.w - 2 * b, ctx.h - 2 * b);
    const QRectF whole(ctx.x, ctx.y, ctx.w, ctx.h);
    const bool screenLike = !ctx.imageMode || ctx.isCover || ctx.isOutlineView;
    const bool ownFill = text->bgColor() && text->bgAlpha() != 0;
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

    ctx.painter.save();
    ctx.painter.setClipRect(whole, Qt::IntersectClip);
    const BandText::Clip bandClip(ctx.painter, whole);
    ctx.painter.scale(k, k);
    const AttributedText drawn = TextLayoutDrawing::drawText(surface, args);
    if (args.isEdit && !ctx.imageMode && !ctx.isOutlineView && !ctx.thumbnail && TextEditSession::hasViewFactory())
        TextEditSession::shared().editedTextDrawn(ctx.label, *text, args, drawn, ctx.painter.worldTransform());
    ctx.painter.restore();

    if (ctx.isOutlineView || drawn.isEmpty())
        return;
    text->setCurrentAttributedString(std::make_shared<AttributedText>(drawn));
    if (text->dynamicLineSpace() == 0)
        text->setDynamicLineSpace(TextLayoutDrawing::rememberedLinePitch(drawn, surface.dpiScale));
    // In units of the layout, so a print image stores the same height as the canvas.
    text->setAutoFontHeight(TextStringBuilder::pixelSizeAt(drawn, 0) / surface.dpiScale);
    if (!((text->stretchHorizontal() || text->stretchVertical()) && !text->lines().isEmpty()))
        text->setLines(TextLayoutDrawing::stringLinesArrayWith(drawn, args.width));
}
