/*
 * Decides which bytes one USB read from a desktop printer hands on. The constructors only store
 * bytes and a state. getData() takes a snapshot of the connected printer and lets resolveAnswer()
 * choose the bytes, sometimes after sleeping and reading once more from the printer's USB device.
 * applyAnswer() then writes the flag changes into the shared printer record, and the result is
 * cached until setData() replaces the bytes.
 */
#include "printer/ReceiveDataInfo.h"

#include "context/MenuHelper.h"
#include "printer/Product.h"
#include "printer/usb/DeviceObject.h"
#include "printer/usb/IOTools.h"
#include "printer/usb/UsbMonitor.h"

#include <chrono>
#include <thread>

namespace {

// Status words a printer sends by itself; a reply holding one is not the
// answer to the command just sent.
constexpr const char *kStatusWords[] = {"SSSGETTEMP", "SSSGETCAP", "SSSGETPAPER", "SSSGETPRINTING",
                                        "SSSCANCELPRINT"};

// Sleeps first so the printer can send its next reply, then reads once; a read whose state is not
// 0 yields empty bytes.
QByteArray readNextReply(const std::shared_ptr<DeviceObject> &device, int delayMs)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    int state = 0;
    const ReceiveDataInfo next = IOTools::readCmdWithDeviceObject(device, &state);
    return state == 0 ? next.data() : QByteArray();
}

} // namespace

ReceiveDataInfo::ReceiveDataInfo(int state)
    : m_innerState(state)
{
}

ReceiveDataInfo::ReceiveDataInfo(const char *bytes, int length, qint8 state)
    : m_innerState(state)
{
    // Null bytes or a length of 0 or less keep the state but leave the data empty.
    if (bytes && length > 0)
        m_data = QByteArray(bytes, length);
}

ReceiveDataInfo ReceiveDataInfo::getInfoByFailState()
{
    return ReceiveDataInfo(kFailState);
}

ReceiveDataInfo ReceiveDataInfo::getInfoByData(const char *bytes, int length)
{
    return ReceiveDataInfo(bytes, length, kDataState);
}

ReceiveDataInfo ReceiveDataInfo::getInfoByData(const QByteArray &bytes)
{
    return getInfoByData(bytes.constData(), int(bytes.size()));
}

void ReceiveDataInfo::setData(const QByteArray &data)
{
    m_data = data;
    // The cached answer belonged to the old bytes, so the next getData() resolves again.
    m_resolved = false;
}

ReceiveDataInfo::Context ReceiveDataInfo::connectedPrinterContext()
{
    Context context;
    context.printer = MenuHelper::shared().connectDevice();
    if (context.printer) {
        context.device = context.printer->usbObject();
        context.isBT = context.printer->isBT();
        context.isRestore = context.printer->isRestore();
    }
    context.isUpdating = UsbMonitor::sharedUsbMonitorManager().isUpdate();
    return context;
}

ReceiveDataInfo::Answer ReceiveDataInfo::resolveAnswer(const Context &context) const
{
    Answer answer;
    if (m_data.isEmpty())
        return answer;
    const QByteArray &text = m_data;
    // Any "SSS" in the reply counts as the SSS command set, even before the printer record says
    // so.
    answer.markBT = text.contains("SSS");
    const bool isBT = context.isBT || answer.markBT;

    // While an update runs, a reply that is not the restore's answer falls through to the status
    // check below, and the restore flag stays set.
    if (isBT && context.isRestore) {
        if (!text.contains("SSSRESTORE") && !context.isUpdating) {
            answer.bytes = readNextReply(context.device, kRestoreRereadDelayMs);
            answer.clearRestore = true;
            return answer;
        }
        if (text.contains("SSSRESTORE")) {
            // The printer's own answer, whatever it says.
            answer.bytes = m_data;
            answer.clearRestore = true;
            return answer;
        }
    }

    bool status = false;
    for (const char *word : kStatusWords)
        status = status || text.contains(word);
    if (!status) {
        answer.bytes = m_data;
        return answer;
    }
    // The next reply is taken as read, even if it holds a status word again: "SSSGETPRINTING…"
    // waits 2000 ms, "SSSGETCAP…" waits 1000 ms.
    const int delay = text.contains("SSSGETPRINTING") ? kPrintingRereadDelayMs : kStatusRereadDelayMs;
    answer.bytes = readNextReply(context.device, delay);
    return answer;
}

void ReceiveDataInfo::applyAnswer(const Answer &answer, const Context &context)
{
    if (!context.printer)
        return;
    if (answer.markBT)
        context.printer->setIsBT(true);
    if (answer.clearRestore)
        context.printer->setIsRestore(false);
}

QByteArray ReceiveDataInfo::getData()
{
    // An empty answer is cached too, so calling again does not retry a failed re-read.
    if (!m_resolved) {
        const Context context = connectedPrinterContext();
        const Answer answer = resolveAnswer(context);
        applyAnswer(answer, context);
        m_answer = answer.bytes;
        m_resolved = true;
    }
    return m_answer;
}

QByteArray ReceiveDataInfo::getReceiveData()
{
    // Answers of 6 bytes or fewer give an empty array.
    return getData().mid(6);
}

int ReceiveDataInfo::getReceiveDataLength()
{
    return int(getReceiveData().size());
}
