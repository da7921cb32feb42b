#pragma once

#include "context/DriverOptionSettings.h"

#include <QString>
#include <QStringList>
#include <functional>

class QObject;

// What system printing needs from subsystems that are wired up at start-up
// (Bluetooth road, USB watcher, preferences, alerts, the on-screen log).
// Unset hooks do nothing; unset settings give the preference defaults.
struct SystemPrintHooks {
    // Takes the print over Bluetooth LE when the selected printer is
    // connected in Bluetooth mode; answers whether it did.
    std::function<bool(const QString &printImageName, int printCount)> printWithBLE;
    // Frees the printer's USB interface so the print server's backend can
    // claim it. Unset: the USB monitor closes the connected printer's open device.
    std::function<void()> releaseUsbPrinter;
    // Usage statistics: the connected printer was used.
    std::function<void()> recordDeviceUse;
    // Device addresses of the USB printers attached now, as the print server names them.
    std::function<QStringList()> attachedDeviceUris;
    // The label's, the preferences' and the cloud's part of the driver options.
    std::function<DriverOptionSettings()> driverSettings = labelAndPreferenceSettings;
    // The on-screen log.
    std::function<void(const QString &line)> log;
    // One-button warning for the main window.
    std::function<void(const QString &title, const QString &message)> showAlert;

    static SystemPrintHooks &shared();
    // The settings of the edited label (gap type, label roll, image mode)
    // and the print preferences; the cloud's gap height is not known here.
    static DriverOptionSettings labelAndPreferenceSettings();
};
