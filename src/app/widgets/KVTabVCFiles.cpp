// KVTabVC: files handed over by the desktop, the Open panel's PDFs, and the
// save check over every open document.
#include "app/widgets/KVTabVC.h"

#include "platform/AppDelay.h"
#include "util/DzLanguage.h"
#include "app/widgets/KVTabBarView.h"
#include "app/widgets/KVTabItemView.h"
#include "label/WdLabel.h"
#include "document/file/DzPDF.h"
#include "context/WdConfigHelper.h"
#include "document_window/HomePageVC.h"
#include "pdf/PDFPageExt.h"
#include "pdf/PdfDoc.h"
#include "pdf/PdfIsolatedOpen.h"
#include "platform/NotificationCenter.h"
#include "platform/SerialQueue.h"
#include "platform/ThreadHandOver.h"
#include "context/MenuHelper.h"
#include "ui/COLUIHelper.h"
#include "ui/SLSavePanel.h"
#include "ui/WdLoadingView.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
#include <atomic>
#include <utility>

namespace {
QString suffixOf(const QString &path)
{
    return QFileInfo(path).suffix().toLower();
}
} // namespace

void KVTabVC::openAndRegister(const QString &path)
{
    QPointer<KVTabVC> self(this);
    openDocument(path, false, [self, path](HomePageVC *page) {
        if (self)
            self->registerOpenedFile(page, path);
    });
}

void KVTabVC::registerOpenedFile(HomePageVC *page, const QString &path)
{
    // Only the list of recent labels and the cover change, from this page's
    // label a second later: the opened file itself is never written.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!WdConfigHelper::recentlyUseLabelPathArr().contains(absolute))
        page->recordOpenedFile(absolute);
}

void KVTabVC::applicationOpenFile(const QString &path)
{
    // The type is the suffix; a PDF handed over is not opened.
    if (suffixOf(path) == QLatin1StringView("pdf") || m_pendingOpens.contains(path))
        return;
    // Every file keeps the flood going, taken or not.
    ++m_floodTurn;
    if (m_floodTaken >= kMaxOpensAtOnce) {
        ++m_refusedOpens;
    } else {
        ++m_floodTaken;
        m_pendingOpens << path;
    }
    scheduleNextOpen();
}

void KVTabVC::refuseOpens(int count)
{
    if (count <= 0)
        return;
    ++m_floodTurn;
    m_refusedOpens += count;
    scheduleNextOpen();
}

void KVTabVC::scheduleNextOpen()
{
    if (m_openScheduled)
        return;
    m_openScheduled = true;
    QPointer<KVTabVC> self(this);
    AppDelay::after(500, this, [self] {
        if (self)
            self->openNextPending();
    });
}

void KVTabVC::openNextPending()
{
    m_openScheduled = false;
    if (m_pendingOpens.isEmpty()) {
        reportFailedOpens();
        // The flood is over once nothing more has come for a while.
        const quint64 turn = ++m_floodTurn;
        QPointer<KVTabVC> self(this);
        AppDelay::after(kFloodQuietMs, this, [self, turn] {
            if (self && self->m_floodTurn == turn)
                self->m_floodTaken = 0;
        });
        return;
    }
    const QString path = m_pendingOpens.takeFirst();
    QPointer<KVTabVC> self(this);
    openDocument(
        path, false,
        [self, path](HomePageVC *page) {
            if (self)
                self->registerOpenedFile(page, path);
        },
        [self](const QString &failed, const QString &reason) {
            if (self)
                self->gatherFailedOpen(failed, reason);
        });
    // The loop turns between files.
    m_openScheduled = true;
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->openNextPending();
    });
}

void KVTabVC::gatherFailedOpen(const QString &path, const QString &reason)
{
    m_failedOpens.append({QFileInfo(path).fileName(), reason});
    // A file read in the background fails after the others were taken.
    if (!m_openScheduled && m_pendingOpens.isEmpty())
        reportFailedOpens();
}

void KVTabVC::reportFailedOpens()
{
    // One alert at a time; what fails while it shows comes in the next.
    if (m_reportingFailures || (m_failedOpens.isEmpty() && m_refusedOpens == 0))
        return;
    const QList<std::pair<QString, QString>> failed = std::exchange(m_failedOpens, {});
    const int refused = std::exchange(m_refusedOpens, 0);
    QStringList lines;
    if (!failed.isEmpty())
        lines << DzLanguage::stringForKey(QStringLiteral("以下文件未能打开："));
    for (qsizetype i = 0; i < std::min<qsizetype>(failed.size(), kMaxListedFailures); ++i)
        lines << failed[i].first + QStringLiteral(" — ") + failed[i].second;
    if (failed.size() > kMaxListedFailures)
        lines << DzLanguage::stringForKey(QStringLiteral("还有%1个文件未能打开。")).arg(failed.size() - kMaxListedFailures);
    if (refused > 0)
        lines << DzLanguage::stringForKey(QStringLiteral("另有%1个文件未打开：一次要打开的文件太多。")).arg(refused);
    m_reportingFailures = true;
    QPointer<KVTabVC> self(this);
    COLUIHelper::col_showAlertForWindow(window(), DzLanguage::stringForKey(QStringLiteral("失败")),
                                        lines.join(u'\n'), DzLanguage::stringForKey(QStringLiteral("确定")));
    if (!self)
        return;
    m_reportingFailures = false;
    if (!m_openScheduled && m_pendingOpens.isEmpty())
        reportFailedOpens();
}

