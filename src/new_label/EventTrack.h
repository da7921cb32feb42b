#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

// One usage event: a counted click or a fixed event id.
class EventTrackModel {
public:
    QString incidentId; // the id as decimal text
    QString day;        // "yyyy-MM-dd HH:mm:ss", Asia/Shanghai
    QString count;      // always "1"
    QString timeZone;   // whole hours from GMT

    // Each field under its own name, as archived.
    QVariantMap encode() const;
    static EventTrackModel decode(const QVariantMap &map);
    // The upload record: day, count and time zone (the id travels beside it).
    QVariantMap toDictionary() const;
    bool operator==(const EventTrackModel &) const = default;
};

// The run's usage events. They are kept in memory in the order they happen,
// after the events of earlier runs read from the archive "EventTrackArray"
// when the list is first used, and written back at quit only while the user
// allows usage statistics. Used on the main thread only.
class EventTrack {
public:
    static EventTrack &shared();

    // Appends one event with the id and the current time.
    void saveEventWithTagId(int tagId);
    // Writes the whole list to "EventTrackArray" (replacing it) when usage
    // statistics are allowed; otherwise writes nothing. The quit road calls it
    // right after recording event 144. True when the archive was written.
    static bool saveEventTrackArray();

    const QList<EventTrackModel> &events() const { return m_events; }
    // After a successful upload: the sent records leave the list (each one
    // once), so they are not written and sent again.
    void removeUploadedEvents(const QList<EventTrackModel> &sent);

    // Reads the archive again as a new start would (tests).
    static void reload();

    static constexpr const char *kArchiveName = "EventTrackArray";
    // Longer stored lists are taken as broken.
    static constexpr quint32 kMaxStoredEvents = 1000000;

    // The archive's events; none when it is missing or broken.
    static QList<EventTrackModel> readArchive();

private:
    EventTrack();
    QList<EventTrackModel> m_events;
};
