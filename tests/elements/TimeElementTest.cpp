/*
 * Tests WdTime: default values, how timeValue builds the text from display flags, patterns and a
 * fixed moment, the Records::DateTime XML written and read by WdTime::initWithElement, and
 * behaviour once the element is adopted by a label (key observation, notifications, refresh and
 * copy). The fixture pins everything the text depends on: a fresh home and config, the Shanghai
 * zone, the "de" app language, a clock that returns the fixture's `now`, and a new edit label.
 * TearDown undoes these steps. Tests advance `now` to make time pass for live elements.
 */
#include "label/WdLabel.h"
#include "document/file/DateTime.h"
#include "document/file/DzXML.h"
#include "document/file/WdXML.h"
#include "context/WdConfigHelper.h"
#include "elements/DzFont.h"
#include "elements/WdTime.h"
#include "elements/WdTimeCalendar.h"
#include "platform/NotificationCenter.h"
#include "context/MenuHelper.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

// Runs the test in a time zone, for the C library, Qt and the date formatter alike.
class ScopedTimeZone {
public:
    // Remembers whether TZ was set and its old value before overwriting it, so the destructor can
    // restore either state.
    explicit ScopedTimeZone(const char *zone)
        : m_had(qEnvironmentVariableIsSet("TZ"))
        , m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        apply();
    }
    ~ScopedTimeZone()
    {
        // Unsets TZ if it was absent, rather than leaving an empty value that would be read as a
        // zone.
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        apply();
    }

private:
    // tzset must follow the change to TZ for the C library to see it; WdTimeCalendar is then
    // resynced to the same zone.
    static void apply()
    {
        tzset();
        WdTimeCalendar::resyncSystemTimeZone();
    }
    bool m_had;
    QByteArray m_old;
};

// 2024-05-01 10:20:30 in Shanghai.
constexpr qint64 kNow = 1714530030;
// Local midnight of 2024-03-07 in Shanghai (16:00 UTC the day before).
constexpr qint64 kMarch7 = 1709740800;

// The fixture's `now` is what the test clock returns, so changing it moves time for every element
// read after the change.
class TimeElementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        // Preferences remembered by earlier tests (and the default date) start afresh.
        WdConfigHelper::resetForTesting();
        // The zone is set after the config reset and before the clock and label, so every local
        // date is computed in Shanghai.
        zone = std::make_unique<ScopedTimeZone>("Asia/Shanghai");
        oldLanguage = MenuHelper::shared().appLanguage();
        // A 24-hour locale, so the time styles are exact texts.
        MenuHelper::shared().setAppLanguage(QStringLiteral("de"));
        // The lambda reads `now` at each call, not once here, so `now += 61` in a test is seen by
        // later refreshes.
        WdTimeCalendar::setClockForTesting([this] { return now; });
        // Clears any edit label left over before the new label takes its place.
        MenuHelper::shared().setEditLabel(nullptr);
        label = WdLabel::initWithName(QStringLiteral("N"), QStringLiteral("S"), 60, 40, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
    }
    void TearDown() override
    {
        MenuHelper::shared().setEditLabel(nullptr);
        // The default date was taken in this test's zone; later tests take their own.
        WdConfigHelper::resetForTesting();
        // The clock captures this fixture, so it is replaced with an empty one before the fixture
        // goes away.
        WdTimeCalendar::setClockForTesting({});
        MenuHelper::shared().setAppLanguage(oldLanguage);
        // The zone is restored last, after everything that depends on it has been reset.
        zone.reset();
    }

    // A new element with the usual patterns, not adopted.
    static WdTimePtr element(const char *dateFormat = "yyyy-MM-dd", const char *timeFormat = "HH:mm:ss")
    {
        auto t = std::make_shared<WdTime>();
        // A null pattern becomes nullopt, letting callers build elements with no date or time
        // pattern at all.
        t->setDateFormat(dateFormat ? std::optional<QString>(QString::fromUtf8(dateFormat)) : std::nullopt);
        t->setTimeFormat(timeFormat ? std::optional<QString>(QString::fromUtf8(timeFormat)) : std::nullopt);
        // Frame and transformed frame are the same 20 by 6 rectangle at (5, 5); the copy test's
        // bounds are measured against it.
        const WdRectPtr r = WdRect::rectWithX(5, 5, 20, 6);
        t->setRect(r);
        t->setTranRect(r);
        return t;
    }

    WdTimePtr adopted(const char *dateFormat = "yyyy-MM-dd", const char *timeFormat = "HH:mm:ss")
    {
        WdTimePtr t = element(dateFormat, timeFormat);
        // Added to the label first and then marked created, the order that makes the element
        // observe its keys.
        label->addChild(t);
        t->setIsCreated(true);
        return t;
    }

    // Serialises the element's record, the same record the file writer uses.
    static QString xmlOf(const WdTime &t) { return WdXML::XMLWithObject(*t.info()); }

    // Parses the XML and builds a WdTime from its root, returning nullptr when parsing fails.
    static WdTimePtr read(const QString &xml, bool isWindowsLabel = false, const QString &version = u"1.6"_qs)
    {
        DzXML parser;
        const DzXMLElement::Ptr root = parser.elementWithData(xml.toUtf8());
        if (!root)
            return nullptr;
        return WdTime::initWithElement(*root, isWindowsLabel, version);
    }

    // The date and time of day are set before fixed mode is switched on, so the first fixed text
    // is computed from complete values.
    static void setFixed(WdTime &t, qint64 date, int h, int m, int s)
    {
        t.setDateOffset(date);
        t.setHourOffset(h);
        t.setMinuteOffset(m);
        t.setSecondOffset(s);
        t.setDisplayDateAndTimeChange(true);
    }

    std::unique_ptr<ScopedTimeZone> zone;
    QString oldLanguage;
    qint64 now = kNow;
    std::unique_ptr<WdLabel> label;
};

} // namespace

