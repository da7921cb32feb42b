/*
 * Shares the one-write firmware flow. update reads the whole image and starts a repeating timer,
 * then writeImage sends the image in a single long-data command on the USB worker. Each tick
 * checks the outcome deadline and then calls the subclass's waitTick, which may move the
 * percentage with updatePercentage or end the transfer with finishWith. m_generation is bumped
 * whenever a transfer starts or ends, so a write result from an older transfer is ignored.
 */
#include "devices/FamilyFirmwareTool.h"

#include "devices/DesktopPrinterUpdateTool.h"
#include "platform/SerialQueue.h"
#include "context/MenuHelper.h"
#include "printer/CMDInfo.h"
#include "printer/Product.h"
#include "printer/usb/DeviceObject.h"
#include "printer/usb/IOTools.h"
#include "printer/usb/UsbMonitor.h"

#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QTimer>

FamilyFirmwareTool::FamilyFirmwareTool(int tickMs, float step, float cap, QObject *parent)
    : QObject(parent)
    , m_path(DesktopPrinterUpdateTool::defaultImagePath())
    , m_timer(new QTimer(this))
    , m_tickMs(tickMs)
    , m_step(step)
    , m_cap(cap)
{
    connect(m_timer, &QTimer::timeout, this, &FamilyFirmwareTool::tick);
}

FamilyFirmwareTool::~FamilyFirmwareTool()
{
    // Works alongside the QPointer check so a write result arriving during destruction is dropped.
    ++m_generation;
}

std::shared_ptr<DeviceObject> FamilyFirmwareTool::device() const
{
    const auto &printer = MenuHelper::shared().connectDevice();
    return printer ? printer->usbObject() : nullptr;
}

void FamilyFirmwareTool::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void FamilyFirmwareTool::report(unsigned kind, float value)
{
    if (m_callBack)
        m_callBack(kind, value);
}

void FamilyFirmwareTool::update(UpdateCallBack callBack)
{
    // A transfer is running only in Writing or WaitingForPrinter, and both return early here.
    if (m_state == State::Writing || m_state == State::WaitingForPrinter)
        return;
    m_callBack = std::move(callBack);
    ++m_generation;
    m_percentage = 0;
    m_writeDone = false;
    // Set before the checks, so finishWith(Failed) below is not ignored as coming from Idle.
    setState(State::Writing);
    QFile file(m_path);
    const auto target = device();
    if (!target || !file.open(QIODevice::ReadOnly) || file.size() <= 0) {
        finishWith(Failed);
        return;
    }
    const QByteArray image = file.readAll();
    file.close();
    m_timer->start(m_tickMs);
    // The first tick runs at once and the rest follow every m_tickMs.
    tick(); // the first tick at once
    writeImage(image);
}

void FamilyFirmwareTool::writeImage(const QByteArray &image)
{
    const auto target = device();
    const quint64 generation = m_generation;
    QPointer<FamilyFirmwareTool> self(this);
    // The image is captured by value, so the worker owns its own copy.
    UsbMonitor::queue().async([self, target, image, generation] {
        const IOReturn result = IOTools::sendCMDLongDataSupportWithDeviceObject(target, CMDInfo::getInfoByCMD(image));
        MainQueue::async([self, generation, result] {
            if (!self || self->m_generation != generation)
                return;
            if (result != kIOReturnSuccess) {
                self->finishWith(Failed);
                return;
            }
            self->report(Progress, 0);
            self->updatePercentage();
            self->m_writeDone = true;
            // The outcome deadline counts from here, not from when the transfer started.
            self->m_waitStartedMs = QDateTime::currentMSecsSinceEpoch();
            self->setState(State::WaitingForPrinter);
        });
    });
}

void FamilyFirmwareTool::updatePercentage()
{
    // Steps by m_step until reaching m_cap. The last step can end above the cap: with step 7 and
    // cap 90, 84 becomes 91 and then stops.
    if (m_percentage < m_cap) {
        m_percentage += m_step;
        report(Progress, m_percentage);
    }
}

void FamilyFirmwareTool::tick()
{
    if (m_state != State::Writing && m_state != State::WaitingForPrinter)
        return;
    // waitTick still runs on each tick before the write completes; subclasses can tell the two
    // phases apart by m_writeDone.
    if (m_writeDone && QDateTime::currentMSecsSinceEpoch() - m_waitStartedMs > m_outcomeWaitMs) {
        finishWith(Failed); // the printer never told its outcome
        return;
    }
    waitTick();
}

void FamilyFirmwareTool::finishWith(unsigned kind)
{
    if (m_state == State::Done || m_state == State::Failed)
        return;
    ++m_generation;
    m_timer->stop();
    // Any kind other than Finished ends the transfer as failed, reporting the percentage reached.
    if (kind == Finished) {
        m_percentage = 100;
        setState(State::Done);
        report(Finished, 100);
    } else {
        setState(State::Failed);
        report(Failed, m_percentage);
    }
}

void FamilyFirmwareTool::cancel()
{
    if (m_state == State::Writing || m_state == State::WaitingForPrinter)
        finishWith(Failed);
}
