/*
 * Builds the counter panel's options block: a page-count row with a stepper, start and increment
 * rows, prefix and suffix rows, and a leading-zeros row with a switch, all stacked under a
 * foldable header. Each row fills itself from the label's last selected counter. Each row cleans
 * what the user types with the CounterFieldRules functions before passing it to a block, and
 * CounterOptionCell forwards those blocks outward and lays out the stack again when a row's height
 * changes. While the user types into a row, a refill for the same counter leaves that field alone.
 * Focus loss, Return or, for leading zeros, a timer ends that hold.
 */
#include "panels/CounterOptionCell.h"

#include "context/MenuHelper.h"
#include "elements/WdCounter.h"
#include "label/WdLabel.h"
#include "panels/PanelRowPieces.h"
#include "panels/widgets/PrefixAndSuffixCell.h"
#include "panels/widgets/PropertyTextView.h"
#include "platform/NumberText.h"
#include "ui/ArrowView.h"
#include "ui/Theme.h"
#include "ui/TypedBoxes.h"
#include "ui/WdSwitch.h"
#include "util/DzLanguage.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTextCursor>
#include <cmath>

namespace {

// Height of the header area; totalHeight counts it twice.
constexpr double kHeaderArea = 42;
// Top of the first row, just under the header.
constexpr int kRowsTop = 30;
constexpr int kPageRowHeight = 42;
// Most digits a start or increment keeps, the sign not counted.
constexpr int kNumberDigits = 8;
// Most digits the page field keeps, so a typed page is at most 9999.
constexpr int kPageDigits = 4;
constexpr int kMaxZeros = WdCounter::kMaxLeadingZeros;

WdCounter *lastCounterOf(WdLabel *label)
{
    if (!label || label->selectedChildren().isEmpty())
        return nullptr;
    // Null when there is no label, nothing is selected, or the last selected element is not a
    // counter; every row and the block use this to decide whether to fill at all.
    return qobject_cast<WdCounter *>(label->selectedChildren().last().get());
}

QLabel *rowTitle(const QString &text, QWidget *row)
{
    QLabel *l = PanelRowPieces::caption(text, 10.5, Theme::Text.color(), row);
    l->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(Theme::Text.name()));
    return l;
}

// Light digits on the panels' field colour, one line, no scroll bars;
// Latin keyboards only.
PropertyTextView *numberField(QWidget *parent, double pointSize)
{
    auto *v = new PropertyTextView(parent);
    v->setStyleSheet(QStringLiteral("QTextEdit { background: %1; color: %2; border: none; border-radius: 3px; }")
                         .arg(Theme::Control.name(), Theme::Text.name()));
    QFont f = v->font();
    f.setPointSizeF(pointSize);
    v->setFont(f);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setLineWrapMode(QTextEdit::NoWrap);
    v->setTabChangesFocus(true);
    v->setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhPreferNumbers | Qt::ImhNoPredictiveText);
    v->setShouldDfaultTextOrigin(true);
    return v;
}

// Rewrites a field without a change report, the caret at the end.
void putText(PropertyTextView *v, const QString &text)
{
    // Returning on equal text leaves the caret where the user put it, so a keystroke the rules
    // accept unchanged does not move it.
    if (v->toPlainText() == text)
        return;
    // The blocker keeps setPlainText from emitting textChanged, so the change handlers can call
    // this without running again.
    const QSignalBlocker quiet(v);
    v->setPlainText(text);
    v->moveCursor(QTextCursor::End);
}

// Fills a field from the counter without a change report; the fill that
// follows the user's own keystroke leaves it alone.
void fillText(PropertyTextView *v, const QString &text)
{
    const QSignalBlocker quiet(v);
    TypedBoxes::fill(v, text);
}

// Editing ends when the field loses the keyboard.
bool endsEditing(QObject *watched, QObject *field, QEvent *event)
{
    return watched == field && event->type() == QEvent::FocusOut;
}

} // namespace

