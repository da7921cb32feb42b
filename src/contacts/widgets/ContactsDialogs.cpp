/*
 * Builds three panels of the contacts manager: a page asking before a list is deleted, a bottom
 * panel taking the text of a new contact, and a bottom panel asking before the ticked contacts are
 * deleted. Each builds its labels and two buttons through the shared helpers, then lays them out
 * again on every resize. A click only runs the block set by the owner. The two bottom panels then
 * hide and schedule their own deletion; the list page stays up until its owner switches pages.
 */
#include "contacts/widgets/ContactsDialogs.h"

#include "context/MenuHelper.h"
#include "ui/PreNextBtn.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace {
const QColor kDestructive(QStringLiteral("#EB2F2F"));

// Every visible title goes through this lookup, so each one follows the current language.
QString L(const char *key) { return DzLanguage::stringForKey(QString::fromUtf8(key)); }

// The caller sets the text and position; this only fixes the size, colour, centring and a
// transparent background.
QLabel *lineLabel(QWidget *parent, double points, const QColor &color)
{
    auto *label = new QLabel(parent);
    QFont f = label->font();
    f.setPointSizeF(points);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(color.name()));
    return label;
}

// Each button starts enabled and 12-rounded; `blue` picks its enabled colour, `destructive`
// overrides the background, and the object name lets the button be found by name.
PreNextBtn *panelButton(QWidget *parent, const QString &title, bool blue, bool destructive, const char *name)
{
    auto *b = new PreNextBtn(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->layer().cornerRadius = 12;
    b->setTitle(title);
    b->setHasEnableColor(blue);
    b->setEnable(true);
    if (destructive)
        b->setLayerBackground(kDestructive);
    return b;
}

// Two buttons in the bottom right corner, 18 from the edges, 12 apart.
void placeButtons(QWidget *owner, PreNextBtn *right, int rightW, PreNextBtn *left, int leftW)
{
    // With a 525x100 panel and two 60-wide buttons, y = 100 - 42 = 58, the right button sits at x
    // = 447 and the left at 447 - 12 - 60 = 375. The left one is placed from right->x(), so the
    // right one must be set first.
    const int y = owner->height() - 18 - 24;
    right->setGeometry(owner->width() - 18 - rightW, y, rightW, 24);
    left->setGeometry(right->x() - 12 - leftW, y, leftW, 24);
}
} // namespace

double contactsDialogButtonWidth(const QStringList &titles)
{
    // The wider title decides. A 40-wide title gives 56. A 30-wide title gives 46, which the 52.5
    // floor raises and ceil turns into 53, so the int casts in the callers never cut a pixel.
    const double least = MenuHelper::isDEOrSPLanguage() ? 72.0 : 52.5;
    return std::ceil(std::max(least, SLBaseView::getSubViewWidthWithStrArray(titles, 12) + 16));
}

// ---- delete-list page ----

DeleGroupTipsVC::DeleGroupTipsVC(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("DeleGroupTipsVC"));
    layer().background = Theme::ToolBar.color();
    m_firstLine = lineLabel(this, 15, Theme::Text.color());
    m_firstLine->setObjectName(QStringLiteral("deleFirstLine"));
    m_secondLine = lineLabel(this, 15, Theme::Text.color());
    m_secondLine->setObjectName(QStringLiteral("deleSecondLine"));
    m_doneBtn = panelButton(this, L("删除"), true, true, "deleDoneBtn");
    m_closeBtn = panelButton(this, L("取消"), false, false, "deleCloseBtn");
    connect(m_doneBtn, &PreNextBtn::clicked, this, &DeleGroupTipsVC::clickDoneBtn);
    connect(m_closeBtn, &PreNextBtn::clicked, this, &DeleGroupTipsVC::clickCloseBtn);
    // An empty name fills both lines and lays them out once before the first resize arrives.
    setDeleTitle(QString());
}

void DeleGroupTipsVC::setDeleTitle(const QString &name)
{
    m_deleTitle = name;
    // Plain text: a name is never read as markup.
    m_firstLine->setTextFormat(Qt::PlainText);
    m_secondLine->setTextFormat(Qt::PlainText);
    m_firstLine->setText(L("删除“") + name + L("”列表"));
    m_secondLine->setText(L("是否确定删除“") + name + L("”列表？"));
    layoutLines();
}

void DeleGroupTipsVC::layoutLines()
{
    // A long name or a long language wraps inside the page instead of running off it.
    const int w = std::max(1, width() - 36);
    for (QLabel *l : {m_firstLine, m_secondLine}) {
        l->setWordWrap(true);
        l->setFixedWidth(w);
        // heightForWidth gives the wrapped height; the single-line height is the floor for an
        // empty text.
        l->setFixedHeight(std::max(l->fontMetrics().height(), l->heightForWidth(w)));
    }
    m_firstLine->move(18, (height() - m_firstLine->height()) / 2);
    // bottom() is the last pixel of the first line, so the second line starts exactly 18 below it.
    m_secondLine->move(18, m_firstLine->geometry().bottom() + 1 + 18);
    // Both buttons take the wider title's width, so they stay the same size.
    const int buttonW = int(contactsDialogButtonWidth({L("删除"), L("取消")}));
    placeButtons(this, m_doneBtn, buttonW, m_closeBtn, buttonW);
}

