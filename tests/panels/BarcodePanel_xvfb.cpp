/*
 * Runs one screenshot test of the barcode property panel on a live X server. A Code 39 barcode is
 * given lower-case content, the panel is shown for the label, and the test polls until the option
 * cell raises its warning. It then checks the invalid-data mark's English text and that its box
 * lies inside the panel. It also checks that no text of the panel is clipped or left in Chinese,
 * and that the Add button reads in English. Finally it saves a grab of the panel and counts pixels
 * of the warning colour over the mark's text.
 */
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/settings/SLBarcode.h"
#include "elements/WdBarcode.h"
#include "panels/BarCodePropertyCells.h"
#include "panels/SLBarCodePropertyVC.h"
#include "support/UiTest.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

// The barcode panel on a real X server, for a Code 39 barcode whose
// lower-case content its encoder refuses: the invalid-data mark shows, in
// English and whole, and no text of the panel is cut.
TEST(BarcodePanelScreenshot, InvalidDataMark)
{
    // The test runs only on the xcb platform, because the exposure wait and the grab below need a
    // real window; on any other platform it stops before touching a widget.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    DzLanguage::setLanguage(QStringLiteral("en"));
    qApp->setStyleSheet(Theme::styleSheet());
    auto label = WdLabel::initWithName(QStringLiteral("B"), QStringLiteral("S"), 60, 40, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    // The shared helper is handed the raw label pointer. The guard is declared after label, so it
    // is destroyed first and clears the helper before the label goes away.
    auto restore = qScopeGuard([] { MenuHelper::shared().setEditLabel(nullptr); });
    SLBarcode settings;
    auto b = std::dynamic_pointer_cast<WdBarcode>(label->createChild(0x40, &settings));
    ASSERT_TRUE(b);
    b->setContent(QStringLiteral("abc"));
    SLBarCodePropertyVC panel;
    panel.resize(234, 640);
    panel.move(0, 0);
    panel.show();
    panel.showArrayProperty(label.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, TestEnv::kPatienceMs));
    // The test polls for the warning rather than checking once right after the show.
    ASSERT_TRUE(UiTest::waitFor([&] { return panel.optionCell()->isWarningShown(); }));

    auto *mark = panel.findChild<QWidget *>(QStringLiteral("barcodeInvalidMark"));
    ASSERT_NE(mark, nullptr);
    ASSERT_TRUE(mark->isVisible());
    auto *markText = mark->findChild<QLabel *>();
    ASSERT_NE(markText, nullptr);
    EXPECT_EQ(markText->text(), QStringLiteral("Invalid data"));
    // Whole, and inside the panel.
    const QRect markArea(mark->mapTo(&panel, markText->geometry().topLeft()), markText->size());
    EXPECT_TRUE(panel.rect().contains(markArea)) << markArea.x() << "," << markArea.y() << " " << markArea.width();
    EXPECT_TRUE(UiTest::clippedTexts(&panel).isEmpty()) << UiTest::clippedTexts(&panel).join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(UiTest::chineseTexts(&panel).isEmpty()) << UiTest::chineseTexts(&panel).join(QStringLiteral("; ")).toStdString();
    ASSERT_NE(panel.addButton(), nullptr);
    EXPECT_EQ(panel.addButton()->text(), QStringLiteral("Add"));

    const QImage shot = panel.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(UiTest::screenshotPath(QStringLiteral("barcode-panel-invalid-data.png"))));
    // The mark's text is drawn in the warning colour.
    const qreal dpr = shot.devicePixelRatio();
    // The grab is in device pixels, so the logical area is scaled. At a ratio of 2, a 60 by 14
    // text box at (10, 300) covers 120 by 28 pixels from (20, 600).
    const QRect textPixels(QPoint(int(markArea.x() * dpr), int(markArea.y() * dpr)), markArea.size() * dpr);
    const QColor alert = Theme::Alert.color();
    EXPECT_GT(UiTest::countPixels(shot, textPixels,
                                  [&](QColor c) {
                                      // A pixel counts when each channel is within 40 of the alert
                                      // colour, so anti-aliased edges still match. More than 20
                                      // such pixels shows that the text is drawn in that colour.
                                      return std::abs(c.red() - alert.red()) < 40 && std::abs(c.green() - alert.green()) < 40
                                             && std::abs(c.blue() - alert.blue()) < 40;
                                  }),
              20);
}