// ---- rules ----

namespace CounterFieldRules {

bool hasLineBreak(const QString &text)
{
    for (QChar c : text)
        if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            return true;
    return false;
}

QString withoutLineBreaks(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c != u'\n' && c != u'\r' && c != QChar::ParagraphSeparator && c != QChar::LineSeparator)
            out.append(c);
    return out;
}

// Keeps an optional minus and digits. Text that fails the pattern loses its last character and is
// cut to its leading number: "12a" gives "12", "+7x" gives "7" because a plus sign is dropped, and
// "ab" gives "0". Text with more than eight digits keeps its first eight and is parsed again, so
// "123456789" becomes "12345678". A lone "-" or empty text passes unchanged.
QString startText(const QString &typed)
{
    static const QRegularExpression allowed(QStringLiteral("^-?[0-9]*$"));
    QString t = typed;
    if (!allowed.match(t).hasMatch()) {
        // The number the text held before the stray character.
        const QString before = t.left(t.size() - 1).trimmed();
        QString sign;
        QString digits;
        int i = 0;
        if (i < before.size() && (before[i] == u'-' || before[i] == u'+')) {
            if (before[i] == u'-')
                sign = QStringLiteral("-");
            ++i;
        }
        while (i < before.size() && before[i] >= u'0' && before[i] <= u'9')
            digits.append(before[i++]);
        if (digits.isEmpty())
            return QStringLiteral("0");
        t = sign + digits;
    }
    const bool negative = t.startsWith(u'-');
    const QString digits = negative ? t.mid(1) : t;
    if (digits.size() <= kNumberDigits)
        return t;
    // Parsing again drops leading zeros, so "-000000001" keeps "00000000" and returns "0".
    const qint64 v = String::longLongValue(digits.left(kNumberDigits));
    return QString::number(negative ? -v : v);
}

// Empty text stays empty so the field can be cleared. Otherwise a value of zero or less becomes
// "1", one above kMaxZeros becomes kMaxZeros, and text that still holds a non-digit after that
// loses its last character and is clamped to 1..kMaxZeros.
QString leadingZerosText(const QString &typed)
{
    if (typed.isEmpty())
        return typed;
    QString t = typed;
    const qint64 v = String::longLongValue(t);
    if (v <= 0)
        t = QStringLiteral("1");
    else if (v > kMaxZeros)
        t = QString::number(kMaxZeros);
    static const QRegularExpression digitsOnly(QStringLiteral("^[0-9]*$"));
    if (!digitsOnly.match(t).hasMatch())
        t = QString::number(std::clamp<qint64>(String::longLongValue(t.left(t.size() - 1)), 1, kMaxZeros));
    return t;
}

// Keeps only ASCII digits, wherever they stand, then the first four: "a1b2345" gives "1234".
QString pageDigits(const QString &typed)
{
    QString digits;
    for (QChar c : typed)
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    return digits.left(kPageDigits);
}

} // namespace CounterFieldRules

// ---- page count ----

