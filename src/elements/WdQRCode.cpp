/*
 * Implements the QR code element: what it encodes, its copy, its "Qrcode" record and its reading.
 * Its text fields are listed once, in two tables that pair each file name with a getter, a setter
 * and a record member, so copy(), info() and readElement() all walk the same list instead of
 * naming each field. qrCodeType picks which fields drawContent() turns into the encoded text:
 * plain text, phone, mail, SMS, vCard, web, time, date, fixed data or serial number. By the end of
 * reading, every text field holds a value, empty when the file leaves it out.
 */
#include "elements/WdQRCode.h"
#include "document/ObservedKeys.h"
#include "elements/WdTimeCalendar.h"

#include "document/file/DzXMLElement.h"
#include "document/file/Qrcode.h"
#include "context/WdConfigHelper.h"
#include "elements/CodeElementGeometry.h"
#include "elements/QRCodePayload.h"
#include "context/MenuHelper.h"

#include <algorithm>
#include <limits>

namespace {

using OptionalText = std::optional<QString>;
using Getter = const OptionalText &(WdQRCode::*)() const;
using Setter = void (WdQRCode::*)(const OptionalText &);
using RecordText = OptionalText Records::Qrcode::*;

// The text fields of the element and of its record, by file name.
struct TextField {
    // The child's name in the label file, compared as Latin-1.
    const char *name;
    Getter get;
    Setter set;
    // The record member that info() fills from the getter.
    RecordText record;
};

// The payload fields of each code type; while reading, an absent text becomes an empty one at
// once.
const TextField kTextFields[] = {
    {"textContent", &WdQRCode::textContent, &WdQRCode::setTextContent, &Records::Qrcode::textContent},
    {"phoneContent", &WdQRCode::phoneContent, &WdQRCode::setPhoneContent, &Records::Qrcode::phoneContent},
    {"emailAddress", &WdQRCode::emailAddress, &WdQRCode::setEmailAddress, &Records::Qrcode::emailAddress},
    {"emailTitle", &WdQRCode::emailTitle, &WdQRCode::setEmailTitle, &Records::Qrcode::emailTitle},
    {"emailMessage", &WdQRCode::emailMessage, &WdQRCode::setEmailMessage, &Records::Qrcode::emailMessage},
    {"msgPhone", &WdQRCode::msgPhone, &WdQRCode::setMsgPhone, &Records::Qrcode::msgPhone},
    {"msgTextContent", &WdQRCode::msgTextContent, &WdQRCode::setMsgTextContent, &Records::Qrcode::msgTextContent},
    {"VcardName", &WdQRCode::VcardName, &WdQRCode::setVcardName, &Records::Qrcode::VcardName},
    {"VcardLastName", &WdQRCode::VcardLastName, &WdQRCode::setVcardLastName, &Records::Qrcode::VcardLastName},
    {"VcardCompany", &WdQRCode::VcardCompany, &WdQRCode::setVcardCompany, &Records::Qrcode::VcardCompany},
    {"VcardTitle", &WdQRCode::VcardTitle, &WdQRCode::setVcardTitle, &Records::Qrcode::VcardTitle},
    {"VcardPhone", &WdQRCode::VcardPhone, &WdQRCode::setVcardPhone, &Records::Qrcode::VcardPhone},
    {"VcardAddress", &WdQRCode::VcardAddress, &WdQRCode::setVcardAddress, &Records::Qrcode::VcardAddress},
    {"VcardEmail", &WdQRCode::VcardEmail, &WdQRCode::setVcardEmail, &Records::Qrcode::VcardEmail},
    {"VcardWeb", &WdQRCode::VcardWeb, &WdQRCode::setVcardWeb, &Records::Qrcode::VcardWeb},
    {"webContent", &WdQRCode::webContent, &WdQRCode::setWebContent, &Records::Qrcode::webContent},
};

// Fields read as plain texts (absent stays absent until the end of reading).
const TextField kOtherTextFields[] = {
    {"fixeData", &WdQRCode::fixeData, &WdQRCode::setFixeData, &Records::Qrcode::fixeData},
    {"serialNumber", &WdQRCode::serialNumber, &WdQRCode::setSerialNumber, &Records::Qrcode::serialNumber},
    {"timeFormat", &WdQRCode::timeFormat, &WdQRCode::setTimeFormat, &Records::Qrcode::timeFormat},
    {"dateFormat", &WdQRCode::dateFormat, &WdQRCode::setDateFormat, &Records::Qrcode::dateFormat},
};

// An absent text reads as empty, so every payload below can be built even from unset fields.
QString str(const OptionalText &t)
{
    return t.value_or(QString());
}

} // namespace

