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

} // namespace Url
