// Date and time format lists, font style flags, the nearest list value and
// the screen-capture permission of the app context.
#include "context/MenuHelper.h"

#include "util/StringExt.h"

#include <QPointer>
#include <QSet>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

namespace {

QString fromIcu(const icu::UnicodeString &s)
{
    return QString(reinterpret_cast<const QChar *>(s.getBuffer()), s.length());
}

icu::UnicodeString toIcu(const QString &s)
{
    return icu::UnicodeString(reinterpret_cast<const UChar *>(s.utf16()), int32_t(s.size()));
}

// Milliseconds since 1970 of a date, now when none is given.
UDate icuDate(const std::optional<QDateTime> &date)
{
    return UDate((date && date->isValid() ? *date : QDateTime::currentDateTime()).toMSecsSinceEpoch());
}

struct Formatted {
    SizeModel::DateFormatter formatter;
    QString sample;
};

// A formatter of the ICU locale with the styles, its pattern and its sample.
std::optional<Formatted> formatWith(const icu::Locale &locale, icu::DateFormat::EStyle dateStyle,
                                    icu::DateFormat::EStyle timeStyle, UDate when)
{
    std::unique_ptr<icu::DateFormat> f(dateStyle == icu::DateFormat::kNone
                                           ? icu::DateFormat::createTimeInstance(timeStyle, locale)
                                       : timeStyle == icu::DateFormat::kNone
                                           ? icu::DateFormat::createDateInstance(dateStyle, locale)
                                           : icu::DateFormat::createDateTimeInstance(dateStyle, timeStyle, locale));
    auto *simple = dynamic_cast<icu::SimpleDateFormat *>(f.get());
    if (!simple)
        return std::nullopt;
    icu::UnicodeString pattern, sample;
    simple->toPattern(pattern);
    simple->format(when, sample);
    Formatted out;
    out.formatter.pattern = fromIcu(pattern);
    out.formatter.locale = QLocale(QString::fromLatin1(locale.getName()));
    out.sample = fromIcu(sample);
    return out;
}

icu::Locale appLocale()
{
    return icu::Locale(MenuHelper::shared().appLanguage().toUtf8().constData());
}

// One row; selected (and the formatter kept) when `format` equals its pattern.
std::shared_ptr<SizeModel> row(const Formatted &f)
{
    auto r = std::make_shared<SizeModel>();
    r->setTitleStr(f.sample);
    r->setDateFormatter(f.formatter);
    return r;
}

// The language code of the interface language, among the program's twelve.
QString languageCode()
{
    const struct {
        bool (*test)();
        const char *code;
    } tests[] = {
        {&MenuHelper::isCNLanguage, "zh"},       {&MenuHelper::isENGLanguage, "en"},
        {&MenuHelper::isDELanguage, "de"},       {&MenuHelper::isSPLanguage, "es"},
        {&MenuHelper::isFRLanguage, "fr"},       {&MenuHelper::isRULanguage, "ru"},
        {&MenuHelper::isPLLanguage, "pl"},       {&MenuHelper::isRoLanguage, "ro"},
        {&MenuHelper::isJapaneseLanguage, "ja"}, {&MenuHelper::isItalianoLanguage, "it"},
        {&MenuHelper::isPortugueseLanguage, "pt"}, {&MenuHelper::isCzechLanguage, "cs"},
    };
    for (const auto &t : tests)
        if (t.test())
            return QLatin1String(t.code);
    return QString();
}

} // namespace

QList<std::shared_ptr<SizeModel>> MenuHelper::getSortDateArrayByDateFormat(const std::optional<QString> &format,
                                                                           const std::optional<QDateTime> &currentDate)
{
    QList<std::shared_ptr<SizeModel>> rows;
    const QString code = languageCode();
    if (code.isEmpty())
        return rows;
    const UDate when = icuDate(currentDate);
    QSet<QString> samples;
    int32_t count = 0;
    const icu::Locale *locales = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i) {
        const QString id = QString::fromLatin1(locales[i].getName());
        if (!id.contains(code))
            continue;
        const std::optional<Formatted> f = formatWith(locales[i], icu::DateFormat::kShort, icu::DateFormat::kNone, when);
        if (!f || f->sample.isEmpty() || samples.contains(f->sample))
            continue;
        if (code == u"en" && (f->sample.contains(QLatin1String("AH")) || f->sample.contains(QLatin1String("BE"))))
            continue;
        // A locale whose identifier only contains the code ("mni_Beng" holds
        // "en") may write other digits (Bengali); our fonts show them as
        // boxes, so only dates in the digits 0-9 are listed, on every day.
        if (std::any_of(f->sample.cbegin(), f->sample.cend(),
                        [](QChar c) { return c.isDigit() && (c < u'0' || c > u'9'); }))
            continue;
        samples.insert(f->sample);
        rows.append(row(*f));
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const bool selected = format ? rows[i]->dateFormatter()->pattern == *format : i == 0;
        rows[i]->setIsSelected(selected);
        if (selected)
            m_dateFormatter = rows[i]->dateFormatter();
    }
    return rows;
}