TEST_F(TimeElementTest, NewElementDefaults)
{
    WdTime t;
    EXPECT_TRUE(t.canRefreshTime());
    EXPECT_TRUE(t.displayTime());
    EXPECT_TRUE(t.displayDate());
    EXPECT_FALSE(t.displayDateAndTimeChange());
    EXPECT_FALSE(t.displayPrefix());
    EXPECT_FALSE(t.displaySuffix());
    EXPECT_FALSE(t.displayCustomTimeFormat());
    EXPECT_EQ(t.prefix(), u""_qs);
    EXPECT_EQ(t.suffix(), u""_qs);
    EXPECT_EQ(t.custtomFormat(), std::nullopt);
    // The default date comes from the config, which SetUp reset, so the element's date and time
    // parts equal that moment read in Shanghai time.
    const qint64 seconds = WdConfigHelper::defaultDate().toSecsSinceEpoch();
    EXPECT_EQ(t.dateOffset(), seconds);
    const QDateTime reference = QDateTime::fromSecsSinceEpoch(seconds); // local time in this zone
    EXPECT_EQ(t.hourOffset(), reference.time().hour());
    EXPECT_EQ(t.minuteOffset(), reference.time().minute());
    EXPECT_EQ(t.secondOffset(), reference.time().second());
    EXPECT_DOUBLE_EQ(t.fontHeight(), 15.522221565246582); // 44 points
    EXPECT_EQ(t.verAlignment(), 0);
    EXPECT_EQ(t.horAlignment(), WdFontObject::Right);
    EXPECT_FALSE(t.isAutoReturn());
    EXPECT_TRUE(t.isAutoHeight());
    // Class type is 0 until the element is adopted or read, both of which set 0x201E.
    EXPECT_EQ(t.classType(), 0u);
    EXPECT_EQ(t.contentType(), 0);
    EXPECT_EQ(t.content(), t.timeValue()); // computed by the initialiser
}

