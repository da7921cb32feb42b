/*
 * Implements the table element's cell keys, cells, geometry, copying and file reading and writing.
 * Cell keys "cell_<row>_<col>" are parsed by keyNumbers, which reads plain digits in one pass and
 * hands any other form to keyNumbersOfAnyForm and String::intValue. TableCellKeyLess orders the
 * cell map with those numbers, so walking the map goes row by row. suppCells, info and the reader
 * all address positions through cellKey, so a position is held only by the exact key cellKey makes
 * for it. The reader and copy both finish by assigning tempCellDt a separate map that holds the
 * same cell objects as cellDt.
 */
#include "elements/WdTable.h"

#include "document/ObservedKeys.h"
#include "document/file/DzXMLElement.h"
#include "document/file/Table.h"
#include "printer/SmallLabelPrinter.h"
#include "platform/NumberText.h"

#include <QSet>
#include <cmath>
#include <algorithm>
#include <string_view>
#include <tuple>
#include <vector>

using namespace std::string_view_literals;

namespace {

// A number part of a key: plain digits read here, anything else as text
// numbers read.
int keyNumber(QStringView part)
{
    // Empty parts and parts over 9 characters go to String::intValue. With at most 9 digits, n
    // stays below 10^9 and so within int. "0042" reads as 42.
    if (part.isEmpty() || part.size() > 9)
        return String::intValue(part);
    int n = 0;
    for (const QChar c : part) {
        if (c < u'0' || c > u'9')
            return String::intValue(part);
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

// Row and column of a well-formed key "cell_<row>_<col>", or nullopt.
// Parsed in place: the dictionary compares keys often.
std::optional<std::pair<int, int>> keyNumbersOfAnyForm(QStringView key)
{
    // Needs exactly one "_" after the prefix. "cell_1_2_3" gives nullopt, while "cell_x_2" passes
    // and its parts go through keyNumber.
    if (!key.startsWith(u"cell_"))
        return std::nullopt;
    const QStringView rest = key.mid(5);
    const qsizetype sep = rest.indexOf(u'_');
    if (sep < 0 || rest.indexOf(u'_', sep + 1) >= 0)
        return std::nullopt;
    return std::make_pair(keyNumber(rest.left(sep)), keyNumber(rest.mid(sep + 1)));
}

// As above; the keys the table makes (plain digits) are read in one pass,
// any other form as text numbers read.
std::optional<std::pair<int, int>> keyNumbers(QStringView key)
{
    const qsizetype n = key.size();
    const char16_t *p = key.utf16();
    // 8 is the length of the shortest table key, "cell_1_1". Anything shorter, or without the
    // prefix, takes the slow path.
    if (n < 8 || p[0] != u'c' || p[1] != u'e' || p[2] != u'l' || p[3] != u'l' || p[4] != u'_')
        return keyNumbersOfAnyForm(key);
    int parts[2] = {0, 0};
    int which = 0;
    int digits = 0;
    for (qsizetype i = 5; i < n; ++i) {
        const char16_t c = p[i];
        // At most 9 digits per part. A tenth digit, a sign, a second "_" or a "_" before any digit
        // sends the key to the slow path. Leading zeros are read: "cell_01_1" gives (1, 1).
        if (c >= u'0' && c <= u'9' && digits < 9) {
            parts[which] = parts[which] * 10 + int(c - u'0');
            ++digits;
        } else if (c == u'_' && which == 0 && digits > 0) {
            which = 1;
            digits = 0;
        } else {
            return keyNumbersOfAnyForm(key);
        }
    }
    // Rejects keys that end before the second part, such as "cell_3_" or "cell_12".
    if (which != 1 || digits == 0)
        return keyNumbersOfAnyForm(key);
    return std::make_pair(parts[0], parts[1]);
}

// Writes n in decimal before `end`; returns where the digits start.
char16_t *decimalBefore(char16_t *end, int n)
{
    // Negating through unsigned also covers INT_MIN, whose 10 digits and sign fit the 12-slot
    // buffers of cellKey.
    unsigned v = n < 0 ? 0u - unsigned(n) : unsigned(n);
    do {
        *--end = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (n < 0)
        *--end = u'-';
    return end;
}

QString fixed3(double v)
{
    // NaN and infinities are written as 0.000.
    return Number::fixed(std::isfinite(v) ? v : 0.0, 3);
}

} // namespace

bool TableCellKeyLess::operator()(const QString &a, const QString &b) const
{
    // Pairs compare row first, then column. So (2, 9) comes before (2, 10), though text order
    // would put "cell_2_10" first.
    const auto na = keyNumbers(a);
    const auto nb = keyNumbers(b);
    if (na && nb) {
        if (*na != *nb)
            return *na < *nb;
        return a < b; // "cell_01_1" and "cell_1_1" stay apart
    }
    if (na != nb)
        return na.has_value(); // well-formed keys first
    return a < b;
}

// ---- construction ----

WdTable::WdTable(QObject *parent)
    : WdRectObject(parent)
{
    // Set through the setters, so observers see the new table's defaults. The BaseInit constructor
    // leaves width 0 and no colour for the reader to fill.
    setLineWidth(1.0);
    setBorderColor(QStringLiteral("#000000"));
}

WdTable::WdTable(BaseInit, QObject *parent)
    : WdRectObject(parent)
{
}

WdTable::~WdTable()
{
    // Clearing the map empties it for every other holder of the same dictionary object, not only
    // for this table.
    if (m_cellDt)
        m_cellDt->clear();
    m_cellDt.reset();
}

const QStringList &WdTable::observedKeys()
{
    static const QStringList keys{QStringLiteral("lineWidth"),   QStringLiteral("rows"),
                                  QStringLiteral("cols"),        QStringLiteral("rowHeight"),
                                  QStringLiteral("colWidth"),    QStringLiteral("group"),
                                  QStringLiteral("borderColor"), QStringLiteral("tempCellDt"),
                                  QStringLiteral("tranColWidth"), QStringLiteral("tranRowHeight")};
    return keys;
}

void WdTable::setTempCellDt(const WdTableCellDict &v) { setAndNotify(m_tempCellDt, v, QStringLiteral("tempCellDt")); }
void WdTable::setCellDt(const WdTableCellDict &v) { setAndNotify(m_cellDt, v, QStringLiteral("cellDt")); }
void WdTable::setGroup(const std::optional<QString> &v) { setAndNotify(m_group, v, QStringLiteral("group")); }
void WdTable::setColWidth(const std::optional<QString> &v) { setAndNotify(m_colWidth, v, QStringLiteral("colWidth")); }
void WdTable::setRowHeight(const std::optional<QString> &v) { setAndNotify(m_rowHeight, v, QStringLiteral("rowHeight")); }
void WdTable::setTranColWidth(const std::optional<QString> &v) { setAndNotify(m_tranColWidth, v, QStringLiteral("tranColWidth")); }
void WdTable::setTranRowHeight(const std::optional<QString> &v) { setAndNotify(m_tranRowHeight, v, QStringLiteral("tranRowHeight")); }
void WdTable::setCols(int v) { setAndNotify(m_cols, v, QStringLiteral("cols")); }
void WdTable::setRows(int v) { setAndNotify(m_rows, v, QStringLiteral("rows")); }
void WdTable::setLineWidth(double v) { setAndNotify(m_lineWidth, v, QStringLiteral("lineWidth")); }
void WdTable::setBorderColor(const std::optional<QString> &v) { setAndNotify(m_borderColor, v, QStringLiteral("borderColor")); }

const WdTableCellDict &WdTable::cellDt()
{
    // Creates the map on demand, so callers of this overload never get null. The const overload
    // returns m_cellDt as it is, which may be null.
    if (!m_cellDt)
        m_cellDt = std::make_shared<WdTableCellMap>();
    return m_cellDt;
}

// ---- cells ----

QString WdTable::cellKey(int row, int col)
{
    // Made for every cell on each structure edit and drawing: one allocation.
    char16_t colText[12], rowText[12];
    // Digits are written backwards from the end of each buffer. Row 3, column 12 gives "3" and
    // "12", a key of 5 + 1 + 1 + 2 = 9 characters: "cell_3_12".
    const char16_t *colStart = decimalBefore(colText + 12, col);
    const char16_t *rowStart = decimalBefore(rowText + 12, row);
    const qsizetype colLength = colText + 12 - colStart, rowLength = rowText + 12 - rowStart;
    QString key(5 + rowLength + 1 + colLength, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(key.data());
    // The string view holds the five prefix characters without the terminator.
    for (const char16_t c : u"cell_"sv)
        *out++ = c;
    out = std::copy(rowStart, rowStart + rowLength, out);
    *out++ = u'_';
    std::copy(colStart, colStart + colLength, out);
    return key;
}

int WdTable::rowOfKey(const QString &key)
{
    if (const auto numbers = keyNumbers(key))
        return numbers->first;
    // Slow path for keys that keyNumbers rejects. "cell_1_2_3" reads row 1 here and column 2 in
    // colOfKey.
    return String::intValue(key.section(u'_', 1, 1));
}

int WdTable::colOfKey(const QString &key)
{
    if (const auto numbers = keyNumbers(key))
        return numbers->second;
    return String::intValue(key.section(u'_', 2, 2));
}

WdTextPtr WdTable::cellWithRow(int row, int col)
{
    // The non-const overload creates the map if needed. Setting row and column on the found cell
    // keeps the cell's own position in step with its key.
    const WdTableCellDict &cells = cellDt();
    const auto it = cells->find(cellKey(row, col));
    if (it == cells->end() || !it->second)
        return nullptr;
    it->second->setRow(row);
    it->second->setCol(col);
    return it->second;
}

void WdTable::suppCells()
{
    // One walk over the dictionary finds the positions that hold a cell (and
    // gives those cells their position), instead of a lookup per position.
    const WdTableCellDict &cells = cellDt();
    // A snapshot of the counts, clamped to the limits. Negative counts give an empty grid.
    const int rows = std::min(m_rows, kMaxRows);
    const int cols = std::min(m_cols, kMaxCols);
    std::vector<char> held(size_t(std::max(rows, 0)) * size_t(std::max(cols, 0)), 0);
    for (const auto &[key, cell] : *cells) {
        if (!cell)
            continue;
        const auto numbers = keyNumbers(key);
        if (!numbers)
            continue;
        const auto [r, c] = *numbers;
        // Only the exact key of a position counts. "cell_01_1" parses to (1, 1) but is not
        // cellKey(1, 1), so it neither holds that position nor is given it; positions outside the
        // snapshot are ignored too.
        if (r < 1 || r > rows || c < 1 || c > cols || key != cellKey(r, c))
            continue;
        cell->setRow(r);
        cell->setCol(c);
        held[size_t(r - 1) * size_t(cols) + size_t(c - 1)] = 1;
    }
    // The counts are read again after each row: adopting a cell may run handlers.
    for (int r = 1; r <= std::min(m_rows, kMaxRows); ++r) {
        for (int c = 1; c <= std::min(m_cols, kMaxCols); ++c) {
            // Positions within the snapshot use the grid; positions the counts have grown to since
            // are looked up one by one. Each position is visited once, so held needs no update
            // after a cell is added.
            const bool known = r <= rows && c <= cols;
            if (known ? held[size_t(r - 1) * size_t(cols) + size_t(c - 1)] != 0 : cellWithRow(r, c) != nullptr)
                continue;
            addCell(makeEmptyCell(r, c), r, c);
        }
    }
}

// ---- geometry ----

QList<float> WdTable::listValues(const std::optional<QString> &list)
{
    QList<float> values;
    // Absent or empty text gives no values. Otherwise split keeps empty entries, so "10,,12" gives
    // three values.
    if (!list || list->isEmpty())
        return values;
    for (const QString &entry : list->split(u','))
        values.append(String::floatValue(entry));
    return values;
}

QString WdTable::rescaledList(const QStringList &entries, double available)
{
    double sum = 0;
    QList<float> values;
    for (const QString &entry : entries) {
        values.append(String::floatValue(entry));
        sum += double(values.last());
    }
    QStringList out;
    // Proportional only for a positive, finite sum. Entries "10,30" with 20 available give
    // "5.000,15.000"; "0,0" with 20 available gives "10.000,10.000".
    const bool proportional = sum > 0 && std::isfinite(sum);
    for (float v : values) {
        // A list that sums to nothing cannot keep proportions: share equally.
        const double share = proportional ? available * double(v) / sum : available / double(values.size());
        out.append(fixed3(share));
    }
    return out.join(u',');
}

void WdTable::rescaleToRect()
{
    const WdRectPtr &r = rect();
    // Without a rectangle the lists stay as they are.
    if (!r)
        return;
    const double L = m_lineWidth;
    // The space for the entries is the rectangle's size minus the rows + 1 lines: height 33 with 2
    // rows and 1 mm lines shares 30 mm among the heights. Absent or empty lists are left alone.
    if (m_rowHeight && !m_rowHeight->isEmpty())
        setRowHeight(rescaledList(m_rowHeight->split(u','), r->height() - (m_rows + 1) * L));
    if (m_colWidth && !m_colWidth->isEmpty())
        setColWidth(rescaledList(m_colWidth->split(u','), r->width() - (m_cols + 1) * L));
}

double WdTable::minWidth() const
{
    // Example: 3 columns with 1 mm lines need 3 · 5 + 4 · 1 = 19 mm.
    if (connectedPrinterIsSmallLabel())
        return 0.0;
    return m_cols * 5.0 + m_lineWidth * (m_cols + 1);
}

double WdTable::minHeight() const
{
    if (connectedPrinterIsSmallLabel())
        return 0.0;
    return m_rows * 5.0 + m_lineWidth * (m_rows + 1);
}

// ---- observation ----

void WdTable::initClassTypeAndAddObserver()
{
    // The base runs first, then the Table bit is added to its class type. The key set joins the
    // rectangle's keys with this class's and is built once for all tables.
    WdRectObject::initClassTypeAndAddObserver();
    setClassType(classType() | ClassType::Table);
    static const QSet<QString> keys = ObservedKeys::joined(ObservedKeys::rect(), observedKeys());
    addObserversForKeyPaths(keys);
}

// ---- copy ----

std::shared_ptr<WdTable> WdTable::copy() const
{
    // Made with the new-table constructor, whose defaults are overwritten below.
    auto c = std::make_shared<WdTable>();
    copyPlacementTo(*c);
    // The copy gets one new rectangle object, offset 1 mm on each axis, for both its rectangle and
    // its drawn rectangle.
    if (const WdRectPtr &r = rect()) {
        const WdRectPtr moved = WdRect::rectWithX(r->x() + 1, r->y() + 1, r->width(), r->height());
        c->setRect(moved);
        c->setTranRect(moved);
    }
    c->setLineWidth(m_lineWidth);
    c->setRows(m_rows);
    c->setCols(m_cols);
    c->setRowHeight(m_rowHeight);
    c->setColWidth(m_colWidth);
    c->setGroup(m_group);
    c->setBorderColor(m_borderColor);
    c->setLineType(lineType());
    c->setLabel(label());
    // The drawn lists start from the committed lists, not from this table's drawn ones.
    c->setTranColWidth(m_colWidth);
    c->setTranRowHeight(m_rowHeight);
    if (m_cellDt) {
        // Each non-null cell is copied and stored at the position its key names. Placeholders are
        // skipped, so the copy holds only real cells.
        for (const auto &[key, cell] : *m_cellDt) {
            if (cell)
                c->addCell(cell->copy(), rowOfKey(key), colOfKey(key));
        }
    }
    // A second map with the same cell objects as the copy's cellDt, so later insertions or
    // removals in one map do not reach the other.
    c->setTempCellDt(std::make_shared<WdTableCellMap>(*c->cellDt()));
    // Copies of copies keep pointing at the first source: a copy of a copy gets the same value as
    // its source.
    c->setOldCopyGroupID(oldCopyGroupID() ? oldCopyGroupID() : groupID());
    return c;
}

// ---- file ----

std::shared_ptr<Records::Record> WdTable::info() const
{
    auto r = std::make_shared<Records::Table>();
    r->lockMovement = Records::lockYesNo(isLocked());
    r->orientation = Records::degrees(orientation());
    // Without a rectangle, the record gets a default WdRect's values.
    const WdRect box = rect() ? *rect() : WdRect();
    r->x = Records::dec3(box.x());
    r->y = Records::dec3(box.y());
    r->width = Records::dec3(box.width());
    r->height = Records::dec3(box.height());
    r->lineWidth = Records::dec3(m_lineWidth);
    r->borderColor = m_borderColor;
    r->lineType = lineType();
    r->rows = QString::number(m_rows);
    r->cols = QString::number(m_cols);
    r->rowHeight = m_rowHeight;
    r->colWidth = m_colWidth;
    r->group = m_group;
    r->groupID = groupID();
    // Every position writes a cell: a missing one as the empty cell the
    // table would supply there (the writer does not change the table).
    Records::List cells;
    // Positions are clamped to the limits and looked up by their exact key; entries under other
    // keys are not written.
    for (int row = 1; row <= std::min(m_rows, kMaxRows); ++row) {
        for (int col = 1; col <= std::min(m_cols, kMaxCols); ++col) {
            WdTextPtr cell;
            if (m_cellDt) {
                const auto it = m_cellDt->find(cellKey(row, col));
                if (it != m_cellDt->end())
                    cell = it->second;
            }
            if (!cell)
                cell = makeEmptyCell(row, col);
            // A cell whose record is null leaves its position out of the list.
            if (auto record = cell->info())
                cells.append(Records::ListItem(std::move(record)));
        }
    }
    r->Cells = std::move(cells);
    return r;
}

std::shared_ptr<WdTable> WdTable::initWithElement(const DzXMLElement &element)
{
    return read(element, false, false, QString());
}

std::shared_ptr<WdTable> WdTable::initWithElement(const DzXMLElement &element, bool isWindowsLabel,
                                                  const QString &version)
{
    return read(element, true, isWindowsLabel, version);
}

std::shared_ptr<WdTable> WdTable::read(const DzXMLElement &element, bool versioned, bool isWindowsLabel,
                                       const QString &version)
{
    // BaseInit keeps the new-table defaults out, so absent children leave width 0 and no colour.
    auto t = std::make_shared<WdTable>(BaseInit{});
    double x = 0, y = 0, w = 0, h = 0;
    QList<WdTextPtr> cells;
    bool anyChild = false;
    // Children are read in file order. A repeated child overrides the earlier one, and a second
    // Cells element replaces the cells of the first.
    for (const DzXMLElement::Ptr &child : element.children()) {
        if (!child)
            continue;
        anyChild = true;
        const QString &name = child->name();
        const std::optional<QString> &text = child->text();
        if (name == u"lockMovement") {
            t->setIsLocked(Records::flagOf(text));
        } else if (name == u"orientation") {
            t->setOrientation(float(Records::intOf(text)));
        } else if (name == u"x") {
            x = Records::floatOf(text);
        } else if (name == u"y") {
            y = Records::floatOf(text);
        } else if (name == u"width") {
            w = Records::floatOf(text);
        } else if (name == u"height") {
            h = Records::floatOf(text);
        } else if (name == u"borderColor") {
            t->setBorderColor(text);
        } else if (name == u"lineType") {
            t->setLineType(Records::integerOf(text));
        } else if (name == u"lineWidth") {
            t->setLineWidth(Records::floatOf(text));
        } else if (name == u"rows") {
            t->setRows(Records::intOf(text));
        } else if (name == u"cols") {
            t->setCols(Records::intOf(text));
        } else if (name == u"rowHeight") {
            // A child with no text gets a default list of two 15 mm rows; colWidth likewise gets
            // three 18 mm columns. An absent child leaves the list absent.
            t->setRowHeight(text ? text : std::optional<QString>(QStringLiteral("15.000,15.000")));
        } else if (name == u"colWidth") {
            t->setColWidth(text ? text : std::optional<QString>(QStringLiteral("18.000,18.000,18.000")));
        } else if (name == u"group") {
            t->setGroup(text);
        } else if (name == u"groupID" || name == u"id") {
            t->setGroupID(text);
        } else if (name == u"isTemplate") {
            t->setIsTemplate(Records::flagOf(text));
        } else if (name == u"Cells") {
            cells.clear();
            for (const DzXMLElement::Ptr &cellElement : child->children()) {
                if (!cellElement || cellElement->name() != u"Text")
                    continue;
                // No table can place more cells than the largest one has.
                if (cells.size() >= qsizetype(kMaxRows) * kMaxCols)
                    break;
                // versioned selects the reader overload that takes the file's origin and version.
                WdTextPtr cell = versioned ? WdText::initWithElement(*cellElement, isWindowsLabel, version)
                                           : WdText::initWithElement(*cellElement);
                if (!cell)
                    continue;
                // Cells whose content is "Label" are read as empty.
                if (cell->content() == u"Label")
                    cell->setContent(QString());
                cells.append(cell);
            }
        }
    }
    // A table beyond the bounds would make millions of cells: not read.
    if (t->rows() > kMaxRows || t->cols() > kMaxCols)
        return nullptr;
    // An element with no non-null child is not marked as created.
    if (anyChild)
        t->setIsCreated(true);
    // A missing or empty id gets a new one from makeGroupID.
    if (!t->groupID() || t->groupID()->isEmpty())
        t->setGroupID(WdRectObject::makeGroupID());
    // A zero width or height falls back to 26 by 11.5 mm. The same rectangle object serves as both
    // rectangle and drawn rectangle.
    const WdRectPtr r = WdRect::rectWithX(x, y, w == 0 ? 26.0 : w, h == 0 ? 11.5 : h);
    t->setRect(r);
    t->setTranRect(r);
    // Row by row; a position past the end of a short list gets no cell here
    // (one cell object never serves two positions) and is supplied later.
    for (int row = 1; row <= t->rows(); ++row) {
        for (int col = 1; col <= t->cols(); ++col) {
            // Cells fill positions in file order, row by row: with 3 columns, row 2 column 1 takes
            // index 3. Cells beyond rows × cols are not placed.
            const qsizetype index = qsizetype(row - 1) * t->cols() + (col - 1);
            if (index >= cells.size())
                continue;
            const WdTextPtr &cell = cells.at(index);
            cell->setRow(row);
            cell->setCol(col);
            t->addCell(cell, row, col);
        }
    }
    // The drawn lists start equal to the committed ones.
    t->setTranColWidth(t->colWidth());
    t->setTranRowHeight(t->rowHeight());
    // tempCellDt gets its own map holding the same cells as cellDt.
    t->setTempCellDt(std::make_shared<WdTableCellMap>(*t->cellDt()));
    return t;
}