void DeleGroupTipsVC::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    // Wrapping depends on the width, so the lines are measured again on every resize.
    layoutLines();
}

void DeleGroupTipsVC::clickDoneBtn()
{
    // With no block set, the click does nothing and the page stays as it is.
    if (m_makeSureDelGroupCallBack)
        m_makeSureDelGroupCallBack();
}

void DeleGroupTipsVC::clickCloseBtn()
{
    if (m_cancleGroupCallBack)
        m_cancleGroupCallBack();
}

// ---- add-contact panel ----

AddContactsToolView::AddContactsToolView(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("AddContactsToolView"));
    layer().background = Theme::ToolBar.color();
    m_textView = new QPlainTextEdit(this);
    m_textView->setObjectName(QStringLiteral("addContactText"));
    QFont f = m_textView->font();
    f.setPointSizeF(10.5);
    m_textView->setFont(f);
    m_textView->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; color: %2; border: none; border-radius: 2px; }")
                                  .arg(Theme::Control.name(), Theme::Text.name()));
    m_doneBtn = panelButton(this, L("添加到列表"), true, false, "addDoneBtn");
    m_doneBtn->setEnable(false);
    m_cancelBtn = panelButton(this, L("取消"), false, false, "addCancelBtn");
    connect(m_textView, &QPlainTextEdit::textChanged, this, &AddContactsToolView::textDidChange);
    connect(m_doneBtn, &PreNextBtn::clicked, this, &AddContactsToolView::clickAddListBtn);
    connect(m_cancelBtn, &PreNextBtn::clicked, this, &AddContactsToolView::clickCancleBtn);
}

void AddContactsToolView::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    // The text box runs the full width inside the 18 margins, 62 high, near the top.
    m_textView->setGeometry(18, 6, std::max(0, width() - 36), 62);
    // The add button has its own 88.5 floor and skips the language floor; the cancel button keeps
    // the shared rule.
    const int addW = int(std::ceil(std::max(88.5, SLBaseView::getSubViewWidthWithStrArray({L("添加到列表")}, 12) + 16)));
    placeButtons(this, m_doneBtn, addW, m_cancelBtn, int(contactsDialogButtonWidth({L("取消")})));
}

void AddContactsToolView::textDidChange()
{
    // Only the look follows the text; text that is only spaces still counts as text.
    m_doneBtn->setEnable(!m_textView->toPlainText().isEmpty());
}

void AddContactsToolView::clickAddListBtn()
{
    const QString text = m_textView->toPlainText();
    // The button fires while shown disabled too.
    if (text.isEmpty())
        return;
    // The block may destroy this panel. The guard turns null then, so hide and deleteLater never
    // run on a destroyed object. deleteLater waits for the event loop, because this handler is
    // still running on the panel.
    QPointer<AddContactsToolView> self(this);
    if (m_addCallBack)
        m_addCallBack(text);
    if (self)
        self->hide(), self->deleteLater();
}

void AddContactsToolView::clickCancleBtn()
{
    QPointer<AddContactsToolView> self(this);
    // Same order as adding: the owner's block runs first, then the panel removes itself if it
    // still exists.
    if (m_cancleCallBack)
        m_cancleCallBack();
    if (self)
        self->hide(), self->deleteLater();
}

// ---- delete-contacts panel ----

DelContactsToolView::DelContactsToolView(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("DelContactsToolView"));
    layer().background = Theme::ToolBar.color();
    m_firstLine = lineLabel(this, 15, Theme::Text.color());
    m_firstLine->setText(L("删除所选的联系人"));
    m_secondLine = lineLabel(this, 12, QColor(QStringLiteral("#B5BECC")));
    m_secondLine->setText(L("是否确定删除所选联系人？"));
    m_doneBtn = panelButton(this, L("删除"), true, true, "delDoneBtn");
    m_cancelBtn = panelButton(this, L("取消"), false, false, "delCancelBtn");
    connect(m_doneBtn, &PreNextBtn::clicked, this, &DelContactsToolView::clickDelListBtn);
    connect(m_cancelBtn, &PreNextBtn::clicked, this, &DelContactsToolView::clickCancleBtn);
}

void DelContactsToolView::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    // Unlike the list page, these lines never wrap: each label is sized to one line of its text,
    // then centred across the panel.
    m_firstLine->adjustSize();
    m_secondLine->adjustSize();
    m_firstLine->move((width() - m_firstLine->width()) / 2, 24);
    m_secondLine->move((width() - m_secondLine->width()) / 2, m_firstLine->geometry().bottom() + 1 + 18);
    // Both buttons take the wider of the two titles.
    const int w = int(contactsDialogButtonWidth({L("取消"), L("删除")}));
    placeButtons(this, m_doneBtn, w, m_cancelBtn, w);
}

void DelContactsToolView::clickDelListBtn()
{
    // The block runs before the panel hides, and the guard covers the block destroying the panel.
    QPointer<DelContactsToolView> self(this);
    if (m_delContactCallBack)
        m_delContactCallBack();
    if (self)
        self->hide(), self->deleteLater();
}

void DelContactsToolView::clickCancleBtn()
{
    QPointer<DelContactsToolView> self(this);
    if (m_cancleCallBack)
        m_cancleCallBack();
    if (self)
        self->hide(), self->deleteLater();
}
