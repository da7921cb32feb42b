#pragma once

#include <QByteArray>
#include <QImage>

// The one decoder for picture bytes from outside (image contents, the
// clipboard, picture files): the reader's allocation limit refuses absurd
// picture sizes, and callers that take bytes from other programs refuse
// too many bytes before decoding.
namespace PictureDecoder {

// Bound for pictures offered by other programs.
constexpr qint64 kMaxBytes = qint64(64) * 1024 * 1024;

// The picture, or a null image for no picture or more than `maxBytes`
// bytes (negative: no bound).
QImage decode(const QByteArray &bytes, qint64 maxBytes = -1);
// The picture in a regular local file of at most kMaxBytes.
QImage decodeFile(const QString &path);
// The same; a refusal sets `reason` to why, in the interface language.
QImage decodeFile(const QString &path, QString *reason);

} // namespace PictureDecoder
