#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

// Whole-file writes that either complete or leave the previous file untouched.
// The bytes go to a new file beside the target; every write, the flush to the
// disk and the close are checked before it is renamed over the target. A
// failure reports the system's reason ("No space left on device").
namespace AtomicFile {

// Creates missing parent folders; returns false (with the reason) on any failure.
bool write(const QString &path, const QByteArray &data, QString *error = nullptr);

// The points a write passes, in order: the new file open, all data handed to
// it, flushed to the disk, and renamed over the target.
enum class Step { Opened, Written, Flushed, Committed };
// Called at each point with the target path, on the writing thread; only
// tests set one, to stop a write at a known point.
using StepObserver = std::function<void(Step, const QString &path)>;
void setStepObserver(StepObserver observer);

// The same in pieces, for files written as they come (downloads, long
// documents). Nothing is visible at the path until commit() succeeds; a writer
// destroyed without a commit leaves the old file as it was.
class Writer {
public:
    // `makeFolders`: missing parent folders are created; otherwise a missing
    // folder fails the open.
    explicit Writer(const QString &path, bool makeFolders = false);
    ~Writer();
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    bool open();
    bool append(const QByteArray &bytes) { return append(bytes.constData(), bytes.size()); }
    bool append(const char *data, qint64 size);
    // Flushes to the disk and renames over the target.
    bool commit();
    // Drops the new bytes; the target is not touched.
    void discard();

    bool isOpen() const { return m_fd >= 0; }
    // The reason of the first failure, in the system's words.
    QString errorString() const { return m_error; }

private:
    bool fail(const QString &reason);

    QString m_path;
    QString m_temporary;
    QString m_error;
    int m_fd = -1;
    bool m_failed = false;
    bool m_makeFolders = false;
};

// A Writer as a write-only device, for writers that want one (images, PDF,
// data streams). A failed write fails the device; commit() says whether the
// whole file arrived.
class Device : public QIODevice {
public:
    explicit Device(const QString &path);
    ~Device() override;

    bool open(OpenMode mode = WriteOnly) override;
    bool commit();
    void discard();
    QString reason() const { return m_writer.errorString(); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override;

private:
    Writer m_writer;
};

} // namespace AtomicFile
