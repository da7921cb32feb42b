/*
 * Two barcode property rows for the side panel. The option row picks the symbology, edits the
 * content, shows a character counter and an invalid-data mark, and toggles the human-readable text
 * with its placement, font, size and style. The layout row picks one of four rotations. Each row
 * is filled either from the last selected child of the edited label or from a stored SLBarcode
 * model. User changes leave only through callback members, each checked for emptiness before it is
 * called. m_filling stops the content box's textChanged from reporting a programmatic fill back as
 * an edit.
 */
#include "panels/BarCodePropertyCells.h"

#include "util/DzLanguage.h"
#include "util/DzLanguageLookups.h"
#include "context/MenuHelper.h"
#include "datasource/DzExcel.h"
#include "label/WdLabel.h"
#include "document/settings/SLBarcode.h"
#include "elements/CodeContentRules.h"
#include "elements/DzFont.h"
#include "util/FontFamilies.h"
#include "elements/WdBarcode.h"
#include "render/edit/CodeContentTags.h"
#include "panels/PanelRowPieces.h"
#include "panels/widgets/PropertyTextView.h"
#include "panels/widgets/SLDownMenuView.h"
#include "ui/Theme.h"
#include "ui/TypedBoxes.h"
#include "ui/UsageTag.h"
#include "ui/WdSwitch.h"
#include "util/SizeModel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>

namespace {

using PanelRowPieces::caption;

// Builds a checkable, text-only, auto-raised tool button for one of the above/below choices;
// setChecks keeps the pair exclusive.
QToolButton *checkBox(const QString &text, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setCheckable(true);
    b->setText(text);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    return b;
}

// A symbology whose title is flagged as a lookup key shows its translation; any other shows its
// title as it is. Menu rows, encodeModeForTitle and chooseSymbology all use this same form, so
// their title comparisons match.
QString symbologyTitle(const CodeContentRules::BarcodeSymbology &s)
{
    return s.titleLookedUp ? DzLanguage::stringForKey(s.title) : s.title;
}

} // namespace

// ---- option row ----

BarCodePropertyOptionCell::BarCodePropertyOptionCell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BarCodePropertyOptionCell"));
    // Rows follow the order of barcodeSymbologies. The first row is marked selected, so the list
    // must not be empty.
    for (const auto &s : CodeContentRules::barcodeSymbologies())
        m_barCodeTypeArr.append(SizeModel::row(symbologyTitle(s)));
    m_barCodeTypeArr.first()->setIsSelected(true);
    // Each size row carries its point count as its value and shows the count followed by the
    // translated unit word.
    for (int points : {4, 5, 6, 8, 10, 12, 16, 20, 24, 28, 36, 48, 72, 108, 144, 200, 288})
        m_fontHeightArr.append(SizeModel::row(QStringLiteral("%1 %2").arg(points).arg(DzLanguage::stringForKey("磅")), points));
    // The one family list of the font menus, built once per process.
    for (const QString &family : FontFamilies::menuFamilies())
        m_fontArr.append(SizeModel::row(family));
    setUpView();
}

BarCodePropertyOptionCell::~BarCodePropertyOptionCell() = default;

