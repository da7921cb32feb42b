#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/settings/SLBarcode.h"
#include "elements/WdBarcode.h"
#include "panels/BarCodePropertyCells.h"
#include "panels/SLBarCodePropertyVC.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

// The barcode panel on a real X server, for a Code 39 barcode whose
// lower-case content its encoder refuses: the invalid-data mark shows.
TEST(BarcodePanelScreenshot, InvalidDataMark)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    qApp->setStyleSheet(Theme::styleSheet());
    auto label = WdLabel::initWithName(QStringLiteral("B"), QStringLiteral("S"), 60, 40, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    SLBarcode settings;
    auto b = std::dynamic_pointer_cast<WdBarcode>(label->createChild(0x40, &settings));
    ASSERT_TRUE(b);
    b->setContent(QStringLiteral("abc"));
    SLBarCodePropertyVC panel;
    panel.resize(234, 640);
    panel.move(0, 0);
    panel.show();
    panel.showArrayProperty(label.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QTest::qWait(200);
    EXPECT_TRUE(panel.optionCell()->isWarningShown());
    const QImage shot = panel.grab().toImage();
    const QString dir = QStringLiteral(TABRINO_BINARY_DIR) + "/screenshots";
    QDir().mkpath(dir);
    EXPECT_TRUE(shot.save(dir + "/barcode-panel-invalid-data.png"));
    MenuHelper::shared().setEditLabel(nullptr);
}
