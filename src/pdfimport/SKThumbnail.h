#pragma once

#include "pdf/PdfPage.h"

#include <QImage>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QVariant>

class SKThumbnail;

// What a PDF editor does for its thumbnails: makes their pictures and names
// the page behind each.
class SKThumbnailDelegate {
public:
    virtual ~SKThumbnailDelegate() = default;
    // Gives the thumbnail its picture and says whether it did. An editor
    // that makes pictures elsewhere answers false now and sets the picture
    // (clearing `dirty`) when it is ready.
    virtual bool generateImageForThumbnail(SKThumbnail &thumbnail) = 0;
    virtual PdfPage pageForThumbnail(const SKThumbnail &thumbnail) const = 0;
};

// One page, or one cut label picture, of a PDF editor's overview: its
// caption, its picture (made on demand through the delegate while `dirty`),
// the import tick and the paper it is shown on. Lives on the window's thread.
class SKThumbnail : public QObject {
    Q_OBJECT
public:
    SKThumbnail(const QImage &image, const QString &label, quint64 pageIndex);

    // The picture; while dirty the delegate is asked first.
    QImage image();
    // The picture as it is now, without asking anyone.
    const QImage &currentImage() const { return m_image; }
    void setImage(const QImage &image);
    QSizeF size() { return image().size(); }

    const QString &label() const { return m_label; }
    quint64 pageIndex() const { return m_pageIndex; }

    bool dirty() const { return m_dirty; }
    void setDirty(bool dirty);
    bool notedDirty() const { return m_notedDirty; }
    void dirtyIfNeeded();
    // Counts the times the picture was marked out of date, so a picture made
    // for an older state is known as such.
    quint64 dirtyGeneration() const { return m_dirtyGeneration; }

    SKThumbnailDelegate *delegate() const { return m_delegate; }
    void setDelegate(SKThumbnailDelegate *delegate) { m_delegate = delegate; }
    PdfPage page() const;

    bool isManualCliped() const { return m_isManualCliped; }
    void setIsManualCliped(bool v) { m_isManualCliped = v; }
    bool isAutoCliped() const { return m_isAutoCliped; }
    void setIsAutoCliped(bool v) { m_isAutoCliped = v; }
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool v);
    double paperW() const { return m_paperW; }
    void setPaperW(double v) { m_paperW = v; }
    double paperH() const { return m_paperH; }
    void setPaperH(double v) { m_paperH = v; }
    qint64 directionType() const { return m_directionType; }
    void setDirectionType(qint64 v) { m_directionType = v; }
    const QString &sizeUrl() const { return m_sizeUrl; }
    void setSizeUrl(const QString &v) { m_sizeUrl = v; }
    bool useBackgroundImage() const { return m_useBackgroundImage; }
    void setUseBackgroundImage(bool v) { m_useBackgroundImage = v; }
    // "#RRGGBB", or empty for none.
    const QString &backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QString &v) { m_backgroundColor = v; }
    quint64 orientation() const { return m_orientation; }
    void setOrientation(quint64 v) { m_orientation = v; }
    const QString &fileName() const { return m_fileName; }
    void setFileName(const QString &v) { m_fileName = v; }

    // The editors also set fields by name ("dirty", "isAutoCliped",
    // "isManualCliped", "paperW", "paperH", "directionType", "orientation",
    // "sizeUrl", "useBackgroundImage", "backgroundColor"); false for an
    // unknown name.
    bool setValueForKey(const QString &key, const QVariant &value);
    QVariant valueForKey(const QString &key) const;

signals:
    // The picture changed or must be made again: views draw it anew.
    void imageChanged();
    void selectionChanged();

private:
    QImage m_image;
    QString m_label;
    quint64 m_pageIndex = 0;
    bool m_dirty = false;
    bool m_notedDirty = false;
    quint64 m_dirtyGeneration = 0;
    SKThumbnailDelegate *m_delegate = nullptr;
    bool m_isManualCliped = false;
    bool m_isAutoCliped = false;
    bool m_isSelected = false;
    double m_paperW = 0;
    double m_paperH = 0;
    qint64 m_directionType = 0;
    QString m_sizeUrl;
    bool m_useBackgroundImage = false;
    QString m_backgroundColor;
    quint64 m_orientation = 0;
    QString m_fileName;
};

// Geometry of one overview item (top-left origin, points).
namespace ThumbnailLayout {

// The item for a picture: 16 wider, 48 higher.
QSizeF sizeForImageSize(QSizeF picture);
// Where the picture goes in an item of `bounds`: 8 from the left, right
// and top, 40 from the bottom; with a paper size (both sides above 0) the
// largest rectangle of the paper's shape centred there. The paper's width
// runs across for direction 1, its height for direction 0.
QRectF imageRect(QSizeF bounds, double paperW = 0, double paperH = 0, qint64 directionType = 1);
// The caption of `textHeight`: its bottom 32 above the item's bottom.
QRectF textRect(QSizeF bounds, double textHeight);
QRectF markRect(QSizeF bounds);
// The import tick box of a picture area.
QRectF checkBoxRect(const QRectF &imageRect);
// Where a picture of `picture`'s shape is drawn in an area: as large as
// fits, centred.
QRectF fittedRect(const QRectF &area, QSizeF picture);
// The crop mask over a page picture: exactly over the picture as drawn in
// the picture area (fittedRect of its size); before the picture is there,
// where a picture of the crop panel's page shape (`clipPicture`) would lie.
QRectF clipMaskRect(const QRectF &imageRect, QSizeF picture, const QRectF &clipPicture);
// The picture size of the cut labels: narrow for a label that stands tall
// in its direction (height over width with direction 1, width over height
// with direction 0), else wide.
QSizeF cutPictureSize(double paperWidth, double paperHeight, qint64 directionType);
// The picture size of pages before the cut: 255 × 128 for a page wider
// than high, else 128 × 255.
QSizeF pagePictureSize(QSizeF firstPage);

} // namespace ThumbnailLayout
