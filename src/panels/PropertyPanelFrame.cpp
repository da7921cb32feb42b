/*
 * Gives every element panel a header (title, optional Add) above a scroll area that stacks rows at
 * explicit heights. Each change to a row's height, visibility or the panel's size ends in
 * relayoutRows, which places rows one under another and sizes the stack to their sum. Edits target
 * label(), which prefers the canvas editor's label over the one last passed to showArrayProperty.
 * They are guarded by the selection holding an element of the panel's kind. Notice handlers are
 * filtered at each delivery, and popovers are made once per name and found by name later.
 */
#include "panels/PropertyPanelFrame.h"

#include "util/DzLanguage.h"
#include "canvas/widgets/WdLabelEditor.h"
#include "context/MenuHelper.h"
#include "document/DzUndo.h"
#include "label/WdLabel.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "ui/Popover.h"
#include "ui/Theme.h"
#include "ui/TypedBoxes.h"
#include "ui/UsageTag.h"
#include "ui/WdButton.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Line edits and both text edit kinds count; only these get undo steps merged across keystrokes.
bool isTextBox(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w)
           || qobject_cast<const QPlainTextEdit *>(w);
}

} // namespace

PropertyPanelFrame::PropertyPanelFrame(const Setup &setup, QWidget *parent)
    : QWidget(parent)
    , m_setup(setup)
{
    TypedBoxes::watch(); // watching from the start, before the first keystroke
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Theme::Panel.color());
    setPalette(pal);
    setMinimumWidth(kWidth);

    auto *header = new QWidget(this);
    header->setObjectName(setup.name + QStringLiteral("Header"));
    header->setGeometry(0, 0, kWidth, kHeaderHeight);
    m_title = new QLabel(DzLanguage::stringForKey(setup.titleKey), header);
    m_title->setObjectName(setup.name + QStringLiteral("PanelTitle"));
    QFont f = m_title->font();
    f.setPointSizeF(kTitlePointSize);
    m_title->setFont(f);
    QPalette tp = m_title->palette();
    tp.setColor(QPalette::WindowText, Theme::Text.color());
    m_title->setPalette(tp);
    m_title->adjustSize();
    // Centred in the 48-high header. fitTitle places it again once fonts are known.
    m_title->move(setup.edgeInset, (kHeaderHeight - m_title->height()) / 2);
    if (setup.hasAdd) {
        m_addButton = new WdButton(DzLanguage::stringForKey(QStringLiteral("添加")), header);
        m_addButton->setObjectName(setup.name + QStringLiteral("Add"));
        const int addWidth = MenuHelper::isDEOrSPLanguage() ? 75 : 60;
        // Right-aligned at edgeInset and 24 high: with inset 8 and width 60, it spans x 166 to 226
        // at y 12.
        m_addButton->setGeometry(kWidth - setup.edgeInset - addWidth, (kHeaderHeight - 24) / 2, addWidth, 24);
        if (setup.addTag > 0)
            UsageTag::attach(m_addButton, setup.addTag);
        // addAction is virtual, so the click reaches the subclass; the base version does nothing.
        connect(m_addButton, &QPushButton::clicked, this, [this] { addAction(); });
    }

    m_scrollView = new QScrollArea(this);
    m_scrollView->setObjectName(setup.name + QStringLiteral("PanelScroll"));
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Not resizable: relayoutRows sizes the rows view itself from the summed row heights.
    m_scrollView->setWidgetResizable(false);
    m_rowsView = new QWidget;
    m_rowsView->setObjectName(setup.name + QStringLiteral("PanelRows"));
    m_rowsView->setAutoFillBackground(true);
    m_rowsView->setPalette(pal);
    m_scrollView->setWidget(m_rowsView);
    m_scrollView->viewport()->setAutoFillBackground(true);
    m_scrollView->viewport()->setPalette(pal);
    // The app's style sheet paints scroll areas light; below the rows the panel goes on.
    m_scrollView->viewport()->setObjectName(QStringLiteral("panelViewport"));
    // The rows keep a 12-point margin on the right, which the slim scroll bar
    // fits into: the panel carries it itself, whatever style the app has.
    m_scrollView->setStyleSheet(QStringLiteral("#panelViewport { background: %1; }").arg(Theme::Panel.name())
                                + Theme::scrollBarStyleSheet());
    // The rows' small buttons: theme colours, the chosen one in the primary colour.
    setStyleSheet(QStringLiteral("QToolButton { background: %1; color: %2; border: 1px solid %3; border-radius: 2px; }"
                                 "QToolButton:checked { background: %4; }"
                                 "QToolButton:disabled { color: %5; }")
                      .arg(Theme::Control.name(), Theme::Text.name(), Theme::Frame.name(), Theme::Primary.name(),
                           Theme::Frame.name()));
    // Open lists close when the rows scroll.
    connect(m_scrollView->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [] { NotificationCenter::shared().post(QStringLiteral("SLDidScrollNotic")); });
}

