/*
 * Implements the property panel for text-like label elements, made of a style row
 * (RightSideBarCell) and a layout row (RightSideLayoutCell), plus colour boards and a dash-type
 * list shown in popovers. The constructor wires every row callback to a handler. Each handler
 * writes the new value to the selected elements, usually grouped between DzUndo::begin and
 * DzUndo::end, and stores it in m_template as the default for new elements. Row heights are kept
 * in m_styleHeight and m_layoutHeight and pushed to the frame through the indices that addStyleRow
 * and addLayoutRow return, so a subclass must add the rows before any height report can reach
 * them. Inversion saves each text's colours in pre* fields so that turning it off can restore
 * them.
 */
#include "panels/TextKindPropertyVC.h"
#include "panels/PickerKeys.h"

#include "context/MenuHelper.h"
#include "document/DzUndo.h"
#include "document/settings/SLText.h"
#include "elements/DzFont.h"
#include "elements/WdText.h"
#include "label/WdLabel.h"
#include "panels/text/RightSideBarCell.h"
#include "panels/text/RightSideLayoutCell.h"
#include "ui/Theme.h"
#include "panels/widgets/ColorBoards.h"
#include "panels/widgets/DashLinePicker.h"
#include "panels/widgets/SLDownMenuView.h"
#include "panels/widgets/SLSegmentView.h"
#include "platform/NotificationCenter.h"
#include "platform/SerialQueue.h"
#include "printer/ConsumableInfo.h"
#include "printer/J917btUsbTool.h"
#include "ui/Popover.h"
#include "ui/SwatchViews.h"
#include "ui/WdSwitch.h"
#include "util/ColorExt.h"
#include "util/DzLanguage.h"
#include "util/SizeModel.h"
#include "util/StringExt.h"

#include <QPointer>
#include <QScrollArea>

namespace {
// Height of the open style row; with a roll loaded, kRollLess is taken off, for example 348 − 30 =
// 318.
constexpr double kStyleOpen = 348.0;
constexpr double kRollLess = 30.0;
// Height of the open layout row, returned by the default layoutOpenHeight.
constexpr double kLayoutOpen = 232.5;
// Height of a folded row, used by both the style row and the layout row.
constexpr double kTextKindPropertyFolded = 25.5;

// Popover key for the text colour board, shared by colorBoardVC and the text-colour callback that
// shows it.
const QString kTextBoard = QStringLiteral("textColorBoard");

// A label counts as having a roll only when it exists and reports consumable info, so a null label
// is treated as having no roll.
bool hasRoll(WdLabel *label) { return label && label->consumableInfo(); }

// An absent optional and an empty string are treated alike as "no value".
bool hasText(const std::optional<QString> &s) { return s && !s->isEmpty(); }
} // namespace

// The style cell is told whether this panel is for plain text, and the template becomes owned by
// the panel.
TextKindPropertyVC::TextKindPropertyVC(const Setup &setup, std::unique_ptr<SLText> textTemplate, bool isTextType,
                                       QWidget *parent)
    : PropertyPanelFrame(setup, parent)
    , m_template(std::move(textTemplate))
{
    m_rightSideBarCell = new RightSideBarCell;
    m_rightSideBarCell->setIsTextType(isTextType);
    m_rightSideLayoutCell = new RightSideLayoutCell;
    // The panel colour also below the last row, whatever the app's style sheet says
    // (the frame's own rules kept).
    scrollView()->setStyleSheet(scrollView()->styleSheet()
                                + QStringLiteral("QScrollArea, QWidget#qt_scrollarea_viewport { background: %1; border: none; }")
                                    .arg(Theme::Panel.name()));
    // The callbacks are wired here, before any row is added, so the cells report to handlers from
    // their first use.
    dealCallBack();
    // A label height change can mean a roll has arrived, so the folded or open style height is
    // checked again.
    observe(QStringLiteral("kDidChangeLabelHeightNotic"), [this](const Notification &) { changeTagWidthHeight(); });
}

TextKindPropertyVC::~TextKindPropertyVC() = default;

// The frame gets the template as the default-settings object for new elements of this kind.
WdObject &TextKindPropertyVC::defaultSettings() { return *m_template; }

// The row index is stored so that later setRowHeight calls can find the style row; until this runs
// it stays −1.
int TextKindPropertyVC::addStyleRow()
{
    m_styleRow = addRow(m_rightSideBarCell, m_styleHeight);
    return m_styleRow;
}

int TextKindPropertyVC::addLayoutRow()
{
    m_layoutRow = addRow(m_rightSideLayoutCell, m_layoutHeight);
    return m_layoutRow;
}

