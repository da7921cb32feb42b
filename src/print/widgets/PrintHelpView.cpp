/*
 * Shows a help view as a 12-pixel icon at (3, 3) with a hidden bubble beside it that holds a
 * word-wrapped label. The view filters the icon's Enter and Leave events to show and hide the
 * bubble. setBubbleShown also sets the view's mask, so that while the bubble is hidden the view
 * takes the pointer only over the icon. resizeEvent lays out the bubble and then sets the mask
 * again, because the mask depends on the size. The text's font size and line limit follow the
 * interface language.
 */
#include "print/widgets/PrintHelpView.h"

#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>

namespace {

// The round question-mark icon.
class HelpIcon : public QWidget {
public:
    explicit HelpIcon(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("helpIcon")); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The named image fills the icon's whole rect.
        UiImage::draw(p, QRectF(rect()), QStringLiteral("模版问号"));
    }
};

} // namespace

PrintHelpView::PrintHelpView(QWidget *parent) : SLBaseView(parent)
{
    setObjectName(QStringLiteral("PrintHelpView"));
    layer().cornerRadius = 2;
    m_icon = new HelpIcon(this);
    m_icon->setGeometry(3, 3, 12, 12);
    m_icon->setMouseTracking(true);
    // Only the icon's own Enter and Leave show or hide the bubble.
    m_icon->installEventFilter(this);

    m_contentView = new SLBaseView(this);
    m_contentView->setObjectName(QStringLiteral("contentView"));
    m_contentView->setLayerBackground(Theme::Panel.color());
    m_contentView->layer().cornerRadius = 2;
    // The pointer over the bubble reaches what lies under it, and never counts as being over the
    // icon.
    m_contentView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_contentView->hide();

    m_helpLabel = new QLabel(m_contentView);
    m_helpLabel->setObjectName(QStringLiteral("helpLabel"));
    m_helpLabel->setWordWrap(true);
    m_helpLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_helpLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Theme::Text.name()));
    m_helpLabel->setText(DzLanguage::stringForKey(
        QStringLiteral("输入要打印范围（只支持当前文件页数范围）。例如1-5，9，13（将会打印1-5页，9页，13页）")));
    QFont f = m_helpLabel->font();
    f.setPointSizeF(helpFontSize());
    m_helpLabel->setFont(f);
    // Sets the icon-only mask from the start.
    setBubbleShown(false);
}

double PrintHelpView::helpFontSize()
{
    // The listed languages get 12 points and every other language gets 13.5.
    if (MenuHelper::isENGLanguage() || MenuHelper::isDEOrSPLanguage() || MenuHelper::isFRLanguage() ||
        MenuHelper::isRULanguage() || MenuHelper::isRoLanguage() || MenuHelper::isPLLanguage() ||
        MenuHelper::isPortugueseLanguage())
        return 12;
    return 13.5;
}

// These limits cap the label's height in layoutBubble: 4 lines for English, 5 for the other listed
// languages and 3 for the rest.
int PrintHelpView::helpMaxLines()
{
    if (MenuHelper::isENGLanguage())
        return 4;
    if (MenuHelper::isDEOrSPLanguage() || MenuHelper::isFRLanguage() || MenuHelper::isRULanguage() ||
        MenuHelper::isRoLanguage() || MenuHelper::isPLLanguage() || MenuHelper::isPortugueseLanguage())
        return 5;
    return 3;
}

bool PrintHelpView::bubbleShown() const
{
    return m_contentView->isVisible();
}

void PrintHelpView::setBubbleShown(bool shown)
{
    m_contentView->setVisible(shown);
    // Hidden, the view takes the pointer only over its icon, so the controls
    // it lies over stay usable.
    setMask(shown ? QRegion(rect()) : QRegion(m_icon->geometry()));
}

bool PrintHelpView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_icon) {
        if (event->type() == QEvent::Enter)
            setBubbleShown(true);
        else if (event->type() == QEvent::Leave)
            setBubbleShown(false);
    }
    // Events are passed on, never consumed.
    return SLBaseView::eventFilter(watched, event);
}

void PrintHelpView::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    layoutBubble();
    // Keeps the current visibility and refits the mask to the new size.
    setBubbleShown(bubbleShown());
}

void PrintHelpView::layoutBubble()
{
    const QRect icon = m_icon->geometry();
    // The icon's right edge is 14, so the bubble starts at x 18; its top is the icon's centre, y
    // 8.
    const int left = icon.right() + 1 + 3;
    const int top = icon.center().y();
    // For a 200 by 80 view the bubble is 179 by 69; both sizes stay at 0 or more.
    m_contentView->setGeometry(left, top, std::max(0, width() - 3 - left), std::max(0, height() - 3 - top));
    const QFontMetricsF fm(m_helpLabel->font());
    // For example, a line spacing of 16 with 3 lines gives 48.
    const int maxHeight = int(std::ceil(fm.lineSpacing() * helpMaxLines()));
    const int w = std::max(0, m_contentView->width() - 15);
    // Insets the label 7 px on the left and 8 px on the right, so a 179-wide bubble gives it 164.
    // Its height is the line limit or the bubble's height less 3, whichever is smaller.
    m_helpLabel->setGeometry(7, 3, w, std::min(maxHeight, std::max(0, m_contentView->height() - 3)));
}
