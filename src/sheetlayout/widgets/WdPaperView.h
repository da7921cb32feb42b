#pragma once

#include "ui/SLBaseView.h"

#include <QImage>
#include <QPointer>
#include <functional>
#include <memory>

class WDMultiLineColumnInfo;

// One cell of the sheet view: shows a label image filling its bounds.
class WdPaperLabelView : public SLBaseView {
    Q_OBJECT
public:
    explicit WdPaperLabelView(QWidget *parent = nullptr);
    const QImage &image() const { return m_image; }
    // A null image is ignored: the cell keeps what it shows.
    void setImage(const QImage &image);
    // An oval cell: a white ellipse on the paper until an image covers it.
    void showEllipse();
    QWidget *ellipseView() const { return m_ellipse; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QImage m_image;
    QWidget *m_ellipse = nullptr;
};

// A sheet of paper with its margins and its grid of label cells (rows ×
// columns separated by gaps), the margin or gap being edited marked. Sizes
// are in mm; the owner sets the frame, the layout, then reload(). Cells are
// the content area's children in row-major order: cell k is record k + 1.
class WdPaperView : public SLBaseView {
    Q_OBJECT
public:
    // Gap and corner marks, and cells of a layout being replaced.
    static constexpr qint64 kMarkTag = 333;
    static constexpr qint64 kOldTag = 888;

    explicit WdPaperView(QWidget *parent = nullptr);
    // Makes every sheet layout read from a file get its sheet view (once, at start-up).
    static void install();
    // A layout record of what the view shows (the cell as the view last
    // worked it out), with a sheet view of its own for the label that gets it.
    static std::shared_ptr<WDMultiLineColumnInfo> createWithPaperView(const WdPaperView &view);
    // Copies a layout into the view and lays it out, without a focus mark.
    void showLayout(const WDMultiLineColumnInfo &layout);

    double width() const { return m_width; }
    void setWidth(double v) { m_width = v; }
    double height() const { return m_height; }
    void setHeight(double v) { m_height = v; }
    int columCount() const { return m_columCount; }
    void setColumCount(int v) { m_columCount = v; }
    int rowCount() const { return m_rowCount; }
    void setRowCount(int v) { m_rowCount = v; }
    double topMargin() const { return m_topMargin; }
    void setTopMargin(double v) { m_topMargin = v; }
    double bottomMargin() const { return m_bottomMargin; }
    void setBottomMargin(double v) { m_bottomMargin = v; }
    double leftMargin() const { return m_leftMargin; }
    void setLeftMargin(double v) { m_leftMargin = v; }
    double rightMargin() const { return m_rightMargin; }
    void setRightMargin(double v) { m_rightMargin = v; }
    double horMargin() const { return m_horMargin; }
    void setHorMargin(double v) { m_horMargin = v; }
    double verMargin() const { return m_verMargin; }
    void setVerMargin(double v) { m_verMargin = v; }
    double columWidth() const { return m_columWidth; }
    void setColumWidth(double v) { m_columWidth = v; }
    double rowHeight() const { return m_rowHeight; }
    void setRowHeight(double v) { m_rowHeight = v; }
    qint64 focusingType() const { return m_focusingType; }
    void setFocusingType(qint64 v) { m_focusingType = v; }
    qint64 type() const { return m_type; }
    // Stores the shape and lays the sheet out again.
    void setType(qint64 v);
    // Told the cell size (mm) each time it is worked out.
    std::function<void(float, float)> labelWHDidChangeCallBack;

    SLBaseView *contentView();
    SLBaseView *focusingView();
    // The cells, row by row.
    QList<SLBaseView *> cells() const;
    // Puts record images into the cells (image k into cell k).
    void setCellImages(const QList<QImage> &images);

    void reload();
    void calculatWH();
    void resetContentViewWithverMargin(double verMargin, double horMargin, double columWidth, double rowHeight);
    void resertColumWidthAndRowHeight();
    void reloadFocus();
    void addFocusingHorView();
    void addFocusingVerView();
    void addFocusingRadiusView();

private:
    double scaleX() const;
    double scaleY() const;
    SLBaseView *addMark(const QRectF &frame);

    double m_width = 0;
    double m_height = 0;
    int m_columCount = 1;
    int m_rowCount = 1;
    double m_topMargin = 0;
    double m_bottomMargin = 0;
    double m_leftMargin = 0;
    double m_rightMargin = 0;
    double m_horMargin = 0;
    double m_verMargin = 0;
    double m_columWidth = 0;
    double m_rowHeight = 0;
    qint64 m_focusingType = 0;
    qint64 m_type = 0;
    QPointer<SLBaseView> m_contentView;
    QPointer<SLBaseView> m_focusingView;
};
