#pragma once

#include <QWidget>
#include <functional>

// An invisible layer that runs its block on any press: laid under an open
// list or over the window during a rename, so a click elsewhere ends it.
class ClickCatcher : public QWidget {
    Q_OBJECT
public:
    ClickCatcher(QWidget *parent, std::function<void()> onPress);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    std::function<void()> m_onPress;
};
