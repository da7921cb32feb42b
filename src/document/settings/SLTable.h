#pragma once
#include "document/WdObject.h"

#include <optional>
#include <QVariantMap>

// The table panel's settings for new tables, and the limits its steppers
// use (how many rows or columns, and how large, still fit the label).
class SLTable : public WdObject {
    Q_OBJECT
    Q_PROPERTY(QVariantMap cellDt READ cellDt WRITE setCellDt)
    Q_PROPERTY(std::optional<QString> group READ group WRITE setGroup)
    Q_PROPERTY(int cols READ cols WRITE setCols)
    Q_PROPERTY(int rows READ rows WRITE setRows)
    Q_PROPERTY(float colWidth READ colWidth WRITE setColWidth)
    Q_PROPERTY(float rowHeight READ rowHeight WRITE setRowHeight)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth)
    Q_PROPERTY(std::optional<QString> borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(qint64 lineType READ lineType WRITE setLineType)
public:
    // Two rows and two columns; cell size and line width by the connected printer.
    SLTable();
    ~SLTable() override;

    // Not used by the table panel.
    const QVariantMap &cellDt() const { return m_cellDt; }
    void setCellDt(const QVariantMap &v);
    const std::optional<QString> &group() const { return m_group; }
    void setGroup(const std::optional<QString> &v);
    int cols() const { return m_cols; }
    void setCols(int v);
    int rows() const { return m_rows; }
    void setRows(int v);
    // Width of each column of a new table, mm.
    float colWidth() const { return m_colWidth; }
    void setColWidth(float v);
    // Height of each row of a new table, mm.
    float rowHeight() const { return m_rowHeight; }
    void setRowHeight(float v);
    // Grid line width, mm.
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double v);
    const std::optional<QString> &borderColor() const { return m_borderColor; }
    void setBorderColor(const std::optional<QString> &v);
    qint64 lineType() const { return m_lineType; }
    void setLineType(qint64 v);

    // Whether the connected printer takes the small format: its instruction
    // type reads as 2 or its product name is "J27". No printer: no.
    static bool isSmallLabelPrinter();

    // The table panel's sizes just before adding a table to the edited
    // label: each row min(15, (H − L·(rows + 4)) ÷ rows) and each column
    // min(18, (W − L·(cols + 4)) ÷ cols) of the label's drawn size, but never
    // below the smallest row or column (5 mm, 1 mm on small-label printers).
    void setUpSizeForEditedLabel();

    // Row height and column width in use: of the last selected table (or
    // the table of the last selected cell), its first entry plus two line
    // widths; otherwise the default of the connected printer.
    static float getRowHeight();
    static float getColWidth();
    // How many rows (columns) of that size still fit below (right of) the
    // selected table's top (left) edge, or from the label's edge. 0 when the
    // size in use is 0 or less.
    static int makeTableRowsWithLabelHeight(double height);
    static int makeTableColsWithLabelWidth(double width);
    // How tall (wide) the selected cell's row (column) may grow: by the free
    // length after the table less the printable margins at both ends; for
    // anything else the label's length less the margins.
    static int makeRowsHeightWithLabelHeight(double height);
    static int makeColumWidthWithLabelWidth(double width);

private:
    QVariantMap m_cellDt;
    std::optional<QString> m_group;
    int m_cols = 0;
    int m_rows = 0;
    float m_colWidth = 0;
    float m_rowHeight = 0;
    double m_lineWidth = 0;
    std::optional<QString> m_borderColor;
    qint64 m_lineType = 0;
};
