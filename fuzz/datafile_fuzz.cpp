// Feeds arbitrary bytes to the three data-file readers (the first byte picks
// csv, xls or xlsx) and builds the keyed table from what they read. Every
// read ends in exactly one delegate call; a read that gives nothing must say
// why; every key the table reports must answer.
#include "datasource/DzExcel.h"
#include "FuzzApp.h"

#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>

namespace {

struct Counting : DzExcel {
    int calls = 0;
    void parser(TBWExcelTool &reader, QList<ZSheet> sheets) override
    {
        ++calls;
        DzExcel::parser(reader, std::move(sheets));
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startFuzzApp<QCoreApplication>(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > (4 << 20))
        return 0;
    static const char *const kinds[] = {"fuzz.csv", "fuzz.xls", "fuzz.xlsx"};
    const char *name = kinds[data[0] % 3];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    Counting table;
    TBWExcelTool &tool = TBWExcelTool::shareInstance();
    tool.setDelegate(&table);
    tool.parserExcelWithData(bytes, QString::fromLatin1(name));
    tool.setDelegate(nullptr);
    if (table.calls != 1)
        std::abort();
    table.setCurrentSheetIndex(1);
    if (table.sheetCount() == 0 && tool.errorText().isEmpty() && data[0] % 3 != 0)
        std::abort(); // a workbook that gave no sheet must say why
    for (int s = 1; s <= table.sheetCount(); ++s) {
        const int cols = table.colCountWithSheetIndex(s);
        const int rows = table.rowCountWithSheetIndex(s);
        if (cols < 0 || rows < 0)
            std::abort();
        (void)table.sheetNameWithSheetIndex(s);
        (void)table.stringWithSheetIndex(s, cols, rows);
        (void)table.stringWithSheetIndex(s, cols + 1, rows + 1);
    }
    return 0;
}
