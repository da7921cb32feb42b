/*
 * Runs a private cupsd for tests inside a temporary folder, drives it with the command-line tools
 * and libcups, and reads back what its capture backend recorded. start builds the folder tree,
 * copies the capture script and cups-exec into the server's own bin folder, writes both
 * configuration files, and launches cupsd in the foreground on a probed loopback port, trying up
 * to five ports until the server answers a printer-list query. Queue changes go through lpadmin,
 * cupsdisable and cupsreject with "-h" set to this server, while job counts and states come from a
 * direct libcups connection. Each captured job is a pair of job-N.args and job-N.data files in the
 * capture folder, which readJob turns into a Job. Every path-building method depends on m_dir, so
 * root() is empty until start has created it.
 */
#include "support/cups/CupsTestServer.h"
#include "support/TestEnv.h"

#include "print/system/CupsPrintSystem.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>
#include <cups/cups.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fixed system locations: start fails unless the daemon here is executable, and it copies the
// helper into the server's own bin/daemon folder.
const char *const kCupsd = "/usr/sbin/cupsd";
const char *const kCupsExec = "/usr/lib/cups/daemon/cups-exec";

// True only when the file opens, is truncated and every byte is written.
bool writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

// Binds an ephemeral loopback port and returns its number, or 0 when binding fails. The probe
// closes on return, so another process can take the port before cupsd binds it; start's retry loop
// covers that.
int freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// Searches PATH first, then /usr/sbin and /sbin, which a normal user's PATH may leave out; empty
// when neither has it.
QString tool(const char *name)
{
    QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(QString::fromLatin1(name),
                                              {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    return path;
}

} // namespace

// Splits on spaces, so "media=w62 fit-to-page" gives {media: "w62", fit-to-page: "true"}. A
// repeated name keeps its last value because QMap::insert replaces.
QMap<QString, QString> CupsTestServer::Job::optionMap() const
{
    QMap<QString, QString> map;
    for (const QString &token : options.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int eq = token.indexOf(QLatin1Char('='));
        if (eq < 0)
            map.insert(token, QStringLiteral("true"));
        else
            map.insert(token.left(eq), token.mid(eq + 1));
    }
    return map;
}

CupsTestServer::CupsTestServer() = default;

CupsTestServer::~CupsTestServer()
{
    stop();
}

QString CupsTestServer::root() const
{
    // Empty until start has made the folder.
    return m_dir ? m_dir->path() : QString();
}

QString CupsTestServer::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

QString CupsTestServer::projectPpdPath()
{
    // The macro fixes the path at build time, so the description is read from the source tree.
    return QStringLiteral(TABRINO_SOURCE_DIR "/resources/cups/tabrino-label.ppd");
}

bool CupsTestServer::start(QString *error)
{
    if (!QFileInfo(QString::fromLatin1(kCupsd)).isExecutable()) {
        setError(error, QStringLiteral("%1 is missing: install cups-daemon and cups-client "
                                       "(scripts/install-deps.sh)")
                            .arg(QString::fromLatin1(kCupsd)));
        return false;
    }
    if (tool("lpadmin").isEmpty()) {
        setError(error, QStringLiteral("lpadmin is missing: install cups-client "
                                       "(scripts/install-deps.sh)"));
        return false;
    }

    // Each start call replaces the folder, and QTemporaryDir deletes the old one along with
    // everything in it.
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tabrino-cupsd-XXXXXX"));
    if (!m_dir->isValid()) {
        setError(error, QStringLiteral("cannot create the server folder"));
        return false;
    }
    const QString r = m_dir->path();
    // The server's own user must reach its spool and the backend its files.
    ::chmod(QFile::encodeName(r).constData(), 0755);
    // "bin" comes before its subfolders, although mkpath would create the parents anyway.
    for (const char *sub : {"conf", "spool", "cache", "state", "tmp", "log", "ppd", "capture",
                            "bin", "bin/backend", "bin/daemon", "bin/filter"}) {
        const QString path = r + QLatin1Char('/') + QLatin1String(sub);
        QDir().mkpath(path);
        ::chmod(QFile::encodeName(path).constData(), 0755);
    }

    // cupsd does not run its children as root: they get the "lp" account.
    const bool root = ::geteuid() == 0;
    // As root, the configuration names lp. Otherwise it names the current effective user and
    // group, keeping lp only when their lookup fails.
    QString user = QStringLiteral("lp"), groupName = QStringLiteral("lp");
    if (!root) {
        if (const passwd *pw = ::getpwuid(::geteuid()))
            user = QString::fromLocal8Bit(pw->pw_name);
        if (const struct group *gr = ::getgrgid(::getegid()))
            groupName = QString::fromLocal8Bit(gr->gr_name);
    }
    // Filters write their temporary files in the server's TempDir, as the
    // server's user, like the system server's own.
    for (const char *sub : {"capture", "tmp"}) {
        const QByteArray path = QFile::encodeName(r + QLatin1Char('/') + QLatin1String(sub));
        // As root, capture and tmp are handed to the chosen user, and a failed chown falls back to
        // opening them to everyone. Without root nothing changes, since the folders already belong
        // to the running user.
        if (const passwd *pw = ::getpwnam(user.toLocal8Bit().constData())) {
            if (root && ::chown(path.constData(), pw->pw_uid, pw->pw_gid) != 0)
                ::chmod(path.constData(), 0777);
        }
    }

    const QString backend = r + QStringLiteral("/bin/backend/usb");
    if (!QFile::copy(QStringLiteral(TABRINO_SOURCE_DIR "/tests/support/cups/capture-backend.sh"),
                     backend)
        || ::chmod(QFile::encodeName(backend).constData(), 0755) != 0) {
        setError(error, QStringLiteral("cannot install the capture backend"));
        return false;
    }
    if (!QFile::copy(QString::fromLatin1(kCupsExec), r + QStringLiteral("/bin/daemon/cups-exec"))
        || ::chmod(QFile::encodeName(r + QStringLiteral("/bin/daemon/cups-exec")).constData(), 0755) != 0) {
        setError(error, QStringLiteral("%1 is missing: install cups-daemon").arg(QString::fromLatin1(kCupsExec)));
        return false;
    }

    // SystemGroup is root when running as root and the user's own group otherwise. DataDir stays
    // on the system's shared files.
    const QByteArray files = QStringLiteral(
        "User %1\nGroup %2\nSystemGroup %3\n"
        "ServerRoot %4/conf\nRequestRoot %4/spool\nCacheDir %4/cache\nStateDir %4/state\n"
        "TempDir %4/tmp\nServerBin %4/bin\nDataDir /usr/share/cups\n"
        "AccessLog %4/log/access_log\nErrorLog %4/log/error_log\nPageLog %4/log/page_log\n"
        "Printcap %4/state/printcap\n")
        .arg(user, groupName, root ? QStringLiteral("root") : groupName, r).toUtf8();
    if (!writeText(r + QStringLiteral("/conf/cups-files.conf"), files)) {
        setError(error, QStringLiteral("cannot write the server configuration"));
        return false;
    }

    // At most five attempts. An attempt whose probe returns 0 starts nothing and moves on to the
    // next.
    for (int attempt = 0; attempt < 5; ++attempt) {
        m_port = freePort();
        if (m_port == 0)
            continue;
        // The server listens only on the probed port. abort-job ends a failing job instead of
        // stopping the queue, IdleExitTimeout 0 keeps the server from exiting when idle, and
        // SetEnv tells the backend where to write its captures.
        const QByteArray conf = QStringLiteral(
            "LogLevel info\nMaxLogSize 0\nListen 127.0.0.1:%1\nBrowsing No\nWebInterface No\n"
            "DefaultAuthType None\nErrorPolicy abort-job\nIdleExitTimeout 0\n"
            "SetEnv TABRINO_CAPTURE_DIR %2/capture\n"
            "<Location />\n  Order allow,deny\n  Allow from all\n</Location>\n"
            "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
            .arg(m_port).arg(r).toUtf8();
        if (!writeText(r + QStringLiteral("/conf/cupsd.conf"), conf)) {
            setError(error, QStringLiteral("cannot write the server configuration"));
            return false;
        }
        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        // Merged daemon output goes to cupsd.out, which the final failure message quotes.
        m_process->setStandardOutputFile(r + QStringLiteral("/log/cupsd.out"));
        // A test run under umockdev's preload keeps it away from the server.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("LD_PRELOAD"));
        m_process->setProcessEnvironment(env);
        // "-f" keeps cupsd in the foreground as this child, so QProcess can track its state and
        // stop can signal it.
        m_process->start(QString::fromLatin1(kCupsd),
                         {QStringLiteral("-f"), QStringLiteral("-c"), r + QStringLiteral("/conf/cupsd.conf"),
                          QStringLiteral("-s"), r + QStringLiteral("/conf/cups-files.conf")});
        // A daemon that cannot even be launched ends start without trying another port.
        if (!m_process->waitForStarted(TestEnv::kPatienceMs)) {
            setError(error, QStringLiteral("cupsd does not start: %1").arg(m_process->errorString()));
            m_process.reset();
            return false;
        }
        // The server counts as ready once a printer-list query succeeds. It is polled every 50 ms
        // until the patience runs out or the process exits.
        const CupsPrintSystem server(address());
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < TestEnv::kPatienceMs && m_process->state() == QProcess::Running) {
            if (server.printerList())
                return true;
            QThread::msleep(50);
        }
        // Port taken meanwhile, or the server failed: try once more on another port.
        stop();
    }
    // Reached only after every attempt failed. If every probe returned 0, no daemon ran and the
    // output file may be missing or empty.
    QFile out(r + QStringLiteral("/log/cupsd.out"));
    out.open(QIODevice::ReadOnly);
    setError(error, QStringLiteral("the test print server did not come up: %1 %2")
                        .arg(QString::fromLocal8Bit(out.readAll()), logTail()));
    return false;
}

// Does nothing without a process. Otherwise it sends SIGTERM, waits 5 s, then kills and waits 2 s
// more; the destructor and failed start attempts use the same path.
void CupsTestServer::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate(); // SIGTERM to our own cupsd's process id
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(2000);
        }
    }
    m_process.reset();
}

