/*
 * Builds the text format row of the side panel. It holds font name and size menus with a
 * plus/minus stepper, an auto-size switch, stretch and spacing fields, style, direction and
 * alignment segments, text and fill colour buttons, and an indent menu with a width field. Each
 * control forwards to a public std::function the panel sets. setupObjPropertyWithEditLabel and
 * setupObjPropertyWithModel fill the controls, and fillInPlace reads the in-place editor's formats
 * at the selection end. When the edit label has consumable info, the colour panels hide and the
 * indent controls move up.
 */
#include "panels/text/RightSideBarCell.h"

#include "util/DzLanguage.h"
#include "util/DzLanguageLookups.h"
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/settings/SLText.h"
#include "elements/DzFont.h"
#include "elements/WdBarcode.h"
#include "elements/WdText.h"
#include "panels/text/RowParts.h"
#include "panels/widgets/ActionTextView.h"
#include "panels/widgets/SLDownMenuView.h"
#include "panels/widgets/SLSegmentView.h"
#include "panels/widgets/StretchControls.h"
#include "platform/NotificationCenter.h"
#include "printer/ConsumableInfo.h"
#include "printer/J917btUsbTool.h"
#include "render/edit/TextEditSession.h"
#include "ui/ArrowView.h"
#include "ui/SwatchViews.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"
#include "ui/UsageTag.h"
#include "ui/WdSwitch.h"
#include "util/ColorExt.h"
#include "util/FontFamilies.h"
#include "util/SizeModel.h"
#include "util/StringExt.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>

using namespace RowParts;

namespace {

// A missing colour text is passed to colorWithHex as an empty string.
QColor colourOf(const std::optional<QString> &text) { return Color::colorWithHex(text.value_or(QString())); }

} // namespace

RightSideBarCell::RightSideBarCell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RightSideBarCell"));
    setUpView();
    NotificationCenter::shared().addObserver(this, QStringLiteral("kDidChangeLabelHeightNotic"), [this](const Notification &) {
        // After a label height change, MenuHelper gets this row's controls again and the indent
        // controls move to match the current label.
        registerControls();
        reloadConsumableLayout();
    });
}

RightSideBarCell::~RightSideBarCell() = default;

const QList<RightSideBarCell::Entry> &RightSideBarCell::fontArr()
{
    // Built on first use and cached per instance, so the list holds the families known at that
    // first call.
    if (!m_fontArrBuilt) {
        for (const QString &family : FontFamilies::menuFamilies())
            m_fontArr.append(SizeModel::row(family));
        m_fontArrBuilt = true;
    }
    return m_fontArr;
}

const QList<RightSideBarCell::Entry> &RightSideBarCell::fontSizeArr()
{
    if (!m_fontSizeArrBuilt) {
        // The auto entry comes first with value 0, then 17 fixed sizes from 4 to 288, each titled
        // with the number and the unit key, 18 entries in all.
        m_fontSizeArr.append(SizeModel::row(DzLanguage::stringForKey("自动"), 0, true));
        for (int points : {4, 5, 6, 8, 10, 12, 16, 20, 24, 28, 36, 48, 72, 108, 144, 200, 288})
            m_fontSizeArr.append(SizeModel::row(QStringLiteral("%1 %2").arg(points).arg(DzLanguage::stringForKey("磅")), points));
        m_fontSizeArrBuilt = true;
    }
    return m_fontSizeArr;
}

const QList<RightSideBarCell::Entry> &RightSideBarCell::retractArray()
{
    if (!m_retractBuilt) {
        // The entry order gives kinds 0, 1 and 2, the same numbers the selection handler sends and
        // setParagraph reads.
        m_retractArray = {SizeModel::row(DzLanguage::stringForKey("无"), 0, true), SizeModel::row(DzLanguage::stringForKey("首行缩进")), SizeModel::row(DzLanguage::stringForKey("悬挂缩进"))};
        m_retractBuilt = true;
    }
    return m_retractArray;
}

QString RightSideBarCell::sizeTitleForHeight(double mm, double *pound)
{
    // Looks up the font for a height in millimetres. With no match the title is empty and *pound
    // is left unchanged, so callers keep their old value.
    const DzFont::Ptr f = DzFont::fontWithRealHeight(mm, true);
    if (!f)
        return {};
    if (pound)
        *pound = f->fontPound();
    return f->fontKey();
}

