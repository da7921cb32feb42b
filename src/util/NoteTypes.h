#pragma once

#include <QLatin1String>

// The type texts of notes: the PDF subtype names, with "Note" for anchored
// notes and "Markup" for plain markup.
namespace NoteType {

inline constexpr QLatin1String kFreeText("FreeText");
inline constexpr QLatin1String kAnchored("Note");
inline constexpr QLatin1String kText("Text");
inline constexpr QLatin1String kCircle("Circle");
inline constexpr QLatin1String kSquare("Square");
inline constexpr QLatin1String kHighlight("Highlight");
inline constexpr QLatin1String kMarkup("Markup");
inline constexpr QLatin1String kUnderline("Underline");
inline constexpr QLatin1String kStrikeOut("StrikeOut");
inline constexpr QLatin1String kLine("Line");
inline constexpr QLatin1String kInk("Ink");

} // namespace NoteType
