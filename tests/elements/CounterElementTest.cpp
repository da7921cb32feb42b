/*
 * Checks the counter element: how it turns a start, an increment and the current record into text,
 * when it hides, which keys it observes, how its XML record is written and read, and how it is
 * copied. Each test gets a fresh home folder, reset preferences and a 60 × 40 label set as
 * MenuHelper's edited label, because a counter on no label takes its record from that edited
 * label. adopted() gives a counter owned by the fixture's label, which the checks that depend on a
 * label need. read() and xmlOf() carry a counter through DzXML and WdXML for the file tests.
 * TearDown clears the edited label so the shared helper does not keep pointing at the label the
 * fixture destroys.
 */
#include "util/DzLanguage.h"
#include "datasource/DzExcel.h"
#include "document/KeyValue.h"
#include "label/WdLabel.h"
#include "document/file/Counter.h"
#include "document/file/DzXML.h"
#include "document/file/WdXML.h"
#include "context/WdConfigHelper.h"
#include "elements/DzFont.h"
#include "elements/WdCounter.h"
#include "context/MenuHelper.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

class CounterElementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        // Preferences remembered by earlier tests (and the default date) start afresh.
        WdConfigHelper::resetForTesting();
        MenuHelper::shared().setEditLabel(nullptr);
        label = WdLabel::initWithName(QStringLiteral("N"), QStringLiteral("S"), 60, 40, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
    }
    void TearDown() override
    {
        MenuHelper::shared().setEditLabel(nullptr);
        // Nothing this test set (alignment preference) reaches later tests.
        WdConfigHelper::resetForTesting();
    }

    // Builds a counter at 5,5 with a 10 × 5 box, using one rect object as both rect and tranRect,
    // and hands it to the fixture's label. addChild is what gives it its class bits and observers,
    // and it is marked created only after that.
    WdCounterPtr adopted()
    {
        auto c = std::make_shared<WdCounter>();
        const WdRectPtr r = WdRect::rectWithX(5, 5, 10, 5);
        c->setRect(r);
        c->setTranRect(r);
        label->addChild(c);
        c->setIsCreated(true);
        return c;
    }

    // Serializes the counter's record (info()) with the same writer that label files use.
    static QString xmlOf(const WdCounter &c) { return WdXML::XMLWithObject(*c.info()); }

    // A null root yields nullptr, so the caller's ASSERT_TRUE fails instead of dereferencing it;
    // the Windows flag and the version choose how alignment codes are read, as the alignment test
    // shows.
    static WdCounterPtr read(const QString &xml, bool isWindowsLabel = false, const QString &version = u"1.6"_qs)
    {
        DzXML parser;
        const DzXMLElement::Ptr root = parser.elementWithData(xml.toUtf8());
        if (!root)
            return nullptr;
        return WdCounter::initWithElement(*root, isWindowsLabel, version);
    }

    // Wraps field text in a Counter element, so each test lists only the fields it sets.
    static QString record(const QString &fields) { return u"<Counter>"_qs + fields + u"</Counter>"_qs; }

    std::unique_ptr<WdLabel> label;
};

using Text = std::optional<QString>;

} // namespace