PropertyPanelFrame::~PropertyPanelFrame()
{
    // Drops the handlers added by observe, whose lambdas hold this.
    NotificationCenter::shared().removeObserver(this);
}

void PropertyPanelFrame::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fitTitle();
}

// Add is as wide as its word; a long title takes a second line at the size
// of every other panel's title, and only a title that two lines cannot hold
// gets a smaller font, rather than running under Add. Measured once shown,
// when the style sheets have set the fonts.
void PropertyPanelFrame::fitTitle()
{
    // Panels without Add keep the title where the constructor put it.
    if (!m_addButton)
        return;
    m_addButton->ensurePolished();
    const int baseWidth = MenuHelper::isDEOrSPLanguage() ? 75 : 60;
    // The style's margins around a button's text.
    QStyleOptionButton option;
    option.initFrom(m_addButton);
    // The style's content rectangle inside a 100-wide button gives the margins: if it is 88 wide,
    // the margins are 12.
    option.rect = QRect(0, 0, 100, 24);
    const int margins = 100 - m_addButton->style()->subElementRect(QStyle::SE_PushButtonContents, &option, m_addButton).width();
    // The button is never narrower than its language width. A text 70 wide with margins 12 gives
    // 86.
    const int addWidth =
        std::max(baseWidth, m_addButton->fontMetrics().horizontalAdvance(m_addButton->text()) + margins + 4);
    m_addButton->setGeometry(kWidth - m_setup.edgeInset - addWidth, (kHeaderHeight - 24) / 2, addWidth, 24);
    // The title's room ends 6 before Add: with Add at 166 and inset 8, the room is 152.
    const int room = m_addButton->x() - 6 - m_setup.edgeInset;
    const QString &text = m_title->text();
    QFont f = m_title->font();
    f.setPointSizeF(kTitlePointSize);
    m_title->setWordWrap(false);
    // A second line is tried only when the title is too wide and has a space to break at.
    if (QFontMetrics(f).horizontalAdvance(text) > room && text.contains(u' ')) {
        const QRect twoLines = QFontMetrics(f).boundingRect(QRect(0, 0, room, kHeaderHeight * 4), Qt::TextWordWrap, text);
        // Accepted only if the wrapped text fits both the room's width and the 48-point header.
        if (twoLines.width() <= room && twoLines.height() <= kHeaderHeight) {
            m_title->setFont(f);
            m_title->setWordWrap(true);
            m_title->setGeometry(m_setup.edgeInset, (kHeaderHeight - twoLines.height()) / 2, room, twoLines.height());
            return;
        }
    }
    // Shrinks in 0.5 steps while the text is too wide. It stops once the size reaches 10, whatever
    // the width then.
    for (double size = f.pointSizeF(); size > 10 && QFontMetrics(f).horizontalAdvance(text) > room;) {
        size -= 0.5;
        f.setPointSizeF(size);
    }
    m_title->setFont(f);
    m_title->adjustSize();
    m_title->move(m_setup.edgeInset, (kHeaderHeight - m_title->height()) / 2);
}

void PropertyPanelFrame::finishSetup()
{
    relayoutRows();
    // Null forgets the shown element and fills from the defaults.
    showArrayProperty(nullptr);
}

void PropertyPanelFrame::setLabelEditor(QObject *editor) { m_labelEditor = editor; }

WdLabel *PropertyPanelFrame::editLabel() const { return m_editLabel.data(); }

WdLabel *PropertyPanelFrame::label() const
{
    // The canvas editor's label wins when it has one; m_editLabel is the fallback.
    if (auto *editor = qobject_cast<WdLabelEditor *>(m_labelEditor.data()))
        if (WdLabel *l = editor->label())
            return l;
    return m_editLabel.data();
}

