#pragma once

#include "print/dialog/PrintChecks.h"
#include "ui/SLBaseView.h"

#include <QPointer>
#include <QRectF>
#include <functional>
#include <memory>

class ConsumableInfo;
class LoadingIndicator;
class QAbstractButton;
class QLabel;
class WdDeviceListView;
class WdHorverView;
class WdImageView;
class WdLabel;
class WdLabelInfoView;
class WdPageSelectedView;
class ImageButton;

// The strip along the bottom of a document page: printer list, Bluetooth
// button, label information, page navigator and the print area. The wide
// print button prints at once with the stored print preferences (copies,
// mirroring, one-by-one) after the printer model's checks; the square at the
// right end opens the print dialog through the print-settings callback.
class SLBottomBarView : public SLBaseView {
    Q_OBJECT
public:
    // Where the press reads the loaded roll and the J27 RFID template. The
    // defaults ask the printer tools; tests answer in their place.
    struct Readers {
        std::function<void(bool isBleMode, std::function<void(std::shared_ptr<ConsumableInfo>)>)> readConsumable;
        std::function<void(std::function<void(QByteArray)>)> readRfid;
        std::function<void(const QString &code, std::function<void(std::optional<PrintChecks::RfidTemplate>)>)>
            fetchTemplate;
    };
    static Readers defaultReaders();
    // Empty members fall back to the defaults.
    static void setReaders(Readers readers);

    explicit SLBottomBarView(QWidget *parent = nullptr);
    ~SLBottomBarView() override;

    // Builds the bar once; later calls do nothing. The callbacks set before
    // it reach the page navigator.
    void setUPView();
    bool isSetUp() const { return m_leftView != nullptr; }
    // Label info, page navigator and copy count again, unless the label is printing.
    void reloadLabelInfo();
    // Ends the typing of a page number.
    void doneAction();

    // The print button: model checks, driver check, page images, dispatcher.
    void printAction();
    // The print-settings square.
    void pushPrintAction();
    // Driver check, page images and the hand-over to the dispatcher.
    void detailPrint();
    void showLoading();
    void disMissLoading();
    void showBLEConnect();
    // Lays the fixed-width parts out for the window's width and recolours the face.
    void windowDidResize();

    // "n 个标签": copies, times the records unless the label is a sheet layout.
    static QString copyCountText(const WdLabel *label);
    QString tagText() const;
    bool printButtonEnabled() const;
    // Whether the print face shows that printing is possible.
    bool faceShowsEnabled() const { return m_faceEnabled; }
    bool shouldCheckJ917btPaper() const;
    bool isLoading() const;

    // Frames (in the bar) the layout asks for; the widgets take them rounded.
    QRectF deviceListFrame() const;
    QRectF bleCellFrame() const;
    QRectF labelInfoFrame() const;

    void setPrintCallBack(std::function<void()> b) { m_printCallBack = std::move(b); }
    // What the print-settings square of a bar without its own callback does
    // (the print dialog installs its opening here at start-up).
    static void setDefaultPrintCallBack(std::function<void()> b);
    void setPreCallBack(std::function<void()> b) { m_preCallBack = std::move(b); }
    void setNextCallBack(std::function<void()> b) { m_nextCallBack = std::move(b); }
    void setPageIndexChangeCallBack(std::function<void(int)> b) { m_pageIndexChangeCallBack = std::move(b); }

    WdDeviceListView *leftView() const { return m_leftView; }
    WdLabelInfoView *centerView() const { return m_centerView; }
    WdPageSelectedView *pageSelectedView() const { return m_pageSelectedView; }
    QWidget *printView() const { return m_printView; }
    WdHorverView *settingLeftView() const { return m_settingLeftView; }
    QAbstractButton *settingLeftBtn() const { return m_settingLeftBtn; }
    QAbstractButton *settingBtn() const { return m_settingBtn; }
    QAbstractButton *bleBtn() const { return m_bleHit; }
    LoadingIndicator *indicator() const { return m_indicator; }

signals:
    // The page images are ready and the dispatcher is called now.
    void handingOver(int copies, bool isOneByOne);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void layoutParts();
    void setFaceEnabled(bool enabled);
    void refreshCopyCount();
    void reloadConnectStatus();
    // Every stop before the dispatcher: the button works again.
    void stopBeforeDispatcher();
    void savePrintImages(std::function<void()> block);
    void handOver(bool sheet);
    void watchWindow();

    WdDeviceListView *m_leftView = nullptr;
    WdHorverView *m_bleView = nullptr;
    ImageButton *m_bleIcon = nullptr;
    QAbstractButton *m_bleHit = nullptr;
    WdLabelInfoView *m_centerView = nullptr;
    SLBaseView *m_rightView = nullptr;
    WdPageSelectedView *m_pageSelectedView = nullptr;
    SLBaseView *m_printView = nullptr;
    SLBaseView *m_settingSquare = nullptr;
    QAbstractButton *m_settingBtn = nullptr;
    WdImageView *m_settingIcon = nullptr;
    WdHorverView *m_settingLeftView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_tagLabel = nullptr;
    QAbstractButton *m_settingLeftBtn = nullptr;
    LoadingIndicator *m_indicator = nullptr;
    QPointer<QWidget> m_watchedWindow;
    bool m_faceEnabled = false;
    std::unique_ptr<PrintActionFlow> m_flow;

    std::function<void()> m_printCallBack;
    std::function<void()> m_preCallBack;
    std::function<void()> m_nextCallBack;
    std::function<void(int)> m_pageIndexChangeCallBack;
};
