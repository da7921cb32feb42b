#pragma once

#include "devices/DesktopPrinterUpdateTool.h"
#include "devices/SmallLabelUpdateTool.h"
#include "printer/usb/UsbMonitor.h"
#include "ui/WdProgressIndicator.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class FamilyFirmwareTool;
class Product;
class QAbstractButton;
class QLabel;
class QPushButton;
class QTimer;

// The firmware update of the connected printer, laid over the main window:
// the cloud's offer, the user's yes, the download (checked before anything
// reaches the printer), the transfer procedure of the printer's family, and
// a card for every end. It is a state machine on the main thread; nothing in
// it waits. While it works (MenuHelper::isUpdateing) the dark background
// ignores clicks and the USB watcher holds its events.
class SLFirmwareUpdatePanelView : public QWidget, public UsbMonitorDelegate {
    Q_OBJECT
public:
    enum class Card { None, Confirmation, Progress, Failure, Status, Finished };
    Q_ENUM(Card)
    enum class Step { Idle, LookingUp, Offering, Downloading, Transferring, WaitingForPrinter, Ended };
    Q_ENUM(Step)
    // The transfer procedure the printer got.
    enum class Procedure { None, Desktop, X377, Family0476, SmallLabel };
    Q_ENUM(Procedure)

    struct Timings {
        int stallMs = 6000;          // a desktop transfer standing still fails
        int finalHoldMs = 10000;     // standing at 65 counts as written
        int closeDelayMs = 500;
        int bootLoaderPollMs = 250;  // looking for the printer's loader
        int returnWaitMs = 90000;    // for the printer to come back after programming
        int returnPollMs = 500;
        double downloadTimeoutS = 60;
        qint64 maxImageBytes = 64LL * 1024 * 1024;
        DesktopPrinterUpdateTool::Timings desktop;
        SmallLabelUpdateTool::Timings smallLabel;
        int familyTickMs = 0;        // 0: the family's own
    };
    static Timings &timings();
    // Lets the USB watcher catch up on what it held back while the update
    // ran (by default the application's watcher, when it listens).
    static std::function<void()> &restartWatcher();

    // Registers the panel under the name the firmware menu command opens.
    static void install();
    static constexpr const char *kWindowName = "SLFirmwareUpdatePanelView";
    // What the menu command does: the panel over the main window when the
    // connected printer told its serial number and version, else it asks
    // the printer for them first. Returns the panel when one opened.
    static SLFirmwareUpdatePanelView *openForConnectedPrinter(QWidget *window);

    explicit SLFirmwareUpdatePanelView(QWidget *parent);
    ~SLFirmwareUpdatePanelView() override;

    // ---- steps ----
    void setUPUSB();
    void getFirmwareListWithsnId(const QString &snId, const QString &version);
    void readyUpdate();
    void startUpdate();
    void firstAction();
    void secondAction();
    void updating();
    void updateFinsh();
    void updateFailedStep(const QString &messageKey);
    void updateStatus(const QString &messageKey);
    void close();
    void clickDismiss();
    void done();
    void reUpdateAction();
    void updateAction();

    bool checkIs0476() const;
    bool checkIs527Series() const;
    // Small-label printers speak the serial command set: told by the
    // catalogue's instruction type, by the model letter when it has none.
    bool isSmallLabelPrinter() const;
    // The procedure the printer's family takes (none chosen yet: by the rules).
    Procedure chooseProcedure() const;

    // ---- UsbMonitorDelegate ----
    void usbDidPlunIn(const std::shared_ptr<DeviceObject> &device) override;
    void usbDidRemove(const std::shared_ptr<DeviceObject> &device) override;

    // ---- state ----
    Card card() const { return m_card; }
    Step step() const { return m_step; }
    Procedure procedure() const { return m_procedure; }
    QWidget *cardView() const { return m_cardView; }
    // The key of the failure or status card's message.
    const QString &cardMessageKey() const { return m_messageKey; }
    WdProgressIndicator *indicator() const { return m_indicator; }
    QString progressText() const;
    const QString &firmwareUrl() const { return m_firmwareUrl; }
    const QString &md5Str() const { return m_md5Str; }
    const QString &newfirmwareVersion() const { return m_newfirmwareVersion; }
    const std::shared_ptr<DeviceObject> &usbObject() const { return m_usbObject; }
    std::function<void()> callBack;

    static QString imagePath();
    static constexpr const char *kReloadConnectNotification = DesktopPrinterUpdateTool::kReloadConnectNotification;

signals:
    void cardChanged(SLFirmwareUpdatePanelView::Card card);
    // Every value the bar takes.
    void progressChanged(double value);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::shared_ptr<Product> printer() const;
    void showCard(Card card, const QString &messageKey = {});
    QWidget *buildCard(Card card, const QString &messageKey);
    void placeCard();
    void setProgress(double value);
    void downloadProgress(qint64 received, qint64 expected);
    void downloadFinished(bool ok);
    void startTransfer();
    void desktopReport(float x);
    void familyReport(unsigned kind, float value);
    void smallLabelReport(float x);
    void transferSucceeded();
    void transferFailed();
    void waitForPrinter();
    void pollPrinter();
    void pollBootLoader();
    void stopTools();
    void openUsbTransport();
    void alertAndClose(const QString &titleKey, const QString &messageKey);
    bool isRunning() const;
    // The transfer is writing the image to the printer's device now.
    bool imageGoingOut() const;

    Card m_card = Card::None;
    Step m_step = Step::Idle;
    Procedure m_procedure = Procedure::None;
    QString m_messageKey;
    QPushButton *m_background;
    QWidget *m_cardView = nullptr;
    QPointer<WdProgressIndicator> m_indicator;
    QPointer<QLabel> m_progressLabel;
    QPointer<QAbstractButton> m_updateButton;
    QString m_firmwareUrl;
    QString m_md5Str;
    QString m_newfirmwareVersion;
    std::shared_ptr<DeviceObject> m_usbObject;
    bool m_ownsUsbObject = false;
    std::unique_ptr<DesktopPrinterUpdateTool> m_desktopTool;
    std::unique_ptr<FamilyFirmwareTool> m_familyTool;
    std::unique_ptr<SmallLabelUpdateTool> m_smallLabelTool;
    bool m_transportReady = false;
    bool m_transportPreparing = false;
    bool m_closing = false;
    qint64 m_expectedBytes = -1;
    qint64 m_receivedBytes = 0;
    quint64 m_generation = 0; // drops reports of a transfer that ended
    QTimer *m_poll;
    qint64 m_waitStartedMs = 0;
    bool m_versionAsked = false;
};
