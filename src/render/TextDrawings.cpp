#include "document/WdObject.h"
#include "render/ElementDrawing.h"
#include "render/TextElementDrawing.h"

// Text, counter, date/time and address elements share one drawing.
void registerTextDrawings(ElementDrawRegistry &registry)
{
    registry.registerDrawing(ClassType::Text, &TextElementDrawing::draw);
}
