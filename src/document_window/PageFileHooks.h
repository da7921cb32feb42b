#pragma once

#include <QImage>
#include <QString>
#include <functional>

class WdLabel;

// Bookkeeping and image export that saving and opening a label hand to the
// app context: the cover picture, the recent-labels list and the PNG and
// JPEG exports. Defaults keep the recent list and write the printed image;
// the app context installs its own operations.
struct PageFileHooks {
    std::function<void(WdLabel &label, const QString &path)> saveCover;
    std::function<void(const QString &path)> saveLabelPath;
    // Writes the label's printed image; false with the reason on failure.
    std::function<bool(WdLabel &label, const QString &path, const char *format, QString *error)> saveImage;

    static PageFileHooks &shared();
};