QString RightSideBarCell::fontTitle(const QString &name)
{
    // An empty name and the two system font names show the default key; other names go through the
    // optional-key lookup.
    if (name.isEmpty() || name == QLatin1String(".AppleSystemUIFont") || name.contains(QLatin1String("PingFangSC-Regular")))
        return DzLanguage::stringForKey("默认");
    return DzLanguageLookups::stringForOptionalKey(name);
}

void RightSideBarCell::setUpView()
{
    // Header at the top, then control rows every 36 points from y 36: 36, 72, 108, 144, 180, 216
    // and 252.
    m_expandButton = header(this, DzLanguage::stringForKey("格式"), 30, &m_arrowImageV, true);
    m_expandButton->setObjectName(QStringLiteral("formatExpand"));
    connect(m_expandButton, &QPushButton::clicked, this, [this] { clickExpandBtn(); });

    // Font name.
    m_fontmenuView = new SLDownMenuView(fontArr(), DzLanguage::stringForKey("默认"), true, this);
    m_fontmenuView->setObjectName(QStringLiteral("textFontMenu"));
    m_fontmenuView->setGeometry(12, 36, 210, 24);
    m_fontmenuView->setSelectedCallBack([this](const Entry &e) {
        if (selectedFontNameCallBack)
            selectedFontNameCallBack(e);
    });

    // Size with the stepper at its left.
    auto *sizeHolder = new QWidget(this);
    // The 101-wide holder has the 15-wide stepper (add above, sub below, 12 each) at its left and
    // the 86-wide size menu from x 15.
    sizeHolder->setGeometry(12, 72, 101, 24);
    m_addBtn = new ArrowView(sizeHolder);
    m_addBtn->setObjectName(QStringLiteral("fontSizeAdd"));
    m_addBtn->setImageName(QStringLiteral("layoutAdd"));
    m_addBtn->setEnableHorver(true);
    m_addBtn->setGeometry(0, 0, 15, 12);
    m_subBtn = new ArrowView(sizeHolder);
    m_subBtn->setObjectName(QStringLiteral("fontSizeSub"));
    m_subBtn->setImageName(QStringLiteral("layoutSub"));
    m_subBtn->setEnableHorver(true);
    m_subBtn->setGeometry(0, 12, 15, 12);
    for (ArrowView *b : {m_addBtn, m_subBtn}) {
        b->layer().borderColor = Theme::Frame.color();
        b->layer().borderWidth = 1;
    }
    connect(m_addBtn, &ArrowView::clicked, this, [this] { addAction(); });
    connect(m_subBtn, &ArrowView::clicked, this, [this] { subAction(); });
    m_fontSizeView = new SLDownMenuView(fontSizeArr(), DzLanguage::stringForKey("自动"), false, sizeHolder);
    m_fontSizeView->setObjectName(QStringLiteral("textFontSizeMenu"));
    m_fontSizeView->setIsFontSizeMenu(true);
    m_fontSizeView->setGeometry(15, 0, 86, 24);
    QPointer<RightSideBarCell> self(this);
    m_fontSizeView->setSelectedCallBack([self](const Entry &e) {
        if (!self || !e)
            return;
        const DzFont::Ptr f = DzFont::fontWithKey(e->titleStr());
        // The pound comes from the DzFont matching the chosen title, or from the entry's point
        // size when no font matches. The stepper then counts from it.
        self->m_currentFontPound = f ? f->fontPound() : e->pointSize();
        if (self->selectedFontSizeCallBack)
            self->selectedFontSizeCallBack(e);
    });

    m_autoSizeSwitch = new WdSwitch(this);
    m_autoSizeSwitch->setObjectName(QStringLiteral("autoSizeSwitch"));
    m_autoSizeSwitch->setTintColor(Theme::Primary.color());
    // The switch's right edge is at 222, 12 inside the 234-wide row.
    m_autoSizeSwitch->setGeometry(222 - 36, 72 + 2, 36, 21);
    UsageTag::attach(m_autoSizeSwitch, 156);
    connect(m_autoSizeSwitch, &QAbstractButton::clicked, this, [this] {
        if (editFontAutoSizeCallBack)
            editFontAutoSizeCallBack(m_autoSizeSwitch->checked());
    });
    // The caption font shrinks for some languages so the text fits 222-36-6-117 = 63 points
    // between the size list and the switch.
    double autoSize = 10.5;
    if (MenuHelper::isPLLanguage())
        autoSize = 7.5;
    else if (MenuHelper::isItalianoLanguage() || MenuHelper::isPortugueseLanguage() || MenuHelper::isDEOrSPLanguage())
        autoSize = 9.0;
    // Between the size list and the switch, whatever the language.
    const QString autoCaption = DzLanguage::stringForKey("自动适应");
    m_autoLabel = fittedText(autoCaption, autoSize, QRect(12 + 101 + 4, 72, 222 - 36 - 6 - (12 + 101 + 4), 24), this);
    m_autoSizeSwitch->setAccessibleName(autoCaption);

    m_stretchH = new StretchTextMenuView(0, this);
    m_stretchH->setGeometry(12, 108, 105, 24);
    m_stretchH->setToolTip(DzLanguage::stringForKey("字符宽度"));
    m_stretchH->setCheckCallBack([this](bool on) {
        if (stretchHorizontalCheckCallBack)
            stretchHorizontalCheckCallBack(on);
    });
    m_stretchV = new StretchTextMenuView(1, this);
    m_stretchV->setGeometry(117, 108, 105, 24);
    m_stretchV->setToolTip(DzLanguage::stringForKey("字符高度"));
    m_stretchV->setCheckCallBack([this](bool on) {
        if (stretchVerticalCheckCallBack)
            stretchVerticalCheckCallBack(on);
    });
    // The two spacing fields side by side inside the row's margins (the
    // second column of these rows starts at 117).
    m_charSpace = new StretchMarginView(0, this);
    m_charSpace->setGeometry(12, 144, 105, 24);
    m_charSpace->setToolTip(DzLanguage::stringForKey("字符间距"));
    m_charSpace->setEditCallBack([this](double v) {
        if (editCharSpaceCallBack)
            editCharSpaceCallBack(v);
    });
    m_lineSpace = new StretchMarginView(1, this);
    m_lineSpace->setGeometry(117, 144, 105, 24);
    m_lineSpace->setToolTip(DzLanguage::stringForKey("行间距"));
    m_lineSpace->setEditCallBack([this](double v) {
        if (editLineSpaceCallBack)
            editLineSpaceCallBack(v);
    });

    m_textStyleSegment = new SLSegmentView({QStringLiteral("文本-加粗"), QStringLiteral("文本-下划线"),
                                            QStringLiteral("文本-斜体"), QStringLiteral("文本-反白")},
                                           true, 100.5, this);
    m_textStyleSegment->setObjectName(QStringLiteral("textStyleSegment"));
    m_textStyleSegment->setGeometry(12, 180, 101, 24);
    m_textStyleSegment->setMultipleSelectCallBack([this](const QList<bool> &flags, int index) {
        if (editFontStyleCallBack)
            editFontStyleCallBack(flags, index);
    });
    m_textDirectionSegment = new SLSegmentView({QStringLiteral("文本-横向"), QStringLiteral("文本-竖向")}, false, 100.5, this);
    m_textDirectionSegment->setGeometry(122, 180, 101, 24);
    m_textDirectionSegment->setSelectCallBack([this](int i) {
        if (editVerDisplayCallBack)
            editVerDisplayCallBack(i);
    });
    m_textHorizontalSegment = new SLSegmentView(
        {QStringLiteral("文本-居左"), QStringLiteral("文本-居中"), QStringLiteral("文本-居右")}, false, 100.5, this);
    m_textHorizontalSegment->setGeometry(12, 216, 101, 24);
    m_textHorizontalSegment->setSelectCallBack([this](int i) {
        if (editFontHorAlignmentCallBack)
            editFontHorAlignmentCallBack(i);
    });
    m_textVerticalSegment = new SLSegmentView(
        {QStringLiteral("文本-靠上"), QStringLiteral("文本-靠中"), QStringLiteral("文本-靠底")}, false, 100.5, this);
    m_textVerticalSegment->setGeometry(122, 216, 101, 24);
    m_textVerticalSegment->setSelectCallBack([this](int i) {
        if (editFontVerAlignmentCallBack)
            editFontVerAlignmentCallBack(i);
    });

    m_fontColorContainer = new QWidget(this);
    m_fontColorContainer->setGeometry(12, 252, 99, 24);
    m_fontColorView = static_cast<RightRoundView *>(setUpColorPanel(m_fontColorContainer, QStringLiteral("文本-字体颜色"), 0));
    m_bgColorContainer = new QWidget(this);
    m_bgColorContainer->setGeometry(122, 252, 99, 24);
    m_bgColorView = static_cast<SLBgColorView *>(setUpColorPanel(m_bgColorContainer, QStringLiteral("文本-填充颜色"), 1));

    m_retractLabel = whiteText(DzLanguage::stringForKey("缩进"), 10.5, this);
    m_retractContent = new QWidget(this);
    m_retractMenuView = new SLDownMenuView(retractArray(), DzLanguage::stringForKey("无"), false, m_retractContent);
    m_retractMenuView->setObjectName(QStringLiteral("indentKindMenu"));
    m_retractMenuView->setGeometry(0, 0, 141, 24);
    m_retractMenuView->setSelectedCallBack([this](const Entry &e) {
        if (!e)
            return;
        // The kind comes from comparing the chosen title with the three localized keys. Any other
        // title is ignored. The width field shows for kinds 1 and 2 only.
        int kind = -1;
        if (e->titleStr() == DzLanguage::stringForKey("无"))
            kind = 0;
        else if (e->titleStr() == DzLanguage::stringForKey("首行缩进"))
            kind = 1;
        else if (e->titleStr() == DzLanguage::stringForKey("悬挂缩进"))
            kind = 2;
        if (kind < 0)
            return;
        m_retractInputView->setVisible(kind != 0);
        if (editParagraphStyleCllBack)
            editParagraphStyleCllBack(kind);
    });
    m_retractInputView = new ActionTextView(this);
    m_retractInputView->setObjectName(QStringLiteral("indentWidthField"));
    m_retractInputView->setIsIndentation(true);
    // The indent width is limited to 0 to 999 and starts at 0, hidden until an indent kind is
    // chosen.
    m_retractInputView->setMinValue(0);
    m_retractInputView->setMaxValue(999);
    m_retractInputView->setDefaultCounter(0);
    m_retractInputView->layoutActionSubViewInStretchMargin();
    m_retractInputView->hide();
    // Stepper and typed values both reach the callback truncated to int, e.g. 12.8 becomes 12.
    m_retractInputView->setDidChangeCounterCallBack([self](float v) {
        if (self && self->ediIndentWidthCllBack)
            self->ediIndentWidthCllBack(int(v));
    });
    m_retractInputView->setDidChanegContentCallBack([self](double v) {
        if (self && self->ediIndentWidthCllBack)
            self->ediIndentWidthCllBack(int(v));
    });
    // The first layout already reflects whether the current edit label has consumable info.
    reloadConsumableLayout();
}

