#pragma once

#include "elements/AttributedText.h"

#include <QColor>
#include <QFont>
#include <QString>

// Turns a text and its element's style settings into the one styled text
// that is measured, drawn and edited (AttributedText): base font, style,
// size and name runs, whole-text style bits, kerning, paragraph style and
// the spread alignment. Builds only; never draws.
//
// Sizes are in the units of the drawing context (label pixels). A font's
// point size is stored so that Qt lays it out at exactly that many pixels
// (see setPixelSize), so measuring and drawing agree on every device.
//
// Italic, from the runs or from the whole-text bit, is the font's italic
// style everywhere (a forward slant), the same as in the in-place editor.
// Bold is the font's bold weight.
class TextStringBuilder {
public:
    // Whole-text style bits.
    enum FontStyle : quint64 { Bold = 1, Underline = 2, Italic = 4, StrikeThrough = 8 };

    // The styled text. Arguments in this order: text as shown (vertical text
    // already split one character a line), base font name, base size, style
    // bits, box width and height, horizontal alignment (0 left, 1 right,
    // 2 centre, 3 spread), vertical alignment (not used), automatic size
    // (size runs then ignored), barcode text (not used), kerning, line
    // spacing (applied when not negative), colour of the text, the run lists
    // ("style&size&name" or a style list alone), indent kind (0 none, 1 first
    // line, 2 lines after the first), indent in characters (half the size
    // each) and vertical text.
    static AttributedText stringWithString(const QString &string, const QString &fontName, double fontHeight,
                                           quint64 fontStyle, double width, double height, qint64 horAlignment,
                                           int verAlignment, bool isAutoSize, bool isDrawBardCode, double charSpace,
                                           double lineSpace, const QColor &textColor, const QString &textFormat,
                                           qint64 kvparagraphStyle, double indentWidth, bool verDisplay);
    // As above; `editedTextIsEditing` says whether the text open in the
    // editor is in edit mode (a vertical text then keeps its run positions).
    static AttributedText stringWithString(const QString &string, const QString &fontName, double fontHeight,
                                           quint64 fontStyle, double width, double height, qint64 horAlignment,
                                           int verAlignment, bool isAutoSize, bool isDrawBardCode, double charSpace,
                                           double lineSpace, const QColor &textColor, const QString &textFormat,
                                           qint64 kvparagraphStyle, double indentWidth, bool verDisplay,
                                           bool editedTextIsEditing);

    // The font of a name at a size in pixels. Names of the other platform's
    // interface fonts (".AppleSystemUIFont", "PingFang…") and names not
    // installed here give the interface font; `found` is false for the latter.
    static QFont fontNamed(const QString &name, double pixelSize, bool *found = nullptr);
    // Pixel sizes in and out of a font (stored as a point size at the
    // layout resolution).
    static void setPixelSize(QFont &font, double pixelSize);
    static double pixelSize(const QFont &font);
    static double pointSizeForPixels(double pixelSize);
    // The pixel size of the font at a position of a styled text (its base
    // font's for an empty text).
    static double pixelSizeAt(const AttributedText &text, qsizetype position);

    // Whether the first selected element of the edited label is a text in
    // edit mode (main thread; false elsewhere).
    static bool editedTextIsEditing();
};
