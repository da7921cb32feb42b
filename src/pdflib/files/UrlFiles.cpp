/*
 * Turns dropped, pasted or typed text into addresses and builds derived file addresses. It also
 * tells trashed files and the program's own scheme apart, and renders type icons and links as
 * styled-text fragments. Reading goes through readURLs, which falls back to urlFromText, and
 * readFileURLs keeps only absolute local files; every clipboard and paste check reuses these.
 * Icons are looked up by MIME type name, made once per size and kept in two caches, of 32-pixel
 * and 16-pixel pictures, each stored with the address that embeds it in text.
 */
#include "pdflib/files/UrlFiles.h"

#include "util/AttributedStringExt.h"
#include "util/CharacterSet.h"
#include "util/StringExtras.h"
#include "util/UrlExt.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPainter>
#include <QStorageInfo>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

#include <unistd.h>

namespace Url {

namespace {

bool isAbsoluteLocalFile(const QUrl &url)
{
    return url.isLocalFile() && QDir::isAbsolutePath(url.toLocalFile());
}

bool existsAt(const QString &path)
{
    const QFileInfo info(path);
    // A dangling symbolic link counts as present: exists() follows the link, while isSymLink()
    // does not.
    return info.exists() || info.isSymLink();
}

QString percentEncoded(const QString &text)
{
    const CharacterSet &allowed = CharacterSet::urlGenericAllowed();
    QString out;
    // Works on UTF-8 bytes: allowed ASCII bytes stay as they are and every other byte becomes %XX
    // in upper case; e.g. é, bytes C3 A9, becomes %C3%A9.
    for (const char ch : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x80 && allowed.contains(byte))
            out += QLatin1Char(char(byte));
        else
            out += QStringLiteral("%%1").arg(uint(byte), 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

} // namespace

std::optional<QUrl> urlFromText(const QString &text)
{
    // Only text containing "://" is tried as an address; anything else can only be an absolute or
    // home-relative path.
    if (text.contains(QLatin1String("://"))) {
        QString address = text;
        // "<x>" becomes "x", and "<>" becomes empty.
        if (address.size() >= 2 && address.startsWith(QLatin1Char('<')) && address.endsWith(QLatin1Char('>')))
            address = address.mid(1, address.size() - 2);
        std::optional<QUrl> url = URLWithString(address);
        // When the text as given does not parse, its percent-encoded form is tried once.
        if (!url)
            url = URLWithString(percentEncoded(address));
        // An address with no scheme, or text that never parses, falls through to the path check
        // below.
        if (url && !url->scheme().isEmpty()) {
            // A file address from text counts only when its file is there.
            if (url->scheme() != QLatin1String("file"))
                return url;
            if (isAbsoluteLocalFile(*url) && existsAt(url->toLocalFile()))
                return url;
            // A file address that is relative or names nothing ends the search here; it is not
            // retried as a path.
            return std::nullopt;
        }
    }
    // Paths relative to wherever the program happens to run name nothing
    // the user meant.
    if (!text.startsWith(QLatin1Char('/')) && text != QLatin1String("~") && !text.startsWith(QLatin1String("~/")))
        return std::nullopt;
    // Text such as "~/x.pdf" passes the check above, and whatever address String::url makes of it
    // must name something that exists.
    const std::optional<QUrl> file = String::url(text);
    if (!file || !existsAt(file->toLocalFile()))
        return std::nullopt;
    return file;
}

QList<QUrl> readURLs(const QMimeData *data)
{
    if (!data)
        return {};
    QList<QUrl> urls;
    if (data->hasUrls()) {
        for (const QUrl &url : data->urls()) {
            // Invalid or schemeless entries are dropped. Only when none survive is the plain text
            // tried, and then as a single address.
            if (url.isValid() && !url.scheme().isEmpty())
                urls << url;
        }
    }
    if (urls.isEmpty() && data->hasText()) {
        if (const std::optional<QUrl> url = urlFromText(data->text().trimmed()))
            urls << *url;
    }
    return urls;
}

QList<QUrl> readFileURLs(const QMimeData *data)
{
    QList<QUrl> files;
    for (const QUrl &url : readURLs(data)) {
        // Only absolute local files pass; web addresses and relative file addresses are dropped.
        if (isAbsoluteLocalFile(url))
            files << url;
    }
    return files;
}

// The whole list is read just to test whether it is empty, and the text fallback can touch the
// file system.
bool canReadURLFromPasteboard(const QMimeData *data)
{
    return !readURLs(data).isEmpty();
}

bool canReadFileURLFromPasteboard(const QMimeData *data)
{
    return !readFileURLs(data).isEmpty();
}

QList<QUrl> readURLsFromClipboard()
{
    return readURLs(QGuiApplication::clipboard()->mimeData());
}

QList<QUrl> readFileURLsFromClipboard()
{
    return readFileURLs(QGuiApplication::clipboard()->mimeData());
}

QUrl URLReplacingPathExtension(const QUrl &url, const QString &extension)
{
    QString path = url.path();
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A leading dot (".profile") starts a name, not an extension.
    if (dot > slash + 1)
        path.truncate(dot);
    // An empty extension only removes the old one.
    if (!extension.isEmpty())
        path += QLatin1Char('.') + extension;
    QUrl result = url;
    result.setPath(path);
    return result;
}

QString lastPathComponentReplacingPathExtension(const QUrl &url, const QString &extension)
{
    return URLReplacingPathExtension(url, extension).fileName();
}

std::optional<QUrl> uniqueFileURL(const QUrl &url)
{
    // Addresses other than absolute local files come back unchanged; only a local path is made
    // unique, and a null result from uniqueFilePath gives nothing.
    if (!isAbsoluteLocalFile(url))
        return url;
    const QString path = uniqueFilePath(url.toLocalFile());
    if (path.isNull())
        return std::nullopt;
    return QUrl::fromLocalFile(path);
}

bool isTrashedFileURL(const QUrl &url)
{
    if (!isAbsoluteLocalFile(url))
        return false;
    const QFileInfo info(url.toLocalFile());
    if (!info.exists())
        return false;
    // The folder holding the item, resolved: a trashed item is anything
    // inside one of the "files" folders.
    const QString item = QFileInfo(info.absolutePath()).canonicalFilePath() + QLatin1Char('/') + info.fileName();

    // XDG_DATA_HOME counts only when it is absolute; otherwise the home trash lives under
    // ~/.local/share.
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    QStringList trashes{dataHome + QStringLiteral("/Trash/files")};
    // The trash folders at the root of the item's volume, ".Trash/<uid>/files" and
    // ".Trash-<uid>/files", are checked as well as the home trash.
    const QString top = QStorageInfo(info.absolutePath()).rootPath();
    if (!top.isEmpty()) {
        const QString uid = QString::number(::getuid());
        const QString root = top.endsWith(QLatin1Char('/')) ? top : top + QLatin1Char('/');
        trashes << root + QStringLiteral(".Trash/") + uid + QStringLiteral("/files")
                << root + QStringLiteral(".Trash-") + uid + QStringLiteral("/files");
    }
    for (const QString &trash : std::as_const(trashes)) {
        // Trash folders that do not exist canonicalise to empty and are skipped. The trailing
        // slash keeps a sibling such as "files2" from matching.
        const QString folder = QFileInfo(trash).canonicalFilePath();
        if (!folder.isEmpty() && item.startsWith(folder + QLatin1Char('/')))
            return true;
    }
    return false;
}

bool isVareURL(const QUrl &url)
{
    return url.scheme().compare(QLatin1String(kReaderScheme), Qt::CaseInsensitive) == 0;
}

bool isVareBookmarkURL(const QUrl &url)
{
    // Any address of the scheme whose host is "bookmarks" is a bookmark, compared without case;
    // every other address of the scheme counts as a file address.
    return isVareURL(url) && url.host().compare(QLatin1String("bookmarks"), Qt::CaseInsensitive) == 0;
}

bool isVareFileURL(const QUrl &url)
{
    return isVareURL(url) && !isVareBookmarkURL(url);
}

std::optional<QUrl> vareFileURL(const QUrl &url)
{
    if (url.isLocalFile())
        return url;
    if (!isVareFileURL(url))
        return std::nullopt;
    // Drops the first four characters of the fully encoded address and puts "file" in front of the
    // rest.
    return URLWithString(QStringLiteral("file") + url.toString(QUrl::FullyEncoded).mid(4));
}

QString iconType(const QUrl &url)
{
    static const QMimeDatabase types;
    QMimeType type;
    // A local file is typed by its name and content; any other address is typed only by the
    // extension in its path.
    if (url.isLocalFile())
        type = types.mimeTypeForFile(url.toLocalFile());
    else if (!QFileInfo(url.path()).suffix().isEmpty())
        type = types.mimeTypeForFile(url.path(), QMimeDatabase::MatchExtension);
    // Unknown types and the default type give an empty name, so all such addresses share one cache
    // entry.
    if (!type.isValid() || type.isDefault())
        return {};
    return type.name();
}

namespace {

QIcon themeIcon(const QString &typeName)
{
    static const QMimeDatabase types;
    const QMimeType type = types.mimeTypeForName(typeName);
    QIcon icon;
    // Falls back from the type's own theme icon to its generic icon, then to a plain text icon.
    if (type.isValid()) {
        icon = QIcon::fromTheme(type.iconName());
        if (icon.isNull())
            icon = QIcon::fromTheme(type.genericIconName());
    }
    if (icon.isNull())
        icon = QIcon::fromTheme(QStringLiteral("text-x-generic"));
    return icon;
}

// The generic document: a page with a folded corner, for themes without one.
QImage genericDocument(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // For example, side 32 gives a page 22.4 by 28.8 at (4.8, 1.6) with a fold of 6.72.
    const qreal w = side * 0.7, h = side * 0.9, x = (side - w) / 2, y = (side - h) / 2, fold = w * 0.3;
    const QPolygonF page{{x, y}, {x + w - fold, y}, {x + w, y + fold}, {x + w, y + h}, {x, y + h}};
    // The outline is at least 1 wide; side 32 and side 16 both give 1.
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), std::max(1.0, side / 32.0)));
    p.setBrush(Qt::white);
    p.drawPolygon(page);
    p.drawPolyline(QPolygonF{{x + w - fold, y}, {x + w - fold, y + fold}, {x + w, y + fold}});
    return image;
}

// A type's picture and the same encoded for styled text, made once.
struct TypeIcon {
    QImage picture;
    QString address;
};

const TypeIcon &cachedIcon(const QUrl &url, int side, QHash<QString, TypeIcon> &cache)
{
    const QString type = iconType(url);
    // The cache is keyed by type name alone, so the first address of a type decides the picture
    // for every later one.
    const auto found = cache.constFind(type);
    if (found != cache.constEnd())
        return *found;
    const QIcon theme = themeIcon(type);
    // A theme icon may give an empty or differently sized pixmap. An empty one falls back to the
    // drawn document; other sizes are scaled to fit the square while keeping their proportions.
    QImage image = theme.isNull() ? genericDocument(side) : theme.pixmap(side, side).toImage();
    if (image.isNull())
        image = genericDocument(side);
    if (image.size() != QSize(side, side))
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The reference points into the cache; each caller reads from it at once, before any further
    // insert.
    return *cache.insert(type, TypeIcon{image, AttributedString::attachmentAddress(image)});
}

const TypeIcon &fullIcon(const QUrl &url)
{
    // One function-local cache per size; no lock guards either of them.
    static QHash<QString, TypeIcon> cache;
    return cachedIcon(url, 32, cache);
}

const TypeIcon &smallTypeIcon(const QUrl &url)
{
    static QHash<QString, TypeIcon> cache;
    return cachedIcon(url, 16, cache);
}

QTextDocumentFragment iconText(const TypeIcon &icon, const QUrl &link)
{
    // The picture is embedded by its cached address at the picture's own size.
    return AttributedString::attachmentFragment(icon.address, icon.picture.size(), link);
}

} // namespace

