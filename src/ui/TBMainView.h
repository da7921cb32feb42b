#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>
#include <memory>

class QTimer;
namespace rlottie {
class Animation;
}

// Plays one of our vector loading animations, drawn into an image at the
// screen's device pixel ratio on a timer. Type 0 is "loading_blue", any other
// type "loading_vidoLoading". It takes no drops: files never reach the
// animation reader.
class TBMainView : public QWidget {
    Q_OBJECT
public:
    explicit TBMainView(QWidget *parent = nullptr, int mainViewType = 0);
    ~TBMainView() override;

    // The bundled animation of a type.
    static QString animationNameFor(int mainViewType);
    // Largest animation description read.
    static constexpr qint64 kMaxAnimationBytes = 4 * 1024 * 1024;

    // Animations start without looping; the loading overlay turns it on once.
    void toggleLoop();
    bool loops() const { return m_loop; }

    // Replaces the animation with a description (a JSON object); false, and
    // the view left empty with the reason in lastError(), when it is not one.
    bool setAnimationData(const QByteArray &json, const QString &rootFolder = QString());
    bool hasAnimation() const { return m_animation != nullptr; }
    QString lastError() const { return m_error; }

    bool isPlaying() const;
    void play();
    void stop();
    int frameCount() const;
    int currentFrame() const { return m_frame; }
    // The frame last drawn (at the device pixel ratio).
    QImage currentImage() const { return m_image; }
    // Draws frame `frame` now (tests and the first frame).
    void renderFrame(int frame);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void tick();

    std::unique_ptr<rlottie::Animation> m_animation;
    QTimer *m_timer;
    QElapsedTimer m_clock;
    QImage m_image;
    QString m_error;
    int m_frame = 0;
    bool m_loop = false;
};
