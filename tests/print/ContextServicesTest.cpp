// App-context services: recent labels and covers, image exports, import
// images, bookmarks, format lists, label colours, style bits, the 1D content
// rule, nearest values and the data-bound element.
#include "label/WdLabel.h"
#include "document/WdRect.h"
#include "context/WdConfigHelper.h"
#include "elements/BarcodeString.h"
#include "elements/DzBarcode.h"
#include "elements/WdBarcode.h"
#include "elements/WdLine.h"
#include "elements/WdRectangle.h"
#include "elements/WdText.h"
#include "platform/UserDefaults.h"
#include "context/MenuHelper.h"
#include "context/PrintDispatchHooks.h"
#include "render/BarcodeDrawing.h"
#include "render/ImageShapes.h"
#include "support/TestEnv.h"
#include "util/StringExt.h"
#include "label/LabelRenderQueue.h"
#include "platform/SerialQueue.h"
#include "label/context/LabelCovers.h"
#include "ui/Theme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QSet>
#include <QWidget>
#include <QPainter>
#include <QSemaphore>
#include <QTest>
#include <atomic>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Fixture giving each test a fresh home folder, a reset configuration and a 40 by 30 label with
// white paper and black ink, installed as MenuHelper's edited label. MenuHelper and
// PrintDispatchHooks are process-wide singletons, so everything SetUp puts into them must be taken
// back in TearDown or it leaks into the next test.
class ContextServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = TestEnv::freshHome();
        WdConfigHelper::resetForTesting();
        label = WdLabel::initWithName(QStringLiteral("L"), QStringLiteral("S"), 40, 30, 0, 0, false);
        label->setPaperBackground(QStringLiteral("#ffffff"));
        label->setPaperForeground(QStringLiteral("#000000"));
        MenuHelper::shared().setEditLabel(label.get());
        // Each alert message is collected so tests can count warnings. The lambda captures this,
        // so TearDown must replace the hooks before the fixture dies, or a later alert would write
        // into a destroyed list.
        PrintDispatchHooks::shared().showAlert = [this](const QString &, const QString &message, const QString &) {
            alerts << message;
        };
    }
    void TearDown() override
    {
        // Assigning a default-constructed PrintDispatchHooks drops the showAlert lambda that
        // points at this fixture.
        PrintDispatchHooks::shared() = PrintDispatchHooks();
        MenuHelper::shared().setEditLabel(nullptr);
        MenuHelper::shared().setAppLanguage(QString());
        WdConfigHelper::resetForTesting();
    }

    // Places an element of type T at the given rectangle, using the same rectangle for both rect
    // and tranRect, adds it to the label and then marks it created.
    template <class T>
    std::shared_ptr<T> add(double x, double y, double w, double h)
    {
        auto e = std::make_shared<T>();
        const WdRectPtr r = WdRect::rectWithX(x, y, w, h);
        e->setRect(r);
        e->setTranRect(r);
        label->addChild(e, true);
        e->setIsCreated(true);
        return e;
    }

    // Returns the first n bytes of a file, or an empty array when it cannot be opened, so a
    // missing file fails the signature comparison instead of stopping the test.
    static QByteArray head(const QString &path, int n)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
    }

    QString home;
    std::unique_ptr<WdLabel> label;
    QStringList alerts;
};

} // namespace

