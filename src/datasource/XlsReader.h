#pragma once

#include "datasource/ZContent.h"

#include <QList>
#include <QString>
#include <QVariantMap>

// The xls reader (FreeXL). Every sheet in workbook order, hidden ones
// included. Numbers read in their shortest form (15 significant digits:
// 42, 10.05), cells in a date or time format as FreeXL's date text
// ("YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS", "HH:MM:SS"). Password-protected and
// damaged workbooks are refused with a reason.
namespace XlsReader {

// Reads in a short-lived child process (FreeXL leaks memory on damaged
// workbooks); a child that stops or takes longer than 30 s gives an error.
bool read(const QString &path, QList<ZSheet> *sheets, QList<QVariantMap> *sheetArray, QString *error);
// The same in this process.
bool readInThisProcess(const QString &path, QList<ZSheet> *sheets, QList<QVariantMap> *sheetArray, QString *error);

// Text of an xls number cell.
QByteArray numberText(double value);

} // namespace XlsReader
