/*
 * Turns picture and PDF page elements into pixels on the element's surface. drawImage asks
 * effectiveAntiColor whether the picture is inverted and pictureForPass for the variant of the
 * current pass, then, inside the element's free-angle drawing, paints the block behind an inverted
 * picture, the picture and the frame. drawPDF does the same with pictureForPage and shows a
 * placeholder on the canvas when no page picture could be made.
 */
#include "render/PictureDrawings.h"

#include "document/WdPDF.h"
#include "util/ImageFactory.h"
#include "context/WdConfigHelper.h"
#include "elements/WdImage.h"
#include "printer/Product.h"
#include "render/AtBitmapHelper.h"
#include "render/ElementDrawing.h"
#include "render/ImageEffects.h"
#include "document/LabelReads.h"
#include "render/raster/LLOpenCVWrapper.h"
#include "util/ColorExt.h"
#include "util/StringExt.h"

#include <QPainter>

namespace PictureDrawings {

namespace {

// Logo pictures take the colours of the label being drawn while it is.
struct LogoColorScope {
    // The destructor resets the pointer to null, so every return of pictureForPass, early ones
    // included, leaves no label set.
    explicit LogoColorScope(const WdDrawLabel &label) { Image::setLogoColorLabel(&label); }
    ~LogoColorScope() { Image::setLogoColorLabel(nullptr); }
};

// The element decodes its own content; the loaders keep the variants.
QImage loadContent(const WdImage &image, const QString &content, const QString &folder, qint64 effect, bool anti,
                   bool logo, bool retOrig)
{
    // Handed to both loaders as the way to decode the element's own picture; it captures the
    // element by reference.
    const auto decode = [&image] { return image.picture(); };
    // Base64 content is decoded without the folder or the retOrig flag; anything else is a name
    // looked up in the folder.
    if (WdImage::isBase64Content(content))
        return Image::imageWithBase64String(content, effect, anti, logo, decode);
    return Image::imageWithName(content, folder, effect, anti, logo, retOrig, decode);
}

void drawFrame(const ElementDrawContext &ctx, bool display, const std::optional<QString> &color, double height,
               qint64 lineType)
{
    if (!display)
        return;
    // The line width is the border height times the pixels per millimetre: a height of 0.5 at a
    // dpiScale of 8 gives 4 pixels.
    ctx.surface.drawBorderWithXPixel(ctx.x, ctx.y, ctx.w, ctx.h, Color::colorWithHex(color.value_or(QString())),
                                     height * ctx.dpiScale, lineType);
}

} // namespace

bool effectiveAntiColor(const ElementDrawContext &ctx, const WdImage &image)
{
    if (ctx.isCover || !ctx.imageMode)
        return image.antiColor();
    // A logo with its flag off prints inverted while the preference is on, and a picture that is
    // not a logo never does.
    return image.isLogoType() && WdConfigHelper::isAntiColor() != image.antiColor();
}

bool shouldDitherFor(const Product *printer)
{
    if (WdConfigHelper::defaultPrintQuality() == QStringLiteral("文本"))
        return false;
    return printer && printer->deviceIsConnected() && printer->isBLEMode() && printer->instructionType().has_value();
}

QImage pictureForPass(const ElementDrawContext &ctx, const WdImage &image)
{
    const QString content = image.content().value_or(QString());
    if (content.isEmpty())
        return QImage();
    const QString folder = labelFolder(ctx.label);
    const bool anti = effectiveAntiColor(ctx, image);
    LogoColorScope scope(ctx.label);
    // Preview is tested first, so a preview pass never takes the print branch even where
    // isPrinting is set too.
    if (LabelReads::preview(ctx.label))
        return loadContent(image, content, folder, image.imageEffect(), anti, image.isLogoType(), false);
    if (LabelReads::isPrinting(ctx.label)) {
        // Print loads without logo colouring and with retOrig set, then makes its own grey and
        // dithered variants.
        QImage picture = loadContent(image, content, folder, image.imageEffect(), anti, false, true);
        if (picture.isNull())
            return picture;
        if (anti)
            picture = Image::covertToGrayScale(picture); // white on the black block
        // Logos are never dithered; a null dithering result leaves the undithered picture.
        if (!image.isLogoType() && shouldDitherFor(ditherPrinter(ctx.label).get())) {
            // Dithering works on paper: transparent parts are white.
            const QImage dithered = LLOpenCVWrapper::stuckiDithering(Image::flattenedOnWhite(picture));
            if (!dithered.isNull())
                picture = dithered;
        }
        return picture;
    }
    return loadContent(image, content, folder, image.imageEffect(), image.antiColor(), image.isLogoType(), false);
}

void drawImage(ElementDrawContext &ctx)
{
    auto *image = qobject_cast<WdImage *>(&ctx.element);
    if (!image)
        return;
    // The same decision pictureForPass made; here it only chooses whether the block is painted.
    const bool anti = effectiveAntiColor(ctx, *image);
    const QImage picture = pictureForPass(ctx, *image);
    ctx.drawWithFreeAngle([&] {
        // Half a pixel in and one pixel smaller: an element at x 10 with width 100 draws from 10.5
        // with width 99.
        const double fx = ctx.x + 0.5, fy = ctx.y + 0.5, fw = ctx.w - 1, fh = ctx.h - 1;
        if (anti) {
            // Real printing paints the block pure black; preview and canvas paint it in the ink
            // colour.
            const QString block = ctx.printing && !LabelReads::preview(ctx.label) ? QStringLiteral("#000000") : ctx.fg;
            ctx.surface.drawRectangleWithX(fx, fy, fw, fh, 1.0, 0, true, block);
        }
        ctx.surface.drawImage(picture, fx, fy, fw, fh);
        drawFrame(ctx, image->borderDisplay(), image->borderColor(), image->borderHeight(), image->lineType());
    });
}

QImage pictureForPage(const ElementDrawContext &ctx, const WdPDF &page)
{
    if (page.isHidden())
        return QImage();
    const QString content = page.content().value_or(QString());
    const bool base64 = WdImage::isBase64Content(content);
    QImage picture;
    // Tries in order: base64 content, else a PNG of that name in the PDF temp folder; a style
    // image replaces either; when still nothing, the plain name in the label's folder.
    if (base64) {
        picture = Image::imageWithBase64String(content, 0, page.antiColor(), false);
    } else if (!content.isEmpty()) {
        picture = Image::imageWithName(String::pathAddExtension(content, QStringLiteral("png")),
                                       String::fullDocumentPath(QStringLiteral("PdfTempImagePath")), 0, false,
                                       false, false);
    }
    if (!page.styleImage().isNull())
        picture = page.styleImage();
    if (!base64 && picture.isNull() && !content.isEmpty())
        picture = Image::imageWithName(content, labelFolder(ctx.label), 0, page.antiColor(), false, false);
    if (page.antiColor())
        picture = Image::covertToGrayScale(picture);
    return picture;
}

void drawPDF(ElementDrawContext &ctx)
{
    auto *page = qobject_cast<WdPDF *>(&ctx.element);
    if (!page || page->isHidden())
        return;
    const QImage picture = pictureForPage(ctx, *page);
    // The placeholder is drawn only on the canvas; in print and image mode a null picture goes to
    // drawImage as is.
    if (picture.isNull() && !ctx.printing && !ctx.imageMode) {
        // On the canvas a page that could not be drawn says so, as the PDF editor does.
        Image::drawPdfPagePlaceholder(ctx.painter, QRectF(ctx.x + 0.5, ctx.y + 0.5, ctx.w - 1, ctx.h - 1));
    } else {
        ctx.surface.drawImage(picture, ctx.x + 0.5, ctx.y + 0.5, ctx.w - 1, ctx.h - 1);
    }
    drawFrame(ctx, page->borderDisplay(), page->borderColor(), page->borderHeight(), page->lineType());
}

} // namespace PictureDrawings
