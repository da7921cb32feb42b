// The border picker on a cloud group, and the clip-art row, as the screen
// shows them.
#include "BorderPickerFixture.h"
#include "support/TestEnv.h"

#include "materials/widgets/SLLogCell.h"

using namespace bordertest;

namespace {
using BorderPickerShot = BorderPickerTest;
} // namespace

// Runs once in English and once in German, and each language opens and closes its own picker.
TEST_F(BorderPickerShot, CloudGroup)
{
    for (const char *language : {"en", "de"}) {
        SCOPED_TRACE(language);
        DzLanguage::setLanguage(QString::fromLatin1(language));
        withPickerFromPanel([&](BorderTabVC *picker) {
            picker->move(40, 40);
            BorderLogoVC *tab = showGroup(picker, 1);
            ASSERT_TRUE(tab);
            LogoGridView *grid = tab->groupCollectionView();
            // Clicks points inside cells 0 and 1; after these clicks the done button must be
            // enabled.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(0).topLeft() + QPoint(25, 20));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(1).topLeft() + QPoint(25, 66));
            ASSERT_TRUE(picker->doneBtn()->enable());
            // Waits until all three cells have thumbnails, so the screenshot does not capture
            // empty cells.
            ASSERT_TRUE(UiTest::waitFor([&] {
                for (int i = 0; i < 3; ++i)
                    if (!grid->itemAt(i) || grid->itemAt(i)->thumbnail().isNull())
                        return false;
                return true;
            }, 5000));
            const QImage shot = UiTest::grabScreen(QStringLiteral("border-picker-group-%1.png").arg(language));
            // Maps a widget-local point to screen coordinates and reads that pixel from the
            // full-screen grab.
            const auto at = [&](QWidget *w, QPoint p) { return shot.pixelColor(w->mapToGlobal(p)); };
            // The chosen cell's frame, and the black ring of a frame picture.
            const QRect chosen = grid->cellRect(0);
            // The top edge of chosen cell 0 must show the selection colour.
            EXPECT_EQ(at(grid->viewport(), chosen.topLeft() + QPoint(25, 0)).name(), "#67dcff");
            int ink = 0;
            const QRect second = grid->cellRect(2);
            // Counts pixels with lightness below 60 in a 43 × 43 area of cell 2; more than 100
            // means the frame's black ring was drawn.
            for (int y = 4; y < 47; ++y)
                for (int x = 4; x < 47; ++x)
                    ink += at(grid->viewport(), second.topLeft() + QPoint(x, y)).lightness() < 60;
            EXPECT_GT(ink, 100);
            // The strip shows its group names whole, and both buttons their titles.
            for (LogoItemView *item : picker->tabBarView()->tabbarItemArray())
                EXPECT_GE(item->width(), item->textf()->sizeHint().width()) << item->title().toStdString();
            // Each button must be at least as wide as its title in the button's own font.
            for (PreNextBtn *b : {picker->doneBtn(), picker->closeBtn()})
                EXPECT_GE(b->width(), QFontMetrics(b->font()).horizontalAdvance(b->title()));
        });
    }
}

TEST_F(BorderPickerShot, ClipArtRow)
{
    DzLanguage::setLanguage(QStringLiteral("de"));
    SLLogCell row;
    // Each expand reports a height, and the row is resized to that height rounded up plus the
    // table's top offset, so expanding grows the window.
    row.setExpandCllBack([&](bool, double h) { row.resize(SLLogCell::kWidth, int(std::ceil(h)) + SLLogCell::kTableTop); });
    row.move(40, 40);
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row, TestEnv::kPatienceMs));
    QTest::mouseClick(row.expandButton(), Qt::LeftButton);
    SLLogSubCell *first = row.rowViewForRow(0);
    ASSERT_TRUE(first);
    QTest::mouseClick(first->expandButton(), Qt::LeftButton, {}, first->expandButton()->rect().center());
    ASSERT_FALSE(first->items().isEmpty());
    WdLogoThumbnailView *tile = first->items()[0]->view();
    // Clicking the tile's star area is what leads it to load a picture, which the next line waits
    // for.
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->starHitRect().center());
    ASSERT_TRUE(UiTest::waitFor([&] { return tile->hasPicture(); }));
    const QImage shot = UiTest::grabScreen(QStringLiteral("clip-art-row-de.png"));
    const auto at = [&](QWidget *w, QPoint p) { return shot.pixelColor(w->mapToGlobal(p)); };
    // A white well with black ink.
    EXPECT_EQ(at(tile, tile->imageRect().topLeft() + QPoint(2, 48)).name(), "#ffffff");
    int ink = 0;
    for (int y = 4; y < 47; ++y)
        for (int x = 4; x < 47; ++x)
            ink += at(tile, tile->imageRect().topLeft() + QPoint(x, y)).lightness() < 60;
    EXPECT_GT(ink, 20);
    // Titles are translated and inside the row.
    EXPECT_NE(first->titleLabel()->text(), QStringLiteral("箭头"));
    // The title must end at least 24 pixels before the sub-row's right edge.
    EXPECT_LE(first->titleLabel()->geometry().right(), SLLogSubCell::kWidth - 24);
}