TEST_F(TimeElementTest, TextRules)
{
    struct Case {
        const char *name;
        std::function<void(WdTime &)> setUp;
        const char *expected;
    };
    // "nothing shown" gives "<time>", and "both patterns empty" gives an empty text even with a
    // prefix on. The custom-mode cases show that without a pattern the display flags decide, and
    // when both flags are off the full date and time are shown.
    const Case cases[] = {
        {"live, medium style", [](WdTime &) {}, "2024-05-01 10:20:30"},
        {"live, two-part pattern: short style", [](WdTime &t) { t.setTimeFormat(u"HH:mm"_qs); }, "2024-05-01 10:20"},
        {"date only", [](WdTime &t) { t.setDisplayTime(false); }, "2024-05-01"},
        {"time only", [](WdTime &t) { t.setDisplayDate(false); }, "10:20:30"},
        {"affixes",
         [](WdTime &t) {
             t.setPrefix(u"Made "_qs);
             t.setDisplayPrefix(true);
             t.setSuffix(u"!"_qs);
             t.setDisplaySuffix(true);
         },
         "Made 2024-05-01 10:20:30!"},
        {"affix texts not shown", [](WdTime &t) { t.setPrefix(u"Made "_qs); }, "2024-05-01 10:20:30"},
        {"nothing shown",
         [](WdTime &t) {
             t.setDisplayDate(false);
             t.setDisplayTime(false);
             t.setPrefix(u"<"_qs);
             t.setDisplayPrefix(true);
             t.setSuffix(u">"_qs);
             t.setDisplaySuffix(true);
         },
         "<time>"},
        {"both patterns empty",
         [](WdTime &t) {
             t.setDateFormat(u""_qs);
             t.setTimeFormat(std::nullopt);
             t.setPrefix(u"<"_qs);
             t.setDisplayPrefix(true);
         },
         ""},
        {"date pattern in the app language",
         [](WdTime &t) {
             t.setDateFormat(u"d. MMMM y"_qs);
             t.setDisplayTime(false);
         },
         "1. Mai 2024"},
        {"fixed date and time",
         [](WdTime &t) { setFixed(t, kMarch7, 8, 30, 0); }, "2024-03-07 08:30:00"},
        {"fixed date, time of day 00:00:00: now in the time pattern",
         [](WdTime &t) {
             // Midnight as the time of day falls back to the current clock time: the date comes
             // from kMarch7 and the time 10.20 from now.
             setFixed(t, kMarch7 + 3600, 0, 0, 0);
             t.setTimeFormat(u"HH.mm"_qs);
         },
         "2024-03-07 10.20"},
        {"fixed, no date chosen: today's date",
         [](WdTime &t) { setFixed(t, 0, 8, 30, 0); }, "2024-05-01 08:30:00"},
        {"fixed, no date chosen, date hidden",
         [](WdTime &t) {
             setFixed(t, 0, 8, 30, 0);
             t.setDisplayDate(false);
         },
         "08:30:00"},
        {"custom pattern, fixed",
         [](WdTime &t) {
             setFixed(t, kMarch7, 8, 30, 0);
             t.setCusttomFormat(u"dd/MM"_qs);
             t.setDisplayCustomTimeFormat(true);
         },
         "07/03"},
        {"custom pattern, live, with prefix",
         [](WdTime &t) {
             t.setCusttomFormat(u"HH'h'mm"_qs);
             t.setDisplayCustomTimeFormat(true);
             t.setPrefix(u"at "_qs);
             t.setDisplayPrefix(true);
         },
         "at 10h20"},
        {"custom mode without pattern: by the display flags",
         [](WdTime &t) {
             t.setDisplayCustomTimeFormat(true);
             t.setDisplayDate(false);
         },
         "10:20:30"},
        {"custom mode without pattern, nothing shown",
         [](WdTime &t) {
             t.setDisplayCustomTimeFormat(true);
             t.setDisplayDate(false);
             t.setDisplayTime(false);
         },
         "2024-05-01 10:20:30"},
    };
    for (const Case &c : cases) {
        // Each case gets a fresh, unadopted element, so one case's settings never carry into the
        // next.
        const WdTimePtr t = element();
        c.setUp(*t);
        EXPECT_EQ(t->timeValue(), QString::fromUtf8(c.expected)) << c.name;
    }
}

