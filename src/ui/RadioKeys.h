#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// Keyboard use of a group of picture radio buttons, as a desktop radio group
// behaves: the group is one Tab stop (the chosen button), the arrow keys
// choose the previous or next shown button (by clicking it) and move the
// focus with the choice, Space chooses the focused one, and Return or Enter
// go on to the window, so a dialog's default action (Next) runs. Buttons
// are given in reading order; `chosen` answers the index of the chosen one
// (-1 none, when the first shown one takes the Tab stop).
class RadioKeys : public QObject {
    Q_OBJECT
public:
    RadioKeys(QList<QWidget *> buttons, std::function<int()> chosen, QObject *parent);

    // Gives the Tab stop to the chosen button; call after the choice changed
    // other than by these keys (a click, a page filling itself).
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void step(int from, int by);

    QList<QPointer<QWidget>> m_buttons;
    std::function<int()> m_chosen;
};
