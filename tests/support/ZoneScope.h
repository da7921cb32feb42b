/*
 * Sets TZ for the life of the object and restores it on destruction, either to its old value or by
 * unsetting it. Each change is followed by tzset and a calendar resync.
 */
#pragma once

#include "elements/WdTimeCalendar.h"

#include <QByteArray>
#include <QtGlobal>
#include <time.h>

// A fixed TZ for a block, restored afterwards.
class ZoneScope {
public:
    explicit ZoneScope(const char *zone)
        : m_had(qEnvironmentVariableIsSet("TZ"))
        , m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
        WdTimeCalendar::resyncSystemTimeZone();
    }
    ~ZoneScope()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
        WdTimeCalendar::resyncSystemTimeZone();
    }
    ZoneScope(const ZoneScope &) = delete;
    ZoneScope &operator=(const ZoneScope &) = delete;

private:
    bool m_had;
    QByteArray m_old;
};
