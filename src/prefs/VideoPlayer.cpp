#include "prefs/VideoPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QTimer>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

namespace {
// Paints the latest frame stretched over its bounds.
class FrameView : public QWidget {
public:
    using QWidget::QWidget;
    void setFrame(const QVideoFrame &frame)
    {
        m_image = frame.isValid() ? frame.toImage() : QImage();
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (!m_image.isNull())
            p.drawImage(rect(), m_image);
    }

private:
    QImage m_image;
};
} // namespace

VideoMediaPlayer::VideoMediaPlayer(QWidget *surfaceParent)
    : VideoPlayer(surfaceParent),
      m_player(new QMediaPlayer(this)),
      m_audio(new QAudioOutput(this)),
      m_sink(new QVideoSink(this))
{
    auto *view = new FrameView(surfaceParent);
    view->setObjectName(QStringLiteral("videoSurface"));
    m_surface = view;
    m_player->setAudioOutput(m_audio);
    m_player->setVideoSink(m_sink);
    connect(m_sink, &QVideoSink::videoFrameChanged, view, &FrameView::setFrame);
    connect(m_player, &QMediaPlayer::positionChanged, this, &VideoPlayer::timeChanged);
    // The backend reports the position at its own pace; the time label wants
    // five updates a second while the video runs.
    auto *ticks = new QTimer(this);
    ticks->setInterval(200);
    connect(ticks, &QTimer::timeout, this, [this] { emit timeChanged(m_player->position()); });
    connect(m_player, &QMediaPlayer::playbackStateChanged, ticks, [ticks](QMediaPlayer::PlaybackState state) {
        if (state == QMediaPlayer::PlayingState)
            ticks->start();
        else
            ticks->stop();
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            emit playedToEnd();
        else if (status == QMediaPlayer::BufferingMedia || status == QMediaPlayer::StalledMedia)
            emit loadingObserved();
    });
    connect(m_player, &QMediaPlayer::bufferProgressChanged, this, [this](float progress) {
        if (progress > 0 && progress < 1)
            emit loadingObserved();
    });
}

VideoMediaPlayer::~VideoMediaPlayer()
{
    m_player->stop();
    // A new player brings its own surface.
    delete m_surface.data();
}

void VideoMediaPlayer::setSource(const QUrl &url)
{
    m_source = url;
    m_player->setSource(url);
}

void VideoMediaPlayer::play()
{
    if (hasItem())
        m_player->play();
}

void VideoMediaPlayer::pause()
{
    if (hasItem())
        m_player->pause();
}

void VideoMediaPlayer::seek(qint64 ms, std::function<void()> done)
{
    if (!hasItem())
        return;
    m_player->setPosition(ms);
    if (done)
        done();
}

qint64 VideoMediaPlayer::position() const
{
    return m_player->position();
}

qint64 VideoMediaPlayer::duration() const
{
    return m_player->duration();
}

QWidget *VideoMediaPlayer::videoSurface() const
{
    return m_surface;
}
