/*
 * Tests the pure PresetSizeRules functions, which turn catalogue sizes and template records into
 * the values the picker passes on; no widget or network is involved. They cover shape and gap
 * codes, the paper description built from a size, the create arguments for both pick paths,
 * template file names and paths, name menu heights and search, name text, and preview rectangles.
 * presetSize builds a minimal size record for the search and name cases.
 */
#include "cloud/LabelSizeList.h"
#include "cloud/TemplateRecord.h"
#include "new_label/PresetSizeRules.h"
#include "platform/Paths.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

using namespace PresetSizeRules;

namespace {
// Only the name, the type and the millimetre sizes are set; every other field keeps its default.
std::shared_ptr<LabelSizeList> presetSize(const QString &name, qint64 w, qint64 h, const QString &type = {})
{
    auto s = std::make_shared<LabelSizeList>();
    s->sizeName = name;
    s->typeName = type;
    s->mmWideSize = w;
    s->mmHighSize = h;
    return s;
}
} // namespace

TEST(PresetRules, ShapeAndPaperCodes)
{
    // The four shape names map to 0 through 3 only on an exact, case-sensitive match. Empty,
    // unknown, missing and lowercase names all give 1.
    const std::pair<std::optional<QString>, qint64> shapes[] = {
        {QStringLiteral("Rectangle"), 0}, {QStringLiteral("RoundedRectangle"), 1}, {QStringLiteral("Oval"), 2},
        {QStringLiteral("Circle"), 3},    {QStringLiteral(""), 1},                 {QStringLiteral("Hexagon"), 1},
        {std::nullopt, 1},                {QStringLiteral("circle"), 1}};
    for (const auto &[text, code] : shapes)
        EXPECT_EQ(shapeCode(text), code) << text.value_or("<none>").toStdString();
    // Of these inputs, only "ContinueLabel" gives 1.
    EXPECT_EQ(gapCode(QStringLiteral("DieCutLabel")), 0);
    EXPECT_EQ(gapCode(QStringLiteral("ContinueLabel")), 1);
    EXPECT_EQ(gapCode(QStringLiteral("Other")), 0);
    EXPECT_EQ(gapCode(std::nullopt), 0);
}

TEST(PresetRules, PaperDescriptionSwapsBlanksAndRefusesLocalPictures)
{
    LabelSizeList s;
    s.leftBlank = "1.5";
    s.rightBlank = "0";
    s.isRotate180 = "true";
    s.backgroundColor = "#ffffff";
    s.shape = "Oval";
    s.typeName = "Die cut";
    s.showDisplayMm = "50x30";
    s.showDisplayIn = "1.97x1.18";
    s.useBackgroundImage = true;
    s.sizeUrl = "https://cdn.example/p.png";
    auto info = paperInfoFromSize(s);
    // The blanks are swapped, so a left blank of 1.5 becomes a right blank of 1.5.
    EXPECT_DOUBLE_EQ(info->leftBlank(), 0);
    EXPECT_DOUBLE_EQ(info->rightBlank(), 1.5);
    EXPECT_TRUE(info->isRotate180());
    EXPECT_EQ(info->backgroundColor(), "#ffffff");
    EXPECT_EQ(info->shape(), "Oval");
    EXPECT_EQ(info->typeName(), "Die cut");
    EXPECT_EQ(info->showDisplayMm(), "50x30");
    EXPECT_EQ(info->showDisplayIn(), "1.97x1.18");
    EXPECT_TRUE(info->useBackgroundImage());
    EXPECT_EQ(info->sizeUrl(), "https://cdn.example/p.png");
    // A file URL, plain http, a bare path and https without a host all leave sizeUrl empty.
    for (const char *bad : {"file:///home/u/secret.png", "http://cdn.example/p.png", "/etc/passwd", "https:///x"}) {
        s.sizeUrl = QString::fromUtf8(bad);
        EXPECT_FALSE(paperInfoFromSize(s)->sizeUrl().has_value()) << bad;
    }
    // These texts read as false; "true" above and "1" in the next test read as true.
    for (const char *text : {"0", "false", "", "no"}) {
        s.isRotate180 = QString::fromUtf8(text);
        EXPECT_FALSE(paperInfoFromSize(s)->isRotate180()) << text;
    }
}

