#pragma once

#include <QColor>
#include <QSizeF>
#include <optional>

// What a PDF page view shows, as plain values: its display modes, the pages
// it shows, its scale limits and its colours.
namespace PDFView {

enum class DisplayMode { SinglePage = 0, SinglePageContinuous = 1, TwoUp = 2, TwoUpContinuous = 3 };
// The modes that show every page one after the other.
constexpr bool isContinuous(DisplayMode mode) { return (int(mode) & 1) != 0; }

inline constexpr double kMinimumScaleFactor = 0.1;
inline constexpr double kMaximumScaleFactor = 20;

// Pages first .. first + count - 1.
struct PageRange {
    int first = 0;
    int count = 0;
    bool contains(int index) const { return index >= first && index < first + count; }
    bool operator==(const PageRange &) const = default;
};
// The pages a view shows: every page in the continuous modes; the current
// page alone in single-page mode; in two-page mode the current page and the
// page beside it, pairs starting at even pages, or, as a book, at odd pages
// (the first page alone). No pages: (0, 0). The index is kept inside the
// document.
PageRange displayedPageIndexRange(int pageCount, DisplayMode mode, bool displaysAsBook, int currentIndex);

// How much larger than its real size a page at scale 1 shows on a screen
// `physicalMillimetres` wide and `logicalWidth` pixels across (a page point
// is one pixel at scale 1); 1 when the screen does not give its size.
double physicalScaleRatio(QSizeF physicalMillimetres, double logicalWidth);

// The colour under the pages: white.
QColor defaultPageBackgroundColor();
// The colour around the pages: with a dark palette the user default
// "SKDarkBackgroundColor" when set, else "SKBackgroundColor"; none when
// neither is set.
std::optional<QColor> defaultBackgroundColor();
// The same for full screen: "SKDarkFullScreenBackgroundColor", "SKFullScreenBackgroundColor".
std::optional<QColor> defaultFullScreenBackgroundColor();

} // namespace PDFView
