/*
 * Tests of the shared MenuHelper context: unit conversions, language checks, zoom steps, detecting
 * in-place editing, reading pictures from the clipboard, stored lists, collections reset by
 * passing nullopt, and the current time. Two probe objects take the place of the canvas editor and
 * the top bar: one holds just a scaleTimes property and the other logs each value passed to its
 * invokable reloadWithScalTime. Because both are declared with Q_OBJECT in this source file, the
 * moc output is included at the end. Shared state changed by a test, such as the language, the
 * edit label or the top bar, is cleared or restored before that test ends.
 */
#include "label/WdLabel.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "context/MenuHelper.h"
#include "render/TextLayoutDrawing.h"
#include "support/TestEnv.h"

#include <QBuffer>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

// Stand-ins for the canvas editor and the top bar of a document page.
class ZoomEditorProbe : public QObject {
    Q_OBJECT
    Q_PROPERTY(double scaleTimes READ scaleTimes WRITE setScaleTimes)
public:
    double scaleTimes() const { return m_scale; }
    void setScaleTimes(double v) { m_scale = v; }

private:
    double m_scale = 1;
};

class TopBarProbe : public QObject {
    Q_OBJECT
public:
    // Each call appends the zoom shown, so the test can count top-bar updates.
    Q_INVOKABLE void reloadWithScalTime(double scale) { shown << scale; }
    QList<double> shown;
};

TEST(AppContext, UnitConversionsToTheLastBit)
{
    MenuHelper &h = MenuHelper::shared();
    EXPECT_EQ(h.getDpi(), 100);
    // The exact mm value of one inch that MMFromInches returns converts to exactly 72.0 points.
    EXPECT_EQ(MenuHelper::ToPointFromMM(25.399999618530273), 72.0);
    EXPECT_NEAR(h.ToMMFromPoint(72.0), 25.399999618530273, 1e-14);
    // At 100 dpi, 72 points (one inch) come out at 100 pixels, so 40 mm gives 40 / 25.4 × 100 ≈
    // 157.48 pixels.
    EXPECT_EQ(h.toPixelFromPoint(72.0), 100.0);
    // One inch is the single-precision value of 25.4, not the double 25.4.
    EXPECT_EQ(MenuHelper::MMFromInches(1.0), 25.399999618530273);
    EXPECT_NE(MenuHelper::MMFromInches(1.0), 25.4);
    EXPECT_NEAR(h.toPixelFromPoint(MenuHelper::ToPointFromMM(40)), 157.48, 0.01);
}

TEST(AppContext, LanguageTests)
{
    MenuHelper &h = MenuHelper::shared();
    // Restored at the end, because the language lives on the shared object.
    const QString saved = h.appLanguage();
    h.setAppLanguage(QStringLiteral("pt-BR"));
    EXPECT_TRUE(MenuHelper::isPortugueseLanguage());
    EXPECT_FALSE(MenuHelper::isDEOrSPLanguage());
    h.setAppLanguage(QStringLiteral("pl-PL"));
    EXPECT_TRUE(MenuHelper::isPLLanguage());
    EXPECT_TRUE(MenuHelper::isDEOrSPLanguage());
    h.setAppLanguage(QString());
    EXPECT_FALSE(MenuHelper::isCNLanguage());
    h.setAppLanguage(saved);
}

