/*
 * Builds optional addresses and finds a free file name beside a taken one.
 */
#include "util/UrlExt.h"

#include <QFileInfo>

namespace Url {

std::optional<QUrl> fileURLWithPath(const QString &path)
{
    // Only a null path gives nothing; the empty text still goes to QUrl::fromLocalFile.
    if (path.isNull())
        return std::nullopt;
    return QUrl::fromLocalFile(path);
}

std::optional<QUrl> URLWithString(const QString &text)
{
    if (text.isNull())
        return std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

QString uniqueFilePath(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return path;
    const QString folder = info.path() + QLatin1Char('/');
    const QString base = info.completeBaseName();
    // completeBaseName keeps all but the last suffix, so "a.tar.gz" gives candidates "a.tar-1.gz",
    // "a.tar-2.gz" and so on. A broken link also counts as taken.
    const QString extension = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    // A bound, so that a folder someone filled on purpose cannot hold us.
    for (int n = 1; n <= 10000; ++n) {
        const QString candidate = folder + base + QStringLiteral("-%1").arg(n) + extension;
        const QFileInfo free(candidate);
        if (!free.exists() && !free.isSymLink())
            return candidate;
    }
    return {};
}

} // namespace Url
