/*
 * Works out where each label sits on a multi-label sheet, saves and restores a layout, and builds
 * layouts from a label file's page record. createWithWdPage clamps every count and length read
 * from the file, then copies a process-wide view maker under a mutex and calls it with a frame
 * from previewFrame. cellRect and printedRect derive every cell from the margins, gaps and counts
 * through cellWidth and cellHeight, and isUsable checks that those sizes come out positive. encode
 * writes the same fifteen keys that decode reads, leaving out the view, and archive and unarchive
 * wrap the two under kArchiveName.
 */
#include "document/WDMultiLineColumnInfo.h"

#include "document/file/WdPage.h"
#include "util/CBArchiver.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>
#include <QMutexLocker>
#include <algorithm>
#include <cmath>

namespace {

// Guards the maker: setPaperViewMaker replaces it under this lock and createWithWdPage copies it
// under this lock.
QMutex g_makerLock;
WDMultiLineColumnInfo::PaperViewMaker &paperViewMaker()
{
    // Empty until setPaperViewMaker installs a maker, and an empty maker means no layout gets a
    // view.
    static WDMultiLineColumnInfo::PaperViewMaker maker;
    return maker;
}

// Sizes from files: finite and within 0 … limit.
double clampedLength(double v, double limit)
{
    // NaN, infinities and negatives become 0, and a negative limit counts as 0; for example v 5
    // with limit -2 gives min(5, 0) = 0.
    if (!std::isfinite(v) || v < 0)
        return 0;
    return std::min(v, std::max(0.0, limit));
}

int clampedCount(int v)
{
    // A count of 0 from a file becomes 1, and 25 becomes kMaxCount (20).
    return std::clamp(v, 1, WDMultiLineColumnInfo::kMaxCount);
}

// Reals of the archive are read back at single precision.
double realOf(const QVariantMap &map, const char *key)
{
    // A missing or non-numeric key reads as 0, and a stored 0.1 comes back as the nearest float,
    // not the exact double.
    return double(map.value(QLatin1String(key)).toFloat());
}

} // namespace

double WDMultiLineColumnInfo::cellWidth() const
{
    if (m_columnCount < 1)
        return 0;
    // A count below 1 gives 0 instead of a division by zero. Example: width 100, margins 5 and 5,
    // 3 columns, gap 2 gives (100 - 10 - 4) / 3 ≈ 28.67. Large margins can make the result
    // negative, which isUsable rejects.
    return (m_width - m_marginLeft - m_marginRight - (m_columnCount - 1) * m_paddingWidth) / m_columnCount;
}

double WDMultiLineColumnInfo::cellHeight() const
{
    if (m_rowCount < 1)
        return 0;
    return (m_height - m_marginTop - m_marginBottom - (m_rowCount - 1) * m_paddingHeight) / m_rowCount;
}

QRectF WDMultiLineColumnInfo::cellRect(int row, int column) const
{
    const double w = cellWidth();
    const double h = cellHeight();
    // Each step is one cell plus one gap, and row and column are not range-checked. Example:
    // margin 5, cell 28.67, gap 2, column 2 gives x = 5 + 2 × 30.67 ≈ 66.33.
    return {m_marginLeft + column * (w + m_paddingWidth), m_marginTop + row * (h + m_paddingHeight), w, h};
}

QRectF WDMultiLineColumnInfo::printedRect(int row, int column) const
{
    const QRectF cell = cellRect(row, column);
    if (m_type != Circle)
        return cell;
    // Circles keep the paper's pitch: the square sits in the middle of its cell.
    const double side = std::min(cell.width(), cell.height());
    // Example: a 30 × 20 cell gives a side of 20, moved 5 to the right.
    return {cell.x() + (cell.width() - side) / 2, cell.y() + (cell.height() - side) / 2, side, side};
}

