/*
 * An icon-mode list of page thumbnails. SKOverviewModel exposes SKThumbnail objects,
 * SKThumbnailItem paints each one through the static SKThumbnailView::draw, and the view toggles
 * selection on click. The cell paints the paper, the page picture, a crop-rectangle mask for pages
 * not cut by hand, a checkbox for auto-cut pages and an elided label. The crop rectangle comes
 * from MenuHelper at start and is then updated by the clip-bounds notification.
 */
#include "pdfimport/widgets/SKOverviewView.h"

#include "context/MenuHelper.h"
#include "new_label/widgets/LabelSizePicture.h"
#include "pdfimport/CropNotices.h"
#include "pdfimport/widgets/PDFClipMaskView.h"
#include "platform/NotificationCenter.h"
#include "ui/UiImage.h"
#include "util/ColorExt.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
// Posted once per toggled thumbnail, with no payload.
const char *const kDidSelected = "WdThumbnailDidSelectedNotic";
}

SKOverviewModel::SKOverviewModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void SKOverviewModel::setThumbnails(const SKThumbnailList &thumbnails)
{
    beginResetModel();
    // Old thumbnails are disconnected so their later signals no longer reach this model.
    for (const auto &t : std::as_const(m_thumbnails))
        if (t)
            disconnect(t.get(), nullptr, this, nullptr);
    m_thumbnails = thumbnails;
    for (int row = 0; row < m_thumbnails.size(); ++row) {
        SKThumbnail *t = m_thumbnails.at(row).get();
        if (!t)
            continue;
        // Finds the row by pointer at signal time. For thumbnails [a, b, c], a change on c
        // repaints row 2.
        auto changed = [this, t] {
            // Rows move only on a reset, which reconnects; look the row up
            // anyway so a stale connection cannot name the wrong row.
            const int r = int(std::find_if(m_thumbnails.cbegin(), m_thumbnails.cend(),
                                           [t](const auto &p) { return p.get() == t; }) - m_thumbnails.cbegin());
            // A thumbnail no longer in the list gives r equal to size and emits nothing.
            if (r < m_thumbnails.size())
                emit dataChanged(index(r), index(r));
        };
        connect(t, &SKThumbnail::imageChanged, this, changed);
        connect(t, &SKThumbnail::selectionChanged, this, changed);
    }
    endResetModel();
}

SKThumbnail *SKOverviewModel::thumbnailAt(int row) const
{
    return row >= 0 && row < m_thumbnails.size() ? m_thumbnails.at(row).get() : nullptr;
}

int SKOverviewModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: child indexes have no rows.
    return parent.isValid() ? 0 : int(m_thumbnails.size());
}

QVariant SKOverviewModel::data(const QModelIndex &index, int role) const
{
    SKThumbnail *t = thumbnailAt(index.row());
    if (!t)
        return {};
    if (role == Qt::DisplayRole)
        return t->label();
    // The thumbnail is passed as a QObject so the delegate can cast it back.
    if (role == ThumbnailRole)
        return QVariant::fromValue(static_cast<QObject *>(t));
    return {};
}

QRectF SKThumbnailView::imageRect(QSizeF bounds, const SKThumbnail *thumbnail)
{
    // Without a thumbnail the layout's default image rectangle is used.
    if (!thumbnail)
        return ThumbnailLayout::imageRect(bounds);
    return ThumbnailLayout::imageRect(bounds, thumbnail->paperW(), thumbnail->paperH(), thumbnail->directionType());
}

QRectF SKThumbnailView::textRect(QSizeF bounds, const QFont &font)
{
    return ThumbnailLayout::textRect(bounds, QFontMetricsF(font).height());
}

void SKThumbnailView::drawRoundRectangle(QPainter &painter, double x, double y, double width, double height,
                                         double radius, const QString &bgColor)
{
    const QColor color = Color::colorWithHex(bgColor);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Outline and fill share one colour, so the 1-pixel pen only softens the antialiased edge.
    painter.setPen(QPen(color, 1));
    painter.setBrush(color);
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, width, height), radius, radius);
    painter.drawPath(path);
    painter.restore();
}

