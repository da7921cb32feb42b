/*
 * Checks how a text element keeps its defaults, is written to the label file format and is read
 * back, covering turned boxes, alignment codes, line spacing, placeholders, style runs, data-bound
 * runs, copies, roll colours and change reporting. Each test starts from a fresh home and a label
 * registered as the shared edit label, which new elements, copies and colours consult. The helpers
 * turn an element's info record into XML through WdXML and parse XML back through DzXML into
 * WdText::initWithElement, with a platform flag and file version that pick the reading rules. Most
 * cases trace one value from memory into file form and back.
 */
#include "util/DzLanguage.h"
#include "datasource/DzExcel.h"
#include "label/WdLabel.h"
#include "document/file/DzXML.h"
#include "document/file/Text.h"
#include "document/file/WdXML.h"
#include "document/file/fontInfo.h"
#include "elements/DzFont.h"
#include "elements/TextStyleHelper.h"
#include "elements/WdText.h"
#include "context/MenuHelper.h"
#include "printer/ConsumableInfo.h"
#include "support/TestEnv.h"
#include "util/FontExt.h"
#include "util/StringExt.h"

#include <gtest/gtest.h>

namespace {

class TextElementTest : public ::testing::Test {
protected:
    // Clears the home first so the label and elements built afterwards start from settings
    // untouched by earlier tests.
    void SetUp() override
    {
        TestEnv::freshHome();
        useLabel(60, 40);
    }
    // The label is freed after TearDown, so the shared helper is cleared here to stop it pointing
    // at a destroyed label.
    void TearDown() override { MenuHelper::shared().setEditLabel(nullptr); }

    // Unregisters the current label before the assignment frees it, then registers the new one, so
    // the shared helper never holds a freed pointer.
    void useLabel(double width, double height)
    {
        MenuHelper::shared().setEditLabel(nullptr);
        label = WdLabel::initWithName(QStringLiteral("N"), QStringLiteral("S"), width, height, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
    }

    // Produces the XML that would be written to the label file for this element's record.
    static QString xmlOf(const WdText &text) { return WdXML::XMLWithObject(*text.info()); }

    // Returns nullptr when the XML has no root element; otherwise reads it as a non-Windows 1.6
    // label unless told otherwise.
    static WdTextPtr read(const QString &xml, bool isWindowsLabel = false, const QString &version = u"1.6"_qs)
    {
        DzXML parser;
        const DzXMLElement::Ptr root = parser.elementWithData(xml.toUtf8());
        if (!root)
            return nullptr;
        return WdText::initWithElement(*root, isWindowsLabel, version);
    }

    // A round trip through the file form with the default reading rules.
    static WdTextPtr readBack(const WdText &text) { return read(xmlOf(text)); }

    // Uses one rectangle object for both rect and tranRect, the same sharing that read elements
    // show.
    static WdTextPtr textAt(double x, double y, double w, double h)
    {
        auto t = std::make_shared<WdText>();
        const WdRectPtr r = WdRect::rectWithX(x, y, w, h);
        t->setRect(r);
        t->setTranRect(r);
        return t;
    }

    // Owned here, while the shared menu helper only holds its raw pointer.
    std::unique_ptr<WdLabel> label;
};

// For example field("a", "1") gives "<a>1</a>".
QString field(const QString &name, const QString &value)
{
    return QStringLiteral("<%1>%2</%1>").arg(name, value);
}

} // namespace

TEST_F(TextElementTest, NewTextDefaults)
{
    WdText t;
    EXPECT_EQ(t.fontHeight(), 16.933332443237305); // 48 points, after the preferred 46
    EXPECT_EQ(t.fontName(), DzLanguage::stringForKey(u"默认"_qs));
    EXPECT_EQ(t.verAlignment(), 1);
    EXPECT_EQ(t.horAlignment(), 2);
    EXPECT_EQ(t.textColor(), u"#000000"_qs);
    EXPECT_EQ(t.borderColor(), u"#000000"_qs);
    // A new text has no background colour at all rather than a white one, and its class type
    // starts at 0 until it is read or added to a label.
    EXPECT_EQ(t.bgColor(), std::nullopt);
    EXPECT_EQ(t.bgAlpha(), 0);
    EXPECT_EQ(t.borderHeight(), 0.7055555449591742);
    EXPECT_TRUE(t.isAutoReturn());
    EXPECT_FALSE(t.isAutoHeight());
    EXPECT_TRUE(t.isAutoSize());
    EXPECT_EQ(t.textFormat(), QString());
    EXPECT_EQ(t.excelFontNameFormat(), QString());
    EXPECT_EQ(t.classType(), 0u);
    EXPECT_EQ(t.minWidth(), 2.0);
    EXPECT_EQ(t.minHeight(), 2.0);
}

// A 30 by 8 box turned 90 degrees keeps its centre (25, 24) and is written with its sides swapped,
// so x = 25 - 8/2 = 21 and y = 24 - 30/2 = 9; reading undoes the swap.
TEST_F(TextElementTest, QuarterTurnedBoxIsStoredUnturned)
{
    const WdTextPtr t = textAt(10, 20, 30, 8);
    t->setOrientation(90);
    const QString xml = xmlOf(*t);
    // On failure the whole XML is printed next to the missing piece.
    for (const char *expected : {"<x>21.000</x>", "<y>9.000</y>", "<width>8.000</width>", "<height>30.000</height>",
                                 "<orientation>90.000000</orientation>"})
        EXPECT_TRUE(xml.contains(QLatin1String(expected))) << expected << "\n" << xml.toStdString();
    const WdTextPtr back = read(xml);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->orientation(), 90);
    EXPECT_EQ(back->rect()->bounds(), QRectF(10, 20, 30, 8));
    // Read elements share one rectangle for rect and tranRect, carry class type 0x3E and count as
    // created.
    EXPECT_EQ(back->rect().get(), back->tranRect().get());
    EXPECT_EQ(back->classType(), 0x3Eu);
    EXPECT_TRUE(back->isCreated());

