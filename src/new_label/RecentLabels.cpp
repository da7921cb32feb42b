/*
 * Builds the recent-labels grid from the stored label paths and their save times. It orders the
 * records newest first without repeating names, and checks files and decodes covers off the main
 * thread. Every background task runs on one serial queue. Results come back through the main
 * queue, and only while the given context object still exists. Records are shared pointers, so
 * loadCovers() fills the same objects the grid holds.
 */
#include "new_label/RecentLabels.h"

#include "context/MenuHelper.h"
#include "label/WdDrawLabel.h"
#include "platform/SerialQueue.h"
#include "platform/UserDefaults.h"
#include "util/StringExt.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPointer>
#include <QHash>
#include <algorithm>
#include <limits>

namespace RecentLabels {

namespace {

SerialQueue &queue()
{
    // One serial queue for all file checks and cover decoding, so these tasks run one at a time in
    // the order posted.
    static SerialQueue q(QStringLiteral("com.kovi.serialQueue"));
    return q;
}

} // namespace

QStringList storedPaths()
{
    return MenuHelper::shared().getRecentlyUseLabelPath();
}

QList<Record> build(const QStringList &paths, bool inManagement)
{
    QList<Record> records;
    records.reserve(paths.size());
    const UserDefaults &defaults = UserDefaults::standard();
    for (const QString &path : paths) {
        auto r = std::make_shared<RecentlyLabelModel>();
        r->labelPath = path;
        r->labelName = QFileInfo(path).completeBaseName();
        const QVariant time = defaults.objectForKey(path);
        // The save time is stored in user defaults under the label's path; a path with none gets
        // an empty time.
        r->saveTime = time.isValid() ? time.toString() : QString();
        r->inMnagementStatus = inManagement;
        records << r;
    }
    return records;
}

// Reads only the leading digits. Example: "123x" gives 123 and "" gives 0. A value that would
// overflow returns the largest qint64 instead of wrapping.
qint64 saveTimeValue(const QString &saveTime)
{
    qint64 value = 0;
    for (const QChar c : saveTime) {
        if (c < u'0' || c > u'9')
            break;
        if (value > (std::numeric_limits<qint64>::max() - 9) / 10)
            return std::numeric_limits<qint64>::max();
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

QList<Record> sortArray(const QList<Record> &records)
{
    QList<std::pair<qint64, Record>> keyed;
    keyed.reserve(records.size());
    for (const Record &r : records)
        keyed.append({saveTimeValue(r->saveTime), r});
    // Stable sort, newest first; records with equal times keep their stored order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<Record> shown;
    QSet<QString> names;
    // Only the first kMaxShown sorted records are looked at. Dropping repeated names can therefore
    // leave fewer than kMaxShown on screen.
    for (qsizetype i = 0; i < keyed.size() && i < kMaxShown; ++i) {
        const Record &r = keyed[i].second;
        if (names.contains(r->labelName))
            continue;
        names.insert(r->labelName);
        shown << r;
    }
    return shown;
}

// Covers are written big enough for this page on screens of twice the density.
static_assert(WdDrawLabel::kCoverPixels >= 2 * kCoverSide);

QImage loadCover(const QString &labelPath, int pixels)
{
    // Covers are stored by the digest of the label path, read by content.
    QImageReader reader(String::fullDocumentPath(QStringLiteral("RecentUseCover/") + String::MD5(labelPath)
                                                 + QStringLiteral(".jpg")));
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(kCoverAllocationLimitMB);
    const QSize full = reader.size();
    // When the stored size is known the decoder scales while reading. Example: 1000 x 500 at 400
    // pixels reads as 400 x 200; expandedTo keeps very thin covers at least 1 pixel on each side.
    if (full.isValid() && pixels > 0 && (full.width() > pixels || full.height() > pixels))
        reader.setScaledSize(full.scaled(pixels, pixels, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    // Formats that cannot tell their size before decoding are scaled afterwards.
    if (!image.isNull() && pixels > 0 && (image.width() > pixels || image.height() > pixels))
        image = image.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QRectF coverFrame(QSizeF size)
{
    constexpr qreal box = 127.5;
    // A size with no area gives an empty frame, so nothing is drawn.
    if (size.width() <= 0 || size.height() <= 0)
        return {};
    qreal w, h;
    if (size.width() > size.height()) {
        w = kCoverSide;
        h = kCoverSide * size.height() / size.width();
    } else {
        w = kCoverSide * size.width() / size.height();
        h = kCoverSide;
    }
    return {(box - w) / 2, (box - h) / 2, w, h};
}

void checkReadable(const QStringList &paths, QObject *context,
                   std::function<void(const QSet<QString> &unreadable)> done)
{
    QPointer<QObject> guard(context);
    // One task per path; the last one hands the result back.
    auto unreadable = std::make_shared<QSet<QString>>();
    // The counter is only touched by tasks on the serial queue, so the decrements never overlap.
    auto outstanding = std::make_shared<qsizetype>(paths.size());
    auto finish = [guard, unreadable, done] {
        // The set is copied when the last check finishes, so the main-thread callback gets a fixed
        // result.
        MainQueue::async([guard, set = *unreadable, done] {
            if (guard && done)
                done(set);
        });
    };
    // An empty path list still answers, with an empty set.
    if (paths.isEmpty()) {
        finish();
        return;
    }
    for (const QString &path : paths) {
        queue().async([path, unreadable, outstanding, finish] {
            const QFileInfo file(path);
            if (!file.isFile() || !file.isReadable())
                unreadable->insert(path);
            if (--*outstanding == 0)
                finish();
        });
    }
}

void loadCovers(const QList<Record> &records, int pixels, QObject *context, std::function<void()> done)
{
    QPointer<QObject> guard(context);
    QStringList paths;
    // Records that already have a cover are not decoded again.
    for (const Record &r : records)
        if (!r->coverLoaded)
            paths << r->labelPath;
    queue().async([guard, records, paths, pixels, done] {
        QHash<QString, QImage> covers;
        for (const QString &path : paths)
            covers.insert(path, loadCover(path, pixels));
        MainQueue::async([guard, records, covers, done] {
            if (!guard)
                return;
            // Filled on the main thread, where the grid reads them.
            for (const Record &r : records) {
                // Checked again on the main thread, so a cover filled while the decoding ran is
                // kept. A path whose file failed to decode gets a null image and is still marked
                // as loaded.
                if (r->coverLoaded)
                    continue;
                r->labelImage = covers.value(r->labelPath);
                r->coverLoaded = true;
            }
            if (done)
                done();
        });
    });
}

} // namespace RecentLabels
