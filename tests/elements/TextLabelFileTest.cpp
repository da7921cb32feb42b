/*
 * Round-trips text, time and barcode elements through LabelFileWriter::documentText and
 * LabelFileReader::labelWithData. Each test starts from a fresh home and builds a label. The label
 * is MenuHelper's edit label while elements are added and the document is written, and it is
 * cleared before reading back. The first test compares every property it set and the bounds after
 * one trip, then checks that the element's record stays stable over later saves. The other two
 * switch DzLanguage and check that the system font is always written as "Default" and read back as
 * the current language's shown name.
 */
#include "label/WdLabel.h"
#include "label/LabelFileReader.h"
#include "label/LabelFileWriter.h"
#include "elements/WdBarcode.h"
#include "elements/WdText.h"
#include "elements/WdTime.h"
#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "support/TestEnv.h"
#include "util/StringExt.h"
#include "context/WdConfigHelper.h"
#include "elements/TextStyleHelper.h"
#include "platform/PropertyList.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Returns the first child that is a WdText and skips children of other kinds. It returns nullptr
// when there is none, which callers turn into a failed ASSERT rather than a crash.
WdTextPtr firstText(const WdLabel &label)
{
    for (const auto &child : label.children_())
        if (auto text = std::dynamic_pointer_cast<WdText>(child))
            return text;
    return nullptr;
}

} // namespace

// A text goes through a whole label file and back, read by the label reader.
TEST(TextLabelFile, TextSurvivesSaveAndOpen)
{
    TestEnv::freshHome();
    auto label = WdLabel::initWithName(u"T"_qs, u"S"_qs, 60, 40, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());

    auto text = std::make_shared<WdText>();
    label->addChild(text);
    text->setIsCreated(true);
    // The ampersand and angle brackets must be escaped by the writer; the comparison at the
    // read-back shows they come back as literal characters.
    text->setContent(u"a&b <c>"_qs);
    text->setFontName(u"PingFang SC"_qs); // not installed here
    text->setOrientation(90);
    text->setLineSpace(3);
    text->setHorAlignment(WdFontObject::Right);
    text->setTextDataFormat(String::dataPlaceholder(3));
    text->setGroupID(u"2150000000"_qs);

    const QString document = LabelFileWriter::documentText(*label);
    // The name is stored as given even though the font is missing, so the file never substitutes
    // an installed family.
    EXPECT_TRUE(document.contains(u"<fontName>PingFang SC</fontName>"_qs));
    // The file numbers placeholders one lower than in memory: dataPlaceholder(3) is written as
    // data_2, and the read-back expects dataPlaceholder(3) again.
    EXPECT_TRUE(document.contains(u"<textDataFormat>$[([*data_2*])]</textDataFormat>"_qs));
    // Cleared before reading, so the reader works without an edit label.
    MenuHelper::shared().setEditLabel(nullptr);

    QString error;
    const auto back = LabelFileReader::labelWithData(document.toUtf8(), u"T"_qs, &error);
    ASSERT_TRUE(back) << error.toStdString();
    const WdTextPtr read = firstText(*back);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->content(), u"a&b <c>"_qs);
    EXPECT_EQ(read->fontName(), u"PingFang SC"_qs);
    EXPECT_EQ(read->orientation(), 90);
    EXPECT_EQ(read->lineSpace(), 3);
    EXPECT_EQ(read->horAlignment(), WdFontObject::Right);
    EXPECT_EQ(read->textDataFormat(), String::dataPlaceholder(3));
    EXPECT_EQ(read->groupID(), u"2150000000"_qs);
    // Bounds are compared with a tolerance because the file keeps some values in single precision.
    const QRectF a = read->rect()->bounds(), b = text->rect()->bounds();
    EXPECT_NEAR(a.x(), b.x(), 0.001);
    EXPECT_NEAR(a.y(), b.y(), 0.001);
    EXPECT_NEAR(a.width(), b.width(), 0.001);
    EXPECT_NEAR(a.height(), b.height(), 0.001);

    // Saved again, the element's record stays as it is (once the frame width
    // has been through the file's single precision).
    const auto textRecord = [](const QString &doc) {
        // Cuts out the text between the first <Text> and the following </Text>, so only the
        // element's own record is compared.
        return doc.section(u"<Text>"_qs, 1).section(u"</Text>"_qs, 0, 0).toStdString();
    };
    const QString second = LabelFileWriter::documentText(*back);
    // After one trip the frame height holds its single-precision value.
    EXPECT_NE(second.indexOf(u"<borderHeight>0.7055555582046509</borderHeight>"_qs), -1);
    const auto third = LabelFileReader::labelWithData(second.toUtf8(), u"T"_qs, &error);
    ASSERT_TRUE(third) << error.toStdString();
    // A third save reproduces the second one exactly, so the record has reached a fixed point.
    EXPECT_EQ(textRecord(LabelFileWriter::documentText(*third)), textRecord(second));
    QString firstWithSinglePrecision = document;
    // Swapping the first document's double value for its single-precision form makes it equal to
    // the second save. The float rounding is therefore the only change the trip makes to the
    // record.
    firstWithSinglePrecision.replace(u"0.7055555449591742"_qs, u"0.7055555582046509"_qs);
    EXPECT_EQ(textRecord(second), textRecord(firstWithSinglePrecision));
}