void KVTabVC::openFilePanel()
{
    const auto request = SLSavePanel::openPanelWithTitleMessage(DzLanguage::stringForKey(QStringLiteral("选择文件")), DzLanguage::stringForKey(QStringLiteral("打开")),
                                                                true, false, false, false, QString(),
                                                                {QStringLiteral("kvl"), QStringLiteral("pdf")});
    const auto chosen = SLSavePanel::run(request, window());
    if (!chosen || chosen->paths.isEmpty())
        return;
    const QString path = chosen->paths.first();
    const QString suffix = suffixOf(path);
    if (suffix == QLatin1StringView("pdf")) {
        showPdfByLabelName(QStringLiteral("Custom Label"), 101.6, 152.4, 1, 0, false, 0, path);
    } else if (suffix == QLatin1StringView("kvl")) {
        openAndRegister(path);
    }
}

void KVTabVC::showPdfByLabelName(const QString &name, double labelW, double labelH, qint64 masksToBoundsType,
                                 qint64 gapType, bool isPrintHorizontal, quint64 orientation, const QString &pdfPath,
                                 std::function<void(bool)> done)
{
    const PdfTabRequest request{name, labelW, labelH, masksToBoundsType, gapType, isPrintHorizontal, orientation,
                                pdfPath};
    // Reading a large file and checking its pages takes a while: elsewhere,
    // with its progress shown. The file is read first: one that cannot be
    // used leaves no tab behind.
    QPointer<WdLoadingView> panel(new WdLoadingView);
    panel->showinView(window());
    const auto showProgress = [panel](int percent) {
        if (panel && panel->textLabel())
            panel->textLabel()->setText(
                DzLanguage::stringForKey(QStringLiteral("正在读取PDF文件… %1%")).arg(percent));
    };
    showProgress(0);
    QPointer<KVTabVC> self(this);
    // The reader program is killed when this window goes or the program
    // quits before it has finished.
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    const auto stop = [cancel] { cancel->store(true); };
    QPointer<QObject> watch(new QObject(this));
    connect(watch, &QObject::destroyed, stop);
    connect(qApp, &QCoreApplication::aboutToQuit, watch, stop);
    HandOver::startInPool([self, panel, showProgress, request, done, cancel, watch] {
        const auto progress = [showProgress](int percent) {
            MainQueue::async([showProgress, percent] { showProgress(percent); });
        };
        auto opened = std::make_shared<PdfDoc::Opened>(PdfIsolatedOpen::open(request.pdfPath, progress, cancel.get()));
        if (opened->document) {
            // The label's first picture of page 1 (as the label asks for it) is drawn here too.
            const PdfPage first = opened->document->page(0);
            double size = int(request.labelW * 10);
            if (!(size > 0 && size <= PdfPage::kMaxSide))
                size = PdfPage::kMaxSide;
            first.drawAhead(PDFPage::thumbnailGeometry(first.size(), size, 0).image);
        }
        HandOver::sent(opened.get());
        MainQueue::async([self, panel, opened, request, done, watch] {
            HandOver::received(opened.get());
            delete watch.data();
            if (panel)
                panel->dismiss();
            bool shown = false;
            if (self && !opened->document) {
                COLUIHelper::col_showAlertForWindow(self->window(), DzLanguage::stringForKey(QStringLiteral("失败")),
                                                    opened->error.message(),
                                                    DzLanguage::stringForKey(QStringLiteral("确定")));
            } else if (self) {
                shown = self->openPdfTab(request, opened->document);
            }
            if (done)
                done(shown);
        });
    });
}

