#include "panels/SLTextPropertyVC.h"

#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "document/DzUndo.h"
#include "label/WdLabel.h"
#include "document/settings/SLText.h"
#include "elements/DzFont.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "panels/text/CellOptionCell.h"
#include "panels/text/RightSideBarCell.h"
#include "panels/text/RightSideLayoutCell.h"
#include "panels/widgets/ColorBoards.h"
#include "panels/widgets/DashLinePicker.h"
#include "panels/widgets/SLDownMenuView.h"
#include "panels/widgets/SLSegmentView.h"
#include <QPushButton>
#include "platform/NotificationCenter.h"
#include "platform/SerialQueue.h"
#include "printer/ConsumableInfo.h"
#include "printer/J917btUsbTool.h"
#include "render/edit/TextEditSession.h"
#include "ui/Popover.h"
#include "ui/SwatchViews.h"
#include "ui/Theme.h"
#include <QScrollArea>
#include "ui/WdSwitch.h"
#include "util/ColorExt.h"
#include "util/SizeModel.h"
#include "util/StringExt.h"

#include <QPointer>
#include <QTextDocument>

namespace {
constexpr double kStyleOpen = 348.0;
constexpr double kRollLess = 30.0;
constexpr double kLayoutOpen = 232.5;
constexpr double kCellOpen = 99.0;
constexpr double kFolded = 25.5;

const QString kTextBoard = QStringLiteral("textColorBoard");
const QString kBorderBoard = QStringLiteral("borderColorBoard");
const QString kBgBoard = QStringLiteral("bgColorBoard");
const QString kDashList = QStringLiteral("dashLineType");

bool hasRoll(WdLabel *label) { return label && label->consumableInfo(); }

bool nonEmpty(const std::optional<QString> &s) { return s && !s->isEmpty(); }
} // namespace

SLTextPropertyVC::SLTextPropertyVC(QWidget *parent)
    : PropertyPanelFrame(Setup{QStringLiteral("文本"), kPanelType, 155, true, 8, QStringLiteral("text")}, parent)
    , m_defaultText(std::make_unique<SLText>())
{
    setObjectName(QStringLiteral("SLTextPropertyVC"));
    if (addButton())
        MenuHelper::shared().setAddTextBtn(addButton());
    m_rightSideBarCell = new RightSideBarCell;
    m_rightSideBarCell->setIsTextType(true);
    m_rightSideLayoutCell = new RightSideLayoutCell;
    m_cellOptionCell = new CellOptionCell;
    // The panel colour also below the last row, whatever the app's style sheet says.
    scrollView()->setStyleSheet(QStringLiteral("QScrollArea, QWidget#qt_scrollarea_viewport { background: %1; border: none; }")
                                    .arg(Theme::Panel.name()));
    addRow(m_rightSideBarCell, m_contentOneHeight);
    addRow(m_rightSideLayoutCell, m_contentTwoHeight);
    dealCallBack();

    // Binding notices: only the edited document's panel, only with a text selected.
    observe(QStringLiteral("EditSelectedDataIndexsNotic"), [this](const Notification &n) {
        if (checkIsTextContent())
            editSelected(noticeText(n), QStringLiteral("selectedDataIndexs"));
    });
    observe(QStringLiteral("EditTextDataFormatNotic"), [this](const Notification &n) {
        if (checkIsTextContent())
            editSelected(noticeText(n), QStringLiteral("textDataFormat"));
    });
    observe(QStringLiteral("kDidChangeLabelHeightNotic"), [this](const Notification &) { changeTagWidthHeight(); });
    finishSetup();
}

SLTextPropertyVC::~SLTextPropertyVC() = default;

WdObject &SLTextPropertyVC::defaultSettings() { return *m_defaultText; }

bool SLTextPropertyVC::isPanelElement(const WdRectObject &element) const
{
    return qobject_cast<const WdText *>(&element) != nullptr;
}

bool SLTextPropertyVC::checkIsTextContent() const { return checkIsContent(); }

QList<std::shared_ptr<WdText>> SLTextPropertyVC::selectedTexts() const
{
    QList<std::shared_ptr<WdText>> out;
    if (WdLabel *l = label())
        for (const auto &e : l->selectedChildren())
            if (auto t = std::dynamic_pointer_cast<WdText>(e))
                out.append(t);
    return out;
}

