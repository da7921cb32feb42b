/*
 * Tests three file record helpers. Folders makes new temporary folders and lists the support
 * folders. SKAlias keeps a reference to a local file that follows a rename. SKRecentDocumentInfo
 * packs an alias, a page index and snapshots into a properties map, and fromProperties reads
 * values of the wrong type as absent. Each test runs in a fresh home directory, whose path is kept
 * in home for writing files.
 */
#include "support/TestEnv.h"

#include "pdflib/files/FileRecords.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

void writeFile(const QString &path, const QByteArray &bytes = "x")
{
    QFile file(path);
    // ASSERT in a void helper ends only the helper, so the caller carries on even when the open
    // fails.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    file.write(bytes);
}

class FileRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { home = TestEnv::freshHome(); }
    QString home;
};

TEST_F(FileRecordsTest, ChewableFoldersAreNewAndEmpty)
{
    // Two calls must give two distinct folders, each one created, empty and under the temporary
    // folder.
    const std::optional<QUrl> first = Folders::uniqueChewableItemsDirectoryURL();
    const std::optional<QUrl> second = Folders::uniqueChewableItemsDirectoryURL();
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    for (const QUrl &url : {*first, *second}) {
        const QDir dir(url.toLocalFile());
        EXPECT_TRUE(dir.exists());
        EXPECT_TRUE(dir.isEmpty());
        EXPECT_TRUE(url.toLocalFile().startsWith(Paths::temporaryFolder() + "/"));
    }
    const QList<QUrl> support = Folders::applicationSupportDirectoryURLs();
    ASSERT_FALSE(support.isEmpty());
    EXPECT_TRUE(support.first().isLocalFile());
}

TEST_F(FileRecordsTest, RecentDocumentPropertiesRoundTripAndStopAtTheFirstGap)
{
    writeFile(home + "/doc.pdf");
    const QUrl url = QUrl::fromLocalFile(home + "/doc.pdf");
    const QVariantList snapshots{QVariantMap{{"page", 2}}};

    std::optional<SKRecentDocumentInfo> info = SKRecentDocumentInfo::fromURL(url, 4, snapshots);
    ASSERT_TRUE(info);
    const QVariantMap properties = info->properties();
    // The keys come back in sorted order, since QVariantMap is ordered by key.
    EXPECT_EQ(properties.keys(), (QStringList{"_BDAlias", "pageIndex", "snapshots"}));
    SKRecentDocumentInfo back = SKRecentDocumentInfo::fromProperties(properties);
    EXPECT_EQ(back.pageIndex(), 4u);
    EXPECT_EQ(back.snapshots(), snapshots);
    EXPECT_EQ(back.fileURL(), url);
    EXPECT_EQ(back.properties(), properties);

    // No snapshots: none written.
    info = SKRecentDocumentInfo::fromURL(url, std::nullopt, {});
    ASSERT_TRUE(info);
    EXPECT_EQ(info->properties().keys(), (QStringList{"_BDAlias", "pageIndex"}));
    // An absent page index is written as the largest qint64 value, and that value reads back as
    // nullopt.
    EXPECT_EQ(info->properties().value("pageIndex").toULongLong(), 9223372036854775807ull);
    EXPECT_EQ(SKRecentDocumentInfo::fromProperties(info->properties()).pageIndex(), std::nullopt);

    // No file reference: only the page, even with snapshots.
    SKRecentDocumentInfo empty = SKRecentDocumentInfo::fromProperties({{"snapshots", snapshots}});
    EXPECT_FALSE(empty.hasAlias());
    EXPECT_EQ(empty.properties().keys(), QStringList{"pageIndex"});

    EXPECT_EQ(SKRecentDocumentInfo::fromURL(QUrl::fromLocalFile(home + "/missing.pdf"), 0, {}), std::nullopt);
    EXPECT_EQ(SKRecentDocumentInfo::fromURL(QUrl("https://example.org/a.pdf"), 0, {}), std::nullopt);
}

