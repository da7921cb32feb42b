// A newcomer's first session on a fresh home, on a real X server, with the
// program started as main() starts it and the bundled catalogue's desktop
// printer plugged in: New while the start guide is due, the wizard, a label,
// every tool of the tool bar adding its element, save, close, open again,
// and the print dialog. Every click is a real click where a user clicks, and
// each must do what its control says. On the way every window is in the
// chosen language only and shows no cut or overlapping text.
#include "UsbLaunchSupport.h"
#include "support/TestEnv.h"
#include "app/startup/widgets/AppStartup.h"
#include "app/widgets/KVTabBarView.h"
#include "app/widgets/KVTabItemView.h"
#include "app/widgets/KVTabVC.h"
#include "app/widgets/MainWindow.h"
#include "canvas/widgets/WdLabelEditor.h"
#include "canvas/widgets/WdLabelView.h"
#include "ui/BGScrollview.h"
#include "document_window/HomePageVC.h"
#include "document_window/RightSideBarVC.h"
#include "document_window/SLBottomBarView.h"
#include "document_window/SLSideBarView.h"
#include "document/WdRectObject.h"
#include "label/WdLabel.h"
#include "printer/Product.h"
#include "ui/HighLightImageButton.h"
#include "panels/ImageBrowseCell.h"
#include "materials/widgets/LogoTabBarView.h"
#include "materials/widgets/BorderTabVC.h"
#include "materials/widgets/LogoGridView.h"
#include "materials/widgets/LogoTabVC.h"
#include "materials/widgets/LogoVC.h"
#include "materials/widgets/LogoCollectionItem.h"
#include "prefs/HWGuidePageManager.h"
#include "print/widgets/PrintVC.h"
#include "support/NewLabelWizard.h"
#include "support/ToolBarTools.h"
#include "support/usb/FakeUsbBackend.h"
#include "context/WdConfigHelper.h"
#include "ui/COLUIHelper.h"
#include "ui/SLSavePanel.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QXmlStreamReader>

namespace {

// Every text of the interface tables of one language folder.
QSet<QString> tableTexts(const QString &folder)
{
    QSet<QString> texts;
    QDirIterator it(QStringLiteral(TABRINO_SOURCE_DIR "/resources/i18n"), {QStringLiteral("*_%1.ts").arg(folder)},
                    QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        while (xml.readNextStartElement() || !xml.atEnd()) {
            if (xml.isStartElement() && xml.name() == QLatin1String("translation"))
                texts.insert(xml.readElementText());
            else
                xml.readNext();
        }
    }
    return texts;
}

// Texts shown under `root` that are not in the language of `folder`: the
// source language's, or (in another language than English) English ones
// that the language's own tables do not hold.
QStringList foreignTexts(QWidget *root, const QString &folder)
{
    static const QSet<QString> english = tableTexts(QStringLiteral("en"));
    const QSet<QString> own = folder == QLatin1String("en") ? english : tableTexts(folder);
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3}"));
    QStringList out;
    for (const auto &[w, text] : UiTest::shownTexts(root)) {
        const QString plain = QString(text).remove(u'&');
        if (plain.contains(han) || (english.contains(plain) && !own.contains(plain) && plain.contains(word)))
            out << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
                       + QStringLiteral(" \"") + plain + u'"';
    }
    return out;
}

