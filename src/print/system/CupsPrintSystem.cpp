/*
 * Talks to a CUPS print server over IPP through libcups and turns its answers into Qt types. Each
 * public call opens its own connection with connectTo, builds one request, sends it, and then
 * reads the response. The connection and the response are held by unique_ptrs with custom
 * deleters, so every early return closes and frees them. Each call judges success with succeeded
 * and reports failure through the optional error pointer via setError. Printer and job addresses
 * come from printerUri and jobUri. The only state kept between calls is m_server.
 */
#include "print/system/CupsPrintSystem.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <cups/cups.h>
#include <memory>

namespace {

// These deleters let unique_ptr close the connection and delete the response on every return path,
// including the early error returns.
struct HttpCloser {
    void operator()(http_t *http) const { httpClose(http); }
};
struct IppDeleter {
    void operator()(ipp_t *ipp) const { ippDelete(ipp); }
};
using HttpPtr = std::unique_ptr<http_t, HttpCloser>;
using IppPtr = std::unique_ptr<ipp_t, IppDeleter>;

// The connect timeout is in milliseconds, as httpConnect2 takes it. The request timeout is in
// seconds, as httpSetTimeout takes it.
constexpr int kConnectTimeoutMs = 10000;
constexpr double kRequestTimeoutSeconds = 30.0;

// The error pointer is optional: callers that pass null get only the return value.
void setError(QString *error, const QString &cupsPrintSystemText)
{
    if (error)
        *error = cupsPrintSystemText;
}

QString lastCupsError()
{
    // cupsLastErrorString describes the most recent libcups failure on the calling thread, so it
    // is read straight after the failing call.
    return QString::fromUtf8(cupsLastErrorString());
}

// An empty server means the configured default host with ippPort. Otherwise a trailing numeric
// port is split off. For example, "printhost:8631" connects to "printhost" on port 8631, and
// "/run/cups/cups.sock" is used whole as a socket path.
HttpPtr connectTo(const QString &server, QString *error)
{
    QByteArray host;
    int port = ippPort();
    if (server.isEmpty()) {
        host = cupsServer();
    } else {
        host = server.toUtf8();
        // "host:port" (an IPv6 address is given in brackets).
        const int colon = host.lastIndexOf(':');
        // Socket paths are never split, and a colon at position 0 is ignored. A ']' after the last
        // colon means that colon lies inside a bracketed IPv6 address, so "[::1]" keeps the
        // default port.
        if (!host.startsWith('/') && colon > 0 && host.indexOf(']', colon) < 0) {
            bool ok = false;
            const int p = host.mid(colon + 1).toInt(&ok);
            // A suffix outside 1..65535, or one that is not a number, leaves the host text whole
            // and keeps the default port.
            if (ok && p > 0 && p < 65536) {
                port = p;
                host.truncate(colon);
            }
        }
        // Brackets are stripped after the port is removed. For example, "[::1]:8631" gives port
        // 8631, then "[::1]" becomes "::1".
        if (host.startsWith('[') && host.endsWith(']'))
            host = host.mid(1, host.size() - 2);
    }
    // AF_UNSPEC lets either IPv4 or IPv6 connect. The 1 makes the connection blocking.
    http_t *http = httpConnect2(host.constData(), port, nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                kConnectTimeoutMs, nullptr);
    if (!http) {
        setError(error, QStringLiteral("cannot reach the print server %1: %2")
                            .arg(QString::fromUtf8(host), lastCupsError()));
        return nullptr;
    }
    // Once connected, each request on this connection is bounded by the 30-second timeout.
    httpSetTimeout(http, kRequestTimeoutSeconds, nullptr, nullptr);
    return HttpPtr(http);
}

// The address always names localhost on ippPort, whichever server was connected to.
// HTTP_URI_CODING_ALL percent-encodes the queue name.
QByteArray printerUri(const QString &queue)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", queue.toUtf8().constData());
    return QByteArray(uri);
}

QByteArray jobUri(int jobId)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", ippPort(),
                     "/jobs/%d", jobId);
    return QByteArray(uri);
}

// IPP statuses from successful-ok up to successful-ok-conflicting-attributes count as success. A
// null response fails whatever the status.
bool succeeded(ipp_t *response)
{
    return response && cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
}

// Reads the attribute's first string value. A null attribute, or one with no string, gives empty
// text.
QString cupsPrintSystemText(ipp_attribute_t *attr)
{
    if (!attr)
        return {};
    const char *value = ippGetString(attr, 0, nullptr);
    return value ? QString::fromUtf8(value) : QString();
}

} // namespace

