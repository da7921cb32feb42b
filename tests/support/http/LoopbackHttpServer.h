#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QUrl>

class QTcpServer;

namespace sim {

// A plain HTTP/1.1 server on 127.0.0.1 that answers recorded replies by
// path and keeps every request it got (one request per connection).
class LoopbackHttpServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QUrl url; // path and query as requested
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer() override;

    bool isListening() const;
    QUrl baseUrl() const;
    // The body answered to a path (status 200, JSON); unknown paths get 404.
    void setReply(const QString &path, const QByteArray &body, int status = 200);
    const QList<Request> &requests() const { return m_requests; }

private:
    void serve();

    QTcpServer *m_server;
    QHash<QString, QPair<int, QByteArray>> m_replies;
    QList<Request> m_requests;
};

} // namespace sim