bool WDMultiLineColumnInfo::isUsable() const
{
    // NaN margins or gaps make cellWidth or cellHeight NaN, and NaN > 0 is false, so such layouts
    // are rejected too.
    return m_columnCount >= 1 && m_rowCount >= 1 && std::isfinite(m_width) && std::isfinite(m_height)
           && m_width > 0 && m_height > 0 && cellWidth() > 0 && cellHeight() > 0;
}

int WDMultiLineColumnInfo::cellsPerSheet() const
{
    // Negative counts count as 0, so the product is never negative; for example 3 columns × 4 rows
    // give 12.
    return std::max(0, m_columnCount) * std::max(0, m_rowCount);
}

QVariantMap WDMultiLineColumnInfo::encode() const
{
    // The view is left out, so a decoded layout never has one.
    return {
        {QStringLiteral("columnCount"), m_columnCount},
        {QStringLiteral("cornerRadius"), m_cornerRadius},
        {QStringLiteral("height"), m_height},
        {QStringLiteral("isCustomTemplateSize"), m_isCustomTemplateSize},
        {QStringLiteral("marginBottom"), m_marginBottom},
        {QStringLiteral("marginLeft"), m_marginLeft},
        {QStringLiteral("marginRight"), m_marginRight},
        {QStringLiteral("marginTop"), m_marginTop},
        {QStringLiteral("paddingHeight"), m_paddingHeight},
        {QStringLiteral("paddingWidth"), m_paddingWidth},
        {QStringLiteral("rowCount"), m_rowCount},
        {QStringLiteral("templateHeight"), m_templateHeight},
        {QStringLiteral("templateWidth"), m_templateWidth},
        {QStringLiteral("width"), m_width},
        {QStringLiteral("type"), m_type},
    };
}

std::shared_ptr<WDMultiLineColumnInfo> WDMultiLineColumnInfo::decode(const QVariantMap &map)
{
    // Keys that are missing start at 0, and a count of 0 then makes isUsable false.
    auto info = std::make_shared<WDMultiLineColumnInfo>();
    info->m_columnCount = map.value(QStringLiteral("columnCount")).toInt();
    info->m_rowCount = map.value(QStringLiteral("rowCount")).toInt();
    info->m_type = map.value(QStringLiteral("type")).toLongLong();
    info->m_isCustomTemplateSize = map.value(QStringLiteral("isCustomTemplateSize")).toBool();
    info->m_cornerRadius = realOf(map, "cornerRadius");
    info->m_height = realOf(map, "height");
    info->m_marginBottom = realOf(map, "marginBottom");
    info->m_marginLeft = realOf(map, "marginLeft");
    info->m_marginRight = realOf(map, "marginRight");
    info->m_marginTop = realOf(map, "marginTop");
    info->m_paddingHeight = realOf(map, "paddingHeight");
    info->m_paddingWidth = realOf(map, "paddingWidth");
    info->m_templateHeight = realOf(map, "templateHeight");
    info->m_templateWidth = realOf(map, "templateWidth");
    info->m_width = realOf(map, "width");
    return info;
}

bool WDMultiLineColumnInfo::archive() const
{
    // Returns the archiver's own success flag.
    return CBArchiver::shared().writeObj(encode(), QString::fromLatin1(kArchiveName));
}

std::shared_ptr<WDMultiLineColumnInfo> WDMultiLineColumnInfo::unarchive()
{
    const QVariant stored = CBArchiver::shared().readFromFileName(QString::fromLatin1(kArchiveName));
    // Nothing stored, or a value of another type, gives nullptr rather than a zeroed layout.
    if (stored.typeId() != QMetaType::QVariantMap)
        return nullptr;
    return decode(stored.toMap());
}

