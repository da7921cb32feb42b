/*
 * Tests that DriverOptions::build turns DriverOptionSettings into the key/value driver options of
 * a system print job. They also cover SystemPrintRoad's MIME detection, custom page-size names and
 * job option list. optionsOf gathers the pairs into a map and fails the test when a key repeats,
 * so every case also checks that keys are unique. Each case starts from a default-constructed
 * settings object and sets only the fields under test.
 */
#include "print/system/DriverOptions.h"
#include "print/system/SystemPrintRoad.h"

#include <QImage>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QMap<QString, QString> optionsOf(const DriverOptionSettings &s)
{
    QMap<QString, QString> map;
    for (const auto &[key, value] : DriverOptions::build(s)) {
        // The check comes before insert because QMap::insert would silently overwrite a repeated
        // key.
        EXPECT_FALSE(map.contains(key)) << key.toStdString() << " set twice";
        map.insert(key, value);
    }
    return map;
}

} // namespace

// The default speed yields zePrintRate 4. The quality row together with needsImageMode gives
// GrayScale.
TEST(DriverOptions, GapLabelWithSystemDarknessAndTear)
{
    DriverOptionSettings s;
    s.gapType = 0;
    s.printDarkness = 8;
    s.systemDarkness = QStringLiteral("12");
    s.afterPrint = QStringLiteral("撕纸");
    s.printQuality = QStringLiteral("自动");
    s.needsImageMode = true;
    const auto o = optionsOf(s);
    EXPECT_EQ(o.value("fit-to-page"), "true");
    EXPECT_EQ(o.value("zeMediaTracking"), "Gap");
    EXPECT_EQ(o.value("Darkness"), "12"); // the system darkness replaces the preference
    EXPECT_EQ(o.value("AfterPrint"), "tear");
    EXPECT_EQ(o.value("ColorOption"), "GrayScale");
    EXPECT_EQ(o.value("zePrintRate"), "4");
    EXPECT_FALSE(o.contains("GapHeight")); // preference 3 is the driver's own default
}

// Gap types 2 and -1 leave the tracking option out altogether rather than sending a guess.
TEST(DriverOptions, MediaTrackingByGapType)
{
    const struct { int gapType; const char *value; } cases[] = {
        {0, "Gap"}, {1, "Continuous"}, {3, "BLine"}, {2, nullptr}, {-1, nullptr}};
    for (const auto &c : cases) {
        DriverOptionSettings s;
        s.gapType = c.gapType;
        const auto o = optionsOf(s);
        if (c.value)
            EXPECT_EQ(o.value("zeMediaTracking"), c.value) << c.gapType;
        else
            EXPECT_FALSE(o.contains("zeMediaTracking")) << c.gapType;
    }
}

// A non-zero cloud height wins and is truncated toward zero, so 2.7 gives "2" and -1.5 gives "-1".
// With a cloud height of zero the preference is used, except for 3.
TEST(DriverOptions, GapHeightFromCloudOrPreference)
{
    const struct { double cloud; int preference; const char *value; } cases[] = {
        {2.7, 3, "2"}, {2.7, 5, "2"}, {0, 3, nullptr}, {0, 5, "5"}, {-1.5, 3, "-1"}};
    for (const auto &c : cases) {
        DriverOptionSettings s;
        s.cloudBlackGapHeight = c.cloud;
        s.printBlackGapHeight = c.preference;
        const auto o = optionsOf(s);
        if (c.value)
            EXPECT_EQ(o.value("GapHeight"), c.value) << c.cloud << " " << c.preference;
        else
            EXPECT_FALSE(o.contains("GapHeight")) << c.cloud << " " << c.preference;
    }
}

// Orientations 90, 180 and 270 map to 2, 1 and 3. Rotate180 at orientation 0 gives 1, while 0 and
// 45 add no option. A consumable forces "0" in every row shown.
TEST(DriverOptions, RotationFollowsOrientationUnlessTheLabelHasARoll)
{
    const struct { int orientation; qint64 rotate180; bool consumable; const char *value; } cases[] = {
        {90, 0, false, "2"}, {180, 0, false, "1"}, {270, 0, false, "3"},
        {0, 1, false, "1"},  {0, 0, false, nullptr}, {45, 0, false, nullptr},
        {90, 0, true, "0"},  {0, 1, true, "0"}};
    for (const auto &c : cases) {
        DriverOptionSettings s;
        s.printOrientation = c.orientation;
        s.isRotate180 = c.rotate180;
        s.hasConsumable = c.consumable;
        const auto o = optionsOf(s);
        if (c.value)
            EXPECT_EQ(o.value("Rotate"), c.value) << c.orientation << " " << c.consumable;
        else
            EXPECT_FALSE(o.contains("Rotate")) << c.orientation;
    }
}

