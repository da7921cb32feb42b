#pragma once

#include "util/SizeModel.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

// The date and time forms the format menus offer, for the interface
// language. Searching ICU's locales for them is slow, so the forms are
// found once per language and process; each call only writes fresh samples.
namespace DateFormatLists {

enum class Kind { ShortDate, LongDate, ShortTime, LongTime };

// New entries of one kind: samples of the moment `when` (seconds since
// 1970, local zone), the entry whose pattern equals `pattern` marked.
QList<std::shared_ptr<SizeModel>> entries(Kind kind, const std::optional<QString> &pattern, qint64 when);
// The moment in the formatter's pattern and locale; "" when ICU refuses it.
QString sample(const SizeModel::DateFormatter &formatter, qint64 when);
// Whether ICU takes the text as a date pattern: ICU reports no error and
// every unquoted letter is one of its pattern letters.
bool isUsablePattern(const QString &pattern);
// Forgets the forms found so far (tests that change the clock or ICU data).
void resetForTesting();

} // namespace DateFormatLists