// Builds a 99-wide colour panel: a 24-wide icon, a swatch from x 21, and a flat button over the
// whole width that takes the clicks and passes itself to the callback. Type 0 makes a
// RightRoundView, any other type an SLBgColorView; the caller casts the return accordingly.
QWidget *RightSideBarCell::setUpColorPanel(QWidget *container, const QString &image, int type)
{
    auto *icon = new QLabel(container);
    icon->setGeometry(0, 0, 24, 24);
    icon->setAutoFillBackground(true);
    QPalette pal = icon->palette();
    pal.setColor(QPalette::Window, Theme::Well.color());
    icon->setPalette(pal);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(UiImage::icon(image).pixmap(16, 16));
    QWidget *swatch = nullptr;
    if (type == 0)
        swatch = new RightRoundView(container);
    else
        swatch = new SLBgColorView(container);
    swatch->setGeometry(21, 0, 78, 24);
    auto *button = invisibleButton(container, type == 0 ? DzLanguage::stringForKey("字体颜色") : DzLanguage::stringForKey("填充颜色"));
    button->setObjectName(type == 0 ? QStringLiteral("textColorButton") : QStringLiteral("fillColorButton"));
    button->setGeometry(0, 0, 99, 24);
    UsageTag::attach(button, type == 0 ? 163 : 164);
    if (type == 0) {
        m_fontColorButton = button;
        connect(button, &QPushButton::clicked, this, [this, button] {
            if (editTextColorCallBack)
                editTextColorCallBack(button);
        });
    } else {
        m_bgColorButton = button;
        connect(button, &QPushButton::clicked, this, [this, button] {
            if (editBGColorCallBack)
                editBGColorCallBack(button);
        });
    }
    return swatch;
}

