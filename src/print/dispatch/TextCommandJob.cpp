/*
 * Builds the label printer's text-command job: setup lines (SIZE, DENSITY, gap, OFFSET, DIRECTION,
 * CLS), a BITMAP header with packed 1-bit rows, then CR LF and the PRINT line. build makes the
 * whole job at once. bitmapData makes only the BITMAP part, so that jobAround can later wrap it in
 * a head and tail for any copy count. Packing goes through packedRows, which uses the packers
 * given to setPackers when any is set and otherwise the Data LZO views. The packers live in
 * function-local statics behind one mutex, with an atomic flag that lets the usual path skip the
 * lock.
 */
#include "print/dispatch/TextCommandJob.h"

#include "platform/NumberText.h"
#include "render/raster/Data.h"
#include "render/raster/LLOpenCVWrapper.h"
#include "render/raster/PageRaster.h"

#include <atomic>
#include <initializer_list>
#include <mutex>

namespace {

std::mutex &packersMutex()
{
    static std::mutex m;
    return m;
}

TextCommandJob::Packers &packersSlot()
{
    static TextCommandJob::Packers p;
    return p;
}

// Whether a test put packers of its own in: the print loop then needs no lock.
std::atomic<bool> &ownPackers()
{
    static std::atomic<bool> set{false};
    return set;
}

// The packed rows: the LZO packers' bytes in the calling thread's buffer
// (valid until it packs again), or a test packer's bytes kept in `holder`.
std::optional<QByteArrayView> packedRows(const QByteArray &rows, bool inBlocks, QByteArray &holder)
{
    // The acquire load pairs with the release store in setPackers. While the flag is false, the
    // rows go straight to Data without locking.
    if (ownPackers().load(std::memory_order_acquire)) {
        std::function<std::optional<QByteArray>(const QByteArray &)> packer;
        {
            std::lock_guard lock(packersMutex());
            // The packer is copied under the lock and called outside it, so a slow packer does not
            // hold the mutex and setPackers can replace it meanwhile.
            packer = inBlocks ? packersSlot().blocks : packersSlot().stream;
        }
        // If the flag is set but this mode's packer is empty, the LZO path is used. For example,
        // with only blocks set, stream mode still packs through Data.
        if (packer) {
            std::optional<QByteArray> packed = packer(rows);
            if (!packed)
                return std::nullopt;
            holder = std::move(*packed);
            // The view points into holder, so the caller must keep holder alive until the bytes
            // are joined, as bitmapData and build do.
            return QByteArrayView(holder);
        }
    }
    return inBlocks ? Data::packedBlocksView(rows) : Data::packedStreamView(rows);
}

QByteArray line(const QByteArray &text)
{
    return text + "\r\n";
}

QByteArray textCommandJobNumber(qint64 v)
{
    return QByteArray::number(v);
}

} // namespace

void TextCommandJob::setPackers(Packers packers)
{
    std::lock_guard lock(packersMutex());
    // The flag and the slot change under the mutex that readers take before copying a packer.
    // Passing both packers empty clears the flag.
    ownPackers().store(packers.blocks || packers.stream, std::memory_order_release);
    packersSlot() = std::move(packers);
}

int TextCommandJob::density(const QString &darkness)
{
    const int value = String::intValue(darkness);
    // A value of 0 maps to kDefaultDensity, so a preference reading as 0 prints DENSITY 11. Only
    // chosenDensity can send 0.
    return value == 0 ? kDefaultDensity : value;
}

int TextCommandJob::density(const Settings &settings)
{
    return settings.chosenDensity ? *settings.chosenDensity : density(settings.darkness);
}

QByteArray TextCommandJob::gapLine(qint64 gapType)
{
    // gapType 2 (sheet layout) and any unknown value fall to default and add no line.
    switch (gapType) {
    case 0:
        return line("GAP 4.6 mm,0 mm");
    case 1:
        return line("GAP 0.0 mm,0.0 mm");
    case 3:
        return line("BLINE " + textCommandJobNumber(5) + " mm,0 mm");
    default:
        return {};
    }
}

QByteArray TextCommandJob::raster(const QImage &image)
{
    return LLOpenCVWrapper::getForTSPLPrintWith(image);
}

