/*
 * Tests that clicks on tagged buttons become usage events after a delay, that those events are
 * written to an archive only with consent, and the time texts that events carry. Each test starts
 * from a fresh home directory, reloads the shared event list from it and installs the click
 * counter, with the delay cut to 40 ms. Events live in EventTrack's shared list in memory until
 * saveEventTrackArray writes them to EventTrackArray.bin in that home, and reload reads that file
 * back.
 */
#include "new_label/LaunchServices.h"
#include "cloud/UsageConsent.h"
#include "cloud/UserAnalysisTool.h"
#include "new_label/EventTrack.h"
#include "new_label/widgets/ClickCounter.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/ImageButton.h"
#include "ui/UsageTag.h"
#include "util/CBArchiver.h"

#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimeZone>

namespace {

class ClickCounting : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets its own empty home, so an archive written by one test cannot show up in
        // another's ids() or archivedIds().
        home = TestEnv::freshHome();
        EventTrack::reload();
        ClickCounter::install();
        // Cut from the 1000 ms that TearDown puts back, so the waits below see records quickly.
        UsageTag::setDelayMs(40);
    }
    void TearDown() override
    {
        UsageTag::setRecorder({});
        UsageTag::setDelayMs(1000);
    }
    // incidentId of each event held in memory, in list order; tests compare these with the tags
    // that were clicked.
    static QStringList ids()
    {
        QStringList out;
        for (const EventTrackModel &m : EventTrack::shared().events())
            out << m.incidentId;
        return out;
    }
    // The same ids read from the archive file, so they show what was actually written rather than
    // what is held in memory.
    static QStringList archivedIds()
    {
        QStringList out;
        for (const EventTrackModel &m : EventTrack::readArchive())
            out << m.incidentId;
        return out;
    }
    QString archivePath() const { return home + "/EventTrackArray.bin"; }
    QString home;
};

TEST_F(ClickCounting, TaggedPushButtonIsCountedOneSecondLaterAndOthersAreNot)
{
    QWidget window;
    auto *tagged = new QPushButton("tagged", &window);
    auto *zero = new QPushButton("zero", &window);
    auto *image = new ImageButton(&window);
    // Only a nonzero tag is counted: the zero-tagged button and the untagged image button must
    // leave no event.
    UsageTag::attach(tagged, 120);
    UsageTag::attach(zero, 0);
    tagged->setGeometry(0, 0, 80, 24);
    zero->setGeometry(0, 30, 80, 24);
    image->setGeometry(0, 60, 24, 24);
    int ownAction = 0;
    QObject::connect(tagged, &QPushButton::clicked, [&] { ++ownAction; });
    window.show();

    const QDateTime before = QDateTime::currentDateTimeUtc();
    QTest::mouseClick(tagged, Qt::LeftButton);
    QTest::mouseClick(zero, Qt::LeftButton);
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_EQ(ownAction, 1); // the button's own action ran at once
    // Nothing is recorded during the click itself; the event appears only after the delay.
    EXPECT_TRUE(EventTrack::shared().events().isEmpty());
    ASSERT_TRUE(UiTest::waitFor([] { return !EventTrack::shared().events().isEmpty(); }));
    // The counts' delay has passed for every click.
    UiTest::waitPastTimers(40);
    // Exactly one id remains after every timer has run, so neither the zero tag nor the image
    // button made a record late.
    ASSERT_EQ(ids(), QStringList{"120"});

    const EventTrackModel &e = EventTrack::shared().events().first();
    EXPECT_EQ(e.count, "1");
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$").match(e.day).hasMatch()) << e.day.toStdString();
    // The day is Shanghai time of the moment of recording.
    const QDateTime day = QDateTime::fromString(e.day, "yyyy-MM-dd HH:mm:ss");
    // Reads the stored wall-clock text as UTC+8. For example, a click at 20:30:05 UTC is stored as
    // 04:30:05 on the next day and converts back to the same instant, which must lie within 3 s of
    // the click.
    QDateTime shanghai(day.date(), day.time(), QTimeZone(8 * 3600));
    EXPECT_LE(std::abs(shanghai.toSecsSinceEpoch() - before.toSecsSinceEpoch()), 3);
    // Unlike the day, the zone is the machine's own offset from UTC, reduced to whole hours.
    EXPECT_EQ(e.timeZone, UserAnalysisTool::timeZoneOfOffset(QDateTime::currentDateTime().offsetFromUtc()));
    // Only these three keys are serialised; incidentId stays out of the dictionary.
    EXPECT_EQ(e.toDictionary().keys(), (QStringList{"count", "day", "timeZone"}));
}

