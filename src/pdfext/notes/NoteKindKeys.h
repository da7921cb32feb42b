#pragma once

#include <QLatin1String>
#include <QSizeF>

// Keys of the markup, text and anchored notes' property maps, beside the
// shared ones of NoteKeys.h.
namespace NoteKey {

// Read from FDF and PDF files: the index of the note's page (a note made
// from the map is put on that page by its caller).
inline constexpr QLatin1String kPageIndex("pageIndex");

// Markup: [x, y] points relative to the bounds' origin, four to a line.
inline constexpr QLatin1String kQuadrilateralPoints("quadrilateralPoints");
// Text and anchored notes: the icon (0 comment, 1 key, 2 note, 3 help,
// 4 new paragraph, 5 paragraph, 6 insert).
inline constexpr QLatin1String kIconType("iconType");
// Anchored notes: the rich text as HTML.
inline constexpr QLatin1String kText("text");

} // namespace NoteKey

// The size of a new anchored (icon) note.
inline constexpr QSizeF kNoteSize{16.0, 16.0};
