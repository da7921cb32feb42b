#pragma once

#include "printer/CMDInfo.h"
#include "printer/ReceiveDataInfo.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class DeviceObject;

// The status, settings and maintenance commands of the desktop printers
// ("SSS…" text lines ended by CR LF) over USB.
//
// The operations with a callback run their exchange on the USB worker and
// call back on the main thread; the ones that return a flag block their
// caller for one bounded write. Without a usable open device every operation
// answers at once (NO, "", a failure record, or nothing where stated).
class CMDTools {
public:
    CMDTools() = delete;

    // The command texts (without CR LF).
    static constexpr const char *kCommTest = "SSSCOMMTEST";
    static constexpr const char *kAutoCheck = "SSSAUTOCHECK";
    static constexpr const char *kSelfTest = "SSSSELFTEST";
    static constexpr const char *kRestore = "SSSRESTORE";
    static constexpr const char *kGetSensor = "SSSGETSENSOR";
    static constexpr const char *kLearn = "SSSLEARN";
    static constexpr const char *kPaperShortage = "SSSPAPERSHORTAGE";
    static constexpr const char *kUpdate = "SSSUPDATE";
    static constexpr const char *kGetVersion = "SSSGETVERSION";
    static constexpr const char *kGetSN = "SSSGETSN";
    static constexpr const char *kGetType = "SSSGETTYPE";
    static constexpr const char *kGetMac = "SSSGETMAC";
    static constexpr const char *kSettingsWrite = "SSSCW";

    // Every command asks this first; it lets every command pass.
    static void filterdDataByDeviceObject(const std::shared_ptr<DeviceObject> &device,
                                          const std::function<void(bool, std::shared_ptr<DeviceObject>)> &callBack);

    static void checkConnectionByDeviceObject(const std::shared_ptr<DeviceObject> &device,
                                              std::function<void(bool)> callBack);
    static void autoCalibrationSensorByDeviceObject(const std::shared_ptr<DeviceObject> &device,
                                                    std::function<void(bool)> callBack);
    static void printSelfCheckingByDeviceObject(const std::shared_ptr<DeviceObject> &device);
    // Factory restore: wipes the printer's settings and calibration, so it is
    // sent only when the user confirmed it (userConfirmed); otherwise nothing
    // is sent and the block gets NO. YES only when the printer answered the
    // restore with "OK".
    static void restoreByDeviceObject(const std::shared_ptr<DeviceObject> &device, bool userConfirmed,
                                      std::function<void(bool)> callBack);
    // The block gets the reply text; after a failed read it is not called.
    static void querySensorInfoByDeviceObject(const std::shared_ptr<DeviceObject> &device,
                                              std::function<void(QString)> querySensorInfoBlack);
    // Reads the rest of a sensor reply without sending anything, until a
    // chunk ends with CR LF (at most kMaxSensorChunks reads, 2 s apart).
    static void queryOneMoreTimeSensorInfoByDeviceObject(const std::shared_ptr<DeviceObject> &device,
                                                         std::function<void(ReceiveDataInfo)> querySensorInfoBlack);
    // Sends the print-head dot test job (the bundled "BadSpotCHK.prn"; none
    // is sent when the program has no such job).
    static void badPointsTestByDeviceObject(const std::shared_ptr<DeviceObject> &device);
    static void labelAutoLearnByDeviceObject(const std::shared_ptr<DeviceObject> &device);
    static bool paperShortAgeByDeviceObject(const std::shared_ptr<DeviceObject> &device);
    // Writes the fifteen printer settings. Each value goes out as the plain
    // decimal number it is (1 to 5 digits) or else as the built-in value of
    // its field; a list without fifteen values sends nothing. With paper
    // type "2" the last two go out as "0".
    static bool LABELSetPrintSettingByDeviceObject(const std::shared_ptr<DeviceObject> &device,
                                                   const QStringList &setting);
    static bool startSenBinCMDByDeviceObject(const std::shared_ptr<DeviceObject> &device);
    // Sends a query command (text without CR LF; contentLength bytes of
    // text + CR LF, at most all of them) and hands on the reply text, or ""
    // when the exchange failed or gave no text. The factory restore and texts
    // holding a line end are refused with "".
    static void getPrinterInfoByDeviceObject(const std::shared_ptr<DeviceObject> &device,
                                             const QString &cmd, int contentLength,
                                             std::function<void(QString)> callBack);
    // Reads one reply and drops it.
    static void clearData(const std::shared_ptr<DeviceObject> &device);

    // "SSSCW " + the fifteen values joined by ",", as sent (without CR LF);
    // empty when the list has not fifteen values.
    static QString settingsCommandText(const QStringList &setting);
    // Whether a restore reply says the printer restored its settings.
    static bool restoreSucceeded(const QByteArray &reply);

    static constexpr int kMaxSensorChunks = 5;
    static constexpr int kSensorChunkDelayMs = 2000;

    // ---- firmware blocks (one transfer at a time) ----
    // Writes one firmware block on the USB worker. A failed write is tried
    // again at once, twice; the third failure in a row reports NO. A written
    // block starts the 0.2 s answer poll, and the block gets YES (accepted)
    // or NO (rejected, or no answer within blockAnswerTimeoutMs) once, on
    // the main thread.
    static void sendBinFileByDeviceObject(const std::shared_ptr<DeviceObject> &device, const QByteArray &fileData,
                                          std::function<void(bool)> callBack);
    static void addTimer();
    static void removeTimer();
    static void timerAction();
    static void checkDataWithOnlyUsbPrinter(const ReceiveDataInfo &info);
    static void checkDataWithBLEPrinter(const ReceiveDataInfo &info);
    // Sends 0x07; an answer 'S' or 0x08 starts the completion poll, which
    // reads every statusPollMs: 0x08 or 0x09 reports "烧录成功" and restarts
    // the printer (0x10, "打印机重启中..."); another status reports "烧录失败"
    // and polls on, at most statusPollLimit times. Without an answer to 0x07
    // the block hears nothing. Texts are localised.
    static void checkUpdateStatusByDeviceObject(const std::shared_ptr<DeviceObject> &device,
                                                std::function<void(QString)> statusCallBack);
    static void checkActionByDeviceObject(const std::shared_ptr<DeviceObject> &device);
    static void restartPrinterByDeviceObject(const std::shared_ptr<DeviceObject> &device);
    // The status byte of an answer (see the block answers above).
    static int firmwareStatusByte(const QByteArray &answer, bool plainAnswers);
    // Ends every poll and forgets the transfer (a cancelled update).
    static void endFirmwareTransfer();
    static bool isPolling();

    struct FirmwareTimings {
        int pollMs = 200;
        int blockAnswerTimeoutMs = 10000;
        int statusPollMs = 5000;
        int statusPollLimit = 24;
        int restartDelayMs = 3000;
        int restartTries = 10;
    };
    static FirmwareTimings &firmwareTimings();

private:
    static void exchangeAndAnswer(const std::shared_ptr<DeviceObject> &device, const CMDInfo &cmd,
                                  std::function<void(const ReceiveDataInfo &, const QByteArray &)> done);
    static void sendOnWorker(const std::shared_ptr<DeviceObject> &device, const CMDInfo &cmd,
                             bool longData);
};