std::optional<QByteArray> TextCommandJob::bitmapData(const QImage &image, bool packaging)
{
    return bitmapData(PageRaster::of(image), packaging);
}

namespace {

// The BITMAP header (through the packing mode and, for a stream, its length).
QByteArray bitmapHead(const PageRaster &raster, bool packaging, qsizetype packedBytes)
{
    // The width field is in bytes per row (rowBytes) and the height in rows.
    QByteArray head = "BITMAP 0,0," + textCommandJobNumber(raster.rowBytes()) + ',' + textCommandJobNumber(raster.page.height()) + ',';
    // Block mode "4" carries no length, and its blocks end with a zero length. Stream mode "3"
    // states the packed byte count.
    if (packaging)
        head += "4,";
    else
        head += "3," + textCommandJobNumber(packedBytes) + ',';
    return head;
}

// The lines before the BITMAP block.
QByteArray jobHead(QSize page, const TextCommandJob::Settings &settings)
{
    QByteArray head;
    // Below 300 dpi the size is the dots divided by 8, truncated: 400×240 dots give "SIZE 50 mm,30
    // mm". From 300 dpi up the label size is truncated to whole mm, so 50.8 becomes 50.
    if (settings.productDpi < 300) {
        head += line("SIZE " + textCommandJobNumber(qint64(page.width()) / 8) + " mm," + textCommandJobNumber(qint64(page.height()) / 8)
                     + " mm");
    } else {
        head += line("SIZE " + textCommandJobNumber(qint64(settings.labelWidth)) + " mm," + textCommandJobNumber(qint64(settings.labelHeight))
                     + " mm");
    }
    head += line("DENSITY " + textCommandJobNumber(TextCommandJob::density(settings)));
    head += TextCommandJob::gapLine(settings.gapType);
    head += line("OFFSET 0 mm");
    head += line("DIRECTION 0,0");
    head += line("CLS");
    return head;
}

// The end of the BITMAP block and the PRINT line.
QByteArray jobTail(int printCount)
{
    // The leading CR LF closes the BITMAP data.
    return "\r\n" + line("PRINT 1," + textCommandJobNumber(printCount));
}

// One exact allocation for the pieces joined.
QByteArray joined(std::initializer_list<QByteArrayView> pieces)
{
    // The sizes are summed first, so the appends never reallocate.
    qsizetype size = 0;
    for (const QByteArrayView piece : pieces)
        size += piece.size();
    QByteArray out;
    out.reserve(size);
    for (const QByteArrayView piece : pieces)
        out.append(piece);
    return out;
}

bool rasterFits(const PageRaster &raster)
{
    // An image the converter refused comes back empty: that is no raster.
    return raster.rows.size() == qsizetype(raster.rowBytes()) * raster.page.height();
}

} // namespace

std::optional<QByteArray> TextCommandJob::bitmapData(const PageRaster &raster, bool packaging)
{
    if (!rasterFits(raster))
        return std::nullopt;
    QByteArray holder;
    const std::optional<QByteArrayView> packed = packedRows(raster.rows, packaging, holder);
    if (!packed)
        return std::nullopt;
    // The header is made after packing, because a stream header needs the packed size.
    return joined({bitmapHead(raster, packaging, packed->size()), *packed});
}

QByteArray TextCommandJob::jobAround(const QByteArray &bitmap, QSize page, int printCount, const Settings &settings)
{
    return joined({jobHead(page, settings), bitmap, jobTail(printCount)});
}

std::optional<QByteArray> TextCommandJob::build(const QImage &image, int printCount, const Settings &settings)
{
    return build(PageRaster::of(image), printCount, settings);
}

std::optional<QByteArray> TextCommandJob::build(const PageRaster &raster, int printCount, const Settings &settings)
{
    if (!rasterFits(raster))
        return std::nullopt;
    // The packed rows go straight from the thread's buffer into the job.
    const bool packaging = packsInBlocks(settings);
    QByteArray holder;
    const std::optional<QByteArrayView> packed = packedRows(raster.rows, packaging, holder);
    if (!packed)
        return std::nullopt;
    // joined copies the thread-buffer view before anything else on this thread can pack and
    // overwrite it.
    return joined({jobHead(raster.page, settings), bitmapHead(raster, packaging, packed->size()), *packed,
                   jobTail(printCount)});
}

