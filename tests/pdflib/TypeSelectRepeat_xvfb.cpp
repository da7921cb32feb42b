#include "pdflib/desktop/TypeSelectHelper.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <memory>

// Last: the X11 headers define macros (KeyPress, None, Bool) that clash with Qt's names.
#include <X11/XKBlib.h>

namespace {

Display *display()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

// What `xset r rate` does: the server's key-repeat delay and interval.
bool setServerRepeat(unsigned delay, unsigned interval)
{
    const bool set = XkbSetAutoRepeatRate(display(), XkbUseCoreKbd, delay, interval);
    XSync(display(), False);
    return set;
}

} // namespace

// On an X server the pause that ends a search is twice the server's
// key-repeat delay, and never more than two seconds.
TEST(TypeSelectRepeat, ThePauseFollowsTheServersRepeatDelay)
{
    ASSERT_NE(display(), nullptr);
    unsigned delay = 0, interval = 0;
    ASSERT_TRUE(XkbGetAutoRepeatRate(display(), XkbUseCoreKbd, &delay, &interval));
    // The display is shared with the other tests: its rate comes back.
    const std::shared_ptr<void> restore(nullptr, [&](void *) { setServerRepeat(delay, interval); });
    const struct {
        unsigned serverDelay;
        int pause;
    } cases[] = {{250, 500}, {660, 1320}, {1000, 2000}, {1800, 2000}};
    for (const auto &c : cases) {
        ASSERT_TRUE(setServerRepeat(c.serverDelay, interval));
        EXPECT_EQ(SKTypeSelectHelper::systemKeyRepeatDelay(), int(c.serverDelay));
        EXPECT_EQ(SKTypeSelectHelper().timeoutInterval(), c.pause) << c.serverDelay;
    }
}
