/*
 * Supplies the process-wide PageFileHooks with its default operations and the default image
 * writer. The writer draws the label's printed image and writes it through a QSaveFile, so the
 * file at the path is replaced only once the whole encoded image has been written. Each failing
 * step returns false and, when an error string is passed, fills it with the reason.
 */
#include "document_window/PageFileHooks.h"

#include "document/WdLabel.h"
#include "document/settings/WdConfigHelper.h"

#include <QImageWriter>
#include <QSaveFile>

namespace {
bool writeImage(WdLabel &label, const QString &path, const char *format, QString *error)
{
    const QImage image = label.printedImage();
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("the label image could not be drawn");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QImageWriter writer(&file, format);
    if (!writer.write(image)) {
        if (error)
            *error = writer.errorString();
        // Dropping the partial write leaves any earlier file at the path as it was.
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
} // namespace

PageFileHooks &PageFileHooks::shared()
{
    // Built once, on the first call. A reference is returned, so operations assigned through it
    // later replace these defaults for every caller.
    static PageFileHooks hooks = [] {
        PageFileHooks h;
        // The default cover hook does nothing.
        h.saveCover = [](WdLabel &, const QString &) {};
        h.saveLabelPath = [](const QString &path) { WdConfigHelper::addRecentlyUseLabelPath(path); };
        h.saveImage = writeImage;
        return h;
    }();
    return hooks;
}
