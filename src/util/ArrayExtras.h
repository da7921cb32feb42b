/*
 * Builds the comparators behind the ready-made note orders. Each key compare returns -1, 0 or 1.
 * then chains keys so that a later key is consulted only on a tie. sorted turns the chain into a
 * stable less-than over a copy of the list. note lets one comparator serve lists of notes and
 * lists of pointers to notes.
 */
#pragma once

#include "util/StringExtras.h"
#include "util/ColorExt.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <algorithm>

// Ready-made orders of note lists, each a new list sorted ascending by its
// keys, earlier key first; notes with equal keys keep their order. A note
// is anything (or a pointer to anything) that answers pageIndex(),
// boundsOrder() (its reading-order key on the page), type(), contents(),
// color() and modificationDate(); a list of pointers must hold no null.
namespace Array {

namespace NoteSort {

template<typename T>
const auto &note(const T &item)
{
    // Anything that dereferences, such as a raw or shared pointer, yields the note it points to; a
    // plain note is returned as is.
    if constexpr (requires { *item; })
        return *item;
    else
        return item;
}

template<typename T, typename Less>
QList<T> sorted(QList<T> notes, Less less)
{
    // The list arrives by value, so the caller's list is untouched; a three-way result below 0
    // means a goes first.
    std::stable_sort(notes.begin(), notes.end(),
                     [&](const T &a, const T &b) { return less(note(a), note(b)) < 0; });
    return notes;
}

template<typename V>
int natural(const V &a, const V &b)
{
    // Needs only operator<: pages 2 and 5 give -1, pages 5 and 2 give 1, and equal pages give 0.
    return a < b ? -1 : b < a ? 1 : 0;
}

// An invalid date (none) comes before every date.
inline int dates(const QDateTime &a, const QDateTime &b)
{
    // An invalid a against a valid b gives -1 and the reverse gives 1; two invalid dates tie.
    if (a.isValid() != b.isValid())
        return a.isValid() ? 1 : -1;
    return a.isValid() ? natural(a, b) : 0;
}

inline int caseInsensitive(const QString &a, const QString &b)
{
    const int r = QString::compare(a, b, Qt::CaseInsensitive);
    // QString::compare may return any magnitude, so it is reduced to its sign.
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

// The first comparison that is not 0.
template<typename... Results>
int then(Results... results)
{
    int r = 0;
    ((r = r != 0 ? r : results()), ...);
    return r;
}

} // namespace NoteSort

template<typename T>
QList<T> arraySortedByPageIndex(const QList<T> &notes)
{
    return NoteSort::sorted(notes, [](const auto &a, const auto &b) { return NoteSort::natural(a.pageIndex(), b.pageIndex()); });
}

template<typename T>
QList<T> arraySortedByBounds(const QList<T> &notes)
{
    return NoteSort::sorted(notes, [](const auto &a, const auto &b) { return NoteSort::natural(a.boundsOrder(), b.boundsOrder()); });
}

template<typename T>
QList<T> arraySortedByPageIndexAndBounds(const QList<T> &notes)
{
    return NoteSort::sorted(notes, [](const auto &a, const auto &b) {
        return NoteSort::then([&] { return NoteSort::natural(a.pageIndex(), b.pageIndex()); },
                              [&] { return NoteSort::natural(a.boundsOrder(), b.boundsOrder()); });
    });
}

template<typename T>
QList<T> arraySortedByType(const QList<T> &notes)
{
    return NoteSort::sorted(notes, [](const auto &a, const auto &b) { return String::noteTypeCompare(a.type(), b.type()); });
}

template<typename T>
QList<T> arraySortedByContents(const QList<T> &notes)
{
    return NoteSort::sorted(notes, [](const auto &a, const auto &b) {
        // Contents here use the localized numeric compare from String, while
        // arraySortedByTypeAndContents breaks type ties with the plain case-insensitive compare.
        return String::localizedCaseInsensitiveNumericCompare(a.contents(), b.contents());
    });
}

template<typename T>
QList<T> arraySortedByTypeAndContents(const QList<T> &notes)
{
    return NoteSort::sorted(notes, [](const auto &a, const auto &b) {
        return NoteSort::then([&] { return String::noteTypeCompare(a.type(), b.type()); },
                              [&] { return NoteSort::caseInsensitive(a.contents(), b.contents()); });
    });
}

template<typename T>
QList<T> arraySortedByTypeAndPageIndex(const QList<T> &notes)
{
    return NoteSort::sorted(notes, [](const auto &a, const auto &b) {
        return NoteSort::then([&] { return String::noteTypeCompare(a.type(), b.type()); },
                              [&] { return NoteSort::natural(a.pageIndex(), b.pageIndex()); });
    });
}

template<typename T>
QList<T> arraySortedByColor(const QList<T> &notes)
{
    return NoteSort::sorted(notes, [](const auto &a, const auto &b) { return Color::colorCompare(a.color(), b.color()); });
}

template<typename T>
QList<T> arraySortedByColorAndPageIndex(const QList<T> &notes)
{
    return NoteSort::sorted(notes, [](const auto &a, const auto &b) {
        return NoteSort::then([&] { return Color::colorCompare(a.color(), b.color()); },
                              [&] { return NoteSort::natural(a.pageIndex(), b.pageIndex()); });
    });
}

template<typename T>
QList<T> arraySortedByModificationDate(const QList<T> &notes)
{
    // Notes without a valid modification date come first.
    return NoteSort::sorted(notes, [](const auto &a, const auto &b) { return NoteSort::dates(a.modificationDate(), b.modificationDate()); });
}

} // namespace Array
