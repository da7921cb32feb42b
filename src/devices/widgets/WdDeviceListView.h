#pragma once

#include "ui/WdHorverView.h"

#include <QList>
#include <QPointer>
#include <QRectF>

#include <functional>
#include <memory>

class DevicePicture;
class Product;
class QAbstractButton;
class QLabel;
class QPushButton;
class QVBoxLayout;
class SLBaseView;
class SLBottomBarCell;
class SLScrollview;

// The bottom bar's printer picker: a button showing the printer the program
// works with, and a list that opens above it with the printers of the
// transport that reported last and every model connected before. Choosing a
// row makes it the app context's printer; links are made elsewhere.
class WdDeviceListView : public WdHorverView {
    Q_OBJECT
public:
    static constexpr double kRowHeight = 42;
    static constexpr const char *kChangeUSBDeviceNotic = "SLChangeUSBDeviceNotic";
    static constexpr const char *kChange5ZLPrinterNotic = "SLChange5ZLPrinterNotic";

    explicit WdDeviceListView(QWidget *parent = nullptr);
    ~WdDeviceListView() override;

    // The printer shown: the last one chosen or reported, else the app
    // context's printer.
    std::shared_ptr<Product> selectedDeviceObj() const;
    void setSelectedDeviceObj(std::shared_ptr<Product> p) { m_selected = std::move(p); }
    const QList<std::shared_ptr<Product>> &dataArr() const { return m_dataArr; }
    void setDataArr(QList<std::shared_ptr<Product>> rows) { m_dataArr = std::move(rows); }

    // Runs after every refresh of the button with the selected printer.
    void setReloadConnectStatusCallBack(std::function<void(const std::shared_ptr<Product> &)> b)
    {
        m_reloadConnectStatus = std::move(b);
    }
    // Adds the recently connected catalogue models and marks the row of `name`.
    void reloadConnectStatusByName(const std::optional<QString> &name);
    // Shows the selected printer again and runs the callback.
    void reloadConnectStatus();
    void clickDeviceBtn();
    void clickDismiss();
    // Chooses row `row` as a click on it does (-1: none), closes the list
    // and asks for the usage report of the app context's printer.
    void chooseRow(int row);
    void layoutSubView();

    bool isShowSelectView() const { return m_isShowSelectView; }
    // Height of the open list for the current rows: (rows + 0.1) x 42.
    double listHeight() const;
    // The list's open and closed frames in the host's coordinates.
    QRectF openFrame() const;
    QRectF closedFrame() const;
    QWidget *listContainer() const;
    QWidget *backdrop() const;
    QAbstractButton *deviceButton() const { return m_hit; }
    QList<SLBottomBarCell *> cells() const { return m_cells; }
    QString shownText() const;
    bool noPrinterShown() const;
    bool bleMarkShown() const;

    // Delay of the first fill after the picker enters a window.
    int firstFillDelayMs = 2000;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *host() const;
    QRectF buttonFrameInHost() const;
    void ensureList();
    void reloadTable();
    void setUpUsbMonitoringCallBack();
    void attached(const QList<std::shared_ptr<Product>> &rows, const std::shared_ptr<Product> &selection);
    void removed(const QList<std::shared_ptr<Product>> &rows, const std::shared_ptr<Product> &selection);
    void firstFill();
    // Sizes and wraps the no-printer hint to the list's width.
    void layoutHint();
    void showHitTip();

    QList<std::shared_ptr<Product>> m_dataArr;
    std::shared_ptr<Product> m_selected;
    std::function<void(const std::shared_ptr<Product> &)> m_reloadConnectStatus;
    bool m_isShowSelectView = false;
    bool m_observing = false;

    DevicePicture *m_picture;
    QLabel *m_noPrinter;
    QLabel *m_name;
    DevicePicture *m_bleMark;
    QLabel *m_state;
    DevicePicture *m_arrow;
    QAbstractButton *m_hit;
    QPointer<SLBaseView> m_container;
    SLScrollview *m_scroll = nullptr;
    QWidget *m_rows = nullptr;
    QVBoxLayout *m_rowsLayout = nullptr;
    QList<SLBottomBarCell *> m_cells;
    QPointer<QPushButton> m_bgBtn;
};
