#pragma once

#include "ui/SLBaseView.h"

// A view whose background follows the pointer: one colour over it, another
// outside, the pair chosen by `type`. Printer list, label info, print button
// face and the top bar's cells build on it.
class WdHorverView : public SLBaseView {
    Q_OBJECT
public:
    explicit WdHorverView(QWidget *parent = nullptr);

    // Colour pair of a type: 2 blue, 1 dark outline, others grey.
    static QColor overColor(qint64 type);
    static QColor outsideColor(qint64 type);

    qint64 type() const { return m_type; }
    void setType(qint64 type) { m_type = type; }
    bool disableHorver() const { return m_disableHorver; }
    void setDisableHorver(bool disable) { m_disableHorver = disable; }

    // Applies the colour for where the pointer is now.
    void createTrackingArea();
    virtual void mouseEntered();
    virtual void mouseExited();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    qint64 m_type = 0;
    bool m_disableHorver = false;
};
