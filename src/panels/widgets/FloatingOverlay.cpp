/*
 * Floats the open part of a control above a full-host click catcher. `container()` creates the
 * catcher and frame in the current host on first use. It recreates both when the host has changed.
 * `show` stacks the catcher and then the frame over the host and grows the frame from height 0.
 * `hide` keeps both for the next opening; `discard` deletes the frame later and hides the catcher.
 * The `QPointer` fields turn null if the host deletes either widget.
 */
#include "panels/widgets/FloatingOverlay.h"

#include "context/MenuHelper.h"
#include "ui/ClickCatcher.h"
#include "ui/SLBaseView.h"
#include "ui/ViewExt.h"

// Parented to the owner, so the overlay, and with it the frame and catcher, goes when the owner is
// deleted.
FloatingOverlay::FloatingOverlay(QWidget *owner, Host host, std::function<void()> outsideClick)
    : QObject(owner)
    , m_owner(owner)
    , m_hostKind(host)
    , m_outsideClick(std::move(outsideClick))
{
}

FloatingOverlay::~FloatingOverlay()
{
    // Both live in the host, which may outlive the owner.
    delete m_container.data();
    delete m_touchBtn.data();
}

QWidget *FloatingOverlay::host() const
{
    // With `Host::Window`, or when the side bar does not contain the owner, the owner's window is
    // the host.
    if (m_hostKind == Host::RightView) {
        // Only a side bar that holds the owner: a bar of another window
        // would float the list where the user is not looking.
        auto *bar = qobject_cast<QWidget *>(MenuHelper::shared().RightView());
        if (bar && bar->isAncestorOf(m_owner))
            return bar;
    }
    return m_owner->window();
}

QPoint FloatingOverlay::ownerOrigin() const
{
    QWidget *h = host();
    // When the owner is itself the window, its origin in the host is (0, 0).
    return h == m_owner ? QPoint() : m_owner->mapTo(h, QPoint(0, 0));
}

SLBaseView *FloatingOverlay::container()
{
    QWidget *h = host();
    // A frame left in another host, for example after the owner moved out of the side bar, is
    // deleted together with the catcher, and both are rebuilt below.
    if (m_container && m_container->parentWidget() != h) {
        delete m_container.data();
        delete m_touchBtn.data();
    }
    if (!m_touchBtn) {
        m_touchBtn = new ClickCatcher(h, [this] {
            // The catcher stays harmless when no outside-click handler was given.
            if (m_outsideClick)
                m_outsideClick();
        });
        m_touchBtn->setObjectName(QStringLiteral("FloatingTouchBtn"));
        m_touchBtn->hide();
    }
    if (!m_container) {
        m_container = new SLBaseView(h);
        m_container->setObjectName(QStringLiteral("FloatingContainer"));
        m_container->layer().cornerRadius = 3;
        m_container->hide();
    }
    return m_container;
}

void FloatingOverlay::show(const QRect &frame, double seconds)
{
    container();
    QWidget *h = host();
    // The catcher is raised before the frame, so the frame sits above it and clicks inside the
    // frame do not close it.
    m_touchBtn->setGeometry(h->rect());
    m_touchBtn->show();
    m_touchBtn->raise();
    // The frame starts at its target top-left with height 0; the animation grows it to `frame`
    // over `seconds`.
    m_container->setGeometry(frame.x(), frame.y(), frame.width(), 0);
    m_container->show();
    m_container->raise();
    View::moveAnimationWithView(m_container, frame, seconds);
}

void FloatingOverlay::hide()
{
    if (m_container)
        m_container->hide();
    if (m_touchBtn)
        m_touchBtn->hide();
}

void FloatingOverlay::discard()
{
    if (m_touchBtn)
        m_touchBtn->hide();
    if (m_container) {
        m_container->hide();
        // Deletion waits for the event loop. The null pointer makes the next `container()` build a
        // new frame, while the catcher is kept.
        m_container->deleteLater();
        m_container = nullptr;
    }
}

bool FloatingOverlay::isShown() const
{
    // The overlay counts as shown only while a frame exists and is visible.
    return m_container && m_container->isVisible();
}
