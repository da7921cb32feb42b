/*
 * Checks WdBarcode against its record and XML forms. Most tests write an element through info()
 * and WdXML::XMLWithObject, parse the text with DzXML and read a new element with
 * WdBarcode::initWithElement. Fields that survive the trip, fields that fall back, and fields a
 * copy drops are compared one by one. Setup through initClassTypeAndAddObserver fixes the class
 * bits, the initial size and the minimum code size, and turns on redraws for the observed keys.
 * The initial rectangle and the copy offset depend on the label registered as edited in
 * MenuHelper, which the EditedLabel guard sets and clears.
 */
#include "util/DzLanguage.h"
#include "label/WdBaseLabel.h"
#include "label/WdLabel.h"
#include "context/MenuHelper.h"
#include "document/file/Barcode.h"
#include "document/file/DzXML.h"
#include "document/file/WdXML.h"
#include "elements/WdBarcode.h"

#include <gtest/gtest.h>

namespace {

// The element read back from the XML text of a record.
WdBarcodePtr readBack(const Records::Record &record)
{
    // The record becomes XML text, is parsed, and is read back with version "1.6". A failed parse
    // gives a null element instead of a crash inside the reader.
    DzXML parser;
    const DzXMLElement::Ptr root = parser.elementWithData(WdXML::XMLWithObject(record).toUtf8());
    if (!root)
        return nullptr;
    return WdBarcode::initWithElement(*root, false, QStringLiteral("1.6"));
}

// Unlike readBack, this feeds hand-written XML to initWithElement with its default arguments, so
// each fallback of the reader can be reached.
WdBarcodePtr readBarcodeXml(const char *xml)
{
    DzXML parser;
    const DzXMLElement::Ptr root = parser.elementWithData(QByteArray(xml));
    if (!root)
        return nullptr;
    return WdBarcode::initWithElement(*root);
}

} // namespace

TEST(BarcodeElement, NewBarcodeDefaults)
{
    WdBarcode b;
    EXPECT_EQ(b.content(), u"12345678"_qs);
    EXPECT_EQ(b.encodeMode(), 0);
    EXPECT_DOUBLE_EQ(b.fontHeight(), 3.5277777247958717);
    EXPECT_EQ(b.verAlignment(), 1);
    EXPECT_EQ(b.horAlignment(), 2);
    EXPECT_EQ(b.textFlag(), 0);
    EXPECT_FALSE(b.hidenText());
    EXPECT_EQ(b.fontName(), DzLanguage::stringForKey(u"默认"_qs));
    EXPECT_EQ(b.classType(), 0u); // bits come with adoption
    EXPECT_EQ(b.minWidth(), 2.0);
    EXPECT_EQ(b.minHeight(), 2.0);

    const auto record = std::static_pointer_cast<Records::Barcode>(b.info());
    // The record stores the font height as text with three decimals. The value read back is
    // therefore the parsed 3.528, not the original double.
    EXPECT_EQ(record->fontHeight, u"3.528"_qs);
    EXPECT_EQ(record->type, u"0"_qs);
    EXPECT_EQ(record->flags, u"0"_qs);
    EXPECT_EQ(record->hidenText, u"0"_qs);
    EXPECT_EQ(record->lockMovement, u"0"_qs);
    EXPECT_EQ(record->orientation, u"0.000000"_qs);
    // A new element leaves these optional record fields unset rather than empty.
    EXPECT_EQ(record->textAlignment, std::nullopt);
    EXPECT_EQ(record->printing, std::nullopt);

    const WdBarcodePtr back = readBack(*record);
    ASSERT_TRUE(back);
    EXPECT_DOUBLE_EQ(back->fontHeight(), 3.5280001163482666);
    EXPECT_EQ(back->content(), u"12345678"_qs);
}

TEST(BarcodeElement, EmptyContentDrawsTheSampleButStaysEmpty)
{
    WdBarcode b;
    // In EAN-13 mode, empty and unset content both draw the EAN-13 sample. The record still keeps
    // the empty content and writes an empty content element.
    b.setEncodeMode(4);
    b.setContent(QString());
    EXPECT_EQ(b.drawContent(), u"1234567890005"_qs);
    b.setContent(std::nullopt);
    EXPECT_EQ(b.drawContent(), u"1234567890005"_qs);
    b.setContent(QString());
    const auto record = std::static_pointer_cast<Records::Barcode>(b.info());
    EXPECT_EQ(record->content, QString());
    EXPECT_TRUE(WdXML::XMLWithObject(*record).contains(u"<content></content>"));
    // Mode 99 has no sample of its own, so the ten-digit fallback sample is drawn.
    b.setEncodeMode(99);
    EXPECT_EQ(b.drawContent(), u"1234567890"_qs);
}

