/*
 * Fills in the 2D code settings and sends every write through WdObject's setAndNotify, passing the
 * member, the new value and the property name spelled exactly as its Q_PROPERTY. This keeps writes
 * through the typed setters and writes by name in step. The constructor calls the same setters
 * instead of assigning members, so first values take the same path as later edits. The offsets,
 * both type codes and the date/time fields are not touched by the constructor, so they keep the
 * defaults in SLQRCode.h.
 */
#include "document/settings/SLQRCode.h"

SLQRCode::SLQRCode()
{
    // The date and time patterns stay unset until the date/time format
    // lists have chosen an entry.
    const QString sample = QStringLiteral("123");
    // Four content fields get the sample "123": textContent, phoneContent, msgTextContent and
    // VcardPhone. Each of the other content fields receives QString(). That leaves each optional
    // engaged but holding a null string, which is a different state from std::nullopt.
    setTextContent(sample);
    setFixeData(QString());
    setSerialNumber(QString());
    setPhoneContent(sample);
    setEmailAddress(QString());
    setEmailTitle(QString());
    setEmailMessage(QString());
    setMsgPhone(QString());
    setMsgTextContent(sample);
    setVcardName(QString());
    setVcardLastName(QString());
    setVcardCompany(QString());
    setVcardTitle(QString());
    setVcardPhone(sample);
    setVcardAddress(QString());
    setVcardEmail(QString());
    setVcardWeb(QString());
    setWebContent(QString());
}

// Defaulted. The members are destroyed in reverse declaration order, and then WdObject's
// destructor runs.
SLQRCode::~SLQRCode() = default;

// The parameter types match the Q_PROPERTY types: qint64 for dateOffset and int for the hour,
// minute and second offsets. This lets the meta-object write each one by name without a type
// mismatch.
void SLQRCode::setDateOffset(qint64 v) { setAndNotify(m_dateOffset, v, QStringLiteral("dateOffset")); }
void SLQRCode::setHourOffset(int v) { setAndNotify(m_hourOffset, v, QStringLiteral("hourOffset")); }
void SLQRCode::setMinuteOffset(int v) { setAndNotify(m_minuteOffset, v, QStringLiteral("minuteOffset")); }
void SLQRCode::setSecondOffset(int v) { setAndNotify(m_secondOffset, v, QStringLiteral("secondOffset")); }
// Passing std::nullopt returns the pattern to unset. Passing QString() stores an engaged null
// string instead, which reads differently to any code that tests has_value().
void SLQRCode::setTimeFormat(const std::optional<QString> &v) { setAndNotify(m_timeFormat, v, QStringLiteral("timeFormat")); }
void SLQRCode::setDateFormat(const std::optional<QString> &v) { setAndNotify(m_dateFormat, v, QStringLiteral("dateFormat")); }
// The constructor writes neither qrCodeType nor encodingType, so a fresh object reports 0 for both
// until these setters run.
void SLQRCode::setQrCodeType(qint64 v) { setAndNotify(m_qrCodeType, v, QStringLiteral("qrCodeType")); }
void SLQRCode::setEncodingType(qint64 v) { setAndNotify(m_encodingType, v, QStringLiteral("encodingType")); }
void SLQRCode::setTextContent(const std::optional<QString> &v) { setAndNotify(m_textContent, v, QStringLiteral("textContent")); }
void SLQRCode::setFixeData(const std::optional<QString> &v) { setAndNotify(m_fixeData, v, QStringLiteral("fixeData")); }
void SLQRCode::setSerialNumber(const std::optional<QString> &v) { setAndNotify(m_serialNumber, v, QStringLiteral("serialNumber")); }
void SLQRCode::setPhoneContent(const std::optional<QString> &v) { setAndNotify(m_phoneContent, v, QStringLiteral("phoneContent")); }
void SLQRCode::setEmailAddress(const std::optional<QString> &v) { setAndNotify(m_emailAddress, v, QStringLiteral("emailAddress")); }
void SLQRCode::setEmailTitle(const std::optional<QString> &v) { setAndNotify(m_emailTitle, v, QStringLiteral("emailTitle")); }
void SLQRCode::setEmailMessage(const std::optional<QString> &v) { setAndNotify(m_emailMessage, v, QStringLiteral("emailMessage")); }
void SLQRCode::setMsgPhone(const std::optional<QString> &v) { setAndNotify(m_msgPhone, v, QStringLiteral("msgPhone")); }
void SLQRCode::setMsgTextContent(const std::optional<QString> &v) { setAndNotify(m_msgTextContent, v, QStringLiteral("msgTextContent")); }
void SLQRCode::setVcardName(const std::optional<QString> &v) { setAndNotify(m_VcardName, v, QStringLiteral("VcardName")); }
void SLQRCode::setVcardLastName(const std::optional<QString> &v) { setAndNotify(m_VcardLastName, v, QStringLiteral("VcardLastName")); }
void SLQRCode::setVcardCompany(const std::optional<QString> &v) { setAndNotify(m_VcardCompany, v, QStringLiteral("VcardCompany")); }
void SLQRCode::setVcardTitle(const std::optional<QString> &v) { setAndNotify(m_VcardTitle, v, QStringLiteral("VcardTitle")); }
void SLQRCode::setVcardPhone(const std::optional<QString> &v) { setAndNotify(m_VcardPhone, v, QStringLiteral("VcardPhone")); }
void SLQRCode::setVcardAddress(const std::optional<QString> &v) { setAndNotify(m_VcardAddress, v, QStringLiteral("VcardAddress")); }
void SLQRCode::setVcardEmail(const std::optional<QString> &v) { setAndNotify(m_VcardEmail, v, QStringLiteral("VcardEmail")); }
void SLQRCode::setVcardWeb(const std::optional<QString> &v) { setAndNotify(m_VcardWeb, v, QStringLiteral("VcardWeb")); }
void SLQRCode::setWebContent(const std::optional<QString> &v) { setAndNotify(m_webContent, v, QStringLiteral("webContent")); }
// The constructor does not set textDataFormat or selectedDataIndexs, so both stay std::nullopt
// until these setters are called.
void SLQRCode::setTextDataFormat(const std::optional<QString> &v) { setAndNotify(m_textDataFormat, v, QStringLiteral("textDataFormat")); }
void SLQRCode::setSelectedDataIndexs(const std::optional<QString> &v) { setAndNotify(m_selectedDataIndexs, v, QStringLiteral("selectedDataIndexs")); }
