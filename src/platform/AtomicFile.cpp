#include "platform/AtomicFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// QSaveFile is not used: in Qt 6.4 its commit() can report success over a
// file that the final flush cut short. Here every call's result is checked.

namespace {

QString systemReason(int code)
{
    char buffer[256] = {};
    // GNU strerror_r answers a pointer that need not be the buffer.
    const char *text = strerror_r(code, buffer, sizeof buffer);
    return QString::fromLocal8Bit(text ? text : buffer);
}

// The file the bytes end up in: a link is followed, as editors do, so the
// link itself stays.
QString targetOf(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString resolved = info.canonicalFilePath();
        if (!resolved.isEmpty())
            return resolved;
    }
    return info.absoluteFilePath();
}

AtomicFile::StepObserver &stepObserver()
{
    static AtomicFile::StepObserver observer;
    return observer;
}

void passed(AtomicFile::Step step, const QString &path)
{
    if (const AtomicFile::StepObserver &observer = stepObserver())
        observer(step, path);
}

// The new files this process is writing. Each is also locked (flock) from
// its creation until its rename, so a new file of a writer that died (kill -9
// during a save) is told apart by its free lock and removed at the next
// write of the same file.
QMutex g_liveLock;
QSet<QString> g_live;

bool isTemporaryName(const QString &name, const QString &prefix)
{
    if (!name.startsWith(prefix) || !name.endsWith(QLatin1StringView(".new")))
        return false;
    const QStringView middle = QStringView(name).mid(prefix.size(), name.size() - prefix.size() - 4);
    if (middle.isEmpty())
        return false;
    for (const QChar c : middle)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z')))
            return false;
    return true;
}

// Called with g_liveLock held.
void removeStaleTemporaries(const QString &target)
{
    const QFileInfo info(target);
    const QString prefix = info.fileName() + QLatin1Char('.');
    QDirIterator it(info.absolutePath(), {QStringLiteral("*.new")}, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        const QString path = it.next();
        if (g_live.contains(path) || !isTemporaryName(it.fileName(), prefix))
            continue;
        const QByteArray name = QFile::encodeName(path);
        const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        // Nobody holds its lock: its writer is gone.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(name.constData());
        ::close(fd);
    }
}

void forget(const QString &temporary)
{
    QMutexLocker lock(&g_liveLock);
    g_live.remove(temporary);
}

} // namespace

namespace AtomicFile {

void setStepObserver(StepObserver observer)
{
    stepObserver() = std::move(observer);
}

Writer::Writer(const QString &path, bool makeFolders)
    : m_path(path), m_makeFolders(makeFolders)
{
}

Writer::~Writer()
{
    discard();
}

bool Writer::fail(const QString &reason)
{
    if (!m_failed)
        m_error = reason;
    m_failed = true;
    discard();
    return false;
}

bool Writer::open()
{
    if (m_fd >= 0)
        return true;
    if (m_path.isEmpty())
        return fail(QStringLiteral("empty path"));
    m_path = targetOf(m_path);
    const QString folder = QFileInfo(m_path).absolutePath();
    if (m_makeFolders && !QDir().mkpath(folder)) {
        const int code = errno;
        return fail(code ? systemReason(code) : QStringLiteral("cannot create folder %1").arg(folder));
    }
    struct stat old {};
    const QByteArray target = QFile::encodeName(m_path);
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return fail(systemReason(EISDIR));
    {
        QMutexLocker lock(&g_liveLock);
        for (int attempt = 0; attempt < 16 && m_fd < 0; ++attempt) {
            m_temporary = m_path + QStringLiteral(".") + QString::number(QRandomGenerator::global()->generate(), 36)
                          + QStringLiteral(".new");
            // 0666 less the umask, like any new file; an existing file's mode is kept below.
            m_fd = ::open(QFile::encodeName(m_temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_fd < 0 && errno != EEXIST)
                break;
        }
        if (m_fd < 0) {
            const int code = errno;
            m_temporary.clear();
            return fail(systemReason(code));
        }
        ::flock(m_fd, LOCK_EX | LOCK_NB);
        g_live.insert(m_temporary);
        removeStaleTemporaries(m_path);
    }
    if (exists && ::fchmod(m_fd, old.st_mode & 07777) != 0)
        return fail(systemReason(errno));
    passed(Step::Opened, m_path);
    return true;
}

bool Writer::append(const char *data, qint64 size)
{
    if (m_failed)
        return false;
    if (m_fd < 0 && !open())
        return false;
    while (size > 0) {
        const ssize_t done = ::write(m_fd, data, size_t(size));
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return fail(systemReason(errno));
        }
        if (done == 0)
            return fail(systemReason(EIO));
        data += done;
        size -= done;
    }
    return true;
}

bool Writer::commit()
{
    if (m_failed)
        return false;
    if (m_fd < 0 && !open())
        return false;
    passed(Step::Written, m_path);
    // Some file systems report a full disk only here.
    if (::fsync(m_fd) != 0)
        return fail(systemReason(errno));
    passed(Step::Flushed, m_path);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(QFile::encodeName(m_temporary).constData());
        forget(std::exchange(m_temporary, QString()));
        return fail(systemReason(code));
    }
    if (::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_path).constData()) != 0) {
        const int code = errno;
        ::unlink(QFile::encodeName(m_temporary).constData());
        forget(std::exchange(m_temporary, QString()));
        return fail(systemReason(code));
    }
    forget(std::exchange(m_temporary, QString()));
    // The new name itself reaches the disk with the folder.
    const int folder = ::open(QFile::encodeName(QFileInfo(m_path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    passed(Step::Committed, m_path);
    return true;
}

void Writer::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(QFile::encodeName(m_temporary).constData());
        forget(std::exchange(m_temporary, QString()));
    }
}

Device::Device(const QString &path)
    : m_writer(path)
{
}

Device::~Device() = default;

bool Device::open(OpenMode mode)
{
    if (!(mode & WriteOnly) || (mode & ReadOnly) || !m_writer.open()) {
        setErrorString(m_writer.errorString());
        return false;
    }
    return QIODevice::open(mode | Unbuffered);
}

qint64 Device::writeData(const char *data, qint64 size)
{
    if (!m_writer.append(data, size)) {
        setErrorString(m_writer.errorString());
        return -1;
    }
    return size;
}

bool Device::commit()
{
    const bool ok = isOpen() && m_writer.commit();
    if (!ok)
        setErrorString(m_writer.errorString());
    QIODevice::close();
    return ok;
}

void Device::discard()
{
    m_writer.discard();
    QIODevice::close();
}

bool write(const QString &path, const QByteArray &data, QString *error)
{
    Writer writer(path, true);
    const bool ok = writer.open() && writer.append(data) && writer.commit();
    if (!ok && error)
        *error = writer.errorString();
    return ok;
}

} // namespace AtomicFile