// Collects every WdText among the label's selected children, of any kind. Non-text elements are
// dropped by the dynamic cast, and the list is empty when there is no label.
QList<std::shared_ptr<WdText>> TextKindPropertyVC::selectedTexts() const
{
    QList<std::shared_ptr<WdText>> out;
    if (WdLabel *l = label())
        for (const auto &e : l->selectedChildren())
            if (auto t = std::dynamic_pointer_cast<WdText>(e))
                out.append(t);
    return out;
}

// Narrows selectedTexts to the elements that the subclass's isPanelElement accepts, keeping their
// selection order.
QList<std::shared_ptr<WdText>> TextKindPropertyVC::panelTexts() const
{
    QList<std::shared_ptr<WdText>> out;
    for (const auto &t : selectedTexts())
        if (isPanelElement(*t))
            out.append(t);
    return out;
}

// Only the last selected child is checked. If that child is not a WdText of this kind, the result
// is null even when earlier children qualify.
WdText *TextKindPropertyVC::lastPanelText() const
{
    WdLabel *l = label();
    if (!l || l->selectedChildren().isEmpty())
        return nullptr;
    auto *t = qobject_cast<WdText *>(l->selectedChildren().last().get());
    return t && isPanelElement(*t) ? t : nullptr;
}

// Gives foreground and background colours. Without a label it uses black on white. With a roll it
// uses the roll's content and background colours as converted by J917btUsbTool. Otherwise it uses
// the paper's own colours, each falling back to black or white.
std::pair<QString, QString> TextKindPropertyVC::paperColors() const
{
    WdLabel *l = label();
    if (!l)
        return {QStringLiteral("#000000"), QStringLiteral("#ffffff")};
    if (const auto roll = l->consumableInfo())
        return {J917btUsbTool::getConsumableContentColorStrBy(qint64(roll->consumableContentColor())),
                J917btUsbTool::getConsumableBGColorStrBy(qint64(roll->consumableBGColor()))};
    return {l->paperForeground().value_or(QStringLiteral("#000000")),
            l->paperBackground().value_or(QStringLiteral("#ffffff"))};
}

// ---- filling ----

void TextKindPropertyVC::fillStyleRowsFromLabel(WdLabel &l)
{
    // Both cells read the label first, so their controls are set even when the selection holds
    // nothing of this kind.
    m_rightSideBarCell->setupObjPropertyWithEditLabel(&l);
    m_rightSideLayoutCell->setupObjPropertyWithEditLabel(&l);
    // Like lastPanelText, this looks only at the last selected child.
    WdText *t = l.selectedChildren().isEmpty() ? nullptr : qobject_cast<WdText *>(l.selectedChildren().last().get());
    if (!t || !isPanelElement(*t))
        return;
    // Calling the board accessors here creates any board that does not exist yet, so the boards
    // are built when the rows are filled.
    borderColorBoardVC()->setBorderCorlor(t->borderColor().value_or(QString()));
    bgColorBoardVC()->setBorderCorlor(t->bgColor().value_or(QString()));
    QString textColor = t->textColor().value_or(QString());
    // An inverted text shows the paper or roll background as its text colour in the swatch; when
    // the paper has no background set, an empty colour is passed.
    if (t->antiColor())
        textColor = hasRoll(&l) ? J917btUsbTool::getConsumableBGColorStrBy(qint64(l.consumableInfo()->consumableBGColor()))
                                : l.paperBackground().value_or(QString());
    colorBoardVC()->setBorderCorlor(textColor);
    editDashLineTypeVC()->setDashLineType(t->lineType());
    // The template's inversion flag follows the last selected text, so the segment state and new
    // elements stay in step.
    m_template->setAntiColor(t->antiColor());
}

void TextKindPropertyVC::fillStyleRowsFromDefaults()
{
    // Unlike the label path, only boards that already exist are updated, because each call is
    // guarded by a null check.
    m_rightSideBarCell->setupObjPropertyWithModel(*m_template);
    m_rightSideLayoutCell->setupObjPropertyWithTextModel(*m_template);
    if (m_borderColorBoardVC)
        m_borderColorBoardVC->setBorderCorlor(m_template->borderColor().value_or(QString()));
    if (m_bgColorBoardVC)
        m_bgColorBoardVC->setBorderCorlor(m_template->bgColor().value_or(QString()));
    if (m_colorBoardVC)
        m_colorBoardVC->setBorderCorlor(m_template->textColor().value_or(QString()));
    if (m_editDashLineTypeVC)
        m_editDashLineTypeVC->setDashLineType(m_template->lineType());
}

void TextKindPropertyVC::setStyleRowOpen(bool open)
{
    // With no label of its own, the panel falls back to the edit label held by MenuHelper, both
    // for the roll check and for the resulting height.
    WdLabel *l = label() ? label() : MenuHelper::shared().editLabel();
    // A roll fixes the colours: their line is not shown.
    m_styleHeight = open ? (hasRoll(l) ? kStyleOpen - kRollLess : kStyleOpen) : kTextKindPropertyFolded;
    setRowHeight(m_styleRow, m_styleHeight);
}

