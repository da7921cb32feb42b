/*
 * Declares the 2D code settings as a WdObject whose fields are all Q_PROPERTYs. Each has an inline
 * getter and a setter defined in SLQRCode.cpp, so a value can be read or written through the typed
 * accessors or by property name through Qt's meta-object system. Text fields are
 * std::optional<QString>, so callers can tell "never set" (std::nullopt) from an engaged string.
 * Numbers are qint64 or int and start at 0. Getters return the optionals by const reference, so
 * the reference names the member itself.
 */
#pragma once
#include "document/WdObject.h"

#include <optional>

// The 2D code panel's settings for new 2D codes: content kind, symbology,
// the content fields of each kind and the date/time offsets and patterns.
class SLQRCode : public WdObject {
    Q_OBJECT
    Q_PROPERTY(qint64 dateOffset READ dateOffset WRITE setDateOffset)
    Q_PROPERTY(int hourOffset READ hourOffset WRITE setHourOffset)
    Q_PROPERTY(int minuteOffset READ minuteOffset WRITE setMinuteOffset)
    Q_PROPERTY(int secondOffset READ secondOffset WRITE setSecondOffset)
    Q_PROPERTY(std::optional<QString> timeFormat READ timeFormat WRITE setTimeFormat)
    Q_PROPERTY(std::optional<QString> dateFormat READ dateFormat WRITE setDateFormat)
    Q_PROPERTY(qint64 qrCodeType READ qrCodeType WRITE setQrCodeType)
    Q_PROPERTY(qint64 encodingType READ encodingType WRITE setEncodingType)
    Q_PROPERTY(std::optional<QString> textContent READ textContent WRITE setTextContent)
    Q_PROPERTY(std::optional<QString> fixeData READ fixeData WRITE setFixeData)
    Q_PROPERTY(std::optional<QString> serialNumber READ serialNumber WRITE setSerialNumber)
    Q_PROPERTY(std::optional<QString> phoneContent READ phoneContent WRITE setPhoneContent)
    Q_PROPERTY(std::optional<QString> emailAddress READ emailAddress WRITE setEmailAddress)
    Q_PROPERTY(std::optional<QString> emailTitle READ emailTitle WRITE setEmailTitle)
    Q_PROPERTY(std::optional<QString> emailMessage READ emailMessage WRITE setEmailMessage)
    Q_PROPERTY(std::optional<QString> msgPhone READ msgPhone WRITE setMsgPhone)
    Q_PROPERTY(std::optional<QString> msgTextContent READ msgTextContent WRITE setMsgTextContent)
    Q_PROPERTY(std::optional<QString> VcardName READ VcardName WRITE setVcardName)
    Q_PROPERTY(std::optional<QString> VcardLastName READ VcardLastName WRITE setVcardLastName)
    Q_PROPERTY(std::optional<QString> VcardCompany READ VcardCompany WRITE setVcardCompany)
    Q_PROPERTY(std::optional<QString> VcardTitle READ VcardTitle WRITE setVcardTitle)
    Q_PROPERTY(std::optional<QString> VcardPhone READ VcardPhone WRITE setVcardPhone)
    Q_PROPERTY(std::optional<QString> VcardAddress READ VcardAddress WRITE setVcardAddress)
    Q_PROPERTY(std::optional<QString> VcardEmail READ VcardEmail WRITE setVcardEmail)
    Q_PROPERTY(std::optional<QString> VcardWeb READ VcardWeb WRITE setVcardWeb)
    Q_PROPERTY(std::optional<QString> webContent READ webContent WRITE setWebContent)
    Q_PROPERTY(std::optional<QString> textDataFormat READ textDataFormat WRITE setTextDataFormat)
    Q_PROPERTY(std::optional<QString> selectedDataIndexs READ selectedDataIndexs WRITE setSelectedDataIndexs)
public:
    // Text kind, QR Code, sample "123" contents.
    SLQRCode();
    // Overrides WdObject's virtual destructor and is defaulted in SLQRCode.cpp.
    ~SLQRCode() override;

