#pragma once

#include <QByteArray>
#include <QStringView>

// The ordering comparison and address encoding of the template engine.
namespace TemplateText {

// Below, equal to or above 0 as `a` orders before, with or after `b`:
// letter case ignored, runs of digits compared by their value ("a10" after
// "A9"). ICU's root collation with numeric ordering, the same in every
// interface language.
int compareCaseInsensitiveNumeric(QStringView a, QStringView b);
// The text as UTF-8 with every character outside
// CharacterSet::urlGenericAllowed percent-encoded (an evaluated address keeps
// its own escapes and query).
QByteArray percentEncodedAddress(QStringView s);

} // namespace TemplateText
