#pragma once

#include "ui/SLImageView.h"

// Image button of the bars and dialogs: fires on mouse-down; with hover on it
// shows the control colours under and away from the pointer, without hover it
// keeps whatever colour its owner gave it.
class ImageButton : public SLImageView {
    Q_OBJECT
public:
    explicit ImageButton(QWidget *parent = nullptr);

    bool status() const { return m_status; }
    void setStatus(bool status) { m_status = status; }
    bool enableHorver() const { return m_enableHorver; }
    void setEnableHorver(bool enable);

protected:
    void mouseEntered() override;
    void mouseExited() override;

private:
    bool m_status = false;
    bool m_enableHorver = false;
};
