#pragma once

#include <QImage>
#include <QString>

// The covers of the recent-labels list, for callers that draw the cover
// themselves (off the main thread) rather than from the edited label.
namespace LabelCovers {
// A label's cover from its drawn cover picture: stacked cards for a label of
// several pages.
QImage coverFromDrawing(const QImage &drawn, qint64 pages, qint64 masksToBoundsType);
// Writes a cover under a name (a digest of the label's path), as
// MenuHelper::saveCoverWithName does; a failed write warns and keeps the old file.
bool save(const QString &name, const QImage &cover);
} // namespace LabelCovers
