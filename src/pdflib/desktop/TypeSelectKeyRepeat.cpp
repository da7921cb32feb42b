// Apart from the helper: the X11 headers define macros (KeyPress, None,
// Bool) that clash with Qt's names.
#include "pdflib/desktop/TypeSelectHelper.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>

std::optional<int> SKTypeSelectHelper::systemKeyRepeatDelay()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return std::nullopt;
    unsigned int delay = 0, interval = 0;
    if (!XkbGetAutoRepeatRate(x11->display(), XkbUseCoreKbd, &delay, &interval))
        return std::nullopt;
    return int(delay);
}
