#pragma once

#include <QString>

// Where the program keeps its files.
namespace Paths {

// The documents folder: $TABRINO_HOME when set (tests), else the
// application's data folder. Created on first use.
QString documentsFolder();
// A private temporary folder of this user (mode 0700), never a fixed name
// in the shared temporary folder. Created on first use.
QString temporaryFolder();
// The user-defaults file, inside the documents folder.
QString userDefaultsFile();

// Tests change TABRINO_HOME between cases; this forgets the cached folders.
void resetForTesting();

} // namespace Paths
