#include "render/CodeShapeElementDrawings.h"
#include "render/ElementDrawing.h"

// Registers the drawings of 1D barcodes, 2D codes, lines, shapes and border artwork.
void registerCodeAndShapeDrawings(ElementDrawRegistry &registry)
{
    CodeShapeElementDrawings::registerDrawings(registry);
}
