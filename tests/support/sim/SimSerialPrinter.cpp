/*
 * Runs a printer on the master end of a raw pseudo-terminal pair. A notifier drains incoming bytes
 * into the received log and the peer's parser. The peer's replies are scheduled on single-shot
 * timers and then written to the master.
 */
#include "support/sim/SimSerialPrinter.h"

#include <QDateTime>
#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace sim {

SimSerialPrinter::SimSerialPrinter()
{
    char name[256] = {};
    termios raw{};
    cfmakeraw(&raw);
    // On failure both descriptors are set to -1, so isValid() reports false and the destructor
    // closes nothing.
    if (openpty(&m_master, &m_slave, name, &raw, nullptr) != 0) {
        m_master = m_slave = -1;
        return;
    }
    // The slave end stays open here too, so the master never sees a hang-up
    // while the host closes and reopens the port.
    m_slavePath = QString::fromLocal8Bit(name);
    // Nonblocking, so the loop in readMaster ends once no more data is waiting instead of blocking
    // the event loop.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SimSerialPrinter::readMaster);
    peer.send = [this](const QByteArray &bytes) {
        // Pieces keep their order and their spacing.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // With pieceDelayMs 5, two pieces sent at the same instant are written after 0 and 5 ms.
        const qint64 at = std::max(now, m_lastSendMs + pieceDelayMs);
        m_lastSendMs = at;
        QTimer::singleShot(int(at - now), this, [this, bytes] { writePiece(bytes); });
    };
}

SimSerialPrinter::~SimSerialPrinter()
{
    delete m_notifier;
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
}

void SimSerialPrinter::readMaster()
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            return;
        const QByteArray bytes(buffer, int(n));
        m_received.append(bytes);
        peer.feed(bytes);
    }
}

void SimSerialPrinter::writePiece(const QByteArray &bytes)
{
    qsizetype at = 0;
    while (at < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + at, size_t(bytes.size() - at));
        if (n <= 0)
            return;
        at += n;
    }
}

} // namespace sim
