#include "elements/WdTimeCalendar.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <ctime>
#include <limits>

namespace {

// Each test runs in a fixed zone; the process's own zone comes back afterwards.
class TimeCalendarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_had = qEnvironmentVariableIsSet("TZ");
        m_old = qgetenv("TZ");
    }
    void TearDown() override
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
        WdTimeCalendar::resyncSystemTimeZone();
    }
    static void useZone(const char *zone)
    {
        qputenv("TZ", zone);
        tzset();
        WdTimeCalendar::resyncSystemTimeZone();
    }

private:
    bool m_had = false;
    QByteArray m_old;
};

} // namespace

TEST_F(TimeCalendarTest, MomentsOfLocalDatesAndTimes)
{
    useZone("Asia/Shanghai");
    EXPECT_EQ(WdTimeCalendar::momentOf(2024, 3, 7, 8, 30, 0), 1709771400);
    EXPECT_EQ(WdTimeCalendar::momentOf(2024, 2, 29, 0, 0, 0), 1709136000); // a leap day
    EXPECT_EQ(WdTimeCalendar::momentOf(1969, 12, 31, 23, 59, 59), -28801);  // before 1970, whole seconds
    EXPECT_EQ(WdTimeCalendar::momentOf(2100, 6, 15, 12, 0, 0), 4116715200);
    struct Bad {
        qint64 y;
        int mo, d, h, mi, s;
    };
    for (const Bad &b : {Bad{2023, 2, 29, 0, 0, 0}, Bad{2024, 4, 31, 0, 0, 0}, Bad{2024, 13, 1, 0, 0, 0},
                         Bad{2024, 0, 1, 0, 0, 0}, Bad{2024, 1, 1, 24, 0, 0}, Bad{2024, 1, 1, 0, 60, 0},
                         Bad{2024, 1, 1, 0, 0, -1}, Bad{10000, 1, 1, 0, 0, 0}, Bad{0, 1, 1, 0, 0, 0}})
        EXPECT_EQ(WdTimeCalendar::momentOf(b.y, b.mo, b.d, b.h, b.mi, b.s), std::nullopt) << b.y << "-" << b.mo << "-" << b.d;

    const WdTimeCalendar::LocalTime t = WdTimeCalendar::localTimeOf(-28801);
    EXPECT_EQ(t.year, 1969);
    EXPECT_EQ(t.month, 12);
    EXPECT_EQ(t.day, 31);
    EXPECT_EQ(t.hour, 23);
    EXPECT_EQ(t.second, 59);
    EXPECT_EQ(WdTimeCalendar::localMidnight(1709771400), 1709740800);
    // Far outside the supported years: pinned to the last supported day, no failure.
    EXPECT_EQ(WdTimeCalendar::localTimeOf(std::numeric_limits<qint64>::max()).year, 9999);
}

TEST_F(TimeCalendarTest, DaylightSavingChanges)
{
    useZone("Europe/Berlin");
    // Spring forward: 02:30 is skipped and read as 03:30 summer time.
    EXPECT_EQ(WdTimeCalendar::momentOf(2024, 3, 31, 2, 30, 0), 1711848600);
    EXPECT_EQ(WdTimeCalendar::momentOf(2024, 3, 31, 3, 30, 0), 1711848600);
    // Fall back: 02:30 happens twice; the later one is taken, and either reads back as 02:30.
    EXPECT_EQ(WdTimeCalendar::momentOf(2024, 10, 27, 2, 30, 0), 1729992600);
    EXPECT_EQ(WdTimeCalendar::localTimeOf(1729989000).hour, 2);
    EXPECT_EQ(WdTimeCalendar::localTimeOf(1729992600).hour, 2);
    EXPECT_EQ(WdTimeCalendar::localTimeOf(1711848600).hour, 3);
}
