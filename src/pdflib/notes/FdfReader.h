#pragma once

#include <QByteArray>
#include <QList>
#include <QVariantMap>
#include <optional>

// Reads the notes of an FDF file into note property maps (NoteKeys.h).
namespace SKFDFParser {

// The files larger than this are not read.
inline constexpr qsizetype kMaxFDFBytes = 64 << 20;

// The property maps of the annotations of `data`, in file order; an
// annotation that is no note (links, widgets, anything without type, bounds
// array or page) is left out. Nothing for data of 4 bytes or less, data that
// does not parse as PDF objects (whatever its first four bytes), data
// without an "FDF" dictionary or "Annots" array, and for hostile data past
// the reader's bounds. The parser's warnings go into `warnings` when given.
std::optional<QList<QVariantMap>> noteDictionariesFromFDFData(const QByteArray &data, QStringList *warnings = nullptr);

} // namespace SKFDFParser
