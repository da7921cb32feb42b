#pragma once

#include <QString>

struct ElementDrawContext;
class WdText;

// The drawing of text, counter, date/time and address elements: colours of
// background, text and frame (paper colours, inversion, grey levels for
// printing), frame and background, run lists, the text layout, and the
// laid-out result written back into the element for the editor.
class TextElementDrawing {
public:
    static void draw(ElementDrawContext &ctx);
    // The run lists of an element ("style&size&name"); for a data-bound text
    // rebuilt for the current record of the label being drawn.
    static void runLists(const WdText &text, const ElementDrawContext &ctx, QString *textFormat,
                         QString *dataFormat);
};
