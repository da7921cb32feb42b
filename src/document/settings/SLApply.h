#pragma once

#include <QString>

class SLText;
class SLBarcode;
class SLQRCode;
class SLRectangle;
class SLLine;
class SLTable;
class SLBorder;
class SLCounter;
class SLTime;
class WdText;
class WdBarcode;
class WdQRCode;
class WdRectangle;
class WdLine;
class WdTable;
class WdBorderObject;
class WdCounter;
class WdTime;

// What the element factory copies from a panel's settings into a new
// element, after the element's own initialiser and before the label adopts
// it. Whether the edited label has a spreadsheet decides the data binding.
namespace SLApply {

// The text part that counters, date/time and address elements share with
// texts: wrapping and sizing, spacing, colours, frame, font, alignment,
// orientation, dash code, style flags and the inverted-colour flag.
void textPart(const SLText &settings, WdText &element);
// A new text: the text part plus content, stretching, paragraph indent;
// oldContent and textDataFormat become the content, or "Label" without one.
void text(const SLText &settings, WdText &element);
// A new counter: the text part, then each numbering text that is set, then
// the three show flags; counts from the element's own numbering
// (contentType 1). A page count below the edited label's current record
// takes the label back to that record.
void counter(const SLCounter &settings, WdCounter &element);
// A new date/time element: the text part, the offsets that are not 0, the
// patterns and affixes that are set, the display flags and the custom
// pattern; then its shown text is worked out.
void time(const SLTime &settings, WdTime &element);
void barcode(const SLBarcode &settings, WdBarcode &element);
// A new 2D code; one of date or time content without a pattern of its own
// takes the one the format menus show, so it never encodes nothing.
void qrCode(const SLQRCode &settings, WdQRCode &element);
// The patterns the date and time format menus show: their current entries,
// or their first entries when no menu was built yet.
QString defaultDatePattern();
QString defaultTimePattern();
// Not the fill flag (bgAlpha): a new shape is never filled by the panel's choice.
void shape(const SLRectangle &settings, WdRectangle &element);
void line(const SLLine &settings, WdLine &element);
// Counts, lines and their colour and dash code, the row-height and
// column-width lists ("%.2f" entries) in both their committed and drawn
// forms, then the cells.
void table(const SLTable &settings, WdTable &element);
// Orientation and the attachment flag; an attached border covers the whole
// drawn label of the edited label.
void border(const SLBorder &settings, WdBorderObject &element);

} // namespace SLApply
