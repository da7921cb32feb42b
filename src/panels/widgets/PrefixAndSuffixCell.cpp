/*
 * Builds the prefix/suffix switch row and its one-line entry. The switch shows or hides the
 * entry's backing, resizes the row between its two heights and reports 1 or 0 through
 * expandCllBack. Each user edit has its line breaks stripped and goes to the prefix or suffix
 * block, chosen by the type. setupObjPropertyWithEditLabel works the other way: it copies the
 * switch state and text from the selected element and then asks the host to reload heights. The
 * entry sets the shared menu helper's property-text flag on click and enter and clears it on
 * leave.
 */
#include "panels/widgets/PrefixAndSuffixCell.h"

#include "context/MenuHelper.h"
#include "elements/WdCounter.h"
#include "elements/WdTime.h"
#include "label/WdLabel.h"
#include "ui/Theme.h"
#include "ui/TypedBoxes.h"
#include "ui/WdSwitch.h"
#include "util/DzLanguage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

QString withoutLineBreaks(QString text)
{
    // Removes LF, CR and the Unicode line and paragraph separators, each of which a one-line edit
    // would otherwise keep as a character.
    text.remove(u'\n');
    text.remove(u'\r');
    text.remove(QChar(0x2028));
    text.remove(QChar(0x2029));
    return text;
}

} // namespace

PrefixAndSufixTextView::PrefixAndSufixTextView(QWidget *parent)
    : QLineEdit(parent)
{
    setFrame(false);
    QFont f = font();
    f.setPointSizeF(12);
    setFont(f);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; color: %1; }")
                      .arg(Theme::Text.name()));
    QPalette pal = palette();
    pal.setColor(QPalette::Text, Theme::Text.color());
    setPalette(pal);
}

bool PrefixAndSufixTextView::event(QEvent *event)
{
    // The guard lives only for this call: it is built before QLineEdit handles the event and
    // destroyed after.
    const TypedBoxes::UserInput input(this, event);
    return QLineEdit::event(event);
}

void PrefixAndSufixTextView::keyPressEvent(QKeyEvent *event)
{
    // Paste is caught before QLineEdit sees it, so the clipboard text enters through insert and
    // the base paste never runs.
    if (event == QKeySequence::Paste) {
        // The pasted text joins the line without its breaks.
        insert(withoutLineBreaks(QGuiApplication::clipboard()->text()));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void PrefixAndSufixTextView::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    // Set after the base handler. Only leaveEvent clears it, so a click keeps the flag set until
    // the pointer leaves.
    MenuHelper::shared().setIsPropertyTextViewEnable(true);
}

void PrefixAndSufixTextView::enterEvent(QEnterEvent *event)
{
    QLineEdit::enterEvent(event);
    MenuHelper::shared().setIsPropertyTextViewEnable(true);
}

void PrefixAndSufixTextView::leaveEvent(QEvent *event)
{
    QLineEdit::leaveEvent(event);
    MenuHelper::shared().setIsPropertyTextViewEnable(false);
}

PrefixAndSuffixCell::PrefixAndSuffixCell(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("PrefixAndSuffixCell"));
    layer().background = Theme::Panel.color();
    m_switch = new WdSwitch(this);
    // Layout: the switch sits at 12,12 (36×21) with the title 6 to its right; the entry backing
    // sits 12 lower, at y 45, and ends at y 69, within the 75-high expanded row.
    m_switch->setGeometry(12, 12, 36, 21);
    m_switch->setTintColor(Theme::Primary.color());
    m_switch->setDisabledBorderColor(Theme::SwitchOff.color());
    m_titleLabel = new QLabel(this);
    QFont f = m_titleLabel->font();
    f.setPointSizeF(10.5);
    m_titleLabel->setFont(f);
    m_titleLabel->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(Theme::Text.name()));
    m_titleLabel->setGeometry(12 + 36 + 6, 12, 160, 21);
    m_backing = new SLBaseView(this);
    m_backing->layer().background = Theme::Control.color();
    m_backing->layer().cornerRadius = 3;
    m_backing->setGeometry(12, 12 + 21 + 12, 210, 24);
    m_contentTextView = new PrefixAndSufixTextView(m_backing);
    m_contentTextView->setGeometry(4, 0, 202, 24);
    // setType runs before the connections and the first sizing, so the title and accessible names
    // exist from the start.
    setType(0);
    connect(m_switch, &QAbstractButton::clicked, this, [this] { switchChanged(); });
    // textEdited fires only for user edits, not for setText, so the cleaned text written back in
    // textChanged does not come round again.
    connect(m_contentTextView, &QLineEdit::textEdited, this, [this](const QString &t) { textChanged(t); });
    // Starts collapsed: the backing is hidden and the height is 42.
    setIsExpand(false);
    resize(234, rowHeight());
}

QString PrefixAndSuffixCell::title() const
{
    return m_titleLabel->text();
}

void PrefixAndSuffixCell::setType(int type)
{
    m_type = type;
    m_titleLabel->setText(DzLanguage::stringForKey(type != 0 ? QStringLiteral("添加后缀") : QStringLiteral("添加前缀")));
    m_switch->setAccessibleName(m_titleLabel->text());
    m_contentTextView->setAccessibleName(m_titleLabel->text());
}

void PrefixAndSuffixCell::setIsExpand(bool expand)
{
    m_isExpand = expand;
    m_backing->setVisible(expand);
    // Width is kept; the height follows rowHeight, 75 open and 42 closed.
    resize(width(), rowHeight());
}

void PrefixAndSuffixCell::textChanged(const QString &typed)
{
    const QString clean = withoutLineBreaks(typed);
    // The text is rewritten only when something was removed, because setText moves the cursor to
    // the end.
    if (clean != typed)
        m_contentTextView->setText(clean);
    // The block gets the field's text after cleaning, not the raw typed argument.
    const QString text = m_contentTextView->text();
    if (m_type != 0) {
        if (suffixContentChangeCllBack)
            suffixContentChangeCllBack(text);
    } else if (prefixContentChangeCllBack) {
        prefixContentChangeCllBack(text);
    }
}

void PrefixAndSuffixCell::switchChanged()
{
    // The switch has already changed state when clicked fires, so the row follows it; then the
    // host hears 1 for open and 0 for closed.
    setIsExpand(m_switch->checked());
    if (expandCllBack)
        expandCllBack(m_isExpand ? 1 : 0);
}

void PrefixAndSuffixCell::setupObjPropertyWithEditLabel(WdLabel *label)
{
    if (!label || label->selectedChildren().isEmpty())
        return;
    // Only the last selected child counts. Any element other than a time or counter ends the call
    // and leaves the row untouched.
    const auto *last = label->selectedChildren().last().get();
    bool on = false;
    std::optional<QString> text;
    if (const auto *t = qobject_cast<const WdTime *>(last)) {
        on = m_type != 0 ? t->displaySuffix() : t->displayPrefix();
        text = m_type != 0 ? t->suffix() : t->prefix();
    } else if (const auto *c = qobject_cast<const WdCounter *>(last)) {
        on = m_type != 0 ? c->showSuffix() : c->showPrefix();
        text = m_type != 0 ? c->suffix() : c->prefix();
    } else {
        return;
    }
    m_switch->setChecked(on);
    // The text is filled only while the switch is on; when it is off, the field keeps its previous
    // contents.
    if (on)
        TypedBoxes::fill(m_contentTextView, text.value_or(QString()));
    setIsExpand(on);
    // The host receives the row's type, 0 or 1, after the height has been set.
    if (reloadHeightCllBack)
        reloadHeightCllBack(m_type);
}
