#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class WdLabel;

// The label of a batch print: 100 × 50 mm with three texts (name, street,
// town), a Code 39 barcode and a QR code, filled record by record from the
// rows of a csv text. Used by the batch tests and benchmarks.
namespace BatchLabel {

// Columns: name, street, town, item number, link.
QString csv(int records);
// The csv text as rows of fields (the header row dropped); fields are plain
// (no quotes or commas inside).
QList<QStringList> rows(const QString &csv);

std::unique_ptr<WdLabel> make(int records);
// Puts a row's values into the label (a render copy or the label itself).
void showRecord(WdLabel &label, const QStringList &row);

// What the record's codes hold.
QString code39Text(const QStringList &row);
QString qrText(const QStringList &row);

} // namespace BatchLabel
