#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>

// Writes small xls workbooks in memory for the reader's tests and benchmark:
// BIFF5 or BIFF8 records, a workbook stream with its sheets, and the
// compound file around it.
namespace XlsWriter {

QByteArray u16(uint16_t v);
QByteArray u32(uint32_t v);
QByteArray f64(double v);

// One record: type, length, body.
QByteArray record(uint16_t type, const QByteArray &body);
// BIFF8 text: 16-bit (or 8-bit) length, flags, characters (8-bit when the
// text is Latin-1, else UTF-16).
QByteArray unicodeText(const QString &text, bool longLength = true);

// Globals records.
QByteArray codePage(uint16_t page);
QByteArray dateMode1904();
QByteArray format(uint16_t id, const QString &code, bool biff8 = true);
QByteArray biff5Format(uint16_t id, const QByteArray &code);
QByteArray xf(uint16_t formatId, bool biff8 = true);
// A FILEPASS record of the XOR or the RC4 kind.
QByteArray filePass(bool rc4);
// A shared-string table; records carry at most maxRecord bytes, so that
// texts run on into CONTINUE records.
QByteArray sst(const QStringList &strings, int maxRecord = 8224);

// Cell records (rows and columns from 0).
QByteArray number(uint16_t row, uint16_t col, uint16_t xf, double value);
QByteArray rk(uint16_t row, uint16_t col, uint16_t xf, uint32_t rk);
// The RK form of a whole number (shifted) or of a hundredth-exact number.
uint32_t rkInteger(int32_t value, bool hundredths = false);
QByteArray mulRk(uint16_t row, uint16_t firstCol, const QList<QPair<uint16_t, uint32_t>> &cells);
QByteArray label(uint16_t row, uint16_t col, uint16_t xf, const QString &text);
QByteArray biff5Label(uint16_t row, uint16_t col, uint16_t xf, const QByteArray &bytes);
QByteArray labelSst(uint16_t row, uint16_t col, uint16_t xf, uint32_t index);
QByteArray rString(uint16_t row, uint16_t col, uint16_t xf, const QString &text);
QByteArray boolErr(uint16_t row, uint16_t col, uint16_t xf, uint8_t value, bool error);
QByteArray blank(uint16_t row, uint16_t col, uint16_t xf);
// FORMULA records with a stored number, text (followed by its STRING
// record), boolean or error result.
QByteArray formulaNumber(uint16_t row, uint16_t col, uint16_t xf, double value);
QByteArray formulaText(uint16_t row, uint16_t col, uint16_t xf, const QString &text, bool biff8 = true);
QByteArray formulaBool(uint16_t row, uint16_t col, uint16_t xf, bool value);
QByteArray formulaError(uint16_t row, uint16_t col, uint16_t xf, uint8_t code);

struct Sheet {
    QString name;
    QByteArray cells;        // cell records of the sheet
    uint8_t kind = 0;        // sheet kind in the workbook: 0 worksheet, 2 chart
    bool hidden = false;
};

struct Book {
    bool biff8 = true;
    QByteArray globals;      // records after the workbook's BOF (FORMAT, XF, SST...)
    QList<Sheet> sheets;
};

// The workbook stream: globals with one BOUNDSHEET per sheet, then each
// sheet's substream.
QByteArray workbookStream(const Book &book);

// A compound file of the given root streams. Streams below 4,096 bytes go
// into the mini stream. Sectors of 512 bytes, or 4,096 when asked.
QByteArray compoundFile(const QList<QPair<QString, QByteArray>> &streams, bool bigSectors = false);

// The whole workbook file ("Workbook" for BIFF8, "Book" for BIFF5).
QByteArray xls(const Book &book, bool bigSectors = false);

} // namespace XlsWriter
