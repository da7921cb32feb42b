// The image panel, driven through the right bar of a real page: the source
// row, the recently used and favourite pictures, and the picture layout row.
#include "context/MenuHelper.h"
#include "context/WdConfigHelper.h"
#include "document/WdPDF.h"
#include "document/WdRect.h"
#include "document/settings/SLText.h"
#include "document_window/HomePageVC.h"
#include "document_window/RightSideBarVC.h"
#include "elements/WdImage.h"
#include "label/WdLabel.h"
#include "materials/widgets/CollectCell.h"
#include "materials/widgets/LogoCollectionItem.h"
#include "materials/widgets/LogoGridView.h"
#include "materials/widgets/RecentlyUsedCell.h"
#include "panels/ImageBrowseCell.h"
#include "panels/SLImagePropertyVC.h"
#include "panels/text/RightSideLayoutCell.h"
#include "panels/widgets/SLDownMenuView.h"
#include "panels/widgets/SLSegmentView.h"
#include "panels/widgets/WdMoreMenuView.h"
#include "panels/widgets/SelectFontSizeCell.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "platform/UserDefaults.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/COLUIHelper.h"
#include "ui/SLSavePanel.h"
#include "ui/UsageTag.h"
#include "ui/WdSwitch.h"
#include "util/DzLanguage.h"
#include "util/SizeModel.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString tr(const char *key)
{
    // Expected texts come from the same lookup as the interface, so they follow whichever language
    // is set.
    return DzLanguage::stringForKey(QString::fromUtf8(key));
}

// Each test gets a fresh home, a Chinese interface and a page with a 50×30 label holding two
// pictures, a text and a PDF page, with the undo history emptied.
class ImagePanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = TestEnv::freshHome();
        DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
        UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
        page = std::make_unique<HomePageVC>();
        page->resize(1100, 900);
        page->createLabelWithName("Custom Label", "", 50, 30, 0, 0, false);
        page->show();
        page->activate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get(), TestEnv::kPatienceMs));
        // Each picture is a file saved in the home folder and remembered under its name.
        imageA = label()->createChild(ClassType::Image, QVariant(picture("a.png", Qt::red)));
        imageB = label()->createChild(ClassType::Image, QVariant(picture("b.png", Qt::blue)));
        SLText textSettings;
        text = label()->createChild(ClassType::Text, &textSettings);
        auto made = std::make_shared<WdPDF>();
        made->setRect(WdRect::rectWithX(1, 1, 10, 10));
        label()->addChild(made, true);
        // Marked created after it is added, since imageCount and similar checks count only created
        // children.
        made->setIsCreated(true);
        pdf = made;
        // Closing the event and then clearing the actions keeps the fixture's own additions out of
        // every test's undo counts.
        history().endEvent();
        history().removeAllActions();
    }
    void TearDown() override { page.reset(); }

    // A picture file the page remembers under its name, as after Browse.
    QString picture(const QString &name, QColor colour)
    {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(colour);
        // The file lives in the fresh home folder, and its path is stored under the bare name.
        const QString path = home + "/" + name;
        EXPECT_TRUE(image.save(path));
        UserDefaults::standard().setObject(path, name);
        return name;
    }

    WdLabel *label() const { return page->editLabel(); }
    UndoManager &history() const { return *label()->undoManagerMain(); }
    RightSideBarVC *bar() const { return page->rightBarVC(); }
    SLImagePropertyVC *panel() const
    {
        return qobject_cast<SLImagePropertyVC *>(bar()->panel(RightSideBarVC::Image)->view());
    }
    ImageBrowseCell &source() const { return *panel()->imageBrowseCell(); }
    RightSideLayoutCell &layout() const { return *panel()->layoutCell(); }
    // Selects exactly the given elements, shows the image tab for them and opens the bar to 234 if
    // it is closed. The history and mark are reset, so endAction counts from this point.
    void select(const QList<std::shared_ptr<WdRectObject>> &elements)
    {
        label()->deselectAllChildren();
        for (const auto &e : elements)
            label()->selectChild(e);
        history().endEvent();
        history().removeAllActions();
        mark = 0;
        bar()->selectIndex(RightSideBarVC::Image);
        bar()->showArrayProperty(label());
        if (!page->rightBarIsOpen()) {
            page->expandRightBarView(true);
            UiTest::waitFor([&] { return page->rightBarWidth() == 234; });
        }
    }
    // Closes the current event and returns the undo steps added since the last call. For example,
    // mark 3 and 4 steps returns 1, and the mark becomes 4.
    int endAction()
    {
        history().endEvent();
        const int steps = history().undoStepCount() - mark;
        mark = history().undoStepCount();
        return steps;
    }
    static WdImage *asImage(const std::shared_ptr<WdRectObject> &e) { return qobject_cast<WdImage *>(e.get()); }
    int imageCount() const
    {
        // Only created picture children count, so the PDF page and the text are left out.
        int n = 0;
        for (const auto &e : label()->children_())
            n += e->isCreated() && qobject_cast<WdImage *>(e.get());
        return n;
    }
    // The centre of a picture cell, or of its star, in the grid's viewport.
    static QPoint cellPoint(LogoGridView *grid, int row, bool star = false)
    {
        const QRect cell = grid->cellRect(row);
        // (25, 25) lies inside the cell's picture. The star point is the star button's centre,
        // taken relative to the cell.
        return star ? cell.topLeft() + LogoCollectionItem::starButtonRect().center() : cell.topLeft() + QPoint(25, 25);
    }

    QString home;
    std::unique_ptr<HomePageVC> page;
    std::shared_ptr<WdRectObject> imageA, imageB, text, pdf;
    int mark = 0;
};

