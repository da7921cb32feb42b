/*
 * Wires a job parser to the peer's records and answers. Each parsed command is logged, firmware
 * verdicts are noted and known queries are answered, while pages, trailers and firmware images go
 * to their own lists. Every reply passes through reply(), which cuts it into replyPieces parts and
 * hands them either to send or to the list that usbResponder gathers for one write.
 */
#include "support/sim/SmallLabelPeer.h"

#include "render/raster/Data.h"

namespace sim {

namespace {

// The payload index is the reply offset minus 2, so the width at reply offset 14 sits at p[12].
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

SmallLabelPeer::SmallLabelPeer()
    : consumablePayload(defaultConsumable())
{
    resetParser();
}

void SmallLabelPeer::resetParser()
{
    // Assigning a fresh parser drops its callbacks, so they are set again right after.
    m_parser = SmallLabelJobParser();
    m_parser.onCommand = [this](const QByteArray &cmd) { handle(cmd); };
    m_parser.onPage = [this](const SimPage &page) { m_pages.append(page); };
    m_parser.onTrailer = [this] {
        if (!m_pages.isEmpty())
            m_pages.last().trailer = true;
    };
    m_parser.onFirmwareImage = [this](const QByteArray &image) {
        m_images.append(image);
        // The reply is 1A 0A followed by the CRC, low byte first: 0x11223344 goes out as 44 33 22
        // 11. With wrongCrc, a fixed nonzero mask is XORed in, so the value sent never equals the
        // image's CRC.
        quint32 crc = quint32(Data::crc32(image));
        if (wrongCrc)
            crc ^= 0x5A5A5A5A;
        QByteArray r("\x1A\x0A", 2);
        for (int i = 0; i < 4; ++i)
            r.append(char((crc >> (8 * i)) & 0xFF));
        reply(r);
    };
}

void SmallLabelPeer::clearRecords()
{
    m_commands.clear();
    m_pages.clear();
    m_images.clear();
    m_verdicts.clear();
    resetParser();
}

void SmallLabelPeer::feed(const QByteArray &bytes)
{
    m_parser.feed(bytes);
}

QByteArray SmallLabelPeer::answerTo(const QByteArray &cmd) const
{
    if (cmd.size() != 3 || uchar(cmd[0]) != 0x1F || uchar(cmd[1]) != 0x11)
        return {};
    switch (uchar(cmd[2])) {
    case 0x3F:
        return QByteArray("\x1A\x40", 2) + consumablePayload;
    case 0x31: {
        QByteArray r("\x1A\x31\x00", 3);
        // Big-endian: the default 12345 (0x3039) is answered as 1A 31 00 30 39.
        r.append(char((rollCode >> 8) & 0xFF));
        r.append(char(rollCode & 0xFF));
        return r;
    }
    case 0x07:
        return QByteArray("\x1A\x07", 2) + firmwareVersion;
    case 0x09:
        return QByteArray("\x1A\x08", 2) + serialNumber;
    case 0x11:
        return QByteArray("\x1A\x06", 2) + char(paperOut ? 0x88 : 0x00);
    case 0x12:
        return QByteArray("\x1A\x05", 2) + char(lidOpen ? 0x99 : 0x00);
    default:
        return {};
    }
}

void SmallLabelPeer::handle(const QByteArray &cmd)
{
    m_commands.append(cmd);
    if (cmd.size() == 3 && uchar(cmd[0]) == 0x1F && uchar(cmd[1]) == 0x11
        && (uchar(cmd[2]) == 0x15 || uchar(cmd[2]) == 0x16))
        m_verdicts.append(uchar(cmd[2]));
    const QByteArray answer = answerTo(cmd);
    if (!answer.isEmpty())
        reply(answer);
    if (onCommand)
        onCommand(cmd);
}

void SmallLabelPeer::reply(const QByteArray &bytes)
{
    if (silent)
        return;
    // Pieces are cut at size*i/pieces: 7 bytes in 3 pieces give 2, 2 and 3 bytes.
    const int pieces = std::clamp(replyPieces, 1, int(bytes.size()));
    for (int i = 0; i < pieces; ++i) {
        const qsizetype from = bytes.size() * i / pieces;
        const QByteArray piece = bytes.mid(from, bytes.size() * (i + 1) / pieces - from);
        if (m_collect)
            m_collect->append(piece);
        else if (send)
            send(piece);
    }
}

std::function<QList<QByteArray>(const QByteArray &)> SmallLabelPeer::usbResponder()
{
    return [this](const QByteArray &written) {
        QList<QByteArray> replies;
        // Replies produced while this write is parsed go into the local list instead of to send.
        // The pointer is cleared before the list is returned.
        m_collect = &replies;
        feed(written);
        m_collect = nullptr;
        return replies;
    };
}

} // namespace sim
