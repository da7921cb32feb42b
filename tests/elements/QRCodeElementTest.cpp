/*
 * Tests WdQRCode: its defaults, the payload text that drawContent builds for each content kind,
 * escaping, time and date formatting, the XML record written through info() and read back, reader
 * fallbacks, copying, the first square it takes on a label, and whether generated symbols decode
 * to their payload. Records go out through WdXML::XMLWithObject and come back through
 * readQRCodeXml, where DzXML parses the text and WdQRCode::initWithElement builds the element.
 * Tests that change shared MenuHelper state, meaning the language or the edited label, restore it
 * before they end.
 */
#include "CodeImageDecode.h"

#include "label/WdLabel.h"
#include "document/file/DzXML.h"
#include "document/file/Qrcode.h"
#include "document/file/WdXML.h"
#include "elements/DzBarcode.h"
#include "elements/WdQRCode.h"
#include "context/MenuHelper.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

WdQRCodePtr readQRCodeXml(const QByteArray &xml)
{
    DzXML parser;
    const DzXMLElement::Ptr root = parser.elementWithData(xml);
    // Text that does not parse yields nullptr instead of an element.
    if (!root)
        return nullptr;
    return WdQRCode::initWithElement(*root, false, QStringLiteral("1.6"));
}

WdQRCodePtr readBack(const WdQRCode &q)
{
    // Writes the element's record as XML and reads it straight back, so a test sees only what
    // survives the file.
    return readQRCodeXml(WdXML::XMLWithObject(*q.info()).toUtf8());
}

// Restores the interface language a test changes.
struct LanguageScope {
    // Saves the current language before switching. The destructor puts it back even when an
    // assertion ends the test early.
    explicit LanguageScope(const QString &language)
        : saved(MenuHelper::shared().appLanguage())
    {
        MenuHelper::shared().setAppLanguage(language);
    }
    ~LanguageScope() { MenuHelper::shared().setAppLanguage(saved); }
    QString saved;
};

} // namespace

TEST(QRCodeElement, NewCodeDefaults)
{
    WdQRCode q;
    EXPECT_EQ(q.qrCodeType(), 0);
    EXPECT_EQ(q.encodingType(), 0);
    EXPECT_EQ(q.content(), u"123"_qs);
    EXPECT_EQ(q.textContent(), std::nullopt);
    EXPECT_EQ(q.drawContent(), QString()); // the content is not the payload
    const QDateTime now = QDateTime::currentDateTime();
    // A new code's date is the time of construction, within five seconds of now.
    EXPECT_LE(std::llabs(q.dateOffset() - now.toSecsSinceEpoch()), 5);
    EXPECT_GE(q.hourOffset(), 0);
    EXPECT_LE(q.hourOffset(), 23);
    // Every new code takes the same reference date.
    WdQRCode other;
    EXPECT_EQ(other.dateOffset(), q.dateOffset());
    EXPECT_EQ(other.secondOffset(), q.secondOffset());
    EXPECT_EQ(q.minWidth(), 2.0);
}

TEST(QRCodeElement, PayloadPerContentKind)
{
    WdQRCode q;
    q.setTextContent(u"plain"_qs);
    q.setPhoneContent(u"12345"_qs);
    q.setEmailAddress(u"a"_qs);
    q.setEmailTitle(u"b"_qs);
    q.setEmailMessage(u"c"_qs);
    q.setMsgPhone(u"1"_qs);
    q.setMsgTextContent(u"hi"_qs);
    q.setWebContent(u"https://example.org/?a=1;b=2"_qs);
    q.setFixeData(u"fixed"_qs);
    q.setSerialNumber(u"SN-0001"_qs);
    // Kind 5 passes the web text through untouched, semicolons included. Kinds 10 and -1 have no
    // payload and give an empty string.
    const struct { qint64 kind; QString payload; } cases[] = {
        {0, u"plain"_qs},
        {1, u"TEL:12345"_qs},
        {2, u"MATMSG:TO:a;SUB:b;BODY:c;;"_qs},
        {3, u"SMSTO:1:hi"_qs},
        {5, u"https://example.org/?a=1;b=2"_qs},
        {8, u"fixed"_qs},
        {9, u"SN-0001"_qs},
        {10, QString()},
        {-1, QString()},
    };
    for (const auto &c : cases) {
        q.setQrCodeType(c.kind);
        EXPECT_EQ(q.drawContent(), c.payload) << c.kind;
    }
    // Absent fields count as empty.
    WdQRCode bare;
    bare.setQrCodeType(2);
    EXPECT_EQ(bare.drawContent(), u"MATMSG:TO:;SUB:;BODY:;;"_qs);
    bare.setQrCodeType(3);
    EXPECT_EQ(bare.drawContent(), u"SMSTO::"_qs);
}

