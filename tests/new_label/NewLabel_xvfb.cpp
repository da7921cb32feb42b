/*
 * Screenshot tests run on an X11 display that show the new-label wizard and the preset picker as
 * drawn, save each grab under a fixed file name, and check single pixels or measured text in the
 * grab. The first test uses PickerTest's loopback cloud to walk through step 1 and the size page
 * in three languages, then loads one printer's templates into the picker. The second uses
 * WizardTest with no cloud, so the picker shows its empty state in German. Widget points are
 * mapped to global coordinates because the grabs are read in screen coordinates.
 */
#include "PickerFixture.h"
#include "support/TestEnv.h"

#include "new_label/widgets/LabelSizeInputMenuView.h"
#include "new_label/widgets/LabelSizeVC.h"
#include "new_label/widgets/LabelUnitView.h"
#include "new_label/widgets/SystemLabelView.h"
#include "new_label/widgets/NewsGuideVC.h"
#include "new_label/widgets/TagModeVC.h"
#include "new_label/widgets/WdMaskToBoundsTypeView.h"
#include <QLabel> // before the field, whose inline accessors need it
#include "ui/SLTextField.h"

#include "platform/UserDefaults.h"
#include "ui/Theme.h"

#include <QCursor>
#include <QLabel>
#include <QGuiApplication>
#include <QListWidget>
#include <QPainter>
#include <QScreen>

// The wizard and the picker as a person sees them.
TEST_F(PickerTest, WizardAndPickerOnScreen)
{
    // The grabs and pixel checks assume the xcb platform, so the test stops here on any other
    // platform.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    // As a screenshot starts, but keeping the cloud set up by the fixture.
    UserDefaults::standard().setObject(1, QStringLiteral("WdNewbieGuideToken"));
    Theme::apply(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    // Puts the pointer at the same fixed screen point for every run, so the grabs do not depend on
    // where it was left.
    QCursor::setPos(1590, 990);
    // Step 1 and the size page in English, in German, whose texts are the
    // longest, and in Chinese.
    for (const char *language : {"en", "de", "zh-Hans"}) {
        SCOPED_TRACE(language);
        setLanguage(QString::fromUtf8(language));
        // English grabs have no suffix; the others get "-de" or "-zh-Hans", so each language
        // writes its own file.
        const QString suffix = QString::fromUtf8(language) == "en" ? QString() : "-" + QString::fromUtf8(language);
        NewsGuideVC wizard;
        wizard.move(40, 40);
        wizard.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard, TestEnv::kPatienceMs));
        wizard.tagModeVC()->ratangleStyleAction(141);
        const QImage step1 = UiTest::grabScreen("new-label-step1" + suffix + ".png");
        // A fixed point inside the step-1 page must be exactly #32323a in the grab.
        EXPECT_EQ(step1.pixelColor(wizard.mapToGlobal(QPoint(20, 300))).name(), "#32323a");

        wizard.nextAction();
        ASSERT_TRUE(UiTest::waitForAnimations());
        QTest::keyClicks(wizard.labelSizeVC()->printWidthView()->printWTextFiled(), "60");
        QTest::keyClicks(wizard.labelSizeVC()->printHeightView()->printWTextFiled(), "40");
        // Applies the typed 60 × 40 before the grab, so the preview shape is drawn at that size
        // and its centre reads white.
        wizard.labelSizeVC()->calculatWH();
        const QImage sizePage = UiTest::grabScreen("new-label-size-page" + suffix + ".png");
        QWidget *shape = wizard.labelSizeVC()->labelView();
        EXPECT_EQ(sizePage.pixelColor(shape->mapToGlobal(shape->rect().center())).name(), "#ffffff");
        EXPECT_TRUE(wizard.nextBtn()->enable());
    }
    setLanguage(QStringLiteral("en"));
    // D1 comes from the product list that the fixture fetched from the loopback server.
    MenuHelper::shared().setConnectDevice(product("D1"));
    SystemLabelWindowVC window;
    window.move(40, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    SystemLabelView *picker = window.systemLabelVC()->view();
    // Waits up to 8 s for the two groups the server lists for this printer, then opens the second
    // group.
    ASSERT_TRUE(UiTest::waitFor([&] { return picker->templateSideMenuView()->dataArray().size() == 2; }, 8000));
    picker->templateSideMenuView()->selectedIndex(1);
    // Waits for both the record and a decoded thumbnail, so the cell is fully drawn before it is
    // clicked and grabbed.
    ASSERT_TRUE(UiTest::waitFor([&] {
        TemplateCollectionItem *cell = picker->groupCollectionView()->cellAt(0);
        return cell && cell->record() && !cell->thumbnail().isNull();
    }, 8000));
    picker->clickCell(0);
    ASSERT_TRUE(UiTest::waitFor([&] { return window.nextBtn()->enable(); }, 8000));
    const QImage shot = UiTest::grabScreen("new-label-picker.png");
    TemplateCollectionItem *cell = picker->groupCollectionView()->cellAt(0);
    // Red because the fixture's png() serves a solid red image as the template photo.
    EXPECT_EQ(shot.pixelColor(cell->mapToGlobal(QPoint(66, 66))).name(), "#ff0000"); // the thumbnail
}