QList<std::shared_ptr<SizeModel>> MenuHelper::getLongDateArrayByDateFormat(const std::optional<QString> &format,
                                                                           const std::optional<QDateTime> &currentDate)
{
    QList<std::shared_ptr<SizeModel>> rows;
    const auto f = formatWith(appLocale(), icu::DateFormat::kFull, icu::DateFormat::kNone, icuDate(currentDate));
    if (!f)
        return rows;
    rows.append(row(*f));
    if (format && *format == f->formatter.pattern) {
        rows.first()->setIsSelected(true);
        m_dateFormatter = f->formatter;
    }
    return rows;
}

QList<std::shared_ptr<SizeModel>> MenuHelper::getSortTimeArrayByDateFormat(const std::optional<QString> &format)
{
    QList<std::shared_ptr<SizeModel>> rows;
    const auto f = formatWith(appLocale(), icu::DateFormat::kNone, icu::DateFormat::kShort, icuDate(std::nullopt));
    if (!f)
        return rows;
    rows.append(row(*f));
    rows.first()->setIsShortTime(true);
    if (format && *format == f->formatter.pattern) {
        rows.first()->setIsSelected(true);
        m_timeFormatter = f->formatter;
    }
    return rows;
}

QList<std::shared_ptr<SizeModel>> MenuHelper::getLongTimeArrayByDateFormat(const std::optional<QString> &format)
{
    QList<std::shared_ptr<SizeModel>> rows;
    const auto f = formatWith(appLocale(), icu::DateFormat::kNone, icu::DateFormat::kMedium, icuDate(std::nullopt));
    if (!f)
        return rows;
    rows.append(row(*f));
    if (!format || *format == f->formatter.pattern) {
        rows.first()->setIsSelected(true);
        m_timeFormatter = f->formatter;
    }
    return rows;
}

quint64 MenuHelper::getfontStyleWithArray(const QList<bool> &flags)
{
    quint64 style = 0;
    for (qsizetype i = 0; i < flags.size(); ++i) {
        const quint64 bit = i == 0 ? 1 : i == 1 ? 2 : 4;
        style = flags[i] ? (style | bit) : (style & ~bit);
    }
    return style;
}

double MenuHelper::binarySearchKey(const QList<double> &values, double key)
{
    if (values.isEmpty())
        return key;
    qsizetype lo = 0, hi = values.size() - 1;
    while (hi != lo) {
        const qsizetype mid = (lo + hi) / 2;
        const double v = std::trunc(values[mid]);
        if (v == key)
            return v;
        const qsizetype span = hi - lo;
        if (key > v)
            lo = mid;
        else
            hi = mid;
        if (span <= 1)
            break;
    }
    const double a = values[hi], b = values[lo];
    return std::abs(std::trunc((a - b) * 0.5)) > std::abs(std::trunc(a - key)) ? a : b;
}

bool MenuHelper::ScreeningRecordPermissionCheck()
{
    // X11 lets every client read the screen; where the desktop keeps it to
    // itself (Wayland) its screenshot portal asks the user, so there is
    // nothing to check before.
    return true;
}

void MenuHelper::hideThisWindowToCaputure()
{
    captureScreen(true);
}

void MenuHelper::captureScreen(bool hideWindow)
{
    QObject *window = mainWindow();
    if (!window)
        return;
    if (m_isCapturing)
        return;
    m_isCapturing = true;
    if (hideWindow) {
        // Transparent first: a desktop that keeps unmapped windows in view
        // (a compositor's animation) shows nothing of it either.
        window->setProperty("windowOpacity", 0.0);
        QMetaObject::invokeMethod(window, "hide");
    }
    QPointer<QObject> guard(window);
    auto finished = [this, guard, hideWindow] {
        m_isCapturing = false;
        if (!guard)
            return;
        guard->setProperty("windowOpacity", 1.0);
        if (hideWindow)
            QMetaObject::invokeMethod(guard.data(), "show");
    };
    // Without a capture service there is nothing to capture: show it again.
    if (m_captureStarter)
        m_captureStarter(finished);
    else
        finished();
}
