#pragma once

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class DeviceObject;
class QTimer;

// Moves a firmware image into a desktop printer over USB: "SSSUPDATE", a
// wait for the boot loader, then 2051-byte blocks (header, 2048 image bytes,
// CRC-16/MODBUS low byte first), each sent once the one before was accepted,
// the last one padded with 0xFF, then the printer's own status until it
// restarts. Reports: 0 to 60 while blocks go out, 65 when the last block was
// accepted, 70 when the printer restarts, -100 once when the transfer fails.
// Nothing ever waits on the main thread: every wait is a timer state.
class DesktopPrinterUpdateTool : public QObject {
    Q_OBJECT
public:
    enum class State { Idle, Starting, WaitingForBootLoader, SendingBlock, FinalBlock, Asking, Restarting, Done, Failed };
    Q_ENUM(State)
    using UpdateCallBack = std::function<void(float)>;

    struct Timings {
        int startDelayMs = 1000; // the printer's pause between its last job and the loader
        int startRetryMs = 1000;
        int bootLoaderWaitMs = 5000;
        int restartReportMs = 2000;
        int statusWaitMs = 60000;
    };

    explicit DesktopPrinterUpdateTool(QObject *parent = nullptr);
    ~DesktopPrinterUpdateTool() override;

    // Starts a transfer of the image from block 0 (ignored while one runs).
    void update(UpdateCallBack callBack);
    // Ends a running transfer as failed.
    void cancel();
    // The boot loader is there: sends block 0 (once per transfer).
    void reload();

    State state() const { return m_state; }
    qint32 sendFileSize() const { return m_sendFileSize; }
    qint32 allFileSize() const { return m_allFileSize; }
    const QString &pathOfFile() const { return m_path; }
    void setPathOfFile(const QString &path) { m_path = path; }
    Timings &timings() { return m_timings; }

    // The image of the update panel: "BinData/xxx.bin" in the documents folder.
    static QString defaultImagePath();
    static constexpr int kBlockSize = 2048;
    static constexpr int kWireBlockSize = kBlockSize + 3;
    // The block at an image offset: the final one (fewer than 2048 bytes
    // left, none included) is padded with 0xFF.
    static QByteArray blockAt(const QByteArray &image, qint64 offset);
    // Header, the data padded with 0xFF to 2048 bytes, CRC low byte first.
    static QByteArray frame(const QByteArray &data, bool first);
    static constexpr const char *kReloadConnectNotification = "kReloadConnectNotification";

signals:
    void stateChanged(DesktopPrinterUpdateTool::State state);
    // Before each block is written (its index from 0).
    void blockSending(int index);

private:
    void setState(State state);
    void writeStart(int attempt);
    void sendBlock();
    void blockAnswered(bool accepted);
    void statusText(const QString &text);
    void finish();
    void fail();
    void report(float value);
    std::shared_ptr<DeviceObject> device() const;
    bool isRunning() const;

    State m_state = State::Idle;
    UpdateCallBack m_callBack;
    QString m_path;
    QFile m_file;
    qint32 m_sendFileSize = 0;
    qint32 m_allFileSize = 0;
    bool m_firstBlockSent = false;
    quint64 m_generation = 0;
    QTimer *m_timer;
    Timings m_timings;
};
