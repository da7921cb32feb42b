// Print dispatch of the app context: the page images of a print, the pages
// a print takes, and the joined document handed to the print roads.
#include "context/MenuHelper.h"

#include "util/DzLanguage.h"
#include "label/WdLabel.h"
#include "platform/NotificationCenter.h"
#include "platform/SerialQueue.h"
#include "context/PrintDispatchHooks.h"
#include "print/dispatch/PrintImageFiles.h"
#include "print/dispatch/PrintPagePicker.h"
#include "print/dispatch/PrintPageStore.h"
#include "print/dispatch/PrintQueues.h"
#include "print/dispatch/TextCommandJob.h"
#include "render/raster/PageRaster.h"
#include "printer/Product.h"
#include "printer/ble/BLEHelper.h"
#include "sheetlayout/SheetRowComposer.h"

#include <QCoreApplication>
#include <QLoggingCategory>

std::unique_ptr<PrintPageSource> makeLabelPageSource(WdLabel &label);

namespace {

Q_LOGGING_CATEGORY(lcPrint, "tabrino.print", QtWarningMsg)

void logDispatchLine(const QString &line)
{
    if (const auto &log = PrintDispatchHooks::shared().log)
        log(line);
    else
        qCDebug(lcPrint).noquote() << line;
}

int sheetRows(const WdLabel &label)
{
    if (const auto &hook = PrintDispatchHooks::shared().sheetRowCount)
        return hook(label);
    if (const int rows = SheetRowComposer::printRowCount(label))
        return rows;
    const QVariant rows = label.property("maxRow");
    return rows.isValid() ? rows.toInt() : 1;
}

// Keeps a page's packed raster for the print road, packed the way the
// printer takes it now; false when it cannot be made.
bool keepPage(quint64 generation, const QString &name, const PageRaster &raster, bool inBlocks)
{
    if (!raster.isValid())
        return false;
    std::optional<QByteArray> packed = TextCommandJob::bitmapData(raster, inBlocks);
    if (!packed)
        return false;
    PrintPageStore::put(generation, name, PrintPageStore::Page{raster.page, inBlocks, std::move(*packed)});
    return true;
}

// Pages are drawn with the application's fonts: the queues end before the
// application goes, not in the static teardown after it.
struct Queues {
    std::shared_ptr<SerialQueue> render;
    std::shared_ptr<SerialQueue> join;
    // The context's rendering count: ending the queues voids what they hold.
    std::shared_ptr<std::atomic<quint64>> renderGeneration;
    bool endWired = false;
};

Queues &queues()
{
    static Queues q;
    return q;
}

std::shared_ptr<SerialQueue> &startedQueue(std::shared_ptr<SerialQueue> &queue)
{
    if (!queue)
        queue = std::make_shared<SerialQueue>(QStringLiteral("com.kovi.serialQueue"));
    Queues &q = queues();
    QCoreApplication *app = QCoreApplication::instance();
    if (!q.endWired && app) {
        q.endWired = true;
        // A program that never quits through its loop (a test program)
        // still destroys its application, and post routines run first
        // thing in that destructor.
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, &PrintQueues::end);
        qAddPostRoutine(&PrintQueues::end);
    }
    return queue;
}

} // namespace

void PrintQueues::end()
{
    Queues &q = queues();
    // Queued pages see a newer rendering and return without drawing; what
    // they hand to the main thread is void for the same reason.
    if (q.renderGeneration && q.render) {
        ++*q.renderGeneration;
        MenuHelper::shared().setIsPrinting(false);
    }
    q.render.reset();
    q.join.reset();
}

bool MenuHelper::printsFromStoredPages() const
{
    const std::shared_ptr<Product> &selected = BLEHelper::shared().selectedDeviceObj();
    if (!bleRoadAvailable() || !BLEHelper::isDesktopPrinter(selected.get()))
        return false;
    // The print road chooser goes over Bluetooth LE for the connected printer.
    return m_connectDevice && m_connectDevice->isBLEMode() && m_connectDevice->deviceIsConnected();
}

void MenuHelper::appendPrintImageName(bool isMirror, bool isVerMirror, const QString &name)
{
    if (isMirror && isVerMirror)
        m_printHorVerMirrorImageNames.append(name);
    else if (isMirror)
        m_printMirrorImageNames.append(name);
    else if (isVerMirror)
        m_printVerMirrorImageNames.append(name);
    else
        m_printImageNames.append(name);
}

bool MenuHelper::saveImage(const QImage &image, const QString &imageName, bool, qint64 masksToBoundsType,
                           bool isMirror, bool isVerMirror)
{
    const PrintImageFiles::WriteSettings settings =
        PrintImageFiles::currentWriteSettings(isMirror, isVerMirror, masksToBoundsType);
    // A page kept from a rendering is not this picture any more.
    PrintPageStore::forget(imageName);
    const std::optional<QSizeF> size = PrintImageFiles::write(image, imageName, settings);
    if (!size) {
        logDispatchLine(QStringLiteral("print image not written: %1").arg(imageName));
        return false;
    }
    m_pageSize = *size;
    return true;
}