// The system font is shown under a translated name; files keep one name for
// it, and files that stored a translation open with the system font.
TEST(TextLabelFile, DefaultFontIsStoredUnderOneNameInEveryLanguage)
{
    TestEnv::freshHome();
    const QString before = DzLanguage::shared().language();
    for (const QString language : {u"de"_qs, u"en"_qs, u"zh-Hans"_qs}) {
        SCOPED_TRACE(language.toStdString());
        DzLanguage::setLanguage(language);
        // The shown name of the system font in the current language, fetched by its lookup key.
        const QString shownDefault = DzLanguage::stringForKey(u"默认"_qs);
        auto label = WdLabel::initWithName(u"T"_qs, u"S"_qs, 60, 40, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
        // One element of each font-bearing kind, so text, time and barcode all go through the same
        // name rule.
        std::shared_ptr<WdFontObject> elements[] = {std::make_shared<WdText>(), std::make_shared<WdTime>(),
                                                    std::make_shared<WdBarcode>()};
        for (const auto &e : elements) {
            label->addChild(e);
            e->setIsCreated(true);
            e->setFontName(shownDefault);
        }
        QString document = LabelFileWriter::documentText(*label);
        MenuHelper::shared().setEditLabel(nullptr);
        // Whatever the language, all three fields are written under the one file name "Default".
        EXPECT_EQ(document.count(u"<fontName>Default</fontName>"_qs), 3) << document.toStdString();

        // A file written under another language's name for the system font.
        document.replace(u"<fontName>Default</fontName>"_qs,
                         language == u"de"_qs ? u"<fontName>默认</fontName>"_qs : u"<fontName>Standard</fontName>"_qs);
        QString error;
        const auto back = LabelFileReader::labelWithData(document.toUtf8(), u"T"_qs, &error);
        ASSERT_TRUE(back) << error.toStdString();
        int fonts = 0;
        for (const auto &child : back->children_()) {
            if (const auto f = std::dynamic_pointer_cast<WdFontObject>(child)) {
                // Each foreign name reads back as the current language's shown name, not as the
                // literal stored text.
                EXPECT_EQ(f->fontName(), shownDefault) << child->metaObject()->className();
                ++fonts;
            }
        }
        EXPECT_EQ(fonts, 3);
    }
    DzLanguage::setLanguage(before);
}

// Styled runs and the barcode's font preference keep the system font under
// the name files use, whatever the interface calls it, and read every
// language's name back as the system font.
TEST(TextLabelFile, RunsAndBarcodePreferenceStoreTheSystemFontsOwnName)
{
    TestEnv::freshHome();
    // Clears cached preferences so the barcode font preference below is written to a fresh config
    // file.
    WdConfigHelper::resetForTesting();
    const QString before = DzLanguage::shared().language();
    DzLanguage::setLanguage(u"de"_qs);
    const QString shownDefault = DzLanguage::stringForKey(u"默认"_qs);
    // If the German shown name were "Default", the test could not tell the stored name from the
    // shown one.
    ASSERT_NE(shownDefault, u"Default"_qs);

    WdConfigHelper::setDefaultBarcodeFontName(shownDefault);
    auto label = WdLabel::initWithName(u"T"_qs, u"S"_qs, 60, 40, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    struct RunCase {
        bool autoSize;
        QString lists; // size runs name the font last, name runs only name it
    };
    // The fixed-size case uses a size list ("start,length,size,font") with the system font name
    // and then the shown name. The auto-size case uses a name list ("start,length,font") with the
    // shown name and TextStyleHelper::pingFangFontName(). All four runs are expected in the file
    // as "Default".
    const RunCase cases[] = {
        {false, u"0,2,40.000000,"_qs + TextStyleHelper::systemFontName() + u";2,2,40.000000,"_qs + shownDefault},
        {true, u"0,2,"_qs + shownDefault + u";2,1,"_qs + TextStyleHelper::pingFangFontName()},
    };
    for (const RunCase &c : cases) {
        auto text = std::make_shared<WdText>();
        label->addChild(text);
        text->setIsCreated(true);
        text->setContent(u"abcd"_qs);
        text->setFontName(shownDefault);
        text->setIsAutoSize(c.autoSize);
        if (c.autoSize)
            text->setFontNameFormat(c.lists);
        else
            text->setFontSizeFormat(c.lists);
    }
    auto barcode = std::make_shared<WdBarcode>();
    label->addChild(barcode);
    barcode->setIsCreated(true);
    barcode->setFontName(WdConfigHelper::defaultBarcodeFontName());

    const QString document = LabelFileWriter::documentText(*label);
    MenuHelper::shared().setEditLabel(nullptr);
    static const QRegularExpression field(u"<fontName>([^<]*)</fontName>"_qs);
    int fields = 0;
    for (auto it = field.globalMatch(document); it.hasNext(); ++fields)
        EXPECT_EQ(it.next().captured(1), u"Default"_qs) << document.toStdString();
    // Seven fields: one fontName per element (two texts and a barcode) plus one per run, two runs
    // in each list.
    EXPECT_EQ(fields, 3 + 4); // three elements, four runs

    const QVariantMap config = PropertyList::readFile(WdConfigHelper::configPath())->toMap();
    // The preference file also holds "Default", not the German shown name set at 141.
    EXPECT_EQ(config.value(u"defaultBarcodeFontName"_qs).toString(), u"Default"_qs);

    // Read under another interface, the runs and the preference are the
    // system font again, also from a file that kept a translation.
    DzLanguage::setLanguage(u"en"_qs);
    // Reset so the preference is read again from the file under "en" and translated for that
    // language.
    WdConfigHelper::resetForTesting();
    EXPECT_EQ(WdConfigHelper::defaultBarcodeFontName(), DzLanguage::stringForKey(u"默认"_qs));
    QString translated = document;
    translated.replace(u"<fontName>Default</fontName>"_qs, u"<fontName>默认</fontName>"_qs);
    for (const QString &text : {document, translated}) {
        QString error;
        const auto back = LabelFileReader::labelWithData(text.toUtf8(), u"T"_qs, &error);
        ASSERT_TRUE(back) << error.toStdString();
        MenuHelper::shared().setEditLabel(back.get());
        QStringList lists;
        for (const auto &child : back->children_())
            if (const auto t = std::dynamic_pointer_cast<WdText>(child))
                lists << (t->isAutoSize() ? t->fontNameFormat() : t->fontSizeFormat()).value_or(QString());
        ASSERT_EQ(lists.size(), 2);
        for (const QString &l : lists) {
            EXPECT_FALSE(l.contains(u"默认"_qs)) << l.toStdString();
            EXPECT_FALSE(l.contains(u"Default"_qs)) << l.toStdString();
            // Runs read back hold the system font's own name, neither the file name nor the lookup
            // key.
            EXPECT_TRUE(l.contains(TextStyleHelper::systemFontName())) << l.toStdString();
        }
        // Written again, nothing but the files' name.
        const QString again = LabelFileWriter::documentText(*back);
        MenuHelper::shared().setEditLabel(nullptr);
        // Rewritten, all seven fields are "Default" again, including those read from the file that
        // stored the lookup key.
        EXPECT_EQ(again.count(u"<fontName>Default</fontName>"_qs), 7);
    }
    DzLanguage::setLanguage(before);
}
