/*
 * Saves a label holding a counter and date/time elements to a .kvl file and opens it again,
 * checking that each element is read back by its own reader and adopted by the new label. allOf
 * collects a label's children of one type by dynamic cast, so each type is counted on its own.
 * SetUp fixes TZ to one zone and resynchronizes both the C library and WdTimeCalendar, so offsets
 * meant as local midnight render the same text on every machine. TearDown restores the previous
 * TZ, or unsets it, and resynchronizes in the same order. saveAndOpen writes the text into the
 * fresh home and opens it with WdLabel::initWithPath.
 */
#include "label/WdLabel.h"
#include "context/WdConfigHelper.h"
#include "elements/WdCounter.h"
#include "elements/WdTime.h"
#include "elements/WdTimeCalendar.h"
#include "context/MenuHelper.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <ctime>

namespace {

template <class T>
QList<std::shared_ptr<T>> allOf(const WdLabel &label)
{
    QList<std::shared_ptr<T>> out;
    for (const auto &child : label.children_())
        if (auto element = std::dynamic_pointer_cast<T>(child))
            out.append(element);
    return out;
}

class CounterTimeLabelFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = TestEnv::freshHome();
        // Preferences remembered by earlier tests (and the default date) start afresh.
        WdConfigHelper::resetForTesting();
        // Both the old value and whether it existed are kept, since an unset TZ and an empty one
        // differ.
        hadTz = qEnvironmentVariableIsSet("TZ");
        oldTz = qgetenv("TZ");
        qputenv("TZ", "Asia/Shanghai");
        // tzset makes the C library re-read TZ; WdTimeCalendar is resynchronized after it so it
        // picks up the same zone.
        tzset();
        WdTimeCalendar::resyncSystemTimeZone();
        MenuHelper::shared().setEditLabel(nullptr);
        label = WdLabel::initWithName(QStringLiteral("N"), QStringLiteral("S"), 60, 40, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
    }
    void TearDown() override
    {
        MenuHelper::shared().setEditLabel(nullptr);
        // The default date was taken in this test's zone; later tests take their own.
        WdConfigHelper::resetForTesting();
        if (hadTz)
            qputenv("TZ", oldTz);
        else
            qunsetenv("TZ");
        // Re-read after restoring, so later tests see their own zone again.
        tzset();
        WdTimeCalendar::resyncSystemTimeZone();
    }

    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros return only from void
    // functions; a failed open yields nullptr, which callers check with ASSERT_TRUE.
    std::unique_ptr<WdLabel> saveAndOpen(const QString &text)
    {
        const QString path = home + u"/counted.kvl"_qs;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        file.close();
        QString error;
        std::unique_ptr<WdLabel> back = WdLabel::initWithPath(path, &error);
        EXPECT_TRUE(back) << error.toStdString();
        return back;
    }

    QString home;
    bool hadTz = false;
    QByteArray oldTz;
    std::unique_ptr<WdLabel> label;
};

} // namespace

