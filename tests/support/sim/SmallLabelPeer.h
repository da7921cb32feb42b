#pragma once

#include "support/sim/SimJobParser.h"

#include <QByteArray>
#include <QList>
#include <functional>

namespace sim {

// The printer side of the small-label command set, the same over every link
// (Bluetooth LE, serial, USB): it parses what the host sends, records it and
// answers the queries (1F 11 3F, 31, 07, 09, 11, 12) and the firmware
// transfer (1F 11 14, the image, 1A 0A with the image's CRC-32, then 15 or 16).
class SmallLabelPeer {
public:
    SmallLabelPeer();

    // ---- answers ----
    QByteArray consumablePayload;  // 14 bytes after 1A 40 (default: a 40 x 30 roll)
    int rollCode = 12345;          // answered to 1F 11 31
    QByteArray firmwareVersion = QByteArray("\x01\x02\x03", 3);
    QByteArray serialNumber = "SIM0001";
    bool paperOut = false;
    bool lidOpen = false;

    // ---- faults ----
    bool silent = false;           // answers nothing
    bool wrongCrc = false;         // the image check reply carries a wrong CRC
    int replyPieces = 1;           // each reply cut into this many pieces

    // Where the replies go (each piece is one send).
    std::function<void(const QByteArray &)> send;
    // Called for every command after it was recorded.
    std::function<void(const QByteArray &)> onCommand;

    void feed(const QByteArray &bytes);
    // Everything a query of this command would get back ("" when nothing).
    QByteArray answerTo(const QByteArray &command) const;

    // ---- what it received ----
    const QList<QByteArray> &commands() const { return m_commands; }
    const QList<SimPage> &pages() const { return m_pages; }
    const QList<QByteArray> &firmwareImages() const { return m_images; }
    // 0x15 accepted / 0x16 rejected, one per verdict the host sent.
    const QList<int> &firmwareVerdicts() const { return m_verdicts; }
    QStringList errors() const { return m_parser.errors(); }
    // Forgets what was received (and starts a new stream).
    void clearRecords();
    // Starts a new stream; what was received stays.
    void resetStream() { resetParser(); }

    // A responder for the fake USB device: the replies to one write.
    std::function<QList<QByteArray>(const QByteArray &)> usbResponder();

private:
    void handle(const QByteArray &cmd);
    void reply(const QByteArray &bytes);
    void resetParser();

    SmallLabelJobParser m_parser;
    QList<QByteArray> m_commands;
    QList<SimPage> m_pages;
    QList<QByteArray> m_images;
    QList<int> m_verdicts;
    QList<QByteArray> *m_collect = nullptr;
};

} // namespace sim
