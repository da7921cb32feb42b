// The print dialog and the printer options sheet on a real X server, looked
// at in their screenshots.
#include "DialogFixture.h"
#include "support/TestEnv.h"

#include "print/dispatch/PrintImageFiles.h"
#include "print/widgets/PrintPageNavigator.h"
#include "print/widgets/PrinterFeaturesVC.h"
#include "ui/Theme.h"

#include <QGuiApplication>
#include <QLabel>
#include <QToolButton>

using namespace dialogtest;

namespace {

void useLanguage(const QString &code)
{
    // Sets both the string-lookup language and the app language, so texts and language-dependent
    // fonts agree.
    DzLanguage::setLanguage(code);
    MenuHelper::shared().setAppLanguage(code);
}

} // namespace

TEST_F(DialogTest, ScreenshotOfPageTwoOfThreeRecords)
{
    // These tests need the X11 platform; on any other the first assertion stops them.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    // English, and languages whose texts run long or need the CJK fonts.
    for (const char *language : {"en", "de", "ru", "ja"}) {
        // Each language gets fresh screenshot state, fresh paths and a new dialog, reset at the
        // end so the next pass's dialog is the only one on screen.
        UiTest::prepareScreenshot();
        Paths::resetForTesting();
        useLanguage(QString::fromLatin1(language));
        dialog.reset(new PrintVC);
        dialog->move(100, 100);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get(), TestEnv::kPatienceMs));
        ASSERT_TRUE(waitReady());
        // One Next click moves to page 2 of the three records.
        QTest::mouseClick(child<PrintPageNavigator>(QStringLiteral("pageSelectedView"))->nextButton(), Qt::LeftButton);
        ASSERT_TRUE(UiTest::waitFor([&] { return dialog->previewFiles() == QStringList{"previewImage2.jpg"}; }));
        EXPECT_EQ(child<QLabel>(QStringLiteral("titleLabel"))->text(), DzLanguage::stringForKey(QStringLiteral("打印设置")));
        // The title must differ from the lookup key in each of these languages, so a shown key
        // fails.
        EXPECT_NE(child<QLabel>(QStringLiteral("titleLabel"))->text(), QStringLiteral("打印设置"));
        const QImage shot = UiTest::grabScreen(QStringLiteral("print_dialog_page2_%1.png").arg(language));
        ASSERT_FALSE(shot.isNull());
        // The preview area is drawn and the label picture lies on it.
        const QPoint area = dialog->mapToGlobal(child<QWidget>(QStringLiteral("previewContentView"))->geometry().topLeft());
        EXPECT_EQ(shot.pixelColor(area + QPoint(4, 4)), Theme::RowHover.color());
        QWidget *picture = child<QWidget>(QStringLiteral("previewContentView/contentImageV"));
        const QPoint centre = picture->mapToGlobal(picture->rect().center());
        // The picture's centre must be light: grey above 200 is read as the white label paper.
        EXPECT_GT(qGray(shot.pixel(centre)), 200) << "white label paper";
        dialog->done(QDialog::Rejected);
        dialog.reset();
    }
}

TEST_F(DialogTest, ScreenshotOfTheOptionsSheetInPolish)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    useLanguage(QStringLiteral("pl"));
    PrinterFeaturesVC sheet;
    sheet.move(100, 100);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet, TestEnv::kPatienceMs));
    // Polish width, or wider where the English texts need it.
    EXPECT_GE(sheet.width(), 900);
    EXPECT_EQ(sheet.windowTitle(), DzLanguage::stringForKey(QStringLiteral("打印机特性")));
    const QImage shot = UiTest::grabScreen(QStringLiteral("printer_options_pl.png"));
    ASSERT_FALSE(shot.isNull());
    // A point at mid width, 8 px above the bottom edge, must have the toolbar colour.
    EXPECT_EQ(shot.pixelColor(sheet.mapToGlobal(QPoint(sheet.width() / 2, sheet.height() - 8))), Theme::ToolBar.color());
}

// With a desktop printer linked over Bluetooth LE the pages are drawn
// straight to its dots, and the preview shows those printed dots.
TEST_F(DialogTest, ScreenshotOfTheDotsOfABluetoothDesktopPrinter)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    useLanguage(QStringLiteral("en"));
    // BLE mode on the fixture's device gives the print road a dot size, asserted non-empty before
    // the dialog opens.
    device->setIsBLEMode(true);
    ASSERT_FALSE(MenuHelper::shared().printRoadDotSize().isEmpty());
    dialog.reset(new PrintVC);
    dialog->move(100, 100);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get(), TestEnv::kPatienceMs));
    ASSERT_TRUE(waitReady());
    ASSERT_TRUE(UiTest::waitFor([&] { return dialog->previewFiles() == QStringList{"previewImage1.jpg"}; }));
    const QImage page = PrintImageFiles::load(QStringLiteral("previewImage1.jpg"));
    // The page file is 1-bit and exactly the road's dot size, not a scaled picture.
    EXPECT_EQ(page.format(), QImage::Format_Mono);
    EXPECT_EQ(page.size(), MenuHelper::shared().printRoadDotSize());
    const QImage shot = UiTest::grabScreen(QStringLiteral("print_dialog_printer_dots_en.png"));
    ASSERT_FALSE(shot.isNull());
    QWidget *picture = child<QWidget>(QStringLiteral("previewContentView/contentImageV"));
    const QPoint centre = picture->mapToGlobal(picture->rect().center());
    EXPECT_GT(qGray(shot.pixel(centre)), 200) << "white label paper";
    dialog->done(QDialog::Rejected);
    dialog.reset();
}
