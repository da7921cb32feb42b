/*
 * Draws five element kinds (1D barcodes, 2D codes, lines, shapes and border artwork), each as a
 * function that takes one element's ElementDrawContext and is registered by registerDrawings. Each
 * function first casts the element to its own class and returns, having drawn nothing, when the
 * cast fails. The two code kinds take their dark colour from rollContentColor. That function also
 * keeps a static, mutex-guarded record of each label's last roll key, and empties the shared code
 * image cache when the key changes. A code that cannot be drawn is replaced by errorPicture. Lines
 * and shapes swap colours with the paper when the anti-colour preference is on.
 */
#include "render/CodeShapeElementDrawings.h"

#include "document/WdObject.h"
#include "context/WdConfigHelper.h"
#include "elements/CodeImageCache.h"
#include "elements/WdBarcode.h"
#include "elements/WdBorderObject.h"
#include "elements/WdLine.h"
#include "elements/WdQRCode.h"
#include "elements/WdRectangle.h"
#include "printer/ConsumableInfo.h"
#include "render/BandText.h"
#include "printer/J917btUsbTool.h"
#include "render/AtBitmapHelper.h"
#include "render/BarcodeDrawing.h"
#include "render/BorderArtworkDrawing.h"
#include "render/Code2DDrawing.h"
#include "render/ElementDrawing.h"
#include "render/InterfaceImage.h"
#include "document/LabelReads.h"
#include "util/ColorExt.h"

#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

// Insets the element rectangle by half a pixel on each side. For x=10, w=40 it runs from 10.5 to
// 49.5, so a one-pixel stroke centred on its edges covers pixels 10 to 49, inside the element.
QRectF framedArea(const ElementDrawContext &ctx)
{
    return {ctx.x + 0.5, ctx.y + 0.5, ctx.w - 1, ctx.h - 1};
}

// Goes through the surface rather than the painter, stretching the picture to the framed area
// whatever its own proportions.
void drawErrorPicture(const ElementDrawContext &ctx, const QString &name)
{
    const QRectF f = framedArea(ctx);
    ctx.surface.drawImage(CodeShapeElementDrawings::errorPicture(name), f.x(), f.y(), f.width(), f.height());
}

// A gray frame crossed out in red: plainly no code.
QImage drawnErrorPicture(int w, int h)
{
    // The transparent fill leaves everything outside the rounded frame showing the label beneath.
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The 3-pixel inset keeps the 3-pixel frame pen, which reaches 1.5 pixels outside the path,
    // within the image.
    const QRectF box(3, 3, w - 6, h - 6);
    p.setPen(QPen(QColor(0x99, 0x99, 0x99), 3));
    p.setBrush(QColor(0xF2, 0xF2, 0xF2));
    p.drawRoundedRect(box, 8, 8);
    p.setPen(QPen(QColor(0xE0, 0x30, 0x30), 6, Qt::SolidLine, Qt::RoundCap));
    // Each arm of the cross spans half the shorter side of the box. For 160×80 the box is 154×74,
    // so side is 37 and each stroke runs 18.5 pixels each way from the centre.
    const double side = std::min(box.width(), box.height()) * 0.5;
    const QPointF c = box.center();
    p.drawLine(c + QPointF(-side / 2, -side / 2), c + QPointF(side / 2, side / 2));
    p.drawLine(c + QPointF(side / 2, -side / 2), c + QPointF(-side / 2, side / 2));
    return image;
}

// A page for the printer (not the preview, not a cover): codes land on its dots.
bool printPage(const ElementDrawContext &ctx)
{
    // Every condition must hold: an image pass that is not a cover or thumbnail, while the label
    // prints and is not previewing. Only then do codes and lines snap to whole device dots.
    return ctx.imageMode && !ctx.isCover && !ctx.thumbnail && LabelReads::isPrinting(ctx.label)
           && !LabelReads::preview(ctx.label);
}

// Read from the configuration on every call, so a changed preference takes effect on the next
// draw.
bool antiColorPreference()
{
    return WdConfigHelper::isAntiColor();
}

// An absent colour or a hex string that does not parse counts as no colour, and callers then skip
// that stroke or fill.
bool hasColor(const std::optional<QString> &c)
{
    return c && Color::colorWithHex(*c).isValid();
}

} // namespace

