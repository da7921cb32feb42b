/*
 * Runs the X377 family's wait phase. Below 95, a tick only advances the percentage. At 95, and
 * only after the write, it issues one asynchronous USB read at a time and ends on the printer's
 * text answer.
 */
#include "devices/X377PrinterUpdateTool.h"

#include "printer/usb/UsbMonitor.h"

#include <QPointer>
#include <QStringDecoder>

X377PrinterUpdateTool::X377PrinterUpdateTool(QObject *parent)
    : FamilyFirmwareTool(1000, 5, 95, parent)
{
}

void X377PrinterUpdateTool::waitTick()
{
    if (percentage() < 95) {
        updatePercentage();
        return;
    }
    if (!m_writeDone || m_reading)
        return;
    const auto target = device();
    if (!target)
        return;
    // m_reading stops ticks from stacking reads while one is outstanding; the captured generation
    // lets a reply from an earlier run be dropped.
    m_reading = true;
    const quint64 generation = m_generation;
    QPointer<X377PrinterUpdateTool> self(this);
    UsbMonitor::sharedUsbMonitorManager().readAsync(target, 500, [self, generation](IOReturn result, const QByteArray &bytes) {
        if (!self)
            return;
        self->m_reading = false;
        if (self->m_generation != generation || result != kIOReturnSuccess || bytes.isEmpty())
            return;
        // The answer is cut at its first NUL byte. Invalid UTF-8, or text with neither word, is
        // ignored, and a later tick reads again.
        const QByteArray text = bytes.left(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0'));
        QStringDecoder decode(QStringDecoder::Utf8);
        const QString answer = decode(text);
        if (decode.hasError())
            return;
        if (answer.contains(QLatin1String("OK")))
            self->finishWith(Finished);
        else if (answer.contains(QLatin1String("FAIL")))
            self->finishWith(Failed);
    });
}
