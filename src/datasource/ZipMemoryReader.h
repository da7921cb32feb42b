#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>

// Reads entries of a zip archive held in memory, never writing anything to
// disk. The archive is refused as a whole when it has too many entries or an
// entry name that points outside it (absolute, "..", drive letters,
// backslashes). Inflated bytes are counted while they are read, whatever the
// headers claim, so a zip bomb stops at the cap with an error.
class ZipMemoryReader {
public:
    struct Limits {
        int maxEntries = 10000;
        qint64 maxEntryBytes = 192LL * 1024 * 1024;
        qint64 maxTotalBytes = 320LL * 1024 * 1024;
    };

    ZipMemoryReader();
    explicit ZipMemoryReader(Limits limits);
    ~ZipMemoryReader();
    ZipMemoryReader(const ZipMemoryReader &) = delete;
    ZipMemoryReader &operator=(const ZipMemoryReader &) = delete;

    // Reads the central directory. The bytes must outlive the reader.
    bool open(const QByteArray &archive, QString *error);
    // Entry names compare without regard to case, as the package format asks.
    bool contains(const QString &name) const;
    // Inflates an entry chunk by chunk into the sink; a sink answering false
    // stops the read (the error is then the sink's).
    bool stream(const QString &name, const std::function<bool(const char *data, int size)> &sink, QString *error);
    bool read(const QString &name, QByteArray *out, QString *error);

    static bool isSafeEntryName(const QByteArray &name);

    // The archive bytes and the read position (for the I/O callbacks).
    struct Stream;

private:
    struct Position {
        quint64 posInZipDirectory = 0;
        quint64 numOfFile = 0;
    };
    Limits m_limits;
    Stream *m_stream = nullptr;
    void *m_zip = nullptr;
    QHash<QString, Position> m_entries;
    qint64 m_inflated = 0;
};