// A counter and two date/time elements through a whole label file: written,
// read back by their registered readers, and adopted by the new label.
TEST_F(CounterTimeLabelFileTest, ElementsSurviveSaveAndOpen)
{
    auto counter = std::make_shared<WdCounter>();
    counter->setRect(WdRect::rectWithX(2, 3, 20, 6));
    label->addChild(counter);
    counter->setIsCreated(true);
    counter->setStart(u"10"_qs);
    counter->setIncrement(u"5"_qs);
    counter->setPage(u"4"_qs);
    counter->setShowLeadingZeros(true);
    // Record 3 will give 10 + 2 × 5 = 20, and two leading zeros make 0020.
    counter->setLeadingZerosCount(u"2"_qs);

    auto fixed = std::make_shared<WdTime>();
    fixed->setRect(WdRect::rectWithX(2, 12, 30, 6));
    label->addChild(fixed);
    fixed->setIsCreated(true);
    fixed->setDateFormat(u"yyyy-MM-dd"_qs);
    fixed->setTimeFormat(u"HH:mm:ss"_qs);
    fixed->setDateOffset(4116672000); // 15 June 2100, local midnight
    // The hour, minute and second offsets are added to the date offset, and the custom format is
    // shown in place of the date and time formats.
    fixed->setHourOffset(6);
    fixed->setMinuteOffset(5);
    fixed->setSecondOffset(4);
    fixed->setCusttomFormat(u"yyyy.MM.dd HH:mm"_qs);
    fixed->setDisplayCustomTimeFormat(true);
    fixed->setDisplayDateAndTimeChange(true);
    EXPECT_EQ(fixed->content(), u"2100.06.15 06:05"_qs);

    const QString text = label->infoText();
    // The stored time is 4116672000 + 6 × 3600 + 5 × 60 + 4 = 4116693904 seconds, written in
    // milliseconds.
    EXPECT_TRUE(text.contains(u"<time>4116693904000</time>"_qs)) << text.toStdString();
    const std::unique_ptr<WdLabel> back = saveAndOpen(text);
    ASSERT_TRUE(back);

    const auto counters = allOf<WdCounter>(*back);
    ASSERT_EQ(counters.size(), 1);
    const auto counter2 = counters.first();
    EXPECT_EQ(counter2->start(), u"10"_qs);
    EXPECT_EQ(counter2->increment(), u"5"_qs);
    EXPECT_EQ(counter2->page(), u"4"_qs);
    EXPECT_EQ(counter2->classType(), 0x401Eu);
    EXPECT_EQ(counter2->contentType(), WdContentObject::Serial);
    EXPECT_TRUE(counter2->isCreated());
    EXPECT_TRUE(back->isCotainCounterObj());
    // The reopened label is made the edited label before its record is set, so the counter's own
    // label and the edited label both give record 3.
    MenuHelper::shared().setEditLabel(back.get());
    back->setCurrentPageNumber(3);
    EXPECT_EQ(counter2->content(), u"0020"_qs);

    const auto times = allOf<WdTime>(*back);
    ASSERT_EQ(times.size(), 1);
    const auto fixed2 = times.first();
    EXPECT_EQ(fixed2->dateOffset(), 4116672000);
    EXPECT_EQ(fixed2->hourOffset(), 6);
    EXPECT_EQ(fixed2->minuteOffset(), 5);
    EXPECT_EQ(fixed2->secondOffset(), 4);
    EXPECT_EQ(fixed2->custtomFormat(), u"yyyy.MM.dd HH:mm"_qs);
    EXPECT_EQ(fixed2->content(), u"2100.06.15 06:05"_qs);
    // Date/time elements carry their own class bits and observe custtomFormat once they are
    // adopted.
    EXPECT_EQ(fixed2->classType(), 0x201Eu);
    EXPECT_TRUE(fixed2->isObservingKeyPath(u"custtomFormat"_qs));
}

// Files of the older layout and the other element name of date/time records.
TEST_F(CounterTimeLabelFileTest, OlderLayoutAndTimeRecordName)
{
    auto counter = std::make_shared<WdCounter>();
    counter->setRect(WdRect::rectWithX(2, 3, 20, 6));
    label->addChild(counter);
    counter->setIsCreated(true);
    auto time = std::make_shared<WdTime>();
    time->setRect(WdRect::rectWithX(2, 12, 30, 6));
    label->addChild(time);
    time->setIsCreated(true);
    time->setDateFormat(u"dd.MM.yyyy"_qs);
    time->setDisplayTime(false);
    time->setDateOffset(1709740800);
    time->setHourOffset(8);
    time->setDisplayDateAndTimeChange(true);

    QString text = label->infoText();
    // Records renamed from DateTime to Time must be read as the same element.
    text.replace(u"<DateTime>"_qs, u"<Time>"_qs).replace(u"</DateTime>"_qs, u"</Time>"_qs);
    const std::unique_ptr<WdLabel> newer = saveAndOpen(text);
    ASSERT_TRUE(newer);
    ASSERT_EQ(allOf<WdTime>(*newer).size(), 1);
    EXPECT_EQ(allOf<WdTime>(*newer).first()->content(), u"07.03.2024"_qs);

    // A version attribute of 1.2 makes the file read as the older layout; the ASSERT checks there
    // was an attribute to replace.
    text.replace(u"version=\"1.6\""_qs, u"version=\"1.2\""_qs);
    ASSERT_TRUE(text.contains(u"version=\"1.2\""_qs));
    const std::unique_ptr<WdLabel> older = saveAndOpen(text);
    ASSERT_TRUE(older);
    EXPECT_EQ(allOf<WdTime>(*older).size(), 1);
    EXPECT_EQ(allOf<WdCounter>(*older).size(), 1);
}