// A named interface image wins. Otherwise a drawn fallback is used, built once per process by the
// static locals. Any name other than "qrcodeErr" gets the 160×80 barcode shape.
QImage CodeShapeElementDrawings::errorPicture(const QString &name)
{
    const QImage resource = InterfaceImage::named(name);
    if (!resource.isNull())
        return resource;
    static const QImage barcode = drawnErrorPicture(160, 80);
    static const QImage code2D = drawnErrorPicture(100, 100);
    return name == QLatin1String("qrcodeErr") ? code2D : barcode;
}

std::optional<QColor> CodeShapeElementDrawings::rollContentColor(const WdDrawLabel &label)
{
    std::optional<QColor> color;
    // "-" is the key of a label without a roll record, so gaining or losing a roll also counts as
    // a change.
    QString key = QStringLiteral("-");
    if (const auto roll = LabelReads::consumableInfo(label)) {
        key = J917btUsbTool::getConsumableContentColorStrBy(qint64(roll->consumableContentColor()));
        const QColor c = Color::colorWithHex(key);
        if (c.isValid())
            color = c;
    }
    // Code images made for the old roll are of no further use.
    static QMutex mutex;
    // Keyed by the label's address. A label's first sighting only records its key, and a later
    // different key clears the whole shared cache, for every label.
    static QHash<const void *, QString> lastRoll;
    QMutexLocker lock(&mutex);
    const auto it = lastRoll.constFind(&label);
    if (it != lastRoll.constEnd() && it.value() != key)
        CodeImageCache::shared().clear();
    // Labels come and go; forgetting them all now and then costs one cache fill at most.
    if (it == lastRoll.constEnd() && lastRoll.size() >= 256)
        lastRoll.clear();
    // Inserting overwrites the entry, so the next change is measured against this key.
    lastRoll.insert(&label, key);
    return color;
}

void CodeShapeElementDrawings::drawBarcode(ElementDrawContext &ctx)
{
    auto *barcode = qobject_cast<WdBarcode *>(&ctx.element);
    if (!barcode)
        return;
    // An empty element shows the symbology's sample while it is edited; an
    // image of the label (preview, print, cover) never prints that sample.
    // The content checks of WdBarcode::contentError() are made by the bar
    // drawing itself, on the cached module list, so a redraw encodes nothing.
    const bool empty = barcode->content().value_or(QString()).isEmpty();
    // An empty barcode is drawn only in the editor; in an image pass or on a cover it falls
    // through to the error picture.
    const bool valid = !(empty && (ctx.imageMode || ctx.isCover));
    const std::optional<QColor> rollColor = rollContentColor(ctx.label);
    // The bars, their text and any error picture all turn with the element's free angle about its
    // centre.
    ctx.drawWithFreeAngle([&] {
        const QRectF f = framedArea(ctx);
        bool drawn = false;
        if (valid) {
            ctx.painter.save();
            // The clip keeps bars and human-readable text from spilling past the element's own
            // rectangle.
            ctx.painter.setClipRect(QRectF(ctx.x, ctx.y, ctx.w, ctx.h), Qt::IntersectClip);
            const BandText::Clip bandClip(ctx.painter, QRectF(ctx.x, ctx.y, ctx.w, ctx.h));
            BarcodeDrawing bars(ctx.painter, ctx.dpiScale, rollColor.value_or(QColor(Qt::black)));
            // On printer pages the bars are placed on whole dots.
            bars.setWholeDots(printPage(ctx));
            // The minimum code width and height are truncated toward zero to whole pixels. drawn
            // stays false when the bar drawing refuses the content, and the error picture replaces
            // it.
            drawn = bars.drawBarcodeWithText(
                barcode->drawContent(), barcode->fontName().value_or(QString()), QStringLiteral("ttf"),
                QStringLiteral("Font"), barcode->fontHeight() * ctx.dpiScale,
                BarcodeDrawing::fontStyle(barcode->fontStyleIsBlod(), barcode->fontStyleIsUnderLine(),
                                          barcode->fontStyleIsitalics()),
                f.x(), f.y(), f.width(), f.height(), barcode->encodeMode(), quint64(barcode->horAlignment()),
                barcode->textFlag(), barcode->hidenText(), qint32(std::trunc(barcode->minCodeWidth())),
                qint32(std::trunc(barcode->minCodeHeight())));
            ctx.painter.restore();
        }
        if (!drawn)
            drawErrorPicture(ctx, QStringLiteral("barcodeErr"));
    });
}