TEST_F(ImagePanel, SixRowsWithoutAddAndTheirStartingHeights)
{
    select({imageA});
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(bar()->contentView()->currentWidget(), panel());
    EXPECT_EQ(panel()->titleLabel()->text(), tr("图像"));
    EXPECT_EQ(panel()->addButton(), nullptr);
    ASSERT_EQ(panel()->rowCount(), 6);
    // Row 0 is the source row, rows 1 to 3 are folded rows at 25.5, and rows 4 and 5 are 44.
    const double heights[] = {156, 25.5, 25.5, 25.5, 44, 44};
    for (int row = 0; row < 6; ++row)
        EXPECT_DOUBLE_EQ(panel()->rowHeight(row), heights[row]) << row;
    // Row 4 has a height but no cell.
    EXPECT_EQ(panel()->rowCell(4), nullptr);
    EXPECT_TRUE(layout().isImageProperty());
    // The layout row opens to its picture height and folds again.
    QTest::mouseClick(layout().expandButton(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(panel()->contentFourHeight(), 219);
    QTest::mouseClick(layout().expandButton(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(panel()->contentFourHeight(), 25.5);
}

TEST_F(ImagePanel, FavouritesRowHeightFollowsTheFavouritesThatCanShow)
{
    // Favourites show three to a row, 84 per row. 1 to 3 give 108, 4 to 6 give 192 (108 + 84), 7
    // to 9 give 276, and 10 gives 360. Zero stays folded.
    const std::pair<int, double> table[] = {{0, 25.5}, {1, 108}, {3, 108}, {4, 192}, {6, 192}, {7, 276}, {10, 360}};
    for (const auto &[count, height] : table)
        EXPECT_DOUBLE_EQ(SLImagePropertyVC::collectHeight(count), height) << count;

    select({imageA});
    CollectCell *row = panel()->collectCell();
    // Built-in pictures: no file needed. Starring, as the picture cells do.
    const auto star = [&](const QString &name, bool on) {
        auto model = std::make_shared<LogoModel>();
        model->setImageName(name);
        model->setIsCollected(on);
        if (on)
            WdConfigHelper::collectLogo(name);
        else
            WdConfigHelper::unCollectLogo(name);
        NotificationCenter::shared().post("SLLogoCollectNotic", nullptr,
                                          {{"imageName", name}, {"model", QVariant::fromValue(model)}});
    };
    for (int n = 1; n <= 7; ++n) {
        star(QString("clip%1").arg(n), true);
        EXPECT_DOUBLE_EQ(panel()->contentTwoHeight(), SLImagePropertyVC::collectHeight(n)) << n;
        EXPECT_EQ(row->contentDataArr().size(), n);
    }
    // A name already starred is not stored twice.
    star("clip1", true);
    // Starring a name again leaves seven stored names.
    EXPECT_EQ(WdConfigHelper::logoCollectionArray().size(), 7);
    EXPECT_DOUBLE_EQ(panel()->contentTwoHeight(), 276);
    // Folded, the cells carry nothing; starring opens the row to its full height.
    QTest::mouseClick(row->expandButton(), Qt::LeftButton);
    EXPECT_FALSE(row->isExpand());
    EXPECT_DOUBLE_EQ(panel()->contentTwoHeight(), 25.5);
    // A folded grid holds no rows.
    EXPECT_EQ(row->groupCollectionView()->gridModel()->rowCount(), 0);
    star("clip8", true);
    EXPECT_TRUE(row->isExpand());
    EXPECT_DOUBLE_EQ(panel()->contentTwoHeight(), 276);
    // All eight favourites fill the grid again after the row reopens.
    EXPECT_EQ(row->groupCollectionView()->gridModel()->rowCount(), 8);
    // Names that would reach outside the label's folder are never shown or counted.
    WdConfigHelper::collectLogo("../escape.png");
    WdConfigHelper::collectLogo("sub/inner.png");
    star("clip9", true);
    EXPECT_EQ(row->contentDataArr().size(), 9);
    // Nine shown favourites share the 7-to-9 height of 276.
    EXPECT_DOUBLE_EQ(panel()->contentTwoHeight(), 276);
    for (int n = 1; n <= 9; ++n)
        star(QString("clip%1").arg(n), false);
    WdConfigHelper::unCollectLogo("../escape.png");
    WdConfigHelper::unCollectLogo("sub/inner.png");
    // Unstarring clip1 a second time still leaves the list empty and the row folded.
    star("clip1", false);
    EXPECT_TRUE(row->contentDataArr().isEmpty());
    EXPECT_DOUBLE_EQ(panel()->contentTwoHeight(), 25.5);
}

TEST_F(ImagePanel, EachEditReachesTheSelectedPicturesAsOneUndoStep)
{
    // Two pictures and a text are selected. Every edit below must change only the pictures.
    select({imageA, imageB, text});
    // Effect: greyscale and back.
    SLDownMenuView *effect = source().imageEffectMenuView();
    // Each pair is a list row and the effect value that row should set.
    const std::pair<int, qint64> effects[] = {{1, 1}, {0, 0}};
    for (const auto &[row, value] : effects) {
        effect->downbtn();
        effect->chooseRow(row);
        EXPECT_EQ(asImage(imageA)->imageEffect(), value) << row;
        EXPECT_EQ(asImage(imageB)->imageEffect(), value) << row;
        // Both pictures change, but that is recorded as one undo step.
        EXPECT_EQ(endAction(), 1) << row;
    }
    // Border width "10 磅" is 10 × 25.4 / 72 millimetres, 25.4 in single precision.
    bool found = false;
    // The entry is found by its shown title and passed to the menu's own callback, as a row choice
    // would do.
    for (const auto &entry : layout().lineHeightArr())
        if (entry->titleStr() == "10 " + tr("磅")) {
            found = true;
            layout().borderHeightMenuView()->selectedCallBack()(entry);
        }
    ASSERT_TRUE(found);
    EXPECT_DOUBLE_EQ(asImage(imageA)->borderHeight(), 3.527777724795871);
    EXPECT_DOUBLE_EQ(asImage(imageB)->borderHeight(), 3.527777724795871);
    EXPECT_EQ(endAction(), 1);
    // Border on, invert on.
    QTest::mouseClick(layout().mySwitch(), Qt::LeftButton);
    EXPECT_TRUE(asImage(imageA)->borderDisplay());
    EXPECT_EQ(endAction(), 1);
    QTest::mouseClick(layout().antiColorSwitch(), Qt::LeftButton);
    EXPECT_TRUE(asImage(imageA)->antiColor());
    EXPECT_TRUE(asImage(imageB)->antiColor());
    EXPECT_EQ(endAction(), 1);
    // Rotation: pictures turn their content, PDF pages their orientation.
    select({imageA, pdf});
    // The fourth rotation segment gives 270.
    QTest::mouseClick(layout().textStyleSegment()->segments()[3], Qt::LeftButton);
    EXPECT_FLOAT_EQ(asImage(imageA)->endRotate(), 270);
    EXPECT_FLOAT_EQ(pdf->orientation(), 270);
    // imageB is not in this selection, so it keeps its rotation.
    EXPECT_FLOAT_EQ(asImage(imageB)->endRotate(), 0);
    EXPECT_EQ(endAction(), 1);
    // One undo brings the rotation back.
    history().undo();
    EXPECT_FLOAT_EQ(asImage(imageA)->endRotate(), 0);
    EXPECT_FLOAT_EQ(pdf->orientation(), 0);
    // The text was never touched.
    EXPECT_DOUBLE_EQ(text->property("borderHeight").toDouble(), SLText().borderHeight());
}

TEST_F(ImagePanel, WithoutAPictureSelectedNothingChanges)
{
    // Only a PDF page: the effect list keeps its title and the effect changes nothing.
    asImage(imageA)->setImageEffect(1);
    select({imageA});
    EXPECT_EQ(source().imageEffectMenuView()->titleText(), tr("灰度"));
    select({pdf});
    EXPECT_EQ(source().imageEffectMenuView()->titleText(), tr("灰度"));
    source().imageEffectMenuView()->downbtn();
    // imageA is no longer selected, so choosing row 0 must not reach it.
    source().imageEffectMenuView()->chooseRow(0);
    EXPECT_EQ(asImage(imageA)->imageEffect(), 1);
    EXPECT_EQ(endAction(), 0);
    // Only a text: no edit of any kind is recorded.
    select({text});
    source().imageEffectMenuView()->downbtn();
    source().imageEffectMenuView()->chooseRow(1);
    QTest::mouseClick(layout().antiColorSwitch(), Qt::LeftButton);
    // A rotation click with only a text selected leaves its orientation at 0.
    QTest::mouseClick(layout().textStyleSegment()->segments()[1], Qt::LeftButton);
    EXPECT_EQ(endAction(), 0);
    EXPECT_FLOAT_EQ(text->orientation(), 0);
    // A plain picture shows "正常" again.
    asImage(imageB)->setImageEffect(0);
    select({imageB});
    EXPECT_EQ(source().imageEffectMenuView()->titleText(), tr("正常"));
}

TEST_F(ImagePanel, CaptureOptionRetitlesTheButtonAndTheNextCapturePassesIt)
{
    for (const char *language : {"zh-Hans", "en", "de"}) {
        DzLanguage::setLanguage(QString::fromUtf8(language));
        // A fresh page, so the rows are made in this language.
        page = std::make_unique<HomePageVC>();
        page->resize(1100, 900);
        page->createLabelWithName("Custom Label", "", 50, 30, 0, 0, false);
        page->show();
        page->activate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get(), TestEnv::kPatienceMs));
        bar()->selectIndex(RightSideBarVC::Image);
        page->expandRightBarView(true);
        UiTest::waitFor([&] { return page->rightBarWidth() == 234; });
        QList<bool> captures;
        int browses = 0;
        // The capture callback records the hide flag passed with each capture.
        bar()->setCaptureCallBack([&](bool hide) { captures << hide; });
        bar()->setBrowseCallBack([&] { ++browses; });
        QList<int> usage;
        // Usage tags are recorded with no delay and collected into the list for this language.
        UsageTag::setDelayMs(0);
        UsageTag::setRecorder([&](int tag) { usage << tag; });

        QTest::mouseClick(source().browseButton(), Qt::LeftButton);
        EXPECT_EQ(browses, 1) << language;
        QTest::mouseClick(source().captureBtn(), Qt::LeftButton);
        WdMoreMenuView *more = source().moreMenuView();
        // A title too long for the button keeps its whole text as the tip.
        const auto fullTitle = [&] {
            QPushButton *b = source().captureBtn();
            return b->toolTip().isEmpty() ? b->text() : b->toolTip();
        };
        // Choose an entry by clicking its row in the opened list.
        const auto choose = [&](int row) {
            // Clicking the centre opens the list. The test waits for both rows and the target to
            // show, and a row click must close the list again.
            QTest::mouseClick(more, Qt::LeftButton, {}, more->rect().center());
            ASSERT_TRUE(more->isSelected());
            ASSERT_TRUE(UiTest::waitFor([&] { return more->rows().size() == 2 && more->rows()[row]->isVisible(); }));
            QTest::mouseClick(more->rows()[row], Qt::LeftButton);
            EXPECT_FALSE(more->isSelected());
        };
        choose(1);
        EXPECT_EQ(fullTitle(), tr("隐藏当前屏幕截图")) << language;
        // The chosen row shows as on.
        EXPECT_TRUE(more->rows()[1]->status());
        QTest::mouseClick(source().captureBtn(), Qt::LeftButton);
        // The same entry again keeps the choice.
        choose(1);
        QTest::mouseClick(source().captureBtn(), Qt::LeftButton);
        choose(0);
        EXPECT_EQ(fullTitle(), tr("屏幕抓取")) << language;
        QTest::mouseClick(source().captureBtn(), Qt::LeftButton);
        // The first capture passes false, both captures after choosing row 1 pass true, and the
        // capture after row 0 passes false.
        EXPECT_EQ(captures, (QList<bool>{false, true, true, false})) << language;
        // An outside click and a scroll close the list and choose nothing.
        more->downbtn();
        ASSERT_TRUE(more->isSelected());
        QTest::mouseClick(more->touchBtn(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_FALSE(more->isSelected());
        more->downbtn();
        NotificationCenter::shared().post("SLDidScrollNotic");
        EXPECT_FALSE(more->isSelected());
        EXPECT_EQ(fullTitle(), tr("屏幕抓取"));
        // The tag count is awaited because recording may come later. 168 is expected four times
        // and 167 once.
        EXPECT_TRUE(UiTest::waitFor([&] { return usage.count(168) == 4; })) << language;
        EXPECT_EQ(usage.count(167), 1) << language;
        // The recorder captured this iteration's local list, so it is cleared before that list
        // goes out of scope.
        UsageTag::setRecorder({});
    }
}

// A picture file claiming a size: signature, header and the start of its
// data, enough for a reader to learn the size.
QByteArray pngHeader(quint32 width, quint32 height)
{
    // Builds a PNG chunk: big-endian length, type and data, then the CRC-32 of type plus data.
    const auto chunk = [](const QByteArray &type, const QByteArray &data) {
        QByteArray body = type + data;
        quint32 crc = 0xFFFFFFFFu;
        for (const char c : body) {
            crc ^= quint8(c);
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        QByteArray out;
        QDataStream s(&out, QIODevice::WriteOnly);
        s << quint32(data.size());
        s.writeRawData(body.constData(), int(body.size()));
        s << (crc ^ 0xFFFFFFFFu);
        return out;
    };
    QByteArray ihdr;
    QDataStream d(&ihdr, QIODevice::WriteOnly);
    // The header holds width and height, then bit depth 8, colour type 6 and three zero method
    // bytes.
    d << width << height << quint8(8) << quint8(6) << quint8(0) << quint8(0) << quint8(0);
    // The image data is only zero bytes. It is enough for a reader to learn the size, not to
    // decode pixels.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", QByteArray(16, '\0'));
}

TEST_F(ImagePanel, BrowseRefusesPicturesBeyondTheDecoderWithItsReason)
{
    QStringList alerts;
    QString answer;
    // Alerts are collected instead of shown, and the file dialog returns whatever path answer
    // holds.
    COLUIHelper::setPresenter([&](const QString &, const QString &m, const QString &) { alerts << m; });
    SLSavePanel::setRunner([&](const SLSavePanel::Request &, QWidget *) -> std::optional<SLSavePanel::Result> {
        return SLSavePanel::Result{{answer}, answer};
    });
    select({imageA});
    const QString big = home + "/big.png";
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pngHeader(16, 16));
        // One byte past 64 MiB with a valid 16×16 header, so only the file's size can be why it is
        // refused.
        ASSERT_TRUE(f.resize(qint64(64) * 1024 * 1024 + 1)); // sparse: no disk used
    }
    const QString wide = home + "/wide.png";
    {
        QFile f(wide);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A small file whose header claims 60000×60000, so only the dimensions can be refused.
        f.write(pngHeader(60000, 60000));
    }
    const QString junk = home + "/junk.png";
    {
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no picture here");
    }
    const std::pair<QString, const char *> table[] = {
        {big, "图片文件太大"},
        {wide, "图片尺寸太大"},
        {junk, "图片无法读取"},
        {home + "/missing.png", "图片无法读取"},
    };
    // The count before the loop lets the test show that no refused file added a picture.
    const int before = imageCount();
    for (const auto &[path, reason] : table) {
        alerts.clear();
        answer = path;
        QTest::mouseClick(source().browseButton(), Qt::LeftButton);
        // Exactly one alert per refused path.
        ASSERT_EQ(alerts.size(), 1) << path.toStdString();
        EXPECT_TRUE(alerts[0].endsWith(tr(reason))) << alerts[0].toStdString();
        // The message starts with the file's name and ends with its reason.
        EXPECT_TRUE(alerts[0].startsWith(QFileInfo(path).fileName())) << alerts[0].toStdString();
    }
    // A refused file is turned away before any saving starts: nothing is on its way.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(imageCount(), before);
    // The hooks are reset so later tests use the normal alert and dialog again.
    COLUIHelper::setPresenter({});
    SLSavePanel::setRunner({});
}

TEST_F(ImagePanel, RecentPicturesKeepTheNewestThreeAndShowTheNewOneChosen)
{
    select({imageA});
    RecentlyUsedCell *row = panel()->recentlyUsedCell();
    EXPECT_FALSE(row->isExpand());
    const QStringList names = {picture("one.png", Qt::red), picture("two.png", Qt::green),
                               picture("three.png", Qt::blue), picture("four.png", Qt::yellow)};
    const auto insert = [](const QString &name) {
        NotificationCenter::shared().post("SLInsertLocalImageNotic", nullptr, {{"name", name}});
    };
    // The first picture into an empty list opens the row a moment later.
    insert(names[0]);
    // The row stays folded right after the insert and opens only later.
    EXPECT_FALSE(row->isExpand());
    ASSERT_TRUE(UiTest::waitFor([&] { return row->isExpand(); }));
    EXPECT_DOUBLE_EQ(panel()->contentOneHeight(), 114);
    for (int i = 1; i < 4; ++i)
        insert(names[i]);
    // Newest first, capped at three, so one.png is dropped.
    EXPECT_EQ(WdConfigHelper::recentlyArray(), (QStringList{"four.png", "three.png", "two.png"}));
    const auto shown = [&] {
        QStringList out;
        for (const auto &m : row->groupCollectionView()->gridModel()->models())
            out << m->imageName() + (m->isSelected() ? "*" : "");
        return out;
    };
    EXPECT_EQ(shown(), (QStringList{"four.png*", "three.png", "two.png"}));
    // A picture already there keeps its place and is shown chosen.
    insert("two.png");
    EXPECT_EQ(WdConfigHelper::recentlyArray(), (QStringList{"four.png", "three.png", "two.png"}));
    EXPECT_EQ(shown(), (QStringList{"four.png", "three.png", "two.png*"}));
    // A remembered file that went away stays listed, drawn as the placeholder.
    ASSERT_TRUE(QFile::remove(home + "/three.png"));
    // A favourites notice for an unrelated name is posted after the file is removed. The row still
    // holds three cells afterwards.
    NotificationCenter::shared().post("SLLogoCollectNotic", nullptr, {{"imageName", "nothing"}});
    LogoGridView *grid = row->groupCollectionView();
    ASSERT_EQ(grid->gridModel()->rowCount(), 3);
    // three.png, now gone from disk, has no thumbnail. four.png still draws its yellow pixels.
    EXPECT_TRUE(grid->itemAt(1)->thumbnail().isNull());
    EXPECT_FALSE(grid->itemAt(0)->thumbnail().isNull());
    EXPECT_EQ(grid->itemAt(0)->thumbnail().pixelColor(0, 0), QColor(Qt::yellow));
    // A name with a folder in it is never read.
    insert("../outside.png");
    // The name with a folder part must not appear among the shown cells.
    EXPECT_FALSE(shown().join(",").contains("outside"));
}

TEST_F(ImagePanel, ClickingARecentPictureReplacesTheSelectedOnesAndADoubleClickInserts)
{
    const QString green = picture("green.png", Qt::green);
    // Inserted before selecting, so the recent row already holds the green picture.
    NotificationCenter::shared().post("SLInsertLocalImageNotic", nullptr, {{"name", green}});
    select({imageA, imageB, text});
    RecentlyUsedCell *row = panel()->recentlyUsedCell();
    ASSERT_TRUE(UiTest::waitFor([&] { return row->isExpand(); }));
    LogoGridView *grid = row->groupCollectionView();
    ASSERT_TRUE(UiTest::waitFor([&] { return grid->isVisible() && grid->gridModel()->rowCount() == 1; }));
    // A single click on the recent picture replaces the content of both selected pictures.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellPoint(grid, 0));
    ASSERT_TRUE(UiTest::waitFor([&] { return asImage(imageA)->content().value_or("") == green; }));
    EXPECT_EQ(asImage(imageB)->content().value_or(""), green);
    // One click is one undo step, whatever it replaced.
    EXPECT_EQ(endAction(), 1);
    history().undo();
    EXPECT_EQ(asImage(imageA)->content().value_or(""), "a.png");
    EXPECT_EQ(asImage(imageB)->content().value_or(""), "b.png");
    // Two clicks put a new picture on the label, once the single click's
    // guard has lapsed.
    ASSERT_TRUE(UiTest::waitFor([&] { return !grid->itemAt(0)->isClickSingle(); }, 10000));
    const int before = imageCount();
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cellPoint(grid, 0));
    ASSERT_TRUE(UiTest::waitFor([&] { return imageCount() == before + 1; }));
    // The new picture is the label's last child and shows the green file.
    EXPECT_EQ(asImage(label()->children_().last())->content().value_or(""), green);
    // The star of a recent picture makes it a favourite in the row below.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellPoint(grid, 0, true));
    EXPECT_EQ(WdConfigHelper::logoCollectionArray(), QStringList{green});
    ASSERT_EQ(panel()->collectCell()->contentDataArr().size(), 1);
    EXPECT_TRUE(panel()->collectCell()->isExpand());
    // One favourite gives the 108 height from collectHeight.
    EXPECT_DOUBLE_EQ(panel()->contentTwoHeight(), 108);
    EXPECT_TRUE(grid->itemAt(0)->isFavouriteShown());
}

TEST_F(ImagePanel, AChosenLibraryPictureOpensAShortRecentsRowASecondLater)
{
    select({imageA});
    // With no recent picture or one, the row opens one second after a choice.
    const std::pair<QStringList, double> table[] = {
        {{}, 114},
        {{"x.png"}, 114},
        {{"x.png", "y.png"}, 25.5},
    };
    for (const auto &[recents, height] : table) {
        // The page and home are rebuilt for each case, so the recents hold exactly the table's
        // names.
        page.reset();
        TestEnv::freshHome();
        for (const QString &name : recents)
            WdConfigHelper::addRecentlyLogo(name);
        page = std::make_unique<HomePageVC>();
        page->createLabelWithName("Custom Label", "", 50, 30, 0, 0, false);
        bar()->selectIndex(RightSideBarVC::Image);
        // The row is folded first, so the test sees it open or stay shut.
        panel()->setRowHeight(SLImagePropertyVC::RecentRow, 25.5);
        NotificationCenter::shared().post("SLLogoSelectedNotic", nullptr, {{"imageName", "clip1"}});
        UiTest::waitPastTimers(500);
        // Half a second after the choice the row is still folded.
        EXPECT_DOUBLE_EQ(panel()->contentOneHeight(), 25.5) << recents.size();
        UiTest::waitPastTimers(1000); // started later, so past the row's second
        // After the full second, 0 or 1 recents open the row to 114, while 2 recents leave it at
        // 25.5.
        EXPECT_DOUBLE_EQ(panel()->contentOneHeight(), height) << recents.size();
    }
}

} // namespace