TEST_F(CounterElementTest, CounterTextOnARecord)
{
    // The text is start + (record − 1) × increment, then the given count of zeros when they are
    // shown, with prefix and suffix only when their flags are on; in the third row 1 + 2 × 2 = 5,
    // three zeros give 0005, the shown prefix makes No.0005 and the hidden suffix x is dropped.
    struct Case {
        Text start, increment;
        int record;
        bool showZeros;
        Text zeros;
        bool showPrefix;
        Text prefix;
        bool showSuffix;
        Text suffix;
        const char *expected;
    };
    // Parsing accepts leading spaces, a sign and the leading digits, so 12ab reads 12, +12 on
    // record 2 gives 13, and abc, empty or unset read 0; on record 4, 10 − 3 × 3 = 1.
    const Case cases[] = {
        {u"1"_qs, u"1"_qs, 1, false, u"1"_qs, false, u""_qs, false, u""_qs, "1"},
        {u"1"_qs, u"1"_qs, 5, false, u"1"_qs, false, u""_qs, false, u""_qs, "5"},
        {u"1"_qs, u"2"_qs, 3, true, u"3"_qs, true, u"No."_qs, false, u"x"_qs, "No.0005"},
        {u"10"_qs, u"-3"_qs, 4, false, {}, false, {}, false, {}, "1"},
        {u"10"_qs, u"0"_qs, 9, false, {}, false, {}, false, {}, "10"},
        {u"12ab"_qs, u"1"_qs, 1, false, {}, false, {}, false, {}, "12"},
        {u"  +12"_qs, u"1"_qs, 2, false, {}, false, {}, false, {}, "13"},
        {u"abc"_qs, u"1"_qs, 1, false, {}, false, {}, false, {}, "0"},
        {u""_qs, u""_qs, 7, false, {}, false, {}, false, {}, "0"},
        {{}, {}, 7, false, {}, false, {}, false, {}, "0"},
        // The zeros are a count, not a width.
        {u"7"_qs, u"1"_qs, 1, true, u"3"_qs, false, {}, false, {}, "0007"},
        {u"123"_qs, u"1"_qs, 1, true, u"3"_qs, false, {}, false, {}, "000123"},
        {u"7"_qs, u"1"_qs, 1, true, u"0"_qs, false, {}, false, {}, "7"},
        {u"7"_qs, u"1"_qs, 1, true, u"-4"_qs, false, {}, false, {}, "7"},
        {u"7"_qs, u"1"_qs, 1, true, {}, false, {}, false, {}, "7"},
        {u"7"_qs, u"1"_qs, 1, false, u"3"_qs, false, {}, false, {}, "7"},
        // A negative number keeps its sign in front of the zeros.
        {u"-5"_qs, u"1"_qs, 1, true, u"2"_qs, false, {}, false, {}, "-005"},
        {u"1"_qs, u"1"_qs, 2, false, {}, true, {}, true, u" pcs"_qs, "2 pcs"},
        {u"1"_qs, u"1"_qs, 2, false, {}, false, u"No."_qs, true, {}, "2"},
        // Beyond the 64-bit range: saturated, never wrapped.
        {u"99999999999999999999"_qs, u"1"_qs, 1, false, {}, false, {}, false, {}, "9223372036854775807"},
        {u"9223372036854775800"_qs, u"9223372036854775807"_qs, 3, false, {}, false, {}, false, {},
         "9223372036854775807"},
        {u"-9223372036854775800"_qs, u"-9223372036854775807"_qs, 3, false, {}, false, {}, false, {},
         "-9223372036854775808"},
    };
    // A fresh counter per row, so no setting carries over; unset optionals go through the setters
    // as they are.
    for (const Case &c : cases) {
        WdCounter counter;
        counter.setStart(c.start);
        counter.setIncrement(c.increment);
        counter.setShowLeadingZeros(c.showZeros);
        counter.setLeadingZerosCount(c.zeros);
        counter.setShowPrefix(c.showPrefix);
        counter.setPrefix(c.prefix);
        counter.setShowSuffix(c.showSuffix);
        counter.setSuffix(c.suffix);
        // The message names the start text and the record, so a failing row can be found.
        EXPECT_EQ(counter.contentOnRecord(c.record), QString::fromUtf8(c.expected))
            << c.start.value_or(u"(unset)"_qs).toStdString() << " record " << c.record;
    }
}

TEST_F(CounterElementTest, LeadingZerosAreBounded)
{
    // A count of two billion zeros is cut to kMaxLeadingZeros, so the text is that many zeros
    // followed by the digit.
    EXPECT_EQ(WdCounter::numberText(1, true, u"2000000000"_qs), QString(WdCounter::kMaxLeadingZeros, u'0') + u"1"_qs);
    // A count beyond 64 bits is bounded the same way rather than wrapped or dropped, giving
    // kMaxLeadingZeros + 1 characters.
    EXPECT_EQ(WdCounter::numberText(1, true, u"99999999999999999999999"_qs).size(), WdCounter::kMaxLeadingZeros + 1);
}

