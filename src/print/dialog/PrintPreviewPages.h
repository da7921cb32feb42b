#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

// The print dialog's preview: the page image files the print road sends,
// never the live label.
namespace PrintPreviewPages {

// Side of the box a preview picture is fitted into, in points.
constexpr double kPreviewSide = 225;

// The file name behind page `pageNumber` (from 1) of the last rendering in
// that mirror variant; empty when there is no such page.
QString pageFileName(qint64 pageNumber, bool isMirror, bool isVerMirror);
// That file's picture as it prints, turned upright again for labels printed
// across; null when the page has no file.
QImage pageImage(qint64 pageNumber, bool isMirror, bool isVerMirror, bool isPrintHorizontal);
// The page file `name` whole, turned upright as above; null when missing.
QImage uprightPicture(const QString &name, bool isPrintHorizontal);
// The page file `name` as the preview shows it: decoded straight at the
// preview's size (`dpr` pixels a point), upright; `uprightSize` gets the
// full picture's upright size. Null when the file is missing or no picture.
QImage previewPicture(const QString &name, bool isPrintHorizontal, qreal dpr, QSize *uprightSize = nullptr);
// The size a picture is shown at: fitted into the preview box, its
// proportions kept.
QSizeF fittedSize(QSizeF pictureSize);

} // namespace PrintPreviewPages
