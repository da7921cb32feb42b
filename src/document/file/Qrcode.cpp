/*
 * Gives the writer the two-dimensional code element's fields. The list order here is the child
 * order of the saved element, so reordering it changes the file. The four offsets and the two type
 * numbers are always written as decimal integers, 0 when unset. The text fields are written only
 * when present.
 */
#include "document/file/Qrcode.h"

namespace Records {

std::vector<Field> Qrcode::fields()
{
    return {
        RECORD_FIELD(dateOffset),
        RECORD_FIELD(hourOffset),
        RECORD_FIELD(minuteOffset),
        RECORD_FIELD(secondOffset),
        RECORD_FIELD(fixeData),
        RECORD_FIELD(serialNumber),
        RECORD_FIELD(timeFormat),
        RECORD_FIELD(dateFormat),
        RECORD_FIELD(textContent),
        RECORD_FIELD(phoneContent),
        RECORD_FIELD(emailAddress),
        RECORD_FIELD(emailTitle),
        RECORD_FIELD(emailMessage),
        RECORD_FIELD(msgPhone),
        RECORD_FIELD(msgTextContent),
        RECORD_FIELD(VcardName),
        RECORD_FIELD(VcardLastName),
        RECORD_FIELD(VcardCompany),
        RECORD_FIELD(VcardTitle),
        RECORD_FIELD(VcardPhone),
        RECORD_FIELD(VcardAddress),
        RECORD_FIELD(VcardEmail),
        RECORD_FIELD(VcardWeb),
        RECORD_FIELD(webContent),
        RECORD_FIELD(height),
        RECORD_FIELD(width),
        RECORD_FIELD(y),
        RECORD_FIELD(x),
        RECORD_FIELD(lockMovement),
        RECORD_FIELD(qrCodeType),
        RECORD_FIELD(encodingType),
        RECORD_FIELD(textDataFormat),
        RECORD_FIELD(selectedDataIndexs),
        RECORD_FIELD(groupID),
    };
}

} // namespace Records
