/*
 * Declares the shape settings as Q_PROPERTYs on a WdObject. Each has an inline getter and a setter
 * defined in SLRectangle.cpp, so it can be read and written by name as well as through the typed
 * accessors. Both colors are optional strings, and after construction they hold hex values such as
 * "#000000".
 */
#pragma once
#include "document/WdObject.h"

#include <optional>

// The shape panel's settings for new shapes.
class SLRectangle : public WdObject {
    Q_OBJECT
    Q_PROPERTY(qint64 rectangleType READ rectangleType WRITE setRectangleType)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth)
    Q_PROPERTY(std::optional<QString> borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(std::optional<QString> fillColor READ fillColor WRITE setFillColor)
    Q_PROPERTY(int bgAlpha READ bgAlpha WRITE setBgAlpha)
    Q_PROPERTY(qint64 lineType READ lineType WRITE setLineType)
    Q_PROPERTY(int orientation READ orientation WRITE setOrientation)
public:
    // Kind and outline width from the preferences, black outline, white fill.
    SLRectangle();
    ~SLRectangle() override;

    // Shape kind.
    qint64 rectangleType() const { return m_rectangleType; }
    void setRectangleType(qint64 v);
    // Outline width, mm.
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double v);
    const std::optional<QString> &borderColor() const { return m_borderColor; }
    void setBorderColor(const std::optional<QString> &v);
    const std::optional<QString> &fillColor() const { return m_fillColor; }
    void setFillColor(const std::optional<QString> &v);
    // Starts at 0, as do lineType and orientation. The constructor writes none of the three.
    int bgAlpha() const { return m_bgAlpha; }
    void setBgAlpha(int v);
    qint64 lineType() const { return m_lineType; }
    void setLineType(qint64 v);
    // Degrees.
    int orientation() const { return m_orientation; }
    void setOrientation(int v);

private:
    // These defaults hold until the constructor body runs. The body then replaces the kind, the
    // width and both colors.
    qint64 m_rectangleType = 0;
    double m_lineWidth = 0;
    std::optional<QString> m_borderColor;
    std::optional<QString> m_fillColor;
    int m_bgAlpha = 0;
    qint64 m_lineType = 0;
    int m_orientation = 0;
};