PageCountCell::PageCountCell(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("PageCountCell"));
    layer().background = Theme::Panel.color();
    resize(234, kPageRowHeight);
    m_titleLabel = rowTitle(DzLanguage::stringForKey(QStringLiteral("页数")), this);
    // The caption fills the left column up to 4 px before the field at x 132.
    m_titleLabel->setGeometry(12, 0, 132 - 12 - 4, kPageRowHeight);
    const bool large = MenuHelper::isCNLanguage() || MenuHelper::isENGLanguage();
    m_contentTextView = numberField(this, large ? 12 : 11.25);
    m_contentTextView->setObjectName(QStringLiteral("pageCountField"));
    m_contentTextView->setAccessibleName(m_titleLabel->text());
    // (42 − 24) / 2 = 9 centres the 24 px field in the row.
    m_contentTextView->setGeometry(132, (kPageRowHeight - 24) / 2, 90, 24);
    // The stepper sits on the field's right end.
    m_actionView = new SLBaseView(this);
    m_actionView->layer().background = Theme::Control.color();
    m_actionView->layer().borderColor = Theme::Frame;
    m_actionView->layer().borderWidth = 1;
    m_actionView->layer().cornerRadius = 3.75;
    // 132 + 90 − 15 = 207 puts the 15 px stepper over the field's last 15 px.
    m_actionView->setGeometry(132 + 90 - 15, (kPageRowHeight - 24) / 2, 15, 24);
    m_addBtn = new ArrowView(m_actionView);
    m_addBtn->setObjectName(QStringLiteral("addBtn"));
    m_addBtn->setEnableHorver(true);
    m_addBtn->setImageName(QStringLiteral("layoutAdd"));
    // The up arrow takes the top 11 px and the down arrow the bottom 11, with the 1 px divider at
    // y 12 between them.
    m_addBtn->setGeometry(0, 0, 15, 11);
    m_subBtn = new ArrowView(m_actionView);
    m_subBtn->setObjectName(QStringLiteral("subBtn"));
    m_subBtn->setEnableHorver(true);
    m_subBtn->setImageName(QStringLiteral("layoutSub"));
    m_subBtn->setGeometry(0, 13, 15, 11);
    auto *line = new SLBaseView(m_actionView);
    line->layer().background = Theme::Frame.color();
    line->setGeometry(0, 12, 15, 1);
    // A click on the divider is not stopped by it and goes to the stepper view.
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_addBtn, &ArrowView::clicked, this, &PageCountCell::addAction);
    connect(m_subBtn, &ArrowView::clicked, this, &PageCountCell::subAction);
    connect(m_contentTextView, &QTextEdit::textChanged, this, &PageCountCell::textDidChange);
    // The filter sees the field lose focus, which ends the typing hold.
    m_contentTextView->installEventFilter(this);
    // The field covers the stepper's width less its own; the stepper stays on top.
    m_actionView->raise();
    showPage();
}

QString PageCountCell::title() const { return m_titleLabel->text(); }

void PageCountCell::showPage()
{
    // Page 0 is shown as a DzLanguage word, not a digit; putText keeps this rewrite from reaching
    // textDidChange.
    putText(m_contentTextView, m_page != 0 ? QString::number(m_page) : DzLanguage::stringForKey(QStringLiteral("自动")));
}

void PageCountCell::send()
{
    if (didChangePageCallBack)
        didChangePageCallBack(m_page);
}

void PageCountCell::setupObjPropertyWithEditLabel(WdLabel *label)
{
    WdCounter *c = lastCounterOf(label);
    // With no counter selected the field keeps what it showed.
    if (!c)
        return;
    // The refill that follows the user's own keystroke leaves the field alone.
    if (m_isEntering && m_contentTextView->hasFocus() && m_shown == c)
        return;
    m_shown = c;
    // A negative stored page is clamped to 0; a missing page is parsed from empty text.
    m_page = std::max<qint64>(0, String::longLongValue(c->page().value_or(QString())));
    showPage();
}

void PageCountCell::addAction()
{
    // Stepping past kMaxPageCount neither changes nor reports the page; the field is only drawn
    // again.
    if (m_page + 1 > WdCounter::kMaxPageCount) {
        showPage();
        return;
    }
    ++m_page;
    send();
    showPage();
}

void PageCountCell::subAction()
{
    // At 0 the page stays 0 but is still reported and drawn again.
    if (m_page > 0)
        --m_page;
    send();
    showPage();
}

