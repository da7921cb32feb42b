/*
 * Implements a stepper number field. A value is kept in m_counter, changed by the plus and minus
 * arrows or by typing, and reported through m_didChangeCounter (for steps) or
 * didChanegContentCallBack (for typing). Lengths are held in millimetres and shown in inches when
 * the unit is not mm. Row and column fields take their limits from the label being edited, through
 * MenuHelper and SLTable; reloadRowColumCount must run after each change so the plus stepper
 * matches the limit. Two notifications refresh those limits from outside, and three layout modes
 * position the same child views.
 */
#include "panels/widgets/ActionTextView.h"

#include "util/DzLanguage.h"
#include "label/WdLabel.h"
#include "document/settings/SLTable.h"
#include "platform/NotificationCenter.h"
#include "context/MenuHelper.h"
#include "ui/ArrowView.h"
#include "ui/SLTextField.h"
#include "ui/Theme.h"

#include <algorithm>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolTip>

namespace {
// Read on every call, so a unit switch shows at the next refresh of the text or layout.
bool isMm()
{
    return MenuHelper::shared().isMmUnit();
}
} // namespace

// The members are declared in this order, so m_contentView already exists when m_lineView is
// parented to it.
ActionTextView::ActionTextView(QWidget *parent)
    : InputTextView(parent)
    , m_addBtn(new ArrowView(inputBGView()))
    , m_subBtn(new ArrowView(inputBGView()))
    , m_contentView(new SLBaseView(inputBGView()))
    , m_lineView(new SLBaseView(m_contentView))
{
    setObjectName(QStringLiteral("ActionTextView"));
    m_addBtn->setObjectName(QStringLiteral("addBtn"));
    m_addBtn->setEnableHorver(true);
    m_addBtn->setImageName(QStringLiteral("layoutAdd"));
    m_subBtn->setObjectName(QStringLiteral("subBtn"));
    m_subBtn->setEnableHorver(true);
    m_subBtn->setImageName(QStringLiteral("layoutSub"));
    connect(m_addBtn, &ArrowView::clicked, this, &ActionTextView::addAction);
    connect(m_subBtn, &ArrowView::clicked, this, &ActionTextView::subAction);
    m_contentView->layer().borderColor = Theme::Frame;
    m_contentView->layer().borderWidth = 1;
    m_contentView->layer().cornerRadius = 3.75;
    // The frame covers the same rectangle as the steppers; letting mouse events pass through keeps
    // clicks reaching the arrows.
    m_contentView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lineView->layer().background = Theme::Frame.color();
    // Lowered below its siblings so the stepper arrows draw over the frame.
    m_contentView->lower();

    m_counter = 1;
    setFieldText(displayText());

    auto &center = NotificationCenter::shared();
    center.addObserver(this, QStringLiteral("SLReloadRowColumCountNotic"),
                       [this](const Notification &) { reloadRowColumCount(); });
    // A new label starts its table-count fields at 2; the tables themselves are left alone.
    center.addObserver(this, QStringLiteral("SLCreateLabelNotic"), [this](const Notification &) {
        const TableValue v = tableValue();
        // Only the row and column count fields react, and only when this field is flagged as a
        // count field.
        if (!m_isRowColumCount || (v != TableValue::Rows && v != TableValue::Cols))
            return;
        setDefaultCounter(2);
        reloadRowColumCount();
    });

    // The QPointer stops the callback from touching the view once it is destroyed. Removing "pt"
    // when the field is selected leaves a bare number to edit.
    QPointer<ActionTextView> self(this);
    setSelectedCallBack([self](SLTextField *field) {
        if (self && self->isStretchMargin() && field->text().contains(QStringLiteral("pt")))
            field->setText(field->text().remove(QStringLiteral("pt")));
    });
    applySuffix();
}

ActionTextView::TableValue ActionTextView::tableValue() const
{
    const QString t = title();
    // Matches the title against translated strings, so any title that matches none of them yields
    // None.
    if (t == DzLanguage::stringForKey(QStringLiteral("行数")))
        return TableValue::Rows;
    if (t == DzLanguage::stringForKey(QStringLiteral("列数")))
        return TableValue::Cols;
    if (t == DzLanguage::stringForKey(QStringLiteral("行高")))
        return TableValue::RowHeight;
    if (t == DzLanguage::stringForKey(QStringLiteral("列宽")))
        return TableValue::ColWidth;
    return TableValue::None;
}

