#include "render/ElementDrawing.h"

// Registers the drawings of text, counter, date/time and address elements.
// Until they are drawn here those elements draw nothing.
void registerTextDrawings(ElementDrawRegistry &)
{
}
