/*
 * A panel row for a time element's custom format: a switch expands a text box where the user types
 * a pattern. Typing is debounced and then checked with DateFormatLists. A usable or empty pattern
 * goes to contentChangeCllBack, while an unusable one shows a hint instead.
 * setupObjPropertyWithEditLabel fills the switch and text from the selected element, and m_filling
 * keeps that fill from being sent back as typing. Each host callback is checked for emptiness
 * before it is called.
 */
#include "panels/widgets/CustomTimeFormatCell.h"

#include "context/MenuHelper.h"
#include "elements/WdTime.h"
#include "label/WdLabel.h"
#include "panels/widgets/DateFormatLists.h"
#include "ui/Theme.h"
#include "ui/TypedBoxes.h"
#include "ui/WdSwitch.h"
#include "util/DzLanguage.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>

CustomTimeTextView::CustomTimeTextView(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    QFont f = font();
    f.setPointSizeF(12);
    setFont(f);
    setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; color: %2; border-radius: 3px; }")
                      .arg(Theme::Control.name(), Theme::Text.name()));
    setViewportMargins(3, 3, 0, 0);
    setTabChangesFocus(true);
    setAccessibleName(placeholder());
}

const QString &CustomTimeTextView::placeholder()
{
    static const QString text = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    return text;
}

bool CustomTimeTextView::showsPlaceholder() const
{
    // The pattern placeholder shows only while the box is empty and unfocused, so focus changes
    // must repaint the viewport.
    return document()->isEmpty() && !hasFocus();
}

bool CustomTimeTextView::event(QEvent *event)
{
    // The UserInput object lives until the base class has handled the event; viewport events are
    // wrapped the same way.
    const TypedBoxes::UserInput input(this, event);
    return QPlainTextEdit::event(event);
}

bool CustomTimeTextView::viewportEvent(QEvent *event)
{
    const TypedBoxes::UserInput input(this, event);
    return QPlainTextEdit::viewportEvent(event);
}

void CustomTimeTextView::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    if (!showsPlaceholder())
        return;
    QPainter p(viewport());
    p.setPen(Theme::Placeholder.color());
    p.setFont(font());
    // Painted after the base paint so it lies over the empty viewport, inset by 4 and 1.
    p.drawText(QRectF(viewport()->rect()).adjusted(4, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, placeholder());
}

void CustomTimeTextView::focusInEvent(QFocusEvent *event)
{
    // Repaint so the placeholder appears or disappears as focus changes.
    viewport()->update();
    QPlainTextEdit::focusInEvent(event);
}

void CustomTimeTextView::focusOutEvent(QFocusEvent *event)
{
    viewport()->update();
    QPlainTextEdit::focusOutEvent(event);
}

void CustomTimeTextView::mousePressEvent(QMouseEvent *event)
{
    QPlainTextEdit::mousePressEvent(event);
    // A press or the pointer entering sets the shared property-text flag. Leaving clears it, even
    // while this box keeps focus.
    MenuHelper::shared().setIsPropertyTextViewEnable(true);
}

void CustomTimeTextView::enterEvent(QEnterEvent *event)
{
    QPlainTextEdit::enterEvent(event);
    MenuHelper::shared().setIsPropertyTextViewEnable(true);
}

void CustomTimeTextView::leaveEvent(QEvent *event)
{
    QPlainTextEdit::leaveEvent(event);
    MenuHelper::shared().setIsPropertyTextViewEnable(false);
}

