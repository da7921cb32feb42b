#pragma once

#include "label/WdLabel.h"
#include "document/WdRectObject.h"
#include "document/KVPaperInfo.h"
#include "context/MenuHelper.h"
#include "printer/Product.h"
#include "render/ElementDrawing.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <memory>

namespace RenderTest {

inline std::unique_ptr<WdLabel> makeLabel(double widthMM, double heightMM, bool horizontal = false,
                                          qint64 masksToBoundsType = 0)
{
    auto label = WdLabel::initWithName(QStringLiteral("L"), QStringLiteral("S"), widthMM, heightMM,
                                       masksToBoundsType, 0, horizontal);
    return label;
}

// A plain rectangle element of a kind (class-type bit), created, at a place in mm.
inline std::shared_ptr<WdRectObject> addBox(WdLabel &label, double x, double y, double w, double h,
                                            quint32 kindBit, float orientation = 0)
{
    auto e = std::make_shared<WdRectObject>();
    const WdRectPtr r = WdRect::rectWithX(x, y, w, h);
    e->setRect(r);
    e->setTranRect(r);
    e->setOrientation(orientation);
    e->setOldOrientation(orientation);
    label.addChild(e, true);
    e->setClassType(e->classType() | kindBit);
    e->setIsCreated(true);
    return e;
}

inline std::shared_ptr<Product> printer(const QString &name, const QString &printingMode,
                                        const std::optional<QString> &invalidPrint = std::nullopt)
{
    auto p = std::make_shared<Product>();
    p->setProductName(name);
    p->setPrintingMode(printingMode);
    p->setInvalidPrint(invalidPrint);
    return p;
}

// Replaces the drawing of a kind for one test and puts the previous one back.
class ScopedDrawing {
public:
    ScopedDrawing(quint32 bit, ElementDrawFunction draw)
        : m_bit(bit), m_previous(ElementDrawRegistry::shared().registerDrawing(bit, std::move(draw)))
    {
    }
    ~ScopedDrawing() { ElementDrawRegistry::shared().registerDrawing(m_bit, m_previous); }

private:
    quint32 m_bit;
    ElementDrawFunction m_previous;
};

// A drawing that fills the element's frame black.
inline ElementDrawFunction fillBlack()
{
    return [](ElementDrawContext &ctx) { ctx.painter.fillRect(QRectF(ctx.x, ctx.y, ctx.w, ctx.h), Qt::black); };
}

inline bool isDark(const QImage &image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.alpha() > 128 && c.lightness() < 64;
}

// The first dark pixel in a row, or -1.
inline int firstDarkX(const QImage &image, int y)
{
    for (int x = 0; x < image.width(); ++x) {
        if (isDark(image, x, y))
            return x;
    }
    return -1;
}

inline int firstDarkY(const QImage &image, int x)
{
    for (int y = 0; y < image.height(); ++y) {
        if (isDark(image, x, y))
            return y;
    }
    return -1;
}

// Resets the app context a test changed.
struct AppContextGuard {
    AppContextGuard() = default;
    ~AppContextGuard()
    {
        MenuHelper::shared().setConnectDevice(nullptr);
        MenuHelper::shared().setEditLabel(nullptr);
    }
};

} // namespace RenderTest
