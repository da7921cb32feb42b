/*
 * Table-cell options row: a foldable header over two stepper fields for the selected text cell's
 * table row height and column width. Each field's stepper and typed-value callbacks pass through
 * QPointer-guarded lambdas to the four public callbacks. setupObjPropertyWithEditLabel loads the
 * current values from the table's comma-separated height and width lists.
 */
#include "panels/text/CellOptionCell.h"

#include "label/WdLabel.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "panels/text/RowParts.h"
#include "panels/widgets/ActionTextView.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

using namespace RowParts;

CellOptionCell::CellOptionCell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CellOptionCell"));
    // The header returns its button and stores the arrow label in m_arrowImageV, which
    // clickExpandBtn redraws.
    m_expandButton = header(this, DzLanguage::stringForKey("单元格"), 30, &m_arrowImageV, true);
    m_expandButton->setObjectName(QStringLiteral("cellExpand"));
    connect(m_expandButton, &QPushButton::clicked, this, [this] { clickExpandBtn(); });

    QPointer<CellOptionCell> self(this);
    // Both fields are 210 wide at x 12: row height at y 36, column width at y 72.
    auto makeField = [&](const char *title, int top, const char *name) {
        auto *f = new ActionTextView(this);
        f->setObjectName(QString::fromLatin1(name));
        f->setIsChangeRowHeightColumWidth(true);
        f->setTitle(DzLanguage::stringForKey(title));
        f->setGeometry(12, top, 210, 24);
        f->layoutActionSubViewInTableProperty();
        return f;
    };
    m_rowHeightView = makeField("行高", 36, "cellRowHeight");
    m_columWidthView = makeField("列宽", 72, "cellColWidth");
    // Stepper changes arrive as float. Typed content arrives as double and is narrowed to float
    // before it is forwarded.
    m_rowHeightView->setDidChangeCounterCallBack([self](float v) {
        if (self && self->didChangeRowHeightCallBack)
            self->didChangeRowHeightCallBack(v);
    });
    m_rowHeightView->setDidChanegContentCallBack([self](double v) {
        if (self && self->didCustomRowHeightCallBack)
            self->didCustomRowHeightCallBack(float(v));
    });
    m_columWidthView->setDidChangeCounterCallBack([self](float v) {
        if (self && self->didChangeColWidthCallBack)
            self->didChangeColWidthCallBack(v);
    });
    m_columWidthView->setDidChanegContentCallBack([self](double v) {
        if (self && self->didCustomColWidthCallBack)
            self->didCustomColWidthCallBack(float(v));
    });
}

void CellOptionCell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Theme::Panel.color());
}

void CellOptionCell::clickExpandBtn()
{
    m_isExpand = !m_isExpand;
    m_arrowImageV->setPixmap(arrowPixmap(m_isExpand));
    if (expandCllBack)
        expandCllBack(m_isExpand);
}

void CellOptionCell::setupObjPropertyWithEditLabel(WdLabel *label)
{
    // The label is held in a QPointer, so currentLabel gives null once it is destroyed. Counts
    // reload even when nothing is selected.
    m_currentLabel = label;
    m_rowHeightView->reloadRowColumCount();
    m_columWidthView->reloadRowColumCount();
    if (!label || label->selectedChildren().isEmpty())
        return;
    auto *e = qobject_cast<WdText *>(label->selectedChildren().last().get());
    if (!e)
        return;
    auto *table = qobject_cast<WdTable *>(e->parentTable());
    // Reads a 1-based entry from a comma list: "10,12.5,8" with column 2 gives 12.5. Index 0 or 5
    // falls back to the first part, 10. A missing list or non-numeric text gives 0, as does a cell
    // outside a table.
    const auto pick = [](const std::optional<QString> &list, int index) {
        const QStringList parts = list.value_or(QString()).split(QLatin1Char(','));
        const QString v = index >= 1 && index <= parts.size() ? parts[index - 1] : parts.value(0);
        return v.toDouble();
    };
    m_columWidthView->setDefaultCounter(table ? pick(table->colWidth(), e->col()) : 0);
    m_rowHeightView->setDefaultCounter(table ? pick(table->rowHeight(), e->row()) : 0);
}

WdLabel *CellOptionCell::currentLabel() const { return m_currentLabel.data(); }
