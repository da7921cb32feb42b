#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

// Folders of the program's own files.
namespace Folders {

// The application-data folders, the user's first, as file addresses;
// worked out once.
QList<QUrl> applicationSupportDirectoryURLs();
// A new, empty folder with a unique name inside "chewable" in the private
// temporary folder (the system may clear it); nothing when it cannot be made.
std::optional<QUrl> uniqueChewableItemsDirectoryURL();

} // namespace Folders

// A lasting reference to a file: its path and the file's device and inode.
// Its bytes are our own (there are no alias records on Linux). Resolving
// gives the file while the path still names it, or, after it was renamed
// within its folder, its new name; a file put in its place is another file
// and resolves to nothing.
class SKAlias {
public:
    // A reference to the file at `url`; nothing when it names no file.
    static std::optional<SKAlias> fromURL(const QUrl &url);
    // A resolved reference read back from data(); nothing for other bytes.
    static std::optional<SKAlias> fromAliasData(const QByteArray &data);
    // A reference kept as stored bytes until it is first resolved; nothing
    // for empty data.
    static std::optional<SKAlias> fromBookmarkData(const QByteArray &data);

    // The stored bytes: for a bookmark, resolved first when it can be.
    QByteArray data();
    // Kept as bytes that were not resolved yet.
    bool isBookmark() const { return !m_resolved; }
    // The file, when it can be found; resolving a bookmark makes it a
    // resolved reference.
    std::optional<QUrl> fileURL();

private:
    SKAlias() = default;
    static std::optional<SKAlias> decode(const QByteArray &data);
    QByteArray encode() const;

    QString m_path;
    quint64 m_device = 0;
    quint64 m_inode = 0;
    bool m_resolved = false;
};

// An entry of the recent-documents list: the file, the page shown, the
// snapshots open. Its property map keeps the keys "pageIndex", "_BDAlias",
// "bookmark" and "snapshots".
class SKRecentDocumentInfo {
public:
    // Values of the wrong type read as absent.
    static SKRecentDocumentInfo fromProperties(const QVariantMap &properties);
    // Nothing when the file cannot be referred to.
    static std::optional<SKRecentDocumentInfo> fromURL(const QUrl &url, std::optional<quint64> pageIndex,
                                                      const QVariantList &snapshots);

    std::optional<QUrl> fileURL();
    bool hasAlias() const { return m_alias.has_value(); }
    std::optional<quint64> pageIndex() const { return m_pageIndex; }
    // Empty when none were kept.
    const QVariantList &snapshots() const { return m_snapshots; }
    // Page index, file reference, snapshots, stopping at the first missing
    // one; no page is written as the largest signed 64-bit number.
    QVariantMap properties();

private:
    std::optional<SKAlias> m_alias;
    std::optional<quint64> m_pageIndex;
    QVariantList m_snapshots;
};