TEST_F(TimeElementTest, CustomPatternWithoutOutputShowsThePatternItself)
{
    const WdTimePtr t = element();
    t->setCusttomFormat(u"'"_qs); // an unterminated quote formats to nothing
    t->setDisplayCustomTimeFormat(true);
    EXPECT_EQ(t->timeValue(), u"'"_qs);
}

TEST_F(TimeElementTest, WriterStoresTheFixedMomentInMilliseconds)
{
    const WdTimePtr t = element();
    // Any moment of the day selects that day: kMarch7+5000 still gives 08:30 local on 7 March,
    // written in milliseconds.
    setFixed(*t, kMarch7 + 5000, 8, 30, 0); // any moment of that day
    const auto rec = std::static_pointer_cast<Records::DateTime>(t->info());
    EXPECT_EQ(rec->time, u"1709771400000"_qs); // 00:30 UTC on 7 March 2024
    EXPECT_TRUE(xmlOf(*t).contains(u"<time>1709771400000</time>"_qs));
    EXPECT_TRUE(rec->isCustomTime);
    EXPECT_TRUE(rec->showDate);
    EXPECT_TRUE(rec->showTime);
    EXPECT_EQ(rec->dateFormat, u"yyyy-MM-dd"_qs);
    EXPECT_EQ(rec->timeFormat, u"HH:mm:ss"_qs);
    EXPECT_EQ(rec->customFormat, std::nullopt);
    // Height mode and content type are left out of the record when the element does not set them.
    EXPECT_FALSE(rec->autoHeight.has_value());
    EXPECT_FALSE(rec->contentType.has_value());
}

TEST_F(TimeElementTest, FixedDatesRoundTripThroughTheFile)
{
    struct Case {
        qint64 dayMoment;
        int h, m, s;
        const char *time;
        qint64 dateOffset;
    };
    // 7 March 2024, and 15 June 2100 (beyond the 32-bit seconds range).
    for (const Case &c : {Case{kMarch7, 8, 30, 0, "1709771400000", kMarch7},
                          Case{4116700000, 12, 0, 0, "4116715200000", 4116672000},
                          Case{4116700000, 23, 59, 59, "4116758399000", 4116672000}}) {
        const WdTimePtr t = element();
        setFixed(*t, c.dayMoment, c.h, c.m, c.s);
        const QString xml = xmlOf(*t);
        EXPECT_TRUE(xml.contains(u"<time>"_qs + QLatin1String(c.time) + u"</time>"_qs)) << xml.toStdString();
        const WdTimePtr back = read(xml);
        ASSERT_TRUE(back);
        // The reader keeps only the day's local midnight as the date, whatever moment within the
        // day was set.
        EXPECT_EQ(back->dateOffset(), c.dateOffset);
        EXPECT_EQ(back->hourOffset(), c.h);
        EXPECT_EQ(back->minuteOffset(), c.m);
        EXPECT_EQ(back->secondOffset(), c.s);
        EXPECT_TRUE(back->displayDateAndTimeChange());
        EXPECT_EQ(back->timeValue(), t->timeValue());
    }
    const WdTimePtr far = element();
    setFixed(*far, 4116700000, 12, 0, 0);
    EXPECT_EQ(far->timeValue(), u"2100-06-15 12:00:00"_qs);
}

