#pragma once

#include <QString>

// umockdev's emulated devices only reach a process started under its
// wrapper: runs this test program again there, with `variable` set and only
// the tests of `filter`, and fails the calling test unless they pass.
void runUnderUmockdevWrapper(const char *variable, const QString &filter, int timeoutMs);
