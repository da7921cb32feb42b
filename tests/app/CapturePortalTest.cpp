// A screen capture where the desktop keeps the screen to itself: the
// request goes to the desktop's screenshot portal, here a stand-in on a
// private session bus that the test starts, and its answer decides.
#include "AppFixture.h"

#include "document_window/HomePageVC.h"
#include "document_window/capture/ScreenCapture.h"
#include "elements/WdImage.h"
#include "label/WdLabel.h"
#include "platform/ScreenshotPortal.h"
#include "support/BackgroundWork.h"
#include "support/PrivateSessionBus.h"
#include "util/DzLanguage.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTimer>
#include <QUrl>

namespace {

// The screenshot portal as a desktop offers it: it answers the call with
// the request's path and tells the outcome later on that path.
class StandInScreenshotPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
public:
    // The connection name is kept so the later Response goes out on the connection that owns the
    // portal's service name.
    explicit StandInScreenshotPortal(const QString &connection)
        : m_connection(connection)
    {
    }
    // Sent as the Response code: the cases treat 0 as a delivered picture and 1 and 2 as refusals.
    uint response = 0;
    // When empty, uri is left out of the results.
    QString uri;
    int answerAfterMs = 50;
    // The options of every call received, so tests can count calls and check the interactive flag.
    QList<QVariantMap> calls;
    QStringList paths;

public slots:
    // QtDBus fills the trailing message argument with the incoming call. A caller named :1.42 with
    // handle_token t gets .../request/1_42/t, because the leading colon is dropped and dots become
    // underscores.
    QDBusObjectPath Screenshot(const QString &, const QVariantMap &options, const QDBusMessage &message)
    {
        calls << options;
        const QString sender = message.service().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                 .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        paths << path;
        // The user takes a moment in the desktop's dialog.
        QTimer::singleShot(answerAfterMs, this, [this, path] {
            QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"),
                                                             QStringLiteral("Response"));
            QVariantMap results;
            if (!uri.isEmpty())
                results.insert(QStringLiteral("uri"), uri);
            // A uint code and a string-keyed map, in that order, as Request.Response carries them.
            signal << response << results;
            QDBusConnection(m_connection).send(signal);
        });
        return QDBusObjectPath(path);
    }

private:
    QString m_connection;
};

class CaptureThroughThePortal : public AppFixture {
protected:
    void SetUp() override
    {
        // Checked before the application launches, so a failed private bus starts nothing.
        ASSERT_TRUE(bus.error.empty()) << bus.error;
        AppFixture::SetUp();
        ScreenCapture::shared().setRoute(ScreenCapture::Route::Portal);
        // Capture requests now go to the private bus rather than the default one.
        ScreenCapture::shared().setPortalBusAddress(bus.address);
        tabs->createDefaultLabel();
    }
    void TearDown() override
    {
        ScreenCapture::shared().cancel();
        ScreenCapture::shared().setRoute(ScreenCapture::Route::Automatic);
        ScreenCapture::shared().setPortalBusAddress(std::nullopt);
        // Dropping the named connection makes the next test's connectToBus open a new one instead
        // of returning this one with its registrations.
        QDBusConnection::disconnectFromBus(QStringLiteral("stand-in-portal"));
        AppFixture::TearDown();
    }