// Both exports must be readable images of the same pixel size as printedImage(), start with their
// format's signature bytes and raise no alert. Saving into a folder without write permission, or
// onto a folder path, must fail.
TEST_F(ContextServicesTest, ExportsArePngAndJpegOfThePrintImage)
{
    add<WdRectangle>(5, 5, 20, 10);
    // The size is taken once, before any export, so each file is compared with the same print
    // image.
    const QSize size = label->printedImage().size();
    MenuHelper &m = MenuHelper::shared();
    // Each case pairs a MenuHelper member-function pointer with a file name and the expected
    // leading bytes, so one loop checks both formats.
    const struct {
        bool (MenuHelper::*save)(const QString &);
        const char *name;
        QByteArray magic;
    } cases[] = {
        {&MenuHelper::savePngWithPath, "out.png", QByteArray::fromHex("89504E47")},
        {&MenuHelper::saveJpgWithPath, "out.jpg", QByteArray::fromHex("FFD8")},
    };
    for (const auto &c : cases) {
        const QString path = home + u'/' + QLatin1String(c.name);
        ASSERT_TRUE((m.*c.save)(path)) << c.name;
        // head reads exactly as many bytes as the signature holds: 4 for the first case and 2 for
        // the second.
        EXPECT_EQ(head(path, c.magic.size()), c.magic) << c.name;
        QImageReader reader(path);
        EXPECT_EQ(reader.size(), size) << c.name;
        EXPECT_FALSE(reader.read().isNull()) << c.name;
    }
    EXPECT_TRUE(alerts.isEmpty());

    // A folder that cannot be written: a warning, and no file.
    const QString locked = home + QStringLiteral("/locked");
    QDir().mkpath(locked);
    // Mode 0500 leaves the owner read and execute but no write, so creating a file inside fails
    // for an ordinary user. It is an ASSERT because the failure cases below mean nothing if chmod
    // did not take effect.
    ASSERT_EQ(chmod(locked.toUtf8().constData(), 0500), 0);
    for (const auto &c : cases) {
        const QString path = locked + u'/' + QLatin1String(c.name);
        // Root ignores permission bits, so the locked-folder saves could succeed and are skipped.
        if (geteuid() == 0)
            break; // root writes anywhere; the case below covers the failure then
        EXPECT_FALSE((m.*c.save)(path));
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    // Write permission is given back before the next case, which reuses the same folder as a
    // target.
    chmod(locked.toUtf8().constData(), 0700);
    // A target that is a folder fails for every user.
    alerts.clear();
    // Saving onto an existing directory path must fail with exactly one alert and leave the
    // directory untouched.
    EXPECT_FALSE(m.savePngWithPath(locked));
    EXPECT_EQ(alerts.size(), 1);
    EXPECT_TRUE(QFileInfo(locked).isDir());
}

// Saving a path records it in UserDefaults, keyed by the path, with a timestamp in whole seconds.
// Saving it again moves it to the front and restamps it, and removing it drops it from the list.
// Covers are stored as JPEG files named by a digest of the label path.
TEST_F(ContextServicesTest, RecentListAndCovers)
{
    MenuHelper &m = MenuHelper::shared();
    const QString first = home + QStringLiteral("/first.kvl");
    const QString other = home + QStringLiteral("/标签 ü.kvl");
    m.saveLabelPath(first);
    const QString stamp = UserDefaults::standard().objectForKey(first).toString();
    m.saveLabelPath(other);
    // The stamp is the second of the save; a loaded machine may cross into the next one.
    const QString before = MenuHelper::gs_getCurrentTimeBySecond();
    m.saveLabelPath(first);
    const QString after = MenuHelper::gs_getCurrentTimeBySecond();
    // first was saved both first and last, yet it appears once and at the front, so a duplicate
    // save replaces the older entry.
    EXPECT_EQ(m.getRecentlyUseLabelPath(), (QStringList{first, other}));
    EXPECT_FALSE(stamp.isEmpty());
    const QString restamped = UserDefaults::standard().objectForKey(first).toString();
    EXPECT_TRUE(restamped == before || restamped == after) << restamped.toStdString();
    m.removeLabelPath(other);
    EXPECT_EQ(m.getRecentlyUseLabelPath(), QStringList{first});

    // Covers by the upper-case MD5 of the path's UTF-8 bytes.
    const QString md5 = QString::fromLatin1(
        QCryptographicHash::hash(other.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
    // Checked with a path that contains non-ASCII characters, so a helper that hashed some
    // encoding other than UTF-8 would produce a different name.
    EXPECT_EQ(String::MD5(other), md5);
    add<WdRectangle>(2, 2, 36, 26);
    // With one page the cover is the label's own picture, which serves as the reference for the
    // later cases.
    label->setMaxPageNumber(1);
    ASSERT_TRUE(m.saveCoverWithName(md5));
    EXPECT_TRUE(QFileInfo::exists(home + QStringLiteral("/RecentUseCover/") + md5 + QStringLiteral(".jpg")));
    // The cover is looked up by label path, which must lead to the same digest name that
    // saveCoverWithName was given.
    const QImage plain = m.openCoverWithLabelPath(other);
    ASSERT_FALSE(plain.isNull());
    EXPECT_EQ(plain.size(), label->coverImage().size());
    // The file has a .jpg name, and QImageReader confirms that its content really is JPEG.
    QImageReader kind(home + QStringLiteral("/RecentUseCover/") + md5 + QStringLiteral(".jpg"));
    EXPECT_EQ(kind.format(), QByteArray("jpeg"));

    // JPEG is lossy: pictures compare by their mean difference.
    const auto meanDifference = [](const QImage &a, const QImage &b) {
        const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
        if (x.size() != y.size())
            return 255.0;
        double sum = 0;
        for (int r = 0; r < x.height(); ++r)
            for (int c = 0; c < x.width(); ++c)
                sum += std::abs(qGray(x.pixel(c, r)) - qGray(y.pixel(c, r)));
        return sum / (x.width() * x.height());
    };
    // Three records: a stack of cards instead of the label's own picture.
    label->setMaxPageNumber(3);
    // The expected card stack is rebuilt here from createPdfCoverImage drawn over a RowHover
    // background. The thresholds, within 4 of that stack and more than 8 away from the plain
    // cover, keep JPEG loss from blurring the two cases into each other.
    ASSERT_TRUE(m.saveCoverWithName(md5));
    const QImage stacked = m.openCoverWithLabelPath(other);
    EXPECT_EQ(stacked.size(), plain.size());
    QImage cards(stacked.size(), QImage::Format_RGB32);
    cards.fill(Theme::RowHover.color());
    QPainter(&cards).drawImage(0, 0, Image::createPdfCoverImage(label->coverImage(), false));
    EXPECT_LT(meanDifference(stacked, cards), 4.0);
    EXPECT_GT(meanDifference(stacked, plain), 8.0);

    // A round label's open corners show the start page's tile colour.
    label->setMaxPageNumber(1);
    // The corner pixel at (0,0) may differ from RowHover by at most 24 in its summed RGB channels,
    // which leaves room for JPEG error.
    label->setMasksToBoundsType(2);
    ASSERT_TRUE(m.saveCoverWithName(md5));
    const QImage round = m.openCoverWithLabelPath(other);
    const QColor corner = round.pixelColor(0, 0), tile = Theme::RowHover.color();
    EXPECT_LE(std::abs(corner.red() - tile.red()) + std::abs(corner.green() - tile.green())
                  + std::abs(corner.blue() - tile.blue()),
              24);
    // A label path that never had a cover saved gives a null image rather than a failure or an
    // alert.
    EXPECT_EQ(m.openCoverWithLabelPath(home + QStringLiteral("/never.kvl")), QImage());
    // Names are digests, never paths.
    EXPECT_FALSE(m.saveCoverWithName(QStringLiteral("../escape")));
}

// A cover for a very long label is scaled so its longer side is exactly kCoverPixels. It is
// rendered through LabelRenderQueue, whose callback runs off the main thread, and the saved JPEG
// stays under 64 KiB.
TEST_F(ContextServicesTest, CoverOfAHugeLabelIsASmallJpegWrittenOffTheMainThread)
{
    // 25 mm across, 10 m long: at 300 dpi that would be a 1.6 GB picture.
    auto huge = WdLabel::initWithName(QStringLiteral("H"), QStringLiteral("S"), 25, 10000, 0, 0, false);
    auto box = std::make_shared<WdRectangle>();
    box->setRect(WdRect::rectWithX(2, 2, 20, 9000));
    huge->addChild(box, true);
    box->setIsCreated(true);
    const QImage drawn = huge->coverImage();
    EXPECT_EQ(std::max(drawn.width(), drawn.height()), WdLabel::kCoverPixels);
    // At 25 to 10000 the short side is tiny compared with the long one, so this checks it was not
    // rounded down to zero.
    EXPECT_GE(drawn.width(), 1);

    const QString name = String::MD5(home + QStringLiteral("/huge.kvl"));
    const QString file = home + QStringLiteral("/RecentUseCover/") + name + QStringLiteral(".jpg");
    // The semaphore starts at zero, so the callback blocks in acquire until the test releases it.
    // That proves renderOne returns before anything is written.
    QSemaphore gate;
    // These are atomics because the worker thread writes them while the test thread reads them.
    std::atomic<bool> written = false;
    std::atomic<bool> onMain = true;
    {
        LabelRenderQueue queue;
        ASSERT_TRUE(queue.renderOne(*huge, LabelRenderQueue::ImageKind::Cover, [&](const QImage &cover) {
            gate.acquire(); // held until the call below has returned
            onMain = MainQueue::isMainThread();
            written = LabelCovers::save(name, cover);
        }));
        EXPECT_FALSE(written);
        EXPECT_FALSE(QFileInfo::exists(file));
        gate.release();
        // qWaitFor spins the event loop until written is set. written is assigned only after save
        // has returned, so the file is complete before the queue leaves scope.
        EXPECT_TRUE(QTest::qWaitFor([&] { return written.load(); }));
    }
    EXPECT_FALSE(onMain);
    QImageReader reader(file);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    const QSize size = reader.size();
    EXPECT_EQ(std::max(size.width(), size.height()), WdLabel::kCoverPixels);
    // 64 * 1024 = 65536 bytes.
    EXPECT_LT(QFileInfo(file).size(), 64 * 1024);
}

// Save-as reports through its callback. The label is renamed to the file's base name without .kvl,
// and both the file and its cover exist afterwards. The recent list holds only this path because
// the home folder is fresh.
TEST_F(ContextServicesTest, SaveAsWritesTheEditedLabelThenCoverAndRecentEntry)
{
    MenuHelper &m = MenuHelper::shared();
    const QString path = home + QStringLiteral("/Copy of label.kvl");
    bool done = false, ok = false;
    m.saveNoExistLabelWithPath(path, [&](bool success) {
        done = true;
        ok = success;
    });
    // Polls up to 500 times for at most 10 ms each, about 5 seconds, and processes events so that
    // queued completion work can run.
    for (int i = 0; i < 500 && !done; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(done && ok);
    EXPECT_EQ(label->labelName(), QStringLiteral("Copy of label"));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(m.getRecentlyUseLabelPath(), QStringList{path});
    EXPECT_FALSE(m.openCoverWithLabelPath(path).isNull());
}

// Import images go into PdfTempImagePath with .png appended to the name. Names that are empty,
// that contain a separator or that are .. are refused.
TEST_F(ContextServicesTest, ImportImagesTurnedCopiesAndBookmarks)
{
    MenuHelper &m = MenuHelper::shared();
    // The bytes are not a real image; only the name and the location are checked.
    EXPECT_TRUE(m.savePdfImageWithName(QStringLiteral("page1"), QByteArray("png bytes")));
    EXPECT_TRUE(QFileInfo::exists(home + QStringLiteral("/PdfTempImagePath/page1.png")));
    for (const char *bad : {"../x", "a/b", "..", ""})
        EXPECT_FALSE(m.savePdfImageWithName(QString::fromLatin1(bad), QByteArray("x"))) << bad;

    QImage wide(40, 10, QImage::Format_ARGB32);
    wide.fill(Qt::red);
    const QString turned = home + QStringLiteral("/turned/t.tiff");
    // A rotation of 0 is refused and leaves no file behind.
    EXPECT_FALSE(m.saveImageWithimage(wide, turned, 0));
    EXPECT_FALSE(QFileInfo::exists(turned));
    // The turned folder is never made by the test, so this save has to create it. Turning by 90
    // swaps the sides, so 40 by 10 becomes 10 by 40.
    ASSERT_TRUE(m.saveImageWithimage(wide, turned, 90));
    EXPECT_EQ(QImageReader(turned).size(), QSize(10, 40));

    // Bookmarks: the callback runs exactly once, with the URL of a readable file.
    const QUrl exists = QUrl::fromLocalFile(turned);
    const QUrl missing = QUrl::fromLocalFile(home + QStringLiteral("/none.kvl"));
    // Only the existing file is bookmarked, so the lookup for the missing one must report no URL,
    // yet still call back once.
    m.saveMarkBookWithScopedURL(exists);
    for (const QUrl &url : {exists, missing}) {
        int calls = 0;
        std::optional<QUrl> got;
        m.getMarkBookWithScopedURL(url, [&](const std::optional<QUrl> &u) {
            ++calls;
            got = u;
        });
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(got.has_value(), url == exists);
        // Each lookup is paired with stopGetbookmark, including the one that found nothing.
        m.stopGetbookmark(url);
    }
}

TEST_F(ContextServicesTest, ContentRuleAgreesWithWhatPrints)
{
    const struct {
        qint64 code;
        const char *content;
        bool valid;
    } cases[] = {
        {1, "ab12", true},
        {1, "ab-12", false},
        {1, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false}, // 41 letters
        {1, "", false},
        {4, "123456789012", true},
        {4, "1234567890123", false},
        {4, "12a", false},
        {4, "１２３４５６７８９０１２", false}, // full-width digits print nothing
        {3, "a123b", true},
        {3, "a12 3b", false},
        {3, "a1#3b", false}, // not in Codabar's set
        {0, "ABC123", true},
        {0, "abc123", false}, // lower case does not print as Code 39
        {2, "1234", true},
        {5, "1234567", true},
        {6, "01234567890", true},
        {7, "0123456", true},
        {8, "123", false},
        {-1, "123", false},
    };
    // The loop prints the code and the content on failure, because the same content appears under
    // several codes.
    for (const auto &c : cases)
        EXPECT_EQ(MenuHelper::checkIsValidContentData(c.code, QString::fromUtf8(c.content)), c.valid)
            << c.code << " " << c.content;

    // Whatever the rule accepts, the encoder encodes.
    const QStringList samples{"0", "12", "123456", "1234567", "12345678901", "123456789012", "ABC", "Ab9",
                              "A123B", "C0D", "9999999999999", "00000"};
    // Every code from 0 to 7 is paired with every sample, and pairs the rule rejects are skipped.
    // The check is therefore that the rule never accepts content that the drawing and encoding
    // steps refuse.
    for (qint64 code = 0; code <= 7; ++code)
        for (const QString &s : samples) {
            if (!MenuHelper::checkIsValidContentData(code, s))
                continue;
            // shownText returns an optional. It must hold a value before it is dereferenced for
            // encoding.
            const auto shown = BarcodeDrawing::shownText(String::barcodeTextWithString(s, code), code);
            ASSERT_TRUE(shown) << code << " " << s.toStdString();
            EXPECT_TRUE(DzBarcode::barcodeArrayWithString(BarcodeDrawing::encodedText(*shown, code), code))
                << code << " " << s.toStdString();
        }
}

TEST_F(ContextServicesTest, StyleBitsNearestValueAndBoundElement)
{
    // The flags pack into bits, with index 0 as the lowest: {true, false, true} gives 1 + 4 = 5,
    // and {false, true} gives 2.
    EXPECT_EQ(MenuHelper::getfontStyleWithArray({true, false, true}), 5u);
    EXPECT_EQ(MenuHelper::getfontStyleWithArray({false, true}), 2u);
    EXPECT_EQ(MenuHelper::getfontStyleWithArray({}), 0u);
    const struct {
        QList<double> values;
        double key;
        double nearest;
    } cases[] = {
        {{1.5, 2.5, 3.5}, 2.0, 2.0},
        {{1.5, 2.5, 3.5}, 3.2, 2.5},
        {{4.0}, 9.0, 4.0},
        {{}, 7.5, 7.5}, // nothing to search: the key itself
        {{10, 20, 30, 40}, 39, 40},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MenuHelper::binarySearchKey(c.values, c.key), c.nearest) << c.key;

    auto a = add<WdText>(1, 1, 10, 5);
    auto b = add<WdBarcode>(1, 8, 20, 8);
    auto plain = add<WdText>(1, 20, 10, 5);
    a->setContentType(WdContentObject::Data);
    b->setContentType(WdContentObject::Data);
    label->setSelectedChildren({b, a, plain});
    // a is expected even though b comes before it in the selection and is also bound to data.
    EXPECT_EQ(MenuHelper::getBindExcelObjWithLabel(label.get()), a);
    label->setSelectedChildren({plain});
    EXPECT_EQ(MenuHelper::getBindExcelObjWithLabel(label.get()), nullptr);
    // A null label gives null rather than crashing.
    EXPECT_EQ(MenuHelper::getBindExcelObjWithLabel(nullptr), nullptr);
}

// The first case lists the same colour twice when both paper colours are equal and nothing is
// created. Once elements exist, white leads, black ends the list, and element colours appear in
// between in the order the elements were added.
TEST_F(ContextServicesTest, LabelColoursWhiteFirstBlackLast)
{
    MenuHelper &m = MenuHelper::shared();
    label->setPaperBackground(QStringLiteral("#123456"));
    label->setPaperForeground(QStringLiteral("#123456"));
    EXPECT_EQ(m.getAllLabelObjColors(), (QStringList{"#123456", "#123456"})); // nothing created
    label->setPaperBackground(QStringLiteral("#ffffff"));
    label->setPaperForeground(QStringLiteral("#000000"));
    auto text = add<WdText>(1, 1, 10, 5);
    text->setTextColor(QStringLiteral("#000000"));
    text->setBorderColor(QStringLiteral("#000000"));
    // The text's black colours collapse into the single trailing black.
    EXPECT_EQ(m.getAllLabelObjColors(), (QStringList{"#ffffff", "#000000"}));
    auto shape = add<WdRectangle>(1, 10, 10, 5);
    shape->setBorderColor(QStringLiteral("#ff0000"));
    shape->setFillColor(QStringLiteral("#00ff00"));
    auto line = add<WdLine>(1, 20, 10, 1);
    line->setBorderColor(QStringLiteral("#0000ff"));
    add<WdBarcode>(12, 1, 20, 8); // codes add nothing
    // Order follows addition: the rectangle's border, then its fill, then the line's border.
    EXPECT_EQ(m.getAllLabelObjColors(), (QStringList{"#ffffff", "#ff0000", "#00ff00", "#0000ff", "#000000"}));
}

// For each listed language, the short-date rows must have unique titles that use only ASCII digits
// and carry a non-empty pattern. An unknown language gives no rows at all.
TEST_F(ContextServicesTest, DateListsFollowTheInterfaceLanguage)
{
    MenuHelper &m = MenuHelper::shared();
    const QDateTime day(QDate(2026, 12, 15), QTime(9, 30));
    for (const char *language : {"de", "en", "ru"}) {
        m.setAppLanguage(QString::fromLatin1(language));
        // Clears the formatter kept from the previous language, so the no-format case starts
        // clean.
        m.setDateFormatter(std::nullopt);
        const auto rows = m.getSortDateArrayByDateFormat(std::nullopt, day);
        ASSERT_FALSE(rows.isEmpty()) << language;
        QSet<QString> samples;
        for (const auto &r : rows) {
            EXPECT_FALSE(samples.contains(r->titleStr())) << language << " " << r->titleStr().toStdString();
            // Only the digits 0-9 (a Bengali row once showed as empty boxes).
            for (QChar c : r->titleStr())
                EXPECT_TRUE(!c.isDigit() || (c >= u'0' && c <= u'9')) << language << " " << r->titleStr().toStdString();
            samples.insert(r->titleStr());
            ASSERT_TRUE(r->dateFormatter());
            EXPECT_FALSE(r->dateFormatter()->pattern.isEmpty());
        }
        // No format: the first row, and its formatter kept.
        EXPECT_TRUE(rows.first()->isSelected());
        ASSERT_TRUE(m.dateFormatter());
        EXPECT_EQ(m.dateFormatter()->pattern, rows.first()->dateFormatter()->pattern);
        // A stored pattern selects its row; one that matches none selects nothing.
        const QString pattern = rows.last()->dateFormatter()->pattern;
        const auto again = m.getSortDateArrayByDateFormat(pattern, day);
        EXPECT_TRUE(again.last()->isSelected());
        // Quoted text is a literal in a date pattern, so it matches no row. The kept formatter
        // stays the one chosen by the previous call.
        const auto none = m.getSortDateArrayByDateFormat(QStringLiteral("'no such pattern'"), day);
        EXPECT_TRUE(std::none_of(none.begin(), none.end(), [](const auto &r) { return r->isSelected(); }));
        EXPECT_EQ(m.dateFormatter()->pattern, pattern);

        const auto longDate = m.getLongDateArrayByDateFormat(std::nullopt, day);
        ASSERT_EQ(longDate.size(), 1);
        EXPECT_TRUE(longDate.first()->titleStr().contains(QStringLiteral("2026")));
        // The short time list has one row that is not selected. The long time list has one
        // selected row whose formatter is kept.
        const auto shortTime = m.getSortTimeArrayByDateFormat(std::nullopt);
        ASSERT_EQ(shortTime.size(), 1);
        EXPECT_TRUE(shortTime.first()->isShortTime());
        EXPECT_FALSE(shortTime.first()->isSelected());
        const auto longTime = m.getLongTimeArrayByDateFormat(std::nullopt);
        ASSERT_EQ(longTime.size(), 1);
        EXPECT_TRUE(longTime.first()->isSelected());
        ASSERT_TRUE(m.timeFormatter());
        EXPECT_TRUE(m.timeFormatter()->pattern.contains(u's')); // medium style shows seconds
    }
    m.setAppLanguage(QStringLiteral("xx"));
    EXPECT_TRUE(m.getSortDateArrayByDateFormat(std::nullopt, day).isEmpty());
}

// The main window is hidden and made fully transparent while a capture runs, and restored when the
// starter's finished callback runs. Only one capture can run at a time.
TEST_F(ContextServicesTest, CaptureHidesTheMainWindowUntilItEnds)
{
    MenuHelper &m = MenuHelper::shared();
    QWidget window;
    window.setObjectName(QStringLiteral("mainWindow"));
    window.show();
    m.setMainWindow(&window);
    std::function<void()> finish;
    // The starter stores the finished callback instead of calling it, so the test decides when the
    // capture ends.
    m.setCaptureStarter([&](std::function<void()> finished) { finish = std::move(finished); });
    EXPECT_TRUE(MenuHelper::ScreeningRecordPermissionCheck()); // X11 and offscreen
    m.hideThisWindowToCaputure();
    EXPECT_TRUE(window.isHidden());
    EXPECT_EQ(window.windowOpacity(), 0.0);
    EXPECT_TRUE(m.isCapturing());
    m.hideThisWindowToCaputure(); // one capture at a time
    ASSERT_TRUE(finish);
    finish();
    EXPECT_FALSE(window.isHidden());
    EXPECT_EQ(window.windowOpacity(), 1.0);
    EXPECT_FALSE(m.isCapturing());
    // Capturing with the window in view leaves it in view and opaque.
    finish = {};
    m.captureScreen(false);
    EXPECT_FALSE(window.isHidden());
    EXPECT_EQ(window.windowOpacity(), 1.0);
    ASSERT_TRUE(finish);
    m.captureScreen(true); // still one at a time
    EXPECT_FALSE(window.isHidden());
    finish();
    EXPECT_FALSE(m.isCapturing());
    EXPECT_EQ(window.windowOpacity(), 1.0);
    // Without a capture service the window comes straight back.
    m.setCaptureStarter({});
    m.hideThisWindowToCaputure();
    EXPECT_FALSE(window.isHidden());
    // The window is a local object, so the helper's pointer to it is cleared before the window is
    // destroyed.
    m.setMainWindow(nullptr);
}