void RightSideBarCell::reloadConsumableLayout()
{
    WdLabel *label = MenuHelper::shared().editLabel();
    const bool roll = label && label->consumableInfo();
    // Hiding is one way: later calls never show the colour panels again.
    if (roll) {
        // Once hidden, the colour panels stay hidden for this row.
        m_fontColorContainer->hide();
        m_bgColorContainer->hide();
    }
    // With the colour panels shown, the caption top is 252+24+18 = 294, otherwise 216+24+18 = 258.
    // For an 18-tall caption with panels shown, captionBottom is 312 and the gap is
    // clamp(348-26-312, 4, 12) = 10. The menu then sits at 322 and ends at 346.
    const int labelTop = (m_fontColorContainer->isHidden() ? 216 + 24 : 252 + 24) + 18;
    m_retractLabel->move(12, labelTop);
    // The list stays inside the row the panel gives this cell (348 points
    // open, 30 less on a label roll) where the caption's font is tall.
    const int rowBottom = m_fontColorContainer->isHidden() ? 318 : 348;
    const int captionBottom = labelTop + m_retractLabel->height();
    const int gap = std::clamp(rowBottom - 2 - 24 - captionBottom, 4, 12);
    m_retractContent->setGeometry(12, captionBottom + gap, 141, 24);
    // The width field is right-aligned at 234-12-66 = 156, on the same line as the indent menu.
    m_retractInputView->setGeometry(234 - 12 - 66, m_retractContent->y(), 66, 24);
}