CupsPrintSystem::CupsPrintSystem(QString server) : m_server(std::move(server)) {}

// Rebuilds the address being asked in display form. An empty m_server falls back to cupsServer,
// and the port is appended, e.g. "localhost" becomes "localhost:631".
QString CupsPrintSystem::server() const
{
    if (!m_server.isEmpty())
        return m_server;
    QString host = QString::fromUtf8(cupsServer());
    if (host.startsWith(QLatin1Char('/')))
        return host;
    // A bare IPv6 address is bracketed so the port separator stays unambiguous, e.g. "::1" becomes
    // "[::1]:631".
    if (host.contains(QLatin1Char(':')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    return host + QLatin1Char(':') + QString::number(ippPort());
}

std::optional<QList<CupsQueue>> CupsPrintSystem::printerList(QString *error) const
{
    HttpPtr http = connectTo(m_server, error);
    if (!http)
        return std::nullopt;

    static const char *const requested[] = {"printer-name", "printer-make-and-model", "device-uri",
                                            "printer-state", "printer-is-accepting-jobs"};
    // cupsDoRequest consumes and frees the request, so only the response needs an owner.
    ipp_t *request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(requested)), nullptr, requested);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    IppPtr response(cupsDoRequest(http.get(), request, "/"));
    // This is checked before succeeded because not-found lies outside the success range. Here it
    // means the server has no queues, which is not a failure.
    if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
        return QList<CupsQueue>(); // a server without queues
    if (!succeeded(response.get())) {
        setError(error, lastCupsError());
        return std::nullopt;
    }

    // All printers arrive in one flat attribute list, with a nameless attribute marking the
    // boundary between two printers.
    QList<CupsQueue> queues;
    CupsQueue current;
    bool inPrinter = false;
    // Appends the printer only if a printer-group attribute was seen and its name is non-empty,
    // then resets the fields for the next printer.
    auto finish = [&] {
        if (inPrinter && !current.name.isEmpty())
            queues.append(current);
        current = CupsQueue();
        inPrinter = false;
    };
    for (ipp_attribute_t *attr = ippFirstAttribute(response.get()); attr;
         attr = ippNextAttribute(response.get())) {
        if (!ippGetName(attr)) { // separator between two printers
            finish();
            continue;
        }
        // Operation-group attributes such as the charset are skipped and never start a printer.
        if (ippGetGroupTag(attr) != IPP_TAG_PRINTER)
            continue;
        inPrinter = true;
        const QByteArray name = ippGetName(attr);
        if (name == "printer-name")
            current.name = cupsPrintSystemText(attr);
        else if (name == "printer-make-and-model")
            current.makeAndModel = cupsPrintSystemText(attr);
        else if (name == "device-uri")
            current.deviceUri = cupsPrintSystemText(attr);
        else if (name == "printer-state")
            current.state = ippGetInteger(attr, 0);
        else if (name == "printer-is-accepting-jobs")
            current.acceptingJobs = ippGetBoolean(attr, 0) != 0;
    }
    // The last printer has no trailing separator, so it is flushed here.
    finish();
    return queues;
}

std::optional<QStringList> CupsPrintSystem::documentFormats(const QString &queue,
                                                            QString *error) const
{
    HttpPtr http = connectTo(m_server, error);
    if (!http)
        return std::nullopt;
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 printerUri(queue).constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "document-format-supported");
    IppPtr response(cupsDoRequest(http.get(), request, "/"));
    if (!succeeded(response.get())) {
        setError(error, lastCupsError());
        return std::nullopt;
    }
    QStringList formats;
    // A missing attribute gives an empty list rather than nullopt.
    ipp_attribute_t *attr =
        ippFindAttribute(response.get(), "document-format-supported", IPP_TAG_MIMETYPE);
    for (int i = 0, n = attr ? ippGetCount(attr) : 0; i < n; ++i)
        formats.append(QString::fromUtf8(ippGetString(attr, i, nullptr)));
    return formats;
}

