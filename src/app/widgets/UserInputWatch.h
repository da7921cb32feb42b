#pragma once

#include <QObject>

// Counts the user's own presses anywhere in the program (mouse buttons, keys,
// the wheel), so that the first-run guides can tell whether the user has
// started working since a guide was promised: a guide comes up only over a
// window nobody is using yet.
class UserInputWatch : public QObject {
    Q_OBJECT
public:
    // Installed on the application at first use.
    static UserInputWatch &shared();

    quint64 presses() const { return m_presses; }
    // Whether a first-run guide promised when `presses()` was `since` may
    // appear now: nothing pressed since, and no modal window or menu open.
    bool isQuietSince(quint64 since) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    UserInputWatch();
    quint64 m_presses = 0;
};
