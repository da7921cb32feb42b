#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <memory>

class QAudioOutput;
class QMediaPlayer;
class QNetworkAccessManager;
class QNetworkReply;
class QTemporaryFile;
class QVideoSink;
class QWidget;

// What the tutorial window needs of a player: one item at a time, play,
// pause, seek and the reports it reacts to. The window's rules are written
// against this so they can be driven by a scripted player.
class VideoPlayer : public QObject {
    Q_OBJECT
public:
    explicit VideoPlayer(QObject *parent = nullptr) : QObject(parent) {}

    // Puts a new item in (an empty address takes the item out).
    virtual void setSource(const QUrl &url) = 0;
    virtual bool hasItem() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    // `done` runs once the position is taken.
    virtual void seek(qint64 ms, std::function<void()> done = {}) = 0;
    virtual qint64 position() const = 0;
    // 0 while the length is not known.
    virtual qint64 duration() const = 0;
    // The surface the picture is drawn on; none for a player without picture.
    virtual QWidget *videoSurface() const { return nullptr; }

signals:
    // The current time, at least five times a second while playing.
    void timeChanged(qint64 ms);
    // The item ran to its end.
    void playedToEnd();
    // More of the item arrived, or the buffer ran dry: loading shows.
    void loadingObserved();
};

// The real player: Qt Multimedia handing its frames to a plain widget that
// paints them, so the controls laid over the picture stay on top (a video
// widget is a native window that covers its siblings).
//
// A streamed video cannot always jump (WebM over HTTP refuses it), so while
// it plays the player also copies it into a private temporary file; seeks go
// to that copy once it is whole. A seek asked before then waits, paused, for
// the copy. The copy goes with the player, or with the next item.
class VideoMediaPlayer : public VideoPlayer {
    Q_OBJECT
public:
    // No copy of a longer video; it streams, as it is.
    static constexpr qint64 kMaxCopyBytes = 256LL * 1024 * 1024;

    explicit VideoMediaPlayer(QWidget *surfaceParent);
    ~VideoMediaPlayer() override;

    void setSource(const QUrl &url) override;
    bool hasItem() const override { return !m_source.isEmpty(); }
    void play() override;
    void pause() override;
    void seek(qint64 ms, std::function<void()> done = {}) override;
    qint64 position() const override;
    qint64 duration() const override;
    QWidget *videoSurface() const override;

    QMediaPlayer *mediaPlayer() const { return m_player; }
    // The private copy's path while there is one (also while it fills).
    QString copyPath() const;
    bool isCopyComplete() const { return m_copyComplete; }
    bool isPlayingFromCopy() const { return m_onCopy; }

private:
    void startCopy(const QUrl &url);
    void dropCopy();
    void copyArrived();
    void copyFinished();
    void moveHeldSeekToCopy();
    // Reopens the item from the copy at `ms`, playing or paused as now.
    void moveToCopy(qint64 ms);
    void resumeWhenCopyReady();
    void resumeOnCopy();
    void settleAt(qint64 ms);
    bool seekPending() const { return m_heldSeek >= 0; }

    QMediaPlayer *m_player;
    QAudioOutput *m_audio;
    QVideoSink *m_sink;
    QNetworkAccessManager *m_network;
    QPointer<QWidget> m_surface;
    QUrl m_source;
    QPointer<QNetworkReply> m_copyReply;
    std::unique_ptr<QTemporaryFile> m_copy;
    qint64 m_copyLimit = 0;
    bool m_copyComplete = false;
    bool m_onCopy = false;
    // A seek waiting for the copy, and what to do once it is there.
    qint64 m_heldSeek = -1;
    bool m_heldPlaying = false;
    // The copy loads; then it goes to this position (-1: not moving).
    qint64 m_resumeAt = -1;
    bool m_resumePlaying = false;
    // The copy is the backend's source, has loaded, has shown a picture.
    bool m_copyOpened = false;
    bool m_copyLoaded = false;
    bool m_copyPictured = false;
    // A seek on the copy until the backend stands there (-1: none).
    qint64 m_settleAt = -1;
    int m_settleTries = 0;
};
