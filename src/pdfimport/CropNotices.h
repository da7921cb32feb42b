#pragma once

#include <QRectF>
#include <QString>

#include <optional>

struct Notification;

// The crop rectangle's report: posted on the shared notification centre with
// the rectangle under the user-info key "rect".
namespace CropNotices {

inline constexpr char kClipBoundsChange[] = "SLPDFClipBoundsChangeNotic";
inline constexpr char kRectKey[] = "rect";

void postClipBounds(const QRectF &rect);
// The reported rectangle; nothing when the notice carries none.
std::optional<QRectF> clipBounds(const Notification &notification);

} // namespace CropNotices
