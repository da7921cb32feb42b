#pragma once

#include "RenderTestSupport.h"

#include "elements/WdText.h"
#include "render/AtBitmapHelper.h"
#include "render/ElementDrawing.h"
#include "render/TextElementDrawing.h"
#include "render/TextLayoutDrawing.h"
#include "render/TextStringBuilder.h"
#include "label/WdDrawLabel.h"

#include <QImage>
#include <QPainter>
#include <memory>

namespace TextTest {

// Fonts installed by the install script; the metrics tests rely on them.
inline QString latinFont() { return QStringLiteral("DejaVu Sans"); }
inline QString cjkFont() { return QStringLiteral("Noto Sans CJK SC"); }

inline QImage whiteImage(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The rows [top, bottom) of dark pixels in an image area; -1, -1 for none.
inline std::pair<int, int> darkRows(const QImage &image, QRect area = {})
{
    if (area.isNull())
        area = image.rect();
    int top = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (RenderTest::isDark(image, x, y)) {
                if (top < 0)
                    top = y;
                bottom = y + 1;
                break;
            }
    return {top, bottom};
}

// A text element placed on a label (mm), created, with a font and content.
inline std::shared_ptr<WdText> addText(WdLabel &label, double x, double y, double w, double h, const QString &content,
                                       double fontHeightMM = 4)
{
    auto t = std::make_shared<WdText>();
    const WdRectPtr r = WdRect::rectWithX(x, y, w, h);
    t->setRect(r);
    t->setTranRect(r);
    t->setContent(content);
    t->setFontName(latinFont());
    t->setFontHeight(fontHeightMM);
    t->setIsAutoSize(false);
    t->setBgAlpha(0);
    t->setBorderDisplay(false);
    label.addChild(t, true);
    t->setIsCreated(true);
    return t;
}

// Draws one element through the text drawing into an image, as the frame
// would for a canvas pass (dpi 100) or an image (300 dpi).
inline QImage drawElement(WdLabel &label, WdText &text, bool printing, bool preview = false)
{
    const double dpiScale = (printing ? 300.0 : 100.0) / 25.4;
    const double w = label.labelWidth() * dpiScale, h = label.labelHeight() * dpiScale;
    QImage image = whiteImage(int(std::ceil(w)), int(std::ceil(h)));
    QPainter painter(&image);
    AtBitmapHelper surface;
    surface.setContext(&painter);
    ElementDrawContext ctx{label, text, surface, painter};
    ctx.printing = printing;
    ctx.imageMode = printing;
    ctx.bg = QStringLiteral("#ffffff");
    ctx.fg = QStringLiteral("#000000");
    ctx.dpiScale = dpiScale;
    const WdRectPtr r = text.rect();
    ctx.x = r->x() * dpiScale;
    ctx.y = r->y() * dpiScale;
    ctx.w = r->width() * dpiScale;
    ctx.h = r->height() * dpiScale;
    label.setIsPrinting(printing && !preview);
    label.setPreview(preview);
    TextElementDrawing::draw(ctx);
    label.setIsPrinting(false);
    label.setPreview(false);
    return image;
}

} // namespace TextTest
