#pragma once

#include "ui/WdHorverView.h"

#include <functional>
#include <memory>

class Product;
class QLabel;

// The bottom bar's printer list, for now one row: the connected printer and
// whether it is connected. Its selected printer is the app context's
// connected printer.
class WdDeviceListView : public WdHorverView {
    Q_OBJECT
public:
    explicit WdDeviceListView(QWidget *parent = nullptr);

    std::shared_ptr<Product> selectedDeviceObj() const;
    // Runs after every reload with the selected printer.
    void setReloadConnectStatusCallBack(std::function<void(const std::shared_ptr<Product> &)> b)
    {
        m_reloadConnectStatus = std::move(b);
    }
    // Shows the connected printer again and runs the callback.
    void reloadConnectStatus();
    void layoutSubView();
    QString shownText() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_name;
    QLabel *m_state;
    std::function<void(const std::shared_ptr<Product> &)> m_reloadConnectStatus;
};