TEST(BarcodeElement, SetUpAddsTheBitAndComputesTheMinimumSize)
{
    auto b = std::make_shared<WdBarcode>();
    b->setEncodeMode(4);
    b->setContent(QString());
    b->setRect(WdRect::rectWithX(1, 1, 40, 12));
    // Adoption sets the class bits and records the current rectangle's 40 x 12 as the initial
    // size.
    b->initClassTypeAndAddObserver();
    EXPECT_EQ(b->classType(), 0x5Eu);
    EXPECT_DOUBLE_EQ(b->initializeWidth(), 40);
    EXPECT_DOUBLE_EQ(b->initializeHeight(), 12);
    // The EAN-13 sample has 104 modules; half a dot each at the label DPI.
    EXPECT_DOUBLE_EQ(b->minCodeWidth(), 104 * 25.4 / WdBaseLabel::lastPrinterDPI() * 0.5);
    // The minimum height is the text height plus 3, here 3.528-ish plus 3.
    EXPECT_DOUBLE_EQ(b->minCodeHeight(), b->fontHeight() + 3);

    // Later changes do not recompute it; a new rectangle is recorded.
    const double minWidth = b->minCodeWidth();
    b->setContent(u"1"_qs);
    EXPECT_EQ(b->minCodeWidth(), minWidth);
    b->setRect(WdRect::rectWithX(1, 1, 30, 15));
    EXPECT_DOUBLE_EQ(b->initializeWidth(), 30);
    EXPECT_DOUBLE_EQ(b->initializeHeight(), 15);
}

TEST(BarcodeElement, ObservedKeysRedraw)
{
    auto b = std::make_shared<WdBarcode>();
    int changed = 0;
    // Only the change handler is given. It counts redraw requests.
    b->didCreatedHandler(nullptr, nullptr, nullptr, [&] { ++changed; });
    b->setEncodeMode(1); // before adoption: no handler
    EXPECT_EQ(changed, 0);
    b->initClassTypeAndAddObserver();
    for (const char *key : {"encodeMode", "textFlag", "hidenText", "content", "fontHeight"}) {
        const int before = changed;
        // Each key is set to its own current value, and a redraw is still counted. So any set of
        // an observed key triggers it, not only a real change.
        b->setValueForKey(b->valueForKey(QLatin1String(key)), QLatin1String(key));
        EXPECT_EQ(changed, before + 1) << key;
    }
}

TEST(BarcodeElement, ContentErrorNamesContentThatMakesNoSymbol)
{
    WdBarcode b;
    EXPECT_EQ(b.contentError(), QString());
    b.setContent(u"abc"_qs); // lower case passes the rules but Code 39 cannot show it
    EXPECT_FALSE(b.contentError().isEmpty());
    // Code 128 accepts the lower-case text that Code 39 rejected.
    b.setEncodeMode(1);
    EXPECT_EQ(b.contentError(), QString());
    // In EAN-13 mode a letter is an error. Twelve digits are accepted, since the check digit is
    // computed from them.
    b.setEncodeMode(4);
    b.setContent(u"12a"_qs);
    EXPECT_FALSE(b.contentError().isEmpty());
    b.setContent(u"123456789012"_qs);
    EXPECT_EQ(b.contentError(), QString());
}

TEST(BarcodeElement, WriterAndReaderRoundTrip)
{
    WdBarcode b;
    b.setRect(WdRect::rectWithX(2.5, 3.25, 41.125, 13));
    // The content holds XML special characters, so escaping on write and unescaping on read are
    // both covered.
    b.setContent(u"A&B<1>"_qs);
    b.setEncodeMode(1);
    b.setTextFlag(1);
    b.setHidenText(true);
    b.setIsLocked(true);
    b.setEndRotate(30);
    // A font that is not installed is kept as its name, not replaced.
    b.setFontName(u"Some Font Only Windows Has"_qs);
    b.setFontStyleIsBlod(true);
    b.setFontStyleIsitalics(true);
    b.setSelectedDataIndexs(u"1,2"_qs);
    b.setTextDataFormat(u"$[([*data_1*])]"_qs);
    b.setGroupID(u"2147493648"_qs);

    const WdBarcodePtr back = readBack(*b.info());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->content(), b.content());
    // Reading sets oldContent to the content read, and tranRotate to the end rotation.
    EXPECT_EQ(back->oldContent(), b.content());
    EXPECT_EQ(back->encodeMode(), 1);
    EXPECT_EQ(back->textFlag(), 1);
    EXPECT_TRUE(back->hidenText());
    EXPECT_TRUE(back->isLocked());
    EXPECT_FLOAT_EQ(back->endRotate(), 30);
    EXPECT_FLOAT_EQ(back->tranRotate(), 30);
    EXPECT_EQ(back->fontName(), u"Some Font Only Windows Has"_qs);
    EXPECT_TRUE(back->fontStyleIsBlod());
    EXPECT_TRUE(back->fontStyleIsitalics());
    EXPECT_FALSE(back->fontStyleIsUnderLine());
    EXPECT_EQ(back->selectedDataIndexs(), u"1,2"_qs);
    EXPECT_EQ(back->textDataFormat(), u"$[([*data_1*])]"_qs);
    EXPECT_EQ(back->groupID(), u"2147493648"_qs);
    // Reading marks the element as created. The rectangle and tranRect come back as one shared
    // object.
    EXPECT_TRUE(back->isCreated());
    EXPECT_EQ(back->horAlignment(), 2);
    ASSERT_TRUE(back->rect());
    EXPECT_EQ(back->rect().get(), back->tranRect().get());
    EXPECT_DOUBLE_EQ(back->rect()->x(), 2.5);
    EXPECT_DOUBLE_EQ(back->rect()->y(), 3.25);
    EXPECT_DOUBLE_EQ(back->rect()->width(), 41.125);
    EXPECT_DOUBLE_EQ(back->rect()->height(), 13);
}

