/*
 * Finds the model name of a USB printer from its location id, off the main thread. lookUp picks
 * the print server on the calling thread, runs modelName on the global thread pool and hands the
 * result back on the main queue. modelName reads the IEEE-1284 device id after a delay and retries
 * once after a second delay. Failing both, it uses the model in a print queue whose device URI
 * carries the device's serial number. Readers and delays live in one mutex-guarded config, so they
 * can be replaced from any thread.
 */
#include "print/system/UsbModelLookup.h"

#include "platform/SerialQueue.h"
#include "print/system/Ieee1284DeviceId.h"
#include "context/SystemPrintHooks.h"
#include "printer/usb/UsbBackend.h"

#include <QMutex>
#include <QThreadPool>
#include <chrono>
#include <thread>

namespace {

// Shared by all lookups; an empty reader means the USB backend is asked, and both delays are in
// milliseconds.
struct LookupConfig {
    QMutex mutex;
    UsbModelLookup::DeviceIdReader deviceIdReader;
    UsbModelLookup::SerialReader serialReader;
    int firstMs = 1000;
    int retryMs = 2000;
};

LookupConfig &usbModelLookupConfig()
{
    static LookupConfig c;
    return c;
}

// The reader is copied under the lock and called outside it, so a slow device read never holds the
// mutex.
std::optional<QByteArray> readDeviceId(quint32 locationId)
{
    UsbModelLookup::DeviceIdReader reader;
    {
        QMutexLocker lock(&usbModelLookupConfig().mutex);
        reader = usbModelLookupConfig().deviceIdReader;
    }
    if (reader)
        return reader(locationId);
    return UsbBackend::shared()->deviceId(locationId);
}

QString readSerial(quint32 locationId)
{
    UsbModelLookup::SerialReader reader;
    {
        QMutexLocker lock(&usbModelLookupConfig().mutex);
        reader = usbModelLookupConfig().serialReader;
    }
    if (reader)
        return reader(locationId);
    const auto device = UsbBackend::shared()->deviceAt(locationId);
    // Empty when no device sits at the location, which makes modelFromQueues return empty.
    return device ? device->info().serial : QString();
}

void sleepMs(int ms)
{
    // Zero or negative delays skip the wait.
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The log hook is read on the main thread, not on the worker that produced the line.
void logOnMainThread(const QString &line)
{
    MainQueue::async([line] {
        if (const auto &log = SystemPrintHooks::shared().log)
            log(line);
    });
}

QString modelOfReading(quint32 locationId)
{
    const std::optional<QByteArray> id = readDeviceId(locationId);
    const QString text = id ? QString::fromUtf8(*id) : QString();
    logOnMainThread(QStringLiteral("-------mmmmmmmm----------_wddeviceID %1\n").arg(text));
    return Ieee1284DeviceId::modelName(text);
}

} // namespace

void UsbModelLookup::setDeviceIdReader(DeviceIdReader reader)
{
    QMutexLocker lock(&usbModelLookupConfig().mutex);
    usbModelLookupConfig().deviceIdReader = std::move(reader);
}

void UsbModelLookup::setSerialReader(SerialReader reader)
{
    QMutexLocker lock(&usbModelLookupConfig().mutex);
    usbModelLookupConfig().serialReader = std::move(reader);
}

void UsbModelLookup::setDelays(int firstMs, int retryMs)
{
    QMutexLocker lock(&usbModelLookupConfig().mutex);
    usbModelLookupConfig().firstMs = firstMs;
    usbModelLookupConfig().retryMs = retryMs;
}

QString UsbModelLookup::modelFromQueues(const QString &serial, const CupsPrintSystem &server)
{
    if (serial.isEmpty())
        return {};
    const auto queues = server.printerList();
    // A failed queue list yields no model.
    if (!queues)
        return {};
    QString model;
    // When several queues carry the serial, the last non-empty model in list order wins.
    for (const CupsQueue &queue : *queues) {
        if (Ieee1284DeviceId::serialFromDeviceUri(queue.deviceUri) != serial)
            continue;
        const QString m = Ieee1284DeviceId::modelFromDeviceUri(queue.deviceUri);
        if (!m.isEmpty())
            model = m;
    }
    return model;
}

QString UsbModelLookup::modelName(quint32 locationId, const CupsPrintSystem &server)
{
    int firstMs, retryMs;
    {
        QMutexLocker lock(&usbModelLookupConfig().mutex);
        firstMs = usbModelLookupConfig().firstMs;
        retryMs = usbModelLookupConfig().retryMs;
    }
    // The device needs a moment after it appears before it answers.
    sleepMs(firstMs);
    QString model = modelOfReading(locationId);
    if (!model.isEmpty())
        return model;
    sleepMs(retryMs);
    model = modelOfReading(locationId);
    if (!model.isEmpty())
        return model;
    // Both readings empty: the serial is read only now and matched against the queue list.
    return modelFromQueues(readSerial(locationId), server);
}

void UsbModelLookup::lookUp(quint32 locationId, std::function<void(const QString &)> callBack)
{
    // The server is chosen on the calling thread: libcups keeps it per thread.
    const CupsPrintSystem server(CupsPrintSystem().server());
    // The callback is moved into the task and is called on the main queue even when the model is
    // empty.
    QThreadPool::globalInstance()->start([locationId, server, callBack = std::move(callBack)] {
        const QString model = modelName(locationId, server);
        MainQueue::async([callBack, model] {
            if (callBack)
                callBack(model);
        });
    });
}
