/*
 * Screenshot test run under X. It opens the shape and line property panels in English for a label
 * holding one filled rectangle of kind 2, and checks each panel for cut or Chinese text and for
 * its Add caption before saving a PNG of it. It then reads the shape panel's palette and fill
 * swatch. MenuHelper's edit label is shared state: it is set before the panels read it, and a
 * scope guard clears it even when an assertion returns early.
 */
#include "context/MenuHelper.h"
#include "document/settings/SLLine.h"
#include "document/settings/SLRectangle.h"
#include "elements/WdRectangle.h"
#include "label/WdLabel.h"
#include "panels/SLLinePropertyVC.h"
#include "panels/SLRectanglePropertyVC.h"
#include "panels/ShapeKindChooser.h"
#include "panels/ShapeStyleCells.h"
#include "support/UiTest.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

// The shape and line panels open on a real X server, in English: palettes,
// swatches, dash view, width menu and rotation whole, no Chinese, no text cut.
TEST(ShapePanelsScreenshot, ShapeAndLinePanelsOpen)
{
    // Real window exposure and pixel grabs need the X platform; on any other platform the test
    // stops here.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    DzLanguage::setLanguage(QStringLiteral("en"));
    qApp->setStyleSheet(Theme::styleSheet());
    auto label = WdLabel::initWithName(QStringLiteral("S"), QStringLiteral("S"), 50, 30, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    auto restore = qScopeGuard([] { MenuHelper::shared().setEditLabel(nullptr); });
    SLRectangle settings;
    // Kind 2 is the palette entry expected to carry the frame at the end; kind 0 serves as the
    // unframed neighbour.
    settings.setRectangleType(2);
    settings.setFillColor(QStringLiteral("#e73c3e"));
    settings.setBgAlpha(1);
    label->createChild(ClassType::Shape, &settings);

    SLRectanglePropertyVC shapes;
    SLLinePropertyVC lines;
    struct Shot {
        PropertyPanelFrame *panel;
        const char *file;
        QString title;
    };
    const Shot shots[] = {{&shapes, "shape-panel.png", QStringLiteral("Shape")},
                          {&lines, "line-panel.png", QStringLiteral("Lines")}};
    // Each panel is 234 px wide and placed 260 px after the previous one, so the shape panel sits
    // at x 0 and the line panel at x 260 without overlap.
    int x = 0;
    for (const Shot &s : shots) {
        SCOPED_TRACE(s.file);
        s.panel->resize(234, 420);
        s.panel->move(x, 0);
        x += 260;
        s.panel->show();
        s.panel->showArrayProperty(label.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(s.panel, TestEnv::kPatienceMs));
        ASSERT_TRUE(UiTest::settle());
        // On failure each check prints the offending texts joined by semicolons, so the report
        // names what was cut or left in Chinese.
        EXPECT_TRUE(UiTest::clippedTexts(s.panel).isEmpty())
            << UiTest::clippedTexts(s.panel).join(QStringLiteral("; ")).toStdString();
        EXPECT_TRUE(UiTest::chineseTexts(s.panel).isEmpty())
            << UiTest::chineseTexts(s.panel).join(QStringLiteral("; ")).toStdString();
        EXPECT_EQ(s.panel->addButton()->text(), QStringLiteral("Add"));
        // The grab comes after settling, so the PNG shows the final layout; a null image or a
        // failed save fails the test.
        const QImage shot = s.panel->grab().toImage();
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(UiTest::screenshotPath(QString::fromUtf8(s.file))));
    }
    // The chosen rounded rectangle carries the blue frame; its neighbour none.
    RectanglePropertyOptionCell *palette = shapes.rectanglePropertyOptionCell();
    // Kind 2 must draw a 1.5 px border, and the pixel at (10, 0) on its top edge must be #67dcff;
    // the same pixel on kind 0 must stay white.
    EXPECT_EQ(palette->itemForKind(2)->borderWidth(), 1.5);
    EXPECT_EQ(UiTest::colorAt(palette->itemForKind(2), QPoint(10, 0)).name(), "#67dcff");
    EXPECT_EQ(UiTest::colorAt(palette->itemForKind(0), QPoint(10, 0)).name(), "#ffffff");
    // The fill swatch shows the shape's fill.
    EXPECT_EQ(shapes.rectanglePropertyLayoutCell()->bgColorBox()->colour().name(), "#e73c3e");
}
