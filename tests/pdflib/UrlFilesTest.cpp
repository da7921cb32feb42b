/*
 * Tests the Url helpers against real files: changing extensions, finding a free numbered file
 * name, recognising reader-scheme links, turning typed or pasted text into addresses, spotting
 * trashed files, and building icon pictures and linked styled text. SetUp asks TestEnv for a fresh
 * home folder before each test, and each test creates the files it needs inside that folder. The
 * clipboard test works on the application's shared clipboard. The trash test points XDG_DATA_HOME
 * into that folder and puts the old value back at its end.
 */
#include "support/TestEnv.h"

#include "pdflib/files/UrlFiles.h"
#include "util/UrlExt.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QTextDocumentFragment>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Creates an empty file by opening it for writing, or empties one that exists; QFile closes it on
// return. A failed ASSERT here ends only this helper, not the calling test.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
}

class UrlFilesTest : public ::testing::Test {
protected:
    void SetUp() override { home = TestEnv::freshHome(); }
    QString home;
};

TEST_F(UrlFilesTest, ExtensionsAreReplacedOnTheLastComponentOnly)
{
    // Only the last path component's extension changes. The dot in "dir.d" gives "name" no
    // extension, so ".pdf" is added. A leading-dot name like ".profile" counts as having none. The
    // query survives, and an empty extension removes the old one.
    struct Case {
        const char *url, *extension, *expected;
    } cases[] = {
        {"file:///tmp/scan.page.tiff", "pdf", "file:///tmp/scan.page.pdf"},
        {"file:///tmp/dir.d/name", "pdf", "file:///tmp/dir.d/name.pdf"},
        {"file:///tmp/.profile", "pdf", "file:///tmp/.profile.pdf"},
        {"https://host/a/b.tif?x=1", "png", "https://host/a/b.png?x=1"},
        {"file:///tmp/a.tiff", "", "file:///tmp/a"},
    };
    for (const Case &c : cases) {
        const QUrl url(QString::fromUtf8(c.url));
        EXPECT_EQ(Url::URLReplacingPathExtension(url, QString::fromUtf8(c.extension)).toString(),
                  QString::fromUtf8(c.expected))
            << c.url;
    }
    EXPECT_EQ(Url::lastPathComponentReplacingPathExtension(QUrl("file:///tmp/scan.page.tiff"), "pdf"),
              QStringLiteral("scan.page.pdf"));
}

TEST_F(UrlFilesTest, UniqueFileAddressesNumberSiblingsAndGiveUp)
{
    const QUrl base = QUrl::fromLocalFile(home + "/page.tiff");
    // Nothing exists at the address yet, so it comes back unchanged.
    EXPECT_EQ(Url::uniqueFileURL(base), base);
    touch(home + "/page.tiff");
    touch(home + "/page-1.tiff");
    // With page.tiff and page-1.tiff taken, the number goes before the extension and counts up to
    // the first free name, page-2.tiff.
    EXPECT_EQ(Url::uniqueFileURL(base), QUrl::fromLocalFile(home + "/page-2.tiff"));
    const QUrl web("https://example.org/page.tiff");
    // An address that is not a file comes back as it is.
    EXPECT_EQ(Url::uniqueFileURL(web), web);

    // A folder with every numbered name taken gives no address.
    QDir(home).mkdir("full");
    touch(home + "/full/x");
    // With x and x-1 through x-10000 all present, uniqueFileURL gives nullopt, so its numbering
    // stops at or before 10000.
    for (int n = 1; n <= 10000; ++n)
        touch(home + QStringLiteral("/full/x-%1").arg(n));
    EXPECT_EQ(Url::uniqueFileURL(QUrl::fromLocalFile(home + "/full/x")), std::nullopt);
}