TEST_F(CounterElementTest, NewCounterDefaults)
{
    WdCounter c;
    EXPECT_FALSE(c.isHidden());
    EXPECT_FALSE(c.showPrefix());
    EXPECT_FALSE(c.showSuffix());
    EXPECT_FALSE(c.showLeadingZeros());
    EXPECT_EQ(c.prefix(), u""_qs);
    EXPECT_EQ(c.suffix(), u""_qs);
    // Counts, start, increment and page are held as text; page 0 means no limit on records, as the
    // page-count test shows.
    EXPECT_EQ(c.leadingZerosCount(), u"1"_qs);
    EXPECT_EQ(c.start(), u"1"_qs);
    EXPECT_EQ(c.increment(), u"1"_qs);
    EXPECT_EQ(c.page(), u"0"_qs);
    EXPECT_EQ(c.oldPage(), std::nullopt);
    // The default font name comes from preferences, which SetUp resets, and the height is 44 ×
    // 25.4 / 72 ≈ 15.5222 mm held in single precision.
    EXPECT_EQ(c.fontName(), WdConfigHelper::defaultTextFontName());
    EXPECT_DOUBLE_EQ(c.fontHeight(), 15.522221565246582); // 44 points
    EXPECT_EQ(c.verAlignment(), 0);
    EXPECT_EQ(c.horAlignment(), WdFontObject::Right);
    EXPECT_EQ(c.charSpace(), 0.0);
    EXPECT_FALSE(c.isAutoReturn());
    EXPECT_TRUE(c.isAutoHeight());
    EXPECT_EQ(c.textColor(), u"#000000"_qs); // the text element's
    EXPECT_EQ(c.classType(), 0u);            // set when a label adopts it
    EXPECT_EQ(c.contentType(), 0);
}

TEST_F(CounterElementTest, AdoptionSetsCounterBitsAndFollowsItsLabelsRecord)
{
    const WdCounterPtr c = adopted();
    EXPECT_EQ(c->classType(), 0x401Eu); // not the text bit
    // Before any record is set, the label's current record gives 1: the start 1 plus no
    // increments.
    EXPECT_EQ(c->content(), u"1"_qs);
    // Record 5 changes content and drawContent without any change to the counter: 1 + 4 × 1 = 5.
    label->setCurrentPageNumber(5);
    EXPECT_EQ(c->content(), u"5"_qs);
    EXPECT_EQ(c->drawContent(), u"5"_qs);
    // By name too: the computed text, never the stored "1".
    EXPECT_EQ(c->valueForKey(u"content"_qs).value<std::optional<QString>>(), u"5"_qs);

    // Its own label's record counts, also while another label is edited:
    // a copy drawn for printing record n shows n.
    auto other = WdLabel::initWithName(QStringLiteral("O"), QStringLiteral("S"), 60, 40, 0, 0, false);
    // Record 9 on the other label tells the two sources apart: a counter that read the edited
    // label would show 9.
    other->setCurrentPageNumber(9);
    MenuHelper::shared().setEditLabel(other.get());
    EXPECT_EQ(c->content(), u"5"_qs);
    MenuHelper::shared().setEditLabel(nullptr);
    EXPECT_EQ(c->content(), u"5"_qs);
    // A counter on no label follows the edited label.
    const WdCounterPtr loose = c->copy();
    MenuHelper::shared().setEditLabel(other.get());
    ASSERT_EQ(loose->label(), nullptr);
    EXPECT_EQ(loose->content(), u"9"_qs);
    // The fixture's label is restored before other goes out of scope, so MenuHelper is not left
    // holding it.
    MenuHelper::shared().setEditLabel(label.get());
}

