// Feeds arbitrary bytes to the readers of printer replies: the small-label
// replies (the same bytes over Bluetooth LE, USB and the serial link), the
// consumable record, the Bluetooth advertisement, the desktop printers'
// settings report and restore and firmware answers, and the print server's
// device list. The first byte picks the reader.
#include "printer/CMDTools.h"
#include "printer/J917btUsbTool.h"
#include "printer/SettingInfoModel.h"
#include "printer/SmallLabelQuery.h"
#include "printer/UsbMonitoringTool.h"
#include "printer/ble/BLEHelper.h"
#include "FuzzApp.h"

#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startFuzzApp<QCoreApplication>(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 1 << 16)
        return 0;
    const int route = data[0] % 6;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    switch (route) {
    case 0: {
        using namespace SmallLabelQuery;
        for (Kind kind : {Kind::Version, Kind::SerialNumber, Kind::Paper, Kind::Lid, Kind::FirmwareCrc,
                          Kind::Consumable, Kind::RollCode}) {
            const int other = otherReplyLength(kind, bytes);
            if (other < 0 || other > bytes.size())
                std::abort();
            (void)judge(kind, bytes);
        }
        (void)versionText(bytes);
        (void)serialNumberText(bytes);
        (void)seriesCode(bytes);
        (void)isOutOfPaper(bytes);
        (void)isLidOpen(bytes);
        (void)firmwareCrc(bytes);
        (void)rollCode(bytes);
        (void)rollCodeText(bytes);
        break;
    }
    case 1:
        for (bool ble : {false, true})
            J917btUsbTool::paraseConsumableInfo(bytes, ble, [](const std::shared_ptr<ConsumableInfo> &) {});
        break;
    case 2:
        if (const auto mac = BLEHelper::macFromManufacturerData(bytes)) {
            if (mac->mac.size() != 17)
                std::abort();
        }
        break;
    case 3: {
        const SettingInfoModel model = SettingInfoModel::fromSettingsReport(QString::fromLatin1(bytes));
        for (int i = 0; i < SettingInfoModel::kFieldCount; ++i) {
            // Only plain numbers may go back to the printer.
            const QString value = model.commandValue(i);
            if (!SettingInfoModel::isPlainDecimal(value))
                std::abort();
        }
        break;
    }
    case 4:
        (void)CMDTools::restoreSucceeded(bytes);
        (void)CMDTools::firmwareStatusByte(bytes, false);
        (void)CMDTools::firmwareStatusByte(bytes, true);
        break;
    default:
        (void)UsbMonitoringTool::directUsbAddresses(bytes);
        break;
    }
    return 0;
}
