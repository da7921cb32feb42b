#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class FirmwareUpdateHelper;
class QTimer;

// The small-label printers on the serial link: the status queries made
// before an update, the serial numbers behind every port, the model table,
// and the firmware transfer (1F 11 14 with the length, the image, the
// printer's CRC-32 of it, then 1F 11 15 or 16). Replies are gathered until
// whole before they are read. Everything runs on the main thread.
class SmallLabelUpdateTool : public QObject {
    Q_OBJECT
public:
    enum class State { Idle, Starting, WaitingForLoader, Sending, Asking, Done, Failed };
    Q_ENUM(State)
    using UpdateCallBack = std::function<void(float)>;

    struct Timings {
        int loaderWaitMs = 6000;
        int tickMs = 1000;
        int answerWaitMs = 60000;
    };

    explicit SmallLabelUpdateTool(FirmwareUpdateHelper *link = nullptr, QObject *parent = nullptr);
    ~SmallLabelUpdateTool() override;

    // ---- queries (the shared link when none is given) ----
    static void getFirmwareVersion(std::function<void(const std::optional<QString> &)> block,
                                   FirmwareUpdateHelper *link = nullptr);
    static void getIsOpenLid(std::function<void(bool)> block, FirmwareUpdateHelper *link = nullptr);
    static void getIsOutOfPaper(std::function<void(bool)> block, FirmwareUpdateHelper *link = nullptr);
    // The whole answer, its first two bytes included, as ASCII text.
    static void getSNNumber(std::function<void(const std::optional<QString> &)> block,
                            FirmwareUpdateHelper *link = nullptr);
    // The model codes of the serial numbers behind every listed port, asked
    // one port after the other; an answer of another kind ends the list.
    static void getSNNumberArray(std::function<void(const QStringList &)> block, FirmwareUpdateHelper *link = nullptr);
    // The model of a three-digit code ("" for none).
    static QString getDeviceNameWith(const QString &code);

    // ---- transfer ----
    // Reports 10 to 60 once a second while the image goes out, 70 when the
    // printer confirmed it, -100 once when it failed (cancel, no port, a
    // write error, a wrong or missing CRC answer).
    void update(UpdateCallBack callBack);
    void cancel();
    State state() const { return m_state; }
    const QString &pathOfFile() const { return m_path; }
    void setPathOfFile(const QString &path) { m_path = path; }
    Timings &timings() { return m_timings; }

signals:
    void stateChanged(SmallLabelUpdateTool::State state);

private:
    FirmwareUpdateHelper &link() const;
    void thimerAction();
    void sendImage();
    void answered(const std::optional<QByteArray> &reply);
    void fail();
    void setState(State state);
    void report(float value);
    bool isRunning() const;

    FirmwareUpdateHelper *m_link;
    State m_state = State::Idle;
    UpdateCallBack m_callBack;
    QString m_path;
    QByteArray m_image;
    QTimer *m_ticker;
    QTimer *m_wait;
    int m_ticks = 0;
    quint64 m_generation = 0;
    Timings m_timings;
};
