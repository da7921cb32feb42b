#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

// A private print server for tests: cupsd on 127.0.0.1 at a free port, with
// its own configuration, spool and backend folder, and the project's capture
// backend installed as "usb", so queues with "usb://…" addresses record every
// job (arguments and bytes) instead of printing. Nothing of the machine's own
// print service is used or changed.
class CupsTestServer {
public:
    struct Job {
        int id = 0;
        QString user;
        QString title;
        int copies = 0;
        QString options;     // the option string the backend received
        QString deviceUri;
        QByteArray data;     // the document bytes exactly as the backend got them
        // Option string split into "name=value" (a bare "name" is a true flag).
        QMap<QString, QString> optionMap() const;
    };

    CupsTestServer();
    ~CupsTestServer(); // stops the server by its process id
    CupsTestServer(const CupsTestServer &) = delete;
    CupsTestServer &operator=(const CupsTestServer &) = delete;

    // Starts the server and waits until it answers. False with a message
    // when it cannot (cupsd missing, no port, ...).
    bool start(QString *error);
    void stop();
    bool isRunning() const;

    QString address() const; // "127.0.0.1:<port>"
    int port() const { return m_port; }
    // Points this process's print clients (libcups and the command-line
    // tools) at the server.
    void makeDefault() const;

    // Adds an enabled queue with the project's label printer description,
    // its make and model set to `makeAndModel`. `ppdPath` replaces the
    // description file when given.
    bool addQueue(const QString &name, const QString &deviceUri, const QString &makeAndModel,
                  QString *error = nullptr, const QString &ppdPath = {});
    // Puts a filter program (the project's label filter) where this server
    // runs filters, before a queue is made with a description that names it.
    bool installFilter(const QString &program, QString *error = nullptr) const;
    bool disableQueue(const QString &name, QString *error = nullptr);
    bool removeQueue(const QString &name, QString *error = nullptr);
    bool rejectJobs(const QString &name, QString *error = nullptr);

    // The project's label printer description (resources/cups).
    static QString projectPpdPath();
    // A copy of the project's description without the line that passes the
    // given document format on.
    QString ppdWithout(const QString &mimeType);

    // The recorded job, once the backend has finished it (nullopt when it
    // never comes).
    std::optional<Job> waitForJob(int jobId) const;
    QList<Job> capturedJobs() const;
    // Jobs the server holds, of every state; -1 when it cannot be asked.
    int jobCount() const;
    // State of one job as the server reports it (IPP job-state), 0 if unknown.
    int jobState(int jobId) const;

    // The end of the server's error log, for failure messages.
    QString logTail(int lines = 40) const;
    QString root() const;

private:
    bool runTool(const QString &program, const QStringList &arguments, QString *error) const;
    std::optional<Job> readJob(const QString &argsPath) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
    int m_ppdCounter = 0;
};
