#pragma once

#include "ui/SLImageView.h"

// Round image button of the tab items: dark under the pointer, grey when
// selected, panel colour otherwise.
class HighLightImageButton : public SLImageView {
    Q_OBJECT
public:
    explicit HighLightImageButton(QWidget *parent = nullptr);

    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool selected);

protected:
    void mouseEntered() override;
    void mouseExited() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_isSelected = false;
};
