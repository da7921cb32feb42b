/*
 * Builds the printer's text commands, sends them over USB and turns the replies into callbacks or
 * flags. Each public operation first goes through filterdDataByDeviceObject. It then does one of
 * three things: sends on the USB worker queue without waiting (sendOnWorker), runs a send-and-read
 * exchange whose answer comes back on the main thread (exchangeAndAnswer), or writes on the
 * caller's thread and returns whether the write succeeded. Exchanges take the connected printer's
 * context on the calling thread, resolve the reply against it on the worker, and apply it on the
 * main thread. Two pure helpers build the settings line and judge a restore reply.
 */
#include "printer/CMDTools.h"

#include "platform/SerialQueue.h"
#include "context/MenuHelper.h"
#include "printer/Product.h"
#include "printer/SettingInfoModel.h"
#include "printer/usb/DeviceObject.h"
#include "printer/usb/IOTools.h"
#include "printer/usb/UsbMonitor.h"

#include <QFile>
#include <QLoggingCategory>

#include <chrono>
#include <thread>

// Warning is the minimum enabled level, so the qCInfo lines below stay silent unless info is
// enabled for this category.
Q_LOGGING_CATEGORY(lcCmd, "tabrino.printer.commands", QtWarningMsg)

namespace {

// A null device, or one that cannot transfer, stops an operation before anything is queued.
bool cmdToolsUsable(const std::shared_ptr<DeviceObject> &device)
{
    return device && device->canTransfer();
}

// Any "OK" anywhere in the reply counts; an empty reply is always false.
bool holdsOk(const QByteArray &bytes)
{
    return !bytes.isEmpty() && bytes.contains("OK");
}

} // namespace

// Runs the callback at once on the calling thread, always with true and the same device. Callers
// can therefore capture locals by reference and read results set inside it as soon as it returns.
// A null callback is skipped.
void CMDTools::filterdDataByDeviceObject(const std::shared_ptr<DeviceObject> &device,
                                         const std::function<void(bool, std::shared_ptr<DeviceObject>)> &callBack)
{
    if (callBack)
        callBack(true, device);
}

void CMDTools::exchangeAndAnswer(const std::shared_ptr<DeviceObject> &device, const CMDInfo &cmd,
                                 std::function<void(const ReceiveDataInfo &, const QByteArray &)> done)
{
    if (!cmdToolsUsable(device)) {
        // Even a refused exchange answers asynchronously on the main thread, with a failure record
        // and empty bytes, so done never runs inside the caller.
        MainQueue::async([done] { done(ReceiveDataInfo::getInfoByFailState(), {}); });
        return;
    }
    // The printer's flags are read here and written back on the main thread;
    // only the transfers and waits run on the worker.
    const ReceiveDataInfo::Context context = ReceiveDataInfo::connectedPrinterContext();
    // The device, the command, the context and done are captured by value, so the queued job holds
    // its own copies after this function returns.
    UsbMonitor::queue().async([device, cmd, context, done] {
        const ReceiveDataInfo record = IOTools::exchange(device, cmd);
        ReceiveDataInfo::Answer answer;
        // A failed transfer skips resolving and passes a default Answer to applyAnswer, and its
        // bytes are what done receives.
        if (!record.isFailure())
            answer = record.resolveAnswer(context);
        MainQueue::async([record, answer, context, done] {
            ReceiveDataInfo::applyAnswer(answer, context);
            done(record, answer.bytes);
        });
    });
}

void CMDTools::sendOnWorker(const std::shared_ptr<DeviceObject> &device, const CMDInfo &cmd,
                            bool longData)
{
    if (!cmdToolsUsable(device))
        return;
    // Nothing reports back: a failed write is only logged. longData selects IOTools' long-data
    // sender (used for the bundled test job) instead of the plain one.
    UsbMonitor::queue().async([device, cmd, longData] {
        const IOReturn result = longData ? IOTools::sendCMDLongDataSupportWithDeviceObject(device, cmd)
                                         : IOTools::r_sendCMDWithDeviceObject(device, cmd);
        if (result != kIOReturnSuccess)
            qCInfo(lcCmd) << "command not sent" << Usb::statusText(result);
    });
}

