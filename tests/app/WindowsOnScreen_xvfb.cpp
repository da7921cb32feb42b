// The windows and dialogs of the print, import and set-up roads on a real X
// server, in English, German and Japanese: each saved as a screenshot and
// judged by the layout check as a user sees it.
#include "cloud/widgets/FeebackVC.h"
#include "contacts/widgets/ManagingContactsTabVC.h"
#include "context/MenuHelper.h"
#include "document/WDMultiLineColumnInfo.h"
#include "label/RecordBinding.h"
#include "label/WdLabel.h"
#include "materials/widgets/BorderTabVC.h"
#include "new_label/widgets/LabelSizeVC.h"
#include "new_label/widgets/SystemLabelVC.h"
#include "panels/widgets/SLDownMenuView.h"
#include "pdfimport/widgets/PDFSelectedFormatView.h"
#include "pdfimport/widgets/PDFStyleVC.h"
#include "prefs/PreferencesTitleCell.h"
#include "prefs/PreferencesVC.h"
#include "prefs/SLGuideVC.h"
#include "print/widgets/PrintPageNavigator.h"
#include "print/widgets/PrintVC.h"
#include "print/widgets/PrinterFeaturesVC.h"
#include "sheetlayout/widgets/MultiLineColumnVC.h"
#include "support/RecordLabel.h"
#include "support/UiTest.h"
#include "util/DzLanguage.h"

#include <QGuiApplication>
#include <QToolButton>

namespace {

// Each test runs once for every language code given at the bottom of the file, and that code is
// its parameter.
class OnScreen : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        // Screenshots and exposure waits need a real X server, so the test stops at once on any
        // other Qt platform plugin.
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        UiTest::prepareScreenshot();
        // The language is set both on MenuHelper and on DzLanguage. TearDown clears both again,
        // drops the edited label and restores millimetres, so the next test starts from the same
        // state whatever language or unit the last one left.
        language = QString::fromLatin1(GetParam());
        MenuHelper::shared().setAppLanguage(language);
        DzLanguage::setLanguage(language);
    }
    void TearDown() override
    {
        MenuHelper::shared().setEditLabel(nullptr);
        MenuHelper::shared().setIsMmUnit(true);
        MenuHelper::shared().setAppLanguage(QString());
        DzLanguage::setLanguage(QString());
    }
    // Shown at a fixed place, saved, and judged.
    void shoot(QWidget *w, const QString &name)
    {
        // A widget the test has already placed and shown keeps its place. Only hidden ones are
        // moved to 30,30 and shown.
        if (!w->isVisible()) {
            w->move(30, 30);
            w->show();
        }
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w->window(), TestEnv::kPatienceMs));
        UiTest::settle();
        // The whole top-level window is grabbed. The file name carries the language, so the three
        // runs of a test don't overwrite each other's screenshots.
        w->window()->grab().save(UiTest::screenshotPath(QStringLiteral("%1-%2.png").arg(name, language)));
        const QStringList faults = UiTest::layoutFaults(w->window());
        EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << "\n" << faults.join(u'\n').toStdString();
    }
    QString language;
};

} // namespace

TEST_P(OnScreen, PrintDialogPagesThroughTheSheets)
{
    const auto layout = RecordLabel::sheetLayout(100, 150, 2, 3);
    // The record label is sized to one cell of the sheet layout, and the layout is attached before
    // the label becomes the edited one that the dialog reads.
    auto label = RecordLabel::make(7, layout->cellWidth(), layout->cellHeight(),
                                   QRectF(3, 3, layout->cellWidth() - 6, 14), 10, QStringLiteral("R"), 2);
    RecordBinding::setMultiLineInfo(*label, layout);
    label->setGapType(2);
    MenuHelper::shared().setEditLabel(label.get());
    PrintVC dialog;
    dialog.move(30, 30);
    dialog.show();
    // The first screenshot waits until the dialog is ready and holds three preview files.
    ASSERT_TRUE(UiTest::waitFor([&] { return dialog.readyPrint() && dialog.previewFiles().size() == 3; }, 30000));
    shoot(&dialog, QStringLiteral("print-sheet-1"));
    auto *nav = UiTest::find<PrintPageNavigator>(&dialog, QStringLiteral("pageSelectedView"));
    ASSERT_TRUE(nav);
    QTest::mouseClick(nav->nextButton(), Qt::LeftButton);
    // After Next, the first preview file's name must contain "4" before the second sheet is shot.
    ASSERT_TRUE(UiTest::waitFor([&] { return dialog.previewFiles().value(0).contains(QLatin1String("4")); }));
    shoot(&dialog, QStringLiteral("print-sheet-2"));
    // The dialog is closed with a rejected result, so nothing is printed.
    dialog.done(QDialog::Rejected);
}

