#pragma once

#include "platform/SerialQueue.h"
#include "context/MenuHelper.h"
#include "printer/Product.h"
#include "printer/usb/DeviceObject.h"
#include "printer/usb/UsbMonitor.h"
#include "support/usb/FakeUsbBackend.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Collects the records the monitor hands over.
class RecordingDelegate : public UsbMonitorDelegate {
public:
    void usbDidPlunIn(const std::shared_ptr<DeviceObject> &device) override { received.push_back(device); }
    void usbDidRemove(const std::shared_ptr<DeviceObject> &) override {}
    std::vector<std::shared_ptr<DeviceObject>> received;
};

// A fake USB backend for one test, a clean monitor, and no connected printer.
class UsbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UsbMonitor &monitor = UsbMonitor::sharedUsbMonitorManager();
        monitor.setIsUpdate(false);
        monitor.setShouldPauseRunLoop(false);
        MenuHelper::shared().setConnectDevice(nullptr);
    }
    void TearDown() override
    {
        drainWorker();
        QCoreApplication::processEvents();
        UsbMonitor::sharedUsbMonitorManager().setDelegate(nullptr);
        UsbMonitor::sharedUsbMonitorManager().setIsUpdate(false);
        MenuHelper::shared().setConnectDevice(nullptr);
    }

    UsbMonitor &monitor() { return UsbMonitor::sharedUsbMonitorManager(); }

    // A desktop printer on the fake bus, opened through the monitor.
    std::shared_ptr<DeviceObject> openPrinter(quint16 maxPacketSize = 64)
    {
        device = usb.backend().addDevice(0x2E3C, 0x5750, 0x01100000, QStringLiteral("Label Printer"),
                                         maxPacketSize);
        RecordingDelegate delegate;
        monitor().initWithVID(0x2E3C, 0x5750, &delegate);
        monitor().setDelegate(nullptr);
        if (delegate.received.size() != 1)
            return nullptr;
        return delegate.received.front();
    }

    // The opened printer as the connected printer record.
    std::shared_ptr<Product> connectPrinter(const std::shared_ptr<DeviceObject> &record)
    {
        auto printer = std::make_shared<Product>();
        printer->setLocationID(record ? record->locationID() : 0);
        printer->setUsbObject(record);
        MenuHelper::shared().setConnectDevice(printer);
        return printer;
    }

    // Waits until every queued USB task has run.
    static void drainWorker() { UsbMonitor::queue().sync([] {}); }

    FakeUsbScope usb;
    std::shared_ptr<FakeUsbDevice> device;
};
