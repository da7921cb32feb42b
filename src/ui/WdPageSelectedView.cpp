/*
 * Builds the page navigator from two ImageButton arrows, a plate, a TouchTextFiled showing
 * current/max and a hidden SLTextField for typing a page. The owner sets the numbers with
 * reloadViewWithCurrentIndex and gets arrow clicks and jumps through stored callbacks. A double
 * click on the text puts the field over it, and Return, focus loss or Escape close the field
 * through doneAction. layoutParts recentres everything on every reload and resize.
 */
#include "ui/WdPageSelectedView.h"

#include "util/DzLanguage.h"
#include "ui/TouchTextFiled.h"
#include "platform/NumberText.h"
#include "ui/ImageButton.h"
#include "ui/SLTextField.h"
#include "ui/Theme.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QKeyEvent>

namespace {
constexpr double kPageSelectedArrow = 15;
constexpr double kPlateW = 90, kPlateH = 28.5;
constexpr double kFieldW = 49.5, kFieldH = 21;

QFont textFont()
{
    QFont f;
    f.setPixelSize(12);
    return f;
}

// The page text fades instead of hiding, so it keeps its place and size.
void setAlpha(QWidget *w, qreal alpha)
{
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(w->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(w);
        w->setGraphicsEffect(effect);
    }
    effect->setOpacity(alpha);
    // At full opacity the effect is switched off, so the text draws normally.
    effect->setEnabled(alpha < 1.0);
}

} // namespace

WdPageSelectedView::WdPageSelectedView(QWidget *parent)
    : SLBaseView(parent)
    , m_preImageV(new ImageButton(this))
    , m_nextImageV(new ImageButton(this))
    , m_plate(new SLBaseView(this))
    , m_pageCountLabel(new TouchTextFiled(this))
    , m_inputCountTextV(new SLTextField(this))
{
    setObjectName(QStringLiteral("pageSelectedView"));
    m_preImageV->setObjectName(QStringLiteral("preImageV"));
    m_preImageV->setImageName(QStringLiteral("左箭头-白-20"));
    m_preImageV->setToolTip(DzLanguage::stringForKey(QStringLiteral("上一页")));
    m_nextImageV->setObjectName(QStringLiteral("nextImageV"));
    m_nextImageV->setImageName(QStringLiteral("右箭头-白-20"));
    m_nextImageV->setToolTip(DzLanguage::stringForKey(QStringLiteral("下一页")));
    connect(m_preImageV, &ImageButton::clicked, this, &WdPageSelectedView::preAction);
    connect(m_nextImageV, &ImageButton::clicked, this, &WdPageSelectedView::nexteAction);

    m_plate->setObjectName(QStringLiteral("pagePlate"));
    m_plate->layer().background = Theme::Panel.color();
    // Presses on the plate go to the widget under it.
    m_plate->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_pageCountLabel->setObjectName(QStringLiteral("pageCountLabel"));
    m_pageCountLabel->setIsDobuleClick(true);
    m_pageCountLabel->setFont(textFont());
    m_pageCountLabel->setAlignment(Qt::AlignCenter);
    m_pageCountLabel->setStyleSheet(QStringLiteral("QLineEdit{background:transparent;border:none;color:%1;}")
                                        .arg(Theme::Text.name()));
    connect(m_pageCountLabel, &TouchTextFiled::clicked, this, &WdPageSelectedView::pageCountAction);

    m_inputCountTextV->setObjectName(QStringLiteral("inputCountTextV"));
    m_inputCountTextV->setFont(textFont());
    m_inputCountTextV->setAlignment(Qt::AlignCenter);
    // 11 characters are enough for any signed 32-bit number, sign included.
    m_inputCountTextV->setMaxLength(11);
    m_inputCountTextV->hide();
    // Filtered for Escape in eventFilter.
    m_inputCountTextV->installEventFilter(this);
    connect(m_inputCountTextV, &QLineEdit::editingFinished, this, &WdPageSelectedView::controlTextDidEndEditing);
    layoutParts();
}

bool WdPageSelectedView::isTyping() const
{
    return !m_inputCountTextV->isHidden();
}

