#pragma once

#include "printer/ble/BleCentral.h"
#include "support/sim/SimJobParser.h"
#include "support/sim/SmallLabelPeer.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace sim {

class SimBleCentral;

// A label printer on the other side of a Bluetooth LE link, simulated in
// process. It advertises, offers service "FF00" with the write
// characteristic "FF02" and the notifying "FF01", opens the link with its
// chunk size and credit grants once notifications are on, counts credits,
// and answers like one of the two printer families:
//  - Desktop: text commands ending in CR LF ("SSSGETPAPER" -> "SSSGETPAPER:YES"),
//    whole print jobs ("SIZE" ... "BITMAP" with LZO rows ... "PRINT") decoded
//    into pages, then a page report "SSSGETPRINTING:DONE" or ":PAUSE".
//  - SmallLabel: binary 1F 11 commands answered by 1A replies, GS v 0 rasters.
// Faults can be switched on: no chunk-size notice, no credits, a drop after
// some writes, replies split over two notifications.
//
// Every event towards the link is delivered later on the main thread's event
// loop, never from inside a call of the link, as a radio would.
class SimBlePrinter {
public:
    enum class Personality { Desktop, SmallLabel };
    enum class PageReport { Done, Pause, None };

    SimBlePrinter(SimBleCentral *central, Personality personality, const QString &name,
                  const QByteArray &mac, quint16 companyId);

    Personality personality() const { return m_personality; }
    const BlePeripheralPtr &peripheral() const { return m_peripheral; }
    // Manufacturer data: company id (little-endian) then the six MAC bytes.
    QByteArray manufacturerData() const;
    BleAdvertisement advertisement() const;
    bool isConnected() const { return m_connected; }
    bool isSubscribed() const { return m_subscribed; }

    // ---- link behaviour (set before connecting) ----
    int chunkSize = 180;          // announced as 02 n (0..255)
    bool sendChunkNotice = true;  // false: the printer never announces it
    // Grants: `initialCredits` once the link opens, then `grantAmount` more
    // after every `grantEvery` writes. grantEvery 0: no later grants.
    int initialCredits = 5;
    int grantEvery = 5;
    int grantAmount = 5;
    int rssi = -50;
    int dropAfterWrites = -1;     // the printer drops the link after this many writes
    bool splitReplies = false;    // every reply arrives as two notifications
    int extraServices = 0;        // more services to discover besides "FF00"
    // Write faults, once `writeFaultAfter` writes are on record (writes()):
    // Refused: the radio takes no write (as without a connection or
    // characteristic); ServiceError: the write is taken but never arrives,
    // and the service reports an error shortly after.
    enum class WriteFault { None, Refused, ServiceError };
    WriteFault writeFault = WriteFault::None;
    int writeFaultAfter = 0;

    // ---- desktop answers ----
    QString bitmapMode = QStringLiteral("4");
    bool paperOut = false;
    bool coverOpen = false;
    PageReport pageReport = PageReport::Done;
    int pageReportDelayMs = 0;

    // ---- small-label answers (the protocol shared with the other links) ----
    SmallLabelPeer smallLabel;
    QByteArray &consumablePayload = smallLabel.consumablePayload;
    int &rollCode = smallLabel.rollCode;
    QByteArray &firmwareVersion = smallLabel.firmwareVersion;
    QByteArray &serialNumber = smallLabel.serialNumber;
    bool &lidOpen = smallLabel.lidOpen;

    // ---- what it received ----
    // Every value written to "FF02", in order.
    const QList<QByteArray> &writes() const { return m_writes; }
    QList<int> writeSizes() const;
    // Complete commands: desktop text lines (without CR LF; the BITMAP header
    // without its data); small-label commands as bytes (rasters: the 8-byte header).
    const QStringList &commands() const { return m_commands; }
    const QList<QByteArray> &binaryCommands() const { return m_binaryCommands; }
    // Pages decoded from print jobs.
    const QList<SimPage> &pages() const
    {
        return m_personality == Personality::Desktop ? m_pages : smallLabel.pages();
    }
    // Broken input the printer noticed (bad LZO, sizes that do not add up...).
    QStringList errors() const;
    // Writes that arrived while the printer had granted no credit.
    int overrunWrites() const { return m_overruns; }
    int writesAfterDrop() const { return m_writesAfterDrop; }
    // Writes lost to a write fault.
    int faultedWrites() const { return m_faultedWrites; }
    // The settings last written with "SSSCW".
    const QStringList &writtenSettings() const { return m_writtenSettings; }
    // Called on every complete command (after it was recorded).
    std::function<void(const QString &)> onCommand;

    // ---- scripted events ----
    void notify(const QByteArray &value);
    void grant(int credits);
    void sendText(const QString &text);
    void sendSettingsReport(const QString &report = QStringLiteral("SSSRT 0,4,11,0,0,0,1,0,0,0,0,784,1184,40,0,"));
    void sendPageReport(PageReport report);
    // The printer drops the link.
    void dropLink();
    void clearRecords();

    // ---- called by the simulated central ----
    void linkConnected();
    void linkClosed();
    void subscribe(bool on);
    // False when the write was not taken.
    bool receiveWrite(const QByteArray &value);

private:
    void openLink();
    void reply(const QByteArray &bytes);
    void handleDesktopCommand(const QString &line);
    void handleSmallLabelCommand(const QByteArray &cmd);

    SimBleCentral *m_central;
    Personality m_personality;
    BlePeripheralPtr m_peripheral;
    QByteArray m_mac;
    quint16 m_companyId;
    bool m_connected = false;
    bool m_subscribed = false;
    int m_credits = 0;
    int m_writesSinceGrant = 0;
    int m_writeCount = 0;
    int m_overruns = 0;
    int m_writesAfterDrop = 0;
    int m_faultedWrites = 0;
    QList<QByteArray> m_writes;
    QStringList m_commands;
    QList<QByteArray> m_binaryCommands;
    QList<SimPage> m_pages;
    QStringList m_writtenSettings;
    DesktopJobParser m_desktop;
};

} // namespace sim