void PageCountCell::textDidChange()
{
    // Marks the user as typing, so the refill for this counter skips the field while it has focus.
    m_isEntering = true;
    const QString typed = m_contentTextView->toPlainText();
    if (CounterFieldRules::hasLineBreak(typed)) {
        // Return ends the typing and changes nothing else.
        m_isEntering = false;
        putText(m_contentTextView, CounterFieldRules::withoutLineBreaks(typed));
        return;
    }
    // Non-zero digits become the page: "12x" leaves "12" in the field and page 12. A zero value
    // such as "0" or "000" sets page 0, and the field then shows the page-0 word.
    const QString digits = CounterFieldRules::pageDigits(typed);
    const qint64 value = String::longLongValue(digits);
    if (value != 0) {
        putText(m_contentTextView, digits);
        m_page = value;
    } else {
        m_page = 0;
        showPage();
    }
    // Both branches report, so each keystroke other than Return sends the page.
    send();
}

bool PageCountCell::eventFilter(QObject *watched, QEvent *event)
{
    if (endsEditing(watched, m_contentTextView, event))
        m_isEntering = false;
    // Focus loss only clears the flag; the event still goes on to the base class filter.
    return SLBaseView::eventFilter(watched, event);
}

// ---- start and increment ----

SatrtAndIncrementCell::SatrtAndIncrementCell(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("SatrtAndIncrementCell"));
    layer().background = Theme::Panel.color();
    resize(234, rowHeight());
    m_titleLabel = rowTitle(QString(), this);
    m_titleLabel->setGeometry(12, 0, 132 - 12 - 4, rowHeight());
    m_textView = numberField(this, 12);
    // rowHeight() / 2 − 12 would centre the 24 px field; the extra 2 sets it 2 px lower.
    m_textView->setGeometry(132, rowHeight() / 2 - 12 + 2, 90, 24);
    // Set before textChanged is connected, so the starting "1" is not reported.
    m_textView->setPlainText(QStringLiteral("1"));
    connect(m_textView, &QTextEdit::textChanged, this, &SatrtAndIncrementCell::textDidChange);
    m_textView->installEventFilter(this);
    setType(0);
}

QString SatrtAndIncrementCell::title() const { return m_titleLabel->text(); }

void SatrtAndIncrementCell::setType(int type)
{
    m_type = type;
    // Type 0 is the start row; any other value makes it the increment row.
    m_titleLabel->setText(DzLanguage::stringForKey(type == 0 ? QStringLiteral("起始数") : QStringLiteral("增量")));
    m_textView->setObjectName(type == 0 ? QStringLiteral("startField") : QStringLiteral("incrementField"));
    m_textView->setAccessibleName(m_titleLabel->text());
}

void SatrtAndIncrementCell::setupObjPropertyWithEditLabel(WdLabel *label)
{
    WdCounter *c = lastCounterOf(label);
    if (!c)
        return;
    if (m_isEntering && m_textView->hasFocus() && m_shown == c)
        return;
    m_shown = c;
    // The row's type picks which counter value it shows; a missing value shows as empty text.
    fillText(m_textView, (m_type == 0 ? c->start() : c->increment()).value_or(QString()));
}

void SatrtAndIncrementCell::textDidChange()
{
    m_isEntering = true;
    const QString typed = m_textView->toPlainText();
    if (CounterFieldRules::hasLineBreak(typed)) {
        m_isEntering = false;
        putText(m_textView, CounterFieldRules::withoutLineBreaks(typed));
        return;
    }
    // startText may change the text, e.g. "12a" to "12"; the cleaned text is both written back and
    // reported.
    const QString text = CounterFieldRules::startText(typed);
    putText(m_textView, text);
    // The same type that picks the shown value picks the outgoing block.
    const auto &block = m_type == 0 ? startContentChangeCllBack : incrementContentChangeCllBack;
    if (block)
        block(text);
}

bool SatrtAndIncrementCell::eventFilter(QObject *watched, QEvent *event)
{
    if (endsEditing(watched, m_textView, event))
        m_isEntering = false;
    return SLBaseView::eventFilter(watched, event);
}

// ---- leading zeros ----

