/*
 * Keeps the table that maps class-type kind bits to element drawing functions, plus the context
 * helpers those drawings share. shared() builds the registry once, and registerElementDrawings
 * fills it from the three area functions. drawingFor maps an element's class-type bits to one kind
 * with kindBitFor and returns that kind's stored function. The text, time, counter and address
 * bits are folded into the Text bit both when registering and when looking up, so one drawing
 * serves all four.
 */
#include "render/ElementDrawing.h"

#include "document/WdRectObject.h"
#include "render/AtBitmapHelper.h"

#include <QPainter>
#include <array>

namespace {

// The frame's order of kinds; the text-like bits share the text drawing.
constexpr std::array<quint32, 9> kKindOrder = {
    ClassType::QRCode,  ClassType::Image, ClassType::PDF,   ClassType::Table, ClassType::Text,
    ClassType::Barcode, ClassType::Line,  ClassType::Shape, ClassType::Border,
};
constexpr quint32 kTextLikeBits = ClassType::Text | ClassType::Time | ClassType::Counter | ClassType::Address;

} // namespace

ElementDrawRegistry &ElementDrawRegistry::shared()
{
    // A static local, so it is built exactly once even with concurrent first calls, and it is
    // never deleted.
    static ElementDrawRegistry *registry = [] {
        auto *r = new ElementDrawRegistry;
        registerElementDrawings(*r);
        return r;
    }();
    return *registry;
}

ElementDrawFunction ElementDrawRegistry::registerDrawing(quint32 classTypeBit, ElementDrawFunction draw)
{
    if (classTypeBit & kTextLikeBits)
        classTypeBit = ClassType::Text;
    // previous is an empty function when nothing was registered. Passing an empty draw removes the
    // kind.
    ElementDrawFunction previous = m_drawings.value(classTypeBit);
    if (draw)
        m_drawings.insert(classTypeBit, std::move(draw));
    else
        m_drawings.remove(classTypeBit);
    return previous;
}

quint32 ElementDrawRegistry::kindBitFor(quint32 classType)
{
    // The first match in kKindOrder wins. Bits Barcode|Text give Text, because Text comes before
    // Barcode in the order.
    for (quint32 bit : kKindOrder) {
        const quint32 mask = bit == ClassType::Text ? kTextLikeBits : bit;
        if (classType & mask)
            return bit;
    }
    return 0;
}

const ElementDrawFunction *ElementDrawRegistry::drawingFor(quint32 classType) const
{
    const quint32 bit = kindBitFor(classType);
    if (!bit)
        return nullptr;
    const auto it = m_drawings.constFind(bit);
    return it == m_drawings.constEnd() ? nullptr : &it.value();
}

void registerElementDrawings(ElementDrawRegistry &registry)
{
    registerTextDrawings(registry);
    registerCodeAndShapeDrawings(registry);
    registerTablePictureDrawings(registry);
}

std::optional<QString> ElementDrawContext::antiColor(const std::optional<QString> &color) const
{
    // A missing colour is treated as BG and so yields FG.
    const QString c = color.value_or(bg);
    if (c.compare(bg, Qt::CaseInsensitive) == 0)
        return fg;
    if (c.compare(fg, Qt::CaseInsensitive) == 0)
        return bg;
    return std::nullopt;
}

void ElementDrawContext::drawWithFreeAngle(const std::function<void()> &draw) const
{
    const double angle = element.tranRotate();
    // With no turn (angle 0, or a thumbnail) draw runs under the painter as it is; otherwise the
    // painter is turned and restored around it.
    if (angle == 0 || thumbnail) {
        draw();
        return;
    }
    const QPointF c = freeAngleCenter();
    painter.save();
    painter.translate(c);
    painter.rotate(angle); // degrees; tranRotate × (π/2) / 90 radians
    painter.translate(-c);
    draw();
    painter.restore();
}
