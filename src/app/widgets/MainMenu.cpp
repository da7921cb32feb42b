/*
 * Builds the window's menu bar (File, Edit, View and Help, plus four submenus) and makes one
 * QAction per MainMenu::Item from the kItems table, wiring each to a command method or a delegate
 * call. Enablement and check marks come from validateMenuItems. It runs when any menu opens and
 * before Ctrl, Delete or F1 keys reach the shortcuts. Otherwise it runs once, queued by
 * scheduleValidation, after tab, selection, device, focus or clipboard changes and after the
 * current page's Save, Undo or Redo buttons change. Commands find the current page and label
 * through tabs(), and edit commands go to a focused text field before the canvas.
 */
#include "app/widgets/MainMenu.h"

#include "util/DzLanguage.h"
#include "app/widgets/AppDelegate.h"
#include "app/widgets/KVTabVC.h"
#include "app/widgets/MainWindow.h"
#include "canvas/CanvasCommands.h"
#include "canvas/widgets/WdLabelEditor.h"
#include "cloud/TemplateNetWorkTool.h"
#include "context/MenuHelper.h"
#include "document/DzUndo.h"
#include "label/WdLabel.h"
#include "document/WdRectObject.h"
#include "document_window/HomePageVC.h"
#include "document_window/topbar/SLTopBarView.h"
#include "platform/NotificationCenter.h"
#include "platform/NumberText.h"
#include "platform/SerialQueue.h"
#include "label/context/ZoomSteps.h"
#include "print/dispatch/PrintImageFiles.h"
#include "printer/Product.h"
#include "sheetlayout/SheetRowComposer.h"
#include "ui/COLUIHelper.h"
#include "ui/COLWindowHelper.h"
#include "ui/LoadingIndicator.h"
#include "ui/SLSavePanel.h"
#include "ui/UsageTag.h"

#include <QSet>
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QThreadPool>
#include <QUrl>

namespace {
// One row of kItems: outlet becomes the action's objectName, key is looked up through DzLanguage
// for its title, and tag is stored as the action's data and, when above zero, as its "tag"
// property.
struct ItemInfo {
    const char *outlet;
    const char *key;
    int tag;
};

// Outlet name, title key and tag of each item, in the order of MainMenu::Item.
const ItemInfo kItems[MainMenu::ItemCount] = {
    {"newsItem", "新建", 109},
    {"openItem", "打开", 110},
    {"saveItem", "保存", 111},
    {"saveAsItem", "另存为", 112},
    {"importPDFItem", "导入PDF", 113},
    {"exportItem", "导出", 114},
    {"Preferences", "首选项", 115},
    {"printItem", "打印", 116},
    {"ExitItem", "退出 Tabrino", 117},
    {"undoItem", "撤销", 118},
    {"redoItem", "恢复", 119},
    {"cutItem", "剪切", 120},
    {"copysItem", "复制", 121},
    {"pasteItem", "粘贴", 122},
    {"deleteObjectsItem", "删除对象", 123},
    {"selectAllItem", "全选", 124},
    {"ZoomInItem", "放大", 125},
    {"zoomOutItem", "缩小", 126},
    {"fitToDesignAreaItem", "适应设计区域", 127},
    {"percentageItem", "", 128},
    {"ShowRulersItem", "显示标尺", 129},
    {"ShowGuidesItem", "显示引导线", 130},
    {"inchesItem", "英制（英寸）", 131},
    {"mmItem", "公制（毫米）", 132},
    {"newsLabelItem", "新标签", 133},
    {"designLabelsItem", "设计标签", 134},
    {"userGuidesItem", "产品说明书", 135},
    {"feebackItem", "意见反馈", 136},
    {"aboutTabrinoItem", "关于\u00A0Tabrino", 138},
    {"usingTutorialItem", "教程视频", 0},
    {"importDataItem", "导入数据", 0},
    {"firmwareUpdateItem", "固件升级", 0},
};

// A translated title as menu text: a "&" in it is shown, not a mnemonic.
QString menuText(const QString &key)
{
    // The & is doubled because Qt reads a single & as a mnemonic marker, e.g. "A&B" becomes "A&&B"
    // and is shown as "A&B".
    QString text = DzLanguage::stringForKey(key);
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return text;
}

// A top-level title gets its first letter as the Alt mnemonic.
QString topTitle(const QString &key)
{
    // Trimmed first because some keys carry spaces (" 文件 "). Then & goes before the first ASCII
    // letter, e.g. "File" becomes "&File". A title with no ASCII letter, such as the untranslated
    // Chinese, gets no mnemonic. An escaped "&&" is skipped because & is not a letter.
    QString text = menuText(key).trimmed();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isLetter() && text.at(i).unicode() < 0x80) {
            text.insert(i, QLatin1Char('&'));
            break;
        }
    }
    return text;
}

