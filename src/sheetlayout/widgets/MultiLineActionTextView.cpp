/*
 * Input row whose plus and minus arrows step m_counter by 1 and whose text box takes typed values,
 * in two modes: a count (1 … 20, digits only) or a length whose counter is kept in millimetres
 * while the text shows the current unit. A step goes through stepped(), which writes counterText()
 * into the box and passes the new counter to m_didChangeCounter. Typed text goes through
 * controlTextDidChange and calculatWH, which clamp it and hand the value, in the shown unit, to
 * the base class's content callback. resetTextString repairs empty or broken text, and
 * reloadStatusButton turns the plus arrow off at the count limit.
 */
#include "sheetlayout/widgets/MultiLineActionTextView.h"

#include "context/MenuHelper.h"
#include "panels/widgets/NumberFieldRules.h"
#include "ui/ArrowView.h"
#include "ui/SLTextField.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

namespace {
bool usesMm()
{
    // Read on every call, so a unit switch changes formatting, conversion and maxima at once.
    return MenuHelper::shared().isMmUnit();
}

// The typed number; anything not a finite positive number counts as 0.
double positiveValue(const QString &text)
{
    const double v = NumberFieldRules::textValue(text);
    return std::isfinite(v) && v > 0 ? v : 0;
}
} // namespace

MultiLineActionTextView::MultiLineActionTextView(QWidget *parent)
    : InputTextView(parent)
    , m_addBtn(new ArrowView(inputBGView()))
    , m_subBtn(new ArrowView(inputBGView()))
    , m_stepperView(new SLBaseView(inputBGView()))
    , m_lineView(new SLBaseView(m_stepperView))
{
    setObjectName(QStringLiteral("MultiLineActionTextView"));
    m_addBtn->setObjectName(QStringLiteral("addBtn"));
    m_addBtn->setIsMultiLine(true);
    m_addBtn->setEnableHorver(true);
    m_addBtn->setImageName(QStringLiteral("layoutAdd"));
    m_subBtn->setObjectName(QStringLiteral("subBtn"));
    m_subBtn->setIsMultiLine(true);
    m_subBtn->setEnableHorver(true);
    m_subBtn->setImageName(QStringLiteral("layoutSub"));
    connect(m_addBtn, &ArrowView::clicked, this, &MultiLineActionTextView::addAction);
    connect(m_subBtn, &ArrowView::clicked, this, &MultiLineActionTextView::subAction);
    m_stepperView->setObjectName(QStringLiteral("stepperView"));
    m_stepperView->layer().borderColor = Theme::Frame;
    m_stepperView->layer().borderWidth = 1;
    m_stepperView->layer().cornerRadius = 3.75;
    m_stepperView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lineView->layer().background = Theme::Frame.color();
    // The stepper frame sits below the arrows and lets mouse events through, so clicks on its area
    // reach the arrow buttons.
    m_stepperView->lower();
    // A new row shows 0 in the current unit until the owner fills it.
    setFieldText(NumberFieldRules::lengthText(0, usesMm()));
    layoutActionSubView();
}

void MultiLineActionTextView::setIsRowColumCount(bool v)
{
    m_isRowColumCount = v;
    if (v) {
        mmLabel0()->hide();
        // A count never goes below 1, so the counter starts there.
        m_counter = 1;
    }
    layoutActionSubView();
}

void MultiLineActionTextView::setEnable(bool v)
{
    m_enable = v;
    inputTextFiled()->setEnabled(v);
    m_subBtn->setEnabled(v);
    m_addBtn->setEnabled(v);
}

double MultiLineActionTextView::maxMM() const
{
    // maxValue() is in the shown unit; in inch mode it is converted so it can be compared with the
    // millimetre counter.
    return usesMm() ? maxValue() : MenuHelper::MMFromInches(maxValue());
}

QString MultiLineActionTextView::counterText() const
{
    if (m_isRowColumCount)
        return QString::asprintf("%.0f", double(m_counter));
    // The counter is always millimetres; in inch mode it is converted only for display.
    const double shown = usesMm() ? double(m_counter) : MenuHelper::InchesFromMM(m_counter);
    return NumberFieldRules::lengthText(shown, usesMm());
}

