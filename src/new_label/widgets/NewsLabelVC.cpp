/*
 * Builds the start page's tiles, the recent-label grid with its management buttons and the drop
 * area, then wires each of them to the starter's hooks or to the blocks the host sets. Recent
 * records sit in an optional list that dataArr builds from the stored paths only when none is
 * held. showEvent drops a list whose size no longer matches the stored paths and starts a readable
 * check. Each check carries a run number, so only the newest check's result replaces the list,
 * reloads the grid and emits recentListChecked. Management mode collects ticked records and
 * removes only their stored entries.
 */
#include "new_label/widgets/NewsLabelVC.h"

#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "context/WdConfigHelper.h"
#include "new_label/NewLabelStarter.h"
#include "new_label/widgets/RecentUseItem.h"
#include "new_label/widgets/RecentlyUsedView.h"
#include "new_label/widgets/StartPageTheme.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "printer/Product.h"
#include "ui/COLUIHelper.h"
#include "ui/COLWindowHelper.h"
#include "ui/IndexPageButton.h"
#include "ui/LoadingIndicator.h"
#include "ui/PreNextBtn.h"
#include "ui/SLDragView.h"
#include "ui/Theme.h"
#include "ui/UsageTag.h"

#include <QLabel>
#include <QPointer>
#include <QUrl>
#include <QtMath>

namespace {

// Default font with a whole-pixel size; 13.5 rounds to 14.
QFont newLabelSystemFont(qreal pixels)
{
    QFont f;
    f.setPixelSize(qRound(pixels));
    return f;
}

// Rounded up so the text is not clipped: an advance of 52.1 px gives 53.
int textWidth(const QFont &font, const QString &text)
{
    return qCeil(QFontMetricsF(font).horizontalAdvance(text));
}

} // namespace

