#pragma once

#include "new_label/RecentLabels.h"

#include <QStyledItemDelegate>
#include <functional>

// One cell of the recent-labels grid: the cover box with the cover fitted
// into 91.5 points, the name below it (the file's display name when the user
// gave one) and, in management mode, a check box in the top right corner.
class RecentUseItem : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr qreal kWidth = 127.5;
    static constexpr qreal kHeight = 157.5;
    static constexpr qreal kCheckSide = 12;

    explicit RecentUseItem(QObject *parent = nullptr);

    // Called with the record after its check box changed.
    void setSelectedItemCallBack(std::function<void(const RecentLabels::Record &)> b) { m_selected = std::move(b); }

    // The check box in cell coordinates.
    static QRectF checkBoxRect();
    // The name shown for a record.
    static QString shownName(const RecentlyLabelModel &record);
    // Toggles the tick and reports the record.
    void checkBoxAction(const RecentLabels::Record &record);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    std::function<void(const RecentLabels::Record &)> m_selected;
};
