#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// Reads the streams of a compound file (the container of xls workbooks and
// of encrypted xlsx packages) held in memory. Every sector number, chain and
// length is checked against the file: a chain that leaves the file, loops or
// is shorter than its stream refuses the stream, never reads past the bytes.
class CompoundFile {
public:
    static bool hasSignature(const QByteArray &bytes);

    // Reads the header, the allocation tables and the directory. The bytes
    // must outlive the reader. False with a reason (in plain words).
    bool open(const QByteArray &bytes, QString *error);

    // Names of the streams directly in the root storage.
    QStringList streamNames() const;
    bool contains(const QString &name) const { return findStream(name) >= 0; }
    // A root-level stream by name (without regard to case).
    bool read(const QString &name, QByteArray *out, QString *error) const;

private:
    struct Entry {
        QString name;
        uint8_t type = 0;
        uint32_t left = 0, right = 0, child = 0;
        uint32_t start = 0;
        uint64_t size = 0;
    };
    int findStream(const QString &name) const;
    bool sectorChain(const std::vector<uint32_t> &table, uint32_t start, uint64_t maxSectors, std::vector<uint32_t> *chain) const;
    bool readChain(uint32_t start, uint64_t size, QByteArray *out) const;
    bool readMiniChain(uint32_t start, uint64_t size, QByteArray *out) const;
    const char *sector(uint32_t id) const;

    const QByteArray *m_bytes = nullptr;
    uint32_t m_sectorSize = 512;
    uint32_t m_miniCutoff = 4096;
    uint32_t m_sectorCount = 0; // whole or partial sectors after the header
    std::vector<uint32_t> m_fat;
    std::vector<uint32_t> m_miniFat;
    std::vector<Entry> m_entries;
    std::vector<int> m_rootStreams; // entry indexes of the root's streams
    QByteArray m_miniStream;
};
