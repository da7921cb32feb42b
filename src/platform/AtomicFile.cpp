#include "platform/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace AtomicFile {

namespace {

StepObserver &stepObserver()
{
    static StepObserver observer;
    return observer;
}

void passed(Step step, const QString &path)
{
    if (const StepObserver &observer = stepObserver())
        observer(step, path);
}

} // namespace

void setStepObserver(StepObserver observer)
{
    stepObserver() = std::move(observer);
}

bool write(const QString &path, const QByteArray &data, QString *error)
{
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("empty path");
        return false;
    }
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = QStringLiteral("cannot create folder %1").arg(info.absolutePath());
        return false;
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    passed(Step::Opened, path);
    if (f.write(data) != data.size()) {
        if (error)
            *error = f.errorString();
        f.cancelWriting();
        return false;
    }
    passed(Step::Written, path);
    // QSaveFile::commit() can miss a write cut short at the final flush and
    // rename a truncated file over the good one: flush first.
    if (!f.flush()) {
        if (error)
            *error = f.errorString();
        f.cancelWriting();
        return false;
    }
    passed(Step::Flushed, path);
    if (!f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    passed(Step::Committed, path);
    return true;
}

} // namespace AtomicFile
