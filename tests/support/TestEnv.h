#pragma once

#include <QByteArray>
#include <QString>

namespace TestEnv {

// How long a wait for an event holds out at the least. A loaded machine (a
// fresh build beside the tests, a slow disk at the first start) can take many
// times what an idle one takes; the bound only ends a test that waits for
// what never comes, it never times the program.
inline constexpr int kPatienceMs = 60000;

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
