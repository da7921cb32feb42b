#pragma once

#include "support/sim/SmallLabelPeer.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace sim {

// A small-label printer on the far end of a serial line: a pseudo-terminal
// pair whose master side speaks the shared small-label protocol. The host
// opens slavePath() like any serial port. Replies are written through the
// event loop, each piece `pieceDelayMs` after the one before.
class SimSerialPrinter : public QObject {
    Q_OBJECT
public:
    SimSerialPrinter();
    ~SimSerialPrinter() override;

    bool isValid() const { return m_master >= 0; }
    // The device path of the host's end ("/dev/pts/N").
    const QString &slavePath() const { return m_slavePath; }

    SmallLabelPeer peer;
    int pieceDelayMs = 5;

    // Every byte that came from the host, in order.
    const QByteArray &received() const { return m_received; }

private:
    void readMaster();
    void writePiece(const QByteArray &bytes);

    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
    QSocketNotifier *m_notifier = nullptr;
    QByteArray m_received;
    int m_queuedAtMs = 0;
    qint64 m_lastSendMs = 0;
};

} // namespace sim