class NewcomerTour : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        folder = QString::fromStdString(GetParam());
        launchtest::prepare();
        UiTest::prepareScreenshot();
        home = TestEnv::freshHome();
        // A first start: the guides are due.
        UserDefaults::standard().setObject(QVariant(), QStringLiteral("WdNewbieGuideToken"));
        DzLanguage::setSystemLanguagesProvider([this] { return QStringList{folder}; });
        COLUIHelper::setPresenter([this](const QString &t, const QString &m, const QString &) { alerts << t + "|" + m; });
        // The desktop's file chooser answers as the user would.
        picture = home + QStringLiteral("/picture.png");
        QImage dot(40, 40, QImage::Format_RGB32);
        dot.fill(Qt::darkGreen);
        ASSERT_TRUE(dot.save(picture));
        SLSavePanel::setRunner([this](const SLSavePanel::Request &r, QWidget *) -> std::optional<SLSavePanel::Result> {
            chooserTypes << r.allowedFileTypes.join(u',');
            if (!r.isSave && r.allowedFileTypes.contains(QStringLiteral("png")))
                return SLSavePanel::Result{{picture}, {}};
            return SLSavePanel::Result{{home + QStringLiteral("/tour.kvl")}, QStringLiteral("tour.kvl")};
        });
        // The catalogue's D1 desktop printer on the USB bus from the start.
        launchtest::plugCatalogueD1(usb.backend());

        // What main() does before the delegate's launch, then the launch.
        AppStartup::prepare(*qApp);
        app = std::make_unique<AppDelegate>();
        app->applicationDidFinishLaunching();
        window = app->newaLabelwindow();
        ASSERT_TRUE(window);
        window->move(10, 10);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, TestEnv::kPatienceMs));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, TestEnv::kPatienceMs));
        ASSERT_EQ(DzLanguage::shared().loadedFolder(), folder);
    }
    void TearDown() override
    {
        HWGuidePageManager::shared().close();
        launchtest::finish(app);
        COLUIHelper::setPresenter({});
        SLSavePanel::setRunner({});
        DzLanguage::setSystemLanguagesProvider({});
        DzLanguage::setLanguage(QStringLiteral("en"));
    }

    // What the user sees of a window: the chosen language only, and no text
    // cut or run over. With `guideUp` the guide's bubble lies over the page
    // beside what it points at, as it is meant to.
    void expectSound(QWidget *top, const QString &where, bool guideUp = false)
    {
        const QStringList foreign = foreignTexts(top, folder);
        EXPECT_TRUE(foreign.isEmpty()) << where.toStdString() << "\n" << foreign.join(u'\n').toStdString();
        // The canvas shows the user's elements and their handles over the
        // paper's own marks: what they cover is the user's doing, not the layout's.
        QStringList faults = UiTest::layoutFaults(top);
        faults.removeIf([guideUp](const QString &f) {
            return f.section(u' ', 0, 0).contains(QLatin1String("/labelEditor/"))
                   || (guideUp && f.endsWith(QLatin1String(" is partly under content/guideBubble")));
        });
        EXPECT_TRUE(faults.isEmpty()) << where.toStdString() << "\n" << faults.join(u'\n').toStdString();
    }
    // The whole label lies in the canvas's visible part.
    static bool labelInView(HomePageVC *page)
    {
        auto *editor = qobject_cast<WdLabelEditor *>(page->canvasView());
        if (!editor)
            return false;
        QWidget *view = editor->contentcrollView()->viewport();
        const QWidget *paper = editor->labelView();
        const QRect shown(paper->mapTo(view, QPoint(0, 0)), paper->size());
        return paper->isVisible() && !shown.isEmpty() && view->rect().contains(shown);
    }
    void shot(const QString &name) { UiTest::grabScreen(QStringLiteral("tour-%1-%2.png").arg(folder, name)); }

    int elements(const WdLabel &label) const
    {
        int n = 0;
        for (const auto &e : label.children_())
            n += e->isCreated();
        return n;
    }
    QStringList kinds(const WdLabel &label) const
    {
        QStringList out;
        for (const auto &e : label.children_())
            if (e->isCreated())
                out << QString::fromLatin1(e->metaObject()->className());
        out.sort();
        return out;
    }
    // The button of the panel the right bar shows that adds its element:
    // its Add, or the picture panel's Browse.
    QPushButton *addButtonOf(HomePageVC *page)
    {
        QWidget *panel = page->rightBarVC()->contentView()->currentWidget();
        if (!panel)
            return nullptr;
        if (auto *source = panel->findChild<ImageBrowseCell *>())
            return source->browseButton();
        for (QPushButton *b : panel->findChildren<QPushButton *>())
            if (b->objectName().endsWith(QLatin1String("Add")) && b->isVisible())
                return b;
        return nullptr;
    }
    // The icon tool's picture library: offline it shows the bundled clip
    // art and says what needs the online service; a picture clicked there
    // and OK put it on the label.
    void addClipArt(const WdLabel &label)
    {
        const int before = elements(label);
        LogoTabVC *picker = nullptr;
        ASSERT_TRUE(UiTest::waitFor([&] {
            picker = qobject_cast<LogoTabVC *>(QApplication::activeModalWidget());
            return picker && picker->isSetUp() && picker->isVisible();
        }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(picker, TestEnv::kPatienceMs));
        UiTest::clickThrough(picker->tabBarView()->tabbarItemArray()[0]);
        LogoVC *clipArt = nullptr;
        ASSERT_TRUE(UiTest::waitFor([&] {
            clipArt = picker->childAt(1);
            return picker->selectedTabIndex() == 1 && clipArt && clipArt->isVisible()
                   && !clipArt->contentDataArr().isEmpty()
                   && !clipArt->groupCollectionView()->itemAt(0)->thumbnail().isNull();
        })) << "the clip-art tab does not show its pictures";
        EXPECT_TRUE(picker->tabBarView()->tabbarItemArray()[0]->isSelected());
        EXPECT_FALSE(picker->tabBarView()->isFavoriteSelected());
        ASSERT_TRUE(UiTest::waitForAnimations());
        expectSound(picker, QStringLiteral("picture library"));
        shot(QStringLiteral("pictures"));
        // The first picture, clicked where the user sees it.
        LogoGridView *grid = clipArt->groupCollectionView();
        QTest::mouseClick(picker->windowHandle(), Qt::LeftButton, {},
                          grid->viewport()->mapTo(picker, grid->cellRect(0).topLeft() + QPoint(25, 20)));
        ASSERT_TRUE(UiTest::waitFor([&] { return picker->doneBtn()->enable(); }))
            << "a clip-art picture's click leaves OK disabled";
        shot(QStringLiteral("pictures-chosen"));
        QPointer<LogoTabVC> alive(picker);
        UiTest::clickThrough(picker->doneBtn());
        ASSERT_TRUE(UiTest::waitFor([&] { return !alive || !alive->isVisible(); }));
        EXPECT_TRUE(UiTest::waitFor([&] { return elements(label) == before + 1; })) << "OK added no picture";
    }

    QString folder;
    QString home;
    QString picture;
    QStringList alerts;
    QStringList chooserTypes;
    FakeUsbScope usb;
    std::unique_ptr<AppDelegate> app;
    MainWindow *window = nullptr;
};

} // namespace

