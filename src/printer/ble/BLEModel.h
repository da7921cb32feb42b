#pragma once

#include "printer/ble/BleCentral.h"

#include <QString>
#include <optional>

// One row of the Bluetooth printer list of the connect dialog.
class BLEModel {
public:
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool v) { m_isSelected = v; }
    bool isConnected() const { return m_isConnected; }
    void setIsConnected(bool v) { m_isConnected = v; }
    // The advertised name.
    const QString &BTName() const { return m_BTName; }
    void setBTName(const QString &v) { m_BTName = v; }
    // The MAC text from BLEHelper::getMacBy (absent when none is known).
    const std::optional<QString> &MAC() const { return m_MAC; }
    void setMAC(std::optional<QString> v) { m_MAC = std::move(v); }
    const QString &productIconUrl() const { return m_productIconUrl; }
    void setProductIconUrl(const QString &v) { m_productIconUrl = v; }
    const BlePeripheralPtr &peripheral() const { return m_peripheral; }
    void setPeripheral(BlePeripheralPtr v) { m_peripheral = std::move(v); }

private:
    bool m_isSelected = false;
    bool m_isConnected = false;
    QString m_BTName;
    std::optional<QString> m_MAC;
    QString m_productIconUrl;
    BlePeripheralPtr m_peripheral;
};