TEST(AppContext, ZoomStepsGrowWithTheZoomAndStopAtTheirEnds)
{
    auto label = WdLabel::initWithName(QStringLiteral("L"), QStringLiteral("S"), 40, 30, 0, 0, false);
    ZoomEditorProbe editor;
    TopBarProbe bar;
    label->setLabelEditor(&editor);
    MenuHelper &h = MenuHelper::shared();
    h.setEditLabel(label.get());
    h.setTopBarView(&bar);

    struct Case {
        double from, in, out; // in/out: the zoom after one step (from when at an end)
    };
    // At a level, in and out go to the neighbouring levels: 1.0 goes in to 1.25 and out to 0.9.
    // Between levels, each direction goes to the next level that way: 0.15 gives 0.2 or 0.1, and
    // 3.33 gives 3.5 or 3.0. At an end the zoom stays put: 5.0 in stays 5.0 and 0.1 out stays 0.1.
    const Case cases[] = {
        {0.1, 0.2, 0.1},   {0.15, 0.2, 0.1}, {0.9, 1.0, 0.8},   {1.0, 1.25, 0.9}, {1.25, 1.5, 1.0},
        {1.9, 2.0, 1.75},  {2.0, 2.5, 1.75}, {3.33, 3.5, 3.0},  {4.5, 5.0, 4.0},  {5.0, 5.0, 4.5},
        {1.0004, 1.25, 0.9}, // a fitted zoom a hair off a level counts as that level
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from);
        // Reset to the start zoom before each direction, so the two steps do not build on each
        // other.
        editor.setScaleTimes(c.from);
        h.enLargeAction();
        EXPECT_NEAR(editor.scaleTimes(), c.in, 1e-9);
        editor.setScaleTimes(c.from);
        h.reduceAction();
        EXPECT_NEAR(editor.scaleTimes(), c.out, 1e-9);
    }
    // The top bar shows each new zoom; a step at an end shows nothing.
    bar.shown.clear();
    editor.setScaleTimes(5.0);
    h.enLargeAction();
    // At the top, zooming in changes nothing and sends nothing to the top bar; zooming out then
    // shows 4.5 once.
    EXPECT_TRUE(bar.shown.isEmpty());
    h.reduceAction();
    ASSERT_EQ(bar.shown.size(), 1);
    EXPECT_NEAR(bar.shown[0], 4.5, 1e-9);

    // No top bar, no editor: nothing happens.
    h.setTopBarView(nullptr);
    label->setLabelEditor(nullptr);
    h.enLargeAction();
    h.setEditLabel(nullptr);
    h.reduceAction();
}

TEST(AppContext, InPlaceEditingTest)
{
    auto label = WdLabel::initWithName(QStringLiteral("L"), QStringLiteral("S"), 40, 30, 0, 0, false);
    MenuHelper &h = MenuHelper::shared();
    h.setEditLabel(label.get());
    EXPECT_FALSE(h.hasInEditObj());
    auto text = std::make_shared<WdText>();
    label->addChild(text, true);
    EXPECT_FALSE(h.hasInEditObj());
    text->setIsEdit(true);
    EXPECT_TRUE(h.hasInEditObj());
    text->setIsEdit(false);

    // One cell of a table in editing, the table itself not.
    auto table = std::make_shared<WdTable>();
    auto cells = std::make_shared<WdTableCellMap>();
    auto cell = std::make_shared<WdText>();
    (*cells)[QStringLiteral("cell_1_1")] = std::make_shared<WdText>();
    (*cells)[QStringLiteral("cell_1_2")] = cell;
    table->setCellDt(cells);
    label->addChild(table, false);
    EXPECT_FALSE(h.hasInEditObj());
    cell->setIsEdit(true);
    EXPECT_TRUE(h.hasInEditObj());
    // Without an edit label nothing counts as being edited, even though the cell still is.
    h.setEditLabel(nullptr);
    EXPECT_FALSE(h.hasInEditObj());
}