NewsLabelVC::NewsLabelVC(QWidget *parent)
    : QWidget(parent)
    , m_drag(new SLDragView(this))
    , m_starter(new NewLabelStarter(this))
{
    setObjectName(QStringLiteral("NewsLabelVC"));
    m_drag->setObjectName(QStringLiteral("dragView"));
    // When this notification arrives, the template and import tiles are set again for the
    // connected printer.
    NotificationCenter::shared().addObserver(this, QStringLiteral("SLChange5ZL527Connect"),
                                             [this](const Notification &) { change5ZL527Printer(); });

    // Once per installation the stored list is emptied.
    UserDefaults &defaults = UserDefaults::standard();
    // The key is absent only until the marker below is stored, so this cleanup runs once and later
    // constructions skip it.
    if (!defaults.objectForKey(QStringLiteral("kRemoveWrongData")).isValid()) {
        for (const RecentLabels::Record &r : RecentLabels::build(RecentLabels::storedPaths(), false))
            MenuHelper::shared().removeLabelPath(r->labelPath);
        // This holds an empty list rather than none, so dataArr does not rebuild it until
        // showEvent finds its size differs from the stored paths.
        m_data = QList<RecentLabels::Record>{};
        defaults.setObject(QStringLiteral("yes"), QStringLiteral("kRemoveWrongData"));
    }

    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Theme::ToolBar);
    setPalette(pal);

    m_newBtn = createBtnWithTitle(QStringLiteral("新建"), "newsButton");
    m_openBtn = createBtnWithTitle(QStringLiteral("打开"), "openButton");
    m_importBtn = createBtnWithTitle(QStringLiteral("导入PDF"), "importButton");
    m_templateBtn = createBtnWithTitle(QStringLiteral("模板"), "templateButton");
    connect(m_newBtn, &QPushButton::clicked, this, &NewsLabelVC::newsAction);
    connect(m_openBtn, &QPushButton::clicked, this, &NewsLabelVC::openAction);
    connect(m_importBtn, &QPushButton::clicked, this, &NewsLabelVC::importAction);
    connect(m_templateBtn, &QPushButton::clicked, this, &NewsLabelVC::systemLabelAction);
    const QFont tileFont = m_newBtn->font();
    // All tiles share one width: the wider of the two localized texts plus 33 px, so texts of 60
    // and 40 px give 93.
    m_tileWidth = std::max(textWidth(tileFont, DzLanguage::stringForKey("导入PDF")), textWidth(tileFont, DzLanguage::stringForKey("模板"))) + 33;
    UsageTag::attach(m_newBtn, 103);
    UsageTag::attach(m_openBtn, 104);
    UsageTag::attach(m_importBtn, 333);

    m_title = new QLabel(DzLanguage::stringForKey("欢迎使用\u00A0Tabrino"), m_drag);
    m_title->setObjectName(QStringLiteral("titleLabel"));
    m_title->setFont(newLabelSystemFont(24));
    m_title->setAlignment(Qt::AlignCenter);
    m_subtitle = new QLabel(DzLanguage::stringForKey("最近使用项"), m_drag);
    m_subtitle->setObjectName(QStringLiteral("subtitleLabel"));
    m_subtitle->setFont(newLabelSystemFont(18));
    for (QLabel *l : {m_title, m_subtitle}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Theme::Text);
        l->setPalette(p);
    }

    m_grid = new RecentlyUsedView(m_drag);
    m_grid->setObjectName(QStringLiteral("groupCollectionView"));
    m_grid->hide();
    // Keeps m_del in step with the tick state of each record, without duplicates.
    m_grid->item()->setSelectedItemCallBack([this](const RecentLabels::Record &r) {
        if (r->isSelected) {
            if (!m_del.contains(r))
                m_del << r;
        } else {
            m_del.removeAll(r);
        }
    });
    // A click and an open request both go to openRecentAt, which ignores them in management mode.
    connect(m_grid->collectionView(), &QAbstractItemView::clicked, this,
            [this](const QModelIndex &index) { openRecentAt(index.row()); });
    connect(m_grid->collectionView(), &RecentGridListView::openRequested, this,
            [this](const QModelIndex &index) { openRecentAt(index.row()); });
    // Ticking works only in management mode and only on a row that has a record; the viewport is
    // repainted to show the new tick.
    connect(m_grid->collectionView(), &RecentGridListView::tickRequested, this, [this](const QModelIndex &index) {
        const RecentLabels::Record r = m_grid->listModel()->recordAt(index.row());
        if (m_managing && r) {
            m_grid->item()->checkBoxAction(r);
            m_grid->collectionView()->viewport()->update();
        }
    });

    // The guarded pointer lets callbacks held by longer-lived objects check that the page still
    // exists before touching it.
    QPointer<NewsLabelVC> self(this);
    // Drops are passed on only while the page lives and the host has set its block.
    m_drag->setDragKvlCallBack([self](const QString &path) {
        if (self && self->m_dragKvl)
            self->m_dragKvl(path);
    });

    m_manageBtn = createManagementButton(QStringLiteral("管理"), "manageButton");
    m_cancelBtn = createManagementButton(QStringLiteral("取消"), "cancelButton");
    m_delBtn = createManagementButton(QStringLiteral("删除"), "deleteButton");
    m_delBtn->setHasEnableColor(true);
    m_delBtn->setEnable(true);
    m_delBtn->setLayerBackground(StartPageTheme::DeleteButton.color());
    connect(m_manageBtn, &SLImageView::clicked, this, &NewsLabelVC::mnagementAction);
    connect(m_cancelBtn, &SLImageView::clicked, this, &NewsLabelVC::cancleAction);
    connect(m_delBtn, &SLImageView::clicked, this, &NewsLabelVC::delAction);
    m_cancelBtn->hide();
    m_delBtn->hide();

    // The starter reaches back into the page only through these hooks, and each one checks the
    // page first.
    NewLabelStarter::Hooks hooks;
    hooks.showCloudTemplate = [self] {
        if (self)
            self->showCloudTemplate();
    };
    hooks.openWizard = [self] {
        if (self)
            self->openWizard();
    };
    hooks.alert = [self](const QString &title, const QString &message, const QString &button) {
        // With the page gone, the alert is shown for a null window instead of being skipped.
        COLUIHelper::col_showAlertForWindow(self ? self->window() : nullptr, title, message, button);
    };
    hooks.ask = [self](const QString &message, const QStringList &buttons) {
        return COLUIHelper::col_askForWindow(self ? self->window() : nullptr, QString(), message, buttons);
    };
    // Loading is shown for the page's window and dismissed globally, without a window.
    hooks.loading = [self](bool shown) {
        if (shown)
            Window::showLoadingWithWindow(self ? self->window() : nullptr);
        else
            Window::disMissLoading();
    };
    hooks.newTileEnabled = [self](bool enabled) {
        if (self)
            self->setNewTileEnabled(enabled);
    };
    m_starter->setHooks(std::move(hooks));

    // The tiles' visibility is set before the first layout, so a hidden import tile leaves no gap.
    setUpHidenSystemLabel();
    setUpHidenImportBtn();
    updateManageButton();
    layoutPage();
}

