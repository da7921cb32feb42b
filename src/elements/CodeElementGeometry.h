#pragma once

#include "document/WdRect.h"

class WdRectObject;

// Placement rules the barcode and 2D code elements share: the first
// rectangle of a new element and the position of a copy. (Both read the
// labels: defined with the label, in label/CodeElementGeometryOnLabel.cpp.)
namespace CodeElementGeometry {

// The first rectangle: boxWidth x boxHeight when the edited label's drawn
// size is larger than that in both directions, else a square of the smaller
// side less 2 mm; placed at the printable origin of the element's own label.
WdRectPtr initialRect(const WdRectObject &element, double boxWidth, double boxHeight);

// A copy's rectangle: moved 1 mm right and 1 mm down where that keeps it
// inside the printable area of the edited label (each direction alone).
WdRectPtr copyRect(const WdRect &source);

} // namespace CodeElementGeometry