bool KVTabVC::openPdfTab(const PdfTabRequest &request, const std::shared_ptr<PdfDoc> &document)
{
    const QString N = checkFileName(DzLanguage::stringForKey(QStringLiteral("新建标签")) + QStringLiteral("1"));
    HomePageVC *page = addPage(N);
    m_tabBar->selectedByIndex(int(m_tabBar->tabbarItems().size()) - 1);
    page->createLabelWithName(request.name, QString(), request.labelW, request.labelH, request.masksToBoundsType,
                              request.gapType, request.isPrintHorizontal);
    WdLabel *label = page->editLabel();
    if (!label)
        return false;
    auto pdf = std::make_shared<DzPDF>();
    pdf->setStylePdfDocument(document);
    pdf->setPdfContents(request.contents.isEmpty() ? QStringList{QFileInfo(request.pdfPath).absoluteFilePath()}
                                                   : request.contents);
    pdf->setWidth(request.labelW);
    pdf->setHeight(request.labelH);
    pdf->setIsPrintHorizontal(request.isPrintHorizontal);
    pdf->setOrientation(request.orientation);
    label->bindDataByPDF(pdf, {});
    label->setFileName(N);
    if (request.paperInfo)
        applyPaperInfo(label, request.paperInfo);
    label->setNeedSave(true);
    MenuHelper::shared().setEditLabel(label);
    page->reloadSaveStatus();
    page->reloadLabelInfo();
    setUpHomeVCCallBack(page);
    return true;
}

bool KVTabVC::showPdfByLabelName(const QString &name, double labelW, double labelH, qint64 masksToBoundsType,
                                 qint64 gapType, bool isPrintHorizontal, quint64 orientation,
                                 const std::shared_ptr<PdfDoc> &document, const QStringList &contents,
                                 const std::shared_ptr<KVPaperInfo> &paperInfo)
{
    // Labels cut from the pages come as picture names without a document.
    if (document ? document->pageCount() < 1 : contents.isEmpty())
        return false;
    PdfTabRequest request{name, labelW, labelH, masksToBoundsType, gapType, isPrintHorizontal, orientation,
                          QString(), contents, paperInfo};
    return openPdfTab(request, document);
}

QString KVTabVC::displayNameOf(int tab) const
{
    // What the tab shows: after a Save As that is the new file's name,
    // while the tab's title list keeps the name it opened with.
    const QList<KVTabItemView *> &items = m_tabBar->tabbarItemArray();
    if (tab >= 1 && tab < items.size() && items.at(tab))
        return items.at(tab)->shownTitle();
    return m_fileNames.value(tab - 1);
}

HomePageVC *KVTabVC::getNeedSaveVC() const
{
    for (HomePageVC *page : m_pages) {
        if (page->editLabel() && page->editLabel()->needSave())
            return page;
    }
    return nullptr;
}

void KVTabVC::delChanegNamebyFilePath(const QString &fileName)
{
    const QString base = baseNameOf(fileName);
    for (const QString &path : WdConfigHelper::recentlyUseLabelPathArr()) {
        if (baseNameOf(path) == base)
            return;
    }
    WdConfigHelper::delChangeNameByFilePath(fileName);
}

void KVTabVC::setUpChangeName()
{
    for (HomePageVC *page : std::as_const(m_pages)) {
        if (page->editLabel())
            delChanegNamebyFilePath(page->editLabel()->fileName());
    }
}

void KVTabVC::checkLabelNeedSave(std::function<void()> completion)
{
    runSaveCheck(std::make_shared<QList<QPointer<HomePageVC>>>(), std::move(completion));
}

void KVTabVC::runSaveCheck(std::shared_ptr<QList<QPointer<HomePageVC>>> skipped, std::function<void()> completion)
{
    // An edit in place ends before the documents are looked at.
    NotificationCenter::shared().post(QStringLiteral("SLSaveLabelNotic"));
    HomePageVC *page = nullptr;
    for (HomePageVC *p : std::as_const(m_pages)) {
        if (p->editLabel() && p->editLabel()->needSave() && !skipped->contains(p)) {
            page = p;
            break;
        }
    }
    if (!page) {
        if (completion)
            completion();
        return;
    }
    const int tab = int(m_pages.indexOf(page)) + 1;
    m_tabBar->selectedByIndex(tab);
    const int answer = COLUIHelper::col_askForWindow(
        window(), displayNameOf(tab), DzLanguage::stringForKey(QStringLiteral("是否保存当前文件\u00A0?")),
        {DzLanguage::stringForKey(QStringLiteral("保存")), DzLanguage::stringForKey(QStringLiteral("不保存")),
         DzLanguage::stringForKey(QStringLiteral("取消"))});
    QPointer<KVTabVC> self(this);
    if (answer == 0) {
        // Runs on a good save only: a failed write warns, a cancelled Save As
        // ends here, and either way the check (and any quit) stops.
        page->saveLabelSelf([self, skipped, completion] {
            if (self)
                self->runSaveCheck(skipped, completion);
        });
    } else if (answer == 1) {
        skipped->append(page);
        runSaveCheck(skipped, std::move(completion));
    }
}