TEST(BarcodeElement, ReaderFallbacks)
{
    struct Case { const char *xml; qint64 textFlag; };
    // A nonzero flags value, even a negative one, gives textFlag 1, and zero or no flags gives 0.
    // Each of these records, having some field, reads horAlignment 2, while the empty record below
    // reads 0.
    const Case flags[] = {
        {"<Barcode><flags>2</flags></Barcode>", 1},
        {"<Barcode><flags>0</flags></Barcode>", 0},
        {"<Barcode><type>4</type></Barcode>", 0},
        {"<Barcode><flags>-3</flags></Barcode>", 1},
    };
    for (const Case &c : flags) {
        const WdBarcodePtr b = readBarcodeXml(c.xml);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->textFlag(), c.textFlag) << c.xml;
        EXPECT_EQ(b->horAlignment(), 2);
    }

    // A zero width and height are replaced by 30 x 10. A missing type gives mode 0, and the
    // content stays unset. The absent font height reads 0.
    const WdBarcodePtr zero = readBarcodeXml("<Barcode><x>1</x><width>0.000</width><height>0</height></Barcode>");
    ASSERT_TRUE(zero && zero->rect());
    EXPECT_DOUBLE_EQ(zero->rect()->width(), 30);
    EXPECT_DOUBLE_EQ(zero->rect()->height(), 10);
    EXPECT_EQ(zero->encodeMode(), 0);
    EXPECT_EQ(zero->content(), std::nullopt);
    EXPECT_EQ(zero->fontHeight(), 0);

    // An empty record is not created and has no rectangle, but still gets a generated
    // ten-character group id.
    const WdBarcodePtr empty = readBarcodeXml("<Barcode></Barcode>");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->isCreated());
    EXPECT_EQ(empty->rect(), nullptr);
    EXPECT_EQ(empty->horAlignment(), 0);
    ASSERT_TRUE(empty->groupID());
    EXPECT_EQ(empty->groupID()->size(), 10);

    // With both groupID and id present, whichever comes later in the record wins: 222 in the first
    // order, 111 in the second.
    const WdBarcodePtr both = readBarcodeXml("<Barcode><groupID>111</groupID><id>222</id></Barcode>");
    EXPECT_EQ(both->groupID(), u"222"_qs);
    const WdBarcodePtr reversed = readBarcodeXml("<Barcode><id>222</id><groupID>111</groupID></Barcode>");
    EXPECT_EQ(reversed->groupID(), u"111"_qs);

    // An empty font name falls back to the default font key, and font height text that is not a
    // number reads 0.
    const WdBarcodePtr noFont = readBarcodeXml("<Barcode><fontName></fontName><fontHeight>abc</fontHeight></Barcode>");
    EXPECT_EQ(noFont->fontName(), DzLanguage::stringForKey(u"默认"_qs));
    EXPECT_EQ(noFont->fontHeight(), 0);
}