WdQRCode::WdQRCode(QObject *parent)
    : WdContentObject(parent)
{
    // A new code is type 0, plain text, and encodes "123" until it is edited.
    setQrCodeType(0);
    setEncodingType(0);
    setContent(QStringLiteral("123"));
    // The time and date offsets start from the configured default date: hour, minute and second
    // are taken from its time, and the date as seconds since the epoch.
    const QDateTime date = WdConfigHelper::defaultDate();
    const QTime time = date.time();
    setHourOffset(time.hour());
    setMinuteOffset(time.minute());
    setSecondOffset(time.second());
    setDateOffset(date.toSecsSinceEpoch());
}

// For readers, which set the fields from the file instead.
WdQRCode::WdQRCode(BaseInit, QObject *parent)
    : WdContentObject(parent)
{
}

WdQRCode::~WdQRCode() = default;

const QStringList &WdQRCode::observedKeys()
{
    static const QStringList keys{
        QStringLiteral("fixeData"), QStringLiteral("serialNumber"), QStringLiteral("dateOffset"),
        QStringLiteral("hourOffset"), QStringLiteral("minuteOffset"), QStringLiteral("secondOffset"),
        QStringLiteral("timeFormat"), QStringLiteral("dateFormat"), QStringLiteral("encodingType"),
        QStringLiteral("textContent"), QStringLiteral("phoneContent"), QStringLiteral("emailAddress"),
        QStringLiteral("emailTitle"), QStringLiteral("emailMessage"), QStringLiteral("msgPhone"),
        QStringLiteral("msgTextContent"), QStringLiteral("VcardName"), QStringLiteral("VcardLastName"),
        QStringLiteral("VcardCompany"), QStringLiteral("VcardTitle"), QStringLiteral("VcardPhone"),
        QStringLiteral("VcardAddress"), QStringLiteral("VcardEmail"), QStringLiteral("VcardWeb"),
        QStringLiteral("webContent")};
    return keys;
}

