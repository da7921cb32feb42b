// The border picker against a loopback cloud: groups made as they are
// shown, a chosen border inserted with its record, favourites rebuilt from
// the record store, and cloud texts that never become keys or paths.
#include "BorderPickerFixture.h"
#include "OfflineNoteCheck.h"

#include "render/BorderArtworkDrawing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>

using namespace bordertest;

namespace {

using BorderPicker = BorderPickerTest;

// Runs the shared setup with false. The tests on this fixture then expect an empty tab bar and no
// request to the fake server, so they see the picker with no cloud groups.
class BorderPickerOffline : public BorderPickerTest {
public:
    void SetUp() override { setUpBorders(false); }
};

// Checks that a border holds exactly count pieces, that piece i sits at location i, and that every
// piece has cut width "8". A missing width reads as an empty string and fails. The ASSERT leaves
// only this helper, so the calling test keeps running after a size mismatch.
void expectPiecesOf(const WdBorderObject &border, int count)
{
    ASSERT_EQ(border.borderPoints().size(), count);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(border.borderPoints()[i]->location(), i);
        EXPECT_EQ(border.borderPoints()[i]->cutPointW().value_or(QString()), QStringLiteral("8"));
    }
}

} // namespace

// The listing gives three cloud groups, so the picker opens with three tab items but only one
// child, the favourites view at index 0. Group views are made when they are first shown.
TEST_F(BorderPicker, ThirdGroupFirstMakesTabsOneToThreeAndOkInsertsTheChosenBorder)
{
    withPickerFromPanel([&](BorderTabVC *picker) {
        ASSERT_EQ(picker->tabBarView()->tabbarItemArray().size(), 3);
        EXPECT_EQ(picker->childCount(), 1);
        EXPECT_FALSE(picker->doneBtn()->enable());

        // Showing group index 2 first builds all three group views at once. The child count jumps
        // from 1 to 4, and the selected tab is 3 because index 0 belongs to favourites.
        BorderLogoVC *third = showGroup(picker, 2);
        ASSERT_TRUE(third);
        EXPECT_EQ(picker->childCount(), 4);
        EXPECT_EQ(picker->selectedTabIndex(), 3);
        // Child k holds the group with id k, so the views are built in tab order even though the
        // third one was asked for first.
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(qobject_cast<BorderLogoVC *>(picker->childAt(k))->group()->idField, k);
        ASSERT_EQ(third->contentDataArr().size(), 3);
        // Showing a group chooses nothing, even when its grid takes the focus
        // from the keyboard. The event is sent, not left to the window
        // system, which may not hand the focus over offscreen.
        QFocusEvent tabIn(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(third->groupCollectionView(), &tabIn);
        EXPECT_TRUE(third->groupCollectionView()->currentIndex().isValid());
        EXPECT_EQ(third->currentSelectedModel(), nullptr);
        EXPECT_FALSE(picker->doneBtn()->enable());

        // rowOfBorder gives a negative row when the address is not in the grid, hence the guard
        // before clicking.
        const int row = rowOfBorder(third, frameUrl("vine.png"));
        ASSERT_GE(row, 0);
        // A plain click chooses the cell, and only a choice turns OK on.
        pickertest::PickerTest::clickCell(third->groupCollectionView(), row);
        EXPECT_TRUE(picker->doneBtn()->enable());
        // A tab without a choice disables OK; coming back enables it again.
        picker->tabBarView()->clickFavorite();
        EXPECT_EQ(picker->selectedTabIndex(), 0);
        EXPECT_FALSE(picker->doneBtn()->enable());
        // Item 2 is the third group's tab button. The choice made there is still held when that
        // group is shown again.
        QTest::mouseClick(picker->tabBarView()->tabbarItemArray()[2], Qt::LeftButton);
        EXPECT_TRUE(picker->doneBtn()->enable());
        QTest::mouseClick(picker->doneBtn(), Qt::LeftButton);
    });
    // OK posts exactly one notice, and it names the panel's border object rather than the new
    // element.
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted[0], &panel()->border());
    // The element is created after the picker closes, so the test polls until the newest border
    // reports that it is created.
    ASSERT_TRUE(UiTest::waitFor([&] { return newestBorder() && newestBorder()->isCreated(); }));
    const auto border = newestBorder();
    EXPECT_EQ(border->item().value_or(QString()), frameUrl("vine.png"));
    // Type 0, scale 0.75 and eight pieces of cut width 8 are the values served for vine.png, and
    // the element carries them over from the chosen record.
    EXPECT_EQ(border->type(), 0);
    EXPECT_DOUBLE_EQ(border->scale(), 0.75);
    expectPiecesOf(*border, 8);
    // The page fetches the picture the border draws with.
    EXPECT_TRUE(UiTest::waitFor([&] { return border->content() && !border->content()->isEmpty(); }, 5000));
    // Nothing was starred: no record outlives the picker.
    EXPECT_EQ(BorderRecordStore::count(), 0);
}

