/*
 * Holds spreadsheet data as sheets of sorted cells whose texts share one UTF-8 buffer per sheet,
 * and answers lookups by sheet, column and row. Loading goes through the shared TBWExcelTool under
 * its read lock, with this object as its delegate. parser turns ZSheets into Sheets: it drops
 * empty cells, trims ".0" from whole numbers and sorts cells so that cellText can binary-search. A
 * set data table takes precedence over the sheets for counts and texts.
 */
#include "datasource/DzExcel.h"

#include "util/DzLanguage.h"
#include "document/file/DataColumn.h"
#include "document/file/DataRow.h"
#include "document/file/DataTable.h"
#include "document/file/Value.h"
#include "platform/SerialQueue.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

bool cellBefore(const ZCell &a, const ZCell &b)
{
    return a.row != b.row ? a.row < b.row : a.col < b.col;
}

// A positive decimal written without leading zeros, or -1.
qint64 parseIndex(QStringView text)
{
    // Rejects empty text, a leading zero and more than nine digits, so the result fits an int:
    // "12" gives 12, while "012" and "1a" give -1.
    if (text.isEmpty() || text.size() > 9 || text.front() == u'0')
        return -1;
    qint64 n = 0;
    for (QChar ch : text) {
        if (ch < u'0' || ch > u'9')
            return -1;
        n = n * 10 + (ch.unicode() - u'0');
    }
    return n;
}

} // namespace

// True for an optional sign, at least one digit, then exactly ".0" at the end. "-12.0" passes;
// ".0", "12.00" and "12.5" do not.
bool DzExcel::isWholeDecimal(const char *text, size_t length)
{
    size_t i = 0;
    if (i < length && (text[i] == '-' || text[i] == '+'))
        ++i;
    const size_t digitsStart = i;
    while (i < length && text[i] >= '0' && text[i] <= '9')
        ++i;
    return i > digitsStart && i + 2 == length && text[i] == '.' && text[i + 1] == '0';
}

void DzExcel::parser(TBWExcelTool &reader, QList<ZSheet> sheets)
{
    const QList<QVariantMap> &names = reader.sheetArray();
    auto built = std::make_shared<QList<Sheet>>();
    built->reserve(sheets.size());
    for (qsizetype s = 0; s < sheets.size(); ++s) {
        ZSheet &in = sheets[s];
        Sheet out;
        // Names come from the reader's entry at the same position; a sheet without one gets a
        // default name from DzLanguage.
        if (s < names.size() && names.at(s).contains(QStringLiteral("sheetName")))
            out.name = names.at(s).value(QStringLiteral("sheetName")).toString();
        else
            out.name = DzLanguage::stringForKey(QStringLiteral("未命名"));
        out.text = std::move(in.text());
        std::vector<ZCell> &cells = in.cells();
        size_t kept = 0;
        bool sorted = true;
        for (size_t i = 0; i < cells.size(); ++i) {
            ZCell c = cells[i];
            if (c.length == ZCell::kAbsent || c.length == 0 || c.row == 0 || c.col == 0)
                continue;
            if (isWholeDecimal(out.text.constData() + c.offset, c.length))
                c.length -= 2;
            out.maxRow = std::max(out.maxRow, int(c.row));
            out.maxCol = std::max(out.maxCol, int(c.col));
            // Equal positions also mark the list unsorted, so a repeated cell always reaches the
            // duplicate pass below.
            if (kept > 0 && !cellBefore(cells[kept - 1], c))
                sorted = false;
            cells[kept++] = c;
        }
        cells.resize(kept);
        if (!sorted) {
            // stable_sort keeps read order among equal positions, which lets the pass below keep
            // the later text.
            std::stable_sort(cells.begin(), cells.end(), cellBefore);
            // A cell given twice keeps its later text.
            size_t w = 0;
            for (size_t r = 0; r < cells.size(); ++r) {
                if (w > 0 && cells[w - 1].row == cells[r].row && cells[w - 1].col == cells[r].col)
                    cells[w - 1] = cells[r];
                else
                    cells[w++] = cells[r];
            }
            cells.resize(w);
        }
        cells.shrink_to_fit();
        out.cells = std::move(cells);
        built->append(std::move(out));
    }
    m_sheets = std::move(built);
}

