#pragma once

#include <QScrollArea>

// Panel-coloured scroll area that never scrolls by wheel itself: the wheel
// goes on to the enclosing scroll area (tool bar, popovers, rows).
class SLScrollview : public QScrollArea {
    Q_OBJECT
public:
    explicit SLScrollview(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