TEST_F(CounterElementTest, PageCountHidesOnLaterRecordsAndMarksTheLabel)
{
    // Five records to page through, whatever the counters count.
    auto records = std::make_shared<DzExcel>();
    // Five rows give the label five records to step through.
    records->setSheetRows({{"1"}, {"2"}, {"3"}, {"4"}, {"5"}});
    label->setExcel(records);
    const WdCounterPtr limited = adopted();
    const WdCounterPtr unlimited = adopted();
    // The flag is cleared first so the loop can see setPage mark the label again.
    label->setIsCotainCounterObj(false);
    for (int record = 1; record <= 5; ++record) {
        label->setCurrentPageNumber(record);
        // The page count is set again on each record and the hidden state is checked straight
        // after; a count of 3 hides records 4 and 5.
        limited->setPage(u"3"_qs);
        EXPECT_EQ(limited->isHidden(), record > 3) << record;
        EXPECT_FALSE(unlimited->isHidden()) << record; // page "0"
        EXPECT_TRUE(label->isCotainCounterObj());
    }
    // A page-count change re-applies the rule to every counter of the label.
    label->setCurrentPageNumber(4);
    // Setting the page by key on one counter re-evaluates both: unlimited, now 2, hides on record
    // 4, and limited, at 3, stays hidden.
    unlimited->setValueForKey(u"2"_qs, u"page"_qs);
    EXPECT_TRUE(unlimited->isHidden());
    EXPECT_TRUE(limited->isHidden());
    // Back to 0, meaning no limit, so the counter shows again.
    limited->setPage(u"0"_qs);
    EXPECT_FALSE(limited->isHidden());
    // The label's bookkeeping reads the page count by name, as text.
    EXPECT_EQ(KeyValue::text(limited->valueForKey(u"page"_qs)), u"0"_qs);
    // A count that cannot be parsed, or none at all, hides nothing, just like 0.
    EXPECT_TRUE(WdCounter::isHiddenOnRecord(u"abc"_qs, 4) == false);
    EXPECT_TRUE(WdCounter::isHiddenOnRecord(std::nullopt, 4) == false);
}

TEST_F(CounterElementTest, CounterKeysAreObservedAfterAdoptionOnly)
{
    WdCounter loose;
    // Setting a key before adoption must not reach label bookkeeping, and no observer exists yet.
    loose.setPage(u"3"_qs); // no label bookkeeping before set-up
    EXPECT_FALSE(loose.isObservingKeyPath(u"page"_qs));
    const WdCounterPtr c = adopted();
    for (const char *key : {"showPrefix", "showSuffix", "showLeadingZeros", "prefix", "suffix", "leadingZerosCount",
                            "start", "increment", "page", "isAutoSize", "fontName", "content"})
        EXPECT_TRUE(c->isObservingKeyPath(QLatin1String(key))) << key;
    // isHidden stays outside the observed set, even though a page change sets it.
    EXPECT_FALSE(c->isObservingKeyPath(u"isHidden"_qs));
}

TEST_F(CounterElementTest, ElementsSetUpOneAfterAnotherObserveOnlyTheirOwnKeys)
{
    // Texts share the keys they observe; a counter's own keys stay its own,
    // whichever is set up first and whichever goes first.
    auto before = std::make_shared<WdText>();
    // before is adopted ahead of the counter's set-up and after following it, then after is set up
    // once more, so both orders and a repeated set-up are covered.
    label->addChild(before);
    auto counter = std::make_unique<WdCounter>();
    counter->initClassTypeAndAddObserver();
    auto after = std::make_shared<WdText>();
    label->addChild(after);
    after->initClassTypeAndAddObserver(); // set up twice, as table cells are
    for (const auto &t : {before, after}) {
        EXPECT_TRUE(t->isObservingKeyPath(u"lineSpace"_qs));
        EXPECT_TRUE(t->isObservingKeyPath(u"rect"_qs));
        EXPECT_FALSE(t->isObservingKeyPath(u"page"_qs));
    }
    EXPECT_TRUE(counter->isObservingKeyPath(u"page"_qs));
    EXPECT_TRUE(counter->isObservingKeyPath(u"lineSpace"_qs));
    // A third text is set up and destroyed together with the counter; after's observed keys must
    // survive both removals.
    auto gone = std::make_unique<WdText>();
    gone->initClassTypeAndAddObserver();
    gone.reset();
    counter.reset();
    EXPECT_TRUE(after->isObservingKeyPath(u"lineSpace"_qs));
    EXPECT_TRUE(after->isObservingKeyPath(u"isSelected"_qs));
}

