/*
 * Posts and reads the clip-bounds change notice, whose rectangle travels in the user info under
 * the rect key.
 */
#include "pdfimport/CropNotices.h"

#include "platform/NotificationCenter.h"

namespace CropNotices {

void postClipBounds(const QRectF &rect)
{
    NotificationCenter::shared().post(QString::fromLatin1(kClipBoundsChange), nullptr,
                                      {{QString::fromLatin1(kRectKey), rect}});
}

std::optional<QRectF> clipBounds(const Notification &notification)
{
    const QVariant v = notification.userInfo.value(QString::fromLatin1(kRectKey));
    // A missing value, or one that is not a QRectF, gives nothing.
    if (v.typeId() != QMetaType::QRectF)
        return std::nullopt;
    return v.toRectF();
}

} // namespace CropNotices
