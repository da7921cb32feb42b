#pragma once

#include <QRectF>
#include <QString>
#include <memory>

class WdLabel;

namespace RecordLabel {

// A w × h mm label with one text bound to column 1 of a table whose rows
// read "<prefix>1", "<prefix>2"...: every record shows in the pixels.
std::unique_ptr<WdLabel> make(int records, double w, double h, const QRectF &textRect, double fontHeight,
                              const QString &prefix, qint64 gapType = 0);

} // namespace RecordLabel