CustomTimeFormatCell::CustomTimeFormatCell(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("CustomTimeFormatCell"));
    layer().background = Theme::Panel.color();
    m_switch = new WdSwitch(this);
    m_switch->setGeometry(12, 12, 36, 21);
    m_switch->setTintColor(Theme::Primary.color());
    m_switch->setDisabledBorderColor(Theme::SwitchOff.color());
    m_titleLabel = new QLabel(DzLanguage::stringForKey(QStringLiteral("自定义日期时间格式")), this);
    QFont f = m_titleLabel->font();
    f.setPointSizeF(10.5);
    m_titleLabel->setFont(f);
    m_titleLabel->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(Theme::Text.name()));
    // Centred on the switch; a title longer than the line wraps beside it.
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setGeometry(12 + 36 + 6, 4, 172, 37);
    m_switch->setAccessibleName(m_titleLabel->text());
    m_textView = new CustomTimeTextView(this);
    m_textView->setGeometry(12, 12 + 21 + 12, 210, 69);
    m_hint = new QLabel(DzLanguage::stringForKey(QStringLiteral("无法识别此日期时间格式")), this);
    QFont hf = m_hint->font();
    hf.setPointSizeF(9);
    m_hint->setFont(hf);
    m_hint->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(Theme::Alert.name()));
    m_hint->setGeometry(12, 12 + 21 + 12 + 69 + 2, 210, 14);
    m_hint->hide();
    m_sendTimer = new QTimer(this);
    m_sendTimer->setSingleShot(true);
    // Single-shot and restarted on each change, so only the text left after 500 ms without typing
    // is sent.
    m_sendTimer->setInterval(500);
    connect(m_sendTimer, &QTimer::timeout, this, [this] { send(); });
    connect(m_switch, &QAbstractButton::clicked, this, [this] {
        // The switch state drives expansion, and the host is told 1 for expanded and 0 for
        // collapsed.
        setIsExpand(m_switch->checked());
        if (expandCllBack)
            expandCllBack(m_isExpand ? 1 : 0);
    });
    connect(m_textView, &QPlainTextEdit::textChanged, this, [this] { textChanged(); });
    setIsExpand(false);
    resize(234, rowHeight());
}

void CustomTimeFormatCell::setIsExpand(bool expand)
{
    m_isExpand = expand;
    m_textView->setVisible(expand);
    // Collapsing also hides the hint, so the hint never shows without its text box.
    if (!expand)
        m_hint->hide();
    resize(width(), rowHeight());
}

void CustomTimeFormatCell::textChanged()
{
    // A fill from the element is no typing.
    if (m_filling)
        return;
    // Only the latest text is kept; earlier pending text is overwritten before the timer fires.
    m_pending = m_textView->toPlainText();
    m_sendTimer->start();
}

void CustomTimeFormatCell::send()
{
    // An empty pattern hands the element back its own forms.
    const bool usable = m_pending.isEmpty() || DateFormatLists::isUsablePattern(m_pending);
    // The hint shows only while expanded, and an unusable pattern produces no callback.
    m_hint->setVisible(!usable && m_isExpand);
    if (usable && contentChangeCllBack)
        contentChangeCllBack(m_pending);
}

void CustomTimeFormatCell::setupObjPropertyWithEditLabel(WdLabel *label)
{
    if (!label || label->selectedChildren().isEmpty())
        return;
    const auto *t = qobject_cast<const WdTime *>(label->selectedChildren().last().get());
    // Only a time element, and only the last selected one, is read; anything else leaves the cell
    // unchanged.
    if (!t)
        return;
    m_switch->setChecked(t->displayCustomTimeFormat());
    setIsExpand(m_switch->checked());
    // The host is asked to re-measure because expanding changes the row height.
    if (reloadHeightCllBack)
        reloadHeightCllBack(0);
    // Set around the fill so that any textChanged raised during it is ignored and nothing is sent
    // back.
    m_filling = true;
    // A stored format fills the box. With no stored format, custom display on clears the box and
    // custom display off leaves the old text.
    if (t->custtomFormat())
        TypedBoxes::fill(m_textView, *t->custtomFormat());
    else if (t->displayCustomTimeFormat())
        TypedBoxes::fill(m_textView, QString());
    m_filling = false;
    // The filled pattern is the element's own, so any hint left from earlier typing is cleared.
    m_hint->hide();
}
