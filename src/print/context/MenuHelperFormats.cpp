// Date and time format lists, label colours, font style flags, the 1D content
// rule, the nearest list value, the data-bound element and the screen-capture
// permission of the app context.
#include "context/MenuHelper.h"

#include "util/DzLanguage.h"
#include "context/PrintDispatchHooks.h"

#include "document/WdContentObject.h"
#include "label/WdLabel.h"
#include "elements/BarcodeString.h"
#include "elements/DzBarcode.h"
#include "printer/ConsumableInfo.h"
#include "printer/J917btUsbTool.h"
#include "render/BarcodeDrawing.h"
#include "util/StringExt.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

namespace {

// ICU and Qt both store UTF-16 code units, so the buffer is copied as QChars with the explicit
// length and needs no terminator.
QString fromIcu(const icu::UnicodeString &s)
{
    return QString(reinterpret_cast<const QChar *>(s.getBuffer()), s.length());
}

// The same reinterpretation in the other direction, with the QString size given as the ICU length.
icu::UnicodeString toIcu(const QString &s)
{
    return icu::UnicodeString(reinterpret_cast<const UChar *>(s.utf16()), int32_t(s.size()));
}

// Milliseconds since 1970 of a date, now when none is given.
UDate icuDate(const std::optional<QDateTime> &date)
{
    // An invalid date falls back to now, just like a missing one.
    return UDate((date && date->isValid() ? *date : QDateTime::currentDateTime()).toMSecsSinceEpoch());
}

// Pairs the formatter (pattern and locale) with its text for the chosen moment. That text becomes
// the row title and is the key used to drop duplicates.
struct Formatted {
    SizeModel::DateFormatter formatter;
    QString sample;
};

// A formatter of the ICU locale with the styles, its pattern and its sample.
std::optional<Formatted> formatWith(const icu::Locale &locale, icu::DateFormat::EStyle dateStyle,
                                    icu::DateFormat::EStyle timeStyle, UDate when)
{
    // A kNone date style asks ICU for a time-only formatter, and a kNone time style for a
    // date-only one. Otherwise the formatter shows both. If creation fails or the result is not a
    // SimpleDateFormat, there is no pattern to read, so nothing is returned.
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
    // Only the title and formatter are set here. Callers decide which row is selected.
    auto r = std::make_shared<SizeModel>();
    r->setTitleStr(f.sample);
    r->setDateFormatter(f.formatter);
    return r;
}

// The language code of the interface language, among the program's twelve.
QString languageCode()
{
    // Tests run in table order and the first match wins. No match gives an empty code, which makes
    // the short-date list come back empty.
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

// Element colours may be stored as an optional string, which is unwrapped and gives empty when
// unset. Other variants go through QVariant's own toString conversion.
QString colourText(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<std::optional<QString>>())
        return v.value<std::optional<QString>>().value_or(QString());
    return v.toString();
}

} // namespace

// Walks ICU's locales in ICU's order and keeps those whose id contains the language code anywhere,
// so "de" matches "de_AT". Each one formats the date in its short style.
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
        // Duplicates are judged by the sample text, not the pattern. When two locales' different
        // patterns render the same text, only the first locale's row is kept.
        if (!f || f->sample.isEmpty() || samples.contains(f->sample))
            continue;
        // For English only, samples containing "AH" or "BE" and one literal sample are dropped as
        // well.
        if (code == u"en"
            && (f->sample.contains(QLatin1String("AH")) || f->sample.contains(QLatin1String("BE"))
                || f->sample.contains(QStringLiteral("৮-১১-২০২১"))))
            continue;
        samples.insert(f->sample);
        rows.append(row(*f));
    }
    // With a format, every row whose pattern equals it is selected, and the last of them supplies
    // m_dateFormatter. Without a format the first row is selected. If no pattern matches, nothing
    // is selected and m_dateFormatter keeps its earlier value.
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
    // A single row in the app locale's full date style. It is selected, and its formatter kept,
    // only when the given format equals its pattern.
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
    // A single row in the short time style, flagged as short time. It is selected only on an exact
    // pattern match.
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
    // Unlike the other three lists, this medium-style row is also selected when no format is
    // given, so it acts as the default time formatter.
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

// Starts from the paper colours, replaced by the roll's colours when the label has a consumable.
// It then gathers colours from created children by kind. Barcode, QR code, table and border kinds
// are skipped first, even if a text bit is also set.
QStringList MenuHelper::getAllLabelObjColors() const
{
    const WdLabel *label = editLabel();
    if (!label)
        return {};
    QString background = label->paperBackground().value_or(QString());
    QString foreground = label->paperForeground().value_or(QString());
    if (const auto roll = label->consumableInfo()) {
        background = J917btUsbTool::getConsumableBGColorStrBy(qint64(roll->consumableBGColor()));
        foreground = J917btUsbTool::getConsumableContentColorStrBy(qint64(roll->consumableContentColor()));
    }
    QSet<QString> colours;
    auto add = [&colours](const QString &c) {
        if (!c.isEmpty())
            colours.insert(c);
    };
    constexpr quint32 textKinds = ClassType::Text | ClassType::Time | ClassType::Counter | ClassType::Address;
    for (const auto &e : label->children_()) {
        if (!e || !e->isCreated())
            continue;
        const quint32 kind = quint32(e->classType());
        const auto value = [&e](const char *key) { return colourText(e->valueForKey(QLatin1String(key))); };
        if (kind & (ClassType::Barcode | ClassType::QRCode | ClassType::Table | ClassType::Border))
            continue;
        if (kind & textKinds) {
            add(value("borderColor"));
            add(value("bgColor"));
            add(value("textColor"));
        } else if (kind & (ClassType::Image | ClassType::PDF | ClassType::Line)) {
            add(value("borderColor"));
        } else if (kind & ClassType::Shape) {
            add(value("borderColor"));
            add(value("fillColor"));
        }
    }
    // With no element colours the result is exactly [background, foreground], even if either is
    // empty. Otherwise both paper colours go into the set without the empty check. The set's
    // arbitrary order is then sorted by descending slHex value, and ties keep that set order.
    if (colours.isEmpty())
        return {background, foreground};
    colours.insert(foreground);
    colours.insert(background);
    QStringList list(colours.begin(), colours.end());
    std::stable_sort(list.begin(), list.end(), [](const QString &a, const QString &b) {
        return String::slHex(a) > String::slHex(b);
    });
    return list;
}

