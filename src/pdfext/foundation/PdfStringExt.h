#pragma once

#include <QString>

// Text operations of the PDF, note and template code.
namespace String {

bool isCaseInsensitiveEqual(const QString &a, const QString &b);

} // namespace String
