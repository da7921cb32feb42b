/*
 * Builds the right bar of a page: a vertical splitter with a stacked strip of element panels above
 * the layer outline. Panels are made lazily by made(), which swaps the placeholder at a panel's
 * index for the real view. It then gives the panel the editor and any requests stored so far. The
 * setters keep the editor, add blocks, browse and capture in members, so a panel made later still
 * receives them. selectIndex shows one panel at a time. Each add request is wrapped so that the
 * outline reloads after it.
 */
#include "document_window/RightSideBarVC.h"

#include "canvas/widgets/WdLabelEditor.h"
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/settings/SLAddress.h"
#include "document/settings/SLBarcode.h"
#include "document/settings/SLBorder.h"
#include "document/settings/SLCounter.h"
#include "document/settings/SLLine.h"
#include "document/settings/SLQRCode.h"
#include "document/settings/SLRectangle.h"
#include "document/settings/SLTable.h"
#include "document/settings/SLText.h"
#include "document/settings/SLTime.h"
#include "document_window/outline/SLOutlineView.h"
#include "panels/SLAddressPropertyVC.h"
#include "panels/SLBarCodePropertyVC.h"
#include "panels/SLCounterPropertyVC.h"
#include "panels/SLDateAndTimePropertyVC.h"
#include "panels/SLImagePropertyVC.h"
#include "panels/SLLabelBorderVC.h"
#include "panels/SLLinePropertyVC.h"
#include "panels/SLRectanglePropertyVC.h"
#include "panels/SLQrCodePropertyVC.h"
#include "panels/SLTablePropertyVC.h"
#include "panels/SLTextPropertyVC.h"
#include "ui/Theme.h"

#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

// Each adapter pairs a panel with its settings type and with that panel's setter for the add
// callback. Any index outside the enum gives null, which made(), panel() and selectIndex() treat
// as "no panel".
std::unique_ptr<ElementPanel> RightSideBarVC::makePanel(int index)
{
    switch (index) {
    case Text:
        return std::make_unique<PanelAdapter<SLTextPropertyVC, SLText>>(new SLTextPropertyVC,
                                                                        &SLTextPropertyVC::setAddTextCallBack);
    case Address:
        return std::make_unique<PanelAdapter<SLAddressPropertyVC, SLAddress>>(
            new SLAddressPropertyVC, &SLAddressPropertyVC::setAddAddressCallBack);
    case Image:
        return std::make_unique<SourcePanelAdapter<SLImagePropertyVC>>(new SLImagePropertyVC);
    case Shape:
        return std::make_unique<PanelAdapter<SLRectanglePropertyVC, SLRectangle>>(
            new SLRectanglePropertyVC, &SLRectanglePropertyVC::setAddRectangleCallBack);
    case Table:
        return std::make_unique<PanelAdapter<SLTablePropertyVC, SLTable>>(new SLTablePropertyVC,
                                                                          &SLTablePropertyVC::setAddTableCallBack);
    case Line:
        return std::make_unique<PanelAdapter<SLLinePropertyVC, SLLine>>(new SLLinePropertyVC,
                                                                        &SLLinePropertyVC::setAddLineCallBack);
    case Barcode:
        return std::make_unique<PanelAdapter<SLBarCodePropertyVC, SLBarcode>>(
            new SLBarCodePropertyVC, &SLBarCodePropertyVC::setAddBarCodeCallBack);
    case QrCode:
        return std::make_unique<PanelAdapter<SLQrCodePropertyVC, SLQRCode>>(
            new SLQrCodePropertyVC, &SLQrCodePropertyVC::setAddQrCodeCallBack);
    case DateAndTime:
        return std::make_unique<PanelAdapter<SLDateAndTimePropertyVC, SLTime>>(
            new SLDateAndTimePropertyVC, &SLDateAndTimePropertyVC::setAddDateAndTimeCallBack);
    case Counter:
        return std::make_unique<PanelAdapter<SLCounterPropertyVC, SLCounter>>(
            new SLCounterPropertyVC, &SLCounterPropertyVC::setAddCounterCallBack);
    case Border:
        // Borders come from the material library, not from an add block.
        return std::make_unique<PanelAdapter<SLLabelBorderVC, SLBorder>>(new SLLabelBorderVC, nullptr);
    default:
        return nullptr;
    }
}

RightSideBarVC::RightSideBarVC(QWidget *parent)
    : SLBaseView(parent)
    , m_split(new QSplitter(Qt::Vertical, this))
    , m_content(new QStackedWidget)
    , m_outline(new SLOutlineView)
{
    setObjectName(QStringLiteral("RightSideBarVC"));
    layer().background = Theme::Panel.color();
    m_split->setObjectName(QStringLiteral("splitView"));
    m_split->setHandleWidth(1);
    m_content->setObjectName(QStringLiteral("contentView"));
    m_outline->setObjectName(QStringLiteral("outlineView"));
    // The panel pane keeps 160 points; the outline may be dragged down to nothing.
    m_content->setMinimumHeight(kMinPanelHeight);
    m_split->addWidget(m_content);
    m_split->addWidget(m_outline);
    m_split->setCollapsible(0, false);
    m_split->setCollapsible(1, true);
    m_split->setStretchFactor(0, 3);
    m_split->setStretchFactor(1, 2);
    // Panels get the larger share at first.
    m_split->setSizes({600, 400});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_split);
    // Each panel is made when it is first shown or asked for; until then an
    // empty stand-in keeps its place, so the strip's index is the panel's.
    for (int i = 0; i < kPanelCount; ++i)
        m_content->addWidget(new QWidget);
}