// Default hook: re-applies m_layoutHeight, which the layout cell's expand callback has just set.
void TextKindPropertyVC::layoutRowHeightChanged() { setRowHeight(m_layoutRow, m_layoutHeight); }

double TextKindPropertyVC::layoutOpenHeight() const { return kLayoutOpen; }

// Only changes an open style row when a roll is present, shrinking it to 318. A folded row, or a
// label without a roll, is left alone, so this never grows the row back to 348.
void TextKindPropertyVC::changeTagWidthHeight()
{
    WdLabel *l = label() ? label() : MenuHelper::shared().editLabel();
    if (hasRoll(l) && m_rightSideBarCell->isExpand()) {
        m_styleHeight = kStyleOpen - kRollLess;
        setRowHeight(m_styleRow, m_styleHeight);
    }
}

void TextKindPropertyVC::showEvent(QShowEvent *event)
{
    PropertyPanelFrame::showEvent(event);
    // The template's default height is set up each time the panel is shown.
    m_template->setUpDefaultHeight();
    // The delayed re-check runs 300 ms later through a QPointer, so it is skipped if the panel has
    // been destroyed by then.
    QPointer<TextKindPropertyVC> self(this);
    MainQueue::after(300, [self] {
        if (self)
            self->changeTagWidthHeight();
    });
}

// ---- boards and the dash list ----


ColorBoardVC *TextKindPropertyVC::colorBoard(const QString &key, ColorBoardVC *&board,
                                           void (TextKindPropertyVC::*chosen)(const QString &))
{
    // The factory writes the new board into the referenced member pointer, and that member is what
    // gets returned. The pointer-to-member `chosen` lets one routine build both the text-colour
    // board and the border-colour board.
    popover(key, [this, &board, chosen](Popover *pop) {
        board = new ColorBoardVC;
        board->setPopover(pop);
        QPointer<TextKindPropertyVC> self(this);
        // The board holds only a QPointer to the panel, so a choice made after the panel is gone
        // does nothing.
        board->setSelectedColorCallBack([self, chosen](const QString &c) {
            if (self)
                (self->*chosen)(c);
        });
        board->groupDragsInOneUndoStep();
        return board;
    });
    return board;
}

ColorBoardVC *TextKindPropertyVC::colorBoardVC()
{
    // Text colour choices go to textColorChosen.
    return colorBoard(kTextBoard, m_colorBoardVC, &TextKindPropertyVC::textColorChosen);
}

ColorBoardVC *TextKindPropertyVC::borderColorBoardVC()
{
    // Border colour choices go to borderColorChosen.
    return colorBoard(PickerKeys::kBorderBoard, m_borderColorBoardVC, &TextKindPropertyVC::borderColorChosen);
}

BGColorBoardVC *TextKindPropertyVC::bgColorBoardVC()
{
    // The background board has two callbacks: one for opacity (openAlpha) and one for colour
    // (bgColorChosen).
    popover(PickerKeys::kBgBoard, [this](Popover *pop) {
        m_bgColorBoardVC = new BGColorBoardVC;
        m_bgColorBoardVC->setPopover(pop);
        QPointer<TextKindPropertyVC> self(this);
        m_bgColorBoardVC->setOpenAlphaCallBack([self](int a) {
            if (self)
                self->openAlpha(a);
        });
        m_bgColorBoardVC->setSelectedBGColorCallBack([self](const QString &c) {
            if (self)
                self->bgColorChosen(c);
        });
        m_bgColorBoardVC->groupDragsInOneUndoStep();
        return m_bgColorBoardVC;
    });
    return m_bgColorBoardVC;
}

EditDashLineTypeVC *TextKindPropertyVC::editDashLineTypeVC()
{
    // The dash list has no popover back-reference, unlike the colour boards.
    Popover *pop = popover(PickerKeys::kDashList, [this](Popover *) {
        m_editDashLineTypeVC = new EditDashLineTypeVC;
        QPointer<TextKindPropertyVC> self(this);
        m_editDashLineTypeVC->setSelectedDashLineTypeCallBack([self](const DashLineTypeModel &m) {
            if (self)
                self->dashTypeChosen(m);
        });
        return m_editDashLineTypeVC;
    });
    // Closing the list without a choice only turns the button's triangle back.
    if (!pop->property("dashCloseWired").toBool()) {
        pop->setProperty("dashCloseWired", true);
        connect(pop, &Popover::closed, this, [this] {
            m_rightSideLayoutCell->dashLineview()->setIsSelected(false);
        });
    }
    return m_editDashLineTypeVC;
}


