#pragma once

#include <QString>

// Local files named after cloud texts. A name from a reply becomes one
// plain file name inside its folder: separators, control characters and
// NUL are replaced, "." and ".." refused, the length limited.
namespace CloudFiles {

// The plain name, or empty when nothing usable is left.
QString safeFileName(const QString &name);
// "<documents>/templateFile/<name>.kvl"; empty for an unusable name.
QString templateFilePath(const QString &templateName);
// "<documents>/Manuals/<name>.pdf"; empty for an unusable name.
QString manualFilePath(const QString &productName);
// Whether `path` lies inside `folder` once both are cleaned.
bool isInsideFolder(const QString &path, const QString &folder);
// A manual that may be opened: a ".pdf" file starting with "%PDF-".
bool isPdfFile(const QString &path);

} // namespace CloudFiles
