#pragma once

// The application a target runs in: offscreen, with a home of its own so that
// nothing of the user's settings is read or written. App is QCoreApplication
// or QGuiApplication, whichever the readers need.
#include <QByteArray>
#include <QTemporaryDir>

template <class App>
void startFuzzApp(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir home;
    qputenv("TABRINO_HOME", home.path().toUtf8());
    static App app(*argc, *argv);
}