// Index 0 maps to bit 1, index 1 to bit 2, and every later index to bit 4, so later flags
// overwrite bit 4. For example, [true, false, true, false] sets 4 at index 2, clears it at index
// 3, and returns 1.
quint64 MenuHelper::getfontStyleWithArray(const QList<bool> &flags)
{
    quint64 style = 0;
    for (qsizetype i = 0; i < flags.size(); ++i) {
        const quint64 bit = i == 0 ? 1 : i == 1 ? 2 : 4;
        style = flags[i] ? (style | bit) : (style & ~bit);
    }
    return style;
}

// Code selects a row in kLongest, so code 5 allows at most 7 characters: "1234567" passes the
// length test and "12345678" fails it. Codes 0 and 1 take ASCII letters and digits. Code 3 takes
// anything without a newline or space. All other codes take ASCII digits only.
bool MenuHelper::checkIsValidContentData(qint64 code, const QString &content)
{
    static const int kLongest[] = {20, 40, 13, 40, 12, 7, 11, 7};
    if (code < 0 || code > 7 || content.isEmpty() || content.size() > kLongest[code])
        return false;
    const auto isAsciiDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const auto isAsciiLetter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    switch (code) {
    case 0:
    case 1:
        if (!std::all_of(content.begin(), content.end(), [&](QChar c) { return isAsciiDigit(c) || isAsciiLetter(c); }))
            return false;
        break;
    case 3:
        if (content.contains(u'\n') || content.contains(u' '))
            return false;
        break;
    default:
        // Only the digits the encoder takes: other scripts' digits print nothing.
        if (!std::all_of(content.begin(), content.end(), isAsciiDigit))
            return false;
    }
    // And it must print as it is: the renderer's own completion and the encoder.
    const std::optional<QString> shown =
        BarcodeDrawing::shownText(String::barcodeTextWithString(content, code), code);
    return shown && DzBarcode::barcodeArrayWithString(BarcodeDrawing::encodedText(*shown, code), code).has_value();
}

// Expects ascending values and compares their truncated parts. An exact match returns the
// truncated value. Otherwise the search narrows to neighbours lo and hi, and hi wins when the key
// is within half their gap of it. For [10, 20, 30], key 26 ends with lo=20 and hi=30; 5 >
// |30-26|=4, so it returns 30. Key 24 gives 5 > 6, which is false, so it returns 20.
double MenuHelper::binarySearchKey(const QList<double> &values, double key)
{
    if (values.isEmpty())
        return key;
    // One value makes hi equal lo, so that value is returned. An empty list returns the key
    // itself.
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

// Among the selected children, the last one with content type Data wins. A null label, or no such
// child, gives null.
std::shared_ptr<WdContentObject> MenuHelper::getBindExcelObjWithLabel(const WdLabel *label)
{
    std::shared_ptr<WdContentObject> found;
    if (!label)
        return found;
    for (const auto &e : label->selectedChildren()) {
        if (auto content = std::dynamic_pointer_cast<WdContentObject>(e);
            content && content->contentType() == WdContentObject::Data)
            found = content;
    }
    return found;
}

bool MenuHelper::ScreeningRecordPermissionCheck()
{
    // X11 lets every client read the screen; elsewhere (Wayland) only a grab
    // that gives a picture shows that capturing works.
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return true;
    // No primary screen counts as no permission. A 1×1 grab of window 0 is enough to test whether
    // capture works.
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen && !screen->grabWindow(0, 0, 0, 1, 1).isNull();
}

// When permission is missing, an alert goes out through the dispatch hook if one is set, and the
// window stays shown. A second request while m_isCapturing is set returns at once.
void MenuHelper::hideThisWindowToCaputure()
{
    QObject *window = mainWindow();
    if (!window)
        return;
    if (!ScreeningRecordPermissionCheck()) {
        if (const auto &alert = PrintDispatchHooks::shared().showAlert)
            alert(DzLanguage::stringForKey(QStringLiteral("打开截图权限")),
                  DzLanguage::stringForKey(
                      QStringLiteral("由于macOS 10.15系统要求，请在“系统偏好设置-安全性与隐私-屏幕录制”中勾选Tabrino")),
                  DzLanguage::stringForKey(QStringLiteral("取消")));
        return;
    }
    if (m_isCapturing)
        return;
    // The flag is set before hiding, so a request arriving during the capture is ignored until
    // finished runs.
    m_isCapturing = true;
    QMetaObject::invokeMethod(window, "hide");
    QPointer<QObject> guard(window);
    // The QPointer guard keeps finished from showing a window destroyed meanwhile. The lambda
    // captures this, so this object must outlive the capture.
    auto finished = [this, guard] {
        m_isCapturing = false;
        if (guard)
            QMetaObject::invokeMethod(guard.data(), "show");
    };
    // Without a capture service there is nothing to capture: show it again.
    if (m_captureStarter)
        m_captureStarter(finished);
    else
        finished();
}
