#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>

class QAudioOutput;
class QMediaPlayer;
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
class VideoMediaPlayer : public VideoPlayer {
    Q_OBJECT
public:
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

private:
    QMediaPlayer *m_player;
    QAudioOutput *m_audio;
    QVideoSink *m_sink;
    QPointer<QWidget> m_surface;
    QUrl m_source;
};
