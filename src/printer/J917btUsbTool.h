#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class BLEHelper;
class ConsumableInfo;
class FirmwareUpdateHelper;
class TimerManager;
class W817BTUSBTool;

// Label-roll tool of the small-label printers: reads the loaded roll over
// Bluetooth LE, USB or the serial link and keeps the last one read. Reads are
// made and answered on the main thread, and every read's block is called
// exactly once, except over Bluetooth LE, where a reply may never come. The
// colour lookups keep no state and may be called from any thread.
class J917btUsbTool {
public:
    using ConsumableCallBack = std::function<void(const std::shared_ptr<ConsumableInfo> &)>;

    // Stock (background) colour of a roll colour code, "#RRGGBB".
    static QString getConsumableBGColorStrBy(qint64 code);
    // Print (content) colour of a roll colour code, "#RRGGBB".
    static QString getConsumableContentColorStrBy(qint64 code);

    // Over Bluetooth LE when isBLE, else over USB.
    static void getConsumableInfo(bool isBLE, ConsumableCallBack callBack);
    static void getBLEConsumableInfo(ConsumableCallBack callBack);
    // USB read with its busy guard: while a read ran in the last
    // usbGuardMs (and while the edited label prints), the last roll read is
    // answered without a USB exchange.
    static void getUSBConsumableInfo(ConsumableCallBack callBack);
    // One USB exchange, tried up to five times.
    static void getOtherUSBConsumableInfo(ConsumableCallBack callBack);
    static void getJ917BTUSBConsumableInfo(ConsumableCallBack callBack);
    // A roll record from 1A 40 and 14 bytes; the block gets it when byte 14
    // or 15 is set (it then becomes the last roll), else nullptr. Other
    // bytes: nullptr over USB or serial, nothing over Bluetooth LE.
    static void paraseConsumableInfo(const QByteArray &bytes, bool isBLE, const ConsumableCallBack &callBack);

    static std::shared_ptr<ConsumableInfo> lastConsumable();
    static void setLastConsumable(std::shared_ptr<ConsumableInfo> info);
    static bool isUsbBusy();
    static int usbRetryCount();

    // The links used (the shared ones when unset).
    static void setBleLink(BLEHelper *link);
    static void setSerialLink(FirmwareUpdateHelper *link);
    static void setUsbTool(W817BTUSBTool *tool);
    // The busy guard's own timer (never shared with another task).
    static TimerManager &usbGuard();

    struct Timings {
        int usbGuardMs = 4000;
        int serialReplyMs = 1500;
    };
    static Timings &timings();
    // Back to the start state (tests).
    static void reset();

    static constexpr int kMaxUsbAttempts = 5;
};