void BarCodePropertyOptionCell::setUpView()
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Theme::Panel.color());
    setPalette(pal);

    m_header = new PanelRowHeader(DzLanguage::stringForKey("属性"), 66, this);
    m_header->button()->setObjectName(QStringLiteral("barcodeOptionExpand"));
    m_header->expandCllBack = [this](bool) { clickExpandBtn(); };

    // The menu initially shows the first symbology, the same row marked selected above.
    m_codeTypeMenuView = new SLDownMenuView(m_barCodeTypeArr, m_barCodeTypeArr.first()->titleStr(), false, this);
    m_codeTypeMenuView->setObjectName(QStringLiteral("barcodeSymbologyMenu"));
    m_codeTypeMenuView->setGeometry(12, 39, 210, 24);
    m_codeTypeMenuView->setSelectedCallBack([this](const Entry &e) { chooseSymbology(e); });

    auto *dataCaption = caption(DzLanguage::stringForKey("条码数据"), 12, Theme::Disabled, this);
    // The caption keeps the row's right margin, which a scroll bar may take:
    // a long one takes a smaller type (down to 10.5 points), and only then is
    // cut with an ellipsis and shown whole as a tooltip.
    constexpr int kCaptionRoom = 210;
    QFont captionFont = dataCaption->font();
    // The caption shrinks in 0.5-point steps while it is too wide and still above 10.5 points. A
    // 12-point caption that needs 230 px tries 11.5, 11 and 10.5, then stops even if it is still
    // too wide; the check below then elides it.
    while (captionFont.pointSizeF() > 10.5
           && QFontMetrics(captionFont).horizontalAdvance(dataCaption->text()) > kCaptionRoom)
        captionFont.setPointSizeF(captionFont.pointSizeF() - 0.5);
    dataCaption->setFont(captionFont);
    dataCaption->setGeometry(12, 75, kCaptionRoom, 16);
    if (QFontMetrics(captionFont).horizontalAdvance(dataCaption->text()) > kCaptionRoom) {
        dataCaption->setToolTip(dataCaption->text());
        dataCaption->setText(QFontMetrics(captionFont).elidedText(dataCaption->text(), Qt::ElideRight, kCaptionRoom));
    }
    m_contentTextView = new PropertyTextView(this);
    m_contentTextView->setObjectName(QStringLiteral("barcodeContent"));
    m_contentTextView->setGeometry(12, 97, 210, 66);
    m_contentTextView->setPlainText(QStringLiteral("123456789"));
    // textChanged also fires for fills made in code; m_filling keeps those from reaching
    // textDidChange.
    connect(m_contentTextView, &QTextEdit::textChanged, this, [this] {
        if (!m_filling)
            textDidChange();
    });

    // The counter is as wide as the box above it and the mark has a line of
    // its own under it, as in the 2D-code rows: neither is cut at any count.
    m_textLengthLabel = caption(QString(), 10.5, Theme::Disabled, this);
    m_textLengthLabel->setObjectName(QStringLiteral("barcodeCounter"));
    // The counter takes at least 15 px, more if its font is taller, and the mark and switch below
    // are placed from that height. With 15 px the mark starts at 190, the switch at 217 and the
    // text options at 238.
    const int counterHeight = std::max(15, m_textLengthLabel->fontMetrics().height());
    m_textLengthLabel->setGeometry(12, 169, 210, counterHeight);
    const int markTop = 169 + counterHeight + 6;
    m_warnningView = new InvalidDataMark(this);
    m_warnningView->setObjectName(QStringLiteral("barcodeInvalidMark"));
    m_warnningView->setRoom(QRect(12, markTop, 210, 15));
    m_warnningView->hide();

    const int switchTop = markTop + 15 + 12;
    m_textDisplaySwitch = new WdSwitch(this);
    m_textDisplaySwitch->setObjectName(QStringLiteral("barcodeTextSwitch"));
    m_textDisplaySwitch->setGeometry(12, switchTop, 36, 21);
    // The switch starts on, matching the text options, which are visible from the start.
    m_textDisplaySwitch->setChecked(true);
    connect(m_textDisplaySwitch, &QAbstractButton::clicked, this, [this] { switchAction(); });
    auto *switchCaption = caption(DzLanguage::stringForKey("显示文本"), 10.5, Theme::Text, this);
    switchCaption->setGeometry(54, switchTop + 3, 150, 15);

    m_containerView = new QWidget(this);
    m_containerView->setObjectName(QStringLiteral("barcodeTextArea"));
    m_containerView->setGeometry(12, switchTop + 21, 225, 162);
    m_checkboxOne = checkBox(DzLanguage::stringForKey("上方"), m_containerView);
    m_checkboxOne->setObjectName(QStringLiteral("barcodeTextAbove"));
    m_checkboxTwo = checkBox(DzLanguage::stringForKey("下方"), m_containerView);
    m_checkboxTwo->setObjectName(QStringLiteral("barcodeTextBelow"));
    // Both as wide as the longer word with room to each side of it, at
    // least 70.
    int choiceWidth = 70;
    for (QToolButton *b : {m_checkboxOne, m_checkboxTwo}) {
        // The buttons are polished before measuring so the style's font is the one measured. Words
        // 60 px wide give buttons 76 px wide, and the second button starts at max(94, 88), which
        // is 94.
        b->ensurePolished();
        choiceWidth = std::max(choiceWidth, b->fontMetrics().horizontalAdvance(b->text()) + 16);
    }
    m_checkboxOne->setGeometry(0, 15, choiceWidth, 18);
    m_checkboxTwo->setGeometry(std::max(94, choiceWidth + 12), 15, choiceWidth, 18);
    // Below is the starting choice.
    setChecks(false);
    connect(m_checkboxOne, &QToolButton::clicked, this, [this] { checkState(true); });
    connect(m_checkboxTwo, &QToolButton::clicked, this, [this] { checkState(false); });

    m_fontMenuView = new SLDownMenuView(m_fontArr, DzLanguage::stringForKey("默认"), true, m_containerView);
    m_fontMenuView->setObjectName(QStringLiteral("barcodeFontMenu"));
    m_fontMenuView->setGeometry(0, 45, 210, 24);
    m_fontMenuView->setSelectedCallBack([this](const Entry &e) {
        if (selectedFontNameCallBack)
            selectedFontNameCallBack(e);
    });
    m_fontHeightMenuView = new SLDownMenuView(m_fontHeightArr, QStringLiteral("10 %1").arg(DzLanguage::stringForKey("磅")), false,
                                              m_containerView);
    m_fontHeightMenuView->setObjectName(QStringLiteral("barcodeFontSizeMenu"));
    m_fontHeightMenuView->setGeometry(0, 81, 78, 24);
    m_fontHeightMenuView->setSelectedCallBack([this](const Entry &e) {
        if (selectedFontSizeCallBack)
            selectedFontSizeCallBack(e);
    });
    // Three style buttons, 70 px each, at indices 0 to 2. A click reports all three checked states
    // and the index of the clicked button; m_styleButtons keeps the same order as that index.
    const char *const styles[] = {"B", "U", "I"};
    const char *const names[] = {"barcodeBold", "barcodeUnderline", "barcodeItalic"};
    for (int i = 0; i < 3; ++i) {
        auto *b = new QToolButton(m_containerView);
        b->setObjectName(QString::fromLatin1(names[i]));
        b->setCheckable(true);
        b->setText(QString::fromLatin1(styles[i]));
        b->setGeometry(i * 70, 117, 70, 24);
        connect(b, &QToolButton::clicked, this, [this, i] {
            if (editFontStyleCallBack)
                editFontStyleCallBack({m_styleButtons[0]->isChecked(), m_styleButtons[1]->isChecked(),
                                       m_styleButtons[2]->isChecked()},
                                      i);
        });
        m_styleButtons.append(b);
    }
    setMinimumWidth(234);
}

