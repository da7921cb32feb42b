#pragma once

#include "document/WdRectObject.h"
#include "elements/WdText.h"

#include <QPointF>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>

class DzXMLElement;

// Order of the cell keys "cell_<row>_<col>": row by row from the top, left
// to right within a row (numbers compared as numbers); keys of another form
// come after, in text order.
struct TableCellKeyLess {
    bool operator()(const QString &a, const QString &b) const;
};

// The cells of a table by key. A null value is a placeholder: a position
// that still needs a cell (only between a structure edit and its applying).
using WdTableCellMap = std::map<QString, WdTextPtr, TableCellKeyLess>;
// Dictionaries are held objects: assigning one property from another shares it.
using WdTableCellDict = std::shared_ptr<WdTableCellMap>;

// The table element: a grid of rows and columns drawn with lines of one
// width, colour and dash pattern (`lineType`), whose cells are text elements
// and whose rectangular ranges can be merged into one cell.
//
// Lists: `rowHeight`, `colWidth` and their drawn twins `tranRowHeight`,
// `tranColWidth` are millimetre values joined with "," (one per row, top to
// bottom, or per column, left to right). Merge list `group`: ranges
// "r1,c1,r2,c2" (from 1, inclusive) joined with ";". Cell keys "cell_r_c".
//
// Geometry, with L = lineWidth: column c spans x from rect.x + c·L + W(c−1)
// to rect.x + c·L + W(c), W the running sum of the widths; rows likewise.
// The rectangle is W(cols) + (cols + 1)·L wide and H(rows) + (rows + 1)·L
// high; every change of the rectangle rescales the lists to keep it so.
//
// Observed keys (besides the bases'): "lineWidth", "rows", "cols",
// "rowHeight", "colWidth", "group", "borderColor", "tempCellDt",
// "tranColWidth", "tranRowHeight". Assigning tempCellDt applies a new cell
// dictionary (counts, lists, rectangle and missing cells follow).
class WdTable : public WdRectObject {
    Q_OBJECT
    Q_PROPERTY(WdTableCellDict tempCellDt READ tempCellDt WRITE setTempCellDt)
    Q_PROPERTY(WdTableCellDict cellDt READ cellDt WRITE setCellDt)
    Q_PROPERTY(std::optional<QString> group READ group WRITE setGroup)
    Q_PROPERTY(std::optional<QString> colWidth READ colWidth WRITE setColWidth)
    Q_PROPERTY(std::optional<QString> rowHeight READ rowHeight WRITE setRowHeight)
    Q_PROPERTY(std::optional<QString> tranColWidth READ tranColWidth WRITE setTranColWidth)
    Q_PROPERTY(std::optional<QString> tranRowHeight READ tranRowHeight WRITE setTranRowHeight)
    Q_PROPERTY(int cols READ cols WRITE setCols)
    Q_PROPERTY(int rows READ rows WRITE setRows)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth)
    Q_PROPERTY(std::optional<QString> borderColor READ borderColor WRITE setBorderColor)
