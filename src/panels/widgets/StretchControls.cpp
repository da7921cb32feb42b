/*
 * Builds the text panel's spacing and stretch rows. The base class paints a 15-px icon at x 9 and,
 * on show, asks the subclass to build its one control. The margin row holds a stepper field from 0
 * to 200 and passes edits to its edit block; the stretch row holds a switch and passes clicks to
 * its check block. Each control is built once, and setCounter or setIsOn build it early when the
 * row has not been shown yet.
 */
#include "panels/widgets/StretchControls.h"

#include "panels/widgets/ActionTextView.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"
#include "ui/WdSwitch.h"

#include <QPainter>
#include <QPointer>

StretchRowView::StretchRowView(int type, QWidget *parent)
    : QWidget(parent)
    , m_type(type)
{
}

void StretchRowView::showEvent(QShowEvent *event)
{
    // The control is built before the base showEvent runs, so it exists when the row appears;
    // later shows return early in setUpView.
    setUpView();
    QWidget::showEvent(event);
}

void StretchRowView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The icon is centred vertically: a height of 30 gives y 7.5.
    UiImage::draw(p, QRectF(9, height() / 2.0 - 7.5, 15, 15), iconName());
}

StretchMarginView::StretchMarginView(int type, QWidget *parent)
    : StretchRowView(type, parent)
{
    setObjectName(type == 0 ? QStringLiteral("charSpaceView") : QStringLiteral("lineSpaceView"));
}

void StretchMarginView::setUpView()
{
    // This guard keeps the field single, since both showEvent and setCounter call this method.
    if (m_rowHeightView)
        return;
    m_rowHeightView = new ActionTextView(this);
    m_rowHeightView->setIsStretchMargin(true);
    m_rowHeightView->setMinValue(0);
    m_rowHeightView->setMaxValue(200);
    // Beside the icon, as wide as its box.
    m_rowHeightView->setGeometry(9 + 15 + 3, (std::max(height(), 24) - 24) / 2, 66, 24);
    // After the field lays out its parts, it is shrunk to end at the input box's right edge. The
    // earlier max(height(), 24) keeps y at 0 rather than negative while the row is still shorter
    // than 24.
    m_rowHeightView->layoutActionSubViewInStretchMargin();
    m_rowHeightView->resize(m_rowHeightView->inputBGView()->geometry().right() + 1, 24);
    // The stored counter is applied, so a value pushed in before the build is the one shown.
    m_rowHeightView->setDefaultCounter(m_counter);
    QPointer<StretchMarginView> self(this);
    // The QPointer lets each block check that the row still exists before it calls the edit block;
    // float values are widened to double.
    m_rowHeightView->setDidChangeCounterCallBack([self](float v) {
        if (self && self->m_editCallBack)
            self->m_editCallBack(double(v));
    });
    m_rowHeightView->setDidChanegContentCallBack([self](double v) {
        if (self && self->m_editCallBack)
            self->m_editCallBack(v);
    });
    m_rowHeightView->show();
}

void StretchMarginView::setCounter(double value)
{
    m_counter = value;
    setUpView();
    m_rowHeightView->setDefaultCounter(value);
}

QString StretchMarginView::iconName() const
{
    return m_type == 0 ? QStringLiteral("字符间距") : QStringLiteral("行间距");
}

StretchTextMenuView::StretchTextMenuView(int type, QWidget *parent)
    : StretchRowView(type, parent)
{
    setObjectName(type == 0 ? QStringLiteral("stretchWidthView") : QStringLiteral("stretchHeightView"));
}

void StretchTextMenuView::setUpView()
{
    if (m_switch)
        return;
    m_switch = new WdSwitch(this);
    m_switch->setTintColor(Theme::Primary.color());
    // The switch sits at x 58 (9 + 15 + 34), is 36 × 21, and is centred vertically with the same
    // clamp as the stepper.
    m_switch->setGeometry(9 + 15 + 34, (std::max(height(), 24) - 21) / 2, 36, 21);
    m_switch->setChecked(m_isOn);
    // Qt does not emit clicked from setChecked, so setIsOn never reaches the check block; only a
    // user click does.
    connect(m_switch, &QAbstractButton::clicked, this, [this] {
        if (m_checkCallBack)
            m_checkCallBack(m_switch->checked());
    });
    m_switch->show();
}

void StretchTextMenuView::setIsOn(bool on)
{
    m_isOn = on;
    // The switch is built first, so m_switch is non-null before setChecked.
    setUpView();
    m_switch->setChecked(on);
}

QString StretchTextMenuView::iconName() const
{
    return m_type == 0 ? QStringLiteral("字符宽") : QStringLiteral("字符高");
}
