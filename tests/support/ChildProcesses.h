#pragma once

#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QStringList>
#include <unistd.h>

// The processes this test program started that still exist (zombies
// too), by process id, with their names.
inline QList<QPair<qint64, QString>> childProcessList()
{
    QList<QPair<qint64, QString>> children;
    const QByteArray self = QByteArray::number(qint64(::getpid()));
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces and brackets.
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        const QList<QByteArray> rest = line.mid(close + 2).split(' ');
        if (close > 0 && rest.size() > 1 && rest[1] == self)
            children.append({pid.toLongLong(),
                             QString::fromUtf8(line.mid(line.indexOf('(') + 1, close - line.indexOf('(') - 1))});
    }
    return children;
}

// Their names.
inline QStringList childProcesses()
{
    QStringList names;
    for (const auto &child : childProcessList())
        names << child.second;
    return names;
}