// Returns the encode mode of the first symbology whose shown title equals the given one, or 0 when
// none matches.
qint64 BarCodePropertyOptionCell::encodeModeForTitle(const QString &title)
{
    for (const auto &s : CodeContentRules::barcodeSymbologies())
        if (symbologyTitle(s) == title)
            return s.encodeMode;
    return 0;
}

void BarCodePropertyOptionCell::setIsDsiplayText(bool shown)
{
    // The stored flag, the switch and the visibility of the text options are set together, and no
    // callback fires.
    m_isDsiplayText = shown;
    m_textDisplaySwitch->setChecked(shown);
    m_containerView->setVisible(shown);
}

QString BarCodePropertyOptionCell::counterText() const { return m_textLengthLabel->text(); }
bool BarCodePropertyOptionCell::isWarningShown() const { return !m_warnningView->isHidden(); }

WdLabel *BarCodePropertyOptionCell::label() const
{
    // Uses the label given to setupObjPropertyWithEditLabel while that pointer is set; after a
    // model fill clears it, or if it is null, falls back to MenuHelper's editing label.
    return m_label ? m_label.data() : MenuHelper::shared().editLabel();
}

// Keeps only the selected children that are barcodes, in selection order; the list is empty when
// there is no label.
QList<WdBarcode *> BarCodePropertyOptionCell::selectedBarcodes() const
{
    QList<WdBarcode *> out;
    if (WdLabel *l = label())
        for (const auto &e : l->selectedChildren())
            if (auto *b = qobject_cast<WdBarcode *>(e.get()))
                out.append(b);
    return out;
}

void BarCodePropertyOptionCell::showCounter(qsizetype length, int limit)
{
    m_textLengthLabel->setText(CodeContentRules::counterText(length, limit));
}

double BarCodePropertyOptionCell::rowHeight(bool textShown) const
{
    // Under the switch: a margin, or the text options.
    return m_containerView->y() + (textShown ? 144.5 : 12.5);
}

// Exactly one of the two choices is checked: above when the argument is true, below otherwise.
void BarCodePropertyOptionCell::setChecks(bool above)
{
    m_checkboxOne->setChecked(above);
    m_checkboxTwo->setChecked(!above);
}

