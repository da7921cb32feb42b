// Serial ports coming and going, told as desktop notices: a private session
// bus (dbus-daemon started by the test) carries them to a stand-in
// notification service; the ports are pseudo-terminal pairs.
#include "app/widgets/AppLaunchServices.h"
#include "platform/DesktopNotifier.h"
#include "printer/FirmwareUpdateHelper.h"
#include "printer/SerialPortManager.h"
#include "support/BackgroundWork.h"
#include "support/PrivateSessionBus.h"
#include "support/UiTest.h"
#include "support/sim/EventLoop.h"
#include "support/sim/SimSerialPrinter.h"
#include "util/DzLanguage.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusPendingCallWatcher>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The freedesktop notification service as the desktop would offer it.
class StandInNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Notice {
        uint id = 0;
        QString title;
        QString text;
        int timeoutMs = 0;
        qint64 shownAtMs = 0;
        qint64 closedAtMs = -1;
    };
    QList<Notice> notices;
    QElapsedTimer clock;

    StandInNotifications() { clock.start(); }

public slots:
    uint Notify(const QString &, uint, const QString &, const QString &summary, const QString &body,
                const QStringList &, const QVariantMap &, int timeout)
    {
        notices.append({uint(notices.size() + 1), summary, body, timeout, clock.elapsed()});
        return notices.last().id;
    }
    void CloseNotification(uint id)
    {
        for (Notice &n : notices) {
            if (n.id == id && n.closedAtMs < 0)
                n.closedAtMs = clock.elapsed();
        }
    }
};

class DesktopNotices : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.error.empty()) << bus.error;
        language = DzLanguage::shared().language();
        manager.setPollInterval(20);
        manager.setPortLister([this] { return ports; });
        link = std::make_unique<FirmwareUpdateHelper>(&manager);
    }
    void TearDown() override
    {
        link.reset();
        FirmwareUpdateHelper::setUserNotifier(nullptr);
        DzLanguage::setLanguage(language);
        QDBusConnection::disconnectFromBus(QStringLiteral("stand-in"));
    }

    // Offers the stand-in service on the private bus.
    void offerService()
    {
        QDBusConnection connection = QDBusConnection::connectToBus(bus.address, QStringLiteral("stand-in"));
        ASSERT_TRUE(connection.isConnected()) << connection.lastError().message().toStdString();
        ASSERT_TRUE(connection.registerObject(QLatin1String(DesktopNotifier::kPath), &service,
                                              QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(connection.registerService(QLatin1String(DesktopNotifier::kService)));
    }

    // One more notice down the same road, waited for: the bus hands one
    // sender's calls on in order, so every notice sent before it has come.
    // It stays in the list, last.
    bool noticesDelivered()
    {
        const qsizetype before = service.notices.size();
        link->postUserNotificationForConnectedPorts({kMarker});
        return sim::runUntil([&] {
            return service.notices.size() > before && service.notices.last().text.contains(kMarker);
        }, 3000);
    }
    static inline const QString kMarker = QStringLiteral("marker-port");

    PrivateSessionBus bus;
    StandInNotifications service;
    QString language;
    QStringList ports;
    SerialPortManager manager;
    std::unique_ptr<FirmwareUpdateHelper> link;
};

} // namespace

