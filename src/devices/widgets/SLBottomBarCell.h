#pragma once

#include "ui/SLBaseView.h"

#include <QImage>
#include <QString>

#include <memory>
#include <optional>

class Product;
class QLabel;

// A picture that shows a downloaded image, or a named picture until one
// arrives (none when the name is empty).
class DevicePicture : public QWidget {
    Q_OBJECT
public:
    explicit DevicePicture(QWidget *parent = nullptr);
    void setPlaceholder(const QString &name);
    // Loads from a cloud address; a failed load keeps the placeholder.
    void loadUrl(const QString &url);
    bool hasImage() const { return !m_image.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_placeholder;
    QString m_url;
    QImage m_image;
};

// One printer row of the printer lists: picture, name, Bluetooth mark,
// connection state and a check mark on the chosen row. Clicking it, or
// Space or Return while it has focus, chooses it.
class SLBottomBarCell : public SLBaseView {
    Q_OBJECT
public:
    explicit SLBottomBarCell(QWidget *parent = nullptr);

    void setProduct(const std::shared_ptr<Product> &product);
    const std::shared_ptr<Product> &product() const { return m_product; }

    bool isBLEMode() const { return m_isBLEMode; }
    void setIsBLEMode(bool ble);
    std::optional<QColor> cellColor() const { return m_cellColor; }
    void setCellColor(const std::optional<QColor> &color);
    // The check mark's place, set by the list.
    void setCheckMarkFrame(const QRect &frame);

    QString nameText() const;
    QString stateText() const;
    bool checkMarkShown() const { return m_checked; }
    bool bleMarkShown() const;

signals:
    void chosen();
    void dismissRequested();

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
    void paintRest();

    std::shared_ptr<Product> m_product;
    DevicePicture *m_picture;
    QLabel *m_name;
    DevicePicture *m_bleMark;
    QLabel *m_state;
    QRect m_checkFrame;
    bool m_checked = false;
    bool m_isBLEMode = false;
    std::optional<QColor> m_cellColor;
};
