#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>

class QObject;
class QPainter;
class QPainterPath;
class WdDrawLabel;

// The drawing surface of one label: the painter of the current pass, the
// pass's zoom scale and pixels per millimetre, and the shape and line
// primitives every element drawing goes through.
//
// A pass starts with startDrawImageWithScale (screen, zoomed) or
// startDrawImageWithWidth (image, 1 pixel per unit) and lasts while the
// caller keeps the painter alive; the painter is not owned. Coordinates are
// label pixels of the pass, origin top left, y downwards. Line width, colours
// and dash pattern are painter state: a primitive that does not set one draws
// with what the previous one left (dash lengths stay in user units when the
// width changes, as on the platform this program was designed against).
//
// The label the surface belongs to answers the printing flag and the roll
// colours; a surface without one asks the edited label (main thread only).
class AtBitmapHelper {
public:
    AtBitmapHelper();
    explicit AtBitmapHelper(bool usingOldFont);
    ~AtBitmapHelper();
    AtBitmapHelper(const AtBitmapHelper &) = delete;
    AtBitmapHelper &operator=(const AtBitmapHelper &) = delete;

    static std::unique_ptr<AtBitmapHelper> init() { return std::make_unique<AtBitmapHelper>(); }
    static std::unique_ptr<AtBitmapHelper> initUsingOldFont(bool usingOldFont)
    {
        return std::make_unique<AtBitmapHelper>(usingOldFont);
    }

    // The label whose flags and roll colours the primitives read.
    WdDrawLabel *ownerLabel() const { return m_ownerLabel; }
    void setOwnerLabel(WdDrawLabel *label) { m_ownerLabel = label; }

    // Screen pass: painter of the view, zoom scale, resolution of the label.
    // Translates to the edited label's canvas position (not for outlines) and
    // scales by the zoom.
    void startDrawImageWithScale(QPainter *painter, double scale, int dpi, QObject *labelView,
                                 bool isDrawOutline);
    // Image pass: size in millimetres; fills the label rectangle with the
    // paper colour (the roll's stock colour when the label has a roll record).
    QPainter *startDrawImageWithWidth(QPainter *painter, double width, double height, int dpi);
    // Set while the image already is that paper everywhere (a reused page
    // buffer): the image pass then lays no paper of its own.
    void setPaperLaid(bool laid) { m_paperLaid = laid; }

    QPainter *context() const { return m_context; }
    void setContext(QPainter *painter) { m_context = painter; }
    bool isOutlineView() const { return m_isOutlineView; }
    void setIsOutlineView(bool v) { m_isOutlineView = v; }
    double scale() const { return m_scale; }
    double dpiScale() const { return m_dpiScale; }
    double textScale() const { return m_textScale; }
    QObject *labelView() const { return m_labelView.data(); }
    bool usingOldFont() const { return m_usingOldFont; }
    bool isChangeFontSize() const { return m_isChangeFontSize; }
    void setIsChangeFontSize(bool v) { m_isChangeFontSize = v; }

    // The image fitted into the box, proportions kept, centred; nothing for a null image.
    void drawImage(const QImage &image, double x, double y, double width, double height);
    void drawCircleWithX(double x, double y, double width, double height, double lineWidth,
                         qint64 dashLineType, bool isFilled, const QString &borderColor);
    void drawRoundRectangleWithX(double x, double y, double width, double height, double lineWidth,
                                 qint64 dashLineType, double radius, bool isFilled, const QString &borderColor);
    void drawEquilateralTriangleWithX(double x, double y, double width, double height, double lineWidth,
                                      qint64 dashLineType, bool isFilled, const QString &borderColor);
    void drawRightAngledTriangleWithX(double x, double y, double width, double height, double lineWidth,
                                      qint64 dashLineType, bool isFilled, const QString &borderColor);
    void drawDiamondWithX(double x, double y, double width, double height, double lineWidth,
                          qint64 dashLineType, bool isFilled, const QString &borderColor);
    void drawRectangleWithX(double x, double y, double width, double height, double lineWidth,
                            qint64 dashLineType, bool isFilled, const QString &color);
    // Line kinds: 6 horizontal, 7 vertical, 8 rising, 9 falling; others draw nothing.
    // `wholeDots` (print pages): a horizontal or vertical line's edges and
    // ends land on whole device pixels, at least one pixel thick, drawn
    // without antialiasing; the element's own sizes are left as they are.
    void drawLineWithX(double x, double y, double width, double height, double lineWidth,
                       qint64 rectangleType, qint64 dashLineType, const QString &borderColor,
                       bool wholeDots = false);
    // A frame half a pixel in; leaves the dash solid afterwards.
    void drawBorderWithXPixel(double x, double y, double width, double height, const QColor &color,
                              double lineWidth, qint64 dashLineType);
    // The label's frame line: an ellipse for shape codes 2 and 3, else a rectangle.
    void drawLabelBorderWithXPixel(double x, double y, double width, double height, double lineWidth,
                                   qint64 dashLineType, const QString &color, qint64 masksToBoundsType);
    void drawSelectedRangeWithXPixel(double x, double y, double width, double height, double lineWidth);
    // A guide line dashed 3 on 3 off (not scaled in images); the dash stays set.
    void drawDashLineWithX(double x, double y, double width, double height, bool isVer, const QColor &color);
    void drawDashLineWithX(double x, double y, double width, double height, bool isVer);
    void drawBackgroundWithXPixel(double x, double y, double width, double height, const QColor &color);
    // Sets the dash of the painter's pen from a dash type code; unknown codes
    // leave it as it is.
    void drawLineType(qint64 type);

    static double lineAdjustOffset() { return 0; }
    static QImage printedImage();

    // The dash lengths of a type code in label pixels at 100 dpi (empty for
    // solid); nullopt for an unknown code.
    static std::optional<QList<double>> dashLengths(qint64 type);

private:
    // The stroke band of a straight line (painter coordinates) drawn on whole
    // device pixels with the current pen; its dashes keep their length.
    void strokeOnDots(const QRectF &stroke, bool horizontal);
    bool labelIsPrinting() const;
    void setStrokeAndFill(const QColor &color, std::optional<double> lineWidth);
    void setPenWidthKeepingDash(double width);
    void setDashInUserUnits(const QList<double> &lengths);
    void finishClosedShape(const QPainterPath &path, qint64 dashLineType, bool isFilled);

    WdDrawLabel *m_ownerLabel = nullptr;
    QPainter *m_context = nullptr;
    double m_scale = 0;
    double m_dpiScale = 0;
    double m_textScale = 0;
    QPointer<QObject> m_labelView;
    bool m_isOutlineView = false;
    bool m_usingOldFont = false;
    bool m_isChangeFontSize = false;
    bool m_paperLaid = false;
};
