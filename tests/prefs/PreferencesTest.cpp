/*
 * Drives the Preferences window the way a user does, through the menu command and clicks. It
 * checks what reaches the stored print defaults, the language setting, the usage consent and the
 * save notice. Helpers in the anonymous namespace type into the copies field, pick menu rows and
 * build printer products whose darkness description feeds the darkness menu. Static helpers of
 * PreferencesVC (darkness list, quality keys, language rows) are also checked without a window.
 * The Relaunch fixture swaps in a launcher and a single-instance listener to follow the restart
 * after a language change, and restores both in TearDown.
 */
#include "prefs/PrefsFixture.h"

#include "document_window/HomePageVC.h"
#include "label/WdLabel.h"
#include "platform/AppRelaunch.h"
#include "platform/SingleInstance.h"
#include "prefs/PreferencesTitleCell.h"
#include "prefs/SLHelpView.h"
#include "cloud/UsageConsent.h"
#include "printer/Product.h"
#include "ui/MirrorImageBtn.h"
#include "ui/SLImageView.h"
#include "ui/SLTextField.h"
#include "ui/Theme.h"
#include "ui/WdSwitch.h"
#include "util/DzLanguage.h"
#include "util/SizeModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

namespace {

// Looks the key up through DzLanguage, so expectations match whatever language is active at the
// time of the check.
QString tr(const char *key)
{
    return DzLanguage::stringForKey(QString::fromUtf8(key));
}

// Focus and select-all make the typed text replace what the field holds rather than add to it.
void typeCopies(PreferencesVC *vc, const QString &text)
{
    SLTextField *field = vc->countTextFiled();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

// A row chosen as a user does: the list opened, then the row clicked.
void pick(SLDownMenuView *menu, int row)
{
    // Rows are zero-based: in the first test, row 2 of the quality menu stores the third quality
    // key.
    menu->downbtn();
    menu->chooseRow(row);
}

// A null concentration leaves the product without a darkness description; the instruction type
// defaults to "1", and the darkness cases show "2" hiding the darkness row.
std::shared_ptr<Product> printer(const char *name, const char *concentration, const char *instructionType = "1")
{
    auto p = std::make_shared<Product>();
    p->setProductName(QString::fromUtf8(name));
    if (concentration)
        p->setConcentration(QString::fromUtf8(concentration));
    p->setInstructionType(QString::fromUtf8(instructionType));
    return p;
}

// Three levels with values 5, 10 and 15 and Medium recommended; the darkness cases show these
// giving the translated low, medium and high titles and recommend key "10".
const char *kLevels = R"([{"key":"Low","val":"5","recommend":false},{"key":"Medium","val":"10","recommend":true},)"
                      R"({"key":"High","val":"15","recommend":false}])";

// PrefsFixture plus openDocument, which creates the default label in the tabs and gives its edit
// label `pages` pages.
class Prefs : public PrefsFixture {
protected:
    void openDocument(int pages)
    {
        tabs->createDefaultLabel();
        tabs->currentHomeVC()->editLabel()->setMaxPageNumber(pages);
    }
};

} // namespace

// A user walks the print page from Edit → Preferences and saves.
TEST_F(Prefs, SaveFromTheMenuWritesThePrintDefaultsAndTellsTheBottomBarOnce)
{
    openDocument(3);
    openFromMenu(MainMenu::Preferences, [](PreferencesVC *vc) {
        // Index 0 of the side menu is the print page, which the menu command opens first.
        EXPECT_EQ(vc->selectedIndex(), 0);
        EXPECT_EQ(vc->currentPage()->objectName(), "printerSettingView");
        // As painted: the app's style sheet once made every title white.
        for (int row : {0, 1})
            vc->titleCell(row)->titleNamelabel()->ensurePolished();
        // Colours are read only after the ensurePolished calls above, so the checks see what the
        // style sheet leaves in the palette: the shown page's title in selectedColor, the others
        // in restColor.
        EXPECT_EQ(vc->titleCell(0)->titleNamelabel()->palette().color(QPalette::WindowText),
                  PreferencesTitleCell::selectedColor());
        // The page shown sits on a lighter strip; the others on none.
        EXPECT_EQ(vc->titleCell(0)->titleNamelabel()->palette().color(QPalette::Window), Theme::Control.color());
        EXPECT_EQ(vc->titleCell(1)->titleNamelabel()->palette().color(QPalette::WindowText),
                  PreferencesTitleCell::restColor());
        EXPECT_NE(vc->titleCell(1)->titleNamelabel()->palette().color(QPalette::Window), Theme::Control.color());
        // The window width is the side menu width plus a fixed 525, rounded.
        EXPECT_EQ(vc->width(), qRound(PreferencesVC::sideMenuWidth() + 525));

        // One copy: minus is grey and one-by-one cannot be switched yet.
        EXPECT_EQ(vc->subImage()->imageName(), QString::fromUtf8("减一-置灰"));
        EXPECT_FALSE(vc->oneByOneSwitch()->isEnabled());
        // One click on the add image raises the count from 1 to 2, which ungreys minus and enables
        // one-by-one.
        QTest::mouseClick(vc->findChild<SLImageView *>("addBtn"), Qt::LeftButton);
        EXPECT_EQ(vc->printCount(), 2);
        EXPECT_EQ(vc->subImage()->imageName(), QString::fromUtf8("减一"));
        EXPECT_TRUE(vc->oneByOneSwitch()->isEnabled());

        // After the store reset each switch is off, so one click turns each on, as the config
        // checks after the window closes confirm.
        QTest::mouseClick(vc->oneByOneSwitch(), Qt::LeftButton);
        QTest::mouseClick(vc->mirrorSwitch(), Qt::LeftButton);
        QTest::mouseClick(vc->verSwitch(), Qt::LeftButton);
        QTest::mouseClick(vc->antiColorSwitch(), Qt::LeftButton);
        EXPECT_EQ(vc->mirrorSwitch()->imageName(), QString::fromUtf8("左右镜像-选中"));
        // Quality row 2 is the third quality key; darkness row 14 is the last of the fifteen
        // levels listed with no printer connected, whose value is "15".
        pick(vc->qualityMenu(), 2);
        pick(vc->darknessMenu(), 14);
        // 600 is over the limit; on save it becomes 499.
        typeCopies(vc, "600");
        QTest::mouseClick(vc->printSaveButton(), Qt::LeftButton);
        // Saving closes the window.
        EXPECT_FALSE(vc->isVisible());
    });
    // configFile holds only keys the store has, so a key the save skipped reads as an empty string
    // below.
    const QVariantMap config = configFile();
    EXPECT_EQ(config.value("defaultCopies").toString(), "499");
    EXPECT_TRUE(config.value("isMirror").toBool());
    EXPECT_TRUE(config.value("isVerMirror").toBool());
    EXPECT_TRUE(config.value("isOneByOne").toBool());
    EXPECT_TRUE(config.value("isAntiColor").toBool());
    EXPECT_EQ(config.value("defaultPrintQuality").toString(), QString::fromUtf8("文本和图像"));
    EXPECT_EQ(config.value("xxdefaultSystemDarkness").toString(), "15");
    // saveNotices counts kSaveNotice posts seen by the fixture's observer; one save must post
    // exactly one.
    EXPECT_EQ(saveNotices, 1);
    EXPECT_TRUE(events.contains(193));
}

TEST_F(Prefs, CopiesAreClampedWhenSavedAndOnlyDigitsGetIn)
{
    // Each typed text with the copies value the save must write: the stored count stays within 1
    // to 499 whatever is typed.
    const struct {
        const char *typed;
        const char *stored;
    } cases[] = {{"0", "1"}, {"600", "499"}, {"37", "37"}, {"499", "499"}, {"500", "499"}, {"-5", "1"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case opens its own window and saves it with the button.
        openFromMenu(MainMenu::Preferences, [&](PreferencesVC *vc) {
            typeCopies(vc, QString::fromLatin1(c.typed));
            vc->printSaveButton()->click();
        });
        EXPECT_EQ(configFile().value("defaultCopies").toString().toStdString(), c.stored);
    }
    // Pasted and typed letters are refused alike; quality and darkness stay unwritten.
    WdConfigHelper::resetForTesting();
    // After the reset the field starts at "1", which must survive both the paste and the typed
    // letters.
    openFromMenu(MainMenu::Preferences, [](PreferencesVC *vc) {
        QGuiApplication::clipboard()->setText("4x2");
        vc->countTextFiled()->selectAll();
        vc->countTextFiled()->paste();
        QTest::keyClicks(vc->countTextFiled(), "ab");
        EXPECT_EQ(vc->countTextFiled()->text(), "1");
        vc->printSaveButton()->click();
    });
    // An absent key reads as an empty string because configFile leaves it out.
    EXPECT_EQ(configFile().value("xxdefaultSystemDarkness").toString(), "");
    EXPECT_EQ(configFile().value("defaultPrintQuality").toString(), QString::fromUtf8("自动"));
}

TEST_F(Prefs, CancelEscapeAndTheLanguagePageWriteNothing)
{
    // A copies value other than the default, so any write from a closer would show as a change.
    WdConfigHelper::setDefaultCopies("3");
    // Reading the stored values may fill in their defaults; opening once does all reads.
    openFromMenu(MainMenu::Preferences, [](PreferencesVC *vc) { vc->printCancelButton()->click(); });
    const QVariantMap before = configFile();
    ASSERT_EQ(before.value("defaultCopies").toString(), "3");
    // Three ways out without saving: the cancel button, Escape and reject().
    const std::function<void(PreferencesVC *)> closers[] = {
        [](PreferencesVC *vc) { vc->printCancelButton()->click(); },
        [](PreferencesVC *vc) { QTest::keyClick(vc, Qt::Key_Escape); },
        [](PreferencesVC *vc) { vc->reject(); },
    };
    for (const auto &close : closers) {
        // Every setting on both pages is changed before closing, so any write would make the
        // stored map differ from before.
        openFromMenu(MainMenu::Preferences, [&](PreferencesVC *vc) {
            QTest::mouseClick(vc->mirrorSwitch(), Qt::LeftButton);
            QTest::mouseClick(vc->antiColorSwitch(), Qt::LeftButton);
            pick(vc->darknessMenu(), 3);
            pick(vc->qualityMenu(), 3);
            pick(vc->languageMenu(), 2);
            typeCopies(vc, "9");
            close(vc);
            EXPECT_FALSE(vc->isVisible());
        });
    }
    // The whole stored map must equal the one taken after the first cancel.
    EXPECT_EQ(configFile(), before);
    EXPECT_FALSE(UserDefaults::standard().hasKey("appLanguage"));
    EXPECT_EQ(saveNotices, 0);
}

TEST_F(Prefs, SideMenuSwitchesPagesAndAboutShowsTheVersion)
{
    openFromMenu(MainMenu::Preferences, [](PreferencesVC *vc) {
        // Row -1 stands for a click below the rows: the about page stays shown but no cell is
        // selected, since r == -1 is false for every r.
        const struct {
            int row;
            const char *page;
        } steps[] = {{1, "languageView"}, {2, "aboutView"}, {-1, "aboutView"}, {0, "printerSettingView"}};
        for (const auto &s : steps) {
            if (s.row >= 0)
                QTest::mouseClick(vc->titleCell(s.row), Qt::LeftButton);
            else
                vc->selectRow(-1); // a click below the rows
            EXPECT_EQ(vc->currentPage()->objectName(), s.page);
            for (int r = 0; r < 3; ++r)
                EXPECT_EQ(vc->titleCell(r)->isSelected(), r == s.row) << s.row;
        }
    });
    // Set before the window opens; the about page must show it unchanged.
    QApplication::setApplicationVersion("2.7.1");
    // The About menu item opens the same window straight on the about page, with side cell 2
    // selected.
    openFromMenu(MainMenu::aboutTabrinoItem, [](PreferencesVC *vc) {
        EXPECT_EQ(vc->currentPage()->objectName(), "aboutView");
        EXPECT_TRUE(vc->currentPage()->isVisible());
        EXPECT_EQ(vc->versionLabel()->text(), "2.7.1");
        EXPECT_TRUE(vc->titleCell(2)->isSelected());
    });
}

// The inverse row is titled like its neighbours, and pointing at its title
// or its switch tells what it does.
TEST_F(Prefs, InverseRowHasATitleAndTellsWhatItDoes)
{
    openFromMenu(MainMenu::Preferences, [](PreferencesVC *vc) {
        // Found by object path, so the title must be a QLabel named antiColorLabel under
        // printerSettingView.
        auto *title = UiTest::find<QLabel>(vc, QStringLiteral("printerSettingView/antiColorLabel"));
        ASSERT_TRUE(title);
        EXPECT_EQ(title->text(), tr("反白"));
        EXPECT_TRUE(title->isVisible());
        const QString tip = tr("白色打印为黑色，黑色打印为白色");
        // The title and the switch must each show the same tip.
        for (QWidget *w : {static_cast<QWidget *>(title), static_cast<QWidget *>(vc->antiColorSwitch())}) {
            const QPoint at = w->rect().center();
            // The help event a hover would produce, sent at the widget's centre with its global
            // position.
            QHelpEvent hover(QEvent::ToolTip, at, w->mapToGlobal(at));
            QApplication::sendEvent(w, &hover);
            // Polled rather than checked once, so a tip that appears after the event returns still
            // counts.
            EXPECT_TRUE(UiTest::waitFor([&] { return QToolTip::isVisible() && QToolTip::text() == tip; }))
                << w->objectName().toStdString();
            // Hidden so the next widget's check cannot pass on this tip.
            QToolTip::hideText();
        }
        // Level with its switch.
        EXPECT_LE(std::abs(title->geometry().center().y() - vc->antiColorSwitch()->geometry().center().y()), 1);
    });
}

// Calls darknessListFor alone, with no window: for each printer and stored value it yields the
// menu titles, the chosen title, the recommended key and whether the row is hidden.
TEST(PreferencesDarkness, ListFollowsTheConnectedPrinter)
{
    const QStringList fifteen = [] {
        QStringList l;
        for (int i = 1; i <= 15; ++i)
            l << QString::number(i);
        return l;
    }();
    QStringList eightRecommended;
    // Fifteen levels whose key and value are both the number, with only level 8 recommended; level
    // 1 has no leading comma, e.g. {"key":"1","val":"1","recommend":false}.
    QString levels = "[";
    for (int i = 1; i <= 15; ++i)
        levels += QString(R"(%1{"key":"%2","val":"%2","recommend":%3})").arg(i > 1 ? "," : "").arg(i).arg(i == 8 ? "true" : "false");
    levels += "]";
    const QByteArray levelsUtf8 = levels.toUtf8();
    const QStringList lmh = {tr("低"), tr("中"), tr("高")};
    // With no printer or an unreadable description the list falls back to 1 to 15 with "11" chosen
    // and recommended; a stored value with no printer is chosen and nothing is recommended. Rows
    // without a key are dropped, leaving only "4" with nothing chosen.
    const struct Case {
        const char *name;
        std::shared_ptr<Product> printer;
        const char *stored;
        QStringList titles;
        QString current;
        QString recommend;
        bool hidden;
    } cases[] = {
        {"no printer", nullptr, "", fifteen, "11", "11", false},
        {"no printer, stored", nullptr, "7", fifteen, "7", "", false},
        {"broken description", printer("K2", "[{not json"), "", fifteen, "11", "11", false},
        {"levels, 8 recommended", printer("K2", levelsUtf8.constData()), "", fifteen, "8", "8", false},
        {"5ZL stored 12", printer("5ZL", kLevels), "12", lmh, tr("中"), "10", false},
        {"527 stored 3", printer("527B", kLevels), "3", lmh, "3", "10", false},
        {"5ZL nothing stored", printer("5ZL", kLevels), "", lmh, tr("中"), "10", false},
        {"instruction type 2", printer("K2", kLevels, "2"), "", lmh, "10", "10", true},
        {"J27", printer("J27", nullptr), "", fifteen, "11", "11", true},
        {"rows without a key", printer("K2", R"([{"val":"3"},{"key":"4","val":"4"}])"), "", {"4"}, "", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The printer goes in as a raw pointer and may be null.
        const auto list = PreferencesVC::darknessListFor(c.printer.get(), QString::fromUtf8(c.stored));
        EXPECT_EQ(list.titles, c.titles);
        EXPECT_EQ(list.current, c.current);
        EXPECT_EQ(list.recommendKey, c.recommend);
        EXPECT_EQ(list.hidden, c.hidden);
    }
}

TEST_F(Prefs, DarknessRowsOfThePrinterAndTheStoredValue)
{
    // No printer, nothing stored: "11" chosen and marked as recommended; untouched, nothing stored.
    openFromMenu(MainMenu::Preferences, [](PreferencesVC *vc) {
        // No printer and nothing stored: the fifteen-row list from the darkness cases.
        SLDownMenuView *menu = vc->darknessMenu();
        EXPECT_EQ(menu->titleText(), "11");
        ASSERT_EQ(menu->dataSourceArr().size(), 15);
        // Index 10 holds "11", shown with the translated recommended mark in brackets.
        EXPECT_TRUE(menu->dataSourceArr()[10]->isSelected());
        EXPECT_EQ(menu->rowText(menu->dataSourceArr()[10]), "11 (" + tr("推荐") + ")");
        vc->printSaveButton()->click();
    });
    // Left at the chosen default, the save writes no darkness.
    EXPECT_EQ(configFile().value("xxdefaultSystemDarkness").toString(), "");

    // A 5ZL with three levels and "12" stored: "中" chosen; "高" saves "15".
    WdConfigHelper::setDefaultSystemDarkness("12");
    // A connected printer with kLevels replaces the fifteen numbers with three levels.
    MenuHelper::shared().setConnectDevice(printer("5ZL", kLevels));
    openFromMenu(MainMenu::Preferences, [](PreferencesVC *vc) {
        SLDownMenuView *menu = vc->darknessMenu();
        EXPECT_EQ(menu->titleText(), tr("中"));
        // Row 1 is the Medium level, chosen for a stored "12" as in the darkness cases.
        EXPECT_TRUE(menu->dataSourceArr()[1]->isSelected());
        pick(menu, 2);
        vc->printSaveButton()->click();
    });
    // Row 2 is High, and the save writes its value "15", not its title.
    EXPECT_EQ(configFile().value("xxdefaultSystemDarkness").toString(), "15");

    // A printer that takes no darkness from here: the row is empty, the value kept.
    MenuHelper::shared().setConnectDevice(printer("J27", kLevels));
    openFromMenu(MainMenu::Preferences, [](PreferencesVC *vc) {
        EXPECT_FALSE(vc->darknessLabel()->isVisible());
        EXPECT_FALSE(vc->darknessMenu()->isVisible());
        vc->printSaveButton()->click();
    });
    EXPECT_EQ(configFile().value("xxdefaultSystemDarkness").toString(), "15");
}

// The stored quality is the source text whatever the interface shows.
TEST_F(Prefs, QualityIsStoredAsItsSourceTextInEveryLanguage)
{
    // qualityKeys holds the untranslated source texts in row order.
    const QStringList keys = PreferencesVC::qualityKeys();
    EXPECT_EQ(keys, (QStringList{QString::fromUtf8("自动"), QString::fromUtf8("文本"), QString::fromUtf8("文本和图像"),
                                 QString::fromUtf8("图像")}));
    for (const char *language : {"en", "de", "ja", "zh"}) {
        // Each language changes only the row titles; the stored key must stay the same.
        DzLanguage::setLanguage(QString::fromLatin1(language));
        for (int row = 0; row < keys.size(); ++row) {
            SCOPED_TRACE(std::string(language) + " row " + std::to_string(row));
            // A window built directly, without the menu, is enough to pick and save.
            PreferencesVC vc;
            EXPECT_EQ(vc.qualityMenu()->dataSourceArr()[row]->titleStr(), DzLanguage::stringForKey(keys[row]));
            pick(vc.qualityMenu(), row);
            // saveAction is called directly, so the window never needs to be shown.
            vc.saveAction();
            EXPECT_EQ(configFile().value("defaultPrintQuality").toString(), keys[row]);
        }
    }
    // Restored to English before the unknown-text check and for later tests.
    DzLanguage::setLanguage("en");
    // A stored text that is no option: no row, the text as the title.
    WdConfigHelper::setDefaultPrintQuality("Foto");
    PreferencesVC vc;
    EXPECT_EQ(vc.qualityMenu()->titleText(), "Foto");
    for (const auto &e : vc.qualityMenu()->dataSourceArr())
        EXPECT_FALSE(e->isSelected());
}

TEST(PreferencesLanguages, StoredCodePicksTheRow)
{
    // Twelve titles, in the same order as the twelve codes checked below.
    const QStringList titles = PreferencesVC::languageTitles();
    ASSERT_EQ(titles.size(), 12);
    EXPECT_EQ(titles[6].at(0), QChar(0x0420));
    EXPECT_EQ(titles[10], QString::fromUtf8("Português"));
    EXPECT_EQ(PreferencesVC::languageCodes().join(' '), "zh en de es fr ru pl ro ja it pt cs");
    const struct {
        const char *stored;
        int row;
    } cases[] = {{"pt", 10}, {"cs", 11}, {"zh-Hans", 0}, {"pt-PT", 10}, {"xx", -1}, {"", -1}};
    for (const auto &c : cases)
        EXPECT_EQ(PreferencesVC::languageRowFor(QString::fromLatin1(c.stored)), c.row) << c.stored;
    // Nothing stored: the running language decides.
    MenuHelper::shared().setAppLanguage("pl-PL");
    // "pl-PL" gives row 6, the index of "pl" in languageCodes; "eo" is not listed, so it gives -1.
    EXPECT_EQ(PreferencesVC::languageRowFor(QString()), 6);
    MenuHelper::shared().setAppLanguage("eo");
    EXPECT_EQ(PreferencesVC::languageRowFor(QString()), -1);
    MenuHelper::shared().setAppLanguage("en");
}

TEST_F(Prefs, LanguagePageShowsAndStoresTheCode)
{
    // Every question asked is answered with button 1.
    COLUIHelper::setAsker([](const QString &, const QString &, const QStringList &) { return 1; });
    // A stored code picks the title. With nothing stored, "de-AT" gives Deutsch, while "eo" shows
    // the Chinese title with no row marked and saves "zh". Choosing row 8 saves "ja", the ninth
    // code.
    const struct {
        const char *stored;     // nullptr: nothing stored
        const char *appLanguage;
        const char *title;
        int choose;             // -1: untouched
        const char *saved;
    } cases[] = {
        {"pt", "en", "Português", -1, "pt"},
        {"cs", "en", "Čeština", -1, "cs"},
        {nullptr, "eo", "中文(简体)", -1, "zh"},
        {nullptr, "de-AT", "Deutsch", 8, "ja"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        if (c.stored)
            UserDefaults::standard().setObject(QString::fromLatin1(c.stored), "appLanguage");
        else
            UserDefaults::standard().removeObjectForKey("appLanguage");
        MenuHelper::shared().setAppLanguage(QString::fromLatin1(c.appLanguage));
        openFromMenu(MainMenu::Preferences, [&](PreferencesVC *vc) {
            QTest::mouseClick(vc->titleCell(1), Qt::LeftButton);
            EXPECT_EQ(vc->languageMenu()->titleText(), QString::fromUtf8(c.title));
            int marked = 0;
            for (const auto &e : vc->languageArr())
                marked += e->isSelected() ? 1 : 0;
            // One row is marked unless nothing is stored, nothing is chosen and the app language
            // is unlisted.
            EXPECT_EQ(marked, c.stored || c.choose >= 0 || QString(c.appLanguage) != "eo" ? 1 : 0);
            if (c.choose >= 0)
                pick(vc->languageMenu(), c.choose);
            vc->languageSaveButton()->click();
        });
        // Read back after the window closes; untouched cases save the code of the title shown.
        EXPECT_EQ(UserDefaults::standard().stringForKey("appLanguage"), c.saved);
    }
    MenuHelper::shared().setAppLanguage("en");
    // A language save posts no print-defaults notice.
    EXPECT_EQ(saveNotices, 0);
}

TEST(PreferencesHelp, BubbleShowsUnderThePointerAndFitsTheLanguage)
{
    // Both layouts: the Chinese bubble is shorter, with 21 of content in a 27 frame against 33 in
    // 42.
    for (bool chinese : {true, false}) {
        SLHelpView help("tip", chinese);
        help.resize(233, int(SLHelpView::frameHeight(chinese)));
        EXPECT_EQ(help.contentView()->height(), chinese ? 21 : 33);
        EXPECT_EQ(help.height(), chinese ? 27 : 42);
        // The content is hidden until the pointer enters, and hidden again when it leaves.
        EXPECT_TRUE(help.contentView()->isHidden());
        QEnterEvent enter(QPointF(200, 5), QPointF(200, 5), QPointF(200, 5));
        QApplication::sendEvent(&help, &enter);
        EXPECT_FALSE(help.contentView()->isHidden());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&help, &leave);
        EXPECT_TRUE(help.contentView()->isHidden());
    }
}

// ---------------------------------------------------------------- relaunch

namespace {
// Follows a language change through the restart question and the save check, recording launches,
// questions and whether the instance was listening at launch.
class Relaunch : public Prefs {
protected:
    void TearDown() override
    {
        // Both hooks are cleared before the base teardown, so no later test uses this fixture's
        // launcher or instance.
        AppRelaunch::setLauncher({});
        AppRelaunch::setInstance(nullptr);
        Prefs::TearDown();
    }

    // A modified document, a new language chosen and saved, the restart
    // question answered with "确定", then the save check answered `saveAnswer`.
    void chooseGermanAndRestart(int saveAnswer, bool startWorks)
    {
        // The instance listens first, so the tests can see whether the restart stops it before
        // launching.
        instance.listen();
        ASSERT_TRUE(instance.isListening());
        AppRelaunch::setInstance(&instance);
        // Records each launch as program plus arguments, with the listening state at that moment;
        // startWorks decides whether the launch succeeds.
        AppRelaunch::setLauncher([this, startWorks](const QString &program, const QStringList &arguments) {
            launches << QStringList{program} + arguments;
            listeningAtLaunch = instance.isListening();
            return startWorks;
        });
        tabs->createDefaultLabel();
        // A modified document makes the restart ask the save question after the restart one.
        tabs->currentHomeVC()->editLabel()->setNeedSave(true);
        const QString restartQuestion = tr("新的语言在重新启动后生效。“确定”立即重新启动 Tabrino，“取消”则在下次启动时生效。");
        // The restart question gets button 0; any other question, the save check here, gets
        // saveAnswer: 1 to quit and 2 to cancel, as the tests below use it.
        COLUIHelper::setAsker([=, this](const QString &, const QString &message, const QStringList &buttons) {
            questions << message;
            if (message == restartQuestion) {
                EXPECT_EQ(buttons, (QStringList{tr("确定"), tr("取消")}));
                return 0;
            }
            return saveAnswer;
        });
        openFromMenu(MainMenu::Preferences, [](PreferencesVC *vc) {
            QTest::mouseClick(vc->titleCell(1), Qt::LeftButton);
            // Row 2 of the language list is "de", the third code.
            pick(vc->languageMenu(), 2);
            vc->languageSaveButton()->click();
        });
        // Both questions, restart and then save check, must be asked within two seconds.
        EXPECT_TRUE(QTest::qWaitFor([this] { return questions.size() >= 2; }, 2000));
        // The road ends either way: the program quits, or says it stays open.
        EXPECT_TRUE(UiTest::waitFor([this] { return !exits.isEmpty() || !alerts.isEmpty(); }));
        // Delivers the events still queued before the stored language is checked.
        QCoreApplication::sendPostedEvents();
        // The language is stored in every outcome, even when no restart happens.
        EXPECT_EQ(UserDefaults::standard().stringForKey("appLanguage"), "de");
    }

    SingleInstance instance;
    QList<QStringList> launches;
    bool listeningAtLaunch = true;
    QStringList questions;
};
} // namespace

TEST_F(Relaunch, CancelledSaveCheckStartsNothingAndSaysARestartIsNeeded)
{
    // Save check cancelled: no launch, no exit, the listener still up and one alert that a restart
    // is needed.
    chooseGermanAndRestart(2, true);
    EXPECT_TRUE(launches.isEmpty());
    EXPECT_TRUE(exits.isEmpty());
    EXPECT_FALSE(app->isQuitting());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(instance.isListening());
    EXPECT_EQ(alerts, QStringList{tr("新的语言将在重新启动该应用程序后生效。")});
}

TEST_F(Relaunch, ConfirmedQuitStartsOneNewInstanceThenEndsWithZero)
{
    chooseGermanAndRestart(1, true);
    ASSERT_EQ(launches.size(), 1);
    // The new process gets this program's path and the arguments after argv[0].
    EXPECT_EQ(launches[0], QStringList{QCoreApplication::applicationFilePath()} + QCoreApplication::arguments().mid(1));
    // The new instance must not hand its start over to this one.
    EXPECT_FALSE(listeningAtLaunch);
    // Exactly one exit, with code 0.
    EXPECT_EQ(exits, QList<int>{0});
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(Relaunch, AStartThatFailsKeepsTheProgramOpen)
{
    // The launcher is called once and reports failure.
    chooseGermanAndRestart(1, false);
    EXPECT_EQ(launches.size(), 1);
    EXPECT_TRUE(exits.isEmpty());
    EXPECT_FALSE(app->isQuitting());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(instance.isListening());
    EXPECT_EQ(alerts, QStringList{tr("新的语言将在重新启动该应用程序后生效。")});
    // A later quit still works.
    COLUIHelper::setAsker([](const QString &, const QString &, const QStringList &) { return 1; });
    app->exitsAction();
    EXPECT_EQ(exits, QList<int>{0});
}

TEST_F(Prefs, UsageStatisticsSwitchIsOffUntilTheUserTurnsItOnAndAppliesAtOnce)
{
    // Consent starts off after the fixture setup.
    EXPECT_FALSE(UsageConsent::isAllowed());
    // Expected consent after each click: on, off, on.
    const bool steps[] = {true, false, true};
    for (const bool expected : steps) {
        openFromMenu(MainMenu::Preferences, [&](PreferencesVC *vc) {
            QTest::mouseClick(vc->titleCell(1), Qt::LeftButton);
            WdSwitch *usage = vc->usageSwitch();
            ASSERT_NE(usage, nullptr);
            ASSERT_TRUE(usage->isVisible());
            EXPECT_EQ(usage->checked(), !expected); // shows the stored choice
            QTest::mouseClick(usage, Qt::LeftButton);
            // Kept even when the window is cancelled: it is no print default.
            vc->reject();
        });
        // Read after the window has closed with reject, so the choice applies without a save.
        EXPECT_EQ(UsageConsent::isAllowed(), expected);
    }
}
