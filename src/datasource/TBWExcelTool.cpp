#include "datasource/TBWExcelTool.h"

#include "datasource/CSVParser.h"
#include "datasource/DzXlsxParser.h"
#include "datasource/XlsReader.h"
#include "platform/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

bool readWhole(const QString &path, QByteArray *bytes, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("the file cannot be opened: %1").arg(file.errorString());
        return false;
    }
    if (file.size() > TBWExcelTool::kMaxFileBytes) {
        *error = QStringLiteral("the file is larger than %1 bytes").arg(TBWExcelTool::kMaxFileBytes);
        return false;
    }
    *bytes = file.read(TBWExcelTool::kMaxFileBytes + 1);
    if (bytes->size() > TBWExcelTool::kMaxFileBytes) {
        *error = QStringLiteral("the file is larger than %1 bytes").arg(TBWExcelTool::kMaxFileBytes);
        return false;
    }
    return true;
}

} // namespace

TBWExcelTool &TBWExcelTool::shareInstance()
{
    static TBWExcelTool tool;
    return tool;
}

TBWExcelTool::Kind TBWExcelTool::kindOf(const QString &path)
{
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

void TBWExcelTool::finish(QList<ZSheet> sheets)
{
    if (m_delegate)
        m_delegate->parser(*this, std::move(sheets));
}

void TBWExcelTool::parserExcelWithPath(const QString &path)
{
    QMutexLocker locker(&m_lock);
    const Kind kind = kindOf(path);
    if (kind == Kind::Xls)
        parserExcel_XLS_WithPath(path);
    else if (kind != Kind::None)
        readPath(kind, path);
}

void TBWExcelTool::readPath(Kind kind, const QString &path)
{
    m_errorText.clear();
    QByteArray bytes;
    if (!readWhole(path, &bytes, &m_errorText)) {
        m_sheetArray.clear();
        QList<ZSheet> sheets;
        if (kind == Kind::Text) {
            // A text file always gives its one sheet.
            sheets.append(ZSheet());
            sheets.first().name = QStringLiteral("sheetName1");
        }
        finish(std::move(sheets));
        return;
    }
    readData(kind, bytes);
}

void TBWExcelTool::parserExcelWithData(const QByteArray &bytes, const QString &path)
{
    QMutexLocker locker(&m_lock);
    const Kind kind = kindOf(path);
    if (kind == Kind::None)
        return;
    m_errorText.clear();
    if (bytes.size() > kMaxFileBytes) {
        m_sheetArray.clear();
        m_errorText = QStringLiteral("the file is larger than %1 bytes").arg(kMaxFileBytes);
        finish({});
        return;
    }
    readData(kind, bytes);
}

void TBWExcelTool::readData(Kind kind, const QByteArray &bytes)
{
    m_sheetArray.clear();
    QList<ZSheet> sheets;
    switch (kind) {
    case Kind::Text: {
        ZSheet sheet;
        if (!CSVParser::readSheet(bytes, &sheet, &m_errorText))
            sheet = ZSheet();
        sheet.name = QStringLiteral("sheetName1");
        sheets.append(std::move(sheet));
        break;
    }
    case Kind::Xlsx: {
        DzXlsxParser parser;
        if (parser.parseData(bytes, &m_errorText)) {
            sheets = std::move(parser._contents);
            m_sheetArray = std::move(parser._sheetArray);
        }
        break;
    }
    case Kind::Xls: {
        // FreeXL reads files: a private copy of the bytes.
        QTemporaryFile copy(Paths::temporaryFolder() + QStringLiteral("/data-XXXXXX.xls"));
        if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush()) {
            m_errorText = QStringLiteral("the workbook cannot be copied for reading");
            break;
        }
        copy.close();
        if (!XlsReader::read(copy.fileName(), &sheets, &m_sheetArray, &m_errorText)) {
            sheets.clear();
            m_sheetArray.clear();
        }
        break;
    }
    case Kind::None:
        return;
    }
    finish(std::move(sheets));
}

void TBWExcelTool::parserExcel_CSV_WithPath(const QString &path)
{
    QMutexLocker locker(&m_lock);
    readPath(Kind::Text, path);
}

void TBWExcelTool::parserExcel_XLS_WithPath(const QString &path)
{
    QMutexLocker locker(&m_lock);
    m_errorText.clear();
    m_sheetArray.clear();
    QList<ZSheet> sheets;
    const QFileInfo info(path);
    if (!info.isFile()) {
        m_errorText = QStringLiteral("the file cannot be opened");
    } else if (info.size() > kMaxFileBytes) {
        m_errorText = QStringLiteral("the file is larger than %1 bytes").arg(kMaxFileBytes);
    } else if (!XlsReader::read(path, &sheets, &m_sheetArray, &m_errorText)) {
        sheets.clear();
        m_sheetArray.clear();
    }
    finish(std::move(sheets));
}
