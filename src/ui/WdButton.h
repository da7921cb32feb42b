#pragma once

#include <QPushButton>

// The blue add-element button of the property panels: darker blue under the
// pointer, sharp 2-point corners, white title.
class WdButton : public QPushButton {
    Q_OBJECT
public:
    explicit WdButton(QWidget *parent = nullptr);
    explicit WdButton(const QString &title, QWidget *parent = nullptr);

    QColor layerBackground() const { return m_background; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void syncHover();
    QColor m_background;
};