    // A half turn keeps the sides, so the box is written where it is.
    t->setOrientation(180);
    EXPECT_TRUE(xmlOf(*t).contains(u"<x>10.000</x>"_qs));
}

// Codes 1 and 2 swap places in the file, 3 is written as is and 0 is left out; each reads back to
// the code it started as.
TEST_F(TextElementTest, AlignmentCodesInTheFile)
{
    struct Case {
        qint64 code;
        const char *written; // nullptr: not written
    };
    for (const Case &c : {Case{0, nullptr}, Case{1, "2"}, Case{2, "1"}, Case{3, "3"}}) {
        const WdTextPtr t = textAt(1, 1, 10, 5);
        t->setHorAlignment(c.code);
        const auto record = std::static_pointer_cast<Records::Text>(t->info());
        if (c.written)
            EXPECT_EQ(record->horAlignment, QString::fromLatin1(c.written)) << c.code;
        else
            EXPECT_EQ(record->horAlignment, std::nullopt) << c.code;
        EXPECT_EQ(readBack(*t)->horAlignment(), c.code);
    }

    struct ReadCase {
        const char *value;
        bool isWindows;
        const char *version;
        qint64 code;
    };
    // Version 1.6, 2.0 and an empty version all swap 1 and 2 on reading; non-Windows 1.2 and 1.3
    // files take the value as is, a Windows 1.3 file still swaps, and an unknown "9" reads as 0.
    const ReadCase reads[] = {
        {"1", false, "1.6", 2}, {"2", false, "1.6", 1}, {"1", false, "1.3", 1}, {"2", false, "1.2", 2},
        {"1", true, "1.3", 2},  {"9", false, "1.6", 0}, {"1", false, "", 2},    {"1", false, "2.0", 2},
    };
    for (const ReadCase &c : reads) {
        const WdTextPtr t = read(u"<Text>"_qs + field(u"horAlignment"_qs, QString::fromLatin1(c.value)) + u"</Text>"_qs,
                                 c.isWindows, QString::fromLatin1(c.version));
        EXPECT_EQ(t->horAlignment(), c.code) << c.value << " " << c.version << " windows " << c.isWindows;
    }
}