WdText *SLTextPropertyVC::lastSelectedText() const
{
    WdLabel *l = label();
    if (!l || l->selectedChildren().isEmpty())
        return nullptr;
    return qobject_cast<WdText *>(l->selectedChildren().last().get());
}

bool SLTextPropertyVC::isPartial() const
{
    for (const auto &t : selectedTexts())
        if (t->selectedRange().length > 0)
            return true;
    return false;
}

std::pair<QString, QString> SLTextPropertyVC::paperColors() const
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

void SLTextPropertyVC::fillFromLabel(WdLabel &l)
{
    m_rightSideBarCell->setupObjPropertyWithEditLabel(&l);
    m_rightSideLayoutCell->setupObjPropertyWithEditLabel(&l);
    m_cellOptionCell->setupObjPropertyWithEditLabel(&l);
    WdText *t = l.selectedChildren().isEmpty() ? nullptr : qobject_cast<WdText *>(l.selectedChildren().last().get());
    if (!t)
        return;
    borderColorBoardVC()->setBorderCorlor(t->borderColor().value_or(QString()));
    bgColorBoardVC()->setBorderCorlor(t->bgColor().value_or(QString()));
    QString textColor = t->textColor().value_or(QString());
    if (t->antiColor())
        textColor = hasRoll(&l) ? J917btUsbTool::getConsumableBGColorStrBy(qint64(l.consumableInfo()->consumableBGColor()))
                                : l.paperBackground().value_or(QString());
    colorBoardVC()->setBorderCorlor(textColor);
    editDashLineTypeVC()->setDashLineType(t->lineType());
    const bool inTable = t->parentTable() != nullptr;
    if (inTable != m_isInTable) {
        m_isInTable = inTable;
        showRowOne();
    }
    m_defaultText->setAntiColor(t->antiColor());
}

void SLTextPropertyVC::fillFromDefaults()
{
    m_rightSideBarCell->setupObjPropertyWithModel(*m_defaultText);
    m_rightSideLayoutCell->setupObjPropertyWithTextModel(*m_defaultText);
    if (m_borderColorBoardVC)
        m_borderColorBoardVC->setBorderCorlor(m_defaultText->borderColor().value_or(QString()));
    if (m_bgColorBoardVC)
        m_bgColorBoardVC->setBorderCorlor(m_defaultText->bgColor().value_or(QString()));
    if (m_colorBoardVC)
        m_colorBoardVC->setBorderCorlor(m_defaultText->textColor().value_or(QString()));
    if (m_editDashLineTypeVC)
        m_editDashLineTypeVC->setDashLineType(m_defaultText->lineType());
}

void SLTextPropertyVC::showRowOne()
{
    if (m_isInTable) {
        setRowCell(1, m_cellOptionCell);
        setRowHeight(1, m_contentThreeHeight);
    } else {
        setRowCell(1, m_rightSideLayoutCell);
        setRowHeight(1, m_contentTwoHeight);
    }
}

void SLTextPropertyVC::setRowOneHeight(bool open)
{
    WdLabel *l = label() ? label() : MenuHelper::shared().editLabel();
    m_contentOneHeight = open ? (hasRoll(l) ? kStyleOpen - kRollLess : kStyleOpen) : kFolded;
    setRowHeight(0, m_contentOneHeight);
}

void SLTextPropertyVC::changeTagWidthHeight()
{
    WdLabel *l = label() ? label() : MenuHelper::shared().editLabel();
    if (hasRoll(l) && m_rightSideBarCell->isExpand()) {
        m_contentOneHeight = kStyleOpen - kRollLess;
        setRowHeight(0, m_contentOneHeight);
    }
}

void SLTextPropertyVC::showEvent(QShowEvent *event)
{
    PropertyPanelFrame::showEvent(event);
    m_defaultText->setUpDefaultHeight();
    QPointer<SLTextPropertyVC> self(this);
    MainQueue::after(300, [self] {
        if (self)
            self->changeTagWidthHeight();
    });
}

void SLTextPropertyVC::addAction()
{
    if (m_addTextCallBack)
        m_addTextCallBack(*m_defaultText);
}

// ---- boards and the dash list ----

