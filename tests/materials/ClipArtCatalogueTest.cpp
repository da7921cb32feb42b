// The built-in clip art: its sections, their pictures and the artwork.
#include "context/WdConfigHelper.h"
#include "materials/LogoSectionModel.h"
#include "materials/MaterialNetWorkTool.h"
#include "materials/MaterialRecords.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "util/DzLanguage.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Each test starts from a fresh home, a reset config and network tool, and English.
class ClipArtCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        WdConfigHelper::resetForTesting();
        MaterialNetWorkTool::resetShared();
        DzLanguage::setLanguage(QStringLiteral("en"));
    }
    void TearDown() override
    {
        MaterialNetWorkTool::resetShared();
        DzLanguage::setLanguage(QStringLiteral("en"));
    }
    // Collects the image names of a section in order.
    static QStringList namesOf(const LogoSectionModel &section)
    {
        QStringList names;
        for (const auto &m : section.sectionArr())
            names << m->imageName();
        return names;
    }
};

} // namespace

TEST_F(ClipArtCatalogue, BuiltInSectionsBeforeAnyCloudGroup)
{
    struct Row {
        const char *key;
        int count;
        const char *first;
        const char *last;
    };
    const Row rows[] = {
        {"箭头", 18, "arrow-45down-outline", "finger-up"},
        {"商务", 28, "--symbol", "trademark"},
        {"电气符号", 19, "on-off", "symbol-transformer"},
        {"邮寄和货运", 7, "flames-rgb", "umbrella-raining"},
        {"其他", 60, "airplane", "tools"},
        {"形状", 8, "rectangle", "trapezoid"},
        {"应急和预警", 25, "danger-high-voltage", "wheelchair"},
        {"天气和季节", 28, "-patrick-s-day", "winter"},
    };
    // Counts, first and last names stay the same in every language; only the titles follow the
    // translation of each key.
    for (const char *language : {"en", "de", "ja", "zh-Hans"}) {
        SCOPED_TRACE(language);
        DzLanguage::setLanguage(QString::fromLatin1(language));
        const auto sections = LogoSectionModel::clipArtSectionList();
        ASSERT_EQ(sections.size(), 8);
        int total = 0;
        for (int i = 0; i < 8; ++i) {
            const Row &row = rows[i];
            SCOPED_TRACE(row.key);
            EXPECT_EQ(sections[i]->title(), DzLanguage::stringForKey(QString::fromUtf8(row.key)));
            const QStringList names = namesOf(*sections[i]);
            ASSERT_EQ(names.size(), row.count);
            EXPECT_EQ(names.first(), QLatin1String(row.first));
            EXPECT_EQ(names.last(), QLatin1String(row.last));
            total += row.count;
        }
        // 18+28+19+7+60+8+25+28 gives 193.
        EXPECT_EQ(total, 193);
    }
}

TEST_F(ClipArtCatalogue, TitlesFillSectionsByTheirShownText)
{
    LogoSectionModel ninth;
    // This key's shown text fills the section with the first 20 pictures of the weather section.
    ninth.setTitle(DzLanguage::stringForKey(QStringLiteral("后台返回")));
    LogoSectionModel weather;
    weather.setTitle(DzLanguage::stringForKey(QStringLiteral("天气和季节")));
    EXPECT_EQ(namesOf(ninth), namesOf(weather).mid(0, 20));

    // The same picture in two sections is two items.
    const auto sections = LogoSectionModel::clipArtSectionList();
    // Returns the phone item of section s, or an empty pointer when that section has none.
    const auto phoneIn = [&](int s) {
        for (const auto &m : sections[s]->sectionArr())
            if (m->imageName() == QLatin1String("phone"))
                return m;
        return std::shared_ptr<LogoModel>();
    };
    ASSERT_TRUE(phoneIn(2));
    ASSERT_TRUE(phoneIn(4));
    // The same picture in sections 2 and 4 gives two distinct objects.
    EXPECT_NE(phoneIn(2), phoneIn(4));

    // A raw key is no title in English; a title that names nothing keeps
    // what a section holds.
    LogoSectionModel raw;
    // In English the raw key matches no shown text, so the section stays empty.
    raw.setTitle(QStringLiteral("箭头"));
    EXPECT_TRUE(raw.sectionArr().isEmpty());
    // A title that matches nothing keeps the 28 items already held and still takes the new text.
    weather.setTitle(QStringLiteral("Not a category"));
    EXPECT_EQ(weather.sectionArr().size(), 28);
    EXPECT_EQ(weather.title(), QStringLiteral("Not a category"));
}

