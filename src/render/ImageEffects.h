#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

class WdDrawLabel;
class WdFileLabel;

// Picture loading in the colour variants the image elements ask for, the
// recolourings behind them, and saving pictures beside a label.
//
// Every variant is computed once and kept in the temporary object cache
// (DzCache) until that cache is emptied. A file picture is keyed by its
// folder, "_", its name and the variant suffix; a Base64 picture by a digest
// of its text (never the whole text) and the suffix.
namespace Image {

// ---- loaders ----

// The variant suffix of the cache key: anti-colour wins over the gray effect.
QString variantSuffix(qint64 imageEffect, bool antiColor, bool isLogoType);
// The cache keys the loaders use.
QString fileCacheKey(const QString &name, const QString &folder, qint64 imageEffect, bool antiColor,
                     bool isLogoType);
QString base64CacheKey(const QString &text, qint64 imageEffect, bool antiColor, bool isLogoType);

// The picture file `name` of `folder` in a variant (imageEffect 1 = gray;
// antiColor: a silhouette for inverted printing; isLogoType: in the label's
// colours). A cached variant is answered whatever `shouldRetOrig` says; on a
// miss `shouldRetOrig` answers the file's picture as read, uncached. Null for
// an empty name or folder, a name that is not a plain file name of the
// folder, or a file that is no picture.
QImage imageWithName(const QString &name, const QString &folder, qint64 imageEffect, bool antiColor,
                     bool isLogoType, bool shouldRetOrig);
// The picture a Base64 text holds (blanks and line breaks allowed), in a
// variant; null when the text is no well-formed Base64 of a picture.
QImage imageWithBase64String(const QString &text, qint64 imageEffect, bool antiColor, bool isLogoType);
QImage imageWithBase64String(const QString &text, bool isLogoType);
// The loaders with the decoding left to the caller (an element that decodes
// its own content): `decode` runs only on a cache miss.
QImage imageWithName(const QString &name, const QString &folder, qint64 imageEffect, bool antiColor,
                     bool isLogoType, bool shouldRetOrig, const std::function<QImage()> &decode);
QImage imageWithBase64String(const QString &text, qint64 imageEffect, bool antiColor, bool isLogoType,
                             const std::function<QImage()> &decode);

// The colours logo pictures take: the content (ink) and background colours
// of the label being drawn, else of the edited label (main thread only);
// black on white when there is neither.
struct LogoColors {
    QString content;
    QString background;
};
LogoColors logoColors();
// The label whose colours logo pictures take while it is drawn (set by the
// picture drawing for the length of one element, per thread); null resets.
void setLogoColorLabel(const WdDrawLabel *label);

// ---- recolouring ----

// convertBlackToColor for a valid colour and a picture; otherwise the picture itself.
QImage covertToColor(const QColor &color, const QImage &image);
// Every pixel takes the colour, its alpha scaled by the pixel's alpha:
// transparent stays transparent, everything opaque (white too) is coloured.
QImage convertBlackToColor(const QColor &color, const QImage &image);
// A white silhouette.
QImage covertToGrayScale(const QImage &image);
// A silhouette in the background colour; the content colour does not matter.
QImage covertToGrayScale(const QImage &image, const QString &contentColor, const QString &bgColor);
// An 8-bit gray picture; the picture itself when its pixel one in from the
// lower-left corner is fully transparent. Other transparent parts turn white
// (the paper) rather than black.
QImage coverToGrayImage(const QImage &image);
// The picture on opaque white paper.
QImage flattenedOnWhite(const QImage &image);

// ---- saving ----

// The first name free in `folder`: the name itself, else the second
// "."-component replaced by its number plus one ("Label1.png" → "Label1.1" →
// "Label1.2", "My.Label.png" → "My.1.png", "Photo" → "Photo.1").
QString checkImageName(const QString &name, const QString &folder);

using SaveCompletion = std::function<void(const QString &)>;
// Encodes (JPEG for the extension "jpg" in any case, else PNG) and writes the
// picture into `folder` (the documents folder when none) on a worker, then
// calls the completion on the main thread: with the full path when the name
// was free, with the free name when the picture had to be numbered, and with
// "" when nothing could be written. An empty name or extension names the file
// after the digest of the picture. A name is reserved before it is written,
// so two saves never share a file.
void saveToDire(const QImage &image, const std::optional<QString> &folder, const std::optional<QString> &name,
                const std::optional<QString> &extension, SaveCompletion completion);
// Saves a picture beside a label, named after the label's file, and (for a
// label outside the documents' Local folder) a second copy into Local. The
// completion gets the saved file's name with extension, or "" on failure.
void saveWithLabel(const QImage &image, const WdFileLabel &label, const QString &extension,
                   SaveCompletion completion);

// The encoded bytes of a save (as saveToDire writes them).
QByteArray encodedForSave(const QImage &image, const std::optional<QString> &extension);

} // namespace Image
