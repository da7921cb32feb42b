// The system printing road, the driver check and the USB model lookup of the
// app context.
#include "context/MenuHelper.h"

#include "platform/Paths.h"
#include "label/WdLabel.h"
#include "print/system/CupsPrintSystem.h"
#include "print/system/DriverOptions.h"
#include "print/system/PrintQueueChooser.h"
#include "context/SystemPrintHooks.h"
#include "context/WdConfigHelper.h"
#include "print/system/SystemPrintJobWatch.h"
#include "print/system/SystemPrintRoad.h"
#include "print/system/UsbModelLookup.h"
#include "printer/Product.h"
#include "printer/usb/DeviceObject.h"
#include "printer/usb/UsbMonitor.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QtDebug>

namespace {

void logSystemPrintLine(const QString &line)
{
    if (const auto &hook = SystemPrintHooks::shared().log)
        hook(line);
}

void alert(const QString &title, const QString &message)
{
    if (const auto &hook = SystemPrintHooks::shared().showAlert)
        hook(title, message);
    else
        qWarning().noquote() << title << message;
}

QString printFilePath(const QString &printImageName)
{
    if (QFileInfo(printImageName).isAbsolute())
        return printImageName;
    return QDir(Paths::temporaryFolder()).filePath(printImageName);
}

// The job's title in the print server's queue and log: the document's name
// as its tab shows it.
QString documentTitle(const WdLabel *label)
{
    if (!label)
        return {};
    const std::optional<QString> renamed = WdConfigHelper::getChangeNameByFilePath(label->fileName());
    if (renamed && !renamed->isEmpty())
        return *renamed;
    return QFileInfo(label->fileName()).completeBaseName();
}

} // namespace

QStringList MenuHelper::driverWhiteList()
{
    return PrintQueueChooser::driverWhiteList();
}

void MenuHelper::preparePrint()
{
    if (!m_connectDevice)
        return;
    const auto &attached = SystemPrintHooks::shared().attachedDeviceUris;
    m_currentPrintInfo = PrintQueueChooser::choose(m_printerInfoArray,
                                                   PrintQueueChooser::connectedPrinterOf(*m_connectDevice),
                                                   attached ? attached() : QStringList(), logSystemPrintLine);
}

bool MenuHelper::checkIsInstallDriver()
{
    QString error;
    const auto queues = CupsPrintSystem().printerList(&error);
    if (!queues)
        logSystemPrintLine(QStringLiteral("print server: %1").arg(error));
    m_printerInfoArray.clear();
    for (const CupsQueue &queue : queues.value_or(QList<CupsQueue>()))
        m_printerInfoArray.append(PrinterInfo(queue.name, queue.makeAndModel, queue.deviceUri));
    preparePrint();
    return !m_printerInfoArray.isEmpty() && m_currentPrintInfo.has_value();
}

bool MenuHelper::shouldShowPrintFeature()
{
    MenuHelper &helper = shared();
    helper.checkIsInstallDriver();
    const auto &device = helper.m_connectDevice;
    return !(device && device->productName().value_or(QString()).startsWith(QLatin1String("KRVA")));
}

QSize MenuHelper::systemRoadDotSize(double *dotsPerMM)
{
    const WdLabel *label = editLabel();
    const std::shared_ptr<Product> &printer = m_connectDevice;
    // Only a printer attached now prints through the print server; one the
    // Bluetooth side holds takes the Bluetooth road.
    if (!label || !printer || !printer->deviceIsConnected() || printer->isBLEMode() || bleRoadAvailable())
        return {};
    const double scale = Product::dotsPerMM(printer->productDpi());
    if (dotsPerMM)
        *dotsPerMM = scale;
    const auto whole = [](double v) { return v > 0 && v <= 65535 ? int(v + 1e-6) : 0; };
    const QSize page(whole(label->tranLabelWidth() * scale), whole(label->tranLabelHeight() * scale));
    if (page.isEmpty())
        return {};
    // The page image is turned by a quarter for labels printed across.
    return label->isPrintHorizontal() ? page.transposed() : page;
}

void MenuHelper::getUsbDeviceIDWithLocationID(quint32 locationID,
                                              std::function<void(const QString &)> callBack)
{
    UsbModelLookup::lookUp(locationID, std::move(callBack));
}

bool MenuHelper::printPanelDidEnd(QObject *, void *, const QString &printImageName, int printCount)
{
    SystemPrintHooks &hooks = SystemPrintHooks::shared();
    if (hooks.printWithBLE && hooks.printWithBLE(printImageName, printCount))
        return true;

    // The print server's USB backend cannot claim a printer we hold open.
    if (hooks.releaseUsbPrinter) {
        hooks.releaseUsbPrinter();
    } else if (m_connectDevice && m_connectDevice->usbObject()
               && m_connectDevice->usbObject()->isOpen()) {
        UsbMonitor::sharedUsbMonitorManager().closeDevice();
    }
    if (hooks.recordDeviceUse)
        hooks.recordDeviceUse();
    preparePrint();

    SystemPrintRoad::Request request;
    request.filePath = SystemPrintRoad::fileNamedForItsType(printFilePath(printImageName));
    request.title = documentTitle(editLabel());
    request.copies = printCount;
    request.pageSize = m_pageSize;
    const QSize imageSize = QImageReader(request.filePath).size();
    logSystemPrintLine(QString::asprintf("---printImageName:--- w %f h %f----_pageSize  w %f h %f \n",
                          double(qMax(0, imageSize.width())), double(qMax(0, imageSize.height())),
                          m_pageSize.width(), m_pageSize.height()));

    const CupsPrintSystem server;
    const auto queues = server.printerList().value_or(QList<CupsQueue>());
    const std::optional<PrinterInfo> queue = m_currentPrintInfo;
    if (!queue) {
        QStringList names, models;
        for (const CupsQueue &q : queues)
            names.append(q.name);
        for (const PrinterInfo &info : m_printerInfoArray)
            models.append(info.model());
        SystemPrintRoad::Result result;
        result.outcome = SystemPrintRoad::Outcome::NoQueue;
        result.detail = SystemPrintRoad::queueListText(names, models);
        alert(SystemPrintRoad::failureTitle(), SystemPrintRoad::failureMessage(result));
        return false;
    }

    // The options depend on the print feature test, which also runs a driver check.
    DriverOptionSettings settings =
        hooks.driverSettings ? hooks.driverSettings() : DriverOptionSettings();
    if (m_connectDevice) {
        settings.productName = m_connectDevice->productName().value_or(QString());
        settings.isRotate180 = m_connectDevice->isRotate180();
        settings.productDpi = m_connectDevice->productDpi();
    }
    settings.isShakePrint = m_isShakePrint;
    settings.showPrintFeature = shouldShowPrintFeature();
    request.driverOptions = DriverOptions::build(settings);

    // A stopped queue still takes the job; it prints when the queue is resumed.
    const SystemPrintRoad::Result result = SystemPrintRoad::print(server, queue, request);
    if (!result.printed()) {
        alert(SystemPrintRoad::failureTitle(), SystemPrintRoad::failureMessage(result));
        return false;
    }
    // A USB printer can be pulled out while the server prints: the job is
    // followed so that the user hears of a label that was not printed.
    if (queue->uri().startsWith(QLatin1String("usb:"), Qt::CaseInsensitive)) {
        const quint32 location = m_connectDevice ? m_connectDevice->locationID() : 0;
        SystemPrintJobWatch::follow(server, result.jobId, location, alert, logSystemPrintLine);
    }
    return true;
}
