/*
 * Gives new shapes their first settings and sends each write through WdObject's setAndNotify,
 * using the property's own name.
 */
#include "document/settings/SLRectangle.h"

#include "context/WdConfigHelper.h"

SLRectangle::SLRectangle()
{
    // The kind and outline width are read from WdConfigHelper every time an SLRectangle is built,
    // so a changed preference reaches the next one. bgAlpha, lineType and orientation are not set
    // here and stay 0.
    setRectangleType(WdConfigHelper::defaultRectangleType());
    setLineWidth(WdConfigHelper::defaultRectangleLineWidth());
    setBorderColor(QStringLiteral("#000000"));
    setFillColor(QStringLiteral("#ffffff"));
}

SLRectangle::~SLRectangle() = default;

void SLRectangle::setRectangleType(qint64 v) { setAndNotify(m_rectangleType, v, QStringLiteral("rectangleType")); }
void SLRectangle::setLineWidth(double v) { setAndNotify(m_lineWidth, v, QStringLiteral("lineWidth")); }
void SLRectangle::setBorderColor(const std::optional<QString> &v) { setAndNotify(m_borderColor, v, QStringLiteral("borderColor")); }
void SLRectangle::setFillColor(const std::optional<QString> &v) { setAndNotify(m_fillColor, v, QStringLiteral("fillColor")); }
void SLRectangle::setBgAlpha(int v) { setAndNotify(m_bgAlpha, v, QStringLiteral("bgAlpha")); }
void SLRectangle::setLineType(qint64 v) { setAndNotify(m_lineType, v, QStringLiteral("lineType")); }
void SLRectangle::setOrientation(int v) { setAndNotify(m_orientation, v, QStringLiteral("orientation")); }