    // Seconds (64-bit, as the element keeps it).
    qint64 dateOffset() const { return m_dateOffset; }
    // Unlike the three offsets below, this one accepts the full qint64 range.
    void setDateOffset(qint64 v);
    // The hour, minute and second offsets are int. Each starts at 0, and the constructor leaves
    // all three there.
    int hourOffset() const { return m_hourOffset; }
    void setHourOffset(int v);
    int minuteOffset() const { return m_minuteOffset; }
    void setMinuteOffset(int v);
    int secondOffset() const { return m_secondOffset; }
    void setSecondOffset(int v);
    // Test has_value() before calling value(). On a fresh object the optional is empty, and
    // std::optional::value() throws std::bad_optional_access when empty. The same holds for
    // dateFormat.
    const std::optional<QString> &timeFormat() const { return m_timeFormat; }
    void setTimeFormat(const std::optional<QString> &v);
    const std::optional<QString> &dateFormat() const { return m_dateFormat; }
    void setDateFormat(const std::optional<QString> &v);
    qint64 qrCodeType() const { return m_qrCodeType; }
    void setQrCodeType(qint64 v);
    qint64 encodingType() const { return m_encodingType; }
    void setEncodingType(qint64 v);
    // The returned reference points at the member, so it reflects every later setTextContent. It
    // must not outlive the SLQRCode.
    const std::optional<QString> &textContent() const { return m_textContent; }
    void setTextContent(const std::optional<QString> &v);
    // Engaged but null after construction, so has_value() is true even though no text has been
    // entered. The same holds for serialNumber.
    const std::optional<QString> &fixeData() const { return m_fixeData; }
    void setFixeData(const std::optional<QString> &v);
    const std::optional<QString> &serialNumber() const { return m_serialNumber; }
    void setSerialNumber(const std::optional<QString> &v);
    const std::optional<QString> &phoneContent() const { return m_phoneContent; }
    void setPhoneContent(const std::optional<QString> &v);
    // emailAddress, emailTitle and emailMessage all start engaged and null. None of them gets the
    // sample text.
    const std::optional<QString> &emailAddress() const { return m_emailAddress; }
    void setEmailAddress(const std::optional<QString> &v);
    const std::optional<QString> &emailTitle() const { return m_emailTitle; }
    void setEmailTitle(const std::optional<QString> &v);
    const std::optional<QString> &emailMessage() const { return m_emailMessage; }
    void setEmailMessage(const std::optional<QString> &v);
    // msgPhone starts engaged and null, while msgTextContent starts at the sample. A fresh message
    // entry therefore has text but no number.
    const std::optional<QString> &msgPhone() const { return m_msgPhone; }
    void setMsgPhone(const std::optional<QString> &v);
    const std::optional<QString> &msgTextContent() const { return m_msgTextContent; }
    void setMsgTextContent(const std::optional<QString> &v);
    // The eight Vcard fields are separate optionals with one setter each, so callers fill, clear
    // or leave each one on its own. Only VcardPhone starts with the sample.
    const std::optional<QString> &VcardName() const { return m_VcardName; }
    void setVcardName(const std::optional<QString> &v);
    const std::optional<QString> &VcardLastName() const { return m_VcardLastName; }
    void setVcardLastName(const std::optional<QString> &v);
    const std::optional<QString> &VcardCompany() const { return m_VcardCompany; }
    void setVcardCompany(const std::optional<QString> &v);
    const std::optional<QString> &VcardTitle() const { return m_VcardTitle; }
    void setVcardTitle(const std::optional<QString> &v);
    const std::optional<QString> &VcardPhone() const { return m_VcardPhone; }
    void setVcardPhone(const std::optional<QString> &v);
    const std::optional<QString> &VcardAddress() const { return m_VcardAddress; }
    void setVcardAddress(const std::optional<QString> &v);
    const std::optional<QString> &VcardEmail() const { return m_VcardEmail; }
    void setVcardEmail(const std::optional<QString> &v);
    const std::optional<QString> &VcardWeb() const { return m_VcardWeb; }
    void setVcardWeb(const std::optional<QString> &v);
    // Engaged and null after construction, like fixeData.
    const std::optional<QString> &webContent() const { return m_webContent; }
    void setWebContent(const std::optional<QString> &v);
    // The constructor never writes this field, so it stays std::nullopt, as does
    // selectedDataIndexs below.
    const std::optional<QString> &textDataFormat() const { return m_textDataFormat; }
    void setTextDataFormat(const std::optional<QString> &v);
    const std::optional<QString> &selectedDataIndexs() const { return m_selectedDataIndexs; }
    void setSelectedDataIndexs(const std::optional<QString> &v);

private:
    // These defaults apply before the constructor body runs. The body then overwrites the eighteen
    // content strings and leaves the four offsets, both type codes, timeFormat, dateFormat,
    // textDataFormat and selectedDataIndexs at these values.
    qint64 m_dateOffset = 0;
    int m_hourOffset = 0;
    int m_minuteOffset = 0;
    int m_secondOffset = 0;
    std::optional<QString> m_timeFormat;
    std::optional<QString> m_dateFormat;
    qint64 m_qrCodeType = 0;
    qint64 m_encodingType = 0;
    std::optional<QString> m_textContent;
    std::optional<QString> m_fixeData;
    std::optional<QString> m_serialNumber;
    std::optional<QString> m_phoneContent;
    std::optional<QString> m_emailAddress;
    std::optional<QString> m_emailTitle;
    std::optional<QString> m_emailMessage;
    std::optional<QString> m_msgPhone;
    std::optional<QString> m_msgTextContent;
    std::optional<QString> m_VcardName;
    std::optional<QString> m_VcardLastName;
    std::optional<QString> m_VcardCompany;
    std::optional<QString> m_VcardTitle;
    std::optional<QString> m_VcardPhone;
    std::optional<QString> m_VcardAddress;
    std::optional<QString> m_VcardEmail;
    std::optional<QString> m_VcardWeb;
    std::optional<QString> m_webContent;
    std::optional<QString> m_textDataFormat;
    std::optional<QString> m_selectedDataIndexs;
};
