/*
 * Declares the code element record; each member stands for one child element of it in the file.
 */
#pragma once

#include "document/file/Record.h"

namespace Records {

// A two-dimensional code element (no `content` and no `orientation`).
class Qrcode final : public Record {
public:
    // 64-bit while the hour, minute and second offsets are 32-bit. The field table records each
    // member's kind from its type, and the writer prints both kinds as plain decimals.
    qint64 dateOffset = 0;
    qint32 hourOffset = 0;
    qint32 minuteOffset = 0;
    qint32 secondOffset = 0;
    OptText fixeData;
    OptText serialNumber;
    OptText timeFormat;
    OptText dateFormat;
    OptText textContent;
    OptText phoneContent;
    OptText emailAddress;
    OptText emailTitle;
    OptText emailMessage;
    OptText msgPhone;
    OptText msgTextContent;
    OptText VcardName;
    OptText VcardLastName;
    OptText VcardCompany;
    OptText VcardTitle;
    OptText VcardPhone;
    OptText VcardAddress;
    OptText VcardEmail;
    OptText VcardWeb;
    OptText webContent;
    OptText height;
    OptText width;
    OptText y;
    OptText x;
    // Kept as text, so it is written only when set, unlike the integer members below, which are
    // always written.
    OptText lockMovement;
    qint64 qrCodeType = 0;
    qint64 encodingType = 0;
    OptText textDataFormat;
    OptText selectedDataIndexs;
    OptText groupID;

    const char *recordName() const override { return "Qrcode"; }
    std::vector<Field> fields() override;
};

} // namespace Records
