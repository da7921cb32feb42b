#pragma once

#include "document/WdRectObject.h"

#include <memory>
#include <optional>

class DzXMLElement;

// The straight-line element: a stroke of a width, dash pattern (`lineType`)
// and colour inside the element's rectangle. `rectangleType` places it:
// 6 horizontal through the middle, 7 vertical through the middle,
// 8 upper-right to lower-left, 9 upper-left to lower-right; any other code
// draws nothing (the shape's codes 0 to 5 share the property name).
//
// Observed keys (besides the bases'): "lineType", "lineWidth",
// "rectangleType", "borderColor".
class WdLine : public WdRectObject {
    Q_OBJECT
    Q_PROPERTY(int contentType READ contentType WRITE setContentType)
    Q_PROPERTY(qint64 rectangleType READ rectangleType WRITE setRectangleType)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth)
    Q_PROPERTY(std::optional<QString> borderColor READ borderColor WRITE setBorderColor)
public:
    enum Direction { Horizontal = 6, Vertical = 7, RisingDiagonal = 8, FallingDiagonal = 9 };

    // Selects the plain base defaults instead of a new line's (readers).
    struct BaseInit {};

    // A new line: horizontal, solid, black, 2 pt wide.
    explicit WdLine(QObject *parent = nullptr);
    explicit WdLine(BaseInit, QObject *parent = nullptr);
    ~WdLine() override;

    // A line with the given settings; a width of 0, no colour or a code of 0
    // take the new line's defaults.
    static std::shared_ptr<WdLine> initWithLineWidth(double lineWidth, qint64 lineType,
                                                     const std::optional<QString> &borderColor,
                                                     qint64 rectangleType);

    // A line is never bound to data: always 0, whatever was stored.
    int contentType() const { return 0; }
    void setContentType(int v);
    qint64 rectangleType() const { return m_rectangleType; }
    void setRectangleType(qint64 v);
    // Stroke width, mm.
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double v);
    // The stroke colour; the edited label's roll colour while it knows one.
    std::optional<QString> borderColor() const;
    void setBorderColor(const std::optional<QString> &v);
    const std::optional<QString> &getOrginalBorderColor() const { return m_borderColor; }

    // A line can be made as thin as its stroke.
    double minWidth() const override { return m_lineWidth; }
    double minHeight() const override { return m_lineWidth; }
    // A 15 mm square at the printable origin, smaller on small labels.
    void resetRect() override;

    // A copy 1 mm right and down (where it stays printable), without groupID.
    std::shared_ptr<WdLine> copy() const;

    // The "Line" record of the element.
    std::shared_ptr<Records::Record> info() const override;
    // Reads a "Line" element of a label file into a new element.
    static std::shared_ptr<WdLine> initWithElement(const DzXMLElement &element);
    static std::shared_ptr<WdLine> initWithElement(const DzXMLElement &element, bool isWindowsLabel,
                                                   const QString &version);

    void initClassTypeAndAddObserver() override;

    static const QStringList &observedKeys();

private:
    void readElement(const DzXMLElement &element);

    int m_contentType = 0;
    qint64 m_rectangleType = 0;
    double m_lineWidth = 0;
    std::optional<QString> m_borderColor;
};

using WdLinePtr = std::shared_ptr<WdLine>;