// The printer whose product manual Help shows: the attached one, else the
// catalogue's first.
std::shared_ptr<Product> manualProduct()
{
    // A connected device wins even when the catalogue is empty.
    if (const std::shared_ptr<Product> &device = MenuHelper::shared().connectDevice())
        return device;
    const auto &products = TemplateNetWorkTool::shared().productsArray();
    // With no device and an empty catalogue there is no product, and so no manual.
    return products.isEmpty() ? nullptr : products.first();
}

QString manualPath()
{
    const std::shared_ptr<Product> product = manualProduct();
    // Empty when there is no product or it has no manual path. Callers treat empty as "no manual":
    // userGuidesItem is disabled and userGuideAction does nothing.
    return product ? product->productManualPath().value_or(QString()) : QString();
}

bool hasWindow(const char *storyboard, const char *id)
{
    // Used by validateMenuItem so that a command whose window cannot be shown is disabled.
    return COLWindowHelper::hasWindow(QString::fromLatin1(storyboard), QString::fromLatin1(id));
}

void showWindow(const char *storyboard, const char *id)
{
    // Until the window exists nothing happens.
    COLWindowHelper::col_showWindowByStoryboardName(QString::fromLatin1(storyboard), QString::fromLatin1(id));
}
} // namespace

QString MainMenu::titleKey(Item item)
{
    // Indexes kItems directly, so item must lie in 0..ItemCount-1. percentageItem yields an empty
    // key, which setUpMenuItem turns into "100%".
    return QString::fromUtf8(kItems[item].key);
}

int MainMenu::tag(Item item)
{
    // 0 for the last three items, which then get no "tag" property.
    return kItems[item].tag;
}

// Parented to the window, so the menu goes away with it.
MainMenu::MainMenu(MainWindow *window, AppDelegate *delegate)
    : QObject(window)
    , m_window(window)
    , m_delegate(delegate)
{
    setObjectName(QStringLiteral("MainMenu"));
    // build must come first: setUpMenuItem writes titles into the actions and submenus it creates.
    build();
    setUpMenuItem();

    // Rules follow the state they read, so shortcuts do too.
    if (KVTabVC *t = tabs())
        connect(t, &KVTabVC::selectedTabChanged, this, [this] {
            // A new tab means a new page whose save signal and top-bar buttons must be watched
            // instead of the old one's.
            followCurrentPage();
            scheduleValidation();
        });
    // Selection, label creation, tab index and device-list changes can each flip a rule. The
    // device lists feed the Import PDF rule.
    for (const char *name : {"DidRevicedSelectChildNotification", "SLDeselectAllChildrenNotic", "SLCreateLabelNotic",
                             "SelectedTabIndexNotic", "SLBLEAttachedDeviceListNotic", "SLAttachedDeviceListNotic"})
        NotificationCenter::shared().addObserver(this, QString::fromLatin1(name),
                                                 [this](const Notification &) { scheduleValidation(); });
    // Opening a menu takes focus. Remembering the last non-menu widget lets textFocus still find
    // the text field the user was typing in, so edit commands act on it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && !qobject_cast<QMenu *>(now) && !qobject_cast<QMenuBar *>(now))
            m_lastFocus = now;
        else if (!now && !QApplication::activePopupWidget())
            m_lastFocus = nullptr;
        // Focus decides whether cut, copy, paste and select all count a text field.
        scheduleValidation();
    });
    // Paste is enabled by what the clipboard holds, so a clipboard change re-evaluates it.
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &MainMenu::scheduleValidation);
    // Installed on the whole application so ShortcutOverride reaches eventFilter wherever the key
    // is pressed.
    qApp->installEventFilter(this);
    followCurrentPage();
    validateMenuItems();
}

MainMenu::~MainMenu()
{
    // Both the filter and the observers' lambdas refer to this object, so they are removed before
    // it goes.
    if (qApp)
        qApp->removeEventFilter(this);
    NotificationCenter::shared().removeObserver(this);
}

// Records the action under its Item so setUpMenuItem, validation and commands can reach it. NoRole
// stops Qt from moving items such as Preferences, Exit or About into the macOS application menu by
// their titles. A null command leaves the connection to the caller.
QAction *MainMenu::make(Item item, QMenu *menu, void (MainMenu::*command)())
{
    auto *a = new QAction(this);
    a->setObjectName(QString::fromLatin1(kItems[item].outlet));
    a->setMenuRole(QAction::NoRole);
    if (command)
        connect(a, &QAction::triggered, this, command);
    menu->addAction(a);
    m_actions[item] = a;
    return a;
}