// Fills the row from the last selected child. The barcode part runs only when that child is a
// barcode, and text flags other than 0 and 1 leave the choices as they were.
void BarCodePropertyOptionCell::setupObjPropertyWithEditLabel(WdLabel *l)
{
    m_label = l;
    const auto &selected = l ? l->selectedChildren() : QList<std::shared_ptr<WdRectObject>>();
    WdRectObject *last = selected.isEmpty() ? nullptr : selected.last().get();
    if (auto *b = qobject_cast<WdBarcode *>(last)) {
        m_textDisplaySwitch->setChecked(!b->hidenText());
        if (b->textFlag() == 1 || b->textFlag() == 0)
            setChecks(b->textFlag() == 1);
        m_barcodeType = b->encodeMode();
        // Left alone while the user types into it for this same element and
        // the element still holds what the typing gave it, and always during
        // the fill that the user's own keystroke sets off; anything else (an
        // undo) shows at once.
        const bool typing = (m_contentTextView->hasFocus() && m_shownElement == b && b->content() == m_reported)
                            || TypedBoxes::isInUserEdit(m_contentTextView);
        if (!typing) {
            // The fill is wrapped in m_filling so the box's textChanged does not send the filled
            // text back as an edit.
            m_filling = true;
            // Data-bound content with a stored format is shown with its column tags; otherwise the
            // plain content is shown, or drawContent when the content is absent.
            if (b->contentType() == WdContentObject::Data && b->textDataFormat())
                setUpTextRichViewWithFormat(*b->textDataFormat(), l, b);
            else
                TypedBoxes::fill(m_contentTextView, b->content() ? *b->content() : b->drawContent());
            m_filling = false;
            // Box and element agree again: a redo back to the last reported
            // text is shown too.
            m_reported = b->content();
        }
        // The element is remembered even when the fill was skipped, so the typing test above
        // compares against the element currently shown.
        m_shownElement = b;
        // For an unknown symbology the menu title, the above choice's enabled state and the
        // counter keep their old values.
        if (const auto s = CodeContentRules::barcodeSymbology(m_barcodeType)) {
            m_codeTypeMenuView->setDefaulttitle(symbologyTitle(*s));
            m_checkboxOne->setEnabled(s->aboveEnabled);
            showCounter(m_contentTextView->toPlainText().size(), s->limit);
        }
    }
    // The limit that textDidChange uses for the counter comes from m_barcodeType, even when the
    // last child is not a barcode.
    if (const auto s = CodeContentRules::barcodeSymbology(m_barcodeType))
        m_textLenght = s->limit;
    // Font settings come from any font-capable last child. The size menu keeps its title when no
    // DzFont matches the element's height.
    if (auto *f = qobject_cast<WdFontObject *>(last)) {
        m_styleButtons[0]->setChecked(f->fontStyleIsBlod());
        m_styleButtons[1]->setChecked(f->fontStyleIsUnderLine());
        m_styleButtons[2]->setChecked(f->fontStyleIsitalics());
        m_fontMenuView->setDefaulttitle(DzLanguageLookups::stringForOptionalKey(f->fontName().value_or(QString())));
        if (const DzFont::Ptr size = DzFont::fontWithRealHeight(f->fontHeight()))
            m_fontHeightMenuView->setDefaulttitle(size->fontKey());
    }
    checkContentData();
}

// Clearing m_label makes label() fall back to the editing label. Clearing m_shownElement keeps the
// next element fill from being taken for ongoing typing. Unlike the element path, this always
// refills the box.
void BarCodePropertyOptionCell::setupObjPropertyWithModel(const SLBarcode &model)
{
    m_label = nullptr;
    m_shownElement = nullptr;
    m_textDisplaySwitch->setChecked(!model.hidenText());
    if (model.textFlag() == 1 || model.textFlag() == 0)
        setChecks(model.textFlag() == 1);
    m_barcodeType = model.encodeMode();
    m_filling = true;
    TypedBoxes::fill(m_contentTextView, model.content().value_or(QString()));
    m_filling = false;
    if (const auto s = CodeContentRules::barcodeSymbology(m_barcodeType)) {
        m_codeTypeMenuView->setDefaulttitle(symbologyTitle(*s));
        m_checkboxOne->setEnabled(s->aboveEnabled);
        showCounter(m_contentTextView->toPlainText().size(), s->limit);
    }
    m_styleButtons[0]->setChecked(model.fontStyleIsBlod());
    m_styleButtons[1]->setChecked(model.fontStyleIsUnderLine());
    m_styleButtons[2]->setChecked(model.fontStyleIsitalics());
    m_fontMenuView->setDefaulttitle(DzLanguageLookups::stringForOptionalKey(model.fontName().value_or(QString())));
    if (const DzFont::Ptr size = DzFont::fontWithRealHeight(model.fontHeight()))
        m_fontHeightMenuView->setDefaulttitle(size->fontKey());
    checkContentData();
}

