#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM and SIGINT reach the event loop as a signal of this object: the
// handler only writes one byte into a pipe, and the loop reads it.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers (once per process).
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    void terminationRequested(int signalNumber);

private:
    void drain();

    QSocketNotifier *m_notifier = nullptr;
};
