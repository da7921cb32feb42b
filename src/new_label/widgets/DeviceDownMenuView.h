#pragma once

#include <QList>
#include <QWidget>
#include <functional>
#include <memory>

class Product;
class QComboBox;

// The printer list of the preset picker, kept small until the device
// pickers exist: the connected printer and the one the USB watcher chose.
// Shortly after it is made it selects the connected printer (else the USB
// one, else none) and reports that once; afterwards only user picks report.
class DeviceDownMenuView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kStartDelayMs = 500;
    explicit DeviceDownMenuView(QWidget *parent = nullptr);

    void setUpContentView();
    const std::shared_ptr<Product> &selectedDeviceObj() const { return m_selected; }
    void setSelectedCallBack(std::function<void(const std::shared_ptr<Product> &)> b) { m_callBack = std::move(b); }
    // Picks entry `index` of the list as the user would.
    void pick(int index);
    const QList<std::shared_ptr<Product>> &devices() const { return m_devices; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refreshDevices();
    QComboBox *m_combo;
    QList<std::shared_ptr<Product>> m_devices;
    std::shared_ptr<Product> m_selected;
    std::function<void(const std::shared_ptr<Product> &)> m_callBack;
};
