/*
 * Defines a gallery cell and the scrolling gallery that holds it. A cell shows one of two things:
 * a template thumbnail loaded by URL, or a drawn preview of a blank label size, plus a corner
 * badge. The gallery keeps a pool of cells that only grows, fills the first count of them through
 * a caller's callback, hides the rest, and lays the visible ones out in a grid that is redone on
 * every resize. A cell emits clicked on a mouse press or on Space, Return or Enter. The gallery
 * forwards that as the cell's index, ignoring cells beyond the current count.
 */
#include "new_label/widgets/TemplateCollectionItem.h"

#include "cloud/ImageLoader.h"
#include "cloud/LabelSizeList.h"
#include "cloud/TemplateRecord.h"
#include "new_label/PresetSizeRules.h"
#include "new_label/widgets/LabelSizePicture.h"
#include "ui/SLImageView.h"
#include "ui/Theme.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

// The thumbnail of a template, fitted and never turned.
class ThumbnailView : public QWidget {
public:
    // Ignores mouse events so every click lands on the cell underneath.
    explicit ThumbnailView(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Clears the old image first, then uses a cached image at once when there is one, and
    // otherwise loads it asynchronously. The reply is dropped if the widget is gone or its URL has
    // changed since, so a late reply cannot overwrite a newer image.
    void setUrl(const QString &url)
    {
        m_url = url;
        m_image = QImage();
        if (!url.isEmpty()) {
            m_image = ImageLoader::shared().cachedImage(url);
            if (m_image.isNull()) {
                QPointer<ThumbnailView> self(this);
                ImageLoader::shared().loadImage(url, this, [self, url](const QImage &image) {
                    if (self && self->m_url == url) {
                        self->m_image = image;
                        self->update();
                    }
                });
            }
        }
        update();
    }
    QImage image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_image.isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Example: a 200×100 image in a 110×110 view is drawn 110×55, starting at y = 27.5.
        const QSizeF fitted = QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatio);
        p.drawImage(QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted), m_image);
    }

private:
    QString m_url;
    QImage m_image;
};

// The cell is 134 pixels square. The thumbnail is inset 12 pixels to 110, the size preview is 69
// wide at 32 (about (134 − 69) / 2), and the 27-pixel badge ends flush with the right edge (107 +
// 27 = 134).
TemplateCollectionItem::TemplateCollectionItem(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    m_labelView = new LabelSizePictureView(this);
    m_labelView->setObjectName(QStringLiteral("labelView"));
    m_labelView->setGeometry(32, 32, 69, 69);
    m_mainImage = new ThumbnailView(this);
    m_mainImage->setObjectName(QStringLiteral("mainImageV"));
    m_mainImage->setGeometry(12, 12, 110, 110);
    m_status = new SLImageView(this);
    m_status->setObjectName(QStringLiteral("statusImageV"));
    m_status->setGeometry(107, 0, 27, 27);
    m_status->setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(134, 134);
}

QWidget *TemplateCollectionItem::mainImageV() const
{
    return m_mainImage;
}

QString TemplateCollectionItem::badgeName() const
{
    return m_status->imageName();
}

QImage TemplateCollectionItem::thumbnail() const
{
    return m_mainImage->image();
}

// Clears the size model so the cell shows only one kind of content. A null record gives an empty
// URL, so no thumbnail is shown, and selects the second badge.
void TemplateCollectionItem::setRecord(std::shared_ptr<TemplateRecord> record)
{
    m_record = std::move(record);
    m_model.reset();
    m_labelView->hide();
    m_mainImage->show();
    m_mainImage->setUrl(m_record ? m_record->templatePhotoUrl.value_or(QString()) : QString());
    m_status->setImageName(m_record && m_record->isEdit != 0 ? QStringLiteral("可编辑角标-蓝") : QStringLiteral("不可编辑"));
}

