/*
 * Runs a private dbus-daemon for one test. The constructor writes a session-bus configuration into
 * a temporary directory, starts the daemon on a socket there and reads the address it prints. The
 * destructor stops it. On any failure the constructor returns early with error set and address
 * left empty, so callers check error before using address.
 */
#pragma once

#include "support/TestEnv.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <string>

// A session bus of its own for one test.
class PrivateSessionBus {
public:
    PrivateSessionBus()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        // Without the executable nothing else is tried.
        if (daemon.isEmpty()) {
            error = "dbus-daemon is not installed (package dbus-daemon)";
            return;
        }
        QFile config(dir.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly)) {
            error = "cannot write the bus configuration";
            return;
        }
        // %1 becomes a socket path inside the temporary directory, so each bus listens on a path
        // of its own.
        config.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
                         .arg(dir.filePath(QStringLiteral("bus")))
                         .toUtf8());
        config.close();
        // --nofork keeps the daemon as the child that QProcess controls. --print-address makes it
        // write its address as a line on stdout.
        process.start(daemon, {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--print-address"),
                               QStringLiteral("--nofork")});
        if (!process.waitForStarted(TestEnv::kPatienceMs)) {
            error = "dbus-daemon did not start";
            return;
        }
        QElapsedTimer wait;
        wait.start();
        // Polls in 100 ms steps until a whole line can be read or TestEnv::kPatienceMs has passed.
        while (!process.canReadLine() && wait.elapsed() < TestEnv::kPatienceMs)
            process.waitForReadyRead(100);
        address = QString::fromUtf8(process.readLine()).trimmed();
        // An empty line, or no line before the patience runs out, ends with this error.
        if (address.isEmpty())
            error = "dbus-daemon printed no address";
    }
    ~PrivateSessionBus()
    {
        // Asks the daemon to end, and kills it if it has not exited within 3 s.
        process.terminate();
        if (!process.waitForFinished(3000))
            process.kill();
    }

    // Declared before process, so members are destroyed in reverse and the directory outlives the
    // daemon object.
    QTemporaryDir dir;
    QProcess process;
    QString address;
    std::string error;
};
