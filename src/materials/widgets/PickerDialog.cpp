/*
 * Builds the frame shared by the pickers: a stack of tab pages under a strip of group tabs, with
 * Cancel and OK side by side at the bottom right. Subclasses build the strip with makeTabBar,
 * whose favourites entry switches the stack to page 0 and then asks the subclass to recompute OK
 * through reloadBottomBtn. Offline, showOfflineNote puts one label under the strip.
 * keepClearOfOfflineNote has to run after a tab's children are placed, because it measures where
 * they already sit and shifts them by that amount.
 */
#include "materials/widgets/PickerDialog.h"

#include "materials/MaterialNetWorkTool.h"
#include "materials/widgets/LogoTabBarView.h"
#include "ui/PreNextBtn.h"
#include "ui/SLBaseView.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QLabel>
#include <QStackedWidget>
#include <algorithm>
#include <climits>
#include <cmath>

PickerDialog::PickerDialog(const QString &title, const QString &names, QWidget *parent)
    : QDialog(parent)
    , m_tabView(new QStackedWidget(this))
    , m_doneBtn(new PreNextBtn(this))
    , m_closeBtn(new PreNextBtn(this))
{
    setWindowTitle(title);
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Theme::ToolBar.color());
    setPalette(pal);

    m_tabView->setObjectName(names + QStringLiteral("Tabs"));
    m_tabView->setGeometry(0, kBarHeight, kWidth, kHeight - kBarHeight);

    const QString ok = DzLanguage::stringForKey(QStringLiteral("确定"));
    const QString cancel = DzLanguage::stringForKey(QStringLiteral("取消"));
    // Both buttons get one width: the value getSubViewWidthWithStrArray gives for the two titles
    // at 12, plus 16, at least 52.5 and rounded up. A measure of 40 gives ceil(56) = 56; a measure
    // of 30 gives 46, which is lifted to 52.5 and rounds to 53.
    const int w = int(std::ceil(std::max(52.5, SLBaseView::getSubViewWidthWithStrArray({cancel, ok}, 12) + 16)));
    m_doneBtn->setObjectName(names + QStringLiteral("Ok"));
    m_doneBtn->setHasEnableColor(true);
    m_doneBtn->setTitle(ok);
    // OK starts disabled and stays so until the subclass's reloadBottomBtn enables it.
    m_doneBtn->setEnable(false);
    // 24 in from the right and the bottom; with w = 56 that is x = 414 - 24 - 56 = 334 and y = 509
    // - 48 = 461.
    m_doneBtn->setGeometry(kWidth - 24 - w, kHeight - 24 - 24, w, 24);
    m_doneBtn->layer().cornerRadius = 12;
    m_closeBtn->setObjectName(names + QStringLiteral("Cancel"));
    m_closeBtn->setTitle(cancel);
    m_closeBtn->setEnable(true);
    // Cancel sits 12 to the left of OK on the same line, so x = 334 - 12 - 56 = 266 in the same
    // example.
    m_closeBtn->setGeometry(m_doneBtn->x() - 12 - w, m_doneBtn->y(), w, 24);
    m_closeBtn->layer().cornerRadius = 12;
    for (PreNextBtn *b : {m_doneBtn, m_closeBtn})
        b->setFocusPolicy(Qt::StrongFocus);
    connect(m_doneBtn, &PreNextBtn::clicked, this, [this] { clickDoneBtn(); });
    connect(m_closeBtn, &PreNextBtn::clicked, this, [this] { clickCloseBtn(); });
    // The stack reaches from kBarHeight to the bottom and so covers the buttons' area; raising
    // them keeps them above every page.
    m_doneBtn->raise();
    m_closeBtn->raise();
}

void PickerDialog::clickCloseBtn()
{
    // Closes without taking a choice; subclasses may override this.
    done(QDialog::Rejected);
}

int PickerDialog::childCount() const
{
    return m_tabView->count();
}

int PickerDialog::selectedTabIndex() const
{
    return m_tabView->currentIndex();
}

void PickerDialog::selectTab(int index)
{
    // An index outside the stack is ignored, and the shown page stays.
    if (index >= 0 && index < childCount())
        m_tabView->setCurrentIndex(index);
}

void PickerDialog::makeTabBar(const QStringList &titles, std::function<void(int)> selectGroup)
{
    // The strip fills the band above the stack, kBarHeight high.
    m_tabBarView = new LogoTabBarView(QRect(0, 0, kWidth, kBarHeight), titles, this);
    m_tabBarView->setClickFavoriteCallBack([this] {
        selectTab(0);
        // The page changed, so OK has to follow the favourites grid's choice.
        reloadBottomBtn();
    });
    // Group entries leave switching the page to the subclass.
    m_tabBarView->setSelectedIndexCallBack(std::move(selectGroup));
    m_tabBarView->show();
}

void PickerDialog::showOfflineNote()
{
    // The label is made once; later calls keep the first one.
    if (m_offlineNote)
        return;
    m_offlineNote = new QLabel(MaterialNetWorkTool::unavailableNote(), this);
    m_offlineNote->setObjectName(QStringLiteral("offlineNote"));
    m_offlineNote->setTextFormat(Qt::PlainText);
    m_offlineNote->setWordWrap(true);
    m_offlineNote->setAlignment(Qt::AlignCenter);
    QFont f = m_offlineNote->font();
    f.setPointSizeF(10.5);
    m_offlineNote->setFont(f);
    m_offlineNote->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Theme::Text.name()));
    // At least its usual height, taller where the language's lines need it.
    m_offlineNote->ensurePolished();
    // If heightForWidth(366) gives 50, the note is 52 high; if it gives 20, the 40 minimum stays.
    const int noteHeight = std::max(kNoteHeight, m_offlineNote->heightForWidth(kWidth - 48) + 2);
    m_offlineNote->setGeometry(24, kBarHeight, kWidth - 48, noteHeight);
    m_offlineNote->show();
}

void PickerDialog::keepClearOfOfflineNote(QWidget *tab, QWidget *grid)
{
    if (!m_offlineNote || !tab)
        return;
    // Only direct children move; their own children move with them.
    const QList<QWidget *> pieces = tab->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // The top of the highest piece, in tab coordinates.
    int top = INT_MAX;
    for (const QWidget *piece : pieces)
        top = std::min(top, piece->y());
    // The tab starts where the reason does, under the strip.
    const int shift = m_offlineNote->height() + 4 - top;
    // An empty tab leaves top at INT_MAX and is skipped here.
    if (pieces.isEmpty() || shift <= 0)
        return;
    for (QWidget *piece : pieces) {
        const QRect r = piece->geometry();
        // The grid moves down and loses the same height, so its bottom edge stays put; a grid
        // shorter than the shift ends up 0 high.
        if (piece == grid)
            piece->setGeometry(r.x(), r.y() + shift, r.width(), std::max(0, r.height() - shift));
        else
            piece->move(r.x(), r.y() + shift);
    }
    // The note stays above the tab's content.
    m_offlineNote->raise();
}
