#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <benchmark/benchmark.h>

// Shows the widget and waits until it is on the screen; false, with the
// benchmark skipped, when it never is.
inline bool showAndWait(QWidget &widget, benchmark::State &state)
{
    widget.show();
    if (QTest::qWaitForWindowExposed(&widget))
        return true;
    state.SkipWithError("the window was not shown");
    return false;
}

// A mouse event at `local` (the widget's own coordinates), delivered at once.
inline void sendMouse(QWidget *widget, QEvent::Type type, QPointF local, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
{
    QMouseEvent event(type, local, widget->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
