#pragma once

#include <QWidget>

// The white surface laid under a popover's content.
class SLPopoverBackgroundView : public QWidget {
    Q_OBJECT
public:
    explicit SLPopoverBackgroundView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
