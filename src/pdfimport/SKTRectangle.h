#pragma once

#include "pdfimport/SKTGraphic.h"

// The crop rectangle: a graphic whose path is its bounds.
class SKTRectangle : public SKTGraphic {
    Q_OBJECT
public:
    explicit SKTRectangle(QObject *parent = nullptr);

    std::unique_ptr<SKTGraphic> copy() const override;
    std::optional<QPainterPath> bezierPathForDrawing() const override;
    QString className() const override { return QStringLiteral("SKTRectangle"); }
};
