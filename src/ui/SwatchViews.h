#pragma once

#include "ui/SLBaseView.h"

#include <QColor>
#include <QWidget>
#include <memory>

class QLabel;
class WdRectObject;

// Small painted views: colour samples, element thumbnails and highlights.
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

// One element alone as a thumbnail over the transparency pattern, drawn by
// the current label.
class SLOutlineLabelView : public QWidget {
    Q_OBJECT
public:
    explicit SLOutlineLabelView(QWidget *parent = nullptr);
    WdRectObject *rectObj() const { return m_rectObj.get(); }
    void setRectObj(std::shared_ptr<WdRectObject> element) { m_rectObj = std::move(element); }
    // Paints the thumbnail of an element (or only the pattern) into `rect`.
    static void paintThumbnail(QPainter &painter, const QRectF &rect, WdRectObject *element);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::shared_ptr<WdRectObject> m_rectObj;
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
