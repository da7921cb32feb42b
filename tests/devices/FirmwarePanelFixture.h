#pragma once

// The firmware panel against real parts: the loopback cloud server serving
// the lookup and the image, a desktop printer on the fake USB bus that turns
// into its boot loader, the program's USB watcher listening to that bus,
// and a main window the panel lies over.
#include "app/widgets/MainMenu.h"
#include "cloud/CloudSecretStore.h"
#include "cloud/GJNetworkingConfig.h"
#include "context/MenuHelper.h"
#include "devices/DesktopPrinterUpdateTool.h"
#include "devices/widgets/SLFirmwareUpdatePanelView.h"
#include "printer/CMDTools.h"
#include "printer/Product.h"
#include "printer/UsbMonitoringTool.h"
#include "printer/usb/DeviceObject.h"
#include "printer/usb/UsbMonitor.h"
#include "platform/SerialQueue.h"
#include "support/TestEnv.h"
#include "FirmwareImageSupport.h"
#include "support/cloud/FakeCloudServer.h"
#include "support/sim/SimBleCentral.h"
#include "support/usb/FakeUsbBackend.h"
#include "ui/COLUIHelper.h"
#include "ui/COLWindowHelper.h"
#include "ui/WdProgressIndicator.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace firmware_panel {

using FakeCloud::api;

constexpr quint32 kPlace = 0x01100000;

using firmwaretest::imageOf;

// The boot loader: takes 2051-byte blocks in packets, answers each, and
// tells the end of the update when asked (0x07).
struct Loader {
    enum class Answer { Accept, Reject, Silent };
    std::function<Answer(int)> answerFor = [](int) { return Answer::Accept; };
    bool answersStatus = true;
    QList<QByteArray> blocks;
    QByteArray pending;