TEST_F(TimeElementTest, FixedTextWithoutDateReopensAsShown)
{
    const QString bare = u"<DateTime><showDate>1</showDate><showTime>1</showTime><isCustomTime>1</isCustomTime>"
                         u"<dateFormat>yyyy-MM-dd</dateFormat><timeFormat>HH:mm:ss</timeFormat></DateTime>"_qs;
    struct Case {
        const char *zone;
        const char *shown; // at 2024-05-01 02:20:30 UTC
    };
    // With no stored time, fixed mode shows now (kNow, 02:20:30 UTC) in the current zone, so the
    // date can differ by zone.
    for (const Case &c : {Case{"UTC", "2024-05-01 02:20:30"}, Case{"Asia/Shanghai", "2024-05-01 10:20:30"},
                          Case{"America/New_York", "2024-04-30 22:20:30"}}) {
        ScopedTimeZone zone(c.zone);
        const WdTimePtr first = read(bare);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->content(), QString::fromUtf8(c.shown)) << c.zone;
        // Two further trips keep the text, so the moment first taken is what gets stored.
        const WdTimePtr second = read(xmlOf(*first));
        ASSERT_TRUE(second);
        EXPECT_EQ(second->content(), first->content()) << c.zone;
        const WdTimePtr third = read(xmlOf(*second));
        EXPECT_EQ(third->content(), first->content()) << c.zone;

        // A fixed time of day without a date keeps both through the file.
        const WdTimePtr made = element();
        // A date of 0 means today; the stored moment must read back to the same text.
        setFixed(*made, 0, 8, 30, 0);
        const WdTimePtr back = read(xmlOf(*made));
        EXPECT_EQ(back->timeValue(), made->timeValue()) << c.zone;
    }
}

TEST_F(TimeElementTest, DaylightSavingGapMovesForward)
{
    ScopedTimeZone berlin("Europe/Berlin");
    const WdTimePtr t = element();
    // 02:30 does not exist on 31 March 2024 in Berlin: it becomes 03:30 CEST.
    const std::optional<qint64> day = WdTimeCalendar::momentOf(2024, 3, 31, 0, 0, 0);
    ASSERT_TRUE(day);
    setFixed(*t, *day, 2, 30, 0);
    // The skipped 02:30 is taken as 03:30 summer time, and the reader then gives back 3 and 30
    // rather than 2 and 30.
    EXPECT_EQ(t->fixedMoment(), 1711848600);
    EXPECT_TRUE(xmlOf(*t).contains(u"<time>1711848600000</time>"_qs));
    const WdTimePtr back = read(xmlOf(*t));
    EXPECT_EQ(back->dateOffset(), *day);
    EXPECT_EQ(back->hourOffset(), 3);
    EXPECT_EQ(back->minuteOffset(), 30);
    // Out-of-range parts still give the start of 1970.
    t->setHourOffset(24);
    // Hour 24 has no moment, so the writer stores 0.
    EXPECT_TRUE(xmlOf(*t).contains(u"<time>0</time>"_qs));
}

TEST_F(TimeElementTest, ReaderComputesTheTextAndStartsFromTheTextElement)
{
    WdConfigHelper::setDefaultTextHorAlignment(WdFontObject::Center);
    // The stored content is ignored and the text is recomputed from the time and the dd.MM.yyyy
    // pattern, with the time part hidden.
    const WdTimePtr t = read(u"<DateTime><content>stale text</content><showDate>1</showDate><showTime>0</showTime>"
                             u"<isCustomTime>1</isCustomTime><dateFormat>dd.MM.yyyy</dateFormat>"
                             u"<time>1709771400000</time><prefix></prefix><orientation>270</orientation>"
                             u"<x>21</x><y>9</y><width>8</width><height>30</height></DateTime>"_qs);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->content(), u"07.03.2024"_qs);
    EXPECT_FALSE(t->canRefreshTime());
    // The record has no alignment, so the default set just before is used.
    EXPECT_EQ(t->horAlignment(), WdFontObject::Center);
    EXPECT_EQ(t->prefix(), u""_qs);
    // An empty <prefix> reads as an empty string, while a missing suffix or time pattern stays
    // nullopt.
    EXPECT_EQ(t->suffix(), std::nullopt);
    EXPECT_EQ(t->timeFormat(), std::nullopt);
    EXPECT_FALSE(t->displayPrefix());
    EXPECT_EQ(t->classType(), 0x201Eu);
    EXPECT_TRUE(t->isCreated());
    EXPECT_EQ(t->contentType(), 0);
    EXPECT_FALSE(t->groupID().value_or(QString()).isEmpty());
    // With orientation 270, the 8 by 30 frame at (21, 9) keeps its centre (25, 24) and swaps width
    // and height, giving 30 by 8 at (10, 20).
    EXPECT_EQ(t->rect()->bounds(), QRectF(10, 20, 30, 8));

    // A record without a time, and a time no date can show.
    const WdTimePtr bare = read(u"<Time><showDate>1</showDate><dateFormat>yyyy</dateFormat></Time>"_qs);
    EXPECT_EQ(bare->dateOffset(), 0);
    EXPECT_EQ(bare->hourOffset(), 0);
    const WdTimePtr wild = read(u"<DateTime><time>9223372036854775807</time></DateTime>"_qs);
    // The out-of-range time yields the same values as moment 0, which is 08:00 on 1 January 1970
    // in Shanghai, so the date is that day's local midnight.
    EXPECT_EQ(wild->dateOffset(), -28800); // local midnight of 1 January 1970
    EXPECT_EQ(wild->hourOffset(), 8);
}