void RightSideBarCell::setIsTextType(bool v)
{
    m_isTextType = v;
    // Focus policies change only when turning text mode on; turning it off leaves them as they
    // are.
    if (v) {
        // These four pass clicks through while the in-place editor has a
        // selection: they must not take the focus from it.
        m_textStyleSegment->setNoFocus();
        m_fontSizeView->setFocusPolicy(Qt::NoFocus);
        m_autoSizeSwitch->setFocusPolicy(Qt::NoFocus);
        m_fontmenuView->setFocusPolicy(Qt::NoFocus);
        m_addBtn->setFocusPolicy(Qt::NoFocus);
        m_subBtn->setFocusPolicy(Qt::NoFocus);
    }
    registerControls();
}

void RightSideBarCell::registerControls()
{
    // Only text rows hand their controls to MenuHelper.
    if (!m_isTextType)
        return;
    MenuHelper &m = MenuHelper::shared();
    m.setTextStyleSegment(m_textStyleSegment);
    m.setFontSizeView(m_fontSizeView);
    m.setAutoSizeSwitch(m_autoSizeSwitch);
    m.setFontmenuView(m_fontmenuView);
}

void RightSideBarCell::showEvent(QShowEvent *event)
{
    // On every show, the controls are registered again and the layout follows the current edit
    // label.
    QWidget::showEvent(event);
    registerControls();
    reloadConsumableLayout();
}

void RightSideBarCell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Theme::Panel.color());
}

void RightSideBarCell::clickExpandBtn()
{
    m_isExpand = !m_isExpand;
    m_arrowImageV->setPixmap(arrowPixmap(m_isExpand));
    if (expandCllBack)
        expandCllBack(m_isExpand);
}

void RightSideBarCell::closeExpand()
{
    // Unlike clickExpandBtn, no expand callback is sent.
    m_isExpand = false;
    m_arrowImageV->setPixmap(arrowPixmap(false));
}

void RightSideBarCell::addAction()
{
    // There is no upper limit. The callback gets the truncated value: 10.5 becomes 11.5 and 11 is
    // sent.
    m_currentFontPound += 1;
    if (addFonetSizeCallBack)
        addFonetSizeCallBack(int(m_currentFontPound));
}

void RightSideBarCell::subAction()
{
    // Stops at 4 points: from 5 the callback gets 4, and from 4 nothing happens.
    if (m_currentFontPound <= 4)
        return;
    m_currentFontPound -= 1;
    if (subFonetSizeCallBack)
        subFonetSizeCallBack(int(m_currentFontPound));
}

