#pragma once

#include "RenderTestSupport.h"

#include "context/WdConfigHelper.h"

#include <QImage>
#include <memory>

namespace CodeShapeTest {

constexpr double kDots = 300.0 / 25.4;

// Puts a model element into the label at a place in mm, as the editor does.
template <typename T>
std::shared_ptr<T> place(WdLabel &label, std::shared_ptr<T> element, double x, double y, double w, double h)
{
    element->initClassTypeAndAddObserver();
    const WdRectPtr r = WdRect::rectWithX(x, y, w, h);
    element->setRect(r);
    element->setTranRect(r);
    label.addChild(element, true);
    element->setIsCreated(true);
    return element;
}

// Turns the inverted-print preference on for one test.
struct AntiColorOn {
    AntiColorOn() { WdConfigHelper::setIsAntiColor(true); }
    ~AntiColorOn() { WdConfigHelper::setIsAntiColor(false); }
};

inline QColor at(const QImage &image, double x, double y)
{
    return QColor(image.pixel(int(x), int(y)));
}

// Covers are drawn small; this reads the same place, in millimetres, on a
// picture of a label `widthMm` wide.
inline QColor atMm(const QImage &image, double widthMm, double xMm, double yMm)
{
    const double perMm = image.width() / widthMm;
    return at(image, xMm * perMm, yMm * perMm);
}

} // namespace CodeShapeTest
