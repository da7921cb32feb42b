/*
 * Draws a scaled preview of a sheet layout. WdPaperView keeps the layout in mm and maps it onto
 * its own widget size through scaleX and scaleY. reload() places a content view inside the margins
 * and recomputes the cell size from paper size, margins, spacing and counts. It reports that size
 * through labelWHDidChangeCallBack, rebuilds one WdPaperLabelView per cell, and redraws the strip
 * or marks for the part chosen by m_focusingType. Cells carry mtag 0, marks carry kMarkTag and
 * cells being replaced carry kOldTag; cells() and reloadFocus tell the children apart by these
 * tags. install and createWithPaperView attach standalone previews to WDMultiLineColumnInfo
 * objects.
 */
#include "sheetlayout/widgets/WdPaperView.h"

#include "new_label/widgets/WdMaskToBoundsTypeView.h"
#include "document/WDMultiLineColumnInfo.h"
#include "ui/ThemeSheet.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

WdPaperLabelView::WdPaperLabelView(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("paperLabelView"));
}

void WdPaperLabelView::setImage(const QImage &image)
{
    // A null image is ignored, so the cell keeps its last picture, or its ellipse, instead of
    // going blank.
    if (image.isNull())
        return;
    m_image = image;
    if (m_ellipse)
        m_ellipse->hide();
    update();
}

void WdPaperLabelView::showEllipse()
{
    if (!m_ellipse) {
        auto *shape = new WdMaskToBoundsTypeView(this);
        shape->setMakeToBoundsType(2);
        // Clicks belong to the cell.
        shape->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_ellipse = shape;
    }
    m_ellipse->setGeometry(rect());
    // The ellipse is shown only while the cell has no image; setImage hides it later.
    m_ellipse->setVisible(m_image.isNull());
}

void WdPaperLabelView::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    if (m_ellipse)
        m_ellipse->setGeometry(rect());
}

void WdPaperLabelView::paintEvent(QPaintEvent *event)
{
    SLBaseView::paintEvent(event);
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Clipping to the rounded rect makes the image follow the cell's corners, which gives circles
    // for type 3 cells.
    if (layer().cornerRadius > 0) {
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), layer().cornerRadius, layer().cornerRadius);
        painter.setClipPath(clip);
    }
    painter.drawImage(QRectF(rect()), m_image);
    painter.restore();
}

WdPaperView::WdPaperView(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("paperView"));
    setLayerBackground(Theme::SheetPaper.color());
}

void WdPaperView::install()
{
    WDMultiLineColumnInfo::setPaperViewMaker([](WDMultiLineColumnInfo &layout, const QRectF &frame) {
        // The view lives as long as the layout holds it; it is a widget, so
        // it goes on the main thread's loop.
        std::shared_ptr<QObject> view(new WdPaperView, [](QObject *v) { v->deleteLater(); });
        auto *paper = static_cast<WdPaperView *>(view.get());
        paper->setGeometry(frame.toRect());
        // The geometry must be set before showLayout, because reload scales by the widget's
        // current size.
        paper->showLayout(layout);
        return view;
    });
}

std::shared_ptr<WDMultiLineColumnInfo> WdPaperView::createWithPaperView(const WdPaperView &view)
{
    auto info = std::make_shared<WDMultiLineColumnInfo>();
    info->setColumnCount(view.columCount());
    info->setRowCount(view.rowCount());
    info->setMarginLeft(view.leftMargin());
    info->setMarginRight(view.rightMargin());
    info->setMarginBottom(view.bottomMargin());
    info->setMarginTop(view.topMargin());
    // Padding width takes verMargin, the gap between columns, and padding height takes horMargin,
    // the gap between rows, which matches how calculatWH uses them.
    info->setPaddingWidth(view.verMargin());
    info->setPaddingHeight(view.horMargin());
    info->setTemplateWidth(view.columWidth());
    info->setTemplateHeight(view.rowHeight());
    info->setWidth(view.width());
    info->setHeight(view.height());
    // Not the page's own preview: that one goes with its page.
    std::shared_ptr<QObject> own(new WdPaperView, [](QObject *v) { v->deleteLater(); });
    auto *paper = static_cast<WdPaperView *>(own.get());
    // The geometry is set before showLayout so the cells are scaled to the preview frame and not
    // to a default widget size.
    paper->setGeometry(WDMultiLineColumnInfo::previewFrame(info->width(), info->height()).toRect());
    paper->showLayout(*info);
    info->setMultiLineColumnPaperView(std::move(own));
    return info;
}

void WdPaperView::showLayout(const WDMultiLineColumnInfo &layout)
{
    m_columCount = layout.columnCount();
    m_rowCount = layout.rowCount();
    m_leftMargin = layout.marginLeft();
    m_rightMargin = layout.marginRight();
    m_bottomMargin = layout.marginBottom();
    m_topMargin = layout.marginTop();
    m_verMargin = layout.paddingWidth();
    m_horMargin = layout.paddingHeight();
    m_columWidth = layout.templateWidth();
    m_rowHeight = layout.templateHeight();
    m_width = layout.width();
    m_height = layout.height();
    m_type = layout.type();
    // A newly shown layout starts with nothing focused, so reloadFocus hides the strip.
    m_focusingType = -1;
    reload();
}