TEST_F(TextElementTest, LineSpaceInMillimetres)
{
    const WdTextPtr t = textAt(1, 1, 10, 5);
    t->setLineSpace(3);
    EXPECT_TRUE(xmlOf(*t).contains(u"<lineSpace>1.058333277702332</lineSpace>"_qs)) << xmlOf(*t).toStdString();
    EXPECT_EQ(readBack(*t)->lineSpace(), 3);
    t->setLineSpace(-7);
    EXPECT_EQ(readBack(*t)->lineSpace(), -7);
    // Halves round away from zero; nonsense stays bounded.
    EXPECT_EQ(read(u"<Text><lineSpace>0.17638889</lineSpace></Text>"_qs)->lineSpace(), 1);
    EXPECT_EQ(read(u"<Text><lineSpace>1e300</lineSpace></Text>"_qs)->lineSpace(), std::numeric_limits<int>::max());
}

// Placeholders count from one in memory and from zero in the file, so data 10 and data 2 are
// written as data_9 and data_1.
TEST_F(TextElementTest, PlaceholdersCountFromZeroInTheFile)
{
    const WdTextPtr t = textAt(1, 1, 10, 5);
    t->setTextDataFormat(String::dataPlaceholder(10) + u"-"_qs + String::dataPlaceholder(2));
    const QString xml = xmlOf(*t);
    EXPECT_TRUE(xml.contains(u"<textDataFormat>$[([*data_9*])]-$[([*data_1*])]</textDataFormat>"_qs))
        << xml.toStdString();
    EXPECT_EQ(read(xml)->textDataFormat(), t->textDataFormat());

    // Labels of this platform from versions 1.2 to 1.5 stored them as in memory.
    const QString old = u"<Text><textDataFormat>$[([*data_1*])]</textDataFormat></Text>"_qs;
    // The old file keeps data_1 as placeholder 1, while a Windows file or a 1.6 file adds one and
    // gives placeholder 2.
    EXPECT_EQ(read(old, false, u"1.5"_qs)->textDataFormat(), String::dataPlaceholder(1));
    EXPECT_EQ(read(old, true, u"1.5"_qs)->textDataFormat(), String::dataPlaceholder(2));
    EXPECT_EQ(read(old, false, u"1.6"_qs)->textDataFormat(), String::dataPlaceholder(2));

    // Both conversions turn an absent format into an empty string.
    EXPECT_EQ(WdText::getWindowsTextDataFormat(std::nullopt), QString());
    EXPECT_EQ(WdText::parseWindowsTextDataFormat(std::nullopt), QString());
}

TEST_F(TextElementTest, LinesIdentifiersAndFallbacks)
{
    const WdTextPtr t = textAt(1, 1, 10, 5);
    t->setLines({u"first"_qs, QString(), u"third"_qs});
    t->setGroupID(u"2147500000"_qs);
    const QString xml = xmlOf(*t);
    // The empty middle line is still written, as an empty string element, so the line count
    // survives the round trip.
    EXPECT_TRUE(xml.contains(u"<string></string>"_qs)) << xml.toStdString();
    const WdTextPtr back = read(xml);
    EXPECT_EQ(back->lines(), (QStringList{u"first"_qs, QString(), u"third"_qs}));
    EXPECT_EQ(back->groupID(), u"2147500000"_qs);
    // Read texts do not wrap; new ones do.
    EXPECT_FALSE(back->isAutoReturn());

    const WdTextPtr bare = read(u"<Text><content></content><fontHeight></fontHeight><fontName></fontName>"
                                "<id>77</id></Text>"_qs);
    // Empty content, font height and font name fall back to "Label", 9 points and the default
    // font, and the id becomes the group ID.
    EXPECT_EQ(bare->content(), u"Label"_qs);
    EXPECT_DOUBLE_EQ(bare->fontHeight(), 3.174999952316284); // 9 points
    EXPECT_EQ(bare->fontName(), DzLanguage::stringForKey(u"默认"_qs));
    EXPECT_EQ(bare->groupID(), u"77"_qs);

    // Without an id a group ID is made up, somewhere between 2147493647 and 2157483647.
    const WdTextPtr fresh = read(u"<Text><x>1</x></Text>"_qs);
    ASSERT_TRUE(fresh->groupID());
    const qint64 id = fresh->groupID()->toLongLong();
    EXPECT_GE(id, 2147493647);
    EXPECT_LE(id, 2157483647);

    // An element without content is written with the placeholder text.
    WdText empty(WdText::BaseInit{});
    EXPECT_EQ(std::static_pointer_cast<Records::Text>(empty.info())->content, u"Label"_qs);
}

