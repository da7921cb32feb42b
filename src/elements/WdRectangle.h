#pragma once

#include "document/WdRectObject.h"

#include <memory>
#include <optional>

class DzXMLElement;

// The shape element: a figure inscribed in the element's rectangle, drawn
// as an outline of a width, dash pattern (`lineType`) and colour, filled
// with `fillColor` when `bgAlpha` is not 0. `rectangleType`: 0 ellipse,
// 1 rectangle, 2 rounded rectangle, 3 equilateral triangle (apex at the top
// middle), 4 right-angled triangle (right angle at the lower left),
// 5 diamond; any other code draws nothing.
//
// Observed keys (besides the bases'): "lineWidth", "borderColor",
// "fillColor", "bgAlpha", "rectangleType".
class WdRectangle : public WdRectObject {
    Q_OBJECT
    Q_PROPERTY(qint64 rectangleType READ rectangleType WRITE setRectangleType)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth)
    Q_PROPERTY(std::optional<QString> borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(std::optional<QString> fillColor READ fillColor WRITE setFillColor)
    Q_PROPERTY(int bgAlpha READ bgAlpha WRITE setBgAlpha)
public:
    enum Shape { Ellipse = 0, Box = 1, RoundedBox = 2, Triangle = 3, RightTriangle = 4, Diamond = 5 };

    // Selects the plain base defaults instead of a new shape's (readers).
    struct BaseInit {};

    // A new shape: code and outline width from the preferences, black
    // outline, white fill colour, not filled.
    explicit WdRectangle(QObject *parent = nullptr);
    explicit WdRectangle(BaseInit, QObject *parent = nullptr);
    ~WdRectangle() override;

    qint64 rectangleType() const { return m_rectangleType; }
    void setRectangleType(qint64 v);
    // Outline width, mm.
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double v);
    // The outline colour; the edited label's roll colour while it knows one.
    std::optional<QString> borderColor() const;
    void setBorderColor(const std::optional<QString> &v);
    const std::optional<QString> &getOrginalBorderColor() const { return m_borderColor; }
    // Always the stored colour.
    const std::optional<QString> &fillColor() const { return m_fillColor; }
    void setFillColor(const std::optional<QString> &v);
    // 0 outline only; any other value fills first.
    int bgAlpha() const { return m_bgAlpha; }
    void setBgAlpha(int v);

    // A 15 mm square at the printable origin, smaller on small labels.
    void resetRect() override;

    // A copy 1 mm right and down (where it stays printable), without groupID.
    std::shared_ptr<WdRectangle> copy() const;

    // The "Rectangle" record; a quarter-turned shape stores its unturned box.
    std::shared_ptr<Records::Record> info() const override;
    // Reads a "Rectangle" element of a label file into a new element.
    static std::shared_ptr<WdRectangle> initWithElement(const DzXMLElement &element);
    static std::shared_ptr<WdRectangle> initWithElement(const DzXMLElement &element, bool isWindowsLabel,
                                                        const QString &version);

    void initClassTypeAndAddObserver() override;

    static const QStringList &observedKeys();

private:
    void readElement(const DzXMLElement &element);

    qint64 m_rectangleType = 0;
    double m_lineWidth = 0;
    std::optional<QString> m_borderColor;
    std::optional<QString> m_fillColor;
    int m_bgAlpha = 0;
};

using WdRectanglePtr = std::shared_ptr<WdRectangle>;