TEST_F(ClipArtCatalogue, ItemsTakeTheFavouriteFlagWhenMadeAndCloudGroupsFollow)
{
    // Starred before the section is built, so the flag is set when the item is made.
    WdConfigHelper::collectLogo(QStringLiteral("star"));
    LogoSectionModel other;
    other.setTitle(DzLanguage::stringForKey(QStringLiteral("其他")));
    QStringList starred;
    for (const auto &m : other.sectionArr()) {
        if (m->isCollected())
            starred << m->imageName();
        EXPECT_FALSE(m->isSelected());
    }
    EXPECT_EQ(starred, QStringList{"star"});

    // Cloud groups come after the built-in sections, with their names as
    // they are and one item per picture address.
    auto empty = MaterialGroup::initWithDictionary({{"materialGroupName", "Empty"}});
    // A cloud group named with a built-in key keeps that raw name as its title and holds only its
    // own pictures.
    auto group = MaterialGroup::initWithDictionary({{"materialGroupName", "其他"}});
    group->setMaterialListArray({MaterialList::initWithDictionary({{"materialPhoto", "https://cloud/a.png"}}),
                                 MaterialList::initWithDictionary({{"materialPhoto", "https://cloud/b.png"}})});
    WdConfigHelper::collectLogo(QStringLiteral("https://cloud/b.png"));
    MaterialNetWorkTool::shared().setMaterialGroupArray({empty, group});
    const auto sections = LogoSectionModel::clipArtSectionList();
    // The 8 built-in sections come first, then the 2 cloud groups in their given order.
    ASSERT_EQ(sections.size(), 10);
    EXPECT_TRUE(sections[8]->sectionArr().isEmpty());
    EXPECT_EQ(sections[9]->title(), QStringLiteral("其他"));
    EXPECT_EQ(namesOf(*sections[9]), QStringList({"https://cloud/a.png", "https://cloud/b.png"}));
    EXPECT_FALSE(sections[9]->sectionArr()[0]->isCollected());
    EXPECT_TRUE(sections[9]->sectionArr()[1]->isCollected());
}

// Every built-in picture is one monochrome drawing of its own that prints on
// one-colour paper: black ink only, neither empty nor a solid block.
TEST_F(ClipArtCatalogue, EveryPictureIsAMonochromeDrawing)
{
    QSet<QString> names;
    for (const auto &category : LogoSectionModel::catalogue())
        for (const QString &name : category.names)
            names.insert(name);
    // 193 catalogue entries give 191 names, since two names appear twice.
    EXPECT_EQ(names.size(), 191); // two names are in two sections each
    QHash<QByteArray, QString> seen;
    // A sheet of them all for a person to look at.
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    // 16 columns of 72 px cells, with rows rounded up: 191 names give 12 rows, 864 px tall.
    QImage sheet(16 * 72, int((sorted.size() + 15) / 16) * 72, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (const QString &name : std::as_const(sorted)) {
        SCOPED_TRACE(name.toStdString());
        const QString path = LogoSectionModel::clipArtPath(name);
        ASSERT_FALSE(path.isEmpty());
        QImageReader reader(path);
        // Every picture is read at 64 by 64, so the ink limits apply alike.
        reader.setScaledSize(QSize(64, 64));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull());
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                // Pixels less than half opaque are skipped; every other pixel must be a grey with
                // equal red, green and blue.
                if (qAlpha(p) < 128)
                    continue;
                EXPECT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << x << "," << y;
                ink += qGray(p) < 128;
            }
        // The dark pixels must number more than 81 and fewer than 3686 of the 4096.
        EXPECT_GT(ink, 64 * 64 / 50);
        EXPECT_LT(ink, 64 * 64 * 9 / 10);
        // Identical raw bits mean two names draw the same picture.
        const QByteArray bits(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
        EXPECT_FALSE(seen.contains(bits)) << "drawn like " << seen.value(bits).toStdString();
        seen.insert(bits, name);
        const int i = int(sorted.indexOf(name));
        // Places the picture in its cell by sorted index, 4 px in from the cell's corner.
        painter.drawImage(QPoint(i % 16 * 72 + 4, i / 16 * 72 + 4), image);
    }
    painter.end();
    sheet.save(UiTest::screenshotPath(QStringLiteral("clip-art-sheet.png")));
    // Names the pictures cannot be: web addresses, files, paths.
    for (const char *bad : {"https://cloud/a.png", "a.png", "../arrow-up", ""})
        EXPECT_TRUE(LogoSectionModel::clipArtPath(QLatin1String(bad)).isEmpty()) << bad;
}
