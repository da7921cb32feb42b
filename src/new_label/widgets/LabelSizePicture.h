#pragma once

#include <QImage>
#include <QRectF>
#include <QWidget>
#include <memory>

class LabelSizeList;
class QPainter;

// The small picture of a cloud label size: its colour in its shape, or
// the size's background picture (loaded off the main thread, https only).
namespace LabelSizePicture {

// Draws the blank label of `size` into `rect`; `radius` rounds a
// "RoundedRectangle". A round shape without a colour is white; a
// rectangle without a colour is not filled.
void paint(QPainter &painter, const QRectF &rect, const LabelSizeList &size, double radius);
// The loaded background picture of `size`, asking for it when it is not
// there yet (`owner` is repainted when it arrives); null meanwhile.
QImage picture(const LabelSizeList &size, QWidget *owner);
// The same for a picture's address.
QImage picture(const QString &url, QWidget *owner);
// The picture as the paper of a label in `paper`: stretched over it, turned
// a quarter when it stands the other way.
void drawAsPaper(QPainter &painter, const QRectF &paper, QImage picture);

} // namespace LabelSizePicture

// A widget showing one size's picture: colour and shape, or its picture.
class LabelSizePictureView : public QWidget {
    Q_OBJECT
public:
    explicit LabelSizePictureView(QWidget *parent = nullptr);
    void setSize(std::shared_ptr<LabelSizeList> size, double radius);
    const std::shared_ptr<LabelSizeList> &size() const { return m_size; }
    // Turns the background picture by 90 degrees (a landscape gallery).
    void setTurned(bool turned) { m_turned = turned; update(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::shared_ptr<LabelSizeList> m_size;
    double m_radius = 0;
    bool m_turned = false;
};
