#pragma once

#include "document/WdContentObject.h"

#include <memory>
#include <optional>

class DzXMLElement;

// The two-dimensional code element: a payload built from one of ten content
// kinds (`qrCodeType`: 0 text, 1 telephone, 2 e-mail, 3 text message,
// 4 contact card, 5 web address, 6 time, 7 date, 8 fixed data, 9 serial
// number), encoded in one of four symbologies (`encodingType`: 0 QR Code,
// 1 Han Xin, 2 PDF417, 3 Data Matrix). Each kind keeps its own fields.
//
// Observed keys: every content field, the offsets and formats, fixed data,
// serial number and "encodingType" ("qrCodeType" is not observed).
class WdQRCode : public WdContentObject {
    Q_OBJECT
    Q_PROPERTY(qint64 dateOffset READ dateOffset WRITE setDateOffset)
    Q_PROPERTY(int hourOffset READ hourOffset WRITE setHourOffset)
    Q_PROPERTY(int minuteOffset READ minuteOffset WRITE setMinuteOffset)
    Q_PROPERTY(int secondOffset READ secondOffset WRITE setSecondOffset)
    Q_PROPERTY(std::optional<QString> timeFormat READ timeFormat WRITE setTimeFormat)
    Q_PROPERTY(std::optional<QString> dateFormat READ dateFormat WRITE setDateFormat)
    Q_PROPERTY(std::optional<QString> fixeData READ fixeData WRITE setFixeData)
    Q_PROPERTY(std::optional<QString> serialNumber READ serialNumber WRITE setSerialNumber)
    Q_PROPERTY(double minCodeHeight READ minCodeHeight WRITE setMinCodeHeight)
    Q_PROPERTY(double minCodeWidth READ minCodeWidth WRITE setMinCodeWidth)
    Q_PROPERTY(qint64 qrCodeType READ qrCodeType WRITE setQrCodeType)
    Q_PROPERTY(qint64 encodingType READ encodingType WRITE setEncodingType)
    Q_PROPERTY(std::optional<QString> textContent READ textContent WRITE setTextContent)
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
public:
    // Selects the plain base defaults instead of a new code's (readers).
    struct BaseInit {};

    // A new code: text kind, QR Code, content "123", offsets from the
    // preferences' default date.
    explicit WdQRCode(QObject *parent = nullptr);
    explicit WdQRCode(BaseInit, QObject *parent = nullptr);
    ~WdQRCode() override;

    // Seconds since 1970 (64-bit in memory, so dates after 2038 work).
    qint64 dateOffset() const { return m_dateOffset; }
    void setDateOffset(qint64 v);
    int hourOffset() const { return m_hourOffset; }
    void setHourOffset(int v);
    int minuteOffset() const { return m_minuteOffset; }
    void setMinuteOffset(int v);
    int secondOffset() const { return m_secondOffset; }
    void setSecondOffset(int v);
    const std::optional<QString> &timeFormat() const { return m_timeFormat; }
    void setTimeFormat(const std::optional<QString> &v);
    const std::optional<QString> &dateFormat() const { return m_dateFormat; }
    void setDateFormat(const std::optional<QString> &v);
    const std::optional<QString> &fixeData() const { return m_fixeData; }
    void setFixeData(const std::optional<QString> &v);
    const std::optional<QString> &serialNumber() const { return m_serialNumber; }
    void setSerialNumber(const std::optional<QString> &v);
    double minCodeHeight() const { return m_minCodeHeight; }
    void setMinCodeHeight(double v);
    double minCodeWidth() const { return m_minCodeWidth; }
    void setMinCodeWidth(double v);
    qint64 qrCodeType() const { return m_qrCodeType; }
    void setQrCodeType(qint64 v);
    qint64 encodingType() const { return m_encodingType; }
    void setEncodingType(qint64 v);
    const std::optional<QString> &textContent() const { return m_textContent; }
    void setTextContent(const std::optional<QString> &v);
    const std::optional<QString> &phoneContent() const { return m_phoneContent; }
    void setPhoneContent(const std::optional<QString> &v);
    const std::optional<QString> &emailAddress() const { return m_emailAddress; }
    void setEmailAddress(const std::optional<QString> &v);
    const std::optional<QString> &emailTitle() const { return m_emailTitle; }
    void setEmailTitle(const std::optional<QString> &v);
    const std::optional<QString> &emailMessage() const { return m_emailMessage; }
    void setEmailMessage(const std::optional<QString> &v);
    const std::optional<QString> &msgPhone() const { return m_msgPhone; }
    void setMsgPhone(const std::optional<QString> &v);
    const std::optional<QString> &msgTextContent() const { return m_msgTextContent; }
    void setMsgTextContent(const std::optional<QString> &v);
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
    const std::optional<QString> &webContent() const { return m_webContent; }
    void setWebContent(const std::optional<QString> &v);

    // The payload to encode; empty when the kind gives none (the renderer
    // then shows its placeholder picture).
    QString drawContent() const override;
    // Payloads of the time and date kinds.
    QString getTimeValue() const;
    QString getDateValue() const;
    // 2D codes have no minimum code size.
    void changeMinWidthAndHeight() {}

    double minWidth() const override { return 2.0; }
    double minHeight() const override { return 2.0; }
    // A 40 x 40 mm square at the printable origin, smaller on small labels.
    void resetRect() override;

    // A copy 1 mm right and down (where it stays printable), without groupID.
    std::shared_ptr<WdQRCode> copy() const;

    // The "Qrcode" record of the element.
    std::shared_ptr<Records::Record> info() const override;
    // Reads a "Qrcode" element of a label file into a new element.
    static std::shared_ptr<WdQRCode> initWithElement(const DzXMLElement &element, bool isWindowsLabel,
                                                     const QString &version);
    static std::shared_ptr<WdQRCode> initWithElement(const DzXMLElement &element);

    void initClassTypeAndAddObserver() override;

    // The keys whose change redraws the code.
    static const QStringList &observedKeys();

private:
    void readElement(const DzXMLElement &element);

    qint64 m_dateOffset = 0;
    int m_hourOffset = 0;
    int m_minuteOffset = 0;
    int m_secondOffset = 0;
    std::optional<QString> m_timeFormat;
    std::optional<QString> m_dateFormat;
    std::optional<QString> m_fixeData;
    std::optional<QString> m_serialNumber;
    double m_minCodeHeight = 0;
    double m_minCodeWidth = 0;
    qint64 m_qrCodeType = 0;
    qint64 m_encodingType = 0;
    std::optional<QString> m_textContent;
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

    bool m_isWindowsLabel = false;
    QString m_version;
};

using WdQRCodePtr = std::shared_ptr<WdQRCode>;