TEST_F(CounterElementTest, QuarterTurnedBoxIsStoredUnturnedAndReadBack)
{
    auto c = std::make_shared<WdCounter>();
    const WdRectPtr r = WdRect::rectWithX(10, 20, 30, 8);
    c->setRect(r);
    c->setTranRect(r);
    // A 90° turn swaps the stored box about its centre: x = 10 + 30/2 − 8/2 = 21, y = 20 + 8/2 −
    // 30/2 = 9, width 8 and height 30.
    c->setOrientation(90);
    const QString xml = xmlOf(*c);
    for (const char *expected : {"<x>21.000</x>", "<y>9.000</y>", "<width>8.000</width>", "<height>30.000</height>",
                                 "<orientation>90.000000</orientation>"})
        EXPECT_TRUE(xml.contains(QLatin1String(expected))) << expected << "\n" << xml.toStdString();
    const WdCounterPtr back = read(xml);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->orientation(), 90);
    // Reading undoes the swap and gives back the unturned box, with rect and tranRect again one
    // object.
    EXPECT_EQ(back->rect()->bounds(), QRectF(10, 20, 30, 8));
    EXPECT_EQ(back->rect().get(), back->tranRect().get());
}

TEST_F(CounterElementTest, RecordKeepsNumbersAsTextAndRoundTrips)
{
    auto c = std::make_shared<WdCounter>();
    c->setRect(WdRect::rectWithX(1, 2, 20, 6));
    // Start and increment keep their text form, including leading zeros and the plus sign.
    c->setStart(u"007"_qs);
    c->setIncrement(u"+5"_qs);
    c->setLeadingZerosCount(u"2"_qs);
    c->setPage(u"12"_qs);
    c->setShowPrefix(true);
    c->setPrefix(u"A&B"_qs);
    c->setShowSuffix(false);
    c->setSuffix(u"kg"_qs);
    c->setShowLeadingZeros(true);
    c->setGroupID(u"2150000000"_qs);
    c->setIsLocked(true);
    c->setBgColor(u"#FF0000"_qs);
    c->setBorderHeight(0.5);

    // info() builds the record that the writer serializes; its content field holds the computed
    // text.
    const auto rec = std::static_pointer_cast<Records::Counter>(c->info());
    EXPECT_EQ(rec->start, u"007"_qs);
    EXPECT_EQ(rec->increment, u"+5"_qs);
    EXPECT_EQ(rec->page, u"12"_qs);
    EXPECT_EQ(rec->content, u"A&B007"_qs); // the prefix, two zeros, then 7
    EXPECT_EQ(rec->lockMovement, u"1"_qs);
    EXPECT_EQ(rec->horAlignment, u"2"_qs); // right
    EXPECT_EQ(rec->verAlignment, u"0"_qs);
    // Fields a counter does not use stay empty in the record, so the writer omits them.
    EXPECT_FALSE(rec->autoHeight.has_value());
    EXPECT_FALSE(rec->autoReturn.has_value());
    EXPECT_FALSE(rec->fontStyle.has_value());
    EXPECT_FALSE(rec->contentType.has_value());

    const QString xml = xmlOf(*c);
    // The ampersand is escaped in the XML and unescaped again on reading.
    EXPECT_TRUE(xml.contains(u"<prefix>A&amp;B</prefix>"_qs)) << xml.toStdString();
    const WdCounterPtr back = read(xml);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->start(), u"007"_qs);
    EXPECT_EQ(back->increment(), u"+5"_qs);
    EXPECT_EQ(back->leadingZerosCount(), u"2"_qs);
    EXPECT_EQ(back->page(), u"12"_qs);
    EXPECT_EQ(back->prefix(), u"A&B"_qs);
    EXPECT_EQ(back->suffix(), u"kg"_qs);
    EXPECT_TRUE(back->showPrefix());
    EXPECT_FALSE(back->showSuffix());
    EXPECT_TRUE(back->showLeadingZeros());
    EXPECT_EQ(back->groupID(), u"2150000000"_qs);
    EXPECT_TRUE(back->isLocked());
    EXPECT_EQ(back->horAlignment(), WdFontObject::Right);
    EXPECT_EQ(back->bgColor(), u"#FF0000"_qs);
    // The border height passes through single precision on the way; 0.5 is exact in both.
    EXPECT_EQ(back->borderHeight(), double(0.5f));
    EXPECT_EQ(back->classType(), 0x401Eu);
    EXPECT_TRUE(back->isCreated());
    // The reader sets the class bits, the created flag and the Serial content type itself, without
    // adoption.
    EXPECT_EQ(back->contentType(), WdContentObject::Serial);
    EXPECT_EQ(back->content(), u"A&B007"_qs);
    // Written again, the record is the same.
    EXPECT_EQ(xmlOf(*back), xml);
}

