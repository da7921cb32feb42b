/*
 * Collects usage statistics for the cloud service and sends them only while UsageConsent allows
 * it. A process-wide instance owns two serial queues. One builds long upload texts off the main
 * thread, and the other queries a USB printer over bulk transfers. Both hand their results back
 * through MainQueue, where a shared alive flag and a fresh consent check decide whether the
 * results still apply. Use periods are appended to an archive at each run's end and removed once a
 * device post that carried them succeeds, while events are grouped by incidentId and posted per
 * id.
 */
#include "cloud/UserAnalysisTool.h"

#include "cloud/CloudJson.h"
#include "cloud/CloudSettings.h"
#include "cloud/GJEndpoints.h"
#include "cloud/GJNetworkingConfig.h"
#include "cloud/LoginNetWorkTool.h"
#include "cloud/UsageConsent.h"
#include "context/MenuHelper.h"
#include "platform/SerialQueue.h"
#include "platform/UserDefaults.h"
#include "printer/Product.h"
#include "printer/UsbHelper.h"
#include "util/CBArchiver.h"
#include "util/StringExt.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QLocale>
#include <QScreen>
#include <QSet>
#include <QSysInfo>
#include <QTimeZone>
#include <QTimer>
#include <QUuid>

#include <chrono>
#include <cstring>
#include <thread>

namespace {

// Kind tag that the period archive is written with and read back with.
const QString kTrackKind = QStringLiteral("UserAnalysisTrackModelArray/1");
// Shared with the contacts service: one key names this install.
const QString kInstallKey = QStringLiteral("contacts/installKey");

// Holding the instance here lets resetShared destroy it, and lets a later shared() call build a
// fresh one.
std::unique_ptr<UserAnalysisTool> &analysisToolInstance()
{
    static std::unique_ptr<UserAnalysisTool> tool;
    return tool;
}

// The run's start; one end record per run.
struct RunClock {
    // Stays invalid until setStartTimeTrack runs; while it is invalid, setEndTimeTrack records
    // nothing.
    QDateTime start;
    bool ended = false;
};

RunClock &runClock()
{
    static RunClock clock;
    return clock;
}

// Turns an absent optional into an empty string, so isEmpty checks treat absent and empty alike.
QString text(const std::optional<QString> &value) { return value.value_or(QString()); }

void scaledSleep(double seconds)
{
    // The seconds go through the networking config's scaling, so the real wait can differ from the
    // value asked for.
    std::this_thread::sleep_for(std::chrono::milliseconds(GJNetworkingConfig::scaledMilliseconds(seconds)));
}

// Writes the command and CR LF, reads the answer up to its first zero byte;
// nothing when the transfer failed.
std::optional<QString> sendCmdStr(UsbHelper &usb, bulkusbdev &dev, const char *command)
{
    QByteArray bytes(command);
    bytes += "\r\n";
    // The extra byte keeps the answer zero-terminated even when the device fills all kAnswerSize
    // bytes.
    char answer[UsbHelper::kAnswerSize + 1] = {};
    // A negative return from the write counts as a failed transfer.
    if (usb.bulkusb_write(&dev, bytes.constData(), int(bytes.size()), 10000, answer) < 0)
        return std::nullopt;
    answer[UsbHelper::kAnswerSize] = 0;
    // Latin-1 maps each byte to one character, and strlen stops at the first zero byte.
    return QString::fromLatin1(answer, int(std::strlen(answer)));
}

} // namespace

// ---------------------------------------------------------------- records

QVariantMap UserAnalysisTrackModel::toDictionary() const
{
    // Null strings are left out, so a key missing from the map read by fromDictionary is not
    // written back; an empty but non-null string is kept.
    QVariantMap map;
    if (!day.isNull())
        map.insert(QStringLiteral("day"), day);
    if (!count.isNull())
        map.insert(QStringLiteral("count"), count);
    if (!timeZone.isNull())
        map.insert(QStringLiteral("timeZone"), timeZone);
    return map;
}

UserAnalysisTrackModel UserAnalysisTrackModel::fromDictionary(const QVariantMap &map)
{
    UserAnalysisTrackModel m;
    m.day = map.value(QStringLiteral("day")).toString();
    m.count = map.value(QStringLiteral("count")).toString();
    m.timeZone = map.value(QStringLiteral("timeZone")).toString();
    return m;
}

