#pragma once

#include "cloud/GJBaseRequest.h"

#include <QDateTime>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class Product;
class SerialQueue;

// One use period (end time, seconds, time zone), or the starts of one day.
class UserAnalysisTrackModel {
public:
    QString day;
    QString count;
    QString timeZone;

    // The present fields under their own names.
    QVariantMap toDictionary() const;
    static UserAnalysisTrackModel fromDictionary(const QVariantMap &map);
    bool operator==(const UserAnalysisTrackModel &) const = default;
};

// The host record of the start-up upload; every field is text.
struct DeviceInfo {
    QString createTime;
    QString deviceName;
    QString operatingSystem;
    QString resolutionRatio;
    QString startUpCount = QStringLiteral("0");
    QString timeZone;
    QString type;
    QString versionId;
    QString startUpNum;
    QString useDurationNum;
    QString useFrequencyNum;

    // The form fields as sent ("startUpCount" as the number 0).
    QVariantMap fields() const;
};

// The label-size and device-use record.
struct SizeRecordModel {
    QString deviceName;
    QString width = QStringLiteral("0.00");
    QString high = QStringLiteral("0.00");
    std::optional<qint64> productId;
    qint64 type = 1; // 0 once a preset size was taken
    qint64 unit = 1; // 1 millimetres, 0 inches
    qint64 platformId = 4;

    QVariantMap fields() const;
};

// Usage statistics. Nothing about use leaves the machine or outlives the
// run unless the user allowed it (UsageConsent); the platform and version
// lookup of the update check is not statistics and runs either way. The
// computer is named by the install's random key, never by hardware ids, and
// a printer's MAC is never sent. Main thread only, except the device
// report's USB exchange and the building of the upload texts, which run on
// workers.
class UserAnalysisTool {
public:
    static UserAnalysisTool &shared();
    // A fresh recorder, as at a new start (tests).
    static void resetShared();

    // "yyyy-MM-dd HH:mm:ss" in the fixed zone "Asia/Shanghai", whatever the
    // user's own zone.
    static QString getCurrentFormatterTimes();
    static QString formatterTimes(const QDateTime &moment);
    // The system zone's offset from GMT now, as decimal whole hours ("8",
    // "-5"; +5:30 gives "5", -3:30 gives "-3").
    static QString getTimeZone();
    static QString timeZoneOfOffset(int offsetSeconds);

    // ---- use periods ----
    static void setStartTimeTrack();
    // Appends the period since the start to "UserAnalysisTrackModelArray";
    // once per run however many quit roads pass, and only with consent.
    static void setEndTimeTrack();
    static QList<UserAnalysisTrackModel> readTrackArchive();
    static bool writeTrackArchive(const QList<UserAnalysisTrackModel> &records);

    // ---- the upload texts ----
    // "[" + the compact JSON object of each record, joined by "," + "]".
    static QString listText(const QList<QVariantMap> &records);
    // The per-day records: for each date (the part of `day` before the
    // first space) the records whose day contains it, counted, with the
    // day and time zone of the last of them; dates in first-seen order.
    static QList<UserAnalysisTrackModel> perDayRecords(const QList<UserAnalysisTrackModel> &periods);
    static DeviceInfo deviceInfo(const QString &versionId, const QList<UserAnalysisTrackModel> &periods);
    // deviceInfo in its two halves: the host's fields (main thread: screen,
    // stored key) and the use-period texts (any thread; long for many periods).
    static DeviceInfo hostInfo(const QString &versionId);
    static void addUseTexts(DeviceInfo &info, const QList<UserAnalysisTrackModel> &periods);

    // ---- the start-up upload ----
    // Events as EventTrackModel::encode gives them ("incidentId", "day",
    // "count", "timeZone"); `accepted` gets the records of each id the
    // service took, to be removed from the run's list and the archive.
    struct EventSource {
        std::function<QList<QVariantMap>()> events;
        std::function<void(const QList<QVariantMap> &sent)> accepted;
    };
    // With consent: the event upload, then 5 s later "addDevice"; a reply of
    // "success" removes exactly the periods that were sent. Without consent
    // nothing is sent and stored usage records are removed. The stored
    // periods are read and the texts built on a worker; the posts start on
    // the main thread once they are ready.
    static void uploadInfoWithVersionID(const QString &versionId, const EventSource &events);
    // One "eventsReported" POST per id, listing only that id's records (the
    // texts built on a worker, as above).
    static void eventsReportedWithVersionId(const QString &versionId, const EventSource &events);

    // ---- label-size and device-use records ----
    SizeRecordModel &sizeRecordModel();
    // The edited label's size in millimetres (nothing: "0.00").
    static void uploadSizeRecord(std::optional<QSizeF> labelSize);
    // The same plus the connected printer's serial number.
    static void uploadUseDevice(std::optional<QSizeF> labelSize);

    // ---- the device report ----
    // Asks a connected USB printer of the two vendors for its firmware
    // version and serial number on a worker and reports them; nothing while
    // a print of ours runs, for Bluetooth printers and for records already
    // known. An unreadable version stops the report and leaves the printer
    // alone. `done` runs on the main thread when the report has ended.
    void reportDevice(std::function<void()> done = {});
    // Blocks until no report is running (tests, quit).
    void waitForReport();
    // The value of a printer answer: between the first ":" and the next
    // (or the end), else the whole answer.
    static QString answerValue(const QString &reply);

    // ---- host values ----
    // The install's random key (shared with the contacts service).
    static QString serialNumber();
    // The DMI product name, else "Unknown".
    static QString modelIdentifier();
    static QString getOSVersion();
    // Primary screen size in points, "%.0fx%.0f".
    static QString getResolutionRatio();

    // ---- platform and version lookup (not statistics) ----
    // The last "tabrino"/"Mac" entry's id goes to "wdPlatformId"; then the
    // newest published version (the last record's "versionCode") is handed
    // to `block`. Nothing is handed on any failure.
    static void fetchVersiomnCallBack(std::function<void(const QString &version)> block);

    // Multipart POST to the service's base + path with the bearer token.
    static void postWithJsonDict(const QVariantMap &fields, const QString &path,
                                 std::function<void(bool success)> completion = {});

    static constexpr const char *kTrackArchive = "UserAnalysisTrackModelArray";
    static constexpr const char *kEventArchive = "EventTrackArray";
    static constexpr const char *kVersionRecordId = "1548869656362663937";
    // Longer stored lists are taken as broken.
    static constexpr quint32 kMaxStoredPeriods = 100000;

    ~UserAnalysisTool();

private:
    UserAnalysisTool();
    void runReport(const std::shared_ptr<Product> &printer, std::function<void()> done);
    static QList<UserAnalysisTrackModel> readTrackArchiveAt(const QString &path);

    SizeRecordModel m_sizeRecordModel;
    std::unique_ptr<SerialQueue> m_queue;
    // Builds the upload texts; apart from the report, which may wait on a printer.
    std::unique_ptr<SerialQueue> m_textQueue;
    bool m_reporting = false;
    // Results of a report or of upload texts that end after a reset go nowhere.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