void MenuHelper::finishRendering(quint64 generation)
{
    if (m_renderGeneration->load() != generation)
        return;
    setIsPrinting(false);
}

void MenuHelper::savePdfPrintImages(bool, qint64 masksToBoundsType, bool isMirror, bool isVerMirror,
                                    std::function<void()> callBack)
{
    m_printImageNames = {};
    m_printMirrorImageNames = {};
    m_printVerMirrorImageNames = {};
    m_printHorVerMirrorImageNames = {};
    const bool filesWanted = m_pageFilesWanted;
    m_pageFilesWanted = true;
    // A newer rendering makes the pages of an older one void.
    const quint64 generation = ++*m_renderGeneration;
    const std::shared_ptr<std::atomic<quint64>> current = m_renderGeneration;
    PrintPageStore::reset(generation);
    setIsPrinting(true);

    WdLabel *label = editLabel();
    std::shared_ptr<PrintPageSource> source;
    if (label) {
        const auto &make = PrintDispatchHooks::shared().makePageSource;
        source = make ? make(*label) : makeLabelPageSource(*label);
    }
    if (!source) {
        // Nothing can be drawn: the caller still hears the end, and the flag is cleared.
        MainQueue::async([this, generation, callBack] {
            if (m_renderGeneration->load() != generation)
                return;
            if (callBack)
                callBack();
            finishRendering(generation);
        });
        return;
    }

    // A sheet label's pages are its sheet rows.
    const int maxPage = label->gapType() == 2 ? sheetRows(*label) : label->maxPageNumber();
    PrintImageFiles::WriteSettings settings =
        PrintImageFiles::currentWriteSettings(isMirror, isVerMirror, masksToBoundsType);
    // Pages for a printer whose raster is built here are drawn at its dots,
    // so the raster is taken from them with no resampling, and kept packed
    // for the print road; files are written only where wanted.
    double dotsPerMM = 0;
    const QSize dots = printRoadDotSize(&dotsPerMM);
    const bool keepPages = !dots.isEmpty() && source->rasterAtDots(dots);
    if (keepPages) {
        settings.dotsPerMM = dotsPerMM;
    } else {
        // Pages for the print server are drawn at the attached printer's
        // dots too, so its filter takes them as they are.
        const QSize serverDots = systemRoadDotSize(&dotsPerMM);
        if (!serverDots.isEmpty() && source->drawAtDots(serverDots))
            settings.dotsPerMM = dotsPerMM;
    }
    const bool writeFiles = filesWanted || !keepPages;
    const bool inBlocks = TextCommandJob::packsInBlocks(TextCommandJob::currentSettings());
    // The file gets the page already turned and mirrored.
    PrintImageFiles::WriteSettings asTurned = settings;
    asTurned.isMirror = asTurned.isVerMirror = asTurned.labelHorizontal = false;
    asTurned.coatingMirror = asTurned.isRotate180 = false;
    queues().renderGeneration = m_renderGeneration;
    SerialQueue &renderQueue = *startedQueue(queues().render);

    for (int page = 1; page <= maxPage; ++page) {
        renderQueue.async([this, source, page, settings, asTurned, keepPages, writeFiles, inBlocks, generation, current] {
            if (current->load() != generation)
                return;
            const QString name = PrintImageFiles::imageName(settings.isMirror, settings.isVerMirror, page);
            std::optional<QSizeF> size;
            if (keepPages) {
                // Drawn straight to the printer's raster, turned as the
                // printer takes it: no 32-bit page. Where a page file is
                // wanted (the preview), it is the printed dots themselves.
                const PageTurn turn = PrintImageFiles::turn(settings);
                PageRaster raster;
                if (!source->pageRaster(page, turn, raster))
                    raster = PageRaster::of(PrintImageFiles::transformed(source->pageImage(page), settings));
                const bool kept = keepPage(generation, name, raster, inBlocks);
                if (writeFiles)
                    size = PrintImageFiles::write(PrintImageFiles::picture(raster), name, asTurned);
                else if (kept)
                    size = QSizeF(raster.page.width() * 72.0 / (settings.dotsPerMM * 25.4),
                                  raster.page.height() * 72.0 / (settings.dotsPerMM * 25.4));
            } else {
                size = PrintImageFiles::write(source->pageImage(page), name, settings);
            }
            if (size && source->fixedPageSize())
                size = source->fixedPageSize();
            MainQueue::async([this, name, size, settings, generation] {
                if (m_renderGeneration->load() != generation)
                    return;
                if (!size) {
                    logDispatchLine(QStringLiteral("print image not written: %1").arg(name));
                    return;
                }
                m_pageSize = *size;
                appendPrintImageName(settings.isMirror, settings.isVerMirror, name);
            });
        });
    }
    renderQueue.async([this, generation, callBack]() mutable {
        MainQueue::async([this, generation, callBack] {
            if (m_renderGeneration->load() != generation)
                return;
            if (callBack)
                callBack();
            finishRendering(generation);
        });
    });
    // The source (and the label copy in it) ends with the last page task on the queue.
    source.reset();
}