void MainMenu::build()
{
    // Parented to the window even when setMenuBar is not reached below.
    m_menuBar = new QMenuBar(m_window);
    m_menuBar->setObjectName(QStringLiteral("mainMenuBar"));
    m_file = m_menuBar->addMenu(QString());
    m_file->setObjectName(QStringLiteral("FileMenu"));
    m_edit = m_menuBar->addMenu(QString());
    m_edit->setObjectName(QStringLiteral("EditMenu"));
    m_view = m_menuBar->addMenu(QString());
    m_view->setObjectName(QStringLiteral("CheckMenu"));
    m_help = m_menuBar->addMenu(QString());
    m_help->setObjectName(QStringLiteral("HelpMenu"));

    make(newsItem, m_file, &MainMenu::newsAction)->setShortcut(QKeySequence::New);
    make(openItem, m_file, &MainMenu::openAction)->setShortcut(QKeySequence::Open);
    m_file->addSeparator();
    make(saveItem, m_file, &MainMenu::saveAction)->setShortcut(QKeySequence::Save);
    // Save As, Export, Exit and the zoom keys have no standard QKeySequence, so their keys are
    // spelled out.
    make(saveAsItem, m_file, &MainMenu::saveAsAction)->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    m_file->addSeparator();
    make(importPDFItem, m_file, &MainMenu::importPdfAction);
    make(importDataItem, m_file, &MainMenu::importExcelAction);
    make(exportItem, m_file, &MainMenu::exportPdfAction)->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
    m_file->addSeparator();
    make(printItem, m_file, &MainMenu::printAction)->setShortcut(QKeySequence::Print);
    make(firmwareUpdateItem, m_file, &MainMenu::firmwareUpdateAction);
    m_file->addSeparator();
    make(ExitItem, m_file, nullptr)->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    connect(m_actions[ExitItem], &QAction::triggered, this, [this] {
        if (m_delegate)
            m_delegate->exitsAction();
    });

    make(undoItem, m_edit, &MainMenu::undoAction)->setShortcut(QKeySequence::Undo);
    // Redo answers to both common conventions.
    make(redoItem, m_edit, &MainMenu::redoAction)
        ->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    m_edit->addSeparator();
    make(cutItem, m_edit, &MainMenu::cutSelectedChildrenAction)->setShortcut(QKeySequence::Cut);
    make(copysItem, m_edit, &MainMenu::copySelectedChildrenAction)->setShortcut(QKeySequence::Copy);
    make(pasteItem, m_edit, &MainMenu::pasteSelectedChildrenAction)->setShortcut(QKeySequence::Paste);
    // Delete is also one of the keys that trigger a synchronous validation in eventFilter.
    make(deleteObjectsItem, m_edit, &MainMenu::deleteSelectedChildrenAction)->setShortcut(QKeySequence::Delete);
    m_edit->addSeparator();
    make(selectAllItem, m_edit, &MainMenu::selectedAllAction)->setShortcut(QKeySequence::SelectAll);
    m_edit->addSeparator();
    make(Preferences, m_edit, &MainMenu::preferencesAction)->setShortcut(QKeySequence(QStringLiteral("Ctrl+,")));

    // Ctrl+= is listed so zoom in works on keyboards where + needs Shift.
    make(ZoomInItem, m_view, &MainMenu::enLargeAction)
        ->setShortcuts({QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
    make(zoomOutItem, m_view, &MainMenu::reduceAction)->setShortcut(QKeySequence(QStringLiteral("Ctrl+-")));
    make(fitToDesignAreaItem, m_view, &MainMenu::autoResizeWH)->setShortcut(QKeySequence(QStringLiteral("Ctrl+0")));
    // This item's title is the fixed "100%" from setUpMenuItem.
    make(percentageItem, m_view, &MainMenu::trueSizeAction)->setShortcut(QKeySequence(QStringLiteral("Ctrl+1")));
    m_view->addSeparator();
    m_rulers = m_view->addMenu(QString());
    m_rulers->setObjectName(QStringLiteral("rulersAndGuidesItem"));
    make(ShowRulersItem, m_rulers, &MainMenu::displayIndictor)->setCheckable(true);
    make(ShowGuidesItem, m_rulers, &MainMenu::displayGuideLine)->setCheckable(true);
    m_units = m_view->addMenu(QString());
    m_units->setObjectName(QStringLiteral("unitsOfMeasureItem"));
    make(inchesItem, m_units, &MainMenu::inchUnitAction)->setCheckable(true);
    make(mmItem, m_units, &MainMenu::mmUnitAction)->setCheckable(true);
    // A QActionGroup is exclusive by default, so checking one unit unchecks the other.
    // reloadViewItem still sets both marks from MenuHelper.
    auto *unitGroup = new QActionGroup(this);
    unitGroup->addAction(m_actions[inchesItem]);
    unitGroup->addAction(m_actions[mmItem]);

    m_helpContents = m_help->addMenu(QString());
    m_helpContents->setObjectName(QStringLiteral("helpContentsItem"));
    make(userGuidesItem, m_helpContents, &MainMenu::userGuideAction)->setShortcut(QKeySequence::HelpContents);
    make(usingTutorialItem, m_helpContents, &MainMenu::usingTheTutorialUsing);
    m_tips = m_help->addMenu(QString());
    m_tips->setObjectName(QStringLiteral("quickTipsItem"));
    make(newsLabelItem, m_tips, nullptr);
    connect(m_actions[newsLabelItem], &QAction::triggered, this, [this] {
        if (m_delegate)
            m_delegate->newsTipsAction();
    });
    make(designLabelsItem, m_tips, nullptr);
    connect(m_actions[designLabelsItem], &QAction::triggered, this, [this] {
        if (m_delegate)
            m_delegate->designLabelTips();
    });
    make(feebackItem, m_help, &MainMenu::feebackAction);
    m_help->addSeparator();
    make(aboutTabrinoItem, m_help, &MainMenu::aboutTabrino);

    // Opening a menu records its usage event (Help records none) and
    // brings every rule up to date.
    const std::pair<QMenu *, int> opened[] = {{m_file, 105}, {m_edit, 106}, {m_view, 107}, {m_help, 0}};
    for (const auto &[menu, event] : opened) {
        // The init-capture copies the structured binding, which C++17 lambdas cannot capture
        // directly.
        connect(menu, &QMenu::aboutToShow, this, [this, event = event] {
            if (event)
                UsageTag::record(event);
            validateMenuItems();
        });
    }
    // Submenus open without their parent's aboutToShow firing again, so they validate for
    // themselves.
    for (QMenu *sub : {m_rulers, m_units, m_helpContents, m_tips})
        connect(sub, &QMenu::aboutToShow, this, &MainMenu::validateMenuItems);

    if (m_window) {
        m_window->setMenuBar(m_menuBar);
        // Shortcuts work wherever the focus is in the window.
        for (QAction *a : m_actions)
            m_window->addAction(a);
    }
}

void MainMenu::setUpMenuItem()
{
    // Translation keys for the top titles, passed through topTitle for the mnemonic.
    m_file->setTitle(topTitle(QStringLiteral(" 文件 ")));
    m_edit->setTitle(topTitle(QStringLiteral(" 编辑 ")));
    m_view->setTitle(topTitle(QStringLiteral("查看")));
    m_help->setTitle(topTitle(QStringLiteral(" 帮助 ")));
    m_rulers->setTitle(menuText(QStringLiteral("标尺和引导线")));
    m_units->setTitle(menuText(QStringLiteral("度量单位")));
    m_helpContents->setTitle(menuText(QStringLiteral("帮助内容")));
    m_tips->setTitle(menuText(QStringLiteral("使用技巧")));
    for (int i = 0; i < ItemCount; ++i) {
        QAction *a = m_actions[i];
        const QString key = titleKey(Item(i));
        // Only percentageItem has an empty key. Every other title is translated and &-escaped.
        a->setText(key.isEmpty() ? QStringLiteral("100%") : menuText(key));
        // Data holds the tag even when it is 0. The property is set only for real tags.
        a->setData(kItems[i].tag);
        if (kItems[i].tag > 0)
            a->setProperty("tag", kItems[i].tag);
    }
}

bool MainMenu::eventFilter(QObject *watched, QEvent *event)
{
    // Before a key is matched against the shortcuts, the rules are brought
    // up to date, whatever changed since.
    if (event->type() == QEvent::EnabledChange && m_historyButtons.contains(watched)) {
        scheduleValidation();
    } else if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & Qt::ControlModifier) || key->key() == Qt::Key_Delete || key->key() == Qt::Key_F1)
            validateMenuItems();
    }
    // Events are never swallowed here.
    return QObject::eventFilter(watched, event);
}

