/*
 * Finds a page's image file in the context's four mirror-variant name lists and loads it for the
 * print dialog's preview, turning pictures of labels printed across back upright with a -90°
 * rotation. pageImage goes from the page number to the name to uprightPicture. previewPicture
 * reads only the stored size first, fits it into the preview box, and decodes the file straight at
 * that pixel size before turning it.
 */
#include "print/dialog/PrintPreviewPages.h"

#include "context/MenuHelper.h"
#include "print/dispatch/PrintImageFiles.h"

#include <QTransform>

namespace PrintPreviewPages {

QString pageFileName(qint64 pageNumber, bool isMirror, bool isVerMirror)
{
    const MenuHelper &context = MenuHelper::shared();
    const QStringList &names = isMirror ? (isVerMirror ? context.printHorVerMirrorImageNames()
                                                       : context.printMirrorImageNames())
                                        : (isVerMirror ? context.printVerMirrorImageNames()
                                                       : context.printImageNames());
    // Page numbers count from 1, so 0, negatives and anything past the end of the list give an
    // empty name.
    if (pageNumber < 1 || pageNumber > names.size())
        return {};
    return names[pageNumber - 1];
}

QImage pageImage(qint64 pageNumber, bool isMirror, bool isVerMirror, bool isPrintHorizontal)
{
    const QString name = pageFileName(pageNumber, isMirror, isVerMirror);
    return name.isEmpty() ? QImage() : uprightPicture(name, isPrintHorizontal);
}

QImage uprightPicture(const QString &name, bool isPrintHorizontal)
{
    const QImage image = PrintImageFiles::load(name);
    // The road turns labels printed across by a quarter; the preview shows
    // them as designed.
    return isPrintHorizontal && !image.isNull() ? image.transformed(QTransform().rotate(-90)) : image;
}

QImage previewPicture(const QString &name, bool isPrintHorizontal, qreal dpr, QSize *uprightSize)
{
    const QSize stored = PrintImageFiles::storedSize(name);
    if (stored.isEmpty())
        return {};
    const QSize upright = isPrintHorizontal ? stored.transposed() : stored;
    if (uprightSize)
        *uprightSize = upright;
    // Example: an upright 600×900 picture fits the 225 box as 150×225 points; at dpr 2 that is
    // 300×450 pixels, at least 1×1 and never larger than the picture itself.
    QSize shown = (fittedSize(QSizeF(upright)) * dpr).toSize().expandedTo(QSize(1, 1)).boundedTo(upright);
    const QImage image = PrintImageFiles::loadScaled(name, isPrintHorizontal ? shown.transposed() : shown);
    return isPrintHorizontal && !image.isNull() ? image.transformed(QTransform().rotate(-90)) : image;
}

QSizeF fittedSize(QSizeF pictureSize)
{
    // The negated tests also turn away NaN sizes.
    if (!(pictureSize.width() > 0) || !(pictureSize.height() > 0))
        return {};
    return pictureSize.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio);
}

} // namespace PrintPreviewPages