TEST(BarcodeElement, CopyTakesTheCodeSettingsButNoIdentity)
{
    WdBarcode b;
    b.setRect(WdRect::rectWithX(5, 5, 40, 12));
    b.setContent(u"COPY"_qs);
    b.setEncodeMode(3);
    b.setTextFlag(1);
    b.setHidenText(true);
    b.setVerAlignment(0);
    b.setHorAlignment(1);
    b.setFontStyleIsUnderLine(true);
    b.setContentType(2);
    b.setIsCreated(true);
    b.setIsLocked(true);
    b.setOrientation(90);
    b.setGroupID(u"12345"_qs);
    const auto shared = WdRect::rectWithX(0, 0, 50, 50);
    b.setGroupRect(shared);

    const WdBarcodePtr c = b.copy();
    EXPECT_EQ(c->content(), u"COPY"_qs);
    EXPECT_EQ(c->encodeMode(), 3);
    EXPECT_EQ(c->textFlag(), 1);
    EXPECT_TRUE(c->hidenText());
    EXPECT_EQ(c->verAlignment(), 1); // not copied
    EXPECT_EQ(c->horAlignment(), 1);
    EXPECT_TRUE(c->fontStyleIsUnderLine());
    EXPECT_EQ(c->contentType(), 2);
    // A copy is neither created nor locked. Its group id is cleared and the old one is kept in
    // oldCopyGroupID. The group rectangle object is shared, while the rectangle is a new object
    // that tranRect shares.
    EXPECT_FALSE(c->isCreated());
    EXPECT_FALSE(c->isLocked());
    EXPECT_EQ(c->orientation(), 90);
    EXPECT_EQ(c->groupID(), std::nullopt);
    EXPECT_EQ(c->oldCopyGroupID(), u"12345"_qs);
    EXPECT_EQ(c->groupRect().get(), shared.get());
    ASSERT_TRUE(c->rect());
    EXPECT_NE(c->rect().get(), b.rect().get());
    EXPECT_EQ(c->rect().get(), c->tranRect().get());

    // An existing oldCopyGroupID takes precedence over the group id: the copy carries 999, not
    // 12345.
    b.setOldCopyGroupID(u"999"_qs);
    EXPECT_EQ(b.copy()->oldCopyGroupID(), u"999"_qs);
}

namespace {

// An edited label of a given size for the placement rules.
struct EditedLabel {
    // Sets the label's size and registers it as MenuHelper's edited label for the guard's
    // lifetime. The destructor clears the registration, so each loop case starts fresh and no
    // dangling label is left behind.
    EditedLabel(double width, double height)
    {
        label.setTranLabelWidth(width);
        label.setTranLabelHeight(height);
        MenuHelper::shared().setEditLabel(&label);
    }
    ~EditedLabel() { MenuHelper::shared().setEditLabel(nullptr); }
    WdLabel label;
};

} // namespace

TEST(BarcodeElement, InitialRectangleFollowsTheLabelSize)
{
    // The 40 x 12 default at (1,1) is kept where it fits inside the label less 1 mm per side.
    // Otherwise the cases get a square from the shorter side less 2: 40 x 30 gives 28, and 41 x 12
    // gives 10.
    const struct { double w, h; QRectF expected; } cases[] = {
        {60, 30, QRectF(1, 1, 40, 12)},
        {40, 30, QRectF(1, 1, 28, 28)},
        {30, 20, QRectF(1, 1, 18, 18)},
        {41, 12, QRectF(1, 1, 10, 10)},
        {25, 25, QRectF(1, 1, 23, 23)},
    };
    for (const auto &c : cases) {
        EditedLabel edited(c.w, c.h);
        auto b = std::make_shared<WdBarcode>();
        b->setLabel(&edited.label);
        b->resetRect();
        ASSERT_TRUE(b->rect());
        EXPECT_EQ(b->rect()->bounds(), c.expected) << c.w << " x " << c.h;
        EXPECT_EQ(b->rect().get(), b->tranRect().get());
    }
    // Without an edited label nothing breaks.
    WdBarcode lone;
    lone.resetRect();
    EXPECT_TRUE(lone.rect());
}

TEST(BarcodeElement, CopyMovesOneMillimetreWhereItStaysPrintable)
{
    EditedLabel edited(60, 30); // printable area 1..59 x 1..29
    // Each axis moves by 1 independently. For (5,16,40,12) x moves to 6, but y stays 16, since 16
    // + 12 + 1 reaches the printable bottom of 29. A box left of the printable origin does not
    // move at all.
    const struct { QRectF source; QPointF expected; } cases[] = {
        {QRectF(5, 5, 40, 12), QPointF(6, 6)},
        {QRectF(18, 5, 40, 12), QPointF(18, 6)}, // right edge already at the printable width
        {QRectF(5, 16, 40, 12), QPointF(6, 16)},
        {QRectF(0.5, 0.5, 10, 10), QPointF(0.5, 0.5)}, // left of the printable origin
    };
    for (const auto &c : cases) {
        WdBarcode b;
        b.setRect(WdRect::rectWithX(c.source.x(), c.source.y(), c.source.width(), c.source.height()));
        const WdBarcodePtr copy = b.copy();
        EXPECT_EQ(copy->rect()->bounds().topLeft(), c.expected) << c.source.x() << "," << c.source.y();
        EXPECT_EQ(copy->rect()->bounds().size(), c.source.size());
    }
}
