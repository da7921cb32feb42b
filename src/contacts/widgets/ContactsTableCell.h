#pragma once

#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>
#include <memory>

class AddressModel;

// A contact row of the contacts manager: the tick box, the text wrapped by
// characters and the edit button; section rows carry their initial. The
// list paints them, so thousands of contacts cost no widgets. The text is
// edited in place in a line field; a changed text is stored in the contact
// and handed on once.
class ContactsTableCell : public QStyledItemDelegate {
    Q_OBJECT
public:
    using Row = std::shared_ptr<AddressModel>;
    enum Role { RowRole = Qt::UserRole + 1, HeightRole };

    using QStyledItemDelegate::QStyledItemDelegate;

    void setSelectedCallBack(std::function<void(const Row &)> block) { m_selectedCallBack = std::move(block); }
    void setEditTextCallBack(std::function<void(const Row &)> block) { m_editTextCallBack = std::move(block); }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Inverts the contact's tick and reports it.
    void check(const Row &row) const;
    // Ends an edit with `text`: a changed text goes into the contact and is
    // handed on; an unchanged one calls nothing.
    void done(const Row &row, const QString &text) const;

    // Where the edit button lies in a row of the given rectangle.
    static QRect editButtonRect(const QRect &row);
    static constexpr int kTextWidth = 390;
    // The open editor, while a row is being edited.
    QWidget *editor() const { return m_editor; }

private:
    std::function<void(const Row &)> m_selectedCallBack;
    std::function<void(const Row &)> m_editTextCallBack;
    mutable QPointer<QWidget> m_editor;
};

// The heading row of a section: its initial.
class ContactsTableSectionCell {
public:
    static void paint(QPainter &painter, const QRect &rect, const QString &title);
};
