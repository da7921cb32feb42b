#pragma once

#include "document/WdRect.h"

#include <QString>
#include <optional>

class WdRectObject;
class WdPropertyLabel;

// Rules the image, line, shape and border elements share.
namespace GraphicElementHelper {

// The print colour of the edited label's roll while it knows one; the
// colour getters of these elements answer it instead of the stored colour.
std::optional<QString> rollContentColor();

// Whether the orientation is exactly a quarter or three quarters of a turn:
// then some records store the box turned back about its centre.
bool isQuarterTurn(float orientation);
// The box turned a quarter about its centre (width and height exchanged).
WdRect quarterTurned(double x, double y, double width, double height);

// A square of `side` mm at the printable origin of the element's own label.
WdRectPtr squareAtPrintOrigin(const WdRectObject &element, double side);
// The side of a new element's square: `side` when the two sizes both exceed
// it, else the smaller of the edited label's drawn sizes less 2 mm.
double fittedSide(double side, double testWidth, double testHeight);
// The edited label, or null.
const WdPropertyLabel *editedLabel();

// What every kind's copy takes over from its source: not created, unlocked,
// the orientation, the container and group rectangles (shared), a new
// rectangle moved 1 mm right and down where it stays printable (also as
// tranRect), and the source's copy group (or its group) as oldCopyGroupID.
void copyPlacement(const WdRectObject &source, WdRectObject &copy);

} // namespace GraphicElementHelper
