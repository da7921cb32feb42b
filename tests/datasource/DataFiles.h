#pragma once

#include "datasource/DzExcel.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Small data files written in the test's documents folder.
namespace DataFiles {

using Parts = QList<QPair<QString, QByteArray>>;

// A zip archive of the given entries (deflated), as bytes.
QByteArray zip(const Parts &entries);
// The entries plus one whose text is `head`, `spaces` blanks and `tail`,
// written in pieces (a zip bomb from a small archive).
QByteArray zipWithBlankEntry(const Parts &entries, const QString &name, const QByteArray &head, qint64 spaces,
                             const QByteArray &tail);
// An xlsx workbook: sheets named by the workbook and reached through its
// relationships; sheetXml are the <sheetData> bodies; shared strings are
// the <si> bodies. Extra parts are added as given.
struct Workbook {
    QStringList sheetNames;
    QList<QByteArray> sheetXml;
    QList<QByteArray> sharedStrings;
    QByteArray workbookExtra; // inside <workbook>, before <sheets>
    QByteArray styles;        // a whole styles part, if any
    Parts extraParts;
};
QByteArray xlsx(const Workbook &workbook);

// Writes bytes to a file named `name` in the documents folder; returns its path.
QString write(const QString &name, const QByteArray &bytes);

// Loads a file into a table, waiting for the completion on the main thread.
DzExcel load(const QString &path, int *completions = nullptr);

// Selects an interface language for a test's reasons and names, and goes
// back to the one before at the end (the tests also run under a German locale).
class LanguageScope {
public:
    explicit LanguageScope(const char *code);
    ~LanguageScope();

private:
    QString m_saved;
};

} // namespace DataFiles