void CMDTools::checkConnectionByDeviceObject(const std::shared_ptr<DeviceObject> &device,
                                             std::function<void(bool)> callBack)
{
    filterdDataByDeviceObject(device, [&](bool pass, std::shared_ptr<DeviceObject>) {
        if (!pass)
            return;
        // Connected means the comm-test reply holds "OK"; a failed exchange delivers empty bytes
        // and so reports false.
        exchangeAndAnswer(device, CMDInfo::textCommand(kCommTest),
                          [callBack](const ReceiveDataInfo &, const QByteArray &answer) {
                              if (callBack)
                                  callBack(holdsOk(answer));
                          });
    });
}

void CMDTools::autoCalibrationSensorByDeviceObject(const std::shared_ptr<DeviceObject> &device,
                                                   std::function<void(bool)> callBack)
{
    filterdDataByDeviceObject(device, [&](bool pass, std::shared_ptr<DeviceObject>) {
        if (!pass)
            return;
        // Same "OK" rule as the connection check, applied to the auto-check reply.
        exchangeAndAnswer(device, CMDInfo::textCommand(kAutoCheck),
                          [callBack](const ReceiveDataInfo &, const QByteArray &answer) {
                              if (callBack)
                                  callBack(holdsOk(answer));
                          });
    });
}

void CMDTools::printSelfCheckingByDeviceObject(const std::shared_ptr<DeviceObject> &device)
{
    filterdDataByDeviceObject(device, [&](bool pass, std::shared_ptr<DeviceObject>) {
        // Nothing is read back, so the caller never learns whether the self test started.
        if (pass)
            sendOnWorker(device, CMDInfo::textCommand(kSelfTest), false);
    });
}

bool CMDTools::restoreSucceeded(const QByteArray &reply)
{
    if (reply.isEmpty())
        return false;
    // Example: "SSSRESTORE:ERR\r\nOK\r\n" finds "SSSRESTORE:" at 0, takes "ERR\r\nOK\r\n", cuts it
    // at the first CR to "ERR" and returns false, although the whole reply holds "OK".
    const QByteArray word = QByteArray(kRestore) + ':';
    const int at = int(reply.indexOf(word));
    if (at < 0)
        return reply.contains("OK");
    // The printer's own verdict after "SSSRESTORE:".
    QByteArray value = reply.mid(at + word.size());
    const int end = int(value.indexOf('\r'));
    if (end >= 0)
        value.truncate(end);
    return value.trimmed().startsWith("OK");
}

void CMDTools::restoreByDeviceObject(const std::shared_ptr<DeviceObject> &device, bool userConfirmed,
                                     std::function<void(bool)> callBack)
{
    // Every outcome, refusals included, reaches callBack on the main thread and never runs inside
    // the caller.
    auto answer = [callBack](bool ok) {
        if (callBack)
            MainQueue::async([callBack, ok] { callBack(ok); });
    };
    if (!userConfirmed) {
        qCWarning(lcCmd) << "factory restore not confirmed by the user; nothing sent";
        answer(false);
        return;
    }
    if (!cmdToolsUsable(device)) {
        answer(false);
        return;
    }
    filterdDataByDeviceObject(device, [&](bool pass, std::shared_ptr<DeviceObject>) {
        if (!pass)
            return;
        // The connected printer is flagged before the command goes out so that the next reply is
        // taken as the restore answer; with no connected printer, no flag is set.
        const std::shared_ptr<Product> printer = MenuHelper::shared().connectDevice();
        if (printer)
            printer->setIsRestore(true);
        exchangeAndAnswer(device, CMDInfo::textCommand(kRestore),
                          [callBack, printer](const ReceiveDataInfo &record, const QByteArray &bytes) {
                              // No answer will come for a restore that never
                              // went out: do not leave the next reply taken
                              // for its answer.
                              if (record.isFailure() && printer)
                                  printer->setIsRestore(false);
                              // True needs both a completed exchange and a reply that
                              // restoreSucceeded accepts.
                              if (callBack)
                                  callBack(!record.isFailure() && restoreSucceeded(bytes));
                          });
    });
}

void CMDTools::querySensorInfoByDeviceObject(const std::shared_ptr<DeviceObject> &device,
                                             std::function<void(QString)> querySensorInfoBlack)
{
    filterdDataByDeviceObject(device, [&](bool pass, std::shared_ptr<DeviceObject>) {
        if (!pass)
            return;
        exchangeAndAnswer(device, CMDInfo::textCommand(kGetSensor),
                          [querySensorInfoBlack](const ReceiveDataInfo &record, const QByteArray &answer) {
                              // A failed or empty reply skips the callback rather than passing an
                              // empty string.
                              if (!record.isFailure() && !answer.isEmpty() && querySensorInfoBlack)
                                  querySensorInfoBlack(QString::fromLatin1(answer));
                          });
    });
}

