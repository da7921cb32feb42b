#pragma once

// The application a target runs in: offscreen, with a home of its own so that
// nothing of the user's settings is read or written. App is QCoreApplication
// or QGuiApplication, whichever the readers need.
#include <QByteArray>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <type_traits>

template <class App>
void startFuzzApp(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir home;
    qputenv("TABRINO_HOME", home.path().toUtf8());
    static App *app = new App(*argc, *argv);
    if constexpr (std::is_base_of_v<QGuiApplication, App>) {
        // Qt makes its per-thread font cache on first use and lets it go at
        // exit before a static application, which then cannot empty it: the
        // leak check at exit would report every font the run loaded. The
        // cache is made now and the application ends before it.
        (void)QFontMetrics(QFont()).height();
    }
    std::atexit([] { delete app; });
}
