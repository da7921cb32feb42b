#pragma once

#include "panels/PropertyPanelFrame.h"

#include <functional>
#include <memory>

class SLBarcode;
class WdLabel;
class BarCodePropertyOptionCell;
class BarCodePropertyLayoutCell;

// The inspector panel of one-dimensional barcodes: the option row and the
// rotation row. What the rows report becomes one edit of the selected
// barcodes of the label (panel type 4) and the same change of the panel's
// settings for the next barcode, which Add hands to the page.
class SLBarCodePropertyVC : public PropertyPanelFrame {
    Q_OBJECT
public:
    static constexpr qint64 kPanelType = 4;

    explicit SLBarCodePropertyVC(QWidget *parent = nullptr);
    ~SLBarCodePropertyVC() override;

    void setAddBarCodeCallBack(std::function<void(SLBarcode &)> block) { m_addBarCodeCallBack = std::move(block); }

    SLBarcode &defaultBarcode() { return *m_defaultBarcode; }
    // Whether the label's selection holds a barcode.
    bool checkIsBarcodeContent() const { return checkIsContent(); }

    BarCodePropertyOptionCell *optionCell() const { return m_optionCell; }
    BarCodePropertyLayoutCell *layoutCell() const { return m_layoutCell; }
    double contentOneHeight() const { return rowHeight(0); }
    double contentTwoHeight() const { return rowHeight(1); }

protected:
    WdObject &defaultSettings() override;
    void fillFromLabel(WdLabel &label) override;
    void fillFromDefaults() override;
    void addAction() override;

private:
    void installBlocks();
    void reloadDisplayText();

    std::unique_ptr<SLBarcode> m_defaultBarcode;
    std::function<void(SLBarcode &)> m_addBarCodeCallBack;
    bool m_isDisplayText = true;
    BarCodePropertyOptionCell *m_optionCell = nullptr;
    BarCodePropertyLayoutCell *m_layoutCell = nullptr;
};