void WdQRCode::setDateOffset(qint64 v) { setAndNotify(m_dateOffset, v, QStringLiteral("dateOffset")); }
void WdQRCode::setHourOffset(int v) { setAndNotify(m_hourOffset, v, QStringLiteral("hourOffset")); }
void WdQRCode::setMinuteOffset(int v) { setAndNotify(m_minuteOffset, v, QStringLiteral("minuteOffset")); }
void WdQRCode::setSecondOffset(int v) { setAndNotify(m_secondOffset, v, QStringLiteral("secondOffset")); }
void WdQRCode::setTimeFormat(const OptionalText &v) { setAndNotify(m_timeFormat, v, QStringLiteral("timeFormat")); }
void WdQRCode::setDateFormat(const OptionalText &v) { setAndNotify(m_dateFormat, v, QStringLiteral("dateFormat")); }
void WdQRCode::setFixeData(const OptionalText &v) { setAndNotify(m_fixeData, v, QStringLiteral("fixeData")); }
void WdQRCode::setSerialNumber(const OptionalText &v) { setAndNotify(m_serialNumber, v, QStringLiteral("serialNumber")); }
void WdQRCode::setMinCodeHeight(double v) { setAndNotify(m_minCodeHeight, v, QStringLiteral("minCodeHeight")); }
void WdQRCode::setMinCodeWidth(double v) { setAndNotify(m_minCodeWidth, v, QStringLiteral("minCodeWidth")); }
void WdQRCode::setQrCodeType(qint64 v) { setAndNotify(m_qrCodeType, v, QStringLiteral("qrCodeType")); }
void WdQRCode::setEncodingType(qint64 v) { setAndNotify(m_encodingType, v, QStringLiteral("encodingType")); }
void WdQRCode::setTextContent(const OptionalText &v) { setAndNotify(m_textContent, v, QStringLiteral("textContent")); }
void WdQRCode::setPhoneContent(const OptionalText &v) { setAndNotify(m_phoneContent, v, QStringLiteral("phoneContent")); }
void WdQRCode::setEmailAddress(const OptionalText &v) { setAndNotify(m_emailAddress, v, QStringLiteral("emailAddress")); }
void WdQRCode::setEmailTitle(const OptionalText &v) { setAndNotify(m_emailTitle, v, QStringLiteral("emailTitle")); }
void WdQRCode::setEmailMessage(const OptionalText &v) { setAndNotify(m_emailMessage, v, QStringLiteral("emailMessage")); }
void WdQRCode::setMsgPhone(const OptionalText &v) { setAndNotify(m_msgPhone, v, QStringLiteral("msgPhone")); }
void WdQRCode::setMsgTextContent(const OptionalText &v) { setAndNotify(m_msgTextContent, v, QStringLiteral("msgTextContent")); }
void WdQRCode::setVcardName(const OptionalText &v) { setAndNotify(m_VcardName, v, QStringLiteral("VcardName")); }
void WdQRCode::setVcardLastName(const OptionalText &v) { setAndNotify(m_VcardLastName, v, QStringLiteral("VcardLastName")); }
void WdQRCode::setVcardCompany(const OptionalText &v) { setAndNotify(m_VcardCompany, v, QStringLiteral("VcardCompany")); }
void WdQRCode::setVcardTitle(const OptionalText &v) { setAndNotify(m_VcardTitle, v, QStringLiteral("VcardTitle")); }
void WdQRCode::setVcardPhone(const OptionalText &v) { setAndNotify(m_VcardPhone, v, QStringLiteral("VcardPhone")); }
void WdQRCode::setVcardAddress(const OptionalText &v) { setAndNotify(m_VcardAddress, v, QStringLiteral("VcardAddress")); }
void WdQRCode::setVcardEmail(const OptionalText &v) { setAndNotify(m_VcardEmail, v, QStringLiteral("VcardEmail")); }
void WdQRCode::setVcardWeb(const OptionalText &v) { setAndNotify(m_VcardWeb, v, QStringLiteral("VcardWeb")); }
void WdQRCode::setWebContent(const OptionalText &v) { setAndNotify(m_webContent, v, QStringLiteral("webContent")); }

QString WdQRCode::drawContent() const
{
    using QRCodePayload::escapeMecard;
    using QRCodePayload::escapeVcard;
    // Worked cases: type 1 with phone "555" gives "TEL:555"; type 3 with phone "555" and text "hi"
    // gives "SMSTO:555:hi"; a type above 9, or a negative one, gives an empty text.
    switch (m_qrCodeType) {
    case 0:
        return str(m_textContent);
    case 1:
        return QStringLiteral("TEL:") + str(m_phoneContent);
    case 2:
        // Separators inside a field are escaped, so a ";" in the subject
        // cannot end it early on the scanner's side.
        return QStringLiteral("MATMSG:TO:%1;SUB:%2;BODY:%3;;")
            .arg(escapeMecard(str(m_emailAddress)), escapeMecard(str(m_emailTitle)),
                 escapeMecard(str(m_emailMessage)));
    case 3:
        return QStringLiteral("SMSTO:%1:%2").arg(str(m_msgPhone), str(m_msgTextContent));
    // Ten lines joined by CR LF. Each value goes through escapeVcard, just as the mail fields go
    // through escapeMecard. An empty field still leaves its line, such as "TITLE:".
    case 4: {
        const QStringList lines{
            QStringLiteral("BEGIN:VCARD"),
            QStringLiteral("Version:4.0"),
            QStringLiteral("N:%1;%2;;;").arg(escapeVcard(str(m_VcardName)), escapeVcard(str(m_VcardLastName))),
            QStringLiteral("ORG:%1;").arg(escapeVcard(str(m_VcardCompany))),
            QStringLiteral("TITLE:") + escapeVcard(str(m_VcardTitle)),
            QStringLiteral("TEL:") + escapeVcard(str(m_VcardPhone)),
            QStringLiteral("ADR:") + escapeVcard(str(m_VcardAddress)),
            QStringLiteral("EMAIL:") + escapeVcard(str(m_VcardEmail)),
            QStringLiteral("URL:") + escapeVcard(str(m_VcardWeb)),
            QStringLiteral("END:VCARD"),
        };
        return lines.join(QLatin1String("\r\n"));
    }
    case 5:
        return str(m_webContent);
    case 6:
        return getTimeValue();
    case 7:
        return getDateValue();
    case 8:
        return str(m_fixeData);
    case 9:
        return str(m_serialNumber);
    default:
        return {};
    }
}

