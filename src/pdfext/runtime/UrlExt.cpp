/*
 * Wraps Qt's URL constructors so that a null text gives no URL; strict parsing also rejects
 * malformed addresses.
 */
#include "pdfext/runtime/UrlExt.h"

namespace Url {

std::optional<QUrl> fileURLWithPath(const QString &path)
{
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

} // namespace Url