// ---- the rows' reports ----

void TextKindPropertyVC::dealCallBack()
{
    // Every callback captures a QPointer and returns early once the panel is destroyed, because
    // the cells may report after it.
    QPointer<TextKindPropertyVC> self(this);
    RightSideBarCell *r = m_rightSideBarCell;
    r->editCharSpaceCallBack = [self](double v) {
        if (self)
            self->edit(v, QStringLiteral("charSpace"));
    };
    r->editLineSpaceCallBack = [self](double v) {
        if (!self)
            return;
        // Each text keeps its own automatic spacing.
        const auto texts = self->panelTexts();
        if (!texts.isEmpty()) {
            DzUndo::begin();
            for (const auto &t : texts)
                DzUndo::addUndoObject(t, double(float(v)) - t->dynamicLineSpace(), QStringLiteral("lineSpace"));
            DzUndo::end();
        }
        // The template keeps the value truncated to an int, so 5.7 becomes 5.
        self->m_template->setLineSpace(int(v));
    };
    r->editFontHorAlignmentCallBack = [self](int i) {
        // The segment order differs from the stored codes: index 0 gives 0, 1 gives 2, and 2 (or
        // any other index) gives 1.
        if (self)
            self->edit(qint64(i == 0 ? 0 : i == 1 ? 2 : 1), QStringLiteral("horAlignment"));
    };
    r->editFontVerAlignmentCallBack = [self](int i) {
        if (self)
            self->edit(qint64(i), QStringLiteral("verAlignment"));
    };
    r->editVerDisplayCallBack = [self](int i) {
        if (!self)
            return;
        // For these settings editSelected is paired with an explicit template setter, in contrast
        // to the plain edit calls.
        self->editSelected(qint64(i), QStringLiteral("verDisplay"));
        // Any nonzero index counts as vertical in the template, while the raw index goes to the
        // elements and to the hook.
        self->m_template->setVerDisplay(i != 0);
        self->verDisplayChanged(i);
    };
    r->ediIndentWidthCllBack = [self](int n) {
        if (!self)
            return;
        self->editSelected(qint64(n), QStringLiteral("indentWidth"));
        self->m_template->setIndentWidth(n);
    };
    r->editParagraphStyleCllBack = [self](int n) {
        if (self)
            self->edit(qint64(n), QStringLiteral("paragraphStyle"));
    };
    r->editTextColorCallBack = [self](QWidget *anchor) {
        if (!self)
            return;
        // The board is created before showPopover so the popover exists for that key.
        self->colorBoardVC();
        self->showPopover(kTextBoard, anchor);
    };
    r->editBGColorCallBack = [self](QWidget *anchor) {
        if (!self)
            return;
        self->bgColorBoardVC();
        self->showPopover(PickerKeys::kBgBoard, anchor);
        // The background board is set from the panel's label after the popover is shown; label()
        // may be null here.
        self->m_bgColorBoardVC->setupObjPropertyWithEditLabel(self->label());
    };
    r->expandCllBack = [self](bool open) {
        if (self)
            self->setStyleRowOpen(open);
    };
    r->selectedFontSizeCallBack = [self](const Entry &e) {
        if (self)
            self->sizeChosen(e);
    };
    r->selectedFontNameCallBack = [self](const Entry &e) {
        if (self)
            self->fontNameChosen(e);
    };
    // Both the plus and the minus button report an absolute point size, so both go to the same
    // handler.
    r->addFonetSizeCallBack = [self](int p) {
        if (self)
            self->sizeStepped(p);
    };
    r->subFonetSizeCallBack = [self](int p) {
        if (self)
            self->sizeStepped(p);
    };
    r->editFontStyleCallBack = [self](const QList<bool> &flags, int index) {
        if (self)
            self->styleChanged(flags, index);
    };
    r->editFontAutoSizeCallBack = [self](bool on) {
        if (self)
            self->autoSizeSwitched(on);
    };
    // One handler serves both stretch switches; the first argument selects the horizontal key.
    r->stretchHorizontalCheckCallBack = [self](bool on) {
        if (self)
            self->stretchSwitched(true, on);
    };
    r->stretchVerticalCheckCallBack = [self](bool on) {
        if (self)
            self->stretchSwitched(false, on);
    };

    RightSideLayoutCell *l = m_rightSideLayoutCell;
    l->setEditObjectOrientationCallBack([self](int i) {
        if (!self)
            return;
        // The orientation index becomes degrees, for example index 2 gives 180.
        self->editOrientation(i * 90);
        self->m_template->setOrientation(i * 90);
    });
    l->setEditDashLineCllBack([self](QWidget *anchor) {
        if (!self)
            return;
        self->editDashLineTypeVC();
        self->showPopover(PickerKeys::kDashList, anchor);
    });
    l->editBorderColorCallBack = [self](QWidget *anchor) {
        if (!self)
            return;
        self->borderColorBoardVC();
        self->showPopover(PickerKeys::kBorderBoard, anchor);
    };
    l->editBorderDisplayCallBack = [self](bool on) {
        if (!self)
            return;
        self->editSelected(qint64(on), QStringLiteral("borderDisplay"));
        self->m_template->setBorderDisplay(on);
    };
    l->setEditBorderHeightCallBack([self](const RightSideLayoutCell::Entry &e) {
        if (!self || !e)
            return;
        // The entry carries its points; its title is never parsed back.
        const double mm = MenuHelper::shared().ToMMFromPoint(e->pointSize());
        self->edit(mm, QStringLiteral("borderHeight"));
    });
    l->editHideBlankLinesCallBack = [self](bool on) {
        if (!self)
            return;
        self->editSelected(qint64(on), QStringLiteral("hideBlankLines"));
        self->m_template->setHideBlankLines(on);
    };
    l->expandCllBack = [self](bool open) {
        if (!self)
            return;
        // The open height comes from the virtual hook, so a subclass can give its own.
        self->m_layoutHeight = open ? self->layoutOpenHeight() : kTextKindPropertyFolded;
        self->layoutRowHeightChanged();
    };
}

