#include "prefs/VideoPlayer.h"

#include "cloud/CloudSettings.h"
#include "platform/Paths.h"

#include <QAudioOutput>
#include <QDir>
#include <QMediaPlayer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>
#include <QTimer>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

namespace {
// How far a position may be from a seek on the copy before it is asked again.
constexpr qint64 kSettleSlackMs = 1000;
constexpr int kSettleTries = 10;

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
      m_sink(new QVideoSink(this)),
      m_network(new QNetworkAccessManager(this))
{
    auto *view = new FrameView(surfaceParent);
    view->setObjectName(QStringLiteral("videoSurface"));
    m_surface = view;
    m_player->setAudioOutput(m_audio);
    m_player->setVideoSink(m_sink);
    connect(m_sink, &QVideoSink::videoFrameChanged, view, &FrameView::setFrame);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
        if (m_resumeAt >= 0 && m_copyOpened && frame.isValid()) {
            m_copyPictured = true;
            resumeWhenCopyReady();
        }
    });
    connect(m_player, &QMediaPlayer::positionChanged, this, [this](qint64 ms) {
        // While the item moves to its copy, the backend's times are the
        // copy's start, not where the video stands.
        if (m_resumeAt >= 0 || seekPending())
            return;
        if (m_settleAt >= 0) {
            // A freshly loaded copy may drop a seek: ask again, a few times.
            if (std::abs(ms - m_settleAt) > kSettleSlackMs && ++m_settleTries <= kSettleTries) {
                m_player->setPosition(m_settleAt);
                return;
            }
            m_settleAt = -1;
        }
        emit timeChanged(ms);
    });
    // The backend reports the position at its own pace; the time label wants
    // five updates a second while the video runs.
    auto *ticks = new QTimer(this);
    ticks->setInterval(200);
    connect(ticks, &QTimer::timeout, this, [this] { emit timeChanged(position()); });
    connect(m_player, &QMediaPlayer::playbackStateChanged, ticks, [ticks](QMediaPlayer::PlaybackState state) {
        if (state == QMediaPlayer::PlayingState)
            ticks->start();
        else
            ticks->stop();
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (m_resumeAt >= 0) {
            // Reports before the copy was opened are the stream's, as it stops.
            if (!m_copyOpened)
                return;
            if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia) {
                m_copyLoaded = true;
                resumeWhenCopyReady();
            } else if (status == QMediaPlayer::InvalidMedia) {
                m_resumeAt = -1;
            }
            return;
        }
        if (seekPending()) {
            // Not from inside the backend's report: it is still using the
            // source a move replaces.
            QMetaObject::invokeMethod(this, &VideoMediaPlayer::moveHeldSeekToCopy, Qt::QueuedConnection);
            return;
        }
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
    m_heldSeek = -1;
    m_player->stop();
    dropCopy();
    // A new player brings its own surface.
    delete m_surface.data();
}

void VideoMediaPlayer::setSource(const QUrl &url)
{
    m_source = url;
    m_heldSeek = -1;
    m_resumeAt = -1;
    m_settleAt = -1;
    m_player->setSource(url);
    dropCopy();
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        startCopy(url);
}

void VideoMediaPlayer::play()
{
    if (!hasItem())
        return;
    if (seekPending())
        m_heldPlaying = true;
    else if (m_resumeAt >= 0)
        m_resumePlaying = true;
    else
        m_player->play();
}

void VideoMediaPlayer::pause()
{
    if (!hasItem())
        return;
    m_heldPlaying = false;
    m_resumePlaying = false;
    m_player->pause();
}

void VideoMediaPlayer::seek(qint64 ms, std::function<void()> done)
{
    if (!hasItem())
        return;
    ms = std::max<qint64>(ms, 0);
    if (m_onCopy) {
        if (m_resumeAt >= 0)
            m_resumeAt = ms;
        else
            settleAt(ms);
    } else if (m_copyComplete) {
        moveToCopy(ms);
    } else if (m_copy) {
        // The stream may not jump; the copy will, once it is whole.
        if (!seekPending())
            m_heldPlaying = m_player->playbackState() == QMediaPlayer::PlayingState;
        m_heldSeek = ms;
        m_player->pause();
        emit timeChanged(ms);
        emit loadingObserved();
    } else {
        m_player->setPosition(ms);
    }
    if (done)
        done();
}

qint64 VideoMediaPlayer::position() const
{
    if (seekPending())
        return m_heldSeek;
    if (m_resumeAt >= 0)
        return m_resumeAt;
    if (m_settleAt >= 0)
        return m_settleAt;
    return m_player->position();
}

qint64 VideoMediaPlayer::duration() const
{
    return m_player->duration();
}

QString VideoMediaPlayer::copyPath() const
{
    return m_copy ? m_copy->fileName() : QString();
}