LeadingZerosCell::LeadingZerosCell(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("LeadingZerosCell"));
    layer().background = Theme::Panel.color();
    m_switch = new WdSwitch(this);
    m_switch->setObjectName(QStringLiteral("leadingZerosSwitch"));
    m_switch->setGeometry(12, 12, 36, 21);
    m_switch->setTintColor(Theme::Primary.color());
    m_switch->setDisabledBorderColor(Theme::SwitchOff.color());
    m_titleLabel = rowTitle(DzLanguage::stringForKey(QStringLiteral("打印前导零")), this);
    // Centred on the switch; a longer title wraps beside it.
    m_titleLabel->setWordWrap(true);
    // Starts at x 54, right of the 36 px switch and a 6 px gap, and stops 8 px short of the row's
    // right edge: 172 px wide, 37 tall.
    m_titleLabel->setGeometry(12 + 36 + 6, 4, 234 - 12 - 36 - 6 - 8, 37);
    m_switch->setAccessibleName(m_titleLabel->text());
    m_increseLabel = rowTitle(DzLanguage::stringForKey(QStringLiteral("位数")), this);
    m_fieldBacking = new SLBaseView(this);
    m_contentTextView = numberField(this, 12);
    m_contentTextView->setObjectName(QStringLiteral("leadingZerosField"));
    m_contentTextView->setAccessibleName(m_increseLabel->text());
    // Replaces numberField's hints to ask for digits only.
    m_contentTextView->setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhDigitsOnly | Qt::ImhNoPredictiveText);
    m_fieldBacking->hide();
    placeField();
    m_typingHold.setObjectName(QStringLiteral("typingHold"));
    m_typingHold.setSingleShot(true);
    m_typingHold.setInterval(kTypingHoldMs);
    // The single-shot timer ends the hold on its own, since this row's refill guard does not check
    // focus.
    connect(&m_typingHold, &QTimer::timeout, this, [this] { m_isEntering = false; });
    connect(m_switch, &QAbstractButton::clicked, this, &LeadingZerosCell::switchAction);
    connect(m_contentTextView, &QTextEdit::textChanged, this, &LeadingZerosCell::textDidChange);
    m_contentTextView->installEventFilter(this);
    // The row starts folded, showing only the switch and title, until a fill or a switch click
    // opens it.
    setIsExpand(false);
}

QString LeadingZerosCell::title() const { return m_titleLabel->text(); }

// The field sits right of its caption; it moves with the caption's length
// in the interface language and never leaves the row.
void LeadingZerosCell::placeField()
{
    // 12 + 21 + 12 = 45 places the field 12 px below the switch.
    const int fieldTop = 12 + 21 + 12;
    m_increseLabel->adjustSize();
    const int captionRight = 12 + m_increseLabel->width();
    // The field starts 12 px after its caption, but never left of 66 or right of 132, which keeps
    // the 90 px field 12 px inside the 234 px row; a 40 px caption gives 64, raised to 66.
    const int left = std::clamp(captionRight + 12, 66, 234 - 12 - 90);
    // The caption's box is narrowed to end 4 px before the field.
    m_increseLabel->setGeometry(12, fieldTop, left - 12 - 4, 24);
    m_contentTextView->setGeometry(left, fieldTop, 90, 24);
}

void LeadingZerosCell::setIsExpand(bool expand)
{
    m_isExpand = expand;
    m_increseLabel->setVisible(expand);
    m_contentTextView->setVisible(expand);
    resize(234, rowHeight());
}

void LeadingZerosCell::switchAction()
{
    // The switch is the fold control: on opens the digit count, off hides it, and the block hears
    // 1 or 0.
    setIsExpand(m_switch->checked());
    if (expandCllBack)
        expandCllBack(m_isExpand ? 1 : 0);
}

void LeadingZerosCell::setupObjPropertyWithEditLabel(WdLabel *label)
{
    WdCounter *c = lastCounterOf(label);
    if (!c)
        return;
    // Unlike the other rows the guard ignores focus; here m_isEntering lapses by timer, focus loss
    // or Return.
    if (m_isEntering && m_shown == c)
        return;
    m_shown = c;
    m_switch->setChecked(c->showLeadingZeros());
    // The count is filled only while leading zeros are on; otherwise the hidden field keeps its
    // old text.
    if (c->showLeadingZeros())
        fillText(m_contentTextView, c->leadingZerosCount().value_or(QString()));
    setIsExpand(m_switch->checked());
    // Asks the options block to lay out again, since opening or closing this row moves the rows
    // below.
    if (reloadHeightCllBack)
        reloadHeightCllBack(0);
}

