// The text-command job of the desktop printers and the Bluetooth LE print
// road of the app context.
#include "context/MenuHelper.h"

#include "util/DzLanguage.h"
#include "label/WdLabel.h"
#include "context/WdConfigHelper.h"
#include "document/KVPaperInfo.h"
#include "platform/NotificationCenter.h"
#include "platform/NumberText.h"
#include "platform/SerialQueue.h"
#include "context/PrintDispatchHooks.h"
#include "print/dispatch/PrintImageFiles.h"
#include "render/raster/PageRaster.h"
#include "print/dispatch/PrintPageStore.h"
#include "print/dispatch/PrintPdfDocument.h"
#include "print/dispatch/TextCommandJob.h"
#include "printer/Product.h"
#include "printer/SmallLabelPrinterTool.h"
#include "printer/ble/BLEHelper.h"

#include <QPainter>
#include <QtDebug>

namespace {

void logLine(const QString &line)
{
    if (const auto &log = PrintDispatchHooks::shared().log)
        log(line);
}

void showAlert(const QString &title, const QString &message)
{
    const auto &hook = PrintDispatchHooks::shared().showAlert;
    if (hook)
        hook(title, message, DzLanguage::stringForKey("确定"));
    else
        qWarning().noquote() << title << message;
}

void postPrintStatus()
{
    NotificationCenter::shared().post(QStringLiteral("SLBLEPrintStatusChangeNotic"));
}

void setLinkPrinting(bool printing)
{
    BLEHelper::shared().setIsPrinting(printing);
    postPrintStatus();
}

const char *statusAlertKey(qint64 status)
{
    switch (status) {
    case 1:
        return "请检查打印机纸张状况，确保有纸张；如有卡纸或未打印，请检查并解决；若实际纸张与app中设定不符，请调整设置。";
    case 2:
        return "纸仓盖已打开";
    case 3:
        return "打印机错误";
    default:
        return nullptr;
    }
}

// The printer's trouble shown a moment later, after the status notice was handled.
void showStatusAlertLater(qint64 status)
{
    const char *key = statusAlertKey(status);
    if (!key)
        return;
    MainQueue::after(PrintDispatchHooks::shared().statusAlertDelayMs,
                     [key] { showAlert(QString(), DzLanguage::stringForKey(key)); });
}

// A page that did not print is said, not passed over as a finished print.
void showPageFailed(int pageNumber)
{
    QString message = DzLanguage::stringForKey("打印失败");
    if (pageNumber > 0)
        message += QStringLiteral(" (%1)").arg(pageNumber);
    showAlert(QString(), message);
}

// Ends a Bluetooth print: both printing flags cleared and the notice posted.
void endPrint()
{
    MenuHelper::shared().setIsPrinting(false);
    setLinkPrinting(false);
}

bool isPdf(const QString &name)
{
    return name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

int wholeDots(double v)
{
    // Products such as 30 × 7.9 land a hair below the whole number.
    if (!(v > 0) || v > 65535)
        return 0;
    return int(v + 1e-6);
}

// The job of a page kept from the rendering, when it still fits the
// printer: its packed raster wrapped as it is, nothing decoded or drawn.
std::optional<QByteArray> storedPageJob(const QString &name, QSize dots, int printCount)
{
    const std::optional<PrintPageStore::Page> page = PrintPageStore::page(name);
    if (!page || page->dots != dots)
        return std::nullopt;
    const TextCommandJob::Settings settings = TextCommandJob::currentSettings();
    logLine(QStringLiteral("----------------DENSITY %1\r\n").arg(TextCommandJob::density(settings.darkness)));
    const std::optional<QByteArray> bitmap = page->bitmap(TextCommandJob::packsInBlocks(settings));
    if (!bitmap)
        return std::nullopt;
    return TextCommandJob::jobAround(*bitmap, page->dots, printCount, settings);
}

} // namespace

// ---------------------------------------------------------------- text-command job

namespace {

// The job of a page already thresholded, as getSendDataBy makes it.
std::optional<QByteArray> sendDataOf(const PageRaster &raster, int printCount)
{
    const TextCommandJob::Settings settings = TextCommandJob::currentSettings();
    logLine(QStringLiteral("----------------DENSITY %1\r\n").arg(TextCommandJob::density(settings.darkness)));
    return TextCommandJob::build(raster, printCount, settings);
}

} // namespace

std::optional<QByteArray> MenuHelper::getSendDataBy(const QImage &image, int printCount)
{
    // Thresholded from the picture's own rows: no copy of the page is made.
    return sendDataOf(PageRaster::of(image), printCount);
}

std::optional<QByteArray> MenuHelper::getBitMapData(const QImage &image, bool packaging)
{
    return TextCommandJob::bitmapData(image, packaging);
}

// ---------------------------------------------------------------- Bluetooth LE road

bool MenuHelper::bleRoadAvailable()
{
    const std::shared_ptr<Product> &printer = BLEHelper::shared().selectedDeviceObj();
    return printer && printer->deviceIsConnected() && printer->isBLEMode();
}

QSize MenuHelper::bleDesktopPageSize(double *dotsPerMM)
{
    const WdLabel *label = editLabel();
    if (!label)
        return {};
    double W = label->tranLabelWidth();
    double H = label->tranLabelHeight();
    if (const std::shared_ptr<Product> &printer = m_connectDevice) {
        if (String::intValue(printer->invalidPrint().value_or(QString())) == 0)
            printer->setInvalidPrint(QStringLiteral("3"));
        const QString model = printer->productName().value_or(QString());
        if (model == QLatin1String("5ZL") || model.startsWith(QLatin1String("527")) || model == QLatin1String("557")) {
            const auto paper = label->paperInfo();
            const double T =
                (String::doubleValue(printer->invalidPrint().value_or(QString())) - (paper ? paper->rightBlank() : 0)) * 2;
            if (label->isPrintHorizontal())
                H -= T;
            else
                W -= T;
        }
    }
    qint64 dpi = 0;
    if (const auto &selected = BLEHelper::shared().selectedDeviceObj())
        dpi = selected->productDpi();
    if (dpi <= 0)
        dpi = 203;
    const double scale = dpi == 203 ? 7.9 : dpi / 25.4;
    if (dotsPerMM)
        *dotsPerMM = scale;
    const int w = wholeDots(W * scale), h = wholeDots(H * scale);
    if (w == 0 || h == 0)
        return {};
    return QSize(w, h);
}

QSize MenuHelper::printRoadDotSize(double *dotsPerMM)
{
    const WdLabel *label = editLabel();
    if (!label || !bleRoadAvailable() || !BLEHelper::isDesktopPrinter(BLEHelper::shared().selectedDeviceObj().get()))
        return {};
    const QSize page = bleDesktopPageSize(dotsPerMM);
    // The page image is turned by a quarter for labels printed across.
    return label->isPrintHorizontal() ? page.transposed() : page;
}

QImage MenuHelper::bleDesktopPageImage(const QImage &source)
{
    if (source.isNull())
        return {};
    return PrintImageFiles::atDots(source, bleDesktopPageSize());
}

void MenuHelper::printWithBLE(const QString &printImageName, int printCount)
{
    BLEHelper &link = BLEHelper::shared();
    const std::shared_ptr<Product> printer = link.selectedDeviceObj();
    const QString path = PrintImageFiles::path(printImageName);

    if (!BLEHelper::isDesktopPrinter(printer.get())) {
        const bool w817bt = printer && printer->productName().value_or(QString()) == QLatin1String("W817BT");
        setLinkPrinting(true);
        if (isPdf(printImageName)) {
            // These send every page themselves.
            if (w817bt)
                SmallLabelPrinterTool::printWithW817BTPdfPath(path, printCount, false);
            else
                SmallLabelPrinterTool::printWithPdfPath(path, printCount, 0, false);
            return;
        }
        const QImage image = PrintImageFiles::load(printImageName);
        const QByteArray job = image.isNull() ? QByteArray()
                               : w817bt       ? SmallLabelPrinterTool::printW817bt(image, printCount, true)
                                              : SmallLabelPrinterTool::print(image, printCount);
        if (job.isEmpty() && printCount > 0) {
            endPrint();
            showPageFailed(1);
            return;
        }
        logLine(QStringLiteral("---sendPrintData-----data %1--- \n").arg(job.size()));
        link.sendPrintData(job, 0, [](int result, int) {
            endPrint();
            if (result == -1)
                showPageFailed(1);
        });
        return;
    }

    // Desktop printers: trouble the printer reported earlier stops the print
    // before anything is sent; trouble reported while sending ends it.
    link.setBleStatusChangeCallBack([](const std::shared_ptr<Product> &record) {
        if (!BLEHelper::shared().isPrinting())
            return;
        setLinkPrinting(false);
        showStatusAlertLater(record ? record->pinterStatus() : 0);
    });
    const qint64 status = printer ? printer->pinterStatus() : 0;
    if (status == 1 || status == 2 || status == 3) {
        setLinkPrinting(false);
        showStatusAlertLater(status);
        return;
    }
    setLinkPrinting(true);

    if (isPdf(printImageName)) {
        auto document = std::make_shared<PrintPdfDocument>(path, printCount);
        printWithPdf(printImageName, 1, 0, std::move(document), false);
        return;
    }
    std::optional<QByteArray> job = storedPageJob(printImageName, bleDesktopPageSize(), printCount);
    if (!job) {
        // The picture brought to the printer's dots a band at a time.
        const PageRaster page = PrintImageFiles::rasterAtDots(PrintImageFiles::load(printImageName), bleDesktopPageSize());
        job = page.page.isEmpty() ? std::nullopt : sendDataOf(page, printCount);
    }
    if (!job) {
        endPrint();
        showPageFailed(1);
        return;
    }
    link.sendPrintData(*job, 0, [](int result, int) {
        endPrint();
        if (result == -1)
            showPageFailed(1);
    });
}

void MenuHelper::printWithPdf(const QString &printImageName, int printCount, int pageIndex,
                              std::shared_ptr<PrintPdfDocument> document, bool isUsbMode)
{
    if (!document) {
        endPrint();
        showPageFailed(0);
        return;
    }
    // Taken from the context here; the page is drawn and its job built on
    // the document's worker while the window goes on.
    PrintPdfDocument::JobPlan plan;
    const WdLabel *label = editLabel();
    plan.longerSide = label ? label->tranLabelWidth() * 44 : 0;
    plan.dots = bleDesktopPageSize();
    plan.settings = TextCommandJob::currentSettings();
    plan.printCount = printCount;
    // The awaiting block keeps the document until its page is handed over.
    document->jobFor(pageIndex, plan, [this, printImageName, printCount, pageIndex, document, isUsbMode,
                                       darkness = plan.settings.darkness](const PrintPdfDocument::PageJob &made) {
        if (made.pageMissing) {
            // No such page: the document is done. Nothing at all is a failure.
            endPrint();
            if (pageIndex == 0)
                showPageFailed(0);
            return;
        }
        logLine(QStringLiteral("----------------DENSITY %1\r\n").arg(TextCommandJob::density(darkness)));
        if (!made.job) {
            endPrint();
            showPageFailed(pageIndex + 1);
            return;
        }
        setLinkPrinting(true);
        BLEHelper::shared().sendPrintData(
            *made.job, pageIndex,
            [this, printImageName, printCount, pageIndex, document, isUsbMode](int next, int) {
                if (next != -1 && next < document->pageCount()) {
                    // The next page only once the printer reported this one done. The
                    // print stays on meanwhile (its job may still be in the making),
                    // so no second print can start between two pages.
                    printWithPdf(printImageName, printCount, next, document, isUsbMode);
                    return;
                }
                setLinkPrinting(false);
                MenuHelper::shared().setIsPrinting(false);
                if (next == -1)
                    showPageFailed(pageIndex + 1);
            });
    });
}
