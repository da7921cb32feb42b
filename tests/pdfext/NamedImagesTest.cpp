/*
 * Checks the named-picture registry Image, the Cursor accessors and the Menu helpers.
 * registeredTable lists every expected picture with its sole size and mask flag, in registration
 * order, and the first test compares this list with registeredNames after makeImages. Other tests
 * call one narrower make function, render a named icon at scale 1 or 2 through drawn, and probe
 * pixels at coordinates multiplied by the scale. The laser-spot and cursor tests read their
 * pictures straight from their accessors. The Menu tests check where items land, the tags they
 * carry, their pictures, and how large pictures are shrunk.
 */
#include "pdfext/images/Cursors.h"
#include "pdfext/images/NamedImages.h"
#include "pdfext/widgets/MenuExt.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPainter>

namespace {

// One expected picture: its name, its only available size, and whether the icon reports isMask.
struct Entry {
    QString name;
    QSize size;
    bool mask;
};

// Nine note kinds; each yields a Note picture, three toolbar variants and a NoteCursor.
const char *const kKinds[] = {"Text", "Anchored", "Circle", "Square", "Highlight",
                              "Underline", "StrikeOut", "Line", "Ink"};

// Every registered picture in registration order, with its size and
// template flag.
QList<Entry> registeredTable()
{
    QList<Entry> t;
    // Names from kKinds are built by joining strings: "Circle" gives "CircleNote",
    // "ToolbarAddCircleNote", "ToolbarCircleNoteMenu", "ToolbarAddCircleNoteMenu" and
    // "CircleNoteCursor". The order of appends matters, because the test compares the lists
    // exactly.
    const auto add = [&](const char *name, int w, int h, bool mask) { t.append({QString::fromLatin1(name), {w, h}, mask}); };
    for (const char *k : kKinds)
        t.append({QString::fromLatin1(k) + "Note", {21, 19}, true});
    for (const char *name : {"ToolbarPageUp", "ToolbarPageDown", "ToolbarFirstPage", "ToolbarLastPage"})
        add(name, 27, 19, true);
    add("ToolbarBack", 27, 17, true);
    add("ToolbarForward", 27, 17, true);
    for (const char *name : {"ToolbarZoomIn", "ToolbarZoomOut", "ToolbarZoomActual", "ToolbarZoomToFit",
                             "ToolbarZoomToSelection"})
        add(name, 27, 19, true);
    for (const char *name : {"ToolbarRotateLeft", "ToolbarRotateRight", "ToolbarCrop"})
        add(name, 27, 21, true);
    for (const char *name : {"ToolbarFullScreen", "ToolbarPresentation", "ToolbarSinglePage", "ToolbarTwoUp",
                             "ToolbarSinglePageContinuous", "ToolbarTwoUpContinuous", "ToolbarHorizontal",
                             "ToolbarRTL", "ToolbarBookMode", "ToolbarPageBreaks"})
        add(name, 27, 19, true);
    add("ToolbarMediaBox", 27, 21, true);
    add("ToolbarCropBox", 27, 21, true);
    add("ToolbarLeftPane", 27, 17, true);
    add("ToolbarRightPane", 27, 17, true);
    for (const char *name : {"ToolbarTextTool", "ToolbarMoveTool", "ToolbarMagnifyTool", "ToolbarSelectTool",
                             "ToolbarShare", "ToolbarPlay", "ToolbarPause"})
        add(name, 27, 19, true);
    for (const char *name : {"ToolbarInfo", "ToolbarFonts", "ToolbarLines", "ToolbarCustomize", "ToolbarPrint"})
        add(name, 27, 20, true);
    for (const char *k : kKinds) {
        const QString kind = QString::fromLatin1(k);
        t.append({"ToolbarAdd" + kind + "Note", {27, 19}, true});
        t.append({"Toolbar" + kind + "NoteMenu", {27, 19}, true});
        t.append({"ToolbarAdd" + kind + "NoteMenu", {27, 19}, true});
    }
    // ToolbarColors is the only toolbar picture that is not a mask.
    add("ToolbarColors", 27, 20, false);
    for (const char *name : {"GeneralPreferences", "DisplayPreferences", "NotesPreferences", "SyncPreferences",
                             "NewFolder", "NewSeparator"})
        add(name, 32, 32, false);
    for (const char *name : {"OutlineViewAdorn", "ThumbnailViewAdorn", "NoteViewAdorn", "SnapshotViewAdorn",
                             "FindViewAdorn", "GroupedFindViewAdorn"})
        add(name, 25, 14, true);
    add("TextToolAdorn", 12, 12, true);
    for (const char *name : {"TextAlignLeft", "TextAlignCenter", "TextAlignRight"})
        add(name, 16, 11, true);
    // Every cursor picture is registered without the mask flag.
    add("ResizeDiagonal45Cursor", 16, 16, false);
    add("ResizeDiagonal135Cursor", 16, 16, false);
    add("ZoomInCursor", 18, 18, false);
    add("ZoomOutCursor", 18, 18, false);
    add("CameraCursor", 18, 16, false);
    add("OpenHandBarCursor", 32, 32, false);
    add("ClosedHandBarCursor", 32, 32, false);
    for (const char *k : kKinds)
        t.append({QString::fromLatin1(k) + "NoteCursor", {24, 42}, false});
    add("RemoteStateResize", 60, 60, true);
    add("RemoteStateScroll", 60, 60, true);
    return t;
}

// Allows 5 levels of rounding from pure black, and alpha down to 250, so antialiased edges still
// count.
bool isBlack(QRgb c) { return qAlpha(c) >= 250 && qRed(c) <= 5 && qGreen(c) <= 5 && qBlue(c) <= 5; }
bool isWhite(QRgb c) { return qAlpha(c) >= 250 && qRed(c) >= 250 && qGreen(c) >= 250 && qBlue(c) >= 250; }

// Takes the icon's first available size at device pixel ratio `scale`, so scale 2 gives an image
// twice as large. ARGB32 keeps alpha readable through pixel().
QImage drawn(const QString &name, double scale)
{
    const QIcon icon = Image::named(name);
    return icon.pixmap(icon.availableSizes().value(0), scale).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(NamedImages, EveryNameHasItsSizeAndTemplateFlag)
{
    // Nothing is registered by asking for a name.
    EXPECT_TRUE(Image::named(QStringLiteral("NoSuchPicture")).isNull());
    // Registers every picture that the table below expects.
    Image::makeImages();
    const QList<Entry> table = registeredTable();
    QStringList names;
    for (const Entry &e : table) {
        names.append(e.name);
        const QIcon icon = Image::named(e.name);
        ASSERT_FALSE(icon.isNull()) << e.name.toStdString();
        EXPECT_EQ(icon.availableSizes(), QList<QSize>{e.size}) << e.name.toStdString();
        EXPECT_EQ(icon.isMask(), e.mask) << e.name.toStdString();
        // Each registered picture must also draw, not just exist.
        EXPECT_FALSE(drawn(e.name, 1).isNull()) << e.name.toStdString();
    }
    // Exact equality checks both the order and that nothing extra is registered.
    EXPECT_EQ(Image::registeredNames(), names);
    EXPECT_TRUE(Image::named(QStringLiteral("NoSuchPicture")).isNull());
    EXPECT_FALSE(Image::registeredNames().contains(QStringLiteral("NoSuchPicture")));

    // A second run keeps the pictures it made first.
    const qint64 key = Image::named(QStringLiteral("TextNote")).cacheKey();
    Image::makeImages();
    EXPECT_EQ(Image::named(QStringLiteral("TextNote")).cacheKey(), key);
    EXPECT_EQ(Image::registeredNames(), names);
}

TEST(NamedImages, TextAlignmentBarsLandOnWholePixels)
{
    Image::makeTextAlignImages();
    struct Case {
        const char *name;
        int row;  // the bar at y 3.5 from the bottom
        int from, to;
    };
    // A bar covers columns `from` to `to` − 1; at scale 2, TextAlignCenter spans columns 8 to 23
    // on rows 14 and 15.
    for (const Case c : {Case{"TextAlignLeft", 7, 1, 12}, Case{"TextAlignCenter", 7, 4, 12},
                         Case{"TextAlignRight", 7, 4, 15}}) {
        for (const int scale : {1, 2}) {
            const QImage image = drawn(QString::fromLatin1(c.name), scale);
            ASSERT_EQ(image.size(), QSize(16, 11) * scale);
            for (int dy = 0; dy < scale; ++dy) {
                const int y = c.row * scale + dy;
                EXPECT_EQ(image.pixel(c.from * scale, y), 0xFF000000) << c.name << " " << scale;
                EXPECT_EQ(image.pixel(c.to * scale - 1, y), 0xFF000000) << c.name << " " << scale;
                // The column just before the bar must be transparent.
                EXPECT_EQ(qAlpha(image.pixel(c.from * scale - 1, y)), 0) << c.name << " " << scale;
                // TextAlignRight's bar ends at column 16, the image's edge, so there is no column
                // after it to check.
                if (c.to < 16)
                    EXPECT_EQ(qAlpha(image.pixel(c.to * scale, y)), 0) << c.name << " " << scale;
                // Between two bars nothing is drawn.
                EXPECT_EQ(qAlpha(image.pixel(8 * scale, (c.row + 1) * scale + dy)), 0);
            }
        }
    }
}

TEST(NamedImages, ZoomCursorLensIsWhiteInsideABlackRing)
{
    Image::makeCursorImages();
    for (const int scale : {1, 2}) {
        const QImage image = drawn(QStringLiteral("ZoomOutCursor"), scale);
        // The lens is centred on (7.5, 6.5) from the top left, radius 3.5 to 5.5.
        const auto at = [&](double x, double y) { return image.pixel(int(x * scale), int(y * scale)); };
        EXPECT_TRUE(isWhite(at(9.5, 8.5))) << scale;  // inside the lens
        EXPECT_TRUE(isBlack(at(11.6, 6.6))) << scale; // on the ring
        EXPECT_TRUE(isBlack(at(7.5, 6.6))) << scale;  // the minus sign
        EXPECT_TRUE(isWhite(at(7.5, 8.6))) << scale;  // no plus on the zoom-out lens
        EXPECT_EQ(qAlpha(at(0.2, 0.2)), 0) << scale;  // outside the backdrop
    }
    // Below the centre, ZoomInCursor is black where the zoom-out lens stays white, which shows the
    // plus.
    EXPECT_TRUE(isBlack(drawn(QStringLiteral("ZoomInCursor"), 1).pixel(7, 8)));
}

TEST(NamedImages, LightInsidesReplaceTheBlackUnderThem)
{
    Image::makeToolbarImages();
    for (const int scale : {1, 2}) {
        // The page of a single-page picture: black replaced by a quarter black.
        const QImage page = drawn(QStringLiteral("ToolbarSinglePage"), scale);
        EXPECT_EQ(page.pixel(13 * scale, 9 * scale), qRgba(0, 0, 0, 64)) << scale;
        EXPECT_EQ(page.pixel(9 * scale, 9 * scale), 0xFF000000) << scale;  // the sheet's rim
        // The add badge over the square's rim shows 0.6 black, not a darker mix.
        const QImage add = drawn(QStringLiteral("ToolbarAddSquareNote"), scale);
        // 153 is 0.6 × 255: the badge's alpha replaces the rim's instead of blending over it.
        EXPECT_EQ(add.pixel(19 * scale, 14 * scale), qRgba(0, 0, 0, 153)) << scale;
        EXPECT_EQ(add.pixel(10 * scale, 14 * scale), 0xFF000000) << scale;  // rim without badge
        // Past the rim the badge shows the same 0.6 black.
        EXPECT_EQ(add.pixel(23 * scale, 14 * scale), qRgba(0, 0, 0, 153)) << scale;
    }
}

TEST(NamedImages, LaserSpotIsWhiteInTheMiddleAndItsColourFurtherOut)
{
    // Only seven colours for eight indices: index 7 wraps to pure[0] through index % 7.
    const QRgb pure[7] = {qRgb(255, 0, 0), qRgb(255, 159, 0), qRgb(255, 183, 0), qRgb(0, 255, 0),
                          qRgb(0, 115, 255), qRgb(43, 0, 255), qRgb(86, 0, 255)};
    for (int index = 0; index < 8; ++index) {
        const QIcon spot = Image::laserPointerImageWithColor(index);
        ASSERT_FALSE(spot.isNull());
        for (const int scale : {1, 2, 4, 8}) {
            const QImage image = spot.pixmap(QSize(24, 24), scale).toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(image.size(), QSize(24, 24) * scale);
            // Scales 4 and 8 are checked only for size.
            if (scale > 2)
                continue;
            const QRgb middle = image.pixel(12 * scale, 12 * scale);
            EXPECT_GE(qAlpha(middle), 250);
            EXPECT_GE(qRed(middle), 240);
            EXPECT_GE(qGreen(middle), 240);
            EXPECT_GE(qBlue(middle), 240);
            // Six points out (past a third of the radius): the pure colour, half faded.
            const QColor half = QColor::fromRgba(image.pixel(18 * scale, 12 * scale));
            const QColor want = QColor::fromRgb(pure[index % 7]);
            // Alpha between 80 and 170 counts as about half faded.
            EXPECT_GT(half.alpha(), 80) << index;
            EXPECT_LT(half.alpha(), 170) << index;
            EXPECT_NEAR(half.red(), want.red(), 4) << index;
            EXPECT_NEAR(half.green(), want.green(), 4) << index;
            EXPECT_NEAR(half.blue(), want.blue(), 4) << index;
            // The corner lies outside the spot, so it must be fully transparent.
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        }
    }
    // A negative index must give a null icon.
    EXPECT_TRUE(Image::laserPointerImageWithColor(-1).isNull());
}

TEST(NamedImages, RemoteScrollTrianglesStandClearOfDiscAndRing)
{
    Image::makeRemoteStateImages();
    const QImage image = drawn(QStringLiteral("RemoteStateScroll"), 1);
    // Probes down column 30 from the centre: the disc, then the triangle at y 43, with clear gaps
    // at y 39 and y 49, and the ring at y 51.
    EXPECT_EQ(qAlpha(image.pixel(30, 30)), 255);  // the disc
    EXPECT_EQ(qAlpha(image.pixel(30, 60 - 17)), 255);  // the lower triangle
    EXPECT_EQ(qAlpha(image.pixel(30, 60 - 21)), 0);  // between triangle and disc
    EXPECT_EQ(qAlpha(image.pixel(30, 60 - 11)), 0);  // between triangle and ring
    EXPECT_GE(qAlpha(image.pixel(30, 51)), 240);  // the ring
}

TEST(NamedImages, CursorsCarryTheirHotSpots)
{
    struct Case {
        // Holds a reference, so the address check below can show that an accessor returns the same
        // object each time.
        const QCursor &cursor;
        QPoint hot;
        QSize size;
    };
    const Case cases[] = {
        {Cursor::zoomInCursor(), {7, 6}, {18, 18}},
        {Cursor::zoomOutCursor(), {7, 6}, {18, 18}},
        {Cursor::resizeDiagonal45Cursor(), {8, 8}, {16, 16}},
        {Cursor::resizeDiagonal135Cursor(), {8, 8}, {16, 16}},
        {Cursor::cameraCursor(), {9, 8}, {18, 16}},
        {Cursor::openHandBarCursor(), {16, 16}, {32, 32}},
        {Cursor::closedHandBarCursor(), {16, 16}, {32, 32}},
        {Cursor::textNoteCursor(), {2, 2}, {24, 42}},
        {Cursor::inkNoteCursor(), {2, 2}, {24, 42}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.cursor.hotSpot(), c.hot);
        EXPECT_EQ(c.cursor.pixmap().size(), c.size);
    }
    // The arrow's tip is where a note cursor points.
    // The arrow stands upright in the upper left: its tip up, its tail down.
    const QImage line = Cursor::lineNoteCursor().pixmap().toImage();
    // Black at (3, 8) near the top but transparent at (3, 20) further down.
    EXPECT_TRUE(isBlack(line.pixel(3, 8)));
    EXPECT_EQ(qAlpha(line.pixel(3, 20)), 0);
    EXPECT_EQ(&Cursor::zoomInCursor(), &Cursor::zoomInCursor());

    const QCursor &empty = Cursor::emptyCursor();
    // The empty cursor's hot spot sits in the middle of its 16 × 16 picture, and every pixel must
    // be fully transparent.
    EXPECT_EQ(empty.hotSpot(), QPoint(8, 8));
    const QImage blank = empty.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(blank.size(), QSize(16, 16));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(qAlpha(blank.pixel(x, y)), 0);
}

TEST(NamedImages, CursorImageIsAVectorPictureOfItsSize)
{
    // The draw function fills the whole rectangle, so the picture's bounds must match the
    // requested 18 × 16 from the origin.
    const QPicture picture = Image::cursorImageWithSize(QSizeF(18, 16), [](QPainter &p, const QRectF &r) {
        p.fillRect(r, Qt::black);
    });
    EXPECT_EQ(picture.boundingRect(), QRect(0, 0, 18, 16));
}

TEST(MenuExt, ItemsGoWhereTheyAreAskedWithTheirTags)
{
    // The test owns the returned menu through unique_ptr.
    std::unique_ptr<QMenu> menu(Menu::menu());
    EXPECT_TRUE(menu->title().isEmpty());
    for (const char *title : {"One", "Two", "Three"})
        Menu::addItem(menu.get(), QString::fromLatin1(title), nullptr, nullptr);
    int chosen = 0;
    QAction *fourth = Menu::addItem(menu.get(), QStringLiteral("Four"), [&] { ++chosen; }, menu.get(), 7);
    ASSERT_EQ(menu->actions().size(), 4);
    EXPECT_EQ(menu->actions().at(3), fourth);
    // The last argument, 7, shows up as the action's data.
    EXPECT_EQ(fourth->data().toInt(), 7);
    // Without a picture name the item has no icon.
    EXPECT_TRUE(fourth->icon().isNull());
    fourth->trigger();
    EXPECT_EQ(chosen, 1);

    QAction *first = Menu::insertItem(menu.get(), 0, QStringLiteral("Zero"), nullptr, nullptr, 0,
                                      QStringLiteral("TextNote"));
    EXPECT_EQ(menu->actions().at(0), first);
    Image::makeNoteImages();
    QAction *pictured = Menu::addItem(menu.get(), QStringLiteral("Note"), nullptr, nullptr, 2,
                                      QStringLiteral("TextNote"));
    // An item named after a registered picture gets that very icon, with the same cache key.
    EXPECT_EQ(pictured->icon().cacheKey(), Image::named(QStringLiteral("TextNote")).cacheKey());

    // The submenu item is inserted at index 1 and its menu takes the same title.
    QAction *sub = Menu::insertSubmenuItem(menu.get(), 1, QStringLiteral("More"));
    EXPECT_EQ(menu->actions().at(1), sub);
    ASSERT_NE(sub->menu(), nullptr);
    EXPECT_EQ(sub->menu()->title(), QStringLiteral("More"));
}

TEST(MenuExt, ImageAndSizeKeepsSmallPicturesAndShrinksOthers)
{
    QAction item(QStringLiteral("Item"));
    QPixmap small(16, 16);
    small.fill(Qt::red);
    const QIcon exact(small);
    Menu::setImageAndSize(&item, exact);
    // A 16 × 16 picture is kept as is, with the same cache key.
    EXPECT_EQ(item.icon().cacheKey(), exact.cacheKey());

    QImage big(32, 32, QImage::Format_ARGB32);
    big.fill(Qt::transparent);
    QPainter(&big).fillRect(0, 0, 16, 32, Qt::blue);
    // A 32 × 32 picture is replaced by a 16 × 16 icon.
    Menu::setImageAndSize(&item, QIcon(QPixmap::fromImage(big)));
    EXPECT_NE(item.icon().cacheKey(), exact.cacheKey());
    EXPECT_EQ(item.icon().availableSizes(), QList<QSize>{QSize(16, 16)});
    const QImage shrunk = item.icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    // The blue left half shrinks into columns 0 to 7, so (3, 8) is blue and (12, 8) is
    // transparent.
    EXPECT_EQ(shrunk.pixel(3, 8), qRgb(0, 0, 255));
    EXPECT_EQ(qAlpha(shrunk.pixel(12, 8)), 0);
}
