#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QVariantMap>

#include <memory>
#include <optional>

class QPainter;
class QWidget;

// A drawable graphic with bounds, fill and stroke and four corner handles,
// moved and resized inside a content area with a margin. Coordinates are those
// of the view that shows it, the top being the side of the smaller y.
class SKTGraphic : public QObject {
    Q_OBJECT
public:
    // Handle codes; only the corners are drawn and hit.
    enum Handle {
        NoHandle = 0,
        UpperLeftHandle = 1,
        UpperMiddleHandle = 2,
        UpperRightHandle = 3,
        MiddleLeftHandle = 4,
        MiddleRightHandle = 5,
        LowerLeftHandle = 6,
        LowerMiddleHandle = 7,
        LowerRightHandle = 8,
    };

    static constexpr double kHandleHitSide = 42;
    static constexpr double kDrawingOutset = 5.25;
    static constexpr double kHandleSide = 10.5;
    static constexpr double kMinSide = 2;
    static constexpr double kLeadingMargin = 2;
    static constexpr double kTrailingMargin = 4;

    explicit SKTGraphic(QObject *parent = nullptr);
    ~SKTGraphic() override;

    // A graphic of the same class with the same look and bounds.
    virtual std::unique_ptr<SKTGraphic> copy() const;

    QRectF bounds() const { return m_bounds; }
    // Every setting announces the new drawing bounds, even an unchanged one:
    // the observers treat each call as a report.
    void setBounds(const QRectF &bounds);

    double xPosition() const { return m_bounds.x(); }
    double yPosition() const { return m_bounds.y(); }
    double width() const { return m_bounds.width(); }
    double height() const { return m_bounds.height(); }
    void setXPosition(double x);
    void setYPosition(double y);
    void setWidth(double width);
    void setHeight(double height);

    bool isDrawingFill() const { return m_drawingFill; }
    void setDrawingFill(bool on);
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor &color);
    virtual bool isDrawingStroke() const { return m_drawingStroke; }
    void setDrawingStroke(bool on);
    QColor strokeColor() const { return m_strokeColor; }
    void setStrokeColor(const QColor &color);
    double strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(double width);

    virtual bool canSetDrawingFill() const { return true; }
    virtual bool canSetDrawingStroke() const { return true; }
    // Turns the fill on when needed and takes the colour.
    void setColor(const QColor &color);

    // The bounds outset by half the stroke, at least 5.25, plus 1 on width
    // and height.
    virtual QRectF drawingBounds() const;

    // The path to fill and stroke; the base class has none and draws nothing.
    virtual std::optional<QPainterPath> bezierPathForDrawing() const;
    virtual void drawContents(QPainter &painter, bool isBeingCreatedOrEdited) const;
    void drawHandles(QPainter &painter) const;
    // Corner type 0 upper left, 1 upper right, 2 lower left, 3 lower right.
    void drawHandle(QPainter &painter, const QPointF &point, int type) const;
    // The rectangle a corner picture is drawn into at device pixel ratio `dpr`.
    static QRectF handleRect(const QPointF &point, int type, double dpr = 1.0);

    bool isContentsUnderPoint(const QPointF &point) const;
    int handleUnderPoint(const QPointF &point) const;
    static bool isHandleAtPoint(const QPointF &handlePoint, const QPointF &point);

    // Moves `handle` to `point` inside a content of `contentSize`; returns
    // the handle held afterwards (mirrored when the graphic turned over).
    int resizeByMovingHandle(int handle, const QPointF &point, const QSizeF &contentSize);
    virtual void flipHorizontally() {}
    virtual void flipVertically() {}

    bool canMakeNaturalSize() const { return m_bounds.width() != m_bounds.height(); }
    void makeNaturalSize();
    // A plain graphic has no text to edit: no editing view, nothing to end.
    virtual QWidget *newEditingViewWithSuperviewBounds(const QRectF &) { return nullptr; }
    virtual void finalizeEditingView(QWidget *) {}

    // Keys whose changes an undo manager records.
    static QStringList keysForValuesToObserveForUndo();

    // The property form: "bounds" as "{{x, y}, {w, h}}", flags and width as
    // numbers, colours as "#AARRGGBB" texts.
    QVariantMap properties() const;
    // Takes each entry present and of the right kind; keeps the default for
    // anything else.
    void setProperties(const QVariantMap &properties);
    QString description() const;

    static QRectF boundsOfGraphics(const QList<SKTGraphic *> &graphics);
    static QRectF drawingBoundsOfGraphics(const QList<SKTGraphic *> &graphics);
    // Offsets each graphic, then keeps it inside the content: right and
    // bottom edges at most at size − 4, left and top at least 2 (the lower
    // limit wins).
    static void translateGraphics(const QList<SKTGraphic *> &graphics, double dx, double dy,
                                  const QSizeF &contentSize);
    static QList<QVariantMap> propertiesWithGraphics(const QList<SKTGraphic *> &graphics);
    static int creationSizingHandle() { return LowerRightHandle; }

    virtual QString className() const { return QStringLiteral("SKTGraphic"); }

signals:
    void boundsChanged(const QRectF &bounds);
    void drawingBoundsChanged(const QRectF &newDrawingBounds, const QRectF &oldDrawingBounds);
    void drawingContentsChanged();

protected:
    void copyLookTo(SKTGraphic &other) const;

private:
    QRectF m_bounds;
    bool m_drawingFill = false;
    QColor m_fillColor = Qt::white;
    bool m_drawingStroke = true;
    QColor m_strokeColor;
    double m_strokeWidth = 1.0;
};

// The text form of a rectangle, "{{x, y}, {w, h}}", and its reading; text
// that is not a rectangle reads as nothing.
QString rectToText(const QRectF &rect);
std::optional<QRectF> rectFromText(const QString &text);
