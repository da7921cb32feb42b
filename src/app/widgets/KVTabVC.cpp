/*
 * Runs the main window's tabs by keeping the bar, the stacked widget and two parallel lists in
 * step. Tab 0 is the start page at stack index 0. Tab k ≥ 1 is m_pages[k-1], m_fileNames[k-1] and
 * stack index k. Creating or opening a document appends to all four at once, and removePage and
 * reorder change them at the same indices. The bar's callbacks lead into selectTab, which hands
 * the chosen page's label to MenuHelper. Files over kBackgroundOpenBytes are parsed on a pool
 * thread, and m_opening blocks a second read of the same base name until the main thread finishes.
 */
#include "app/widgets/KVTabVC.h"

#include "app/widgets/UserInputWatch.h"

#include "platform/AppDelay.h"
#include "util/DzLanguage.h"
#include "pdfimport/widgets/PDFStyleVC.h"
#include "new_label/LaunchServices.h"
#include "app/widgets/KVTabBarView.h"
#include "app/widgets/KVTabItemView.h"
#include "label/LabelFileReader.h"
#include "label/WdLabel.h"
#include "label/RecordBinding.h"
#include "context/WdConfigHelper.h"
#include "document_window/HomePageVC.h"
#include "new_label/widgets/NewsLabelVC.h"
#include "document/KVPaperInfo.h"
#include "new_label/widgets/SystemLabelVC.h"
#include "platform/NotificationCenter.h"
#include "platform/Paths.h"
#include "platform/SerialQueue.h"
#include "platform/ThreadHandOver.h"
#include "platform/UserDefaults.h"
#include "context/MenuHelper.h"
#include "ui/COLWindowHelper.h"
#include "ui/SLSavePanel.h"
#include "ui/Theme.h"
#include "ui/WdLoadingView.h"

#include <algorithm>
#include <atomic>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// checkFileName appends numbers to this localized base to build names such as base + "2".
QString newLabelBase()
{
    return DzLanguage::stringForKey(QStringLiteral("新建标签"));
}
} // namespace

KVTabVC::KVTabVC(QWidget *parent)
    : QWidget(parent)
    , m_tabBar(new KVTabBarView({}, this))
    , m_stack(new QStackedWidget(this))
    , m_startPage(new NewsLabelVC)
{
    setObjectName(QStringLiteral("KVTabVC"));
    // The windows hand their label to whichever tab controller the app context holds then.
    NewLabelWindows::registerWindows([](const QString &name, const QString &sizeName, double w, double h,
                                        qint64 shape, qint64 gap, bool horizontal, const QString &fileName,
                                        const std::shared_ptr<WDMultiLineColumnInfo> &info,
                                        const std::shared_ptr<KVPaperInfo> &paper) {
        // The registered function looks up the controller through MenuHelper each time it is
        // called, instead of capturing this.
        if (auto *tabs = qobject_cast<KVTabVC *>(MenuHelper::shared().kvTabVC()))
            tabs->createNewLabelBy(name, sizeName, w, h, shape, gap, horizontal, fileName, info, paper);
    });
    PDFStyleVC::registerWindow([](const QString &name, double w, double h, qint64 shape, qint64 gap, bool horizontal,
                                  quint64 orientation, const std::shared_ptr<PdfDoc> &document,
                                  const QStringList &contents, const std::shared_ptr<KVPaperInfo> &paper) {
        if (auto *tabs = qobject_cast<KVTabVC *>(MenuHelper::shared().kvTabVC()))
            tabs->showPdfByLabelName(name, w, h, shape, gap, horizontal, orientation, document, contents, paper);
    });
    NotificationCenter::shared().addObserver(this, QStringLiteral("DropOpenKvlNotic"), [this](const Notification &n) {
        const QString path = n.userInfo.value(QStringLiteral("path")).toString();
        // A notification without a path, or with an empty one, opens nothing.
        if (!path.isEmpty())
            openDocument(path);
    });
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Theme::ToolBar);
    setPalette(pal);
    // Recent paths are reduced to base names so that checkFileName can compare them with
    // m_fileNames.
    for (const QString &path : WdConfigHelper::recentlyUseLabelPathArr())
        m_recentNames << baseNameOf(path);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tabBar);
    layout->addWidget(m_stack, 1);
    m_stack->setObjectName(QStringLiteral("tabView"));
    // The start page is added first so that it takes stack index 0, which keeps document tab k at
    // stack index k.
    m_stack->addWidget(m_startPage);
    m_tabBar->setDragIndexToMoveIndexCallBack([this](int a, int b) { reorder(a, b); });
    m_tabBar->setChangeNameCallBack([this](int i, const QString &t) { rename(i, t); });
    m_tabBar->setSelectedIndexCallBack([this](int i) { selectTab(i); });
    m_tabBar->setCloseIndexCallBack([this](int i) { closeTab(i); });
    dealnewsLabelVCCallBack();
    MenuHelper::shared().setKvTabVC(this);
}

