/*
 * Simulates one BLE label printer behind SimBleCentral: the central forwards connects,
 * subscriptions and writes to it, and events going back (notifications, disconnects, write errors)
 * are queued through the central's post, so they reach the delegate later. Each accepted write is
 * recorded, charged against the credit count, then fed to the desktop text parser or the
 * small-label peer, depending on the personality. The parsers' callbacks record commands and pages
 * and answer through notify. linkConnected resets the link state, and notifications flow only
 * after subscribe has opened the link with the chunk notice and first credits.
 */
#include "support/sim/SimBlePrinter.h"

#include "support/sim/SimBleCentral.h"

namespace sim {

namespace {
// Both characteristics belong to service FF00; kNotifyChar tags the notifications the delegate
// receives and kWriteChar tags the posted write error.
const BleCharacteristic kNotifyChar{QStringLiteral("FF00"), QStringLiteral("FF01"), BleProperty::Notify};
const BleCharacteristic kWriteChar{QStringLiteral("FF00"), QStringLiteral("FF02"), BleProperty::WriteNoResponse};

} // namespace

// The peripheral identifier is built from the MAC: the default A1B2C3D4E5F6 gives
// "SIM-A1:B2:C3:D4:E5:F6".
SimBlePrinter::SimBlePrinter(SimBleCentral *central, Personality personality, const QString &name,
                             const QByteArray &mac, quint16 companyId)
    : m_central(central), m_personality(personality),
      m_peripheral(std::make_shared<BlePeripheral>(QStringLiteral("SIM-%1").arg(QString::fromLatin1(mac.toHex(':')).toUpper()), name)),
      m_mac(mac), m_companyId(companyId)
{
    // These callbacks capture this, so linkConnected has to carry them over when it replaces the
    // parser.
    m_desktop.onCommand = [this](const QString &line) { handleDesktopCommand(line); };
    // pageReport is captured when the page completes, and the report is posted with
    // pageReportDelayMs instead of being sent at once.
    m_desktop.onPage = [this](const SimPage &page) {
        m_pages.append(page);
        if (pageReport != PageReport::None)
            m_central->post([this, r = pageReport] { sendPageReport(r); }, pageReportDelayMs);
    };
    // The small-label peer answers through notify, so its replies also need a connected and
    // subscribed link.
    smallLabel.send = [this](const QByteArray &bytes) { notify(bytes); };
    smallLabel.onCommand = [this](const QByteArray &cmd) { handleSmallLabelCommand(cmd); };
}

QByteArray SimBlePrinter::manufacturerData() const
{
    return BleAdvertisement::manufacturerBytes(m_companyId, m_mac);
}

BleAdvertisement SimBlePrinter::advertisement() const
{
    BleAdvertisement ad;
    ad.rssi = rssi;
    ad.manufacturerData = manufacturerData();
    ad.serviceUuids = {QStringLiteral("FF00")};
    return ad;
}

QList<int> SimBlePrinter::writeSizes() const
{
    QList<int> sizes;
    for (const QByteArray &w : m_writes)
        sizes.append(int(w.size()));
    return sizes;
}

QStringList SimBlePrinter::errors() const
{
    return m_personality == Personality::Desktop ? m_desktop.errors() : smallLabel.errors();
}

// Link state, credits and the faulted-write count are left as they are.
void SimBlePrinter::clearRecords()
{
    m_writes.clear();
    m_commands.clear();
    m_binaryCommands.clear();
    m_pages.clear();
    m_writtenSettings.clear();
    m_overruns = 0;
    m_writesAfterDrop = 0;
    smallLabel.clearRecords();
}

// ---------------------------------------------------------------- link

void SimBlePrinter::linkConnected()
{
    // Credits restart at zero and arrive only when subscribe opens the link.
    m_connected = true;
    m_subscribed = false;
    m_credits = 0;
    m_writesSinceGrant = 0;
    m_writeCount = 0;
    // A new link starts a new stream.
    auto desktopCommand = m_desktop.onCommand;
    auto desktopPage = m_desktop.onPage;
    m_desktop = DesktopJobParser();
    m_desktop.onCommand = desktopCommand;
    m_desktop.onPage = desktopPage;
    smallLabel.resetStream();
}

void SimBlePrinter::linkClosed()
{
    m_connected = false;
    m_subscribed = false;
    m_credits = 0;
}

void SimBlePrinter::subscribe(bool on)
{
    const bool wasSubscribed = m_subscribed;
    // Subscribing is ignored while disconnected, and openLink runs only on the off-to-on change,
    // so a repeated subscribe sends no second notice or grant.
    m_subscribed = on && m_connected;
    if (m_subscribed && !wasSubscribed)
        openLink();
}

void SimBlePrinter::openLink()
{
    if (sendChunkNotice) {
        // The notice is 02 followed by chunkSize as a single byte, so only 0..255 arrive
        // unchanged.
        QByteArray notice(2, '\0');
        notice[0] = 0x02;
        notice[1] = char(uchar(chunkSize));
        notify(notice);
    }
    if (initialCredits > 0)
        grant(initialCredits);
}

void SimBlePrinter::dropLink()
{
    // Returning early here means a second drop posts no second disconnect.
    if (!m_connected)
        return;
    // The state is cleared at once, so writes arriving before the delegate hears of the drop count
    // as writesAfterDrop.
    linkClosed();
    BlePeripheralPtr p = m_peripheral;
    SimBleCentral *central = m_central;
    central->post([central, p] {
        if (central->delegate())
            central->delegate()->centralDidDisconnect(p, QStringLiteral("The printer dropped the link"));
    });
}

void SimBlePrinter::notify(const QByteArray &value)
{
    // Values are discarded, not held back, unless the link is connected and subscribed.
    if (!m_connected || !m_subscribed)
        return;
    BlePeripheralPtr p = m_peripheral;
    SimBleCentral *central = m_central;
    central->post([this, central, p, value] {
        // The connection is checked again on delivery, so a notification queued before a drop is
        // discarded if the link is still down when it runs.
        if (m_connected && central->delegate())
            central->delegate()->peripheralDidUpdateValue(p, kNotifyChar, value);
    });
}

void SimBlePrinter::grant(int credits)
{
    if (!m_connected)
        return;
    // The whole amount is credited at once but sent as grants of at most 255, one byte each: 600
    // credits go out as 255, 255, 90.
    m_credits += credits;
    while (credits > 0) {
        const int n = std::min(credits, 255);
        QByteArray g(2, '\0');
        g[0] = 0x01;
        g[1] = char(uchar(n));
        notify(g);
        credits -= n;
    }
}

void SimBlePrinter::reply(const QByteArray &bytes)
{
    // The first half rounds down, so 5 bytes arrive as 2 then 3; a single byte is never split.
    if (splitReplies && bytes.size() >= 2) {
        const qsizetype half = bytes.size() / 2;
        notify(bytes.left(half));
        notify(bytes.mid(half));
    } else {
        notify(bytes);
    }
}

void SimBlePrinter::sendText(const QString &text)
{
    reply(text.toLatin1());
}

void SimBlePrinter::sendSettingsReport(const QString &report)
{
    reply(report.toLatin1());
}

void SimBlePrinter::sendPageReport(PageReport report)
{
    if (report == PageReport::Done)
        reply("SSSGETPRINTING:DONE\r\n");
    else if (report == PageReport::Pause)
        reply("SSSGETPRINTING:PAUSE\r\n");
}

bool SimBlePrinter::receiveWrite(const QByteArray &value)
{
    if (!m_connected) {
        ++m_writesAfterDrop;
        return false;
    }
    // The fault starts once writes() holds writeFaultAfter values, and faulted writes are not
    // appended, so every later write faults too.
    if (writeFault != WriteFault::None && m_writes.size() >= writeFaultAfter) {
        ++m_faultedWrites;
        if (writeFault == WriteFault::Refused)
            return false;
        BlePeripheralPtr p = m_peripheral;
        SimBleCentral *central = m_central;
        central->post([this, central, p] {
            if (m_connected && central->delegate())
                central->delegate()->peripheralDidFailToWrite(p, kWriteChar, QStringLiteral("write error"));
        });
        // ServiceError reports the write as taken, although it is neither recorded nor parsed.
        return true;
    }
    m_writes.append(value);
    ++m_writeCount;
    // Writes without credit are still accepted and parsed; they only count as overruns.
    if (m_credits <= 0)
        ++m_overruns;
    else
        --m_credits;
    if (m_personality == Personality::Desktop)
        m_desktop.feed(value);
    else {
        // These fields are copied onto the peer before every write, so a change takes effect with
        // the next write.
        smallLabel.paperOut = paperOut;
        smallLabel.replyPieces = splitReplies ? 2 : 1;
        smallLabel.feed(value);
    }
    // The drop comes after the write was parsed, so the dropping write counts, and no grant
    // follows it.
    if (dropAfterWrites >= 0 && m_writeCount >= dropAfterWrites) {
        dropLink();
        return true;
    }
    // With grantEvery 5 and grantAmount 5, every fifth write grants 5 more credits.
    if (grantEvery > 0 && ++m_writesSinceGrant >= grantEvery) {
        m_writesSinceGrant = 0;
        grant(grantAmount);
    }
    return true;
}

// ---------------------------------------------------------------- answers

void SimBlePrinter::handleDesktopCommand(const QString &line)
{
    m_commands.append(line);
    // Answers use the current bitmapMode, paperOut and coverOpen; SSSCW stores the comma-separated
    // values after its six-character prefix.
    if (line == QLatin1String("SSSGETBMAPMODE"))
        reply(QStringLiteral("SSSGETBMAPMODE:%1\r\n").arg(bitmapMode).toLatin1());
    else if (line == QLatin1String("SSSGETPAPER"))
        reply(paperOut ? "SSSGETPAPER:NO\r\n" : "SSSGETPAPER:YES\r\n");
    else if (line == QLatin1String("SSSGETCAP"))
        reply(coverOpen ? "SSSGETCAP:OPEN\r\n" : "SSSGETCAP:CLOSE\r\n");
    else if (line.startsWith(QLatin1String("SSSCW ")))
        m_writtenSettings = line.mid(6).split(QLatin1Char(','));
    // The hook runs after recording and after any reply has been queued, but before that reply is
    // delivered.
    if (onCommand)
        onCommand(line);
}

void SimBlePrinter::handleSmallLabelCommand(const QByteArray &cmd)
{
    m_binaryCommands.append(cmd);
    // Small-label commands are also kept as lowercase hex text, and that text is what onCommand
    // receives.
    m_commands.append(QString::fromLatin1(cmd.toHex()));
    if (onCommand)
        onCommand(m_commands.last());
}

} // namespace sim
