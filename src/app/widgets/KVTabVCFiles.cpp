// KVTabVC: files handed over by the desktop, the Open panel's PDFs, and the
// save check over every open document.
#include "app/widgets/KVTabVC.h"

#include "platform/AppDelay.h"
#include "util/DzLanguage.h"
#include "app/widgets/KVTabBarView.h"
#include "label/WdLabel.h"
#include "document/file/DzPDF.h"
#include "context/WdConfigHelper.h"
#include "document_window/HomePageVC.h"
#include "pdfext/page/PdfDoc.h"
#include "platform/NotificationCenter.h"
#include "context/MenuHelper.h"
#include "ui/COLUIHelper.h"
#include "ui/SLSavePanel.h"

#include <QFileInfo>

namespace {
QString suffixOf(const QString &path)
{
    return QFileInfo(path).suffix().toLower();
}
} // namespace

bool KVTabVC::openIntoNewTab(const QString &path)
{
    const qsizetype before = m_pages.size();
    if (!openDocument(path))
        return false;
    return m_pages.size() > before;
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
    if (suffixOf(path) == QLatin1StringView("pdf"))
        return;
    QPointer<KVTabVC> self(this);
    AppDelay::after(500, this, [self, path] {
        if (!self)
            return;
        if (self->openIntoNewTab(path))
            self->registerOpenedFile(self->m_pages.last(), path);
    });
}

void KVTabVC::openFilePanel()
{
    const auto request = SLSavePanel::openPanelWithTitleMessage(QStringLiteral("Choose File"), QStringLiteral("OK"),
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
        if (openIntoNewTab(path))
            registerOpenedFile(m_pages.last(), path);
    }
}

bool KVTabVC::showPdfByLabelName(const QString &name, double labelW, double labelH, qint64 masksToBoundsType,
                                 qint64 gapType, bool isPrintHorizontal, quint64 orientation, const QString &pdfPath)
{
    // Read first: a file that cannot be used leaves no tab behind.
    const PdfDoc::Opened opened = PdfDoc::open(pdfPath);
    if (!opened.document) {
        COLUIHelper::col_showAlertForWindow(window(), DzLanguage::stringForKey(QStringLiteral("失败")),
                                            opened.error.message(), DzLanguage::stringForKey(QStringLiteral("确定")));
        return false;
    }
    const QString N = checkFileName(DzLanguage::stringForKey(QStringLiteral("新建标签")) + QStringLiteral("1"));
    HomePageVC *page = addPage(N);
    m_tabBar->selectedByIndex(int(m_tabBar->tabbarItems().size()) - 1);
    page->createLabelWithName(name, QString(), labelW, labelH, masksToBoundsType, gapType, isPrintHorizontal);
    WdLabel *label = page->editLabel();
    if (!label)
        return false;
    auto pdf = std::make_shared<DzPDF>();
    pdf->setStylePdfDocument(opened.document);
    pdf->setPdfContents({QFileInfo(pdfPath).absoluteFilePath()});
    pdf->setWidth(labelW);
    pdf->setHeight(labelH);
    pdf->setIsPrintHorizontal(isPrintHorizontal);
    pdf->setOrientation(orientation);
    label->bindDataByPDF(pdf, {});
    label->setFileName(N);
    label->setNeedSave(true);
    MenuHelper::shared().setEditLabel(label);
    page->reloadSaveStatus();
    page->reloadLabelInfo();
    setUpHomeVCCallBack(page);
    return true;
}

QString KVTabVC::displayNameOf(int tab) const
{
    if (tab >= 1 && tab < m_tabBar->tabbarItems().size())
        return m_tabBar->tabbarItems().at(tab);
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