void RightSideBarCell::setParagraph(qint64 style)
{
    // Style values other than 0, 1 and 2 leave the menu and field as they are.
    if (style == 0) {
        m_retractInputView->hide();
        m_retractMenuView->setDefaulttitle(DzLanguage::stringForKey("无"));
    } else if (style == 1) {
        m_retractInputView->show();
        m_retractMenuView->setDefaulttitle(DzLanguage::stringForKey("首行缩进"));
    } else if (style == 2) {
        m_retractInputView->show();
        m_retractMenuView->setDefaulttitle(DzLanguage::stringForKey("悬挂缩进"));
    }
}

void RightSideBarCell::setupObjPropertyWithEditLabel(WdLabel *label)
{
    // Only the last selected element is read. An empty selection leaves every control as it was.
    if (!label || label->selectedChildren().isEmpty())
        return;
    QObject *element = label->selectedChildren().last().get();
    auto *e = qobject_cast<WdText *>(element);
    WdLabel *current = MenuHelper::shared().editLabel();
    if (e) {
        m_autoSizeSwitch->setChecked(e->isAutoSize());
        m_textDirectionSegment->selectedIndex(e->verDisplay() ? 1 : 0);
        // For anti-colour text, the text swatch shows the consumable background colour and the
        // fill shows the content colour. Without consumable info it uses the paper background and
        // foreground of MenuHelper's edit label, not of the label argument. The fill is shown
        // fully opaque.
        if (e->antiColor()) {
            QString text, fill;
            if (current && current->consumableInfo()) {
                text = J917btUsbTool::getConsumableBGColorStrBy(qint64(current->consumableInfo()->consumableBGColor()));
                fill = J917btUsbTool::getConsumableContentColorStrBy(qint64(current->consumableInfo()->consumableContentColor()));
            } else if (current) {
                text = current->paperBackground().value_or(QString());
                fill = current->paperForeground().value_or(QString());
            }
            m_fontColorView->setMColor(Color::colorWithHex(text));
            m_bgColorView->setAlpha(1);
            m_bgColorView->setMColor(Color::colorWithHex(fill));
        } else {
            m_fontColorView->setMColor(colourOf(e->textColor()));
            m_bgColorView->setAlpha(e->bgAlpha());
            m_bgColorView->setMColor(colourOf(e->bgColor()));
        }
        m_charSpace->setCounter(e->charSpace());
        if (e->isAutoSize()) {
            // The stepper counts from the size the text was fitted to.
            double pound = 0;
            if (!sizeTitleForHeight(e->autoFontHeight(), &pound).isEmpty())
                m_currentFontPound = pound;
        }
        // The shown line spacing is the truncated sum, never below 0: 2 + 0.7 shows 2, and -1 +
        // 0.5 shows 0.
        const double shown = std::trunc(double(e->lineSpace()) + e->dynamicLineSpace());
        m_lineSpace->setCounter(std::max(0.0, shown));
        m_stretchH->setIsOn(e->stretchHorizontal());
        m_stretchV->setIsOn(e->stretchVertical());
        setParagraph(e->paragraphStyle());
        m_retractInputView->setDefaultCounter(e->indentWidth());
    }
    auto *font = qobject_cast<WdFontObject *>(element);
    // Alignment, style and font fields apply to any font object except barcodes. For non-text
    // objects, e is null and the text-only parts are skipped.
    if (!font || qobject_cast<WdBarcode *>(element))
        return;
    const qint64 hor = font->horAlignment();
    // Horizontal code 0 selects the first segment, 2 the second, and any other the third. The
    // vertical code is used as the index directly.
    m_textHorizontalSegment->selectedIndex(hor == 0 ? 0 : hor == 2 ? 1 : 2);
    m_textVerticalSegment->selectedIndex(int(font->verAlignment()));
    // Text being edited in place is filled from the editor's formats instead, so the element-wide
    // style, size and name below are skipped.
    if (e && e->isEdit()) {
        fillInPlace(label, e);
        return;
    }
    m_textStyleSegment->selectedMultipleArr(
        {font->fontStyleIsBlod(), font->fontStyleIsUnderLine(), font->fontStyleIsitalics(), e && e->antiColor()});
    if (m_autoSizeSwitch->checked()) {
        m_fontSizeView->setDefaulttitle(DzLanguage::stringForKey("自动"));
    } else {
        // A font height of 0 means the fitted auto height is shown.
        const double h = font->fontHeight() == 0 ? font->autoFontHeight() : font->fontHeight();
        double pound = 0;
        const QString title = sizeTitleForHeight(h, &pound);
        if (!title.isEmpty()) {
            m_fontSizeView->setDefaulttitle(title);
            m_currentFontPound = pound;
        }
    }
    m_fontmenuView->setDefaulttitle(DzLanguageLookups::stringForOptionalKey(font->fontName().value_or(QString())));
}

