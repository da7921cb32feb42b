#pragma once

#include <QFrame>

// A transient pop-up of the document window: it closes on any click outside
// and is shown against a control's bounds at its bottom edge.
class Popover : public QFrame {
    Q_OBJECT
public:
    explicit Popover(QWidget *parent = nullptr);

    // Shows the popover under `anchor`, centred on it, kept on the screen.
    void showRelativeTo(QWidget *anchor);
    // Shows it at its present size under `area` (in `view`'s coordinates),
    // centred on it; above the area when the screen has no room below, and
    // beside it when there is room neither below nor above.
    void showRelativeTo(QWidget *view, const QRect &area);

signals:
    void closed();

protected:
    void hideEvent(QHideEvent *event) override;
};