NewsLabelVC::~NewsLabelVC() = default;

IndexPageButton *NewsLabelVC::createBtnWithTitle(const QString &key, const char *name)
{
    auto *b = new IndexPageButton(m_drag);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(DzLanguage::stringForKey(key));
    b->setFont(newLabelSystemFont(13.5));
    b->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: 1.5px solid %1;"
                                    " border-radius: 15px; padding: 0 6px; }"
                                    " QPushButton:focus { border-color: %2; }"
                                    " QPushButton:pressed { background: %3; }"
                                    " QPushButton:disabled { background: %4; border-color: %4; }")
                         .arg(Theme::Text.name(), Theme::Primary.name(), Theme::RowHover.name(),
                              Theme::Disabled.name()));
    return b;
}

PreNextBtn *NewsLabelVC::createManagementButton(const QString &key, const char *name)
{
    auto *b = new PreNextBtn(m_drag);
    b->setObjectName(QString::fromLatin1(name));
    b->setTitle(DzLanguage::stringForKey(key));
    b->setEnable(true);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

void NewsLabelVC::setCreateLabelCallBack(CreateLabelCallBack block)
{
    // The starter keeps one copy of the block.
    m_starter->setCreateLabelCallBack(block);
    // The wizard and the picker, opened by name, hand their label to the same block.
    NewLabelStarter::windowCreateLabelCallBack() = std::move(block);
}

const CreateLabelCallBack &NewsLabelVC::createLabelCallBack() const
{
    return m_starter->createLabelCallBack();
}

void NewsLabelVC::layoutPage()
{
    // Returns until the delete button exists, so layout requests during construction do nothing.
    if (!m_delBtn)
        return;
    m_drag->setGeometry(rect());
    const int w = width(), h = height();
    IndexPageButton *tiles[] = {m_newBtn, m_openBtn, m_importBtn, m_templateBtn};
    const bool importShown = !m_importBtn->isHidden();
    // Tiles stack every 48 px from y 48, and a hidden import tile takes no slot: Templates sits at
    // 192 with it and at 144 without it.
    int top = 48;
    for (IndexPageButton *t : tiles) {
        if (t == m_importBtn && !importShown)
            continue;
        t->setGeometry(24, top, m_tileWidth, 30);
        top += 48;
    }
    m_title->adjustSize();
    m_title->move((w - m_title->width()) / 2, 48);
    m_subtitle->adjustSize();
    m_subtitle->move(240, 120);
    const QFont f = m_manageBtn->textF()->font();
    // Manage, Cancel and Delete share one width, the wider of Manage's and Delete's titles plus
    // 26. Cancel takes Manage's place because only one of them shows. Delete sits 12 px to its
    // left: with w 1000 and bw 60, Cancel is at 886 and Delete at 814.
    const int bw = std::max(textWidth(f, m_manageBtn->title()), textWidth(f, m_delBtn->title())) + 26;
    const int cancelX = w - 54 - bw;
    m_manageBtn->setGeometry(cancelX, 120, bw, 24);
    m_cancelBtn->setGeometry(cancelX, 120, bw, 24);
    m_delBtn->setGeometry(cancelX - 12 - bw, 120, bw, 24);
    // The grid fills the page from (240, 156), leaving 300 px of width and about 250 px of height,
    // with both clamped at 0; a height of 700 gives 449.
    m_grid->setGeometry(240, 156, std::max(0, w - 300), std::max(0, qFloor(h - 250.5)));
}

void NewsLabelVC::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutPage();
}

void NewsLabelVC::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A list that no longer matches the stored paths is built again.
    if (m_data && m_data->size() != RecentLabels::storedPaths().size())
        m_data.reset();
    // Any loading indicator left over is dismissed, then the list is laid out and checked again.
    Window::disMissLoading();
    layoutPage();
    checkFileIsRemove();
}

const QList<RecentLabels::Record> &NewsLabelVC::dataArr()
{
    // Records are built in the current mode, so records made during management already show as
    // being managed.
    if (!m_data)
        m_data = RecentLabels::build(RecentLabels::storedPaths(), m_managing);
    updateManageButton();
    return *m_data;
}

void NewsLabelVC::updateManageButton()
{
    // The Manage button is touched only outside management mode. It reads the held list when there
    // is one, otherwise the count of stored paths, so no list is built here.
    if (!m_managing)
        m_manageBtn->setVisible(m_data ? !m_data->isEmpty() : !RecentLabels::storedPaths().isEmpty());
}

