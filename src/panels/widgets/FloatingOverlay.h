#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>

class QWidget;
class SLBaseView;

// The open part of a drop-down, calendar or picker: a frame floated in a
// host view above a transparent click catcher, so a click anywhere else in
// the host closes it. The host is the right side bar when the owner sits in
// it, else the owner's window. The frame grows from height 0 to its size in
// 0.15 s. Frame and catcher are owned here, not by the host.
class FloatingOverlay : public QObject {
    Q_OBJECT
public:
    enum class Host { Window, RightView };

    FloatingOverlay(QWidget *owner, Host host, std::function<void()> outsideClick);
    ~FloatingOverlay() override;

    // The frame, made in the host on first use.
    SLBaseView *container();
    bool hasContainer() const { return !m_container.isNull(); }
    QWidget *touchBtn() const { return m_touchBtn.data(); }
    QWidget *host() const;
    // The owner's top-left corner in the host.
    QPoint ownerOrigin() const;

    // Lays the catcher over the host and grows the frame to `frame` (host
    // coordinates) from height 0.
    void show(const QRect &frame, double seconds = 0.15);
    // Takes frame and catcher off the screen; both stay for the next opening.
    void hide();
    // Drops the frame (and its contents); the catcher is hidden.
    void discard();
    bool isShown() const;

private:
    QWidget *m_owner;
    Host m_hostKind;
    std::function<void()> m_outsideClick;
    QPointer<QWidget> m_touchBtn;
    QPointer<SLBaseView> m_container;
};
