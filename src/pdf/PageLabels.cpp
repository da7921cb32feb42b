#include "pdf/PageLabels.h"

#include <functional>

namespace Number {
namespace {

std::optional<QString> pageLabelsRepeated(quint64 n, quint64 letters, const std::function<QChar(quint64)> &letter)
{
    if (n == 0)
        return QString();
    const quint64 times = (n - 1) / letters + 1;
    if (times > kMaxCounterRepeat)
        return std::nullopt;
    return QString(qsizetype(times), letter((n - 1) % letters));
}

} // namespace

std::optional<QString> romanNumeralValue(quint64 n, CounterError *error)
{
    if (n >= 5000) {
        if (error)
            *error = {QStringLiteral("Roman Numeral Exception"),
                      QStringLiteral("The number %1 is too big to represent as a roman numeral.").arg(n)};
        return std::nullopt;
    }
    // one, five, ten per digit position, units first.
    static const char *const kLetters[4][3] = {{"i", "v", "x"}, {"x", "l", "c"}, {"c", "d", "m"}, {"m", "mmm", ""}};
    static const char *const kPattern[10] = {"", "1", "11", "111", "15", "5", "51", "511", "5111", "1t"};
    QString result;
    for (int position = 0; position < 4 && n > 0; ++position, n /= 10) {
        QString digit;
        for (const char *p = kPattern[n % 10]; *p; ++p)
            digit += QLatin1String(kLetters[position][*p == '1' ? 0 : *p == '5' ? 1 : 2]);
        result.prepend(digit);
    }
    return result;
}

std::optional<QString> alphaCounterValue(quint64 n)
{
    return pageLabelsRepeated(n, 26, [](quint64 k) { return QChar(char16_t(u'a' + k)); });
}

std::optional<QString> greekCounterValue(quint64 n)
{
    // α (U+03B1) … ω, skipping the final sigma U+03C2.
    return pageLabelsRepeated(n, 24, [](quint64 k) { return QChar(char16_t(0x03B1 + k + (k >= 17 ? 1 : 0))); });
}

} // namespace Number

namespace PageLabels {
namespace {

std::optional<QString> pageLabelsNumberText(const QString &style, quint64 n)
{
    if (style == QLatin1String("D"))
        return QString::number(n);
    if (style == QLatin1String("r"))
        return Number::romanNumeralValue(n);
    if (style == QLatin1String("R")) {
        auto v = Number::romanNumeralValue(n);
        return v ? std::optional<QString>(v->toUpper()) : std::nullopt;
    }
    if (style == QLatin1String("a"))
        return Number::alphaCounterValue(n);
    if (style == QLatin1String("A")) {
        auto v = Number::alphaCounterValue(n);
        return v ? std::optional<QString>(v->toUpper()) : std::nullopt;
    }
    return QString();
}

QStringList sequential(int pageCount)
{
    QStringList labels;
    for (int i = 0; i < pageCount; ++i)
        labels.append(QString::number(i + 1));
    return labels;
}

} // namespace

QStringList labelsForRanges(const QList<Range> &ranges, int pageCount)
{
    if (pageCount <= 0)
        return {};
    QStringList labels;
    qint64 bound = pageCount;
    // Walked from the last range so each one ends where the next begins.
    for (qsizetype k = ranges.size() - 1; k >= 0; --k) {
        const Range &range = ranges[k];
        if (range.start >= bound)
            continue;
        // A range starting below page 0 would label pages that do not exist.
        if (range.start < 0)
            return sequential(pageCount);
        for (qint64 i = bound - 1; i >= range.start; --i) {
            // A negative start number reads as a huge unsigned one, as the
            // counters see it; they refuse it below.
            const quint64 n = quint64(range.startNumber) + quint64(i - range.start);
            const std::optional<QString> number = pageLabelsNumberText(range.style, n);
            if (!number)
                return sequential(pageCount);
            labels.prepend(range.prefix.value_or(QString()) + *number);
        }
        bound = range.start;
    }
    return labels.size() == pageCount ? labels : sequential(pageCount);
}

} // namespace PageLabels