// ---- sizes, fonts, styles ----

void TextKindPropertyVC::sizeChosen(const Entry &entry)
{
    if (!entry)
        return;
    // While part of a text is selected in the in-place editor, the size is posted as a
    // notification carrying the entry's title instead of being applied to whole elements.
    if (isPartial())
        NotificationCenter::shared().post(QStringLiteral("SLEditFontSizeNotic"), nullptr,
                                          {{QStringLiteral("titleStr"), entry->titleStr()}});
    else
        editFontSize(entry);
    // In both cases every selected text, of any kind, has its line spacing reset to 0.
    resetLineSpace();
}

void TextKindPropertyVC::editFontSize(const Entry &m)
{
    if (!m)
        return;
    // Pending in-place typing is committed in its own undo step before the size is read.
    DzUndo::begin();
    commitInPlaceText();
    DzUndo::end();
    const DzFont::Ptr f = DzFont::fontWithKey(m->titleStr());
    // The automatic entry is the one without a size; a list made in another
    // language is recognised by that too.
    if (m->titleStr() == DzLanguage::stringForKey("自动") || (!f && m->pointSize() <= 0)) {
        editSelected(true, QStringLiteral("isAutoSize"));
        m_template->setIsAutoSize(true);
        return;
    }
    // A font key's millimetre value takes precedence over the entry's point size.
    const double h = f ? f->mmValue()
                       : (m->pointSize() > 0 ? MenuHelper::shared().ToMMFromPoint(m->pointSize()) : 0);
    // A height of zero or less, for example a zero point size with no font key, is ignored
    // silently.
    if (h <= 0)
        return;
    setFixedFontHeight(h);
}

void TextKindPropertyVC::fontNameChosen(const Entry &entry)
{
    if (!entry)
        return;
    // A partial selection posts the font name instead of applying it.
    if (isPartial())
        NotificationCenter::shared().post(QStringLiteral("SLEditFontNameNotic"), nullptr,
                                          {{QStringLiteral("fontName"), entry->titleStr()}});
    else
        editFontName(entry);
}

void TextKindPropertyVC::editFontName(const Entry &m)
{
    if (!m)
        return;
    const QString n = m->titleStr();
    if (n.isEmpty())
        return;
    const auto texts = panelTexts();
    if (!texts.isEmpty()) {
        // When the subclass keeps the font, the method returns before the template is touched as
        // well.
        if (keepsFontName())
            return;
        DzUndo::begin();
        for (const auto &e : texts) {
            DzUndo::addUndoObject(e, n, QStringLiteral("fontName"));
            commitInPlaceText(e.get());
            // An existing size format is rewritten for the new font name, and any per-run font
            // name format is cleared, so the new name applies to the whole text.
            if (hasText(e->fontSizeFormat()))
                DzUndo::addUndoObject(e, String::changeFontSizeFormatBy(*e->fontSizeFormat(), n),
                                      QStringLiteral("fontSizeFormat"));
            if (hasText(e->fontNameFormat()))
                DzUndo::addUndoObject(e, QString(), QStringLiteral("fontNameFormat"));
        }
        DzUndo::end();
    }
    // With nothing of this kind selected, only the template takes the new name.
    m_template->setFontName(n);
}