// Without release() the adapter and the strip, which owns the widget, would both delete the same
// object.
RightSideBarVC::~RightSideBarVC()
{
    // Panels that are widgets belong to the strip; the adapters only point at them.
    for (auto &panel : m_panels)
        if (panel && dynamic_cast<QWidget *>(panel.get()) == panel->view())
            (void)panel.release();
}

void RightSideBarVC::initiateControllersWithLabelEdit(WdLabelEditor *editor)
{
    m_editor = editor;
    // Panels already made get the new editor here; panels made later get it inside made().
    for (const auto &panel : m_panels)
        if (panel)
            panel->setLabelEditor(editor);
    // Panels that act on requests from elsewhere (the insert menu's shapes,
    // the logo library, the canvas's data bindings) must be there to hear
    // them: they are made with the page.
    for (const int index : {Text, Image, Shape, Line, Barcode, QrCode})
        made(index);
}

// Returns the panel if it was built. Otherwise it builds the panel, puts it in the placeholder's
// place and replays the stored editor and requests. A null from makePanel builds nothing and keeps
// the placeholder.
ElementPanel *RightSideBarVC::made(int index)
{
    if (m_panels[index])
        return m_panels[index].get();
    std::unique_ptr<ElementPanel> panel = makePanel(index);
    if (!panel)
        return nullptr;
    QWidget *standIn = m_content->widget(index);
    // Inserting at the index pushes the placeholder to index+1. Removing it afterwards brings
    // every later page back to its own index, so strip index and panel index stay equal.
    m_content->insertWidget(index, panel->view());
    if (standIn) {
        m_content->removeWidget(standIn);
        delete standIn;
    }
    if (m_editor)
        panel->setLabelEditor(m_editor);
    // Requests set before the panel existed reach it here, so the order of setup calls and first
    // showing does not matter.
    if (m_addBlocks[index])
        panel->setAddCallBack(m_addBlocks[index]);
    if (index == Image) {
        if (m_browse)
            panel->setBrowseCallBack(m_browse);
        if (m_capture)
            panel->setCaptureCallBack(m_capture);
    }
    m_panels[index] = std::move(panel);
    return m_panels[index].get();
}

WdLabelEditor *RightSideBarVC::labelEditor() const
{
    return m_editor;
}

WdLabel *RightSideBarVC::label() const
{
    return m_editor ? m_editor->label() : nullptr;
}

ElementPanel *RightSideBarVC::panel(int index) const
{
    // The const accessor may build the panel, so it calls made() through a non-const this. An
    // out-of-range index returns null without building anything.
    return index >= 0 && index < kPanelCount ? const_cast<RightSideBarVC *>(this)->made(index) : nullptr;
}

void RightSideBarVC::selectIndex(int index)
{
    // Selecting the panel already shown does nothing, so the Border refresh below runs only when
    // the bar switches to it. An index whose panel cannot be made also keeps the current panel.
    if (index < 0 || index >= kPanelCount || index == m_currentIndex || !made(index))
        return;
    m_currentIndex = index;
    m_content->setCurrentWidget(m_panels[index]->view());
    // The border panel always shows the label's current border when it comes into view.
    if (index == Border)
        m_panels[index]->showArrayProperty(label());
}

void RightSideBarVC::showArrayProperty(WdLabel *label)
{
    ElementPanel *shown = currentController();
    if (!shown)
        return;
    // The argument is ignored for Table and Border, which always read the bar's own label.
    shown->showArrayProperty(m_currentIndex == Border || m_currentIndex == Table ? this->label() : label);
}

void RightSideBarVC::reload()
{
    m_outline->reload();
}

// The callback holds a QPointer, so a call after the outline is destroyed does nothing.
std::function<void(int)> RightSideBarVC::sortLayerCallBack()
{
    QPointer<SLOutlineView> outline(m_outline);
    return [outline](int code) {
        if (outline)
            outline->sortLayerWithIndex(code);
    };
}

void RightSideBarVC::setAddCallBack(int index, ElementPanel::AddBlock block)
{
    QPointer<RightSideBarVC> self(this);
    // The page's block runs first, then the outline reloads so it shows the new element. A null
    // block still gives a wrapper that only reloads. The QPointer skips the reload once the bar is
    // gone.
    m_addBlocks[index] = [self, block](QObject *settings) {
        if (block)
            block(settings);
        if (self)
            self->reload();
    };
    // An existing panel is rewired at once; otherwise made() passes the wrapper on when the panel
    // is built.
    if (m_panels[index])
        m_panels[index]->setAddCallBack(m_addBlocks[index]);
}

void RightSideBarVC::setBrowseCallBack(ElementPanel::BrowseBlock block)
{
    m_browse = std::move(block);
    if (m_panels[Image])
        m_panels[Image]->setBrowseCallBack(m_browse);
}

void RightSideBarVC::setCaptureCallBack(ElementPanel::CaptureBlock block)
{
    m_capture = std::move(block);
    if (m_panels[Image])
        m_panels[Image]->setCaptureCallBack(m_capture);
}

void RightSideBarVC::setSelectIndexCllback(std::function<void()> block)
{
    // Forwarded to the outline at once, not stored by the bar.
    m_outline->setSelectIndexCllback(std::move(block));
}
