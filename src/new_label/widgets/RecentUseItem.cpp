/*
 * Draws each recent-label cell and handles its check box, acting as the grid's delegate. paint and
 * sizeHint get the record through RecentLabelsListModel::recordOf, and paint draws nothing for a
 * row without one. A cell is a kWidth square for the cover, a 12-point gap, then a one-line name
 * whose height comes from nameHeight. In management mode, a left click released on the check box
 * reaches editorEvent, which calls checkBoxAction to flip the record's isSelected and call the
 * callback set by setSelectedItemCallBack. editorEvent then emits the model's dataChanged so the
 * cell repaints.
 */
#include "new_label/widgets/RecentUseItem.h"

#include "context/WdConfigHelper.h"
#include "new_label/widgets/RecentlyUsedView.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <cmath>

RecentUseItem::RecentUseItem(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QRectF RecentUseItem::checkBoxRect()
{
    // Top-right corner, inset by 3: x = 127.5 - 3 - 12 = 112.5, y = 3, giving a 12 x 12 square.
    return {kWidth - 3 - kCheckSide, 3, kCheckSide, kCheckSide};
}

QString RecentUseItem::shownName(const RecentlyLabelModel &record)
{
    const std::optional<QString> given = WdConfigHelper::getChangeNameByFilePath(record.labelName);
    // A configured name that is missing or empty falls back to the stored labelName.
    return given && !given->isEmpty() ? *given : record.labelName;
}

namespace {
QFont nameFont(const QFont &base)
{
    QFont font = base;
    font.setPixelSize(15);
    return font;
}

// The name's line under the cover: as tall as the line the name takes,
// whose letters may come from a font with longer ascents and descents
// than the interface font (Japanese).
qreal nameHeight(const QFont &font, const QString &name)
{
    QTextLayout layout(name, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // The floor is kHeight - kWidth - 12 = 157.5 - 127.5 - 12 = 18, so an empty name or an invalid
    // line still gets 18. A taller line is rounded up, e.g. 19.2 becomes 20.
    return std::max(RecentUseItem::kHeight - RecentUseItem::kWidth - 12, line.isValid() ? std::ceil(line.height()) : 0);
}
} // namespace

QSize RecentUseItem::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const RecentLabels::Record record = RecentLabelsListModel::recordOf(index);
    // Without a record the name line takes the same 18-point floor, giving QSize(128, 158): 127.5
    // and 127.5 + 12 + 18 = 157.5, both rounded up.
    const qreal name = record ? nameHeight(nameFont(option.font), shownName(*record)) : kHeight - kWidth - 12;
    return QSize(qCeil(kWidth), qCeil(kWidth + 12 + name));
}

void RecentUseItem::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const RecentLabels::Record record = RecentLabelsListModel::recordOf(index);
    if (!record)
        return;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    // From here on everything is drawn in cell coordinates, the same ones checkBoxRect and
    // editorEvent's offset use.
    p->translate(option.rect.topLeft());
    const QRectF box(0, 0, kWidth, kWidth);
    p->fillRect(box, Theme::RowHover.color());
    if (option.state & QStyle::State_HasFocus) {
        p->setPen(QPen(Theme::focusMark(), 1.5));
        p->setBrush(Qt::NoBrush);
        // Inset by half the 1.5 pen width so the whole stroke stays inside the box.
        p->drawRect(box.adjusted(0.75, 0.75, -0.75, -0.75));
    }
    if (!record->labelImage.isNull()) {
        const QImage &cover = record->labelImage;
        p->drawImage(RecentLabels::coverFrame(QSizeF(cover.size())), cover);
    }
    const QFont font = nameFont(option.font);
    p->setFont(font);
    p->setPen(Theme::Text.color());
    // Elided on the right to the cell width so the name fits on one line; nameHeight below
    // measures this elided text.
    const QString name = QFontMetrics(font).elidedText(shownName(*record), Qt::ElideRight, int(kWidth));
    const QRectF nameRect(0, kWidth + 12, kWidth, nameHeight(font, name));
    p->drawText(nameRect, Qt::AlignHCenter | Qt::AlignTop, name);
    if (record->inMnagementStatus)
        UiImage::draw(*p, checkBoxRect(), record->isSelected ? QStringLiteral("CheckBox") : QStringLiteral("CheckBox NO"));
    // Restores the state saved above, including the translation, before the next cell is painted.
    p->restore();
}

void RecentUseItem::checkBoxAction(const RecentLabels::Record &record)
{
    if (!record)
        return;
    // Toggles the shared record in place; the model holds the same pointer, so the next paint
    // shows the new tick.
    record->isSelected = !record->isSelected;
    if (m_selected)
        m_selected(record);
}

bool RecentUseItem::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                const QModelIndex &index)
{
    // The view hands a click to its cell on the release.
    if (event->type() != QEvent::MouseButtonRelease)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const RecentLabels::Record record = RecentLabelsListModel::recordOf(index);
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (!record || !record->inMnagementStatus || mouse->button() != Qt::LeftButton)
        return false;
    // A little slack around the 12-point box.
    const QPointF at = mouse->position() - QPointF(option.rect.topLeft());
    // With 4 points of slack the hit area runs from 108.5 to 128.5 across and from -1 to 19 down,
    // in cell coordinates.
    if (!checkBoxRect().adjusted(-4, -4, 4, 4).contains(at))
        return false;
    checkBoxAction(record);
    // Makes the view repaint the cell with its new tick; returning true keeps the release from
    // going on as a plain click.
    emit model->dataChanged(index, index);
    return true;
}
