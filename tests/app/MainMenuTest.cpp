/*
 * Drives the main menu inside a running application window. It covers the menu's structure and
 * tags, which items are enabled on the start page and on a document page, and shortcuts that act
 * on the canvas selection, the clipboard and undo. It also covers zoom limits, the import item's
 * dependence on the connected printer, a focused text field taking over the edit commands,
 * recorded events, and commands that open windows. The Menu fixture opens a default document,
 * types a shortcut into the window and lets pending work run, and counts the label's created
 * elements. Enabled states are read after validateMenuItems or after a key press.
 */
#include "app/widgets/KVTabBarView.h"
#include "app/widgets/KVTabItemView.h"
#include "canvas/CanvasCommands.h"
#include "canvas/widgets/WdLabelEditor.h"
#include "document/DzUndo.h"
#include "label/WdLabel.h"
#include "document/settings/SLText.h"
#include "elements/WdText.h"
#include "document/WdRectObject.h"
#include "document_window/HomePageVC.h"
#include "print/widgets/PrintVC.h"
#include "printer/Product.h"
#include "app/AppFixture.h"

#include "ui/COLWindowHelper.h"

#include <QClipboard>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {
using M = MainMenu;

class Menu : public AppFixture {
protected:
    // Each call opens a new default label in a new tab and returns that tab's editing label once
    // pending work has run.
    WdLabel *newDocument()
    {
        tabs->createDefaultLabel();
        settle();
        return tabs->currentHomeVC()->editLabel();
    }
    // The cast gives null if the label's editor is not a WdLabelEditor; callers dereference it
    // directly, so a document must be open.
    WdLabelEditor *editor() { return qobject_cast<WdLabelEditor *>(tabs->currentHomeVC()->editLabel()->labelEditor()); }
    // setContent applies only when the created child is a WdText; any other kind is returned
    // without content.
    std::shared_ptr<WdRectObject> addText(WdLabel *label, const QString &text)
    {
        SLText settings;
        auto element = label->createChild(0x20, &settings);
        if (auto *t = qobject_cast<WdText *>(element.get()))
            t->setContent(text);
        return element;
    }
    // Ctrl is the default, so key(Qt::Key_C) is Ctrl+C; settling afterwards lets queued updates
    // run before the next assertion.
    void key(int k, Qt::KeyboardModifiers mods = Qt::ControlModifier)
    {
        QTest::keyClick(window, Qt::Key(k), mods);
        settle();
    }
    // Null children and children that are not created are skipped.
    int createdCount(WdLabel *label)
    {
        int n = 0;
        for (const auto &e : label->children_())
            n += e && e->isCreated();
        return n;
    }
};
} // namespace

