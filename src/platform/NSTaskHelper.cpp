/*
 * Runs a tool under one deadline that covers starting, running and collecting output, gathers the
 * merged output, and turns every failure into the fixed failure text.
 */
#include "platform/NSTaskHelper.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStringDecoder>

QString NSTaskHelper::runTaskWithLaunchPath(const QString &launchPath, const QStringList &arguments,
                                            int timeoutMs)
{
    const QString failure = QString::fromLatin1(kFailure);
    // A negative timeout counts as 0, a deadline already passed; waitForStarted still gets at
    // least 1 ms.
    QDeadlineTimer deadline(timeoutMs < 0 ? 0 : timeoutMs);
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Standard input reads from the null device, so a tool that waits for input sees end of file
    // at once.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(launchPath, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(int(qMax<qint64>(1, deadline.remainingTime()))))
        return failure;

    // Drain the pipe while the tool runs: a full pipe would stall it.
    QByteArray output;
    while (process.state() != QProcess::NotRunning) {
        const qint64 left = deadline.remainingTime();
        if (left <= 0) {
            process.kill();
            process.waitForFinished(1000);
            return failure;
        }
        // Waits in slices of at most 100 ms, so the deadline is checked even while the tool prints
        // nothing.
        if (process.waitForReadyRead(int(qMin<qint64>(left, 100))))
            output += process.readAll();
    }
    // Picks up output written just before the tool ended.
    output += process.readAll();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return failure;

    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(output);
    if (decoder.hasError())
        return {};
    return text;
}