TEST_F(TextElementTest, MissingFontKeepsItsName)
{
    // The assert stops the test when DejaVu Sans is not installed, since it is the font known to
    // be drawable.
    ASSERT_TRUE(Font::hasFamily(u"DejaVu Sans"_qs)) << "fonts-dejavu-core is needed";
    const WdTextPtr t = read(u"<Text><fontName>PingFang SC</fontName><content>x</content></Text>"_qs);
    // An unknown family keeps its name in memory and in the file, but drawing falls back to
    // another family at the requested point size.
    EXPECT_EQ(t->fontName(), u"PingFang SC"_qs);
    EXPECT_FALSE(t->hasDrawableFont());
    const QFont drawn = t->drawFont(12);
    EXPECT_NE(drawn.family(), u"PingFang SC"_qs);
    EXPECT_EQ(drawn.pointSizeF(), 12);
    EXPECT_TRUE(xmlOf(*t).contains(u"<fontName>PingFang SC</fontName>"_qs));

    const WdTextPtr dejavu = read(u"<Text><fontName>DejaVu Sans</fontName></Text>"_qs);
    EXPECT_TRUE(dejavu->hasDrawableFont());
    EXPECT_EQ(dejavu->drawFont(10).family(), u"DejaVu Sans"_qs);
    WdText def;
    // The default font always counts as drawable.
    EXPECT_TRUE(def.hasDrawableFont());
}

// Each style run is "index,length,..." and runs end with ";"; here the third field of the style
// run makes characters 0 and 1 bold.
TEST_F(TextElementTest, StyledRunsOfAPlainText)
{
    const WdTextPtr t = textAt(1, 1, 10, 5);
    t->setContent(u"abcdef"_qs);
    t->setIsAutoSize(false);
    t->setTextFormat(u"0,2,1,0,0;4,1,0,1,1;"_qs);
    // The sizes are written as millimetres: 39.37 becomes "10.00" and 78.74 "20.00", and they read
    // back as 39.370079 and 78.740157, that is 10 and 20 times 100 / 25.4.
    t->setFontSizeFormat(u"0,2,39.37,DejaVu Sans;2,4,78.74,.AppleSystemUIFont;"_qs);
    t->setFontNameFormat(u"0,2,DejaVu Sans;"_qs);
    const auto record = std::static_pointer_cast<Records::Text>(t->info());
    const auto runs = Records::recordsOf<Records::fontInfo>(record->fontInfos);
    ASSERT_EQ(runs.size(), 4); // two style runs, then the size runs
    EXPECT_EQ(runs[0]->fontStyleIsBlod, u"1"_qs);
    EXPECT_EQ(runs[0]->fontHeight, std::nullopt);
    EXPECT_EQ(runs[2]->fontHeight, u"10.00"_qs);
    EXPECT_EQ(runs[2]->fontName, u"DejaVu Sans"_qs);
    EXPECT_EQ(runs[3]->fontHeight, u"20.00"_qs);
    EXPECT_EQ(runs[3]->fontStyleIsBlod, std::nullopt);

    const WdTextPtr back = readBack(*t);
    // Reading back drops the trailing ";", and with automatic size off the name runs are not kept.
    EXPECT_EQ(back->textFormat(), u"0,2,1,0,0;4,1,0,1,1"_qs);
    EXPECT_EQ(back->fontSizeFormat(), u"0,2,39.370079,DejaVu Sans;2,4,78.740157,.AppleSystemUIFont"_qs);
    EXPECT_EQ(back->fontNameFormat(), QString());

    // With automatic size the name runs travel instead of the sizes.
    t->setIsAutoSize(true);
    const WdTextPtr autoBack = readBack(*t);
    EXPECT_EQ(autoBack->fontNameFormat(), u"0,2,DejaVu Sans"_qs);
    EXPECT_EQ(autoBack->fontSizeFormat(), QString());
}