void PropertyPanelFrame::showArrayProperty(WdLabel *l)
{
    m_editLabel = l;
    if (!l) {
        m_shownElement.reset();
        fillFromDefaults();
        return;
    }
    // A reference, so the assignments below change the label's own selection.
    QList<std::shared_ptr<WdRectObject>> &selection = l->selectedChildren();
    if (!selection.isEmpty()) {
        // The shown element changes only when the last selected one is of the panel's kind.
        // Otherwise the earlier one is kept for a later empty selection.
        if (selection.last() && isPanelElement(*selection.last()))
            m_shownElement = selection.last();
        fillFromLabel(*l);
        return;
    }
    // With nothing selected the rows go on showing the element they showed,
    // as it is now: an undo or redo may have changed it since. The fill reads
    // it as the selection, for the fill only.
    const std::shared_ptr<WdRectObject> shown = m_shownElement.lock();
    // An element no longer among the label's children gets a plain fill instead.
    if (!shown || !l->children_().contains(shown)) {
        fillFromLabel(*l);
        return;
    }
    // The label's selection briefly holds only the shown element, so fillFromLabel reads it.
    selection = {shown};
    fillFromLabel(*l);
    // Cleared only if still just that element, so a fill that changed the selection keeps its
    // change.
    if (selection.size() == 1 && selection.first() == shown)
        selection.clear();
}

// ---- rows

int PropertyPanelFrame::addRow(QWidget *cell, double height)
{
    Row row;
    row.view = new QWidget(m_rowsView);
    // Names run Row0, Row1, … in append order.
    row.view->setObjectName(m_setup.name + QStringLiteral("Row%1").arg(m_rows.size()));
    row.height = height;
    m_rows.append(row);
    const int index = int(m_rows.size()) - 1;
    setRowCell(index, cell);
    relayoutRows();
    return index;
}

double PropertyPanelFrame::rowHeight(int row) const
{
    // Out-of-range rows answer 0.
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).height : 0;
}

void PropertyPanelFrame::setRowHeight(int row, double height)
{
    // Same height or bad index: no relayout.
    if (row < 0 || row >= m_rows.size() || m_rows[row].height == height)
        return;
    m_rows[row].height = height;
    relayoutRows();
}

bool PropertyPanelFrame::isRowShown(int row) const
{
    return row >= 0 && row < m_rows.size() && m_rows.at(row).shown;
}

void PropertyPanelFrame::setRowShown(int row, bool shown)
{
    if (row < 0 || row >= m_rows.size() || m_rows[row].shown == shown)
        return;
    m_rows[row].shown = shown;
    relayoutRows();
}

QWidget *PropertyPanelFrame::rowCell(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).cell.data() : nullptr;
}

QWidget *PropertyPanelFrame::rowView(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).view : nullptr;
}

void PropertyPanelFrame::setRowCell(int row, QWidget *cell)
{
    if (row < 0 || row >= m_rows.size())
        return;
    Row &r = m_rows[row];
    // The old cell is hidden but stays a child of the row view, so it can be put back later.
    if (r.cell == cell)
        return;
    if (r.cell)
        r.cell->hide();
    r.cell = cell;
    if (cell) {
        if (cell->parentWidget() != r.view)
            cell->setParent(r.view);
        // The height is rounded up: 25.5 gives 26.
        cell->setGeometry(0, 0, kWidth, int(std::ceil(r.height)));
        cell->show();
    }
}

void PropertyPanelFrame::relayoutRows()
{
    int y = 0;
    for (Row &r : m_rows) {
        // Hidden rows take no space. Heights 30, 25.5 (hidden) and 40 put the views at y 0, 30 and
        // 30, for a total of 70.
        const int h = r.shown ? int(std::ceil(r.height)) : 0;
        r.view->setGeometry(0, y, kWidth, h);
        r.view->setVisible(r.shown);
        if (r.cell)
            r.cell->setGeometry(0, 0, kWidth, h);
        y += h;
    }
    m_rowsView->resize(kWidth, y);
    // The scroll area fills the panel below the header: at least 234 wide, with its height never
    // below zero.
    m_scrollView->setGeometry(0, kHeaderHeight, std::max(width(), kWidth), std::max(height() - kHeaderHeight, 0));
}

void PropertyPanelFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayoutRows();
}

// ---- edits