namespace {

void drawFitted(QPainter &painter, const QImage &image, const QRectF &area)
{
    // The image is fitted inside area; a null image or an empty target draws nothing.
    const QRectF target = ThumbnailLayout::fittedRect(area, image.size());
    if (image.isNull() || target.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.restore();
}

} // namespace

void SKThumbnailView::draw(QPainter &painter, const QRectF &rect, SKThumbnail &thumbnail, const QRectF &cropSelection,
                          QWidget *owner)
{
    const QSizeF bounds = rect.size();
    painter.save();
    // Translated so every rectangle below is relative to the cell's top-left corner.
    painter.translate(rect.topLeft());
    const QRectF area = imageRect(bounds, &thumbnail);

    // Asking for the picture is what makes a dirty one.
    const QImage picture = thumbnail.image();
    // The paper: the size's background picture once it is loaded (asked for
    // here, like every label-size picture), else its colour; a cut label
    // without either, or whose picture fails, lies on plain white paper.
    const QImage paper = thumbnail.useBackgroundImage() ? LabelSizePicture::picture(thumbnail.sizeUrl(), owner) : QImage();
    // Paper priority: the size's background picture, then its colour, then plain white for
    // auto-cut pages. Other pages with neither get no paper.
    if (!paper.isNull())
        LabelSizePicture::drawAsPaper(painter, area, paper);
    else if (!thumbnail.backgroundColor().isEmpty())
        drawRoundRectangle(painter, area.x(), area.y(), area.width(), area.height(), 3, thumbnail.backgroundColor());
    else if (thumbnail.isAutoCliped())
        drawRoundRectangle(painter, area.x(), area.y(), area.width(), area.height(), 3, QStringLiteral("#FFFFFF"));
    // Auto-cut pictures sit 10 pixels inside the paper on each side, so a 100 by 120 area shows an
    // 80 by 100 picture.
    drawFitted(painter, picture, thumbnail.isAutoCliped() ? area.adjusted(10, 10, -10, -10) : area);

    // Pages not yet cut show where the crop panel's rectangle falls (once a
    // crop panel has placed its page picture).
    const QRectF clipPicture = MenuHelper::shared().clipMainImageRect();
    // Skipped for hand-cut pages and until the crop panel has a non-empty picture rectangle.
    if (!thumbnail.isManualCliped() && clipPicture.width() > 0 && clipPicture.height() > 0) {
        // Uses the same inset area as the picture, so the mask lines up with what is drawn.
        const QRectF mask = ThumbnailLayout::clipMaskRect(
            thumbnail.isAutoCliped() ? area.adjusted(10, 10, -10, -10) : area, picture.size(), clipPicture);
        painter.save();
        painter.translate(mask.topLeft());
        PDFClipMaskView::drawSelection(painter, PDFClipMaskView::selectionInPreview(cropSelection, mask.size()));
        painter.restore();
    }

    if (thumbnail.isAutoCliped()) {
        const QRectF box = ThumbnailLayout::checkBoxRect(area);
        // Selected shows the checkbox image; unselected shows a 1-pixel blue square, inset half a
        // pixel so its lines fall on pixel centres.
        if (thumbnail.isSelected()) {
            UiImage::draw(painter, box, QStringLiteral("CheckBox"));
        } else {
            painter.save();
            painter.setPen(QPen(Color::colorWithHex(QStringLiteral("#1989FA")), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
            painter.restore();
        }
    }

    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QRectF caption = textRect(bounds, font);
    // Middle elision keeps both ends of the label within the caption width.
    painter.drawText(caption, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                     QFontMetricsF(font).elidedText(thumbnail.label(), Qt::ElideMiddle, caption.width()));
    painter.restore();
}

SKThumbnailItem::SKThumbnailItem(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void SKThumbnailItem::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Rows whose role data is not a SKThumbnail paint nothing.
    auto *thumbnail = qobject_cast<SKThumbnail *>(index.data(SKOverviewModel::ThumbnailRole).value<QObject *>());
    if (!thumbnail)
        return;
    // The delegate's item size is used, not option.rect's size, so every cell draws alike.
    const QRectF rect(option.rect.topLeft(), m_itemSize);
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    // The viewport is passed as owner to LabelSizePicture; without a view, null is passed.
    SKThumbnailView::draw(*painter, rect, *thumbnail, m_cropSelection, view ? view->viewport() : nullptr);
}

QSize SKThumbnailItem::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // Rounds the fractional item size up, so a 120.4 by 150.2 size hints 121 by 151.
    return {int(std::ceil(m_itemSize.width())), int(std::ceil(m_itemSize.height()))};
}

SKOverviewView::SKOverviewView(QWidget *parent)
    : QListView(parent)
    , m_model(new SKOverviewModel(this))
    , m_item(new SKThumbnailItem(this))
{
    setObjectName(QStringLiteral("overviewView"));
    // A wrapping grid of fixed cells that the user cannot drag around.
    setViewMode(QListView::IconMode);
    setUniformItemSizes(true);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setWrapping(true);
    setSpacing(5);
    // The view keeps no selection of its own; selection lives in each thumbnail.
    setSelectionMode(QAbstractItemView::NoSelection);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    setItemDelegate(m_item);
    setModel(m_model);
    setMouseTracking(false);
    // Starts from the stored crop rectangle, then follows the clip-bounds notifications.
    m_item->setCropSelection(MenuHelper::shared().selectionImageRect());
    NotificationCenter::shared().addObserver(this, QString::fromLatin1(CropNotices::kClipBoundsChange),
                                             [this](const Notification &n) {
                                                 // A notification without bounds is ignored.
                                                 if (const auto r = CropNotices::clipBounds(n)) {
                                                     m_item->setCropSelection(*r);
                                                     viewport()->update();
                                                 }
                                             });
}

SKOverviewView::~SKOverviewView()
{
    // The observer lambda captures this, so it is removed before the view goes.
    NotificationCenter::shared().removeObserver(this);
}

void SKOverviewView::setThumbnails(const SKThumbnailList &thumbnails)
{
    m_model->setThumbnails(thumbnails);
}

void SKOverviewView::setItemSize(QSizeF size)
{
    // An unchanged size skips the relayout.
    if (size == m_item->itemSize())
        return;
    m_item->setItemSize(size);
    // Uniform items cache their size: tell the view it changed.
    emit m_item->sizeHintChanged(m_model->index(0));
    // Lays the cells out again at the new size.
    doItemsLayout();
}

QRect SKOverviewView::itemRect(int row) const
{
    return visualRect(m_model->index(row));
}

void SKOverviewView::mousePressEvent(QMouseEvent *event)
{
    // A press on empty space gives an invalid index, whose row -1 yields no thumbnail.
    const QModelIndex index = indexAt(event->position().toPoint());
    SKThumbnail *thumbnail = m_model->thumbnailAt(index.row());
    // Presses off a thumbnail and non-left presses are swallowed, so the list view's own press
    // handling never runs.
    if (!index.isValid() || !thumbnail || event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    // The click is the whole gesture: no drag, no grid selection.
    thumbnail->setIsSelected(!thumbnail->isSelected());
    NotificationCenter::shared().post(QString::fromLatin1(kDidSelected));
    event->accept();
}

void SKOverviewView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a quick pair is a click of its own.
    mousePressEvent(event);
}

void SKOverviewView::mouseMoveEvent(QMouseEvent *event)
{
    // Moves are swallowed so the base list view starts no drag or rubber-band selection.
    event->accept();
}
