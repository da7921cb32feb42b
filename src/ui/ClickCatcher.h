#pragma once

#include <QWidget>
#include <functional>

// An invisible layer that runs its block on any press: laid under an open
// list or over the window during a rename, so a click elsewhere ends it.
class ClickCatcher : public QWidget {
    Q_OBJECT
public:
    ClickCatcher(QWidget *parent, std::function<void()> onPress);

    // Where a drop-down of `anchor` floats: the main window's content, else
    // the window; none while `anchor` is a window of its own.
    static QWidget *hostFor(const QWidget *anchor);
    // `anchor`'s frame in that host; empty without one.
    static QRectF frameInHost(const QWidget *anchor);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    std::function<void()> m_onPress;
};
