#pragma once

#include <QByteArray>
#include <QFile>

// Memory of this process from /proc (benchmarks).
namespace ProcessMemory {

// A "kB" field of /proc/self/status ("VmRSS:", "VmHWM:") in MiB; 0 when unreadable.
inline double statusMB(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Starts a new peak for "VmHWM:".
inline void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

} // namespace ProcessMemory