void MainMenu::scheduleValidation()
{
    // Coalesces: however many triggers arrive before the queued call runs, validateMenuItems runs
    // once. The flag is cleared before validating so a trigger during validation queues another
    // pass.
    if (m_validationQueued)
        return;
    m_validationQueued = true;
    QMetaObject::invokeMethod(this, [this] {
        m_validationQueued = false;
        validateMenuItems();
    }, Qt::QueuedConnection);
}

void MainMenu::followCurrentPage()
{
    HomePageVC *page = currentPage();
    // Same page: its connections and filters are already in place.
    if (page == m_followedPage)
        return;
    if (m_followedPage) {
        // Removes every connection from the old page to this menu, then the filters on its
        // buttons, so a page that is no longer shown stops waking validation.
        disconnect(m_followedPage, nullptr, this, nullptr);
        for (QObject *button : std::as_const(m_historyButtons))
            if (button)
                button->removeEventFilter(this);
    }
    // Cleared even when the new page is null, so no button of the old page stays watched.
    m_historyButtons.clear();
    m_followedPage = page;
    if (!page)
        return;
    // Save enablement follows needSave, which this signal reports.
    connect(page, &HomePageVC::saveStatusChanged, this, &MainMenu::scheduleValidation);
    // The top bar's Save, Undo and Redo buttons follow the label's history
    // after every step, undo and redo: their changes tell the menu too.
    if (auto *bar = qobject_cast<SLTopBarView *>(page->topBarView())) {
        for (QObject *button : {static_cast<QObject *>(bar->saveBtn()), static_cast<QObject *>(bar->undoBtn()),
                                static_cast<QObject *>(bar->redoBtn())}) {
            // Button enable changes reach eventFilter as EnabledChange events.
            button->installEventFilter(this);
            m_historyButtons << button;
        }
    }
}

