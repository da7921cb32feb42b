/*
 * Builds test input files. Zip archives are written through minizip into a temporary file and read
 * back as bytes. Xlsx workbooks are assembled as XML parts and zipped the same way, and plain
 * files are written into the documents folder. load starts the table's loading with a completion
 * callback, waits until that callback has run and selects sheet 1. LanguageScope switches the
 * interface language and puts the saved one back on destruction.
 */
#include "DataFiles.h"
#include "support/UiTest.h"

#include "platform/Paths.h"
#include "util/DzLanguage.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryFile>

#include <minizip/zip.h>

namespace DataFiles {

// An empty blank-entry name skips the extra entry, so only the given entries are written.
QByteArray zip(const Parts &entries)
{
    return zipWithBlankEntry(entries, QString(), {}, 0, {});
}

QByteArray zipWithBlankEntry(const Parts &entries, const QString &blankName, const QByteArray &head, qint64 spaces,
                             const QByteArray &tail)
{
    // The temporary file only reserves a unique path and is closed before minizip writes there.
    // Because QTemporaryFile removes its file on destruction, the archive disappears once the
    // bytes have been read back.
    QTemporaryFile file(Paths::temporaryFolder() + QStringLiteral("/zip-XXXXXX"));
    file.open();
    const QByteArray path = QFile::encodeName(file.fileName());
    file.close();
    // APPEND_STATUS_CREATE makes a new archive at the path, replacing the empty temporary file.
    zipFile z = zipOpen64(path.constData(), APPEND_STATUS_CREATE);
    for (const auto &[name, data] : entries) {
        zip_fileinfo info{};
        // Each entry gets zeroed file info (times and attributes all zero), deflate level 9 and
        // the zip64 flag.
        zipOpenNewFileInZip64(z, name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 9, 1);
        zipWriteInFileInZip(z, data.constData(), unsigned(data.size()));
        zipCloseFileInZip(z);
    }
    if (!blankName.isEmpty()) {
        zip_fileinfo info{};
        // The blank entry is deflated at level 6, with zip64 set so that a very large uncompressed
        // size can be recorded.
        zipOpenNewFileInZip64(z, blankName.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6, 1);
        zipWriteInFileInZip(z, head.constData(), unsigned(head.size()));
        // Writes the spaces in pieces of at most 1 MiB, so only one buffer is held however large
        // spaces is. For example, 2,500,000 is written as 1,048,576, then 1,048,576, then 402,848
        // bytes; zero or a negative count writes none.
        const QByteArray blanks(1 << 20, ' ');
        for (qint64 left = spaces; left > 0; left -= blanks.size())
            zipWriteInFileInZip(z, blanks.constData(), unsigned(std::min<qint64>(left, blanks.size())));
        zipWriteInFileInZip(z, tail.constData(), unsigned(tail.size()));
        zipCloseFileInZip(z);
    }
    // Closing writes the archive's central directory, so the file is only a complete archive after
    // this call.
    zipClose(z, nullptr);
    QFile in(file.fileName());
    in.open(QIODevice::ReadOnly);
    return in.readAll();
}

// Sheet i (counted from 0) gets sheetId i+1 and relationship rId(i+1) targeting
// worksheets/sheet(i+1).xml. The sheetXml loop below uses the same numbering, so names and bodies
// pair by position.
QByteArray xlsx(const Workbook &w)
{
    Parts parts;
    QByteArray sheets;
    QByteArray rels = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (qsizetype i = 0; i < w.sheetNames.size(); ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        sheets += "<sheet name=\"" + w.sheetNames.at(i).toUtf8() + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        rels += "<Relationship Id=\"rId" + n
            + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet"
            + n + ".xml\"/>";
    }
    rels += "</Relationships>";
    parts.append({QStringLiteral("xl/workbook.xml"),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                  "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                      + w.workbookExtra + "<sheets>" + sheets + "</sheets></workbook>"});
    parts.append({QStringLiteral("xl/_rels/workbook.xml.rels"), rels});
    // Shared strings and styles are added only when given, so workbooks without these parts can
    // also be built.
    if (!w.sharedStrings.isEmpty()) {
        QByteArray sst = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
        for (const QByteArray &si : w.sharedStrings)
            sst += "<si>" + si + "</si>";
        parts.append({QStringLiteral("xl/sharedStrings.xml"), sst + "</sst>"});
    }
    if (!w.styles.isEmpty())
        parts.append({QStringLiteral("xl/styles.xml"), w.styles});
    for (qsizetype i = 0; i < w.sheetXml.size(); ++i) {
        parts.append({QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1),
                      "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
                          + w.sheetXml.at(i) + "</sheetData></worksheet>"});
    }
    // Extra parts are appended after the generated ones as they stand.
    parts += w.extraParts;
    return zip(parts);
}

// The file is truncated on open, so writing the same name again replaces its contents.
QString write(const QString &name, const QByteArray &bytes)
{
    const QString path = Paths::documentsFolder() + u'/' + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    return path;
}

// The callback only counts completions. Waiting ends once the count is nonzero, and the final
// count is passed back when the caller asks for it.
DzExcel load(const QString &path, int *completions)
{
    DzExcel excel;
    int done = 0;
    excel.loadExcelFromPath(path, QString(), [&done] { ++done; });
    UiTest::waitFor([&] { return done != 0; });
    if (completions)
        *completions = done;
    // Sheet indices start at 1; the window tests show that 0 leaves no sheet current.
    excel.setCurrentSheetIndex(1);
    return excel;
}

// Saves the current language before switching, so the destructor can put it back.
LanguageScope::LanguageScope(const char *code) : m_saved(DzLanguage::shared().language())
{
    DzLanguage::setLanguage(QString::fromLatin1(code));
}

LanguageScope::~LanguageScope()
{
    DzLanguage::setLanguage(m_saved);
}

} // namespace DataFiles
