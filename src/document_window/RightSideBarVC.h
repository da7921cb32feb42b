#pragma once

#include "document_window/ElementPanel.h"
#include "ui/SLBaseView.h"

#include <array>
#include <functional>
#include <memory>

class QSplitter;
class QStackedWidget;
class SLOutlineView;
class WdLabel;
class WdLabelEditor;

// The right bar of a document page: the element panels in the upper pane
// (one shown at a time) over the layer outline. The page chooses the panel;
// the bar hands the panels' add requests to the page and re-reads the
// outline after each add.
class RightSideBarVC : public SLBaseView {
    Q_OBJECT
public:
    static constexpr int kPanelCount = 11;
    static constexpr int kMinPanelHeight = 160;
    enum Panel { Text, Address, Image, Shape, Table, Line, Barcode, QrCode, DateAndTime, Counter, Border };

    explicit RightSideBarVC(QWidget *parent = nullptr);
    ~RightSideBarVC() override;

    // Hands the canvas to the panels. Those that listen for requests from
    // elsewhere are made now, the others when first shown or asked for.
    void initiateControllersWithLabelEdit(WdLabelEditor *editor);
    WdLabelEditor *labelEditor() const;
    // The label of the canvas, which the bar and its panels work on.
    WdLabel *label() const;

    // Shows panel 0-10; another index keeps the current panel.
    void selectIndex(int index);
    int currentIndex() const { return m_currentIndex; }
    ElementPanel *currentController() const { return panel(m_currentIndex); }
    ElementPanel *panel(int index) const;
    // The shown panel refreshes from the label's selection (the table and
    // border panels always from the bar's own label).
    void showArrayProperty(WdLabel *label);
    bool isOnBorderVC() const { return m_currentIndex == Border; }
    // Re-reads the layer outline.
    void reload();
    std::function<void(int)> sortLayerCallBack();

    QSplitter *splitView() const { return m_split; }
    QStackedWidget *contentView() const { return m_content; }
    SLOutlineView *outlineView() const { return m_outline; }

    // The page's requests. Each add request is wrapped so that the outline
    // is re-read after it; browse and capture reach the page unchanged.
    void setAddTextCallBack(ElementPanel::AddBlock block) { setAddCallBack(Text, std::move(block)); }
    void setAddAddressCallBack(ElementPanel::AddBlock block) { setAddCallBack(Address, std::move(block)); }
    void setAddRectangleCallBack(ElementPanel::AddBlock block) { setAddCallBack(Shape, std::move(block)); }
    void setAddTableCallBack(ElementPanel::AddBlock block) { setAddCallBack(Table, std::move(block)); }
    void setAddLineCallBack(ElementPanel::AddBlock block) { setAddCallBack(Line, std::move(block)); }
    void setAddBarCodeCallBack(ElementPanel::AddBlock block) { setAddCallBack(Barcode, std::move(block)); }
    void setAddQrCodeCallBack(ElementPanel::AddBlock block) { setAddCallBack(QrCode, std::move(block)); }
    void setAddDateAndTimeCallBack(ElementPanel::AddBlock block) { setAddCallBack(DateAndTime, std::move(block)); }
    void setAddCounterCallBack(ElementPanel::AddBlock block) { setAddCallBack(Counter, std::move(block)); }
    void setBrowseCallBack(ElementPanel::BrowseBlock block);
    void setCaptureCallBack(ElementPanel::CaptureBlock block);
    void setSelectIndexCllback(std::function<void()> block);

    // Makes the panel of an index; the built panels are wrapped, the others
    // are placeholders.
    static std::unique_ptr<ElementPanel> makePanel(int index);

private:
    void setAddCallBack(int index, ElementPanel::AddBlock block);
    // The panel of an index, made now if it was not yet, with the canvas and
    // the page's requests it would have had.
    ElementPanel *made(int index);

    QPointer<WdLabelEditor> m_editor;
    std::array<std::unique_ptr<ElementPanel>, kPanelCount> m_panels;
    std::array<ElementPanel::AddBlock, kPanelCount> m_addBlocks;
    ElementPanel::BrowseBlock m_browse;
    ElementPanel::CaptureBlock m_capture;
    int m_currentIndex = -1;
    QSplitter *m_split;
    QStackedWidget *m_content;
    SLOutlineView *m_outline;
};
