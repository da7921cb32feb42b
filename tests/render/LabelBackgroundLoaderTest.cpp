/*
 * Tests the process-wide shared background loader against two servers: PictureServer, a loopback
 * HTTP server built here, and FakeCloudServer. Each test calls clear() before loading because the
 * loader is shared, so pictures or downloads left by an earlier test would otherwise change what
 * the test sees and counts. The tests check three things. Loads of one URL made while its download
 * is under way share that download, and later loads are answered from memory. A failed download
 * answers a null image and is fetched again next time. Only the cloud service's own authority is
 * accepted.
 */
#include "render/LabelBackgroundLoader.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "support/cloud/FakeCloudServer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// A one-file HTTP server on loopback: "/ok.png" answers a picture, anything
// else 404. Counts the requests it served.
class PictureServer : public QObject {
public:
    PictureServer()
    {
        // The PNG is encoded once here, so every 200 answer carries the same bytes; its 3×2 size
        // is what the tests check after decoding.
        QImage picture(3, 2, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QBuffer buffer(&m_png);
        picture.save(&buffer, "PNG");
        // No port is given, so the system picks a free one; url() reads it back through
        // serverPort().
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // A request can arrive over several readyRead signals, so bytes are gathered
                    // until the blank line that ends the headers; only then is it counted and
                    // answered, once.
                    m_request += socket->readAll();
                    if (!m_request.contains("\r\n\r\n"))
                        return;
                    ++requests;
                    // The trailing space keeps longer paths that merely begin with "/ok.png" from
                    // matching.
                    const bool ok = m_request.startsWith("GET /ok.png ");
                    m_request.clear();
                    QByteArray body = ok ? m_png : QByteArray("missing");
                    // Connection: close and the disconnect below end every exchange, so each
                    // download opens its own connection and shows up in requests.
                    socket->write(QByteArray(ok ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n")
                                  + "Content-Type: image/png\r\nConnection: close\r\nContent-Length: "
                                  + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(path);
    }
    int requests = 0;

private:
    QTcpServer m_server;
    QByteArray m_png;
    QByteArray m_request;
};

} // namespace

TEST(LabelBackgroundLoader, FetchesOnceAndAnswersFromMemory)
{
    PictureServer server;
    auto &loader = LabelBackgroundLoader::shared();
    loader.clear();
    int answers = 0;
    QImage first;
    QImage second;
    // Two requests while the first is under way share one download.
    loader.load(server.url(QStringLiteral("ok.png")), [&](const QImage &image) {
        first = image;
        ++answers;
    });
    // Issued before the event loop has run, while the first download is still under way.
    loader.load(server.url(QStringLiteral("ok.png")), [&](const QImage &) { ++answers; });
    ASSERT_TRUE(UiTest::waitFor([&] { return answers == 2; }));
    EXPECT_EQ(first.size(), QSize(3, 2));
    // One request for two loads shows the second joined the first download.
    EXPECT_EQ(server.requests, 1);
    loader.load(server.url(QStringLiteral("ok.png")), [&](const QImage &image) { second = image; });
    ASSERT_TRUE(UiTest::waitFor([&] { return !second.isNull(); }));
    // Still one request after the third load, so it was answered from memory.
    EXPECT_EQ(server.requests, 1);
}

TEST(LabelBackgroundLoader, FailureGivesNoPictureAndIsTriedAgain)
{
    PictureServer server;
    auto &loader = LabelBackgroundLoader::shared();
    loader.clear();
    int answers = 0;
    bool gotNull = false;
    for (int i = 0; i < 2; ++i) {
        loader.load(server.url(QStringLiteral("missing.png")), [&](const QImage &image) {
            gotNull = image.isNull();
            ++answers;
        });
        ASSERT_TRUE(UiTest::waitFor([&] { return answers == i + 1; }));
        EXPECT_TRUE(gotNull);
    }
    // Two requests for two failed loads: a failure is not kept as an answer.
    EXPECT_EQ(server.requests, 2);
}

TEST(LabelBackgroundLoader, TrustsTheServicesOwnAuthorityAndNothingElse)
{
    TestEnv::freshHome();
    FakeCloudServer cloud;
    cloud.configureClient();
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    picture.save(&buffer, "PNG");
    FakeCloudServer::Reply reply;
    reply.body = png;
    reply.contentType = "image/png";
    cloud.setReply(QStringLiteral("GET"), QStringLiteral("/size.png"), reply);
    auto &loader = LabelBackgroundLoader::shared();
    loader.clear();

    QImage trusted;
    loader.load(cloud.host() + QStringLiteral("/size.png"), [&](const QImage &image) { trusted = image; });
    ASSERT_TRUE(UiTest::waitFor([&] { return !trusted.isNull(); }));
    EXPECT_EQ(trusted.size(), QSize(3, 2));

    // A peer the authority did not sign gives no picture.
    int answers = 0;
    QImage untrusted;
    loader.load(cloud.untrustedHost() + QStringLiteral("/size.png"), [&](const QImage &image) {
        untrusted = image;
        ++answers;
    });
    // Waits on the answer count rather than on the image, because the expected answer here is a
    // null image.
    ASSERT_TRUE(UiTest::waitFor([&] { return answers == 1; }));
    EXPECT_TRUE(untrusted.isNull());
}
