#pragma once

#include "TestEnv.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

// Helpers for testing windows as a user would.
namespace UiTest {

// The child reached by an object-name path ("page/bar/button"); fails the
// test loudly when a step is missing.
template <typename T = QWidget>
T *find(QObject *root, const QString &path)
{
    QObject *node = root;
    for (const QString &name : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        QObject *next = node ? node->findChild<QObject *>(name) : nullptr;
        if (!next) {
            ADD_FAILURE() << "no child \"" << name.toStdString() << "\" on the path \"" << path.toStdString() << "\"";
            return nullptr;
        }
        node = next;
    }
    T *result = qobject_cast<T *>(node);
    if (!result)
        ADD_FAILURE() << "\"" << path.toStdString() << "\" is not of the expected class";
    return result;
}

// Processes events until the predicate holds; gives up after `ms` or
// TestEnv::kPatienceMs, whichever is longer.
inline bool waitFor(const std::function<bool()> &predicate, int ms = TestEnv::kPatienceMs)
{
    QDeadlineTimer deadline(std::max(ms, TestEnv::kPatienceMs));
    while (!predicate()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
    return true;
}

// A click where the user would click: through the window, so that whatever
// lies over the point (a cover, a bubble) meets it first.
void clickThrough(QWidget *target);

// Runs `drive` once a modal window is up, inside that window's own loop.
void whenModal(QObject *owner, std::function<void(QWidget *)> drive);

// The colour a widget shows at a point (rendered offscreen).
inline QColor colorAt(QWidget *widget, QPoint point)
{
    const QImage image = widget->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    return image.pixelColor(QPoint(int(point.x() * dpr), int(point.y() * dpr)));
}

// Sends the pointer entering and leaving without a screen.
inline void enter(QWidget *widget)
{
    const QPointF inside(widget->width() / 2.0, widget->height() / 2.0);
    QEnterEvent event(inside, widget->mapTo(widget->window(), inside), widget->mapToGlobal(inside));
    QApplication::sendEvent(widget, &event);
}

inline void leave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

// A wheel step as the window system delivers it (ignored steps go on to
// the parents).
inline void wheel(QWidget *target, int dy, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    const QPointF pos(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent e(pos, target->mapToGlobal(pos), {}, QPoint(0, dy), Qt::NoButton, mods, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::instance()->notify(target, &e);
}

// The visible labels and buttons under the root (itself included) that show
// a text, with that text.
QList<QPair<QWidget *, QString>> shownTexts(QWidget *root);
// Shown texts a user cannot read whole: every visible label and button under
// the root whose text is wider than the widget (or, wrapped, taller), as
// "objectName \"text\"". Parts scrolled out of sight are left out.
QStringList clippedTexts(QWidget *root);
// What a user sees wrong in the layout under `top`, one line each: texts
// wider than their control (a wrapped one: a word wider than its box, or
// more lines than it is high), cut by a frame around them, partly under a
// view drawn over them, or drawn over a control, another text or a list's
// row; controls cut by a frame (also at the sides of a scroll area that
// does not scroll across); a text shortened to "…" without its whole form
// in a tip, or whose tip is under another widget where the pointer meets
// it. Only what shows counts: hidden widgets, parts scrolled away and
// widgets wholly under others are skipped.
QStringList layoutFaults(QWidget *top);
// Shown texts under the root that carry Chinese characters.
QStringList chineseTexts(QWidget *root);
// How many pixels inside the rectangle satisfy the predicate.
int countPixels(const QImage &image, const QRect &area, const std::function<bool(QColor)> &predicate);

// Waits until no widget animation of any window runs (pages that slide,
// panels that open); false when one still runs at the end.
bool waitForAnimations(int ms = 5000);
// Waits until the windows are still: no animation runs and the posted
// events (layouts, repaints) are handled. For a grab or a check of
// geometry right after a change; false when an animation still runs.
bool settle(int ms = 5000);
// Runs the event loop until a single-shot timer of `ms`, started now, has
// fired. Timers fire in the order they fall due, so every single shot
// started before this call with no longer a delay (QTimer::singleShot,
// MainQueue::after) has fired by then, however slow the machine: the point
// after which what they would do has happened.
void waitPastTimers(int ms);

// The whole screen as soon as it shows what the predicate looks for (at
// most `ms` later), saved under the name: for views that never stop moving.
QImage grabScreenWhen(const QString &name, const std::function<bool(const QImage &)> &shows, int ms = 3000);

// Where screenshots go.
QString screenshotPath(const QString &name);
// A fresh documents folder, the theme applied and the pointer parked in a
// corner: how every screenshot starts.
void prepareScreenshot();
// The whole screen after the window settled, saved under the name.
QImage grabScreen(const QString &name);

} // namespace UiTest
