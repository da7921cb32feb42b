/*
 * Builds line settings with direction 6, a width of 2 points converted to millimetres and black
 * colour. Each property gets a setter that notifies by name.
 */
#include "document/settings/SLLine.h"

#include "context/MenuHelper.h"

SLLine::SLLine()
{
    setRectangleType(6);
    setLineWidth(MenuHelper::shared().ToMMFromPoint(2));
    setBorderColor(QStringLiteral("#000000"));
}

SLLine::~SLLine() = default;

void SLLine::setRectangleType(qint64 v) { setAndNotify(m_rectangleType, v, QStringLiteral("rectangleType")); }
void SLLine::setLineWidth(double v) { setAndNotify(m_lineWidth, v, QStringLiteral("lineWidth")); }
void SLLine::setBorderColor(const std::optional<QString> &v) { setAndNotify(m_borderColor, v, QStringLiteral("borderColor")); }
// The dash code is not set by the constructor, so it stays 0 unless a setter changes it.
void SLLine::setLineType(qint64 v) { setAndNotify(m_lineType, v, QStringLiteral("lineType")); }
