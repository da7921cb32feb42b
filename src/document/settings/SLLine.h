/*
 * Declares the line panel's settings as four Qt properties; SLApply::line copies all four onto a
 * new line element.
 */
#pragma once
#include "document/WdObject.h"

#include <optional>

// The line panel's settings for new lines.
class SLLine : public WdObject {
    Q_OBJECT
    Q_PROPERTY(qint64 rectangleType READ rectangleType WRITE setRectangleType)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth)
    Q_PROPERTY(std::optional<QString> borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(qint64 lineType READ lineType WRITE setLineType)
public:
    // Direction 6, 2-point black solid line.
    SLLine();
    ~SLLine() override;

    // Line direction.
    qint64 rectangleType() const { return m_rectangleType; }
    void setRectangleType(qint64 v);
    // mm.
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double v);
    // A colour text; "#000000" after construction.
    const std::optional<QString> &borderColor() const { return m_borderColor; }
    void setBorderColor(const std::optional<QString> &v);
    // Dash code copied to the element's lineType; 0 after construction.
    qint64 lineType() const { return m_lineType; }
    void setLineType(qint64 v);

private:
    // Defaults in place before the constructor's setters run.
    qint64 m_rectangleType = 0;
    double m_lineWidth = 0;
    std::optional<QString> m_borderColor;
    qint64 m_lineType = 0;
};