TEST_P(NewcomerTour, StartToPrintDialog)
{
    HWGuidePageManager &guide = HWGuidePageManager::shared();
    KVTabVC *tabs = app->kvTabVC();
    ASSERT_TRUE(tabs->isNewsPage());
    // The first screen: the start page with the start guide's bubble at New,
    // which comes to the resting newcomer shortly after the launch (the
    // checks wait for it rather than race it). The page alone is looked at
    // when the tour comes back to it.
    ASSERT_TRUE(UiTest::waitFor([&] { return guide.shownType() == 0; })) << guide.endReason().toStdString();
    expectSound(window, QStringLiteral("start page and its guide"), true);
    shot(QStringLiteral("start"));

    // New, while the start guide shows: the press ends the guide and still
    // opens the wizard; then a label.
    bool made = false;
    UiTest::whenModal(window, [&](QWidget *modal) {
        // 60 x 40 mm, in inches where the language's unit is the inch.
        const bool mm = WdConfigHelper::isMmUnit();
        UiTest::makeLabelInWizard(
            modal, made,
            [&](NewsGuideVC *wizard) {
                expectSound(wizard, QStringLiteral("wizard page %1").arg(wizard->currentIndex()));
                shot(QStringLiteral("wizard-%1").arg(wizard->currentIndex()));
            },
            mm ? QStringLiteral("60") : QStringLiteral("2.4"), mm ? QStringLiteral("40") : QStringLiteral("1.6"));
    });
    UiTest::clickThrough(window->findChild<QWidget *>(QStringLiteral("newsButton")));
    ASSERT_TRUE(UiTest::waitFor([&] { return made && !QApplication::activeModalWidget(); }));
    ASSERT_TRUE(UiTest::waitFor([&] { return !tabs->isNewsPage() && tabs->currentHomeVC(); }));
    HomePageVC *page = tabs->currentHomeVC();
    WdLabel *label = page->editLabel();
    ASSERT_TRUE(label);
    EXPECT_NEAR(label->trueLabelWidth(), 60, 1);
    EXPECT_NEAR(label->trueLabelHeight(), 40, 1);
    ASSERT_TRUE(UiTest::waitFor([&] { return label->reSetRect().width() > 0; }));
    EXPECT_TRUE(UiTest::waitFor([&] { return labelInView(page); })) << "the new label opens out of view";

    // The editor's guide comes to the resting user; the first tool click
    // both ends it and takes the tool.
    ASSERT_TRUE(UiTest::waitFor([&] { return guide.shownType() == 5; })) << guide.endReason().toStdString();
    expectSound(window, QStringLiteral("editor guide"));
    shot(QStringLiteral("guide"));

    // Each tool adds its element with its panel's Add (the picture tool with
    // its Browse); the icon tool adds a clip-art picture from the picture
    // library, and the border tool opens the border library.
    SLSideBarView *tools = page->leftSideBarView();
    for (int row = 0; row < int(tools->modelsArr().size()); ++row) {
        const QString tool = ToolBarTools::nameAt(tools, row);
        SCOPED_TRACE(tool.toStdString());
        const int before = elements(*label);
        UiTest::clickThrough(tools->cellAt(row));
        EXPECT_EQ(guide.shownType(), -1);
        if (tool == QStringLiteral("图标")) { // the icon tool
            addClipArt(*label);
            continue;
        }
        ASSERT_TRUE(UiTest::waitFor([&] { return page->rightBarIsOpen() && addButtonOf(page); }));
        EXPECT_EQ(tools->markedRow(), row);
        ASSERT_TRUE(UiTest::waitForAnimations());
        expectSound(window, QStringLiteral("panel of the tool %1").arg(tool));
        QPushButton *add = addButtonOf(page);
        if (tool == QStringLiteral("边框")) { // the border tool
            // The border library (it runs its own loop): a window in the
            // language, and Cancel closes it.
            ASSERT_TRUE(add->isEnabled());
            bool looked = false;
            UiTest::whenModal(window, [&](QWidget *modal) {
                auto *library = qobject_cast<BorderTabVC *>(modal);
                ASSERT_TRUE(library) << "the border tool's Add opens " << modal->metaObject()->className();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(library, TestEnv::kPatienceMs));
                ASSERT_TRUE(UiTest::waitForAnimations());
                expectSound(library, QStringLiteral("border library"));
                shot(QStringLiteral("borders"));
                looked = true;
                UiTest::clickThrough(library->closeBtn());
            });
            UiTest::clickThrough(add);
            ASSERT_TRUE(UiTest::waitFor([&] { return looked && !QApplication::activeModalWidget(); }));
            continue;
        }
        ASSERT_TRUE(add->isEnabled());
        UiTest::clickThrough(add);
        EXPECT_TRUE(UiTest::waitFor([&] { return elements(*label) == before + 1; }))
            << "the Add of the tool " << tool.toStdString() << " added nothing";
    }
    shot(QStringLiteral("label"));
    const QStringList made_kinds = kinds(*label);
    EXPECT_EQ(made_kinds.size(), 11) << made_kinds.join(u' ').toStdString();

    // Save from the top bar, close the tab, open the file from the start page.
    UiTest::clickThrough(UiTest::find(page->topBarView(), "saveBtn"));
    ASSERT_TRUE(UiTest::waitFor([&] { return QFile::exists(home + "/tour.kvl") && !label->needSave(); }));
    KVTabItemView *tab = tabs->tabBarView()->tabbarItemArray().value(1);
    ASSERT_TRUE(tab);
    QPointer<HomePageVC> closing(page);
    UiTest::clickThrough(tab->closeButton());
    ASSERT_TRUE(UiTest::waitFor([&] { return !closing && tabs->isNewsPage(); }));
    ASSERT_TRUE(UiTest::waitForAnimations());
    EXPECT_EQ(guide.shownType(), -1);
    expectSound(window, QStringLiteral("start page"));
    UiTest::clickThrough(window->findChild<QWidget *>(QStringLiteral("openButton")));
    ASSERT_TRUE(UiTest::waitFor([&] { return !tabs->isNewsPage() && tabs->currentHomeVC(); }));
    page = tabs->currentHomeVC();
    ASSERT_TRUE(page->editLabel());
    EXPECT_EQ(kinds(*page->editLabel()), made_kinds);
    EXPECT_TRUE(UiTest::waitFor([&] { return labelInView(page); })) << "the opened label is out of view";
    EXPECT_EQ(tabs->fileNameArray().value(0), QStringLiteral("tour"));

    // The print dialog, from the bottom bar's settings, for the plugged printer.
    ASSERT_TRUE(UiTest::waitFor([] {
        const auto &printer = MenuHelper::shared().connectDevice();
        return printer && printer->deviceIsConnected();
    }, 10000));
    UiTest::clickThrough(page->bottomToolView()->settingBtn());
    PrintVC *dialog = nullptr;
    ASSERT_TRUE(UiTest::waitFor([&] {
        dialog = qobject_cast<PrintVC *>(QApplication::activeModalWidget());
        return dialog && dialog->readyPrint() && !dialog->previewFiles().isEmpty();
    }, 20000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, TestEnv::kPatienceMs));
    expectSound(dialog, QStringLiteral("print dialog"));
    shot(QStringLiteral("print"));
    QPointer<PrintVC> alive(dialog);
    UiTest::clickThrough(dialog->findChild<QPushButton *>(QStringLiteral("cancelBtn")));
    EXPECT_TRUE(UiTest::waitFor([&] { return !alive; }));
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, NewcomerTour, ::testing::Values(std::string("en"), std::string("de")),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });
