#pragma once

#include <QString>

// Where the program keeps its files.
namespace Paths {

// The documents folder: $TABRINO_HOME when set (tests), else the
// application's data folder. Created on first use, private to the user
// (0700): it holds every opened path, covers and spreadsheet caches.
QString documentsFolder();
// A private temporary folder of this user (mode 0700), never a fixed name
// in the shared temporary folder. Created on first use.
QString temporaryFolder();
// The user-defaults file, inside the documents folder.
QString userDefaultsFile();

// A folder that is a real folder (no link), owned by this user and closed to
// others.
bool isPrivateFolder(const QString &dir);
// Makes `dir` such a folder: created 0700 when missing, an own folder open
// to others is closed; false when it cannot be (someone else's, a link).
bool makePrivateFolder(const QString &dir);

// Tests change TABRINO_HOME between cases; this forgets the cached folders.
void resetForTesting();

} // namespace Paths
