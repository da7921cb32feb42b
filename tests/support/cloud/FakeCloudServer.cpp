/*
 * Runs two local TLS listeners. On the trusted one, each socket's bytes collect in a buffer that
 * parse turns into one Request; the request is recorded and then answered by answer. The untrusted
 * listener only counts complete requests and then aborts them. answer picks a reply from a
 * handler, a fixed reply, a recorded JSON file or a 404, in that order, and the Reply flags then
 * delay, drop, hold, mislabel or stream the response.
 */
#include "support/cloud/FakeCloudServer.h"

#include "cloud/CloudSettings.h"
#include "cloud/CloudStartup.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <stdexcept>

namespace {
QString tlsFile(const QString &name)
{
    return QStringLiteral(TABRINO_TEST_DATA_DIR "/cloud/tls/") + name;
}

QSslConfiguration serverConfig(const QString &cert, const QString &key)
{
    QFile certFile(tlsFile(cert));
    QFile keyFile(tlsFile(key));
    // Throwing here makes a test without its TLS files fail when the server is created, not later
    // with handshake errors.
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        throw std::runtime_error("test TLS files are missing");
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(QSslCertificate(certFile.readAll(), QSsl::Pem));
    config.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa, QSsl::Pem));
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    return config;
}

// Upper bound for an endless body: 64 × 1024 × 1024 = 67,108,864 bytes.
constexpr qint64 kEndlessLimit = 64LL * 1024 * 1024;
} // namespace

FakeCloudServer::FakeCloudServer() : m_server(new QSslServer(this)), m_untrusted(new QSslServer(this))
{
    m_server->setSslConfiguration(serverConfig(QStringLiteral("server.pem"), QStringLiteral("server.key")));
    m_untrusted->setSslConfiguration(
        serverConfig(QStringLiteral("untrusted.pem"), QStringLiteral("untrusted.key")));
    // Port 0 lets the system pick a free port, which port() and untrustedHost() read back.
    if (!m_server->listen(QHostAddress::LocalHost, 0) || !m_untrusted->listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("the test cloud server cannot listen on 127.0.0.1");
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] { accept(m_server, true); });
    connect(m_untrusted, &QTcpServer::pendingConnectionAvailable, this,
            [this] { accept(m_untrusted, false); });
}

FakeCloudServer::~FakeCloudServer() = default;

quint16 FakeCloudServer::port() const { return m_server->serverPort(); }
QString FakeCloudServer::host() const { return QStringLiteral("https://127.0.0.1:%1").arg(port()); }
QString FakeCloudServer::untrustedHost() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(m_untrusted->serverPort());
}
QString FakeCloudServer::caFile() { return tlsFile(QStringLiteral("ca.pem")); }

void FakeCloudServer::configureClient() const
{
    CloudSettings::setHost(host());
    CloudSettings::setExtraCaFile(caFile());
    CloudSettings::setUserName(QStringLiteral("tabrino"));
    CloudStartup::configureNetworking();
}

void FakeCloudServer::setReply(const QString &method, const QString &path, const Reply &reply)
{
    // Keys have the form "METHOD path" with the method upper-cased, so "get" and "GET" share a
    // key; answer builds keys the same way. Setting the same key again replaces the earlier reply.
    m_replies.insert(method.toUpper() + QLatin1Char(' ') + path, reply);
}

void FakeCloudServer::setJson(const QString &method, const QString &path, const QByteArray &json)
{
    Reply reply;
    reply.body = json;
    setReply(method, path, reply);
}

void FakeCloudServer::setHandler(const QString &method, const QString &path, Handler handler)
{
    m_handlers.insert(method.toUpper() + QLatin1Char(' ') + path, std::move(handler));
}

void FakeCloudServer::clearReplies()
{
    // Recorded files in the data folder still answer after this.
    m_replies.clear();
    m_handlers.clear();
}

QList<FakeCloudServer::Request> FakeCloudServer::requestsTo(const QString &path) const
{
    QList<Request> out;
    for (const Request &r : m_requests)
        if (r.path == path)
            out.append(r);
    return out;
}

