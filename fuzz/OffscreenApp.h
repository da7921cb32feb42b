#pragma once

// The set-up of the targets that need a GUI application: offscreen, with a
// home of their own so that nothing of the user's settings is read or written.
#include <QGuiApplication>
#include <QTemporaryDir>

inline void startOffscreenApp(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir home;
    qputenv("TABRINO_HOME", home.path().toUtf8());
    static QGuiApplication app(*argc, *argv);
}
