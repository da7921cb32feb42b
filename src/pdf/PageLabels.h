#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Page-label counters.
namespace Number {

// Why a counter gave nothing.
struct CounterError {
    QString name;
    QString reason;
};

// Lower-case roman numeral; "" for 0. Numbers of 5000 and more have none:
// nothing, and `error` says so ("Roman Numeral Exception").
std::optional<QString> romanNumeralValue(quint64 n, CounterError *error = nullptr);
// a, b, … z, aa, bb, …; "" for 0. A letter repeats at most
// kMaxCounterRepeat times; larger numbers give nothing.
std::optional<QString> alphaCounterValue(quint64 n);
// The 24 Greek small letters (no final sigma) the same way.
std::optional<QString> greekCounterValue(quint64 n);

constexpr quint64 kMaxCounterRepeat = 1000;

} // namespace Number

// The page-label ranges of a document catalogue ("PageLabels", "Nums").
namespace PageLabels {

struct Range {
    qint64 start = 0;               // index of the range's first page
    QString style;                  // "D", "R", "r", "A", "a"; other: prefix only
    std::optional<QString> prefix;
    qint64 startNumber = 1;         // "St"
};

// One label per page from ranges in file order: each range labels its
// pages up to the next range's start with prefix and counter. When the
// ranges leave a page unlabelled, overlap below page 0, or a counter has
// no value (out of range), every page is numbered from 1 instead.
QStringList labelsForRanges(const QList<Range> &ranges, int pageCount);

} // namespace PageLabels