TEST_F(TextElementTest, DataBoundRunsSurviveSaveAndLoad)
{
    // Two records of two columns: record 1 is Alice and Bobby, record 2 is Jo and Al.
    auto excel = std::make_shared<DzExcel>();
    excel->setSheetRows({{u"Alice"_qs, u"Bobby"_qs}, {u"Jo"_qs, u"Al"_qs}});
    label->setExcel(excel);

    // Placeholder positions: "Hi " 0-2, column 1 at 3, column 2 at 4, "!" at 5.
    const WdTextPtr t = textAt(1, 1, 30, 5);
    t->setContentType(WdContentObject::Data);
    t->setSelectedDataIndexs(u"1,2"_qs);
    t->setTextDataFormat(u"Hi "_qs + String::dataPlaceholder(1) + String::dataPlaceholder(2) + u"!"_qs);
    t->setContent(u"Hi AliceBobby!"_qs);
    t->setIsAutoSize(true);
    // The bold run sits at placeholder position 4, column 2, and the name runs cover "Hi " and
    // "!".
    t->setExcelTextFormat(u"4,1,1,0,0;"_qs);
    t->setExcelFontNameFormat(u"0,3,DejaVu Sans;5,1,DejaVu Serif;"_qs);
    t->setLines({u"Hi AliceBobby!"_qs});
    t->setAntiColor(true);

    const QString xml = xmlOf(*t);
    const auto record = std::static_pointer_cast<Records::Text>(t->info());
    const auto runs = Records::recordsOf<Records::fontInfo>(record->fontInfos);
    ASSERT_EQ(runs.size(), 3);
    // Shown positions of record 1: "Bobby" at 8, "!" at 13.
    EXPECT_EQ(runs[0]->index, 8u);
    EXPECT_EQ(runs[0]->len, 5u);
    EXPECT_EQ(runs[1]->index, 0u);
    EXPECT_EQ(runs[1]->len, 3u);
    EXPECT_EQ(runs[2]->index, 13u);
    EXPECT_EQ(runs[2]->len, 1u);
    // The written order is font runs, then lines, then the anti-colour flag.
    EXPECT_LT(xml.indexOf(u"<fontInfos>"_qs), xml.indexOf(u"<Lines>"_qs));
    EXPECT_LT(xml.indexOf(u"<Lines>"_qs), xml.indexOf(u"<antiColor>"_qs));

    const WdTextPtr back = read(xml);
    EXPECT_EQ(back->contentType(), int(WdContentObject::Data));
    EXPECT_TRUE(back->antiColor());
    EXPECT_EQ(back->lines(), QStringList{u"Hi AliceBobby!"_qs});
    // reSetExcelFormat rebuilds the placeholder-position runs from the read font records.
    EXPECT_EQ(back->excelTextFormat(), std::nullopt); // until the label is loaded
    back->reSetExcelFormat();
    EXPECT_EQ(back->excelTextFormat(), u"4,1,1,0,0"_qs);
    EXPECT_EQ(back->excelFontNameFormat(), u"0,3,DejaVu Sans;5,1,DejaVu Serif"_qs);
    EXPECT_EQ(back->excelFontSizeFormat(), QString());
    back->reSetExcelFormat(); // running it again changes nothing
    EXPECT_EQ(back->excelTextFormat(), u"4,1,1,0,0"_qs);

    // Shown lists for the current record follow the record's values.
    label->setCurrentPageNumber(2);
    EXPECT_EQ(TextStyleHelper::makeTextFormatWith(*back->textDataFormat(),
                                                  *back->excelTextFormat() + u"&&"_qs + *back->excelFontNameFormat()),
              u"5,2,1,0,0;&&0,3,DejaVu Sans;7,1,DejaVu Serif;"_qs);
}

