/*
 * Reads the loaded label roll through one of three links and parses a reply of 16 or more bytes
 * into a ConsumableInfo. All state lives in one function-local RollState: the last roll, the USB
 * busy flag, the retry counter, the injected links and the timings. getUSBConsumableInfo arms a
 * guard timer whose cancel callback clears the busy flag, then getOtherUSBConsumableInfo connects
 * and reads, calling itself again after an empty reply. Every successful parse stores its result
 * as the last roll before answering.
 */
#include "printer/J917btUsbTool.h"

#include "context/MenuHelper.h"
#include "document/LabelReads.h"
#include "printer/ConsumableInfo.h"
#include "printer/FirmwareUpdateHelper.h"
#include "printer/SmallLabelQuery.h"
#include "printer/W817BTUSBTool.h"
#include "printer/ble/BLEHelper.h"
#include "printer/ble/TimerManager.h"

namespace {

struct RollState {
    std::shared_ptr<ConsumableInfo> last;
    bool usbBusy = false;
    int retryCount = 0;
    BLEHelper *ble = nullptr;
    FirmwareUpdateHelper *serial = nullptr;
    W817BTUSBTool *usb = nullptr;
    J917btUsbTool::Timings timings;
};

RollState &state()
{
    static RollState s;
    return s;
}

// Each accessor falls back to the shared instance while no link is injected.
BLEHelper &bleLink() { return state().ble ? *state().ble : BLEHelper::shared(); }
FirmwareUpdateHelper &serialLink() { return state().serial ? *state().serial : FirmwareUpdateHelper::shared(); }
W817BTUSBTool &usbTool() { return state().usb ? *state().usb : W817BTUSBTool::shared(); }

void answer(const J917btUsbTool::ConsumableCallBack &callBack, std::shared_ptr<ConsumableInfo> info)
{
    if (callBack)
        callBack(info);
}

bool editedLabelIsPrinting()
{
    WdLabel *label = MenuHelper::shared().editLabel();
    return label && LabelReads::isPrinting(*label);
}

} // namespace

std::shared_ptr<ConsumableInfo> J917btUsbTool::lastConsumable() { return state().last; }
void J917btUsbTool::setLastConsumable(std::shared_ptr<ConsumableInfo> info) { state().last = std::move(info); }
bool J917btUsbTool::isUsbBusy() { return state().usbBusy; }
int J917btUsbTool::usbRetryCount() { return state().retryCount; }
void J917btUsbTool::setBleLink(BLEHelper *link) { state().ble = link; }
void J917btUsbTool::setSerialLink(FirmwareUpdateHelper *link) { state().serial = link; }
void J917btUsbTool::setUsbTool(W817BTUSBTool *tool) { state().usb = tool; }
J917btUsbTool::Timings &J917btUsbTool::timings() { return state().timings; }

TimerManager &J917btUsbTool::usbGuard()
{
    // Never deleted, so the reference stays valid until the process exits.
    static TimerManager *guard = new TimerManager;
    return *guard;
}

void J917btUsbTool::reset()
{
    usbGuard().setTaskCancelled(true);
    RollState &s = state();
    s.last.reset();
    s.usbBusy = false;
    s.retryCount = 0;
}

void J917btUsbTool::getConsumableInfo(bool isBLE, ConsumableCallBack callBack)
{
    if (isBLE)
        getBLEConsumableInfo(std::move(callBack));
    else
        getUSBConsumableInfo(std::move(callBack));
}

void J917btUsbTool::getBLEConsumableInfo(ConsumableCallBack callBack)
{
    BLEHelper &link = bleLink();
    link.setBleSmallLabelResponseCallBack([callBack](const QByteArray &value) {
        paraseConsumableInfo(value, true, callBack);
    });
    link.writeCmdBy(SmallLabelQuery::command(SmallLabelQuery::Kind::Consumable));
}