    // The object is registered before the name is claimed, so whoever sees the service name also
    // finds the object.
    void offerPortal()
    {
        QDBusConnection connection = QDBusConnection::connectToBus(bus.address, QStringLiteral("stand-in-portal"));
        ASSERT_TRUE(connection.isConnected()) << connection.lastError().message().toStdString();
        ASSERT_TRUE(connection.registerObject(QLatin1String(ScreenshotPortal::kPath), &portal,
                                              QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(connection.registerService(QLatin1String(ScreenshotPortal::kService)));
    }

    int pictures()
    {
        int n = 0;
        for (const auto &e : tabs->currentHomeVC()->editLabel()->children_())
            n += e->isCreated() && qobject_cast<WdImage *>(e.get());
        return n;
    }

    PrivateSessionBus bus;
    StandInScreenshotPortal portal{QStringLiteral("stand-in-portal")};
};

TEST_F(CaptureThroughThePortal, TheAnswerDecidesWhatLandsOnTheLabel)
{
    const QString refusedText = QStringLiteral(
        "此桌面（Wayland）不允许Tabrino截取屏幕。请在桌面的隐私或屏幕共享设置中允许Tabrino截图，或改用X11会话登录。");
    QImage png(16, 12, QImage::Format_RGB32);
    png.fill(Qt::blue);
    const QString picture = home + "/Screenshot.png";
    ASSERT_TRUE(png.save(picture));
    const QString notPicture = home + "/Screenshot-2.png";
    {
        QFile f(notPicture);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is no picture");
    }
    // Each case sets the portal's answer, runs one capture, and checks the running picture count
    // and the single alert, if any.
    const struct {
        const char *name;
        uint response;
        QString file;
        int inserted;
        QString alertKey; // empty: no alert
    } cases[] = {
        {"a picture", 0, picture, 1, {}},
        {"the user said no", 1, {}, 0, refusedText},
        {"the desktop said no", 2, {}, 0, refusedText},
        {"a file that is no picture", 0, notPicture, 0, QStringLiteral("图片无法读取")},
        {"an answer without a file", 0, {}, 0, refusedText},
    };
    // One registration serves all cases, so calls and pictures accumulate and are compared against
    // before and total.
    offerPortal();
    int total = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        alerts.clear();
        portal.response = c.response;
        // The file is sent as a file URL.
        portal.uri = c.file.isEmpty() ? QString() : QUrl::fromLocalFile(c.file).toString();
        const qsizetype before = portal.calls.size();
        MenuHelper::shared().hideThisWindowToCaputure();
        // The window is faded out synchronously by the request itself.
        EXPECT_EQ(window->windowOpacity(), 0.0);
        // Each capture must end within ten seconds, whatever the answer.
        ASSERT_TRUE(UiTest::waitFor([&] { return !MenuHelper::shared().isCapturing(); }, 10000));
        ASSERT_EQ(portal.calls.size(), before + 1);
        // The request asks for the interactive mode.
        EXPECT_EQ(portal.calls.last().value("interactive"), QVariant(true));
        total += c.inserted;
        // The delivery's saving has ended: nothing more can land.
        ASSERT_TRUE(UiTest::waitFor([&] { return pictures() == total && BackgroundWork::ended(); }));
        EXPECT_EQ(pictures(), total);
        if (c.alertKey.isEmpty())
            EXPECT_TRUE(alerts.isEmpty()) << alerts.join(" | ").toStdString();
        else
            EXPECT_EQ(alerts, QStringList{DzLanguage::stringForKey(c.alertKey)});
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowOpacity(), 1.0);
    }
    // The desktop's files are read, never removed.
    EXPECT_TRUE(QFile::exists(picture));
    // The file that could not be read as a picture still exists.
    EXPECT_TRUE(QFile::exists(notPicture));
}

// offerPortal is not called here, so no service owns the portal name when the request goes out.
TEST_F(CaptureThroughThePortal, NoPortalOnTheBusSaysSoAndBringsTheWindowBack)
{
    MenuHelper::shared().hideThisWindowToCaputure();
    ASSERT_TRUE(UiTest::waitFor([&] { return !MenuHelper::shared().isCapturing(); }, 10000));
    EXPECT_EQ(alerts, QStringList{DzLanguage::stringForKey(QStringLiteral(
                          "此桌面（Wayland）不允许Tabrino截取屏幕。请在桌面的隐私或屏幕共享设置中允许Tabrino截图，或改用X11会话登录。"))});
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowOpacity(), 1.0);
    EXPECT_EQ(pictures(), 0);
}

// Only the portal's own name is heard: a Response from another peer on the
// request's path changes nothing.
TEST_F(CaptureThroughThePortal, AnAnswerFromAnotherPeerIsNotHeard)
{
    // The portal's own refusal comes 600 ms later, leaving time for the other peer's Response to
    // arrive first.
    portal.response = 2; // the portal's own answer comes later
    portal.answerAfterMs = 600;
    offerPortal();
    QImage png(8, 8, QImage::Format_RGB32);
    png.fill(Qt::red);
    const QString planted = home + "/planted.png";
    ASSERT_TRUE(png.save(planted));
    MenuHelper::shared().hideThisWindowToCaputure();
    // The request path exists only once the portal has taken the call.
    ASSERT_TRUE(UiTest::waitFor([&] { return portal.paths.size() == 1; }, 10000));
    {
        QDBusConnection other = QDBusConnection::connectToBus(bus.address, QStringLiteral("other-peer"));
        ASSERT_TRUE(other.isConnected());
        QDBusMessage forged = QDBusMessage::createSignal(portal.paths[0], QStringLiteral("org.freedesktop.portal.Request"),
                                                         QStringLiteral("Response"));
        // Code 0 with a real picture: if this were heard, one image would be inserted.
        forged << uint(0) << QVariantMap{{QStringLiteral("uri"), QUrl::fromLocalFile(planted).toString()}};
        ASSERT_TRUE(other.send(forged));
        // On the bus before the peer leaves: the bus answers a later call
        // only after it took the signal.
        const QDBusMessage ping = other.call(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
        ASSERT_EQ(ping.type(), QDBusMessage::ReplyMessage) << ping.errorMessage().toStdString();
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("other-peer"));
    ASSERT_TRUE(UiTest::waitFor([&] { return !MenuHelper::shared().isCapturing(); }, 10000));
    // The one alert comes from the portal's own refusal, and no picture came from the planted
    // file.
    EXPECT_EQ(alerts.size(), 1);
    EXPECT_EQ(pictures(), 0);
}

} // namespace

#include "CapturePortalTest.moc"
