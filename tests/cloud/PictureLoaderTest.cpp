#include "CloudTestFixture.h"

#include "support/UiTest.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <optional>

namespace {
QByteArray smallPng()
{
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(QColor(0x20, 0x80, 0x40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QStringList g_warnings;
void keepWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << text;
}
} // namespace

// A grid of pictures on a slow link. A reply's time-out runs from the
// moment it is asked for, and the network layer keeps six connections to a
// host: a picture handed to it while all six are busy would spend its
// time-out waiting there. Here six pictures hang on a silent server; the
// pictures asked for next, with a time-out far shorter than the wait, are
// sent once the server lets the six go, and arrive.
TEST_F(CloudTest, PicturesWaitingForAConnectionStillArrive)
{
    constexpr int kConnectionsPerHost = 6;
    constexpr int kBehind = 4;
    FakeCloudServer::Reply silent;
    silent.neverAnswer = true;
    FakeCloudServer::Reply png;
    png.contentType = "image/png";
    png.body = smallPng();
    QStringList urls;
    for (int i = 0; i < kConnectionsPerHost + kBehind; ++i) {
        const QString path = QStringLiteral("/files/picture-%1.png").arg(i);
        server->setReply("GET", path, i < kConnectionsPerHost ? silent : png);
        urls << url(path);
    }
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
    QList<std::optional<QImage>> got(urls.size());
    const auto ask = [&](int i) {
        ImageLoader::shared().loadImage(urls[i], nullptr, [&got, i](const QImage &image) { got[i] = image; });
    };

    // Six pictures take the six connections, with the program's own time-out.
    GJNetworkingConfig::setTimeScale(1);
    for (int i = 0; i < kConnectionsPerHost; ++i)
        ask(i);
    ASSERT_TRUE(waitFor([&] { return server->openRequests() == kConnectionsPerHost; }, 60000));
    // The next ones are asked for with a time-out of 60 ms, and that time
    // passes while the six are held.
    GJNetworkingConfig::setTimeScale(0.002);
    for (int i = kConnectionsPerHost; i < urls.size(); ++i)
        ask(i);
    QCoreApplication::sendPostedEvents(); // the replies' time-outs start
    UiTest::waitPastTimers(GJNetworkingConfig::scaledMilliseconds(30));
    // Sent from now on, a picture has the program's own time-out.
    GJNetworkingConfig::setTimeScale(1);
    // The server gives up on the six; the network layer sends a request
    // whose connection closed unanswered once more, and that one is refused.
    FakeCloudServer::Reply refused;
    refused.status = 503;
    for (int i = 0; i < kConnectionsPerHost; ++i)
        server->setReply("GET", QStringLiteral("/files/picture-%1.png").arg(i), refused);
    server->closeUnanswered();
    const bool allAnswered = waitFor([&] { return std::all_of(got.begin(), got.end(), [](auto &g) { return g.has_value(); }); },
                                     60000);
    qInstallMessageHandler(previous);
    ASSERT_TRUE(allAnswered);

    for (int i = 0; i < kConnectionsPerHost; ++i)
        EXPECT_TRUE(got[i]->isNull()) << "a server that gives up gives no picture: " << i;
    for (int i = kConnectionsPerHost; i < urls.size(); ++i) {
        EXPECT_EQ(got[i]->size(), QSize(24, 16)) << "picture " << i << " waited its turn and arrived";
        EXPECT_FALSE(ImageLoader::shared().cachedImage(urls[i]).isNull());
    }
    // A reply cut short is not read after it closed.
    EXPECT_FALSE(g_warnings.join(QLatin1Char('\n')).contains(QStringLiteral("device not open")))
        << g_warnings.join(QLatin1Char('\n')).toStdString();
}
