// Feeds arbitrary bytes to the xls reader: the compound file (sector
// chains, mini stream, directory) and the BIFF records of its workbook
// stream. A read either gives sheets whose cells lie inside their text and
// the sheet's limits, or gives none and says why.
#include "datasource/CompoundFile.h"
#include "datasource/XlsReader.h"

#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > (8 << 20))
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<ZSheet> sheets;
    QList<QVariantMap> names;
    QString error;
    const bool read = XlsReader::read(bytes, &sheets, &names, &error);
    if (read != error.isEmpty() || (read && (sheets.isEmpty() || sheets.size() != names.size())) || (!read && !sheets.isEmpty()))
        std::abort();
    for (const ZSheet &sheet : sheets) {
        for (const ZCell &c : sheet.cells()) {
            if (c.row < 1 || c.row > ZSheet::kMaxRow || c.col < 1 || c.col > ZSheet::kMaxColumn || c.length == 0
                || quint64(c.offset) + c.length > quint64(sheet.text().size()))
                std::abort();
        }
    }
    // Every stream the directory lists reads or is refused, never past the bytes.
    CompoundFile file;
    if (file.open(bytes, &error)) {
        for (const QString &name : file.streamNames()) {
            QByteArray stream;
            if (file.read(name, &stream, &error) && stream.size() > bytes.size())
                std::abort();
        }
    }
    return 0;
}
