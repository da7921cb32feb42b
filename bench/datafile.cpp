// Data files to keyed tables: 100,000 records of 10 columns as csv and as
// xlsx, from the file on disk; the same grid as an xls workbook; and the
// reload of a cached table.
#include "datasource/DzExcel.h"
#include "datasource/XlsReader.h"
#include "platform/Paths.h"
#include "support/sheets/XlsWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <benchmark/benchmark.h>

#include <minizip/zip.h>

namespace {

// Shared by all three generators and by the bytes_per_cell counters, which add the title rows to
// kRows.
constexpr int kRows = 100000;
constexpr int kCols = 10;

QString cellText(int r, int c)
{
    switch (c % 3) {
    case 0: return QStringLiteral("item %1").arg(r);
    case 1: return QString::number(r * 7 + c);
    default: return QString::number(r * 0.25, 'f', 2);
    }
}

QString csvFile(const QString &folder)
{
    QByteArray text;
    // Row 0 is the title line col0 to col9, so the file has kRows + 1 lines, each ending in a
    // newline after its tenth field.
    for (int r = 0; r <= kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            text += r == 0 ? QByteArray("col") + QByteArray::number(c) : cellText(r, c).toUtf8();
            text += c + 1 < kCols ? ',' : '\n';
        }
    }
    const QString path = folder + QStringLiteral("/bench.csv");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return path;
}

