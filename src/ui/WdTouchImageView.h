#pragma once

#include "ui/SLBaseView.h"

// Swallows presses so a click reaches neither the views behind it nor its owners.
class WdTouchImageView : public SLBaseView {
    Q_OBJECT
public:
    using SLBaseView::SLBaseView;

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