TEST(QRCodeElement, ContactCardHasTenLines)
{
    WdQRCode q;
    q.setQrCodeType(4);
    q.setVcardName(u"Ada"_qs);
    q.setVcardLastName(u"Lovelace"_qs);
    const QString card = q.drawContent();
    // Fields are joined with CRLF and the last line has no terminator. Unset fields keep their
    // prefixes, so this card still has ten lines.
    EXPECT_EQ(card,
              u"BEGIN:VCARD\r\nVersion:4.0\r\nN:Ada;Lovelace;;;\r\nORG:;\r\nTITLE:\r\nTEL:\r\nADR:\r\n"
              "EMAIL:\r\nURL:\r\nEND:VCARD"_qs);
    EXPECT_FALSE(card.endsWith(u"\r\n"));
    for (const QString &line : card.split(u"\r\n"_qs))
        EXPECT_FALSE(line.startsWith(u' ')) << line.toStdString();
}

TEST(QRCodeElement, SeparatorsInsideFieldsAreEscaped)
{
    WdQRCode q;
    q.setQrCodeType(2);
    q.setEmailAddress(u"x@example.org"_qs);
    q.setEmailTitle(u"Re: a;b"_qs);
    q.setEmailMessage(u"1,2"_qs);
    // In the mail payload, a colon, semicolon or comma inside a field gets a backslash in front of
    // it.
    EXPECT_EQ(q.drawContent(), u"MATMSG:TO:x@example.org;SUB:Re\\: a\\;b;BODY:1\\,2;;"_qs);
    q.setQrCodeType(4);
    q.setVcardCompany(u"A;B, Inc."_qs);
    q.setVcardAddress(u"Street 1\nTown"_qs);
    const QStringList lines = q.drawContent().split(u"\r\n"_qs);
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[3], u"ORG:A\\;B\\, Inc.;"_qs);
    // The company field escapes semicolons and commas, and a newline in the address becomes the
    // two characters backslash and n.
    EXPECT_EQ(lines[6], u"ADR:Street 1\\nTown"_qs);
    // Text message: everything after the number is the message, ":" included.
    q.setQrCodeType(3);
    q.setMsgPhone(u"123"_qs);
    q.setMsgTextContent(u"time: 10:00; ok"_qs);
    EXPECT_EQ(q.drawContent(), u"SMSTO:123:time: 10:00; ok"_qs);
}

TEST(QRCodeElement, TimeAndDateKinds)
{
    LanguageScope language(u"de"_qs);
    WdQRCode q;
    q.setHourOffset(9);
    q.setMinuteOffset(5);
    q.setSecondOffset(0);
    q.setQrCodeType(6);
    q.setTimeFormat(u"HH:mm"_qs);
    // Hour 9 and minute 5 are zero-padded by the HH:mm format.
    EXPECT_EQ(q.drawContent(), u"09:05"_qs);
    q.setTimeFormat(u"HH:mm:ss"_qs);
    EXPECT_EQ(q.drawContent(), u"09:05:00"_qs);
    q.setTimeFormat(std::nullopt);
    // Without a time format, the output falls back to HH:mm:ss.
    EXPECT_EQ(q.drawContent(), u"09:05:00"_qs);
    q.setHourOffset(24);
    // An hour of 24 is out of range and gives an empty payload.
    EXPECT_EQ(q.drawContent(), QString());

    q.setQrCodeType(7);
    q.setDateOffset(0);
    q.setDateFormat(u"yyyy-MM-dd"_qs);
    // Date offset 0 is formatted through QDateTime::fromSecsSinceEpoch, which uses local time, so
    // the expected text is built the same way.
    EXPECT_EQ(q.drawContent(), QDateTime::fromSecsSinceEpoch(0).toString(u"yyyy-MM-dd"_qs));
    q.setDateFormat(std::nullopt);
    // Unlike the time kind, a missing date format gives no text at all.
    EXPECT_EQ(q.drawContent(), QString());
}

