#pragma once

#include <QPointer>
#include <QWidget>

class SLCollectionView;
class RecatanlyUseScrollView;
class QScrollBar;

// A tile grid packaged with its scroll area. Wheel events go to the grid's
// scroll area, which scrolls only for full-page grids.
class RectangleCollectionView : public QWidget {
    Q_OBJECT
public:
    explicit RectangleCollectionView(QWidget *parent = nullptr);

    SLCollectionView *collectionView() const { return m_collectionView; }
    RecatanlyUseScrollView *scrollview() const { return m_scrollview; }
    QScrollBar *verticalScroller() const;
    // Lays the grid's rows out at full height inside the scroll area.
    void reloadLayout();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<SLCollectionView> m_collectionView;
    QPointer<RecatanlyUseScrollView> m_scrollview;
};
