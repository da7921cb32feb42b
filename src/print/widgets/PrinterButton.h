#pragma once

#include "ui/SLBaseView.h"

#include <functional>

class QLabel;

// The print dialog's Print button: a rounded blue view with a centred title
// that follows the pointer and acts on the press (not the release).
class PrinterButton : public SLBaseView {
    Q_OBJECT
public:
    explicit PrinterButton(std::function<void()> action, QWidget *parent = nullptr);

    bool enabled() const { return m_enabled; }
    // Off paints the button gray at once; on changes no colour until the
    // pointer next enters or leaves or the button draws again.
    void setEnabled(bool enabled);
    // Set while a Bluetooth LE job is on its way; kept for the dialog, not drawn.
    bool isPrinting() const { return m_isPrinting; }
    void setIsPrinting(bool printing) { m_isPrinting = printing; }
    QLabel *titleLabel() const { return m_titleLabel; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void pointerMoved(bool inside);
    void setTitleSize(double points);

    std::function<void()> m_action;
    bool m_enabled = true;
    bool m_isPrinting = false;
    QLabel *m_titleLabel = nullptr;
};