// A whole slider drag on a board is one undo step.
static void groupDragsInOneUndo(ColorBoardBase *board, QObject *context)
{
    QObject::connect(board, &ColorBoardBase::dragStarted, context, [] { DzUndo::openGroup(); });
    QObject::connect(board, &ColorBoardBase::dragFinished, context, [] { DzUndo::closeGroup(); });
}

ColorBoardVC *SLTextPropertyVC::colorBoard(const QString &key, ColorBoardVC *&board,
                                           void (SLTextPropertyVC::*chosen)(const QString &))
{
    popover(key, [this, &board, chosen](Popover *pop) {
        board = new ColorBoardVC;
        board->setPopover(pop);
        QPointer<SLTextPropertyVC> self(this);
        board->setSelectedColorCallBack([self, chosen](const QString &c) {
            if (self)
                (self->*chosen)(c);
        });
        groupDragsInOneUndo(board, this);
        return board;
    });
    return board;
}

ColorBoardVC *SLTextPropertyVC::colorBoardVC()
{
    return colorBoard(kTextBoard, m_colorBoardVC, &SLTextPropertyVC::textColorChosen);
}

ColorBoardVC *SLTextPropertyVC::borderColorBoardVC()
{
    return colorBoard(kBorderBoard, m_borderColorBoardVC, &SLTextPropertyVC::borderColorChosen);
}

BGColorBoardVC *SLTextPropertyVC::bgColorBoardVC()
{
    popover(kBgBoard, [this](Popover *pop) {
        m_bgColorBoardVC = new BGColorBoardVC;
        m_bgColorBoardVC->setPopover(pop);
        QPointer<SLTextPropertyVC> self(this);
        m_bgColorBoardVC->setOpenAlphaCallBack([self](int a) {
            if (self)
                self->openAlpha(a);
        });
        m_bgColorBoardVC->setSelectedBGColorCallBack([self](const QString &c) {
            if (self)
                self->bgColorChosen(c);
        });
        groupDragsInOneUndo(m_bgColorBoardVC, this);
        return m_bgColorBoardVC;
    });
    return m_bgColorBoardVC;
}

