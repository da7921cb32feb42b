#include "pdflib/display/PdfViewExt.h"

#include "pdflib/display/Appearance.h"
#include "platform/UserDefaults.h"

#include <algorithm>
#include <cmath>

namespace PDFView {

PageRange displayedPageIndexRange(int pageCount, DisplayMode mode, bool displaysAsBook, int currentIndex)
{
    if (pageCount <= 0 || isContinuous(mode))
        return {0, std::max(pageCount, 0)};
    const int i = std::clamp(currentIndex, 0, pageCount - 1);
    if (mode == DisplayMode::SinglePage)
        return {i, 1};
    if (i % 2 == (displaysAsBook ? 1 : 0))
        return {i, i == pageCount - 1 ? 1 : 2};
    return i == 0 ? PageRange{0, 1} : PageRange{i - 1, 2};
}

double physicalScaleRatio(QSizeF physicalMillimetres, double logicalWidth)
{
    if (physicalMillimetres.width() == 0 && physicalMillimetres.height() == 0)
        return 1;
    // A page point is 1/72 inch; the millimetres per inch are taken in
    // single precision, as the screen reports its size.
    const double ratio = physicalMillimetres.width() * 72.0 / (logicalWidth * double(25.4f));
    // A screen that gives only its height, or no width in pixels, has no ratio.
    return std::isfinite(ratio) && ratio > 0 ? ratio : 1;
}

QColor defaultPageBackgroundColor()
{
    return Qt::white;
}

namespace {

std::optional<QColor> colorFor(const QString &darkKey, const QString &key)
{
    const UserDefaults &defaults = UserDefaults::standard();
    if (isDarkAppearance()) {
        if (auto dark = defaults.colorForKey(darkKey))
            return dark;
    }
    return defaults.colorForKey(key);
}

} // namespace

std::optional<QColor> defaultBackgroundColor()
{
    return colorFor(QStringLiteral("SKDarkBackgroundColor"), QStringLiteral("SKBackgroundColor"));
}

std::optional<QColor> defaultFullScreenBackgroundColor()
{
    return colorFor(QStringLiteral("SKDarkFullScreenBackgroundColor"), QStringLiteral("SKFullScreenBackgroundColor"));
}

} // namespace PDFView
