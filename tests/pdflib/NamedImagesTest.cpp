/*
 * Tests the named-picture registry and the code built on it. makeImages and the narrower makers
 * register QIcons under names, and named() looks them up without registering anything. drawn()
 * renders an icon at scale 1 or 2 so tests can check pixel positions, uniqueness and the sizes
 * doubling. Further tests check the cursors' hot spots, the note-type picture transformer and the
 * menu helpers that put pictures on actions. Lookups only succeed after registration, so each test
 * first calls the maker it relies on.
 */
#include "util/NoteTypes.h"
#include "pdflib/values/ValueTransformers.h"
#include "pdflib/pictures/Cursors.h"
#include "pdflib/pictures/FigureKit.h"
#include "pdflib/pictures/NamedImages.h"
#include "pdflib/desktop/MenuExt.h"
#include "support/UiTest.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPainter>

namespace {

// A tolerance of 5 per channel and alpha from 250 absorbs antialiasing at the edges of a figure.
bool isBlack(QRgb c) { return qAlpha(c) >= 250 && qRed(c) <= 5 && qGreen(c) <= 5 && qBlue(c) <= 5; }
bool isWhite(QRgb c) { return qAlpha(c) >= 250 && qRed(c) >= 250 && qGreen(c) >= 250 && qBlue(c) >= 250; }

// Takes the icon's first available size and asks for a pixmap of that size at the given device
// pixel ratio. It converts to ARGB32 so that pixel() and constBits() read one known layout. For an
// icon with no sizes, value(0) yields an empty QSize.
QImage drawn(const QString &name, double scale)
{
    const QIcon icon = Image::named(name);
    return icon.pixmap(icon.availableSizes().value(0), scale).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// What a caller of a named picture gets, for every name a maker registers:
// one size, a figure drawn inside it, as many pixels again at twice the
// scale, and a figure of its own (the crop box's tool-bar picture is the
// crop tool's): no two names draw the same by mistake.
TEST(NamedImages, EveryRegisteredPictureDrawsAFigureOfItsOwn)
{
    // Nothing is registered by asking for a name.
    EXPECT_TRUE(Image::named(QStringLiteral("NoSuchPicture")).isNull());
    Image::makeImages();
    const QStringList names = Image::registeredNames();
    ASSERT_FALSE(names.isEmpty());
    // removeDuplicates returns how many entries it dropped, so 0 means every name is registered
    // once.
    EXPECT_EQ(QStringList(names).removeDuplicates(), 0);
    const QHash<QString, QString> sameOnPurpose = {{QStringLiteral("ToolbarCropBox"), QStringLiteral("ToolbarCrop")}};
    // The raw scale-1 pixel bytes are the key, so two names whose renderings match byte for byte
    // collide here.
    QHash<QByteArray, QString> drawings; // 1x pixels → the first name drawing them
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const QIcon icon = Image::named(name);
        ASSERT_FALSE(icon.isNull());
        ASSERT_EQ(icon.availableSizes().size(), 1);
        const QSize size = icon.availableSizes().first();
        const QImage one = drawn(name, 1);
        EXPECT_EQ(one.size(), size);
        EXPECT_EQ(drawn(name, 2).size(), size * 2);
        EXPECT_GT(UiTest::countPixels(one, one.rect(), [](QColor c) { return c.alpha() > 0; }), 0) << "nothing drawn";
        const QByteArray pixels(reinterpret_cast<const char *>(one.constBits()), int(one.sizeInBytes()));
        const QString twin = drawings.value(pixels);
        // For a name missing from sameOnPurpose the expected twin is an empty string, so any
        // earlier match fails. ToolbarCropBox must match exactly ToolbarCrop, which therefore has
        // to come earlier in the list.
        EXPECT_EQ(twin, sameOnPurpose.value(name)) << "draws the same as " << twin.toStdString();
        // Only the first name drawing given pixels is stored, so a later identical drawing still
        // reports that first name.
        if (twin.isEmpty())
            drawings.insert(pixels, name);
    }

    // A second run keeps the pictures it made first.
    const qint64 key = Image::named(QStringLiteral("TextNote")).cacheKey();
    Image::makeImages();
    EXPECT_EQ(Image::named(QStringLiteral("TextNote")).cacheKey(), key);
    EXPECT_EQ(Image::registeredNames(), names);
}

// The names callers build: a note type's picture in the notes list, and
// each note kind's pictures in the tool-bar, its menus and its cursor.
TEST(NamedImages, EveryNoteTypeAndKindFindsItsPictures)
{
    Image::makeImages();
    // The transformer receives this lookup and maps a note type string to a QVariant holding the
    // QIcon.
    const auto lookup = [](const QString &name) { return QVariant::fromValue(Image::named(name)); };
    const Transformer::ValueTransformer typeImage = Transformer::typeImageTransformer(lookup);
    for (const QLatin1String type : {NoteType::kFreeText, NoteType::kAnchored, NoteType::kText, NoteType::kCircle,
                                     NoteType::kSquare, NoteType::kHighlight, NoteType::kMarkup,
                                     NoteType::kUnderline, NoteType::kStrikeOut, NoteType::kLine, NoteType::kInk}) {
        const QVariant picture = typeImage.forward(QString(type));
        EXPECT_FALSE(picture.value<QIcon>().isNull()) << type.data();
    }
    // For each kind, five names are built from noteKindName: the note picture, the add button, two
    // menu pictures and the cursor. Every one must resolve.
    for (const Image::Figure::NoteKind kind : Image::Figure::kNoteKinds) {
        const QString k = Image::Figure::noteKindName(kind);
        for (const QString &name : {k + "Note", "ToolbarAdd" + k + "Note", "Toolbar" + k + "NoteMenu",
                                    "ToolbarAdd" + k + "NoteMenu", k + "NoteCursor"})
            EXPECT_FALSE(Image::named(name).isNull()) << name.toStdString();
    }
}

TEST(NamedImages, TextAlignmentBarsLandOnWholePixels)
{
    // Only the alignment pictures are registered for this test.
    Image::makeTextAlignImages();
    struct Case {
        const char *name;
        int row;  // the bar at y 3.5 from the bottom
        int from, to;
    };
    // Each case gives the bar's row from the top, its first column, and one past its last column,
    // all at scale 1. At scale 2 all are doubled: for TextAlignLeft, rows 14 and 15 must be black
    // from column 2 to 23, with 1 and 24 clear.
    for (const Case c : {Case{"TextAlignLeft", 7, 1, 12}, Case{"TextAlignCenter", 7, 4, 12},
                         Case{"TextAlignRight", 7, 4, 15}}) {
        for (const int scale : {1, 2}) {
            const QImage image = drawn(QString::fromLatin1(c.name), scale);
            ASSERT_EQ(image.size(), QSize(16, 11) * scale);
            for (int dy = 0; dy < scale; ++dy) {
                const int y = c.row * scale + dy;
                EXPECT_EQ(image.pixel(c.from * scale, y), 0xFF000000) << c.name << " " << scale;
                EXPECT_EQ(image.pixel(c.to * scale - 1, y), 0xFF000000) << c.name << " " << scale;
                EXPECT_EQ(qAlpha(image.pixel(c.from * scale - 1, y)), 0) << c.name << " " << scale;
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
        // The lambda multiplies by the scale before truncating, so at scale 2 the point (9.5, 8.5)
        // reads pixel (19, 17).
        EXPECT_TRUE(isWhite(at(9.5, 8.5))) << scale;  // inside the lens
        EXPECT_TRUE(isBlack(at(11.6, 6.6))) << scale; // on the ring
        EXPECT_TRUE(isBlack(at(7.5, 6.6))) << scale;  // the minus sign
        EXPECT_TRUE(isWhite(at(7.5, 8.6))) << scale;  // no plus on the zoom-out lens
        EXPECT_EQ(qAlpha(at(0.2, 0.2)), 0) << scale;  // outside the backdrop
    }
    // Pixel (7, 8) is white on ZoomOutCursor, as checked at (7.5, 8.6), but black on ZoomInCursor,
    // where the plus adds a vertical stroke.
    EXPECT_TRUE(isBlack(drawn(QStringLiteral("ZoomInCursor"), 1).pixel(7, 8)));
}

TEST(NamedImages, LightInsidesReplaceTheBlackUnderThem)
{
    Image::makeToolbarImages();
    for (const int scale : {1, 2}) {
        // The page of a single-page picture: black replaced by a quarter black.
        const QImage page = drawn(QStringLiteral("ToolbarSinglePage"), scale);
        // qRgba(0, 0, 0, 64) shows the light inside replaces the black beneath it. Drawn over
        // black at alpha 64, the pixel would keep full alpha, as the rim at (9, 9) does.
        EXPECT_EQ(page.pixel(13 * scale, 9 * scale), qRgba(0, 0, 0, 64)) << scale;
        EXPECT_EQ(page.pixel(9 * scale, 9 * scale), 0xFF000000) << scale;  // the sheet's rim
        // The add badge over the square's rim shows 0.6 black, not a darker mix.
        const QImage add = drawn(QStringLiteral("ToolbarAddSquareNote"), scale);
        // 153 is 0.6 × 255. Had the badge been composited over the rim, alpha would reach 255, as
        // at (10, 14) where no badge lies.
        EXPECT_EQ(add.pixel(19 * scale, 14 * scale), qRgba(0, 0, 0, 153)) << scale;
        EXPECT_EQ(add.pixel(10 * scale, 14 * scale), 0xFF000000) << scale;  // rim without badge
        EXPECT_EQ(add.pixel(23 * scale, 14 * scale), qRgba(0, 0, 0, 153)) << scale;
    }
}

TEST(NamedImages, LaserSpotIsWhiteInTheMiddleAndItsColourFurtherOut)
{
    // The expected colours, one per index modulo 7.
    const QRgb pure[7] = {qRgb(255, 0, 0), qRgb(255, 159, 0), qRgb(255, 183, 0), qRgb(0, 255, 0),
                          qRgb(0, 115, 255), qRgb(43, 0, 255), qRgb(86, 0, 255)};
    // Index 7 is compared with pure[0] through index % 7, so it must draw red like index 0.
    for (int index = 0; index < 8; ++index) {
        const QIcon spot = Image::laserPointerImageWithColor(index);
        ASSERT_FALSE(spot.isNull());
        // Scales 4 and 8 only check the pixmap size; pixels are compared at scales 1 and 2.
        for (const int scale : {1, 2, 4, 8}) {
            const QImage image = spot.pixmap(QSize(24, 24), scale).toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(image.size(), QSize(24, 24) * scale);
            if (scale > 2)
                continue;
            // Pixel 12 × scale on both axes is the centre of the 24-point spot.
            const QRgb middle = image.pixel(12 * scale, 12 * scale);
            EXPECT_GE(qAlpha(middle), 250);
            EXPECT_GE(qRed(middle), 240);
            EXPECT_GE(qGreen(middle), 240);
            EXPECT_GE(qBlue(middle), 240);
            // Six points out (past a third of the radius): the pure colour, half faded.
            const QColor half = QColor::fromRgba(image.pixel(18 * scale, 12 * scale));
            const QColor want = QColor::fromRgb(pure[index % 7]);
            // Alpha between 80 and 170 brackets half of 255, and each channel must be within 4 of
            // the pure colour.
            EXPECT_GT(half.alpha(), 80) << index;
            EXPECT_LT(half.alpha(), 170) << index;
            EXPECT_NEAR(half.red(), want.red(), 4) << index;
            EXPECT_NEAR(half.green(), want.green(), 4) << index;
            EXPECT_NEAR(half.blue(), want.blue(), 4) << index;
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        }
    }
    // A negative index gives a null icon.
    EXPECT_TRUE(Image::laserPointerImageWithColor(-1).isNull());
}

TEST(NamedImages, RemoteScrollTrianglesStandClearOfDiscAndRing)
{
    Image::makeRemoteStateImages();
    // Down the column x = 30 the samples run disc, gap, triangle, gap, ring. The triangle must
    // therefore touch neither the disc nor the ring.
    const QImage image = drawn(QStringLiteral("RemoteStateScroll"), 1);
    EXPECT_EQ(qAlpha(image.pixel(30, 30)), 255);  // the disc
    EXPECT_EQ(qAlpha(image.pixel(30, 60 - 17)), 255);  // the lower triangle
    EXPECT_EQ(qAlpha(image.pixel(30, 60 - 21)), 0);  // between triangle and disc
    EXPECT_EQ(qAlpha(image.pixel(30, 60 - 11)), 0);  // between triangle and ring
    EXPECT_GE(qAlpha(image.pixel(30, 51)), 240);  // the ring
}

TEST(NamedImages, CursorsCarryTheirHotSpots)
{
    struct Case {
        // Held by reference, because the Cursor accessors return references. The zoom-in accessor
        // is checked further down to return the same object on each call.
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
    // Each cursor's hot spot and pixmap size in pixels must match. The two note cursors are 24 ×
    // 42 with the hot spot at (2, 2).
    for (const Case &c : cases) {
        EXPECT_EQ(c.cursor.hotSpot(), c.hot);
        EXPECT_EQ(c.cursor.pixmap().size(), c.size);
    }
    // The arrow's tip is where a note cursor points.
    // The arrow stands upright in the upper left: its tip up, its tail down.
    const QImage line = Cursor::lineNoteCursor().pixmap().toImage();
    // In the line note cursor, (3, 8) lies on the arrow and (3, 20), further down, is clear.
    EXPECT_TRUE(isBlack(line.pixel(3, 8)));
    EXPECT_EQ(qAlpha(line.pixel(3, 20)), 0);
    EXPECT_EQ(&Cursor::zoomInCursor(), &Cursor::zoomInCursor());

    // The empty cursor is 16 × 16 and fully transparent, with its hot spot at the centre.
    const QCursor &empty = Cursor::emptyCursor();
    EXPECT_EQ(empty.hotSpot(), QPoint(8, 8));
    const QImage blank = empty.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(blank.size(), QSize(16, 16));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(qAlpha(blank.pixel(x, y)), 0);
}

TEST(NamedImages, CursorImageIsAVectorPictureOfItsSize)
{
    // The routine fills the whole rectangle it is given. The picture's bounding rectangle must
    // equal the requested 18 × 16 exactly.
    const QPicture picture = Image::cursorImageWithSize(QSizeF(18, 16), [](QPainter &p, const QRectF &r) {
        p.fillRect(r, Qt::black);
    });
    EXPECT_EQ(picture.boundingRect(), QRect(0, 0, 18, 16));
}

TEST(MenuExt, ItemsGoWhereTheyAreAskedWithTheirTags)
{
    // The test owns the returned menu, and the unique_ptr deletes it, with its actions, at the
    // end.
    std::unique_ptr<QMenu> menu(Menu::menu());
    EXPECT_TRUE(menu->title().isEmpty());
    // Items with a null handler and a null target are still added.
    for (const char *title : {"One", "Two", "Three"})
        Menu::addItem(menu.get(), QString::fromLatin1(title), nullptr, nullptr);
    int chosen = 0;
    // The last argument, 7, ends up in the action's data(). trigger() runs the handler exactly
    // once. With no picture name the icon stays null.
    QAction *fourth = Menu::addItem(menu.get(), QStringLiteral("Four"), [&] { ++chosen; }, menu.get(), 7);
    ASSERT_EQ(menu->actions().size(), 4);
    EXPECT_EQ(menu->actions().at(3), fourth);
    EXPECT_EQ(fourth->data().toInt(), 7);
    EXPECT_TRUE(fourth->icon().isNull());
    fourth->trigger();
    EXPECT_EQ(chosen, 1);

    // insertItem at index 0 puts the new action ahead of the four added before.
    QAction *first = Menu::insertItem(menu.get(), 0, QStringLiteral("Zero"), nullptr, nullptr, 0,
                                      QStringLiteral("TextNote"));
    EXPECT_EQ(menu->actions().at(0), first);
    Image::makeNoteImages();
    QAction *pictured = Menu::addItem(menu.get(), QStringLiteral("Note"), nullptr, nullptr, 2,
                                      QStringLiteral("TextNote"));
    // After makeNoteImages, the action's icon shares the registered TextNote icon's cacheKey.
    EXPECT_EQ(pictured->icon().cacheKey(), Image::named(QStringLiteral("TextNote")).cacheKey());

    // insertSubmenuItem places the action at the given index and gives it a submenu titled like
    // the item.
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
    // A 16 × 16 picture is kept as it is, so the action's icon has the same cacheKey.
    Menu::setImageAndSize(&item, exact);
    EXPECT_EQ(item.icon().cacheKey(), exact.cacheKey());

    QImage big(32, 32, QImage::Format_ARGB32);
    big.fill(Qt::transparent);
    QPainter(&big).fillRect(0, 0, 16, 32, Qt::blue);
    // A 32 × 32 picture is replaced by one whose only size is 16 × 16. The blue left half, x 0 to
    // 15, scales to x 0 to 7, so (3, 8) is blue and (12, 8) clear.
    Menu::setImageAndSize(&item, QIcon(QPixmap::fromImage(big)));
    EXPECT_NE(item.icon().cacheKey(), exact.cacheKey());
    EXPECT_EQ(item.icon().availableSizes(), QList<QSize>{QSize(16, 16)});
    const QImage shrunk = item.icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(shrunk.pixel(3, 8), qRgb(0, 0, 255));
    EXPECT_EQ(qAlpha(shrunk.pixel(12, 8)), 0);
}