QImage iconPicture(const QUrl &url)
{
    return fullIcon(url).picture;
}

QImage smallIconPicture(const QUrl &url)
{
    return smallTypeIcon(url).picture;
}

QTextDocumentFragment icon(const QUrl &url)
{
    return iconText(fullIcon(url), {});
}

QTextDocumentFragment smallIcon(const QUrl &url)
{
    return iconText(smallTypeIcon(url), {});
}

QTextDocumentFragment linkedIcon(const QUrl &url)
{
    return iconText(fullIcon(url), url);
}

QTextDocumentFragment linkedSmallIcon(const QUrl &url)
{
    return iconText(smallTypeIcon(url), url);
}

QString displayName(const QUrl &url)
{
    // A local file shows its file name, an address of the program's scheme the last part of its
    // path, and anything else the full encoded address.
    if (url.isLocalFile())
        return QFileInfo(url.toLocalFile()).fileName();
    if (isVareURL(url))
        return url.fileName();
    return url.toString(QUrl::FullyEncoded);
}

namespace {
QTextDocumentFragment linked(const QString &text, const QUrl &url)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat format;
    format.setAnchor(true);
    // The link target is the fully encoded address, the same form that linkedText shows.
    format.setAnchorHref(url.toString(QUrl::FullyEncoded));
    cursor.insertText(text, format);
    return QTextDocumentFragment(&document);
}
} // namespace

QTextDocumentFragment linkedText(const QUrl &url)
{
    return linked(url.toString(QUrl::FullyEncoded), url);
}

QTextDocumentFragment linkedFileName(const QUrl &url)
{
    return linked(displayName(url), url);
}

QTextDocumentFragment iconForText(const QString &text)
{
    // Text that String::url cannot turn into an address gives an empty fragment.
    const std::optional<QUrl> address = String::url(text);
    return address ? icon(*address) : QTextDocumentFragment();
}

QTextDocumentFragment smallIconForText(const QString &text)
{
    const std::optional<QUrl> address = String::url(text);
    return address ? smallIcon(*address) : QTextDocumentFragment();
}

} // namespace Url
