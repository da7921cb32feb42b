/*
 * Paints the contact rows of a list view as an item delegate and edits their text in place. The
 * model gives each row as a shared contact pointer under RowRole and its height under HeightRole.
 * Section rows draw only their initial; the other rows draw a stripe on odd indexes, a tick image,
 * the wrapped text and an edit icon. Qt's editing path runs createEditor, setEditorData,
 * setModelData and then done, which stores a changed text in the contact and calls the edit block.
 * check flips a tick and calls the selected block.
 */
#include "contacts/widgets/ContactsTableCell.h"

#include "contacts/AddressModel.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"

#include <QLineEdit>
#include <QPainter>
#include <cmath>
#include <QTextOption>

namespace {
QFont contactRowFont()
{
    QFont f;
    f.setPointSizeF(12);
    return f;
}
const QColor kOddRow(QStringLiteral("#3F3F47"));
} // namespace

QRect ContactsTableCell::editButtonRect(const QRect &row)
{
    // An 18-square icon, 18 in from the right edge and centred vertically. For a row at (0,0) that
    // is 489x30, right() is 488, so x = 489 - 36 = 453 and y = 6.
    return QRect(row.right() + 1 - 18 - 18, row.top() + (row.height() - 18) / 2, 18, 18);
}

QSize ContactsTableCell::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    // The width is fixed at 489. The height comes from the model and is rounded; a row without
    // HeightRole gets 0.
    return QSize(489, int(std::lround(index.data(HeightRole).toDouble())));
}

void ContactsTableCell::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Row row = index.data(RowRole).value<Row>();
    if (!row)
        return;
    const QRect r = option.rect;
    p->save();
    if (row->isSectionHeader) {
        ContactsTableSectionCell::paint(*p, r, row->address.value_or(QString()));
        p->restore();
        return;
    }
    // Section rows count in the index, so the stripes follow the list position, not the contact
    // count.
    if (index.row() % 2 == 1)
        p->fillRect(r, kOddRow);
    UiImage::draw(*p, QRectF(r.left() + 9, r.top() + (r.height() - 12) / 2.0, 12, 12),
                  row->isSelected ? QStringLiteral("CheckBox") : QStringLiteral("CheckBox NO"));
    p->setFont(contactRowFont());
    p->setPen(Theme::Text.color());
    QTextOption wrap(Qt::AlignLeft | Qt::AlignVCenter);
    // Breaking mid-word keeps an address with no spaces inside kTextWidth.
    wrap.setWrapMode(QTextOption::WrapAnywhere);
    p->drawText(QRectF(r.left() + 27, r.top(), kTextWidth, r.height()), row->address.value_or(QString()), wrap);
    UiImage::draw(*p, editButtonRect(r), QStringLiteral("edit"));
    p->restore();
}

void ContactsTableSectionCell::paint(QPainter &p, const QRect &r, const QString &title)
{
    p.setFont(contactRowFont());
    p.setPen(Theme::Text.color());
    // The initial sits 18 below the row's top, which leaves the gap above each section.
    p.drawText(QRectF(r.left(), r.top() + 18, r.width(), r.height() - 18), Qt::AlignLeft | Qt::AlignTop, title);
}

QWidget *ContactsTableCell::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const Row row = index.data(RowRole).value<Row>();
    // Section rows and rows without a contact get no editor, so only contacts can be edited.
    if (!row || row->isSectionHeader)
        return nullptr;
    auto *field = new QLineEdit(parent);
    field->setObjectName(QStringLiteral("inputTextFiled"));
    field->setFont(contactRowFont());
    field->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3; }")
                             .arg(Theme::ToolBar.name(), Theme::Text.name(), Theme::Primary.name()));
    // The QPointer becomes null once the view destroys the field, so editor() never returns a
    // freed widget.
    m_editor = field;
    return field;
}

void ContactsTableCell::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const Row row = index.data(RowRole).value<Row>();
    if (auto *field = qobject_cast<QLineEdit *>(editor); field && row)
        field->setText(row->address.value_or(QString()));
}

void ContactsTableCell::setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const
{
    // The model is not written to; the text goes into the contact through done.
    if (auto *field = qobject_cast<QLineEdit *>(editor))
        done(index.data(RowRole).value<Row>(), field->text());
}

void ContactsTableCell::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const
{
    const QRect r = option.rect;
    // The field starts where the painted text starts (27 in) and is as wide, centred at 22 high.
    editor->setGeometry(r.left() + 27, r.top() + (r.height() - 22) / 2, kTextWidth, 22);
}

void ContactsTableCell::check(const Row &row) const
{
    if (!row || row->isSectionHeader)
        return;
    row->isSelected = !row->isSelected;
    if (m_selectedCallBack)
        m_selectedCallBack(row);
}

void ContactsTableCell::done(const Row &row, const QString &text) const
{
    // Without an edit block the text is not stored either. An unset address compares as empty, so
    // empty text on such a contact changes nothing.
    if (!row || !m_editTextCallBack || text == row->address.value_or(QString()))
        return;
    row->address = text;
    m_editTextCallBack(row);
}