TEST_F(TimeElementTest, FieldsRoundTrip)
{
    const WdTimePtr t = element();
    t->setCusttomFormat(u"yyyy/MM/dd"_qs);
    t->setDisplayCustomTimeFormat(true);
    t->setPrefix(u"P&"_qs);
    t->setDisplayPrefix(true);
    t->setSuffix(u"S"_qs);
    t->setDisplaySuffix(false);
    t->setGroupID(u"123"_qs);
    t->setHorAlignment(WdFontObject::Center);
    // 0.5 is exact in single precision, so the second XML can equal the first character for
    // character.
    t->setBorderHeight(0.5); // read back in single precision
    setFixed(*t, kMarch7, 1, 2, 3);
    t->refreshTime();
    const QString xml = xmlOf(*t);
    const WdTimePtr back = read(xml);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->custtomFormat(), u"yyyy/MM/dd"_qs);
    EXPECT_TRUE(back->displayCustomTimeFormat());
    EXPECT_EQ(back->prefix(), u"P&"_qs);
    EXPECT_TRUE(back->displayPrefix());
    EXPECT_EQ(back->suffix(), u"S"_qs);
    EXPECT_FALSE(back->displaySuffix());
    EXPECT_EQ(back->groupID(), u"123"_qs);
    EXPECT_EQ(back->horAlignment(), WdFontObject::Center);
    // The suffix is stored but hidden, so the text is only the prefix and the custom pattern.
    EXPECT_EQ(back->content(), u"P&2024/03/07"_qs);
    EXPECT_EQ(xmlOf(*back).toStdString(), xml.toStdString());
}

TEST_F(TimeElementTest, AdoptionSetsDateTimeBits)
{
    const WdTimePtr t = adopted();
    EXPECT_EQ(t->classType(), 0x201Eu);
    // An adopted element watches each of these keys; a change to any of them recomputes its text.
    for (const char *key : {"dateFormat", "timeFormat", "dateOffset", "hourOffset", "minuteOffset", "secondOffset",
                            "displayTime", "displayDate", "displayDateAndTimeChange", "prefix", "suffix",
                            "displayPrefix", "displaySuffix", "displayCustomTimeFormat", "custtomFormat"})
        EXPECT_TRUE(t->isObservingKeyPath(QLatin1String(key))) << key;
}

TEST_F(TimeElementTest, LeavingFixedModePostsTheNotice)
{
    const WdTimePtr t = adopted();
    int posted = 0;
    QObject owner;
    NotificationCenter::shared().addObserver(&owner, u"SLDisplayTimeChanegNotic"_qs,
                                             [&posted](const Notification &n) {
                                                 EXPECT_EQ(n.object, nullptr);
                                                 ++posted;
                                             });
    // Switching fixed mode on posts nothing; only setting it to false posts, with no sender
    // object.
    t->setDisplayDateAndTimeChange(true);
    EXPECT_EQ(posted, 0);
    t->setDisplayDateAndTimeChange(false);
    EXPECT_EQ(posted, 1);
    // Setting false again through the key path posts a second time, even though the value does not
    // change.
    t->setValueForKey(u"0"_qs, u"displayDateAndTimeChange"_qs); // also when unchanged
    EXPECT_EQ(posted, 2);
}

