/*
 * Tests the image helpers under Image and the temporary cache they fill in DzCache: free file
 * names, pictures read from files and base64 text, recolouring, and asynchronous saving. Each test
 * starts from a fresh home folder and an empty cache; TearDown first waits for background work so
 * a late save or copy cannot touch the next test's files. waitFor turns a save that reports
 * through a completion into a blocking call by running the event loop until the completion fires.
 */
#include "RenderTestSupport.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"

#include "context/DzCache.h"
#include "printer/ConsumableInfo.h"
#include "render/ImageEffects.h"
#include "util/ImageExt.h"
#include "util/StringExt.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThreadPool>

using namespace RenderTest;

namespace {

// The red square covers the middle half of the picture; for side 20 that is x and y from 5 to 14.
// The tests rely on (10,10) being red and (0,0) staying transparent.
QImage redSquareOnTransparent(int side = 20)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = side / 4; y < side * 3 / 4; ++y)
        for (int x = side / 4; x < side * 3 / 4; ++x)
            image.setPixelColor(x, y, Qt::red);
    return image;
}

// Waits for an asynchronous save and answers what its completion got.
QString waitFor(const std::function<void(Image::SaveCompletion)> &start)
{
    // If the completion never runs, the expectation fails and an empty string comes back, the same
    // answer a failed save gives.
    bool done = false;
    QString result;
    start([&](const QString &r) {
        result = r;
        done = true;
    });
    EXPECT_TRUE(UiTest::waitFor([&] { return done; }));
    return result;
}

// Waits for every thread pool task, then processes events a few times so completions posted back
// to the main thread run before the caller goes on.
void settle()
{
    QThreadPool::globalInstance()->waitForDone();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

class ImageUtilTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fresh home per test keeps files saved by earlier tests from taking names that later
        // tests expect to be free.
        home = TestEnv::freshHome();
        DzCache::cleanAllTempObjects();
        folder = home + u"/pics"_qs;
        QDir().mkpath(folder);
    }
    void TearDown() override
    {
        settle();
        DzCache::cleanAllTempObjects();
    }
    QString home;
    QString folder;
    AppContextGuard guard;
};

