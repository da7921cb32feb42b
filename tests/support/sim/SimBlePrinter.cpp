#include "support/sim/SimBlePrinter.h"

#include "support/sim/SimBleCentral.h"

namespace sim {

namespace {
const BleCharacteristic kNotifyChar{QStringLiteral("FF00"), QStringLiteral("FF01"), BleProperty::Notify};

QByteArray defaultConsumable()
{
    // Reply offsets 4 type, 6 background, 7 content, 8 coating, 9 paper
    // type, 14 width, 15 height; the payload starts at reply offset 2.
    QByteArray p(14, '\0');
    p[2] = 1;   // type
    p[4] = 1;   // background colour
    p[5] = 1;   // content colour
    p[7] = 1;   // paper type
    p[12] = 40; // width
    p[13] = 30; // height
    return p;
}
} // namespace

SimBlePrinter::SimBlePrinter(SimBleCentral *central, Personality personality, const QString &name,
                             const QByteArray &mac, quint16 companyId)
    : m_central(central), m_personality(personality),
      m_peripheral(std::make_shared<BlePeripheral>(QStringLiteral("SIM-%1").arg(QString::fromLatin1(mac.toHex(':')).toUpper()), name)),
      m_mac(mac), m_companyId(companyId)
{
    consumablePayload = defaultConsumable();
    m_desktop.onCommand = [this](const QString &line) { handleDesktopCommand(line); };
    m_desktop.onPage = [this](const SimPage &page) {
        m_pages.append(page);
        if (pageReport != PageReport::None)
            m_central->post([this, r = pageReport] { sendPageReport(r); }, pageReportDelayMs);
    };
    m_small.onCommand = [this](const QByteArray &cmd) { handleSmallLabelCommand(cmd); };
    m_small.onPage = [this](const SimPage &page) { m_pages.append(page); };
    m_small.onTrailer = [this] {
        if (!m_pages.isEmpty())
            m_pages.last().trailer = true;
    };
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
    return m_personality == Personality::Desktop ? m_desktop.errors() : m_small.errors();
}

void SimBlePrinter::clearRecords()
{
    m_writes.clear();
    m_commands.clear();
    m_binaryCommands.clear();
    m_pages.clear();
    m_writtenSettings.clear();
    m_overruns = 0;
    m_writesAfterDrop = 0;
}

// ---------------------------------------------------------------- link

void SimBlePrinter::linkConnected()
{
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
    auto smallCommand = m_small.onCommand;
    auto smallPage = m_small.onPage;
    auto smallTrailer = m_small.onTrailer;
    m_small = SmallLabelJobParser();
    m_small.onCommand = smallCommand;
    m_small.onPage = smallPage;
    m_small.onTrailer = smallTrailer;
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
    m_subscribed = on && m_connected;
    if (m_subscribed && !wasSubscribed)
        openLink();
}

void SimBlePrinter::openLink()
{
    if (sendChunkNotice) {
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
    if (!m_connected)
        return;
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
    if (!m_connected || !m_subscribed)
        return;
    BlePeripheralPtr p = m_peripheral;
    SimBleCentral *central = m_central;
    central->post([this, central, p, value] {
        if (m_connected && central->delegate())
            central->delegate()->peripheralDidUpdateValue(p, kNotifyChar, value);
    });
}

void SimBlePrinter::grant(int credits)
{
    if (!m_connected)
        return;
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

void SimBlePrinter::receiveWrite(const QByteArray &value)
{
    if (!m_connected) {
        ++m_writesAfterDrop;
        return;
    }
    m_writes.append(value);
    ++m_writeCount;
    if (m_credits <= 0)
        ++m_overruns;
    else
        --m_credits;
    if (m_personality == Personality::Desktop)
        m_desktop.feed(value);
    else
        m_small.feed(value);
    if (dropAfterWrites >= 0 && m_writeCount >= dropAfterWrites) {
        dropLink();
        return;
    }
    if (grantEvery > 0 && ++m_writesSinceGrant >= grantEvery) {
        m_writesSinceGrant = 0;
        grant(grantAmount);
    }
}

// ---------------------------------------------------------------- answers

void SimBlePrinter::handleDesktopCommand(const QString &line)
{
    m_commands.append(line);
    if (line == QLatin1String("SSSGETBMAPMODE"))
        reply(QStringLiteral("SSSGETBMAPMODE:%1\r\n").arg(bitmapMode).toLatin1());
    else if (line == QLatin1String("SSSGETPAPER"))
        reply(paperOut ? "SSSGETPAPER:NO\r\n" : "SSSGETPAPER:YES\r\n");
    else if (line == QLatin1String("SSSGETCAP"))
        reply(coverOpen ? "SSSGETCAP:OPEN\r\n" : "SSSGETCAP:CLOSE\r\n");
    else if (line.startsWith(QLatin1String("SSSCW ")))
        m_writtenSettings = line.mid(6).split(QLatin1Char(','));
    if (onCommand)
        onCommand(line);
}

void SimBlePrinter::handleSmallLabelCommand(const QByteArray &cmd)
{
    m_binaryCommands.append(cmd);
    m_commands.append(QString::fromLatin1(cmd.toHex()));
    if (cmd.size() == 3 && uchar(cmd[0]) == 0x1F && uchar(cmd[1]) == 0x11) {
        switch (uchar(cmd[2])) {
        case 0x3F:
            reply(QByteArray("\x1A\x40", 2) + consumablePayload);
            break;
        case 0x31: {
            QByteArray r("\x1A\x31\x00", 3);
            r.append(char((rollCode >> 8) & 0xFF));
            r.append(char(rollCode & 0xFF));
            reply(r);
            break;
        }
        case 0x07:
            reply(QByteArray("\x1A\x07", 2) + firmwareVersion);
            break;
        case 0x09:
            reply(QByteArray("\x1A\x08", 2) + serialNumber);
            break;
        case 0x11:
            reply(QByteArray("\x1A\x06", 2) + char(paperOut ? 0x88 : 0x00));
            break;
        case 0x12:
            reply(QByteArray("\x1A\x05", 2) + char(lidOpen ? 0x99 : 0x00));
            break;
        default:
            break;
        }
    }
    if (onCommand)
        onCommand(m_commands.last());
}

} // namespace sim