QVariantMap DeviceInfo::fields() const
{
    // startUpCount is always sent as 0, while startUpNum and useFrequencyNum carry the per-day
    // text set by addUseTexts.
    return {{QStringLiteral("createTime"), createTime},
            {QStringLiteral("deviceName"), deviceName},
            {QStringLiteral("operatingSystem"), operatingSystem},
            {QStringLiteral("resolutionRatio"), resolutionRatio},
            {QStringLiteral("startUpCount"), 0},
            {QStringLiteral("timeZone"), timeZone},
            {QStringLiteral("type"), type},
            {QStringLiteral("versionId"), versionId},
            {QStringLiteral("startUpNum"), startUpNum},
            {QStringLiteral("useDurationNum"), useDurationNum},
            {QStringLiteral("useFrequencyNum"), useFrequencyNum}};
}

QVariantMap SizeRecordModel::fields() const
{
    return {{QStringLiteral("deviceName"), deviceName},
            {QStringLiteral("high"), high},
            {QStringLiteral("productId"), productId ? QVariant(*productId) : QVariant(QString())},
            {QStringLiteral("type"), type},
            {QStringLiteral("unit"), unit},
            {QStringLiteral("width"), width},
            {QStringLiteral("platformId"), platformId}};
}

// ---------------------------------------------------------------- the recorder

UserAnalysisTool::UserAnalysisTool()
    : m_queue(std::make_unique<SerialQueue>(QStringLiteral("com.kovi.serialQueue")))
    , m_textQueue(std::make_unique<SerialQueue>(QStringLiteral("com.kovi.uploadTexts")))
{
    // serialNumber creates the install key on first use, and that key becomes the deviceName of
    // every size post.
    m_sizeRecordModel.deviceName = serialNumber();
}

UserAnalysisTool::~UserAnalysisTool()
{
    *m_alive = false;
    // m_alive is cleared before the queues go, so main-thread callbacks already queued by running
    // work skip their results.
    m_queue.reset(); // waits for a running report
    m_textQueue.reset();
}

UserAnalysisTool &UserAnalysisTool::shared()
{
    // Built on the first call and kept until resetShared.
    if (!analysisToolInstance())
        analysisToolInstance().reset(new UserAnalysisTool);
    return *analysisToolInstance();
}

void UserAnalysisTool::resetShared()
{
    analysisToolInstance().reset();
    // The run clock is cleared with the instance, so a new run can record its start and one end
    // again.
    runClock() = RunClock{};
}

// ---------------------------------------------------------------- time texts

QString UserAnalysisTool::getCurrentFormatterTimes()
{
    return formatterTimes(QDateTime::currentDateTimeUtc());
}

