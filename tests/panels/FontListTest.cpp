/*
 * Checks the font menus' family list in isolation. The test starts its own binary again as a child
 * process, with a private fontconfig file and the offscreen platform. The child runs only the
 * disabled printing test, which writes the families on a marked line. The parent parses that line
 * and expects DejaVu Serif exactly once, even with italic faces installed, and no family with CJK
 * in its name.
 */
#include "util/FontFamilies.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

// The font menus' family list against a fixed set of installed faces: the
// test runs its helper in a child process whose fontconfig sees only
// DejaVu Serif (with italic faces) and Noto Sans CJK (none).

namespace {
// Lets the parent pick out the family line from gtest's own output.
const char *const kMarker = "families:";
}

// Helper run by FontList.FixtureFamilies in the child process only.
TEST(FontListChild, DISABLED_PrintFamilies)
{
    // Families are joined by '|' and flushed, so the whole line is in the pipe before the child
    // exits.
    std::printf("%s%s\n", kMarker, qPrintable(FontFamilies::menuFamilies().join(QLatin1Char('|'))));
    std::fflush(stdout);
}

TEST(FontList, FixtureFamilies)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir fonts(dir.filePath(QStringLiteral("fonts")));
    ASSERT_TRUE(QDir().mkpath(fonts.path()));
    const QStringList files = {QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"),
                               QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Italic.ttf"),
                               QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif-BoldItalic.ttf"),
                               QStringLiteral("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")};
    for (const QString &f : files) {
        ASSERT_TRUE(QFile::exists(f)) << "fixture font missing: " << f.toStdString();
        // Fonts are linked rather than copied. Their presence is asserted first, so a missing
        // fixture font fails with a clear message.
        ASSERT_TRUE(QFile::link(f, fonts.filePath(QFileInfo(f).fileName())));
    }
    QFile conf(dir.filePath(QStringLiteral("fonts.conf")));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    // The config names only the temporary fonts folder and a cache inside the temporary directory,
    // so the child sees no other fonts and uses no existing cache.
    conf.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                              "<fontconfig><dir>%1</dir><cachedir>%2</cachedir></fontconfig>\n")
                   .arg(fonts.path(), dir.filePath(QStringLiteral("cache")))
                   .toUtf8());
    conf.close();

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FONTCONFIG_FILE"), conf.fileName());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    // The DISABLED_ prefix keeps the printer out of normal runs. The extra flag and the filter
    // make the child run it alone.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=FontListChild.DISABLED_PrintFamilies")});
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    QString families;
    // The family list is taken from the text after the marker. If several lines carry the marker,
    // the last one wins.
    for (const QString &line : QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String(kMarker)))
            families = line.mid(int(qstrlen(kMarker)));
    const QStringList list = families.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    // Exactly one entry means the italic faces did not add families of their own.
    EXPECT_EQ(list.count(QStringLiteral("DejaVu Serif")), 1) << families.toStdString();
    for (const QString &f : list)
        EXPECT_FALSE(f.contains(QLatin1String("CJK"))) << f.toStdString();
}
