/*
 * Singleton that picks a reader by file extension, reads the file within kMaxFileBytes and runs
 * CSVParser, DzXlsxParser or XlsReader. Every public read takes m_lock, and each read that gets as
 * far as a reader, or fails while reading the file, ends in finish, which calls the delegate once.
 * An unknown extension only sets m_errorText and makes no delegate call. m_sheetArray and
 * m_errorText are set before finish, so the delegate can read them during its call.
 */
#include "datasource/TBWExcelTool.h"

#include "datasource/CSVParser.h"
#include "datasource/DzXlsxParser.h"
#include "datasource/XlsReader.h"
#include "util/DzLanguage.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString tooLarge()
{
    // The localized message is filled with the byte limit.
    return DzLanguage::stringForKey(QStringLiteral("文件大于 %1 字节")).arg(TBWExcelTool::kMaxFileBytes);
}

} // namespace

TBWExcelTool &TBWExcelTool::shareInstance()
{
    static TBWExcelTool tool;
    return tool;
}

TBWExcelTool::Kind TBWExcelTool::kindOf(const QString &path)
{
    // A path with no dot is compared whole, and case is ignored: "a.B.XLSX" gives "xlsx".
    const qsizetype dot = path.lastIndexOf(u'.');
    const QString extension = (dot < 0 ? path : path.mid(dot + 1)).toLower();
    if (extension == u"csv" || extension == u"txt")
        return Kind::Text;
    if (extension == u"xls")
        return Kind::Xls;
    if (extension == u"xlsx")
        return Kind::Xlsx;
    return Kind::None;
}

bool TBWExcelTool::isReadable(const QString &path)
{
    return kindOf(path) != Kind::None;
}

QString TBWExcelTool::unreadableKindText()
{
    return DzLanguage::stringForKey(QStringLiteral("无法读取此类文件（可读取 csv、txt、xls 和 xlsx）"));
}

bool TBWExcelTool::readFile(const QString &path, QByteArray *bytes, QString *error)
{
    bytes->clear();
    QFile file(path);
    // A missing path or a directory fails here with the same "cannot open" reason.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        *error = DzLanguage::stringForKey(QStringLiteral("无法打开文件"));
        return false;
    }
    // The size is checked before any byte is read.
    if (file.size() > kMaxFileBytes) {
        *error = tooLarge();
        return false;
    }
    *bytes = file.read(kMaxFileBytes + 1);
    if (bytes->size() > kMaxFileBytes) {
        bytes->clear();
        *error = tooLarge();
        return false;
    }
    return true;
}

void TBWExcelTool::finish(QList<ZSheet> sheets)
{
    // With no delegate the sheets are dropped, but m_errorText and m_sheetArray are still set.
    if (m_delegate)
        m_delegate->parser(*this, std::move(sheets));
}

void TBWExcelTool::fail(Kind kind, const QString &reason)
{
    m_sheetArray.clear();
    m_errorText = reason;
    QList<ZSheet> sheets;
    // A failed xls or xlsx read hands over no sheets.
    if (kind == Kind::Text) {
        // A text file always gives its one sheet.
        sheets.append(ZSheet());
        sheets.first().name = QStringLiteral("sheetName1");
    }
    finish(std::move(sheets));
}

void TBWExcelTool::parserFailedWithPath(const QString &path, const QString &reason)
{
    // The mutex is recursive, so a caller already holding readLock() can call this.
    QMutexLocker locker(&m_lock);
    const Kind kind = kindOf(path);
    if (kind == Kind::None) {
        m_sheetArray.clear();
        m_errorText = unreadableKindText();
        return;
    }
    fail(kind, reason);
}

void TBWExcelTool::parserExcelWithPath(const QString &path)
{
    QMutexLocker locker(&m_lock);
    m_errorText.clear();
    const Kind kind = kindOf(path);
    if (kind == Kind::None) {
        m_sheetArray.clear();
        m_errorText = unreadableKindText();
        return;
    }
    QByteArray bytes;
    QString reason;
    if (!readFile(path, &bytes, &reason)) {
        fail(kind, reason);
        return;
    }
    readData(kind, bytes);
}

void TBWExcelTool::parserExcelWithData(const QByteArray &bytes, const QString &path)
{
    QMutexLocker locker(&m_lock);
    m_errorText.clear();
    const Kind kind = kindOf(path);
    if (kind == Kind::None) {
        m_sheetArray.clear();
        m_errorText = unreadableKindText();
        return;
    }
    // Bytes passed in from memory are held to the same limit as a file.
    if (bytes.size() > kMaxFileBytes) {
        fail(kind, tooLarge());
        return;
    }
    readData(kind, bytes);
}

void TBWExcelTool::readData(Kind kind, const QByteArray &bytes)
{
    // This clears any sheet list from an earlier read, so a text read or a failed read leaves it
    // empty.
    m_sheetArray.clear();
    m_errorText.clear();
    QList<ZSheet> sheets;
    QString reason;
    switch (kind) {
    case Kind::Text: {
        ZSheet sheet;
        if (!CSVParser::readSheet(bytes, &sheet, &reason)) {
            fail(kind, reason);
            return;
        }
        // Text files give a single sheet with this fixed name.
        sheet.name = QStringLiteral("sheetName1");
        sheets.append(std::move(sheet));
        break;
    }
    case Kind::Xlsx: {
        DzXlsxParser parser;
        if (!parser.parseData(bytes, &reason)) {
            fail(kind, reason);
            return;
        }
        sheets = std::move(parser._contents);
        m_sheetArray = std::move(parser._sheetArray);
        break;
    }
    case Kind::Xls: {
        QList<QVariantMap> names;
        if (!XlsReader::read(bytes, &sheets, &names, &reason)) {
            fail(kind, reason);
            return;
        }
        m_sheetArray = std::move(names);
        break;
    }
    case Kind::None:
        return;
    }
    finish(std::move(sheets));
}

// The CSV and XLS variants ignore the extension and force their reader.
void TBWExcelTool::parserExcel_CSV_WithPath(const QString &path)
{
    QMutexLocker locker(&m_lock);
    m_errorText.clear();
    QByteArray bytes;
    QString reason;
    if (!readFile(path, &bytes, &reason))
        fail(Kind::Text, reason);
    else
        readData(Kind::Text, bytes);
}

void TBWExcelTool::parserExcel_XLS_WithPath(const QString &path)
{
    QMutexLocker locker(&m_lock);
    m_errorText.clear();
    QByteArray bytes;
    QString reason;
    if (!readFile(path, &bytes, &reason))
        fail(Kind::Xls, reason);
    else
        readData(Kind::Xls, bytes);
}