    FakeUsbDevice::Responder responder()
    {
        return [this](const QByteArray &written) -> QList<QByteArray> {
            if (written == QByteArray(1, '\x07'))
                return answersStatus ? QList<QByteArray>{QByteArray("S"), QByteArray("\x09", 1)} : QList<QByteArray>{};
            if (written == QByteArray(1, '\x10') || written.startsWith("SSS"))
                return {};
            pending.append(written);
            if (pending.size() < DesktopPrinterUpdateTool::kWireBlockSize)
                return {};
            blocks.append(pending.left(DesktopPrinterUpdateTool::kWireBlockSize));
            pending.remove(0, DesktopPrinterUpdateTool::kWireBlockSize);
            switch (answerFor(int(blocks.size()) - 1)) {
            case Answer::Accept: return {QByteArray("\x03", 1)};
            case Answer::Reject: return {QByteArray("\x05", 1)};
            case Answer::Silent: return {};
            }
            return {};
        };
    }
    // The image the blocks carried (the padding of the last one cut off).
    QByteArray image(int size) const
    {
        QByteArray all;
        for (const QByteArray &b : blocks)
            all += b.mid(1, DesktopPrinterUpdateTool::kBlockSize);
        return all.left(size);
    }
};

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        GJNetworkingConfig::reset();
        GJNetworkingConfig::setTimeScale(0.2);
        MenuHelper::shared().setAccess_token(QString());
        MenuHelper::shared().setAppLanguage(QStringLiteral("en-GB"));
        MenuHelper::shared().setIsUpdateing(false);
        CloudSecretStore::setShared(std::make_unique<MemorySecretStore>());
        server = std::make_unique<FakeCloudServer>();
        server->configureClient();

        window = std::make_unique<QMainWindow>();
        window->setCentralWidget(new QWidget);
        window->resize(900, 600);
        MenuHelper::shared().setMainWindow(window.get());
        SLFirmwareUpdatePanelView::install();
        COLUIHelper::setPresenter([this](const QString &title, const QString &message, const QString &) {
            alerts << title + QStringLiteral(" / ") + message;
        });

        savedRestart = SLFirmwareUpdatePanelView::restartWatcher();
        SLFirmwareUpdatePanelView::restartWatcher() = [this] { ++watcherRestarts; };
        SLFirmwareUpdatePanelView::Timings &t = SLFirmwareUpdatePanelView::timings();
        t = {};
        t.closeDelayMs = 20;
        t.bootLoaderPollMs = 30;
        t.returnWaitMs = 3000;
        t.returnPollMs = 40;
        t.downloadTimeoutS = 20; // scaled: 4 s without data
        t.desktop = {20, 50, 3000, 40, 3000};
        t.smallLabel = {100, 10, 2000};
        t.familyTickMs = 20;
        CMDTools::FirmwareTimings &c = CMDTools::firmwareTimings();
        c.pollMs = 10;
        c.blockAnswerTimeoutMs = 500;
        c.statusPollMs = 20;
        c.restartDelayMs = 20;
        watchBus();
    }

    // The watcher hears the fake bus as it hears the real one and passes
    // removals on to the USB monitor. It names no device here: the tests
    // make the connected printer themselves.
    void watchBus()
    {
        UsbMonitoringTool &watcher = UsbMonitoringTool::shareInstance();
        savedWatcher = watcher.services();
        watcher.services().productsArray = [] { return QList<std::shared_ptr<Product>>(); };
        watcher.services().deviceModel = [](quint32, std::function<void(const QString &)>) {};
        watcher.services().preparePrint = [] {};
        watcher.ListenUsbConnectEvent();
    }

    void TearDown() override
    {
        if (auto *p = panel())
            delete p;
        CMDTools::endFirmwareTransfer();
        CMDTools::firmwareTimings() = {};
        UsbMonitor::queue().sync([] {});
        QCoreApplication::processEvents();
        UsbMonitor::sharedUsbMonitorManager().setDelegate(nullptr);
        UsbMonitor::sharedUsbMonitorManager().setIsUpdate(false);
        SLFirmwareUpdatePanelView::timings() = {};
        SLFirmwareUpdatePanelView::restartWatcher() = savedRestart;
        UsbMonitoringTool::shareInstance().services() = savedWatcher;
        COLUIHelper::setPresenter({});
        MenuHelper::shared().setIsUpdateing(false);
        MenuHelper::shared().setConnectDevice(nullptr);
        MenuHelper::shared().setMainWindow(nullptr);
        window.reset();
        server.reset();
        GJNetworkingConfig::reset();
        CloudSecretStore::setShared(nullptr);
    }


    // The cloud offers `version` of an image; `md5` empty: the image's own.
    void offer(const QString &version, const QByteArray &image, const QString &url = {}, QByteArray md5 = {},
               const FakeCloudServer::Reply &imageReply = {})
    {
        if (md5.isNull())
            md5 = QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex(); // lower case, as some replies are
        const QString address = url.isEmpty() ? server->host() + QStringLiteral("/files/fw.bin") : url;
        server->setJson("GET", api(QStringLiteral("/firmware/firmwareUpgrade")),
                        QStringLiteral(R"({"code":200,"message":"success","data":{"firmwareVersion":"%1","md5":"%2","firmwareUrl":"%3","updateUser":1}})")
                            .arg(version, QString::fromLatin1(md5), address)
                            .toUtf8());
        FakeCloudServer::Reply r = imageReply;
        if (r.body.isEmpty())
            r.body = image;
        r.contentType = "application/octet-stream";
        server->setReply("GET", QStringLiteral("/files/fw.bin"), r);
    }

    // A desktop printer on the fake bus, opened like the program holds it.
    std::shared_ptr<Product> plugDesktopPrinter(const QString &sn = QStringLiteral("D45012345"))
    {
        printerDevice = usb.backend().addDevice(0x2E3C, 0x5750, kPlace, QStringLiteral("Label Printer"), 512);
        printerDevice->setEmptyReadWaitMs(5);
        struct Catch : UsbMonitorDelegate {
            void usbDidPlunIn(const std::shared_ptr<DeviceObject> &d) override { got = d; }
            void usbDidRemove(const std::shared_ptr<DeviceObject> &) override {}
            std::shared_ptr<DeviceObject> got;
        } catcher;
        UsbMonitor::sharedUsbMonitorManager().initWithVID(0x2E3C, 0x5750, &catcher);
        UsbMonitor::sharedUsbMonitorManager().setDelegate(nullptr);
        auto printer = std::make_shared<Product>();
        printer->setProductName(QStringLiteral("D450"));
        printer->setVid(QStringLiteral("0x2E3C"));
        printer->setPid(QStringLiteral("0x5750"));
        printer->setInstructionType(QStringLiteral("1"));
        printer->setProductId(17);
        printer->setSn(sn);
        printer->setVersion(QStringLiteral("1.9"));
        printer->setLocationID(kPlace);
        printer->setDeviceIsConnected(true);
        printer->setUsbObject(catcher.got);
        MenuHelper::shared().setConnectDevice(printer);
        return printer;
    }

    // The printer leaves the bus and its boot loader comes in its place.
    void becomeLoader()
    {
        usb.backend().removeDevice(kPlace);
        loaderDevice = usb.backend().addDevice(0x2E3C, 0x5750, kPlace, QString::fromLatin1(UsbMonitor::kUpdateDeviceName), 512);
        loaderDevice->setEmptyReadWaitMs(5);
        loaderDevice->setResponder(loader.responder());
    }

    // The loader leaves and the printer comes back in its new firmware.
    void comeBack()
    {
        usb.backend().removeDevice(kPlace);
        printerDevice = usb.backend().addDevice(0x2E3C, 0x5750, kPlace, QStringLiteral("Label Printer"), 512);
        printerDevice->setEmptyReadWaitMs(5);
        printerDevice->setReply("SSSGETVERSION", "2.0.0\r\n");
    }

    // Offers `image`, opens the panel on a desktop printer, says yes and
    // waits until the printer has left for its boot loader.
    SLFirmwareUpdatePanelView *startDesktopTransfer(const QByteArray &image)
    {
        offer(QStringLiteral("2.0.0"), image);
        plugDesktopPrinter();
        SLFirmwareUpdatePanelView *view = openFromMenu();
        if (!view || !waitForCard(SLFirmwareUpdatePanelView::Card::Confirmation))
            return nullptr;
        click("firmwareUpdate");
        if (!QTest::qWaitFor([&] { return wroteStart(); }, 5000))
            return nullptr;
        becomeLoader();
        return view;
    }

    bool wroteStart() const
    {
        return printerDevice && printerDevice->writes().contains(QByteArray("SSSUPDATE\r\n"));
    }

    // Opens the panel as the menu command does: by its window name.
    SLFirmwareUpdatePanelView *openFromMenu()
    {
        const QString name = QString::fromLatin1(MainMenu::kFirmwareWindow);
        COLWindowHelper::col_showWindowByStoryboardName(name, name);
        SLFirmwareUpdatePanelView *p = panel();
        if (p) {
            QObject::connect(p, &SLFirmwareUpdatePanelView::cardChanged, p, [this](SLFirmwareUpdatePanelView::Card c) {
                cards << c;
                cardAtMs = QDateTime::currentMSecsSinceEpoch();
            });
            QObject::connect(p, &SLFirmwareUpdatePanelView::progressChanged, p, [this](double v) {
                if (values.isEmpty() || values.last() != v)
                    valueAtMs = QDateTime::currentMSecsSinceEpoch();
                values << v;
            });
        }
        return p;
    }

    SLFirmwareUpdatePanelView *panel() const
    {
        return window ? window->centralWidget()->findChild<SLFirmwareUpdatePanelView *>() : nullptr;
    }

    bool waitForCard(SLFirmwareUpdatePanelView::Card card, int ms = 8000)
    {
        return QTest::qWaitFor([&] { return panel() && panel()->card() == card; }, ms);
    }

    template <class T = QWidget>
    T *child(const char *name) const
    {
        return panel() ? panel()->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    }

    void click(const char *name)
    {
        auto *b = child<QAbstractButton>(name);
        ASSERT_TRUE(b) << name;
        ASSERT_TRUE(b->isEnabled()) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    FakeUsbScope usb;
    std::shared_ptr<FakeUsbDevice> printerDevice;
    std::shared_ptr<FakeUsbDevice> loaderDevice;
    Loader loader;
    std::unique_ptr<FakeCloudServer> server;
    std::unique_ptr<QMainWindow> window;
    QStringList alerts;
    QList<SLFirmwareUpdatePanelView::Card> cards;
    QList<double> values;
    qint64 cardAtMs = 0;  // when the last card came
    qint64 valueAtMs = 0; // when the bar last changed its value
    int watcherRestarts = 0;
    std::function<void()> savedRestart;
    UsbMonitoringTool::Services savedWatcher;
};

} // namespace firmware_panel