void MainMenu::validateMenuItems()
{
    // Check marks first, then the enabled state of every action from its rule.
    reloadViewItem();
    for (int i = 0; i < ItemCount; ++i)
        m_actions[i]->setEnabled(validateMenuItem(Item(i)));
}

void MainMenu::reloadViewItem()
{
    const MenuHelper &context = MenuHelper::shared();
    // Inches is checked exactly when millimetres is not, so one unit is always marked.
    m_actions[ShowRulersItem]->setChecked(context.isDisplayIndictor());
    m_actions[ShowGuidesItem]->setChecked(context.isDisplayGuideLine());
    m_actions[mmItem]->setChecked(context.isMmUnit());
    m_actions[inchesItem]->setChecked(!context.isMmUnit());
}

KVTabVC *MainMenu::tabs() const
{
    // Without a delegate the tab controller comes from MenuHelper, and the cast yields null if it
    // is not a KVTabVC.
    return m_delegate ? m_delegate->kvTabVC() : qobject_cast<KVTabVC *>(MenuHelper::shared().kvTabVC());
}

HomePageVC *MainMenu::currentPage() const
{
    KVTabVC *t = tabs();
    return t ? t->currentHomeVC() : nullptr;
}

bool MainMenu::isStartPage() const
{
    KVTabVC *t = tabs();
    // No tab controller, the news page, or no current page all count as the start page, where
    // document commands are disabled.
    return !t || t->isNewsPage() || !t->currentHomeVC();
}

WdLabel *MainMenu::label() const
{
    HomePageVC *page = currentPage();
    return page ? page->editLabel() : nullptr;
}

WdLabelEditor *MainMenu::labelEditor() const
{
    WdLabel *l = label();
    return l ? qobject_cast<WdLabelEditor *>(l->labelEditor()) : nullptr;
}

QList<HomePageVC *> MainMenu::pages() const
{
    QList<HomePageVC *> list;
    if (KVTabVC *t = tabs()) {
        // Documents sit at tab indices 1..documentCount. Indices with no page are skipped.
        for (int i = 1; i <= t->documentCount(); ++i) {
            if (HomePageVC *p = t->pageAt(i))
                list << p;
        }
    }
    return list;
}

QWidget *MainMenu::textFocus() const
{
    QWidget *w = QApplication::focusWidget();
    // While a menu or the menu bar has focus, the widget remembered before it opened stands in.
    if (!w || qobject_cast<QMenu *>(w) || qobject_cast<QMenuBar *>(w))
        w = m_lastFocus;
    if (!w)
        return nullptr;
    if (qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w))
        return w;
    // For a spin box the inner line edit is returned, so edit commands act on its text.
    if (qobject_cast<QAbstractSpinBox *>(w))
        return w->findChild<QLineEdit *>();
    // Any other widget counts as no text focus, and commands go to the canvas.
    return nullptr;
}

bool MainMenu::validateMenuItem(Item item) const
{
    const bool start = isStartPage();
    // On the start page no label is looked at, so every label rule fails there.
    WdLabel *l = start ? nullptr : label();
    const MenuHelper &context = MenuHelper::shared();
    switch (item) {
    case deleteObjectsItem:
    case copysItem:
    case cutItem:
        // With a text field focused these are enabled even with nothing selected. On the canvas
        // they need a selection and no object being edited in place.
        return !start && (textFocus() || (l && !l->selectedChildren().isEmpty() && !context.hasInEditObj()));
    case pasteItem:
        // Only the presence of something to paste is looked at: no picture is decoded here.
        return !start && (textFocus() || (l && CanvasCommands::canPaste() && !context.hasInEditObj()));
    case undoItem:
        // Undo and redo follow DzUndo's history but still need a label.
        return !start && l && DzUndo::canUndo();
    case redoItem:
        return !start && l && DzUndo::canRedo();
    case selectAllItem:
        return !start && (textFocus() || (l && !l->children_().isEmpty()));
    case ZoomInItem:
    case zoomOutItem: {
        const WdLabelEditor *editor = start ? nullptr : labelEditor();
        if (!editor)
            return false;
        const double s = editor->scaleTimes();
        // Enabled only while ZoomSteps has a step above (zoom in) or below (zoom out) the current
        // scale.
        return bool(item == ZoomInItem ? ZoomSteps::above(s) : ZoomSteps::below(s));
    }
    case ShowRulersItem:
    case ShowGuidesItem:
    case fitToDesignAreaItem:
    case percentageItem:
    case designLabelsItem:
        return !start;
    case importDataItem:
        // Importing data needs a document and its window.
        return !start && hasWindow(kImportDataStoryboard, kImportDataWindow);
    case exportItem:
        // Pages are drawn at the label's size: no printer is needed.
        return !start && l;
    case printItem:
    case saveAsItem:
        // Print and Save As need only a label. Save also needs unsaved changes.
        return !start && l;
    case saveItem:
        return !start && l && l->needSave();
    case newsLabelItem:
        // New Label tips apply only on the start page.
        return start;
    case userGuidesItem:
        return !manualPath().isEmpty();
    case importPDFItem: {
        // Import PDF has no document rule: with no device attached it is enabled as long as its
        // window exists.
        if (!hasWindow(kPdfImportWindow, kPdfImportWindow))
            return false;
        const std::shared_ptr<Product> &device = context.connectDevice();
        if (!device)
            return true;
        // With a device attached, it is disabled when the device's instruction type reads as 2 or
        // its product name is J27.
        return String::intValue(device->instructionType().value_or(QString())) != 2
               && device->productName().value_or(QString()) != QLatin1StringView("J27");
    }
    // A command whose window does not exist yet would do nothing.
    case firmwareUpdateItem:
        return hasWindow(kFirmwareWindow, kFirmwareWindow);
    case Preferences:
        return hasWindow(kPreferencesWindow, kPreferencesWindow);
    case aboutTabrinoItem:
        return hasWindow(kPreferencesWindow, kAboutWindow);
    case usingTutorialItem:
        return hasWindow(kTutorialWindow, kTutorialWindow);
    case feebackItem:
        return hasWindow(kFeedbackWindow, kFeedbackWindow);
    case inchesItem:
    case mmItem:
    case newsItem:
    case openItem:
    case ExitItem:
    case ItemCount:
        // ItemCount is listed so the switch covers every enumerator. A value outside the enum
        // falls through to the return below.
        return true;
    }
    return true;
}

