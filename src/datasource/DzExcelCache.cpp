// The parse cache of DzExcel: one file per fingerprint (path, size, time and
// content of the data file) in a folder of the documents folder, holding the
// keyed sheets. A damaged or foreign cache file is a miss.
#include "datasource/DzExcel.h"

#include "platform/AtomicFile.h"
#include "platform/Paths.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

namespace {

constexpr quint32 kMagic = 0x54424443; // "TBDC"
// Raised whenever a reader reads some file differently, so old tables are read again.
constexpr quint32 kVersion = 2;

QMutex &cacheLock()
{
    static QMutex lock;
    return lock;
}

QString cacheFile(const QByteArray &fingerprint)
{
    return DzExcel::cacheFolder() + u'/' + QString::fromLatin1(fingerprint.toHex()) + QStringLiteral(".bin");
}

} // namespace

QString DzExcel::cacheFolder()
{
    return Paths::documentsFolder() + QStringLiteral("/DataCache");
}

bool DzExcel::loadCached(const QByteArray &fingerprint)
{
    QMutexLocker locker(&cacheLock());
    QFile file(cacheFile(fingerprint));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint32 version = 0;
    QByteArray stored;
    qint32 count = 0;
    in >> magic >> version >> stored >> count;
    if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion || stored != fingerprint || count < 0
        || count > 65536)
        return false;
    auto sheets = std::make_shared<QList<Sheet>>();
    for (qint32 i = 0; i < count; ++i) {
        Sheet s;
        qint32 maxRow = 0;
        qint32 maxCol = 0;
        QByteArray cells;
        in >> s.name >> maxRow >> maxCol >> cells >> s.text;
        if (in.status() != QDataStream::Ok || cells.size() % qsizetype(sizeof(ZCell)) != 0)
            return false;
        s.maxRow = maxRow;
        s.maxCol = maxCol;
        s.cells.resize(size_t(cells.size()) / sizeof(ZCell));
        if (!cells.isEmpty())
            memcpy(s.cells.data(), cells.constData(), size_t(cells.size()));
        // Every cell must lie inside the text and in order.
        for (size_t k = 0; k < s.cells.size(); ++k) {
            const ZCell &c = s.cells[k];
            if (quint64(c.offset) + c.length > quint64(s.text.size()) || c.row == 0 || c.col == 0
                || int(c.row) > maxRow || int(c.col) > maxCol
                || (k > 0 && (s.cells[k - 1].row > c.row || (s.cells[k - 1].row == c.row && s.cells[k - 1].col >= c.col))))
                return false;
        }
        sheets->append(std::move(s));
    }
    m_sheets = std::move(sheets);
    // Most recently used files are kept longest.
    file.close();
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    return true;
}

void DzExcel::storeCached(const QByteArray &fingerprint) const
{
    QMutexLocker locker(&cacheLock());
    const QString folder = cacheFolder();
    if (!QDir().mkpath(folder))
        return;
    AtomicFile::Device file(cacheFile(fingerprint));
    if (!file.open())
        return;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_4);
    out << kMagic << kVersion << fingerprint << qint32(m_sheets->size());
    for (const Sheet &s : *m_sheets) {
        out << s.name << qint32(s.maxRow) << qint32(s.maxCol)
            << QByteArray::fromRawData(reinterpret_cast<const char *>(s.cells.data()), qsizetype(s.cells.size() * sizeof(ZCell)))
            << s.text;
    }
    if (out.status() != QDataStream::Ok) {
        file.discard();
        return;
    }
    if (!file.commit())
        return;
    // Bounded: the least recently used files go.
    QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.bin")}, QDir::Files, QDir::Time);
    for (qsizetype i = kCacheFiles; i < files.size(); ++i)
        QFile::remove(files.at(i).absoluteFilePath());
}