void CMDTools::queryOneMoreTimeSensorInfoByDeviceObject(const std::shared_ptr<DeviceObject> &device,
                                                        std::function<void(ReceiveDataInfo)> querySensorInfoBlack)
{
    auto deliver = [querySensorInfoBlack](const ReceiveDataInfo &record) {
        if (querySensorInfoBlack)
            MainQueue::async([querySensorInfoBlack, record] { querySensorInfoBlack(record); });
    };
    if (!cmdToolsUsable(device)) {
        deliver(ReceiveDataInfo::getInfoByFailState());
        return;
    }
    // The worker makes up to kMaxSensorChunks reads, with a kSensorChunkDelayMs sleep before every
    // read after the first. With 5 and 2000 that is four sleeps, about 8 s on the worker at most.
    // Only the latest chunk is checked for the CR LF end, and all chunks gathered so far are
    // delivered together.
    UsbMonitor::queue().async([device, deliver] {
        QByteArray collected;
        for (int chunk = 0; chunk < kMaxSensorChunks; ++chunk) {
            if (chunk > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(kSensorChunkDelayMs));
            QByteArray bytes;
            // Any read error drops the bytes gathered so far and delivers a failure record.
            if (UsbMonitor::sharedUsbMonitorManager().ReadSyncOnce(device, &bytes) != kIOReturnSuccess) {
                deliver(ReceiveDataInfo::getInfoByFailState());
                return;
            }
            collected += bytes;
            if (bytes.endsWith("\r\n")) {
                ReceiveDataInfo record = ReceiveDataInfo::getInfoByData(collected);
                record.setInnerState(ReceiveDataInfo::kDataState);
                deliver(record);
                return;
            }
        }
        // A reply that never ends is no reply.
        deliver(ReceiveDataInfo::getInfoByFailState());
    });
}

void CMDTools::badPointsTestByDeviceObject(const std::shared_ptr<DeviceObject> &device)
{
    filterdDataByDeviceObject(device, [&](bool pass, std::shared_ptr<DeviceObject>) {
        if (!pass || !cmdToolsUsable(device))
            return;
        // The job is read whole on the calling thread from the Qt resource; the device check above
        // means it is not read when nothing could be sent.
        QFile job(QStringLiteral(":/data/BadSpotCHK.prn"));
        if (!job.open(QIODevice::ReadOnly)) {
            qCInfo(lcCmd) << "no print-head dot test job bundled";
            return;
        }
        // The file's bytes go out unchanged through the long-data sender on the worker.
        sendOnWorker(device, CMDInfo::getInfoByCMD(job.readAll()), true);
    });
}

void CMDTools::labelAutoLearnByDeviceObject(const std::shared_ptr<DeviceObject> &device)
{
    filterdDataByDeviceObject(device, [&](bool pass, std::shared_ptr<DeviceObject>) {
        if (pass)
            sendOnWorker(device, CMDInfo::textCommand(kLearn), false);
    });
}

bool CMDTools::paperShortAgeByDeviceObject(const std::shared_ptr<DeviceObject> &device)
{
    // The write runs on the caller's thread; filterdDataByDeviceObject calls back synchronously,
    // so ok is already set when it is returned.
    bool ok = false;
    filterdDataByDeviceObject(device, [&](bool pass, std::shared_ptr<DeviceObject>) {
        if (pass)
            ok = IOTools::r_sendCMDWithDeviceObject(device, CMDInfo::textCommand(kPaperShortage))
                == kIOReturnSuccess;
    });
    return ok;
}

QString CMDTools::settingsCommandText(const QStringList &setting)
{
    // A list of the wrong length, including an empty one, yields an empty text, which the caller
    // treats as nothing to send.
    if (setting.size() != SettingInfoModel::kFieldCount)
        return {};
    // Each raw value passes through the model, so what goes out is the field's command value and
    // not the given text.
    SettingInfoModel model;
    for (int i = 0; i < SettingInfoModel::kFieldCount; ++i)
        model.setField(i, setting[i]);
    QStringList values;
    for (int i = 0; i < SettingInfoModel::kFieldCount; ++i)
        values << model.commandValue(i);
    // Example: when the first command value is "2", indices 13 and 14 (the last two of fifteen)
    // become "0", giving "SSSCW 2,…,0,0".
    if (values[0] == QLatin1String("2")) {
        values[SettingInfoModel::kFieldCount - 2] = QStringLiteral("0");
        values[SettingInfoModel::kFieldCount - 1] = QStringLiteral("0");
    }
    return QLatin1String(kSettingsWrite) + ' ' + values.join(',');
}

