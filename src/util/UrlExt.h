#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// Making addresses never fails hard: an absent text gives no address.
namespace Url {

// A local file address; nothing for a null path.
std::optional<QUrl> fileURLWithPath(const QString &path);
// An address parsed strictly; nothing for a null or malformed text.
std::optional<QUrl> URLWithString(const QString &text);

// The program's own address scheme for pages of its documents; four
// letters, so that it takes the place of "file" in a file address.
inline constexpr const char *kReaderScheme = "tabr";

// `path` when nothing is there, else the first free "name-1.ext",
// "name-2.ext", ... beside it; a null string when the first 10,000 are all
// taken.
QString uniqueFilePath(const QString &path);

} // namespace Url
