/*
 * Plays a bundled Lottie animation with rlottie as an overlay that ignores the mouse. Data is
 * checked for size and JSON form before rlottie loads it, and each frame is rendered into a QImage
 * at the widget's device pixels, then painted as is. A precise timer drives tick(), which picks
 * the frame from elapsed time rather than by counting ticks; looping wraps around, while a single
 * run stops on the last frame. Playback starts from frame 0 whenever the view is shown, or
 * reparented while visible, and stops on hide.
 */
#include "ui/TBMainView.h"

#include <QEvent>
#include <QFile>
#include <QJsonDocument>
#include <QPainter>
#include <QTimer>
#include <rlottie.h>

#include <atomic>
#include <cmath>

namespace {

QByteArray bundledAnimation(const QString &name, QString *error)
{
    QFile file(QStringLiteral(":/data/%1.json").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("animation %1 is missing").arg(name);
        return {};
    }
    // Reading one byte past the limit lets setAnimationData() tell an oversize file from one
    // exactly at the limit without reading the rest.
    return file.read(TBMainView::kMaxAnimationBytes + 1);
}

std::string cacheKey()
{
    // rlottie caches by key; every load gets its own.
    static std::atomic<int> counter{0};
    // Because of the pre-increment, the first key ends in 1; the atomic counter keeps keys
    // distinct across threads.
    return "tabrino-animation-" + std::to_string(++counter);
}

} // namespace

TBMainView::TBMainView(QWidget *parent, int mainViewType)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("animationView"));
    setAcceptDrops(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &TBMainView::tick);
    QString error;
    // On failure the view stays empty and m_error holds the reason.
    const QByteArray json = bundledAnimation(animationNameFor(mainViewType), &error);
    if (json.isEmpty())
        m_error = error;
    else
        setAnimationData(json);
}

TBMainView::~TBMainView() = default;

QString TBMainView::animationNameFor(int mainViewType)
{
    return mainViewType == 0 ? QStringLiteral("loading_blue") : QStringLiteral("loading_vidoLoading");
}

void TBMainView::toggleLoop()
{
    m_loop = !m_loop;
    // Turning looping on restarts a view that is shown but stopped, such as one that finished a
    // single run.
    if (m_loop && isVisible() && m_animation && !m_timer->isActive())
        play();
}

bool TBMainView::setAnimationData(const QByteArray &json, const QString &rootFolder)
{
    // Old state is cleared first, so a failed load leaves no animation and an empty image.
    stop();
    m_animation.reset();
    m_image = QImage();
    m_frame = 0;
    update();
    if (json.size() > kMaxAnimationBytes) {
        m_error = QStringLiteral("animation over %1 bytes").arg(kMaxAnimationBytes);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        m_error = QStringLiteral("animation is not a JSON object");
        return false;
    }
    m_animation = rlottie::Animation::loadFromData(json.toStdString(), cacheKey(), rootFolder.toStdString(), false);
    // An animation with no frames counts as unplayable. This keeps the frame count above zero
    // wherever m_animation is set, which the modulo in tick() and the clamp in renderFrame()
    // depend on.
    if (!m_animation || m_animation->totalFrame() == 0) {
        m_animation.reset();
        m_error = QStringLiteral("animation cannot be played");
        return false;
    }
    m_error.clear();
    renderFrame(0);
    if (isVisible())
        play();
    return true;
}

int TBMainView::frameCount() const
{
    return m_animation ? int(m_animation->totalFrame()) : 0;
}

bool TBMainView::isPlaying() const
{
    return m_timer->isActive();
}

void TBMainView::play()
{
    if (!m_animation)
        return;
    // A missing or zero frame rate falls back to 30.
    const double rate = m_animation->frameRate() > 0 ? m_animation->frameRate() : 30.0;
    m_clock.start();
    m_frame = 0;
    renderFrame(0);
    // For example, 25 fps gives 40 ms, while 60 and 120 fps both give the 16 ms floor.
    m_timer->start(qMax(16, int(1000.0 / rate)));
}

void TBMainView::stop()
{
    m_timer->stop();
}

void TBMainView::tick()
{
    if (!m_animation) {
        stop();
        return;
    }
    const double rate = m_animation->frameRate() > 0 ? m_animation->frameRate() : 30.0;
    const int total = frameCount();
    // The frame comes from elapsed time. At 30 fps, 2500 ms gives frame 75; with 60 frames a loop
    // shows 15, while a single run clamps to 59 and stops.
    int frame = int(std::floor(m_clock.elapsed() / 1000.0 * rate));
    if (m_loop) {
        frame %= total;
    } else if (frame >= total - 1) {
        frame = total - 1;
        stop();
    }
    // An unchanged frame is not rendered again unless no image exists yet.
    if (frame != m_frame || m_image.isNull())
        renderFrame(frame);
}

void TBMainView::renderFrame(int frame)
{
    if (!m_animation)
        return;
    const qreal dpr = devicePixelRatioF();
    // For example, 100×100 at ratio 2 gives a 200×200 image; a zero size, as before layout,
    // renders nothing.
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (pixels.isEmpty())
        return;
    if (m_image.size() != pixels)
        m_image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_image.fill(Qt::transparent);
    // rlottie writes straight into the image's buffer, using the image's row length as the stride.
    rlottie::Surface surface(reinterpret_cast<uint32_t *>(m_image.bits()), size_t(pixels.width()),
                             size_t(pixels.height()), size_t(m_image.bytesPerLine()));
    // The clamp makes out-of-range frames draw the first or last frame; true keeps the aspect
    // ratio.
    m_animation->renderSync(size_t(qBound(0, frame, frameCount() - 1)), surface, true);
    // Marking the ratio makes drawImage() show the image at the widget's logical size.
    m_image.setDevicePixelRatio(dpr);
    m_frame = frame;
    update();
}

void TBMainView::paintEvent(QPaintEvent *)
{
    // Moved to a screen of another scale: draw the frame again at its pixels.
    if (!m_image.isNull() && !qFuzzyCompare(m_image.devicePixelRatio(), devicePixelRatioF()))
        renderFrame(m_frame);
    if (m_image.isNull())
        return;
    QPainter p(this);
    p.drawImage(QPointF(0, 0), m_image);
}

void TBMainView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The same frame is drawn again at the new size.
    renderFrame(m_frame);
}

bool TBMainView::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ParentChange:
        // Plays from the moment it is placed in a view and shown.
        if (isVisible() && m_animation && !m_timer->isActive())
            play();
        break;
    case QEvent::Hide:
        // Hiding stops the timer; showing again restarts from frame 0.
        stop();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}