QString UserAnalysisTool::formatterTimes(const QDateTime &moment)
{
    // Without zone data the fixed +8 offset is the same moment (no daylight time there).
    static const QTimeZone shanghai = [] {
        QTimeZone zone(QByteArrayLiteral("Asia/Shanghai"));
        return zone.isValid() ? zone : QTimeZone(8 * 3600);
    }();
    // The C locale and the Shanghai zone fix the text regardless of user settings; for example,
    // 00:30 UTC becomes 08:30 the same day.
    return QLocale::c().toString(moment.toTimeZone(shanghai), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString UserAnalysisTool::getTimeZone()
{
    return timeZoneOfOffset(QDateTime::currentDateTime().offsetFromUtc());
}

QString UserAnalysisTool::timeZoneOfOffset(int offsetSeconds)
{
    // Whole minutes first, then whole hours, both truncated toward zero.
    const int minutes = offsetSeconds / 60;
    // For example, +19800 s gives 330 minutes and then "5", and -12600 s gives -210 minutes and
    // then "-3".
    return QString::number(minutes / 60);
}

// ---------------------------------------------------------------- use periods

void UserAnalysisTool::setStartTimeTrack()
{
    RunClock &clock = runClock();
    // Only the first call of a run sets the start.
    if (!clock.start.isValid())
        clock.start = QDateTime::currentDateTimeUtc();
}

void UserAnalysisTool::setEndTimeTrack()
{
    RunClock &clock = runClock();
    // ended is set only after this check passes, so a call refused for lack of consent does not
    // stop a later call from recording.
    if (clock.ended || !clock.start.isValid() || !UsageConsent::isAllowed())
        return;
    clock.ended = true;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    UserAnalysisTrackModel record;
    record.day = formatterTimes(now);
    // count holds whole seconds of use, clamped at 0 if the clock went back; for example, a start
    // at 10:00:00 and now at 10:02:30 give "150".
    record.count = QString::number(std::max<qint64>(0, clock.start.secsTo(now)));
    record.timeZone = getTimeZone();
    // Each end record rewrites the whole archive: read, append, write.
    QList<UserAnalysisTrackModel> records = readTrackArchive();
    records << record;
    writeTrackArchive(records);
}

QList<UserAnalysisTrackModel> UserAnalysisTool::readTrackArchive()
{
    return readTrackArchiveAt(CBArchiver::shared().getPathWithFileName(QLatin1StringView(kTrackArchive)));
}

QList<UserAnalysisTrackModel> UserAnalysisTool::readTrackArchiveAt(const QString &path)
{
    QList<UserAnalysisTrackModel> records;
    // A bad count, a count above kMaxStoredPeriods, or an unreadable map fails the whole read.
    const bool ok = CBArchiver::shared().readPayloadFromFile(path, kTrackKind, [&](QDataStream &s) {
        quint32 n = 0;
        s >> n;
        // The bound is checked before reserve, so a damaged count cannot reserve huge memory.
        if (s.status() != QDataStream::Ok || n > kMaxStoredPeriods)
            return false;
        records.reserve(qsizetype(n));
        for (quint32 i = 0; i < n; ++i) {
            QVariantMap map;
            if (!CBArchiver::readStoredMap(s, map))
                return false;
            records << UserAnalysisTrackModel::fromDictionary(map);
        }
        return true;
    });
    // A failed read yields an empty list, not the records read before the failure.
    return ok ? records : QList<UserAnalysisTrackModel>{};
}

bool UserAnalysisTool::writeTrackArchive(const QList<UserAnalysisTrackModel> &records)
{
    // An empty list deletes the file instead of writing a zero count, and it reports success
    // without looking at the delete.
    if (records.isEmpty()) {
        CBArchiver::shared().deleteFromFileName(QLatin1StringView(kTrackArchive));
        return true;
    }
    return CBArchiver::shared().writePayload(QLatin1StringView(kTrackArchive), kTrackKind, [&](QDataStream &s) {
        // Same layout that readTrackArchiveAt expects: a quint32 count, then one stored map per
        // record.
        s << quint32(records.size());
        for (const UserAnalysisTrackModel &m : records)
            s << m.toDictionary();
    });
}

// ---------------------------------------------------------------- upload texts

namespace {

// A JSON string as the compact writer gives it.
void appendJsonText(QString &out, const QString &text)
{
    out += QLatin1Char('"');
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Quote and backslash get a backslash; every other character at or above 0x20, non-ASCII
        // included, is written unchanged.
        if (u == u'"' || u == u'\\') {
            out += QLatin1Char('\\');
            out += c;
        } else if (u < 0x20) {
            switch (u) {
            case u'\n': out += QLatin1String("\\n"); break;
            case u'\r': out += QLatin1String("\\r"); break;
            case u'\t': out += QLatin1String("\\t"); break;
            case u'\b': out += QLatin1String("\\b"); break;
            case u'\f': out += QLatin1String("\\f"); break;
            default: out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
            }
        } else {
            out += c;
        }
    }
    out += QLatin1Char('"');
}

} // namespace

QString UserAnalysisTool::listText(const QList<QVariantMap> &records)
{
    // Records of texts are written directly (the JSON layer is far slower
    // for the many small objects of a long list); anything else goes through it.
    QString out;
    // Reserves a rough 64 characters per record; the string still grows past that when needed.
    out.reserve(records.size() * 64 + 2);
    out += QLatin1Char('[');
    bool first = true;
    for (const QVariantMap &record : records) {
        if (!first)
            out += QLatin1Char(',');
        first = false;
        bool plain = true;
        // A record is plain only when every value holds a QString, and the scan stops at the first
        // value that does not. An empty record is plain and gives {}.
        for (auto it = record.cbegin(); it != record.cend() && plain; ++it)
            plain = it->metaType().id() == QMetaType::QString;
        if (!plain) {
            // One non-text value sends the whole record through String::convertToJsonData instead.
            out += String::convertToJsonData(record);
            continue;
        }
        out += QLatin1Char('{');
        // QVariantMap iterates in key order, so keys come out sorted.
        for (auto it = record.cbegin(); it != record.cend(); ++it) {
            if (it != record.cbegin())
                out += QLatin1Char(',');
            appendJsonText(out, it.key());
            out += QLatin1Char(':');
            appendJsonText(out, it->toString());
        }
        out += QLatin1Char('}');
    }
    out += QLatin1Char(']');
    return out;
}

QList<UserAnalysisTrackModel> UserAnalysisTool::perDayRecords(const QList<UserAnalysisTrackModel> &periods)
{
    QStringList dates;
    QSet<QString> seen;
    for (const UserAnalysisTrackModel &p : periods) {
        // The date is the part of day before the first space; dates keep the order in which they
        // first appear.
        const QString date = p.day.section(QLatin1Char(' '), 0, 0);
        if (!seen.contains(date)) {
            seen.insert(date);
            dates << date;
        }
    }
    QList<UserAnalysisTrackModel> out;
    for (const QString &date : dates) {
        qsizetype count = 0;
        const UserAnalysisTrackModel *last = nullptr;
        for (const UserAnalysisTrackModel &p : periods) {
            // contains matches the date anywhere in day, not only at its start.
            if (p.day.contains(date)) {
                ++count;
                last = &p;
            }
        }
        if (!last)
            continue;
        UserAnalysisTrackModel day;
        day.day = last->day;
        // Here count is the number of periods on that date, not seconds. For example, three
        // periods on one date and one on another give counts "3" and "1", each taking day and
        // timeZone from the last period of its date.
        day.count = QString::number(count);
        day.timeZone = last->timeZone;
        out << day;
    }
    return out;
}

DeviceInfo UserAnalysisTool::deviceInfo(const QString &versionId, const QList<UserAnalysisTrackModel> &periods)
{
    // Split into hostInfo and addUseTexts so that uploadInfoWithVersionID can run the first part
    // on the main thread and the second off it.
    DeviceInfo info = hostInfo(versionId);
    addUseTexts(info, periods);
    return info;
}

DeviceInfo UserAnalysisTool::hostInfo(const QString &versionId)
{
    DeviceInfo info;
    info.createTime = getCurrentFormatterTimes();
    info.deviceName = serialNumber();
    info.operatingSystem = getOSVersion();
    info.resolutionRatio = getResolutionRatio();
    info.timeZone = getTimeZone();
    info.type = modelIdentifier();
    info.versionId = versionId;
    return info;
}

void UserAnalysisTool::addUseTexts(DeviceInfo &info, const QList<UserAnalysisTrackModel> &periods)
{
    // With no periods, the three use texts keep their default values.
    if (!periods.isEmpty()) {
        QList<QVariantMap> maps;
        maps.reserve(periods.size());
        for (const UserAnalysisTrackModel &p : periods)
            maps << p.toDictionary();
        // useDurationNum lists every period with its seconds; startUpNum and useFrequencyNum both
        // get the same per-day count text.
        info.useDurationNum = listText(maps);
        QList<QVariantMap> days;
        for (const UserAnalysisTrackModel &d : perDayRecords(periods))
            days << d.toDictionary();
        if (!days.isEmpty())
            info.startUpNum = info.useFrequencyNum = listText(days);
    }
}

// ---------------------------------------------------------------- uploads

void UserAnalysisTool::postWithJsonDict(const QVariantMap &fields, const QString &path,
                                        std::function<void(bool success)> completion)
{
    // Success means no error and a reply that CloudJson accepts; the status code is ignored, and
    // an empty completion is skipped.
    LoginNetWorkTool::postWithJsonDict(
        CloudSettings::tabrinoBaseUrl(), fields, path, true,
        [completion](int, const QVariant &reply, const std::optional<GJError> &error) {
            if (completion)
                completion(!error && CloudJson::isSuccess(reply));
        });
}

namespace {

// One id's "eventsReported" post: its records and their text.
struct EventPost {
    QString id;
    QList<QVariantMap> records;
    QString text;
};

// Any thread.
QList<EventPost> eventPosts(const QList<QVariantMap> &all)
{
    QList<EventPost> posts;
    QHash<QString, qsizetype> indexOfId;
    for (const QVariantMap &e : all) {
        // An event without incidentId is grouped under an empty id.
        const QString id = e.value(QStringLiteral("incidentId")).toString();
        auto it = indexOfId.constFind(id);
        if (it == indexOfId.cend()) {
            // The map stores each id's position in posts, so groups keep the order in which their
            // ids first appear.
            it = indexOfId.insert(id, posts.size());
            posts.append(EventPost{id, {}, {}});
        }
        posts[*it].records << e;
    }
    for (EventPost &post : posts) {
        QList<QVariantMap> texts;
        texts.reserve(post.records.size());
        for (const QVariantMap &e : std::as_const(post.records)) {
            QVariantMap r = e;
            r.remove(QStringLiteral("incidentId")); // travels beside the records
            texts << r;
        }
        post.text = UserAnalysisTool::listText(texts);
    }
    return posts;
}

void postEvents(const QString &versionId, const QList<EventPost> &posts,
                const std::function<void(const QList<QVariantMap> &)> &accepted)
{
    // One post per id; accepted receives that post's original records, incidentId included, only
    // after the post succeeded.
    for (const EventPost &post : posts) {
        const QVariantMap fields{{QStringLiteral("incidentId"), post.id},
                                 {QStringLiteral("versionId"), versionId},
                                 {QStringLiteral("buriedPointNum"), post.text}};
        UserAnalysisTool::postWithJsonDict(fields, QStringLiteral("/userAnalysis/eventsReported"),
                                           [records = post.records, accepted](bool success) {
                                               if (success && accepted)
                                                   accepted(records);
                                           });
    }
}

// Runs `work` on the queue and hands its result to `done` on the main
// thread, unless the recorder was reset meanwhile.
template <typename Work, typename Done>
void offMainThread(SerialQueue &queue, const std::shared_ptr<bool> &alive, Work work, Done done)
{
    // The queue task runs work, then moves the result into a main-thread task.
    queue.async([alive, work = std::move(work), done = std::move(done)] {
        auto result = work();
        MainQueue::async([alive, done, result = std::move(result)] {
            // The alive flag is held by shared_ptr and outlives the tool. Consent is checked again
            // here, so revoking it while texts are built drops them.
            if (*alive && UsageConsent::isAllowed())
                done(result);
        });
    });
}

// Everything the upload builds off the main thread, returned as one value.
struct UploadTexts {
    QList<EventPost> events;
    QList<UserAnalysisTrackModel> periods;
    DeviceInfo info;
};

} // namespace

void UserAnalysisTool::uploadInfoWithVersionID(const QString &versionId, const EventSource &events)
{
    if (!UsageConsent::isAllowed()) {
        // Records of a time when it was allowed do not outlive the refusal.
        CBArchiver::shared().deleteFromFileName(QLatin1StringView(kTrackArchive));
        CBArchiver::shared().deleteFromFileName(QLatin1StringView(kEventArchive));
        return;
    }
    if (!CloudSettings::isConfigured())
        return; // kept for a start that can send them
    // Only what the main thread must give is taken here; thousands of stored
    // records make texts too long to build between two frames.
    const QList<QVariantMap> all = events.events ? events.events() : QList<QVariantMap>{};
    const DeviceInfo host = hostInfo(versionId);
    // The path is resolved here, and the worker reads that fixed path.
    const QString archive = CBArchiver::shared().getPathWithFileName(QLatin1StringView(kTrackArchive));
    UserAnalysisTool &tool = shared();
    offMainThread(
        *tool.m_textQueue, tool.m_alive,
        [all, host, archive] {
            UploadTexts texts;
            texts.events = eventPosts(all);
            // New end records can still be appended while this upload runs; the removal after the
            // device post allows for that.
            texts.periods = readTrackArchiveAt(archive);
            texts.info = host;
            addUseTexts(texts.info, texts.periods);
            return texts;
        },
        [versionId, accepted = events.accepted](const UploadTexts &texts) {
            postEvents(versionId, texts.events, accepted);
            // The device post waits a scaled delay, and binding the timer to the application
            // object drops it if the application is gone.
            QTimer::singleShot(GJNetworkingConfig::scaledMilliseconds(5), QCoreApplication::instance(),
                               [info = texts.info, periods = texts.periods] {
                // Consent is checked again because it may have been revoked during the delay.
                if (!UsageConsent::isAllowed())
                    return;
                postWithJsonDict(info.fields(), QStringLiteral("/userAnalysis/addDevice"), [periods](bool success) {
                    if (!success || periods.isEmpty())
                        return;
                    // Only what was sent goes: periods added since stay for the next start.
                    QList<UserAnalysisTrackModel> now = readTrackArchive();
                    // If the archive still starts with the sent periods, that prefix is cut; for
                    // example, 3 sent and 5 stored with the same first 3 leaves the last 2.
                    // Otherwise each sent period is removed once by value.
                    if (now.size() >= periods.size() && now.mid(0, periods.size()) == periods)
                        now.remove(0, periods.size());
                    else
                        for (const UserAnalysisTrackModel &p : periods)
                            now.removeOne(p);
                    // A list emptied here deletes the file through writeTrackArchive.
                    writeTrackArchive(now);
                });
            });
        });
}

void UserAnalysisTool::eventsReportedWithVersionId(const QString &versionId, const EventSource &events)
{
    // This path deletes no archive and skips the CloudSettings check; without an events callback
    // it sends nothing.
    if (!UsageConsent::isAllowed() || !events.events)
        return;
    const QList<QVariantMap> all = events.events();
    UserAnalysisTool &tool = shared();
    offMainThread(
        *tool.m_textQueue, tool.m_alive, [all] { return eventPosts(all); },
        [versionId, accepted = events.accepted](const QList<EventPost> &posts) {
            postEvents(versionId, posts, accepted);
        });
}

// Returned by reference, so values set through it stay for every later size post.
SizeRecordModel &UserAnalysisTool::sizeRecordModel() { return m_sizeRecordModel; }

static void sendSizeRecord(std::optional<QSizeF> labelSize, bool withSerial)
{
    if (!UsageConsent::isAllowed() || !CloudSettings::isConfigured())
        return;
    SizeRecordModel &record = UserAnalysisTool::shared().sizeRecordModel();
    // unit is 1 when the menu uses millimetres, else 0.
    record.unit = MenuHelper::shared().isMmUnit() ? 1 : 0;
    const QSizeF size = labelSize.value_or(QSizeF(0, 0));
    // %.2f gives two decimals; for example, a size of 50 by 30 is sent as "50.00" and "30.00", and
    // an absent size as "0.00" twice.
    record.width = QString::asprintf("%.2f", size.width());
    record.high = QString::asprintf("%.2f", size.height());
    QVariantMap fields = record.fields();
    QString path = QStringLiteral("/userAnalysis/sizeRecord");
    if (withSerial) {
        const std::shared_ptr<Product> &device = MenuHelper::shared().connectDevice();
        // With no connected device, sn is sent empty.
        fields.insert(QStringLiteral("sn"), device ? text(device->sn()) : QString());
        path = QStringLiteral("/userAnalysis/useDevice");
    }
    // Sent without a completion, so its result is not looked at.
    UserAnalysisTool::postWithJsonDict(fields, path);
}

void UserAnalysisTool::uploadSizeRecord(std::optional<QSizeF> labelSize) { sendSizeRecord(labelSize, false); }

void UserAnalysisTool::uploadUseDevice(std::optional<QSizeF> labelSize) { sendSizeRecord(labelSize, true); }

// ---------------------------------------------------------------- device report

QString UserAnalysisTool::answerValue(const QString &reply)
{
    // Returns the text between the first and second colon; for example, "SN:ABC" gives "ABC",
    // "A:B:C" gives "B", and a reply with no colon comes back whole.
    if (!reply.contains(QLatin1Char(':')))
        return reply;
    return reply.section(QLatin1Char(':'), 1, 1);
}

void UserAnalysisTool::reportDevice(std::function<void()> done)
{
    // done may be empty; finish guards the call.
    auto finish = [done] {
        if (done)
            done();
    };
    const std::shared_ptr<Product> printer = MenuHelper::shared().connectDevice();
    // A report needs consent, cloud settings, a connected printer, no report already running and
    // no print in progress.
    bool go = UsageConsent::isAllowed() && CloudSettings::isConfigured() && printer && !m_reporting
              && !MenuHelper::shared().isPrinting();
    if (go) {
        const QString name = text(printer->productName());
        // Only printers outside BLE mode that lack a version or a serial are queried, and names
        // starting with KSWW are skipped.
        go = !name.startsWith(QLatin1String("KSWW")) && !printer->isBLEMode() && printer->deviceIsConnected()
             && (text(printer->version()).isEmpty() || text(printer->sn()).isEmpty());
    }
    if (go) {
        const quint32 vid = String::numberWithHexString(text(printer->vid()));
        // The vid text is read as hex; only these two values pass.
        go = vid == 0x4348 || vid == 0x2E3C;
    }
    if (!go) {
        // done always runs later on the main thread, even when nothing is queried.
        MainQueue::async(finish);
        return;
    }
    runReport(printer, finish);
}

void UserAnalysisTool::runReport(const std::shared_ptr<Product> &printer, std::function<void()> done)
{
    // The flag blocks a second report until the main-thread step below clears it.
    m_reporting = true;
    // Both ids are parsed from hex text and cut to 16 bits.
    const bulkusbid id{quint16(String::numberWithHexString(text(printer->vid()))),
                       quint16(String::numberWithHexString(text(printer->pid())))};
    // A weak pointer lets the worker see that the tool was destroyed without keeping its flag
    // alive.
    std::weak_ptr<bool> alive = m_alive;
    m_queue->async([id, printer, done, alive] {
        struct Result {
            bool complete = false;
            bool isBT = false;
            QString version;
            QString sn;
        } result;
        UsbHelper &usb = UsbHelper::shared();
        bulkusbdev list[2];
        // At most two matching devices are listed.
        const int count = usb.bulkusb_get_list(list, 2, &id, 1);
        // The queries go to the last device listed.
        if (count > 0 && usb.bulkusb_open(&list[count - 1]) == 0) {
            bulkusbdev &dev = list[count - 1];
            char drain[UsbHelper::kAnswerSize];
            // Pending input is read and discarded before the first command.
            usb.bulkusb_read(&dev, drain, UsbHelper::kAnswerSize, UsbHelper::kReadTimeoutMs);
            if (const std::optional<QString> raw = sendCmdStr(usb, dev, "SSSGETVERSION")) {
                // isBT is set when the version answer contains "SSS".
                result.isBT = raw->contains(QLatin1String("SSS"));
                QString version = *raw;
                // CR LF and every 'V' are removed only when the answer contains CR LF. For
                // example, "X:V1.2\r\n" becomes "X:1.2" and then "1.2" below.
                if (version.contains(QLatin1String("\r\n"))) {
                    version.remove(QLatin1String("\r\n"));
                    version.remove(QLatin1Char('V'));
                }
                // With a colon, the version is the text after the first colon up to the next one;
                // otherwise it is the whole text.
                result.version = version.split(QLatin1Char(':')).size() >= 2
                                     ? version.section(QLatin1Char(':'), 1, 1)
                                     : version;
                // An unreadable version ends the report here; the printer is left as it is.
                if (result.version.contains(QLatin1Char('.'))) {
                    scaledSleep(1.0);
                    if (const std::optional<QString> sn = sendCmdStr(usb, dev, "SSSGETSN")) {
                        QString value = *sn;
                        value.remove(QLatin1String("\r\n"));
                        result.sn = answerValue(value);
                        // The result is complete only when both answers arrived.
                        result.complete = true;
                    }
                }
            }
            usb.bulkusb_close(&dev); // gives the kernel driver back
        }
        MainQueue::async([result, printer, done, alive] {
            // After a reset, done still runs, but the printer is not updated and a new tool's flag
            // is left alone.
            const std::shared_ptr<bool> still = alive.lock();
            if (!still || !*still) {
                done();
                return;
            }
            // The flag is cleared whatever the outcome, so a failed query can be retried on the
            // next call.
            UserAnalysisTool::shared().m_reporting = false;
            if (result.complete) {
                printer->setIsBT(result.isBT);
                printer->setVersion(result.version);
                printer->setSn(result.sn);
                // Consent is checked again because it may have changed while the query ran.
                if (UsageConsent::isAllowed())
                    postWithJsonDict({{QStringLiteral("platformId"), 4},
                                      {QStringLiteral("sn"), result.sn},
                                      {QStringLiteral("firmwareVersion"), result.version}},
                                     QStringLiteral("/userAnalysis/reportDevice"));
            }
            done();
        });
    });
}

void UserAnalysisTool::waitForReport()
{
    // Blocks until the tasks queued earlier on the report queue have finished.
    m_queue->sync([] {});
}

// ---------------------------------------------------------------- host values

QString UserAnalysisTool::serialNumber()
{
    // A random UUID is made on first use and stored under the key shared with the contacts
    // service.
    QString key = UserDefaults::standard().stringForKey(kInstallKey);
    if (key.isEmpty()) {
        key = QUuid::createUuid().toString(QUuid::WithoutBraces);
        UserDefaults::standard().setObject(key, kInstallKey);
    }
    return key;
}

QString UserAnalysisTool::modelIdentifier()
{
    QFile file(QStringLiteral("/sys/class/dmi/id/product_name"));
    if (file.open(QIODevice::ReadOnly)) {
        // Reads at most 256 bytes; a missing, unreadable or blank file gives "Unknown".
        const QString name = QString::fromUtf8(file.read(256)).trimmed();
        if (!name.isEmpty())
            return name;
    }
    return QStringLiteral("Unknown");
}

QString UserAnalysisTool::getOSVersion() { return QSysInfo::prettyProductName(); }

QString UserAnalysisTool::getResolutionRatio()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize();
    // No primary screen leaves an invalid QSize, whose -1 sides print as "-1x-1"; a 1920 by 1080
    // screen gives "1920x1080".
    return QString::asprintf("%.0fx%.0f", double(size.width()), double(size.height()));
}