int CupsPrintSystem::printFile(const QString &queue, const QString &path, const QString &title,
                               const QString &mimeType, const JobOptions &options,
                               QString *error) const
{
    // The file is checked before connecting, so a missing file is reported without any network
    // traffic.
    if (!QFileInfo(path).isFile()) {
        setError(error, QStringLiteral("the print file %1 does not exist").arg(path));
        return 0;
    }
    HttpPtr http = connectTo(m_server, error);
    if (!http)
        return 0;

    // One option per call: a value can never add options of its own.
    int count = 0;
    cups_option_t *cupsOptions = nullptr;
    for (const auto &[key, value] : options)
        count = cupsAddOption(key.toUtf8().constData(), value.toUtf8().constData(), count,
                              &cupsOptions);

    // This is the resource path the job is sent to. The queue is percent-encoded, so spaces or
    // slashes stay inside one path segment.
    const QByteArray resource = "/printers/" + QUrl::toPercentEncoding(queue);
    ipp_t *request = ippNewRequest(IPP_OP_PRINT_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 printerUri(queue).constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                 title.toUtf8().constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                 mimeType.toUtf8().constData());
    // The same options are encoded into both the operation group and the job group of the request.
    cupsEncodeOptions2(request, count, cupsOptions, IPP_TAG_OPERATION);
    cupsEncodeOptions2(request, count, cupsOptions, IPP_TAG_JOB);
    cupsFreeOptions(count, cupsOptions);

    // cupsDoFileRequest sends the file's contents as the job's document data.
    IppPtr response(cupsDoFileRequest(http.get(), request, resource.constData(),
                                      QFile::encodeName(path).constData()));
    if (!succeeded(response.get())) {
        setError(error, lastCupsError());
        return 0;
    }
    // If the server reports success but gives no positive job-id, the error is set and that id is
    // still returned. The caller must therefore check that the id is above 0.
    ipp_attribute_t *jobId = ippFindAttribute(response.get(), "job-id", IPP_TAG_INTEGER);
    const int id = jobId ? ippGetInteger(jobId, 0) : 0;
    if (id <= 0)
        setError(error, QStringLiteral("the print server returned no job"));
    return id;
}

std::optional<CupsJobState> CupsPrintSystem::jobState(int jobId, QString *error) const
{
    // Ids of 0 or below are rejected before connecting, matching printFile's return of 0 for no
    // job.
    if (jobId <= 0) {
        setError(error, QStringLiteral("no such job"));
        return std::nullopt;
    }
    HttpPtr http = connectTo(m_server, error);
    if (!http)
        return std::nullopt;
    static const char *const requested[] = {"job-state", "job-state-message",
                                            "job-printer-state-message", "job-state-reasons"};
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr,
                 jobUri(jobId).constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(requested)), nullptr, requested);
    IppPtr response(cupsDoRequest(http.get(), request, "/jobs/"));
    if (!succeeded(response.get())) {
        setError(error, lastCupsError());
        return std::nullopt;
    }
    // Only job-state is required. The two messages and the reasons are optional and stay empty
    // when absent.
    ipp_attribute_t *state = ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM);
    if (!state) {
        setError(error, QStringLiteral("the print server gave no state for job %1").arg(jobId));
        return std::nullopt;
    }
    CupsJobState job;
    job.state = ippGetInteger(state, 0);
    // IPP_TAG_ZERO matches any value tag, so the message is read whether it comes as text or as
    // name.
    job.stateMessage = cupsPrintSystemText(ippFindAttribute(response.get(), "job-state-message", IPP_TAG_ZERO));
    job.printerMessage =
        cupsPrintSystemText(ippFindAttribute(response.get(), "job-printer-state-message", IPP_TAG_ZERO));
    ipp_attribute_t *reasons = ippFindAttribute(response.get(), "job-state-reasons", IPP_TAG_KEYWORD);
    for (int i = 0, n = reasons ? ippGetCount(reasons) : 0; i < n; ++i)
        job.reasons.append(QString::fromUtf8(ippGetString(reasons, i, nullptr)));
    return job;
}

bool CupsPrintSystem::cancelJob(int jobId, QString *error) const
{
    // As in jobState, ids of 0 or below are refused without contacting the server.
    if (jobId <= 0) {
        setError(error, QStringLiteral("no such job"));
        return false;
    }
    HttpPtr http = connectTo(m_server, error);
    if (!http)
        return false;
    ipp_t *request = ippNewRequest(IPP_OP_CANCEL_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr,
                 jobUri(jobId).constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    // Only success or failure is reported. The job's later state has to be read through jobState.
    IppPtr response(cupsDoRequest(http.get(), request, "/jobs/"));
    if (!succeeded(response.get())) {
        setError(error, lastCupsError());
        return false;
    }
    return true;
}
