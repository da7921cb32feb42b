#include "AppFixture.h"
#include "support/TestEnv.h"

#include "canvas/widgets/WdLabelEditor.h"
#include "document_window/HomePageVC.h"
#include "document_window/SLSideBarView.h"
#include "document_window/topbar/SLTopBarView.h"
#include "document_window/SLBottomBarView.h"
#include "document_window/WdLabelInfoView.h"
#include "new_label/widgets/WdChangeLabelPanel.h"
#include "panels/SLDateAndTimePropertyVC.h"
#include "panels/TimeOptionCell.h"
#include "panels/widgets/SLDateAndTimeMenuView.h"
#include "ui/Popover.h"
#include "print/widgets/PrintVC.h"
#include "print/widgets/PrinterFeaturesVC.h"
#include "cloud/widgets/FeebackVC.h"
#include "contacts/widgets/ManagingContactsTabVC.h"
#include "materials/widgets/BorderTabVC.h"
#include "new_label/widgets/SystemLabelVC.h"
#include "panels/widgets/SLDownMenuView.h"
#include "pdfimport/widgets/PDFSelectedFormatView.h"
#include "pdfimport/widgets/PDFStyleVC.h"
#include "prefs/PreferencesTitleCell.h"
#include "prefs/PreferencesVC.h"
#include "support/ToolBarTools.h"
#include "util/DzLanguage.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

// Every text the windows show fits its control, in each of the twelve
// interface languages, at the scale the test program runs at (it is
// registered once plainly and once with QT_SCALE_FACTOR=1.5), and the main
// window fits the screen.
namespace {

using UiTest::layoutFaults;

class TextsFit : public AppFixture, public ::testing::WithParamInterface<std::string> {
protected:
    // A desktop in the language of the parameter (a folder name, which
    // the start-up choice maps back to its folder).
    void SetUp() override
    {
        const QString folder = QString::fromStdString(GetParam());
        DzLanguage::setSystemLanguagesProvider([folder] { return QStringList{folder}; });
        AppFixture::SetUp();
        ASSERT_EQ(DzLanguage::shared().loadedFolder(), folder);
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        DzLanguage::setSystemLanguagesProvider({});
    }
    HomePageVC *newDocument()
    {
        tabs->createDefaultLabel();
        HomePageVC *page = tabs->currentHomeVC();
        EXPECT_TRUE(page);
        settle();
        return page;
    }
    void showPanel(HomePageVC *page, int row)
    {
        QWidget *cell = page->leftSideBarView()->cellAt(row);
        QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
        settle();
        // The right bar opens with a slide: judged once it is open.
        ASSERT_TRUE(UiTest::waitForAnimations());
    }
};

// A label named for the fault the checks below look for.
QLabel *namedLabel(const QString &name, const QString &text, QRect box, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(box);
    return l;
}

} // namespace

TEST_P(TextsFit, MainWindowFitsTheScreen)
{
    QScreen *screen = window->screen();
    ASSERT_TRUE(screen);
    const QRect avail = screen->availableGeometry();
    settle();
    EXPECT_TRUE(avail.contains(window->frameGeometry()))
        << "screen " << avail.width() << "x" << avail.height() << ", window frame "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height() << " at "
        << window->frameGeometry().x() << "," << window->frameGeometry().y();
    EXPECT_LE(window->minimumSizeHint().width(), avail.width());
    EXPECT_LE(window->minimumSizeHint().height(), avail.height());
    EXPECT_LE(window->minimumWidth(), avail.width());
    EXPECT_LE(window->minimumHeight(), avail.height());
}

TEST_P(TextsFit, StartPageAndDocumentPanels)
{
    EXPECT_TRUE(layoutFaults(window).isEmpty()) << "start page\n" << layoutFaults(window).join(u'\n').toStdString();
    HomePageVC *page = newDocument();
    ASSERT_TRUE(page);
    // The document with its bottom bar, then the panel of every tool.
    EXPECT_TRUE(layoutFaults(window).isEmpty()) << "new document\n" << layoutFaults(window).join(u'\n').toStdString();
    const SLSideBarView *tools = page->leftSideBarView();
    for (int row = 0; row < int(tools->modelsArr().size()); ++row) {
        showPanel(page, row);
        EXPECT_TRUE(layoutFaults(window).isEmpty())
            << "panel of the tool " << ToolBarTools::nameAt(tools, row).toStdString() << "\n"
            << layoutFaults(window).join(u'\n').toStdString();
    }
}

