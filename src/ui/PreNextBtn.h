#pragma once

#include "ui/SLImageView.h"

class QLabel;

// Previous / Next / Delete button of the wizards and list windows: a rounded
// face with a centred title. It fires on mouse-down even when shown disabled;
// its users test enable() in their action.
class PreNextBtn : public SLImageView {
    Q_OBJECT
public:
    explicit PreNextBtn(QWidget *parent = nullptr);

    QLabel *textF() const { return m_textF; }
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    bool enable() const { return m_enable; }
    // Colours the face; call setHasEnableColor() first.
    void setEnable(bool enable);
    bool hasEnableColor() const { return m_hasEnableColor; }
    void setHasEnableColor(bool has) { m_hasEnableColor = has; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_textF;
    QString m_title;
    bool m_enable = false;
    bool m_hasEnableColor = false;
};