TEST(AppContext, PasteboardImageOnlyFromLocalFiles)
{
    TestEnv::freshHome();
    MenuHelper &h = MenuHelper::shared();
    QClipboard *clipboard = QGuiApplication::clipboard();

    QImage red(8, 6, QImage::Format_RGB32);
    red.fill(Qt::red);
    // Picture bytes as another program offers them.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(red.save(&buffer, "PNG"));
    // The clipboard takes ownership of each QMimeData it is given, so every case makes a new one.
    auto *bytes = new QMimeData;
    bytes->setData(QStringLiteral("image/png"), png);
    clipboard->setMimeData(bytes);
    EXPECT_EQ(h.getPasteboardImage().size(), QSize(8, 6));

    const QString file = QDir(TestEnv::freshHome()).filePath(QStringLiteral("pic.png"));
    ASSERT_TRUE(red.save(file));
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(file)});
    clipboard->setMimeData(data);
    EXPECT_EQ(h.getPasteboardImage().size(), QSize(8, 6));

    // A file URL given as plain text is loaded as well.
    clipboard->setText(QUrl::fromLocalFile(file).toString());
    EXPECT_EQ(h.getPasteboardImage().size(), QSize(8, 6));

    // A web address is never fetched; plain text is no picture.
    clipboard->setText(QStringLiteral("https://127.0.0.1:9/pic.png"));
    EXPECT_TRUE(h.getPasteboardImage().isNull());
    clipboard->setText(QStringLiteral("just some words"));
    EXPECT_TRUE(h.getPasteboardImage().isNull());
    clipboard->clear();
}

TEST(AppContext, StoredListsLazyCollectionsAndTime)
{
    TestEnv::freshHome();
    MenuHelper &h = MenuHelper::shared();
    h.saveRecentlyConnectedDevice(QStringLiteral("DT-100"));
    h.saveRecentlyConnectedDevice(QStringLiteral("SL-20"));
    h.saveRecentlyConnectedDevice(QStringLiteral("DT-100"));
    // Saving DT-100 a second time leaves a single DT-100 in the list.
    EXPECT_EQ(h.getRecentlyConnectedDevice(), (QStringList{QStringLiteral("DT-100"), QStringLiteral("SL-20")}));

    h.textFontCacheDict().insert(QStringLiteral("k"), 12.5);
    EXPECT_EQ(h.textFontCacheDict().size(), 1);
    // Passing nullopt empties the collection; the next access gives an empty one, not a missing
    // one.
    h.setTextFontCacheDict(std::nullopt);
    EXPECT_TRUE(h.textFontCacheDict().isEmpty());
    h.snNumbersArray() << QStringLiteral("SN1");
    h.setSnNumbersArray(std::nullopt);
    EXPECT_TRUE(h.snNumbersArray().isEmpty());
    h.blePrinterInfoData().append("abc");
    EXPECT_EQ(h.blePrinterInfoData(), QByteArray("abc"));
    h.setBlePrinterInfoData(std::nullopt);
    EXPECT_TRUE(h.blePrinterInfoData().isEmpty());

    // The current second, to the nearest.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const QString now = MenuHelper::gs_getCurrentTimeBySecond();
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    bool ok = false;
    const qint64 seconds = now.toLongLong(&ok);
    EXPECT_TRUE(ok) << now.toStdString();
    // Up to one second past the later reading is allowed.
    EXPECT_TRUE(before <= seconds && seconds <= after + 1) << before << " " << seconds << " " << after;

    {
        QObject window;
        h.setMainWindow(&window);
        EXPECT_EQ(h.mainWindow(), &window);
    }
    // The window was destroyed at the end of the block, and the stored main window now reads as
    // null.
    EXPECT_EQ(h.mainWindow(), nullptr);
}

TEST(AppContext, DiscardingTheTextSizeMemoAlsoEmptiesTheRenderersFitCache)
{
    auto &ctx = MenuHelper::shared();
    ctx.textFontCacheDict().insert(QStringLiteral("k"), 3.0);
    TextFontCache::shared().insert(QStringLiteral("k"), AttributedText());
    ASSERT_GT(TextFontCache::shared().size(), 0);
    // Dropping the text-size memo also empties the renderer's TextFontCache.
    ctx.setTextFontCacheDict(std::nullopt);
    EXPECT_EQ(TextFontCache::shared().size(), 0);
    EXPECT_TRUE(ctx.textFontCacheDict().isEmpty());
}

#include "AppContextTest.moc"