TEST_F(CounterElementTest, ReaderStartsFromTheTextElementAndBoundsCounts)
{
    // A Center text default shows which fields come from the text element when the record lacks
    // them.
    WdConfigHelper::setDefaultTextHorAlignment(WdFontObject::Center);
    // The record has empty fields, a count far beyond the bound, a page given twice and a start
    // with trailing letters.
    const WdCounterPtr c = read(record(u"<content></content><prefix></prefix><fontName></fontName><fontHeight></fontHeight>"
                                       u"<leadingZerosCount>2000000000</leadingZerosCount>"
                                       u"<page>99999999999</page><page>7</page><start>5x</start>"_qs));
    ASSERT_TRUE(c);
    // Fields absent from the record keep the text element's values.
    EXPECT_EQ(c->horAlignment(), WdFontObject::Center);
    EXPECT_EQ(c->increment(), std::nullopt);
    EXPECT_EQ(c->suffix(), std::nullopt);
    EXPECT_EQ(c->prefix(), u""_qs); // present without text
    EXPECT_EQ(c->start(), u"5x"_qs);
    EXPECT_EQ(c->page(), u"7"_qs); // the later field wins
    // The two-billion count is clamped to kMaxLeadingZeros on reading.
    EXPECT_EQ(c->leadingZerosCount(), QString::number(WdCounter::kMaxLeadingZeros));
    // An empty font name becomes the localized default name, and an empty height becomes the
    // 9-point size, 9 × 25.4 / 72 = 3.175 mm.
    EXPECT_EQ(c->fontName(), DzLanguage::stringForKey(u"默认"_qs));
    EXPECT_DOUBLE_EQ(c->fontHeight(), 3.174999952316284); // 9 points
    EXPECT_FALSE(c->groupID().value_or(QString()).isEmpty()); // a new identifier
    EXPECT_EQ(c->content(), u"5"_qs);                         // computed, not the stored "Label"
    EXPECT_EQ(c->WdContentObject::content(), u"Label"_qs);

    // A page count beyond the limit, given alone, is clamped to kMaxPageCount; in the first record
    // the later 7 replaced it.
    const WdCounterPtr huge = read(record(u"<page>99999999999</page>"_qs));
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->page(), QString::number(WdCounter::kMaxPageCount));
    // An id field supplies the group identifier when no groupID is given.
    const WdCounterPtr named = read(record(u"<fontName>Some Missing Font</fontName><id>42</id>"_qs));
    EXPECT_EQ(named->fontName(), u"Some Missing Font"_qs); // kept for saving; drawing falls back
    EXPECT_EQ(named->groupID(), u"42"_qs);
}

