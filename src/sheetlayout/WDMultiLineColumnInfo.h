/*
 * Plain value holder for a sheet layout: each getter returns its field and each setter stores its
 * argument unchanged, with no check of range or agreement between fields. Every field starts at
 * zero or false, so a default-constructed layout has no columns, no rows and no size until it is
 * filled.
 */
#pragma once

// Sheet layout of a label printed several to a sheet: the sheet size, the
// grid of labels on it, the margins and gaps, and the size of one label (mm).
class WDMultiLineColumnInfo {
public:
    double width() const { return m_width; }
    void setWidth(double v) { m_width = v; }
    double height() const { return m_height; }
    void setHeight(double v) { m_height = v; }
    int columnCount() const { return m_columnCount; }
    void setColumnCount(int v) { m_columnCount = v; }
    int rowCount() const { return m_rowCount; }
    void setRowCount(int v) { m_rowCount = v; }
    double marginLeft() const { return m_marginLeft; }
    void setMarginLeft(double v) { m_marginLeft = v; }
    double marginTop() const { return m_marginTop; }
    void setMarginTop(double v) { m_marginTop = v; }
    double marginRight() const { return m_marginRight; }
    void setMarginRight(double v) { m_marginRight = v; }
    double marginBottom() const { return m_marginBottom; }
    void setMarginBottom(double v) { m_marginBottom = v; }
    double paddingWidth() const { return m_paddingWidth; }
    void setPaddingWidth(double v) { m_paddingWidth = v; }
    double paddingHeight() const { return m_paddingHeight; }
    void setPaddingHeight(double v) { m_paddingHeight = v; }
    bool isCustomTemplateSize() const { return m_isCustomTemplateSize; }
    void setIsCustomTemplateSize(bool v) { m_isCustomTemplateSize = v; }
    double templateWidth() const { return m_templateWidth; }
    void setTemplateWidth(double v) { m_templateWidth = v; }
    double templateHeight() const { return m_templateHeight; }
    void setTemplateHeight(double v) { m_templateHeight = v; }

private:
    // Paper width; like every length here it is in millimetres, whatever unit the fields show.
    double m_width = 0;
    double m_height = 0;
    int m_columnCount = 0;
    int m_rowCount = 0;
    double m_marginLeft = 0;
    double m_marginTop = 0;
    double m_marginRight = 0;
    double m_marginBottom = 0;
    // Gap between neighbouring columns: the page loads it into its preview's vertical margin,
    // which its fit check counts (columns − 1) times across the sheet, so it adds nothing with one
    // column.
    double m_paddingWidth = 0;
    // Gap between neighbouring rows, likewise counted (rows − 1) times down the sheet.
    double m_paddingHeight = 0;
    // The page's template checkbox state; when it is false the page lets the cell size follow the
    // sheet.
    bool m_isCustomTemplateSize = false;
    // Size of one label cell; the page shows it back in its template fields.
    double m_templateWidth = 0;
    double m_templateHeight = 0;
};
