#include "print/system/SystemPrintJobWatch.h"

#include "platform/NotificationCenter.h"
#include "platform/SerialQueue.h"
#include "printer/UsbMonitoringTool.h"
#include "util/DzLanguage.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

int &pollInterval()
{
    static int ms = 1000;
    return ms;
}

int &active()
{
    static int count = 0;
    return count;
}

// Every question to the server waits on this one worker, in order.
SerialQueue &worker()
{
    static SerialQueue queue(QStringLiteral("tabrino.print-job-watch"));
    return queue;
}

// A job waiting on a queue the user stopped may wait for hours; following
// ends after this many questions without a message.
constexpr int kMaxPolls = 4 * 3600;
// A server that stopped answering is given up quietly.
constexpr int kMaxFailedPolls = 10;
constexpr int kMaxServerTextLength = 300;

} // namespace

SystemPrintJobWatch *SystemPrintJobWatch::follow(const CupsPrintSystem &server, int jobId,
                                                 quint32 locationID, Report report, Log log)
{
    if (jobId <= 0)
        return nullptr;
    auto *watch = new SystemPrintJobWatch(server, jobId, locationID, std::move(report), std::move(log));
    watch->poll();
    return watch;
}

int SystemPrintJobWatch::activeCount()
{
    return active();
}

int SystemPrintJobWatch::pollIntervalMs()
{
    return pollInterval();
}

void SystemPrintJobWatch::setPollIntervalMs(int ms)
{
    pollInterval() = qMax(1, ms);
}

SystemPrintJobWatch::SystemPrintJobWatch(const CupsPrintSystem &server, int jobId,
                                         quint32 locationID, Report report, Log log)
    // The address is fixed here: the client library keeps its server choice
    // per thread, and the worker must ask the server that took the job.
    : QObject(QCoreApplication::instance()), m_server(server.server()), m_jobId(jobId),
      m_locationID(locationID), m_report(std::move(report)), m_log(std::move(log))
{
    ++active();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SystemPrintJobWatch::poll);
    NotificationCenter::shared().addObserver(
        this, QString::fromLatin1(UsbMonitoringTool::kRemoveDeviceListNotic),
        [this](const Notification &n) {
            const QVariant location = n.userInfo.value(QString::fromLatin1(UsbMonitoringTool::kLocationIDKey));
            if (location.isValid())
                printerRemoved(location.toUInt());
        });
}

SystemPrintJobWatch::~SystemPrintJobWatch()
{
    if (!m_finished)
        --active();
}

void SystemPrintJobWatch::poll()
{
    if (m_finished || m_unplugged || m_asking)
        return;
    m_asking = true;
    QPointer<SystemPrintJobWatch> self(this);
    const CupsPrintSystem server = m_server;
    const int id = m_jobId;
    worker().async([self, server, id] {
        QString error;
        const std::optional<CupsJobState> job = server.jobState(id, &error);
        MainQueue::async([self, job, error] {
            if (self)
                self->polled(job, error);
        });
    });
}

void SystemPrintJobWatch::polled(const std::optional<CupsJobState> &job, const QString &error)
{
    m_asking = false;
    if (m_finished || m_unplugged)
        return; // the unplug handling answers for the job now
    if (!job) {
        if (++m_failedPolls >= kMaxFailedPolls) {
            log(QStringLiteral("print job %1: no longer followed: %2").arg(m_jobId).arg(error));
            finish();
            return;
        }
    } else {
        m_failedPolls = 0;
        if (job->state == CupsPrintSystem::kJobAborted || job->state == CupsPrintSystem::kJobStopped) {
            report(failedMessage(*job));
            finish();
            return;
        }
        if (job->ended()) {
            finish();
            return;
        }
    }
    if (++m_polls >= kMaxPolls) {
        finish();
        return;
    }
    m_timer.start(pollInterval());
}

void SystemPrintJobWatch::printerRemoved(quint32 locationID)
{
    if (m_finished || m_unplugged || m_reported || m_locationID == 0 || locationID != m_locationID)
        return;
    m_unplugged = true;
    m_timer.stop();
    QPointer<SystemPrintJobWatch> self(this);
    const CupsPrintSystem server = m_server;
    const int id = m_jobId;
    // Queued after any question already asked, so the answers stay in order.
    worker().async([self, server, id] {
        UnplugResult result;
        result.before = server.jobState(id, &result.error);
        const bool completed = result.before && result.before->state == CupsPrintSystem::kJobCompleted;
        const bool ended = result.before && result.before->ended();
        // A job the server still holds would print by surprise once the
        // printer is back; one that the server cannot tell about is cancelled too.
        if (!completed && !ended)
            result.cancelled = server.cancelJob(id, &result.error);
        MainQueue::async([self, result] {
            if (self)
                self->unplugHandled(result);
        });
    });
}

void SystemPrintJobWatch::unplugHandled(const UnplugResult &result)
{
    if (m_finished)
        return;
    const int state = result.before ? result.before->state : 0;
    if (state == CupsPrintSystem::kJobCompleted || state == CupsPrintSystem::kJobCanceled) {
        finish(); // printed before the printer went, or cancelled by someone
        return;
    }
    if (!result.cancelled)
        log(QStringLiteral("print job %1: cannot cancel: %2").arg(m_jobId).arg(result.error));
    report(disconnectedMessage());
    finish();
}

void SystemPrintJobWatch::report(const QString &message)
{
    if (m_reported)
        return;
    m_reported = true;
    log(QStringLiteral("print job %1: %2").arg(m_jobId).arg(message));
    if (m_report)
        m_report(DzLanguage::stringForKey("失败"), message);
}

void SystemPrintJobWatch::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    --active();
    m_timer.stop();
    NotificationCenter::shared().removeObserver(this);
    deleteLater();
}

void SystemPrintJobWatch::log(const QString &line) const
{
    if (m_log)
        m_log(line);
}

QString SystemPrintJobWatch::disconnectedMessage()
{
    return DzLanguage::stringForKey("打印机已断开连接，标签未完整打印。");
}

QString SystemPrintJobWatch::failedMessage(const CupsJobState &job)
{
    QString detail = plainServerText(job.printerMessage);
    if (detail.isEmpty())
        detail = plainServerText(job.stateMessage);
    const QString text = DzLanguage::stringForKey("打印机未能完成标签的打印。");
    // The first line is ours, so a server text can never turn the alert into markup.
    return detail.isEmpty() ? text : text + QLatin1Char('\n') + detail;
}

QString SystemPrintJobWatch::plainServerText(const QString &text)
{
    QString out;
    out.reserve(qMin(int(text.size()), kMaxServerTextLength));
    for (const QChar c : text) {
        if (out.size() >= kMaxServerTextLength)
            break;
        if (c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) {
            if (!out.isEmpty() && !out.endsWith(QLatin1Char(' ')))
                out.append(QLatin1Char(' '));
            continue;
        }
        out.append(c);
    }
    return out.trimmed();
}
