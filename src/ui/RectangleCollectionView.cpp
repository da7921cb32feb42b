/*
 * Puts an SLCollectionView inside a RecatanlyUseScrollView. On each resize it sizes the grid to
 * the viewport width and to the height of all its rows, so the grid itself never needs to scroll.
 */
#include "ui/RectangleCollectionView.h"

#include "ui/RecatanlyUseScrollView.h"
#include "ui/SLCollectionView.h"

#include <QScrollBar>
#include <QVBoxLayout>

RectangleCollectionView::RectangleCollectionView(QWidget *parent)
    : QWidget(parent)
    , m_collectionView(new SLCollectionView)
    , m_scrollview(new RecatanlyUseScrollView(this))
{
    setObjectName(QStringLiteral("RectangleCollectionView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scrollview);
    m_scrollview->setWidget(m_collectionView);
}

QScrollBar *RectangleCollectionView::verticalScroller() const
{
    // Null only once the scroll area has been destroyed.
    return m_scrollview ? m_scrollview->verticalScrollBar() : nullptr;
}

void RectangleCollectionView::reloadLayout()
{
    if (!m_collectionView || !m_scrollview)
        return;
    // doItemsLayout runs the pending layout, so the visualRect values read below are current.
    m_collectionView->doItemsLayout();
    const int w = m_scrollview->viewport()->width();
    m_collectionView->setFixedWidth(w);
    // Tall enough to show every row: the outer area does the scrolling.
    const QRect bounds = m_collectionView->contentsRect();
    int bottom = 0;
    if (auto *model = m_collectionView->model()) {
        // The lowest bottom among the rows of column 0 marks the end of the content.
        for (int r = 0; r < model->rowCount(); ++r)
            bottom = std::max(bottom, m_collectionView->visualRect(model->index(r, 0)).bottom());
    }
    // The height is that bottom plus spacing plus one pixel, since bottom() is inclusive, but
    // never less than the current contents height: rows ending at 410 with spacing 6 give 417.
    m_collectionView->setFixedHeight(std::max(bottom + m_collectionView->spacing() + 1, bounds.height()));
}

void RectangleCollectionView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    reloadLayout();
}