TEST_F(TextElementTest, CopyTakesOverStyleButNotLayoutState)
{
    // A 200 mm wide label leaves room to move the copy.
    useLabel(200, 40);
    // The textFormat "x" from the file is replaced right after reading.
    const WdTextPtr source = read(u"<Text><x>1</x><y>1</y><width>20</width><height>5</height>"
                                  "<content>hello</content><id>42</id><charSpace>0.5</charSpace>"
                                  "<textFormat>x</textFormat></Text>"_qs);
    source->setTextFormat(u"0,1,1,0,0;"_qs);
    source->setLines({u"hello"_qs});
    source->setCol(3);
    EXPECT_FALSE(source->isAutoReturn());
    // A copy wraps again, is not created yet, and moves 1 mm right and down, from (1, 1) to (2,
    // 2), onto its own rectangle.
    const WdTextPtr c = source->copy();
    EXPECT_TRUE(c->isAutoReturn());
    EXPECT_FALSE(c->isCreated());
    EXPECT_EQ(c->rect()->bounds(), QRectF(2, 2, 20, 5));
    EXPECT_EQ(c->rect().get(), c->tranRect().get());
    EXPECT_NE(c->rect().get(), source->rect().get());
    EXPECT_EQ(c->content(), u"hello"_qs);
    EXPECT_EQ(c->textFormat(), u"0,1,1,0,0;"_qs);
    // The character space comes back as a float, so it is compared with 0.5 as a float.
    EXPECT_EQ(c->charSpace(), double(0.5f));
    // The source group ID is kept as the old copy ID and the new group ID is left empty, so a copy
    // of the copy still points back to 42.
    EXPECT_EQ(c->oldCopyGroupID(), u"42"_qs);
    EXPECT_EQ(c->groupID(), std::nullopt);
    // Layout results such as lines and column are not copied.
    EXPECT_TRUE(c->lines().isEmpty());
    EXPECT_EQ(c->col(), 0);
    EXPECT_EQ(c->copy()->oldCopyGroupID(), u"42"_qs);

    // At the printable edge the copy stays where it is.
    const WdTextPtr edge = textAt(180, 1, 20, 5);
    EXPECT_EQ(edge->copy()->rect()->x(), 180);
}

TEST_F(TextElementTest, RollColoursAnswerWhileKnown)
{
    const WdTextPtr t = textAt(1, 1, 10, 5);
    auto roll = std::make_shared<ConsumableInfo>();
    // With a roll of content colour 3 loaded, the shown text and border colours become #E73C3E.
    roll->setConsumableContentColor(3);
    label->setConsumableInfo(roll);
    EXPECT_EQ(t->textColor(), u"#E73C3E"_qs);
    EXPECT_EQ(t->borderColor(), u"#E73C3E"_qs);
    EXPECT_EQ(t->valueForKey(u"textColor"_qs).value<std::optional<QString>>(), u"#E73C3E"_qs);
    // The stored colour stays black, and so does the written record; only the copy takes the shown
    // colour as its own.
    EXPECT_EQ(t->getOrginalTextColor(), u"#000000"_qs);
    EXPECT_EQ(std::static_pointer_cast<Records::Text>(t->info())->textColor, u"#000000"_qs);
    EXPECT_EQ(t->copy()->getOrginalTextColor(), u"#E73C3E"_qs);

    // Without roll information the stored colour shows again.
    label->setConsumableInfo(nullptr);
    EXPECT_EQ(t->textColor(), u"#000000"_qs);
}

TEST_F(TextElementTest, FirstBoxFollowsTheLabelSize)
{
    struct Case {
        double width, height;
        double points;
        QRectF box;
    };
    // Each case gives a label size, the font size in points the first text gets, and the expected
    // first box; a null box stands for 1, 1, twice the font height wide and the font height plus
    // 0.5 high.
    const Case cases[] = {
        {60, 40, 84, QRectF(1, 1, 59.266666412353516, 30.133333206176758)},
        {50, 25, 62, QRectF(1, 1, 43.744441986083984, 22.372220993041992)},
        {20, 25, 28, QRectF()}, // wanted height 25 / 2.5
        {12, 25, 28, QRectF(1, 1, 10, 23)}, // too wide: the label less 2 mm both ways
        {30, 40, 84, QRectF(1, 1, 28, 38)},
    };
    for (const Case &c : cases) {
        useLabel(c.width, c.height);
        auto t = std::make_shared<WdText>();
        // Adding the text to the label picks its font and first box from the label size.
        label->addChild(t);
        EXPECT_EQ(t->fontHeight(), DzFont::fontWithKey(QStringLiteral("%1 %2").arg(c.points).arg(
                                                               DzLanguage::stringForKey(u"磅"_qs)))
                                       ->mmValue())
            << c.width << "x" << c.height;
        ASSERT_TRUE(t->rect());
        const double fh = t->fontHeight();
        const QRectF box = c.box.isNull() ? QRectF(1, 1, 2 * fh, fh + 0.5) : c.box;
        EXPECT_EQ(t->rect()->bounds(), box) << c.width << "x" << c.height;
        EXPECT_EQ(t->rect().get(), t->tranRect().get());
        EXPECT_EQ(t->classType(), 0x3Eu);
    }
    // The font for a wanted height of 29.6 mm is the one measuring 29.633333 mm.
    EXPECT_EQ(DzFont::fontWithRealHeight(29.6)->mmValue(), 29.633333206176758);
}

