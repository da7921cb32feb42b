#pragma once

#include "ui/SLBaseView.h"

#include <QPointer>
#include <functional>

class AlignVC;
class Popover;
class QAbstractButton;
class QLabel;
class ReSizeVC;
class SelectedLayerVC;
class WdLabel;
class WdLabelEditor;

// The tool strip across the top of a document page (48 high): New, Open,
// Save, Undo, Redo; the align-to-label, align-objects and arrange
// popovers; View data and Import data; the zoom box with its step list and
// the fit button. Save, Undo and Redo follow the label's undo history.
class SLTopBarView : public SLBaseView {
    Q_OBJECT
public:
    explicit SLTopBarView(std::function<void(int)> callBack = {}, QWidget *parent = nullptr);
    ~SLTopBarView() override;

    static constexpr int kHeight = 48;
    // The windows of View data and Import data.
    static inline const QString kDataStoryboard = QStringLiteral("Excel");
    static inline const QString kViewDataWindow = QStringLiteral("ExcelDataDetailVC");
    static inline const QString kImportDataWindow = QStringLiteral("ImportExcelDataVC");

    WdLabelEditor *labelEditor() const { return m_labelEditor; }
    // Wires the popovers to the canvas's label.
    void setLabelEditor(WdLabelEditor *editor);
    // Save and View data from the label; registers the undo-list block.
    void reloadSaveStatus();
    // View data and Import data: enabled while their windows exist.
    void reloadDataButtons();
    // Shows the zoom factor and marks the matching step.
    Q_INVOKABLE void reloadWithScalTime(double factor);
    void autoResizeWH();

    void setNewsCallBack(std::function<void()> b) { m_news = std::move(b); }
    void setOpenCallBack(std::function<void()> b) { m_open = std::move(b); }
    void setSaveCallBack(std::function<void()> b) { m_save = std::move(b); }
    void setImportDataCallBack(std::function<void()> b) { m_importData = std::move(b); }
    void setCheckDataCallBack(std::function<void()> b) { m_checkData = std::move(b); }
    void setSortLayerCallBack(std::function<void(int)> b) { m_sortLayer = std::move(b); }

    QAbstractButton *newsBtn() const { return m_buttons[0]; }
    QAbstractButton *openBtn() const { return m_buttons[1]; }
    QAbstractButton *saveBtn() const { return m_buttons[2]; }
    QAbstractButton *undoBtn() const { return m_buttons[3]; }
    QAbstractButton *redoBtn() const { return m_buttons[4]; }
    QAbstractButton *alignLabelBtn() const { return m_buttons[5]; }
    QAbstractButton *alignObjectBtn() const { return m_buttons[6]; }
    QAbstractButton *layerBtn() const { return m_buttons[7]; }
    QAbstractButton *checkDataBtn() const { return m_buttons[8]; }
    QAbstractButton *importDataBtn() const { return m_buttons[9]; }
    QAbstractButton *sizebtnBtn() const { return m_buttons[10]; }
    QAbstractButton *autoWHbtn() const { return m_buttons[11]; }
    QWidget *importContainerView() const;
    QLabel *sizelabel() const { return m_sizeLabel; }
    QString downImageName() const { return m_downImage; }
    // The icon's opacity of a button (1.0 enabled, 0.5 disabled).
    static double iconAlpha(const QAbstractButton *button);

    AlignVC *alignLabelVC();
    AlignVC *alignObjectVC();
    SelectedLayerVC *selectedLayerVC();
    ReSizeVC *reSizeVC();
    Popover *alignLabelPopover();
    Popover *alignObjectPopover();
    Popover *layerPopover();
    Popover *reSizePopover();

    void clickBtn(QAbstractButton *sender);
    void clickSizebtn();
    void clickAutoWHbtn();

signals:
    // The label's undo history changed (a step done, undone or redone).
    void undoHistoryChanged();

private:
    void setUpAction();
    void fitForPrinter();
    Popover *popoverFor(QWidget *content, QPointer<Popover> &slot);

    std::function<void(int)> m_callBack;
    std::function<void()> m_news, m_open, m_save, m_importData, m_checkData;
    std::function<void(int)> m_sortLayer;
    QPointer<WdLabelEditor> m_labelEditor;
    QPointer<WdLabel> m_actionLabel;
    QAbstractButton *m_buttons[12] = {};
    QWidget *m_zoomBox = nullptr;
    QLabel *m_sizeLabel = nullptr;
    QString m_downImage = QStringLiteral("下三角");
    AlignVC *m_alignLabelVC = nullptr;
    AlignVC *m_alignObjectVC = nullptr;
    SelectedLayerVC *m_selectedLayerVC = nullptr;
    ReSizeVC *m_reSizeVC = nullptr;
    QPointer<Popover> m_alignLabelPopover, m_alignObjectPopover, m_layerPopover, m_reSizePopover;
};