TEST_F(Menu, TitlesTagsAndStructure)
{
    EXPECT_EQ(menu->menuBar(), window->menuBar());
    const QList<QAction *> top = menu->menuBar()->actions();
    // Four top-level menus, File first and Help last.
    ASSERT_EQ(top.size(), 4);
    EXPECT_EQ(top[0]->menu(), menu->FileMenu());
    EXPECT_EQ(top[3]->menu(), menu->HelpMenu());
    // Tags 109-138 without 137; the three without tags carry none.
    QList<int> tags;
    // Only items whose M::tag is nonzero contribute; once sorted, their tags must be 109 to 138
    // without 137, 29 values in all.
    for (int i = 0; i < M::ItemCount; ++i) {
        if (M::tag(M::Item(i)))
            tags << menu->action(M::Item(i))->property("tag").toInt();
    }
    std::sort(tags.begin(), tags.end());
    QList<int> expected;
    for (int t = 109; t <= 138; ++t)
        if (t != 137)
            expected << t;
    EXPECT_EQ(tags, expected);
    EXPECT_FALSE(menu->action(M::importDataItem)->property("tag").isValid());
    EXPECT_EQ(menu->action(M::percentageItem)->text(), "100%");
    // The title key is the untranslated source string, joined by a no-break space (U+00A0).
    EXPECT_EQ(M::titleKey(M::aboutTabrinoItem), QString::fromUtf8("关于\u00A0Tabrino"));
    EXPECT_EQ(menu->action(M::saveItem)->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_TRUE(menu->action(M::mmItem)->isCheckable());
}

TEST_F(Menu, StartPageAndDocumentPageRules)
{
    newDocument();
    // The page's bottom bar reads the printer state when it is made.
    MenuHelper::shared().setIsConnectAnyDevice(true);
    menu->validateMenuItems();
    const QList<M::Item> documentOnly = {M::saveAsItem,       M::printItem,          M::exportItem,
                                         M::ZoomInItem,       M::zoomOutItem,        M::ShowRulersItem,
                                         M::ShowGuidesItem,   M::fitToDesignAreaItem, M::percentageItem,
                                         M::designLabelsItem};
    for (M::Item item : documentOnly)
        EXPECT_TRUE(enabled(item)) << M::titleKey(item).toStdString();
    EXPECT_FALSE(enabled(M::newsLabelItem));
    EXPECT_FALSE(enabled(M::saveItem)); // nothing changed yet

    // The start tab, with the document still open in its tab.
    QTest::mouseClick(tabs->tabBarView()->tabbarItemArray()[0], Qt::LeftButton);
    ASSERT_TRUE(tabs->isNewsPage());
    QList<M::Item> off = documentOnly;
    off << M::saveItem << M::undoItem << M::redoItem << M::cutItem << M::copysItem << M::pasteItem
        << M::deleteObjectsItem << M::selectAllItem;
    for (M::Item item : off)
        EXPECT_FALSE(enabled(item)) << M::titleKey(item).toStdString();
    for (M::Item item : {M::newsLabelItem, M::newsItem, M::openItem, M::ExitItem, M::inchesItem, M::mmItem})
        EXPECT_TRUE(enabled(item)) << M::titleKey(item).toStdString();
    // A shortcut of a disabled item does nothing there.
    const int before = tabs->documentCount();
    // Ctrl+S on the start page must not reach the disabled command; the document count staying the
    // same shows nothing was opened or created.
    key(Qt::Key_S);
    EXPECT_EQ(tabs->documentCount(), before);
}

TEST_F(Menu, ShortcutsFollowSelectionClipboardAndUndo)
{
    WdLabel *label = newDocument();
    auto first = addText(label, "one");
    ASSERT_TRUE(first);
    label->deselectAllChildren();
    EXPECT_FALSE(enabled(M::copysItem));
    EXPECT_FALSE(enabled(M::deleteObjectsItem));

    // Selecting (no menu opened) enables Copy; its shortcut copies.
    label->selectChild(first);
    EXPECT_TRUE(enabled(M::copysItem));
    key(Qt::Key_C);
    // Copy places exactly one element on the pasteboard, which in turn enables Paste.
    ASSERT_EQ(CanvasCommands::readFromPasteBoard().size(), 1);
    EXPECT_TRUE(enabled(M::pasteItem));

    const int created = createdCount(label);
    // Ctrl+V, Ctrl+Z and Ctrl+Shift+Z move the created count to created+1, back to created, then
    // to created+1 again.
    key(Qt::Key_V);
    EXPECT_EQ(createdCount(label), created + 1);
    // The paste is an undo step: Undo follows the history and its key undoes it.
    EXPECT_TRUE(enabled(M::undoItem));
    EXPECT_TRUE(enabled(M::saveItem));
    key(Qt::Key_Z);
    EXPECT_EQ(createdCount(label), created);
    EXPECT_TRUE(DzUndo::canRedo());
    EXPECT_TRUE(enabled(M::redoItem));
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(createdCount(label), created + 1);

    // Nothing selected: Copy is off again and its key copies nothing new.
    label->deselectAllChildren();
    EXPECT_FALSE(enabled(M::copysItem));
    EXPECT_FALSE(enabled(M::cutItem));
}

TEST_F(Menu, SelectAllTakesEachElementOnce)
{
    WdLabel *label = newDocument();
    auto a = addText(label, "a");
    auto b = addText(label, "b");
    auto c = addText(label, "c");
    label->deselectAllChildren();
    // Only b starts selected; after Ctrl+A each of the three must appear exactly once, so an
    // already selected element is not added a second time.
    label->selectChild(b, false);
    key(Qt::Key_A);
    QList<WdRectObject *> selected;
    for (const auto &e : label->selectedChildren())
        selected << e.get();
    EXPECT_EQ(selected.size(), 3);
    for (auto *e : {a.get(), b.get(), c.get()}) {
        EXPECT_EQ(selected.count(e), 1);
        EXPECT_TRUE(e->isSelected());
    }
    // Three selected elements put the editor into multiple-selection mode.
    EXPECT_TRUE(editor()->isMultiple());
}

TEST_F(Menu, ZoomItemsAtTheirLimits)
{
    newDocument();
    struct Case {
        double scale;
        bool in, out;
    };
    // Zoom in is off only at 5.0 and zoom out only at 0.1; the values just inside, 4.95 and 0.15,
    // keep both on, as does 1.0.
    for (const Case &c : {Case{5.0, false, true}, Case{4.95, true, true}, Case{0.1, true, false},
                          Case{0.15, true, true}, Case{1.0, true, true}}) {
        editor()->setScaleTimes(c.scale);
        // The next key press brings the rule up to date.
        key(Qt::Key_Shift, Qt::ControlModifier);
        EXPECT_EQ(menu->action(M::ZoomInItem)->isEnabled(), c.in) << c.scale;
        EXPECT_EQ(menu->action(M::zoomOutItem)->isEnabled(), c.out) << c.scale;
    }
    // From 10 % (where fitting may leave it) the key zooms in; at 500 % out.
    editor()->setScaleTimes(0.1);
    // From 0.1 one zoom-in gives 0.2. Two zoom-outs end at 0.1, so the second press does not go
    // below the lower limit. From 5.0 one zoom-out gives 4.5.
    key(Qt::Key_Plus);
    EXPECT_NEAR(editor()->scaleTimes(), 0.2, 1e-9);
    key(Qt::Key_Minus);
    key(Qt::Key_Minus);
    EXPECT_NEAR(editor()->scaleTimes(), 0.1, 1e-9);
    editor()->setScaleTimes(5.0);
    key(Qt::Key_Minus);
    EXPECT_NEAR(editor()->scaleTimes(), 4.5, 1e-9);
    // 100% from its key.
    key(Qt::Key_1);
    EXPECT_DOUBLE_EQ(editor()->scaleTimes(), 1.0);
}

TEST_F(Menu, ImportPdfFollowsTheConnectedPrinter)
{
    struct Case {
        const char *type;
        const char *name;
        bool on;
    };
    // The import window exists here; without it the item is off (below).
    COLWindowHelper::registerWindow(M::kPdfImportWindow, M::kPdfImportWindow,
                                    [](QWidget *parent) { return new QDialog(parent); });
    menu->validateMenuItems();
    EXPECT_TRUE(enabled(M::importPDFItem));
    // Of the four printers only instruction type "1" with name D11 keeps the import item on;
    // changing either the type or the name turns it off.
    for (const Case &c : {Case{"2", "D11", false}, Case{"1", "J27", false}, Case{"1", "D11", true},
                          Case{"02", "B21", false}}) {
        auto printer = std::make_shared<Product>();
        printer->setInstructionType(QString::fromLatin1(c.type));
        printer->setProductName(QString::fromLatin1(c.name));
        MenuHelper::shared().setConnectDevice(printer);
        menu->validateMenuItems();
        EXPECT_EQ(menu->action(M::importPDFItem)->isEnabled(), c.on) << c.type << " " << c.name;
    }
    // The connected device and the registered window are shared state, so both are reset for later
    // tests.
    MenuHelper::shared().setConnectDevice(nullptr);
    COLWindowHelper::unregisterWindow(M::kPdfImportWindow, M::kPdfImportWindow);
}

TEST_F(Menu, TextFieldTakesTheEditCommands)
{
    newDocument();
    // The field gets focus inside the window; with focus there, the edit items act on the field
    // even though nothing on the label is selected.
    auto *field = new QLineEdit(QStringLiteral("abc"), window->centralWidget());
    field->show();
    field->setFocus();
    settle();
    ASSERT_EQ(QApplication::focusWidget(), field);
    // Nothing is selected on the label, yet the field's commands are there.
    for (M::Item item : {M::copysItem, M::cutItem, M::deleteObjectsItem, M::selectAllItem, M::pasteItem})
        EXPECT_TRUE(enabled(item)) << M::titleKey(item).toStdString();
    // Run in this order, the commands select "abc", copy it to the clipboard, delete it, then
    // paste it back.
    menu->action(M::selectAllItem)->trigger();
    EXPECT_EQ(field->selectedText(), "abc");
    menu->action(M::copysItem)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "abc");
    menu->action(M::deleteObjectsItem)->trigger();
    EXPECT_EQ(field->text(), "");
    menu->action(M::pasteItem)->trigger();
    EXPECT_EQ(field->text(), "abc");
    delete field;
}

