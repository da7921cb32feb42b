/*
 * Draws one tab of the strip and turns input into the strip's callbacks. A tab is as wide as its
 * title in a 10.5-point font plus fixed padding. Selection state chooses the tab colour, the cover
 * colour and which cover corners are rounded, so the neighbours seem to curve into the selected
 * tab. A press reports a click. A double click on a non-home tab opens an inline rename that
 * Return or a click elsewhere ends. Dragging past the platform distance moves a snapshot of the
 * tab along the bar while the bar reorders the tabs under it.
 */
#include "app/widgets/KVTabItemView.h"

#include "util/DzLanguage.h"
#include "app/widgets/KVTabBarView.h"
#include "ui/ClickCatcher.h"
#include "ui/HighLightImageButton.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"
#include "ui/ViewExt.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
// The font of a tab's title: tabs are as wide as their titles in it.
QFont titleFont()
{
    QFont f = QApplication::font();
    // Fixed at 10.5 pt, so measured widths and the title field's font agree.
    f.setPointSizeF(10.5);
    return f;
}

double measured(const QString &text)
{
    return QFontMetricsF(titleFont()).horizontalAdvance(text);
}

// Draws clockwise from the top-left, rounding only the corners set in the mask. With
// TopLeft|TopRight and radius 4.5, just the two top corners get arcs.
QPainterPath coverPath(const QRectF &r, int corners, qreal radius)
{
    QPainterPath path;
    auto rad = [&](int c) { return (corners & c) ? radius : 0.0; };
    const qreal tl = rad(KVTabItemView::TopLeft), tr = rad(KVTabItemView::TopRight);
    const qreal br = rad(KVTabItemView::BottomRight), bl = rad(KVTabItemView::BottomLeft);
    path.moveTo(r.left() + tl, r.top());
    path.lineTo(r.right() - tr, r.top());
    if (tr > 0)
        path.arcTo(QRectF(r.right() - 2 * tr, r.top(), 2 * tr, 2 * tr), 90, -90);
    path.lineTo(r.right(), r.bottom() - br);
    if (br > 0)
        path.arcTo(QRectF(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(r.left() + bl, r.bottom());
    if (bl > 0)
        path.arcTo(QRectF(r.left(), r.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(r.left(), r.top() + tl);
    if (tl > 0)
        path.arcTo(QRectF(r.left(), r.top(), 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
    return path;
}
} // namespace

// Tabs are parented to the bar's container, not to the bar itself. A null bar leaves the tab
// without a parent.
KVTabItemView::KVTabItemView(const QString &title, KVTabBarView *bar)
    : SLBaseView(bar ? bar->tabContainerView() : nullptr)
    , m_title(title)
    , m_bar(bar)
{
    setObjectName(isHome() ? QStringLiteral("homeTab") : QStringLiteral("tab_") + title);
    m_tabColor = Theme::Control;
    m_coverColor = Theme::Panel;
    m_titleField = TextField::createTextFiled(this);
    m_titleField->setObjectName(QStringLiteral("titleField"));
    m_titleField->setFont(titleFont());
    m_shownTitle = title;
    m_titleField->setText(title);
    // The title ignores the mouse, so presses reach the tab for clicks and drags.
    m_titleField->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!isHome()) {
        m_separator = new QWidget(this);
        m_separator->setObjectName(QStringLiteral("separator"));
        m_separator->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_separator->setStyleSheet(QStringLiteral("background: %1;").arg(Theme::Frame.name()));
        m_closeBtn = new HighLightImageButton(this);
        m_closeBtn->setObjectName(QStringLiteral("closeButton"));
        m_closeBtn->setImageName(QStringLiteral("关闭标签"));
        m_closeBtn->setFocusPolicy(Qt::NoFocus);
        connect(m_closeBtn, &SLImageView::clicked, this, [this] {
            // Reports m_index at click time, so renumbering after closes or drags is picked up.
            if (m_close)
                m_close(m_index);
        });
    }
    m_itemWidth = tabWidth(title);
    setFixedSize(int(std::ceil(m_itemWidth)), 30);
}

double KVTabItemView::homeTitleWidth()
{
    return measured(DzLanguage::stringForKey(QStringLiteral("首页"))) + 33;
}

bool KVTabItemView::isHomeTitle(const QString &title)
{
    return title == DzLanguage::stringForKey(QStringLiteral("首页"));
}

double KVTabItemView::tabWidth(const QString &title)
{
    // A title measuring 50 gives a 119-wide tab. The home title adds 33 instead of 69.
    return isHomeTitle(title) ? homeTitleWidth() : measured(title) + 69;
}

QString KVTabItemView::shownTitle() const
{
    return m_shownTitle;
}

void KVTabItemView::changeTitle(const QString &text)
{
    // Only the shown title changes; m_title is left as it was.
    m_shownTitle = text;
    // The tab takes the width of the title it shows now.
    if (m_bar)
        m_bar->layoutSubViews();
    layoutSubViews();
}

bool KVTabItemView::separatorShown() const
{
    return m_separator && !m_separator->isHidden();
}

void KVTabItemView::setIsSelected(bool selected)
{
    m_isSelected = selected;
    if (m_closeBtn)
        m_closeBtn->setIsSelected(selected);
    // The plain case keeps the previous corners, which do not show because cover and tab share a
    // colour. The tab right of the selection hides its separator, as the selected tab does.
    if (selected) {
        m_tabColor = Theme::Panel;
        m_coverColor = Theme::Control;
        m_coverCorners = TopLeft | TopRight;
        if (m_separator)
            m_separator->hide();
    } else if (m_isSelectedLeft) {
        m_tabColor = Theme::Control;
        m_coverColor = Theme::Panel;
        m_coverCorners = BottomRight;
        if (m_separator)
            m_separator->show();
    } else if (m_isSelectedRight) {
        m_tabColor = Theme::Control;
        m_coverColor = Theme::Panel;
        m_coverCorners = BottomLeft;
        if (m_separator)
            m_separator->hide();
    } else {
        m_tabColor = Theme::Panel;
        m_coverColor = Theme::Panel;
        if (m_separator)
            m_separator->show();
    }
    update();
}

void KVTabItemView::layoutSubViews()
{
    const int w = int(std::ceil(m_itemWidth));
    if (m_separator)
        m_separator->setGeometry(0, 6, 1, 18);
    const int iconLeft = 9;
    // The title starts at 24, after the 9 px inset, the 12 px icon and a 3 px gap. Non-home tabs
    // keep 24 px on the right for the close button.
    const int titleLeft = iconLeft + 12 + 3;
    const int titleRight = isHome() ? w : w - 12 - 12;
    m_titleField->setGeometry(titleLeft, 0, std::max(0, titleRight - titleLeft), 30);
    m_titleField->setTextFormat(Qt::PlainText);
    // The title shows cut at its end within the tab, and whole in the tab's tip.
    const QString shown = m_titleField->fontMetrics().elidedText(m_shownTitle, Qt::ElideRight, m_titleField->width());
    m_titleField->setText(shown);
    // The tooltip shows only when the text was cut.
    setToolTip(shown == m_shownTitle ? QString() : m_shownTitle);
    if (m_closeBtn)
        m_closeBtn->setGeometry(w - 9 - 12, 9, 12, 12);
    if (m_renameField)
        m_renameField->setGeometry(titleLeft, 6, std::max(10, w - 27 - titleLeft), 18);
    update();
}

void KVTabItemView::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    layoutSubViews();
}

void KVTabItemView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_isDragging) {
        // The picture following the pointer stands in for the tab.
        p.fillRect(rect(), Theme::Panel.color());
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    // The tab colour is filled first and the cover path painted over it, so rounded corners show
    // the tab colour underneath.
    p.fillRect(rect(), m_tabColor);
    const QRectF cover(0, 0, width() + 1, 30);
    p.fillPath(coverPath(cover, m_coverCorners, 4.5), m_coverColor);
    UiImage::draw(p, QRectF(9, 9, 12, 12), isHome() ? QStringLiteral("主页") : QStringLiteral("标签"));
}

void KVTabItemView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    // The press point is kept so mouseMoveEvent can measure the drag distance.
    m_pressPos = event->position().toPoint();
    if (m_click)
        m_click(m_index);
}

void KVTabItemView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_click)
        m_click(m_index);
    // The double click selects first. The rename then opens only on a non-home tab and with the
    // left button.
    if (!isHome() && event->button() == Qt::LeftButton)
        startRename();
}