KVTabVC::~KVTabVC()
{
    // Pages go before the app context could still point at their labels.
    MenuHelper::shared().setEditLabel(nullptr);
}

QString KVTabVC::baseNameOf(const QString &path) const
{
    return QFileInfo(path).completeBaseName();
}

HomePageVC *KVTabVC::pageAt(int tab) const
{
    // Tab numbers start at 1 for documents, so tab 1 maps to m_pages[0]; tab 0 and any negative
    // tab give null.
    return tab >= 1 && tab <= m_pages.size() ? m_pages[tab - 1] : nullptr;
}

void KVTabVC::setKvWindow(QWidget *window)
{
    m_kvWindow = window;
    m_tabBar->setKvWindow(window);
}

void KVTabVC::selectTab(int index)
{
    // The index is clamped to the stack; with two documents (stack count 3), index 5 shows stack
    // index 2. Every page except the chosen one is deactivated, so index 0 deactivates them all.
    m_stack->setCurrentIndex(std::clamp(index, 0, m_stack->count() - 1));
    for (HomePageVC *page : std::as_const(m_pages)) {
        if (page != pageAt(index))
            page->deactivate();
    }
    // The start tab only sets the flag and leaves m_currentHomeVC and MenuHelper's edit label as
    // they were.
    if (index < 1) {
        m_isNewsPage = true;
    } else if (HomePageVC *page = pageAt(index)) {
        MenuHelper::shared().setEditLabel(page->editLabel());
        MenuHelper::shared().setTopBarView(page->topBarView());
        page->reloadSaveStatus();
        m_currentHomeVC = page;
        m_isNewsPage = false;
        page->activate();
        // The page's callbacks are wired again on each selection, which also gives the newbie
        // guide another chance.
        setUpHomeVCCallBack(page);
    }
    NotificationCenter::shared().post(QStringLiteral("SelectedTabIndexNotic"));
    emit selectedTabChanged(index);
}

void KVTabVC::reorder(int from, int to)
{
    // The start tab and out-of-range tabs cannot be moved.
    if (from < 1 || to < 1 || from > m_pages.size() || to > m_pages.size())
        return;
    // Both widgets are taken before the swap, so each one can be removed from the stack at its old
    // place.
    QWidget *a = m_pages[from - 1];
    QWidget *b = m_pages[to - 1];
    m_pages.swapItemsAt(from - 1, to - 1);
    m_fileNames.swapItemsAt(from - 1, to - 1);
    // The stack keeps the same order as the bar.
    m_stack->removeWidget(a);
    m_stack->removeWidget(b);
    // The lower index is inserted first so that the higher index is still right. Moving 3 to 1
    // turns [start,p1,p2,p3] into [start,p2] after the removals, then [start,p3,p2], then
    // [start,p3,p2,p1].
    const int lo = std::min(from, to), hi = std::max(from, to);
    m_stack->insertWidget(lo, m_pages[lo - 1]);
    m_stack->insertWidget(hi, m_pages[hi - 1]);
}

void KVTabVC::rename(int index, const QString &text)
{
    HomePageVC *page = pageAt(index);
    // Only the stored display name keyed by the label's file name changes; m_fileNames stays as it
    // is.
    if (page && page->editLabel())
        WdConfigHelper::saveChangeNameByFilePath(page->editLabel()->fileName(), text);
}

