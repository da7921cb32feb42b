#include "canvas/widgets/WdLabelDrawHost.h"
#include "contacts/ManagingContactsTool.h"
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/settings/SLAddress.h"
#include "elements/WdAddress.h"
#include "support/UiTest.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

// A label whose address element is bound to three ticked contacts, shown on
// the canvas at record 2: the element shows the contact's three lines in
// ink on the white paper, inside its frame.
TEST(AddressScreenshot, LabelAtRecordTwo)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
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
    // The host draws no paper of its own: white under the label, whatever
    // the theme gives windows.
    QPalette paperWhite = host.palette();
    paperWhite.setColor(QPalette::Window, Qt::white);
    host.setPalette(paperWhite);
    host.setAutoFillBackground(true);
    host.resize(1200, 700);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, TestEnv::kPatienceMs));
    const QImage shot = UiTest::grabScreen(QStringLiteral("address-element-record-2.png"));
    ASSERT_FALSE(shot.isNull());
    // Label millimetres to screen pixels: 100 dpi at zoom 2.54 × 1.5 is 15 px a millimetre.
    const double k = 15;
    const auto screenRect = [&](const QRectF &mm) {
        const QPoint origin = host.mapToGlobal(QPoint(WdLabelDrawHost::kMargin, WdLabelDrawHost::kMargin));
        return QRect(origin + QPoint(int(mm.x() * k), int(mm.y() * k)), QSize(int(mm.width() * k), int(mm.height() * k)));
    };
    const auto ink = [](QColor c) { return c.lightness() < 110; };
    // No ink below the element.
    const QRect paper = screenRect(QRectF(4, 33.5, 60, 5));
    EXPECT_EQ(UiTest::countPixels(shot, paper, ink), 0);
    // The element's text, inside its frame and handles: ink in three bands
    // of rows, one a line.
    const QRect box = screenRect(QRectF(4, 6, 60, 26)).adjusted(8, 8, -8, -8);
    EXPECT_GT(UiTest::countPixels(shot, box, ink), 300);
    int bands = 0;
    bool inBand = false;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const bool inked = UiTest::countPixels(shot, QRect(box.left(), y, box.width(), 1), ink) > 0;
        bands += inked && !inBand ? 1 : 0;
        inBand = inked;
    }
    EXPECT_EQ(bands, 3);
    MenuHelper::shared().setEditLabel(nullptr);
    ManagingContactsTool::resetShared();
}
