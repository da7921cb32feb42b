#pragma once

#include "materials/BorderPoint.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <optional>

class QPainter;

// Draws a border artwork from its picture and cut rectangles: a frame of
// corners and repeated runs round the box (border kind 0), or a band of two
// end caps with runs along the top and bottom (any other kind).
namespace BorderArtworkDrawing {

// One piece placed by the layout: which cut (location 0 to 7), where it
// goes, whether it is drawn vertically mirrored, and whether it comes from
// the picture turned upside down (the runs of a band).
struct PlacedPiece {
    qint64 location = 0;
    QRectF destination;
    bool mirrored = false;
    bool fromTurnedPicture = false;
};

// The pieces of a border in drawing order. unit: picture pixels per label
// pixel of the pass before the pattern scale (3 in 300 dpi images, else 1).
// Missing pieces are left out; a band whose pieces are not one of the
// accepted sets gives none.
QList<PlacedPiece> layout(double x, double y, double width, double height, qint64 frameType,
                          const QList<BorderPointPtr> &borderPoints, double scale, double unit);

// The border in the box, from the Base64 picture `content`. isAttachLabelEdge
// is not consulted: a border fitted to the label's edges arrives as a box
// that covers them. A picture that does not decode draws nothing.
void drawBorderObjWithX(QPainter &painter, double x, double y, double width, double height, qint64 frameType,
                        bool isAttachLabelEdge, const QList<BorderPointPtr> &borderPoints, double scale,
                        const std::optional<QString> &content, double unit);

// Source rectangle of a cut in the picture's own pixel rows (its cut values
// count from the picture's lower left corner).
QRectF sourceRect(const BorderPoint &point, const QSize &pictureSize);

} // namespace BorderArtworkDrawing
