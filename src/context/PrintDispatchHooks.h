#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <optional>
#include <QString>
#include <functional>
#include <memory>

class WdLabel;
struct PageRaster;
struct PageTurn;

// The page images of one rendering. Made on the main thread from the live
// label; pageImage() is then called on the rendering queue, page after page,
// and must not touch the live label (it works on a copy of its own).
class PrintPageSource {
public:
    virtual ~PrintPageSource() = default;
    // The print image of 1-based record `pageNumber`; null when it cannot be drawn.
    virtual QImage pageImage(int pageNumber) = 0;
    // The paper size (points) of every page when it is not the image's own.
    virtual std::optional<QSizeF> fixedPageSize() const { return std::nullopt; }
    // Asks for pages drawn straight at a printer's dots (the size of the
    // image before it is turned and mirrored); false when the source cannot,
    // and its pages stay as they are.
    virtual bool drawAtDots(QSize) { return false; }
    // Asks for pages as the desktop printers' raster at `dots` (pageRaster
    // below); false when the source has none. Unless the source says
    // otherwise, its rasters are its pages drawn at those dots.
    virtual bool rasterAtDots(QSize dots) { return drawAtDots(dots); }
    // The page straight as the desktop printers' raster, at the dots asked
    // for above and turned by `turn`; false when the source has no
    // such road (the raster is then taken from pageImage).
    virtual bool pageRaster(int pageNumber, const PageTurn &turn, PageRaster &out)
    {
        (void)pageNumber;
        (void)turn;
        (void)out;
        return false;
    }
};

// What the print roads need of the interface and of subsystems wired up at
// start-up. Unset hooks fall back to the defaults said below.
struct PrintDispatchHooks {
    // One-button warning on the main window: title (may be empty), message, button.
    // Unset: the warning goes to the debug log.
    std::function<void(const QString &title, const QString &message, const QString &button)> showAlert;
    // The on-screen log.
    std::function<void(const QString &line)> log;
    // Makes the page images of a label (main thread). Unset: a render copy
    // of the label, paged record by record, drawn as its print image.
    std::function<std::unique_ptr<PrintPageSource>(WdLabel &label)> makePageSource;
    // Shows record `pageNumber` on a label copy (rendering queue). Unset: the
    // copy jumps to that record, which fills its bound elements.
    std::function<void(WdLabel &copy, int pageNumber)> recordPager;
    // Number of sheet rows of a sheet-layout label. Unset: its "maxRow" property, else 1.
    std::function<int(const WdLabel &label)> sheetRowCount;
    // Delay of the printer status warnings (ms), so they follow the status notice.
    int statusAlertDelayMs = 1000;

    static PrintDispatchHooks &shared();
};
