/*
 * Runs this same test program again as a child under umockdev-wrapper, with one environment
 * variable set to 1 and a gtest filter, so that umockdev's emulated devices reach it. It waits up
 * to the timeout and fails the calling test unless the child exits with 0 and its merged output
 * reports exactly one passed test.
 */
#include "support/usb/UmockdevChild.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

void runUnderUmockdevWrapper(const char *variable, const QString &filter, int timeoutMs)
{
    const QString wrapper = QStandardPaths::findExecutable(QStringLiteral("umockdev-wrapper"));
    ASSERT_FALSE(wrapper.isEmpty()) << "umockdev-wrapper is not installed (package umockdev)";
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(variable), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    // Merged channels put stderr into the one output that is printed when a check fails.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(wrapper, {QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_filter=") + filter});
    ASSERT_TRUE(child.waitForFinished(timeoutMs));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
}