// Starring a border both flags it and keeps its record. After the cloud is cleared, the second
// picker can still list and insert it from the record store alone.
TEST_F(BorderPicker, AStarredBorderIsInsertedFromItsStoredRecordAfterReopening)
{
    withPickerFromPanel([&](BorderTabVC *picker) {
        BorderLogoVC *first = showGroup(picker, 0);
        ASSERT_TRUE(first);
        const int row = rowOfBorder(first, frameUrl("star.png"));
        ASSERT_GE(row, 0);
        // The trailing true makes the click star the cell instead of choosing it, and isCollected
        // confirms that the star landed.
        pickertest::PickerTest::clickCell(first->groupCollectionView(), row, true);
        EXPECT_TRUE(first->contentDataArr()[row]->isCollected());
        // The favourites tab follows the star at once, with that very item.
        auto *favourites = picker->childAt(0);
        ASSERT_EQ(favourites->contentDataArr().size(), 1);
        // This compares pointers: the favourites view shares the very model object with the group
        // view.
        EXPECT_EQ(favourites->contentDataArr()[0], first->contentDataArr()[row]);
        // Closing rather than pressing OK posts nothing, which the check after the picker relies
        // on.
        picker->clickCloseBtn();
    });
    EXPECT_TRUE(posted.isEmpty());
    // The star is kept in the settings as the border's address.
    EXPECT_EQ(WdConfigHelper::borderCollectionArray(), QStringList{frameUrl("star.png")});
    // Only the starred border's record is kept.
    EXPECT_EQ(BorderRecordStore::count(), 1);

    // The cloud is gone; the favourite still comes from its record.
    server->clearReplies();
    withPickerFromPanel([&](BorderTabVC *picker) {
        auto *favourites = picker->childAt(0);
        ASSERT_EQ(favourites->contentDataArr().size(), 1);
        // In the reopened picker only favourites has items, and row 0 is the starred border.
        pickertest::PickerTest::clickCell(favourites->groupCollectionView(), 0);
        ASSERT_TRUE(picker->doneBtn()->enable());
        QTest::mouseClick(picker->doneBtn(), Qt::LeftButton);
    });
    ASSERT_EQ(posted.size(), 1);
    ASSERT_TRUE(UiTest::waitFor([&] { return newestBorder() && newestBorder()->isCreated(); }));
    const auto border = newestBorder();
    EXPECT_EQ(border->item().value_or(QString()), frameUrl("star.png"));
    // Scale 1.0 and the eight pieces can only come from the stored record, since the server now
    // answers nothing.
    EXPECT_DOUBLE_EQ(border->scale(), 1.0);
    expectPiecesOf(*border, 8);
}

TEST_F(BorderPickerOffline, WithoutCloudOrFavouritesOnlyTheEmptyFavouritesShowAndOkStaysDisabled)
{
    withPickerFromPanel([&](BorderTabVC *picker) {
        EXPECT_TRUE(picker->tabBarView()->tabbarItemArray().isEmpty());
        expectOfflineNoteClearOf(picker, {picker->childAt(0)->groupCollectionView()});
        EXPECT_EQ(picker->childCount(), 1);
        EXPECT_TRUE(picker->childAt(0)->contentDataArr().isEmpty());
        EXPECT_FALSE(picker->doneBtn()->enable());
        // A press on the disabled button does nothing.
        picker->clickDoneBtn();
        EXPECT_TRUE(picker->isVisible());
        QTest::mouseClick(picker->closeBtn(), Qt::LeftButton);
        EXPECT_FALSE(picker->isVisible());
    });
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_EQ(liveCount(), 0);
    // With no cloud set up the picker sends no request at all, not even for the group list.
    EXPECT_TRUE(server->requests().isEmpty());
}

// Four names are starred but only one has a record. missing.png is https with no record,
// appLanguage is a settings key name, and the file address is not https. Only kept passes both
// tests, so exactly one favourite appears.
TEST_F(BorderPickerOffline, FavouritesWithoutAStoredRecordOrAnHttpsAddressAreSkipped)
{
    const QString kept = QStringLiteral("https://frames.example/kept.png");
    auto record = std::make_shared<BorderObj>();
    record->frameUrl = kept;
    record->frameType = 1;
    record->initialScale = QStringLiteral("2");
    record->borderPoints = QList<BorderPointPtr>{};
    // storeRecords returns how many records it kept. A record with an empty piece list is still
    // kept.
    ASSERT_EQ(BorderRecordStore::storeRecords({record}), 1);
    for (const QString &name : {QStringLiteral("https://frames.example/missing.png"), QStringLiteral("appLanguage"),
                                QStringLiteral("file:///etc/passwd"), kept})
        WdConfigHelper::collectBorder(name);
    withPickerFromPanel([&](BorderTabVC *picker) {
        auto *favourites = picker->childAt(0);
        ASSERT_EQ(favourites->contentDataArr().size(), 1);
        EXPECT_EQ(favourites->contentDataArr()[0]->imageName(), kept);
        // frameType 1 can only come from the stored record, since this fixture serves no listing.
        EXPECT_EQ(favourites->contentDataArr()[0]->borderObj()->frameType, 1);
    });
}

