#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

// The annotations of a PDF file as note property maps, and notes written
// back into a file. libqpdf reads and writes; its warnings are collected,
// never printed.
namespace PdfNotes {

// The annotations of every page, in page order, as property maps with the
// page's index (NoteKey::kPageIndex): the note kinds (text annotations
// become anchored notes, as in FDF), links with their destination or address,
// and form widgets with their kind and value. Other kinds are left out.
// Nothing when libqpdf cannot read the bytes (or the password does not open
// them) or the file goes past the readers' bounds. `documentPath` is where
// the file lies, for links to files named relative to it.
std::optional<QList<QVariantMap>> notesFromPDFData(const QByteArray &pdf, const QString &documentPath = {},
                                                   const QString &password = {}, QStringList *warnings = nullptr);

// The file with its notes replaced: every annotation of a note kind (and
// its pop-up) goes, and each FDF annotation body of `notes` (a note's
// `fdfString`, which names its page) is added to the page it names. Links,
// widgets and other kinds stay. Nothing when the file cannot be read, or a
// body does not parse or names a page the file does not have.
std::optional<QByteArray> PDFDataWithNotes(const QByteArray &pdf, const QStringList &notes,
                                           const QString &password = {}, QString *error = nullptr);

// The same written to `path` through the atomic writer: the file there is
// replaced only when everything was written.
bool writeNotesToFile(const QString &path, const QByteArray &pdf, const QStringList &notes,
                      const QString &password = {}, QString *error = nullptr);

} // namespace PdfNotes
