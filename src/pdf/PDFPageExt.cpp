/*
 * Renders pictures of a page: thumbnails with an optional drop shadow and highlights, fixed-width
 * images, and unsmoothed bitmaps used to find where content lies. thumbnailGeometry fixes the
 * picture and page rectangles, which the internal thumbnail uses to render a BoxDrawing from
 * drawingForBox; the public overloads differ only in their defaults for box, shadow radius and
 * highlights. The foreground functions render a bitmap, pass it to BitmapImageRep::foregroundRect,
 * scale the pixel rectangle back to points and grow it by the user's margins. The page-space
 * variant is stored in the file's page state, and noteAnnotationChange may drop it. The affine
 * transforms map page space into a rotated box.
 */
#include "pdf/PDFPageExt.h"

#include "util/AttributedStringExt.h"
#include "util/Shadow.h"
#include "pdf/BitmapImageRep.h"
#include "pdf/PageBoxes.h"
#include "pdf/PageCache.h"
#include "platform/UserDefaults.h"

#include <QBuffer>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace PDFPage {
namespace {

// Largest side of the foreground search picture: a huge media box must not
// ask for gigabytes.
constexpr double kBitmapMaxSide = 4096;

bool usable(double v)
{
    // Infinity passes v > 0, hence the finiteness test.
    return std::isfinite(v) && v > 0;
}

} // namespace

ThumbnailGeometry thumbnailGeometry(QSizeF box, double size, double shadowBlurRadius)
{
    const double r = usable(shadowBlurRadius) ? shadowBlurRadius : 0;
    const double W = std::max(box.width(), 0.0), H = std::max(box.height(), 0.0);
    ThumbnailGeometry g;
    double iw, ih;
    if (size > 0) {
        if (W == 0 && H == 0) {
            iw = ih = size; // nothing to show: an empty picture of the size
        } else if (H > W) {
            ih = size;
            // Only the inner part, without the shadow margin, keeps the box's ratio: a 612×792 box
            // at size 128 with radius 4 gives ih 128 and iw round(120 × 612 / 792 + 8) = 101.
            iw = std::round((size - 2 * r) * W / H + 2 * r);
        } else {
            iw = size;
            ih = std::round((size - 2 * r) * H / W + 2 * r);
        }
        // A side of no length gives no ratio and is left out.
        const double sx = W > 0 ? (iw - 2 * r) / W : -1, sy = H > 0 ? (ih - 2 * r) / H : -1;
        // The larger ratio wins: in the example above sx = 93 / 612 ≈ 0.152 and sy = 120 / 792 ≈
        // 0.1515, so scale ≈ 0.152.
        g.scale = std::max({sx, sy, 0.0});
    } else {
        iw = W + 2 * r;
        ih = H + 2 * r;
        g.scale = 1;
    }
    g.image = QSize(int(std::max(iw, 0.0)), int(std::max(ih, 0.0)));
    g.page = QRectF(0, 0, g.image.width(), g.image.height());
    if (r > 0)
        g.page = g.page.adjusted(r, r, -r, -r).translated(0, -std::ceil(0.75 * r));
    return g;
}

