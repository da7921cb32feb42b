/*
 * Keeps the run's usage events in one instance made on first use and seeded from the
 * "EventTrackArray" archive. saveEventWithTagId appends an event stamped with the current time and
 * time zone, and removeUploadedEvents drops records once they are sent. saveEventTrackArray writes
 * the shared list, under usage consent, as a count followed by each event's encoded map.
 * readArchive reads that same layout back and returns nothing unless the whole payload reads
 * cleanly.
 */
#include "new_label/EventTrack.h"

#include "cloud/UsageConsent.h"
#include "cloud/UserAnalysisTool.h"
#include "util/CBArchiver.h"

#include <QDataStream>
#include <memory>

namespace {

// The payload kind, passed on both the read and the write so the two stay paired.
const QString kKind = QStringLiteral("EventTrackArray/1");

std::unique_ptr<EventTrack> &eventTrackInstance()
{
    // Made by shared() on first call and replaced by reload(), so callers reach the instance
    // through this function.
    static std::unique_ptr<EventTrack> track;
    return track;
}

} // namespace

QVariantMap EventTrackModel::encode() const
{
    return {{QStringLiteral("incidentId"), incidentId},
            {QStringLiteral("day"), day},
            {QStringLiteral("count"), count},
            {QStringLiteral("timeZone"), timeZone}};
}

EventTrackModel EventTrackModel::decode(const QVariantMap &map)
{
    EventTrackModel m;
    m.incidentId = map.value(QStringLiteral("incidentId")).toString();
    m.day = map.value(QStringLiteral("day")).toString();
    m.count = map.value(QStringLiteral("count")).toString();
    m.timeZone = map.value(QStringLiteral("timeZone")).toString();
    return m;
}

QVariantMap EventTrackModel::toDictionary() const
{
    // The id is left out here; the upload carries it beside this record.
    return {{QStringLiteral("day"), day}, {QStringLiteral("count"), count}, {QStringLiteral("timeZone"), timeZone}};
}

EventTrack::EventTrack()
    : m_events(readArchive())
{
}

EventTrack &EventTrack::shared()
{
    if (!eventTrackInstance())
        eventTrackInstance().reset(new EventTrack);
    return *eventTrackInstance();
}

void EventTrack::reload()
{
    eventTrackInstance().reset(new EventTrack);
}

QList<EventTrackModel> EventTrack::readArchive()
{
    const QString path = CBArchiver::shared().getPathWithFileName(QLatin1StringView(kArchiveName));
    QList<EventTrackModel> events;
    // The reader returns false to mark the payload as broken.
    const bool ok = CBArchiver::shared().readPayloadFromFile(path, kKind, [&](QDataStream &s) {
        quint32 n = 0;
        s >> n;
        // The count is checked before reserve so a corrupt count cannot ask for a huge allocation.
        if (s.status() != QDataStream::Ok || n > kMaxStoredEvents)
            return false;
        events.reserve(qsizetype(n));
        for (quint32 i = 0; i < n; ++i) {
            QVariantMap map;
            if (!CBArchiver::readStoredMap(s, map))
                return false;
            events << EventTrackModel::decode(map);
        }
        return true;
    });
    // On failure, any maps already decoded are dropped too, so a broken archive never yields a
    // partial list.
    return ok ? events : QList<EventTrackModel>{};
}

void EventTrack::saveEventWithTagId(int tagId)
{
    EventTrackModel m;
    m.incidentId = QString::number(tagId);
    m.day = UserAnalysisTool::getCurrentFormatterTimes();
    m.count = QStringLiteral("1");
    m.timeZone = UserAnalysisTool::getTimeZone();
    m_events << m;
}

bool EventTrack::saveEventTrackArray()
{
    if (!UsageConsent::isAllowed())
        return false;
    // Goes through shared(), so calling this before any other use makes the instance, which reads
    // the archive first.
    const QList<EventTrackModel> &events = shared().m_events;
    return CBArchiver::shared().writePayload(QLatin1StringView(kArchiveName), kKind, [&](QDataStream &s) {
        // Count first, then the maps, matching the order readArchive expects.
        s << quint32(events.size());
        for (const EventTrackModel &m : events)
            s << m.encode();
    });
}

void EventTrack::removeUploadedEvents(const QList<EventTrackModel> &sent)
{
    // removeOne drops only the first equal record per sent entry: two equal events in the list
    // with one sent leaves one behind.
    for (const EventTrackModel &m : sent)
        m_events.removeOne(m);
}