double WdPaperView::scaleX() const
{
    // A paper width of zero gives a scale of 0 instead of a division by zero.
    return m_width > 0 ? QWidget::width() / m_width : 0;
}

double WdPaperView::scaleY() const
{
    return m_height > 0 ? QWidget::height() / m_height : 0;
}

SLBaseView *WdPaperView::contentView()
{
    if (!m_contentView) {
        m_contentView = new SLBaseView(this);
        m_contentView->setObjectName(QStringLiteral("paperContentView"));
        m_contentView->setLayerBackground(Theme::SheetPaper.color());
        m_contentView->show();
    }
    return m_contentView;
}

SLBaseView *WdPaperView::focusingView()
{
    if (!m_focusingView) {
        m_focusingView = new SLBaseView(this);
        m_focusingView->setObjectName(QStringLiteral("paperFocusingView"));
        m_focusingView->setLayerBackground(Theme::SheetMark.color());
        m_focusingView->hide();
    }
    return m_focusingView;
}

void WdPaperView::setType(qint64 v)
{
    m_type = v;
    reload();
}

QList<SLBaseView *> WdPaperView::cells() const
{
    QList<SLBaseView *> out;
    if (!m_contentView)
        return out;
    for (QObject *child : m_contentView->children()) {
        auto *view = qobject_cast<SLBaseView *>(child);
        if (view && view->mtag() == 0)
            out << view;
    }
    return out;
}

void WdPaperView::setCellImages(const QList<QImage> &images)
{
    const QList<SLBaseView *> all = cells();
    for (qsizetype k = 0; k < all.size() && k < images.size(); ++k)
        if (auto *cell = qobject_cast<WdPaperLabelView *>(all.at(k)))
            cell->setImage(images.at(k));
}

void WdPaperView::reload()
{
    // A zero or non-finite paper size stops here, so the previous cells and strip stay as they
    // were.
    if (m_height == 0 || m_width == 0 || !std::isfinite(m_width) || !std::isfinite(m_height))
        return;
    const double sx = scaleX();
    const double sy = scaleY();
    const double fw = QWidget::width();
    const double fh = QWidget::height();
    // The content view is the paper minus its margins, in pixels. With a 200 px widget for 100 mm
    // of paper, sx is 2, so margins of 5 mm on the left and right give x 10 and width 180.
    contentView()->setGeometry(QRectF(m_leftMargin * sx, m_topMargin * sy, fw - (m_leftMargin + m_rightMargin) * sx,
                                      fh - (m_topMargin + m_bottomMargin) * sy)
                                   .toRect());
    calculatWH();
    reloadFocus();
}

void WdPaperView::calculatWH()
{
    const int cols = std::max(1, m_columCount);
    const int rows = std::max(1, m_rowCount);
    // Worked example: 100 mm paper, 5 mm margins on each side, 3 columns with a 2 mm gap gives
    // (100−10−4)/3 ≈ 28.67 mm. A count below 1 is treated as 1, so there is no division by zero.
    m_columWidth = (m_width - m_leftMargin - m_rightMargin - (cols - 1) * m_verMargin) / cols;
    m_rowHeight = (m_height - m_topMargin - m_bottomMargin - (rows - 1) * m_horMargin) / rows;
    // The callback receives the size before cells are rebuilt; for type 3 it gets the unsquared
    // size, which is squared further down.
    if (labelWHDidChangeCallBack)
        labelWHDidChangeCallBack(float(m_columWidth), float(m_rowHeight));
    resetContentViewWithverMargin(m_verMargin, m_horMargin, m_columWidth, m_rowHeight);
}

