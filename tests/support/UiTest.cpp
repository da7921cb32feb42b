/*
 * Implements the UI test helpers: finding the visible labels and buttons of a widget tree and
 * checking their texts for clipping or Chinese characters, clicking through a window, driving a
 * modal dialog from inside its own loop, and waiting on animations, posted events or timers before
 * a check or a screenshot. shownTexts feeds clippedTexts and chineseTexts, settle builds on
 * waitForAnimations, which builds on the header's waitFor, and both grabs save through
 * screenshotPath.
 */
#include "support/UiTest.h"

#include "support/TestEnv.h"
#include "platform/UserDefaults.h"
#include "ui/Theme.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

namespace UiTest {

// Visible labels and buttons with a text, and that text.
QList<QPair<QWidget *, QString>> shownTexts(QWidget *root)
{
    QList<QPair<QWidget *, QString>> out;
    QList<QWidget *> all = root->findChildren<QWidget *>();
    all.prepend(root);
    for (QWidget *w : all) {
        // An empty visibleRegion means the parents clip the widget away completely, for example
        // when it is scrolled out of a scroll area, so its text is skipped even though isVisible
        // holds.
        if (!w->isVisible() || w->visibleRegion().isEmpty())
            continue;
        // A widget is checked as a label first and then as a button; a widget that is neither, or
        // that has an empty text, adds nothing.
        if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty())
            out.append({w, label->text()});
        else if (auto *button = qobject_cast<QAbstractButton *>(w); button && !button->text().isEmpty())
            out.append({w, button->text()});
    }
    return out;
}

namespace {

QString describe(QWidget *w, const QString &text)
{
    return w->objectName() + QStringLiteral(" \"") + text + QLatin1Char('"');
}

} // namespace

void clickThrough(QWidget *target)
{
    QWidget *top = target->window();
    ASSERT_TRUE(top->windowHandle());
    // Sending the click to the window handle at the mapped point lets Qt deliver it to whatever
    // widget is topmost there. If the window has no handle, the assertion ends the test.
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, target->mapTo(top, target->rect().center()));
}

void whenModal(QObject *owner, std::function<void(QWidget *)> drive)
{
    // The timer is parented to owner, so it is destroyed with owner if no modal ever appears.
    // Polling every 5 ms lets drive run from inside the modal's nested exec loop, where code
    // placed after exec could not run until the dialog closed.
    auto *poll = new QTimer(owner);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, owner, [poll, drive] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            // The timer is stopped before drive runs, so a drive that spins the event loop or
            // opens another modal is not entered twice.
            poll->stop();
            poll->deleteLater();
            drive(modal);
        }
    });
    poll->start();
}

QStringList clippedTexts(QWidget *root)
{
    QStringList out;
    for (const auto &[w, text] : shownTexts(root)) {
        bool fits = true;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            // A wrapped label fits when the height it needs at its current width is no more than
            // the height it has.
            if (label->wordWrap())
                fits = label->heightForWidth(label->width()) <= label->height();
            else if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(text))
                fits = label->minimumSizeHint().width() <= label->width();
            else
                fits = label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width();
        } else {
            // A button draws '&' as a mnemonic underline, so it is removed before measuring; for
            // example, "&Open" is measured as "Open".
            const QString plain = QString(text).remove(QLatin1Char('&'));
            fits = w->fontMetrics().horizontalAdvance(plain) <= w->width();
        }
        if (!fits)
            out << describe(w, text) + QStringLiteral(" in %1 px").arg(w->width());
    }
    return out;
}

QStringList chineseTexts(QWidget *root)
{
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    QStringList out;
    for (const auto &[w, text] : shownTexts(root))
        if (text.contains(han))
            out << describe(w, text);
    return out;
}

int countPixels(const QImage &image, const QRect &area, const std::function<bool(QColor)> &predicate)
{
    int n = 0;
    // Parts of the area outside the image count nothing, and an area wholly outside gives 0.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += predicate(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

bool waitForAnimations(int ms)
{
    return waitFor([] {
        for (QWidget *top : QApplication::topLevelWidgets())
            for (const QAbstractAnimation *a : top->findChildren<QAbstractAnimation *>())
                if (a->state() == QAbstractAnimation::Running)
                    return false;
        return true;
    }, ms);
}

bool settle(int ms)
{
    const bool still = waitForAnimations(ms);
    // Once the animations have stopped, posted layout and update events are flushed so that
    // geometry and paint are final.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return still;
}

void waitPastTimers(int ms)
{
    bool fired = false;
    // The lambda holds a reference to fired; this is valid because the function returns only after
    // the timer has fired. WaitForMoreEvents makes the loop block between events instead of
    // spinning.
    QTimer::singleShot(ms, Qt::PreciseTimer, [&fired] { fired = true; });
    QEventLoop loop;
    while (!fired)
        loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

QImage grabScreenWhen(const QString &name, const std::function<bool(const QImage &)> &shows, int ms)
{
    QImage shot;
    waitFor([&] {
        // grabWindow(0) takes the whole primary screen. The last grab is saved and returned even
        // when the predicate never held.
        shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        return shows(shot);
    }, ms);
    shot.save(screenshotPath(name));
    return shot;
}

QString screenshotPath(const QString &name)
{
    const QString dir = QStringLiteral(TABRINO_BINARY_DIR) + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

void prepareScreenshot()
{
    TestEnv::freshHome();
    UserDefaults::standard().setObject(1, QStringLiteral("WdNewbieGuideToken"));
    Theme::apply(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    QCursor::setPos(1590, 990);
}

QImage grabScreen(const QString &name)
{
    // The screen once it has stopped changing for a while: mapped, laid out
    // and painted. What never stops (a spinner) is taken as it is at the end.
    const auto grab = [] { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); };
    QImage shot = grab();
    QDeadlineTimer deadline(3000);
    // The screen counts as settled after 5 identical grabs in a row, taken 40 ms apart, which is
    // about 200 ms of stillness. Any change resets the count to 0, and after 3000 ms the current
    // grab is kept.
    for (int same = 0; same < 5 && !deadline.hasExpired();) {
        QTest::qWait(40);
        QImage next = grab();
        same = next == shot ? same + 1 : 0;
        shot = std::move(next);
    }
    shot.save(screenshotPath(name));
    return shot;
}

} // namespace UiTest
