#pragma once

#include "ui/SLBaseView.h"

#include <memory>

class BLEModel;
class DevicePicture;
class QLabel;

// One printer row of the Bluetooth connect dialog: picture, model name, MAC,
// connection state and a check mark on the chosen row. Clicking it, or Space
// or Return while it has focus, chooses it; Ctrl+click on the chosen row
// clears the choice.
class BLECell : public SLBaseView {
    Q_OBJECT
public:
    static constexpr int kHeight = 57;

    explicit BLECell(QWidget *parent = nullptr);

    void setModel(const std::shared_ptr<BLEModel> &model);
    const std::shared_ptr<BLEModel> &model() const { return m_model; }

    QString nameText() const;
    QString macText() const;
    QString stateText() const;
    bool checkMarkShown() const { return m_checked; }

signals:
    void chosen();
    void cleared();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void layoutParts();

    std::shared_ptr<BLEModel> m_model;
    DevicePicture *m_picture;
    QLabel *m_name;
    QLabel *m_mac;
    QLabel *m_state;
    bool m_checked = false;
};