// In these cases RoundLabel appears only for HB390, which also drops PrintMethod. For X1 the
// method values 2, -1 and 1 map to thermalTransfer, none and thermal.
TEST(DriverOptions, PrinterFamilyRules)
{
    DriverOptionSettings s;
    s.isCircularTag = true;
    s.printMethod = 2;
    s.productName = QStringLiteral("HB390");
    auto o = optionsOf(s);
    EXPECT_EQ(o.value("RoundLabel"), "Yes");
    EXPECT_FALSE(o.contains("PrintMethod"));

    s.productName = QStringLiteral("J237BT");
    o = optionsOf(s);
    EXPECT_FALSE(o.contains("RoundLabel"));

    s.productName = QStringLiteral("X1");
    o = optionsOf(s);
    EXPECT_FALSE(o.contains("RoundLabel"));
    EXPECT_EQ(o.value("PrintMethod"), "thermalTransfer");
    s.printMethod = -1;
    EXPECT_EQ(optionsOf(s).value("PrintMethod"), "none");
    s.printMethod = 1;
    EXPECT_EQ(optionsOf(s).value("PrintMethod"), "thermal");
}

// The whole map is compared, so every preference not listed, such as gap height, offsets, speed
// and adjustments, must be absent. System darkness, feed offset and after-print still pass, and
// the consumable still forces Rotate to 0.
TEST(DriverOptions, WithoutPrintFeaturesOnlyTheBasicOptions)
{
    DriverOptionSettings s;
    s.showPrintFeature = false; // e.g. a "KRVA…" printer
    s.gapType = 3;
    s.cloudBlackGapHeight = 4;
    s.printBlackOffset = 2;
    s.printDarkness = 9;
    s.printSpeed = 5;
    s.colorMode = 1;
    s.horizontalOffset = 1;
    s.verticalOffset = -1;
    s.printOrientation = 90;
    s.isCircularTag = true;
    s.printQuality = QStringLiteral("文本");
    s.systemDarkness = QStringLiteral("7");
    s.feedOffset = -3;
    s.afterPrint = QStringLiteral("剥离");
    s.hasConsumable = true;
    const auto o = optionsOf(s);
    const QMap<QString, QString> expected{
        {"fit-to-page", "true"}, {"zeMediaTracking", "BLine"}, {"ColorOption", "None"},
        {"Darkness", "7"},       {"FeedOffset", "-3"},         {"AfterPrint", "peel"},
        {"Rotate", "0"}};
    EXPECT_EQ(o, expected);
}

// Speed -1 leaves the rate out, and an unrecognised after-print text leaves AfterPrint out.
TEST(DriverOptions, AllPreferencesWithPrintFeatures)
{
    DriverOptionSettings s;
    s.printBlackGapHeight = 4;
    s.printBlackOffset = 2;
    s.printDarkness = 9;
    s.printSpeed = -1;
    s.colorMode = 1;
    s.horizontalOffset = 3;
    s.verticalOffset = -2;
    s.printQuality = QStringLiteral("其它");
    s.afterPrint = QStringLiteral("其它");
    const auto o = optionsOf(s);
    EXPECT_EQ(o.value("GapHeight"), "4");
    EXPECT_EQ(o.value("GapOffset"), "2");
    EXPECT_EQ(o.value("Darkness"), "9");
    EXPECT_FALSE(o.contains("zePrintRate"));
    EXPECT_EQ(o.value("ColorOption"), "GrayScale"); // colour mode; an unknown quality keeps it
    EXPECT_EQ(o.value("AdjustHoriaontal"), "3");
    EXPECT_EQ(o.value("AdjustVertical"), "-2");
    EXPECT_FALSE(o.contains("AfterPrint"));
}

// The automatic quality follows needsImageMode, and text forces None even in image mode. The
// remaining qualities give GrayScale.
TEST(DriverOptions, PrintQualityDecidesColour)
{
    const struct { const char *quality; bool imageMode; const char *value; } cases[] = {
        {"自动", false, "None"}, {"自动", true, "GrayScale"}, {"文本", true, "None"},
        {"文本和图像", false, "GrayScale"}, {"图像", false, "GrayScale"}};
    for (const auto &c : cases) {
        DriverOptionSettings s;
        s.isShakePrint = true; // asks for grey first; the quality row decides
        s.printQuality = QString::fromUtf8(c.quality);
        s.needsImageMode = c.imageMode;
        EXPECT_EQ(optionsOf(s).value("ColorOption"), c.value) << c.quality;
    }
}

