#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Note;

// A document's notes as an FDF file.
namespace NotesExport {

// The notes as FDF objects 1..n (each its `fdfString`), then the root
// naming them, the file (`fileName` in Latin-1, unknown characters
// replaced, parentheses escaped; empty without one) and, when exactly two
// are given, the file identifiers (hex texts). The bytes are Latin-1:
// nothing when a note's text holds a character Latin-1 does not have.
std::optional<QByteArray> notesFDFDataForFile(const QList<const Note *> &notes, const std::optional<QString> &fileName,
                                              const QStringList &fileIDStrings);

} // namespace NotesExport