TEST_F(DesktopNotices, OneNoticePerPortComingAndGoingInTheInterfaceLanguage)
{
    offerService();
    AppLaunchServices::installDesktopNotices(bus.address);
    const struct {
        const char *language;
        const char *connectedTitle;
        const char *connectedText;
        const char *disconnectedTitle;
        const char *disconnectedText;
    } cases[] = {
        {"en", "Serial Port Connected", "Serial Port %1 was connected to this computer.", "Serial Port Disconnected",
         "Serial Port %1 was disconnected from this computer."},
        {"de", "Serieller Anschluss verbunden", "Der serielle Anschluss %1 wurde mit diesem Computer verbunden.",
         "Serieller Anschluss getrennt", "Der serielle Anschluss %1 wurde von diesem Computer getrennt."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        DzLanguage::setLanguage(QString::fromLatin1(c.language));
        service.notices.clear();
        sim::SimSerialPrinter a, b;
        ASSERT_TRUE(a.isValid() && b.isValid()) << "no pseudo-terminal pair";
        const QString nameA = SerialPortManager::portName(a.slavePath());
        const QString nameB = SerialPortManager::portName(b.slavePath());
        ports = {a.slavePath(), b.slavePath()};
        ASSERT_TRUE(sim::runUntil([&] { return service.notices.size() >= 2; }, 3000));
        ports = {b.slavePath()};
        ASSERT_TRUE(sim::runUntil([&] { return service.notices.size() >= 3; }, 3000));
        ports.clear();
        ASSERT_TRUE(sim::runUntil([&] { return service.notices.size() >= 4; }, 3000));
        // Another look at the unchanged ports tells nothing new.
        manager.rescan();
        ASSERT_TRUE(noticesDelivered());

        const auto &n = service.notices;
        ASSERT_EQ(n.size(), 5) << "one notice per port and event";
        EXPECT_EQ(n[0].title, QString::fromUtf8(c.connectedTitle));
        EXPECT_EQ(n[0].text, QString::fromUtf8(c.connectedText).arg(nameA));
        EXPECT_EQ(n[1].title, QString::fromUtf8(c.connectedTitle));
        EXPECT_EQ(n[1].text, QString::fromUtf8(c.connectedText).arg(nameB));
        EXPECT_EQ(n[2].title, QString::fromUtf8(c.disconnectedTitle));
        EXPECT_EQ(n[2].text, QString::fromUtf8(c.disconnectedText).arg(nameA));
        EXPECT_EQ(n[3].title, QString::fromUtf8(c.disconnectedTitle));
        EXPECT_EQ(n[3].text, QString::fromUtf8(c.disconnectedText).arg(nameB));
        EXPECT_EQ(n[4].text, QString::fromUtf8(c.connectedText).arg(kMarker));
        for (const auto &notice : n)
            EXPECT_EQ(notice.timeoutMs, FirmwareUpdateHelper::kNoticeTimeoutMs);

        // Each notice is taken down again after its time, not before.
        ASSERT_TRUE(sim::runUntil(
            [&] {
                return std::all_of(n.begin(), n.end(), [](const auto &notice) { return notice.closedAtMs >= 0; });
            },
            FirmwareUpdateHelper::kNoticeTimeoutMs + 3000));
        for (const auto &notice : n)
            EXPECT_GE(notice.closedAtMs - notice.shownAtMs, FirmwareUpdateHelper::kNoticeTimeoutMs - 100);
    }
}

// The launch's own step starts the program's serial link watching: an
// adapter (a pseudo-terminal) that appears after the start gives one notice,
// and pulling it one more, with no firmware panel ever opened.
TEST_F(DesktopNotices, AnAdapterPluggedAfterTheLaunchGivesOneNotice)
{
    offerService();
    DzLanguage::setLanguage(QStringLiteral("en"));
    QStringList present;
    SerialPortManager &system = SerialPortManager::shared();
    system.setPollInterval(20);
    system.setPortLister([&] { return present; });
    const auto restore = qScopeGuard([&] {
        system.setPortLister({});
        system.setPollInterval(1000);
    });
    AppLaunchServices::installDesktopNotices(bus.address); // what main() does at the launch

    sim::SimSerialPrinter adapter;
    ASSERT_TRUE(adapter.isValid()) << "no pseudo-terminal pair";
    const QString name = SerialPortManager::portName(adapter.slavePath());
    present = {adapter.slavePath()};
    ASSERT_TRUE(sim::runUntil([&] { return !service.notices.isEmpty(); }, 3000));
    system.rescan();
    ASSERT_TRUE(noticesDelivered());
    ASSERT_EQ(service.notices.size(), 2);
    EXPECT_EQ(service.notices[0].title, QStringLiteral("Serial Port Connected"));
    EXPECT_EQ(service.notices[0].text, QStringLiteral("Serial Port %1 was connected to this computer.").arg(name));

    present.clear();
    ASSERT_TRUE(sim::runUntil([&] { return service.notices.size() >= 3; }, 3000));
    system.rescan();
    ASSERT_TRUE(noticesDelivered());
    ASSERT_EQ(service.notices.size(), 4);
    EXPECT_EQ(service.notices[2].title, QStringLiteral("Serial Port Disconnected"));
    EXPECT_EQ(service.notices[2].text, QStringLiteral("Serial Port %1 was disconnected from this computer.").arg(name));
}

TEST_F(DesktopNotices, WithoutAServiceOrBusNothingIsShownAndNothingWaits)
{
    const struct {
        const char *name;
        QString address;
    } cases[] = {
        {"bus without a notification service", bus.address},
        {"no bus at that address", QStringLiteral("unix:path=") + bus.dir.filePath(QStringLiteral("none"))},
    };
    // Those of earlier tests are none of this test's business.
    const auto earlier = QCoreApplication::instance()->findChildren<DesktopNotifier *>();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        AppLaunchServices::installDesktopNotices(c.address);
        sim::SimSerialPrinter a;
        // Returns without waiting on the bus (timed in bench/, not here).
        link->postUserNotificationForConnectedPorts({a.slavePath()});
        link->postUserNotificationForDisconnectedPorts({a.slavePath()});
        // The serial link runs on: the port opens and is current.
        ports = {a.slavePath()};
        manager.rescan();
        link->open();
        EXPECT_TRUE(link->isOpen());
        link->close();
        ports.clear();
        manager.rescan();
        // Every notice was tried and given up: the connection attempt and
        // the calls have ended.
        EXPECT_TRUE(UiTest::waitFor([&] {
            if (!BackgroundWork::ended())
                return false;
            const auto notifiers = QCoreApplication::instance()->findChildren<DesktopNotifier *>();
            return std::all_of(notifiers.begin(), notifiers.end(), [&](DesktopNotifier *n) {
                return earlier.contains(n) || n->findChildren<QDBusPendingCallWatcher *>().isEmpty();
            });
        }, 5000));
    }
    EXPECT_TRUE(service.notices.isEmpty());
}

#include "DesktopNoticeTest.moc"