TEST_F(UrlFilesTest, ReaderLinksAreRecognisedInAnyCase)
{
    const QString scheme = QLatin1String(Url::kReaderScheme);
    // The upper-cased scheme and host show that both match regardless of case.
    const QUrl bookmark(scheme.toUpper() + "://BOOKMARKS/Some%20Mark");
    EXPECT_TRUE(Url::isVareURL(bookmark));
    EXPECT_TRUE(Url::isVareBookmarkURL(bookmark));
    EXPECT_FALSE(Url::isVareFileURL(bookmark));
    EXPECT_EQ(Url::vareFileURL(bookmark), std::nullopt);
    // The display name is the last path component with percent escapes decoded.
    EXPECT_EQ(Url::displayName(bookmark), QStringLiteral("Some Mark"));

    const QUrl file(scheme + ":///home/me/my%20doc.pdf#page=3");
    EXPECT_TRUE(Url::isVareFileURL(file));
    // The file form swaps the scheme for "file" and keeps the path and the fragment.
    EXPECT_EQ(Url::vareFileURL(file), QUrl("file:///home/me/my%20doc.pdf#page=3"));
    EXPECT_EQ(Url::displayName(file), QStringLiteral("my doc.pdf"));

    const QUrl plain = QUrl::fromLocalFile("/tmp/a.pdf");
    EXPECT_FALSE(Url::isVareURL(plain));
    // A plain file address comes back unchanged; a web address gives nullopt.
    EXPECT_EQ(Url::vareFileURL(plain), plain);
    EXPECT_EQ(Url::vareFileURL(QUrl("https://example.org/a.pdf")), std::nullopt);
}

TEST_F(UrlFilesTest, TextBecomesAnAddressOnlyWhenItIsOne)
{
    touch(home + "/here.pdf");
    // A path relative to the real home folder, so that "~/" text leads to the test's file.
    const QString homeRelative = QDir::home().relativeFilePath(home + "/here.pdf");
    struct Case {
        // Angle brackets are dropped only when both are present, and spaces get encoded. Paths and
        // file addresses count only when the file exists. A bare relative name or plain words give
        // nullopt.
        QString text;
        std::optional<QUrl> expected;
    } cases[] = {
        {"<https://example.org/a?b=1>", QUrl("https://example.org/a?b=1")},
        {"https://example.org/a b", QUrl("https://example.org/a%20b")},
        {"<https://example.org/x", std::nullopt},
        {"~/" + homeRelative, QUrl::fromLocalFile(home + "/here.pdf")},
        {"~/" + homeRelative + ".missing", std::nullopt},
        {home + "/here.pdf", QUrl::fromLocalFile(home + "/here.pdf")},
        {"file://" + home + "/here.pdf", QUrl::fromLocalFile(home + "/here.pdf")},
        {"file://" + home + "/gone.pdf", std::nullopt},
        {"here.pdf", std::nullopt},
        {"just words", std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Url::urlFromText(c.text), c.expected) << qPrintable(c.text);
    }
}

TEST_F(UrlFilesTest, TheClipboardGivesItsAddressesElseItsText)
{
    touch(home + "/one.pdf");
    QClipboard *clipboard = QGuiApplication::clipboard();

    // setMimeData hands this object to the clipboard, which deletes it later.
    auto *list = new QMimeData;
    list->setUrls({QUrl("https://example.org/a"), QUrl::fromLocalFile(home + "/one.pdf")});
    list->setText("https://ignored.example.org");
    clipboard->setMimeData(list);
    // When the data holds a list of addresses, the list wins and the text is ignored.
    EXPECT_EQ(Url::readURLsFromClipboard(),
              (QList<QUrl>{QUrl("https://example.org/a"), QUrl::fromLocalFile(home + "/one.pdf")}));
    // The file-only read drops the web address from the same list.
    EXPECT_EQ(Url::readFileURLsFromClipboard(), (QList<QUrl>{QUrl::fromLocalFile(home + "/one.pdf")}));

    // Surrounding whitespace and angle brackets are stripped before the text is read as an
    // address.
    clipboard->setText(" <https://example.org/b> \n");
    EXPECT_EQ(Url::readURLsFromClipboard(), (QList<QUrl>{QUrl("https://example.org/b")}));
    EXPECT_TRUE(Url::readFileURLsFromClipboard().isEmpty());

    clipboard->setText(home + "/one.pdf");
    EXPECT_EQ(Url::readFileURLsFromClipboard(), (QList<QUrl>{QUrl::fromLocalFile(home + "/one.pdf")}));
    clipboard->setText("nothing here");
    EXPECT_TRUE(Url::readURLsFromClipboard().isEmpty());
    // A null source gives an empty list rather than a crash.
    EXPECT_TRUE(Url::readURLs(nullptr).isEmpty());
}