// Only a plain whole number with an optional minus sign is used. A leading space, a decimal, a
// comma or trailing text falls back to printDarkness, so no extra option text reaches the job.
TEST(DriverOptions, SystemDarknessMustBeAWholeNumber)
{
    const struct { const char *text; const char *value; } cases[] = {
        {"12", "12"}, {"-3", "-3"}, {"", "9"}, {"12 job-hold-until=indefinite", "9"},
        {"12,13", "9"}, {"abc", "9"}, {" 12", "9"}, {"1.5", "9"}};
    for (const auto &c : cases) {
        DriverOptionSettings s;
        s.printDarkness = 9;
        s.systemDarkness = QString::fromUtf8(c.text);
        EXPECT_EQ(optionsOf(s).value("Darkness"), c.value) << c.text;
    }
}

// A lower-case .pdf extension means PDF, and other names are treated as JPEG unless the file
// exists. In that case its content decides, so PNG data saved under a .jpg name reports image/png.
TEST(SystemPrintRoad, MimeTypeAndPaperSize)
{
    EXPECT_EQ(SystemPrintRoad::mimeTypeForFile("previewImage1.pdf"), "application/pdf");
    EXPECT_EQ(SystemPrintRoad::mimeTypeForFile("previewImage1.jpg"), "image/jpeg");
    EXPECT_EQ(SystemPrintRoad::mimeTypeForFile("previewImage1.PDF"), "image/jpeg");
    // Pages drawn at the printer's dots are PNG pictures under the same names.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage page(40, 20, QImage::Format_RGB32);
    page.fill(Qt::white);
    ASSERT_TRUE(page.save(dir.filePath("previewImage1.jpg"), "PNG"));
    ASSERT_TRUE(page.save(dir.filePath("previewImage2.jpg"), "JPEG"));
    EXPECT_EQ(SystemPrintRoad::mimeTypeForFile(dir.filePath("previewImage1.jpg")), "image/png");
    EXPECT_EQ(SystemPrintRoad::mimeTypeForFile(dir.filePath("previewImage2.jpg")), "image/jpeg");

    // Point sizes are rounded to four decimals with trailing zeros dropped: 113.385826 becomes
    // 113.3858, and 144 stays 144.
    EXPECT_EQ(SystemPrintRoad::customPageSize({113.385826, 85.03937}), "Custom.113.3858x85.0394");
    EXPECT_EQ(SystemPrintRoad::customPageSize({144, 72}), "Custom.144x72");
    // A zero side, an empty size, an infinite or NaN side, or a negative side gives an empty name.
    for (const QSizeF bad : {QSizeF(0, 72), QSizeF(), QSizeF(qInf(), 10), QSizeF(qQNaN(), 10),
                             QSizeF(-5, 10)})
        EXPECT_TRUE(SystemPrintRoad::customPageSize(bad).isEmpty());
}

// The order is fixed: copies, collate, PageSize, then the driver options in the order given.
TEST(SystemPrintRoad, JobOptionsCarryCopiesCollationAndPaper)
{
    SystemPrintRoad::Request r;
    r.copies = 3;
    r.pageSize = QSizeF(144, 72);
    r.driverOptions = {{"fit-to-page", "true"}, {"Darkness", "12"}};
    const JobOptions expected{{"copies", "3"}, {"collate", "true"}, {"PageSize", "Custom.144x72"},
                              {"fit-to-page", "true"}, {"Darkness", "12"}};
    EXPECT_EQ(SystemPrintRoad::jobOptions(r), expected);

    r.copies = 0; // never fewer than one copy
    r.pageSize = QSizeF();
    const JobOptions o = SystemPrintRoad::jobOptions(r);
    // copies is clamped to at least 1 and stays first. The empty page size leaves PageSize out
    // entirely.
    EXPECT_EQ(o.first(), (QPair<QString, QString>("copies", "1")));
    for (const auto &option : o)
        EXPECT_NE(option.first, "PageSize");
}

// The pages are drawn at the connected printer's resolution, and the job
// says which; a printer without one leaves the queue's own.
TEST(DriverOptions, ResolutionOfTheConnectedPrinter)
{
    // A positive dpi becomes "<n>dpi", and 0 leaves the option out. showPrintFeature is false, so
    // resolution is sent even without print features.
    for (const auto &[dpi, option] : QList<std::pair<qint64, QString>>{{300, "300dpi"}, {203, "203dpi"}, {0, ""}}) {
        DriverOptionSettings s;
        s.productDpi = dpi;
        s.showPrintFeature = false;
        EXPECT_EQ(optionsOf(s).value("Resolution"), option) << dpi;
        EXPECT_EQ(optionsOf(s).contains("Resolution"), dpi > 0) << dpi;
    }
}
