#pragma once

#include <QString>
#include <QStringList>

// Runs a command-line tool to completion and returns what it printed,
// standard output and standard error together in the order written.
class NSTaskHelper
{
public:
    // Blocks the calling thread until the tool has ended, so callers on the
    // GUI thread hand it to a worker. A tool that cannot be started, exits
    // with a status other than 0 or outlives `timeoutMs` (killed then) gives
    // "test error"; output that is not UTF-8 gives an empty text. The tool is
    // started directly with its argument list, never through a shell.
    static QString runTaskWithLaunchPath(const QString &launchPath, const QStringList &arguments,
                                         int timeoutMs = 10000);

    static constexpr const char *kFailure = "test error";
};