TEST_F(UrlFilesTest, DataCanBeReadWhenItGivesAnAddress)
{
    touch(home + "/one.pdf");
    struct Case {
        const char *what;
        QList<QUrl> urls;
        QString text;
        // url and file are the expected answers of the two checks for each kind of data.
        bool url, file;
    } cases[] = {
        {"a web address in the list", {QUrl("https://example.org/a")}, {}, true, false},
        {"a file address in the list", {QUrl::fromLocalFile(home + "/one.pdf")}, {}, true, true},
        {"a web address as text", {}, "<https://example.org/b>", true, false},
        {"a file's path as text", {}, home + "/one.pdf", true, true},
        {"a missing file's path as text", {}, home + "/none.pdf", false, false},
        {"plain words", {}, "nothing here", false, false},
        {"nothing", {}, {}, false, false},
    };
    for (const Case &c : cases) {
        QMimeData data;
        // Only non-empty parts are set, so the "nothing" case carries neither format.
        if (!c.urls.isEmpty())
            data.setUrls(c.urls);
        if (!c.text.isEmpty())
            data.setText(c.text);
        EXPECT_EQ(Url::canReadURLFromPasteboard(&data), c.url) << c.what;
        EXPECT_EQ(Url::canReadFileURLFromPasteboard(&data), c.file) << c.what;
    }
    EXPECT_FALSE(Url::canReadURLFromPasteboard(nullptr));
    EXPECT_FALSE(Url::canReadFileURLFromPasteboard(nullptr));
}

TEST_F(UrlFilesTest, TrashedFilesAreThoseInATrashFolder)
{
    // Kept so it can be put back; isNull tells "unset" apart from "set but empty".
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + "/data"));
    QDir(home).mkpath("data/Trash/files/folder");
    touch(home + "/data/Trash/files/old.pdf");
    touch(home + "/data/Trash/files/folder/inner.pdf");
    touch(home + "/kept.pdf");
    // Files and folders under $XDG_DATA_HOME/Trash/files count as trashed. The files folder
    // itself, a missing file and a web address do not.
    EXPECT_TRUE(Url::isTrashedFileURL(QUrl::fromLocalFile(home + "/data/Trash/files/old.pdf")));
    EXPECT_TRUE(Url::isTrashedFileURL(QUrl::fromLocalFile(home + "/data/Trash/files/folder/inner.pdf")));
    EXPECT_FALSE(Url::isTrashedFileURL(QUrl::fromLocalFile(home + "/data/Trash/files")));
    EXPECT_FALSE(Url::isTrashedFileURL(QUrl::fromLocalFile(home + "/kept.pdf")));
    EXPECT_FALSE(Url::isTrashedFileURL(QUrl::fromLocalFile(home + "/data/Trash/files/missing.pdf")));
    EXPECT_FALSE(Url::isTrashedFileURL(QUrl("https://example.org/Trash/files/a")));
    if (oldDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldDataHome);
}