void TextKindPropertyVC::resetLineSpace()
{
    const auto texts = selectedTexts();
    if (texts.isEmpty())
        return;
    DzUndo::begin();
    for (const auto &t : texts)
        DzUndo::addUndoObject(t, 0, QStringLiteral("lineSpace"));
    DzUndo::end();
}

// Automatic size is switched off here only on selected texts of other kinds; texts of this kind
// are handled inside setFixedFontHeight.
void TextKindPropertyVC::sizeStepped(int points)
{
    // A step leaves automatic size on every selected text-like element, so
    // the mixed selection does not keep fitting some of them.
    const auto panel = panelTexts();
    DzUndo::begin();
    for (const auto &t : selectedTexts())
        if (t->isAutoSize() && !panel.contains(t))
            DzUndo::addUndoObject(t, false, QStringLiteral("isAutoSize"));
    DzUndo::end();
    // The point size is converted to millimetres, applied to this kind and the template, and then
    // line spacing is reset on every selected text.
    setFixedFontHeight(MenuHelper::shared().ToMMFromPoint(points));
    resetLineSpace();
}

// A fixed font height on the selected texts (one undo step) and on new
// texts: size formats of the text or its column and automatic size are dropped.
void TextKindPropertyVC::setFixedFontHeight(double h)
{
    // All format and auto-size changes go into one undo step per call, with fontHeight written
    // last for each text.
    const auto texts = panelTexts();
    if (!texts.isEmpty()) {
        DzUndo::begin();
        for (const auto &e : texts) {
            if (hasText(e->fontSizeFormat()))
                DzUndo::addUndoObject(e, QString(), QStringLiteral("fontSizeFormat"));
            if (hasText(e->excelFontSizeFormat()))
                DzUndo::addUndoObject(e, QString(), QStringLiteral("excelFontSizeFormat"));
            if (e->isAutoSize())
                DzUndo::addUndoObject(e, false, QStringLiteral("isAutoSize"));
            DzUndo::addUndoObject(e, h, QStringLiteral("fontHeight"));
        }
        DzUndo::end();
    }
    // The template always leaves automatic size, even when nothing of this kind is selected.
    m_template->setIsAutoSize(false);
    m_template->setFontHeight(h);
}

void TextKindPropertyVC::autoSizeSwitched(bool on)
{
    DzUndo::begin();
    commitInPlaceText();
    DzUndo::end();
    const auto texts = panelTexts();
    if (!texts.isEmpty()) {
        // The first text's auto-size flag is read after the edit, so stretching is switched off
        // whenever auto size ended up on.
        editSelected(on, QStringLiteral("isAutoSize"));
        const auto &f = texts.first();
        if (f->isAutoSize()) {
            if (f->stretchVertical())
                editSelected(false, QStringLiteral("stretchVertical"));
            if (f->stretchHorizontal())
                editSelected(false, QStringLiteral("stretchHorizontal"));
        }
        if (on) {
            m_template->setIsAutoSize(true);
            return;
        }
        // Off: every text keeps the size it was last fitted to.
        DzUndo::begin();
        for (const auto &e : texts) {
            DzUndo::addUndoObject(e, e->autoFontHeight(), QStringLiteral("fontHeight"));
            m_template->setFontHeight(e->autoFontHeight());
        }
        DzUndo::end();
    } else if (on) {
        m_rightSideBarCell->fontSizeView()->setDefaulttitle(DzLanguage::stringForKey("自动"));
        m_template->setIsAutoSize(true);
        return;
    } else {
        double pound = 0;
        // Switching off with nothing selected shows the template's height as a size title. The
        // menu is left unchanged when no title matches.
        const QString title = RightSideBarCell::sizeTitleForHeight(m_template->fontHeight(), &pound);
        if (!title.isEmpty()) {
            m_rightSideBarCell->fontSizeView()->setDefaulttitle(title);
            m_rightSideBarCell->setCurrentFontPound(pound);
        }
    }
    // Reached when switching off: with a selection after the heights are fixed, and with no
    // selection after the title is restored.
    m_template->setIsAutoSize(on);
}

void TextKindPropertyVC::stretchSwitched(bool horizontal, bool on)
{
    const QString key = horizontal ? QStringLiteral("stretchHorizontal") : QStringLiteral("stretchVertical");
    const auto texts = panelTexts();
    if (!texts.isEmpty()) {
        // Stretching and automatic size are not kept together: the first text's auto flag decides
        // whether auto size is cleared on the whole selection.
        if (texts.first()->isAutoSize())
            editSelected(false, QStringLiteral("isAutoSize"));
        editSelected(on, key);
    } else if (on) {
        // With nothing selected, turning stretch on clears the auto-size switch and the template
        // flag, and shows the fixed size title instead.
        m_rightSideBarCell->autoSizeSwitch()->setChecked(false);
        m_template->setIsAutoSize(false);
        double pound = 0;
        const QString title = RightSideBarCell::sizeTitleForHeight(m_template->fontHeight(), &pound);
        if (!title.isEmpty()) {
            m_rightSideBarCell->fontSizeView()->setDefaulttitle(title);
            m_rightSideBarCell->setCurrentFontPound(pound);
        }
    }
    if (horizontal)
        m_template->setStretchHorizontal(on);
    else
        m_template->setStretchVertical(on);
}

