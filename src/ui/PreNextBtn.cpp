/*
 * Rounded pill with a centred label child. setEnable picks the face, border and text colours from
 * enable and hasEnableColor, and the size hint follows the title's width.
 */
#include "ui/PreNextBtn.h"

#include "ui/Theme.h"

#include <QLabel>

PreNextBtn::PreNextBtn(QWidget *parent)
    : SLImageView(parent)
    , m_textF(new QLabel(this))
{
    layer().cornerRadius = 12;
    layer().borderWidth = 1;
    m_textF->setObjectName(QStringLiteral("textF"));
    m_textF->setAlignment(Qt::AlignCenter);
    // The label lets mouse events through, so presses reach the SLImageView beneath it.
    m_textF->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont f = m_textF->font();
    f.setPointSizeF(12);
    m_textF->setFont(f);
    QPalette pal = m_textF->palette();
    pal.setColor(QPalette::WindowText, Theme::Text);
    m_textF->setPalette(pal);
}

void PreNextBtn::setTitle(const QString &title)
{
    m_title = title;
    m_textF->setText(title);
    // updateGeometry makes layouts ask sizeHint again for the new title's width.
    updateGeometry();
}

void PreNextBtn::setEnable(bool enable)
{
    m_enable = enable;
    QColor border = Theme::Text;
    // There are three looks: a primary face with a faint border, a toolbar face with a
    // text-coloured border, or the disabled face with disabled-ink border and text.
    if (m_hasEnableColor && enable) {
        setLayerBackground(Theme::Primary.color());
        border.setAlphaF(0.001);
    } else if (!m_hasEnableColor && enable) {
        setLayerBackground(Theme::ToolBar.color());
    } else {
        // Dimmed into the dark window, not a light pill that reads as the
        // brightest thing on it.
        setLayerBackground(Theme::DisabledFace.color());
        border = Theme::DisabledInk;
    }
    layer().borderColor = border;
    // A style rule: the application's style sheet outranks a palette.
    m_textF->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                               .arg(enable ? Theme::Text.name() : Theme::DisabledInk.name()));
    update();
}

QSize PreNextBtn::sizeHint() const
{
    // Title width plus 32 pixels of padding, at a fixed height of 24: a 60-pixel title gives 92 ×
    // 24.
    return QSize(m_textF->fontMetrics().horizontalAdvance(m_title) + 32, 24);
}

void PreNextBtn::resizeEvent(QResizeEvent *event)
{
    // The label covers the whole face, so the title stays centred after a resize.
    m_textF->setGeometry(rect());
    SLImageView::resizeEvent(event);
}
