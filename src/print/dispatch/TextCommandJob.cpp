#include "print/dispatch/TextCommandJob.h"

#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "context/WdConfigHelper.h"
#include "platform/NumberText.h"
#include "printer/Product.h"
#include "render/raster/Data.h"
#include "render/raster/LLOpenCVWrapper.h"
#include "render/raster/PageRaster.h"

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

TextCommandJob::Packers currentPackers()
{
    std::lock_guard lock(packersMutex());
    TextCommandJob::Packers p = packersSlot();
    if (!p.blocks)
        p.blocks = [](const QByteArray &d) { return Data::minilzoPackageData(d); };
    if (!p.stream)
        p.stream = [](const QByteArray &d) { return Data::ll_minilzoEnCode(d); };
    return p;
}

QByteArray line(const QByteArray &text)
{
    return text + "\r\n";
}

QByteArray number(qint64 v)
{
    return QByteArray::number(v);
}

} // namespace

void TextCommandJob::setPackers(Packers packers)
{
    std::lock_guard lock(packersMutex());
    packersSlot() = std::move(packers);
}

int TextCommandJob::density(const QString &darkness)
{
    const int value = String::intValue(darkness);
    return value == 0 ? kDefaultDensity : value;
}

int TextCommandJob::density(const Settings &settings)
{
    return settings.chosenDensity ? *settings.chosenDensity : density(settings.darkness);
}

QByteArray TextCommandJob::gapLine(qint64 gapType)
{
    switch (gapType) {
    case 0:
        return line("GAP 4.6 mm,0 mm");
    case 1:
        return line("GAP 0.0 mm,0.0 mm");
    case 3:
        return line("BLINE " + number(5) + " mm,0 mm");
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

std::optional<QByteArray> TextCommandJob::bitmapData(const PageRaster &raster, bool packaging)
{
    const qint64 rowBytes = raster.rowBytes();
    const qint64 rows = raster.page.height();
    // An image the converter refused comes back empty: that is no raster.
    if (raster.rows.size() != rowBytes * rows)
        return std::nullopt;

    const Packers packers = currentPackers();
    QByteArray out = "BITMAP 0,0," + number(rowBytes) + ',' + number(rows) + ',';
    if (packaging) {
        const std::optional<QByteArray> packed = packers.blocks(raster.rows);
        if (!packed)
            return std::nullopt;
        out += "4,";
        out += *packed;
    } else {
        const std::optional<QByteArray> packed = packers.stream(raster.rows);
        if (!packed)
            return std::nullopt;
        out += "3," + number(packed->size()) + ',';
        out += *packed;
    }
    return out;
}

QByteArray TextCommandJob::jobAround(const QByteArray &bitmap, QSize page, int printCount, const Settings &settings)
{
    QByteArray job;
    job.reserve(bitmap.size() + 160);
    if (settings.productDpi < 300) {
        job += line("SIZE " + number(qint64(page.width()) / 8) + " mm," + number(qint64(page.height()) / 8)
                    + " mm");
    } else {
        job += line("SIZE " + number(qint64(settings.labelWidth)) + " mm," + number(qint64(settings.labelHeight))
                    + " mm");
    }
    job += line("DENSITY " + number(density(settings)));
    job += gapLine(settings.gapType);
    job += line("OFFSET 0 mm");
    job += line("DIRECTION 0,0");
    job += line("CLS");
    job += bitmap;
    job += "\r\n";
    job += line("PRINT 1," + number(printCount));
    return job;
}

std::optional<QByteArray> TextCommandJob::build(const QImage &image, int printCount, const Settings &settings)
{
    return build(PageRaster::of(image), printCount, settings);
}

std::optional<QByteArray> TextCommandJob::build(const PageRaster &raster, int printCount, const Settings &settings)
{
    const std::optional<QByteArray> bitmap = bitmapData(raster, packsInBlocks(settings));
    if (!bitmap)
        return std::nullopt;
    return jobAround(*bitmap, raster.page, printCount, settings);
}

TextCommandJob::Settings TextCommandJob::currentSettings()
{
    const MenuHelper &context = MenuHelper::shared();
    Settings settings;
    if (context.connectDevice()) {
        settings.productDpi = context.connectDevice()->productDpi();
        settings.getMode = context.connectDevice()->getMode().value_or(QString());
    }
    if (const WdLabel *label = context.editLabel()) {
        settings.labelWidth = label->labelWidth();
        settings.labelHeight = label->labelHeight();
        settings.gapType = label->gapType();
    }
    settings.darkness = WdConfigHelper::defaultSystemDarkness();
    return settings;
}
