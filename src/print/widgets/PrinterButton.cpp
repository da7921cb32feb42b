/*
 * The print dialog's Print button, a rounded view with a centred title label that lets mouse
 * events through to it. A left-button press or a Space key press runs the stored action, and only
 * while the button's own m_enabled flag is set. The press shrinks the title to 9 points and the
 * release puts it back to 12. Hover colours come from enterEvent and leaveEvent through
 * pointerMoved. paintEvent applies the colour again on each draw, so a re-enabled button goes back
 * to its normal face.
 */
#include "print/widgets/PrinterButton.h"

#include "util/DzLanguage.h"
#include "ui/Theme.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

PrinterButton::PrinterButton(std::function<void()> action, QWidget *parent)
    : SLBaseView(parent), m_action(std::move(action))
{
    setObjectName(QStringLiteral("printBtn"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    layer().cornerRadius = 12;
    setLayerBackground(Theme::Primary.color());
    m_titleLabel = new QLabel(DzLanguage::stringForKey(QStringLiteral("打印")), this);
    m_titleLabel->setObjectName(QStringLiteral("title"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    // The label covers the whole button, so without this, presses would land on the label instead
    // of in mousePressEvent.
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_titleLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Theme::Text.name()));
    setTitleSize(12);
}

// Sets only this class's flag and leaves QWidget's enabled state alone, so a disabled button still
// gets events. A call made through a QWidget pointer reaches QWidget::setEnabled instead, because
// that method is not virtual.
void PrinterButton::setEnabled(bool enabled)
{
    m_enabled = enabled;
    m_titleLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                                    .arg(enabled ? Theme::Text.name() : Theme::DisabledInk.name()));
    if (!enabled) {
        setLayerBackground(Theme::DisabledFace.color());
        update();
    }
}

void PrinterButton::pointerMoved(bool inside)
{
    if (!m_enabled)
        return;
    setLayerBackground(inside ? Theme::PrimaryHover.color() : Theme::Primary.color());
    update();
}

void PrinterButton::paintEvent(QPaintEvent *event)
{
    // Each drawing matches the pointer as it is now, as if it had just moved.
    if (m_enabled) {
        // When disabled, this is skipped, so the gray face set by setEnabled stays.
        layer().background =
            Hover::pointerInside(this) ? Theme::PrimaryHover.color() : Theme::Primary.color();
    }
    SLBaseView::paintEvent(event);
}

void PrinterButton::enterEvent(QEnterEvent *event)
{
    SLBaseView::enterEvent(event);
    pointerMoved(true);
}

void PrinterButton::leaveEvent(QEvent *event)
{
    SLBaseView::leaveEvent(event);
    pointerMoved(false);
}

void PrinterButton::mousePressEvent(QMouseEvent *event)
{
    // The press is accepted even when nothing runs, so it never travels on to the parent dialog,
    // whose own press handler treats a click as a background click.
    event->accept();
    if (!m_enabled || event->button() != Qt::LeftButton)
        return;
    // The smaller title is the visible pressed state; mouseReleaseEvent restores it.
    setTitleSize(9);
    if (m_action)
        m_action();
}

void PrinterButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // Restores 12 points even when the press was ignored, which is harmless because the size is
    // unchanged then.
    setTitleSize(12);
}

void PrinterButton::keyPressEvent(QKeyEvent *event)
{
    // Space presses a focused button; Return is the dialog's own key.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        if (m_enabled && m_action)
            m_action();
        return;
    }
    SLBaseView::keyPressEvent(event);
}

void PrinterButton::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    // The label fills the button, so its centred alignment centres the title at any size.
    m_titleLabel->setGeometry(rect());
}

void PrinterButton::setTitleSize(double points)
{
    QFont f = m_titleLabel->font();
    f.setPointSizeF(points);
    m_titleLabel->setFont(f);
}
