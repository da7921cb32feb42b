/*
 * Builds the help icon and its tip bubble once, at fixed positions, and leaves the bubble hidden
 * until the pointer enters the view. The two hover handlers are the only switch: entering shows
 * the bubble and leaving hides it. The language flag sets the bubble's height, and the tip label
 * takes the same height so its text centres vertically.
 */
#include "prefs/SLHelpView.h"

#include "ui/SLImageView.h"
#include "ui/Theme.h"

#include <QLabel>

SLHelpView::SLHelpView(const QString &tip, bool chinese, QWidget *parent)
    : QWidget(parent), m_icon(new SLImageView(this)), m_contentView(new QWidget(this)),
      m_tipLabel(new QLabel(tip, m_contentView))
{
    setAttribute(Qt::WA_Hover);
    m_icon->setImageName(QStringLiteral("问号"));
    m_icon->setGeometry(0, 0, 11, 11);
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Both heights are whole numbers (21 or 33), so the int conversion loses nothing.
    const int bubbleHeight = int(SLHelpView::bubbleHeight(chinese));
    m_contentView->setGeometry(12, 3, 207, bubbleHeight);
    m_contentView->setAutoFillBackground(true);
    QPalette p = m_contentView->palette();
    p.setColor(QPalette::Window, QColor(QStringLiteral("#8E8E93")));
    p.setColor(QPalette::WindowText, Theme::Text);
    m_contentView->setPalette(p);
    QFont f = m_tipLabel->font();
    f.setPointSizeF(7.5);
    m_tipLabel->setFont(f);
    m_tipLabel->setWordWrap(true);
    m_tipLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The label is inset 6 px on each side: 207 - 12 = 195 px of text width.
    m_tipLabel->setGeometry(6, 0, 207 - 12, bubbleHeight);
    // Hidden from the start, so only enterEvent ever reveals the bubble.
    m_contentView->hide();
}

void SLHelpView::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_contentView->show();
}

void SLHelpView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_contentView->hide();
}
