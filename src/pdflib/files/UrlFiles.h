#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QTextDocumentFragment>
#include <QUrl>
#include <optional>

class QMimeData;

// Addresses and file addresses: read from the clipboard and from drops,
// renamed, made unique, tested for the trash, the program's own links, and
// their icons and linked texts. Main thread only (the icon caches are not
// locked).
namespace Url {

// Every address the data offers: its address list, else one address made
// from its text (urlFromText). Empty when there is none.
QList<QUrl> readURLs(const QMimeData *data);
// Only the local file addresses, from the address list, else from the text.
QList<QUrl> readFileURLs(const QMimeData *data);
// Whether the readers above would give at least one address.
bool canReadURLFromPasteboard(const QMimeData *data);
bool canReadFileURLFromPasteboard(const QMimeData *data);
// The same, from the system clipboard.
QList<QUrl> readURLsFromClipboard();
QList<QUrl> readFileURLsFromClipboard();

// An address typed or pasted as text: text holding "://" (one pair of angle
// brackets around it stripped) parsed strictly, percent-encoded when it does
// not parse as it stands; else a path (a leading "~" expanded) naming an
// existing file. A "file:" address is taken only when its file exists.
std::optional<QUrl> urlFromText(const QString &text);

// The address with the last extension of its last path component replaced
// by `extension` (removed when `extension` is empty).
QUrl URLReplacingPathExtension(const QUrl &url, const QString &extension);
QString lastPathComponentReplacingPathExtension(const QUrl &url, const QString &extension);
// A file address where nothing is yet: `url` itself, or its first free
// numbered sibling (uniqueFilePath). Other addresses come back unchanged.
std::optional<QUrl> uniqueFileURL(const QUrl &url);

// Whether the file lies in a trash folder of the user (freedesktop: the
// home trash and the trash folders of mounted volumes).
bool isTrashedFileURL(const QUrl &url);

// The program's own links (kReaderScheme, any case). A link whose host is
// "bookmarks" (any case) is a bookmark link; every other one a file link.
bool isVareURL(const QUrl &url);
bool isVareBookmarkURL(const QUrl &url);
bool isVareFileURL(const QUrl &url);
// The file address of a file link ("file" in place of the scheme); a file
// address unchanged; nothing for anything else.
std::optional<QUrl> vareFileURL(const QUrl &url);

// The picture of the address's file type, full size (32 by 32) or 16 by
// 16. One picture per type is made and kept for the process; a type the
// theme has no icon for gets the generic document icon.
QImage iconPicture(const QUrl &url);
QImage smallIconPicture(const QUrl &url);
// Styled text holding that picture alone; the linked forms make the picture
// a link to the address.
QTextDocumentFragment icon(const QUrl &url);
QTextDocumentFragment smallIcon(const QUrl &url);
// The icon and the small icon of a text's address (String::url: an address
// when it holds "://", else a file path); empty styled text when it has none.
QTextDocumentFragment iconForText(const QString &text);
QTextDocumentFragment smallIconForText(const QString &text);
QTextDocumentFragment linkedIcon(const QUrl &url);
QTextDocumentFragment linkedSmallIcon(const QUrl &url);
// The icon's type: the file's detected type for a local file, else the
// type of the path's extension; empty when there is none.
QString iconType(const QUrl &url);

// Texts linked to the address: the anchor's href is the address.
QTextDocumentFragment linkedText(const QUrl &url);
QTextDocumentFragment linkedFileName(const QUrl &url);
// The text of linkedFileName: a file's name, a bookmark link's last path
// component, the address for anything else.
QString displayName(const QUrl &url);

} // namespace Url