std::optional<QByteArray> FakeCloudServer::recorded(const QString &path)
{
    QString rest = path;
    // Only the first matching prefix is stripped. For example,
    // "/api-v1.0/tabrino/tagManagement/products" becomes "/tagManagement/products" and is read
    // from the data folder's cloud/tagManagement/products.json. A path with neither prefix is used
    // whole.
    for (const QString prefix : {QStringLiteral("/api-v1.0/tabrino"), QStringLiteral("/api-v1.0/base")}) {
        if (rest.startsWith(prefix)) {
            rest = rest.mid(prefix.size());
            break;
        }
    }
    // Any path containing ".." gets no recorded reply, so a request path cannot climb out of the
    // data folder.
    if (rest.contains(QLatin1String("..")))
        return std::nullopt;
    QFile file(QStringLiteral(TABRINO_TEST_DATA_DIR "/cloud") + rest + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void FakeCloudServer::accept(QSslServer *server, bool trusted)
{
    // One signal may stand for several connections, so all pending connections are drained.
    while (server->hasPendingConnections()) {
        QTcpSocket *socket = server->nextPendingConnection();
        if (!socket)
            continue;
        // Parenting each socket to the server makes sockets that are still open die with it.
        socket->setParent(this);
        handle(socket, trusted);
    }
}

// Returns false for a malformed request or a header that grows past 64 KiB, and the caller then
// aborts. Returns true with complete false when more bytes are needed. Returns true with complete
// true once one request has been filled into out and removed from the buffer.
bool FakeCloudServer::parse(QByteArray &buffer, Request &out, bool &complete)
{
    complete = false;
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return buffer.size() < 64 * 1024;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    if (requestLine.size() < 2)
        return false;
    out.method = QString::fromLatin1(requestLine[0]);
    out.rawTarget = requestLine[1];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            out.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    // A missing Content-Length reads as 0, so a request without a body is complete at the end of
    // its header.
    const qint64 length = out.headers.value("content-length", "0").toLongLong();
    // If the body is still short, the buffer is left as it is and the next readyRead parses it
    // again from the start into a fresh Request.
    if (buffer.size() < headerEnd + 4 + length)
        return true;
    out.body = buffer.mid(headerEnd + 4, length);
    // Only this request's bytes are removed; any bytes after it stay in the buffer until a later
    // readyRead.
    buffer.remove(0, headerEnd + 4 + length);

    // A scheme and host are prepended so that QUrl can parse the origin-form target; only its path
    // and query are used.
    const QUrl url = QUrl::fromEncoded("http://x" + out.rawTarget);
    out.path = url.path(QUrl::FullyDecoded);
    for (const auto &[k, v] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        out.query.insert(k, v);
    const QByteArray type = out.headers.value("content-type");
    if (type.startsWith("application/x-www-form-urlencoded")) {
        // '+' is turned into a space before decoding because QUrlQuery does not treat '+' as a
        // space.
        QUrlQuery form(QString::fromUtf8(out.body).replace(QLatin1Char('+'), QLatin1Char(' ')));
        for (const auto &[k, v] : form.queryItems(QUrl::FullyDecoded))
            out.form.insert(k, v);
    } else if (type.startsWith("multipart/form-data")) {
        // The boundary is taken from just after "boundary=" (9 characters), with surrounding
        // quotes removed.
        QByteArray boundary = type.mid(type.indexOf("boundary=") + 9);
        if (boundary.startsWith('"'))
            boundary = boundary.mid(1, boundary.size() - 2);
        const QByteArray delimiter = "--" + boundary;
        qsizetype pos = out.body.indexOf(delimiter);
        // For example, the body "--B\r\nH\r\n\r\ndata\r\n--B--" yields one part with header H and
        // body "data". The "--" after the last delimiter ends the loop.
        while (pos >= 0) {
            pos += delimiter.size();
            if (out.body.mid(pos, 2) == "--")
                break;
            const qsizetype next = out.body.indexOf(delimiter, pos);
            // A part with no closing delimiter is dropped.
            if (next < 0)
                break;
            QByteArray part = out.body.mid(pos, next - pos);
            if (part.startsWith("\r\n"))
                part.remove(0, 2);
            if (part.endsWith("\r\n"))
                part.chop(2);
            const qsizetype split = part.indexOf("\r\n\r\n");
            Part p;
            // A part without a blank line after its headers is still appended, with all its fields
            // and its body empty.
            if (split >= 0) {
                for (const QByteArray &h : part.left(split).split('\n')) {
                    const QByteArray line = h.trimmed();
                    const QByteArray lower = line.toLower();
                    if (lower.startsWith("content-disposition:")) {
                        const auto field = [&](const QByteArray &key) {
                            const qsizetype at = line.indexOf(key + "=\"");
                            if (at < 0)
                                return QString();
                            const qsizetype start = at + key.size() + 2;
                            return QString::fromUtf8(line.mid(start, line.indexOf('"', start) - start));
                        };
                        p.name = field("name");
                        p.fileName = field("filename");
                    } else if (lower.startsWith("content-type:")) {
                        // 13 is the length of "content-type:".
                        p.contentType = QString::fromUtf8(line.mid(13).trimmed());
                    }
                }
                p.body = part.mid(split + 4);
            }
            out.parts.append(p);
            pos = next;
        }
    }
    complete = true;
    return true;
}

void FakeCloudServer::closeUnanswered()
{
    // The list is emptied before the sockets are aborted, and sockets that are already gone are
    // skipped through their QPointer.
    for (const QPointer<QTcpSocket> &socket : std::exchange(m_unanswered, {}))
        if (socket)
            socket->abort();
}

void FakeCloudServer::handle(QTcpSocket *socket, bool trusted)
{
    // Each socket gets its own buffer, held by the lambda, so partial requests build up across
    // readyRead signals.
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer, trusted] {
        *buffer += socket->readAll();
        Request request;
        bool complete = false;
        if (!parse(*buffer, request, complete)) {
            socket->abort();
            return;
        }
        if (!complete)
            return;
        // A complete request on the untrusted listener is counted but neither recorded nor
        // answered.
        if (!trusted) {
            ++m_untrustedRequests;
            socket->abort();
            return;
        }
        m_requests.append(request);
        // The "open" property makes each connection count once in m_open, however many requests it
        // carries. The disconnected handler decrements only sockets marked this way.
        if (!socket->property("open").toBool()) {
            socket->setProperty("open", true);
            ++m_open;
        }
        answer(socket, request);
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        if (socket->property("open").toBool()) {
            socket->setProperty("open", false);
            --m_open;
        }
    });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

void FakeCloudServer::answer(QTcpSocket *socket, const Request &request)
{
    Reply reply;
    const QString key = request.method.toUpper() + QLatin1Char(' ') + request.path;
    if (m_handlers.contains(key)) {
        reply = m_handlers.value(key)(request);
    } else if (m_replies.contains(key)) {
        reply = m_replies.value(key);
    } else if (auto body = recorded(request.path)) {
        reply.body = *body;
    } else {
        reply.status = 404;
        reply.body = R"({"message":"not found"})";
    }
    // send may run later, after a delay or from the stream timer, when the socket could already be
    // deleted, so it holds a QPointer to it.
    QPointer<QTcpSocket> weak(socket);
    if (reply.neverAnswer)
        m_unanswered << weak;
    auto send = [weak, reply] {
        if (!weak)
            return;
        if (reply.drop) {
            weak->abort();
            return;
        }
        if (reply.neverAnswer)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\n";
        if (!reply.contentType.isEmpty())
            head += "Content-Type: " + reply.contentType + "\r\n";
        for (const auto &[name, value] : reply.headers)
            head += name + ": " + value + "\r\n";
        // noLength and endless send no Content-Length. Otherwise claimedLength overrides the real
        // size when it is 0 or more; for example, a 10-byte body with claimedLength 100 makes a
        // truncated reply.
        if (!reply.noLength && !reply.endless)
            head += "Content-Length: "
                + QByteArray::number(reply.claimedLength >= 0 ? reply.claimedLength : reply.body.size())
                + "\r\n";
        head += "Connection: close\r\n\r\n";
        weak->write(head);
        weak->write(reply.body);
        if (!reply.endless) {
            // After the header "Connection: close", the server closes the socket once the write is
            // done, so each connection carries one answer.
            weak->disconnectFromHost();
            return;
        }
        // Bytes until the client gives up, never more than the limit.
        auto sent = std::make_shared<qint64>(0);
        // The timer is a child of the socket, so it is destroyed with the socket.
        auto *timer = new QTimer(weak);
        QObject::connect(timer, &QTimer::timeout, weak, [weak, timer, sent] {
            // Streaming stops when the client is gone or disconnected, or once the total exceeds
            // the limit. The check comes before each write, so up to one 64 KiB chunk beyond the
            // limit can be sent.
            if (!weak || weak->state() != QAbstractSocket::ConnectedState || *sent > kEndlessLimit) {
                timer->stop();
                if (weak)
                    weak->abort();
                return;
            }
            // A new chunk is written only while less than 1 MiB is still waiting to be sent, which
            // keeps memory bounded when the client reads slowly.
            if (weak->bytesToWrite() < 1024 * 1024) {
                const QByteArray chunk(64 * 1024, ' ');
                weak->write(chunk);
                *sent += chunk.size();
            }
        });
        timer->start(1);
    };
    // The delayed send is parented to the server, so it does not run if the server is destroyed
    // first.
    if (reply.delayMs > 0)
        QTimer::singleShot(reply.delayMs, this, send);
    else
        send();
}
