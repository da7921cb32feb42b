#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class DeviceObject;
class QTimer;

// What the two one-write firmware tools share: the whole image goes to the
// printer in one bulk write on the USB worker while a timer moves a shown
// percentage; the printer's outcome ends it. Reports are (kind, value):
// kind 0 progress, 1 finished (100), 2 failed; finished or failed is told
// once, and then the timer stops.
class FamilyFirmwareTool : public QObject {
    Q_OBJECT
public:
    enum Kind : unsigned { Progress = 0, Finished = 1, Failed = 2 };
    enum class State { Idle, Writing, WaitingForPrinter, Done, Failed };
    Q_ENUM(State)
    using UpdateCallBack = std::function<void(unsigned kind, float value)>;

    ~FamilyFirmwareTool() override;

    // Reads the image and starts the write and the timer.
    void update(UpdateCallBack callBack);
    void cancel();

    State state() const { return m_state; }
    float percentage() const { return m_percentage; }
    const QString &pathOfFile() const { return m_path; }
    void setPathOfFile(const QString &path) { m_path = path; }
    // Tick period in ms (the family's own by default).
    void setTickMs(int ms) { m_tickMs = ms; }
    // The longest wait for the printer's outcome after the write.
    void setOutcomeWaitMs(int ms) { m_outcomeWaitMs = ms; }

signals:
    void stateChanged(FamilyFirmwareTool::State state);

protected:
    FamilyFirmwareTool(int tickMs, float step, float cap, QObject *parent);
    void updatePercentage();
    void finishWith(unsigned kind);
    std::shared_ptr<DeviceObject> device() const;
    // One timer tick once the write completed.
    virtual void waitTick() = 0;
    bool m_writeDone = false;
    quint64 m_generation = 0;

private:
    void writeImage(const QByteArray &image);
    void tick();
    void report(unsigned kind, float value);
    void setState(State state);

    State m_state = State::Idle;
    UpdateCallBack m_callBack;
    QString m_path;
    QTimer *m_timer;
    int m_tickMs;
    float m_step;
    float m_cap;
    float m_percentage = 0;
    qint64 m_waitStartedMs = 0;
    int m_outcomeWaitMs = 120000;
};