// ---- commands ----

void MainMenu::newsAction()
{
    if (KVTabVC *t = tabs())
        t->showNewsKvl();
}

void MainMenu::openAction()
{
    if (KVTabVC *t = tabs())
        t->openFilePanel();
}

void MainMenu::saveAction()
{
    // Saved without a completion callback. Its outcome reaches the menu through saveStatusChanged.
    if (HomePageVC *page = currentPage())
        page->saveLabelSelf();
}

void MainMenu::saveAsAction()
{
    // The page's own Save As: later saves then go to the new file.
    if (HomePageVC *page = currentPage())
        page->saveAs();
}

void MainMenu::importPdfAction()
{
    showWindow(kPdfImportWindow, kPdfImportWindow);
}

void MainMenu::exportPdfAction()
{
    // m_exporting stops a second export from starting while one is rendering or writing.
    WdLabel *l = isStartPage() ? nullptr : label();
    if (!l || m_exporting)
        return;
    m_exporting = true;
    Window::showLoadingWithWindow(m_window);
    QPointer<MainMenu> self(this);
    // A sheet label's files are its rows: a page of the export is a sheet,
    // as it comes out of the printer.
    const int rowsPerSheet = SheetRowComposer::rowsPerSheet(*l);
    // Renders the label's print images. The callback runs once they exist and reads their names
    // from MenuHelper.
    MenuHelper::shared().savePdfPrintImages(l->isPrintHorizontal(), l->masksToBoundsType(), false, false,
                                            [self, rowsPerSheet] {
        // The loading view is dismissed even if the menu has gone meanwhile.
        Window::disMissLoading();
        if (!self)
            return;
        // Cleared before saveWithPdf because its dialog may be cancelled. saveWithPdf sets it
        // again only once writing starts.
        self->m_exporting = false;
        const QStringList files = MenuHelper::shared().printImageNames();
        QList<QStringList> pages;
        // Without a sheet layout each image is its own page, e.g. three images give three
        // one-image pages.
        if (rowsPerSheet > 0)
            pages = SheetRowComposer::sheetsOfRows(files, rowsPerSheet);
        else
            for (const QString &file : files)
                pages.append(QStringList{file});
        self->saveWithPdf(pages);
    });
}

