/*
 * Checks the colour, date, font, text and image helpers. Covered: hex parsing and formatting,
 * blending a colour over a background and recovering the blend value, date patterns and
 * timestamps, pixel reads and blank checks on images, fonts loaded from files with fallbacks, and
 * text measuring and line splitting. The font test resets the home folder and writes into the
 * documents folder, and it needs the DejaVu fonts installed.
 */
#include "util/ColorExt.h"
#include "util/DateExt.h"
#include "util/FontExt.h"
#include "util/MutableAttributedStringExt.h"
#include "util/StringExt.h"
#include "util/ViewImageExt.h"

#include "support/TestEnv.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {
// Channels are compared as fractions within 1e-4, so float rounding of the stored channels does
// not fail the check.
void expectRgb(const QColor &c, int r, int g, int b)
{
    EXPECT_NEAR(c.redF(), r / 255.0, 1e-4);
    EXPECT_NEAR(c.greenF(), g / 255.0, 1e-4);
    EXPECT_NEAR(c.blueF(), b / 255.0, 1e-4);
}
} // namespace

TEST(Color, FromAndToText)
{
    expectRgb(Color::colorWithHex(QStringLiteral("#484852")), 72, 72, 82);
    EXPECT_EQ(Color::colorWithHex(QStringLiteral("#484852")).alphaF(), 1.0f);
    EXPECT_EQ(Color::hexString(Color::colorWithHex(QStringLiteral("#32323A"))), "#32323a");
    // The first character is skipped whatever it is.
    EXPECT_EQ(Color::hexString(Color::colorWithHex(QStringLiteral("FFFFFF"))), "#0fffff");
    EXPECT_EQ(Color::hexString(Color::colorWithHex(QStringLiteral("#FFFFFFF"))), "#ffffff");
    EXPECT_EQ(Color::hexString(Color::colorWithHex(QStringLiteral("#80FF0000"))), "#ff0000");
    // No digits: black. A null text: no colour.
    EXPECT_EQ(Color::hexString(Color::colorWithHex(QStringLiteral("#xyz"))), "#000000");
    EXPECT_EQ(Color::hexString(Color::colorWithHex(QStringLiteral(""))), "#000000");
    EXPECT_FALSE(Color::colorWithHex(QString()).isValid());
    // The second argument sets the alpha.
    EXPECT_NEAR(Color::colorWithHex(QStringLiteral("#0486FE"), 0.5).alphaF(), 0.5, 1e-4);
    // 0.5 * 255 = 127.5 rounds to 0x80, and 0.25 * 255 = 63.75 rounds to 0x40.
    EXPECT_EQ(Color::hexString(QColor::fromRgbF(0.5f, 0.25f, 1.0f)), "#8040ff");
}

TEST(Color, BlendAndItsInverse)
{
    const QColor black(Qt::black), white(Qt::white);
    // The second colour is the one blended in: half of white over black gives 0.5, printed as
    // #808080.
    const QColor mid = Color::getGradientColorWithBackgroundColor(black, white, 0.5);
    EXPECT_NEAR(mid.redF(), 0.5, 1e-4);
    EXPECT_EQ(Color::hexString(mid), "#808080");
    // A blend of 1.5 is capped at 1, giving the foreground, white.
    EXPECT_EQ(Color::hexString(Color::getGradientColorWithBackgroundColor(black, white, 1.5)), "#ffffff");
    // The blend may come as text: 0.25 of white over black is 63.75, rounded to 0x40.
    EXPECT_EQ(Color::hexString(Color::getGradientColorWithBackgroundColor(black, white, QStringLiteral("0.25"))),
              "#404040");
    // Without a gradient the foreground comes back.
    EXPECT_EQ(Color::getGradientColorWithBackgroundColor(black, QColor(Qt::red), QVariant()), QColor(Qt::red));
    // Negative blends are mirrored: |c| capped at 1.
    EXPECT_EQ(Color::hexString(Color::getGradientColorWithBackgroundColor(white, black, 1.5)), "#808080");

    // Recovering the blend of mid between black and white gives back 0.5.
    EXPECT_NEAR(Color::getGradientValueWithGradientColor(mid, black, white), 0.5, 1e-3);
    // Over a fully transparent background, the alpha 51 alone gives 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(Color::getGradientValueWithGradientColor(QColor(1, 2, 3, 51), QColor(0, 0, 0, 0), white), 0.2f);
    // When background and foreground are equal, the value is 1.
    EXPECT_FLOAT_EQ(Color::getGradientValueWithGradientColor(mid, white, white), 1.0f);
    // Red and green agree; only blue says anything.
    const QColor bg(10, 10, 0), fg(10, 10, 200), given(10, 10, 50);
    // Only blue differs: (50 - 0) / (200 - 0) = 0.25.
    EXPECT_NEAR(Color::getGradientValueWithGradientColor(given, bg, fg), 0.25, 1e-3);
}

