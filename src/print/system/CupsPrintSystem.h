#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

// One queue as the print server lists it.
struct CupsQueue {
    QString name;
    QString makeAndModel;
    QString deviceUri;
    // IPP printer-state: 3 idle, 4 processing, 5 stopped.
    int state = 3;
    bool acceptingJobs = true;
};

using JobOptions = QList<QPair<QString, QString>>;

// One job as the print server reports it. The texts are the server's own,
// shown as plain text only.
struct CupsJobState {
    // IPP job-state: 3 pending, 4 held, 5 processing, 6 stopped,
    // 7 canceled, 8 aborted, 9 completed.
    int state = 0;
    QString stateMessage;   // job-state-message
    QString printerMessage; // job-printer-state-message
    QStringList reasons;    // job-state-reasons
    bool ended() const { return state >= 7; }
};

// The few print-server requests the program makes, on libcups. Every call
// opens its own connection, so the object may be used from any thread.
class CupsPrintSystem {
public:
    static constexpr int kPrinterStopped = 5;
    static constexpr int kJobProcessing = 5;
    static constexpr int kJobStopped = 6;
    static constexpr int kJobCanceled = 7;
    static constexpr int kJobAborted = 8;
    static constexpr int kJobCompleted = 9;

    // `server`: "host:port", a local socket path, or empty for the
    // configured default (CUPS_SERVER, client.conf).
    explicit CupsPrintSystem(QString server = {});

    // The server asked: "host:port" or a local socket path.
    QString server() const;

    // Every queue, in the order the server lists them; nullopt (and the
    // server's message) when the server cannot be asked.
    std::optional<QList<CupsQueue>> printerList(QString *error = nullptr) const;
    // The document formats the queue accepts with its driver.
    std::optional<QStringList> documentFormats(const QString &queue, QString *error = nullptr) const;
    // Submits the file as one job with the options, each sent as its own
    // attribute. Returns the job id, or 0 with the server's message.
    int printFile(const QString &queue, const QString &path, const QString &title,
                  const QString &mimeType, const JobOptions &options,
                  QString *error = nullptr) const;
    // The job's state and messages; nullopt (and the server's message) when
    // the server cannot be asked or does not know the job.
    std::optional<CupsJobState> jobState(int jobId, QString *error = nullptr) const;
    // Asks the server to cancel the job; false with the server's message.
    bool cancelJob(int jobId, QString *error = nullptr) const;

private:
    QString m_server;
};