namespace {

// Images inside the page are drawn without smoothing unless the user
// default "SKInterpolationQuality" (the interpolation less one) asks for
// some: unset reads as 0, which is none.
PdfPage::Aliasing pictureAliasing()
{
    // Adding 1 makes an unset key (read as 0) equal 1, the only value that gives
    // Aliasing::Pictures.
    const qint64 interpolation = UserDefaults::standard().integerForKey(QStringLiteral("SKInterpolationQuality")) + 1;
    return interpolation == 1 ? PdfPage::Aliasing::Pictures : PdfPage::Aliasing::None;
}

// `drawn` shows `boxCode` (nothing is drawn of a box without area); `page`
// is the page the highlights are told of.
QImage thumbnail(const BoxDrawing &drawn, const PdfPage &page, PdfBox boxCode, double size, double shadowBlurRadius,
                 const QList<std::shared_ptr<Highlight>> &highlights)
{
    if (page.isNull())
        return {};
    const QSizeF box = drawn.size;
    const double r = usable(shadowBlurRadius) ? shadowBlurRadius : 0;
    const PdfPage::Aliasing aliasing = pictureAliasing();
    // Bounded: a size from a broken label or a huge page must not allocate
    // without limit.
    const double longest = size > 0 ? size : std::max(box.width(), box.height()) + 2 * r;
    // The test is written as a negated <= so that a NaN side also falls back to kMaxSide.
    if (!(longest <= PdfPage::kMaxSide))
        size = PdfPage::kMaxSide;
    const ThumbnailGeometry g = thumbnailGeometry(box, size, r);
    // With size 0, an empty box and no shadow, the geometry is 0×0 and no picture is made.
    if (g.image.isEmpty())
        return {};
    const QRect pageRect = g.page.toRect();
    QImage out;
    if (r == 0) {
        // Without a shadow the picture is opaque; a drawing with no page is plain white.
        if (drawn.page.isNull()) {
            out = QImage(g.image, QImage::Format_RGB32);
            out.fill(Qt::white);
        } else {
            out = drawn.page.render(g.image, PdfPage::Background::White, aliasing);
        }
        if (out.isNull())
            return {};
    } else {
        // With a shadow the picture must stay transparent outside the paper, so the page is
        // rendered on transparency and laid over a white fill of g.page.
        out = QImage(g.image, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        QPainterPath paper;
        paper.addRect(g.page);
        const QRectF all(QPointF(0, 0), QSizeF(g.image));
        QPainter painter(&out);
        // The shadow is cast from the paper rectangle and shifted down by the same ceil(0.75 × r)
        // that the page was raised by.
        painter.drawImage(all, Shadow::image(paper, all, 1, 0, 0.5, r, QPointF(0, std::ceil(0.75 * r))));
        painter.fillRect(g.page, Qt::white);
        const QImage picture = drawn.page.render(pageRect.size(), PdfPage::Background::Transparent, aliasing);
        if (!picture.isNull())
            painter.drawImage(g.page.topLeft(), picture);
    }
    if (!highlights.isEmpty() && box.width() > 0 && box.height() > 0) {
        QPainter painter(&out);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(g.page.topLeft());
        // This maps the box's points to the page rectangle's pixels, so highlights draw in box
        // coordinates; the area test above keeps these divisions from being by zero.
        painter.scale(g.page.width() / box.width(), g.page.height() / box.height());
        for (const auto &h : highlights) {
            if (h) {
                // save and restore keep one highlight's pen, brush or transform changes from
                // reaching the next.
                painter.save();
                h->drawForPage(painter, page, boxCode, true);
                painter.restore();
            }
        }
    }
    return out;
}

} // namespace

QImage thumbnailWithSize(const PdfPage &page, double size, double shadowBlurRadius,
                         const QList<std::shared_ptr<Highlight>> &highlights)
{
    return thumbnailWithSize(page, size, PdfBox::Crop, shadowBlurRadius, highlights);
}

QImage thumbnailWithSize(const PdfPage &page, double size, PdfBox box, double shadowBlurRadius,
                         const QList<std::shared_ptr<Highlight>> &highlights)
{
    return thumbnail(drawingForBox(page, box), page, box, size, shadowBlurRadius, highlights);
}

QImage thumbnailWithSize(const PdfPage &page, double size, PdfBox box)
{
    // Size 128 gives a radius of 4; sizes under 16 round to 0, which means no shadow.
    return thumbnailWithSize(page, size, box, std::round(size / 32));
}

QByteArray pictureFormat()
{
    return AttributedString::attachmentFormat();
}

ThumbnailAttachment thumbnailAttachmentWithSize(const PdfPage &page, double size)
{
    const QImage image = thumbnailWithSize(page, size, PdfBox::Crop);
    if (image.isNull())
        return {};
    ThumbnailAttachment attachment;
    attachment.fileName = QStringLiteral("page_%1.%2").arg(page.pageIndex() + 1).arg(QLatin1String(pictureFormat()));
    QBuffer buffer(&attachment.data);
    buffer.open(QIODevice::WriteOnly);
    // The buffer writes straight into attachment.data; a failed save returns an empty attachment
    // instead of a partial one.
    if (!image.save(&buffer, pictureFormat().constData()))
        return {};
    return attachment;
}

QImage thumbnailWithSize(const PdfPage &page, double size)
{
    return thumbnailWithSize(page, size, std::round(size / 32));
}

QImage imageWithWidth(const PdfPage &page, int pixelWidth)
{
    const QSizeF box = page.size();
    if (page.isNull() || pixelWidth <= 0 || !usable(box.width()) || !usable(box.height()))
        return {};
    const int width = std::min(pixelWidth, PdfPage::kMaxSide);
    // A 612×792 page at 300 pixels wide is round(388.2) = 388 high; the clamp keeps very wide
    // pages at least 1 pixel high.
    const double h = std::round(width * box.height() / box.width());
    return page.render(QSize(width, int(std::clamp(h, 1.0, double(PdfPage::kMaxSide)))));
}

QImage newBitmapImageRepForBox(const PdfPage &page)
{
    const QSizeF box = page.size();
    if (page.isNull() || !usable(box.width()) || !usable(box.height()))
        return {};
    // The picture is never scaled up: an 8192×4096 box gives scale 0.5 and a 4096×2048 picture,
    // while boxes up to 4096 points stay at one pixel a point.
    const double scale = std::min(1.0, kBitmapMaxSide / std::max(box.width(), box.height()));
    const QSize pixels(int(box.width() * scale), int(box.height() * scale));
    return page.render(pixels, PdfPage::Background::Transparent, true);
}

namespace {

// `r` grown by the margins, then kept inside `bounds` (an empty rectangle
// stays where it is; QRectF::intersected would drop it).
QRectF grownInside(const QRectF &r, double mw, double mh, const QRectF &bounds)
{
    const double left = r.left() - mw, right = r.right() + mw;
    const double top = r.top() - mh, bottom = r.bottom() + mh;
    // Negative margins can turn the rectangle inside out; that, and a rectangle wholly outside
    // bounds, both give a null QRectF at the origin.
    if (right < left || bottom < top)
        return {};
    const QPointF low(std::max(left, bounds.left()), std::max(top, bounds.top()));
    const QPointF high(std::min(right, bounds.right()), std::min(bottom, bounds.bottom()));
    if (high.x() < low.x() || high.y() < low.y())
        return {};
    return QRectF(low, high);
}

double marginWidth()
{
    return UserDefaults::standard().doubleForKey(QStringLiteral("SKAutoCropBoxMarginWidth"));
}

double marginHeight()
{
    return UserDefaults::standard().doubleForKey(QStringLiteral("SKAutoCropBoxMarginHeight"));
}

} // namespace

QRectF foregroundBox(const PdfPage &page)
{
    const QSizeF box = page.size();
    const QImage bitmap = newBitmapImageRepForBox(page);
    QRectF r(QPointF(0, 0), box);
    if (!bitmap.isNull()) {
        const QRect found = BitmapImageRep::foregroundRect(bitmap);
        if (found.isEmpty()) {
            // A page without content shrinks to a zero-sized rectangle at the rounded centre,
            // which grownInside then grows by the margins.
            r = QRectF(std::round(box.width() / 2), std::round(box.height() / 2), 0, 0);
        } else {
            // The picture may be smaller than the box when the box is huge.
            const double sx = box.width() / bitmap.width(), sy = box.height() / bitmap.height();
            // With a box 8192 points wide, the 4096-pixel picture gives sx = 2, so pixel column
            // 100 becomes point 200.
            r = QRectF(found.x() * sx, found.y() * sy, found.width() * sx, found.height() * sy);
        }
    }
    return grownInside(r, marginWidth(), marginHeight(), QRectF(QPointF(0, 0), box));
}

QImage newBitmapImageRepForBox(const PdfPage &page, PdfBox box)
{
    const BoxDrawing drawing = drawingForBox(page, box);
    const QSizeF shown = drawing.size;
    if (drawing.page.isNull() || !usable(shown.width()) || !usable(shown.height()))
        return {};
    const double scale = std::min(1.0, kBitmapMaxSide / std::max(shown.width(), shown.height()));
    const QImage picture = drawing.page.render(QSize(int(shown.width() * scale), int(shown.height() * scale)),
                                               PdfPage::Background::Transparent, PdfPage::Aliasing::All);
    const int rotation = intrinsicRotation(page);
    if (picture.isNull() || rotation == 0)
        return picture;
    return picture.transformed(QTransform().rotate(-rotation));
}

QRectF foregroundBoxInPageSpace(const PdfPage &page)
{
    if (page.isNull())
        return {};
    // The computed box is kept in the page state's foregroundBox, which noteAnnotationChange below
    // may clear.
    return cached<QRectF>(page, &PdfFile::PageState::foregroundBox, [&] {
        const QRectF media = boundsForBox(page, PdfBox::Media);
        const QImage bitmap = newBitmapImageRepForBox(page, PdfBox::Media);
        QRectF r = media;
        if (!bitmap.isNull()) {
            const QRect found = BitmapImageRep::foregroundRect(bitmap);
            if (found.isEmpty()) {
                r = QRectF(std::round(media.center().x()), std::round(media.center().y()), 0, 0);
            } else {
                // Pixel rows run down, page space up; the picture may be
                // scaled down from a huge box.
                const double sx = media.width() / bitmap.width(), sy = media.height() / bitmap.height();
                // Rows are flipped: in a 792-pixel-high picture of a 792-point box at y 0, rows
                // 100..199 (bottom() 199) start at 792 - 199 - 1 = 592 and run to 692, 100 points
                // below the box's top.
                r = QRectF(media.x() + found.x() * sx, media.y() + (bitmap.height() - found.bottom() - 1) * sy,
                           found.width() * sx, found.height() * sy);
            }
        }
        return grownInside(r, marginWidth(), marginHeight(), media);
    });
}

void noteAnnotationChange(const PdfPage &page, const QRectF &bounds)
{
    if (page.isNull() || !page.file())
        return;
    page.file()->withPageState(page.pageIndex(), [&](PdfFile::PageState &s) {
        if (s.foregroundBox && !s.foregroundBox->contains(bounds))
            s.foregroundBox.reset();
    });
}

QTransform affineTransformForBox(const QRectF &box, int rotation)
{
    const double x = box.x(), y = box.y(), w = box.width(), h = box.height();
    QTransform t;
    t.rotate(-rotation);
    switch (rotation) {
    case 0:
        // Qt applies this translation before the rotation, moving the corner at (x, y) to the
        // origin: at rotation 0, box (10, 20, 100, 200) maps (10, 20) to (0, 0).
        t.translate(-x, -y);
        break;
    case 90:
        // For 90 degrees the corner (x + w, y) goes to the origin, which keeps every point of the
        // box at non-negative coordinates after the -90 degree turn.
        t.translate(-(x + w), -y);
        break;
    case 180:
        t.translate(-(x + w), -(y + h));
        break;
    case 270:
        t.translate(-x, -(y + h));
        break;
    // Rotations other than these four are turned but not translated.
    default:
        break;
    }
    return t;
}

QTransform affineTransformForBox(const PdfPage &page, PdfBox box)
{
    return affineTransformForBox(boundsForBox(page, box), intrinsicRotation(page));
}

} // namespace PDFPage
