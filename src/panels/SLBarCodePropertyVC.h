#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QPushButton;
class QScrollArea;
class QVBoxLayout;
class SLBarcode;
class WdLabel;
class BarCodePropertyOptionCell;
class BarCodePropertyLayoutCell;

// The inspector panel of one-dimensional barcodes: the option row and the
// rotation row. What the rows report becomes one edit of the selected
// barcodes of the label (panel type 4) and the same change of the panel's
// settings for the next barcode, which Add hands to the page.
class SLBarCodePropertyVC : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 kPanelType = 4;

    explicit SLBarCodePropertyVC(QWidget *parent = nullptr);
    ~SLBarCodePropertyVC() override;

    // The canvas of the page (kept; the label to edit comes with showArrayProperty).
    void setLabelEditor(QObject *editor) { m_labelEditor = editor; }
    QObject *labelEditor() const { return m_labelEditor; }
    // Fills the rows from the label's selection, or from the settings with none.
    void showArrayProperty(WdLabel *label);
    void setAddBarCodeCallBack(std::function<void(SLBarcode &)> block) { m_addBarCodeCallBack = std::move(block); }

    SLBarcode &defaultBarcode() { return *m_defaultBarcode; }
    // Whether the label's selection holds a barcode.
    bool checkIsBarcodeContent() const;

    BarCodePropertyOptionCell *optionCell() const { return m_optionCell; }
    BarCodePropertyLayoutCell *layoutCell() const { return m_layoutCell; }
    QPushButton *addButton() const { return m_addButton; }
    double contentOneHeight() const { return m_contentOneHeight; }
    double contentTwoHeight() const { return m_contentTwoHeight; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void installBlocks();
    void edit(const QVariant &value, const QString &key);
    void reloadDisplayText();
    void relayout();
    WdLabel *label() const;

    std::unique_ptr<SLBarcode> m_defaultBarcode;
    QPointer<QObject> m_labelEditor;
    QPointer<WdLabel> m_editLabel;
    std::function<void(SLBarcode &)> m_addBarCodeCallBack;
    bool m_isDisplayText = true;
    double m_contentOneHeight = 229.5;
    double m_contentTwoHeight = 181.5;
    QPushButton *m_addButton = nullptr;
    QScrollArea *m_scrollView = nullptr;
    QWidget *m_rows = nullptr;
    BarCodePropertyOptionCell *m_optionCell = nullptr;
    BarCodePropertyLayoutCell *m_layoutCell = nullptr;
};