QString KVTabVC::checkFileName(const QString &candidate)
{
    const QString base = newLabelBase();
    QString c = candidate;
    for (;;) {
        // A name counts as taken if it is a recent label, an open tab, or a name reserved by a
        // save panel.
        const bool inUse = m_recentNames.contains(c) || m_fileNames.contains(c) || m_reserved.contains(c);
        if (!inUse)
            return c;
        // The number after the base is incremented: "…1" becomes "…2". Text that is not a number
        // reads as 0, so a foreign candidate becomes base + "1".
        const int n = c.mid(base.size()).toInt();
        c = base + QString::number(n + 1);
        // A display name left behind by a document of that name that is not open goes.
        const std::optional<QString> shown = WdConfigHelper::getChangeNameByFilePath(c);
        if (shown && !shown->isEmpty() && !m_fileNames.contains(c) && !m_recentNames.contains(c)
            && !m_reserved.contains(c))
            WdConfigHelper::delChangeNameByFilePath(c);
    }
}

// The name, bar item, page and stack widget are appended in the same order, which keeps tab k
// aligned across all of them.
HomePageVC *KVTabVC::addPage(const QString &name)
{
    m_fileNames << name;
    m_tabBar->addObj(name);
    auto *page = new HomePageVC;
    m_pages << page;
    m_stack->addWidget(page);
    return page;
}

void KVTabVC::createNewLabelBy(const QString &name, const QString &sizeName, double labelW, double labelH,
                               qint64 masksToBoundsType, qint64 gapType, bool isPrintHorizontal,
                               const QString &fileName, const std::shared_ptr<WDMultiLineColumnInfo> &info,
                               const std::shared_ptr<KVPaperInfo> &paperInfo)
{
    // The name is fixed first and later becomes the label's file name, whether the label comes
    // from a template or is built fresh.
    const QString N = checkFileName(newLabelBase() + QStringLiteral("1"));
    if (!fileName.isEmpty()) {
        // A template opens like a file: nothing is left behind when it cannot be read.
        auto *probe = new HomePageVC;
        const QString path = Paths::documentsFolder() + QStringLiteral("/templateFile/") + fileName + QStringLiteral(".kvl");
        if (!probe->loadLabelFromDocumentPath(path, true)) {
            delete probe;
            return;
        }
        delete probe;
    }
    HomePageVC *page = addPage(N);
    // The new tab is the last one in the bar, and it is selected before its label is loaded or
    // created.
    m_tabBar->selectedByIndex(int(m_tabBar->tabbarItems().size()) - 1);
    if (!fileName.isEmpty()) {
        page->loadLabelFromDocumentPath(Paths::documentsFolder() + QStringLiteral("/templateFile/") + fileName
                                            + QStringLiteral(".kvl"),
                                        true);
    } else {
        page->createLabelWithName(name, sizeName, labelW, labelH, masksToBoundsType, gapType, isPrintHorizontal);
        // A sheet label has a record per cell from the start.
        if (WdLabel *label = page->editLabel())
            RecordBinding::setMultiLineInfo(*label, info);
    }
    if (WdLabel *label = page->editLabel()) {
        label->setFileName(N);
        // Both paths end here, so a template label also gets the new name and the paper settings.
        applyPaperInfo(label, paperInfo);
    }
    // The label is handed over and the callbacks wired explicitly, after the label exists.
    MenuHelper::shared().setEditLabel(page->editLabel());
    setUpHomeVCCallBack(page);
}

void KVTabVC::applyPaperInfo(WdLabel *label, const std::shared_ptr<KVPaperInfo> &paperInfo)
{
    label->setPaperInfo(paperInfo);
    // A null paper leaves the label unrotated and marks it as a custom size; the display and type
    // fields are then left untouched.
    label->setIsRotate180(paperInfo && paperInfo->isRotate180());
    if (paperInfo) {
        label->setShowDisplayIn(paperInfo->showDisplayIn());
        label->setShowDisplayMm(paperInfo->showDisplayMm());
        label->setTypeName(paperInfo->typeName());
        // The background is applied only when it is present and not empty.
        if (paperInfo->backgroundColor() && !paperInfo->backgroundColor()->isEmpty())
            label->setPaperBackground(paperInfo->backgroundColor());
    }
    label->setIsCustomSize(!paperInfo);
}

