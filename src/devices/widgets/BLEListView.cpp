/*
 * Shows the dialog's printer rows as stacked BLECell widgets inside a scroll view. reloadWithArray
 * stores the rows it is handed and compares each row's Look with the snapshot m_shown taken at the
 * last redraw. Only a difference calls reloadData, which retakes the snapshot, adds or deletes
 * cells to match the row count, hands each cell its model and lays them out. selectRow marks one
 * model selected, passes it to the callback and redraws.
 */
#include "devices/widgets/BLEListView.h"

#include "devices/widgets/BLECell.h"
#include "printer/ble/BLEModel.h"
#include "ui/SLScrollview.h"
#include "ui/Theme.h"

BLEListView::BLEListView(QWidget *parent)
    : SLBaseView(parent)
    , m_scroll(new SLScrollview(this))
    , m_rows(new QWidget)
{
    setObjectName(QStringLiteral("bleListView"));
    setLayerBackground(Theme::ToolBar.color());
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setStyleSheet(QStringLiteral("background:transparent;"));
    m_rows->setObjectName(QStringLiteral("bleRows"));
    m_scroll->setWidget(m_rows);
    // Not resizable, because layoutRows sizes the rows widget itself to the viewport width and to
    // the cell count times kHeight, and the scroll view scrolls over that.
    m_scroll->setWidgetResizable(false);
}

BLEListView::Look BLEListView::lookOf(const BLEModel &m)
{
    return {m.BTName(), m.MAC().value_or(QString()), m.productIconUrl(), m.isConnected(), m.isSelected()};
}

void BLEListView::reloadWithArray(const Rows &rows)
{
    bool same = rows.size() == m_shown.size();
    // A null row never counts as unchanged, so a list holding one redraws on every call.
    for (qsizetype i = 0; same && i < rows.size(); ++i)
        same = rows[i] && lookOf(*rows[i]) == m_shown[i];
    m_dataArray = rows;
    if (!same)
        reloadData();
}

void BLEListView::reloadData()
{
    ++m_reloadCount;
    m_shown.clear();
    for (const auto &m : m_dataArray)
        m_shown << (m ? lookOf(*m) : Look());
    // Surplus cells are deleted from the end. New cells connect their signals once, and chosen
    // looks up the cell's index at click time, so it stays right after earlier cells are removed.
    while (m_cells.size() > m_dataArray.size())
        delete m_cells.takeLast();
    while (m_cells.size() < m_dataArray.size()) {
        auto *cell = new BLECell(m_rows);
        connect(cell, &BLECell::chosen, this, [this, cell] { selectRow(int(m_cells.indexOf(cell))); });
        connect(cell, &BLECell::cleared, this, [this] { selectRow(-1); });
        cell->show();
        m_cells << cell;
    }
    for (qsizetype i = 0; i < m_cells.size(); ++i)
        m_cells[i]->setModel(m_dataArray[i]);
    layoutRows();
}

void BLEListView::selectRow(int row)
{
    if (m_choosable && !m_choosable())
        return;
    std::shared_ptr<BLEModel> chosen;
    for (qsizetype i = 0; i < m_dataArray.size(); ++i) {
        if (!m_dataArray[i])
            continue;
        // Every non-null row is rewritten, so at most one stays selected. A row of -1, or any
        // index out of range, clears them all and the callback gets null.
        m_dataArray[i]->setIsSelected(i == row);
        if (i == row)
            chosen = m_dataArray[i];
    }
    if (m_selectedCallBack)
        m_selectedCallBack(chosen);
    reloadData();
    if (row >= 0 && row < m_cells.size())
        m_cells[row]->setFocus();
}

void BLEListView::layoutRows()
{
    m_scroll->setGeometry(rect());
    const int w = m_scroll->viewport()->width();
    m_rows->resize(w, int(m_cells.size()) * BLECell::kHeight);
    for (qsizetype i = 0; i < m_cells.size(); ++i)
        m_cells[i]->setGeometry(0, int(i) * BLECell::kHeight, w, BLECell::kHeight);
}

void BLEListView::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    layoutRows();
}
