#pragma once

#include "ui/SLBaseView.h"

#include <QColor>
#include <QWidget>
#include <memory>

class QLabel;

// Small painted views: colour samples and highlights.
namespace Swatch {
// The transparency pattern brush (image "transparent-pattern").
QBrush transparencyPattern();
// The fixed bar of a colour sample: 82.5 × 24, square left, rounded right.
void paintRightRoundedBar(QPainter &painter, const QColor &color);
} // namespace Swatch

// The colour sample of the colour rows in the property panels.
class RightRoundView : public QWidget {
    Q_OBJECT
public:
    explicit RightRoundView(QWidget *parent = nullptr);
    QColor mColor() const { return m_color; }
    void setMColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};

// The background-colour sample: the bar in the colour, or the transparency
// pattern for a transparent background (alpha 0).
class SLBgColorView : public SLBaseView {
    Q_OBJECT
public:
    explicit SLBgColorView(QWidget *parent = nullptr);
    QColor mColor() const { return m_color; }
    // Redraws.
    void setMColor(const QColor &color);
    int alpha() const { return m_alpha; }
    // Stored only; the colour's setter redraws.
    void setAlpha(int alpha) { m_alpha = alpha; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    int m_alpha = 1;
};

// A light panel that turns light grey under the pointer.
class SLHightlightView : public QWidget {
    Q_OBJECT
public:
    explicit SLHightlightView(QWidget *parent = nullptr);
    bool isHighlighted() const { return m_hover; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_hover = false;
};

// A collection item with a round bubble label and a black border while selected.
class GroupViewItem : public QWidget {
    Q_OBJECT
public:
    explicit GroupViewItem(QWidget *parent = nullptr);
    QLabel *bubbleLabel() const { return m_bubble; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    qreal borderWidth() const { return m_selected ? 1.5 : 0; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_bubble;
    bool m_selected = false;
};
