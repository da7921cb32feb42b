#pragma once

#include "pdfimport/SKThumbnail.h"

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>
#include <memory>

using SKThumbnailList = QList<std::shared_ptr<SKThumbnail>>;

// The thumbnails of an overview as rows; a thumbnail's change redraws its row.
class SKOverviewModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int ThumbnailRole = Qt::UserRole + 1;

    explicit SKOverviewModel(QObject *parent = nullptr);
    void setThumbnails(const SKThumbnailList &thumbnails);
    const SKThumbnailList &thumbnails() const { return m_thumbnails; }
    SKThumbnail *thumbnailAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    SKThumbnailList m_thumbnails;
};

// How one thumbnail is drawn: the paper, the picture, the crop mask of a
// page not yet cut, the import tick of a cut label and the caption.
class SKThumbnailView {
public:
    static QSizeF sizeForImageSize(QSizeF picture) { return ThumbnailLayout::sizeForImageSize(picture); }
    static QRectF imageRect(QSizeF bounds, const SKThumbnail *thumbnail);
    static QRectF textRect(QSizeF bounds, const QFont &font);
    // Draws the item into `rect`; the thumbnail's picture is asked for here,
    // so a dirty one is made only when it is drawn. `cropSelection` is the
    // crop panel's rectangle (empty before any). A label size's background
    // picture is loaded on first use; `owner` is repainted when it comes.
    static void draw(QPainter &painter, const QRectF &rect, SKThumbnail &thumbnail, const QRectF &cropSelection,
                     QWidget *owner = nullptr);
    // A rounded rectangle filled and outlined in the colour ("#RRGGBB").
    static void drawRoundRectangle(QPainter &painter, double x, double y, double width, double height,
                                   double radius, const QString &bgColor);
};

// The overview's item drawing.
class SKThumbnailItem : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit SKThumbnailItem(QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    QSizeF itemSize() const { return m_itemSize; }
    void setItemSize(QSizeF size) { m_itemSize = size; }
    void setCropSelection(const QRectF &rect) { m_cropSelection = rect; }

private:
    QSizeF m_itemSize{144, 303};
    QRectF m_cropSelection;
};

// The grid of page thumbnails: all items the same size; a click ticks or
// unticks the page and posts "WdThumbnailDidSelectedNotic".
class SKOverviewView : public QListView {
    Q_OBJECT
public:
    explicit SKOverviewView(QWidget *parent = nullptr);
    ~SKOverviewView() override;

    void setThumbnails(const SKThumbnailList &thumbnails);
    const SKThumbnailList &thumbnails() const { return m_model->thumbnails(); }
    SKOverviewModel *overviewModel() const { return m_model; }

    QSizeF minItemSize() const { return m_item->itemSize(); }
    // Minimum and maximum are one size: every item is alike.
    void setItemSize(QSizeF size);
    // The item of `row` on screen, in viewport coordinates.
    QRect itemRect(int row) const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    SKOverviewModel *m_model;
    SKThumbnailItem *m_item;
};
