#pragma once

#include "print/system/CupsPrintSystem.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

// Follows one job handed to the print server for a USB printer until it
// ends. The server is asked from a worker thread; the answers are handled on
// the main thread. A job that ends aborted or stopped is reported; when the
// printer is unplugged before the job completed, the job is cancelled in the
// server (so it cannot print by surprise when the printer comes back) and
// that is reported. Each job is reported at most once.
class SystemPrintJobWatch : public QObject {
    Q_OBJECT
public:
    using Report = std::function<void(const QString &title, const QString &message)>;
    using Log = std::function<void(const QString &line)>;

    // Starts following `jobId`; `locationID` is the USB printer's location
    // (0: unplugging is not noticed). The watch deletes itself when done.
    static SystemPrintJobWatch *follow(const CupsPrintSystem &server, int jobId,
                                       quint32 locationID, Report report, Log log = {});
    // Watches still following a job.
    static int activeCount();
    // Time between two questions to the server.
    static int pollIntervalMs();
    static void setPollIntervalMs(int ms);

    int jobId() const { return m_jobId; }
    // The USB watcher noticed a printer gone.
    void printerRemoved(quint32 locationID);

    static QString disconnectedMessage();
    // The failure text with the server's message on a line of its own.
    static QString failedMessage(const CupsJobState &job);
    // Server text made safe to show: one line, no control characters, short.
    static QString plainServerText(const QString &text);

    ~SystemPrintJobWatch() override;

private:
    SystemPrintJobWatch(const CupsPrintSystem &server, int jobId, quint32 locationID, Report report,
                        Log log);
    void poll();
    void polled(const std::optional<CupsJobState> &job, const QString &error);
    struct UnplugResult {
        std::optional<CupsJobState> before; // the state when the printer went
        bool cancelled = false;
        QString error;
    };
    void unplugHandled(const UnplugResult &result);
    void report(const QString &message);
    void finish();
    void log(const QString &line) const;

    CupsPrintSystem m_server;
    int m_jobId = 0;
    quint32 m_locationID = 0;
    Report m_report;
    Log m_log;
    QTimer m_timer;
    bool m_asking = false;    // one question to the server at a time
    bool m_unplugged = false;
    bool m_reported = false;
    bool m_finished = false;
    int m_polls = 0;
    int m_failedPolls = 0;
};
