/*
 * Builds the left tool bar of a document page. kTools pairs each tool's picture name with its
 * tooltip key, and defaultModels turns that table into models in table order. The view makes one
 * SLSideBarCell per model, and each cell holds the same shared_ptr as the view. Marks set by the
 * view therefore show up the next time a cell paints. A cell passes a left-button release to
 * clickRow, which moves the single mark, fires the callbacks and requests repaints. resizeEvent
 * stacks the cells at a fixed row height.
 */
#include "document_window/SLSideBarView.h"

#include "util/DzLanguage.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
struct Tool {
    const char *imageName;
    const char *tooltip;
};
// The order here is the order of defaultModels; tooltipKey searches this table in a line by
// picture name, so if two names were equal the first entry would win.
const Tool kTools[] = {
    {"工具栏-文本", "文本"},       {"工具栏-地址", "地址"},     {"工具栏-图片", "图像"},
    {"工具栏-图标", "图标"},       {"工具栏-形状", "形状"},     {"工具栏-表格", "表格"},
    {"工具栏-线条", "线条"},       {"工具栏-一维码", "条码"},   {"工具栏-二维码", "二维码"},
    {"工具栏-时间和日期", "日期和时间"}, {"工具栏-计数器", "计数器"}, {"工具栏-边框", "边框"},
};
} // namespace

SLSideBarCell::SLSideBarCell(SLSideBarView *bar, int row, QWidget *parent)
    : QWidget(parent)
    , m_bar(bar)
    , m_row(row)
{
    // Hover attributes and mouse tracking let enter and leave events keep m_hovered current for
    // painting.
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void SLSideBarCell::setModel(const std::shared_ptr<SideBarModel> &model)
{
    m_model = model;
    setObjectName(model ? model->imageName : QString());
    // tooltipKey gives an empty key for a picture name that is not in kTools; the tooltip then
    // stays empty instead of looking up an empty key.
    const QString key = model ? SLSideBarView::tooltipKey(model->imageName) : QString();
    setToolTip(key.isEmpty() ? QString() : DzLanguage::stringForKey(key));
    setAccessibleName(toolTip());
    update();
}

QColor SLSideBarCell::background() const
{
    // A cell with no model counts as unmarked; a marked or hovered cell gets the control colour.
    const bool marked = m_model && m_model->isSelected;
    return marked || m_hovered ? Theme::Control.color() : Theme::ToolBar.color();
}

void SLSideBarCell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), background());
    if (!m_model)
        return;
    const int s = SLSideBarView::kIconSize;
    // Centres the icon: in a 42x42 cell with s = 21, the icon sits at (10.5, 10.5).
    const QRectF icon((width() - s) / 2.0, (height() - s) / 2.0, s, s);
    UiImage::draw(p, icon, m_model->imageName);
}

void SLSideBarCell::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_hovered = true;
    update();
}

void SLSideBarCell::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hovered = false;
    update();
}

void SLSideBarCell::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a release inside the cell counts, so pressing and then dragging out cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        m_bar->clickRow(m_row);
}

SLSideBarView::SLSideBarView(QList<std::shared_ptr<SideBarModel>> models, std::function<void(int)> didSelectedCallBack,
                             std::function<void()> closeCallBack, QWidget *parent)
    : SLBaseView(parent)
    , m_models(std::move(models))
    , m_callBack(std::move(didSelectedCallBack))
    , m_closeCallBack(std::move(closeCallBack))
{
    setObjectName(QStringLiteral("SLSideBarView"));
    layer().background = Theme::ToolBar.color();
    // Each cell's row is fixed here and used in clickRow, so the models list must not be reordered
    // afterwards.
    for (int row = 0; row < m_models.size(); ++row) {
        auto *cell = new SLSideBarCell(this, row, this);
        cell->setModel(m_models[row]);
        m_cells << cell;
    }
    // The bar is never narrower than one row height.
    setMinimumWidth(kRowHeight);
}

QList<std::shared_ptr<SideBarModel>> SLSideBarView::defaultModels()
{
    QList<std::shared_ptr<SideBarModel>> models;
    for (const Tool &tool : kTools)
        models << std::make_shared<SideBarModel>(SideBarModel{QString::fromUtf8(tool.imageName), false});
    return models;
}

QString SLSideBarView::tooltipKey(const QString &imageName)
{
    for (const Tool &tool : kTools)
        if (imageName == QString::fromUtf8(tool.imageName))
            return QString::fromUtf8(tool.tooltip);
    return {};
}

int SLSideBarView::markedRow() const
{
    for (int row = 0; row < m_models.size(); ++row)
        if (m_models[row]->isSelected)
            return row;
    return -1;
}

void SLSideBarView::selectedIndex(qint64 row)
{
    // A row out of range unmarks every tool; no callback runs.
    for (int i = 0; i < m_models.size(); ++i)
        m_models[i]->isSelected = (i == row);
    reloadCells();
}

void SLSideBarView::clickRow(int row)
{
    if (row < 0 || row >= m_models.size())
        return;
    const std::shared_ptr<SideBarModel> model = m_models[row];
    // Every click acts: the marked tool asks to close the right bar.
    if (model->isSelected) {
        // The close callback runs while the tool is still marked, and only then is it unmarked.
        if (m_closeCallBack)
            m_closeCallBack();
        model->isSelected = false;
        reloadCells();
        return;
    }
    // Clearing every mark first keeps at most one tool marked.
    for (const auto &m : std::as_const(m_models))
        m->isSelected = false;
    model->isSelected = true;
    reloadCells();
    // The select callback runs after the marks change, so it sees the new marked row.
    if (m_callBack)
        m_callBack(row);
}

void SLSideBarView::reloadCells()
{
    // update only schedules a repaint; each cell reads its shared model when it paints.
    for (SLSideBarCell *cell : std::as_const(m_cells))
        cell->update();
}

void SLSideBarView::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    // Row 3, for example, is placed at y = 126.
    for (int row = 0; row < m_cells.size(); ++row)
        m_cells[row]->setGeometry(0, row * kRowHeight, width(), kRowHeight);
}