void TextKindPropertyVC::styleChanged(const QList<bool> &flags, int k)
{
    // flags holds bold, underline, italic and inverse in that order; index k is the segment that
    // was toggled.
    if (flags.size() < 4)
        return;
    const bool bold = flags[0], underline = flags[1], italic = flags[2], inverse = flags[3];
    // The shared text font cache in MenuHelper is set to an empty optional before any style edit.
    MenuHelper::shared().setTextFontCacheDict(std::nullopt);
    const auto texts = panelTexts();
    if (!texts.isEmpty()) {
        if (isPartial()) {
            // In partial mode inversion still applies to whole elements, after a notification is
            // posted. The other styles go only to the in-place editor through a notification, and
            // the template is left unchanged.
            if (k == 3) {
                NotificationCenter::shared().post(QStringLiteral("SLEditPartTextStyleAnticolorNotic"));
                inverse ? inversionOn() : inversionOff();
                editSelected(inverse, QStringLiteral("antiColor"));
                m_template->setAntiColor(inverse);
                return;
            }
            static const char *const keys[] = {"textIsBlod", "textIsUnderLine", "textIsitalics"};
            NotificationCenter::shared().post(QStringLiteral("SLEditFontStyleNotic"), nullptr,
                                              {{QString::fromLatin1(keys[k]), flags[k]}});
            return;
        }
        if (k == 3) {
            inverse ? inversionOn() : inversionOff();
            editSelected(inverse, QStringLiteral("antiColor"));
            m_template->setAntiColor(inverse);
        } else if (k >= 0 && k < 3) {
            static const char *const keys[] = {"fontStyleIsBlod", "fontStyleIsUnderLine", "fontStyleIsitalics"};
            const bool on = flags[k];
            DzUndo::begin();
            for (const auto &e : texts) {
                DzUndo::addUndoObject(e, on, QString::fromLatin1(keys[k]));
                if (on)
                    continue;
                // Switching a style off takes it out of each text's own runs.
                const bool bound = e->contentType() == 2;
                const std::optional<QString> &runs = bound ? e->excelTextFormat() : e->textFormat();
                if (!hasText(runs))
                    continue;
                const QString rewritten = k == 0   ? String::changeTextFormatByIsBold(*runs, false)
                                          : k == 1 ? String::changeTextFormatByIsUnderline(*runs, false)
                                                   : String::changeTextFormatByIsItalicize(*runs, false);
                DzUndo::addUndoObject(e, rewritten, bound ? QStringLiteral("excelTextFormat") : QStringLiteral("textFormat"));
            }
            DzUndo::end();
        }
    } else if (k == 3) {
        // With nothing selected inversion changes nothing.
        m_rightSideBarCell->textStyleSegment()->selectedMultipleArr({bold, underline, italic, m_template->antiColor()});
    }
    // These three flags reach the template on every path that does not return early, including an
    // empty selection.
    m_template->setFontStyleIsBlod(bold);
    m_template->setFontStyleIsUnderLine(underline);
    m_template->setFontStyleIsitalics(italic);
}

void TextKindPropertyVC::inversionOn()
{
    const auto [f, g] = paperColors();
    // Reaches every selected text-like element, as long as one of the kind is there.
    const auto texts = checkIsContent() ? selectedTexts() : QList<std::shared_ptr<WdText>>();
    DzUndo::begin();
    // Every text saves its own colours (always, so none is left from an
    // earlier time), inside the same undo step.
    for (const auto &t : texts) {
        // The current colours and alpha are saved unconditionally, so a later inversionOff
        // restores these values and not older ones.
        DzUndo::addUndoObject(t, t->textColor().value_or(QString()), QStringLiteral("preTextColor"));
        DzUndo::addUndoObject(t, t->bgColor().value_or(QString()), QStringLiteral("preBgColor"));
        // Colours are written only when they differ, but bgAlpha is always saved and then forced
        // to 0.
        if (t->textColor().value_or(QString()) != f)
            DzUndo::addUndoObject(t, f, QStringLiteral("textColor"));
        if (t->bgColor().value_or(QString()) != g)
            DzUndo::addUndoObject(t, g, QStringLiteral("bgColor"));
        DzUndo::addUndoObject(t, t->bgAlpha(), QStringLiteral("preBgAlpha"));
        if (t->bgAlpha() != 0)
            DzUndo::addUndoObject(t, 0, QStringLiteral("bgAlpha"));
        // A shown border follows the new foreground colour.
        if (t->borderDisplay())
            DzUndo::addUndoObject(t, f, QStringLiteral("borderColor"));
    }
    DzUndo::end();
    m_template->setTextColor(f);
    m_template->setBgColor(g);
    m_template->setBgAlpha(0);
    m_rightSideBarCell->fontColorView()->setMColor(Color::colorWithHex(f));
    m_rightSideBarCell->bgColorView()->setAlpha(0);
    m_rightSideBarCell->bgColorView()->setMColor(Color::colorWithHex(g));
    // The template's border colour changes only when the last selected text shows a border.
    if (!texts.isEmpty() && texts.last()->borderDisplay()) {
        m_template->setBorderColor(f);
        m_rightSideLayoutCell->borderColorView()->setMColor(Color::colorWithHex(f));
    }
}

