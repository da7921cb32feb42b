/*
 * Finds the program's own folders and stores lasting file references for the recent-documents
 * list. An SKAlias records a path together with the file's device and inode. It encodes them as a
 * four-byte tag, two big-endian 64-bit numbers and the UTF-8 path. Resolving checks that the path
 * still names that same file, or else searches the path's folder for it. SKRecentDocumentInfo
 * reads and writes a property map around one alias, a page index and a snapshot list, and chooses
 * the alias key or the bookmark key by whether the alias has been resolved.
 */
#include "pdflib/files/FileRecords.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>
#include <QtEndian>

#include <cstring>
#include <limits>
#include <sys/stat.h>

namespace Folders {

QList<QUrl> applicationSupportDirectoryURLs()
{
    static const QList<QUrl> urls = [] {
        QList<QUrl> list;
        for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::AppDataLocation))
            list << QUrl::fromLocalFile(folder);
        return list;
    }();
    return urls;
}

std::optional<QUrl> uniqueChewableItemsDirectoryURL()
{
    const QString base = Paths::temporaryFolder() + QStringLiteral("/chewable");
    QDir dir;
    // An existing base folder is reused; only a failure to create a missing one gives nothing.
    if (!QFileInfo(base).isDir() && !dir.mkdir(base))
        return std::nullopt;
    // A fresh UUID is all but certain to be free; the bound only keeps a
    // broken folder from holding us.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString folder = base + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces);
        // A taken name is skipped, so any folder returned was created by this call.
        if (QFileInfo::exists(folder))
            continue;
        if (dir.mkdir(folder))
            return QUrl::fromLocalFile(folder);
    }
    return std::nullopt;
}

} // namespace Folders

namespace {

constexpr char kMagic[] = "TBA1";
// The header holds the tag, then the device at offset 4 and the inode at offset 12, eight bytes
// each; the path starts at offset 20.
constexpr qsizetype kHeader = 4 + 8 + 8;

struct FileId {
    quint64 device = 0;
    quint64 inode = 0;
};

std::optional<FileId> fileId(const QString &path)
{
    struct stat st {};
    // Only regular files have an identity here. Directories, missing paths and other kinds give
    // nothing, so an alias never refers to a folder.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return FileId{quint64(st.st_dev), quint64(st.st_ino)};
}

} // namespace

std::optional<SKAlias> SKAlias::fromURL(const QUrl &url)
{
    // Relative paths are refused, because resolving searches the folder named by the path itself.
    if (!url.isLocalFile() || !QDir::isAbsolutePath(url.toLocalFile()))
        return std::nullopt;
    const QString path = QDir::cleanPath(url.toLocalFile());
    const std::optional<FileId> id = fileId(path);
    if (!id)
        return std::nullopt;
    SKAlias alias;
    alias.m_path = path;
    alias.m_device = id->device;
    alias.m_inode = id->inode;
    alias.m_resolved = true;
    return alias;
}

std::optional<SKAlias> SKAlias::decode(const QByteArray &data)
{
    // At least one byte must follow the 20-byte header, and the path must then be absolute, so
    // empty and relative paths are rejected.
    if (data.size() <= kHeader || !data.startsWith(kMagic))
        return std::nullopt;
    SKAlias alias;
    alias.m_device = qFromBigEndian<quint64>(data.constData() + 4);
    alias.m_inode = qFromBigEndian<quint64>(data.constData() + 12);
    alias.m_path = QString::fromUtf8(data.mid(kHeader));
    if (!QDir::isAbsolutePath(alias.m_path))
        return std::nullopt;
    return alias;
}

QByteArray SKAlias::encode() const
{
    QByteArray bytes(kHeader, '\0');
    memcpy(bytes.data(), kMagic, 4);
    qToBigEndian<quint64>(m_device, bytes.data() + 4);
    qToBigEndian<quint64>(m_inode, bytes.data() + 12);
    return bytes + m_path.toUtf8();
}

std::optional<SKAlias> SKAlias::fromAliasData(const QByteArray &data)
{
    // These are the same bytes as a bookmark; only the resolved flag differs, so data() writes
    // them without resolving again.
    std::optional<SKAlias> alias = decode(data);
    if (alias)
        alias->m_resolved = true;
    return alias;
}

std::optional<SKAlias> SKAlias::fromBookmarkData(const QByteArray &data)
{
    return decode(data);
}

QByteArray SKAlias::data()
{
    // Resolving may move m_path to a renamed file, so the bytes written carry the new name. A
    // failed resolve leaves the alias unresolved, and its old bytes are written.
    if (!m_resolved)
        fileURL();
    return encode();
}

