#include "datasource/XlsReader.h"

#include <QFile>

#include <freexl.h>

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

constexpr quint64 kMaxCellPositions = 20000000;

QString openError(int rc)
{
    switch (rc) {
    case FREEXL_FILE_NOT_FOUND:
        return QStringLiteral("the workbook cannot be opened");
    case FREEXL_INSUFFICIENT_MEMORY:
        return QStringLiteral("the workbook is too large to read");
    case FREEXL_CRAFTED_FILE:
        return QStringLiteral("the workbook is damaged in a way that suggests a crafted file");
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
        return QStringLiteral("the file is not an xls workbook");
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        return QStringLiteral("the file holds no workbook");
    case FREEXL_UNSUPPORTED_CHARSET:
    case FREEXL_INVALID_CHARACTER:
        return QStringLiteral("the workbook's text encoding cannot be read");
    default:
        return QStringLiteral("the workbook is damaged (error %1)").arg(rc);
    }
}

} // namespace

QByteArray XlsReader::numberText(double value)
{
    if (!std::isfinite(value))
        return {};
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (ec != std::errc())
        return {};
    QByteArray text(buffer, end - buffer);
    if (text == "-0")
        text = "0";
    return text;
}

bool XlsReader::read(const QString &path, QList<ZSheet> *sheets, QList<QVariantMap> *sheetArray, QString *error)
{
    sheets->clear();
    sheetArray->clear();
    const QByteArray nativePath = QFile::encodeName(path);
    const void *handle = nullptr;
    const int rc = freexl_open(nativePath.constData(), &handle);
    if (rc != FREEXL_OK) {
        if (handle)
            freexl_close(handle);
        *error = openError(rc);
        return false;
    }
    struct Closer {
        const void *h;
        ~Closer() { freexl_close(h); }
    } closer{handle};

    unsigned int info = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) {
        *error = QStringLiteral("the workbook is protected by a password");
        return false;
    }
    unsigned int sheetCount = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheetCount) != FREEXL_OK) {
        *error = QStringLiteral("the workbook is damaged");
        return false;
    }
    quint64 positions = 0;
    QList<ZSheet> read;
    QList<QVariantMap> names;
    for (unsigned int s = 0; s < sheetCount && s < 65536; ++s) {
        const char *name = nullptr;
        ZSheet sheet;
        if (freexl_get_worksheet_name(handle, (unsigned short)s, &name) == FREEXL_OK && name)
            sheet.name = QString::fromUtf8(name);
        names.append(QVariantMap{{QStringLiteral("sheetName"), sheet.name}});
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_select_active_worksheet(handle, (unsigned short)s) != FREEXL_OK
            || freexl_worksheet_dimensions(handle, &rows, &cols) != FREEXL_OK) {
            read.append(std::move(sheet));
            continue;
        }
        positions += quint64(rows) * cols;
        if (positions > kMaxCellPositions) {
            *error = QStringLiteral("the workbook has too many cells");
            return false;
        }
        for (unsigned int r = 0; r < rows && r < ZSheet::kMaxRow; ++r) {
            for (unsigned short c = 0; c < cols; ++c) {
                FreeXL_CellValue cell;
                if (freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK)
                    continue;
                QByteArray text;
                switch (cell.type) {
                case FREEXL_CELL_INT:
                    text = QByteArray::number(cell.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    text = numberText(cell.value.double_value);
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    if (cell.value.text_value)
                        text = QByteArray(cell.value.text_value);
                    break;
                default:
                    break;
                }
                if (text.isEmpty() || text == "(null)")
                    continue;
                sheet.append(r + 1, uint32_t(c) + 1, text);
            }
        }
        read.append(std::move(sheet));
    }
    *sheets = std::move(read);
    *sheetArray = std::move(names);
    return true;
}
