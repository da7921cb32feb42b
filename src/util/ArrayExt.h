#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <type_traits>

// Tolerant list access and folder listings.
namespace Array {

namespace detail {
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
bool isNil(const T &v)
{
    if constexpr (std::is_pointer_v<T> || IsSharedPtr<T>::value)
        return v == nullptr;
    else if constexpr (IsOptional<T>::value)
        return !v.has_value();
    else if constexpr (std::is_same_v<T, QVariant>)
        return !v.isValid();
    else
        return false;
}
} // namespace detail

// The element at `index`; a null (default) value past the end or for an
// empty list, never a different element.
template <class T>
T objectOnIndex(const QList<T> &list, qsizetype index)
{
    return list.value(index);
}

// Appends unless the object is null.
template <class T, class U>
void addAnObject(QList<T> &list, const U &object)
{
    if (!detail::isNil(object))
        list.append(object);
}

// Removes the element at `index` when there is one.
template <class T>
void removeObjectOnIndex(QList<T> &list, qsizetype index)
{
    if (index >= 0 && index < list.size())
        list.removeAt(index);
}

// Inserts at `index` when it is inside the list, else appends.
template <class T, class U>
void insertObject(QList<T> &list, const U &object, qsizetype index)
{
    if (index >= 0 && index < list.size())
        list.insert(index, object);
    else
        list.append(object);
}

// Entry names (not paths) of the documents-relative folder, without names
// beginning or ending with ".DS_Store"; empty when there is no such folder.
QStringList arrayWithDirePath(const QString &path);

} // namespace Array