TEST(PresetRules, PresetArgumentsAndTheJ27RoadLeaveTheCatalogueAlone)
{
    LabelSizeList s;
    s.sizeName = "S";
    s.displayIn = "I";
    s.showDisplayIn = "shown";
    s.shape = "Oval";
    s.type = "DieCutLabel";
    s.leftBlank = "1.5";
    s.rightBlank = "0";
    s.isRotate180 = "1";
    s.mmWideSize = 50;
    s.mmHighSize = 30;
    TemplateRecord t;
    t.templateName = "T";
    t.templateDirection = 1;
    t.templatePhotoUrl = "https://cdn.example/t.png";

    // With false, sizeName comes from displayIn. Oval gives mask code 2, DieCutLabel gives gap 0,
    // direction 1 prints horizontally, and the file name is the template's name.
    CreateLabelArgs a = presetArgs(s, t, false);
    EXPECT_EQ(a.name, "S");
    EXPECT_EQ(a.sizeName, "I");
    EXPECT_EQ(a.masksToBoundsType, 2);
    EXPECT_EQ(a.gapType, 0);
    EXPECT_TRUE(a.isPrintHorizontal);
    EXPECT_EQ(a.width, 50.0);
    EXPECT_EQ(a.height, 30.0);
    EXPECT_EQ(a.fileName, "T");
    EXPECT_EQ(a.info, nullptr);
    EXPECT_DOUBLE_EQ(a.paperInfo->leftBlank(), 0);
    EXPECT_DOUBLE_EQ(a.paperInfo->rightBlank(), 1.5);
    EXPECT_TRUE(a.paperInfo->isRotate180());

    // With true, the shown inch text and the template's photo URL are used as background, with no
    // file name and mask code 0.
    a = presetArgs(s, t, true);
    EXPECT_EQ(a.sizeName, "shown");
    EXPECT_TRUE(a.fileName.isEmpty());
    EXPECT_EQ(a.masksToBoundsType, 0);
    EXPECT_EQ(a.paperInfo->sizeUrl(), "https://cdn.example/t.png");
    EXPECT_TRUE(a.paperInfo->useBackgroundImage());
    // The shared records keep their values for the next pick.
    EXPECT_EQ(s.displayIn, "I");
    EXPECT_EQ(t.templateName, "T");

    // A blank choice in the standard view.
    TemplateRecord blank;
    // A default record on that path is not horizontal, keeps mask code 2 and has no background
    // image.
    a = presetArgs(s, blank, true);
    EXPECT_FALSE(a.isPrintHorizontal);
    EXPECT_EQ(a.masksToBoundsType, 2);
    EXPECT_FALSE(a.paperInfo->useBackgroundImage());
}

TEST(PresetRules, TemplateFilesStayInsideTheirFolder)
{
    // A fresh home gives a clean documents folder for the path checks.
    TestEnv::freshHome();
    const QString folder = Paths::documentsFolder() + "/templateFile/";
    struct Case { const char *name; qint64 id; const char *file; };
    // Slashes become underscores, so "../../.bashrc" turns into ".._.._.bashrc". A name of ".." or
    // an empty name falls back to template-<id>, and an empty name with id 0 gives no name at all.
    const Case cases[] = {{"T1", 5, "T1"},           {"../../.bashrc", 5, ".._.._.bashrc"}, {"a/b", 0, "a_b"},
                          {"..", 7, "template-7"}, {"", 8, "template-8"},              {"", 0, ""}};
    for (const Case &c : cases) {
        TemplateRecord t;
        t.templateName = QString::fromUtf8(c.name);
        t.templateId = c.id;
        EXPECT_EQ(templateFileName(t), QString::fromUtf8(c.file)) << c.name;
        const QString path = templateFilePath(t);
        // A non-empty name gives folder/name.kvl; an empty one gives an empty path.
        if (*c.file)
            EXPECT_EQ(path, folder + QString::fromUtf8(c.file) + ".kvl") << c.name;
        else
            EXPECT_TRUE(path.isEmpty());
    }
}

