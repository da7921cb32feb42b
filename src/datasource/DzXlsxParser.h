#pragma once

#include "datasource/ZContent.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

class ZipMemoryReader;

// The xlsx reader. Only the workbook, its relationships, the styles, the
// shared strings and the sheets the workbook names are read, into memory
// (nothing is unpacked to disk); sheets are parsed as they inflate. Sheets are
// found through the workbook relationships, so reordered or deleted sheets
// keep their names. Inline strings count as text, "_xHHHH_" escapes are
// decoded, booleans read TRUE or FALSE; numbers in a date style read as date
// text ("yyyy-MM-dd", "HH:mm:ss" or both) in the 1900 and 1904 date systems,
// in an elapsed-time style as elapsed hours ("36:15:00"). Rows and cells
// without a reference follow the one before; nothing beyond 16,384 columns
// and 1,048,576 rows is kept. A password-protected workbook (a compound file)
// is refused as such.
class DzXlsxParser {
public:
    static constexpr qsizetype kMaxSharedStrings = 4000000;
    static constexpr qsizetype kMaxCells = 8000000;

    // False with a reason when the workbook cannot be read; sheets read
    // before a failure are dropped.
    bool parseData(const QByteArray &bytes, QString *error);

    // The sheets in workbook order, and one {"sheetName", "sheetId"} per sheet.
    QList<ZSheet> _contents;
    QList<QVariantMap> _sheetArray;

private:
    struct SheetEntry {
        QString name;
        QString sheetId;
        QString part;
    };
    bool readWorkbook(ZipMemoryReader &zip, QList<SheetEntry> *sheets, QString *error);
    void readStyles(ZipMemoryReader &zip);
    bool readSharedStrings(ZipMemoryReader &zip, QString *error);
    bool readSheet(ZipMemoryReader &zip, const QString &part, ZSheet *sheet, QString *error);

    bool m_date1904 = false;
    std::vector<uint8_t> m_styleDateKinds; // per cell style: 0 none, 1 date, 2 time, 3 both
    QByteArray m_sharedText;
    std::vector<std::pair<uint32_t, uint32_t>> m_shared; // offset, length
    qsizetype m_cellCount = 0;
};