std::optional<int> ActionTextView::tableLimit(TableValue value, bool continuousRuleApplies)
{
    WdLabel *label = MenuHelper::shared().editLabel();
    if (!label || value == TableValue::None)
        return std::nullopt;
    const bool continuous = label->gapType() == 1;
    const bool horizontal = label->isPrintHorizontal();
    // Gap type 1 with vertical printing frees rows, and horizontal printing frees columns. For
    // example, a continuous label printed horizontally has no Cols or ColWidth limit when the rule
    // applies, while its Rows are still bounded by the label height.
    const bool rowsFree = continuous && !horizontal;
    const bool colsFree = continuous && horizontal;
    switch (value) {
    case TableValue::Rows:
        if (continuousRuleApplies && rowsFree)
            return std::nullopt;
        // When continuousRuleApplies is false, every value is bounded by the label size.
        return SLTable::makeTableRowsWithLabelHeight(label->labelHeight());
    case TableValue::Cols:
        if (continuousRuleApplies && colsFree)
            return std::nullopt;
        return SLTable::makeTableColsWithLabelWidth(label->labelWidth());
    case TableValue::RowHeight:
        if (continuousRuleApplies && rowsFree)
            return std::nullopt;
        return SLTable::makeRowsHeightWithLabelHeight(label->labelHeight());
    case TableValue::ColWidth:
        if (continuousRuleApplies && colsFree)
            return std::nullopt;
        return SLTable::makeColumWidthWithLabelWidth(label->labelWidth());
    case TableValue::None:
        break;
    }
    return std::nullopt;
}

QString ActionTextView::displayText() const
{
    QString text;
    if (isStretchMargin())
        text = NumberFieldRules::spacingText(double(m_counter));
    else if (isMm() || m_isRowColumCount)
        text = QString::asprintf("%.0f", double(m_counter));
    else
        text = NumberFieldRules::lengthText(MenuHelper::InchesFromMM(double(m_counter)), false);
    // Indentation overrides all of the above and truncates, so 2.6 is shown as "2".
    if (isIndentation())
        text = QString::asprintf("%d", int(m_counter));
    return text;
}

void ActionTextView::applySuffix()
{
    SLTextField *field = inputTextFiled();
    // The suffix is skipped while the user is typing, and is never added twice.
    if (isStretchMargin() && !field->text().contains(QStringLiteral("pt")) && !m_textDidBeginEditing)
        field->setText(field->text() + QStringLiteral("pt"));
}

void ActionTextView::showCounter()
{
    setFieldText(displayText());
    // A border size is shown as the raw counter, with no conversion from millimetres.
    if (isBorderSize())
        setFieldText(NumberFieldRules::lengthText(double(m_counter), false));
}

void ActionTextView::setDefaultCounter(double value)
{
    m_counter = float(value);
    const bool whole = isMm() || m_isRowColumCount;
    if (isStretchMargin()) {
        // A spacing keeps its fraction.
        fillFieldText(NumberFieldRules::spacingText(double(m_counter)));
    } else if (whole) {
        fillFieldText(QString::asprintf("%.0f", double(m_counter)));
    } else {
        // Leave a field alone while something is being typed in the window.
        QWidget *focus = QApplication::focusWidget();
        // Any focused text editor in the application counts as typing, not just this field.
        const bool typing = qobject_cast<QLineEdit *>(focus) || qobject_cast<QTextEdit *>(focus)
                            || qobject_cast<QPlainTextEdit *>(focus);
        if (!typing)
            fillFieldText(NumberFieldRules::lengthText(MenuHelper::InchesFromMM(double(m_counter)), false));
    }
    if (isIndentation())
        fillFieldText(QString::asprintf("%d", int(m_counter)));
    applySuffix();
}

