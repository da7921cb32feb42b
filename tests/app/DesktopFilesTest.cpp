/*
 * Checks the files that tie the program into the desktop. The MIME package must pass xmllint and
 * declare the label type with its *.kvl glob, and the desktop entry must launch the program on
 * files of that type. A cmake install into a temporary prefix must place the binary, entry, MIME
 * package and icon under the standard share folders and leave a built MIME database. External
 * tools run through run().
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const QString kMimeFile = QStringLiteral(TABRINO_SOURCE_DIR "/resources/desktop/tabrino-label.xml");
const QString kDesktopFile = QStringLiteral(TABRINO_SOURCE_DIR "/resources/desktop/tabrino.desktop");

// Output merges stdout and stderr, so a failing tool's message prints with the assertion. A tool
// still running after 120 s gives -1.
int run(const QString &program, const QStringList &args, QByteArray *output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(120000))
        return -1;
    if (output)
        *output = p.readAll();
    // A crash gives -1 instead of its exit code, so a crashed tool never passes as 0.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}
} // namespace

TEST(DesktopFiles, MimeTypeIsWellFormedAndNamesTheLabelFiles)
{
    QByteArray out;
    ASSERT_EQ(run("xmllint", {"--noout", kMimeFile}, &out), 0) << out.toStdString();
    QFile mime(kMimeFile);
    ASSERT_TRUE(mime.open(QIODevice::ReadOnly));
    const QByteArray xml = mime.readAll();
    EXPECT_TRUE(xml.contains("<mime-type type=\"application/x-tabrino-label\">"));
    EXPECT_TRUE(xml.contains("<glob pattern=\"*.kvl\"/>"));
}

TEST(DesktopFiles, DesktopEntryOpensFilesOfThatType)
{
    QFile file(kDesktopFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<QString, QString> entry;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // For "Exec=tabrino %F", eq is 4, giving key "Exec" and value "tabrino %F". Values keep
        // any later '=' because only the first one splits.
        const qsizetype eq = line.indexOf('=');
        // eq > 0 skips header lines like "[Desktop Entry]" and lines starting with '='. A repeated
        // key keeps its last value.
        if (eq > 0)
            entry.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
    }
    EXPECT_EQ(entry.value("Type"), "Application");
    EXPECT_EQ(entry.value("Exec"), "tabrino %F");
    EXPECT_EQ(entry.value("MimeType"), "application/x-tabrino-label;");
    EXPECT_EQ(entry.value("Icon"), "tabrino");
}

TEST(DesktopFiles, InstallPutsThemWhereTheDesktopLooks)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    QByteArray out;
    // The print server's driver goes to the system's own folders, whatever the
    // prefix: it is another component and stays out of this one.
    ASSERT_EQ(run("cmake", {"--install", TABRINO_BINARY_DIR, "--prefix", prefix.path(), "--component", "Unspecified"}, &out),
              0)
        << out.toStdString();
    EXPECT_TRUE(QFile::exists(prefix.path() + "/bin/tabrino"));
    EXPECT_TRUE(QFile::exists(prefix.path() + "/share/applications/tabrino.desktop"));
    EXPECT_TRUE(QFile::exists(prefix.path() + "/share/mime/packages/tabrino-label.xml"));
    EXPECT_TRUE(QFile::exists(prefix.path() + "/share/icons/hicolor/scalable/apps/tabrino.svg"));
    // update-mime-database read it: the type and its glob are in the database.
    QFile globs(prefix.path() + "/share/mime/globs2");
    // globs2 exists only if the install step ran update-mime-database on the prefix.
    ASSERT_TRUE(globs.open(QIODevice::ReadOnly)) << "update-mime-database did not run";
    EXPECT_TRUE(globs.readAll().contains("application/x-tabrino-label:*.kvl"));
}
