/*
 * Guards the name and the device pointer with a mutex, because unlike the flags they are not
 * atomics.
 */
#include "printer/usb/DeviceObject.h"

QString DeviceObject::deviceName() const
{
    std::lock_guard lock(m_fieldMutex);
    return m_deviceName;
}

void DeviceObject::setDeviceName(const QString &name)
{
    std::lock_guard lock(m_fieldMutex);
    m_deviceName = name;
}

std::shared_ptr<UsbDevice> DeviceObject::dev() const
{
    std::lock_guard lock(m_fieldMutex);
    return m_dev;
}

void DeviceObject::setDev(std::shared_ptr<UsbDevice> device)
{
    std::lock_guard lock(m_fieldMutex);
    m_dev = std::move(device);
}

bool DeviceObject::canTransfer() const
{
    // dev() takes the field mutex, while the flags are read without it, one at a time.
    return m_isOpen && hasInterface() && dev();
}