void DzExcel::setSheetRows(const QList<QStringList> &rows)
{
    ZSheet sheet;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        for (qsizetype c = 0; c < rows.at(r).size(); ++c)
            sheet.append(uint32_t(r + 1), uint32_t(c + 1), rows.at(r).at(c).toUtf8());
    }
    TBWExcelTool noNames;
    parser(noNames, {sheet});
    m_currentSheetIndex = 1;
}

void DzExcel::loadExcelFromPath(const QString &path)
{
    // Nothing of an earlier read stays: a read that makes no delegate call
    // leaves an empty table.
    m_sheets = std::make_shared<QList<Sheet>>();
    m_errorText.clear();
    TBWExcelTool &tool = TBWExcelTool::shareInstance();
    // The tool is shared, so the lock keeps its delegate and error text for this read. The
    // delegate is cleared before unlocking.
    QMutexLocker locker(&tool.readLock());
    tool.setDelegate(this);
    tool.parserExcelWithPath(path);
    tool.setDelegate(nullptr);
    m_errorText = tool.errorText();
}

void DzExcel::loadExcelFromPath(const QString &path, const QString &key, std::function<void()> completion)
{
    Q_UNUSED(key);
    m_sheets = std::make_shared<QList<Sheet>>();
    m_errorText.clear();
    // completion runs on the main queue on every return path.
    const auto done = [completion = std::move(completion)] {
        if (completion)
            MainQueue::async(completion);
    };
    TBWExcelTool &tool = TBWExcelTool::shareInstance();
    const auto readThroughTool = [&](const std::function<void()> &read) {
        QMutexLocker locker(&tool.readLock());
        tool.setDelegate(this);
        read();
        tool.setDelegate(nullptr);
        m_errorText = tool.errorText();
    };
    QByteArray bytes;
    QString reason;
    if (!TBWExcelTool::isReadable(path) || !TBWExcelTool::readFile(path, &bytes, &reason)) {
        // The same empty table and reason as a read through the dispatcher.
        readThroughTool([&] { tool.parserFailedWithPath(path, reason); });
        done();
        return;
    }
    const QFileInfo info(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(info.absoluteFilePath().toUtf8());
    // The fingerprint mixes the absolute path, size, modification time and content hash, so a
    // cached result is reused only for the same file unchanged. The '/' separators keep the size
    // and time digits apart.
    hash.addData(QByteArray::number(bytes.size()) + '/' + QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '/');
    hash.addData(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
    const QByteArray fingerprint = hash.result();
    if (loadCached(fingerprint)) {
        done();
        return;
    }
    readThroughTool([&] { tool.parserExcelWithData(bytes, path); });
    // Only an error-free read is cached, so a failed read is tried again next time.
    if (m_errorText.isEmpty())
        storeCached(fingerprint);
    done();
}

const DzExcel::Sheet *DzExcel::sheetAt(int sheet) const
{
    if (sheet < 1 || sheet > m_sheets->size())
        return nullptr;
    return &m_sheets->at(sheet - 1);
}

std::optional<QString> DzExcel::cellText(int sheet, int col, int sheetRow) const
{
    const Sheet *s = sheetAt(sheet);
    if (!s || col < 1 || sheetRow < 1)
        return std::nullopt;
    // The binary search relies on the order parser gives; cellBefore reads only row and col from
    // the key.
    const ZCell key{uint32_t(sheetRow), uint32_t(col), 0, 0};
    const auto it = std::lower_bound(s->cells.begin(), s->cells.end(), key, cellBefore);
    if (it == s->cells.end() || it->row != key.row || it->col != key.col)
        return std::nullopt;
    return QString::fromUtf8(s->text.constData() + it->offset, it->length);
}

std::optional<QString> DzExcel::valueForKey(const QString &key) const
{
    if (key == u"sheetCount")
        return QString::number(m_sheets->size());
    const qsizetype colon = key.indexOf(u':');
    if (colon < 0)
        return std::nullopt;
    const QStringView kind = QStringView(key).left(colon);
    QStringView rest = QStringView(key).mid(colon + 1);
    if (kind == u"cell") {
        const qsizetype underscore = rest.indexOf(u'_');
        if (underscore < 0)
            return std::nullopt;
        const qint64 sheet = parseIndex(rest.left(underscore));
        const QStringView ref = rest.mid(underscore + 1);
        qsizetype letters = 0;
        qint64 col = 0;
        // Up to three capital letters are read as base 26 with A as 1. "cell:2_AB10" gives column
        // 1 × 26 + 2 = 28, row 10 of sheet 2. Lowercase letters leave letters at 0, which fails.
        while (letters < ref.size() && ref[letters] >= u'A' && ref[letters] <= u'Z' && letters < 3) {
            col = col * 26 + (ref[letters].unicode() - u'A' + 1);
            ++letters;
        }
        const qint64 row = parseIndex(ref.mid(letters));
        if (sheet < 1 || letters == 0 || row < 1 || col > ZSheet::kMaxColumn || row > ZSheet::kMaxRow)
            return std::nullopt;
        return cellText(int(sheet), int(col), int(row));
    }
    const qint64 sheet = parseIndex(rest);
    const Sheet *s = sheet > 0 ? sheetAt(int(sheet)) : nullptr;
    if (!s)
        return std::nullopt;
    // row and col report the largest occupied row and column, not cell counts.
    if (kind == u"row")
        return QString::number(s->maxRow);
    if (kind == u"col")
        return QString::number(s->maxCol);
    if (kind == u"Sheet")
        return s->name;
    return std::nullopt;
}

int DzExcel::sheetCount() const
{
    return m_dataTable ? 0 : int(m_sheets->size());
}

QString DzExcel::sheetNameWithSheetIndex(int sheet) const
{
    if (m_dataTable)
        return QString();
    const Sheet *s = sheetAt(sheet);
    return s ? s->name : QString();
}

int DzExcel::colCountWithSheetIndex(int sheet) const
{
    if (m_dataTable)
        return m_dataTable->Columns ? int(m_dataTable->Columns->size()) : 0;
    const Sheet *s = sheetAt(sheet);
    return s ? s->maxCol : 0;
}

int DzExcel::colCount() const
{
    return colCountWithSheetIndex(m_currentSheetIndex);
}

int DzExcel::rowCountWithSheetIndex(int sheet) const
{
    if (m_dataTable)
        return m_dataTable->Rows ? int(m_dataTable->Rows->size()) : 0;
    // A row selection sets the count by itself, without the title-row adjustment.
    if (!m_rowSelectedIndexArray.isEmpty())
        return int(m_rowSelectedIndexArray.size());
    const Sheet *s = sheetAt(sheet);
    if (!s)
        return 0;
    // The title row is not counted, so maxRow 10 gives 9 rows.
    return std::max(0, s->maxRow - (m_isUseFirstRowForTitle ? 1 : 0));
}

int DzExcel::rowCount() const
{
    return rowCountWithSheetIndex(m_currentSheetIndex);
}

std::optional<QString> DzExcel::titleWithCol(int col) const
{
    if (m_dataTable) {
        if (!m_dataTable->Columns || col < 1 || col > m_dataTable->Columns->size())
            return std::nullopt;
        auto column = Records::recordAt<Records::DataColumn>(m_dataTable->Columns->at(col - 1));
        return column ? column->name : std::nullopt;
    }
    return cellText(m_currentSheetIndex, col, 1);
}

QString DzExcel::stringWithCol(int col, int row) const
{
    return stringWithSheetIndex(m_currentSheetIndex, col, row);
}

QString DzExcel::stringWithSheetIndex(int sheet, int col, int row) const
{
    if (m_dataTable) {
        if (col < 1 || row < 1 || !m_dataTable->Rows || row > m_dataTable->Rows->size())
            return {};
        auto r = Records::recordAt<Records::DataRow>(m_dataTable->Rows->at(row - 1));
        if (!r || !r->values || col > r->values->size())
            return {};
        auto cell = Records::recordAt<Records::Value>(r->values->at(col - 1));
        return cell && cell->name ? *cell->name : QString();
    }
    qint64 sheetRow = 0;
    // Display row r maps to the r-th selected sheet row. Without a selection it maps to r + 1 when
    // the first row holds titles, so row 1 reads sheet row 2.
    if (!m_rowSelectedIndexArray.isEmpty())
        sheetRow = row >= 1 && row <= m_rowSelectedIndexArray.size() ? m_rowSelectedIndexArray.at(row - 1) : 0;
    else
        sheetRow = qint64(row) + (m_isUseFirstRowForTitle ? 1 : 0);
    if (sheetRow < 1 || sheetRow > ZSheet::kMaxRow)
        return {};
    return cellText(sheet, col, int(sheetRow)).value_or(QString());
}

qsizetype DzExcel::memoryUse() const
{
    qsizetype bytes = 0;
    for (const Sheet &s : *m_sheets)
        bytes += qsizetype(s.cells.capacity() * sizeof(ZCell)) + s.text.capacity();
    return bytes;
}
