/*
 * Pairs an unsigned 32-bit value with the state byte it inherits; both are 0 when
 * default-constructed.
 */
#pragma once

#include "printer/ReturnedInfo.h"

// A result of the command layer with an unsigned 32-bit value.
class ReturnedUIntInfo : public ReturnedInfo {
public:
    ReturnedUIntInfo() = default;
    ReturnedUIntInfo(quint32 value, qint8 state)
        : m_data(value)
    {
        setState(state);
    }

    static ReturnedUIntInfo getInfoByUIntValue(quint32 value, qint8 state)
    {
        return ReturnedUIntInfo(value, state);
    }

    // getValue() and data() return the same stored value.
    quint32 getValue() const { return m_data; }
    quint32 data() const { return m_data; }
    void setData(quint32 value) { m_data = value; }

private:
    quint32 m_data = 0;
};