void WdPageSelectedView::reloadViewWithCurrentIndex(quint64 current, quint64 maxPage)
{
    m_current = current;
    m_max = maxPage;
    m_pageCountLabel->setText(QStringLiteral("%1/%2").arg(current).arg(maxPage));
    m_inputCountTextV->setText(QString::number(current));
    // Example: current 1 of 5 greys the previous arrow; current 5 of 5 greys the next arrow.
    m_preImageV->setImageName(current < 2 ? QStringLiteral("左箭头-置灰") : QStringLiteral("左箭头-白-20"));
    m_nextImageV->setImageName(current < maxPage ? QStringLiteral("右箭头-白-20") : QStringLiteral("右箭头-置灰"));
    layoutParts();
}

void WdPageSelectedView::preAction()
{
    if (m_pre)
        m_pre();
}

void WdPageSelectedView::nexteAction()
{
    if (m_next)
        m_next();
}

void WdPageSelectedView::pageCountAction()
{
    // The label stays in place under the field, and selectAll below makes typing replace the
    // current number.
    setAlpha(m_pageCountLabel, 0.001);
    m_inputCountTextV->show();
    m_inputCountTextV->raise();
    m_inputCountTextV->setText(QString::number(m_current));
    m_inputCountTextV->selectAll();
    m_inputCountTextV->setFocus(Qt::OtherFocusReason);
}

void WdPageSelectedView::doneAction()
{
    const qint32 typed = String::intValue(m_inputCountTextV->text());
    // Hiding the focused field can end its editing again; controlTextDidEndEditing then finds
    // isTyping false and returns.
    m_inputCountTextV->hide();
    setAlpha(m_pageCountLabel, 1.0);
    // Compared as unsigned 64-bit numbers, so a negative number counts as past the end.
    if (m_max < quint64(qint64(typed))) {
        m_inputCountTextV->setText(QString::number(m_current));
        return;
    }
    if (typed < 1) {
        m_inputCountTextV->setText(QStringLiteral("1"));
        return;
    }
    if (quint64(typed) == m_current)
        return;
    if (m_pageChange)
        m_pageChange(typed);
}

void WdPageSelectedView::controlTextDidEndEditing()
{
    // Return (or the focus leaving) ends the typing, also on the current
    // number; a field already closed stays closed.
    if (!isTyping())
        return;
    doneAction();
    m_inputCountTextV->clearFocus();
}

bool WdPageSelectedView::eventFilter(QObject *watched, QEvent *event)
{
    // Escape leaves the field without a jump.
    if (watched == m_inputCountTextV && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && isTyping()) {
        // Resetting the text to the current page makes doneAction close the field without a jump,
        // and returning true keeps the key from reaching the field.
        m_inputCountTextV->setText(QString::number(m_current));
        doneAction();
        return true;
    }
    return SLBaseView::eventFilter(watched, event);
}

void WdPageSelectedView::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    layoutParts();
}

void WdPageSelectedView::layoutParts()
{
    const double w = width(), h = height();
    // Example for a 200×40 view: the arrows are 15 points square at x 12 and 173, y 12.5, and the
    // 90×28.5 plate sits at (55, 5.75), rounded by toRect.
    m_preImageV->setGeometry(QRectF(12, (h - kPageSelectedArrow) / 2, kPageSelectedArrow, kPageSelectedArrow).toRect());
    m_nextImageV->setGeometry(QRectF(w - 12 - kPageSelectedArrow, (h - kPageSelectedArrow) / 2, kPageSelectedArrow, kPageSelectedArrow).toRect());
    m_plate->setGeometry(QRectF((w - kPlateW) / 2, (h - kPlateH) / 2, kPlateW, kPlateH).toRect());
    // The text box is at least the plate width minus 8 (82 points) and grows with the text plus 8
    // points of margin.
    const QSize text(qMax(kPlateW - 8, double(m_pageCountLabel->fontMetrics().horizontalAdvance(m_pageCountLabel->text()) + 8)),
                     m_pageCountLabel->sizeHint().height());
    m_pageCountLabel->setGeometry(QRectF((w - text.width()) / 2, (h - text.height()) / 2, text.width(), text.height()).toRect());
    // The field sits 2 points below centre.
    m_inputCountTextV->setGeometry(QRectF((w - kFieldW) / 2, (h - kFieldH) / 2 + 2, kFieldW, kFieldH).toRect());
}
