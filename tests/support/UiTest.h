#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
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

// Processes events until the predicate holds or the time is up.
inline bool waitFor(const std::function<bool()> &predicate, int ms = 3000)
{
    QDeadlineTimer deadline(ms);
    while (!predicate()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
    return true;
}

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

// Where screenshots go.
QString screenshotPath(const QString &name);

} // namespace UiTest
