/*
 * Gives the drop-down boxes their closed look and input handling. The background and border come
 * from the layer, and the paint handler adds the arrow and a focus ring. Presses and keys are
 * routed to two pure virtual methods: every press calls `downbtn`, while a key goes through
 * `dropDownKey`, which picks `downbtn` or `clickTouchBtn` from the open state. Subclasses report
 * that state back through `setOpenArrow`.
 */
#include "panels/widgets/DropDownField.h"

#include "ui/Theme.h"
#include "ui/UiImage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

DropDownField::DropDownField(const QString &title, QWidget *parent)
    : SLBaseView(parent)
{
    // Hover events drive the background swap; strong focus lets keys reach the field and shows the
    // ring.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    layer().background = Theme::Control.color();
    layer().borderColor = Theme::Frame;
    layer().borderWidth = 0.75;
    layer().cornerRadius = 3;
    m_titlelabel = new QLabel(title, this);
    m_titlelabel->setObjectName(QStringLiteral("titlelabel"));
    QFont f = m_titlelabel->font();
    f.setPointSizeF(10.5);
    m_titlelabel->setFont(f);
    m_titlelabel->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(Theme::Text.name()));
    // Presses pass through the label to the field.
    m_titlelabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(210, 24);
}

void DropDownField::setDefaulttitle(const QString &title)
{
    // Only a null string is ignored; an empty string still clears the shown text.
    if (title.isNull())
        return;
    m_titlelabel->setText(title);
    setAccessibleName(title);
}

QString DropDownField::titleText() const
{
    return m_titlelabel->text();
}

void DropDownField::setOpenArrow(bool open)
{
    m_open = open;
    update();
}

void DropDownField::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    // The label is at least 15 high and vertically centred, for example at y = 4 in a 24-high box.
    // It keeps 6 points on the left and 21 on the right for the arrow.
    const int h = std::max(15, m_titlelabel->fontMetrics().height());
    m_titlelabel->setGeometry(6, (height() - h) / 2, std::max(0, width() - 21 - 6), h);
}

void DropDownField::paintEvent(QPaintEvent *event)
{
    SLBaseView::paintEvent(event);
    QPainter p(this);
    // A 6 × 4.5 arrow, 21 points from the right edge and vertically centred, drawn from one of two
    // named images chosen by the open state.
    UiImage::draw(p, QRectF(width() - 21, (height() - 4.5) / 2, 6, 4.5),
                  m_open ? QStringLiteral("上三角") : QStringLiteral("下三角"));
    if (hasFocus()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Theme::focusMark(), 1));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
}

void DropDownField::mousePressEvent(QMouseEvent *event)
{
    SLBaseView::mousePressEvent(event);
    // The press is accepted so it stops here. It calls `downbtn` even when the box is already
    // open.
    event->accept();
    downbtn();
}

void DropDownField::keyPressEvent(QKeyEvent *event)
{
    // Any key the table lets pass falls through to the base class.
    switch (dropDownKey(event->key(), m_open)) {
    case DropDownKey::Open:
        downbtn();
        return;
    case DropDownKey::Close:
        clickTouchBtn();
        return;
    case DropDownKey::Pass:
        break;
    }
    SLBaseView::keyPressEvent(event);
}

void DropDownField::enterEvent(QEnterEvent *event)
{
    SLBaseView::enterEvent(event);
    // The background turns to the tool-bar colour under the pointer and back to the control colour
    // on leave.
    setLayerBackground(Theme::ToolBar.color());
}

void DropDownField::leaveEvent(QEvent *event)
{
    SLBaseView::leaveEvent(event);
    setLayerBackground(Theme::Control.color());
}

DropDownKey dropDownKey(int key, bool isOpen)
{
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        // Down while open passes on, and Escape while closed passes on.
        return isOpen ? DropDownKey::Pass : DropDownKey::Open;
    case Qt::Key_Escape:
        return isOpen ? DropDownKey::Close : DropDownKey::Pass;
    default:
        return DropDownKey::Pass;
    }
}