TEST_F(TimeElementTest, OnlyPlainLiveTimesFollowTheLabelsRefresh)
{
    const WdTimePtr plain = adopted();
    const WdTimePtr prefixed = adopted();
    prefixed->setPrefix(u"at "_qs);
    prefixed->setDisplayPrefix(true);
    const WdTimePtr custom = adopted();
    custom->setDisplayCustomTimeFormat(true);
    const WdTimePtr fixed = adopted();
    setFixed(*fixed, kMarch7, 8, 0, 0);
    plain->setDisplayDate(true); // a refresh-once on a plain live time leaves it refreshable

    EXPECT_EQ(plain->content(), u"2024-05-01 10:20:30"_qs);
    EXPECT_EQ(prefixed->content(), u"at 2024-05-01 10:20:30"_qs);
    EXPECT_EQ(custom->content(), u"2024-05-01 10:20:30"_qs);
    EXPECT_EQ(fixed->content(), u"2024-03-07 08:00:00"_qs);
    EXPECT_TRUE(plain->canRefreshTime());
    // Only a live element with no affix and no custom mode can refresh; the prefix, custom mode
    // and fixed moment each rule it out.
    EXPECT_FALSE(prefixed->canRefreshTime());
    EXPECT_FALSE(custom->canRefreshTime());
    EXPECT_FALSE(fixed->canRefreshTime());

    // 61 seconds later, 10:20:30 becomes 10:21:31.
    now += 61;
    for (const WdTimePtr &t : {plain, prefixed, custom, fixed})
        t->refreshTime(); // what the label does when it re-checks them
    EXPECT_EQ(plain->content(), u"2024-05-01 10:21:31"_qs);
    EXPECT_EQ(prefixed->content(), u"at 2024-05-01 10:20:30"_qs);
    EXPECT_EQ(custom->content(), u"2024-05-01 10:20:30"_qs);

    // One of its own keys changing recomputes a kept text.
    prefixed->setSuffix(u"."_qs);
    // The suffix stays hidden, but changing it recomputes the kept text at the current clock time.
    EXPECT_EQ(prefixed->content(), u"at 2024-05-01 10:21:31"_qs);
    // Switching the time on makes an element refreshable again.
    prefixed->setDisplayTime(true);
    EXPECT_TRUE(prefixed->canRefreshTime());
}

TEST_F(TimeElementTest, CopyKeepsTheSettingsButNotTheGroup)
{
    const WdTimePtr source = adopted();
    source->setCusttomFormat(u"dd/MM"_qs);
    source->setDisplayCustomTimeFormat(true);
    setFixed(*source, kMarch7, 8, 30, 0);
    source->setGroupID(u"555"_qs);
    source->setSuffix(u"x"_qs);
    // The copy keeps the settings and fixed moment, moves the group into oldCopyGroupID, is not
    // marked created, and reports it can refresh. Its frame is shifted by 1 from (5, 5) to (6, 6).
    const WdTimePtr c = source->copy();
    EXPECT_EQ(c->custtomFormat(), u"dd/MM"_qs);
    EXPECT_TRUE(c->displayCustomTimeFormat());
    EXPECT_TRUE(c->displayDateAndTimeChange());
    EXPECT_EQ(c->dateOffset(), kMarch7);
    EXPECT_EQ(c->hourOffset(), 8);
    EXPECT_EQ(c->minuteOffset(), 30);
    EXPECT_EQ(c->suffix(), u"x"_qs);
    EXPECT_EQ(c->dateFormat(), u"yyyy-MM-dd"_qs);
    EXPECT_EQ(c->content(), u"07/03"_qs);
    EXPECT_EQ(c->groupID(), std::nullopt);
    EXPECT_EQ(c->oldCopyGroupID(), u"555"_qs);
    EXPECT_TRUE(c->canRefreshTime());
    EXPECT_FALSE(c->isCreated());
    EXPECT_EQ(c->rect()->bounds(), QRectF(6, 6, 20, 6));
}