TEST_P(TextsFit, Popovers)
{
    HomePageVC *page = newDocument();
    ASSERT_TRUE(page);
    // The top bar's align, arrange and size popovers.
    auto *bar = static_cast<SLTopBarView *>(page->topBarView());
    const QList<Popover *> popovers{bar->alignLabelPopover(), bar->alignObjectPopover(), bar->layerPopover(),
                                    bar->reSizePopover()};
    for (Popover *popover : popovers) {
        popover->showRelativeTo(bar);
        settle();
        EXPECT_TRUE(layoutFaults(popover).isEmpty()) << popover->objectName().toStdString() << "\n"
                                                     << layoutFaults(popover).join(u'\n').toStdString();
        popover->close();
    }
    // The date-format list of the date and time panel, open.
    showPanel(page, ToolBarTools::rowOf(page->leftSideBarView(), QStringLiteral("日期和时间")));
    auto *dates = window->findChild<SLDateAndTimePropertyVC *>();
    ASSERT_TRUE(dates);
    SLDateAndTimeMenuView *menu = dates->timeOptionCell()->timeShowDateCell()->menuView();
    menu->downbtn();
    settle();
    ASSERT_TRUE(menu->containerView());
    EXPECT_TRUE(layoutFaults(menu->containerView()).isEmpty())
        << "date formats\n" << layoutFaults(menu->containerView()).join(u'\n').toStdString();
    menu->downbtn();
    // The label's size panel that drops down from the bottom bar.
    WdLabelInfoView *info = page->bottomToolView()->centerView();
    QTest::mouseClick(info->infoButton(), Qt::LeftButton);
    ASSERT_TRUE(info->isShowSelectView());
    ASSERT_TRUE(UiTest::waitForAnimations());
    WdChangeLabelPanel *size = info->changeLabelPanel();
    EXPECT_TRUE(layoutFaults(size).isEmpty()) << "label size\n" << layoutFaults(size).join(u'\n').toStdString();
}

TEST_P(TextsFit, PrinterFeatures)
{
    PrinterFeaturesVC sheet(window);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet, TestEnv::kPatienceMs));
    settle();
    EXPECT_TRUE(layoutFaults(&sheet).isEmpty()) << layoutFaults(&sheet).join(u'\n').toStdString();
}

TEST_P(TextsFit, PrintDialog)
{
    HomePageVC *page = newDocument();
    ASSERT_TRUE(page);
    PrintVC dialog(window);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, TestEnv::kPatienceMs));
    // Laid out with its preview made, as a user meets it; and no preview
    // work is left running when the dialog goes.
    ASSERT_TRUE(UiTest::waitFor(
        [&] { return dialog.readyPrint() && !dialog.previewSource().isNull() && !dialog.previewFiles().isEmpty(); }, 20000));
    settle();
    EXPECT_TRUE(layoutFaults(&dialog).isEmpty()) << layoutFaults(&dialog).join(u'\n').toStdString();
    dialog.done(QDialog::Rejected);
}

// A dialog shown as the user meets it, judged whole.
#define EXPECT_FITS(widget, what)                                                                                      \
    do {                                                                                                               \
        const QStringList faults_ = layoutFaults(widget);                                                              \
        EXPECT_TRUE(faults_.isEmpty()) << (what) << "\n" << faults_.join(u'\n').toStdString();                        \
    } while (false)

TEST_P(TextsFit, PreferencesPages)
{
    PreferencesVC dialog(window);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, TestEnv::kPatienceMs));
    for (int row = 0; row < 3; ++row) {
        QTest::mouseClick(dialog.titleCell(row), Qt::LeftButton);
        settle();
        EXPECT_FITS(&dialog, "page " + std::to_string(row));
    }
}

