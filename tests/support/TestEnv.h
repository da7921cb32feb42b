#pragma once

#include <QByteArray>
#include <QString>

namespace TestEnv {

// Points TABRINO_HOME at a private folder for this test process, so no test
// touches a real home. Called once from main().
void setUpProcessHome();
// A fresh, empty documents folder for one test (the caches that depend on
// the folder are reset too). Returns its path.
QString freshHome();
// The folder of checked-in test files.
QString dataPath(const QString &name = {});
// The bytes of a file; empty when it cannot be read.
QByteArray fileBytes(const QString &path);

} // namespace TestEnv
