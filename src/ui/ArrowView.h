#pragma once

#include "ui/SLBaseView.h"

// The small plus and minus steppers: a 9 x 9 picture, hover colours when
// asked, drawn at half alpha when disabled. A press sends clicked() whether
// enabled or not; the owner decides.
class ArrowView : public SLBaseView {
    Q_OBJECT
public:
    explicit ArrowView(QWidget *parent = nullptr);

    QString imageName() const { return m_imageName; }
    void setImageName(const QString &name);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool enableHorver() const { return m_enableHorver; }
    void setEnableHorver(bool enable);
    bool isMultiLine() const { return m_isMultiLine; }
    void setIsMultiLine(bool multi) { m_isMultiLine = multi; }
    // Disabled: the face at half alpha and the glyph fainter still, so a
    // stepper that cannot step reads as such beside one that can.
    qreal alphaValue() const { return m_enabled ? 1.0 : 0.5; }

    void mouseEntered();
    void mouseExited();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString m_imageName;
    bool m_enabled = true;
    bool m_enableHorver = false;
    bool m_isMultiLine = false;
};