void MenuHelper::refusePrint(const QString &message)
{
    setIsPrinting(false);
    if (BLEHelper::shared().isPrinting())
        BLEHelper::shared().setIsPrinting(false);
    // The print dialog makes its Print button usable again on this notice.
    NotificationCenter::shared().post(QStringLiteral("SLBLEPrintStatusChangeNotic"));
    if (message.isEmpty())
        return;
    if (const auto &alert = PrintDispatchHooks::shared().showAlert)
        alert(QString(), message, DzLanguage::stringForKey("确定"));
    else
        qWarning().noquote() << message;
}

void MenuHelper::printImageWithCount(int count, qint64 printRangeType, bool isOneByOne, int currentIndex,
                                     const QString &oneToNStr, bool isMirror, bool isVerMirror)
{
    const WdLabel *label = editLabel();
    PrintPagePicker::Request request;
    request.maxPageNumber = label ? label->maxPageNumber() : 1;
    request.maxRow = label ? sheetRows(*label) : 0;
    request.gapType = label ? label->gapType() : 0;
    request.copies = qBound(1, count, 499);
    request.printRangeType = printRangeType;
    request.isOneByOne = isOneByOne;
    request.currentIndex = currentIndex;
    request.oneToNStr = oneToNStr;
    request.isMirror = isMirror;
    request.isVerMirror = isVerMirror;
    const PrintPagePicker::Choice choice = PrintPagePicker::choose(request);

    QString fileName;
    switch (choice.kind) {
    case PrintPagePicker::Choice::Kind::EmptyList:
        refusePrint(DzLanguage::stringForKey("输入要打印范围（只支持当前文件页数范围）。例如1-5，9，13（将会打印1-5页，9页，13页）"));
        return;
    case PrintPagePicker::Choice::Kind::Nothing:
        refusePrint(QString());
        return;
    case PrintPagePicker::Choice::Kind::Image:
        fileName = choice.images.value(0);
        break;
    case PrintPagePicker::Choice::Kind::Pdf: {
        fileName = PrintImageFiles::pdfName(isMirror, isVerMirror);
        if (printsFromStoredPages() && PrintPageStore::hasAll(choice.images)) {
            // The printer's jobs are made from the kept pages: no PDF of them.
            PrintPageStore::setDocument(fileName, choice.images);
            if (!printPanelDidEnd(nullptr, nullptr, fileName, choice.count))
                refusePrint(QString());
            return;
        }
        PrintPageStore::forgetDocument(fileName);
        ++m_pendingJoins;
        const int count = choice.count;
        startedQueue(queues().join)->async([this, images = choice.images, fileName, count] {
            QString unreadable;
            const std::optional<int> pages = PrintImageFiles::join(images, fileName, &unreadable);
            MainQueue::async([this, pages, fileName, count, unreadable] {
                --m_pendingJoins;
                if (!pages || *pages == 0) {
                    // A page image was not rendered or cannot be read, or the folder is not writable.
                    if (!unreadable.isEmpty())
                        logDispatchLine(QStringLiteral("print image missing or unreadable: %1").arg(unreadable));
                    refusePrint(DzLanguage::stringForKey("打印失败"));
                    return;
                }
                if (!printPanelDidEnd(nullptr, nullptr, fileName, count))
                    refusePrint(QString());
            });
        });
        return;
    }
    }
    if (!printPanelDidEnd(nullptr, nullptr, fileName, choice.count))
        refusePrint(QString());
}

QString MenuHelper::getPrintsNameByMaxCount(quint64 maxCount, bool isMirror, bool isVerMirror, int printCount)
{
    QStringList names;
    for (quint64 page = 1; page <= maxCount; ++page)
        for (int k = 0; k < printCount; ++k)
            names << PrintImageFiles::imageName(isMirror, isVerMirror, qint64(page));
    const QString pdf = PrintImageFiles::pdfName(isMirror, isVerMirror);
    PrintPageStore::forgetDocument(pdf);
    QString unreadable;
    if (!PrintImageFiles::join(names, pdf, &unreadable)) {
        // No document: nothing may be printed in its place.
        logDispatchLine(QStringLiteral("print document not written: %1 %2").arg(pdf, unreadable));
        return QString();
    }
    return pdf;
}