void KVTabVC::createDefaultLabel()
{
    // No template, no sheet info and a null paper, so applyPaperInfo marks the label as a custom
    // size.
    createNewLabelBy(QStringLiteral("Custom Label"), QString(), WdConfigHelper::defaultLabelWidth(),
                     WdConfigHelper::defaultLabelHeight(), 0, 0, false, QString(), nullptr, nullptr);
}

void KVTabVC::showCloudTemplate()
{
    // When the window cannot be shown, a default label is made instead.
    if (!COLWindowHelper::col_showWindowByStoryboardName(QStringLiteral("SystemLabelWindowSB"),
                                                         QStringLiteral("SystemLabelWindowID")))
        createDefaultLabel();
}

void KVTabVC::showNewsKvl()
{
    // The New command takes the start page's road.
    m_startPage->newsAction();
}

void KVTabVC::dealnewsLabelVCCallBack()
{
    // QPointer turns the callbacks held by the start page into no-ops once the controller is gone.
    QPointer<KVTabVC> self(this);
    m_startPage->setCreateLabelCallBack(
        [self](const QString &name, const QString &sizeName, double w, double h, qint64 shape, qint64 gap,
               bool horizontal, const QString &fileName, const std::shared_ptr<WDMultiLineColumnInfo> &info,
               const std::shared_ptr<KVPaperInfo> &paper) {
            if (self)
                self->createNewLabelBy(name, sizeName, w, h, shape, gap, horizontal, fileName, info, paper);
        });
    m_startPage->setOpenFilePathCallBack([self](const QString &path) {
        if (self)
            self->openDocument(path);
    });
    m_startPage->setImportPdfCallBack([] {
        COLWindowHelper::col_showWindowByStoryboardName(PDFStyleVC::kWindowName, PDFStyleVC::kWindowName);
    });
    // The tile was made before the window was registered.
    m_startPage->setUpHidenImportBtn();
    m_startPage->setOpenPanelCallBack([self] {
        if (self)
            self->openFilePanel();
    });
    m_startPage->setDragKvlCallBack([self](const QString &path) {
        // A dropped document is remembered like a saved one.
        if (!self)
            return;
        // For a base name that is already open, openDocument only selects its tab, and the file is
        // recorded on whatever page is current afterwards.
        if (self->m_fileNames.contains(self->baseNameOf(path))) {
            self->openDocument(path);
            if (self->m_currentHomeVC)
                self->m_currentHomeVC->recordOpenedFile(path);
            return;
        }
        // For a new tab, the file is recorded through opened. For a background read, that runs
        // only once the tab exists.
        self->openDocument(path, false, [path](HomePageVC *page) { page->recordOpenedFile(path); });
    });
}

void KVTabVC::setUpHomeVCCallBack(HomePageVC *page)
{
    autoShowNewbieGuide();
    m_currentHomeVC = page;
    QPointer<KVTabVC> self(this);
    page->setNewsFileCallBack([self] {
        if (self)
            self->showNewsKvl();
    });
    page->setChangeFileNameCallBack([self](const QString &n) {
        if (!self || !self->m_currentHomeVC)
            return;
        // The page's position gives its tab number, so the list entry and the bar item change
        // together.
        const int tab = int(self->m_pages.indexOf(self->m_currentHomeVC.data())) + 1;
        const QString newName = self->baseNameOf(n);
        if (tab >= 1 && tab <= self->m_fileNames.size())
            self->m_fileNames[tab - 1] = newName;
        self->m_tabBar->changeItemName(newName, tab);
    });
    page->setChangePanelNameCallBack([self](const QString &s) {
        if (!self)
            return;
        const QString name = self->baseNameOf(s);
        // A name chosen in a save panel but not open yet is reserved so that checkFileName will
        // not give it to a new label.
        if (!self->m_fileNames.contains(name))
            self->m_reserved.insert(name);
    });
    page->setOpenCallBack([self] {
        if (self)
            self->openFilePanel();
    });
}