bool CupsTestServer::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

void CupsTestServer::makeDefault() const
{
    // The environment variable reaches tools and child processes started later, while
    // cupsSetServer redirects libcups inside this process.
    qputenv("CUPS_SERVER", address().toUtf8());
    cupsSetServer(address().toUtf8().constData());
}

bool CupsTestServer::runTool(const QString &program, const QStringList &arguments,
                             QString *error) const
{
    // A failed lookup fails the call here, before any process is started.
    const QString path = tool(program.toLatin1().constData());
    if (path.isEmpty()) {
        setError(error, QStringLiteral("%1 is missing: install cups-client").arg(program));
        return false;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // "-h address" is placed before the caller's arguments so every tool talks to this server and
    // not the system one.
    QStringList args{QStringLiteral("-h"), address()};
    args += arguments;
    p.start(path, args);
    // A timeout, a crash or a non-zero exit all count as failure. The message carries the full
    // command line and the tool's merged output.
    if (!p.waitForFinished(TestEnv::kPatienceMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        setError(error, QStringLiteral("%1 %2 failed: %3")
                            .arg(program, args.join(QLatin1Char(' ')),
                                 QString::fromLocal8Bit(p.readAll())));
        return false;
    }
    return true;
}

bool CupsTestServer::addQueue(const QString &name, const QString &deviceUri,
                              const QString &makeAndModel, QString *error, const QString &ppdPath)
{
    QFile source(ppdPath.isEmpty() ? projectPpdPath() : ppdPath);
    if (!source.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("cannot read %1").arg(source.fileName()));
        return false;
    }
    // Every *NickName line is replaced, so the queue reports makeAndModel whatever the source file
    // says.
    QList<QByteArray> lines = source.readAll().split('\n');
    for (QByteArray &line : lines) {
        if (line.startsWith("*NickName:"))
            line = "*NickName: \"" + makeAndModel.toLatin1() + '"';
    }
    // The counter keeps file names distinct when a queue name is reused, for example HB390-1.ppd
    // and then HB390-2.ppd.
    const QString ppd = root() + QStringLiteral("/ppd/%1-%2.ppd").arg(name).arg(++m_ppdCounter);
    if (!writeText(ppd, lines.join('\n'))) {
        setError(error, QStringLiteral("cannot write %1").arg(ppd));
        return false;
    }
    // "-E" enables the queue and makes it accept jobs.
    return runTool(QStringLiteral("lpadmin"),
                   {QStringLiteral("-p"), name, QStringLiteral("-v"), deviceUri,
                    QStringLiteral("-P"), ppd, QStringLiteral("-E")},
                   error);
}

bool CupsTestServer::installFilter(const QString &program, QString *error) const
{
    // The filter keeps its own file name inside the server's filter folder. QFile::copy does not
    // overwrite, so installing the same name twice fails.
    const QString target = root() + QStringLiteral("/bin/filter/") + QFileInfo(program).fileName();
    if (!QFile::copy(program, target) || ::chmod(QFile::encodeName(target).constData(), 0755) != 0) {
        setError(error, QStringLiteral("cannot install the filter %1").arg(program));
        return false;
    }
    return true;
}

bool CupsTestServer::disableQueue(const QString &name, QString *error)
{
    return runTool(QStringLiteral("cupsdisable"), {name}, error);
}

bool CupsTestServer::removeQueue(const QString &name, QString *error)
{
    return runTool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name}, error);
}