void MultiLineActionTextView::showCounter()
{
    setFieldText(counterText());
    placolderLabel()->setVisible(false);
}

void MultiLineActionTextView::stepped()
{
    showCounter();
    if (m_didChangeCounter)
        m_didChangeCounter(m_counter);
    reloadStatusButton();
}

void MultiLineActionTextView::addAction()
{
    // Both the row as a whole and the plus arrow itself can be off; reloadStatusButton turns off
    // the plus arrow at 20.
    if (!m_enable || !m_addBtn->enabled())
        return;
    if (m_isRowColumCount) {
        if (m_counter >= kMaxCount)
            return;
        m_counter = std::min<float>(m_counter + 1, kMaxCount);
    } else {
        const double top = maxMM();
        // A counter already at or above the maximum, for example after the maximum was lowered, is
        // pinned to it without a callback or a text update.
        if (m_counter >= top) {
            m_counter = float(top);
            return;
        }
        // Steps never overshoot: with a maximum of 500 mm and a counter of 499.6 the result is
        // 500.
        m_counter = float(std::min(double(m_counter) + 1, top));
    }
    stepped();
}

void MultiLineActionTextView::subAction()
{
    if (!m_enable || !m_subBtn->enabled())
        return;
    const float floor = m_isRowColumCount ? 1 : 0;
    // A count stops at 1 and a length at 0; for example a length of 0.4 mm steps to 0.
    m_counter = std::max(m_counter - 1, floor);
    stepped();
}

void MultiLineActionTextView::controlTextDidChange()
{
    if (!m_isRowColumCount) {
        InputTextView::controlTextDidChange();
        return;
    }
    // The rewrite below changes the text and may come back here; the flag makes that inner call
    // return at once.
    if (m_filtering)
        return;
    // Typed or pasted, a count keeps its digits only.
    const QString text = inputTextFiled()->text();
    QString digits;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    if (digits != text) {
        m_filtering = true;
        // The cursor is kept but cannot pass the shorter text: "1a2" with the cursor at 3 becomes
        // "12" with the cursor at 2.
        const int cursor = std::min<int>(int(digits.size()), inputTextFiled()->cursorPosition());
        // Only text with a non-digit is rewritten, and then through positiveValue, so "0a7"
        // becomes "7" and "a" becomes empty.
        setFieldText(digits.isEmpty() ? QString() : QString::asprintf("%.0f", positiveValue(digits)));
        inputTextFiled()->setCursorPosition(cursor);
        m_filtering = false;
    }
    // Runs for every text change of a count, rewritten or not.
    calculatWH();
}

void MultiLineActionTextView::calculatWH()
{
    const QString text = inputTextFiled()->text();
    double v = positiveValue(text);
    if (m_isRowColumCount) {
        // Worked: "0" or empty counts as 1, "25" is pinned to 20 (the text too, and the counter),
        // and the value is floored before it is reported.
        v = std::max(v, 1.0);
        if (v >= kMaxCount) {
            m_counter = kMaxCount;
            v = kMaxCount;
            if (text != QStringLiteral("20"))
                setFieldText(QStringLiteral("20"));
        }
        v = std::floor(v);
    } else {
        // A length over the maximum in the shown unit is cut to it and the text rewritten, for
        // example 612 against 500.
        if (v > maxValue()) {
            v = maxValue();
            setFieldText(NumberFieldRules::shownText(QString::asprintf("%.2f", v)));
        }
        if (!usesMm())
            m_counter = float(MenuHelper::MMFromInches(v));
    }
    // The callback gets the value in the shown unit (or the count), not in millimetres.
    if (const auto &block = didChanegContentCallBack())
        block(v);
    reloadStatusButton();
    if (!inputTextFiled()->text().isEmpty())
        placolderLabel()->setVisible(false);
}

