#pragma once

#include "datasource/ZContent.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

// The xls reader: the workbook stream of a compound file, in BIFF5 or BIFF8.
// Every worksheet in workbook order, hidden ones included; chart, macro and
// module sheets and the charts embedded in a worksheet are left out. Numbers
// read in their shortest form (42, 10.05), or by their number format as
// dates, times and elapsed times in the workbook's date system; formula cells
// give their stored result; booleans read TRUE or FALSE and errors their
// error text (#N/A). BIFF5 texts are decoded by the workbook's code page.
// Password-protected, older and damaged workbooks are refused with a reason.
// The work is bounded by the file: each record is read at most twice.
namespace XlsReader {

constexpr qsizetype kMaxCells = 8000000;
constexpr qsizetype kMaxSharedStrings = 4000000;
constexpr int kMaxSheets = 65535;

bool read(const QByteArray &bytes, QList<ZSheet> *sheets, QList<QVariantMap> *sheetArray, QString *error);

// Text of an xls number cell without a date or time format.
QByteArray numberText(double value);

} // namespace XlsReader
