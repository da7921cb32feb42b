// Installing the driver: the filter where the print server runs filters,
// owned by root and writable by no one else, and a printer description per
// model where the server looks for drivers to offer.
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString cupsServerBin()
{
    QProcess p;
    p.start("cups-config", {"--serverbin"});
    if (!p.waitForFinished(TestEnv::kPatienceMs) || p.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(LabelDriverInstall, FilterAndDescriptionsGoWhereThePrintServerLooks)
{
    const QString serverBin = cupsServerBin();
    ASSERT_FALSE(serverBin.isEmpty()) << "cups-config is missing: install libcups2-dev";
    EXPECT_EQ(QStringLiteral(TABRINO_CUPS_FILTER_DIR), serverBin + "/filter");
    // The print server offers the descriptions under its model folders.
    EXPECT_TRUE(QStringLiteral(TABRINO_CUPS_PPD_DIR).startsWith("/usr/share/ppd/")) << TABRINO_CUPS_PPD_DIR;

    QTemporaryDir stage;
    ASSERT_TRUE(stage.isValid());
    QProcess install;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DESTDIR", stage.path());
    install.setProcessEnvironment(env);
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start("cmake", {"--install", TABRINO_BINARY_DIR, "--component", "cups-driver"});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();

    const QFileInfo filter(stage.path() + TABRINO_CUPS_FILTER_DIR "/tabrino-label-filter");
    ASSERT_TRUE(filter.exists());
    EXPECT_TRUE(filter.isExecutable());
    EXPECT_EQ(filter.permissions() & (QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
    const QDir descriptions(stage.path() + TABRINO_CUPS_PPD_DIR);
    for (const char *name : {"tabrino-label-printer.ppd", "tabrino-j237.ppd", "tabrino-label-printer-bt.ppd",
                             "tabrino-hb-395s.ppd", "tabrino-presko-hb-395s.ppd", "tabrino-hb-390.ppd",
                             "tabrino-hb-390-bt.ppd", "tabrino-label-printer393.ppd",
                             "tabrino-label-printer393-bt.ppd", "tabrino-brenyx-ksww034.ppd"}) {
        SCOPED_TRACE(name);
        QFile ppd(descriptions.filePath(name));
        ASSERT_TRUE(ppd.open(QIODevice::ReadOnly));
        const QByteArray text = ppd.readAll();
        // The installed description runs the filter, never the pass-through.
        EXPECT_TRUE(text.contains("*cupsFilter2: \"image/jpeg application/vnd.cups-raw 50 tabrino-label-filter\""));
        EXPECT_TRUE(text.contains("*cupsFilter2: \"application/pdf application/vnd.cups-raw 50 tabrino-label-filter\""));
        EXPECT_FALSE(text.contains(" 0 -\""));
    }
    // Only the driver: the program and its desktop files are another component.
    EXPECT_FALSE(QFileInfo::exists(stage.path() + "/usr/local/bin/tabrino"));
}
