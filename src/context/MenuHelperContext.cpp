// Shared state and small services of the app context.
#include "context/MenuHelper.h"

#include "context/WdConfigHelper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMutexLocker>
#include <cmath>

// Takes the same lock as setMainWindow, so reads and writes of the window from different threads
// never overlap.
QObject *MenuHelper::mainWindow() const
{
    QMutexLocker lock(&m_mainWindowLock);
    return m_mainWindow.data();
}

void MenuHelper::setMainWindow(QObject *window)
{
    QMutexLocker lock(&m_mainWindowLock);
    m_mainWindow = window;
}

// Created empty on first use; later calls return that same container, so edits made through the
// reference persist between calls.
QVariantHash &MenuHelper::textFontCacheDict()
{
    if (!m_textFontCacheDict)
        m_textFontCacheDict.emplace();
    return *m_textFontCacheDict;
}

QStringList &MenuHelper::snNumbersArray()
{
    if (!m_snNumbersArray)
        m_snNumbersArray.emplace();
    return *m_snNumbersArray;
}

QByteArray &MenuHelper::blePrinterInfoData()
{
    if (!m_blePrinterInfoData)
        m_blePrinterInfoData.emplace();
    return *m_blePrinterInfoData;
}

QString MenuHelper::getLocalversion()
{
    return QCoreApplication::applicationVersion();
}

// Rounds to the nearest whole second and prints no decimals: 12345678 ms gives 12345.678 s,
// printed as "12346".
QString MenuHelper::gs_getCurrentTimeBySecond()
{
    const double seconds = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    return QString::number(std::round(seconds), 'f', 0);
}

// Recent devices are stored by WdConfigHelper, not kept in this object.
void MenuHelper::saveRecentlyConnectedDevice(const QString &productName)
{
    WdConfigHelper::addRecentlyConnectedDevice(productName);
}

QStringList MenuHelper::getRecentlyConnectedDevice() const
{
    return WdConfigHelper::recentlyConnectedDevice();
}
