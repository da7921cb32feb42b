#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/settings/SLQRCode.h"
#include "elements/WdQRCode.h"
#include "panels/QrCodePropertyCells.h"
#include "panels/SLQrCodePropertyVC.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

// The 2D-code panel on a real X server, showing a vCard code whose last
// name and e-mail are missing: the rows with their counters and marks.
TEST(QrCodePanelScreenshot, VcardRows)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    qApp->setStyleSheet(Theme::styleSheet());
    auto label = WdLabel::initWithName(QStringLiteral("Q"), QStringLiteral("S"), 60, 40, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    SLQRCode settings;
    settings.setQrCodeType(4);
    auto q = std::dynamic_pointer_cast<WdQRCode>(label->createChild(0x80, &settings));
    ASSERT_TRUE(q);
    q->setQrCodeType(4);
    q->setVcardName(QStringLiteral("Wei"));
    q->setVcardCompany(QStringLiteral("Tabrino"));
    q->setVcardPhone(QStringLiteral("13800138000"));
    q->setVcardEmail(QStringLiteral("wei@example"));
    q->setVcardAddress(QStringLiteral("1 Harbour Road, Shanghai"));
    SLQrCodePropertyVC panel;
    panel.resize(234, 960);
    panel.move(0, 0);
    panel.show();
    panel.showArrayProperty(label.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QTest::qWait(200);
    EXPECT_EQ(panel.shownContentCell(), panel.vcardCell());
    EXPECT_TRUE(panel.vcardCell()->isMarkShown(QStringLiteral("VcardLastName")));
    EXPECT_TRUE(panel.vcardCell()->isMarkShown(QStringLiteral("VcardEmail")));
    EXPECT_FALSE(panel.vcardCell()->isMarkShown(QStringLiteral("VcardName")));
    const QImage shot = panel.grab().toImage();
    const QString dir = QStringLiteral(TABRINO_BINARY_DIR) + "/screenshots";
    QDir().mkpath(dir);
    EXPECT_TRUE(shot.save(dir + "/qrcode-panel-vcard.png"));
    MenuHelper::shared().setEditLabel(nullptr);
}
