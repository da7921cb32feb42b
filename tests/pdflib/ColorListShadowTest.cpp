/*
 * Tests four small helpers: clearing a picture's bytes, drawing blurred shadows, value
 * transformers, and the favourite colour list that follows a stored default. The value
 * transformers cover arrays, radio choices and note-type images, along with their registry by
 * name. Each test builds its own input, calls the helper, and checks pixels, values or the colour
 * dialog's custom colours. The shadow tests share shadowOfSquare, which paints into a transparent
 * picture. The transformer registry and the user defaults are process-wide, so the tests that
 * touch them clear or reset them first.
 */
#include "util/NoteTypes.h"
#include "pdflib/values/ValueTransformers.h"
#include "pdflib/desktop/SKColorList.h"
#include "util/Shadow.h"
#include "pdf/BitmapImageRep.h"
#include "platform/UserDefaults.h"
#include "util/ColorExt.h"

#include "support/TestEnv.h"

#include <QColorDialog>
#include <QPainter>
#include <cstring>
#include <gtest/gtest.h>

TEST(BitmapClear, ZeroesEveryByteLinePaddingIncluded)
{
    // RGB888 takes 3 bytes a pixel, so 3 pixels fill 9 bytes, and Qt pads each line to a multiple
    // of 4, giving 12; the assert makes sure there is padding to check.
    QImage padded(3, 4, QImage::Format_RGB888); // 9 bytes of pixels in lines of 12
    ASSERT_GT(padded.bytesPerLine(), 9);
    // Every byte, padding included, starts as 0xff, so any byte that clear skips stays nonzero.
    std::memset(padded.bits(), 0xff, size_t(padded.sizeInBytes()));
    BitmapImageRep::clear(padded);
    const uchar *bytes = padded.constBits();
    EXPECT_TRUE(std::all_of(bytes, bytes + padded.sizeInBytes(), [](uchar b) { return b == 0; }));

    // A picture over the caller's memory is cleared in place.
    uchar memory[2 * 16];
    std::memset(memory, 0xab, sizeof memory);
    // 16 bytes a line, of which 12 are pixels (3 ARGB32 pixels of 4 bytes); the check spans all 32
    // bytes, so the 4 spare bytes of each line must be zeroed too.
    QImage wrapped(memory, 3, 2, 16, QImage::Format_ARGB32);
    BitmapImageRep::clear(wrapped);
    EXPECT_TRUE(std::all_of(memory, memory + sizeof memory, [](uchar b) { return b == 0; }));

    // Clearing a null picture must not crash and leaves it null.
    QImage null;
    BitmapImageRep::clear(null);
    EXPECT_TRUE(null.isNull());
}