EditDashLineTypeVC *SLTextPropertyVC::editDashLineTypeVC()
{
    Popover *pop = popover(kDashList, [this](Popover *) {
        m_editDashLineTypeVC = new EditDashLineTypeVC;
        QPointer<SLTextPropertyVC> self(this);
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

void SLTextPropertyVC::showBoard(const QString &name, QWidget *anchor)
{
    showPopover(name, anchor);
}

// ---- the rows' reports ----

void SLTextPropertyVC::dealCallBack()
{
    QPointer<SLTextPropertyVC> self(this);
    RightSideBarCell *r = m_rightSideBarCell;
    r->editCharSpaceCallBack = [self](double v) {
        if (self)
            self->edit(v, QStringLiteral("charSpace"));
    };
    r->editLineSpaceCallBack = [self](double v) {
        if (!self)
            return;
        // Each text keeps its own automatic spacing.
        const auto texts = self->selectedTexts();
        if (!texts.isEmpty()) {
            DzUndo::begin();
            for (const auto &t : texts)
                DzUndo::addUndoObject(t, double(float(v)) - t->dynamicLineSpace(), QStringLiteral("lineSpace"));
            DzUndo::end();
        }
        self->m_defaultText->setLineSpace(int(v));
    };
    r->editFontHorAlignmentCallBack = [self](int i) {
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
        self->editSelected(qint64(i), QStringLiteral("verDisplay"));
        self->m_defaultText->setVerDisplay(i != 0);
    };
    r->ediIndentWidthCllBack = [self](int n) {
        if (!self)
            return;
        self->editSelected(qint64(n), QStringLiteral("indentWidth"));
        self->m_defaultText->setIndentWidth(n);
    };
    r->editParagraphStyleCllBack = [self](int n) {
        if (self)
            self->edit(qint64(n), QStringLiteral("paragraphStyle"));
    };
    r->editTextColorCallBack = [self](QWidget *anchor) {
        if (!self)
            return;
        self->colorBoardVC();
        self->showBoard(kTextBoard, anchor);
    };
    r->editBGColorCallBack = [self](QWidget *anchor) {
        if (!self)
            return;
        self->bgColorBoardVC();
        self->showBoard(kBgBoard, anchor);
        self->m_bgColorBoardVC->setupObjPropertyWithEditLabel(self->label());
    };
    r->expandCllBack = [self](bool open) {
        if (self)
            self->setRowOneHeight(open);
    };
    r->selectedFontSizeCallBack = [self](const Entry &e) {
        if (self)
            self->sizeChosen(e);
    };
    r->selectedFontNameCallBack = [self](const Entry &e) {
        if (self)
            self->fontNameChosen(e);
    };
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
        if (self->checkIsTextContent())
            self->label()->editObjectOrientation(i * 90, kPanelType);
        self->m_defaultText->setOrientation(i * 90);
    });
    l->setEditDashLineCllBack([self](QWidget *anchor) {
        if (!self)
            return;
        self->editDashLineTypeVC();
        self->showBoard(kDashList, anchor);
    });
    l->editBorderColorCallBack = [self](QWidget *anchor) {
        if (!self)
            return;
        self->borderColorBoardVC();
        self->showBoard(kBorderBoard, anchor);
    };
    l->editBorderDisplayCallBack = [self](bool on) {
        if (!self)
            return;
        self->editSelected(qint64(on), QStringLiteral("borderDisplay"));
        self->m_defaultText->setBorderDisplay(on);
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
        self->m_defaultText->setHideBlankLines(on);
    };
    l->expandCllBack = [self](bool open) {
        if (!self)
            return;
        self->m_contentTwoHeight = open ? kLayoutOpen : kFolded;
        if (!self->m_isInTable)
            self->setRowHeight(1, self->m_contentTwoHeight);
    };

    CellOptionCell *c = m_cellOptionCell;
    c->didChangeRowHeightCallBack = [self](float v) {
        if (self)
            self->editTableRowHeight(v);
    };
    c->didCustomRowHeightCallBack = c->didChangeRowHeightCallBack;
    c->didChangeColWidthCallBack = [self](float v) {
        if (self)
            self->editTableColWidth(v);
    };
    c->didCustomColWidthCallBack = c->didChangeColWidthCallBack;
    c->expandCllBack = [self](bool open) {
        if (!self)
            return;
        self->m_contentThreeHeight = open ? kCellOpen : kFolded;
        if (self->m_isInTable)
            self->setRowHeight(1, self->m_contentThreeHeight);
    };
}

// ---- sizes, fonts, styles ----

void SLTextPropertyVC::commitInPlaceText(WdText *only)
{
    TextEditSession &session = TextEditSession::shared();
    if (!session.isOpen() || !session.document())
        return;
    for (const auto &t : selectedTexts()) {
        if (only && t.get() != only)
            continue;
        if (nonEmpty(t->content()) || !t->isEdit() || session.editedText() != t.get())
            continue;
        const QString text = session.document()->toPlainText();
        // Tags are committed by the editor itself; plain text only here.
        if (!text.isEmpty() && !text.contains(QChar::ObjectReplacementCharacter))
            DzUndo::addUndoObject(t, text, QStringLiteral("content"));
    }
}

void SLTextPropertyVC::sizeChosen(const Entry &entry)
{
    if (!entry)
        return;
    if (isPartial())
        NotificationCenter::shared().post(QStringLiteral("SLEditFontSizeNotic"), nullptr,
                                          {{QStringLiteral("titleStr"), entry->titleStr()}});
    else
        editFontSize(entry);
    resetLineSpace();
}

void SLTextPropertyVC::editFontSize(const Entry &m)
{
    if (!m)
        return;
    DzUndo::begin();
    commitInPlaceText();
    DzUndo::end();
    if (m->titleStr() == DzLanguage::stringForKey("自动")) {
        editSelected(true, QStringLiteral("isAutoSize"));
        m_defaultText->setIsAutoSize(true);
        return;
    }
    const DzFont::Ptr f = DzFont::fontWithKey(m->titleStr());
    const double h = f ? f->mmValue()
                       : (m->pointSize() > 0 ? MenuHelper::shared().ToMMFromPoint(m->pointSize()) : 0);
    if (h <= 0)
        return;
    setFixedFontHeight(h);
}

void SLTextPropertyVC::fontNameChosen(const Entry &entry)
{
    if (!entry)
        return;
    if (isPartial())
        NotificationCenter::shared().post(QStringLiteral("SLEditFontNameNotic"), nullptr,
                                          {{QStringLiteral("fontName"), entry->titleStr()}});
    else
        editFontName(entry);
}

void SLTextPropertyVC::editFontName(const Entry &m)
{
    if (!m)
        return;
    const QString n = m->titleStr();
    const auto texts = selectedTexts();
    if (!texts.isEmpty()) {
        // Texts with CJK characters keep their font (the menus list no CJK faces).
        if (WdLabel *l = label())
            for (const auto &e : l->selectedChildren())
                if (auto *t = qobject_cast<WdText *>(e.get()); t && String::mh_isContainChinese(t->drawContent()))
                    return;
        DzUndo::begin();
        for (const auto &e : texts) {
            DzUndo::addUndoObject(e, n, QStringLiteral("fontName"));
            commitInPlaceText(e.get());
            if (nonEmpty(e->fontSizeFormat()))
                DzUndo::addUndoObject(e, String::changeFontSizeFormatBy(*e->fontSizeFormat(), n),
                                      QStringLiteral("fontSizeFormat"));
            if (nonEmpty(e->fontNameFormat()))
                DzUndo::addUndoObject(e, QString(), QStringLiteral("fontNameFormat"));
        }
        DzUndo::end();
    }
    m_defaultText->setFontName(n);
}

void SLTextPropertyVC::resetLineSpace()
{
    const auto texts = selectedTexts();
    if (texts.isEmpty())
        return;
    DzUndo::begin();
    for (const auto &t : texts)
        DzUndo::addUndoObject(t, 0, QStringLiteral("lineSpace"));
    DzUndo::end();
}

void SLTextPropertyVC::sizeStepped(int points)
{
    setFixedFontHeight(MenuHelper::shared().ToMMFromPoint(points));
    resetLineSpace();
}

// A fixed font height on the selected texts (one undo step) and on new
// texts: size formats of the text or its column and automatic size are dropped.
void SLTextPropertyVC::setFixedFontHeight(double h)
{
    const auto texts = selectedTexts();
    if (!texts.isEmpty()) {
        DzUndo::begin();
        for (const auto &e : texts) {
            if (nonEmpty(e->fontSizeFormat()))
                DzUndo::addUndoObject(e, QString(), QStringLiteral("fontSizeFormat"));
            if (nonEmpty(e->excelFontSizeFormat()))
                DzUndo::addUndoObject(e, QString(), QStringLiteral("excelFontSizeFormat"));
            if (e->isAutoSize())
                DzUndo::addUndoObject(e, false, QStringLiteral("isAutoSize"));
            DzUndo::addUndoObject(e, h, QStringLiteral("fontHeight"));
        }
        DzUndo::end();
    }
    m_defaultText->setIsAutoSize(false);
    m_defaultText->setFontHeight(h);
}

void SLTextPropertyVC::autoSizeSwitched(bool on)
{
    DzUndo::begin();
    commitInPlaceText();
    DzUndo::end();
    const auto texts = selectedTexts();
    if (!texts.isEmpty()) {
        editSelected(on, QStringLiteral("isAutoSize"));
        const auto &f = texts.first();
        if (f->isAutoSize()) {
            if (f->stretchVertical())
                editSelected(false, QStringLiteral("stretchVertical"));
            if (f->stretchHorizontal())
                editSelected(false, QStringLiteral("stretchHorizontal"));
        }
        if (on) {
            m_defaultText->setIsAutoSize(true);
            return;
        }
        // Off: every text keeps the size it was last fitted to.
        DzUndo::begin();
        for (const auto &e : texts) {
            DzUndo::addUndoObject(e, e->autoFontHeight(), QStringLiteral("fontHeight"));
            m_defaultText->setFontHeight(e->autoFontHeight());
        }
        DzUndo::end();
    } else if (on) {
        m_rightSideBarCell->fontSizeView()->setDefaulttitle(DzLanguage::stringForKey("自动"));
        m_defaultText->setIsAutoSize(true);
        return;
    } else {
        double pound = 0;
        const QString title = RightSideBarCell::sizeTitleForHeight(m_defaultText->fontHeight(), &pound);
        if (!title.isEmpty()) {
            m_rightSideBarCell->fontSizeView()->setDefaulttitle(title);
            m_rightSideBarCell->setCurrentFontPound(pound);
        }
    }
    m_defaultText->setIsAutoSize(on);
}

void SLTextPropertyVC::stretchSwitched(bool horizontal, bool on)
{
    const QString key = horizontal ? QStringLiteral("stretchHorizontal") : QStringLiteral("stretchVertical");
    const auto texts = selectedTexts();
    if (!texts.isEmpty()) {
        if (texts.first()->isAutoSize())
            editSelected(false, QStringLiteral("isAutoSize"));
        editSelected(on, key);
    } else if (on) {
        m_rightSideBarCell->autoSizeSwitch()->setChecked(false);
        m_defaultText->setIsAutoSize(false);
        double pound = 0;
        const QString title = RightSideBarCell::sizeTitleForHeight(m_defaultText->fontHeight(), &pound);
        if (!title.isEmpty()) {
            m_rightSideBarCell->fontSizeView()->setDefaulttitle(title);
            m_rightSideBarCell->setCurrentFontPound(pound);
        }
    }
    if (horizontal)
        m_defaultText->setStretchHorizontal(on);
    else
        m_defaultText->setStretchVertical(on);
}

void SLTextPropertyVC::styleChanged(const QList<bool> &flags, int k)
{
    if (flags.size() < 4)
        return;
    const bool bold = flags[0], underline = flags[1], italic = flags[2], inverse = flags[3];
    MenuHelper::shared().setTextFontCacheDict(std::nullopt);
    const auto texts = selectedTexts();
    if (!texts.isEmpty()) {
        if (isPartial()) {
            if (k == 3) {
                NotificationCenter::shared().post(QStringLiteral("SLEditPartTextStyleAnticolorNotic"));
                inverse ? inversionOn() : inversionOff();
                editSelected(inverse, QStringLiteral("antiColor"));
                m_defaultText->setAntiColor(inverse);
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
            m_defaultText->setAntiColor(inverse);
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
                if (!nonEmpty(runs))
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
        m_rightSideBarCell->textStyleSegment()->selectedMultipleArr({bold, underline, italic, m_defaultText->antiColor()});
    }
    m_defaultText->setFontStyleIsBlod(bold);
    m_defaultText->setFontStyleIsUnderLine(underline);
    m_defaultText->setFontStyleIsitalics(italic);
}

void SLTextPropertyVC::inversionOn()
{
    const auto [f, g] = paperColors();
    const auto texts = selectedTexts();
    DzUndo::begin();
    // Every text saves its own colours, inside the same undo step.
    for (const auto &t : texts) {
        if (t->textColor().value_or(QString()) != f) {
            DzUndo::addUndoObject(t, t->textColor().value_or(QString()), QStringLiteral("preTextColor"));
            DzUndo::addUndoObject(t, f, QStringLiteral("textColor"));
        }
        if (t->bgColor().value_or(QString()) != g) {
            DzUndo::addUndoObject(t, t->bgColor().value_or(QString()), QStringLiteral("preBgColor"));
            DzUndo::addUndoObject(t, g, QStringLiteral("bgColor"));
        }
        DzUndo::addUndoObject(t, t->bgAlpha(), QStringLiteral("preBgAlpha"));
        if (t->bgAlpha() != 0)
            DzUndo::addUndoObject(t, 0, QStringLiteral("bgAlpha"));
        if (t->borderDisplay())
            DzUndo::addUndoObject(t, f, QStringLiteral("borderColor"));
    }
    DzUndo::end();
    m_defaultText->setTextColor(f);
    m_defaultText->setBgColor(g);
    m_defaultText->setBgAlpha(0);
    m_rightSideBarCell->fontColorView()->setMColor(Color::colorWithHex(f));
    m_rightSideBarCell->bgColorView()->setAlpha(0);
    m_rightSideBarCell->bgColorView()->setMColor(Color::colorWithHex(g));
    if (!texts.isEmpty() && texts.last()->borderDisplay()) {
        m_defaultText->setBorderColor(f);
        m_rightSideLayoutCell->borderColorView()->setMColor(Color::colorWithHex(f));
    }
}

void SLTextPropertyVC::inversionOff()
{
    const auto [f, g] = paperColors();
    DzUndo::begin();
    for (const auto &t : selectedTexts()) {
        // Nothing saved: back to the paper's own colours.
        const QString text = nonEmpty(t->preTextColor()) ? *t->preTextColor() : f;
        const QString bg = nonEmpty(t->preBgColor()) ? *t->preBgColor() : g;
        DzUndo::addUndoObject(t, text, QStringLiteral("textColor"));
        DzUndo::addUndoObject(t, t->preBgAlpha(), QStringLiteral("bgAlpha"));
        DzUndo::addUndoObject(t, bg, QStringLiteral("bgColor"));
    }
    DzUndo::end();
}

// ---- colours, dash type ----

void SLTextPropertyVC::switchInversionOffForColour()
{
    if (!checkIsTextContent() || !m_defaultText->antiColor())
        return;
    m_defaultText->setAntiColor(false);
    editSelected(false, QStringLiteral("antiColor"));
}

void SLTextPropertyVC::textColorChosen(const QString &c)
{
    switchInversionOffForColour();
    edit(c, QStringLiteral("textColor"));
    m_rightSideBarCell->fontColorView()->setMColor(Color::colorWithHex(c));
}

void SLTextPropertyVC::borderColorChosen(const QString &c)
{
    switchInversionOffForColour();
    edit(c, QStringLiteral("borderColor"));
    m_rightSideLayoutCell->borderColorView()->setMColor(Color::colorWithHex(c));
}

void SLTextPropertyVC::bgColorChosen(const QString &c)
{
    switchInversionOffForColour();
    if (WdText *t = lastSelectedText(); t && t->bgAlpha() == 0)
        editSelected(1, QStringLiteral("bgAlpha"));
    edit(c, QStringLiteral("bgColor"));
    m_rightSideBarCell->bgColorView()->setAlpha(1);
    m_rightSideBarCell->bgColorView()->setMColor(Color::colorWithHex(c));
}

void SLTextPropertyVC::openAlpha(int a)
{
    if (checkIsTextContent()) {
        switchInversionOffForColour();
        editSelected(a, QStringLiteral("bgAlpha"));
        if (WdText *t = lastSelectedText()) {
            if (!nonEmpty(t->bgColor()) && a != 0)
                editSelected(paperColors().second, QStringLiteral("bgColor"));
            m_rightSideBarCell->bgColorView()->setAlpha(t->bgAlpha());
            m_rightSideBarCell->bgColorView()->setMColor(Color::colorWithHex(t->bgColor().value_or(QString())));
        }
    }
    m_defaultText->setBgAlpha(a);
}

void SLTextPropertyVC::dashTypeChosen(const DashLineTypeModel &m)
{
    if (Popover *pop = popover(kDashList, {}))
        pop->hide();
    DashLineMenuView *view = m_rightSideLayoutCell->dashLineview();
    view->setModel(std::make_shared<DashLineTypeModel>(m));
    view->setIsSelected(false);
    edit(qint64(m.dashLineType), QStringLiteral("lineType"));
}

// ---- table cells ----

void SLTextPropertyVC::editTableRowHeight(float mm) { editTableSize(mm, true); }
void SLTextPropertyVC::editTableColWidth(float mm) { editTableSize(mm, false); }

void SLTextPropertyVC::editTableSize(float mm, bool row)
{
    WdLabel *l = editLabel() ? editLabel() : label();
    if (!l || l->selectedChildren().isEmpty())
        return;
    auto *cell = qobject_cast<WdText *>(l->selectedChildren().last().get());
    auto *table = cell ? qobject_cast<WdTable *>(cell->parentTable()) : nullptr;
    if (!table || !table->rect())
        return;
    const int index = (row ? cell->row() : cell->col()) - 1;
    QStringList list = (row ? table->rowHeight() : table->colWidth()).value_or(QString()).split(QLatin1Char(','));
    // A cell outside its table's lists changes nothing.
    if (index < 0 || index >= list.size())
        return;
    const float old = list[index].toFloat();
    const QString entry = QString::asprintf("%.3f", double(std::max(mm, 1.0f)));
    list[index] = entry;
    const WdRect &r = *table->rect();
    const double change = double(entry.toFloat() - old);
    DzUndo::begin();
    DzUndo::addUndoObject(WdObjectRef(table), list.join(QLatin1Char(',')),
                          row ? QStringLiteral("rowHeight") : QStringLiteral("colWidth"));
    DzUndo::addUndoObject(WdObjectRef(table),
                          QVariant::fromValue(row ? WdRect::rectWithX(r.x(), r.y(), r.width(), r.height() + change)
                                                  : WdRect::rectWithX(r.x(), r.y(), r.width() + change, r.height())),
                          QStringLiteral("rect"));
    DzUndo::end();
}
