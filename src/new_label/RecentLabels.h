#pragma once

#include "new_label/RecentlyLabelModel.h"

#include <QList>
#include <QObject>
#include <QRectF>
#include <QSet>
#include <QSize>
#include <QStringList>
#include <functional>
#include <memory>

// The rules of the start page's recent-labels list: records from the stored
// paths, the readable check, the order and limit, and the covers.
namespace RecentLabels {

using Record = std::shared_ptr<RecentlyLabelModel>;

inline constexpr int kMaxShown = 24;
// A cover is fitted into this square (points) in its cell.
inline constexpr qreal kCoverSide = 91.5;
// Decoding a stored cover never allocates more than this (MiB).
inline constexpr int kCoverAllocationLimitMB = 64;

// One record per stored path in stored order: base name, save time (the
// user default under the path itself), management flag. Covers are not read
// here (see loadCovers).
QList<Record> build(const QStringList &paths, bool inManagement);
// The stored recent paths of the app context.
QStringList storedPaths();

// The save time's leading decimal digits as a number; 0 when there are none.
qint64 saveTimeValue(const QString &saveTime);
// Newest save time first (equal times keep their stored order); of several
// files with one base name only the newest; at most kMaxShown.
QList<Record> sortArray(const QList<Record> &records);

// A cover decoded to fit a square of `pixels` on a side, with an allocation
// limit; null when there is none or it cannot be read.
QImage loadCover(const QString &labelPath, int pixels);
// Where a cover of w x h sits in the 127.5-point cover box (fitted into 91.5).
QRectF coverFrame(QSizeF pictureSize);

// Checks off the main thread, one path after another on the serial queue
// "com.kovi.serialQueue", whether each file exists and is readable; `done`
// runs on the main thread with the paths that are not, unless `context`
// went away meanwhile.
void checkReadable(const QStringList &paths, QObject *context,
                   std::function<void(const QSet<QString> &unreadable)> done);
// Reads the covers of the records that have not been looked for, on the same
// queue, then runs `done` on the main thread (records filled in place).
void loadCovers(const QList<Record> &records, int pixels, QObject *context, std::function<void()> done);

} // namespace RecentLabels