bool CupsTestServer::rejectJobs(const QString &name, QString *error)
{
    return runTool(QStringLiteral("cupsreject"), {name}, error);
}

QString CupsTestServer::ppdWithout(const QString &mimeType)
{
    QFile source(projectPpdPath());
    source.open(QIODevice::ReadOnly);
    QList<QByteArray> kept;
    // The quote and trailing space make the match exact. "image/png" drops only lines starting
    // *cupsFilter2: "image/png followed by a space, not types that merely begin with it.
    for (const QByteArray &line : source.readAll().split('\n')) {
        if (line.startsWith("*cupsFilter2: \"" + mimeType.toLatin1() + ' '))
            continue;
        kept.append(line);
    }
    // Shares m_ppdCounter with addQueue, so names never collide across the two.
    const QString path = root() + QStringLiteral("/ppd/without-%1.ppd").arg(++m_ppdCounter);
    writeText(path, kept.join('\n'));
    return path;
}

std::optional<CupsTestServer::Job> CupsTestServer::readJob(const QString &argsPath) const
{
    QFile args(argsPath);
    if (!args.open(QIODevice::ReadOnly))
        return std::nullopt;
    Job job;
    // Lines without '=' and unknown keys are skipped. A non-numeric job or copies value becomes 0
    // through toInt.
    for (const QByteArray &line : args.readAll().split('\n')) {
        const int eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray key = line.left(eq);
        const QString value = QString::fromUtf8(line.mid(eq + 1));
        if (key == "job")
            job.id = value.toInt();
        else if (key == "user")
            job.user = value;
        else if (key == "title")
            job.title = value;
        else if (key == "copies")
            job.copies = value.toInt();
        else if (key == "options")
            job.options = value;
        else if (key == "uri")
            job.deviceUri = value;
    }
    // chopped(5) strips ".args", so job-3.args pairs with job-3.data. A missing data file gives
    // nullopt even when the arguments were read.
    QFile data(argsPath.chopped(5) + QStringLiteral(".data"));
    if (!data.open(QIODevice::ReadOnly))
        return std::nullopt;
    job.data = data.readAll();
    return job;
}

