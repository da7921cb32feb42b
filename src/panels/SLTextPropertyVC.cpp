/*
 * Runs the text panel, where row 1 switches between the layout row and the table-cell row
 * depending on whether the last selected text sits in a table. Filling from a label records that
 * state and swaps row 1 only when it changes. The cell row's callbacks resize the selected cell's
 * table row or column as one undo step, and grow the table's rect by the same amount. Binding
 * notices and the in-place editor's text reach the selected texts through the base class's edit
 * path.
 */
#include "panels/SLTextPropertyVC.h"

#include "context/MenuHelper.h"
#include "document/DzUndo.h"
#include "document/settings/SLText.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "label/WdLabel.h"
#include "panels/text/CellOptionCell.h"
#include "panels/text/RightSideLayoutCell.h"
#include "platform/NotificationCenter.h"
#include "render/edit/TextEditSession.h"
#include "util/StringExt.h"

#include <QPointer>
#include <QPushButton>
#include <QTextDocument>

namespace {
// Heights of the cell row when unfolded and folded; m_contentThreeHeight starts at the unfolded
// value.
constexpr double kCellOpen = 99.0;
constexpr double kTextPropertyFolded = 25.5;

// True only for a present string with at least one character.
bool nonEmpty(const std::optional<QString> &s) { return s && !s->isEmpty(); }
} // namespace

SLTextPropertyVC::SLTextPropertyVC(QWidget *parent)
    : TextKindPropertyVC(Setup{QStringLiteral("文本"), kPanelType, 155, true, 8, QStringLiteral("text")},
                         std::make_unique<SLText>(), true, parent)
{
    setObjectName(QStringLiteral("SLTextPropertyVC"));
    if (addButton())
        MenuHelper::shared().setAddTextBtn(addButton());
    // Created before the rows and the callback wiring, because both dealCellCallBack and
    // showRowOne use it.
    m_cellOptionCell = new CellOptionCell;
    addStyleRow();
    addLayoutRow();
    dealCellCallBack();

    // Binding notices: only the edited document's panel, only with a text selected.
    observe(QStringLiteral("EditSelectedDataIndexsNotic"), [this](const Notification &n) {
        if (checkIsTextContent())
            editSelected(noticeText(n), QStringLiteral("selectedDataIndexs"));
    });
    observe(QStringLiteral("EditTextDataFormatNotic"), [this](const Notification &n) {
        if (checkIsTextContent())
            editSelected(noticeText(n), QStringLiteral("textDataFormat"));
    });
    finishSetup();
}

SLTextPropertyVC::~SLTextPropertyVC() = default;

bool SLTextPropertyVC::isPanelElement(const WdRectObject &element) const
{
    return qobject_cast<const WdText *>(&element) != nullptr;
}

bool SLTextPropertyVC::checkIsTextContent() const { return checkIsContent(); }

bool SLTextPropertyVC::isPartial() const
{
    // True as soon as any selected text has a non-empty selected range.
    for (const auto &t : selectedTexts())
        if (t->selectedRange().length > 0)
            return true;
    return false;
}

bool SLTextPropertyVC::keepsFontName() const
{
    // Texts with CJK characters keep their font (the menus list no CJK faces).
    if (WdLabel *l = label())
        for (const auto &e : l->selectedChildren())
            if (auto *t = qobject_cast<WdText *>(e.get()); t && String::mh_isContainChinese(t->drawContent()))
                return true;
    return false;
}

void SLTextPropertyVC::commitInPlaceText(WdText *only)
{
    TextEditSession &session = TextEditSession::shared();
    if (!session.isOpen() || !session.document())
        return;
    // With `only` set, just that text is considered; otherwise every selected text is.
    for (const auto &t : selectedTexts()) {
        if (only && t.get() != only)
            continue;
        // Only an empty text that is in edit mode and is the one the open session edits takes the
        // session's plain text as its content.
        if (nonEmpty(t->content()) || !t->isEdit() || session.editedText() != t.get())
            continue;
        const QString text = session.document()->toPlainText();
        // Tags are committed by the editor itself; plain text only here.
        if (!text.isEmpty() && !text.contains(QChar::ObjectReplacementCharacter))
            DzUndo::addUndoObject(t, text, QStringLiteral("content"));
    }
}

// ---- filling ----

