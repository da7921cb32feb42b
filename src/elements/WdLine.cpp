/*
 * Implements the straight-line element: the defaults of a new line, a factory that takes explicit
 * settings, its copy, its "Line" record and its reading. Reading hands each child first to
 * ShapeRecordFields::read, which takes the fields shared with shapes; this file handles only the
 * box fields x1, y1, w and h. The box is set once, after every child has been seen. The stroke
 * colour may be shown as the label's roll colour, while the record keeps the stored one.
 */
#include "elements/WdLine.h"

#include "elements/ShapeRecordFields.h"

#include "document/ObservedKeys.h"
#include "document/file/DzXMLElement.h"
#include "document/file/Line.h"
#include "elements/CodeElementGeometry.h"
#include "elements/GraphicElementHelper.h"
#include "context/MenuHelper.h"

namespace {

double twoPoints()
{
    // 2 pt converted to millimetres, the unit lineWidth is kept in; both the constructor and
    // initWithLineWidth use it.
    return MenuHelper::shared().ToMMFromPoint(2.0);
}

} // namespace

WdLine::WdLine(QObject *parent)
    : WdRectObject(parent)
{
    setLineType(0);
    setLineWidth(twoPoints());
    setBorderColor(QStringLiteral("#000000"));
    setRectangleType(Horizontal);
}

// Used by readers and by the factory, so only the values they set differ from the base defaults.
WdLine::WdLine(BaseInit, QObject *parent)
    : WdRectObject(parent)
{
}

WdLine::~WdLine() = default;

const QStringList &WdLine::observedKeys()
{
    static const QStringList keys{QStringLiteral("lineType"), QStringLiteral("lineWidth"),
                                  QStringLiteral("rectangleType"), QStringLiteral("borderColor")};
    return keys;
}

std::shared_ptr<WdLine> WdLine::initWithLineWidth(double lineWidth, qint64 lineType,
                                                  const std::optional<QString> &borderColor,
                                                  qint64 rectangleType)
{
    auto line = std::make_shared<WdLine>(BaseInit{});
    // A zero width, an absent colour and a rectangleType of 0 each fall back to the default. For
    // example, (0, 1, nullopt, 7) gives width 2 pt, lineType 1, colour "#000000" and a vertical
    // line.
    line->setLineWidth(lineWidth == 0 ? twoPoints() : lineWidth);
    line->setLineType(lineType);
    line->setBorderColor(borderColor ? borderColor : QStringLiteral("#000000"));
    line->setRectangleType(rectangleType == 0 ? Horizontal : rectangleType);
    return line;
}

void WdLine::setContentType(int v) { setAndNotify(m_contentType, v, QStringLiteral("contentType")); }
void WdLine::setRectangleType(qint64 v) { setAndNotify(m_rectangleType, v, QStringLiteral("rectangleType")); }
void WdLine::setLineWidth(double v) { setAndNotify(m_lineWidth, v, QStringLiteral("lineWidth")); }
void WdLine::setBorderColor(const std::optional<QString> &v) { setAndNotify(m_borderColor, v, QStringLiteral("borderColor")); }

std::optional<QString> WdLine::borderColor() const
{
    // The roll colour wins while there is one; info() writes m_borderColor instead.
    if (auto roll = GraphicElementHelper::rollContentColor())
        return roll;
    return m_borderColor;
}

void WdLine::resetRect()
{
    WdRectObject::resetRect();
    const WdRectPtr r = CodeElementGeometry::initialRect(*this, 15, 15);
    setRect(r);
    setTranRect(r);
}

std::shared_ptr<WdLine> WdLine::copy() const
{
    auto c = std::make_shared<WdLine>();
    GraphicElementHelper::copyPlacement(*this, *c);
    c->setLineType(lineType());
    c->setRectangleType(m_rectangleType);
    c->setLineWidth(m_lineWidth);
    c->setBorderColor(borderColor());
    return c;
}

std::shared_ptr<Records::Record> WdLine::info() const
{
    auto r = std::make_shared<Records::Line>();
    r->lockMovement = Records::lockFlag(isLocked());
    // The record takes orientation(), unlike the picture, which writes its final rotation.
    r->orientation = Records::degrees(orientation());
    const WdRect box = rect() ? *rect() : WdRect();
    r->x1 = Records::dec3(box.x());
    r->y1 = Records::dec3(box.y());
    r->w = Records::dec3(box.width());
    r->h = Records::dec3(box.height());
    r->rectangleType = m_rectangleType;
    r->lineType = lineType();
    r->lineWidth = m_lineWidth;
    r->borderColor = m_borderColor; // the stored colour, never the roll's
    r->groupID = groupID();
    return r;
}

std::shared_ptr<WdLine> WdLine::initWithElement(const DzXMLElement &element)
{
    auto line = std::make_shared<WdLine>(BaseInit{});
    line->readElement(element);
    return line;
}

std::shared_ptr<WdLine> WdLine::initWithElement(const DzXMLElement &element, bool, const QString &)
{
    return initWithElement(element);
}

void WdLine::readElement(const DzXMLElement &element)
{
    double x = 0, y = 0, w = 0, h = 0;
    // A field accepted by the shape reader ends here; any other name is tried as a box part and
    // ignored if it is not one.
    element.forEachChild([&](const QString &name, const std::optional<QString> &text) {
        if (ShapeRecordFields::read(*this, name, text))
            return;
        if (name == u"x1")
            x = Records::floatOf(text);
        else if (name == u"y1")
            y = Records::floatOf(text);
        else if (name == u"w")
            w = Records::floatOf(text);
        else if (name == u"h")
            h = Records::floatOf(text);
    });
    // Unlike the picture, a zero width or height is kept as read. An element with no children gets
    // no rect and stays uncreated.
    if (!element.children().isEmpty()) {
        setIsCreated(true);
        const WdRectPtr r = WdRect::rectWithX(x, y, w, h);
        setRect(r);
        setTranRect(r);
    }
    // An absent or empty group ID gets a newly made one.
    if (!groupID() || groupID()->isEmpty())
        setGroupID(WdRectObject::makeGroupID());
}

void WdLine::initClassTypeAndAddObserver()
{
    WdRectObject::initClassTypeAndAddObserver();
    setClassType(classType() | ClassType::Line);
    static const QSet<QString> keys = ObservedKeys::joined(ObservedKeys::rect(), observedKeys());
    addObserversForKeyPaths(keys);
}
