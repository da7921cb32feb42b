#pragma once

#include <QScrollArea>

// The canvas's dark scroll area: slim scrollers on the page colour; Ctrl with
// the wheel zooms one step per event instead of scrolling; a plain wheel
// scrolls only when the document is larger than the area.
class BGScrollview : public QScrollArea {
    Q_OBJECT
public:
    explicit BGScrollview(QWidget *parent = nullptr);

signals:
    // One zoom step was asked for (already applied to the edited label).
    void zoomStepped(bool zoomIn);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
