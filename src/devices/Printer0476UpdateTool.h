#pragma once

#include "devices/FamilyFirmwareTool.h"

#include <functional>

// The "0476" family and the "527" series: the percentage climbs by 1 every
// 0.65 s to 99; after the write the tool waits until the printer is back on
// the bus before it reports success.
class Printer0476UpdateTool : public FamilyFirmwareTool {
    Q_OBJECT
public:
    explicit Printer0476UpdateTool(QObject *parent = nullptr);
    // Whether the printer is back after programming itself. Default: the
    // connected printer's vendor and product id left the bus and are on it again.
    void setPrinterIsBack(std::function<bool()> check) { m_isBack = std::move(check); }

protected:
    void waitTick() override;

private:
    bool printerIsBack();
    std::function<bool()> m_isBack;
    bool m_sawGone = false;
};