TEST_F(UrlFilesTest, IconsAreSharedPerTypeAndNeverMissing)
{
    touch(home + "/a.pdf");
    const QImage first = Url::iconPicture(QUrl::fromLocalFile(home + "/a.pdf"));
    const QImage second = Url::iconPicture(QUrl("https://example.org/other.pdf"));
    // The web address is never fetched, so its type comes from its name alone.
    EXPECT_EQ(Url::iconType(QUrl("https://example.org/other.pdf")), QStringLiteral("application/pdf"));
    EXPECT_FALSE(first.isNull());
    // Equal cache keys show that both addresses get one shared image for the PDF type.
    EXPECT_EQ(first.cacheKey(), second.cacheKey());

    const QImage small = Url::smallIconPicture(QUrl("https://example.org/no-extension"));
    // Addresses with no extension still get a 16×16 picture, and all of them share it.
    EXPECT_EQ(small.size(), QSize(16, 16));
    EXPECT_EQ(Url::smallIconPicture(QUrl("https://example.org/also-none")).cacheKey(), small.cacheKey());
}

// The icons as styled text: one picture, which a document shows by itself
// (no resource handed over), and in the linked forms a link to the address.
TEST_F(UrlFilesTest, LinkedIconsCarryThePictureAndTheLink)
{
    const QUrl url("https://example.org/report.pdf");
    struct Case {
        const char *what;
        QTextDocumentFragment fragment;
        QImage picture;
        bool linked;
    } cases[] = {
        {"icon", Url::icon(url), Url::iconPicture(url), false},
        {"small icon", Url::smallIcon(url), Url::smallIconPicture(url), false},
        {"linked icon", Url::linkedIcon(url), Url::iconPicture(url), true},
        {"linked small icon", Url::linkedSmallIcon(url), Url::smallIconPicture(url), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTextDocument document;
        QTextCursor(&document).insertFragment(c.fragment);
        // Two characters: the image and the document's closing paragraph separator.
        ASSERT_EQ(document.characterCount(), 2) << "one character and the end of the text";
        QTextCursor cursor(&document);
        // Reading the format after the first character gives that character's format, which is the
        // image's.
        cursor.movePosition(QTextCursor::Right);
        const QTextCharFormat format = cursor.charFormat();
        ASSERT_TRUE(format.isImageFormat());
        EXPECT_EQ(QSizeF(format.toImageFormat().width(), format.toImageFormat().height()), QSizeF(c.picture.size()));
        EXPECT_EQ(format.isAnchor(), c.linked);
        EXPECT_EQ(QUrl(format.anchorHref()), c.linked ? url : QUrl());

        // Drawn from the text alone: the icon's own pixels.
        QImage drawn(c.picture.size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        // With no margin the image is drawn at the origin, lined up with the expected pixels.
        document.setDocumentMargin(0);
        QPainter painter(&drawn);
        document.drawContents(&painter);
        painter.end();
        const QImage expected = c.picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        int same = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                same += drawn.pixel(x, y) == expected.pixel(x, y);
        // At least nine tenths of the pixels must match. For a 16×16 icon that is 256 * 9 / 10 =
        // 230 in integer math, so 231 or more must be equal.
        EXPECT_GT(same, expected.width() * expected.height() * 9 / 10);
    }
}

TEST_F(UrlFilesTest, LinkedTextsCarryTheAddress)
{
    // The space in the name is what linkedText shows encoded as %20.
    const QUrl url = QUrl::fromLocalFile(home + "/my file.pdf");
    for (const auto &[fragment, text] :
         {std::pair{Url::linkedText(url), url.toString(QUrl::FullyEncoded)},
          std::pair{Url::linkedFileName(url), QStringLiteral("my file.pdf")}}) {
        QTextDocument document;
        QTextCursor(&document).insertFragment(fragment);
        EXPECT_EQ(document.toPlainText(), text);
        QTextCursor cursor(&document);
        // Checking the anchor after the first character and again at the end shows that the whole
        // text carries the link.
        cursor.movePosition(QTextCursor::Right);
        EXPECT_EQ(QUrl(cursor.charFormat().anchorHref()), url);
        cursor.movePosition(QTextCursor::End);
        EXPECT_EQ(QUrl(cursor.charFormat().anchorHref()), url);
    }
    // A web address with no file name shows in full as its display name.
    EXPECT_EQ(Url::displayName(QUrl("https://example.org/a")), QStringLiteral("https://example.org/a"));
}

} // namespace
