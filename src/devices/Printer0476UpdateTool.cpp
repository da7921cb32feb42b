/*
 * Keeps the 0476 family's wait phase going: each tick advances the percentage and, once the write
 * is done, asks whether the printer is back, finishing the tool when it is.
 */
#include "devices/Printer0476UpdateTool.h"

#include "context/MenuHelper.h"
#include "printer/Product.h"
#include "printer/usb/UsbBackend.h"
#include "util/StringExt.h"

Printer0476UpdateTool::Printer0476UpdateTool(QObject *parent)
    : FamilyFirmwareTool(650, 1, 99, parent)
{
}

bool Printer0476UpdateTool::printerIsBack()
{
    // An injected check replaces the bus lookup entirely, so m_sawGone is not touched on that
    // path.
    if (m_isBack)
        return m_isBack();
    const auto &printer = MenuHelper::shared().connectDevice();
    if (!printer)
        return false;
    const auto found = UsbBackend::shared()->devices(quint16(String::numberWithHexString(printer->vid())),
                                                     quint16(String::numberWithHexString(printer->pid())));
    // The printer restarts into its new firmware: gone from the bus, then back.
    if (found.empty()) {
        m_sawGone = true;
        return false;
    }
    // Present but never seen gone reads false, so success needs at least one poll with the printer
    // absent before a poll with it present.
    return m_sawGone;
}

void Printer0476UpdateTool::waitTick()
{
    updatePercentage();
    if (m_writeDone && printerIsBack())
        finishWith(Finished);
}