void KVTabVC::autoShowNewbieGuide()
{
    // m_guidePending prevents a second timer while one is waiting.
    if (UserDefaults::standard().objectForKey(QStringLiteral("WdNewbieGuideToken")).isValid() || m_guidePending)
        return;
    // The editor's guide comes a second after a page is handed over, when
    // the user has not started working on it meanwhile; otherwise it waits
    // for a later hand-over. It is recorded as run once it was shown.
    m_guidePending = true;
    // The input count is taken now so the delayed check can tell whether the user pressed anything
    // during the second.
    const quint64 since = UserInputWatch::shared().presses();
    QPointer<KVTabVC> self(this);
    AppDelay::after(1000, this, [self, since] {
        if (!self)
            return;
        self->m_guidePending = false;
        // Nothing is shown on the start tab, without a page, or after user input. The token stays
        // unset, so a later hand-over tries again.
        if (self->m_isNewsPage || !self->m_currentHomeVC || !UserInputWatch::shared().isQuietSince(since))
            return;
        if (self->m_designTips)
            self->m_designTips();
        UserDefaults::standard().setObject(1, QStringLiteral("WdNewbieGuideToken"));
    });
}

bool KVTabVC::openDocument(const QString &path, bool isTemplate, std::function<void(HomePageVC *)> opened,
                           OpenFailed failed)
{
    const QString name = baseNameOf(path);
    // Documents are matched by base name: a file with the same base name in another folder only
    // selects the tab already open.
    const int open = int(m_fileNames.indexOf(name));
    if (open >= 0) {
        m_tabBar->selectedByIndex(open + 1);
        return true;
    }
    // A file whose reading is already running reports success without a second read.
    if (m_opening.contains(name))
        return true;
    const QFileInfo info(path);
    // Files over 2 × 1024 × 1024 = 2,097,152 bytes are read in the background; paths that are not
    // regular files fall through to the direct load.
    if (info.isFile() && info.size() > kBackgroundOpenBytes) {
        openInBackground(path, isTemplate, std::move(opened), std::move(failed));
        return true;
    }
    // Read first: a file that cannot be read leaves no tab behind.
    auto *page = new HomePageVC;
    page->setOpenFailed(failed);
    if (!page->loadLabelFromDocumentPath(path, isTemplate)) {
        delete page;
        // On failure, MenuHelper gets the current page's label back, unless the start tab is
        // showing.
        if (m_currentHomeVC && !m_isNewsPage)
            MenuHelper::shared().setEditLabel(m_currentHomeVC->editLabel());
        return false;
    }
    addOpenedPage(page, name);
    if (opened)
        opened(page);
    return true;
}

void KVTabVC::openInBackground(const QString &path, bool isTemplate, std::function<void(HomePageVC *)> opened,
                               OpenFailed failed)
{
    const QString name = baseNameOf(path);
    // The name stays in m_opening until the main-thread completion removes it, which is what makes
    // openDocument skip repeats.
    m_opening.insert(name);
    QPointer<WdLoadingView> panel(new WdLoadingView);
    panel->showinView(window());
    // Progress is written only while the panel is still alive, since it can be dismissed first.
    const auto showProgress = [panel](int percent) {
        if (panel && panel->textLabel())
            panel->textLabel()->setText(DzLanguage::stringForKey(QStringLiteral("正在打开标签… %1%")).arg(percent));
    };
    showProgress(0);
    QPointer<KVTabVC> self(this);
    // Cancel, Escape, the window going or the program quitting end the reading.
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    const auto stop = [cancel] { cancel->store(true); };
    panel->setCancelAction(stop);
    QPointer<QObject> watch(new QObject(this));
    connect(watch, &QObject::destroyed, stop);
    connect(qApp, &QCoreApplication::aboutToQuit, watch, stop);
    // Reading and parsing need no label object: elsewhere. The elements are
    // made here, where the label lives.
    HandOver::startInPool([self, panel, showProgress, path, name, isTemplate, opened, failed, cancel, watch] {
        // Parsing runs on the pool thread. Progress updates are posted to the main queue, and the
        // parser gets the cancel flag.
        auto parsed = std::make_shared<LabelFileReader::ParsedFile>(LabelFileReader::parseFile(path, [showProgress](int percent) {
            MainQueue::async([showProgress, percent] { showProgress(percent); });
        }, cancel.get()));
        HandOver::sent(parsed.get());
        MainQueue::async([self, panel, parsed, path, name, isTemplate, opened, failed, cancel, watch] {
            HandOver::received(parsed.get());
            // A cancelled reading ends without a word, also when it had
            // finished before the cancel came.
            const bool cancelled = parsed->cancelled || cancel->load();
            delete watch.data();
            if (panel)
                panel->dismiss();
            if (!self)
                return;
            // The name is cleared before the early returns, so a cancelled or failed file can be
            // opened again.
            self->m_opening.remove(name);
            // If a tab with that name appeared while the file was being read, the parsed result is
            // dropped.
            if (cancelled || self->m_fileNames.contains(name))
                return;
            QString reason;
            // The label is built here on the main thread from the parsed data; reason tells the
            // page why that failed.
            std::unique_ptr<WdLabel> label = LabelFileReader::labelWithParsed(*parsed, &reason);
            auto *page = new HomePageVC;
            page->setOpenFailed(failed);
            if (!page->takeOpenedLabel(path, std::move(label), reason, isTemplate)) {
                delete page;
                if (self->m_currentHomeVC && !self->m_isNewsPage)
                    MenuHelper::shared().setEditLabel(self->m_currentHomeVC->editLabel());
                return;
            }
            self->addOpenedPage(page, name);
            if (opened)
                opened(page);
        });
    });
}

// Works like addPage but takes a page that already holds its label, renames that label to the base
// name and selects the new last tab.
void KVTabVC::addOpenedPage(HomePageVC *page, const QString &name)
{
    m_fileNames << name;
    m_tabBar->addObj(name);
    m_pages << page;
    m_stack->addWidget(page);
    if (WdLabel *label = page->editLabel())
        label->setFileName(name);
    m_tabBar->selectedByIndex(int(m_tabBar->tabbarItems().size()) - 1);
}

void KVTabVC::removePage(int tab)
{
    HomePageVC *page = pageAt(tab);
    if (!page)
        return;
    // The tab really closes: its display name goes unless it is a recent label.
    if (WdLabel *label = page->editLabel())
        delChanegNamebyFilePath(label->fileName());
    page->deactivate();
    // MenuHelper is cleared if it still points at this label, before the page is scheduled for
    // deletion.
    if (MenuHelper::shared().editLabel() == page->editLabel())
        MenuHelper::shared().setEditLabel(nullptr);
    // The page is removed from both lists at the same index, keeping them aligned with the bar and
    // the stack.
    m_pages.removeAt(tab - 1);
    m_fileNames.removeAt(tab - 1);
    m_stack->removeWidget(page);
    if (m_currentHomeVC == page)
        m_currentHomeVC = nullptr;
    // deleteLater is used because closeTab runs this from inside the page's own checkLabelNeedSave
    // completion.
    page->deleteLater();
    // The bar is told last, after the lists and the stack no longer hold the page.
    m_tabBar->makeSureCloseItem(tab);
}

bool KVTabVC::closeTab(int tab)
{
    HomePageVC *page = pageAt(tab);
    if (!page)
        return false;
    // The result is true only when the save check completes before checkLabelNeedSave returns. A
    // completion that comes later still closes the tab, even though false was already returned.
    auto closed = std::make_shared<bool>(false);
    QPointer<KVTabVC> self(this);
    QPointer<HomePageVC> closing(page);
    page->checkLabelNeedSave(
        [closed, self, closing] {
            *closed = true;
            // The page may have moved while a save was running.
            if (self && closing)
                self->removePage(int(self->m_pages.indexOf(closing.data())) + 1);
        },
        displayNameOf(tab));
    return *closed;
}
