#pragma once

#include "printer/ble/BleCentral.h"

#include <QDialog>
#include <QList>
#include <QHash>
#include <QStringList>

#include <memory>
#include <optional>

class BLEListView;
class BLEModel;
class LoadingIndicator;
class PreNextBtn;
class Product;
class QLabel;

// The Bluetooth connect dialog: scans, lists the printers that belong to a
// model of the cloud catalogue (one row per printer), and connects or
// disconnects the chosen one. It only asks for the link; the pickers show
// how it went.
class BLEConnectVC : public QDialog {
    Q_OBJECT
public:
    static constexpr const char *kStoryboardName = "BLEConnectSB";
    static constexpr const char *kStoryboardID = "BLEConnectVC";
    static constexpr int kSecondScanDelayMs = 1000;

    explicit BLEConnectVC(QWidget *parent = nullptr);
    ~BLEConnectVC() override;

    // Registers the dialog under its window name and gives the Bluetooth
    // side what it reads of the catalogue, the recent printers, the USB
    // watcher and the alerts (done once at start-up).
    static void install();

    // The catalogue ordered longest Bluetooth name first (a copy: the shared
    // catalogue keeps its order); models of equal length keep theirs.
    static QList<std::shared_ptr<Product>> sortedByBluetoothName(const QList<std::shared_ptr<Product>> &catalogue);
    // The first model of `sorted` whose Bluetooth name, or one of its
    // ","-separated parts, begins `advertisedName` (exact case); null for none.
    static std::shared_ptr<Product> matchModel(const QList<std::shared_ptr<Product>> &sorted,
                                               const QString &advertisedName);

    std::optional<QString> getPrinterName(const BlePeripheralPtr &peripheral);
    std::optional<QString> getPrinterIcon(const BlePeripheralPtr &peripheral);

    // One advertisement of a printer (the discovery callback).
    void didDiscover(const BlePeripheralPtr &peripheral);

    const QList<std::shared_ptr<BLEModel>> &belArray() const { return m_belArray; }
    const QStringList &btMacArray() const { return m_btMacArray; }
    const std::shared_ptr<BLEModel> &bleSelectedModel() const { return m_bleSelectedModel; }
    BLEListView *bleListView() const { return m_bleListView; }
    PreNextBtn *connectBtn() const { return m_connectBtn; }
    PreNextBtn *cancelBtn() const { return m_cancelBtn; }
    bool isSearching() const;

    void clickConnectBtn();
    void clickCancleBtn();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUpBLEView();
    void buildContent();
    void layoutContent();
    void showLoading();
    void disMissLoading();
    void rowChosen(const std::shared_ptr<BLEModel> &model);
    void bleRemoveDeviceListNotic();
    void closeDialog();
    const QList<std::shared_ptr<Product>> &catalogue();
    std::shared_ptr<BLEModel> rowFor(const BlePeripheralPtr &peripheral, bool connected);
    bool addRow(const std::shared_ptr<BLEModel> &row);
    void logMacs() const;

    QList<std::shared_ptr<BLEModel>> m_belArray;
    QStringList m_btMacArray;
    // Printers whose advertisements carry no MAC are told apart by address.
    QHash<QString, std::shared_ptr<BLEModel>> m_rowsByAddress;
    std::shared_ptr<BLEModel> m_bleSelectedModel;
    QList<std::shared_ptr<Product>> m_sortedCatalogue;
    qsizetype m_catalogueSize = -1;
    bool m_closed = false;

    QLabel *m_prompt;
    LoadingIndicator *m_indicator;
    BLEListView *m_bleListView;
    PreNextBtn *m_connectBtn;
    PreNextBtn *m_cancelBtn;
};
