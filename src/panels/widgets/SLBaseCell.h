#pragma once

#include "ui/SLBaseView.h"

// Base of list-row cells: one colour under the pointer, another otherwise,
// set right when the row appears under a resting pointer.
class SLBaseCell : public SLBaseView {
    Q_OBJECT
public:
    explicit SLBaseCell(QWidget *parent = nullptr);

    QColor focusColor() const { return m_focusColor; }
    void setFocusColor(const QColor &c) { m_focusColor = c; }
    QColor defaultColor() const { return m_defaultColor; }
    void setDefaultColor(const QColor &c) { m_defaultColor = c; }

    // Fills the parent (when it has a width) and applies the colour for the
    // pointer's position now. Runs 0.2 s after the cell is made, and on resize.
    void createTrackingArea();
    virtual void mouseEntered();
    virtual void mouseExited();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QColor m_focusColor;
    QColor m_defaultColor;
};