QString WdQRCode::getTimeValue() const
{
    // Short style means the format splits into exactly two parts at ':'. For example, "HH:mm"
    // gives 2 parts and is short, while "HH:mm:ss" gives 3. An absent format is the long style. If
    // timeText gives nothing, the result is empty.
    const bool shortStyle = m_timeFormat && m_timeFormat->split(QLatin1Char(':')).size() == 2;
    return QRCodePayload::timeText(m_hourOffset, m_minuteOffset, m_secondOffset, shortStyle,
                                   MenuHelper::shared().appLanguage())
        .value_or(QString());
}

QString WdQRCode::getDateValue() const
{
    // WdTimeCalendar turns the date offset into a day; an absent date format is passed as an empty
    // text.
    return QRCodePayload::dateText(WdTimeCalendar::dayMoment(m_dateOffset), str(m_dateFormat),
                                   MenuHelper::shared().appLanguage());
}

void WdQRCode::resetRect()
{
    WdContentObject::resetRect();
    // The base resets first, then a 40 x 40 mm square replaces its rect.
    const WdRectPtr r = CodeElementGeometry::initialRect(*this, 40, 40);
    setRect(r);
    setTranRect(r);
}

std::shared_ptr<WdQRCode> WdQRCode::copy() const
{
    auto c = std::make_shared<WdQRCode>();
    // Placement comes first. Then, when the source has a rect, the rect is replaced by
    // CodeElementGeometry's copy of it; without a source rect, the copy keeps whatever
    // copyPlacementTo and the constructor left.
    copyPlacementTo(*c);
    if (rect()) {
        const WdRectPtr r = CodeElementGeometry::copyRect(*rect());
        c->setRect(r);
        c->setTranRect(r);
    }
    // Content and content type are copied along with the payload fields, so the copy encodes the
    // same text.
    c->setContent(content());
    c->setContentType(contentType());
    c->setQrCodeType(m_qrCodeType);
    c->setEncodingType(m_encodingType);
    // Both tables are walked through their member pointers, so a field added to a table is copied,
    // written and read with no further code.
    for (const TextField &f : kTextFields)
        (c.get()->*f.set)((this->*f.get)());
    for (const TextField &f : kOtherTextFields)
        (c.get()->*f.set)((this->*f.get)());
    c->setSelectedDataIndexs(selectedDataIndexs());
    c->setTextDataFormat(textDataFormat());
    c->setDateOffset(m_dateOffset);
    c->setHourOffset(m_hourOffset);
    c->setMinuteOffset(m_minuteOffset);
    c->setSecondOffset(m_secondOffset);
    // Keeps the group ID of the first source along a chain of copies. A copied to B gives B the ID
    // of A; copying B to C passes on that same ID rather than B's.
    c->setOldCopyGroupID(oldCopyGroupID() ? oldCopyGroupID() : groupID());
    return c;
}

std::shared_ptr<Records::Record> WdQRCode::info() const
{
    auto r = std::make_shared<Records::Qrcode>();
    r->lockMovement = Records::lockFlag(isLocked());
    // Without a rect, the box is a default-constructed one.
    const WdRect box = rect() ? *rect() : WdRect();
    r->x = Records::dec3(box.x());
    r->y = Records::dec3(box.y());
    r->width = Records::dec3(box.width());
    r->height = Records::dec3(box.height());
    r->qrCodeType = m_qrCodeType;
    r->encodingType = m_encodingType;
    // Each record member is set from its getter, absent texts included.
    for (const TextField &f : kTextFields)
        (*r).*f.record = (this->*f.get)();
    for (const TextField &f : kOtherTextFields)
        (*r).*f.record = (this->*f.get)();
    // The data binding (selected indexes and text format) goes into the record next to the
    // payload.
    r->selectedDataIndexs = selectedDataIndexs();
    r->textDataFormat = textDataFormat();
    r->groupID = groupID();
    r->dateOffset = m_dateOffset;
    r->hourOffset = m_hourOffset;
    r->minuteOffset = m_minuteOffset;
    r->secondOffset = m_secondOffset;
    return r;
}