TEST_F(FileRecordsTest, WrongTypesReadAsAbsent)
{
    writeFile(home + "/doc.pdf");
    const QByteArray alias = SKAlias::fromURL(QUrl::fromLocalFile(home + "/doc.pdf"))->data();
    // Each map has the right keys with values of the wrong type or form: a page index as text,
    // negative, fractional or bool, an alias as text or foreign bytes, and a bookmark as an
    // integer or empty bytes.
    const QVariantMap cases[] = {
        {{"pageIndex", "3"}, {"_BDAlias", QString::fromLatin1(alias)}, {"snapshots", "x"}},
        {{"pageIndex", -1}, {"bookmark", 7}},
        {{"pageIndex", 2.5}, {"_BDAlias", QByteArray("not ours")}},
        {{"pageIndex", true}, {"bookmark", QByteArray()}},
    };
    for (const QVariantMap &properties : cases) {
        SKRecentDocumentInfo info = SKRecentDocumentInfo::fromProperties(properties);
        EXPECT_EQ(info.pageIndex(), std::nullopt);
        EXPECT_FALSE(info.hasAlias());
        EXPECT_TRUE(info.snapshots().isEmpty());
        EXPECT_EQ(info.fileURL(), std::nullopt);
    }
    // "_BDAlias" wins over "bookmark" whenever it is there.
    SKRecentDocumentInfo both =
        SKRecentDocumentInfo::fromProperties({{"_BDAlias", QByteArray("foreign")}, {"bookmark", alias}});
    EXPECT_FALSE(both.hasAlias());
}

TEST_F(FileRecordsTest, AliasesFollowARenameButNotAReplacement)
{
    writeFile(home + "/a.pdf");
    std::optional<SKAlias> alias = SKAlias::fromURL(QUrl::fromLocalFile(home + "/a.pdf"));
    ASSERT_TRUE(alias);
    // An alias made from a URL starts out resolved, not as a bookmark.
    EXPECT_FALSE(alias->isBookmark());

    ASSERT_TRUE(QFile::rename(home + "/a.pdf", home + "/b.pdf"));
    EXPECT_EQ(alias->fileURL(), QUrl::fromLocalFile(home + "/b.pdf"));

    // Stored bytes first act as a bookmark, and become a resolved reference
    // once the file is found.
    std::optional<SKAlias> stored = SKAlias::fromBookmarkData(alias->data());
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->isBookmark());
    EXPECT_EQ(stored->fileURL(), QUrl::fromLocalFile(home + "/b.pdf"));
    // fileURL resolves the bookmark, so isBookmark reads false after that call and true before it.
    EXPECT_FALSE(stored->isBookmark());

    // Another file renamed over it is not the file referred to (it was made
    // while the old one still held its inode, so it cannot reuse it).
    writeFile(home + "/b.new", "other");
    // ::rename replaces the existing b.pdf, which QFile::rename refuses to do.
    ASSERT_EQ(::rename(QFile::encodeName(home + "/b.new").constData(), QFile::encodeName(home + "/b.pdf").constData()), 0);
    EXPECT_EQ(alias->fileURL(), std::nullopt);
    std::optional<SKAlias> unresolved = SKAlias::fromBookmarkData(alias->data());
    ASSERT_TRUE(unresolved);
    EXPECT_EQ(unresolved->fileURL(), std::nullopt);
    EXPECT_TRUE(unresolved->isBookmark());
    // A bookmark that cannot be resolved is still written back under "bookmark", not "_BDAlias".
    EXPECT_EQ(SKRecentDocumentInfo::fromProperties({{"bookmark", unresolved->data()}}).properties().keys(),
              (QStringList{"bookmark", "pageIndex"}));

    // Empty data, bytes in no alias form, and a folder instead of a file each give nullopt.
    EXPECT_EQ(SKAlias::fromBookmarkData({}), std::nullopt);
    EXPECT_EQ(SKAlias::fromAliasData("TBA1"), std::nullopt);
    EXPECT_EQ(SKAlias::fromURL(QUrl::fromLocalFile(home)), std::nullopt);
}

} // namespace