// Offline, in German: the bundled groups by their German names and the
// sentence over the empty gallery, whole.
TEST_F(WizardTest, OfflinePickerOnScreenInGerman)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    // Full screenshot preparation is used here, since this fixture has no cloud setup to keep.
    UiTest::prepareScreenshot();
    setLanguage(QStringLiteral("de"));
    SystemLabelWindowVC window;
    window.move(40, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    SystemLabelView *picker = window.systemLabelVC()->view();
    // Waits until the empty-gallery view is visible and loading has ended, so the grab does not
    // catch a half-loaded state.
    ASSERT_TRUE(UiTest::waitFor([&] { return picker->templateNoDataView()->isVisible() && !picker->isLoading(); }, 8000));
    UiTest::grabScreen("new-label-picker-offline-de.png");
    // No text in the window may be clipped, and no Chinese text may be left over in the German
    // interface.
    EXPECT_EQ(UiTest::clippedTexts(&window), QStringList());
    EXPECT_EQ(UiTest::chineseTexts(&window), QStringList());

    // The unit list: both names whole, starting level after the chosen mark.
    LabelUnitView *unit = picker->labelUnitView();
    QTest::mouseClick(unit, Qt::LeftButton);
    ASSERT_TRUE(unit->isOpen());
    const QImage shot = UiTest::grabScreen("new-label-picker-units-de.png");
    QListWidget *list = unit->tableView();
    QList<int> starts;
    for (int row = 0; row < list->count(); ++row) {
        // The name's ink, right of the mark's room.
        const QRect item = list->visualItemRect(list->item(row));
        // Starts the search icon width + 4 px to the right of the item's left edge, so the chosen
        // mark's ink is not counted as text.
        const QRect text(list->viewport()->mapToGlobal(item.topLeft() + QPoint(list->iconSize().width() + 4, 0)),
                         QSize(item.width() - list->iconSize().width() - 4, item.height()));
        int left = -1, right = -1;
        // Walks the columns from left to right and stops each column at its first pixel brighter
        // than 150, keeping the first and last columns that hold any ink.
        for (int x = text.left(); x <= text.right(); ++x)
            for (int y = text.top(); y <= text.bottom(); ++y)
                if (shot.pixelColor(x, y).lightness() > 150) {
                    if (left < 0)
                        left = x;
                    right = x;
                    break;
                }
        const QString name = list->item(row)->text();
        ASSERT_GE(left, 0) << name.toStdString();
        starts << left;
        // Whole: as much ink across as the name drawn whole (not cut to "…"),
        // clear of the list's edge.
        QImage whole(400, item.height(), QImage::Format_RGB32);
        whole.fill(Qt::black);
        {
            QPainter p(&whole);
            p.setFont(list->item(row)->font());
            p.setPen(Qt::white);
            // Draws the same name with the same font, white on black, 10 px in from the left, as
            // the reference width of the name drawn in full.
            p.drawText(whole.rect().adjusted(10, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, name);
        }
        int wholeLeft = -1, wholeRight = -1;
        for (int x = 0; x < whole.width(); ++x)
            for (int y = 0; y < whole.height(); ++y)
                if (whole.pixelColor(x, y).lightness() > 150) {
                    if (wholeLeft < 0)
                        wholeLeft = x;
                    wholeRight = x;
                    break;
                }
        // Ink widths that agree within 1 px mean the list drew the whole name and did not shorten
        // it with an ellipsis.
        EXPECT_LE(std::abs((right - left) - (wholeRight - wholeLeft)), 1) << name.toStdString();
        EXPECT_LT(right, list->viewport()->mapToGlobal(QPoint(list->viewport()->width(), 0)).x() - 2) << name.toStdString();
    }
    ASSERT_EQ(starts.size(), 2);
    // Both names must start in the same screen column, whichever row carries the mark.
    EXPECT_EQ(starts[0], starts[1]);
    unit->dismiss();
}