void RightSideBarCell::fillInPlace(WdLabel *label, QObject *element)
{
    auto *e = qobject_cast<WdText *>(element);
    if (!e)
        return;
    const TextEditSession::Fields &f = TextEditSession::shared().fields();
    // Content type 2 reads the excel variants of the editor's format strings.
    const bool bound = e->contentType() == 2;
    const QString style = bound ? f.excelTextFormat : f.textFormat;
    const QString sizes = bound ? f.excelFontSizeFormat : f.fontSizeFormat;
    const QString names = bound ? f.excelFontNameFormat : f.fontNameFormat;
    const TextRange sel = e->selectedRange();
    // A one-character range ending at the selection's end: a selection {5,3} reads {7,1}, and a
    // caret {5,0} reads {4,1}, the character before it.
    const TextRange one{sel.location + sel.length - 1, 1};
    if (!style.isEmpty())
        m_textStyleSegment->selectedMultipleArr({String::isBoldBy(style, one), String::isUnderlineBy(style, one),
                                                 String::isItalicizeBy(style, one), e->antiColor()});
    // While sizes are known and auto size is off, this branch sets size and font name and returns,
    // so the names string below is not read.
    if (!sizes.isEmpty() && !e->isAutoSize()) {
        const std::optional<QStringList> run = String::getRngaeFontHeightBy(sizes, one);
        if (!run || run->isEmpty())
            return;
        const double scale = label->DPIScale();
        // The stored height is divided by the label's DPIScale. A scale of 0 or below, or a zero
        // result, falls back to the element's auto height, which is then written back to the
        // element.
        double h = scale > 0 ? run->first().toDouble() / scale : 0;
        if (h == 0)
            h = e->autoFontHeight();
        double pound = 0;
        const QString title = sizeTitleForHeight(h, &pound);
        if (!title.isEmpty())
            m_fontSizeView->setDefaulttitle(title);
        e->setAutoFontHeight(h);
        m_currentFontPound = pound;
        // The font name is the run's last item when the run has more than one; otherwise the
        // default key shows.
        m_fontmenuView->setDefaulttitle(fontTitle(run->size() > 1 ? run->last() : QString()));
        return;
    }
    if (!names.isEmpty())
        m_fontmenuView->setDefaulttitle(fontTitle(String::getRngaeFontNameBy(names, one)));
}

void RightSideBarCell::setupObjPropertyWithModel(const SLText &m)
{
    m_autoSizeSwitch->setChecked(m.isAutoSize());
    m_textDirectionSegment->selectedIndex(m.verDisplay() ? 1 : 0);
    m_fontColorView->setMColor(colourOf(m.textColor()));
    m_bgColorView->setAlpha(m.bgAlpha());
    m_bgColorView->setMColor(colourOf(m.bgColor()));
    m_charSpace->setCounter(m.charSpace());
    // Unlike the element path, the model's spacing is shown as the plain sum, neither truncated
    // nor held at 0.
    m_lineSpace->setCounter(double(m.dynamicLineSpace()) + m.lineSpace());
    m_stretchH->setIsOn(m.stretchHorizontal());
    m_stretchV->setIsOn(m.stretchVertical());
    const qint64 hor = m.horAlignment();
    m_textHorizontalSegment->selectedIndex(hor == 0 ? 0 : hor == 2 ? 1 : 2);
    m_textVerticalSegment->selectedIndex(int(m.verAlignment()));
    m_textStyleSegment->selectedMultipleArr(
        {m.fontStyleIsBlod(), m.fontStyleIsUnderLine(), m.fontStyleIsitalics(), m.antiColor()});
    m_fontmenuView->setDefaulttitle(DzLanguageLookups::stringForOptionalKey(m.fontName().value_or(QString())));
    // While the model is auto-sized, the size menu keeps its current title.
    if (!m_autoSizeSwitch->checked()) {
        const QString title = sizeTitleForHeight(m.fontHeight());
        if (!title.isEmpty())
            m_fontSizeView->setDefaulttitle(title);
    }
}