TEST_P(TextsFit, PdfImportStylesAndSheetFormats)
{
    PDFStyleVC styles(window);
    styles.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&styles, TestEnv::kPatienceMs));
    for (int style = 0; style < 3; ++style) {
        auto *radio = styles.findChild<QWidget *>(QStringLiteral("styleRadio%1").arg(style));
        ASSERT_TRUE(radio);
        if (!radio->isEnabled())
            continue;
        QTest::mouseClick(radio, Qt::LeftButton);
        settle();
        EXPECT_FITS(&styles, "style " + std::to_string(style));
    }
    // The label-sheet formats of the product style, the list open too.
    QWidget host;
    host.resize(760, 528);
    auto *formats = new PDFSelectedFormatView(&host);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, TestEnv::kPatienceMs));
    EXPECT_FITS(&host, "sheet formats");
    auto *menu = formats->findChild<SLDownMenuView *>();
    ASSERT_TRUE(menu);
    menu->downbtn();
    settle();
    ASSERT_TRUE(menu->containerView());
    EXPECT_FITS(menu->containerView(), "sheet format list");
    menu->downbtn();
}

TEST_P(TextsFit, TemplatesAndLibraries)
{
    // Offline, as a fresh home is: each says so in its own words.
    SystemLabelWindowVC templates(window);
    templates.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&templates, TestEnv::kPatienceMs));
    settle();
    EXPECT_FITS(&templates, "templates");
    BorderTabVC borders(window);
    borders.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&borders, TestEnv::kPatienceMs));
    ASSERT_TRUE(UiTest::waitFor([&] { return borders.isSetUp(); }));
    settle();
    EXPECT_FITS(&borders, "borders");
    ManagingContactsTabVC contacts(window);
    contacts.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&contacts, TestEnv::kPatienceMs));
    settle();
    EXPECT_FITS(&contacts, "contact lists");
    contacts.googleAction();
    settle();
    EXPECT_FITS(&contacts, "Google contacts");
    FeebackVC feedback(window);
    feedback.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&feedback, TestEnv::kPatienceMs));
    settle();
    EXPECT_FITS(&feedback, "feedback");
}

// The check itself: it finds a cut text, a text cut by its frame, a text
// over a button and a text partly under a view, and leaves alone a field's
// placeholder and a text wholly under a panel drawn over it.
TEST(TextsFitCheck, FindsRealFaultsOnly)
{
    QWidget top;
    top.resize(400, 200);
    namedLabel(QStringLiteral("cut"), QStringLiteral("A caption far too long for its box"), {10, 10, 60, 20}, &top);
    auto *frame = new QWidget(&top);
    frame->setGeometry(10, 40, 50, 20);
    namedLabel(QStringLiteral("spilling"), QStringLiteral("Spills out"), {20, 0, 100, 20}, frame);
    namedLabel(QStringLiteral("overButton"), QStringLiteral("Over"), {200, 10, 60, 20}, &top);
    (new QPushButton(QStringLiteral("Go"), &top))->setGeometry(210, 10, 60, 24);
    namedLabel(QStringLiteral("halfHidden"), QStringLiteral("Half hidden"), {200, 70, 120, 20}, &top);
    auto *field = new QWidget(&top);
    field->setGeometry(10, 100, 120, 22);
    (new QLineEdit(field))->setGeometry(0, 0, 120, 22);
    namedLabel(QStringLiteral("placeholder"), QStringLiteral("1-N"), {0, 0, 120, 22}, field)->setAlignment(Qt::AlignCenter);
    namedLabel(QStringLiteral("buried"), QStringLiteral("Buried"), {200, 120, 80, 20}, &top);
    // Shortened texts with their tip: under a click area that shows another
    // tip (a fault), and under one that tells the whole text (none).
    for (const auto &[name, y, areaTip] : {std::tuple{"hiddenTip", 160, QStringLiteral("Choose")},
                                           std::tuple{"sharedTip", 180, QStringLiteral("Whole text here\nChoose")}}) {
        QLabel *l = namedLabel(QString::fromLatin1(name), QStringLiteral("Whole t\u2026"), {10, y, 80, 18}, &top);
        l->setToolTip(QStringLiteral("Whole text here"));
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *area = new QPushButton(&top);
        area->setFlat(true);
        area->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
        area->setGeometry(10, y, 80, 18);
        area->setToolTip(areaTip);
    }
    // Panels painted solidly after the texts they lie over.
    for (const QRect box : {QRect(250, 60, 100, 40), QRect(190, 110, 120, 40)}) {
        auto *panel = new QWidget(&top);
        panel->setAutoFillBackground(true);
        panel->setGeometry(box);
    }
    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top, TestEnv::kPatienceMs));

    const QStringList faults = layoutFaults(&top);
    const auto about = [&](const QString &name) {
        return faults.filter(QRegularExpression(QStringLiteral("^%1 ").arg(name))).size();
    };
    const std::string all = faults.join(u'\n').toStdString();
    for (const char *faulty : {"cut", "QWidget/spilling", "overButton", "halfHidden", "hiddenTip"})
        EXPECT_GE(about(QString::fromLatin1(faulty)), 1) << faulty << "\n" << all;
    EXPECT_EQ(about(QStringLiteral("QWidget/placeholder")) + about(QStringLiteral("buried"))
                  + about(QStringLiteral("sharedTip")),
              0)
        << all;
    EXPECT_EQ(faults.filter(QStringLiteral("QLineEdit")).size(), 0) << all;
}