void KVTabItemView::startRename()
{
    // A double click during a rename does nothing.
    if (m_renameField)
        return;
    m_renameField = new QLineEdit(this);
    m_renameField->setObjectName(QStringLiteral("renameField"));
    QFont f = m_renameField->font();
    f.setPointSizeF(10.5);
    m_renameField->setFont(f);
    m_renameField->setText(m_shownTitle);
    m_renameField->installEventFilter(this);
    m_titleField->hide();
    QWidget *content = window();
    // A click catcher over the window below the bar ends the rename. It is parented to the
    // top-level window so it covers the content, not the strip.
    m_disMissBtn = new ClickCatcher(content, [this] { dismiss(); });
    m_disMissBtn->setObjectName(QStringLiteral("renameDismiss"));
    const QPoint barBottom = m_bar ? m_bar->mapTo(content, QPoint(0, m_bar->height())) : QPoint(0, 30);
    m_disMissBtn->setGeometry(0, barBottom.y(), content->width(), content->height() - barBottom.y());
    m_disMissBtn->show();
    m_disMissBtn->raise();
    layoutSubViews();
    m_renameField->show();
    m_renameField->setFocus();
    m_renameField->selectAll();
}

void KVTabItemView::dismiss()
{
    if (!m_renameField)
        return;
    // The typed text is applied as it is; an empty field gives an empty shown title.
    const QString typed = m_renameField->text();
    m_renameField->deleteLater();
    m_renameField = nullptr;
    m_titleField->show();
    changeTitle(typed);
    if (m_disMissBtn)
        m_disMissBtn->deleteLater();
    m_disMissBtn = nullptr;
    // The strip is told after the tab has updated itself, with its current index.
    if (m_changeName)
        m_changeName(m_index, typed);
}