// The free name keeps the text before the first dot and puts the count after it: "My.Label.png"
// taken gives "My.1.png", and "Label1.png" taken gives "Label1.1".
TEST_F(ImageUtilTest, FreeNamesCountInTheSecondComponent)
{
    struct Case {
        QStringList taken;
        QString name;
        QString expected;
    };
    const QList<Case> cases = {
        {{}, u"Label1.png"_qs, u"Label1.png"_qs},
        {{u"Label1.png"_qs}, u"Label1.png"_qs, u"Label1.1"_qs},
        {{u"Label1.png"_qs, u"Label1.1"_qs}, u"Label1.png"_qs, u"Label1.2"_qs},
        {{u"My.Label.png"_qs}, u"My.Label.png"_qs, u"My.1.png"_qs},
        {{u"Photo"_qs}, u"Photo"_qs, u"Photo.1"_qs},
    };
    for (const Case &c : cases) {
        // Each case gets its own folder, numbered by its index in cases, so files made for one
        // case never take names in another.
        const QString dir = home + u"/names"_qs + QString::number(&c - cases.data());
        QDir().mkpath(dir);
        for (const QString &t : c.taken) {
            QFile f(dir + u'/' + t);
            // Opening for writing creates an empty file; only its name matters to checkImageName.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        EXPECT_EQ(Image::checkImageName(c.name, dir), c.expected) << c.name.toStdString();
    }
}

TEST_F(ImageUtilTest, FilePicturesAreCachedPerVariantUnderTheFolderAndName)
{
    ASSERT_TRUE(redSquareOnTransparent().save(folder + u"/a.png"_qs));
    const QImage plain = Image::imageWithName(u"a.png"_qs, folder, 0, false, false, false);
    ASSERT_FALSE(plain.isNull());
    // A file picture's cache key is the folder, an underscore and the name; the inverted variant
    // adds "_antiColor".
    EXPECT_TRUE(DzCache::tempDictionary().contains(folder + u"_a.png"_qs));

    const QImage anti = Image::imageWithName(u"a.png"_qs, folder, 1, true, false, false);
    EXPECT_TRUE(DzCache::tempDictionary().contains(folder + u"_a.png_antiColor"_qs));
    EXPECT_EQ(anti.pixelColor(10, 10), QColor(Qt::white)); // white silhouette, not gray
    EXPECT_EQ(anti.pixelColor(0, 0).alpha(), 0);

    // A cached variant comes back whatever shouldRetOrig says ...
    EXPECT_EQ(Image::imageWithName(u"a.png"_qs, folder, 0, false, false, true).cacheKey(), plain.cacheKey());
    // ... and on a miss it answers the file's picture without caching it.
    const int before = DzCache::tempObjectCount();
    // A miss with shouldRetOrig set answers the file's picture, and the unchanged object count
    // shows that nothing was cached.
    const QImage orig = Image::imageWithName(u"a.png"_qs, folder, 1, false, false, true);
    EXPECT_FALSE(orig.isNull());
    EXPECT_EQ(DzCache::tempObjectCount(), before);

    // Names from label files stay inside the folder.
    ASSERT_TRUE(redSquareOnTransparent().save(home + u"/outside.png"_qs));
    // The file exists one level up, yet a name that climbs out of the folder gives a null image.
    EXPECT_TRUE(Image::imageWithName(u"../outside.png"_qs, folder, 0, false, false, false).isNull());
    EXPECT_TRUE(Image::imageWithName(u"missing.png"_qs, folder, 0, false, false, false).isNull());
    EXPECT_TRUE(Image::imageWithName(QString(), folder, 0, false, false, false).isNull());
}

TEST_F(ImageUtilTest, Base64PicturesAreCachedByDigestNotByText)
{
    const QString text = Image::toBase64(redSquareOnTransparent(40));
    const QImage a = Image::imageWithBase64String(text, 0, false, false);
    ASSERT_FALSE(a.isNull());
    EXPECT_EQ(Image::imageWithBase64String(text, 0, false, false).cacheKey(), a.cacheKey());
    // Every key stays under 120 characters while the text of a 40-pixel picture is far longer, so
    // the key cannot hold the text itself.
    for (const QString &key : DzCache::tempDictionary().keys())
        EXPECT_LT(key.size(), 120) << "the key holds the whole text";

    // Line breaks are allowed; broken text is no picture and caches nothing.
    QString wrapped = text;
    // A CR LF pair inside the text must still decode to the same picture.
    wrapped.insert(10, u"\r\n"_qs);
    EXPECT_FALSE(Image::imageWithBase64String(wrapped, 0, false, false).isNull());
    const int before = DzCache::tempObjectCount();
    EXPECT_TRUE(Image::imageWithBase64String(u"@@@@not base64 at all@@@@"_qs, 0, false, false).isNull());
    // Eighty 'A' characters are well-formed base64, but their bytes are not a picture, so the
    // answer is null and nothing is cached.
    EXPECT_TRUE(Image::imageWithBase64String(QString::fromLatin1(QByteArray(80, 'A')), 0, false, false).isNull());
    EXPECT_EQ(DzCache::tempObjectCount(), before);
}

TEST_F(ImageUtilTest, LogoPicturesTakeTheLabelColours)
{
    auto label = makeLabel(40, 30);
    label->setPaperBackground(QStringLiteral("#ffff00"));
    label->setPaperForeground(QStringLiteral("#0000ff"));
    // With the logo flag set, the colours are read from the label being edited, so it has to be
    // registered before decoding.
    MenuHelper::shared().setEditLabel(label.get());
    const QString text = Image::toBase64(redSquareOnTransparent());
    const QImage content = Image::imageWithBase64String(text, 0, false, true);
    EXPECT_EQ(content.pixelColor(10, 10), QColor(0, 0, 255));
    const QImage anti = Image::imageWithBase64String(text, 0, true, true);
    EXPECT_EQ(anti.pixelColor(10, 10), QColor(255, 255, 0));
    EXPECT_EQ(anti.pixelColor(0, 0).alpha(), 0);

    // A label roll's colours win over the paper's; the variant follows the colours.
    auto roll = std::make_shared<ConsumableInfo>();
    roll->setConsumableBGColor(2); // #FFAA4D
    label->setConsumableInfo(roll);
    const QImage onRoll = Image::imageWithBase64String(text, 0, true, true);
    EXPECT_EQ(onRoll.pixelColor(10, 10), QColor(0xFF, 0xAA, 0x4D));
}

TEST_F(ImageUtilTest, RecolouringAndGray)
{
    const QImage source = redSquareOnTransparent();
    // The content colour does not matter.
    EXPECT_EQ(Image::covertToGrayScale(source, u"#123456"_qs, u"#00ff00"_qs),
              Image::covertToGrayScale(source, u"#abcdef"_qs, u"#00ff00"_qs));
    EXPECT_TRUE(Image::covertToColor(QColor(Qt::blue), QImage()).isNull());
    // An invalid colour returns the source itself, with the same cacheKey, rather than a
    // recoloured copy.
    EXPECT_EQ(Image::covertToColor(QColor(), source).cacheKey(), source.cacheKey());

    // A cut-out (transparent one pixel in from the lower left) stays as it is.
    EXPECT_EQ(Image::coverToGrayImage(source).cacheKey(), source.cacheKey());
    QImage opaque(8, 8, QImage::Format_RGB32);
    opaque.fill(QColor(200, 0, 0));
    const QImage gray = Image::coverToGrayImage(opaque);
    EXPECT_EQ(gray.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(gray.size(), opaque.size());
}

TEST_F(ImageUtilTest, SavingEncodesByExtensionAndNamesFreely)
{
    const QImage picture = redSquareOnTransparent();
    // The extension keeps its case in the saved path, and the file starts with the JPEG
    // start-of-image marker.
    const QString jpg = waitFor([&](auto done) { Image::saveToDire(picture, folder, u"p"_qs, u"JPG"_qs, done); });
    ASSERT_EQ(jpg, folder + u"/p.JPG"_qs);
    QFile jf(jpg);
    ASSERT_TRUE(jf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(jf.read(2) == QByteArray("\xFF\xD8"));
    // Transparent parts of a JPEG are paper.
    EXPECT_GT(QImage(jpg).pixelColor(0, 0).lightness(), 240);

    // Only "jpg" gives a JPEG: the extension "jpeg" is written as PNG, as its signature shows.
    const QString jpeg = waitFor([&](auto done) { Image::saveToDire(picture, folder, u"q"_qs, u"jpeg"_qs, done); });
    QFile pf(jpeg);
    ASSERT_TRUE(pf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pf.read(4) == QByteArray("\x89PNG"));

    // No name: named after the picture; the second save is numbered.
    const QString first = waitFor([&](auto done) { Image::saveToDire(picture, folder, QString(), u"png"_qs, done); });
    const QString name = String::fileNameWithoutExtension(first);
    // Without a name, the file is named after the picture, with a name 32 characters long.
    EXPECT_EQ(name.size(), 32);
    const QString second = waitFor([&](auto done) { Image::saveToDire(picture, folder, QString(), u"png"_qs, done); });
    // The same picture saved again clashes with the first file, so it gets the numbered free name,
    // which drops the extension.
    EXPECT_EQ(second, name + u".1"_qs);

    // A folder that cannot be made reports failure and no path.
    QFile blocker(home + u"/blocker"_qs);
    // A plain file standing where a folder is needed makes the subfolder impossible to create.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(waitFor([&](auto done) { Image::saveToDire(picture, home + u"/blocker/sub"_qs, u"x"_qs, u"png"_qs, done); }),
              QString());
}

TEST_F(ImageUtilTest, PicturesSavedForALabelAreNumberedAndCopiedToLocal)
{
    auto label = makeLabel(40, 30);
    label->setFileName(u"Label1"_qs);
    label->setFileDire(u"Work"_qs);
    const QImage picture = redSquareOnTransparent();
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        names << waitFor([&](auto done) { Image::saveWithLabel(picture, *label, u"png"_qs, done); });
        // Settling after each save lets its background copy finish before the next save picks a
        // free name.
        settle();
    }
    EXPECT_EQ(names, (QStringList{u"Label1.png"_qs, u"Label1.1"_qs, u"Label1.2"_qs}));
    const QString work = String::fullDocumentPath(u"Work"_qs);
    for (const QString &n : names)
        EXPECT_FALSE(QImage(work + u'/' + n).isNull()) << n.toStdString();
    // Besides the numbered files in the label's folder, the first picture is also copied to Local
    // under the documents path.
    EXPECT_TRUE(QFileInfo::exists(String::documentPath() + u"/Local/Label1.png"_qs));
}

} // namespace