TEST(PresetRules, NameMenuHeightsSearchAndPictures)
{
    // The height is the row count plus 0.2, capped at 6 rows (so 7 and 1000 both give 6.2), and 0
    // rows give 0.
    const std::pair<int, double> heights[] = {{0, 0}, {1, 1.2}, {5, 5.2}, {6, 6.2}, {7, 6.2}, {1000, 6.2}};
    for (const auto &[count, h] : heights)
        EXPECT_DOUBLE_EQ(contentHeight(count), h) << count;

    const QList<std::shared_ptr<LabelSizeList>> records = {presetSize("40x30", 40, 30, "Die"), presetSize("Shipping", 100, 150),
                                                           presetSize("Small", 20, 10, "40mm"), presetSize("Big", 50, 40)};
    auto names = [](const QList<std::shared_ptr<LabelSizeList>> &list) {
        QStringList out;
        for (const auto &r : list)
            out << *r->sizeName;
        return out;
    };
    // Only the shown name and type are searched: "Big" is 50 by 40 but does not match "40".
    EXPECT_EQ(names(search(records, "40")), QStringList({"40x30", "Small"}));
    EXPECT_EQ(names(search(records, "")), QStringList({"40x30", "Shipping", "Small", "Big"}));
    EXPECT_EQ(names(search(records, "SHIP")), QStringList());
    EXPECT_EQ(names(search(records, "ship")), QStringList());
    EXPECT_EQ(names(search(records, "Ship")), QStringList({"Shipping"}));
    EXPECT_EQ(names(search(records, "30 Die")), QStringList({"40x30"})); // what the menu shows is searched

    // Name and type read as two words, except where the script runs words together.
    const std::tuple<const char *, const char *, const char *> joins[] = {
        {"Shipping", "Die cut", "Shipping Die cut"}, {"快递标签", "模切", "快递标签模切"},
        {"100x150", "模切", "100x150模切"},          {"40x30 ", "Die", "40x30 Die"},
        {"40x30", "", "40x30"},                      {"", "Die", "Die"},
    };
    // A trailing space on the name is not doubled, and an empty name or type adds no space.
    for (const auto &[name, type, shown] : joins)
        EXPECT_EQ(nameText(*presetSize(QString::fromUtf8(name), 1, 1, QString::fromUtf8(type))), QString::fromUtf8(shown));

    struct Pic { qint64 w, h; double side; QRectF rect; };
    // The longer side is scaled to side and centred in a 42-point square. For example, 40 by 60 at
    // side 36 becomes 24 by 36 at (3 + 6, 3) = (9, 3). A zero size gives an empty rectangle.
    const Pic pics[] = {{40, 60, 30, {11, 6, 20, 30}}, {60, 40, 30, {6, 11, 30, 20}}, {50, 50, 30, {6, 6, 30, 30}},
                        {40, 60, 36, {9, 3, 24, 36}},  {60, 40, 36, {3, 9, 36, 24}},  {50, 50, 36, {3, 3, 36, 36}},
                        {0, 0, 30, {}}};
    for (const Pic &p : pics)
        EXPECT_EQ(pictureRect(p.w, p.h, p.side), p.rect) << p.w << "x" << p.h;
}

TEST(PresetRules, GalleryPreviewGeometry)
{
    // The longer side becomes 69 and the shorter one is scaled to 34.5, centred in a 133.5 square:
    // (133.5 - 69) / 2 = 32.25 and (133.5 - 34.5) / 2 = 49.5. A zero size fills the square.
    EXPECT_EQ(cellPreviewRect(100, 50, true), QRectF(32.25, 49.5, 69, 34.5));
    EXPECT_EQ(cellPreviewRect(100, 50, false), QRectF(49.5, 32.25, 34.5, 69));
    EXPECT_EQ(cellPreviewRect(40, 40, true), QRectF(32.25, 32.25, 69, 69));
    EXPECT_EQ(cellPreviewRect(0, 0, true), QRectF(32.25, 32.25, 69, 69));
}
