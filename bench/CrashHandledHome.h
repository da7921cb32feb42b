#pragma once

#include "platform/CrashHandler.h"
#include "platform/Paths.h"

#include <QTemporaryDir>

// A home folder of the benchmark's own, with the crash handler installed as
// the program installs it (without starting the program again after a
// crash); the handler is removed when this goes.
class CrashHandledHome {
public:
    CrashHandledHome()
    {
        qputenv("TABRINO_HOME", m_home.path().toUtf8());
        Paths::resetForTesting();
        CrashHandler::Settings settings = CrashHandler::defaultSettings();
        settings.relaunchProgram.clear();
        CrashHandler::install(settings);
    }
    ~CrashHandledHome() { CrashHandler::uninstall(); }
    CrashHandledHome(const CrashHandledHome &) = delete;
    CrashHandledHome &operator=(const CrashHandledHome &) = delete;

private:
    QTemporaryDir m_home;
};