// ---------------------------------------------------------------- platform and version

void UserAnalysisTool::fetchVersiomnCallBack(std::function<void(const QString &version)> block)
{
    auto platforms = std::make_shared<PlatformListRequest>();
    // Two requests run in sequence: the platform list yields the id, then the version list for
    // that id yields the code. Any failure leaves block uncalled.
    platforms->startWithCompletedBlock([block](const auto &request) {
        const QVariant reply = request->responseObject();
        if (!CloudJson::isSuccess(reply))
            return;
        std::optional<qint64> platformId;
        // The last entry matching both names wins, but a match whose id is not a number does not
        // replace an earlier id.
        for (const QVariant &v : CloudJson::dataList(reply, false)) {
            const QVariantMap entry = CloudJson::object(v);
            if (entry.value(QStringLiteral("platform")).toString() == QLatin1String("tabrino")
                && entry.value(QStringLiteral("deviceName")).toString() == QLatin1String("Mac")) {
                bool ok = false;
                const qint64 id = entry.value(QStringLiteral("id")).toLongLong(&ok);
                if (ok)
                    platformId = id;
            }
        }
        if (!platformId)
            return;
        // The found id is stored under "wdPlatformId" before the version request starts.
        UserDefaults::standard().setObject(*platformId, QStringLiteral("wdPlatformId"));
        auto versions = std::make_shared<VersionListRequest>();
        versions->setParam({{QStringLiteral("platformId"), *platformId},
                            {QStringLiteral("page"), 1},
                            {QStringLiteral("limit"), 9999}});
        versions->startWithCompletedBlock([block](const auto &request) {
            const QVariant reply = request->responseObject();
            if (!CloudJson::isSuccess(reply))
                return;
            const QVariantList records = CloudJson::dataList(reply, true);
            if (records.isEmpty())
                return;
            // Only the last record of the returned page is used, and a code that is not a string
            // is ignored.
            const QVariant code = CloudJson::object(records.last()).value(QStringLiteral("versionCode"));
            if (code.metaType().id() == QMetaType::QString && block)
                block(code.toString());
        });
    });
}