bool CMDTools::LABELSetPrintSettingByDeviceObject(const std::shared_ptr<DeviceObject> &device,
                                                  const QStringList &setting)
{
    // An unusable list returns false without touching the device.
    const QString text = settingsCommandText(setting);
    if (text.isEmpty())
        return false;
    bool ok = false;
    filterdDataByDeviceObject(device, [&](bool pass, std::shared_ptr<DeviceObject>) {
        if (pass)
            ok = IOTools::r_sendCMDWithDeviceObject(device, CMDInfo::textCommand(text)) == kIOReturnSuccess;
    });
    return ok;
}

bool CMDTools::startSenBinCMDByDeviceObject(const std::shared_ptr<DeviceObject> &device)
{
    // Checked before the wait, so an unusable device costs no delay.
    if (!cmdToolsUsable(device))
        return false;
    bool ok = false;
    // The one-second pause blocks the calling thread, as does the write after it; ok says only
    // whether the update command was written.
    filterdDataByDeviceObject(device, [&](bool pass, std::shared_ptr<DeviceObject>) {
        if (!pass)
            return;
        // The printer needs a moment between the last job and the loader.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        ok = IOTools::r_sendCMDWithDeviceObject(device, CMDInfo::textCommand(kUpdate)) == kIOReturnSuccess;
    });
    return ok;
}

void CMDTools::getPrinterInfoByDeviceObject(const std::shared_ptr<DeviceObject> &device, const QString &cmd,
                                            int contentLength, std::function<void(QString)> callBack)
{
    const CMDInfo command = CMDInfo::textCommand(cmd);
    // The check runs on the full command, including its CR LF. A line end inside cmd could make
    // one call carry several commands, so it is refused, with "" delivered on the main thread.
    if (cmd.contains('\r') || cmd.contains('\n') || IOTools::isFactoryRestore(command)) {
        qCWarning(lcCmd) << "refused printer query" << cmd;
        if (callBack)
            MainQueue::async([callBack] { callBack(QString()); });
        return;
    }
    QByteArray bytes = command.data();
    // Example: "SSSGETSN" becomes 10 bytes with CR LF. A contentLength of 8 sends "SSSGETSN"
    // without the line end, while 0, a negative number, or 10 and more send all 10.
    if (contentLength > 0 && contentLength < bytes.size())
        bytes.truncate(contentLength);
    filterdDataByDeviceObject(device, [&](bool pass, std::shared_ptr<DeviceObject>) {
        if (!pass)
            return;
        exchangeAndAnswer(device, CMDInfo::getInfoByCMD(bytes),
                          [callBack](const ReceiveDataInfo &record, const QByteArray &answer) {
                              if (!callBack)
                                  return;
                              if (record.isFailure() || answer.isEmpty()) {
                                  callBack(QString());
                                  return;
                              }
                              // The reply text ends at the first NUL byte, so any padding after it
                              // is dropped; the bytes are read as Latin-1.
                              QByteArray text = answer;
                              const int zero = int(text.indexOf('\0'));
                              if (zero >= 0)
                                  text.truncate(zero);
                              callBack(QString::fromLatin1(text));
                          });
    });
}

void CMDTools::clearData(const std::shared_ptr<DeviceObject> &device)
{
    if (!cmdToolsUsable(device))
        return;
    // As in exchangeAndAnswer, the context is taken on the calling thread and the resolved answer
    // is applied on the main thread; nothing is sent, only read.
    const ReceiveDataInfo::Context context = ReceiveDataInfo::connectedPrinterContext();
    UsbMonitor::queue().async([device, context] {
        int state = 0;
        const ReceiveDataInfo record = IOTools::readCmdWithDeviceObject(device, &state);
        // Any nonzero read state drops the reply silently, with nothing applied.
        if (state != 0)
            return;
        const ReceiveDataInfo::Answer answer = record.resolveAnswer(context);
        MainQueue::async([answer, context] { ReceiveDataInfo::applyAnswer(answer, context); });
    });
}
