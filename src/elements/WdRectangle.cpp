/*
 * Holds the rectangle shape element. A new rectangle takes its type and line width from the
 * configuration, while a rectangle read from a label file starts bare (`BaseInit`) and
 * `readElement` fills it from the file's child elements. Each setter notifies under the same key
 * that `observedKeys` lists, so a change to any of them redraws the shape. `info` turns the
 * element back into a `Records::Rectangle` for saving, and `copy` makes an independent element.
 */
#include "elements/WdRectangle.h"

#include "elements/ShapeRecordFields.h"

#include "document/ObservedKeys.h"
#include "document/file/DzXMLElement.h"
#include "document/file/Rectangle.h"
#include "context/WdConfigHelper.h"
#include "elements/GraphicElementHelper.h"

WdRectangle::WdRectangle(QObject *parent)
    : WdRectObject(parent)
{
    // A new rectangle gets a black border, a white fill and a `bgAlpha` of 0.
    setRectangleType(WdConfigHelper::defaultRectangleType());
    setLineWidth(WdConfigHelper::defaultRectangleLineWidth());
    setBorderColor(QStringLiteral("#000000"));
    setFillColor(QStringLiteral("#ffffff"));
    setBgAlpha(0);
}

// Sets no defaults, so any value missing from a file keeps the member's own initial value.
WdRectangle::WdRectangle(BaseInit, QObject *parent)
    : WdRectObject(parent)
{
}

WdRectangle::~WdRectangle() = default;

const QStringList &WdRectangle::observedKeys()
{
    static const QStringList keys{QStringLiteral("lineWidth"), QStringLiteral("borderColor"),
                                  QStringLiteral("fillColor"), QStringLiteral("bgAlpha"),
                                  QStringLiteral("rectangleType")};
    return keys;
}

void WdRectangle::setRectangleType(qint64 v) { setAndNotify(m_rectangleType, v, QStringLiteral("rectangleType")); }
void WdRectangle::setLineWidth(double v) { setAndNotify(m_lineWidth, v, QStringLiteral("lineWidth")); }
void WdRectangle::setBorderColor(const std::optional<QString> &v) { setAndNotify(m_borderColor, v, QStringLiteral("borderColor")); }
void WdRectangle::setFillColor(const std::optional<QString> &v) { setAndNotify(m_fillColor, v, QStringLiteral("fillColor")); }
void WdRectangle::setBgAlpha(int v) { setAndNotify(m_bgAlpha, v, QStringLiteral("bgAlpha")); }

// A roll content colour, when the helper gives one, overrides the stored border colour for every
// reader of this getter.
std::optional<QString> WdRectangle::borderColor() const
{
    if (auto roll = GraphicElementHelper::rollContentColor())
        return roll;
    return m_borderColor;
}

std::shared_ptr<WdRectangle> WdRectangle::copy() const
{
    auto c = std::make_shared<WdRectangle>();
    GraphicElementHelper::copyPlacement(*this, *c);
    c->setRectangleType(m_rectangleType);
    c->setLineWidth(m_lineWidth);
    // Goes through the getter, so a roll colour in effect becomes the copy's stored border colour.
    c->setBorderColor(borderColor());
    c->setFillColor(m_fillColor);
    c->setBgAlpha(m_bgAlpha);
    c->setLineType(lineType());
    return c;
}

std::shared_ptr<Records::Record> WdRectangle::info() const
{
    auto r = std::make_shared<Records::Rectangle>();
    r->lockMovement = Records::lockYesNo(isLocked());
    r->orientation = Records::degrees(orientation());
    // An element without a box saves a default `WdRect`.
    WdRect box = rect() ? *rect() : WdRect();
    // For a quarter turn the saved box is converted by `quarterTurned`, which `readElement` undoes
    // on load.
    if (GraphicElementHelper::isQuarterTurn(orientation()))
        box = GraphicElementHelper::quarterTurned(box.x(), box.y(), box.width(), box.height());
    r->x = Records::dec3(box.x());
    r->y = Records::dec3(box.y());
    r->width = Records::dec3(box.width());
    r->height = Records::dec3(box.height());
    r->rectangleType = m_rectangleType;
    r->lineType = lineType();
    r->lineWidth = Records::dec3(m_lineWidth);
    r->fillColor = m_fillColor;
    r->bgAlpha = m_bgAlpha;
    r->borderColor = m_borderColor; // the stored colour, never the roll's
    r->groupID = groupID();
    return r;
}

std::shared_ptr<WdRectangle> WdRectangle::initWithElement(const DzXMLElement &element)
{
    auto shape = std::make_shared<WdRectangle>(BaseInit{});
    shape->readElement(element);
    return shape;
}

std::shared_ptr<WdRectangle> WdRectangle::initWithElement(const DzXMLElement &element, bool, const QString &)
{
    return initWithElement(element);
}

void WdRectangle::readElement(const DzXMLElement &element)
{
    double x = 0, y = 0, w = 0, h = 0;
    element.forEachChild([&](const QString &name, const std::optional<QString> &text) {
        // Shared shape fields get the first chance at each child; of the rest, only position,
        // size, fill and alpha are read and any other name is ignored.
        if (ShapeRecordFields::read(*this, name, text))
            return;
        if (name == u"x")
            x = Records::floatOf(text);
        else if (name == u"y")
            y = Records::floatOf(text);
        else if (name == u"width")
            w = Records::floatOf(text);
        else if (name == u"height")
            h = Records::floatOf(text);
        else if (name == u"fillColor")
            setFillColor(text);
        else if (name == u"bgAlpha")
            setBgAlpha(Records::intOf(text));
    });
    setIsCreated(true);
    // A zero width or height (including a missing one) becomes 15 mm.
    const double fullW = w == 0 ? 15.0 : w;
    const double fullH = h == 0 ? 15.0 : h;
    // The turn uses the sizes as read, before the 15 mm stand-in.
    const WdRectPtr r = GraphicElementHelper::isQuarterTurn(orientation())
                            ? WdRect::rectWithX(x + w / 2 - h / 2, y + h / 2 - w / 2, fullH, fullW)
                            : WdRect::rectWithX(x, y, fullW, fullH);
    setRect(r);
    // `rect` and `tranRect` share one pointer, so hit tests treat them as equal from the start.
    setTranRect(r);
    // Each rectangle read without a group ID, or with an empty one, receives a fresh ID.
    if (!groupID() || groupID()->isEmpty())
        setGroupID(WdRectObject::makeGroupID());
}

void WdRectangle::initClassTypeAndAddObserver()
{
    WdRectObject::initClassTypeAndAddObserver();
    setClassType(classType() | ClassType::Shape);
    // Built once, on first use, from the base rectangle keys plus this class's keys.
    static const QSet<QString> keys = ObservedKeys::joined(ObservedKeys::rect(), observedKeys());
    addObserversForKeyPaths(keys);
}
