/*
 * Sends the crash reports the crash handler left in the report folder, one at a time and in two
 * steps: the file is posted as a multipart form to the service's crashLogs/uploadFile endpoint,
 * then the address that comes back is registered through a CrashReportRequest.
 * handleCCrashReportWrap drives the queue, handleCCrashReport reads one report and removes it once
 * it is accepted, uploadCrashLog stages the text in "1.crash", and uploadTaskWithFileData posts
 * it. A failure found before any request goes out is reported through a zero-delay timer, not from
 * inside the call.
 */
#include "cloud/CrashReportTool.h"

#include "cloud/CloudJson.h"
#include "cloud/CloudSettings.h"
#include "cloud/GJCrashLog.h"
#include "cloud/GJEndpoints.h"
#include "cloud/GJNetworkingConfig.h"
#include "cloud/UsageConsent.h"
#include "cloud/UserAnalysisTool.h"
#include "platform/AtomicFile.h"
#include "platform/CrashHandler.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QHttpMultiPart>
#include <QLoggingCategory>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <memory>

Q_LOGGING_CATEGORY(lcCrashReport, "tabrino.crashreport")

CrashReportTool &CrashReportTool::shared()
{
    // A function-local static made on first use; the private constructor keeps it the only
    // instance.
    static CrashReportTool tool;
    return tool;
}

QString CrashReportTool::reportFolder() const
{
    // An empty folder, the initial state, falls back to the crash handler's default folder.
    return m_reportFolder.isEmpty() ? CrashHandler::defaultSettings().reportFolder : m_reportFolder;
}

void CrashReportTool::handleCCrashReportWrap(std::function<void()> done)
{
    // Without the user's agreement the reports stay here, unsent.
    if (!UsageConsent::isAllowed()) {
        // done still runs, at once, so a caller waiting on it is never left hanging.
        if (done)
            done();
        return;
    }
    // The pending list is taken once, here; reports that appear later wait for the next run. The
    // step function holds its own shared pointer so it outlives each asynchronous report.
    auto queue = std::make_shared<QStringList>(CrashHandler::pendingReports(reportFolder()));
    auto next = std::make_shared<std::function<void()>>();
    *next = [this, queue, next, done] {
        if (queue->isEmpty()) {
            if (done)
                done();
            *next = nullptr; // ends the cycle the closure holds
            return;
        }
        const QString path = queue->takeFirst();
        // The outcome is ignored on purpose: a refused report stays on disk and the loop moves on.
        // With three reports where the second fails, the first is removed, the second is kept, the
        // third is sent, then done runs.
        handleCCrashReport(path, [next](bool) {
            if (*next)
                (*next)();
        });
    };
    (*next)();
}

void CrashReportTool::handleCCrashReport(const QString &reportPath, std::function<void(bool)> done)
{
    QFile file(reportPath);
    QByteArray text;
    // A report must open, be at most kMaxReportBytes and yield at least one byte. A 2 MiB file or
    // an empty one counts as unreadable and is deleted. The read itself is capped too, in case the
    // file grows after the size check.
    const bool read = file.open(QIODevice::ReadOnly) && file.size() <= kMaxReportBytes
                      && !(text = file.read(kMaxReportBytes)).isEmpty();
    file.close();
    if (!read) {
        // Nothing usable to send: it would only wait forever.
        qCWarning(lcCrashReport) << "an unreadable crash report is dropped:" << reportPath;
        QFile::remove(reportPath);
        // Deferring keeps the wrap's loop from recursing through a long run of dropped reports;
        // the next step starts from the event loop.
        QTimer::singleShot(0, QCoreApplication::instance(), [done] { done(false); });
        return;
    }
    // The source report is removed only after registration succeeded, so an upload or registration
    // failure keeps it for the next start.
    uploadCrashLog(QString::fromUtf8(text), [reportPath, done](bool accepted) {
        if (accepted)
            QFile::remove(reportPath);
        done(accepted);
    });
}