void CodeShapeElementDrawings::drawQRCode(ElementDrawContext &ctx)
{
    auto *code = qobject_cast<WdQRCode *>(&ctx.element);
    if (!code)
        return;
    // The 2D code has no free-angle turn: it is drawn straight into the framed area.
    const QString payload = code->drawContent();
    const QRectF f = framedArea(ctx);
    bool drawn = false;
    if (!payload.isEmpty()) {
        // Covers pass no colour, so the code is drawn black. Other passes use the roll's colour
        // when one parses.
        const std::optional<QColor> color = ctx.isCover ? std::optional<QColor>() : rollContentColor(ctx.label);
        // The minimum size is in millimetres with 0.1 added, then turned into pass pixels. For
        // example, a minimum width of 20 at dpiScale 8 gives 160.8. Smoothing is kept off (crisp)
        // during printing passes.
        drawn = Code2DDrawing::drawQRCodeWithText(ctx.painter, payload, f.x(), f.y(), f.width(), f.height(),
                                                  (code->minCodeWidth() + 0.1) * ctx.dpiScale,
                                                  (code->minCodeHeight() + 0.1) * ctx.dpiScale,
                                                  code->encodingType(), ctx.isCover, color, ctx.printing,
                                                  printPage(ctx));
    }
    if (!drawn)
        drawErrorPicture(ctx, QStringLiteral("qrcodeErr"));
}

void CodeShapeElementDrawings::drawLine(ElementDrawContext &ctx)
{
    auto *line = qobject_cast<WdLine *>(&ctx.element);
    if (!line)
        return;
    // frame starts as the line's own colour; fill is set only on a printer pass.
    const bool anti = antiColorPreference();
    std::optional<QString> frame = line->borderColor();
    std::optional<QString> fill;
    // In an image that is not a cover, a non-empty frame colour other than FG is first made FG,
    // then exchanged with the paper. With FG #000000 and BG #ffffff, a red frame becomes #000000
    // and then #ffffff. An empty string matches neither colour and gives no frame.
    if (ctx.imageMode && !ctx.isCover && anti) {
        if (frame && !frame->isEmpty() && frame->compare(ctx.fg, Qt::CaseInsensitive) != 0)
            frame = ctx.fg;
        frame = ctx.antiColor(frame);
    }
    // A printing, non-preview pass with anti-colour draws a black block with a white line over it,
    // whatever the earlier steps chose.
    if (ctx.printing && !LabelReads::preview(ctx.label) && anti) {
        frame = QStringLiteral("#ffffff");
        fill = QStringLiteral("#000000");
    }
    const QRectF f = framedArea(ctx);
    // The fill is a filled rectangle of the framed area, drawn before the line so the line lands
    // on top.
    if (anti && hasColor(fill))
        ctx.surface.drawRectangleWithX(f.x(), f.y(), f.width(), f.height(), 1.0, 0, true, *fill);
    // Without a valid frame colour nothing else is drawn, so only the fill block (if any) remains.
    if (!hasColor(frame))
        return;
    ctx.surface.drawLineWithX(f.x(), f.y(), f.width(), f.height(), line->lineWidth() * ctx.dpiScale,
                              line->rectangleType(), line->lineType(), *frame, printPage(ctx));
}