QRectF WDMultiLineColumnInfo::previewFrame(double paperWidth, double paperHeight)
{
    // A paper of unusable size gets an empty frame at the centre of the 339 × 312 area.
    if (!std::isfinite(paperWidth) || !std::isfinite(paperHeight) || paperWidth <= 0 || paperHeight <= 0)
        return QRectF(339.0 / 2, 312.0 / 2, 0, 0);
    // Points from mm, then pixels at the preview's fixed 100 dots an inch.
    const double perMM = 100.0 / 25.4 * 100.0 / 72.0;
    double w = paperWidth * perMM;
    double h = paperHeight * perMM;
    if (w > 300) {
        w = 300;
        h = paperHeight * 300 / paperWidth;
    }
    // This check runs after the width cap and uses the paper's own ratio. For example, 60 × 200 mm
    // first gives 328 × 1094 px; the width cap sets w 300 and h 1000, then this cap sets h 300 and
    // w 90.
    if (h > 300) {
        h = 300;
        w = paperWidth * 300 / paperHeight;
    }
    // Example: 100 × 50 mm becomes 300 × 150 after the width cap, placed at (19.5, 81).
    return {(339 - w) / 2, (312 - h) / 2, w, h};
}

void WDMultiLineColumnInfo::setPaperViewMaker(PaperViewMaker maker)
{
    // Under the lock, a concurrent createWithWdPage copies either the old maker or the new one,
    // never a half-assigned one.
    QMutexLocker lock(&g_makerLock);
    paperViewMaker() = std::move(maker);
}

std::shared_ptr<WDMultiLineColumnInfo> WDMultiLineColumnInfo::createWithWdPage(const Records::WdPage &page,
                                                                               double labelW, double labelH)
{
    auto info = std::make_shared<WDMultiLineColumnInfo>();
    // Both paper sides are capped at 1e5 mm.
    const double paperW = clampedLength(labelW, 1e5);
    const double paperH = clampedLength(labelH, 1e5);
    info->m_width = paperW;
    info->m_height = paperH;
    info->m_columnCount = clampedCount(page.columnCount);
    info->m_rowCount = clampedCount(page.rowCount);
    info->m_marginLeft = clampedLength(page.marginLeft, paperW);
    // The right margin may only use what the left one leaves, so left plus right never exceeds the
    // paper. Example: paper 100, left 70, right 50 gives right 30.
    info->m_marginRight = clampedLength(page.marginRight, paperW - info->m_marginLeft);
    info->m_marginTop = clampedLength(page.marginTop, paperH);
    info->m_marginBottom = clampedLength(page.marginBottom, paperH - info->m_marginTop);
    // The gaps leave the cells a size of 0 at least.
    const double across = paperW - info->m_marginLeft - info->m_marginRight;
    const double down = paperH - info->m_marginTop - info->m_marginBottom;
    // Example: 90 mm across, 4 columns and a gap of 40 gives a limit of 30 and a cell width of (90
    // - 90) / 4 = 0. With one column the gap is limited to the whole span.
    info->m_paddingWidth = info->m_columnCount > 1
                               ? clampedLength(page.paddingWidth, across / (info->m_columnCount - 1))
                               : clampedLength(page.paddingWidth, across);
    info->m_paddingHeight = info->m_rowCount > 1 ? clampedLength(page.paddingHeight, down / (info->m_rowCount - 1))
                                                 : clampedLength(page.paddingHeight, down);
    info->m_isCustomTemplateSize = page.isCustomTemplateSize;
    info->m_templateWidth = clampedLength(page.templateWidth, paperW);
    info->m_templateHeight = clampedLength(page.templateHeight, paperH);
    // Keeps the type within the four Shape values.
    info->m_type = std::clamp<qint64>(page.masksToBoundsType, 0, 3);

    // The lock is held only for the copy, so the maker runs unlocked and can call
    // setPaperViewMaker without blocking on this non-recursive mutex.
    PaperViewMaker maker;
    {
        QMutexLocker lock(&g_makerLock);
        maker = paperViewMaker();
    }
    // The sheet view is a widget: label copies read on workers get none.
    if (maker && QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        info->m_paperView = maker(*info, previewFrame(paperW, paperH));
    return info;
}