bool PropertyPanelFrame::isPanelElement(const WdRectObject &element) const
{
    return WdChildrenLabel::isOfPanelType(element, m_setup.panelType);
}

bool PropertyPanelFrame::checkIsContent() const
{
    if (WdLabel *l = label())
        for (const auto &e : l->selectedChildren())
            if (e && isPanelElement(*e))
                return true;
    return false;
}

void PropertyPanelFrame::editUnguarded(const QVariant &value, const QString &key)
{
    if (WdLabel *l = label()) {
        // The step goes to this panel's own label, whichever document is in front.
        DzUndo::LabelScope scope(l);
        // Typing in one of the panel's text boxes edits the same key keystroke
        // after keystroke: one undo step for the whole edit of the box, until
        // the focus moves or anything else is done.
        UndoManager *history = l->undoManagerMain();
        const QWidget *focus = QApplication::focusWidget();
        // Merging needs focus inside this panel, in a text box, with typing as the last input. The
        // key joins the box's address, the edit key and the focus-change count, so another box,
        // key or refocus starts a new step.
        if (history && focus && isAncestorOf(focus) && isTextBox(focus) && TypedBoxes::lastInputWasTyping())
            history->setMergeKey(QStringLiteral("%1/%2/%3")
                                     .arg(quintptr(focus))
                                     .arg(key)
                                     .arg(TypedBoxes::focusChanges()));
        l->editSelectedChildrenWithValue(value, key, m_setup.panelType);
        // Cleared at once, so the merge key reaches no edit outside this call.
        if (history)
            history->setMergeKey(QString());
    }
}

void PropertyPanelFrame::editSelected(const QVariant &value, const QString &key)
{
    if (checkIsContent())
        editUnguarded(value, key);
}

void PropertyPanelFrame::edit(const QVariant &value, const QString &key)
{
    editSelected(value, key);
    // The defaults change even when the guard blocks the element edit.
    defaultSettings().setValueForKey(value, key);
}

void PropertyPanelFrame::editOrientation(int degrees)
{
    if (!checkIsContent())
        return;
    WdLabel *l = label();
    DzUndo::LabelScope scope(l);
    l->editObjectOrientation(degrees, m_setup.panelType);
}

// ---- notices

bool PropertyPanelFrame::isCurrentDocument() const
{
    WdLabel *l = label();
    return l && l == MenuHelper::shared().editLabel();
}

bool PropertyPanelFrame::isShownPanel() const { return isCurrentDocument() && isVisible(); }

void PropertyPanelFrame::observe(const QString &name, std::function<void(const Notification &)> handler,
                                 NoticeScope scope)
{
    NotificationCenter::shared().addObserver(this, name, [this, handler = std::move(handler), scope](
                                                             const Notification &n) {
        // The scope is checked at each delivery, not at registration.
        const bool ours = scope == NoticeScope::ShownPanel ? isShownPanel() : isCurrentDocument();
        if (ours)
            handler(n);
    });
}

QString PropertyPanelFrame::noticeText(const Notification &notice)
{
    // "object" wins over "text"; with neither present, the result is an empty string.
    const auto object = notice.userInfo.constFind(QStringLiteral("object"));
    if (object != notice.userInfo.constEnd())
        return object->toString();
    return notice.userInfo.value(QStringLiteral("text")).toString();
}

// ---- popovers

Popover *PropertyPanelFrame::popover(const QString &name, const std::function<QWidget *(Popover *)> &make)
{
    // The first popover with the name is returned, and make is not run again.
    for (const auto &p : std::as_const(m_popovers))
        if (p.first == name)
            return p.second;
    auto *pop = new Popover(this);
    // The object name stays "Popover": the popover look is keyed on it.
    pop->setProperty("popoverName", name);
    auto *layout = new QVBoxLayout(pop);
    layout->setContentsMargins(0, 0, 0, 0);
    // make may be empty or return null; the popover then stays empty.
    if (make)
        if (QWidget *content = make(pop))
            layout->addWidget(content);
    m_popovers.append({name, pop});
    return pop;
}

void PropertyPanelFrame::showPopover(const QString &name, QWidget *anchor)
{
    // Names never made through popover() show nothing.
    for (const auto &p : std::as_const(m_popovers))
        if (p.first == name) {
            p.second->showRelativeTo(anchor);
            return;
        }
}
