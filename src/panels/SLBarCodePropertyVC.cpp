#include "panels/SLBarCodePropertyVC.h"

#include "app/DzLanguage.h"
#include "context/MenuHelper.h"
#include "document/WdLabel.h"
#include "document/settings/SLBarcode.h"
#include "elements/DzFont.h"
#include "elements/WdBarcode.h"
#include "panels/BarCodePropertyCells.h"
#include "platform/NotificationCenter.h"
#include "ui/Theme.h"
#include "ui/UsageTag.h"
#include "ui/WdButton.h"
#include "util/SizeModel.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

namespace {
constexpr double kShownHeight = 361.5;
constexpr double kHiddenHeight = 229.5;
constexpr double kFolded = 25.5;
constexpr double kLayoutHeight = 181.5;
constexpr int kHeader = 48;
constexpr int kWidth = 234;
} // namespace

SLBarCodePropertyVC::SLBarCodePropertyVC(QWidget *parent)
    : QWidget(parent)
    , m_defaultBarcode(std::make_unique<SLBarcode>())
{
    setObjectName(QStringLiteral("SLBarCodePropertyVC"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Theme::Panel.color());
    setPalette(pal);
    setMinimumWidth(kWidth);

    auto *title = new QLabel(DzLanguage::stringForKey(QStringLiteral("条码")), this);
    title->setObjectName(QStringLiteral("barcodePanelTitle"));
    QFont f = title->font();
    f.setPointSizeF(15);
    title->setFont(f);
    title->setGeometry(8, 12, 140, 24);
    m_addButton = new WdButton(DzLanguage::stringForKey(QStringLiteral("添加")), this);
    m_addButton->setObjectName(QStringLiteral("barcodeAdd"));
    const int addWidth = MenuHelper::isDEOrSPLanguage() ? 75 : 60;
    m_addButton->setGeometry(kWidth - 8 - addWidth, 12, addWidth, 24);
    UsageTag::attach(m_addButton, 171);
    connect(m_addButton, &QPushButton::clicked, this, [this] {
        if (m_addBarCodeCallBack)
            m_addBarCodeCallBack(*m_defaultBarcode);
    });

    m_scrollView = new QScrollArea(this);
    m_scrollView->setObjectName(QStringLiteral("barcodePanelScroll"));
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollView->setWidgetResizable(false);
    m_rows = new QWidget;
    m_rows->setObjectName(QStringLiteral("barcodePanelRows"));
    m_optionCell = new BarCodePropertyOptionCell(m_rows);
    m_layoutCell = new BarCodePropertyLayoutCell(m_rows);
    m_scrollView->setWidget(m_rows);
    m_scrollView->viewport()->setAutoFillBackground(true);
    m_scrollView->viewport()->setPalette(pal);
    // The rows' small buttons: theme colours, the chosen one in the primary colour.
    setStyleSheet(QStringLiteral("QToolButton { background: %1; color: %2; border: 1px solid %3; border-radius: 2px; }"
                                 "QToolButton:checked { background: %4; }"
                                 "QToolButton:disabled { color: %5; }")
                      .arg(Theme::Control.name(), Theme::Text.name(), Theme::Frame.name(), Theme::Primary.name(),
                           Theme::Frame.name()));
    // Open lists close when the panel scrolls.
    connect(m_scrollView->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [] { NotificationCenter::shared().post(QStringLiteral("SLDidScrollNotic")); });
    installBlocks();
    showArrayProperty(nullptr);

    // Only the document being edited reacts to binding notices.
    const auto onBinding = [this](const QString &key) {
        return [this, key](const Notification &n) {
            if (!m_editLabel || m_editLabel != MenuHelper::shared().editLabel() || !checkIsBarcodeContent())
                return;
            const QString value = n.userInfo.value(QStringLiteral("text")).toString();
            edit(value, key);
        };
    };
    NotificationCenter::shared().addObserver(this, QStringLiteral("EditSelectedDataIndexsNotic"),
                                             onBinding(QStringLiteral("selectedDataIndexs")));
    NotificationCenter::shared().addObserver(this, QStringLiteral("EditTextDataFormatNotic"),
                                             onBinding(QStringLiteral("textDataFormat")));
}

SLBarCodePropertyVC::~SLBarCodePropertyVC() = default;

WdLabel *SLBarCodePropertyVC::label() const { return m_editLabel.data(); }

bool SLBarCodePropertyVC::checkIsBarcodeContent() const
{
    if (WdLabel *l = label())
        for (const auto &e : l->selectedChildren())
            if (qobject_cast<WdBarcode *>(e.get()))
                return true;
    return false;
}

void SLBarCodePropertyVC::edit(const QVariant &value, const QString &key)
{
    if (checkIsBarcodeContent())
        label()->editSelectedChildrenWithValue(value, key, kPanelType);
    m_defaultBarcode->setValueForKey(value, key);
}

void SLBarCodePropertyVC::relayout()
{
    const int h1 = int(m_contentOneHeight), h2 = int(m_contentTwoHeight);
    m_optionCell->setGeometry(0, 0, kWidth, h1);
    m_layoutCell->setGeometry(0, h1, kWidth, h2);
    m_rows->resize(kWidth, h1 + h2);
    m_scrollView->setGeometry(0, kHeader, std::max(width(), kWidth), std::max(height() - kHeader, 0));
}

void SLBarCodePropertyVC::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void SLBarCodePropertyVC::reloadDisplayText()
{
    if (m_optionCell->isExpand())
        m_contentOneHeight = m_isDisplayText ? kShownHeight : kHiddenHeight;
    m_optionCell->setIsDsiplayText(m_isDisplayText);
    relayout();
}

void SLBarCodePropertyVC::showArrayProperty(WdLabel *l)
{
    m_editLabel = l;
    if (l) {
        m_optionCell->setupObjPropertyWithEditLabel(l);
        m_layoutCell->setupObjPropertyWithEditLabel(l);
        if (!l->selectedChildren().isEmpty())
            if (auto *b = qobject_cast<WdBarcode *>(l->selectedChildren().last().get());
                b && m_isDisplayText != !b->hidenText()) {
                m_isDisplayText = !b->hidenText();
                reloadDisplayText();
            }
    } else {
        m_isDisplayText = !m_defaultBarcode->hidenText();
        reloadDisplayText();
        m_optionCell->setupObjPropertyWithModel(*m_defaultBarcode);
        m_layoutCell->setupObjPropertyWithModel(*m_defaultBarcode);
    }
    relayout();
}

void SLBarCodePropertyVC::installBlocks()
{
    QPointer<SLBarCodePropertyVC> self(this);
    BarCodePropertyOptionCell *o = m_optionCell;
    o->expandCllBack = [self](int open) {
        if (!self)
            return;
        self->m_contentOneHeight = open ? (self->m_isDisplayText ? kShownHeight : kHiddenHeight) : kFolded;
        self->relayout();
    };
    m_layoutCell->expandCllBack = [self](int open) {
        if (!self)
            return;
        self->m_contentTwoHeight = open ? kLayoutHeight : kFolded;
        self->relayout();
    };
    o->displayTextCllBack = [self](bool shown) {
        if (!self)
            return;
        self->m_isDisplayText = shown;
        if (self->checkIsBarcodeContent())
            self->label()->editSelectedChildrenWithValue(shown ? 0 : 1, QStringLiteral("hidenText"), kPanelType);
        else
            self->reloadDisplayText();
    };
    o->editTextFlagCallBack = [self](int flag) {
        if (self)
            self->edit(qint64(flag), QStringLiteral("textFlag"));
    };
    o->editTextIsHidenCallBack = [self](int hidden) {
        if (!self)
            return;
        self->edit(bool(hidden), QStringLiteral("hidenText"));
        self->m_isDisplayText = !hidden;
        self->reloadDisplayText();
    };
    o->editCodeTypeCallBack = [self](const BarCodePropertyOptionCell::Entry &e) {
        if (self && e)
            self->edit(BarCodePropertyOptionCell::encodeModeForTitle(e->titleStr()), QStringLiteral("encodeMode"));
    };
    o->editFontStyleCallBack = [self](const QList<bool> &flags, int) {
        if (!self || flags.size() < 3)
            return;
        self->edit(flags[0], QStringLiteral("fontStyleIsBlod"));
        self->edit(flags[1], QStringLiteral("fontStyleIsUnderLine"));
        self->edit(flags[2], QStringLiteral("fontStyleIsitalics"));
    };
    o->selectedFontSizeCallBack = [self](const BarCodePropertyOptionCell::Entry &e) {
        // The size travels as points in the row, so no title is parsed back.
        if (self && e && e->pointSize() > 0)
            self->edit(DzFont::fontWithSzie(e->pointSize(), e->titleStr())->mmValue(), QStringLiteral("fontHeight"));
    };
    o->selectedFontNameCallBack = [self](const BarCodePropertyOptionCell::Entry &e) {
        if (self && e)
            self->edit(e->titleStr(), QStringLiteral("fontName"));
    };
    o->editContentCallBack = [self](const QString &text) {
        if (self)
            self->edit(text, QStringLiteral("content"));
    };
    o->editContentFormatCallBack = [self](const QString &text) {
        if (self)
            self->edit(text, QStringLiteral("textDataFormat"));
    };
    o->editSelectedDataIndexsCallBack = [self](const QString &text) {
        if (self)
            self->edit(text, QStringLiteral("selectedDataIndexs"));
    };
    m_layoutCell->editObjectOrientationCallBack = [self](int index) {
        if (!self)
            return;
        if (self->checkIsBarcodeContent())
            self->label()->editObjectOrientation(index * 90, kPanelType);
        self->m_defaultBarcode->setOrientation(index * 90);
    };
}
