#pragma once

#include "pdflib/notes/Note.h"

#include <QByteArray>
#include <QStringList>
#include <memory>

class QMimeData;

// Notes on the clipboard: the property map as JSON under a private type.
// Nothing is ever unarchived: the JSON is read as plain values and every
// value's shape is checked (Note::withProperties).
namespace NotePasteboard {

inline constexpr QLatin1String kNoteType("application/x-tabrino-note");
// Larger data is not read.
inline constexpr qsizetype kMaxBytes = 1024 * 1024;

QStringList readableTypesForPasteboard();
QStringList writableTypesForPasteboard();
// The note's data for the type; empty for any other type.
QByteArray pasteboardPropertyListForType(const Note &note, const QString &type);
// A new note from data of the type; nothing for another type, data over
// kMaxBytes, data that is not a JSON object or an object no note is made of.
std::unique_ptr<Note> noteWithPasteboardPropertyList(const QByteArray &data, const QString &type);

// A new clipboard item holding the note (the caller owns it).
QMimeData *newMimeData(const Note &note);
// The note an item holds; nothing when it holds none.
std::unique_ptr<Note> noteFromMimeData(const QMimeData *data);

} // namespace NotePasteboard