std::optional<CupsTestServer::Job> CupsTestServer::waitForJob(int jobId) const
{
    const QString path = root() + QStringLiteral("/capture/job-%1.args").arg(jobId);
    QElapsedTimer timer;
    timer.start();
    // do/while checks the file at least once, even when the patience is already used up.
    do {
        if (QFileInfo::exists(path))
            return readJob(path);
        QThread::msleep(50);
    } while (timer.elapsed() < TestEnv::kPatienceMs);
    return std::nullopt;
}

QList<CupsTestServer::Job> CupsTestServer::capturedJobs() const
{
    QList<Job> jobs;
    const QDir dir(root() + QStringLiteral("/capture"));
    // Name order is textual, so job-10 comes before job-2.
    for (const QString &name : dir.entryList({QStringLiteral("job-*.args")}, QDir::Files, QDir::Name)) {
        if (auto job = readJob(dir.filePath(name)))
            jobs.append(*job);
    }
    return jobs;
}

namespace {

// Opens a fresh loopback connection on the port found after the last ':' in the address, fetches
// jobs of every state, passes them to f, then frees them. When the connection fails, f gets
// (nullptr, -1).
template<typename F>
auto withJobs(const QString &address, F f) -> decltype(f(nullptr, 0))
{
    const QByteArray host = "127.0.0.1";
    const int port = address.section(QLatin1Char(':'), -1).toInt();
    http_t *http = httpConnect2(host.constData(), port, nullptr, AF_INET, HTTP_ENCRYPTION_NEVER, 1,
                                5000, nullptr);
    if (!http)
        return f(nullptr, -1);
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(http, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    auto result = f(jobs, count);
    cupsFreeJobs(count, jobs);
    httpClose(http);
    return result;
}

} // namespace

int CupsTestServer::jobCount() const
{
    // -1 means the server could not be reached.
    return withJobs(address(), [](cups_job_t *, int count) { return count; });
}

int CupsTestServer::jobState(int jobId) const
{
    return withJobs(address(), [jobId](cups_job_t *jobs, int count) {
        for (int i = 0; i < count; ++i) {
            if (jobs[i].id == jobId)
                return int(jobs[i].state);
        }
        // Also the result when the server cannot be reached, since a count of -1 skips the loop.
        return 0;
    });
}

QString CupsTestServer::logTail(int lines) const
{
    QFile log(root() + QStringLiteral("/log/error_log"));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // A log ending in '\n' splits into a last empty element, so the default of 40 yields 39 log
    // lines and a blank.
    const QList<QByteArray> all = log.readAll().split('\n');
    return QString::fromLocal8Bit(all.mid(qMax(0, all.size() - lines)).join('\n'));
}
