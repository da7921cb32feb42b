#include "print/dispatch/TextCommandJob.h"

#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "context/WdConfigHelper.h"
#include "platform/NumberText.h"
#include "printer/Product.h"
#include "render/raster/Data.h"
#include "render/raster/LLOpenCVWrapper.h"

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
    return value == 0 ? 11 : value;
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
    const qint64 rowBytes = qint64(image.width() * 0.125);
    const qint64 rows = image.height();
    const QByteArray bits = raster(image);
    // An image the converter refused comes back empty: that is no raster.
    if (bits.size() != rowBytes * rows)
        return std::nullopt;

    const Packers packers = currentPackers();
    QByteArray out = "BITMAP 0,0," + number(rowBytes) + ',' + number(rows) + ',';
    if (packaging) {
        const std::optional<QByteArray> packed = packers.blocks(bits);
        if (!packed)
            return std::nullopt;
        out += "4,";
        out += *packed;
    } else {
        const std::optional<QByteArray> packed = packers.stream(bits);
        if (!packed)
            return std::nullopt;
        out += "3," + number(packed->size()) + ',';
        out += *packed;
    }
    return out;
}

std::optional<QByteArray> TextCommandJob::build(const QImage &image, int printCount, const Settings &settings)
{
    QByteArray job;
    if (settings.productDpi < 300) {
        job += line("SIZE " + number(qint64(image.width()) / 8) + " mm," + number(qint64(image.height()) / 8)
                    + " mm");
    } else {
        job += line("SIZE " + number(qint64(settings.labelWidth)) + " mm," + number(qint64(settings.labelHeight))
                    + " mm");
    }
    job += line("DENSITY " + number(density(settings.darkness)));
    job += gapLine(settings.gapType);
    job += line("OFFSET 0 mm");
    job += line("DIRECTION 0,0");
    job += line("CLS");
    const std::optional<QByteArray> bitmap = bitmapData(image, settings.getMode == QLatin1String("4"));
    if (!bitmap)
        return std::nullopt;
    job += *bitmap;
    job += "\r\n";
    job += line("PRINT 1," + number(printCount));
    return job;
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
