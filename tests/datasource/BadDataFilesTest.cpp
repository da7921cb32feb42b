/*
 * Feeds the data-source loader files it must refuse and checks each refusal. The inputs are random
 * bytes, a zip entry that inflates past the size cap, entry names outside the package, XML with
 * document type declarations, broken XML, a zip without a workbook, and oversized text. For each,
 * the English reason must name the cause, the completion must fire exactly once, and no file may
 * appear or vanish under home. Further tests check which extensions the shared parser tool reads
 * and which zip entry names pass the name check. They also check that cached and direct loads
 * agree on the table and the reason, and that a failed load clears what the load before it left in
 * a table.
 */
#include "DataFiles.h"

#include "datasource/ZipMemoryReader.h"
#include "platform/Paths.h"
#include "support/TestEnv.h"
#include "support/sheets/XlsWriter.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

QStringList filesUnder(const QString &folder)
{
    // Every file under folder, hidden ones included, is listed and sorted, so two snapshots are
    // equal only if nothing was added or removed.
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

QByteArray randomBytes(qsizetype size, quint32 seed)
{
    // A fixed seed gives the same bytes on every run. fillRange writes size/4 words, so 1 << 20
    // bytes become 262144 words.
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

// A minimal worksheet with one cell, A2 holding 1.
const QByteArray kSheet = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
                          "<row r=\"2\"><c r=\"A2\"><v>1</v></c></row></sheetData></worksheet>";

// The workbook and its relationships point sheet S at worksheets/sheet1.xml but leave the sheet
// itself out, so each case adds its own sheet1.xml.
DataFiles::Parts workbookParts()
{
    DataFiles::Workbook w;
    w.sheetNames = {QStringLiteral("S")};
    return {{QStringLiteral("xl/workbook.xml"),
             "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
             "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
             "<sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
            {QStringLiteral("xl/_rels/workbook.xml.rels"),
             "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
             "<Relationship Id=\"rId1\" Type=\"x\" Target=\"worksheets/sheet1.xml\"/></Relationships>"}};
}

} // namespace

TEST(BadDataFiles, RefusedWithAReasonAndNothingWritten)
{
    // English reasons are needed, because the cases match substrings of the reason text.
    const DataFiles::LanguageScope english("en");
    // A sheet that inflates far beyond the cap from a few hundred kilobytes.
    const qsizetype cut = kSheet.indexOf("<sheetData>");
    // The entry is the sheet up to <sheetData>, then 400 MiB (419430400 bytes) of blank, then the
    // rest. The XML stays well-formed, so only the inflated size can cause the refusal.
    const QByteArray bomb = DataFiles::zipWithBlankEntry(workbookParts(), QStringLiteral("xl/worksheets/sheet1.xml"),
                                                         kSheet.left(cut), 400LL * 1024 * 1024, kSheet.mid(cut));
    DataFiles::Parts evilParts = workbookParts();
    evilParts.append({QStringLiteral("xl/worksheets/sheet1.xml"), kSheet});
    // "../../evil" climbs two levels. The check at the end of the loop makes sure nothing appeared
    // at home/../evil.
    evilParts.append({QStringLiteral("../../evil"), "boom"});
    DataFiles::Parts absoluteParts = workbookParts();
    absoluteParts.append({QStringLiteral("/tmp/evil"), "boom"});
    DataFiles::Parts entityParts = workbookParts();
    entityParts.append({QStringLiteral("xl/worksheets/sheet1.xml"),
                        "<!DOCTYPE w [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>" + kSheet});
    DataFiles::Parts externalParts = workbookParts();
    externalParts.append({QStringLiteral("xl/worksheets/sheet1.xml"),
                          "<!DOCTYPE w SYSTEM \"file:///etc/passwd\">" + kSheet});
    DataFiles::Parts brokenParts = workbookParts();
    brokenParts.append({QStringLiteral("xl/worksheets/sheet1.xml"), "<worksheet><sheetData><row>"});

    struct Case {
        const char *name;
        const char *file;
        QByteArray bytes;
        const char *reason;
    };
    const QList<Case> cases = {
        {"random bytes as xlsx", "r.xlsx", randomBytes(1 << 20, 1), "zip"},
        {"random bytes as xls", "r.xls", randomBytes(1 << 20, 2), "xls"},
        {"random bytes as csv", "r.csv", randomBytes(1 << 20, 3), ""},
        {"zip bomb", "bomb.xlsx", bomb, "more data than"},
        {"entry outside the package", "evil.xlsx", DataFiles::zip(evilParts), "outside"},
        {"absolute entry", "abs.xlsx", DataFiles::zip(absoluteParts), "outside"},
        {"entity declarations", "ent.xlsx", DataFiles::zip(entityParts), "document type"},
        {"external DTD", "dtd.xlsx", DataFiles::zip(externalParts), "document type"},
        {"broken XML", "broken.xlsx", DataFiles::zip(brokenParts), "well-formed"},
        {"zip without workbook", "nowb.xlsx", DataFiles::zip({{QStringLiteral("a.txt"), "x"}}), "no workbook"},
        {"too large", "big.csv", QByteArray(10000000, 'a'), "larger than"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString home = TestEnv::freshHome();
        // The input is written before the snapshot, so its own file is part of before.
        const QString path = DataFiles::write(QString::fromLatin1(c.file), c.bytes);
        const QStringList before = filesUnder(home);
        int completions = 0;
        const DzExcel excel = DataFiles::load(path, &completions);
        // The completion must fire exactly once even when the file is refused.
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(excel.errorText().isEmpty());
        EXPECT_TRUE(excel.errorText().contains(QString::fromLatin1(c.reason))) << excel.errorText().toStdString();
        EXPECT_EQ(excel.rowCount(), 0);
        EXPECT_EQ(filesUnder(home), before); // nothing unpacked, nothing cached
        EXPECT_FALSE(QFileInfo::exists(QDir(home).filePath(QStringLiteral("../evil"))));
    }
}

TEST(BadDataFiles, OnlyKnownExtensionsAreRead)
{
    TestEnv::freshHome();
    // Counter counts how often the shared tool reports sheets to its delegate.
    struct Counter : TBWExcelParserDelegate {
        int calls = 0;
        void parser(TBWExcelTool &, QList<ZSheet>) override { ++calls; }
    } counter;
    TBWExcelTool &tool = TBWExcelTool::shareInstance();
    tool.setDelegate(&counter);
    struct Case {
        const char *file;
        int calls;
    };
    // The extension check ignores case, so DATA.CSV and data.XLSX are read. .ods and a name
    // without an extension are not. missing.csv is never written but still reaches the delegate
    // once.
    for (const Case &c : {Case{"DATA.CSV", 1}, Case{"data.txt", 1}, Case{"data.XLSX", 1}, Case{"data.ods", 0},
                          Case{"data", 0}, Case{"missing.csv", 1}}) {
        const QString path = QString::fromLatin1(c.file) == u"missing.csv"
            ? Paths::documentsFolder() + QStringLiteral("/missing.csv")
            : DataFiles::write(QString::fromLatin1(c.file), "a,b\n");
        counter.calls = 0;
        tool.parserExcelWithPath(path);
        EXPECT_EQ(counter.calls, c.calls) << c.file;
    }
    // The delegate is cleared so the shared tool does not keep a pointer to this stack object.
    tool.setDelegate(nullptr);

    int completions = 0;
    const DzExcel ods = DataFiles::load(DataFiles::write(QStringLiteral("x.ods"), "a,b\n"), &completions);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(ods.errorText().isEmpty());
}

TEST(BadDataFiles, EntryNames)
{
    struct Case {
        const char *name;
        bool safe;
    };
    // ".." inside a name such as "a..b" is not a path step and passes. Backslash steps, a drive
    // letter, a leading slash and an empty name fail.
    for (const Case &c : {Case{"xl/workbook.xml", true}, Case{"a..b/c", true}, Case{"../x", false}, Case{"a/../../x", false},
                          Case{"/etc/passwd", false}, Case{"C:/x", false}, Case{"a\\..\\x", false}, Case{"", false}})
        EXPECT_EQ(ZipMemoryReader::isSafeEntryName(QByteArray(c.name)), c.safe) << c.name;
}

TEST(BadDataFiles, BothLoadFormsGiveTheSameTableAndReason)
{
    XlsWriter::Book book;
    book.globals = XlsWriter::xf(0);
    // Sheet S holds the label "Serial" at row 0, column 0 and the number 7 at row 1. locked adds
    // filePass ahead of the same globals, and cut keeps only the first 700 bytes.
    book.sheets = {{QStringLiteral("S"), XlsWriter::label(0, 0, 0, QStringLiteral("Serial")) + XlsWriter::number(1, 0, 0, 7)}};
    XlsWriter::Book locked = book;
    locked.globals = XlsWriter::filePass(true) + XlsWriter::xf(0);
    struct Case {
        const char *file;
        QByteArray bytes; // empty: the file is not there
    };
    const QList<Case> cases = {
        {"good.xls", XlsWriter::xls(book)},
        {"locked.xls", XlsWriter::xls(locked)},
        {"cut.xls", XlsWriter::xls(book).left(700)},
        {"list.csv", "Serial\nSN-1\nSN-2\n"},
        {"empty.csv", ""},
        {"missing.csv", {}},
        {"missing.xlsx", {}},
        {"random.xlsx", randomBytes(4096, 9)},
        {"big.txt", QByteArray(10000000, 'a')},
        {"data.ods", "a,b\n"},
    };
    const QString home = TestEnv::freshHome();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        // A null array ({}) means the file is never written. empty.csv, from "", is written with
        // no bytes.
        const QString path = c.bytes.isNull() ? QDir(Paths::documentsFolder()).filePath(QString::fromLatin1(c.file))
                                              : DataFiles::write(QString::fromLatin1(c.file), c.bytes);
        // The cache is emptied first, so the cached form really reads the file rather than an
        // earlier result.
        QDir(DzExcel::cacheFolder()).removeRecursively();
        const DzExcel withCache = DataFiles::load(path);
        DzExcel direct;
        direct.loadExcelFromPath(path);
        direct.setCurrentSheetIndex(1);
        EXPECT_EQ(direct.errorText(), withCache.errorText());
        EXPECT_EQ(direct.sheetCount(), withCache.sheetCount());
        EXPECT_EQ(direct.rowCount(), withCache.rowCount());
        EXPECT_EQ(direct.stringWithCol(1, 2), withCache.stringWithCol(1, 2));
        // Only good.xls and list.csv are expected to load without a reason.
        const bool good = QByteArray(c.file).startsWith("good") || QByteArray(c.file).startsWith("list");
        EXPECT_EQ(direct.errorText().isEmpty(), good) << direct.errorText().toStdString();
        // No reason text may contain the word "error", whichever path produced it.
        EXPECT_FALSE(direct.errorText().contains(QStringLiteral("error")));
    }
    Q_UNUSED(home);
}

TEST(BadDataFiles, EachReadStartsAfresh)
{
    // A failed read leaves neither the table nor the reason of the read before.
    TestEnv::freshHome();
    const QString good = DataFiles::write(QStringLiteral("good.csv"), "a,b\nc,d\n");
    const QString bad = DataFiles::write(QStringLiteral("bad.xls"), "not a workbook");
    const QString odd = DataFiles::write(QStringLiteral("odd.ods"), "a,b\n");
    DzExcel table;
    // The sheet index is set once, before any load, so the reloads below keep it.
    table.setCurrentSheetIndex(1);
    table.loadExcelFromPath(good);
    // Two rows, one for each line of good.csv.
    EXPECT_EQ(table.rowCount(), 2);
    for (const QString &failing : {bad, odd}) {
        table.loadExcelFromPath(failing);
        EXPECT_EQ(table.rowCount(), 0);
        EXPECT_EQ(table.sheetCount(), 0);
        EXPECT_FALSE(table.errorText().isEmpty());
    }
    table.loadExcelFromPath(good);
    EXPECT_TRUE(table.errorText().isEmpty());
    EXPECT_EQ(table.rowCount(), 2);
    // The shared tool's reason is empty again after the good read too.
    EXPECT_TRUE(TBWExcelTool::shareInstance().errorText().isEmpty());
}
