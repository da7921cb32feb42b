// Apart from the helper: the X11 headers define macros (KeyPress, None,
// Bool) that clash with Qt's names.
#include "pdflib/desktop/TypeSelectHelper.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>
#include <dlfcn.h>

// The X library is the platform plugin's: on an X11 desktop it is loaded
// already and the delay is asked of it; anywhere else there is none to ask,
// and the program never loads it for this.
std::optional<int> SKTypeSelectHelper::systemKeyRepeatDelay()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return std::nullopt;
    void *library = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return std::nullopt;
    using GetRate = decltype(&XkbGetAutoRepeatRate);
    const auto getRate = reinterpret_cast<GetRate>(::dlsym(library, "XkbGetAutoRepeatRate"));
    unsigned int delay = 0, interval = 0;
    const bool ok = getRate && getRate(x11->display(), XkbUseCoreKbd, &delay, &interval);
    ::dlclose(library);
    if (!ok)
        return std::nullopt;
    return int(delay);
}
