/*
 * Draws a twelve-spoke spinner advanced by an 80 ms timer, and keeps one indicator for the program
 * behind a guarded pointer. showLoadingWithWindow and disMissLoading both post their work to
 * MainQueue, so the widget is created, raised and removed there, in the order the calls were made.
 * A show reuses the live indicator instead of adding a second one. A dismiss stops it, hides it,
 * schedules it for deletion and clears the pointer, so the next show builds a fresh one.
 */
#include "ui/LoadingIndicator.h"

#include "platform/SerialQueue.h"
#include "context/MenuHelper.h"
#include "ui/Theme.h"

#include <QMainWindow>
#include <QPainter>
#include <QTimer>

LoadingIndicator::LoadingIndicator(QWidget *parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("LoadingIndicator"));
    // Mouse events pass through to the content below, so the spinner does not take clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_timer->setInterval(80);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // m_step cycles through 0 to 11, one spoke per tick, so a full turn takes 12 × 80 ms = 960
        // ms.
        m_step = (m_step + 1) % 12;
        update();
    });
}

void LoadingIndicator::startAnimation()
{
    // Asked again while it turns (a print asks once a page): a restarted
    // timer would never fire and the spinner would stand still.
    if (!m_timer->isActive())
        m_timer->start();
}

void LoadingIndicator::stopAnimation()
{
    m_timer->stop();
}

bool LoadingIndicator::isAnimating() const
{
    return m_timer->isActive();
}

void LoadingIndicator::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(rect()).center();
    // The radius leaves a 2-pixel margin; each spoke runs from half the radius out to the radius.
    const qreal r = std::min(width(), height()) / 2.0 - 2;
    for (int i = 0; i < 12; ++i) {
        QColor color = Theme::Text;
        // Alpha grows with the spoke's distance ahead of m_step: with m_step 3, spoke 3 gets 0.15
        // (distance 0), spoke 4 about 0.23 and spoke 2 gets 1.0 (distance 11).
        color.setAlphaF(0.15 + 0.85 * ((i + 12 - m_step) % 12) / 11.0);
        p.save();
        p.translate(c);
        // Each spoke is 30 degrees from the last, and 12 × 30 covers the full circle.
        p.rotate(i * 30);
        p.setPen(QPen(color, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, -r * 0.5), QPointF(0, -r));
        p.restore();
    }
}

namespace Window {

namespace {
QPointer<LoadingIndicator> &indicator()
{
    // QPointer becomes null by itself if the indicator is destroyed, for instance with its parent,
    // so the next show builds a new one.
    static QPointer<LoadingIndicator> current;
    return current;
}

QWidget *contentOf(QWidget *window)
{
    // For a QMainWindow the spinner is parented to the central widget, so it is centred in the
    // content area.
    if (auto *main = qobject_cast<QMainWindow *>(window); main && main->centralWidget())
        return main->centralWidget();
    return window;
}
} // namespace

void showLoadingWithWindow(QWidget *window)
{
    // Guarded, so a window closed before the queued block runs yields null, and contentOf then
    // returns null.
    QPointer<QWidget> target(window);
    MainQueue::async([target] {
        if (!indicator()) {
            QWidget *content = contentOf(target.data());
            if (!content)
                return;
            auto *spinner = new LoadingIndicator(content);
            const QSize s = spinner->sizeHint();
            // Positioned with a fixed 88 while the size comes from sizeHint (32 × 32): in a 400 ×
            // 300 content the spinner's top-left is (156, 106).
            spinner->setGeometry((content->width() - 88) / 2, (content->height() - 88) / 2,
                                 s.width(), s.height());
            indicator() = spinner;
        }
        // This also runs for an existing indicator; startAnimation leaves a running timer alone.
        indicator()->startAnimation();
        indicator()->show();
        indicator()->raise();
    });
}

void showLoading()
{
    // If mainWindow yields no widget, the queued block finds no content and returns without
    // showing anything.
    showLoadingWithWindow(qobject_cast<QWidget *>(MenuHelper::shared().mainWindow()));
}

void disMissLoading()
{
    MainQueue::async([] {
        if (LoadingIndicator *spinner = indicator()) {
            spinner->stopAnimation();
            spinner->hide();
            // deleteLater defers destruction to the event loop instead of deleting inside this
            // block.
            spinner->deleteLater();
            indicator() = nullptr;
        }
    });
}

LoadingIndicator *currentLoading()
{
    // Null when nothing is shown, and also while a queued show has not run yet.
    return indicator().data();
}

} // namespace Window