std::optional<QUrl> SKAlias::fileURL()
{
    const auto same = [this](const std::optional<FileId> &id) {
        return id && id->device == m_device && id->inode == m_inode;
    };
    QString found;
    // Fast path: the stored path still names the same device and inode.
    if (same(fileId(m_path))) {
        found = m_path;
    } else {
        // Renamed within its folder: the same file under another name.
        QDirIterator entries(QFileInfo(m_path).absolutePath(), QDir::Files | QDir::Hidden | QDir::System);
        // The first match in directory order wins; a hard link in the folder shares the inode and
        // matches as well.
        while (entries.hasNext()) {
            const QString candidate = entries.next();
            if (same(fileId(candidate))) {
                found = candidate;
                break;
            }
        }
    }
    // A file that is found but cannot be read counts as not found and leaves the alias unchanged.
    if (found.isEmpty() || !QFileInfo(found).isReadable())
        return std::nullopt;
    m_path = found;
    m_resolved = true;
    return QUrl::fromLocalFile(found);
}

namespace {
// The largest signed 64-bit value marks a missing page in stored maps; both pageIndexValue and
// fromURL refuse it as a real index.
constexpr quint64 kNoPage = quint64(std::numeric_limits<qint64>::max());
const QString kPageIndexKey = QStringLiteral("pageIndex");
const QString kAliasKey = QStringLiteral("_BDAlias");
const QString kBookmarkKey = QStringLiteral("bookmark");
const QString kSnapshotsKey = QStringLiteral("snapshots");

// Only an integer number in range is a page; a text, a fraction or a
// negative number is none.
std::optional<quint64> pageIndexValue(const QVariant &value)
{
    // Signed values fall through to the unsigned bound after the sign check. For example, Int 5
    // passes, Int −1 stops at the sign check, ULongLong kNoPage stops at the bound, and a Double
    // 5.0 reaches the default.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        if (value.toLongLong() < 0)
            return std::nullopt;
        [[fallthrough]];
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        if (value.toULongLong() >= kNoPage)
            return std::nullopt;
        return value.toULongLong();
    default:
        return std::nullopt;
    }
}
} // namespace

SKRecentDocumentInfo SKRecentDocumentInfo::fromProperties(const QVariantMap &properties)
{
    SKRecentDocumentInfo info;
    info.m_pageIndex = pageIndexValue(properties.value(kPageIndexKey));
    const QVariant snapshots = properties.value(kSnapshotsKey);
    if (snapshots.typeId() == QMetaType::QVariantList)
        info.m_snapshots = snapshots.toList();
    // An alias key, when present, wins even if its value has the wrong type; only its absence lets
    // the bookmark key be read.
    if (properties.contains(kAliasKey)) {
        const QVariant data = properties.value(kAliasKey);
        if (data.typeId() == QMetaType::QByteArray)
            info.m_alias = SKAlias::fromAliasData(data.toByteArray());
    } else {
        const QVariant data = properties.value(kBookmarkKey);
        if (data.typeId() == QMetaType::QByteArray)
            info.m_alias = SKAlias::fromBookmarkData(data.toByteArray());
    }
    return info;
}

std::optional<SKRecentDocumentInfo> SKRecentDocumentInfo::fromURL(const QUrl &url, std::optional<quint64> pageIndex,
                                                                 const QVariantList &snapshots)
{
    std::optional<SKAlias> alias = SKAlias::fromURL(url);
    if (!alias)
        return std::nullopt;
    SKRecentDocumentInfo info;
    info.m_alias = std::move(alias);
    // A page equal to kNoPage is treated as no page, matching how properties() writes a missing
    // one.
    if (pageIndex && *pageIndex != kNoPage)
        info.m_pageIndex = pageIndex;
    info.m_snapshots = snapshots;
    return info;
}

std::optional<QUrl> SKRecentDocumentInfo::fileURL()
{
    return m_alias ? m_alias->fileURL() : std::nullopt;
}

QVariantMap SKRecentDocumentInfo::properties()
{
    QVariantMap map;
    // It is stored as an unsigned 64-bit value, which pageIndexValue accepts back through its
    // ULongLong case; kNoPage reads back as no page.
    map.insert(kPageIndexKey, QVariant::fromValue<qulonglong>(m_pageIndex.value_or(kNoPage)));
    if (!m_alias)
        return map;
    // data() resolves a bookmark when it can; the key says what it holds then.
    const QByteArray data = m_alias->data();
    map.insert(m_alias->isBookmark() ? kBookmarkKey : kAliasKey, data);
    if (m_snapshots.isEmpty())
        return map;
    map.insert(kSnapshotsKey, m_snapshots);
    return map;
}