// The mark shows only when the last selected child is a barcode whose content fails the check for
// its encode mode; absent content is checked as an empty string.
void BarCodePropertyOptionCell::checkContentData()
{
    bool invalid = false;
    if (WdLabel *l = label(); l && !l->selectedChildren().isEmpty())
        if (auto *b = qobject_cast<WdBarcode *>(l->selectedChildren().last().get()))
            invalid = !MenuHelper::checkIsValidContentData(b->encodeMode(), b->content().value_or(QString()));
    m_warnningView->setVisible(invalid);
}

// A null entry does nothing. Only the first symbology with a matching title updates the type and
// counter and records usage. editCodeTypeCallBack fires even when no title matches.
void BarCodePropertyOptionCell::chooseSymbology(const Entry &e)
{
    if (!e)
        return;
    for (const auto &s : CodeContentRules::barcodeSymbologies()) {
        if (symbologyTitle(s) != e->titleStr())
            continue;
        m_barcodeType = s.encodeMode;
        showCounter(m_contentTextView->toPlainText().size(), s.limit);
        UsageTag::record(s.usageEvent);
        break;
    }
    if (editCodeTypeCallBack)
        editCodeTypeCallBack(e);
    checkContentData();
}

// With no barcode selected, the plain text goes out as the content. When any selected barcode is
// data-bound, changeTextFormat runs once for the whole selection; otherwise the plain text is
// reported.
void BarCodePropertyOptionCell::textDidChange()
{
    const QList<WdBarcode *> barcodes = selectedBarcodes();
    const QString text = m_contentTextView->toPlainText();
    if (barcodes.isEmpty()) {
        if (editContentCallBack)
            editContentCallBack(text);
        return;
    }
    // One derivation per edit, however many bound codes are selected.
    const bool bound = std::any_of(barcodes.cbegin(), barcodes.cend(),
                                   [](WdBarcode *b) { return b->contentType() == WdContentObject::Data; });
    if (bound)
        changeTextFormat();
    else if (editContentCallBack)
        editContentCallBack(text);
    // Read after the callbacks have run, so the next element fill can tell that the element still
    // holds what this typing gave it. The counter uses the limit stored at the last fill or
    // symbology choice.
    m_reported = barcodes.last()->content();
    showCounter(text.size(), m_textLenght);
}

void BarCodePropertyOptionCell::changeTextFormat()
{
    const QString plain = m_contentTextView->toPlainText();
    const auto report = [](const std::function<void(const QString &)> &block, const QString &value) {
        if (block)
            block(value);
    };
    // An emptied box clears format, column indexes and content, in that order.
    if (plain.isEmpty()) {
        report(editContentFormatCallBack, QString());
        report(editSelectedDataIndexsCallBack, QString());
        report(editContentCallBack, QString());
        return;
    }
    // The tags in the box and the plain text give the derived format, columns and content. Without
    // tags the column indexes are cleared.
    const QList<CodeContentTags::Tag> tags = CodeContentTags::tagsOf(*m_contentTextView->document());
    const CodeContentTags::Derived derived = CodeContentTags::derive(plain, tags);
    if (tags.isEmpty()) {
        report(editSelectedDataIndexsCallBack, QString());
    } else {
        // The first bound barcode's columns decide; one report per edit.
        for (WdBarcode *b : selectedBarcodes()) {
            if (b->contentType() != WdContentObject::Data)
                continue;
            // The barcode's stored columns are narrowed to the derived ones; when remainingColumns
            // yields nothing, no index report is made.
            if (const auto kept =
                    CodeContentTags::remainingColumns(b->selectedDataIndexs().value_or(QString()), derived.columns))
                report(editSelectedDataIndexsCallBack, *kept);
            break;
        }
    }
    // The format is reported only when it is non-empty; the content always goes out last.
    if (!derived.format.isEmpty())
        report(editContentFormatCallBack, derived.format);
    report(editContentCallBack, derived.content);
}

void BarCodePropertyOptionCell::setUpTextRichViewWithFormat(const QString &format, WdLabel *l, WdBarcode *element)
{
    // Nothing is shown while printing or without a label. When showFormat does not succeed, the
    // box falls back to the element's plain content.
    if (MenuHelper::shared().isPrinting() || !l)
        return;
    if (!CodeContentTags::showFormat(*m_contentTextView->document(), format, *l))
        m_contentTextView->setPlainText(element->content().value_or(QString()));
    // A focused box gets its cursor moved to the end, so typing continues after the refilled text.
    if (m_contentTextView->hasFocus())
        m_contentTextView->moveCursor(QTextCursor::End);
}

