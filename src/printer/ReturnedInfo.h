/*
 * Holds one signed state byte, 0 when constructed; ReturnedUIntInfo adds a value to it.
 */
#pragma once

#include <QtGlobal>

// A state-only result of the command layer.
class ReturnedInfo {
public:
    ReturnedInfo() = default;
    virtual ~ReturnedInfo() = default;

    // getState() and innerState() read the same byte.
    qint8 getState() const { return m_innerState; }
    void setState(qint8 state) { m_innerState = state; }
    qint8 innerState() const { return m_innerState; }
    void setInnerState(qint8 state) { m_innerState = state; }

private:
    qint8 m_innerState = 0;
};
