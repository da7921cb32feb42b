#pragma once

#include <QWidget>
#include <memory>

class WdRectObject;

// One element alone as a thumbnail over the transparency pattern, drawn by
// the current label.
class SLOutlineLabelView : public QWidget {
    Q_OBJECT
public:
    explicit SLOutlineLabelView(QWidget *parent = nullptr);
    WdRectObject *rectObj() const { return m_rectObj.get(); }
    void setRectObj(std::shared_ptr<WdRectObject> element) { m_rectObj = std::move(element); }
    // Paints the thumbnail of an element (or only the pattern) into `rect`.
    static void paintThumbnail(QPainter &painter, const QRectF &rect, WdRectObject *element);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::shared_ptr<WdRectObject> m_rectObj;
};