void J917btUsbTool::getUSBConsumableInfo(ConsumableCallBack callBack)
{
    // While the edited label prints, no USB exchange is made and the last roll, possibly null, is
    // answered at once.
    if (editedLabelIsPrinting()) {
        answer(callBack, state().last);
        return;
    }
    TimerManager &guard = usbGuard();
    // The timer is started on every call, busy or not. The busy flag is cleared only by this
    // cancel callback or by reset(), never when a read finishes.
    guard.setTaskCancelledCallBack([] { state().usbBusy = false; });
    guard.startTimerWithTimeout(state().timings.usbGuardMs / 1000.0);
    // A call made before the cancel callback has cleared the flag gets the last roll, which may be
    // null, without a USB exchange.
    if (state().usbBusy) {
        answer(callBack, state().last);
        return;
    }
    state().usbBusy = true;
    // Reset for each fresh read; the retries below share this counter through the recursion.
    state().retryCount = 0;
    getOtherUSBConsumableInfo(std::move(callBack));
}

void J917btUsbTool::getOtherUSBConsumableInfo(ConsumableCallBack callBack)
{
    W817BTUSBTool &tool = usbTool();
    tool.connectW817BT([&tool, callBack] {
        tool.getUSBRFID([callBack](const std::optional<QByteArray> &reply) {
            // A non-empty reply ends the retries even if it does not parse; the parse then answers
            // nullptr.
            if (reply && !reply->isEmpty()) {
                paraseConsumableInfo(*reply, false, callBack);
                return;
            }
            // Example: with kMaxUsbAttempts 5, the counter runs 0, 1, 2, 3, 4. The empty reply
            // seen at count 4 answers nullptr, so the read is tried five times in all.
            if (state().retryCount >= kMaxUsbAttempts - 1) {
                answer(callBack, nullptr);
                return;
            }
            ++state().retryCount;
            getOtherUSBConsumableInfo(callBack);
        });
    });
}

void J917btUsbTool::getJ917BTUSBConsumableInfo(ConsumableCallBack callBack)
{
    FirmwareUpdateHelper &link = serialLink();
    // Cleared first, so the check below can tell whether this reply produced a roll.
    state().last.reset();
    link.query(SmallLabelQuery::Kind::Consumable, state().timings.serialReplyMs,
               [&link, callBack](const std::optional<QByteArray> &reply) {
                   bool answered = false;
                   if (reply)
                       paraseConsumableInfo(*reply, false, [&](const std::shared_ptr<ConsumableInfo> &info) {
                           answered = true;
                           answer(callBack, info);
                       });
                   // No roll: a blank record stands for "asked, none loaded".
                   if (!state().last)
                       state().last = std::make_shared<ConsumableInfo>();
                   if (!answered)
                       answer(callBack, nullptr);
                   // The serial link is closed after each reply this query answers.
                   link.close();
               });
}

void J917btUsbTool::paraseConsumableInfo(const QByteArray &bytes, bool isBLE, const ConsumableCallBack &callBack)
{
    // A reply shorter than 16 bytes, or without the 1A 40 header, is not a roll record. Over BLE
    // no answer is given for it.
    if (bytes.size() < 16 || uchar(bytes[0]) != 0x1A || uchar(bytes[1]) != 0x40) {
        if (!isBLE)
            answer(callBack, nullptr);
        return;
    }
    auto byte = [&](int i) { return quint64(uchar(bytes[i])); };
    // If bytes 14 and 15 are both zero there is no roll: the answer is nullptr and the last roll
    // is left untouched.
    if (byte(14) == 0 && byte(15) == 0) {
        answer(callBack, nullptr);
        return;
    }
    auto info = std::make_shared<ConsumableInfo>();
    info->setConsumableType(byte(4));
    info->setConsumableBGColor(byte(6));
    info->setConsumableContentColor(byte(7));
    info->setCoatingType(byte(8));
    info->setPaperType(byte(9));
    // When only one size byte is zero, that side falls back to 10. Example: byte 14 = 0x28 and
    // byte 15 = 0 give width 40 and height 10.
    info->setPaperSizeWidth(byte(14) ? byte(14) : 10);
    info->setPaperSizeHeight(byte(15) ? byte(15) : 10);
    state().last = info;
    answer(callBack, info);
}
