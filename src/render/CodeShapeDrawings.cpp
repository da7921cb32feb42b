#include "render/ElementDrawing.h"

// Registers the drawings of 1D barcodes, 2D codes, lines, shapes and border artwork.
// Until they are drawn here those elements draw nothing.
void registerCodeAndShapeDrawings(ElementDrawRegistry &)
{
}