// Clearing the URL makes any pending thumbnail reply for this cell get dropped. Sizes with a
// background image fill the 110-pixel box, turned unless m_isLabelVer is set. Other sizes take
// their rectangle from PresetSizeRules.
void TemplateCollectionItem::setModel(std::shared_ptr<LabelSizeList> size)
{
    m_model = std::move(size);
    m_record.reset();
    m_status->setImageName(QStringLiteral("可编辑角标-蓝"));
    m_mainImage->hide();
    m_mainImage->setUrl(QString());
    m_labelView->show();
    if (!m_model)
        return;
    if (m_model->useBackgroundImage) {
        m_labelView->setGeometry(12, 12, 110, 110);
        m_labelView->setTurned(!m_isLabelVer);
    } else {
        const QRectF r = PresetSizeRules::cellPreviewRect(m_model->mmWideSize, m_model->mmHighSize, m_isLabelVer);
        m_labelView->setGeometry(qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height()));
        m_labelView->setTurned(false);
    }
    m_labelView->setSize(m_model, 2);
}

void TemplateCollectionItem::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void TemplateCollectionItem::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The 1-pixel focus outline is shrunk by one pixel on the right and bottom, so it stays inside
    // the widget.
    p.fillRect(rect(), m_selected ? Theme::CellSelected.color() : Theme::RowHover.color());
    if (hasFocus()) {
        p.setPen(QPen(Theme::focusMark(), 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// Fires on press rather than release.
void TemplateCollectionItem::mousePressEvent(QMouseEvent *)
{
    emit clicked();
}

void TemplateCollectionItem::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit clicked();
        return;
    }
    // Other keys go to QWidget, so Tab and the remaining default key handling still work.
    QWidget::keyPressEvent(event);
}

TemplateGalleryView::TemplateGalleryView(QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("groupCollectionView"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("galleryContent"));
    setWidget(m_content);
    // The content widget is not resized by the scroll area; layoutCells sets its size.
    setWidgetResizable(false);
    setStyleSheet(QStringLiteral("QScrollArea { background: %1; border: none; } QWidget#galleryContent { background: %1; }")
                      .arg(Theme::ToolBar.name()));
}

TemplateCollectionItem *TemplateGalleryView::cellAt(int i) const
{
    return i >= 0 && i < m_count ? m_cells.at(i) : nullptr;
}

// The cell pool only grows, and cells beyond count are hidden rather than deleted. Each cell's
// click lambda captures the index it was created with and checks it against the current m_count.
void TemplateGalleryView::reload(int count, const std::function<void(int, TemplateCollectionItem *)> &fill)
{
    while (m_cells.size() < count) {
        auto *cell = new TemplateCollectionItem(m_content);
        const int index = int(m_cells.size());
        connect(cell, &TemplateCollectionItem::clicked, this, [this, index] {
            if (m_click && index < m_count)
                m_click(index);
        });
        m_cells << cell;
    }
    m_count = count;
    for (int i = 0; i < m_cells.size(); ++i) {
        TemplateCollectionItem *cell = m_cells.at(i);
        if (i < count) {
            if (fill)
                fill(i, cell);
            cell->show();
        } else {
            cell->hide();
        }
    }
    layoutCells();
}

void TemplateGalleryView::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    layoutCells();
}

void TemplateGalleryView::layoutCells()
{
    const double cell = PresetSizeRules::kCellSide;
    // n cells plus n − 1 gaps of 12 fit when width + 12 ≥ n(cell + 12). For example, with a
    // 134-pixel cell and a 600-pixel viewport: 612 / 146 = 4 per row. At least one per row is
    // always kept.
    const int perRow = std::max(1, int((viewport()->width() + 12) / (cell + 12)));
    for (int i = 0; i < m_count; ++i) {
        const int row = i / perRow, column = i % perRow;
        m_cells.at(i)->move(int(column * (cell + 12)), int(row * (cell + 13.5)));
    }
    const int rows = (m_count + perRow - 1) / perRow;
    // The content is never shorter than the viewport, so its background fills the visible area
    // even when there are few rows.
    m_content->resize(viewport()->width(), std::max(viewport()->height(), int(rows * (cell + 13.5))));
}