public:
    // Selects the plain base defaults instead of a new table's (readers).
    struct BaseInit {};

    // The most rows and columns a table may have; a file asking for more is
    // not read, and the structure edits stop there.
    static constexpr int kMaxRows = 200;
    static constexpr int kMaxCols = 200;

    // A new table: 1 mm lines, black, no rows or columns yet.
    explicit WdTable(QObject *parent = nullptr);
    explicit WdTable(BaseInit, QObject *parent = nullptr);
    ~WdTable() override;

    const WdTableCellDict &tempCellDt() const { return m_tempCellDt; }
    void setTempCellDt(const WdTableCellDict &v);
    // The cells; made empty on first use.
    const WdTableCellDict &cellDt();
    const WdTableCellDict &cellDt() const { return m_cellDt; }
    void setCellDt(const WdTableCellDict &v);
    const std::optional<QString> &group() const { return m_group; }
    void setGroup(const std::optional<QString> &v);
    const std::optional<QString> &colWidth() const { return m_colWidth; }
    void setColWidth(const std::optional<QString> &v);
    const std::optional<QString> &rowHeight() const { return m_rowHeight; }
    void setRowHeight(const std::optional<QString> &v);
    const std::optional<QString> &tranColWidth() const { return m_tranColWidth; }
    void setTranColWidth(const std::optional<QString> &v);
    const std::optional<QString> &tranRowHeight() const { return m_tranRowHeight; }
    void setTranRowHeight(const std::optional<QString> &v);
    int cols() const { return m_cols; }
    void setCols(int v);
    int rows() const { return m_rows; }
    void setRows(int v);
    // Width of every grid line, mm.
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double v);
    // Grid colour; always the stored colour (the roll colour does not apply).
    const std::optional<QString> &borderColor() const { return m_borderColor; }
    void setBorderColor(const std::optional<QString> &v);

    // "cell_<row>_<col>".
    static QString cellKey(int row, int col);
    // The row and column of a key (its second and third "_" parts).
    static int rowOfKey(const QString &key);
    static int colOfKey(const QString &key);

    // The cell at a position, its row and column set to it; null for a
    // placeholder or a missing key.
    WdTextPtr cellWithRow(int row, int col);
    // Stores a cell at a position (replacing what was there): locks it,
    // makes this table its parent, runs its set-up, and hands it to the
    // table's label when there is one. A null cell is ignored.
    void addCell(const WdTextPtr &cell, int row, int col);
    // Makes an empty centred cell for every position that has none.
    void suppCells();
    // A new empty cell as suppCells makes it (not stored).
    static WdTextPtr makeEmptyCell(int row, int col);

    // Placed at the printable origin (1 mm in, except on small-label
    // printers) with the size the lists and lines make.
    void resetRect() override;
    // At least 5 mm per row and column (no minimum on small-label printers).
    double minWidth() const override;
    double minHeight() const override;

    // A copy 1 mm right and down (always), with cells of its own; no groupID.
    std::shared_ptr<WdTable> copy() const;

    // The "Table" record with one "Text" record per position, row by row; a
    // position without a cell writes an empty cell.
    std::shared_ptr<Records::Record> info() const override;
    // Reads a "Table" element; cells read as texts of a label of this
    // platform without a version. Null when the table is larger than
    // kMaxRows × kMaxCols.
    static std::shared_ptr<WdTable> initWithElement(const DzXMLElement &element);
    // As above, reading the cells with the file's origin and version.
    static std::shared_ptr<WdTable> initWithElement(const DzXMLElement &element, bool isWindowsLabel,
                                                    const QString &version);

    // ---- structure edits (WdTableEdits.cpp) ----
    // Each builds a new cell dictionary and merge list and records both as
    // one undoable change on the edited label's history; assigning the
    // dictionary to tempCellDt then rebuilds counts, lists, rectangle and
    // missing cells. Numbers count from 1.
    void addTableRowWithRowIndex(int a);
    void addTableColWithColIndex(int a);
    void addTableRowsToTheTail(int n);
    void addTableColsToTheTail(int n);
    void deleteTableRowWithRows(const QList<int> &rows);
    void deleteTableColWithCols(const QList<int> &cols);
    // The cell under a point in label mm (a merged range answers its first
    // cell; lines answer the cell right of or below them); null when none.
    WdTextPtr cellWithPoint(QPointF point);
    // Selects every cell of the smallest row and column range holding the cells.
    void selectedCellsWith(const QList<WdTextPtr> &cells);
    void deselectAllCells();

    void initClassTypeAndAddObserver() override;
    void observeValueForKeyPath(const QString &keyPath, QObject *object, const QVariantMap &change,
                                void *context) override;

    static const QStringList &observedKeys();

    // Entries of a "," list at single precision (empty or absent: none).
    static QList<float> listValues(const std::optional<QString> &list);
    // Rescales list entries to share `available` mm in their proportions
    // ("%.3f" each). Entries summing to 0 or less share it equally; the
    // result never holds "nan" or "inf".
    static QString rescaledList(const QStringList &entries, double available);

private:
    static std::shared_ptr<WdTable> read(const DzXMLElement &element, bool versioned, bool isWindowsLabel,
                                         const QString &version);
    void rescaleToRect();
    void committedListChanged(bool rowsList);
    void refitContinuousLabel(bool horizontal);
    // The label the table belongs to, else the edited one.
    WdLabel *ownLabel() const;
    void applyCellDictionary(const WdTableCellDict &dict);
    // Keeps the label's element list in step with the cells as a dictionary
    // replaces another: cells it no longer holds (an undone growth) leave
    // the list, so they go with the undo step that keeps them; cells handed
    // to the label before that come back (a redo).
    void listCellsOnLabel(const WdTableCellMap &before, const WdTableCellMap &after);
    void recordEdit(const QString &newGroup, const WdTableCellDict &dict);

    WdTableCellDict m_tempCellDt;
    WdTableCellDict m_cellDt;
    std::optional<QString> m_group;
    std::optional<QString> m_colWidth;
    std::optional<QString> m_rowHeight;
    std::optional<QString> m_tranColWidth;
    std::optional<QString> m_tranRowHeight;
    int m_cols = 0;
    int m_rows = 0;
    double m_lineWidth = 0;
    std::optional<QString> m_borderColor;
};

using WdTablePtr = std::shared_ptr<WdTable>;