std::shared_ptr<WdQRCode> WdQRCode::initWithElement(const DzXMLElement &element, bool isWindowsLabel,
                                                    const QString &version)
{
    auto q = std::make_shared<WdQRCode>(BaseInit{});
    // The file's platform and version are stored on the element before reading; the other overload
    // leaves them at their defaults.
    q->m_isWindowsLabel = isWindowsLabel;
    q->m_version = version;
    q->readElement(element);
    return q;
}

std::shared_ptr<WdQRCode> WdQRCode::initWithElement(const DzXMLElement &element)
{
    auto q = std::make_shared<WdQRCode>(BaseInit{});
    q->readElement(element);
    return q;
}

void WdQRCode::readElement(const DzXMLElement &element)
{
    double x = 0, y = 0, w = 0, h = 0;
    for (const DzXMLElement::Ptr &child : element.children()) {
        if (!child)
            continue;
        const QString &name = child->name();
        const OptionalText &text = child->text();
        // A name matched in the first table skips the second; there, an absent text is stored as
        // empty at once.
        bool done = false;
        for (const TextField &f : kTextFields) {
            if (name == QLatin1String(f.name)) {
                (this->*f.set)(text.value_or(QString()));
                done = true;
                break;
            }
        }
        // The second table keeps the text as read, absent included; the end of readElement fills
        // in any that stay absent.
        for (const TextField &f : kOtherTextFields) {
            if (!done && name == QLatin1String(f.name)) {
                (this->*f.set)(text);
                done = true;
            }
        }
        if (done)
            continue;
        // The remaining names are checked one by one; an unknown name is ignored.
        if (name == u"lockMovement")
            setIsLocked(Records::flagOf(text));
        else if (name == u"orientation")
            setOrientation(float(Records::intOf(text)));
        else if (name == u"x")
            x = Records::doubleOf(text);
        else if (name == u"y")
            y = Records::doubleOf(text);
        else if (name == u"width")
            w = Records::doubleOf(text);
        else if (name == u"height")
            h = Records::doubleOf(text);
        else if (name == u"content") {
            // The read content is also kept as the old content, so the two start equal.
            setContent(text);
            setOldContent(text);
        } else if (name == u"qrCodeType")
            setQrCodeType(Records::integerOf(text));
        else if (name == u"encodingType")
            setEncodingType(Records::integerOf(text));
        else if (name == u"isTemplate")
            setIsTemplate(Records::flagOf(text));
        else if (name == u"textDataFormat")
            setTextDataFormat(text);
        else if (name == u"selectedDataIndexs")
            setSelectedDataIndexs(text);
        else if (name == u"groupID" || name == u"id")
            setGroupID(text);
        else if (name == u"dateOffset")
            setDateOffset(Records::integerOf(text));
        else if (name == u"hourOffset")
            setHourOffset(Records::intOf(text));
        else if (name == u"minuteOffset")
            setMinuteOffset(Records::intOf(text));
        else if (name == u"secondOffset")
            setSecondOffset(Records::intOf(text));
    }
    // An element with no children stays uncreated and gets no rect. Otherwise a zero width or
    // height falls back to 10 mm; for example, width 0 and height 25 give a 10 x 25 box.
    if (!element.children().isEmpty()) {
        setIsCreated(true);
        const WdRectPtr r = WdRect::rectWithX(x, y, w == 0 ? 10.0 : w, h == 0 ? 10.0 : h);
        setRect(r);
        setTranRect(r);
    }
    // Absent fields in both tables end as empty text, so no text field is absent after reading; a
    // field the file gave is left as read.
    for (const TextField &f : kTextFields) {
        if (!(this->*f.get)())
            (this->*f.set)(QString());
    }
    for (const TextField &f : kOtherTextFields) {
        if (!(this->*f.get)())
            (this->*f.set)(QString());
    }
    // An absent or empty group ID gets a newly made one.
    if (!groupID() || groupID()->isEmpty())
        setGroupID(WdRectObject::makeGroupID());
}

void WdQRCode::initClassTypeAndAddObserver()
{
    WdContentObject::initClassTypeAndAddObserver();
    // The QRCode bit is added to whatever class bits the base set.
    setClassType(classType() | ClassType::QRCode);
    // The key set is built once and shared by every QR code element.
    static const QSet<QString> keys = ObservedKeys::joined(ObservedKeys::content(), observedKeys());
    addObserversForKeyPaths(keys);
}