TEST(QRCodeElement, EveryKindScansAsItsPayload)
{
    WdQRCode q;
    q.setTextContent(u"标签 é"_qs);
    q.setPhoneContent(u"+49 30 1234"_qs);
    q.setEmailAddress(u"a@b.c"_qs);
    q.setMsgPhone(u"110"_qs);
    q.setMsgTextContent(u"hello"_qs);
    q.setVcardName(u"Ada"_qs);
    q.setWebContent(u"https://example.org"_qs);
    q.setFixeData(u"FIX"_qs);
    q.setSerialNumber(u"0001"_qs);
    // Symbol types 0, 2 and 3 are decoded with the matching ZXing reader, while type 1 is only
    // checked to render.
    const struct { qint64 type; ZXing::BarcodeFormat format; } symbologies[] = {
        {0, ZXing::BarcodeFormat::QRCode}, {2, ZXing::BarcodeFormat::PDF417}, {3, ZXing::BarcodeFormat::DataMatrix}};
    for (qint64 kind : {0, 1, 2, 3, 4, 5, 8, 9}) {
        q.setQrCodeType(kind);
        const QString payload = q.drawContent();
        for (const auto &s : symbologies) {
            const QImage img = DzBarcode::QRCodeWithString(payload, 800, 800, s.type);
            ASSERT_FALSE(img.isNull()) << kind << " " << s.type;
            const auto read = CodeImageDecode::decode(img, s.format);
            ASSERT_TRUE(read.valid) << kind << " " << s.type;
            // The decoded bytes must equal the UTF-8 encoding of the payload, which also covers
            // the non-ASCII text of kind 0.
            EXPECT_EQ(read.bytes, payload.toUtf8()) << kind << " " << s.type;
        }
        EXPECT_FALSE(DzBarcode::QRCodeWithString(payload, 800, 800, 1).isNull()) << kind;
    }
}

TEST(QRCodeElement, SetUpAddsTheBitAndObservesTheFields)
{
    auto q = std::make_shared<WdQRCode>();
    int changed = 0;
    q->didCreatedHandler(nullptr, nullptr, nullptr, [&] { ++changed; });
    q->initClassTypeAndAddObserver();
    EXPECT_EQ(q->classType(), 0x8Eu);
    q->setTextContent(u"x"_qs);
    q->setEncodingType(2);
    q->setVcardWeb(u"w"_qs);
    q->setDateOffset(1);
    // The text, encoding type, vCard and date setters each notify once, giving four changes for
    // four calls.
    EXPECT_EQ(changed, 4);
    q->setQrCodeType(3); // not observed
    EXPECT_EQ(changed, 4);
}