void MultiLineActionTextView::resetTextString()
{
    const QString text = inputTextFiled()->text();
    if (m_isRowColumCount) {
        // An emptied or broken count shows the count in force again.
        const double v = positiveValue(text);
        // An empty count, or one below 1, shows the counter again, clamped to 1 … 20: a counter of
        // 3 puts back "3".
        if (text.isEmpty() || v < 1)
            setFieldText(QString::asprintf("%.0f", std::clamp<double>(m_counter, 1, kMaxCount)));
        else if (v >= kMaxCount)
            setFieldText(QStringLiteral("20"));
    } else if (text.isEmpty()) {
        // Empty stays empty: the range hint shows, never a 0 nobody typed.
        m_counter = 0;
        // The placeholder shows only if it has text to show.
        placolderLabel()->setVisible(!placolderLabel()->text().isEmpty());
    } else if (positiveValue(text) <= 0) {
        setFieldText(QStringLiteral("0"));
        m_counter = 0;
    }
    reloadStatusButton();
}

void MultiLineActionTextView::reloadStatusButton()
{
    if (!m_isRowColumCount || !m_enable)
        return;
    const QString t = title();
    // Only the row-count and column-count titles the page gives its two count fields pass; any
    // other count field keeps its arrows as they are.
    if (t != DzLanguage::stringForKey(QStringLiteral("行数")) && t != DzLanguage::stringForKey(QStringLiteral("列数")))
        return;
    if (m_counter < kMaxCount) {
        m_addBtn->setEnabled(true);
        m_addBtn->setEnableHorver(true);
    } else {
        m_addBtn->setEnabled(false);
        m_addBtn->setEnableHorver(false);
        // At or above the limit the plus arrow is off and the counter is pinned to 20.
        m_counter = kMaxCount;
    }
}

void MultiLineActionTextView::resizeEvent(QResizeEvent *event)
{
    InputTextView::resizeEvent(event);
    layoutActionSubView();
}

void MultiLineActionTextView::layoutActionSubView()
{
    // Before the widget has a height, layout uses the standard row height of 24.
    const double h = height() > 0 ? height() : 24;
    const double cy = h / 2;
    constexpr double boxW = 72;
    // Room for "2046.0" between the box's left edge and the stepper.
    constexpr double fieldW = 53;
    // The title takes what the box and the unit leave of the row (at least
    // 54), so that longer words of other languages are not cut.
    // Count rows keep the unit's room too, so the boxes of a column line up.
    const double unitW = mmLabel0()->fontMetrics().horizontalAdvance(mmLabel0()->text()) + 4;
    // Worked: a row 180 wide with a 20-pixel unit leaves 180 − 6 − 72 − 3 − 20 = 79 for the title,
    // never less than 54.
    double titleW = std::max(54.0, width() - 6 - boxW - 3 - unitW);
    // A count shows no unit: a long title may use its room.
    if (m_isRowColumCount)
        titleW = std::max(titleW, std::min(width() - 6 - boxW, titleLabel()->sizeHint().width() + 2.0));
    titleLabel()->setGeometry(QRectF(0, cy + 3 - 12, titleW, 24).toRect());
    const QRectF box(titleW + 6, cy - 12, boxW, 24);
    inputBGView()->setGeometry(box.toRect());
    // The text box sits left of the 15-pixel stepper: x = (72 − 15 − 53) / 2 = 2.
    inputTextFiled()->setGeometry(QRectF((boxW - 15 - fieldW) / 2, 12 - 2 - 13.5 / 2 - 1, fieldW, 15.5).toRect());
    const QSize ph = placolderLabel()->sizeHint();
    placolderLabel()->setGeometry(QRectF((boxW - 15 - ph.width()) / 2, (24 - ph.height()) / 2, ph.width(), ph.height()).toRect());
    mmLabel0()->setGeometry(QRectF(box.right() + 3, cy + 3 - 12, std::max(0.0, width() - box.right() - 3), 24).toRect());
    // Each arrow takes half of the 24-pixel box height, with a one-pixel line dividing them at 12.
    m_addBtn->setGeometry(QRectF(boxW - 15, 0, 15, 12).toRect());
    m_subBtn->setGeometry(QRectF(boxW - 15, 12, 15, 12).toRect());
    m_stepperView->setGeometry(QRectF(boxW - 15, 0, 15, 24).toRect());
    m_lineView->setGeometry(0, 12, 15, 1);
    m_addBtn->raise();
    m_subBtn->raise();
}
