/*
 * A small loopback HTTP server for tests, plus two helpers that read the test clip's current
 * picture. The server loads one file when built and listens on a system-chosen port of 127.0.0.1.
 * It answers each connection once and then closes it. Registered redirect paths get 302, and the
 * clip path gets 200 or 206 with the byte range asked for. barLeftEdge and showsTime find the
 * white bar in a frame to tell which moment of the clip it shows.
 */
#pragma once

#include <QFile>
#include <QImage>
#include <QMap>
#include <QMediaPlayer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <cstdlib>

// Serves one video file over plain HTTP on 127.0.0.1, with byte ranges as
// media players ask for them; every other path is 404. Counts the requests.
class VideoClipServer : public QObject {
public:
    // A file that cannot be read leaves the body empty, which ready() reports as false. Port 0
    // lets the system pick a free port, which url() reads back.
    explicit VideoClipServer(const QString &file)
    {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            m_body = f.readAll();
        m_server.listen(QHostAddress::LocalHost, 0);
        // Drains every pending connection each time the signal fires, since several can queue up
        // before the slot runs.
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }

    bool ready() const { return m_server.isListening() && !m_body.isEmpty(); }
    QString url(const QString &path = QStringLiteral("/clip.webm")) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    int requests() const { return m_requests; }
    // Answers `path` with a redirect to `location`.
    void redirect(const QString &path, const QString &location) { m_redirects.insert(path, location); }

private:
    // Each socket gets its own heap buffer that collects bytes until the blank line ending the
    // headers arrives. The buffer is freed and the socket scheduled for deletion on disconnect.
    // Only the first request on a connection is answered, and request bodies are ignored.
    void serve(QTcpSocket *socket)
    {
        auto *buffer = new QByteArray;
        connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
            delete buffer;
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            // Until \r\n\r\n is seen the headers are incomplete, and the slot waits for more data.
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QByteArray head = buffer->left(end);
            buffer->clear();
            ++m_requests;
            const QList<QByteArray> lines = head.split('\n');
            const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
            const bool isHead = requestLine.value(0) == "HEAD";
            // Only the path is compared, so /clip.webm?x=1 is served as the clip.
            const QString path = QUrl::fromEncoded(requestLine.value(1)).path();
            if (m_redirects.contains(path)) {
                socket->write("HTTP/1.1 302 Found\r\nLocation: " + m_redirects.value(path).toUtf8()
                              + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
                return;
            }
            if (path != QLatin1String("/clip.webm")) {
                socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
                return;
            }
            qint64 from = 0;
            qint64 to = m_body.size() - 1;
            bool ranged = false;
            // The header line is trimmed and lower-cased before matching. "bytes=100-199" gives
            // from 100 and to 199. "bytes=100-" keeps to at the last byte, and an end past the
            // file is clamped to it.
            for (const QByteArray &line : lines) {
                const QByteArray l = line.trimmed().toLower();
                if (!l.startsWith("range: bytes="))
                    continue;
                const QList<QByteArray> parts = l.mid(13).split('-');
                from = parts.value(0).toLongLong();
                if (!parts.value(1).isEmpty())
                    to = std::min<qint64>(to, parts.value(1).toLongLong());
                ranged = true;
            }
            // A start past the end, such as bytes=5000- on a 4000-byte file (from 5000, to 3999),
            // gets 416. An empty body gives to = -1, so every clip request then gets 416.
            if (from > to) {
                socket->write("HTTP/1.1 416 Range Not Satisfiable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
                return;
            }
            QByteArray reply = ranged ? "HTTP/1.1 206 Partial Content\r\n" : "HTTP/1.1 200 OK\r\n";
            reply += "Content-Type: video/webm\r\nAccept-Ranges: bytes\r\nConnection: close\r\n";
            if (ranged)
                reply += "Content-Range: bytes " + QByteArray::number(from) + '-' + QByteArray::number(to) + '/'
                         + QByteArray::number(m_body.size()) + "\r\n";
            // The range is inclusive, so bytes 100 to 199 make 100 bytes. A HEAD request gets the
            // same headers without the body.
            reply += "Content-Length: " + QByteArray::number(to - from + 1) + "\r\n\r\n";
            if (!isHead)
                reply += m_body.mid(from, to - from + 1);
            socket->write(reply);
            socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    QByteArray m_body;
    QMap<QString, QString> m_redirects;
    // Counts every complete header block, including those answered with 404 or a redirect.
    int m_requests = 0;
};

// The left edge of the white bar in the test clip's current picture, in
// the clip's 160 px (40 px a second); -1 without a picture.
inline int barLeftEdge(QMediaPlayer *player)
{
    const QImage image = player->videoSink()->videoFrame().toImage();
    if (image.isNull())
        return -1;
    // Scans the middle row left to right for the first pixel brighter than gray 128 whose left
    // neighbour is not. Its x is scaled to 160 px, so x 320 in a 640 px frame gives 80.
    const int y = image.height() / 2;
    for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) > 128 && (x == 0 || qGray(image.pixel(x - 1, y)) <= 128))
            return x * 160 / image.width();
    return -1;
}

// Whether the test clip's current picture is the one at `ms`.
inline bool showsTime(QMediaPlayer *player, qint64 ms)
{
    // At 40 px a second, 1500 ms should put the edge at 60. The frame matches when the edge is
    // within 8 px of that, about 200 ms.
    const int edge = barLeftEdge(player);
    return edge >= 0 && std::abs(edge - int(ms * 40 / 1000)) <= 8;
}
