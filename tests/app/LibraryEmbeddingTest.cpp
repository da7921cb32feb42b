// Another project can add this tree with add_subdirectory() and link the core
// library without finding its dependencies itself.
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Writes a minimal outer project into a temporary directory that adds this source tree as a
// subdirectory with tests and benchmarks forced off, then links an empty executable to the core
// library; only the configure step runs, nothing is built.
TEST(LibraryEmbedding, OuterProjectLinkingTheCoreLibraryGenerates)
{
    const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
    ASSERT_FALSE(cmake.isEmpty()) << "cmake is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile lists(dir.filePath(QStringLiteral("CMakeLists.txt")));
    ASSERT_TRUE(lists.open(QIODevice::WriteOnly));
    // FORCE overwrites any cached value, so the tree is configured with its tests and benchmarks
    // off whatever the cache held.
    lists.write(QStringLiteral("cmake_minimum_required(VERSION 3.25)\n"
                               "project(Outer CXX)\n"
                               "set(TABRINO_BUILD_TESTS OFF CACHE BOOL \"\" FORCE)\n"
                               "set(TABRINO_BUILD_BENCH OFF CACHE BOOL \"\" FORCE)\n"
                               "add_subdirectory(\"%1\" tabrino)\n"
                               "add_executable(outer main.cpp)\n"
                               "target_link_libraries(outer PRIVATE tabrino_core)\n")
                    .arg(QStringLiteral(TABRINO_SOURCE_DIR))
                    .toUtf8());
    lists.close();
    QFile main(dir.filePath(QStringLiteral("main.cpp")));
    ASSERT_TRUE(main.open(QIODevice::WriteOnly));
    main.write("int main() { return 0; }\n");
    main.close();

    QProcess configure;
    configure.setProcessChannelMode(QProcess::MergedChannels);
    configure.start(cmake, {QStringLiteral("-S"), dir.path(), QStringLiteral("-B"), dir.filePath(QStringLiteral("build"))});
    // Up to five minutes are allowed for configure; merged channels put both streams in output,
    // whose last 2000 characters are shown on failure.
    ASSERT_TRUE(configure.waitForFinished(300000));
    const QByteArray output = configure.readAll();
    EXPECT_EQ(configure.exitCode(), 0) << output.right(2000).constData();
    // A zero exit code alone is not enough: "not found" in the output means a dependency lookup
    // failed even though configure carried on.
    EXPECT_FALSE(output.contains("not found")) << output.right(2000).constData();
}