void VideoMediaPlayer::startCopy(const QUrl &url)
{
    // In the program's private folder, readable only by the user.
    const QString folder = Paths::temporaryFolder();
    if (!QDir().mkpath(folder))
        return;
    auto copy = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/video-XXXXXX"));
    if (!copy->open())
        return; // no copy: the video streams, as it is
    m_copy = std::move(copy);
    m_copyLimit = kMaxCopyBytes;
    QNetworkRequest request(url);
    // Only where the video was: a redirect never leads to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setSslConfiguration(CloudSettings::sslConfiguration());
    // A stalled server ends the copy, and with it any seek waiting for it.
    request.setTransferTimeout(30000);
    m_copyReply = m_network->get(request);
    QNetworkReply *reply = m_copyReply;
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        if (reply != m_copyReply)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 300 && status < 400)
            return; // a redirect on the same host is followed
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (status != 200 || (length.isValid() && length.toLongLong() > kMaxCopyBytes)) {
            dropCopy();
            return;
        }
        if (length.isValid())
            m_copyLimit = length.toLongLong();
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (reply == m_copyReply)
            copyArrived();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (reply == m_copyReply)
            copyFinished();
    });
}

void VideoMediaPlayer::dropCopy()
{
    if (QNetworkReply *reply = m_copyReply) {
        m_copyReply = nullptr;
        reply->abort();
    }
    m_copy.reset();
    m_copyComplete = false;
    m_onCopy = false;
    if (seekPending()) {
        // No copy to wait for: the stream tries the seek itself.
        const qint64 at = m_heldSeek;
        m_heldSeek = -1;
        m_player->setPosition(at);
        if (m_heldPlaying)
            m_player->play();
    }
}

void VideoMediaPlayer::copyArrived()
{
    const QByteArray bytes = m_copyReply->readAll();
    if (m_copy->size() + bytes.size() > m_copyLimit || m_copy->write(bytes) != bytes.size())
        dropCopy();
}

void VideoMediaPlayer::copyFinished()
{
    QNetworkReply *reply = m_copyReply;
    if (m_copy && reply->error() == QNetworkReply::NoError)
        copyArrived();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    m_copyReply = nullptr;
    if (!m_copy || reply->error() != QNetworkReply::NoError || !m_copy->flush()
        || (length.isValid() && m_copy->size() != length.toLongLong())) {
        dropCopy();
        return;
    }
    m_copyComplete = true;
    moveHeldSeekToCopy();
}

void VideoMediaPlayer::moveHeldSeekToCopy()
{
    // The backend takes a new source only once the stream has loaded.
    if (!seekPending() || !m_copyComplete || m_player->mediaStatus() == QMediaPlayer::LoadingMedia)
        return;
    const qint64 at = m_heldSeek;
    m_heldSeek = -1;
    m_player->pause();
    const bool playing = m_heldPlaying;
    moveToCopy(at);
    m_resumePlaying = playing;
}

void VideoMediaPlayer::resumeWhenCopyReady()
{
    // The backend drops a seek asked before the copy has loaded and shown its
    // first picture. It reports the two in either order (the picture first,
    // mostly), so the resume waits for whichever comes last.
    if (m_copyLoaded && (m_copyPictured || !m_player->hasVideo()))
        QMetaObject::invokeMethod(this, &VideoMediaPlayer::resumeOnCopy, Qt::QueuedConnection);
}

void VideoMediaPlayer::resumeOnCopy()
{
    if (m_resumeAt < 0 || !m_onCopy)
        return;
    const qint64 at = m_resumeAt;
    m_resumeAt = -1;
    // Play or pause first: the backend starts a stopped item from its start.
    if (m_resumePlaying)
        m_player->play();
    else
        m_player->pause();
    settleAt(at);
    emit timeChanged(at);
}

void VideoMediaPlayer::settleAt(qint64 ms)
{
    m_settleAt = ms;
    m_settleTries = 0;
    m_player->setPosition(ms);
}

void VideoMediaPlayer::moveToCopy(qint64 ms)
{
    m_resumePlaying = m_player->playbackState() == QMediaPlayer::PlayingState;
    m_resumeAt = ms;
    m_onCopy = true;
    m_copyOpened = false;
    m_copyLoaded = false;
    m_copyPictured = false;
    m_player->setSource(QUrl::fromLocalFile(m_copy->fileName()));
    // What the backend reports from here on is the copy's: while it stopped
    // the stream it reported the stream's end, and a stream that had not
    // buffered yet reported nothing new.
    m_copyOpened = true;
    // A new source loads only once it is asked to show something.
    m_player->pause();
    emit timeChanged(ms);
}

QWidget *VideoMediaPlayer::videoSurface() const
{
    return m_surface;
}