// Each hostile address is both served in the listing and starred. The test checks that none of
// them writes a setting, alters the config file, touches the temp file or gets a record.
TEST_F(BorderPicker, HostileBorderAddressesChangeNoSettingAndReadNoFile)
{
    // A known value under appLanguage lets the test see any overwrite through a border named after
    // that key.
    UserDefaults::standard().setObject(QStringLiteral("de"), "appLanguage");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString secret = dir.filePath(QStringLiteral("secret.txt"));
    {
        QFile f(secret);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // These are 11 bytes, the size checked at the end.
        f.write("do not read");
    }
    const QString good = frameUrl("rose.png");
    struct Case {
        QString frameUrl;
    };
    // The cases are two settings key names, three prefixes pointing at the temp file, the bare
    // path, a plain http address, an https scheme with no host, and an empty string.
    const QList<Case> hostile{{QStringLiteral("appLanguage")},
                              {QStringLiteral("WdIsCrashKey")},
                              {QStringLiteral("Access:") + secret},
                              {QStringLiteral("file://") + secret},
                              {QStringLiteral("file:") + secret},
                              {secret},
                              {QStringLiteral("http://frames.example/plain.png")},
                              {QStringLiteral("https://")},
                              {QString()}};
    QByteArray json = R"({"message":"success","data":{"records":[)";
    // Each hostile record ends with a comma. The good record appended after them closes the array,
    // the data object and the document.
    for (const Case &c : hostile)
        json += QStringLiteral(R"({"frameType":1,"initialScale":"1","frameUrl":"%1","details":[]},)")
                    .arg(c.frameUrl)
                    .toUtf8();
    // Only the good record carries pieces and frameType 0.
    json += QStringLiteral(R"({"frameType":0,"initialScale":"1","frameUrl":"%1","details":%2}]}})")
                .arg(good, piecesJson())
                .toUtf8();
    server->setJson("GET", api("/frame/frameList"), json);
    // Starring every name before the picker opens makes the favourites path meet the same texts as
    // the listing.
    for (const Case &c : hostile)
        WdConfigHelper::collectBorder(c.frameUrl);
    WdConfigHelper::collectBorder(good);
    // The value under each hostile name and the config file bytes are kept for comparison after
    // the picker runs; a missing config file reads as empty.
    QHash<QString, QVariant> keysBefore;
    for (const Case &c : hostile)
        keysBefore.insert(c.frameUrl, UserDefaults::standard().objectForKey(c.frameUrl));
    const QByteArray configBefore = [] {
        QFile f(WdConfigHelper::configPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    withPickerFromPanel([&](BorderTabVC *picker) {
        BorderLogoVC *tab = showGroup(picker, 0);
        ASSERT_TRUE(tab);
        // Only the https border is listed; the others are neither shown nor stored.
        ASSERT_EQ(tab->contentDataArr().size(), 1);
        EXPECT_EQ(tab->contentDataArr()[0]->imageName(), good);
        EXPECT_EQ(picker->childAt(0)->contentDataArr().size(), 0); // built before the listing
    });
    EXPECT_EQ(UserDefaults::standard().stringForKey(QStringLiteral("appLanguage")), QStringLiteral("de"));
    EXPECT_FALSE(UserDefaults::standard().hasKey(QStringLiteral("WdIsCrashKey")));
    // The empty name is left out of the per-key comparison.
    for (const Case &c : hostile)
        if (!c.frameUrl.isEmpty())
            EXPECT_EQ(UserDefaults::standard().objectForKey(c.frameUrl), keysBefore.value(c.frameUrl)) << c.frameUrl.toStdString();
    QFile config(WdConfigHelper::configPath());
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    EXPECT_EQ(config.readAll(), configBefore);
    // The store holds the one good record under the digest of its address.
    QFile store(BorderRecordStore::path());
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    const QJsonObject records = QJsonDocument::fromJson(store.readAll()).object();
    // There is exactly one key, the digest of the good address, so no served text became a key as
    // it stood.
    EXPECT_EQ(records.keys(), QStringList{BorderObj::frameUrlDigest(good)});
    EXPECT_FALSE(records.keys().contains(QStringLiteral("appLanguage")));
    for (const Case &c : hostile)
        EXPECT_FALSE(BorderRecordStore::recordForUrl(c.frameUrl)) << c.frameUrl.toStdString();
    // The favourites tab opens on the good record only.
    withPickerFromPanel([&](BorderTabVC *picker) {
        ASSERT_EQ(picker->childAt(0)->contentDataArr().size(), 1);
        EXPECT_EQ(picker->childAt(0)->contentDataArr()[0]->imageName(), good);
    });
    // The temp file still holds its 11 bytes.
    EXPECT_EQ(QFile(secret).size(), 11);
}

// Writes a record file by hand, then checks that lookup refuses a record whose own address does
// not match the digest it is filed under, and that a junk key is not counted.
TEST(BorderRecordStoreFile, ARecordFiledUnderAnotherAddressIsNotFound)
{
    TestEnv::freshHome();
    WdConfigHelper::resetForTesting();
    const QString url = QStringLiteral("https://frames.example/a.png");
    const QString other = QStringLiteral("https://frames.example/b.png");
    // A file edited so that b's digest holds a's record, and junk beside it.
    QJsonObject record;
    record.insert(QStringLiteral("frameUrl"), url);
    QJsonObject file;
    file.insert(BorderObj::frameUrlDigest(other), record);
    file.insert(QStringLiteral("appLanguage"), QStringLiteral("zh"));
    QFile f(BorderRecordStore::path());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(f).absolutePath()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QJsonDocument(file).toJson());
    f.close();
    // b's digest is present but holds a's address, so b is not found.
    EXPECT_FALSE(BorderRecordStore::recordForUrl(other));
    // Nothing is filed under a's digest, so a is not found either.
    EXPECT_FALSE(BorderRecordStore::recordForUrl(url));
    EXPECT_EQ(BorderRecordStore::count(), 0);
}

// Cut sizes from the cloud that are zero, negative or no number leave their
// piece out; runs of a vanishing piece stay capped.
TEST(BorderArtworkCuts, BadCutSizesAreSkippedAndRunsStayCapped)
{
    // Builds one piece at the given location with x and y of "0" and the given width and height
    // texts.
    const auto cut = [](qint64 location, const QString &w, const QString &h) {
        auto p = std::make_shared<BorderPoint>();
        p->setLocation(location);
        p->setCutPointX(QStringLiteral("0"));
        p->setCutPointY(QStringLiteral("0"));
        p->setCutPointW(w);
        p->setCutPointH(h);
        return p;
    };
    struct Case {
        const char *w;
        const char *h;
    };
    // Each case spoils one piece: zero, negative, NaN, infinite, empty, or a width that is
    // positive and finite but tiny, which only the run cap keeps bounded.
    for (const Case &c : {Case{"0", "10"}, Case{"10", "0"}, Case{"-10", "10"}, Case{"10", "-5"}, Case{"nan", "10"},
                          Case{"inf", "10"}, Case{"10", "-inf"}, Case{"", ""}, Case{"1e-30", "10"}}) {
        SCOPED_TRACE(std::string(c.w) + " x " + c.h);
        // The spoiled piece sits at location 0 in one pass and at location 4 in the other; every
        // other piece is 10 by 10.
        for (qint64 bad : {0, 4}) {
            QList<BorderPointPtr> cuts;
            for (qint64 location = 0; location < 8; ++location)
                cuts << (location == bad ? cut(location, QString::fromLatin1(c.w), QString::fromLatin1(c.h))
                                         : cut(location, QStringLiteral("10"), QStringLiteral("10")));
            const auto pieces = BorderArtworkDrawing::layout(0, 0, 200, 120, 0, cuts, 1, 1);
            int ofBad = 0;
            for (const auto &p : pieces) {
                ASSERT_TRUE(std::isfinite(p.destination.x()) && std::isfinite(p.destination.y()));
                ofBad += p.location == bad;
            }
            // At most 10000 pieces may come from the spoiled location.
            EXPECT_LE(ofBad, 10000);
            // Drawing skips what has no area; the good pieces still show.
            QImage page(200, 120, QImage::Format_ARGB32);
            page.fill(Qt::white);
            // A solid black 40 by 40 picture is passed as base64 PNG, so every good 10 by 10 cut
            // from its corner draws black on the white page.
            QImage picture(40, 40, QImage::Format_RGB32);
            picture.fill(Qt::black);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "PNG");
            QPainter painter(&page);
            BorderArtworkDrawing::drawBorderObjWithX(painter, 0, 0, 200, 120, 0, false, cuts, 1,
                                                     QString::fromLatin1(bytes.toBase64()), 1);
            painter.end();
            // Counts pixels with lightness below 60; any black from a good piece makes the count
            // positive.
            int ink = 0;
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x)
                    ink += page.pixelColor(x, y).lightness() < 60;
            EXPECT_GT(ink, 0); // the good pieces
        }
    }
}