void TextKindPropertyVC::inversionOff()
{
    const auto [f, g] = paperColors();
    const auto texts = checkIsContent() ? selectedTexts() : QList<std::shared_ptr<WdText>>();
    DzUndo::begin();
    for (const auto &t : texts) {
        // Nothing saved: back to the paper's own colours.
        const QString text = hasText(t->preTextColor()) ? *t->preTextColor() : f;
        const QString bg = hasText(t->preBgColor()) ? *t->preBgColor() : g;
        DzUndo::addUndoObject(t, text, QStringLiteral("textColor"));
        DzUndo::addUndoObject(t, t->preBgAlpha(), QStringLiteral("bgAlpha"));
        DzUndo::addUndoObject(t, bg, QStringLiteral("bgColor"));
    }
    DzUndo::end();
}

// ---- colours, dash type ----

void TextKindPropertyVC::switchInversionOffForColour()
{
    // Picking any colour ends inversion, but only when the selection passes checkIsContent and the
    // template is inverted.
    if (!checkIsContent() || !m_template->antiColor())
        return;
    m_template->setAntiColor(false);
    editSelected(false, QStringLiteral("antiColor"));
}

void TextKindPropertyVC::textColorChosen(const QString &c)
{
    switchInversionOffForColour();
    edit(c, QStringLiteral("textColor"));
    m_rightSideBarCell->fontColorView()->setMColor(Color::colorWithHex(c));
}

void TextKindPropertyVC::borderColorChosen(const QString &c)
{
    switchInversionOffForColour();
    edit(c, QStringLiteral("borderColor"));
    m_rightSideLayoutCell->borderColorView()->setMColor(Color::colorWithHex(c));
}

void TextKindPropertyVC::bgColorChosen(const QString &c)
{
    switchInversionOffForColour();
    // A background at alpha 0 would stay invisible, so choosing a colour raises alpha to 1 when
    // the last text of this kind has 0.
    if (WdText *t = lastPanelText(); t && t->bgAlpha() == 0)
        editSelected(1, QStringLiteral("bgAlpha"));
    edit(c, QStringLiteral("bgColor"));
    // The swatch shows alpha 1 even if the last text already had another nonzero alpha.
    m_rightSideBarCell->bgColorView()->setAlpha(1);
    m_rightSideBarCell->bgColorView()->setMColor(Color::colorWithHex(c));
}

void TextKindPropertyVC::openAlpha(int a)
{
    // Without a content selection, only the template's alpha is changed.
    if (checkIsContent()) {
        switchInversionOffForColour();
        editSelected(a, QStringLiteral("bgAlpha"));
        if (WdText *t = lastPanelText()) {
            // Making a background visible when it has no colour falls back to the paper's
            // background colour.
            if (!hasText(t->bgColor()) && a != 0)
                editSelected(paperColors().second, QStringLiteral("bgColor"));
            // The swatch mirrors the last text of this kind after the edits.
            m_rightSideBarCell->bgColorView()->setAlpha(t->bgAlpha());
            m_rightSideBarCell->bgColorView()->setMColor(Color::colorWithHex(t->bgColor().value_or(QString())));
        }
    }
    m_template->setBgAlpha(a);
}

void TextKindPropertyVC::dashTypeChosen(const DashLineTypeModel &m)
{
    // The popover is looked up with an empty factory and hidden when one is returned.
    if (Popover *pop = popover(PickerKeys::kDashList, {}))
        pop->hide();
    DashLineMenuView *view = m_rightSideLayoutCell->dashLineview();
    // The menu shows a copy of the chosen model, its triangle is turned back, and then the dash
    // type code is stored.
    view->setModel(std::make_shared<DashLineTypeModel>(m));
    view->setIsSelected(false);
    edit(qint64(m.dashLineType), QStringLiteral("lineType"));
}

