#pragma once

#include <QImage>
#include <QString>

// Small picture helpers: reading a picture file and its Base64 text.
namespace Image {

// The picture in file `name` (with its extension) of `folder`; a null image
// when either text is empty or the file cannot be read as a picture.
QImage imageWithName(const QString &name, const QString &folder);
// Base64 of the picture's PNG encoding, without line breaks; "" for a null
// image.
QString toBase64(const QImage &image);

} // namespace Image
