#pragma once

#include <QObject>
#include <QRectF>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace Records {
class WdPage;
}

// Sheet layout of a label printed several to a sheet: the sheet size, the
// grid of labels on it, the margins and gaps, the size of one label and its
// shape (mm). Each cell of the sheet is one record of the label.
class WDMultiLineColumnInfo {
public:
    // Shapes, as the label's masksToBoundsType.
    enum Shape : qint64 { Rectangle = 0, RoundedRectangle = 1, Ellipse = 2, Circle = 3 };
    // What files may ask for: the layout editor's own limits.
    static constexpr int kMaxCount = 20;
    // The last layout the user confirmed for a new label.
    static constexpr const char *kArchiveName = "WDMultiLineColumnInfoArchiverKey";

    qint64 type() const { return m_type; }
    void setType(qint64 v) { m_type = v; }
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
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double v) { m_cornerRadius = v; }
    double paddingWidth() const { return m_paddingWidth; }
    void setPaddingWidth(double v) { m_paddingWidth = v; }
    double paddingHeight() const { return m_paddingHeight; }
    void setPaddingHeight(double v) { m_paddingHeight = v; }
    bool isCustomTemplateSize() const { return m_isCustomTemplateSize; }
    void setIsCustomTemplateSize(bool v) { m_isCustomTemplateSize = v; }
    double templateHeight() const { return m_templateHeight; }
    void setTemplateHeight(double v) { m_templateHeight = v; }
    double templateWidth() const { return m_templateWidth; }
    void setTemplateWidth(double v) { m_templateWidth = v; }
    double width() const { return m_width; }
    void setWidth(double v) { m_width = v; }
    double height() const { return m_height; }
    void setHeight(double v) { m_height = v; }

    // The sheet view drawing this layout (a widget of the interface; held
    // here so it goes on serving the label after the wizard closed). Never
    // archived.
    const std::shared_ptr<QObject> &multiLineColumnPaperView() const { return m_paperView; }
    void setMultiLineColumnPaperView(std::shared_ptr<QObject> view) { m_paperView = std::move(view); }

    // ---- geometry (mm, from the paper, margins, gaps and counts) ----
    double cellWidth() const;
    double cellHeight() const;
    // Cell of row r and column c (from 0): its place on the paper.
    QRectF cellRect(int row, int column) const;
    // Where a record's image goes in its cell: the cell, or for circles the
    // square of the smaller side centred in it.
    QRectF printedRect(int row, int column) const;
    // Counts of at least 1 and a usable paper: a layout that can be drawn.
    bool isUsable() const;
    int cellsPerSheet() const;

    // ---- archive ----
    // Every field but the view, keyed by name; reals come back at float
    // precision, missing keys as 0.
    QVariantMap encode() const;
    static std::shared_ptr<WDMultiLineColumnInfo> decode(const QVariantMap &map);
    bool archive() const;
    static std::shared_ptr<WDMultiLineColumnInfo> unarchive();

    // ---- creation ----
    // A layout of a label file's page record on paper of the given size, with
    // counts clamped to 1 … kMaxCount and lengths to finite values within the
    // paper. Gets a sheet view when the interface installed a maker.
    static std::shared_ptr<WDMultiLineColumnInfo> createWithWdPage(const Records::WdPage &page, double labelW,
                                                                   double labelH);
    // The sheet view's frame in a 339 × 312 point area for a paper of this
    // size: its longer side at most 300 points, centred.
    static QRectF previewFrame(double paperWidth, double paperHeight);
    // Makes the sheet view of a layout (set by the interface at start-up).
    using PaperViewMaker = std::function<std::shared_ptr<QObject>(WDMultiLineColumnInfo &layout, const QRectF &frame)>;
    static void setPaperViewMaker(PaperViewMaker maker);

private:
    qint64 m_type = 0;
    int m_columnCount = 0;
    int m_rowCount = 0;
    double m_marginLeft = 0;
    double m_marginTop = 0;
    double m_marginRight = 0;
    double m_marginBottom = 0;
    double m_cornerRadius = 0;
    double m_paddingWidth = 0;
    double m_paddingHeight = 0;
    bool m_isCustomTemplateSize = false;
    double m_templateHeight = 0;
    double m_templateWidth = 0;
    std::shared_ptr<QObject> m_paperView;
    double m_width = 0;
    double m_height = 0;
};