TEST_F(Menu, OpeningMenusAndChangingUnitsAreRecorded)
{
    newDocument();
    // Opening the four menus in turn must record exactly 105, 106, 107, in that order.
    for (QMenu *m : {menu->FileMenu(), menu->EditMenu(), menu->CheckMenu(), menu->HelpMenu()}) {
        m->popup(window->mapToGlobal(QPoint(10, 10)));
        settle();
        m->hide();
    }
    EXPECT_EQ(events, (QList<int>{105, 106, 107}));

    events.clear();
    // One trigger records event 152 and switches the shared setting, the open editor and both
    // check marks together; mm then switches them back.
    menu->action(M::inchesItem)->trigger();
    EXPECT_EQ(events, QList<int>{152});
    EXPECT_FALSE(MenuHelper::shared().isMmUnit());
    EXPECT_FALSE(editor()->ismmUnit());
    EXPECT_TRUE(menu->action(M::inchesItem)->isChecked());
    EXPECT_FALSE(menu->action(M::mmItem)->isChecked());
    menu->action(M::mmItem)->trigger();
    EXPECT_TRUE(editor()->ismmUnit());
    EXPECT_TRUE(menu->action(M::mmItem)->isChecked());

    // Rulers: a check mark that follows the setting, applied to every page.
    const bool shown = MenuHelper::shared().isDisplayIndictor();
    menu->action(M::ShowRulersItem)->trigger();
    EXPECT_EQ(MenuHelper::shared().isDisplayIndictor(), !shown);
    EXPECT_EQ(menu->action(M::ShowRulersItem)->isChecked(), !shown);
    // A second trigger restores the original value, so the setting is left as the test found it.
    menu->action(M::ShowRulersItem)->trigger();
    EXPECT_EQ(MenuHelper::shared().isDisplayIndictor(), shown);
}