TEST(QRCodeElement, WriterAndReaderRoundTrip)
{
    WdQRCode q;
    q.setRect(WdRect::rectWithX(3, 4, 25.5, 25.5));
    q.setQrCodeType(4);
    q.setEncodingType(3);
    q.setTextContent(u"t & <t>"_qs);
    q.setVcardName(u"N"_qs);
    q.setVcardWeb(QString());
    q.setFixeData(u"F"_qs);
    q.setDateFormat(u"yyyy"_qs);
    q.setDateOffset(1234567);
    q.setHourOffset(7);
    q.setMinuteOffset(8);
    q.setSecondOffset(9);
    q.setIsLocked(true);
    q.setOrientation(90);
    q.setGroupID(u"2147500000"_qs);
    q.setSelectedDataIndexs(u"2"_qs);

    // info() yields the element's record, cast here to Records::Qrcode so its fields can be
    // inspected before any XML is written.
    const auto record = std::static_pointer_cast<Records::Qrcode>(q.info());
    EXPECT_EQ(record->phoneContent, std::nullopt); // absent fields are not written
    // A field set to empty text stays empty text, unlike a field that was never set.
    EXPECT_EQ(record->VcardWeb, QString());
    EXPECT_EQ(record->x, u"3.000"_qs);
    EXPECT_EQ(record->width, u"25.500"_qs);

    const WdQRCodePtr back = readBack(q);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->qrCodeType(), 4);
    EXPECT_EQ(back->encodingType(), 3);
    EXPECT_EQ(back->textContent(), u"t & <t>"_qs);
    EXPECT_EQ(back->VcardName(), u"N"_qs);
    EXPECT_EQ(back->phoneContent(), QString()); // read back as empty text
    EXPECT_EQ(back->fixeData(), u"F"_qs);
    EXPECT_EQ(back->serialNumber(), QString());
    EXPECT_EQ(back->dateFormat(), u"yyyy"_qs);
    EXPECT_EQ(back->dateOffset(), 1234567);
    EXPECT_EQ(back->hourOffset(), 7);
    EXPECT_EQ(back->minuteOffset(), 8);
    EXPECT_EQ(back->secondOffset(), 9);
    EXPECT_TRUE(back->isLocked());
    EXPECT_EQ(back->orientation(), 0); // rotation is not saved
    EXPECT_EQ(back->content(), std::nullopt); // nor the content
    EXPECT_EQ(back->groupID(), u"2147500000"_qs);
    EXPECT_EQ(back->selectedDataIndexs(), u"2"_qs);
    EXPECT_TRUE(back->isCreated());
    ASSERT_TRUE(back->rect());
    // The reader gives rect and tranRect the same object and marks the element as created.
    EXPECT_EQ(back->rect().get(), back->tranRect().get());
    EXPECT_DOUBLE_EQ(back->rect()->width(), 25.5);
    // The payload built from the read-back fields matches the original's.
    EXPECT_EQ(back->drawContent(), q.drawContent());
}

TEST(QRCodeElement, ReaderFallbacks)
{
    const WdQRCodePtr empty = readQRCodeXml("<Qrcode></Qrcode>");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->isCreated());
    // With no position fields, the reader builds no rectangle and leaves the element not created.
    EXPECT_EQ(empty->rect(), nullptr);
    for (const char *key : {"textContent", "phoneContent", "emailAddress", "VcardWeb", "webContent", "timeFormat",
                            "dateFormat", "fixeData", "serialNumber"})
        EXPECT_EQ(empty->valueForKey(QLatin1String(key)).value<std::optional<QString>>(), QString()) << key;
    ASSERT_TRUE(empty->groupID());
    // A missing group ID is replaced by a generated ten-character one.
    EXPECT_EQ(empty->groupID()->size(), 10);
    EXPECT_EQ(empty->qrCodeType(), 0);
    EXPECT_EQ(empty->dateOffset(), 0);
    EXPECT_EQ(empty->content(), std::nullopt);

    const WdQRCodePtr zero = readQRCodeXml("<Qrcode><width>0</width><height>0.000</height><orientation>90</orientation>"
                                     "<dateOffset>99999999999</dateOffset></Qrcode>");
    ASSERT_TRUE(zero && zero->rect());
    // A zero width or height is replaced by 10 on read.
    EXPECT_DOUBLE_EQ(zero->rect()->width(), 10);
    EXPECT_DOUBLE_EQ(zero->rect()->height(), 10);
    EXPECT_EQ(zero->orientation(), 90);
    // An offset beyond 32 bits is read back in full.
    EXPECT_EQ(zero->dateOffset(), 99999999999);

    const WdQRCodePtr twice = readQRCodeXml("<Qrcode><textContent>a</textContent><textContent>b</textContent></Qrcode>");
    // When a field appears twice, the later value wins.
    EXPECT_EQ(twice->textContent(), u"b"_qs);
}

