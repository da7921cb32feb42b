#include "render/ElementDrawing.h"

// Registers the drawings of tables, pictures and PDF pages.
// Until they are drawn here those elements draw nothing.
void registerTablePictureDrawings(ElementDrawRegistry &)
{
}