void MainMenu::saveWithPdf(const QList<QStringList> &imageNames)
{
    // No images means nothing to write. exportFinished still fires, with an empty path, so a
    // listener is never left waiting.
    if (imageNames.isEmpty()) {
        COLUIHelper::col_showAlertForWindow(m_window, DzLanguage::stringForKey(QStringLiteral("失败")),
                                            DzLanguage::stringForKey(QStringLiteral("没有可导出的页面")),
                                            DzLanguage::stringForKey(QStringLiteral("确定")));
        emit exportFinished(QString());
        return;
    }
    WdLabel *l = label();
    // The panel starts in the label's folder when it has one.
    const QString folder = SLSavePanel::startFolder(l ? l->systemDire().value_or(QString()) : QString());
    const auto request = SLSavePanel::savePanelWithTitleMessage(
        QStringLiteral("Save File"), QString(), DzLanguage::stringForKey(QStringLiteral("导出")),
        QStringLiteral("My PDF"), true, true, folder, {QStringLiteral("pdf")});
    const auto chosen = SLSavePanel::run(request, m_window);
    // A cancelled panel ends the export with an empty path.
    if (!chosen || chosen->paths.isEmpty()) {
        emit exportFinished(QString());
        return;
    }
    QString path = chosen->paths.first();
    // The suffix check ignores case: "out" becomes "out.pdf", while "out.PDF" is kept as it is.
    if (QFileInfo(path).suffix().compare(QLatin1StringView("pdf"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".pdf");
    m_exporting = true;
    Window::showLoadingWithWindow(m_window);
    QPointer<MainMenu> self(this);
    // A hundred pages take seconds: written off the main thread, one
    // picture in memory at a time, into a file that only appears when whole.
    QThreadPool::globalInstance()->start([self, imageNames, path] {
        QString unreadable;
        QString systemReason;
        // An empty optional means failure. unreadable and systemReason say which kind.
        const std::optional<int> pages = PrintImageFiles::writePdf(imageNames, path, &unreadable, &systemReason);
        MainQueue::async([self, pages, path, unreadable, systemReason] {
            Window::disMissLoading();
            if (!self)
                return;
            self->m_exporting = false;
            if (!pages) {
                QString message;
                // An unreadable page image, or a failure with no system reason, gets a generic
                // message naming the file. Otherwise the system's reason is shown, e.g. unreadable
                // empty and systemReason set takes the else branch.
                if (!unreadable.isEmpty() || systemReason.isEmpty()) {
                    const QString reason = DzLanguage::stringForKey(
                        unreadable.isEmpty() ? QStringLiteral("文件无法写入") : QStringLiteral("页面图片无法读取"));
                    message = QStringLiteral("%1\n%2").arg(QFileInfo(path).fileName(), reason);
                } else {
                    // The system's own reason ("No space left on device").
                    message = DzLanguage::stringForKey(QStringLiteral("无法保存“%1”：%2"))
                                  .arg(QFileInfo(path).fileName(), systemReason);
                }
                COLUIHelper::col_showAlertForWindow(self->m_window, DzLanguage::stringForKey(QStringLiteral("失败")),
                                                    message, DzLanguage::stringForKey(QStringLiteral("确定")));
            }
            // The path on success, an empty string on failure.
            emit self->exportFinished(pages ? path : QString());
        });
    });
}

void MainMenu::preferencesAction()
{
    showWindow(kPreferencesWindow, kPreferencesWindow);
}

void MainMenu::printAction()
{
    // The same rule as printItem, checked again because the shortcut can fire before a validation.
    if (isStartPage() || !label())
        return;
    // Opened as the bottom bar opens it: the menu's action returns at once.
    COLWindowHelper::col_openWindowByStoryboardName(QString::fromLatin1(kPrintWindow),
                                                    QString::fromLatin1(kPrintWindow));
}

void MainMenu::undoAction()
{
    // With a text field focused, the label's history is left alone.
    if (textFocus() || isStartPage())
        return;
    DzUndo::undo();
}

void MainMenu::redoAction()
{
    if (textFocus() || isStartPage())
        return;
    DzUndo::redo();
}

namespace {
// The standard editing command on a text field or view.
void editText(QWidget *field, const char *command)
{
    // QLineEdit, QTextEdit and QPlainTextEdit have no "delete" slot, so delete is done per type.
    // It removes the selection, and in a line edit with no selection, the character after the
    // cursor.
    if (qstrcmp(command, "delete") == 0) {
        if (auto *line = qobject_cast<QLineEdit *>(field))
            line->del();
        else if (auto *text = qobject_cast<QTextEdit *>(field))
            text->textCursor().removeSelectedText();
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
            plain->textCursor().removeSelectedText();
        return;
    }
    // cut, copy, paste and selectAll are slots on all three text classes, so they are called by
    // name.
    QMetaObject::invokeMethod(field, command);
}
} // namespace

void MainMenu::cutSelectedChildrenAction()
{
    // A focused text field takes the command. Otherwise it goes to the canvas, but never on the
    // start page.
    if (QWidget *field = textFocus())
        editText(field, "cut");
    else if (WdLabel *l = isStartPage() ? nullptr : label())
        CanvasCommands::cutSelectedChildren(*l);
}

void MainMenu::copySelectedChildrenAction()
{
    if (QWidget *field = textFocus())
        editText(field, "copy");
    else if (WdLabel *l = isStartPage() ? nullptr : label())
        CanvasCommands::copySelectedChildren(*l);
}

void MainMenu::pasteSelectedChildrenAction()
{
    if (QWidget *field = textFocus())
        editText(field, "paste");
    else if (WdLabel *l = isStartPage() ? nullptr : label())
        CanvasCommands::pasteSelectedChildren(*l);
}

void MainMenu::deleteSelectedChildrenAction()
{
    if (QWidget *field = textFocus())
        editText(field, "delete");
    else if (WdLabel *l = isStartPage() ? nullptr : label())
        l->deleteSelectedChildren();
}

void MainMenu::selectedAllAction()
{
    if (QWidget *field = textFocus()) {
        editText(field, "selectAll");
        return;
    }
    WdLabel *l = isStartPage() ? nullptr : label();
    if (!l)
        return;
    // Opening the editor's multiple selection and marking every element fall inside one undo
    // group.
    DzUndo::begin();
    if (WdLabelEditor *editor = labelEditor(); editor && !editor->isMultiple())
        editor->openMultiple();
    {
        // The selection is measured once, when it is whole, and looked up in
        // a set: a large label is selected in time proportional to it.
        const WdHandleChildLabel::MovesHeld held(*l);
        QSet<const WdRectObject *> selected;
        for (const auto &element : std::as_const(l->selectedChildren()))
            selected.insert(element.get());
        // auto makes a copy, so the walk does not go over the live children list while selections
        // are appended.
        const auto children = l->children_();
        for (const auto &element : children) {
            // Uncreated elements are skipped, and so is anything already selected, so no element
            // is added twice.
            if (!element || !element->isCreated() || selected.contains(element.get()))
                continue;
            element->setIsSelected(true);
            l->selectedChildren().append(element);
            selected.insert(element.get());
        }
    }
    DzUndo::end();
    // Tells listeners the selection changed, then lets the label react and re-evaluates the rules,
    // since cut, copy and delete depend on the selection.
    NotificationCenter::shared().post(QStringLiteral("DidRevicedSelectChildNotification"));
    l->handleChangedLabel(true, false);
    scheduleValidation();
}

void MainMenu::enLargeAction()
{
    MenuHelper::shared().enLargeAction();
}

void MainMenu::reduceAction()
{
    MenuHelper::shared().reduceAction();
}

void MainMenu::autoResizeWH()
{
    // Fit goes through the top bar, so its shown scale updates too.
    if (auto *bar = qobject_cast<SLTopBarView *>(MenuHelper::shared().topBarView()))
        bar->autoResizeWH();
}

void MainMenu::trueSizeAction()
{
    WdLabelEditor *editor = isStartPage() ? nullptr : labelEditor();
    if (!editor)
        return;
    // 100% means a scale of 1.0. The top bar is then reloaded from the scale the editor reports.
    editor->setScaleTimes(1.0);
    if (auto *bar = qobject_cast<SLTopBarView *>(MenuHelper::shared().topBarView()))
        bar->reloadWithScalTime(editor->scaleTimes());
}

void MainMenu::displayIndictor()
{
    MenuHelper &context = MenuHelper::shared();
    // Toggles the shared flag, then pushes it to the editor of every open page, not just the
    // current one.
    context.setIsDisplayIndictor(!context.isDisplayIndictor());
    for (HomePageVC *page : pages()) {
        if (page->editLabel())
            if (auto *editor = qobject_cast<WdLabelEditor *>(page->editLabel()->labelEditor()))
                editor->displayIndicatorView(context.isDisplayIndictor());
    }
    reloadViewItem();
}

void MainMenu::displayGuideLine()
{
    MenuHelper &context = MenuHelper::shared();
    // Only the shared flag changes here. No editor is told directly.
    context.setIsDisplayGuideLine(!context.isDisplayGuideLine());
    reloadViewItem();
}

namespace {
void applyUnit(const QList<HomePageVC *> &pages, bool mm)
{
    // The shared unit is set first. Each page's editor then switches, and its label info is
    // reloaded to show the new unit. Usage event 152 is recorded for either unit.
    MenuHelper::shared().setIsMmUnit(mm);
    for (HomePageVC *page : pages) {
        if (!page->editLabel())
            continue;
        if (auto *editor = qobject_cast<WdLabelEditor *>(page->editLabel()->labelEditor()))
            editor->setIsmmUnit(mm);
        page->reloadLabelInfo();
    }
    UsageTag::record(152);
}
} // namespace

void MainMenu::inchUnitAction()
{
    // Check marks are refreshed at once instead of waiting for the next validation.
    applyUnit(pages(), false);
    reloadViewItem();
}

void MainMenu::mmUnitAction()
{
    applyUnit(pages(), true);
    reloadViewItem();
}

void MainMenu::userGuideAction()
{
    const QString path = manualPath();
    // Opens the local manual with the desktop's default application. An empty path does nothing.
    if (!path.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void MainMenu::aboutTabrino()
{
    showWindow(kPreferencesWindow, kAboutWindow);
}

void MainMenu::usingTheTutorialUsing()
{
    showWindow(kTutorialWindow, kTutorialWindow);
}

void MainMenu::feebackAction()
{
    showWindow(kFeedbackWindow, kFeedbackWindow);
}

void MainMenu::importExcelAction()
{
    // Import data needs a document, as validateMenuItem's rule for it requires.
    if (isStartPage())
        return;
    showWindow(kImportDataStoryboard, kImportDataWindow);
}

void MainMenu::firmwareUpdateAction()
{
    showWindow(kFirmwareWindow, kFirmwareWindow);
}
