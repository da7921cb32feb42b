#pragma once

#include "ui/LayerLook.h"

#include <QPointF>
#include <QStringList>
#include <QWidget>

// Base of most custom views: an integer tag, a scroll offset for strips that
// follow a scroll area (rulers, tab strips) and the backing-layer look.
// Draws nothing of its own unless its owner gives the layer a look.
class SLBaseView : public QWidget {
    Q_OBJECT
public:
    explicit SLBaseView(QWidget *parent = nullptr);

    qint64 mtag() const { return m_mtag; }
    void setMtag(qint64 tag) { m_mtag = tag; }

    // Bounds origin (x offset + own x, 0); a negative offset gives (0, 0).
    void scalToX(double offset);
    // Bounds origin (0, own y + offset); a negative offset gives (0, 0).
    void scalToY(double offset);
    QPointF boundsOrigin() const { return m_boundsOrigin; }

    // Widest of the texts in the default interface font at `fontSize`; 0 when none.
    static double getSubViewWidthWithStrArray(const QStringList &texts, double fontSize);

    LayerLook &layer() { return m_layer; }
    const LayerLook &layer() const { return m_layer; }
    void setLayerBackground(const std::optional<QColor> &color);
    std::optional<QColor> layerBackground() const { return m_layer.background; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qint64 m_mtag = 0;
    QPointF m_boundsOrigin;
    LayerLook m_layer;
};
