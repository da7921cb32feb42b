#pragma once

#include <QString>
#include <optional>

// The system font is shown under a translated name (the text of "默认");
// label files keep one name for it in every language.
namespace DefaultFontName {

// The name files store for the system font.
QString inFile();
// Whether a name is the system font's, in any language or as files store it.
bool isDefault(const QString &name);
// The name a file stores for a font name of an element, and back.
std::optional<QString> forFile(const std::optional<QString> &name);
std::optional<QString> forElement(const std::optional<QString> &stored);

} // namespace DefaultFontName