TEST(Date, PatternsAndStamps)
{
    // Codes 0 to 5 all give the same pattern; anything outside gives an empty string.
    for (int code = 0; code <= 5; ++code)
        EXPECT_EQ(Date::stringWithFormat(code), "yyyy-MM-dd HH:mm:ss.SSS");
    EXPECT_EQ(Date::stringWithFormat(6), "");
    EXPECT_EQ(Date::stringWithFormat(-1), "");
    const QDateTime t(QDate(2024, 3, 5), QTime(7, 8, 9, 12), Qt::LocalTime);
    // 12 ms is padded to three digits, .012.
    EXPECT_EQ(Date::stringValue(t), "2024-03-05 07:08:09.012");
    EXPECT_EQ(Date::stringValueWithFormat(t, 6), "");

    // A 13-digit millisecond stamp that ends in 000 is whole seconds times 1000.
    const QString ms = Date::getNowTimeTimestamp3();
    EXPECT_EQ(ms.size(), 13);
    EXPECT_TRUE(ms.endsWith(QLatin1String("000")));
    // The current second, to the nearest: between the clock read before and
    // the second after the clock read after.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const qint64 stamp = Date::getCurrentTimestamp().toLongLong();
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    EXPECT_TRUE(before <= stamp && stamp <= after + 1) << before << " " << stamp << " " << after;

    // The result is end minus start in whole seconds as text: 3600 one hour later, -30 when the
    // end comes 30 s before the start.
    EXPECT_EQ(Date::dateTimeDifferenceWithStartTime(QStringLiteral("2024-01-01 10:00:00"),
                                                    QStringLiteral("2024-01-01 11:00:00")),
              "3600");
    EXPECT_EQ(Date::dateTimeDifferenceWithStartTime(QStringLiteral("2024-01-01 11:00:00"),
                                                    QStringLiteral("2024-01-01 10:59:30")),
              "-30");
    // A text that does not parse counts as the start of 1970.
    const QString fromEpoch = Date::dateTimeDifferenceWithStartTime(QStringLiteral("garbage"),
                                                                    QStringLiteral("1970-01-01 00:01:00"));
    // The expected value is the end time parsed in local time, in seconds since the epoch.
    EXPECT_EQ(fromEpoch, QString::number(QDateTime::fromString("1970-01-01 00:01:00", "yyyy-MM-dd HH:mm:ss").toSecsSinceEpoch()));
}

TEST(ViewImage, PixelReadsFromTheBottomLeft)
{
    QImage img(4, 4, QImage::Format_ARGB32);
    img.fill(Qt::white);
    img.setPixelColor(0, 3, Qt::red); // bottom-left pixel
    img.setPixelColor(3, 0, QColor(0, 0, 0, 0));
    // y counts from the bottom: (0, 0) reads row 3, the red pixel, and (3, 3) reads row 0, column
    // 3, the transparent one.
    EXPECT_EQ(Color::hexString(View::mostColor(img, QPointF(0, 0))), "#ff0000");
    const QColor clear = View::mostColor(img, QPointF(3, 3));
    EXPECT_EQ(clear.alpha(), 0);
    EXPECT_EQ(Color::hexString(clear), "#000000");
    // A point outside the 4x4 image gives a colour with alpha 0.
    EXPECT_EQ(View::mostColor(img, QPointF(9, 9)).alpha(), 0);
}