void WdPaperView::resetContentViewWithverMargin(double verMargin, double horMargin, double columWidth,
                                                double rowHeight)
{
    SLBaseView *content = contentView();
    QList<SLBaseView *> old;
    for (QObject *child : content->children())
        if (auto *view = qobject_cast<SLBaseView *>(child)) {
            // Existing children are tagged old first. New cells then keep tag 0 for cells(), and
            // every old child, marks included, is deleted at the end.
            view->setMtag(kOldTag);
            old << view;
        }
    const double sx = scaleX();
    const double sy = scaleY();
    // The layout editor's limits; a broken count never makes endless cells.
    const int rows = std::clamp(m_rowCount, 1, 20);
    const int cols = std::clamp(m_columCount, 1, 20);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Frames are relative to the content view: column c starts at c × (cell width + column
            // gap) in mm, then scaled.
            QRectF frame(c * (columWidth + verMargin) * sx, r * (rowHeight + horMargin) * sy, columWidth * sx,
                         rowHeight * sy);
            auto *cell = new WdPaperLabelView(content);
            // Type 2 cells get no fill, so the paper colour shows around the ellipse drawn by
            // showEllipse.
            if (m_type != 2)
                cell->setLayerBackground(Theme::SheetCell.color());
            if (m_type == 3) {
                // Circles: the square of the smaller side in the middle of the cell.
                const double side = std::min(frame.width(), frame.height());
                frame = QRectF(frame.x() + (frame.width() - side) / 2, frame.y() + (frame.height() - side) / 2, side,
                               side);
                cell->layer().cornerRadius = side / 2;
            } else if (m_type == 1) {
                // Type 1 corners have a radius of 1 mm in pixels.
                cell->layer().cornerRadius = sx;
            }
            cell->setGeometry(frame.toRect());
            if (m_type == 2) // the paper shows around the oval
                cell->showEllipse();
            cell->show();
        }
    }
    // For type 3 the stored cell size becomes the square's side, so later marks and
    // resertColumWidthAndRowHeight use the circle size.
    if (m_type == 3) {
        const double side = std::min(columWidth, rowHeight);
        m_columWidth = side;
        m_rowHeight = side;
    }
    // Every child gets the thin border, including old children that are about to be deleted.
    for (QObject *child : content->children())
        if (auto *view = qobject_cast<SLBaseView *>(child)) {
            view->layer().borderWidth = 0.5;
            view->layer().borderColor = Theme::SheetPaper.color();
        }
    // Old children are deleted only after the new cells exist, so the content view is never left
    // empty.
    for (SLBaseView *view : old)
        delete view;
}

void WdPaperView::resertColumWidthAndRowHeight()
{
    // This rebuilds the cells from the stored size without recomputing it, so the callback is not
    // called again.
    resetContentViewWithverMargin(m_verMargin, m_horMargin, m_columWidth, m_rowHeight);
}

SLBaseView *WdPaperView::addMark(const QRectF &frame)
{
    auto *mark = new SLBaseView(contentView());
    mark->setObjectName(QStringLiteral("paperMark"));
    mark->setMtag(kMarkTag);
    mark->setLayerBackground(Theme::SheetMark.color());
    mark->setGeometry(frame.toRect());
    mark->show();
    return mark;
}

void WdPaperView::reloadFocus()
{
    if (m_contentView) {
        QList<SLBaseView *> marks;
        for (QObject *child : m_contentView->children())
            if (auto *view = qobject_cast<SLBaseView *>(child); view && view->mtag() == kMarkTag)
                marks << view;
        // Old marks are removed before new ones are added. The strip is a child of the paper view
        // and not of the content view, so it is reused.
        qDeleteAll(marks);
    }
    const double s = scaleX();
    const double fw = QWidget::width();
    const double fh = QWidget::height();
    SLBaseView *strip = focusingView();
    auto showStrip = [&](const QRectF &frame) {
        strip->setGeometry(frame.toRect());
        strip->show();
        strip->raise();
    };
    // Types 0–3 show a strip over the top, bottom, left or right margin. Type 4 marks the corner
    // radius, 5 the row gaps and 6 the column gaps. Any other value leaves the strip as it was.
    switch (m_focusingType) {
    case -1: strip->hide(); break;
    case 0: showStrip(QRectF(0, 0, fw, m_topMargin * s)); break;
    case 1: showStrip(QRectF(0, fh - m_bottomMargin * s, fw, m_bottomMargin * s)); break;
    case 2: showStrip(QRectF(0, 0, m_leftMargin * s, fh)); break;
    case 3: showStrip(QRectF(fw - m_rightMargin * s, 0, m_rightMargin * s, fh)); break;
    case 4: strip->hide(); addFocusingRadiusView(); break;
    case 5: strip->hide(); addFocusingHorView(); break;
    case 6: strip->hide(); addFocusingVerView(); break;
    default: break;
    }
}

void WdPaperView::addFocusingHorView()
{
    // Worked example: 3 rows with 40 mm cells and a 2 mm gap put marks at y 40 and y 82 (2×40 +
    // 1×2), in mm before scaling. The limit of 20 matches the cell clamp.
    if (m_rowCount < 2)
        return;
    const double s = scaleX();
    for (int a = 1; a < std::min(m_rowCount, 20); ++a)
        addMark(QRectF(0, (a * m_rowHeight + (a - 1) * m_horMargin) * s, contentView()->width(), m_horMargin * s));
}

void WdPaperView::addFocusingVerView()
{
    if (m_columCount < 2)
        return;
    const double s = scaleX();
    for (int a = 1; a < std::min(m_columCount, 20); ++a)
        addMark(QRectF((a * m_columWidth + (a - 1) * m_verMargin) * s, 0, m_verMargin * s, contentView()->height()));
}

void WdPaperView::addFocusingRadiusView()
{
    const QList<SLBaseView *> all = cells();
    // Without a cell there is no corner to show.
    if (all.isEmpty())
        return;
    // The mark is a square of side r at the content's origin, which is the first cell's top-left
    // corner, with its corners rounded to half of r.
    const double r = all.first()->layer().cornerRadius;
    SLBaseView *mark = addMark(QRectF(0, 0, r, r));
    mark->layer().cornerRadius = r / 2;
}