TEST_F(TextElementTest, ShownText)
{
    // Only used as a parent table, which changes how empty and vertical text is shown.
    WdText table(WdText::BaseInit{});
    struct Case {
        const char *content;
        bool inTable;
        bool vertical;
        const char *shown;
    };
    // Empty text shows "Label" outside a table and nothing inside one; vertical text is split one
    // character per line only in a table, and every "_noContent_" is removed.
    const Case cases[] = {
        {"", false, false, "Label"},        {"", true, false, ""},
        {"ABC", true, true, "A\nB\nC"},     {"ABC", false, true, "ABC"},
        {"_noContent_", false, false, ""}, {"a_noContent_b_noContent_", false, false, "ab"},
        {"x", false, false, "x"},
    };
    for (const Case &c : cases) {
        WdText t(WdText::BaseInit{});
        t.setContent(QString::fromUtf8(c.content));
        t.setVerDisplay(c.vertical);
        if (c.inTable)
            t.setParentTable(&table);
        EXPECT_EQ(t.drawContent(), QString::fromUtf8(c.shown)) << c.content;
    }
    WdText cell(WdText::BaseInit{});
    cell.setParentTable(&table);
    cell.setVerDisplay(true);
    // The emoji is two UTF-16 units but stays on one line, so the split goes by characters.
    cell.setContent(u"a😀b"_qs);
    EXPECT_EQ(cell.drawContent(), u"a\n😀\nb"_qs);

    WdText address(WdText::BaseInit{});
    // Class type 0x1003E shows some other text in place of the "Label" placeholder.
    address.setClassType(0x1003E);
    EXPECT_NE(address.drawContent(), u"Label"_qs);
    EXPECT_FALSE(address.drawContent().isEmpty());
}

TEST_F(TextElementTest, ObservedKeysRunTheChangedBlock)
{
    auto t = std::make_shared<WdText>();
    int changes = 0;
    // Set before the handler exists, so it must not be counted.
    t->setTextFormat(u"0,1,1,0,0;"_qs); // before set-up: no handler
    label->addChild(t);
    t->didCreatedHandler({}, {}, {}, [&] { ++changes; });
    const int before = changes;
    for (const char *key : {"textFormat", "lineSpace", "antiColor", "dynamicLineSpace", "excelFontSizeFormat"}) {
        ASSERT_TRUE(t->isObservingKeyPath(QString::fromLatin1(key))) << key;
    }
    // Setting an equal value still reports a change.
    t->setLineSpace(t->lineSpace()); // an equal value also reports
    // "3abc" is read as 3 from its leading digits, and this is the second report.
    t->setValueForKey(u"3abc"_qs, u"lineSpace"_qs);
    EXPECT_EQ(t->lineSpace(), 3);
    EXPECT_EQ(changes - before, 2);
    // Turning editing on and then off reports twice more, for four in all.
    t->setIsEdit(true);
    t->setIsEdit(false);
    EXPECT_EQ(changes - before, 4);
    // Lines are not observed, so layout results do not report changes.
    EXPECT_FALSE(t->isObservingKeyPath(u"lines"_qs));

    // Every property is reached by name.
    EXPECT_TRUE(t->setValueForKey(QVariant::fromValue(TextRange{2, 3}), u"selectedRange"_qs));
    EXPECT_EQ(t->valueForKey(u"selectedRange"_qs).value<TextRange>(), (TextRange{2, 3}));
    EXPECT_TRUE(t->setValueForKey(u"1"_qs, u"verDisplay"_qs));
    EXPECT_TRUE(t->verDisplay());
    EXPECT_TRUE(t->setValueForKey(u"0.25"_qs, u"indentWidth"_qs));
    EXPECT_EQ(t->indentWidth(), 0.25);
    EXPECT_TRUE(t->hasKey(u"excelFontNameFormat"_qs));
    EXPECT_FALSE(t->hasKey(u"excelFont"_qs));
}
