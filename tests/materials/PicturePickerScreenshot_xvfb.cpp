// The picture picker on a clip-art section, as the screen shows it.
#include "OfflineNoteCheck.h"
#include "PickerFixture.h"

using namespace pickertest;

namespace {

class PickerScreenshot : public PickerTest {
protected:
    void SetUp() override { setUpPicker(false); }
};

} // namespace

TEST_F(PickerScreenshot, ClipArtSection)
{
    for (const char *language : {"en", "de", "fr", "ja"}) {
        SCOPED_TRACE(language);
        DzLanguage::setLanguage(QString::fromLatin1(language));
        LogoTabVC *picker = openPicker();
        ASSERT_TRUE(picker);
        picker->move(40, 40);
        QTest::mouseClick(picker->tabBarView()->tabbarItemArray()[0], Qt::LeftButton);
        auto *clipArt = qobject_cast<ClipArtGroupVC *>(picker->childAt(1));
        ASSERT_TRUE(clipArt);
        clipArt->menuView()->downbtn(); // the user opens the list
        clipArt->menuView()->chooseRow(4); // other: a long section
        LogoGridView *grid = clipArt->groupCollectionView();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(1).topLeft() + QPoint(25, 20));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(2).topLeft() + QPoint(25, 66));
        ASSERT_TRUE(picker->doneBtn()->enable());
        const QImage shot = UiTest::grabScreen(QStringLiteral("picture-picker-clip-art-%1.png").arg(language));
        const auto at = [&](QWidget *w, QPoint p) { return shot.pixelColor(w->mapToGlobal(p)); };
        // The chosen cell's frame, a white well, black ink of a drawing.
        const QRect chosen = grid->cellRect(1);
        EXPECT_EQ(at(grid->viewport(), chosen.topLeft() + QPoint(25, 0)).name(), "#67dcff");
        EXPECT_EQ(at(grid->viewport(), chosen.topLeft() + QPoint(3, 48)).name(), "#ffffff");
        int ink = 0;
        const QRect first = grid->cellRect(0);
        for (int y = 4; y < 47; ++y)
            for (int x = 4; x < 47; ++x)
                ink += at(grid->viewport(), first.topLeft() + QPoint(x, y)).lightness() < 60;
        EXPECT_GT(ink, 30);
        // The offline reason is read whole on its line under the strip, clear
        // of the section list and the grid.
        expectOfflineNoteClearOf(picker, {clipArt->menuView(), grid});
        picker->clickCloseBtn();
        ASSERT_TRUE(UiTest::waitFor([&] { return !shownPicker(); }));
    }
}
