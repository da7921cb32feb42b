/*
 * Supplies the date and time forms for the format menus, along with sample text and pattern
 * checks, through ICU. `formsOfLanguage` fills a process-wide cache of four formatter lists per
 * interface language under a mutex. It saves and restores the app's current formatters around the
 * `MenuHelper` calls that build the lists. `entries` turns one cached list into new `SizeModel`
 * rows, each titled by a fresh `sample`. `isUsablePattern` screens typed patterns before ICU sees
 * them.
 */
#include "panels/widgets/DateFormatLists.h"

#include "context/MenuHelper.h"

#include <QHash>
#include <QMutex>

#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace {

struct Forms {
    // Indexed by `int(Kind)`: short dates, long dates, short times, long times.
    QList<SizeModel::DateFormatter> lists[4];
};

// Held for the whole build, so two first calls for the same language build its forms once.
QMutex g_dateFormatsMutex;
QHash<QString, Forms> g_forms;

icu::UnicodeString toIcu(const QString &s)
{
    return icu::UnicodeString(reinterpret_cast<const UChar *>(s.utf16()), int32_t(s.size()));
}

QString fromIcu(const icu::UnicodeString &s)
{
    return QString(reinterpret_cast<const QChar *>(s.getBuffer()), s.length());
}

QList<SizeModel::DateFormatter> formattersOf(const QList<std::shared_ptr<SizeModel>> &rows)
{
    QList<SizeModel::DateFormatter> out;
    // Null rows and rows without a formatter are skipped.
    for (const auto &r : rows)
        if (r && r->dateFormatter())
            out << *r->dateFormatter();
    return out;
}

const Forms &formsOfLanguage()
{
    MenuHelper &helper = MenuHelper::shared();
    const QString language = helper.appLanguage();
    QMutexLocker lock(&g_dateFormatsMutex);
    auto it = g_forms.find(language);
    if (it == g_forms.end()) {
        // The lists mark an entry by changing the app's formatters: keep them.
        const auto date = helper.dateFormatter();
        const auto time = helper.timeFormatter();
        Forms f;
        f.lists[0] = formattersOf(helper.getSortDateArrayByDateFormat(std::nullopt, std::nullopt));
        f.lists[1] = formattersOf(helper.getLongDateArrayByDateFormat(std::nullopt, std::nullopt));
        f.lists[2] = formattersOf(helper.getSortTimeArrayByDateFormat(std::nullopt));
        f.lists[3] = formattersOf(helper.getLongTimeArrayByDateFormat(std::nullopt));
        // When the app had no date formatter, the first short date becomes it; when it had no time
        // formatter, the first long time does. An empty list leaves none.
        helper.setDateFormatter(date ? date : (f.lists[0].isEmpty() ? std::nullopt : std::optional(f.lists[0].first())));
        helper.setTimeFormatter(time ? time : (f.lists[3].isEmpty() ? std::nullopt : std::optional(f.lists[3].first())));
        it = g_forms.insert(language, f);
    }
    return *it;
}

} // namespace

namespace DateFormatLists {

QString sample(const SizeModel::DateFormatter &formatter, qint64 when)
{
    // An empty pattern gives "" before ICU is consulted.
    if (formatter.pattern.isEmpty())
        return {};
    QString name = formatter.locale.name();
    // A "C" locale name is replaced by the app language, so samples follow the interface language.
    if (name == u"C")
        name = MenuHelper::shared().appLanguage();
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(toIcu(formatter.pattern), icu::Locale(name.toUtf8().constData()), status);
    if (U_FAILURE(status))
        return {};
    // The default zone gives local time. The formatter takes ownership of the zone it is handed.
    format.adoptTimeZone(icu::TimeZone::createDefault());
    icu::UnicodeString out;
    // ICU takes milliseconds: `when` = 86400 becomes 86 400 000.
    format.format(UDate(double(when) * 1000.0), out);
    return fromIcu(out);
}

bool isUsablePattern(const QString &pattern)
{
    if (pattern.trimmed().isEmpty())
        return false;
    // ICU drops unknown unquoted letters without a word: the user would see
    // them vanish, so they count as refused.
    static const QString letters = QStringLiteral("GyYuUrQqMLlwWEecdDFgHhKkmsSAzZOvVXxaBb");
    bool quoted = false;
    for (const QChar c : pattern) {
        // A quote toggles literal text, so in "HH 'at' mm" the letters a and t are skipped. An
        // ASCII letter outside the list, such as j in "yyyy j", refuses the pattern; non-ASCII
        // letters are left to ICU.
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && c.isLetter() && c.unicode() < 128 && !letters.contains(c))
            return false;
    }
    UErrorCode status = U_ZERO_ERROR;
    // The root locale tests the pattern without regard to the interface language.
    icu::SimpleDateFormat format(toIcu(pattern), icu::Locale::getRoot(), status);
    if (U_FAILURE(status))
        return false;
    icu::UnicodeString out;
    icu::FieldPosition pos;
    // Formatting the epoch once catches errors that ICU reports only while formatting.
    format.format(UDate(0), out, pos, status);
    return U_SUCCESS(status);
}

QList<std::shared_ptr<SizeModel>> entries(Kind kind, const std::optional<QString> &pattern, qint64 when)
{
    const QList<SizeModel::DateFormatter> &forms = formsOfLanguage().lists[int(kind)];
    QList<std::shared_ptr<SizeModel>> rows;
    rows.reserve(forms.size());
    for (const SizeModel::DateFormatter &f : forms) {
        auto r = std::make_shared<SizeModel>();
        // Rows are new on each call, so titles and marks never alter the cached lists.
        r->setTitleStr(sample(f, when));
        r->setDateFormatter(f);
        // With no pattern no row is marked; rows with equal patterns are all marked.
        r->setIsSelected(pattern && *pattern == f.pattern);
        rows << r;
    }
    return rows;
}

void resetForTesting()
{
    // The next `entries` call rebuilds the forms and again saves and restores the app's
    // formatters.
    QMutexLocker lock(&g_dateFormatsMutex);
    g_forms.clear();
}

} // namespace DateFormatLists