// Numbers stored as numbers, texts as shared strings, as spreadsheet programs write them.
QString xlsxFile(const QString &folder, qint64 *sheetBytes)
{
    QByteArray sheet = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    QByteArray sst = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    int strings = 0;
    // Sheet rows are numbered from 1, so row 1 is the title and row r holds record r - 1, which
    // keeps the values equal to the csv's.
    for (int r = 1; r <= kRows + 1; ++r) {
        sheet += "<row r=\"" + QByteArray::number(r) + "\">";
        for (int c = 0; c < kCols; ++c) {
            // The column letter 'A' + c gives A to J for the ten columns and only holds for
            // single-letter columns.
            const QByteArray ref = QByteArray(1, char('A' + c)) + QByteArray::number(r);
            // Titles and columns 0, 3, 6 and 9 go to the shared strings. Every such cell adds its
            // own entry, so strings is the entry count and each index points at the entry just
            // written.
            if (r == 1 || c % 3 == 0) {
                sst += "<si><t>" + (r == 1 ? "col" + QByteArray::number(c) : cellText(r - 1, c).toUtf8()) + "</t></si>";
                sheet += "<c r=\"" + ref + "\" t=\"s\"><v>" + QByteArray::number(strings++) + "</v></c>";
            } else {
                sheet += "<c r=\"" + ref + "\"><v>" + cellText(r - 1, c).toUtf8() + "</v></c>";
            }
        }
        sheet += "</row>";
    }
    sheet += "</sheetData></worksheet>";
    sst += "</sst>";
    *sheetBytes = sheet.size() + sst.size();
    const QString path = folder + QStringLiteral("/bench.xlsx");
    zipFile z = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    const QList<QPair<const char *, QByteArray>> parts = {
        {"xl/workbook.xml", "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
                            "<sheet name=\"Data\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                       "<Relationship Id=\"rId1\" Type=\"x\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {"xl/sharedStrings.xml", sst},
        {"xl/worksheets/sheet1.xml", sheet}};
    for (const auto &[name, data] : parts) {
        zip_fileinfo info{};
        zipOpenNewFileInZip64(z, name, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6, 1);
        zipWriteInFileInZip(z, data.constData(), unsigned(data.size()));
        zipCloseFileInZip(z);
    }
    zipClose(z, nullptr);
    return path;
}

// The grid as xls: texts in the shared-string table, numbers as RK values
// in MULRK runs, as spreadsheet programs write them. An xls sheet holds at
// most 65,536 rows, so the records are split over two sheets of 50,000 (each
// with its title row). The workbook is about 17 MB, beyond the import's file
// limit, so the benchmark hands the bytes to the reader directly.
QByteArray xlsBytes()
{
    using namespace XlsWriter;
    QStringList strings;
    Book book;
    book.globals = xf(0);
    for (int half = 0; half < 2; ++half) {
        QByteArray cells;
        for (int c = 0; c < kCols; ++c)
            cells += label(0, uint16_t(c), 0, QStringLiteral("col%1").arg(c));
        for (int i = 1; i <= kRows / 2; ++i) {
            // Half 0 holds records 1 to 50,000 and half 1 holds records 50,001 to 100,000; i
            // restarts at 1 in each sheet because row 0 is its title row.
            const int r = half * (kRows / 2) + i;
            const auto text = [&](int c) {
                strings.append(cellText(r, c));
                return labelSst(uint16_t(i), uint16_t(c), 0, uint32_t(strings.size() - 1));
            };
            const auto numbers = [&](int c) {
                // One MULRK run fills columns c and c + 1: first r * 7 + c, as in cellText, then r
                // * 25 with the flag set.
                return mulRk(uint16_t(i), uint16_t(c), {{0, rkInteger(r * 7 + c)}, {0, rkInteger(r * 25, true)}});
            };
            // Seven calls cover all ten columns: texts at 0, 3, 6 and 9, and number pairs at 1-2,
            // 4-5 and 7-8.
            cells += text(0) + numbers(1) + text(3) + numbers(4) + text(6) + numbers(7) + text(9);
        }
        book.sheets.append({QStringLiteral("Data%1").arg(half + 1), cells});
    }
    // The string table is appended only after both sheets are built, once strings holds every text
    // that the labelSst indexes point at.
    book.globals += sst(strings);
    return xls(book, true);
}

void clearCache()
{
    QDir(DzExcel::cacheFolder()).removeRecursively();
}

// With cached false, the cache is cleared outside the timed part, so each load parses the file;
// the row count is read from sheet index 1.
void loadFile(benchmark::State &state, const QString &path, bool cached, qint64 xmlBytes)
{
    qsizetype memory = 0;
    int records = 0;
    for (auto _ : state) {
        if (!cached) {
            state.PauseTiming();
            clearCache();
            state.ResumeTiming();
        }
        DzExcel excel;
        excel.loadExcelFromPath(path, QString(), nullptr);
        excel.setCurrentSheetIndex(1);
        records = excel.rowCount();
        memory = excel.memoryUse();
        benchmark::DoNotOptimize(records);
    }
    state.counters["records"] = records;
    // The cells include the title row: 100,001 × 10 = 1,000,010.
    state.counters["bytes_per_cell"] = double(memory) / (double(kRows + 1) * kCols);
    // kIsIterationInvariantRate multiplies xmlBytes by the iteration count and divides by the
    // elapsed time.
    if (xmlBytes > 0)
        state.counters["xml_bytes_per_s"] = benchmark::Counter(double(xmlBytes), benchmark::Counter::kIsIterationInvariantRate);
}

// The home variable is pointed at the temporary folder before Paths is reset, so the cache and the
// test files land inside that folder.
struct Files {
    QTemporaryDir home;
    QString csv;
    QString xlsx;
    qint64 xmlBytes = 0;
    Files()
    {
        qputenv("TABRINO_HOME", home.path().toUtf8());
        Paths::resetForTesting();
        csv = csvFile(home.path());
        xlsx = xlsxFile(home.path(), &xmlBytes);
    }
};

Files &files()
{
    // Built on first use and then shared, so the files are written once per process and never
    // inside a timed loop.
    static Files f;
    return f;
}

void BM_CsvToKeyedTable(benchmark::State &state) { loadFile(state, files().csv, false, 0); }
void BM_XlsxToKeyedTable(benchmark::State &state) { loadFile(state, files().xlsx, false, files().xmlBytes); }
void BM_XlsToKeyedTable(benchmark::State &state)
{
    // Built once, before the first timed loop; the reader is given the bytes, not a path.
    static const QByteArray bytes = xlsBytes();
    qsizetype memory = 0;
    int records = 0;
    for (auto _ : state) {
        QList<ZSheet> sheets;
        QList<QVariantMap> names;
        QString error;
        if (!XlsReader::read(bytes, &sheets, &names, &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        DzExcel excel;
        TBWExcelTool reader;
        excel.parser(reader, std::move(sheets));
        excel.setIsUseFirstRowForTitle(true);
        // Records are summed over both sheets, the two halves written by xlsBytes.
        records = excel.rowCountWithSheetIndex(1) + excel.rowCountWithSheetIndex(2);
        memory = excel.memoryUse();
        benchmark::DoNotOptimize(records);
    }
    state.counters["records"] = records;
    state.counters["file_mb"] = double(bytes.size()) / 1e6;
    // Uses kRows + 2 rows because each of the two sheets has its own title row.
    state.counters["bytes_per_cell"] = double(memory) / (double(kRows + 2) * kCols);
}

void BM_CachedReload(benchmark::State &state)
{
    // The cache is cleared and then filled by one untimed load, so every timed load reads from the
    // cache.
    clearCache();
    DzExcel warm;
    warm.loadExcelFromPath(files().xlsx, QString(), nullptr);
    loadFile(state, files().xlsx, true, 0);
}

} // namespace

BENCHMARK(BM_CsvToKeyedTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XlsxToKeyedTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XlsToKeyedTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CachedReload)->Unit(benchmark::kMillisecond);