void CrashReportTool::uploadCrashLog(const QString &text, std::function<void(bool)> successBlock)
{
    auto finish = [successBlock](bool accepted) {
        if (successBlock)
            successBlock(accepted);
    };
    // Every upload rewrites the same fixed file. The bytes sent are those read back from it, so a
    // failed write, a failed read or an empty text ends the upload with false.
    const QString path = Paths::documentsFolder() + QStringLiteral("/1.crash");
    QString error;
    QByteArray bytes;
    if (AtomicFile::write(path, text.toUtf8(), &error)) {
        QFile written(path);
        if (written.open(QIODevice::ReadOnly))
            bytes = written.readAll();
    } else {
        qCWarning(lcCrashReport) << "1.crash could not be written:" << error;
    }
    if (bytes.isEmpty()) {
        QTimer::singleShot(0, QCoreApplication::instance(), [finish] { finish(false); });
        return;
    }
    uploadTaskWithFileData(bytes, QStringLiteral("crash"),
                           [this, finish](int, const QVariant &reply, const std::optional<GJError> &err) {
                               // The upload reply counts only if it passes CloudJson::isSuccess
                               // and its data is a non-empty string; that string is the address
                               // registered next.
                               const QVariant address = CloudJson::data(reply);
                               if (err || !CloudJson::isSuccess(reply)
                                   || address.metaType().id() != QMetaType::QString
                                   || address.toString().isEmpty()) {
                                   qCInfo(lcCrashReport) << "the crash report upload failed; it is kept";
                                   finish(false);
                                   return;
                               }
                               uploadCrashReportWithUrlStr(address.toString(), finish);
                           });
}

void CrashReportTool::uploadTaskWithFileData(const QByteArray &data, const QString &pathExtension,
                                             LoginNetWorkTool::PostCompletion completion)
{
    const QString base = GJNetworkingConfig::defaultBaseUrl().trimmed();
    const QUrl url = QUrl::fromEncoded((base + QStringLiteral("/crashLogs/uploadFile")).toUtf8(), QUrl::StrictMode);
    // Same offline rule as the rest of the layer: an empty base, or an address that is not https
    // or loopback http, ends with a NotConfigured error and status 0.
    if (base.isEmpty() || !url.isValid() || !CloudSettings::isAcceptableUrl(url)) {
        QTimer::singleShot(0, QCoreApplication::instance(), [completion] {
            if (completion)
                completion(0, {}, GJError{GJError::NotConfigured, QStringLiteral("no cloud service is configured")});
        });
        return;
    }
    auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    // For example the extension "crash" gives the file name "filenameCrash.crash".
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"file\"; filename=\"filenameCrash.%1\"").arg(pathExtension));
    part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("crash"));
    part.setBody(data);
    multi->append(part);
    LoginNetWorkTool::postMultiPart(multi, url, true, std::move(completion));
}

void CrashReportTool::uploadCrashReportWithUrlStr(const QString &urlStr, std::function<void(bool)> done)
{
    auto request = std::make_shared<CrashReportRequest>();
    // platformId is fixed at 4, and md5 carries UserAnalysisTool's current time text.
    request->setParam(ParamMap{{QStringLiteral("logsUrl"), urlStr},
                               {QStringLiteral("platformId"), 4},
                               {QStringLiteral("md5"), UserAnalysisTool::getCurrentFormatterTimes()}});
    request->startWithCompletedBlock([done](const std::shared_ptr<GJBaseRequest> &r) {
        // Both the transport and the service's own success flag must pass before the report counts
        // as registered and may be removed.
        const bool accepted = r->isRequestSuccessed() && CloudJson::isSuccess(r->responseObject());
        if (!accepted)
            qCInfo(lcCrashReport) << "the crash report was not registered; it is kept";
        if (done)
            done(accepted);
    });
}