void LeadingZerosCell::textDidChange()
{
    // The protection lapses two seconds after the last keystroke.
    m_isEntering = true;
    m_typingHold.start();
    const QString typed = m_contentTextView->toPlainText();
    if (CounterFieldRules::hasLineBreak(typed)) {
        m_isEntering = false;
        m_typingHold.stop();
        putText(m_contentTextView, CounterFieldRules::withoutLineBreaks(typed));
        return;
    }
    // leadingZerosText keeps the count in 1..kMaxZeros, so "0" becomes "1"; empty text is kept and
    // reported as empty.
    const QString text = CounterFieldRules::leadingZerosText(typed);
    putText(m_contentTextView, text);
    if (leadingZerosContentChangeCllBack)
        leadingZerosContentChangeCllBack(text);
}

bool LeadingZerosCell::eventFilter(QObject *watched, QEvent *event)
{
    if (endsEditing(watched, m_contentTextView, event)) {
        m_isEntering = false;
        m_typingHold.stop();
    }
    return SLBaseView::eventFilter(watched, event);
}

// ---- the options block ----

CounterOptionCell::CounterOptionCell(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("CounterOptionCell"));
    layer().background = Theme::Panel.color();
    // The header's fold arrow toggles the whole block.
    m_header = new PanelRowHeader(DzLanguage::stringForKey(QStringLiteral("选项")), 210, this);
    m_header->setExpand(m_isExpand);
    m_header->expandCllBack = [this](bool) { clickExpandBtn(); };
    m_pageCount = new PageCountCell(this);
    m_start = new SatrtAndIncrementCell(this);
    m_start->setType(0);
    m_increment = new SatrtAndIncrementCell(this);
    // Each SatrtAndIncrementCell starts as type 0, so the second is switched to the increment row
    // here.
    m_increment->setType(1);
    m_prefix = new PrefixAndSuffixCell(this);
    m_prefix->setType(0);
    m_suffix = new PrefixAndSuffixCell(this);
    m_suffix->setType(1);
    m_leadingZeros = new LeadingZerosCell(this);
    // Blocks are wired before the first layout, so later row changes reach relayout.
    dealCallBack();
    relayout();
}

double CounterOptionCell::totalHeight() const
{
    // Counts every row whether or not the block is folded. The 84 covers the header area and the
    // 42 px page row; since rows start at y 30, the page row ends at 72 and the block ends 12 px
    // below its last row.
    return 2 * kHeaderArea + m_start->rowHeight() + m_increment->rowHeight() + m_prefix->rowHeight()
        + m_suffix->rowHeight() + m_leadingZeros->rowHeight();
}

void CounterOptionCell::relayout()
{
    const QList<QPair<QWidget *, int>> rows = {{m_pageCount, kPageRowHeight},
                                               {m_start, m_start->rowHeight()},
                                               {m_increment, m_increment->rowHeight()},
                                               {m_prefix, m_prefix->rowHeight()},
                                               {m_suffix, m_suffix->rowHeight()},
                                               {m_leadingZeros, m_leadingZeros->rowHeight()}};
    int y = kRowsTop;
    for (const auto &[row, h] : rows) {
        row->setGeometry(0, y, 234, h);
        // Folding hides the rows but keeps their positions, so unfolding only shows them again.
        row->setVisible(m_isExpand);
        y += h;
    }
    // Rounded up so a fractional total cannot clip the last row; reloadHCallAction truncates
    // instead, so 300.5 gives a 301 px widget and a reported 300.
    resize(234, int(std::ceil(totalHeight())));
}