void ActionTextView::reloadRowColumCount()
{
    const TableValue v = tableValue();
    // Spacing fields always show "mm"; row and column counts hide the unit.
    mmLabel0()->setText(isMm() || isStretchMargin() ? QStringLiteral("mm") : QStringLiteral("in"));
    mmLabel0()->setVisible(v != TableValue::Rows && v != TableValue::Cols);
    const bool applies = (m_isRowColumCount && (v == TableValue::Rows || v == TableValue::Cols))
                         || (m_isRowHeightColumWidth && (v == TableValue::RowHeight || v == TableValue::ColWidth));
    if (!applies)
        return;
    const std::optional<int> limit = tableLimit(v, true);
    // With a limit of 5, a counter of 4 leaves plus enabled. After the step to 5, this reload
    // disables it.
    const bool enabled = !limit || double(m_counter) < *limit;
    m_addBtn->setEnabled(enabled);
    m_addBtn->setEnableHorver(enabled);
    // A plus that cannot add says why.
    m_addBtn->setToolTip(enabled ? QString() : limitReason(v));
}

QString ActionTextView::limitReason(TableValue value)
{
    switch (value) {
    case TableValue::Rows:
        return DzLanguage::stringForKey(QStringLiteral("标签的高度放不下更多的行"));
    case TableValue::Cols:
        return DzLanguage::stringForKey(QStringLiteral("标签的宽度放不下更多的列"));
    case TableValue::RowHeight:
    case TableValue::ColWidth:
        return DzLanguage::stringForKey(QStringLiteral("标签的大小不允许更大的值"));
    case TableValue::None:
        break;
    }
    return {};
}

void ActionTextView::addAction()
{
    // Reloading only after the step means the plus stepper disables itself on the click that
    // reaches the limit.
    if (!m_addBtn->enabled())
        return;
    if (isBorderSize()) {
        // Border sizes move by 0.01 and stop stepping once the counter is no longer below
        // maxValue.
        if (maxValue() > double(m_counter))
            m_counter = float(double(m_counter) + 0.01);
    } else {
        m_counter += 1;
    }
    if (isStretchMargin() && double(m_counter) >= maxValue())
        m_counter = float(maxValue());
    reloadRowColumCount();
    showCounter();
    if (m_didChangeCounter)
        m_didChangeCounter(m_counter);
    applySuffix();
}

void ActionTextView::subAction()
{
    // Plus is re-enabled before the lower-bound checks, even when the minus click then does
    // nothing.
    m_addBtn->setEnabled(true);
    if (isIndentation() || isStretchMargin()) {
        if (m_counter <= 0)
            return;
    } else if (!isBorderSize() && m_counter <= 1) {
        return;
    }
    if (isBorderSize()) {
        // The 0.10002 tolerance covers float rounding. For example, 0.11 steps down to 0.10, but
        // 0.1f read as a double is about 0.1000000015, so it stops there.
        if (double(m_counter) > 0.10002)
            m_counter = float(double(m_counter) - 0.01);
    } else {
        m_counter -= 1;
    }
    showCounter();
    if (m_didChangeCounter)
        m_didChangeCounter(m_counter);
    applySuffix();
}

void ActionTextView::calculatWH()
{
    double x = NumberFieldRules::textValue(inputTextFiled()->text());
    // A typed length is converted from inches to millimetres unless the field is mm, a spacing, a
    // count or an indentation.
    if (!isMm() && !isStretchMargin() && !m_isRowColumCount && !isIndentation())
        x = MenuHelper::MMFromInches(x);
    if (isBorderSize()) {
        // Raised to the smallest size (nothing typed yet included), never past the largest.
        x = std::max(x, 0.1);
        if (maxValue() > 0)
            x = std::min(x, maxValue());
    } else if (!isIndentation() && x < 1 && !isStretchMargin()) {
        x = 1;
    }
    const TableValue v = tableValue();
    if (m_isRowColumCount && (v == TableValue::Rows || v == TableValue::Cols)) {
        if (const auto limit = tableLimit(v, false))
            x = std::min(x, double(*limit));
        // Typed counts act when editing ends, so a half-typed number never
        // removes rows.
        return;
    }
    if (m_isRowHeightColumWidth && (v == TableValue::RowHeight || v == TableValue::ColWidth)) {
        if (const auto limit = tableLimit(v, true))
            x = std::min(x, double(*limit));
    }
    if (isStretchMargin())
        x = std::min(x, 200.0);
    if (didChanegContentCallBack())
        didChanegContentCallBack()(x);
}

