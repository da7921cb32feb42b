#pragma once

#include "ui/SLBaseView.h"

#include <QList>
#include <QPointer>
#include <QRectF>
#include <functional>
#include <memory>
#include <optional>

class DevicePicture;
class Product;
class QAbstractButton;
class QLabel;
class SLBottomBarCell;
class SLScrollview;

// The printer chooser of the label setup: a button showing the printer, and a
// list dropping down below it inside the owner view with the printers of the
// transport that reported last and every model connected before. A choice is
// only handed to the owner's callback; the owner decides what follows.
class DeviceDownMenuView : public SLBaseView {
    Q_OBJECT
public:
    static constexpr int kStartDelayMs = 500;
    static constexpr double kRowHeight = 42;

    explicit DeviceDownMenuView(QWidget *parent = nullptr);
    ~DeviceDownMenuView() override;

    // The owner's transparent button over its whole view; the view makes
    // its own when none is given.
    void setDisMissBtn(QAbstractButton *button);
    // Builds the list body (the owner calls it once; opening builds it too).
    void setUpContentView();
    void setSelectedCallBack(std::function<void(const std::shared_ptr<Product> &)> b) { m_callBack = std::move(b); }

    const std::shared_ptr<Product> &selectedDeviceObj() const { return m_selected; }
    const QList<std::shared_ptr<Product>> &dataArr() const { return m_dataArr; }
    // The list's height in rows: rows + 0.2, at most 6.2.
    double contentHeight() const { return m_contentHeight; }

    void clickDeviceBtn();
    void dismiss();
    void reloadConnectStatus();
    void reloadConnectStatusByName(const std::optional<QString> &name);
    // Chooses row `row` as a click on it does.
    void chooseRow(int row);

    // The no-printer text's size in points for the interface language.
    static double noPrinterFontSize();

    bool isOpen() const;
    QWidget *listContainer() const;
    QAbstractButton *deviceButton() const { return m_hit; }
    QList<SLBottomBarCell *> cells() const { return m_cells; }
    bool noPrinterShown() const;
    QLabel *noPrinterLabel() const { return m_noPrinter; }
    QString shownText() const;
    bool bleMarkShown() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *owner() const;
    void firstFill();
    void observeTransports();
    void attached(const QList<std::shared_ptr<Product>> &rows, const std::shared_ptr<Product> &selection);
    void removed(const QList<std::shared_ptr<Product>> &rows, const std::shared_ptr<Product> &selection);
    void recomputeHeight();
    void reloadTable();
    void layoutParts();

    QList<std::shared_ptr<Product>> m_dataArr;
    std::shared_ptr<Product> m_selected;
    std::function<void(const std::shared_ptr<Product> &)> m_callBack;
    double m_contentHeight = 0.2;

    DevicePicture *m_picture;
    QLabel *m_name;
    DevicePicture *m_bleMark;
    QLabel *m_state;
    DevicePicture *m_arrow;
    QLabel *m_noPrinter;
    QAbstractButton *m_hit;
    QPointer<QAbstractButton> m_disMissBtn;
    bool m_ownDismiss = false;
    QPointer<SLBaseView> m_container;
    SLScrollview *m_scroll = nullptr;
    QWidget *m_rows = nullptr;
    QList<SLBottomBarCell *> m_cells;
};
