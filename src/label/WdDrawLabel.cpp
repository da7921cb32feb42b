#include "label/WdDrawLabel.h"

#include "document/WdContentObject.h"
#include "label/WdLabel.h"
#include "document/WdRectObject.h"
#include "document/KVPaperInfo.h"
#include "platform/NumberText.h"
#include "platform/SerialQueue.h"
#include "context/MenuHelper.h"
#include "printer/ConsumableInfo.h"
#include "printer/FiveZLTool.h"
#include "printer/J917btUsbTool.h"
#include "printer/Product.h"
#include "printer/ble/BLEHelper.h"
#include "render/AtBitmapHelper.h"
#include "render/BandText.h"
#include "render/ElementDrawing.h"
#include "render/InterfaceImage.h"
#include "render/LabelBackgroundLoader.h"
#include "render/raster/LLOpenCVWrapper.h"
#include "elements/CodeImageCache.h"
#include "util/ColorExt.h"
#include "util/ImageExt.h"

#include <QElapsedTimer>
#include <QMetaMethod>
#include <QMetaObject>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QPainterPath>
#include <QTransform>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>

namespace {

// The paper description gained the background-picture fields later than
// this file; read them when they are there.
QString textOf(const QString &s) { return s; }
QString textOf(const std::optional<QString> &s) { return s.value_or(QString()); }
bool flagOf(bool b) { return b; }

template <class P>
QString paperSizeUrl(const P &paper)
{
    if constexpr (requires { paper.sizeUrl(); })
        return textOf(paper.sizeUrl());
    else
        return {};
}

template <class P>
bool paperUsesBackgroundImage(const P &paper)
{
    if constexpr (requires { paper.useBackgroundImage(); })
        return flagOf(paper.useBackgroundImage());
    else
        return false;
}

// The biggest image side we make (about 1.7 m at 300 dpi): a broken size in
// a label file must not allocate without bound.
constexpr double kMaxImageSide = 20000;

QImage newLabelImage(double width, double height)
{
    const int w = int(std::clamp(std::ceil(width), 1.0, kMaxImageSide));
    const int h = int(std::clamp(std::ceil(height), 1.0, kMaxImageSide));
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    image.fill(Qt::transparent);
    return image;
}

// The image clipped to the ellipse inscribed in its drawing rectangle;
// transparent outside.
QImage clippedToEllipse(const QImage &image, double width, double height)
{
    QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(1);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath ellipse;
    ellipse.addEllipse(QRectF(0, 0, width, height));
    painter.setClipPath(ellipse);
    painter.drawImage(QPointF(0, 0), image);
    return out;
}

QImage rotatedBy(const QImage &image, double degrees)
{
    if (image.isNull() || std::fmod(degrees, 360.0) == 0)
        return image;
    return image.transformed(QTransform().rotate(degrees), Qt::SmoothTransformation);
}

bool drawLabelIsQuarterTurn(int degrees)
{
    return degrees == 0 || degrees == 90 || degrees == 180 || degrees == 270;
}

std::mutex &copierMutex()
{
    static std::mutex mutex;
    return mutex;
}

WdDrawLabel::RenderCopier &renderCopier()
{
    static WdDrawLabel::RenderCopier copier;
    return copier;
}

// Whether the copier is the text copier, which comes in two halves.
bool &textCopier()
{
    static bool text = false;
    return text;
}

WdDrawLabel::GuideLineSource &guideLineSource()
{
    static WdDrawLabel::GuideLineSource source;
    return source;
}

void drawPicture(QPainter &painter, const QImage &image, const WdRectPtr &rect, double scale)
{
    if (image.isNull() || !rect)
        return;
    painter.drawImage(QRectF(rect->x() * scale, rect->y() * scale, rect->width() * scale, rect->height() * scale),
                      image);
}

// A selection of thousands of elements draws eight handles for each: where
// the painter only scales and moves, the picture is scaled once to the size
// it lands on and put on whole device pixels.
void drawResizeHandles(QPainter &painter, const WdRect &rect, double scale)
{
    const QImage handle = WdDrawLabel::extendImage();
    const QTransform device = painter.deviceTransform();
    const double hw = WdRect::dragButtonWidth();
    const QSize side = QSizeF(hw * scale * device.m11(), hw * scale * device.m22()).toSize();
    if (handle.isNull() || device.type() > QTransform::TxScale || side.isEmpty() || side.width() > 256
        || side.height() > 256) {
        for (const WdRectPtr &r : {rect.leftButtonRect(), rect.leftTopButtonRect(), rect.leftBottomButtonRect(),
                                   rect.rightButtonRect(), rect.rightTopButtonRect(), rect.rightBottomButtonRect(),
                                   rect.topButtonRect(), rect.bottomButtonRect()})
            drawPicture(painter, handle, r, scale);
        return;
    }
    struct Stamp {
        qint64 picture = 0;
        QSize side;
        QImage image;
    };
    static thread_local Stamp stamp;
    if (stamp.picture != handle.cacheKey() || stamp.side != side) {
        stamp.image = handle.scaled(side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        stamp.image.setDevicePixelRatio(1);
        stamp.picture = handle.cacheKey();
        stamp.side = side;
    }
    const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    const QPointF centres[] = {{x, y + h / 2}, {x, y},         {x, y + h},     {x + w, y + h / 2},
                               {x + w, y},     {x + w, y + h}, {x + w / 2, y}, {x + w / 2, y + h}};
    painter.save();
    // Device pixels one to one.
    painter.setWorldTransform(device.inverted() * painter.worldTransform());
    for (const QPointF &c : centres) {
        const QPointF at = device.map(QPointF((c.x() - hw / 2) * scale, (c.y() - hw / 2) * scale));
        painter.drawImage(QPoint(qRound(at.x()), qRound(at.y())), stamp.image);
    }
    painter.restore();
}

} // namespace

WdDrawLabel::WdDrawLabel(QObject *parent)
    : WdHandleTouchLabel(parent)
{
}

// The surfaces go first; the views are only held weakly.
WdDrawLabel::~WdDrawLabel()
{
    m_atBitmapHelper.reset();
    m_drawBitmapHelper.reset();
}

// ---- views and editor ----

static void tellViewItsLabel(QObject *view, QObject *label)
{
    if (!view)
        return;
    const QMetaObject *meta = view->metaObject();
    if (meta->indexOfMethod("setLabel(QObject*)") >= 0)
        QMetaObject::invokeMethod(view, "setLabel", Qt::DirectConnection, Q_ARG(QObject *, label));
}

void WdDrawLabel::setLabelContentView(QObject *view)
{
    m_labelContentView = view;
    tellViewItsLabel(view, this);
}

void WdDrawLabel::setLabelView(QObject *view)
{
    m_labelView = view;
    tellViewItsLabel(view, this);
}

int WdDrawLabel::editMode() const
{
    return m_labelEditor ? m_labelEditor->property("editMode").toInt() : 0;
}

bool WdDrawLabel::isMultiple() const
{
    return m_labelEditor && m_labelEditor->property("isMultiple").toBool();
}

void WdDrawLabel::reloadDraw(std::function<void()> completion)
{
    if (!m_labelContentView)
        return;
    // update() is a slot of every widget; the view repaints on the next
    // pass. A view that repaints only what changed offers reloadLabel().
    QObject *view = m_labelContentView.data();
    if (view->metaObject()->indexOfMethod("reloadLabel()") >= 0)
        QMetaObject::invokeMethod(view, "reloadLabel");
    else
        QMetaObject::invokeMethod(view, "update");
    if (completion)
        completion();
}

void WdDrawLabel::clean()
{
    m_changeSortArrCallBack = nullptr;
    didChangedLabelHandler([](bool) {});
    for (const auto &element : children_()) {
        if (!element)
            continue;
        element->didCreatedHandler([] {}, [] {}, [] {}, [] {});
        if (element->classType() & ClassType::Content) {
            if (auto *content = qobject_cast<WdContentObject *>(element.get()))
                content->didChangedContentTypeHandler([] {}, [] {});
        }
    }
}

QImage WdDrawLabel::extendImage()
{
    return InterfaceImage::named(QStringLiteral("wb"));
}

// ---- surfaces ----

AtBitmapHelper *WdDrawLabel::drawBitmapHelper()
{
    if (!m_drawBitmapHelper) {
        // Files of the older layout keep their old text metrics.
        m_drawBitmapHelper = AtBitmapHelper::initUsingOldFont(String::doubleValue(version()) < 1);
        m_drawBitmapHelper->setOwnerLabel(this);
    }
    return m_drawBitmapHelper.get();
}

AtBitmapHelper *WdDrawLabel::atBitmapHelper()
{
    if (!m_atBitmapHelper) {
        m_atBitmapHelper = AtBitmapHelper::init();
        m_atBitmapHelper->setOwnerLabel(this);
    }
    return m_atBitmapHelper.get();
}

// ---- printer, copies, shared values ----

std::shared_ptr<Product> WdDrawLabel::renderPrinter() const
{
    if (m_hasRenderPrinter)
        return m_renderPrinter;
    return MenuHelper::shared().connectDevice();
}

void WdDrawLabel::setRenderPrinter(std::shared_ptr<Product> printer)
{
    m_hasRenderPrinter = true;
    m_renderPrinter = std::move(printer);
}

bool WdDrawLabel::isDesktopFamily(const Product *printer)
{
    if (!printer || !printer->productName())
        return false;
    const QString &name = *printer->productName();
    return name == QLatin1String("5ZL") || name.startsWith(QLatin1String("527")) || name == QLatin1String("557");
}

// An unset strip width of the desktop family means its usual 3 mm.
static void repairInvalidPrint(Product &printer)
{
    if (!printer.invalidPrint() || String::integerValue(*printer.invalidPrint()) == 0)
        printer.setInvalidPrint(QStringLiteral("3"));
}

void WdDrawLabel::setRenderCopier(RenderCopier copier)
{
    std::lock_guard lock(copierMutex());
    renderCopier() = std::move(copier);
    textCopier() = false;
}

void WdDrawLabel::setTextRenderCopier()
{
    std::lock_guard lock(copierMutex());
    renderCopier() = [](const WdLabel &label) { return label.copyThroughText(); };
    textCopier() = true;
}

bool WdDrawLabel::hasRenderCopier()
{
    std::lock_guard lock(copierMutex());
    return bool(renderCopier());
}

std::unique_ptr<WdLabel> WdDrawLabel::copyForRendering() const
{
    const RenderCopyMaker make = renderCopyMaker();
    return make ? make() : nullptr;
}

WdDrawLabel::RenderCopyMaker WdDrawLabel::renderCopyMaker() const
{
    const auto *self = qobject_cast<const WdLabel *>(this);
    RenderCopier copier;
    bool throughText = false;
    {
        std::lock_guard lock(copierMutex());
        copier = renderCopier();
        throughText = textCopier();
    }
    if (!self || !copier)
        return {};
    WdLabel::CopyMaker make;
    if (throughText) {
        make = self->textCopyMaker();
    } else {
        // Another copier reads the label as it is: it copies now.
        auto made = std::make_shared<std::unique_ptr<WdLabel>>(copier(*self));
        make = [made] { return std::move(*made); };
    }
    // The copy gets a printer record of its own: the live one belongs to the main thread.
    std::shared_ptr<Product> printer = renderPrinter();
    if (printer && isDesktopFamily(printer.get()))
        repairInvalidPrint(*printer);
    std::shared_ptr<Product> ownPrinter = printer ? printer->copyWithZone() : nullptr;
    // The link state is read here, on the main thread: a plain record copy
    // leaves it out, and drawing decisions (dithering) depend on it.
    std::shared_ptr<Product> link;
    if (MainQueue::isMainThread()) {
        const std::shared_ptr<Product> &linked = BLEHelper::shared().selectedDeviceObj();
        link = linked ? linked->copyWithZone() : nullptr;
        if (link) {
            link->setDeviceIsConnected(linked->deviceIsConnected());
            link->setIsBLEMode(linked->isBLEMode());
        }
    } else {
        link = m_renderLinkPrinter;
    }
    return [make = std::move(make), ownPrinter, link]() -> std::unique_ptr<WdLabel> {
        std::unique_ptr<WdLabel> copy = make ? make() : nullptr;
        if (!copy)
            return nullptr;
        copy->setRenderPrinter(ownPrinter);
        copy->setRenderLinkPrinter(link);
        return copy;
    };
}

QString WdDrawLabel::paperBGColor() const
{
    if (const auto roll = consumableInfo())
        return J917btUsbTool::getConsumableBGColorStrBy(qint64(roll->consumableBGColor()));
    return paperBackground().value_or(QString());
}

QString WdDrawLabel::paperFGColor() const
{
    if (const auto roll = consumableInfo())
        return J917btUsbTool::getConsumableContentColorStrBy(qint64(roll->consumableContentColor()));
    return paperForeground().value_or(QString());
}

bool WdDrawLabel::isElementInGroup(const WdDrawLabel &label, const WdRectObject &element)
{
    const QString id = element.groupID().value_or(QString());
    if (id.isEmpty())
        return false;
    for (const QStringList &group : splitGroups(label.group().value_or(QString()))) {
        if (group.contains(id))
            return true;
    }
    return false;
}

double WdDrawLabel::familyFixedOffset() const
{
    const std::shared_ptr<Product> printer = renderPrinter();
    if (!isDesktopFamily(printer.get()))
        return 0;
    return FiveZLTool::getFixedOffset(printer.get(), this);
}

double WdDrawLabel::viewScale(const QObject *view) const
{
    const double scale = view ? view->property("scale").toDouble() : 0.0;
    if (scale > 0 && std::isfinite(scale))
        return scale;
    // Without a view the surface's own zoom keeps marks one point wide.
    const double own = m_drawBitmapHelper ? m_drawBitmapHelper->scale() : 0.0;
    return own > 0 ? own : 1.0;
}

// ---- images ----

QImage WdDrawLabel::previewImage()
{
    std::lock_guard lock(drawLabelLock());
    setPreview(true);
    return creatImageByisPrinting(false, false);
}

QImage WdDrawLabel::printedImage()
{
    std::lock_guard lock(drawLabelLock());
    setPreview(false);
    return creatImageByisPrinting(true, false);
}

namespace {

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Rows thresholded at a time: a band of the page still in cache.
constexpr int kRasterBandRows = 32;
// Rows a raster pass draws at a time: a page up to this tall is drawn in one
// go; a longer label is drawn band after band into a buffer of this size.
constexpr int kDrawBandRows = 1024;

} // namespace

PageRaster WdDrawLabel::printedRaster(double *thresholdCpuMs, const PageTurn &turn)
{
    std::lock_guard lock(drawLabelLock());
    if (thresholdCpuMs)
        *thresholdCpuMs = 0;
    // A page to be turned keeps every column until it is turned.
    const bool turning = turn.any();
    const auto rowBytesOf = [turning](int width) { return turning ? (width + 7) / 8 : width / 8; };
    // The raster of a page drawn whole.
    const auto ofImage = [&](const QImage &page) {
        if (!turning)
            return PageRaster::of(page);
        QByteArray all(qsizetype(rowBytesOf(page.width())) * page.height(), Qt::Uninitialized);
        if (!LLOpenCVWrapper::desktopRowsInto(page, 0, page.height(), reinterpret_cast<uchar *>(all.data()),
                                              rowBytesOf(page.width())))
            return PageRaster{turn.turnedSize(page.size()), {}};
        return PageRaster::turned(page.size(), all, turn);
    };
    const bool round = masksToBoundsType() == 2 || masksToBoundsType() == 3;
    if (m_printDotSize.isEmpty() || round) {
        const QImage page = printedImage();
        const double start = threadCpuMs();
        PageRaster raster = ofImage(page);
        if (thresholdCpuMs)
            *thresholdCpuMs = threadCpuMs() - start;
        return raster;
    }
    // Drawn a band of rows at a time into one reused band buffer, each band
    // thresholded straight after: a long label never holds its whole page.
    const QSize dots = m_printDotSize;
    const int bandRows = std::max(1, std::min(dots.height(), kDrawBandRows));
    const int rowBytes = rowBytesOf(dots.width());
    bool ok = rowBytes > 0;
    if (!m_rasterPage)
        m_rasterPage = std::make_unique<RasterPage>();
    // The rows are written into the copy's own buffer, which the raster then
    // shares: a print loop that lets each raster go before the next record
    // uses the same rows page after page.
    QByteArray &kept = m_rasterPage->rows;
    const qsizetype keptSize = ok ? qsizetype(rowBytes) * dots.height() : 0;
    if (!kept.isDetached() || kept.size() != keptSize)
        kept = QByteArray(keptSize, Qt::Uninitialized);
    auto *out = reinterpret_cast<uchar *>(kept.data());
    QByteArray paperBits;
    double thresholdMs = 0;
    for (int bandTop = 0; ok && bandTop < dots.height(); bandTop += bandRows) {
        const int rowsHere = std::min(bandRows, dots.height() - bandTop);
        setPreview(false);
        m_rasterPass = true;
        m_bandTop = bandTop;
        m_bandRows = rowsHere;
        m_bandDrawn = false;
        m_passTop = 0;
        m_passBottom = 0;
        const QImage band = creatImageByisPrinting(true, false);
        m_rasterPass = false;
        // The processor clock is a system call: read only when asked.
        const double start = thresholdCpuMs ? threadCpuMs() : 0;
        if (!m_bandDrawn || band.size() != QSize(dots.width(), rowsHere)) {
            // The page was not drawn the banded way: threshold it whole.
            const PageRaster whole = ofImage(band);
            if (thresholdCpuMs)
                thresholdMs += threadCpuMs() - start;
            if (thresholdCpuMs)
                *thresholdCpuMs = thresholdMs;
            return whole;
        }
        // Rows nothing was drawn into are paper: one row of it stands for all.
        const int top = std::clamp(m_passTop, 0, rowsHere);
        const int bottom = std::clamp(m_passBottom, top, rowsHere);
        if (top > 0 || bottom < rowsHere) {
            if (paperBits.isEmpty()) {
                QImage paperRow(dots.width(), 1, QImage::Format_RGB32);
                paperRow.fill(m_rasterPage ? m_rasterPage->paper : qRgb(255, 255, 255));
                paperBits = QByteArray(rowBytes, Qt::Uninitialized);
                ok = LLOpenCVWrapper::desktopRowsInto(paperRow, 0, 1, reinterpret_cast<uchar *>(paperBits.data()),
                                                      rowBytes);
            }
            for (int y = 0; ok && y < rowsHere; ++y) {
                if (y == top)
                    y = bottom;
                if (y < rowsHere)
                    std::memcpy(out + qsizetype(bandTop + y) * rowBytes, paperBits.constData(), size_t(rowBytes));
            }
        }
        for (int y = top; ok && y < bottom; y += kRasterBandRows) {
            const int rows = std::min(kRasterBandRows, bottom - y);
            ok = LLOpenCVWrapper::desktopRowsInto(band, y, rows, out + qsizetype(bandTop + y) * rowBytes, rowBytes);
        }
        if (thresholdCpuMs)
            thresholdMs += threadCpuMs() - start;
    }
    if (thresholdCpuMs)
        *thresholdCpuMs = thresholdMs;
    if (!ok)
        return PageRaster{turn.turnedSize(dots), {}};
    if (turning) {
        PageRaster raster = PageRaster::turned(dots, kept, turn, std::move(m_rasterPage->turnedRows));
        m_rasterPage->turnedRows = raster.rows;
        return raster;
    }
    PageRaster raster;
    raster.page = dots;
    raster.rows = kept;
    return raster;
}

QRgb WdDrawLabel::rasterPaperColor() const
{
    // The paper colour the image surface lays: the roll's stock colour, else white.
    QString paper = QStringLiteral("#ffffff");
    if (const auto roll = consumableInfo())
        paper = J917btUsbTool::getConsumableBGColorStrBy(qint64(roll->consumableBGColor()));
    const QColor c = Color::colorWithHex(paper);
    return c.isValid() ? c.rgb() : QColor(Qt::black).rgb();
}

void WdDrawLabel::rowsElementsReach(double shiftY, double scaleY, int height, int *top, int *bottom) const
{
    *top = 0;
    *bottom = height;
    // A frame or a background reaches every row.
    if (borderDisplay() || !background().value_or(QString()).isEmpty())
        return;
    // Strokes, antialiased edges and turned layouts may reach a little past
    // an element's box.
    constexpr double kMarginMM = 2;
    const double offset = familyFixedOffset();
    const double offY = isPrintHorizontal() ? offset : 0;
    double lo = std::numeric_limits<double>::max();
    double hi = std::numeric_limits<double>::lowest();
    for (const auto &element : children_()) {
        if (!element || !element->isCreated())
            continue;
        const WdRectPtr &box = element->roteDashTranRect() && element->tranRotate() != 0
                                   ? element->roteDashTranRect()
                                   : element->tranRect();
        if (!box || !std::isfinite(box->y()) || !std::isfinite(box->height()))
            return;
        lo = std::min(lo, box->y() - offY - kMarginMM);
        hi = std::max(hi, box->y() - offY + box->height() + kMarginMM);
    }
    if (lo > hi) {
        *top = *bottom = 0;
        return;
    }
    const double s = kImageDotsPerMM;
    *top = int(std::clamp(std::floor((lo * s + shiftY) * scaleY), 0.0, double(height)));
    *bottom = int(std::clamp(std::ceil((hi * s + shiftY) * scaleY), double(*top), double(height)));
}

QImage WdDrawLabel::coverImage()
{
    return creatImageByisPrinting(false, true);
}

QImage WdDrawLabel::creatImageByisPrinting(bool isPrinting, bool isCover)
{
    std::lock_guard lock(drawLabelLock());
    const std::shared_ptr<Product> printer = renderPrinter();
    if (isDesktopFamily(printer.get()))
        return creat5ZL527ImageByisPrinting(isPrinting, isCover);

    setIsPrinting(true);
    const auto paper = paperInfo();
    double rightBlank = paper->rightBlank();
    double leftBlank = paper->leftBlank();
    const qint64 printingMode =
        printer && printer->printingMode() ? String::integerValue(*printer->printingMode()) : 0;
    double addW = 0;
    double addH = 0;
    if (printingMode == 0 && leftBlank == rightBlank) {
        leftBlank = 0;
        rightBlank = 0;
    } else if (!isPrintHorizontal()) {
        addW = leftBlank + rightBlank;
    } else {
        addH = leftBlank + rightBlank;
    }
    double widthMM = trueLabelWidth();
    double heightMM = trueLabelHeight();
    double shiftX = 0;
    double shiftY = 0;
    if (isPrinting) {
        widthMM += addW;
        heightMM += addH;
        // The label starts after the blank that passes the head first.
        const double before = isRotate180() ? leftBlank : rightBlank;
        const double beforeHorizontal = isRotate180() ? rightBlank : leftBlank;
        if (!isPrintHorizontal())
            shiftX = before * kImageDotsPerMM;
        else
            shiftY = beforeHorizontal * kImageDotsPerMM;
    }
    return renderImage(widthMM, heightMM, isPrinting, isCover, shiftX, shiftY, !isPrinting, 0, 0);
}

QImage WdDrawLabel::creat5ZL527ImageByisPrinting(bool isPrinting, bool isCover)
{
    std::lock_guard lock(drawLabelLock());
    setIsPrinting(true);
    const std::shared_ptr<Product> printer = renderPrinter();
    double strip = 0;
    if (printer) {
        repairInvalidPrint(*printer);
        strip = String::doubleValue(printer->invalidPrint().value_or(QString()));
    }
    // The strip the printer cannot reach comes off both edges across the
    // feed; a wide paper margin never makes the image larger than the label.
    const double shrink = std::max(0.0, 2 * (strip - paperInfo()->rightBlank()));
    const double shrinkW = isPrintHorizontal() ? 0 : shrink;
    const double shrinkH = isPrintHorizontal() ? shrink : 0;
    return renderImage(trueLabelWidth() - shrinkW, trueLabelHeight() - shrinkH, isPrinting, isCover, 0, 0,
                       !isPrinting, shrinkW, shrinkH);
}

// The drawing part shared by both renderers; runs under the lock with
// isPrinting set, and clears the flags before it answers.
QImage WdDrawLabel::renderImage(double widthMM, double heightMM, bool isPrinting, bool isCover, double shiftX,
                                double shiftY, bool withBackground, double borderShrinkW, double borderShrinkH)
{
    widthMM = std::max(0.0, widthMM);
    heightMM = std::max(0.0, heightMM);
    double widthPx = std::min(widthMM * kImageDotsPerMM, kMaxImageSide);
    double heightPx = std::min(heightMM * kImageDotsPerMM, kMaxImageSide);
    // A print page at the printer's dots: the same drawing, scaled onto the
    // dot grid while it is drawn instead of resampled afterwards.
    const bool atDots = isPrinting && !isCover && !preview() && !m_printDotSize.isEmpty() && widthPx > 0
                        && heightPx > 0 && m_printDotSize.width() <= kMaxImageSide
                        && m_printDotSize.height() <= kMaxImageSide;
    // A cover is drawn at the size the start page shows it, however long the
    // label: the same drawing scaled down while it is drawn.
    const double fullW = widthMM * kImageDotsPerMM;
    const double fullH = heightMM * kImageDotsPerMM;
    const double coverScale =
        isCover && fullW > 0 && fullH > 0 ? std::min(1.0, kCoverPixels / std::max(fullW, fullH)) : 1.0;
    const bool shrunk = coverScale < 1.0;
    // A page at the dots of a 300 dpi printer is the 300 dpi page itself:
    // drawn 1:1, with no fraction of a dot to scale by. Other dots keep the
    // 300 dpi layout under the scale: glyphs still rasterise at the dots and
    // texts keep their width in millimetres, which fonts sized in dots do
    // not; bars, modules and lines put themselves on whole dots.
    const bool oneToOne = atDots && std::abs(m_printDotSize.width() - widthPx) < 1
                          && std::abs(m_printDotSize.height() - heightPx) < 1;
    const double sx = oneToOne ? 1.0
                      : atDots ? m_printDotSize.width() / widthPx
                      : shrunk ? std::ceil(std::clamp(fullW * coverScale, 1.0, kMaxImageSide)) / fullW
                               : 1.0;
    const double sy = oneToOne ? 1.0
                      : atDots ? m_printDotSize.height() / heightPx
                      : shrunk ? std::ceil(std::clamp(fullH * coverScale, 1.0, kMaxImageSide)) / fullH
                               : 1.0;
    // The raster pass draws into the copy's own page buffer, laid with paper
    // only where the last pass drew; nothing is drawn outside the rows the
    // elements reach, so every other row stays paper.
    const bool intoRaster = m_rasterPass && atDots && masksToBoundsType() != 2 && masksToBoundsType() != 3;
    QImage image;
    int passTop = 0, passBottom = 0;
    if (intoRaster) {
        if (!m_rasterPage)
            m_rasterPage = std::make_unique<RasterPage>();
        RasterPage &target = *m_rasterPage;
        const QRgb paper = rasterPaperColor();
        // Gray paper needs no colour: an 8-bit page, a quarter of the memory
        // and of the threshold's reading. Neutral ink reads the same on it.
        const bool gray = qRed(paper) == qGreen(paper) && qGreen(paper) == qBlue(paper);
        const QImage::Format format = gray ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
        const QSize bandSize(m_printDotSize.width(), m_bandRows);
        if (target.buffer.size() != bandSize || target.paper != paper || target.buffer.format() != format) {
            target.buffer = QImage(bandSize, format);
            target.buffer.fill(QColor(paper));
            target.paper = paper;
            target.drawnTop = target.drawnBottom = 0;
        }
        // The rows the elements reach on the page, as rows of this band.
        rowsElementsReach(shiftY, sy, m_printDotSize.height(), &passTop, &passBottom);
        passTop = std::clamp(passTop - m_bandTop, 0, m_bandRows);
        passBottom = std::clamp(passBottom - m_bandTop, passTop, m_bandRows);
        const int w = target.buffer.width();
        for (int y = std::min(target.drawnTop, passTop); y < std::max(target.drawnBottom, passBottom); ++y) {
            if ((y < target.drawnTop || y >= target.drawnBottom) && (y < passTop || y >= passBottom))
                continue;
            if (gray)
                std::memset(target.buffer.scanLine(y), qRed(paper), size_t(w));
            else
                std::fill_n(reinterpret_cast<QRgb *>(target.buffer.scanLine(y)), w, paper);
        }
        target.drawnTop = passTop;
        target.drawnBottom = passBottom;
        image = target.buffer;
        target.buffer = QImage(); // drawn without a copy; given back below
        m_passTop = passTop;
        m_passBottom = passBottom;
        m_bandDrawn = true;
    } else {
        image = atDots   ? newLabelImage(m_printDotSize.width(), m_printDotSize.height())
                : shrunk ? newLabelImage(fullW * coverScale, fullH * coverScale)
                         : newLabelImage(widthPx, heightPx);
    }
    if (atDots || shrunk) {
        widthPx = image.width();
        heightPx = image.height();
    }
    // The codes of one record's page are of no use to the next record: a
    // print run keeps them out of the shared cache.
    std::optional<CodeImageCache::OneOffScope> oneOff;
    if (isPrinting && !isCover && !preview() && m_hasRenderPrinter)
        oneOff.emplace();
    {
        QPainter painter(&image);
        AtBitmapHelper *surface = atBitmapHelper();
        // Text onto a gray band goes through a 32-bit strip (BandText).
        std::optional<BandText::Pass> textPass;
        if (intoRaster && image.format() == QImage::Format_Grayscale8)
            textPass.emplace(image, QRect(0, passTop, image.width(), passBottom - passTop), m_rasterPage->textStrip);
        if (intoRaster) {
            painter.setClipRect(QRect(0, passTop, image.width(), passBottom - passTop));
            // The band's first row is that row of the page.
            if (m_bandTop != 0)
                painter.translate(0, -m_bandTop);
        }
        if (sx != 1.0 || sy != 1.0)
            painter.scale(sx, sy);
        // The paper covers every pixel of the image, also the last partial
        // column and row; the drawing itself keeps its unrounded coordinates.
        // A raster pass's buffer is paper already.
        surface->setPaperLaid(intoRaster);
        const double pageRows = intoRaster ? m_printDotSize.height() : image.height();
        surface->startDrawImageWithWidth(&painter, image.width() / sx / kImageDotsPerMM,
                                         pageRows / sy / kImageDotsPerMM, 300);
        surface->setPaperLaid(false);
        if (shiftX != 0 || shiftY != 0)
            painter.translate(shiftX, shiftY);
        if (withBackground)
            makeBgImage(&painter);
        drawWithPrinting(true, surface, nullptr, true, isCover);
        if (borderDisplay()) {
            // Drawn with the image's own surface: the screen surface belongs to the canvas.
            const double s = DPIScale();
            surface->drawLabelBorderWithXPixel(printX() * s, printY() * s, printWidth() * s - borderShrinkW * s,
                                               printHeight() * s - borderShrinkH * s, borderWidth() * s,
                                               lineType(), borderColor().value_or(QString()),
                                               masksToBoundsType());
        }
        surface->setContext(nullptr);
    }
    if (intoRaster)
        m_rasterPage->buffer = image;
    if (masksToBoundsType() == 2 || masksToBoundsType() == 3)
        image = clippedToEllipse(image, widthPx, heightPx);
    setIsPrinting(false);
    setPreview(false);
    return image;
}

QImage WdDrawLabel::decodedBackground() const
{
    const QString text = background().value_or(QString());
    if (text.isEmpty())
        return {};
    if (text != m_backgroundText) {
        m_backgroundText = text;
        m_backgroundImage = QImage::fromData(QByteArray::fromBase64(text.toLatin1()));
    }
    return m_backgroundImage;
}

void WdDrawLabel::requestBackgroundPicture()
{
    const auto paper = paperInfo();
    const QString url = paperSizeUrl(*paper);
    if (url.isEmpty() || !paperUsesBackgroundImage(*paper) || !MainQueue::isMainThread())
        return;
    QPointer<WdDrawLabel> self(this);
    LabelBackgroundLoader::shared().load(url, [self](const QImage &picture) {
        if (!self || picture.isNull())
            return;
        QImage turned = picture;
        const std::shared_ptr<Product> printer = MenuHelper::shared().connectDevice();
        if (printer && printer->productName() == QStringLiteral("J27"))
            turned = rotatedBy(turned, -90);
        const QString text = Image::toBase64(turned);
        if (text.isEmpty())
            return;
        self->setBackground(text);
        // No drawing is current any more: the next pass shows it.
        self->reloadDraw({});
    });
}

void WdDrawLabel::drawBackgroundPicture(QPainter &painter)
{
    QImage picture = decodedBackground();
    if (picture.isNull())
        return;
    if (isPrintHorizontal())
        picture = rotatedBy(picture, 90);
    if (isRotate180())
        picture = rotatedBy(picture, 180);
    const double s = DPIScale();
    painter.drawImage(QRectF(0, 0, trueLabelWidth() * s, trueLabelHeight() * s), picture);
}

void WdDrawLabel::makeBgImage(QPainter *painter)
{
    if (!painter)
        return;
    requestBackgroundPicture();
    if (!background().value_or(QString()).isEmpty()) {
        drawBackgroundPicture(*painter);
        return;
    }
    if (paperBackground().value_or(QString()).isEmpty())
        return;
    const QColor color = Color::colorWithHex(paperBGColor());
    if (!color.isValid() || !painter->device())
        return;
    const QTransform inverse = painter->worldTransform().inverted();
    painter->fillRect(inverse.mapRect(QRectF(0, 0, painter->device()->width(), painter->device()->height())),
                      color);
}

// While the canvas walks its elements, frames and handles wait for the end
// of the walk (per thread: images may be drawn meanwhile on another one).
static thread_local bool t_holdSelection = false;

// ---- element walk and frame ----

void WdDrawLabel::drawWithPrinting(bool printing, AtBitmapHelper *surface, WdRectObject *obj,
                                   bool isCreatePreviewOrPrintView, bool isCover)
{
    if (!surface || !surface->context())
        return;
    int drawn = 0;
    if (obj) {
        if (obj->isCreated()) {
            drawRectObject(*obj, printing, *surface, true, isCreatePreviewOrPrintView, isCover);
            drawn = 1;
        }
    } else {
        // On the canvas only the elements that reach into the repainted
        // region are drawn (with room for their handles). The window gives
        // that region as the painter's system clip, in device pixels.
        QRegion clip;
        double margin = 0;
        QPainter *painter = surface->context();
        bool clipped = false;
        if (!printing && !isCreatePreviewOrPrintView && !isCover && painter) {
            const QPaintEngine *engine = painter->paintEngine();
            if (painter->hasClipping()) {
                clip = painter->clipRegion();
                clipped = true;
            } else if (engine && !engine->systemClip().isEmpty()) {
                bool invertible = false;
                const QTransform back = painter->deviceTransform().inverted(&invertible);
                clipped = invertible;
                if (invertible)
                    clip = back.map(engine->systemClip());
            }
        }
        // A walk with a time budget (the canvas's) leaves the elements it
        // reaches after the budget for a later paint of what they cover, so
        // that the window answers in between.
        const bool budgeted = m_screenWalkBudgetMs > 0 && !printing && !isCreatePreviewOrPrintView && !isCover;
        QElapsedTimer walkClock;
        if (budgeted)
            walkClock.start();
        int resumeAt = -1;
        if (clipped) {
            const double zoom = surface->scale() > 0 ? surface->scale() : 1.0;
            margin = 40 / zoom + 2 * DPIScale();
        }
        // Frames and handles go over every element, so the ones above a
        // selected element do not hide them: they are drawn after the walk.
        QList<std::shared_ptr<WdRectObject>> selected;
        int walked = 0;
        // The list is read again after each element: a drawing may change it.
        for (qsizetype i = 0; i < children_().size(); ++i) {
            const std::shared_ptr<WdRectObject> element = children_().at(i);
            if (!element || !element->isCreated())
                continue;
            if (i < m_screenWalkFrom)
                continue;
            if (budgeted && walked >= kWalkedBeforeBudget && walkClock.elapsed() > m_screenWalkBudgetMs) {
                resumeAt = int(i);
                break;
            }
            if (clipped) {
                const WdRectPtr &box = element->roteDashTranRect() && element->tranRotate() != 0
                                           ? element->roteDashTranRect()
                                           : element->tranRect();
                if (box) {
                    const double s = DPIScale();
                    const QRectF r(box->x() * s - margin, box->y() * s - margin, box->width() * s + 2 * margin,
                                   box->height() * s + 2 * margin);
                    if (!clip.intersects(r.toAlignedRect())) {
                        ++drawn; // still on the label: guide lines count it
                        continue;
                    }
                }
            }
            t_holdSelection = true;
            drawRectObject(*element, printing, *surface, false, isCreatePreviewOrPrintView, isCover);
            t_holdSelection = false;
            ++walked;
            if (element->isSelected())
                selected.append(element);
            ++drawn;
        }
        // A walk in parts puts frames and handles over all elements once,
        // when its last part is drawn.
        if (resumeAt >= 0)
            selected.clear();
        else if (m_screenWalkFrom > 0) {
            selected.clear();
            for (const std::shared_ptr<WdRectObject> &element : children_()) {
                if (element && element->isCreated() && element->isSelected())
                    selected.append(element);
            }
        }
        const DecorationPass pass = selected.isEmpty() ? DecorationPass() : decorationPass();
        const double offset = !selected.isEmpty() && (isCreatePreviewOrPrintView || isCover) ? familyFixedOffset() : 0;
        const double offX = isPrintHorizontal() ? 0 : offset;
        const double offY = isPrintHorizontal() ? offset : 0;
        // One saved state for all of them: the marks of an unturned element
        // change the pen without a state of their own.
        if (!selected.isEmpty())
            painter->save();
        for (const std::shared_ptr<WdRectObject> &element : std::as_const(selected)) {
            const WdRectPtr box = element->tranRect();
            if (!box)
                continue;
            drawSelectionDecorations(*element, *surface, false, (box->x() - offX) * DPIScale(),
                                     (box->y() - offY) * DPIScale(), pass);
        }
        if (!selected.isEmpty())
            painter->restore();
        if (!printing && !isCreatePreviewOrPrintView && !isCover)
            m_lastScreenWalk = {walked, int(selected.size()), resumeAt};
    }
    // Guide lines belong to the canvas only, never to an image.
    if (!obj && !printing && isObjMoving() && drawn > 1 && MainQueue::isMainThread()
        && MenuHelper::shared().isDisplayGuideLine())
        drawGuideLineWithBitmapHelper(drawBitmapHelper());
}

void WdDrawLabel::drawRectObject(WdRectObject &obj, bool printing, AtBitmapHelper &surface, bool isOutlineView,
                                 bool isCreatePreviewOrPrintView, bool isCover)
{
    QPainter *painter = surface.context();
    const WdRectPtr tranRect = obj.tranRect();
    if (!painter || !tranRect)
        return;
    const double s = DPIScale();
    double offX = 0;
    double offY = 0;
    if (isCreatePreviewOrPrintView || isCover) {
        const double offset = familyFixedOffset();
        (isPrintHorizontal() ? offY : offX) = offset;
    }
    ElementDrawContext ctx{*this, obj, surface, *painter};
    ctx.printing = printing;
    ctx.isOutlineView = isOutlineView;
    ctx.imageMode = isCreatePreviewOrPrintView;
    ctx.isCover = isCover;
    ctx.bg = paperBGColor();
    ctx.fg = paperFGColor();
    ctx.dpiScale = s;
    ctx.familyOffsetX = offX;
    ctx.familyOffsetY = offY;
    ctx.x = (tranRect->x() - offX) * s;
    ctx.y = (tranRect->y() - offY) * s;
    ctx.w = tranRect->width() * s;
    ctx.h = tranRect->height() * s;
    const double x0 = ctx.x;
    const double y0 = ctx.y;
    surface.setIsOutlineView(isOutlineView);

    painter->save();
    const quint32 kind = ElementDrawRegistry::kindBitFor(obj.classType());
    if (isOutlineView) {
        // Fit into the 54 × 33 box of the layer list, proportions kept.
        double fw = 0;
        double fh = 0;
        if (ctx.h > 0 && 33 * ctx.w / ctx.h <= 54) {
            fw = 33 * ctx.w / ctx.h;
            fh = 33;
        } else if (ctx.w > 0) {
            fw = 54;
            fh = 54 * ctx.h / ctx.w;
        }
        const double zoom = surface.scale() > 0 ? surface.scale() : 1.0;
        ctx.w = fw / zoom;
        ctx.h = fh / zoom;
        ctx.x = (54 - fw) * 0.5 / zoom;
        ctx.y = (33 - fh) * 0.5 / zoom;
        ctx.thumbnail = true;
    } else if (kind != ClassType::Image && kind != ClassType::Barcode) {
        // Lay the content out in its unturned frame, then turn it onto its rectangle.
        const double x = ctx.x;
        const double y = ctx.y;
        switch (int(obj.orientation())) {
        case 90:
            painter->rotate(90);
            ctx.w = tranRect->height() * s;
            ctx.h = tranRect->width() * s;
            painter->translate(y - x, -(x + y + ctx.h));
            break;
        case 180:
            painter->rotate(180);
            painter->translate(-(2 * x + ctx.w), -(2 * y + ctx.h));
            break;
        case 270:
            painter->rotate(270);
            ctx.w = tranRect->height() * s;
            ctx.h = tranRect->width() * s;
            painter->translate(-(x + y + ctx.w), x - y);
            break;
        default:
            break;
        }
    }
    if (const ElementDrawFunction *draw = ElementDrawRegistry::shared().drawingFor(obj.classType()))
        (*draw)(ctx);
    painter->restore();

    if (!t_holdSelection && obj.isSelected() && !isOutlineView) {
        painter->save();
        drawSelectionDecorations(obj, surface, isOutlineView, x0, y0, decorationPass());
        painter->restore();
    }
}

WdDrawLabel::DecorationPass WdDrawLabel::decorationPass() const
{
    DecorationPass pass;
    pass.lineWidth = double(DPI()) / 25.4 / viewScale(labelView());
    pass.hidingHandles = isHidingHandles();
    pass.editMode = editMode();
    pass.labelLocked = isLocked();
    return pass;
}

void WdDrawLabel::drawSelectionDecorations(WdRectObject &obj, AtBitmapHelper &surface, bool isOutlineView,
                                           double x, double y, const DecorationPass &pass)
{
    QPainter *painter = surface.context();
    if (!painter || isPrinting() || isOutlineView || !obj.isSelected())
        return;
    const WdRectPtr tranRect = obj.tranRect();
    if (!tranRect)
        return;
    const double s = DPIScale();
    const double t = pass.lineWidth;
    const double w = tranRect->width() * s;
    const double h = tranRect->height() * s;
    const bool hidingHandles = pass.hidingHandles;
    const double angle = obj.tranRotate();
    const QPointF tranCenter((tranRect->x() + tranRect->width() / 2) * s,
                             (tranRect->y() + tranRect->height() / 2) * s);
    auto turned = [&](const QPointF &center, const std::function<void()> &draw) {
        if (angle == 0) {
            draw();
            return;
        }
        painter->save();
        painter->translate(center);
        painter->rotate(angle);
        painter->translate(-center);
        draw();
        painter->restore();
    };

    if (isElementInGroup(*this, obj)) {
        const WdRectPtr group = obj.getGroupRect();
        if (!group)
            return;
        const double gx = group->x() * s;
        const double gy = group->y() * s;
        const double gw = group->width() * s;
        const double gh = group->height() * s;
        if (obj.isGroupSingleSelected()) {
            surface.drawRectangleWithX(gx, gy, gw, gh, t, 0, false, QStringLiteral("#00FFFF"));
            turned(tranCenter, [&] { surface.drawSelectedRangeWithXPixel(x, y, w, h, t); });
        } else {
            surface.drawSelectedRangeWithXPixel(gx, gy, gw, gh, t);
            if (!hidingHandles)
                drawResizeHandles(*painter, *group, s);
        }
        return;
    }
    if (pass.editMode != 2)
        return;

    // The free-angle centre of the element drawing (only a turned element needs it).
    QPointF center;
    if (angle != 0) {
        ElementDrawContext ctx{*this, obj, surface, *painter};
        ctx.dpiScale = s;
        ctx.x = x;
        ctx.y = y;
        ctx.w = w;
        ctx.h = h;
        center = ctx.freeAngleCenter();
    }
    turned(center, [&] { surface.drawSelectedRangeWithXPixel(x, y, w, h, t); });

    if (obj.isLocked() || pass.labelLocked)
        return;
    const quint32 kind = ElementDrawRegistry::kindBitFor(obj.classType());
    const bool textLike = kind == ClassType::Text;
    if (textLike && obj.property("isEdit").toBool())
        return;
    if ((obj.classType() & ClassType::Content) && obj.property("contentType").toInt() == 2)
        drawPicture(*painter, InterfaceImage::named(QStringLiteral("选择导入的数据")),
                    tranRect->trueRotateExcelButtonRectByRotate(angle), s);
    if (textLike && obj.property("isAutoHeight").toBool() && drawLabelIsQuarterTurn(int(obj.orientation()))) {
        drawPicture(*painter, extendImage(), tranRect->rightButtonRect(), s);
        return;
    }
    if (hidingHandles)
        return;
    turned(center, [&] {
        if ((kind == ClassType::Image || kind == ClassType::Barcode) && !isMultiple())
            drawPicture(*painter, InterfaceImage::named(QStringLiteral("旋转")), tranRect->rotateButtonRect(), s);
        drawResizeHandles(*painter, *tranRect, s);
    });
}

// ---- screen ----

QList<QRectF> WdDrawLabel::unprintableStripTiles() const
{
    QList<QRectF> tiles;
    const double offset = familyFixedOffset();
    const auto paper = paperInfo();
    const bool hasPicture = (!paperSizeUrl(*paper).isEmpty() && paperUsesBackgroundImage(*paper))
        || !background().value_or(QString()).isEmpty();
    if (!isDesktopFamily(renderPrinter().get()) || !hasPicture)
        return tiles;
    const double s = DPIScale();
    const double o = offset * s;
    if (o <= 0)
        return tiles;
    const double W = trueLabelWidth();
    const double H = trueLabelHeight();
    if (isPrintHorizontal()) {
        const int n = int(std::floor(std::floor(W) * s / o));
        for (int i = 0; i <= n; ++i) {
            tiles.append(QRectF(i * o, 0, o, o));
            tiles.append(QRectF(i * o, H * s - o, o, o));
        }
    } else {
        const int n = int(std::floor(std::floor(H) * s / o));
        for (int i = 0; i <= n; ++i) {
            tiles.append(QRectF(0, i * o, o, o));
            tiles.append(QRectF(W * s - o, i * o, o, o));
        }
    }
    return tiles;
}

QList<QLineF> WdDrawLabel::unprintableStripLines() const
{
    QList<QLineF> lines;
    if (!isDesktopFamily(renderPrinter().get()))
        return lines;
    const auto paper = paperInfo();
    const bool hasPicture = (!paperSizeUrl(*paper).isEmpty() && paperUsesBackgroundImage(*paper))
        || !background().value_or(QString()).isEmpty();
    if (hasPicture)
        return lines;
    const double s = DPIScale();
    const double o = familyFixedOffset() * s;
    const double W = trueLabelWidth() * s;
    const double H = trueLabelHeight() * s;
    if (isPrintHorizontal()) {
        lines.append(QLineF(0, o, W, o));
        lines.append(QLineF(0, H - o, W, H - o));
    } else {
        lines.append(QLineF(o, 0, o, H));
        lines.append(QLineF(W - o, 0, W - o, H));
    }
    return lines;
}

void WdDrawLabel::drawInWidth(QPainter *painter, double width, double height, double scale)
{
    Q_UNUSED(width);
    Q_UNUSED(height);
    if (!painter)
        return;
    AtBitmapHelper *surface = drawBitmapHelper();
    painter->save();
    surface->startDrawImageWithScale(painter, scale, DPI(), labelContentView(), false);

    // The paper colour is the background view's; only a picture is drawn here.
    if (background().value_or(QString()).isEmpty())
        requestBackgroundPicture();
    drawBackgroundPicture(*painter);

    const QImage tile = InterfaceImage::named(QStringLiteral("slash2"));
    for (const QRectF &r : unprintableStripTiles())
        painter->drawImage(r, tile);
    const QList<QLineF> lines = unprintableStripLines();
    if (!lines.isEmpty()) {
        painter->save();
        for (const QLineF &l : lines) {
            const bool vertical = l.x1() == l.x2();
            surface->drawDashLineWithX(l.x1(), l.y1(), vertical ? 1.0 : l.dx(), vertical ? l.dy() : 1.0, vertical,
                                       QColor(Qt::black));
        }
        painter->restore();
    }

    drawWithPrinting(false, surface, nullptr, false, false);

    if (borderDisplay()) {
        const double s = DPIScale();
        double bx = printX();
        double by = printY();
        double bw = printWidth();
        double bh = printHeight();
        if (isDesktopFamily(renderPrinter().get())) {
            const double offset = familyFixedOffset();
            if (!isPrintHorizontal()) {
                bx += offset;
                bw -= 2 * offset;
            } else {
                by += offset;
                bh -= 2 * offset;
            }
        }
        surface->drawLabelBorderWithXPixel(bx * s, by * s, bw * s, bh * s, borderWidth() * s, lineType(),
                                           borderColor().value_or(QString()), masksToBoundsType());
    }
    painter->restore();
    surface->setContext(nullptr);
}

void WdDrawLabel::continueScreenWalk(QPainter *painter, double scale, int from)
{
    if (!painter || from <= 0)
        return;
    AtBitmapHelper *surface = drawBitmapHelper();
    painter->save();
    surface->startDrawImageWithScale(painter, scale, DPI(), labelContentView(), false);
    m_screenWalkFrom = from;
    drawWithPrinting(false, surface, nullptr, false, false);
    m_screenWalkFrom = 0;
    painter->restore();
    surface->setContext(nullptr);
}

void WdDrawLabel::drawOutlineViewWithObj(QPainter *painter, WdRectObject *obj)
{
    if (!painter || !obj || !obj->tranRect())
        return;
    setIsDrawOutlineView(true);
    const double s = DPIScale();
    const double W = obj->tranRect()->width() * s;
    const double H = obj->tranRect()->height() * s;
    const int orientation = int(obj->orientation());
    double scale = 0;
    if (orientation == 90 || orientation == 270)
        scale = W > 0 && H > 0 ? std::min(54.0, 33 * H / W) / H : 0;
    else
        scale = W > 0 && H > 0 ? std::min(54.0, 33 * W / H) / W : 0;
    if (scale > 0 && std::isfinite(scale)) {
        AtBitmapHelper *surface = drawBitmapHelper();
        painter->save();
        surface->startDrawImageWithScale(painter, scale, DPI() / 10, labelContentView(), true);
        drawWithPrinting(false, surface, obj, false, false);
        painter->restore();
        surface->setContext(nullptr);
    }
    setIsDrawOutlineView(false);
}

void WdDrawLabel::setGuideLineSource(GuideLineSource source)
{
    guideLineSource() = std::move(source);
}

void WdDrawLabel::drawGuideLineWithBitmapHelper(AtBitmapHelper *surface)
{
    if (!surface || !surface->context())
        return;
    const double s = DPIScale();
    double delta = 0;
    QList<GuideLine> candidates;
    if (const GuideLineSource &source = guideLineSource())
        candidates = source(*this, delta);
    m_minDelta = delta / s;
    MenuHelper &context = MenuHelper::shared();
    context.setMinDelta(m_minDelta);
    if (candidates.isEmpty()) {
        m_guideLineX = 0;
        m_guideLineY = 0;
        context.setGuideLineX(0);
        context.setGuideLineY(0);
        return;
    }
    const double t = double(DPI()) / 25.4 / viewScale(labelContentView());
    for (const GuideLine &line : candidates) {
        if (line.PointA.x() == line.PointB.x()) {
            m_guideLineX = line.PointA.x() / s;
            context.setGuideLineX(m_guideLineX);
            surface->drawDashLineWithX(line.PointA.x(), line.PointA.y(), t, line.PointB.y() - line.PointA.y(), true);
        }
        if (line.PointA.y() == line.PointB.y()) {
            m_guideLineY = line.PointA.y() / s;
            context.setGuideLineY(m_guideLineY);
            surface->drawDashLineWithX(line.PointA.x(), line.PointA.y(), line.PointB.x() - line.PointA.x(), t, false);
        }
    }
}

void WdDrawLabel::repeatDrawImage(QPainter *painter, const QImage &image, const QRectF &rect)
{
    if (!painter || image.isNull() || image.height() <= 0 || rect.height() <= 0)
        return;
    const double e = double(image.width()) * rect.height() / double(image.height());
    if (e <= 0)
        return;
    const int count = int(rect.width() / e + 1);
    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    for (int i = 0; i < count; ++i)
        painter->drawImage(QRectF(rect.x() + i * e, rect.y(), e, rect.height()), image);
    painter->restore();
}

void WdDrawLabel::drawWithBitmapHelper(AtBitmapHelper *surface, QPointF startPoint, QPointF endPoint)
{
    if (!surface || !surface->context())
        return;
    QPainter *painter = surface->context();
    QPen pen(QColor(Qt::blue), 1.0, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({3, 3});
    painter->save();
    painter->setPen(pen);
    painter->drawLine(startPoint, endPoint);
    painter->restore();
}