void BarCodePropertyOptionCell::checkState(bool first)
{
    QToolButton *clicked = first ? m_checkboxOne : m_checkboxTwo;
    // A click on a disabled choice changes nothing it reports. Above stays checked only if it is
    // both checked and enabled, so a checked above that its symbology disables turns into below.
    if (!clicked->isEnabled()) {
        setChecks(m_checkboxOne->isChecked() && m_checkboxOne->isEnabled());
        return;
    }
    setChecks(first);
    // Reports 1 for above and 0 for below.
    if (editTextFlagCallBack)
        editTextFlagCallBack(m_checkboxOne->isChecked() ? 1 : 0);
}

void BarCodePropertyOptionCell::switchAction()
{
    // The hidden flag is the inverse of the switch. Turning the text on reports the current
    // placement again before reporting it as not hidden.
    const bool on = m_textDisplaySwitch->checked();
    m_containerView->setVisible(on);
    if (displayTextCllBack)
        displayTextCllBack(on);
    if (on) {
        if (editTextFlagCallBack)
            editTextFlagCallBack(m_checkboxOne->isChecked() ? 1 : 0);
        if (editTextIsHidenCallBack)
            editTextIsHidenCallBack(0);
    } else if (editTextIsHidenCallBack) {
        editTextIsHidenCallBack(1);
    }
}

void BarCodePropertyOptionCell::clickExpandBtn()
{
    // The row's state is taken from the header, and the callback gets 1 when open, 0 when closed.
    m_isExpand = m_header->isExpand();
    if (expandCllBack)
        expandCllBack(m_isExpand ? 1 : 0);
}

QPushButton *BarCodePropertyOptionCell::expandButton() const { return m_header->button(); }

// ---- rotation row ----

BarCodePropertyLayoutCell::BarCodePropertyLayoutCell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BarCodePropertyLayoutCell"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Theme::Panel.color());
    setPalette(pal);
    m_header = new PanelRowHeader(DzLanguage::stringForKey("布局"), 210, this);
    m_header->button()->setObjectName(QStringLiteral("barcodeLayoutExpand"));
    m_header->expandCllBack = [this](bool open) {
        m_isExpand = open;
        if (expandCllBack)
            expandCllBack(m_isExpand ? 1 : 0);
    };
    // Four buttons for 0, 90, 180 and 270 degrees, 52 px each; callbacks receive the index 0 to 3,
    // not the degrees.
    for (int i = 0; i < 4; ++i) {
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("barcodeRotation%1").arg(i * 90));
        b->setCheckable(true);
        b->setText(QStringLiteral("%1°").arg(i * 90));
        b->setGeometry(12 + i * 52, 36, 52, 24);
        // A click reports also on the marked button.
        connect(b, &QToolButton::clicked, this, [this, i] {
            select(i);
            if (editObjectOrientationCallBack)
                editObjectOrientationCallBack(i);
        });
        m_buttons.append(b);
    }
    setMinimumWidth(234);
}

void BarCodePropertyLayoutCell::select(int index)
{
    // The index is stored as given and only the matching button is checked; an index outside 0 to
    // 3 leaves all of them unchecked.
    m_selectedIndex = index;
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setChecked(i == index);
}

void BarCodePropertyLayoutCell::setupObjPropertyWithEditLabel(WdLabel *label)
{
    if (!label || label->selectedChildren().isEmpty())
        return;
    auto *b = qobject_cast<WdBarcode *>(label->selectedChildren().last().get());
    if (!b)
        return;
    // The degrees are compared exactly as floats, so a rotation that is not exactly 0, 90, 180 or
    // 270 (360, say) leaves the previous selection.
    const float degrees = b->endRotate();
    for (int i = 0; i < 4; ++i)
        if (degrees == float(i * 90))
            select(i);
}

void BarCodePropertyLayoutCell::setupObjPropertyWithModel(const SLBarcode &model)
{
    // Orientations other than 0, 90, 180 and 270 leave the previous selection.
    for (int i = 0; i < 4; ++i)
        if (model.orientation() == i * 90)
            select(i);
}

QPushButton *BarCodePropertyLayoutCell::expandButton() const { return m_header->button(); }