void ActionTextView::controlTextDidBeginEditing()
{
    m_textDidBeginEditing = true;
}

void ActionTextView::controlTextDidEndEditing()
{
    m_textDidBeginEditing = false;
    SLTextField *field = inputTextFiled();
    const TableValue v = tableValue();
    if (m_isRowColumCount && (v == TableValue::Rows || v == TableValue::Cols) && !field->text().isEmpty()) {
        // The typed count, bounded, now becomes the value; a count the label
        // cannot take is not dropped silently.
        double x = std::max(1.0, NumberFieldRules::textValue(field->text()));
        if (const auto limit = tableLimit(v, false); limit && x > *limit) {
            x = double(*limit);
            QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), limitReason(v), field);
        }
        m_counter = float(x);
    }
    if (isBorderSize() && !field->text().isEmpty()) {
        // The typed size, bounded, becomes the value that ends the edit.
        double x = std::max(NumberFieldRules::textValue(field->text()), 0.1);
        if (maxValue() > 0)
            x = std::min(x, maxValue());
        m_counter = float(x);
    }
    // The suffix is removed first, so the "200pt" text set below is the only one left.
    if (isStretchMargin()) {
        field->setText(field->text().remove(QStringLiteral("pt")));
        if (m_counter > 200) {
            m_counter = 200;
            field->setText(QStringLiteral("200pt"));
        }
    }
    // Reports m_counter as it stands after the clamps above, then rewrites the text to match.
    if (didChanegContentCallBack())
        didChanegContentCallBack()(double(m_counter));
    resetTextString();
    if (isBorderSize() && !field->text().isEmpty())
        showCounter();
}

void ActionTextView::resetTextString()
{
    SLTextField *field = inputTextFiled();
    // An empty field is left empty, so clearing it does not snap it back to a value.
    if (field->text().isEmpty())
        return;
    if (NumberFieldRules::textValue(field->text()) < 1 && !isStretchMargin() && !isBorderSize()
        && !isIndentation())
        field->setText(QStringLiteral("1"));
    const TableValue v = tableValue();
    if (m_isRowColumCount && (v == TableValue::Rows || v == TableValue::Cols)) {
        // A count at or above its limit is pinned to the limit in both the value and the text.
        if (const auto limit = tableLimit(v, false); limit && double(m_counter) >= *limit) {
            m_counter = float(*limit);
            field->setText(QString::asprintf("%.0f", double(*limit)));
        }
    }
    if (m_isRowHeightColumWidth && (v == TableValue::RowHeight || v == TableValue::ColWidth)) {
        if (const auto limit = tableLimit(v, false))
            m_counter = std::min(m_counter, float(*limit));
        // The bounded height or width is rewritten in the display unit, converted from the stored
        // millimetres.
        field->setText(isMm() ? QString::asprintf("%.0f", double(m_counter))
                              : NumberFieldRules::lengthText(MenuHelper::InchesFromMM(double(m_counter)), false));
    }
    applySuffix();
}

void ActionTextView::layoutActionSubView()
{
    m_layout = Layout::Plain;
    applyLayout();
}

void ActionTextView::layoutActionSubViewInStretchMargin()
{
    m_layout = Layout::StretchMargin;
    titleLabel()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    inputBGView()->layer().background = Theme::Control.color();
    mmLabel0()->hide();
    applyLayout();
}

void ActionTextView::layoutActionSubViewInTableProperty()
{
    m_layout = Layout::TableProperty;
    titleLabel()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    inputBGView()->layer().background = Theme::Control.color();
    applyLayout();
}

