/*
 * Serves canned HTTP replies on an ephemeral loopback port for tests. The constructor binds and
 * connects newConnection to serve. serve gives each socket its own buffer and answers once the
 * request headers are complete. It records the method and URL, looks up the reply by path in
 * m_replies, which setReply fills, writes a JSON response and closes the connection. requests()
 * exposes the records in arrival order.
 */
#include "support/http/LoopbackHttpServer.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace sim {

LoopbackHttpServer::LoopbackHttpServer()
    : m_server(new QTcpServer(this))
{
    // Port 0 lets the system pick the port, and baseUrl reads it back. A failed bind shows only
    // through isListening.
    m_server->listen(QHostAddress::LocalHost, 0);
    connect(m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::serve);
}

LoopbackHttpServer::~LoopbackHttpServer() = default;

bool LoopbackHttpServer::isListening() const
{
    return m_server->isListening();
}

QUrl LoopbackHttpServer::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server->serverPort()));
}

void LoopbackHttpServer::setReply(const QString &path, const QByteArray &body, int status)
{
    m_replies.insert(path, {status, body});
}

void LoopbackHttpServer::serve()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // Each socket has its own buffer, freed together with the socket when it disconnects.
        auto *buffer = new QByteArray;
        connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
            delete buffer;
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            // Waits until the blank line that ends the headers has arrived. Any body is ignored.
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
            buffer->clear();
            Request request;
            request.method = requestLine.value(0);
            request.url = QUrl::fromEncoded(requestLine.value(1));
            m_requests.append(request);
            // The lookup uses the path alone, so query strings do not matter. Unknown paths get
            // status 404 with body "{}".
            const auto reply = m_replies.value(request.url.path(), {404, QByteArray("{}")});
            // Only 200 gets the reason "OK". "Connection: close" and the disconnect that follows
            // allow one request per connection.
            QByteArray response = "HTTP/1.1 " + QByteArray::number(reply.first)
                + (reply.first == 200 ? " OK" : " Error") + "\r\nContent-Type: application/json\r\nContent-Length: "
                + QByteArray::number(reply.second.size()) + "\r\nConnection: close\r\n\r\n" + reply.second;
            socket->write(response);
            socket->disconnectFromHost();
        });
    }
}

} // namespace sim