TEST_P(OnScreen, PreferencesPrinterFeaturesAndGuide)
{
    PreferencesVC prefs;
    shoot(&prefs, QStringLiteral("prefs-print"));
    // Clicking the third title cell switches the preferences to the page shot as "prefs-about".
    QTest::mouseClick(prefs.titleCell(2), Qt::LeftButton);
    shoot(&prefs, QStringLiteral("prefs-about"));
    prefs.close();
    PrinterFeaturesVC features;
    shoot(&features, QStringLiteral("printer-features"));
    features.close();
    SLGuideVC card;
    card.resize(SLGuideVC::kWidth, 150);
    card.setTitle(QStringLiteral("Guide"), QStringLiteral("The last step of the guide."));
    // Jumping to the last step makes the screenshot show the guide's final card.
    card.setCurrentIndex(card.stepCount() - 1);
    shoot(&card, QStringLiteral("guide-last"));
}

TEST_P(OnScreen, PdfImportStylesAndFormats)
{
    PDFStyleVC styles;
    shoot(&styles, QStringLiteral("pdf-styles"));
    // The format view gets a 760 by 528 host as its window, and shoot grabs that host.
    QWidget host;
    host.resize(760, 528);
    auto *formats = new PDFSelectedFormatView(&host);
    shoot(&host, QStringLiteral("pdf-formats"));
    auto *menu = formats->findChild<SLDownMenuView *>();
    ASSERT_TRUE(menu);
    menu->downbtn();
    shoot(&host, QStringLiteral("pdf-formats-open"));
    menu->downbtn();
}

TEST_P(OnScreen, OfflineWindowsSayWhy)
{
    SystemLabelWindowVC templates;
    shoot(&templates, QStringLiteral("templates"));
    templates.close();
    BorderTabVC borders;
    borders.move(30, 30);
    borders.show();
    // The borders window is shot only once it reports itself set up.
    ASSERT_TRUE(UiTest::waitFor([&] { return borders.isSetUp(); }));
    shoot(&borders, QStringLiteral("borders"));
    borders.close();
    ManagingContactsTabVC contacts;
    shoot(&contacts, QStringLiteral("contacts-lists"));
    contacts.googleAction();
    shoot(&contacts, QStringLiteral("contacts-google"));
    contacts.close();
    FeebackVC feedback;
    shoot(&feedback, QStringLiteral("feedback"));
}

TEST_P(OnScreen, SizePagesInInches)
{
    // Inch units hold for both pages here. TearDown restores millimetres.
    MenuHelper::shared().setIsMmUnit(false);
    LabelSizeVC size;
    size.resize(780, 527);
    shoot(&size, QStringLiteral("wizard-size"));
    size.close();
    MultiLineColumnVC sheet;
    sheet.resize(780, 527);
    sheet.move(30, 30);
    sheet.show();
    // viewDidAppear is called by hand after show, because the test shows the window itself.
    sheet.viewDidAppear();
    shoot(&sheet, QStringLiteral("sheet-layout"));
}

INSTANTIATE_TEST_SUITE_P(Languages, OnScreen, ::testing::Values("en", "de", "ja"));