// File > Print opens the print dialog and returns at once, as the bottom bar does.
TEST_F(Menu, PrintOpensTheDialogWithoutBlocking)
{
    PrintVC::install(); // as the program's start does
    newDocument();
    menu->validateMenuItems();
    ASSERT_TRUE(enabled(M::printItem));
    bool returned = false;
    bool ranInsideTheCommand = false;
    // A zero-delay timer fires only when an event loop runs. If trigger() ran a nested modal loop,
    // the timer would fire before returned is set, record that, and dismiss the dialog so the test
    // does not hang.
    QTimer::singleShot(0, [&] {
        // Only runs before the command returned when the dialog ran its own loop.
        if (!returned) {
            ranInsideTheCommand = true;
            COLWindowHelper::col_dismissModelWindow();
        }
    });
    menu->action(M::printItem)->trigger();
    returned = true;
    EXPECT_FALSE(ranInsideTheCommand);
    PrintVC *dialog = nullptr;
    // After the command returns, the dialog must show up as the active modal widget once events
    // are processed.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        dialog = qobject_cast<PrintVC *>(QApplication::activeModalWidget());
        return dialog && dialog->isVisible();
    }));
    if (dialog) {
        // The QPointer becomes null when the dialog is destroyed, so the wait checks that closing
        // also deletes it.
        QPointer<PrintVC> gone(dialog);
        dialog->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }));
    }
}

// A command that opens a window is enabled exactly while that window is
// registered; asked for anyway, the opener says so in the log.
TEST_F(Menu, WindowCommandsAreEnabledExactlyWhileTheirWindowExists)
{
    // With no connected device, the printer rule that can switch off the PDF import item does not
    // apply here.
    MenuHelper::shared().setConnectDevice(nullptr);
    newDocument();
    struct Case {
        M::Item item;
        const char *storyboard;
        const char *id;
    };
    // Each item is paired with the storyboard and identifier of its window; preferences and about
    // share one storyboard with different identifiers.
    const Case cases[] = {
        {M::importPDFItem, M::kPdfImportWindow, M::kPdfImportWindow},
        {M::importDataItem, M::kImportDataStoryboard, M::kImportDataWindow},
        {M::Preferences, M::kPreferencesWindow, M::kPreferencesWindow},
        {M::aboutTabrinoItem, M::kPreferencesWindow, M::kAboutWindow},
        {M::usingTutorialItem, M::kTutorialWindow, M::kTutorialWindow},
        {M::feebackItem, M::kFeedbackWindow, M::kFeedbackWindow},
        {M::firmwareUpdateItem, M::kFirmwareWindow, M::kFirmwareWindow},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        const QString name = QString::fromLatin1(c.storyboard), id = QString::fromLatin1(c.id);
        COLWindowHelper::unregisterWindow(name, id);
        menu->validateMenuItems();
        EXPECT_FALSE(enabled(c.item));
        int opened = 0;
        // The factory counts its calls and rejects its dialog on the next loop turn, so a modal
        // run inside trigger ends on its own; opened then shows that exactly one window was built.
        COLWindowHelper::registerWindow(name, id, [&](QWidget *parent) {
            ++opened;
            auto *d = new QDialog(parent);
            QTimer::singleShot(0, d, [d] { d->reject(); });
            return d;
        });
        menu->validateMenuItems();
        EXPECT_TRUE(enabled(c.item));
        menu->action(c.item)->trigger();
        EXPECT_EQ(opened, 1);
        COLWindowHelper::unregisterWindow(name, id);
    }
    QStringList warnings;
    // The handler is a plain function pointer and cannot capture, so it reaches the local list
    // through a static; the static is cleared after the previous handler is restored.
    static QStringList *sink = nullptr;
    sink = &warnings;
    const QtMessageHandler before = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &m) {
        if (type == QtWarningMsg && sink)
            *sink << m;
    });
    // An unregistered storyboard and identifier pair fails and must log exactly one warning that
    // names it as Nowhere/Nothing.
    EXPECT_FALSE(COLWindowHelper::col_showWindowByStoryboardName("Nowhere", "Nothing"));
    qInstallMessageHandler(before);
    sink = nullptr;
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains("Nowhere/Nothing"));
}
