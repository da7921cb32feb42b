#pragma once

#include "devices/FamilyFirmwareTool.h"

// The "X377" family: the percentage climbs by 5 each second to 95, then the
// printer's text answer decides ("OK" finished, "FAIL" failed).
class X377PrinterUpdateTool : public FamilyFirmwareTool {
    Q_OBJECT
public:
    explicit X377PrinterUpdateTool(QObject *parent = nullptr);
    void reload() {}

protected:
    void waitTick() override;

private:
    bool m_reading = false;
};
