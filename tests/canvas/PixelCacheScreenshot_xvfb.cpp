#include "canvas/widgets/WdLabelEditor.h"
#include "canvas/widgets/WdLabelView.h"
#include "context/MenuHelper.h"
#include "document/settings/SLText.h"
#include "elements/WdText.h"
#include "label/WdLabel.h"
#include "render/ScreenPixelCache.h"
#include "support/UiTest.h"

#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

// On a real X server, through the window's own backing store: a canvas of
// texts repainted after an edit shows on screen exactly what drawing every
// text shows, the unchanged texts put back from their pixels.
TEST(CanvasOnScreen, TextsPutBackFromPixelsShowWhatDrawingShows)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    ScreenPixelCache::shared().clear();
    auto label = WdLabel::initWithName(QStringLiteral("T"), QStringLiteral("S"), 70, 40, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    SLText settings;
    QList<std::shared_ptr<WdRectObject>> texts;
    for (int i = 0; i < 24; ++i) {
        auto e = label->createChild(0x20, &settings);
        e->setValueForKey(QStringLiteral("Item %1").arg(i), QStringLiteral("content"));
        e->setRect(WdRect::rectWithX(2 + (i % 4) * 17, 2 + (i / 4) * 6, 16, 5));
        texts.append(e);
    }
    auto turned = label->createChild(0x20, &settings);
    turned->setValueForKey(QStringLiteral("Turned"), QStringLiteral("content"));
    turned->setOrientation(90);
    turned->setRect(WdRect::rectWithX(62, 2, 6, 34));
    label->deselectAllChildren();
    label->selectChild(texts.at(5));

    WdLabelEditor editor;
    editor.setEditMode(2);
    editor.resize(900, 640);
    editor.move(10, 10);
    editor.setLabel(label.get());
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor, TestEnv::kPatienceMs));
    editor.setScaleTimes(1.6);
    ASSERT_TRUE(UiTest::waitFor([&] { return editor.labelView()->width() > 0; }));
    UiTest::settle();
    editor.repaint();

    // An edit: the canvas repaints, every other text from its pixels.
    texts.at(9)->setValueForKey(QStringLiteral("Edited"), QStringLiteral("content"));
    const qint64 hits = ScreenPixelCache::shared().hits();
    editor.repaint();
    EXPECT_GE(ScreenPixelCache::shared().hits() - hits, 20);
    const QRect area(editor.mapToGlobal(QPoint(0, 0)), editor.size());
    const QImage kept = UiTest::grabScreen(QStringLiteral("canvas-texts-from-pixels.png")).copy(area);

    ScreenPixelCache::shared().setEnabled(false);
    editor.repaint();
    const QImage drawn = UiTest::grabScreen(QStringLiteral("canvas-texts-drawn.png")).copy(area);
    ScreenPixelCache::shared().setEnabled(true);
    EXPECT_TRUE(kept == drawn);
    // The edit shows: dark pixels of text inside the edited box.
    const QRect paper = editor.labelView()->geometry();
    const QPoint origin = editor.labelView()->mapTo(&editor, QPoint(0, 0));
    const double s = paper.width() / 70.0;
    const QRect box = QRectF(origin.x() + (2 + 17) * s, origin.y() + (2 + 2 * 6) * s, 16 * s, 5 * s).toRect();
    EXPECT_GT(UiTest::countPixels(kept, box, [](QColor c) { return c.lightness() < 100; }), 10);
    MenuHelper::shared().setEditLabel(nullptr);
}
