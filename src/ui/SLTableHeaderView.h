#pragma once

#include <QColor>
#include <QHeaderView>

// Table header on a background colour (clear when none).
class SLTableHeaderView : public QHeaderView {
    Q_OBJECT
public:
    explicit SLTableHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);

    QColor bgColor() const { return m_bgColor; }
    void setBgColor(const QColor &color);

private:
    QColor m_bgColor;
};
