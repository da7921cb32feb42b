#pragma once

#include <QColor>
#include <QListView>

// Grid of tiles (sizes, shapes, pictures) with its own background and a tag.
// Scrolling belongs to the scroll area around it.
class SLCollectionView : public QListView {
    Q_OBJECT
public:
    explicit SLCollectionView(QWidget *parent = nullptr);

    QColor bgColor() const { return m_bgColor; }
    void setBgColor(const QColor &color);
    int mtag() const { return m_mtag; }
    void setMtag(int tag) { m_mtag = tag; }

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    QColor m_bgColor;
    int m_mtag = 0;
};
