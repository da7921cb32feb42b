#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class QSslServer;
class QTcpSocket;

// A cloud service on 127.0.0.1 for tests: HTTPS with a test CA (trusted by
// the client through the extra-CA preference), answering by method and
// path from the recorded replies in tests/data/cloud/ ("<path after the
// base>.json"), overridable per test, and recording every request. A second
// listener with an untrusted certificate shows that the client refuses it.
class FakeCloudServer : public QObject {
    Q_OBJECT
public:
    struct Part {
        QString name;
        QString fileName;
        QString contentType;
        QByteArray body;
    };
    struct Request {
        QString method;
        QString path; // decoded
        QByteArray rawTarget;
        QMap<QString, QString> query;
        QHash<QByteArray, QByteArray> headers; // lower-case names
        QByteArray body;
        QMap<QString, QString> form; // form-urlencoded body
        QList<Part> parts;           // multipart body
    };
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        int delayMs = 0;
        bool drop = false;        // close without answering
        bool neverAnswer = false; // keep the connection, answer nothing
        bool noLength = false;    // no Content-Length; the body ends with the connection
        bool endless = false;     // body bytes until the client goes away (bounded)
        qint64 claimedLength = -1; // a Content-Length other than the body's (truncated reply)
        QList<QPair<QByteArray, QByteArray>> headers; // further header lines
    };
    // Answers that depend on the request (a sign-in's redirect, pages).
    using Handler = std::function<Reply(const Request &)>;

    FakeCloudServer();
    ~FakeCloudServer() override;

    // "https://127.0.0.1:<port>"
    QString host() const;
    quint16 port() const;
    QString untrustedHost() const;
    static QString caFile();

    // Points the program at this server: the service address, the extra CA,
    // the request layer's base; the account name "tabrino".
    void configureClient() const;

    // Overrides for one method and path (the full path, e.g.
    // "/api-v1.0/tabrino/tagManagement/products").
    void setReply(const QString &method, const QString &path, const Reply &reply);
    void setJson(const QString &method, const QString &path, const QByteArray &json);
    void setHandler(const QString &method, const QString &path, Handler handler);
    void clearReplies();

    const QList<Request> &requests() const { return m_requests; }
    QList<Request> requestsTo(const QString &path) const;
    void clearRequests() { m_requests.clear(); }
    // Requests received whose connection is still open (an answer closes
    // it; a request never answered stays open until the client gives up).
    int openRequests() const { return m_open; }
    // Closes the connections of the requests left unanswered (replies set
    // to never answer), as a server that gives up.
    void closeUnanswered();
    // Request lines that reached the untrusted listener.
    int untrustedRequestCount() const { return m_untrustedRequests; }

    // The recorded reply of a path, when the data folder has one.
    static std::optional<QByteArray> recorded(const QString &path);

private:
    void accept(QSslServer *server, bool trusted);
    void handle(QTcpSocket *socket, bool trusted);
    void answer(QTcpSocket *socket, const Request &request);
    static bool parse(QByteArray &buffer, Request &out, bool &complete);

    QSslServer *m_server;
    QSslServer *m_untrusted;
    QMap<QString, Reply> m_replies;
    QMap<QString, Handler> m_handlers;
    QList<Request> m_requests;
    int m_untrustedRequests = 0;
    int m_open = 0;
    QList<QPointer<QTcpSocket>> m_unanswered;
};

namespace FakeCloud {
// The full path of one of the service's requests ("/api-v1.0/tabrino" + path).
inline QString api(const QString &path) { return QStringLiteral("/api-v1.0/tabrino") + path; }
} // namespace FakeCloud