TEST_F(CounterElementTest, AlignmentCodesByOriginAndVersion)
{
    // Each case gives the code, whether the file came from Windows, the file version and the
    // expected alignment.
    struct Case {
        const char *code;
        bool windows;
        const char *version;
        qint64 expected;
    };
    // A Left default lets an unknown code be told apart from a mapped one.
    WdConfigHelper::setDefaultTextHorAlignment(WdFontObject::Left);
    // In version 1.6 and Windows files, codes 1 and 2 map to Center and Right; non-Windows files
    // of 1.3 and 1.2 keep the raw code; the unknown code 7 falls back to the default Left.
    for (const Case &c : {Case{"1", false, "1.6", WdFontObject::Center}, Case{"2", false, "1.6", WdFontObject::Right},
                          Case{"1", true, "1.3", WdFontObject::Center}, Case{"1", false, "1.3", 1},
                          Case{"2", false, "1.2", 2}, Case{"7", false, "1.6", WdFontObject::Left}}) {
        const WdCounterPtr e =
            read(record(u"<horAlignment>"_qs + QLatin1String(c.code) + u"</horAlignment>"_qs), c.windows,
                 QLatin1String(c.version));
        EXPECT_EQ(e->horAlignment(), c.expected) << c.code << " " << c.version;
    }
    DzXML parser;
    const auto root = parser.elementWithData("<Counter><horAlignment>1</horAlignment></Counter>");
    // Without a version argument, code 1 is mapped as in 1.6.
    EXPECT_EQ(WdCounter::initWithElement(*root)->horAlignment(), WdFontObject::Center); // no version
    // Left is left out of the file.
    WdCounter left;
    left.setHorAlignment(WdFontObject::Left);
    EXPECT_FALSE(xmlOf(left).contains(u"horAlignment"_qs));
}

TEST_F(CounterElementTest, CopyMovesInsideThePrintableAreaAndKeepsTheCounting)
{
    const WdCounterPtr source = adopted();
    source->setStart(u"3"_qs);
    source->setIncrement(u"2"_qs);
    source->setPage(u"4"_qs);
    source->setShowSuffix(true);
    source->setSuffix(u"#"_qs);
    source->setGroupID(u"111"_qs);
    source->setOldPage(u"9"_qs);
    source->setIsHidden(true);
    source->setIsLocked(true);
    source->setContentType(WdContentObject::Serial);
    // On record 2 the copy's stored content is 3 + 1 × 2 = 5, followed by the shown suffix.
    label->setCurrentPageNumber(2);

    const WdCounterPtr c = source->copy();
    // The copy is shifted by 1 in each direction, to 6,6, on a fresh box that rect and tranRect
    // share.
    EXPECT_EQ(c->rect()->bounds(), QRectF(6, 6, 10, 5));
    EXPECT_EQ(c->rect().get(), c->tranRect().get());
    EXPECT_EQ(c->start(), u"3"_qs);
    EXPECT_EQ(c->increment(), u"2"_qs);
    EXPECT_EQ(c->page(), u"4"_qs);
    EXPECT_EQ(c->suffix(), u"#"_qs);
    EXPECT_TRUE(c->showSuffix());
    EXPECT_EQ(c->WdContentObject::content(), u"5#"_qs);
    EXPECT_EQ(c->groupID(), u"111"_qs);
    // The source's group becomes the copy's old copy group.
    EXPECT_EQ(c->oldCopyGroupID(), u"111"_qs);
    // Hidden state, old page, lock, created flag and content type are not carried over.
    EXPECT_FALSE(c->isHidden());
    EXPECT_EQ(c->oldPage(), std::nullopt);
    EXPECT_FALSE(c->isLocked());
    EXPECT_FALSE(c->isCreated());
    EXPECT_EQ(c->contentType(), 0);

    // A counter already reaching the printable edge keeps its place.
    source->setRect(WdRect::rectWithX(50, 5, 10, 5));
    // At x 50 with width 10 the box ends at 60, the label width from SetUp, so no shift is made.
    EXPECT_EQ(source->copy()->rect()->x(), 50);
    // An old copy group already on the source is passed on in preference to its group ID.
    source->setOldCopyGroupID(u"77"_qs);
    EXPECT_EQ(source->copy()->oldCopyGroupID(), u"77"_qs);
}
