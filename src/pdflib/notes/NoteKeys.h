#pragma once

#include <QLatin1String>

// The keys of a note's property map (Note::properties, Note::withProperties).
// Values are plain JSON-able values: texts, numbers, lists. Geometry is in
// page space (bottom-up points); points of lines and paths are relative to
// the origin of the bounds.
namespace NoteKey {

// Text: one of the NoteType texts (util/NoteTypes.h).
inline constexpr QLatin1String kType("type");
// [x, y, width, height]: the bottom-left corner and the size, not negative.
inline constexpr QLatin1String kBounds("bounds");
// Text: the contents.
inline constexpr QLatin1String kContents("contents");
// Colours are [red, green, blue, alpha], each 0–1; absent is no colour.
inline constexpr QLatin1String kColor("color");
// The border: width (absent means no border), style (0 solid, 1 dashed,
// 2 beveled, 3 inset, 4 underline) and dash lengths (a list of numbers).
inline constexpr QLatin1String kLineWidth("lineWidth");
inline constexpr QLatin1String kBorderStyle("borderStyle");
inline constexpr QLatin1String kDashPattern("dashPattern");
// Text: ISO 8601 with the offset from UTC.
inline constexpr QLatin1String kModificationDate("modificationDate");
// Text.
inline constexpr QLatin1String kUserName("userName");

// Circles, squares and lines.
inline constexpr QLatin1String kInteriorColor("interiorColor");

// Free text: font family and size in points, font colour, alignment
// (0 left, 1 right, 2 centred).
inline constexpr QLatin1String kFontName("fontName");
inline constexpr QLatin1String kFontSize("fontSize");
inline constexpr QLatin1String kFontColor("fontColor");
inline constexpr QLatin1String kAlignment("alignment");

// Lines: [x, y] end points and the line endings (0 none, 1 square,
// 2 circle, 3 diamond, 4 open arrow, 5 closed arrow).
inline constexpr QLatin1String kStartPoint("startPoint");
inline constexpr QLatin1String kEndPoint("endPoint");
inline constexpr QLatin1String kStartLineStyle("startLineStyle");
inline constexpr QLatin1String kEndLineStyle("endLineStyle");

// Ink: a list of paths, each a flat list of elements as triples
// (kind, x, y): kind 0 move, 1 line, 2 the first control point of a curve,
// 3 the curve's second control point and its end point (two triples).
inline constexpr QLatin1String kPaths("paths");

// The names undo observes for a line's end points (read and written as
// kStartPoint and kEndPoint).
inline constexpr QLatin1String kObservedStartPoint("observedStartPoint");
inline constexpr QLatin1String kObservedEndPoint("observedEndPoint");

// Markup: [x, y] points relative to the bounds' origin, four to a line.
inline constexpr QLatin1String kQuadrilateralPoints("quadrilateralPoints");
// Text and anchored notes: the icon (0 comment, 1 key, 2 note, 3 help,
// 4 new paragraph, 5 paragraph, 6 insert).
inline constexpr QLatin1String kIconType("iconType");
// Anchored notes: the rich text as HTML.
inline constexpr QLatin1String kText("text");

// Read from FDF and PDF files: the index of the note's page (whoever makes
// a note of the map puts it on that page).
inline constexpr QLatin1String kPageIndex("pageIndex");

} // namespace NoteKey
