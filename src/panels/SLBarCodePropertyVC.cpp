/*
 * Drives the one-dimensional barcode panel: an option row (row 0) and a rotation row (row 1),
 * whose callbacks installBlocks turns into edits keyed by property name. Row 0's open height
 * depends on whether the barcode's text is shown. m_isDisplayText is therefore kept in step from
 * the selection, the defaults and the row's own toggles, and reloadDisplayText applies it. Binding
 * notices from elsewhere are applied only while the selection holds a barcode.
 */
#include "panels/SLBarCodePropertyVC.h"

#include "label/WdLabel.h"
#include "document/settings/SLBarcode.h"
#include "elements/DzFont.h"
#include "elements/WdBarcode.h"
#include "panels/BarCodePropertyCells.h"
#include "platform/NotificationCenter.h"
#include "util/SizeModel.h"

#include <QPointer>

namespace {
constexpr double kLayoutHeight = 181.5;
} // namespace

SLBarCodePropertyVC::SLBarCodePropertyVC(QWidget *parent)
    : PropertyPanelFrame({QStringLiteral("条码"), kPanelType, 171, true, 8, QStringLiteral("barcode")}, parent)
    , m_defaultBarcode(std::make_unique<SLBarcode>())
{
    setObjectName(QStringLiteral("SLBarCodePropertyVC"));
    m_optionCell = new BarCodePropertyOptionCell;
    m_layoutCell = new BarCodePropertyLayoutCell;
    addRow(m_optionCell, m_optionCell->rowHeight(false));
    addRow(m_layoutCell, kLayoutHeight);
    installBlocks();

    // Binding notices: only for a selected barcode of the document being edited.
    const auto onBinding = [this](const QString &key) {
        return [this, key](const Notification &n) {
            // Checked before edit, so a notice that arrives with no barcode selected changes
            // nothing here.
            if (checkIsBarcodeContent())
                edit(noticeText(n), key);
        };
    };
    observe(QStringLiteral("EditSelectedDataIndexsNotic"), onBinding(QStringLiteral("selectedDataIndexs")));
    observe(QStringLiteral("EditTextDataFormatNotic"), onBinding(QStringLiteral("textDataFormat")));
    finishSetup();
}

SLBarCodePropertyVC::~SLBarCodePropertyVC() = default;

WdObject &SLBarCodePropertyVC::defaultSettings() { return *m_defaultBarcode; }

void SLBarCodePropertyVC::addAction()
{
    if (m_addBarCodeCallBack)
        m_addBarCodeCallBack(*m_defaultBarcode);
}

void SLBarCodePropertyVC::reloadDisplayText()
{
    // A folded row keeps its folded height; only an open row is resized to fit the text options.
    if (m_optionCell->isExpand())
        setRowHeight(0, m_optionCell->rowHeight(m_isDisplayText));
    m_optionCell->setIsDsiplayText(m_isDisplayText);
}

void SLBarCodePropertyVC::fillFromLabel(WdLabel &l)
{
    m_optionCell->setupObjPropertyWithEditLabel(&l);
    m_layoutCell->setupObjPropertyWithEditLabel(&l);
    // The last selected child decides. If it is not a barcode, or it already matches the flag, the
    // row is left as it is.
    if (!l.selectedChildren().isEmpty())
        if (auto *b = qobject_cast<WdBarcode *>(l.selectedChildren().last().get());
            b && m_isDisplayText != !b->hidenText()) {
            m_isDisplayText = !b->hidenText();
            reloadDisplayText();
        }
}

void SLBarCodePropertyVC::fillFromDefaults()
{
    // hidenText is inverted, so a default barcode with hidden text makes m_isDisplayText false.
    m_isDisplayText = !m_defaultBarcode->hidenText();
    reloadDisplayText();
    m_optionCell->setupObjPropertyWithModel(*m_defaultBarcode);
    m_layoutCell->setupObjPropertyWithModel(*m_defaultBarcode);
}

void SLBarCodePropertyVC::installBlocks()
{
    QPointer<SLBarCodePropertyVC> self(this);
    BarCodePropertyOptionCell *o = m_optionCell;
    o->expandCllBack = [self](int open) {
        if (self)
            self->setRowHeight(0, open ? self->m_optionCell->rowHeight(self->m_isDisplayText) : kFoldedHeight);
    };
    m_layoutCell->expandCllBack = [self](int open) {
        if (self)
            self->setRowHeight(1, open ? kLayoutHeight : kFoldedHeight);
    };
    o->displayTextCllBack = [self](bool shown) {
        if (!self)
            return;
        self->m_isDisplayText = shown;
        // With a barcode selected, the toggle goes to the selection as 0 (shown) or 1 (hidden)
        // through editSelected rather than edit, and the row is not resized here. With none
        // selected, only the row's height and display follow.
        if (self->checkIsBarcodeContent())
            self->editSelected(shown ? 0 : 1, QStringLiteral("hidenText"));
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
        // Fewer than three flags are ignored. The order is bold, underline, italics, and each is
        // sent as its own edit.
        if (!self || flags.size() < 3)
            return;
        self->edit(flags[0], QStringLiteral("fontStyleIsBlod"));
        self->edit(flags[1], QStringLiteral("fontStyleIsUnderLine"));
        self->edit(flags[2], QStringLiteral("fontStyleIsitalics"));
    };
    o->selectedFontSizeCallBack = [self](const BarCodePropertyOptionCell::Entry &e) {
        // The size travels as points in the row, so no title is parsed back.
        if (!self || !e || e->pointSize() <= 0)
            return;
        // The point size is turned into a font whose millimetre value is what fontHeight stores. A
        // null font, or a size of zero or less, changes nothing.
        if (const DzFont::Ptr font = DzFont::fontWithSzie(e->pointSize(), e->titleStr()))
            self->edit(font->mmValue(), QStringLiteral("fontHeight"));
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
        // The rotation index becomes degrees, e.g. index 3 → 270. The settings for new barcodes
        // are set directly after the selection edit.
        self->editOrientation(index * 90);
        self->m_defaultBarcode->setOrientation(index * 90);
    };
}