void CodeShapeElementDrawings::drawShape(ElementDrawContext &ctx)
{
    auto *shape = qobject_cast<WdRectangle *>(&ctx.element);
    if (!shape)
        return;
    ctx.painter.save();
    // The clip keeps thick outlines and fills inside the element's rectangle; the painter state is
    // restored at the end.
    ctx.painter.setClipRect(QRectF(ctx.x, ctx.y, ctx.w, ctx.h), Qt::IntersectClip);

    const bool anti = antiColorPreference();
    const bool imageNotCover = ctx.imageMode && !ctx.isCover;
    std::optional<QString> frame = shape->borderColor();
    std::optional<QString> fill = shape->fillColor();
    std::optional<QString> inverted;
    // In an image that is not a cover, the whole area becomes the paper's foreground colour
    // (antiColor of BG gives FG), the shape's own fill is dropped, and the outline is recoloured
    // as for lines.
    if (imageNotCover && anti) {
        inverted = ctx.antiColor(ctx.bg);
        fill.reset();
        if (frame && !frame->isEmpty() && frame->compare(ctx.fg, Qt::CaseInsensitive) != 0)
            frame = ctx.fg;
        frame = ctx.antiColor(frame);
    }
    // On a printing, non-preview pass that is not a cover, the area is painted black and the
    // shape's outline and fill are white.
    if (ctx.printing && !LabelReads::preview(ctx.label) && anti && !ctx.isCover) {
        frame = QStringLiteral("#ffffff");
        fill = QStringLiteral("#ffffff");
        inverted = QStringLiteral("#000000");
    }
    const QRectF f = framedArea(ctx);
    // The inverted background is painted only in image, non-cover passes, under both the fill and
    // the outline.
    if (imageNotCover && anti && hasColor(inverted))
        ctx.surface.drawRectangleWithX(f.x(), f.y(), f.width(), f.height(), 1.0, 0, true, *inverted);

    const double L = shape->lineWidth() * ctx.dpiScale;
    const qint64 dash = shape->lineType();
    const qint64 kind = shape->rectangleType();
    // rectangleType 0–5 selects circle, rectangle, round rectangle (radius 5), equilateral
    // triangle, right-angled triangle or diamond; any other value draws nothing.
    auto draw = [&](const QRectF &r, bool filled, const QString &color) {
        AtBitmapHelper &s = ctx.surface;
        switch (kind) {
        case 0:
            s.drawCircleWithX(r.x(), r.y(), r.width(), r.height(), L, dash, filled, color);
            break;
        case 1:
            s.drawRectangleWithX(r.x(), r.y(), r.width(), r.height(), L, dash, filled, color);
            break;
        case 2:
            s.drawRoundRectangleWithX(r.x(), r.y(), r.width(), r.height(), L, dash, 5, filled, color);
            break;
        case 3:
            s.drawEquilateralTriangleWithX(r.x(), r.y(), r.width(), r.height(), L, dash, filled, color);
            break;
        case 4:
            s.drawRightAngledTriangleWithX(r.x(), r.y(), r.width(), r.height(), L, dash, filled, color);
            break;
        case 5:
            s.drawDiamondWithX(r.x(), r.y(), r.width(), r.height(), L, dash, filled, color);
            break;
        default:
            break;
        }
    };
    // The fill is skipped when bgAlpha is zero. Its area is inset by the line width so it sits
    // inside the outline. For example, f = (10.5, 10.5, 39, 39) with L = 2 gives (12.5, 12.5, 35,
    // 35). Triangles and the diamond use their own insets.
    if (shape->bgAlpha() != 0 && hasColor(fill)) {
        QRectF area;
        switch (kind) {
        case 3:
            area = QRectF(f.x() + 1.5 * L, f.y() + 1.5 * L, f.width() - 3 * L, f.height() - 2 * L);
            break;
        case 4:
            area = QRectF(f.x() + L, f.y() + 2 * L, f.width() - 3 * L, f.height() - 3 * L);
            break;
        case 5:
            area = QRectF(ctx.x + 1 + L, ctx.y + 1 + L, ctx.w - 2 - 2 * L, ctx.h - 2 - 2 * L);
            break;
        default:
            area = QRectF(f.x() + L, f.y() + L, f.width() - 2 * L, f.height() - 2 * L);
            break;
        }
        draw(area, true, *fill);
    }
    // The outline is drawn after the fill so it covers the fill's edge.
    if (hasColor(frame))
        draw(f, false, *frame);
    ctx.painter.restore();
}

void CodeShapeElementDrawings::drawBorder(ElementDrawContext &ctx)
{
    auto *border = qobject_cast<WdBorderObject *>(&ctx.element);
    if (!border)
        return;
    ctx.painter.save();
    ctx.painter.setClipRect(QRectF(ctx.x, ctx.y, ctx.w, ctx.h), Qt::IntersectClip);
    const QRectF f = framedArea(ctx);
    const double printerDPI = double(LabelReads::lastPrinterDPI());
    // A picture pixel covers as many millimetres in 300 dpi images as on screen.
    const double unit = LabelReads::isPrinting(ctx.label) && printerDPI > 0 ? 300.0 / printerDPI : 1.0;
    BorderArtworkDrawing::drawBorderObjWithX(ctx.painter, f.x(), f.y(), f.width(), f.height(), border->type(),
                                             border->isAttachLabelEdge(), border->borderPoints(), border->scale(),
                                             border->content(), unit);
    ctx.painter.restore();
}

void CodeShapeElementDrawings::registerDrawings(ElementDrawRegistry &registry)
{
    // Each call passes a class-type bit and replaces any drawing already held for that bit; the
    // replaced drawing that is returned goes unused.
    registry.registerDrawing(ClassType::Barcode, &drawBarcode);
    registry.registerDrawing(ClassType::QRCode, &drawQRCode);
    registry.registerDrawing(ClassType::Line, &drawLine);
    registry.registerDrawing(ClassType::Shape, &drawShape);
    registry.registerDrawing(ClassType::Border, &drawBorder);
}
