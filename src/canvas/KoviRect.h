#pragma once

#include <QSizeF>

// A plain rectangle: single-precision left and top and a size.
struct KoviRect {
    float Left = 0.0f;
    float Top = 0.0f;
    QSizeF Size{0, 0};
};