void ActionTextView::applyLayout()
{
    // Falls back to 30 before the view has a height. With h = 30, cy is 15, so the title sits at y
    // 6 and the box at y 3.
    const int h = height() > 0 ? height() : 30;
    const int cy = h / 2;
    int titleW = 54;
    if (m_layout == Layout::StretchMargin) {
        // A spacing title takes exactly its own width, and none when it is empty.
        titleW = title().isEmpty() ? 0 : std::max(titleLabel()->sizeHint().width(), 0);
    } else if (m_layout == Layout::TableProperty && tableValue() != TableValue::None) {
        // The table title fits the wider of the two words, both at 12 points and in the font
        // actually shown, plus 4 pixels.
        titleW = int(std::max({54.0, getSubViewWidthWithStrArray({DzLanguage::stringForKey(QStringLiteral("行数")),
                                                                  DzLanguage::stringForKey(QStringLiteral("列数"))},
                                                                 12)}));
        // The style sheet may give the title a larger font than the 12 points measured.
        titleLabel()->ensurePolished();
        const QFontMetrics shown = titleLabel()->fontMetrics();
        for (const char *key : {"行数", "列数"})
            titleW = std::max(titleW, shown.horizontalAdvance(DzLanguage::stringForKey(QString::fromUtf8(key))) + 4);
    }
    titleLabel()->setGeometry(0, cy + 3 - 12, titleW, 24);
    const int gap = m_layout == Layout::Plain ? 6 : 2;
    // A spacing box holds its widest value whole ("200pt", or a fraction as
    // "12.5pt"): the field, the steppers (15) and the field's text margins,
    // in at most kStretchBoxWidth; where the letters run wide, in a smaller font.
    int widest = 0;
    if (m_layout == Layout::StretchMargin) {
        QFont f = inputTextFiled()->font();
        const auto widestAt = [&](double size) {
            f.setPointSizeF(size);
            const QFontMetrics m(f);
            return std::max(m.horizontalAdvance(QStringLiteral("200pt")),
                            m.horizontalAdvance(NumberFieldRules::shownText(QStringLiteral("12.5pt"))));
        };
        double size = 12;
        // For example, if the widest text is 50 pixels at 12 points, 50 + 25 = 75 exceeds 72, so
        // the font shrinks in half-point steps, down to no less than 9 points.
        while (size > 9 && widestAt(size) + 6 + 15 + 4 > kStretchBoxWidth)
            size -= 0.5;
        widest = widestAt(size);
        if (f.pointSizeF() != inputTextFiled()->font().pointSizeF())
            inputTextFiled()->setFont(f);
    }
    // The spacing box is never narrower than 53; other layouts use a fixed 60.
    const int boxW = m_layout == Layout::StretchMargin ? std::max(53, widest + 6 + 15 + 4) : 60;
    inputBGView()->setGeometry(titleW + gap, cy - 12, boxW, 24);
    if (m_layout != Layout::StretchMargin) {
        const int unitW = m_layout == Layout::Plain ? 99 : mmLabel0()->sizeHint().width();
        // geometry().right() is x + width - 1, so the unit label starts 3 pixels past the box's
        // edge.
        mmLabel0()->setGeometry(inputBGView()->geometry().right() + 1 + 3, cy + 3 - 12, unitW, 24);
    }
    // The field is at least 18 pixels high, and taller if the font needs it.
    const int fieldH = std::max(18, inputTextFiled()->fontMetrics().height() + 2);
    const int fieldW = m_layout == Layout::StretchMargin ? boxW - 15 - 4 : 42;
    inputTextFiled()->setGeometry(2, (24 - fieldH) / 2, fieldW, fieldH);
    const QSize ph = placolderLabel()->sizeHint();
    placolderLabel()->setGeometry((boxW - 15 - ph.width()) / 2, (24 - ph.height()) / 2, ph.width(), ph.height());
    // The steppers fill a 15-pixel column at the box's right, each 12 pixels high, with the
    // divider line at y 12 between them.
    m_addBtn->setGeometry(boxW - 15, 0, 15, 12);
    m_subBtn->setGeometry(boxW - 15, 12, 15, 12);
    m_contentView->setGeometry(boxW - 15, 0, 15, 24);
    m_lineView->setGeometry(0, 12, 15, 1);
}

void ActionTextView::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    // Every position depends on the height, so the layout is redone on each resize.
    applyLayout();
}