TEST(ViewImage, BlankTestLooksAtOneSixteenth)
{
    // In a 40x40 image the checked square is x 10 to 19 and y 10 to 19, 100 of 1600 pixels, or one
    // sixteenth.
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    EXPECT_TRUE(View::isBlankImage(img));
    // Inside the region: x 10..19, y 10..19 measured from the bottom-left.
    QImage inside = img;
    // Row 40 - 1 - 15 = 24 from the top is y 15 from the bottom, inside the square.
    inside.setPixelColor(12, 40 - 1 - 15, Qt::black);
    EXPECT_FALSE(View::isBlankImage(inside));
    // Beyond one half: still blank.
    QImage outside = img;
    outside.setPixelColor(20, 40 - 1 - 20, Qt::black);
    // Row 15 from the top is y 24 from the bottom, outside the square, so this pixel does not
    // count.
    outside.setPixelColor(12, 15, Qt::black); // the same x, but y measured from the top
    EXPECT_TRUE(View::isBlankImage(outside));
    // A transparent picture is not white.
    QImage clear(8, 8, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    EXPECT_FALSE(View::isBlankImage(clear));
}

TEST(Font, FilesAndFallbacks)
{
    TestEnv::freshHome();
    bool found = true;
    // A missing file reports not found, keeps the asked size of 13, and falls back to the system's
    // general font family.
    const QFont missing = Font::initWithFontFileName(QStringLiteral("NoSuchFont"), QStringLiteral("ttf"),
                                                     QStringLiteral("fonts"), 13, &found);
    EXPECT_FALSE(found);
    EXPECT_EQ(missing.pointSizeF(), 13);
    EXPECT_EQ(missing.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    EXPECT_EQ(Font::fontNameWithPath(QStringLiteral("fonts/NoSuchFont.ttf")), QStringLiteral(""));

    // A font file copied into the documents folder registers and is cached by base name.
    const QString src = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    ASSERT_TRUE(QFile::exists(src));
    ASSERT_TRUE(String::createDire(QStringLiteral("fonts")));
    // Copied under the documents folder as fonts/MyMono.ttf, the file registers as DejaVu Sans
    // Mono, and the dictionary maps the base name MyMono to that family.
    ASSERT_TRUE(QFile::copy(src, String::fullDocumentPath(QStringLiteral("fonts/MyMono.ttf"))));
    found = false;
    const QFont mono = Font::initWithFontFileName(QStringLiteral("MyMono"), QStringLiteral("ttf"),
                                                  QStringLiteral("fonts"), 20, &found);
    EXPECT_TRUE(found);
    EXPECT_EQ(mono.family(), "DejaVu Sans Mono");
    EXPECT_EQ(Font::fontDictionary().value("MyMono"), "DejaVu Sans Mono");

    // An installed family is found by name directly.
    found = false;
    // With no extension or folder, the name is looked up as an installed family.
    EXPECT_EQ(Font::initWithFontFileName(QStringLiteral("DejaVu Sans"), QString(), QString(), 10, &found).family(),
              "DejaVu Sans");
    EXPECT_TRUE(found);

    // Not a font file.
    ASSERT_TRUE(String::writeToFilePath(QStringLiteral("not a font"), QStringLiteral("fonts/Bad.ttf")));
    EXPECT_FALSE(Font::fontNameWithPath(QStringLiteral("fonts/Bad.ttf")));

    EXPECT_TRUE(Font::getItalicFont(QFont(QStringLiteral("DejaVu Sans"), 10)).italic());
}

TEST(TextMeasure, LinesAndSizes)
{
    const QFont font(QStringLiteral("DejaVu Sans"), 12);
    const QFontMetricsF fm(font);
    // Bounds of 1000x1000 keep the text on one line, so its size matches the font metrics for a
    // single line within 0.5.
    const QSizeF one = String::sizeWithFont(QStringLiteral("Hello"), font, QSizeF(1000, 1000));
    EXPECT_NEAR(one.width(), fm.horizontalAdvance(QStringLiteral("Hello")), 0.5);
    EXPECT_NEAR(one.height(), fm.ascent() + fm.descent() + fm.leading(), 0.5);
    // Wrapping makes it taller; a small maximum height keeps only what fits.
    const QString words = QStringLiteral("one two three four five six seven eight");
    const QSizeF wrapped = String::sizeWithFont(words, font, QSizeF(60, 1000));
    EXPECT_GT(wrapped.height(), one.height() * 2);
    EXPECT_LE(wrapped.width(), 60.5);
    // A maximum height of 1.5 lines keeps one line, so the height is that of the single line.
    EXPECT_NEAR(String::sizeWithFont(words, font, QSizeF(60, one.height() * 1.5)).height(), one.height(), 0.5);

    const QStringList lines = MutableAttributedString::stringLinesArrayWith(QStringLiteral("ab\ncd"), font, {}, 1000);
    // The line break stays at the end of the first line.
    EXPECT_EQ(lines, QStringList({"ab\n", "cd"}));
    const QStringList chinese = MutableAttributedString::stringLinesArrayWith(
        QStringLiteral("标签打印机标签打印机"), QFont(QStringLiteral("Noto Sans CJK SC"), 12), {}, 50);
    // At width 50 the CJK text splits into several lines, and joining them gives back every
    // character.
    EXPECT_GT(chinese.size(), 1);
    EXPECT_EQ(chinese.join(QString()), "标签打印机标签打印机");

    int count = -1;
    // An empty text gives height 0 and sets the count to 0.
    EXPECT_EQ(MutableAttributedString::getTrueMaxHeight(QString(), font, {}, 100, &count, false, 2, 10), 0);
    EXPECT_EQ(count, 0);
    EXPECT_DOUBLE_EQ(MutableAttributedString::getTrueMaxHeight(QStringLiteral("a\nb\nc"), font, {}, 1000, &count,
                                                               false, 2, 10),
                     36.0);
    // The count matches the three lines of a\nb\nc.
    EXPECT_EQ(count, 3);
    // Negative spacing also pulls by the descent of every line after the first.
    const qreal pulled = MutableAttributedString::getTrueMaxHeight(QStringLiteral("a\nb"), font, {}, 1000, &count,
                                                                   true, -2, 10);
    EXPECT_NEAR(pulled, 16 + 2 * fm.descent() * 8 / 10, 0.5);
    EXPECT_EQ(MutableAttributedString::getALLDescent(QStringLiteral("x")), 0);

    QString blank = QStringLiteral("a\n\n\nb\n\nc");
    // Runs of blank lines collapse, leaving one break between the remaining lines.
    EXPECT_EQ(MutableAttributedString::hideBlankLines(blank), "a\nb\nc");
}