void CounterOptionCell::clickExpandBtn()
{
    m_isExpand = !m_isExpand;
    m_header->setExpand(m_isExpand);
    relayout();
    // Reports after relayout so the flag arrives with the block's new size.
    expandCallAction();
}

void CounterOptionCell::expandCallAction()
{
    if (expandCllBack)
        expandCllBack(m_isExpand ? 1 : 0, totalHeight());
}

void CounterOptionCell::reloadHCallAction()
{
    if (reloadHeightCllBack)
        reloadHeightCllBack(int(std::trunc(totalHeight())));
}

void CounterOptionCell::dealCallBack()
{
    // The QPointer makes each wired block do nothing once this cell is gone.
    QPointer<CounterOptionCell> self(this);
    // Builds a row's switch handler for a given outgoing block member. It lays out and reports the
    // height first, then forwards the flag, so the receiver has the new height before the on/off
    // change.
    const auto switched = [self](std::function<void(int)> CounterOptionCell::*out) {
        return [self, out](int on) {
            if (!self)
                return;
            self->relayout();
            self->reloadHCallAction();
            if (const auto &block = (*self).*out)
                block(on);
        };
    };
    // A refresh of a row's height; a folded block stays folded.
    const auto reloaded = [self](int) {
        if (!self)
            return;
        self->relayout();
        self->reloadHCallAction();
    };
    m_prefix->expandCllBack = switched(&CounterOptionCell::showPrefixCllBack);
    m_suffix->expandCllBack = switched(&CounterOptionCell::showSuffixCllBack);
    m_leadingZeros->expandCllBack = switched(&CounterOptionCell::showLeadingZerosCllBack);
    m_prefix->reloadHeightCllBack = reloaded;
    m_suffix->reloadHeightCllBack = reloaded;
    m_leadingZeros->reloadHeightCllBack = reloaded;
    // Builds a handler that forwards a row's text unchanged to the given outgoing block member.
    const auto text = [self](std::function<void(const QString &)> CounterOptionCell::*out) {
        return [self, out](const QString &t) {
            if (!self)
                return;
            if (const auto &block = (*self).*out)
                block(t);
        };
    };
    m_prefix->prefixContentChangeCllBack = text(&CounterOptionCell::prefixContentChangeCllBack);
    m_suffix->suffixContentChangeCllBack = text(&CounterOptionCell::suffixContentChangeCllBack);
    m_start->startContentChangeCllBack = text(&CounterOptionCell::startContentChangeCllBack);
    m_increment->incrementContentChangeCllBack = text(&CounterOptionCell::incrementContentChangeCllBack);
    m_leadingZeros->leadingZerosContentChangeCllBack = text(&CounterOptionCell::leadingZerosContentChangeCllBack);
    m_pageCount->didChangePageCallBack = [self](qint64 page) {
        if (self && self->didChangeCounterPageCallBack)
            self->didChangeCounterPageCallBack(page);
    };
}

void CounterOptionCell::setupObjPropertyWithEditLabel(WdLabel *label)
{
    // With no counter selected no row is filled, so all keep their last values.
    if (!lastCounterOf(label))
        return;
    m_prefix->setupObjPropertyWithEditLabel(label);
    m_suffix->setupObjPropertyWithEditLabel(label);
    m_start->setupObjPropertyWithEditLabel(label);
    m_increment->setupObjPropertyWithEditLabel(label);
    // The leading-zeros fill calls its reload block, which lays out the stack again; this method
    // does no layout of its own.
    m_leadingZeros->setupObjPropertyWithEditLabel(label);
    m_pageCount->setupObjPropertyWithEditLabel(label);
    // The fold state belongs to this cell; the fill only applies it to the header again.
    m_header->setExpand(m_isExpand);
}

void CounterOptionCell::setupObjPropertyWithTextModel(const WdObject &)
{
    // The model is not read; the call only lays out the rows at their current heights.
    relayout();
}
