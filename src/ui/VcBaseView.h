#pragma once

#include "ui/SLPopoverBackgroundView.h"

#include <QPointer>
#include <QWidget>


// Root of popover content: once in its popover, a white background view lies
// under everything in the popover's frame and follows its size.
class VcBaseView : public QWidget {
    Q_OBJECT
public:
    explicit VcBaseView(QWidget *parent = nullptr);

    SLPopoverBackgroundView *backgroundView() const { return m_background; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<SLPopoverBackgroundView> m_background;
};
