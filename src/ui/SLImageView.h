#pragma once

#include "ui/LayerLook.h"

#include <QWidget>

// An image view with a layer look that acts as a button: it sends clicked()
// on mouse-down at once (not on release), and on Space or Return when it has
// keyboard focus. Base of the image buttons.
class SLImageView : public QWidget {
    Q_OBJECT
public:
    explicit SLImageView(QWidget *parent = nullptr);

    QString imageName() const { return m_imageName; }
    void setImageName(const QString &name);
    // Inset of the picture inside the bounds.
    void setImageInset(qreal inset) { m_inset = inset; update(); }

    LayerLook &layer() { return m_layer; }
    const LayerLook &layer() const { return m_layer; }
    void setLayerBackground(const std::optional<QColor> &color);
    std::optional<QColor> layerBackground() const { return m_layer.background; }

    // Whole-control transparency (the "alpha" of a disabled stepper).
    qreal alphaValue() const { return m_alpha; }
    void setAlphaValue(qreal alpha) { m_alpha = alpha; update(); }

signals:
    void clicked();

protected:
    // Runs for every press; the default sends clicked().
    virtual void pressed(QMouseEvent *event);
    virtual void mouseEntered() {}
    virtual void mouseExited() {}
    void syncHover();

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_imageName;
    LayerLook m_layer;
    qreal m_alpha = 1.0;
    qreal m_inset = 0;
};
