#pragma once

#include "materials/BorderPoint.h"

#include <QString>
#include <memory>

namespace BorderCutTest {

// One piece cut from a border's artwork: where it goes and its rectangle on the sheet.
inline BorderPointPtr cut(qint64 location, double x, double y, double w, double h)
{
    auto p = std::make_shared<BorderPoint>();
    p->setLocation(location);
    p->setCutPointX(QString::number(x));
    p->setCutPointY(QString::number(y));
    p->setCutPointW(QString::number(w));
    p->setCutPointH(QString::number(h));
    return p;
}

} // namespace BorderCutTest
