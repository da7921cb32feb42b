#include "canvas/widgets/WdLabelDrawHost.h"
#include "contacts/ManagingContactsTool.h"
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/settings/SLAddress.h"
#include "elements/WdAddress.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

// A label whose address element is bound to three ticked contacts, shown on
// the canvas at record 2.
TEST(AddressScreenshot, LabelAtRecordTwo)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    TestEnv::freshHome();
    ManagingContactsTool::resetShared();
    auto list = std::make_shared<AddressGroupModel>();
    list->idField = 1;
    list->groupName = QStringLiteral("Customers");
    const QStringList texts = {QStringLiteral("Ann Smith\n2 Hill Road\n10115 Berlin"),
                               QStringLiteral("Bob Jones\n14 Lake Street\n80331 Munich"),
                               QStringLiteral("Cleo Park\n7 Mill Lane\n50667 Cologne")};
    for (int i = 0; i < texts.size(); ++i) {
        auto c = std::make_shared<AddressModel>();
        c->idField = i + 1;
        c->address = texts.at(i);
        c->isSelected = true;
        list->addressesArray().append(c);
    }
    ManagingContactsTool::shareInstance().setGroupArray(ManagingContactsTool::Lists{list});

    auto label = WdLabel::initWithName(QStringLiteral("Address"), QStringLiteral("S"), 70, 40, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    SLAddress settings;
    auto element = std::dynamic_pointer_cast<WdAddress>(label->createChild(0x10000, &settings));
    ASSERT_TRUE(element);
    element->setRect(WdRect::rectWithX(4, 6, 60, 26));
    element->setTranRect(element->rect());
    element->setFontHeight(4.5);
    element->setIsAutoSize(false);
    ASSERT_EQ(label->maxPageNumber(), 3);
    label->jumpToPage(2, {});
    EXPECT_EQ(element->drawContent(), texts.at(1));

    WdLabelDrawHost host(label.get(), 2.54 * 1.5);
    host.resize(1200, 700);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QTest::qWait(300);
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QString dir = QStringLiteral(TABRINO_BINARY_DIR) + "/screenshots";
    QDir().mkpath(dir);
    EXPECT_TRUE(shot.save(dir + "/address-element-record-2.png"));
    MenuHelper::shared().setEditLabel(nullptr);
    ManagingContactsTool::resetShared();
}
