#pragma once
// Bytes written as a list of numbers, as a device's protocol tables show them.
#include <QByteArray>
#include <initializer_list>

namespace TestBytes {

inline QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(v));
    return b;
}

} // namespace TestBytes