namespace {
// The painter is scaled, so draw always works in 160-point coordinates, with the square covering
// 50 to 110 on both axes, whatever the pixel size.
QImage shadowOfSquare(const std::function<void(QPainter &, const QPainterPath &)> &draw, double scale = 1)
{
    QImage image(int(160 * scale), int(160 * scale), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainterPath square;
    square.addRect(50, 50, 60, 60);
    QPainter p(&image);
    p.scale(scale, scale);
    draw(p, square);
    return image;
}
} // namespace

TEST(Shadows, WhiteAndColourShadowsBlurAroundTheShapeAndMoveByTheOffset)
{
    // (0, 0.4, 10, 0): black at alpha 0.4, blurred by 10, not moved.
    const QImage grey = shadowOfSquare([](QPainter &p, const QPainterPath &s) { Shadow::drawWithWhite(p, s, 0, 0.4, 10, 0); });
    // The centre lies 30 points from every edge, beyond the blur's reach, so it has the plain
    // shadow colour: black, at 0.4 of 255, about 102.
    const QColor centre = grey.pixelColor(80, 80);
    EXPECT_EQ(centre.rgb() & 0xffffff, 0u);
    EXPECT_NEAR(centre.alpha(), 102, 1);
    // Pixel 52 lies inside the left edge at 50 and pixel 47 outside it; the blur fades across the
    // edge, so the inside is darker, yet some shadow spills out.
    const int inside = qAlpha(grey.pixel(52, 80)), outside = qAlpha(grey.pixel(47, 80));
    EXPECT_GT(inside, outside);
    EXPECT_GT(outside, 0) << "the blur reaches past the shape";
    // 20 points left of the edge, a blur of 10 no longer reaches.
    EXPECT_EQ(qAlpha(grey.pixel(30, 80)), 0);
    // No offset: the same on both sides.
    EXPECT_NEAR(qAlpha(grey.pixel(47, 80)), qAlpha(grey.pixel(112, 80)), 2);
    EXPECT_NEAR(qAlpha(grey.pixel(80, 47)), qAlpha(grey.pixel(80, 112)), 2);

    // A colour shadow moved 10 to the right, at twice the scale.
    const QImage red = shadowOfSquare(
        [](QPainter &p, const QPainterPath &s) { Shadow::drawWithColor(p, s, QColor(255, 0, 0, 128), 4, {10, 0}); }, 2);
    // In picture pixels this is point (90, 80), the centre of the square moved right by 10, far
    // from a blur of 4, so it has full red and alpha 128.
    const QColor middle = red.pixelColor(2 * 90, 2 * 80);
    EXPECT_EQ(middle.red(), 255);
    EXPECT_EQ(middle.green(), 0);
    EXPECT_NEAR(middle.alpha(), 128, 1);
    // Pixels 2 to 2.5 points outside the moved square (60 to 120) on either side.
    EXPECT_NEAR(qAlpha(red.pixel(2 * 58 - 1, 2 * 80)), qAlpha(red.pixel(2 * 122, 2 * 80)), 2);
    // Point 50 was the square's own edge; with the offset it is 10 points left of the shadow, past
    // a blur of 4.
    EXPECT_EQ(qAlpha(red.pixel(2 * 50, 2 * 80)), 0);
}

TEST(Transformers, ArrayRadioAndTypeImage)
{
    using namespace Transformer;
    // The lookup appends .png to the name it is given, so each result shows which image name the
    // transformer asked for.
    const auto lookup = [](const QString &name) { return QVariant(name + QStringLiteral(".png")); };
    // Wrapping an absent transformer gives an absent one, which tests false.
    EXPECT_FALSE(arrayTransformer({}));
    // An array transformer reverses only when the one it wraps does.
    EXPECT_TRUE(arrayTransformer(radioTransformer(1)).allowsReverseTransformation());
    EXPECT_FALSE(arrayTransformer(typeImageTransformer(lookup)).allowsReverseTransformation());

    // Positions stay aligned: what names no note type is the null placeholder.
    const QVariantList images = arrayTransformer(typeImageTransformer(lookup))
                                    .forward(QVariantList{"Circle", "Nothing", "Square"})
                                    .toList();
    ASSERT_EQ(images.size(), 3);
    EXPECT_EQ(images[0], "CircleNote.png");
    EXPECT_EQ(images[1].metaType(), QMetaType::fromType<std::nullptr_t>());
    EXPECT_EQ(images[2], "SquareNote.png");
    // A value that is no string gives an invalid variant, not the null placeholder the array uses.
    EXPECT_FALSE(typeImageTransformer(lookup).forward(5).isValid());
    EXPECT_TRUE(arrayTransformer(radioTransformer(0)).forward(QVariant()).toList().isEmpty());

    // forward gives 1 when the value equals target and 0 otherwise; reverse gives target for 1 and
    // 0 for anything else, so with target 2, value 1 reverses to 2 and value 2 to 0.
    struct Case { qint64 target; QVariant value; qint64 forward, reverse; };
    const Case cases[] = {
        {1, 1, 1, 1}, {1, 0, 0, 0}, {1, 2, 0, 0},
        {2, 2, 1, 0}, {2, 7, 0, 0}, {2, 1, 0, 2}, {2, 0, 0, 0},
        {1, QStringLiteral("1"), 1, 1},
    };
    for (const Case &c : cases) {
        const ValueTransformer radio = radioTransformer(c.target);
        EXPECT_EQ(radio.forward(c.value).toLongLong(), c.forward) << c.target << " " << c.value.toString().toStdString();
        EXPECT_EQ(radio.reverse(c.value).toLongLong(), c.reverse) << c.target << " " << c.value.toString().toStdString();
    }
    // Each element is reversed on its own: 1 becomes the target 2, and 0 stays 0.
    EXPECT_EQ(arrayTransformer(radioTransformer(2)).reverse(QVariantList{1, 0}).toList(), QVariantList({2, 0}));
}

TEST(Transformers, RegisteredByName)
{
    using namespace Transformer;
    // Setting the absent transformer under a name removes it, so the test starts with none of the
    // four registered.
    for (const char *name : {"SKTypeImage", "SKIsZero", "SKIsOne", "SKIsTwo"})
        setValueTransformer({}, QString::fromLatin1(name));
    EXPECT_FALSE(valueTransformerForName(QStringLiteral("SKIsOne")));
    EXPECT_FALSE(arrayTransformerForName(QStringLiteral("SKIsOne")));

    // The lookup returns the image name itself, so SKTypeImage's forward result is the name chosen
    // for a line note.
    registerCustomTransformers([](const QString &name) { return QVariant(name); });
    EXPECT_EQ(valueTransformerForName(QStringLiteral("SKTypeImage")).forward(QString(NoteType::kLine)),
              QStringLiteral("LineNote"));
    EXPECT_FALSE(valueTransformerForName(QStringLiteral("SKTypeImage")).allowsReverseTransformation());
    EXPECT_EQ(valueTransformerForName(QStringLiteral("SKIsTwo")).forward(2).toLongLong(), 1);
    EXPECT_EQ(valueTransformerForName(QStringLiteral("SKIsZero")).reverse(1).toLongLong(), 0);
    const ValueTransformer ones = arrayTransformerForName(QStringLiteral("SKIsOne"));
    ASSERT_TRUE(ones.allowsReverseTransformation());
    // Each element is compared with 1, and the results come back as 64-bit integers.
    EXPECT_EQ(ones.forward(QVariantList{0, 1, 2}).toList(), QVariantList({qint64(0), qint64(1), qint64(0)}));

    // A second registration replaces; the absent transformer takes the name away.
    setValueTransformer(radioTransformer(5), QStringLiteral("SKIsOne"));
    EXPECT_EQ(valueTransformerForName(QStringLiteral("SKIsOne")).reverse(1).toLongLong(), 5);
    // All four names are removed again, so later tests find none.
    for (const char *name : {"SKTypeImage", "SKIsZero", "SKIsOne", "SKIsTwo"})
        setValueTransformer({}, QString::fromLatin1(name));
    EXPECT_FALSE(valueTransformerForName(QStringLiteral("SKIsTwo")));
}

TEST(FavoriteColorList, FollowsTheDefaultIntoTheColourDialog)
{
    TestEnv::freshHome();
    auto &defaults = UserDefaults::standard();
    // Nothing stored: the list exists and is empty.
    SKColorList &list = SKColorList::favoriteColorList();
    EXPECT_TRUE(list.colors().isEmpty());
    // With no favourites, the dialog's first custom colour is white.
    EXPECT_EQ(QColorDialog::customColor(0), QColor(Qt::white));

    defaults.setObject(QVariantList{"#ff0000", "#00ff00", "#0000ff80"}, Color::kFavoriteColorsKey);
    EXPECT_EQ(list.colors(), QList<QColor>({Qt::red, Qt::green, QColor(0, 0, 255, 128)}));
    EXPECT_EQ(QColorDialog::customColor(1), QColor(Qt::green));

    // The text that is no colour is dropped, so the two colours fill slots 0 and 1 and slot 2 goes
    // back to white.
    defaults.setObject(QVariantList{"#00ff00", "not a colour", "#ff0000"}, Color::kFavoriteColorsKey);
    EXPECT_EQ(list.colors(), QList<QColor>({Qt::green, Qt::red}));
    EXPECT_EQ(QColorDialog::customColor(0), QColor(Qt::green));
    EXPECT_EQ(QColorDialog::customColor(1), QColor(Qt::red));
    EXPECT_EQ(QColorDialog::customColor(2), QColor(Qt::white));
    defaults.removeObjectForKey(Color::kFavoriteColorsKey);
    EXPECT_TRUE(list.colors().isEmpty());
}