void SLTextPropertyVC::fillFromLabel(WdLabel &l)
{
    fillStyleRowsFromLabel(l);
    m_cellOptionCell->setupObjPropertyWithEditLabel(&l);
    // Only the last selected child decides; if it is not a WdText, m_isInTable keeps its previous
    // value.
    WdText *t = l.selectedChildren().isEmpty() ? nullptr : qobject_cast<WdText *>(l.selectedChildren().last().get());
    if (!t)
        return;
    const bool inTable = t->parentTable() != nullptr;
    // Row 1 is replaced only on a change of state, so refilling for the same kind of selection
    // leaves the shown cell alone.
    if (inTable != m_isInTable) {
        m_isInTable = inTable;
        showRowOne();
    }
}

void SLTextPropertyVC::fillFromDefaults() { fillStyleRowsFromDefaults(); }

void SLTextPropertyVC::showRowOne()
{
    if (m_isInTable) {
        setRowCell(1, m_cellOptionCell);
        setRowHeight(1, m_contentThreeHeight);
    } else {
        setRowCell(1, rightSideLayoutCell());
        setRowHeight(1, layoutRowHeight());
    }
}

void SLTextPropertyVC::layoutRowHeightChanged()
{
    // While the cell row is shown, row 1's height belongs to the cell row's fold state and must
    // not follow the layout row.
    if (!m_isInTable)
        setRowHeight(1, layoutRowHeight());
}

void SLTextPropertyVC::addAction()
{
    if (m_addTextCallBack)
        m_addTextCallBack(defaultText());
}

void SLTextPropertyVC::dealCellCallBack()
{
    // The cell row can outlive a callback's panel, so each callback checks the guarded pointer
    // before use.
    QPointer<SLTextPropertyVC> self(this);
    CellOptionCell *c = m_cellOptionCell;
    c->didChangeRowHeightCallBack = [self](float v) {
        if (self)
            self->editTableRowHeight(v);
    };
    c->didCustomRowHeightCallBack = c->didChangeRowHeightCallBack;
    c->didChangeColWidthCallBack = [self](float v) {
        if (self)
            self->editTableColWidth(v);
    };
    c->didCustomColWidthCallBack = c->didChangeColWidthCallBack;
    c->expandCllBack = [self](bool open) {
        if (!self)
            return;
        // The height is kept even outside a table, so a later showRowOne uses the current fold
        // state.
        self->m_contentThreeHeight = open ? kCellOpen : kTextPropertyFolded;
        if (self->m_isInTable)
            self->setRowHeight(1, self->m_contentThreeHeight);
    };
}

// ---- table cells ----

void SLTextPropertyVC::editTableRowHeight(float mm) { editTableSize(mm, true); }
void SLTextPropertyVC::editTableColWidth(float mm) { editTableSize(mm, false); }

void SLTextPropertyVC::editTableSize(float mm, bool row)
{
    // An open edit label takes precedence over the panel's label.
    WdLabel *l = editLabel() ? editLabel() : label();
    if (!l || l->selectedChildren().isEmpty())
        return;
    auto *cell = qobject_cast<WdText *>(l->selectedChildren().last().get());
    auto *table = cell ? qobject_cast<WdTable *>(cell->parentTable()) : nullptr;
    if (!table || !table->rect())
        return;
    // Cell rows and columns count from 1. For example, the second row's cell edits entry 1 of the
    // comma-separated list.
    const int index = (row ? cell->row() : cell->col()) - 1;
    QStringList list = (row ? table->rowHeight() : table->colWidth()).value_or(QString()).split(QLatin1Char(','));
    // A cell outside its table's lists changes nothing.
    if (index < 0 || index >= list.size())
        return;
    const float old = list[index].toFloat();
    // Sizes below 1 mm become 1. The change is taken from the formatted entry so the rect moves by
    // exactly what is stored. For example, old entry 8, mm 0.5: the entry becomes "1.000", the
    // change is -7, and a row edit shrinks the rect's height by 7.
    const QString entry = QString::asprintf("%.3f", double(std::max(mm, 1.0f)));
    list[index] = entry;
    const WdRect &r = *table->rect();
    const double change = double(entry.toFloat() - old);
    // Begin and end make the list edit and the rect edit one undo step.
    DzUndo::begin();
    DzUndo::addUndoObject(WdObjectRef(table), list.join(QLatin1Char(',')),
                          row ? QStringLiteral("rowHeight") : QStringLiteral("colWidth"));
    DzUndo::addUndoObject(WdObjectRef(table),
                          QVariant::fromValue(row ? WdRect::rectWithX(r.x(), r.y(), r.width(), r.height() + change)
                                                  : WdRect::rectWithX(r.x(), r.y(), r.width() + change, r.height())),
                          QStringLiteral("rect"));
    DzUndo::end();
}