bool KVTabItemView::eventFilter(QObject *watched, QEvent *event)
{
    // From the keyboard, Return ends a rename as a click elsewhere does.
    if (watched == m_renameField && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            dismiss();
            return true;
        }
    }
    return SLBaseView::eventFilter(watched, event);
}

void KVTabItemView::mouseMoveEvent(QMouseEvent *event)
{
    // Only a pressed, non-home tab inside a bar, and not in a rename, can drag.
    if (!m_pressed || isHome() || !m_bar || m_renameField)
        return;
    const QPoint inBar = m_bar->mapFromGlobal(event->globalPosition()).toPoint();
    if (!m_isDragging) {
        // Dragging starts only after the pointer has moved the platform's start distance
        // (Manhattan length) from the press point.
        if ((event->position().toPoint() - m_pressPos).manhattanLength() < QApplication::startDragDistance())
            return;
        m_isDragging = true;
        // The offset between pointer and tab edge in bar coordinates keeps the snapshot at the
        // point where it was grabbed.
        m_dragOffset = x() - inBar.x();
        if (m_closeBtn)
            m_closeBtn->hide();
        m_draggingView = new QLabel(m_bar);
        m_draggingView->setObjectName(QStringLiteral("draggingView"));
        // The snapshot is taken after the close button hides but before the title does, so it
        // shows the title without the button.
        m_draggingView->setPixmap(grab());
        m_draggingView->setGeometry(geometry());
        m_draggingView->show();
        m_draggingView->raise();
        m_titleField->hide();
        if (m_separator)
            m_separator->hide();
        update();
    }
    // The picture is kept inside the bar: left edge at least 0, right edge at most the bar width.
    double nx = std::max(0.0, m_dragOffset + inBar.x());
    nx = std::min(nx, double(m_bar->width() - width()));
    m_draggingView->move(int(nx), 0);
    // Each move lets the bar reorder the tabs under the picture.
    m_bar->handleDraggingTab(m_draggingView->geometry(), this);
}

void KVTabItemView::mouseReleaseEvent(QMouseEvent *)
{
    m_pressed = false;
    if (m_isDragging)
        endDrag();
}

void KVTabItemView::endDrag()
{
    m_isDragging = false;
    m_dragOffset = 0;
    if (m_closeBtn)
        m_closeBtn->show();
    m_titleField->show();
    // Applying the selection again brings back the separator where that look shows one.
    setIsSelected(m_isSelected);
    if (m_draggingView)
        m_draggingView->deleteLater();
    m_draggingView = nullptr;
}