TEST_F(ClickCounting, TagIsReadWhenTheRecordIsMade)
{
    QPushButton button("b");
    UsageTag::attach(&button, 0);
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    // The tag changes after the click but before the delay ends, and the new id is the one
    // recorded, so the tag is read at record time and not at click time.
    UsageTag::setTag(&button, 131); // given a tag before the record runs
    ASSERT_TRUE(UiTest::waitFor([] { return !EventTrack::shared().events().isEmpty(); }));
    EXPECT_EQ(ids(), QStringList{"131"});
}

TEST_F(ClickCounting, QuitWritesEarlierEventsThenThisRunsInOrderOnlyWithConsent)
{
    UsageConsent::setAllowed(true);
    // An earlier run left two events.
    EventTrack::shared().saveEventWithTagId(7);
    EventTrack::shared().saveEventWithTagId(8);
    // The save and the reload make 7 and 8 come from disk, as if left by an earlier run.
    ASSERT_TRUE(EventTrack::saveEventTrackArray());
    EventTrack::reload();
    ASSERT_EQ(ids(), (QStringList{"7", "8"}));

    QPushButton button("b");
    UsageTag::attach(&button, 120);
    button.show();
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitFor([] { return EventTrack::shared().events().size() == 5; }));
    // The quit road, through the program's own launch services.
    UsageTag::record(144);
    LaunchServices::install(nullptr);
    // The launch-services quit path must produce the same archive order: disk events first, then
    // this run's events.
    LaunchServices::shared().saveEventTrackArray();
    EXPECT_EQ(archivedIds(), (QStringList{"7", "8", "120", "120", "120", "144"}));

    // Uploaded events are not written again.
    const QList<EventTrackModel> sent = EventTrack::shared().events().mid(0, 2);
    // Drops the first two events (7 and 8) from memory, so the next save rewrites the file without
    // them.
    EventTrack::shared().removeUploadedEvents(sent);
    ASSERT_TRUE(EventTrack::saveEventTrackArray());
    EXPECT_EQ(archivedIds(), (QStringList{"120", "120", "120", "144"}));

    // Consent withdrawn: the run's events stay in memory and nothing is written.
    UsageConsent::setAllowed(false);
    // Snapshot of the file's bytes before the refused save, to prove that save left them
    // untouched.
    const QByteArray onDisk = [&] {
        QFile f(archivePath());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    EventTrack::shared().saveEventWithTagId(144);
    EXPECT_FALSE(EventTrack::saveEventTrackArray());
    QFile f(archivePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), onDisk);
}

TEST_F(ClickCounting, NoConsentByDefaultWritesNothing)
{
    // Consent is off in a fresh home, so the save fails and the archive file is never created.
    EXPECT_FALSE(UsageConsent::isAllowed());
    EventTrack::shared().saveEventWithTagId(144);
    EXPECT_FALSE(EventTrack::saveEventTrackArray());
    EXPECT_FALSE(QFile::exists(archivePath()));
}

TEST_F(ClickCounting, BrokenOrForeignArchiveReadsAsNone)
{
    // Plain text, an empty file and 4096 bytes of 0xff must each load as no events rather than
    // fail.
    const QList<QByteArray> files = {QByteArray("not an archive"), QByteArray(),
                                     QByteArray(4096, '\xff')};
    for (const QByteArray &bytes : files) {
        QFile f(archivePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        EventTrack::reload();
        EXPECT_TRUE(EventTrack::shared().events().isEmpty());
    }
    // A list of another kind under the same name.
    ASSERT_TRUE(CBArchiver::shared().writeObject(QStringList{"120"}, "EventTrackArray"));
    EventTrack::reload();
    EXPECT_TRUE(EventTrack::shared().events().isEmpty());
}

TEST(UsageTimes, ShanghaiTimeAndWholeHourZones)
{
    const QDateTime utc(QDate(2026, 3, 1), QTime(20, 30, 5), Qt::UTC);
    // Worked example: 20:30:05 UTC on 1 March plus 8 hours gives 04:30:05 on 2 March.
    EXPECT_EQ(UserAnalysisTool::formatterTimes(utc), "2026-03-02 04:30:05");
    struct Case {
        int seconds;
        const char *text;
    };
    // Offsets are cut to whole hours toward zero: +5.5 h gives "5", -3.5 h gives "-3", and -1799 s
    // gives "0".
    for (const Case &c : {Case{8 * 3600, "8"}, Case{-5 * 3600, "-5"}, Case{5 * 3600 + 1800, "5"},
                          Case{-(3 * 3600 + 1800), "-3"}, Case{0, "0"}, Case{-1799, "0"}})
        EXPECT_EQ(UserAnalysisTool::timeZoneOfOffset(c.seconds), c.text) << c.seconds;
}

} // namespace
