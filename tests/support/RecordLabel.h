#pragma once

#include <QRectF>
#include <QString>
#include <memory>

class WDMultiLineColumnInfo;
class WdLabel;

namespace RecordLabel {

// A w × h mm label with one text bound to column 1 of a table whose rows
// read "<prefix>1", "<prefix>2"...: every record shows in the pixels.
std::unique_ptr<WdLabel> make(int records, double w, double h, const QRectF &textRect, double fontHeight,
                              const QString &prefix, qint64 gapType = 0);

// A sheet of w × h mm with cols × rows labels: 2 mm side margins and 2 mm
// gaps, the labels sized to fill it.
std::shared_ptr<WDMultiLineColumnInfo> sheetLayout(double w, double h, int cols, int rows);

} // namespace RecordLabel