TEST(QRCodeElement, DateOffsetKeepsEveryDateThroughTheFile)
{
    // Dates after 2038 need more than 32 bits; dates inside keep their old bytes.
    const struct {
        qint64 seconds;
        const char *written;
    } cases[] = {
        {1234567, "<dateOffset>1234567</dateOffset>"},
        {-86400, "<dateOffset>-86400</dateOffset>"},
        {2147483647, "<dateOffset>2147483647</dateOffset>"},
        {2147483648, "<dateOffset>2147483648</dateOffset>"},
        {4102444800, "<dateOffset>4102444800</dateOffset>"},
        {-2208988800, "<dateOffset>-2208988800</dateOffset>"},
    };
    // Each case checks the exact decimal text written, so values past 32 bits or far below zero
    // reach the file without wrapping. The formatted date after the reload must also match the
    // original's.
    for (const auto &c : cases) {
        WdQRCode q;
        q.setRect(WdRect::rectWithX(0, 0, 20, 20));
        q.setQrCodeType(7);
        q.setDateFormat(u"yyyy-MM-dd"_qs);
        q.setDateOffset(c.seconds);
        const QString xml = WdXML::XMLWithObject(*q.info());
        EXPECT_TRUE(xml.contains(QLatin1String(c.written))) << c.seconds;
        const WdQRCodePtr back = readQRCodeXml(xml.toUtf8());
        ASSERT_TRUE(back);
        EXPECT_EQ(back->dateOffset(), c.seconds);
        EXPECT_EQ(back->getDateValue(), q.getDateValue()) << c.seconds;
    }
}

TEST(QRCodeElement, CopyTakesEveryContentField)
{
    WdQRCode q;
    q.setRect(WdRect::rectWithX(5, 5, 40, 40));
    q.setQrCodeType(3);
    q.setEncodingType(1);
    q.setMsgPhone(u"1"_qs);
    q.setMsgTextContent(u"m"_qs);
    q.setVcardEmail(u"e"_qs);
    q.setSerialNumber(u"s"_qs);
    q.setTimeFormat(u"HH:mm"_qs);
    q.setDateOffset(5000000000);
    q.setHourOffset(1);
    q.setContentType(2);
    q.setGroupID(u"77"_qs);
    q.setIsTemplate(true);

    // A copy takes every content field and the date and time offsets, so both elements draw the
    // same payload.
    const WdQRCodePtr c = q.copy();
    EXPECT_EQ(c->qrCodeType(), 3);
    EXPECT_EQ(c->encodingType(), 1);
    EXPECT_EQ(c->msgPhone(), u"1"_qs);
    EXPECT_EQ(c->msgTextContent(), u"m"_qs);
    EXPECT_EQ(c->VcardEmail(), u"e"_qs);
    EXPECT_EQ(c->serialNumber(), u"s"_qs);
    EXPECT_EQ(c->timeFormat(), u"HH:mm"_qs);
    EXPECT_EQ(c->dateOffset(), 5000000000);
    EXPECT_EQ(c->hourOffset(), 1);
    EXPECT_EQ(c->contentType(), 2);
    EXPECT_EQ(c->drawContent(), q.drawContent());
    // The copy has no group ID. The original's ID, 77, becomes its old copy group ID, and the
    // template flag is cleared.
    EXPECT_EQ(c->groupID(), std::nullopt);
    EXPECT_EQ(c->oldCopyGroupID(), u"77"_qs);
    EXPECT_FALSE(c->isTemplate());
}

TEST(QRCodeElement, InitialSquareFollowsTheLabelSize)
{
    // The cases fit this rule: the side is 40 when the shorter label side is over 40, otherwise
    // the shorter side minus 2. So 50 x 30 gives 28, 41 x 41 gives 40, and 40 x 60 gives 38.
    const struct { double w, h; double side; } cases[] = {{60, 50, 40}, {50, 30, 28}, {41, 41, 40}, {40, 60, 38}};
    for (const auto &c : cases) {
        WdLabel label;
        label.setTranLabelWidth(c.w);
        label.setTranLabelHeight(c.h);
        // The label becomes the edited one only around resetRect and is cleared straight after,
        // since it is a local that is destroyed at the end of each loop pass.
        MenuHelper::shared().setEditLabel(&label);
        auto q = std::make_shared<WdQRCode>();
        q->setLabel(&label);
        q->resetRect();
        MenuHelper::shared().setEditLabel(nullptr);
        ASSERT_TRUE(q->rect());
        EXPECT_EQ(q->rect()->bounds(), QRectF(1, 1, c.side, c.side)) << c.w << " x " << c.h;
        EXPECT_EQ(q->rect().get(), q->tranRect().get());
    }
}
