/*
 * Builds a heading with a drop-down to its right. The constructor turns the texts into SizeModel
 * entries; the first show builds the heading, a wrapper and an SLDownMenuView, and hands the
 * choice block over at that moment. The menu is as wide as the larger of a per-language width and
 * what its entries need, and resizeEvent pins it to the right edge beside the heading.
 */
#include "panels/widgets/WdMenuView.h"

#include "panels/widgets/SLDownMenuView.h"
#include "context/MenuHelper.h"
#include "ui/ViewExt.h"
#include "util/SizeModel.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

WdMenuView::WdMenuView(const QStringList &contents, const QString &title, const QString &selectedTitle,
                       QWidget *parent)
    : SLBaseView(parent)
    , m_titleStr(title)
    , m_selectedTitle(selectedTitle)
{
    setObjectName(QStringLiteral("WdMenuView"));
    for (const QString &text : contents) {
        auto entry = std::make_shared<SizeModel>();
        entry->setTitleStr(text);
        // Every entry whose text equals the selected title is marked, so duplicates are all marked
        // and a title with no match marks none.
        entry->setIsSelected(text == selectedTitle);
        m_contentArray << entry;
    }
}

double WdMenuView::downMenuWidth()
{
    // English is tested first and wins over the longer-language group below.
    if (MenuHelper::isENGLanguage())
        return 99;
    if (MenuHelper::isDEOrSPLanguage() || MenuHelper::isFRLanguage() || MenuHelper::isRULanguage()
        || MenuHelper::isRoLanguage() || MenuHelper::isPLLanguage() || MenuHelper::isPortugueseLanguage()
        || MenuHelper::isCzechLanguage())
        return 115.5;
    // Any other language gets 78.
    return 78;
}

int WdMenuView::menuWidth() const
{
    QStringList titles;
    for (const auto &e : m_contentArray)
        titles << e->titleStr();
    // The selected title is measured too, even when it is not one of the entries.
    titles << m_selectedTitle;
    // In English, entries that need 90 give 99 and entries that need 120 give 120; 115.5 rounds to
    // 116.
    return std::max(int(std::lround(downMenuWidth())), SLDownMenuView::widthFor(titles));
}

int WdMenuView::neededWidth() const
{
    QFont f = font();
    f.setPointSizeF(10.5);
    // The heading text at 10.5 pt, plus 4 + 4 px of gap, plus the menu width.
    return QFontMetrics(f).horizontalAdvance(m_titleStr) + 4 + 4 + menuWidth();
}

void WdMenuView::setupView()
{
    // The view is built once; showing it again changes nothing.
    if (m_downMenu)
        return;
    m_heading = TextField::createTextFiled(this);
    m_heading->setObjectName(QStringLiteral("heading"));
    QFont f = m_heading->font();
    f.setPointSizeF(10.5);
    m_heading->setFont(f);
    m_heading->setText(m_titleStr);
    m_heading->show();
    m_wrapper = new SLBaseView(this);
    m_downMenu = new SLDownMenuView(m_contentArray, m_selectedTitle, false, m_wrapper);
    // The block is copied here, so a block set after the first show never reaches the menu.
    m_downMenu->setSelectedCallBack(m_selectedCallBack);
    m_wrapper->show();
    m_downMenu->show();
    // A null event lays the view out at once; resizeEvent skips the base handler when the event is
    // null.
    resizeEvent(nullptr);
}

void WdMenuView::showEvent(QShowEvent *event)
{
    setupView();
    SLBaseView::showEvent(event);
}

void WdMenuView::resizeEvent(QResizeEvent *event)
{
    if (event)
        SLBaseView::resizeEvent(event);
    // Before the first show there is nothing to place.
    if (!m_downMenu)
        return;
    const int w = menuWidth();
    // The heading fills the space left of the menu, less a 4-px gap, and its width is clamped at
    // 0.
    m_heading->setGeometry(0, 4, std::max(0, width() - w - 4), m_heading->sizeHint().height());
    const int cy = m_heading->geometry().center().y();
    // The 24-px wrapper sits at the right edge, centred on the heading's middle, and the 21-px
    // menu sits at y 1 inside it.
    m_wrapper->setGeometry(width() - w, cy - 12, w, 24);
    m_downMenu->setGeometry(0, 1, w, 21);
}