// The check finds a wrapped word wider than its box, a text cut with an
// ellipsis and no tip (one with a tip is read whole), a field cut at the
// side of a scroll area that does not scroll across, and a text over a
// list's row.
TEST(TextsFitCheck, FindsLongWordsEllipsesCutFieldsAndRows)
{
    QWidget top;
    top.resize(400, 260);
    namedLabel(QStringLiteral("longWord"), QStringLiteral("Autodopasowanie"), {10, 10, 40, 40}, &top)->setWordWrap(true);
    namedLabel(QStringLiteral("twoLines"), QStringLiteral("Auto fit"), {60, 10, 60, 40}, &top)->setWordWrap(true);
    namedLabel(QStringLiteral("elided"), QStringLiteral("Strona g\u2026"), {130, 10, 120, 20}, &top);
    namedLabel(QStringLiteral("elidedWithTip"), QStringLiteral("Strona g\u2026"), {260, 10, 120, 20}, &top)
        ->setToolTip(QStringLiteral("Strona główna"));
    auto *area = new QScrollArea(&top);
    area->setGeometry(10, 60, 200, 80);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *rows = new QWidget;
    rows->resize(260, 60);
    (new QLineEdit(QStringLiteral("12"), rows))->setGeometry(170, 10, 60, 22);
    area->setWidget(rows);
    auto *list = new QListWidget(&top);
    list->setGeometry(220, 60, 170, 120);
    list->addItem(QStringLiteral("Select all"));
    namedLabel(QStringLiteral("overRow"), QStringLiteral("Nothing here"), {230, 62, 120, 16}, &top);
    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top, TestEnv::kPatienceMs));

    const QStringList faults = layoutFaults(&top);
    const std::string all = faults.join(u'\n').toStdString();
    const auto about = [&](const QString &name) {
        return faults.filter(QRegularExpression(QStringLiteral("^%1 ").arg(name))).size();
    };
    for (const char *faulty : {"longWord", "elided", "overRow"})
        EXPECT_GE(about(QString::fromLatin1(faulty)), 1) << faulty << "\n" << all;
    EXPECT_GE(faults.filter(QRegularExpression(QStringLiteral("QLineEdit .* is cut by"))).size(), 1) << all;
    EXPECT_EQ(about(QStringLiteral("twoLines")) + about(QStringLiteral("elidedWithTip")), 0) << all;
}

std::vector<std::string> interfaceFolders()
{
    std::vector<std::string> folders;
    for (const QString &folder : DzLanguage::folderNames())
        folders.push_back(folder.toStdString());
    return folders;
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, ::testing::ValuesIn(interfaceFolders()),
                         [](const ::testing::TestParamInfo<std::string> &info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });
#undef EXPECT_FITS