void NewsLabelVC::reloadGrid()
{
    m_grid->listModel()->setRecords(dataArr());
}

void NewsLabelVC::checkFileIsRemove()
{
    // A copy is taken so the check works on the records as they were when it started.
    const QList<RecentLabels::Record> records = dataArr();
    // An empty list starts no check, so m_checking and the grid's visibility stay as they were.
    if (records.isEmpty())
        return;
    QStringList paths;
    paths.reserve(records.size());
    for (const RecentLabels::Record &r : records)
        paths << r->labelPath;
    // Each call bumps the run number, and callbacks of an earlier run see a mismatch and drop
    // their result; this happens, for example, when a delete starts a new check mid-way.
    const quint64 run = ++m_checkRun;
    m_checking = true;
    QPointer<NewsLabelVC> self(this);
    RecentLabels::checkReadable(paths, this, [self, run, records](const QSet<QString> &unreadable) {
        if (!self || run != self->m_checkRun)
            return;
        // The check leaves the stored list alone: unreadable files only leave the grid.
        QList<RecentLabels::Record> kept;
        for (const RecentLabels::Record &r : records)
            if (!unreadable.contains(r->labelPath))
                kept << r;
        // The kept records are sorted before being shown.
        const QList<RecentLabels::Record> shown = RecentLabels::sortArray(kept);
        // The list is swapped in only when loadCovers calls back, after the page and run are
        // checked once more.
        RecentLabels::loadCovers(shown, self->m_grid->coverPixels(), self, [self, run, shown] {
            if (!self || run != self->m_checkRun)
                return;
            self->m_data = shown;
            self->m_checking = false;
            self->reloadGrid();
            self->m_grid->show();
            emit self->recentListChecked();
        });
    });
}

void NewsLabelVC::removeRecord(const RecentLabels::Record &record)
{
    // Only the held list and the delete list change; callers remove the stored path themselves.
    if (m_data)
        m_data->removeAll(record);
    m_del.removeAll(record);
    reloadGrid();
}

void NewsLabelVC::openRecentAt(int row)
{
    // In management mode rows only tick, and a row without a record is ignored.
    if (m_managing)
        return;
    const RecentLabels::Record record = m_grid->listModel()->recordAt(row);
    if (!record)
        return;
    const QString path = record->labelPath;
    const QUrl url = QUrl::fromLocalFile(path);
    QPointer<NewsLabelVC> self(this);
    // `this` is captured next to self but is used only after self proves the page still exists.
    MenuHelper::shared().getMarkBookWithScopedURL(url, [this, self, path, record](const std::optional<QUrl> &resolved) {
        if (!self)
            return;
        // Success only when the bookmark resolves to the same local path. Anything else counts as
        // deleted or moved: the stored path is removed, an alert is shown and the record leaves
        // the grid.
        if (resolved && resolved->toLocalFile() == path) {
            // Read once to know it is a label; the tab controller opens it itself.
            const bool readable = WdLabel::initWithPath(path) != nullptr;
            if (readable) {
                if (m_openFilePath)
                    m_openFilePath(path);
            } else {
                // An unreadable label gets an alert and loses its stored path and its record, just
                // like a moved one.
                COLUIHelper::col_showAlertForWindow(window(), DzLanguage::stringForKey("打开失败"), DzLanguage::stringForKey("文件已经损坏"), DzLanguage::stringForKey("确定"));
                MenuHelper::shared().removeLabelPath(path);
                removeRecord(record);
            }
            // Access to the resolved URL is stopped on both paths that used it.
            MenuHelper::shared().stopGetbookmark(*resolved);
            return;
        }
        MenuHelper::shared().removeLabelPath(path);
        COLUIHelper::col_showAlertForWindow(window(), DzLanguage::stringForKey("打开失败"), DzLanguage::stringForKey("文件已经被删除或者移动到其他文件夹"),
                                            DzLanguage::stringForKey("确定"));
        removeRecord(record);
    });
}

void NewsLabelVC::mnagementAction()
{
    m_cancelBtn->show();
    m_delBtn->show();
    m_manageBtn->hide();
    // Every held record is flagged so the grid draws its tick box.
    m_managing = true;
    for (const RecentLabels::Record &r : dataArr())
        r->inMnagementStatus = true;
    reloadGrid();
}

void NewsLabelVC::cancleAction()
{
    m_cancelBtn->hide();
    m_delBtn->hide();
    m_manageBtn->show();
    m_managing = false;
    // Leaving management mode clears every record's tick and flag, along with the delete list, so
    // nothing stays queued.
    for (const RecentLabels::Record &r : dataArr()) {
        r->isSelected = false;
        r->inMnagementStatus = false;
    }
    m_del.clear();
    reloadGrid();
}

void NewsLabelVC::delAction()
{
    // With nothing ticked, Delete does nothing.
    if (m_del.isEmpty())
        return;
    // Only entries of the list go; the files stay where they are.
    for (const RecentLabels::Record &r : std::as_const(m_del)) {
        WdConfigHelper::removeLabelPath(r->labelPath);
        if (m_data)
            m_data->removeAll(r);
    }
    m_del.clear();
    // When no stored paths are left, an empty list is held and management mode ends, which reloads
    // the grid.
    if (RecentLabels::storedPaths().isEmpty()) {
        m_data = QList<RecentLabels::Record>{};
        cancleAction();
        return;
    }
    // The grid keeps its order while the stored list is checked again.
    reloadGrid();
    // The rebuild runs with m_managing still true, so the new records keep their tick boxes. The
    // grid changes again only when the check finishes.
    m_data = RecentLabels::build(RecentLabels::storedPaths(), m_managing);
    checkFileIsRemove();
}

void NewsLabelVC::setNewTileEnabled(bool enabled)
{
    m_newBtn->setEnabled(enabled);
}

void NewsLabelVC::defaultLabel()
{
    // Nothing happens while no create block is set. Otherwise the label takes the preferred width
    // and height, and every other argument is zero, empty, false or null.
    if (const CreateLabelCallBack &create = createLabelCallBack())
        create(QStringLiteral("Custom Label"), QString(), WdConfigHelper::defaultLabelWidth(),
               WdConfigHelper::defaultLabelHeight(), 0, 0, false, QString(), nullptr, nullptr);
}

void NewsLabelVC::openWizard()
{
    // Until the wizard is there, New makes a label of the preferred size.
    if (!COLWindowHelper::col_showWindowByStoryboardName(QStringLiteral("NewsGuide"), QStringLiteral("NewsGuide")))
        defaultLabel();
}

void NewsLabelVC::showCloudTemplate()
{
    if (!COLWindowHelper::col_showWindowByStoryboardName(QStringLiteral("SystemLabelWindowSB"),
                                                         QStringLiteral("SystemLabelWindowID")))
        defaultLabel();
}

void NewsLabelVC::newsAction()
{
    m_starter->newsAction();
}

void NewsLabelVC::openAction()
{
    if (m_openPanel)
        m_openPanel();
}

void NewsLabelVC::importAction()
{
    // A disabled tile or a failed starter check stops the import. The host's block is used first,
    // and the window is opened by name only without it.
    if (!m_importBtn->isEnabled() || !m_starter->passes557Check())
        return;
    if (m_importPdf)
        m_importPdf();
    else
        COLWindowHelper::col_showWindowByStoryboardName(kPdfImportWindow, kPdfImportWindow);
}

void NewsLabelVC::systemLabelAction()
{
    // Templates passes the same starter check before the picker or the fallback label.
    if (m_starter->passes557Check())
        showCloudTemplate();
}

void NewsLabelVC::setUpHidenSystemLabel()
{
    // Hidden while the starter holds a remembered template model; change5ZL527Printer can show it
    // again.
    if (NewLabelStarter::rememberedTemplateModel())
        m_templateBtn->hide();
}

void NewsLabelVC::change5ZL527Printer()
{
    const std::shared_ptr<Product> printer = MenuHelper::shared().connectDevice();
    // The name is empty when no printer is connected or it has no product name.
    const QString name = printer ? printer->productName().value_or(QString()) : QString();
    m_templateBtn->setVisible(!NewLabelStarter::isTemplateModel(name));
    setUpHidenImportBtn();
}

void NewsLabelVC::setUpHidenImportBtn()
{
    const std::shared_ptr<Product> printer = MenuHelper::shared().connectDevice();
    // Visibility follows the connected printer, which may be null here.
    m_importBtn->setVisible(!NewLabelStarter::hidesImportPdf(printer.get()));
    // The tile opens the PDF import window: enabled only while it exists.
    m_importBtn->setEnabled(COLWindowHelper::hasWindow(kPdfImportWindow, kPdfImportWindow));
    // Laid out again so the remaining tiles close up around a hidden import tile.
    layoutPage();
}
