#pragma once

#include "panels/PropertyPanelFrame.h"

#include <functional>
#include <memory>

class SLQRCode;
class WdLabel;
class QrEncodingTypeCell;
class QrCodeTitleCell;
class QrContentCell;
class QrCodeTextCell;
class QrCodePhoneCell;
class QrCodeEmailCell;
class QrCodeMessageCell;
class QrCodevCARDCell;
class QrCodeWebCell;
class QrcodeFixDataCell;
class QrCodeSerialNumberCell;
class QrcodeDateFormatCell;
class QrcodeTimeFormatCell;

// The inspector panel of 2D codes (panel type 5): the symbology row, the
// content-kind row and, while that row is open, the content row of the
// kind. Every change becomes an edit of the selected 2D codes and the same
// change of the panel's settings for the next code, which Add hands to the
// page. Data-column, text-format, date and time notices reach it only while
// its document is the one being edited (date and time: and it is shown).
class SLQrCodePropertyVC : public PropertyPanelFrame {
    Q_OBJECT
public:
    static constexpr qint64 kPanelType = 5;
    static constexpr double kHeaderRowHeight = 67.5;
    static constexpr double kFoldedHeaderRowHeight = 27;
    static constexpr double kContentHeight = 270;
    static constexpr double kVcardHeight = 750;

    explicit SLQrCodePropertyVC(QWidget *parent = nullptr);
    ~SLQrCodePropertyVC() override;

    void setAddQrCodeCallBack(std::function<void(SLQRCode &)> block) { m_addQrCodeCallBack = std::move(block); }

    SLQRCode &defaultQRCode() { return *m_defaultQRCode; }
    bool checkIsQrCodeContent() const { return checkIsContent(); }
    qint64 encodingType() const { return m_encodingType; }
    qint64 qrCodeType() const { return m_qrCodeType; }

    // Removes the data binding of the selected 2D codes.
    void resetExcelQRCode();

    QrEncodingTypeCell *encodingCell() const { return m_encodingCell; }
    QrCodeTitleCell *titleCell() const { return m_titleCell; }
    // The row cell of a content kind (0 to 9).
    QWidget *contentCell(qint64 kind) const;
    // The cell the content row shows now; null for a kind of another symbology.
    QWidget *shownContentCell() const;
    QrCodeTextCell *textCell() const { return m_textCell; }
    QrCodePhoneCell *phoneCell() const { return m_phoneCell; }
    QrCodeEmailCell *emailCell() const { return m_emailCell; }
    QrCodeMessageCell *messageCell() const { return m_messageCell; }
    QrCodevCARDCell *vcardCell() const { return m_vcardCell; }
    QrCodeWebCell *webCell() const { return m_webCell; }
    QrcodeFixDataCell *fixDataCell() const { return m_fixDataCell; }
    QrCodeSerialNumberCell *serialNumberCell() const { return m_serialNumberCell; }
    QrcodeDateFormatCell *dateCell() const { return m_dateCell; }
    QrcodeTimeFormatCell *timeCell() const { return m_timeCell; }

protected:
    WdObject &defaultSettings() override;
    void fillFromLabel(WdLabel &label) override;
    void fillFromDefaults() override;
    void addAction() override;

private:
    void installBlocks();
    void observeNotices();
    void symbologyChanged(qint64 encodingType);
    void kindChanged(qint64 kind);
    void updateContentRow();
    void fillRows(const WdObject &code);
    // Cuts the stored fixed data and serial numbers to a symbology's limits.
    void cutStoredContent(qint64 encodingType);
    // Date or time content without a pattern takes the one its row shows,
    // on the selected codes and the settings, and the row shows the code.
    void holdShownPattern(qint64 kind);

    std::unique_ptr<SLQRCode> m_defaultQRCode;
    std::function<void(SLQRCode &)> m_addQrCodeCallBack;
    qint64 m_encodingType = 0;
    qint64 m_qrCodeType = 0;
    QrEncodingTypeCell *m_encodingCell = nullptr;
    QrCodeTitleCell *m_titleCell = nullptr;
    QrCodeTextCell *m_textCell = nullptr;
    QrCodePhoneCell *m_phoneCell = nullptr;
    QrCodeEmailCell *m_emailCell = nullptr;
    QrCodeMessageCell *m_messageCell = nullptr;
    QrCodevCARDCell *m_vcardCell = nullptr;
    QrCodeWebCell *m_webCell = nullptr;
    QrcodeFixDataCell *m_fixDataCell = nullptr;
    QrCodeSerialNumberCell *m_serialNumberCell = nullptr;
    QrcodeDateFormatCell *m_dateCell = nullptr;
    QrcodeTimeFormatCell *m_timeCell = nullptr;
};
