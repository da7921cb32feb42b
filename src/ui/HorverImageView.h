#pragma once

#include "ui/SLImageView.h"

#include <functional>

// Image view that reports the pointer entering and leaving; no action of its own.
class HorverImageView : public SLImageView {
    Q_OBJECT
public:
    explicit HorverImageView(QWidget *parent = nullptr);

    void setMouseEnteredCallBack(std::function<void()> block) { m_entered = std::move(block); }
    void setMouseExitedCallBack(std::function<void()> block) { m_exited = std::move(block); }

protected:
    void pressed(QMouseEvent *) override {}
    void mouseEntered() override;
    void mouseExited() override;

private:
    std::function<void()> m_entered;
    std::function<void()> m_exited;
};
