// Contacts ticked in the address book print one label each through the
// Bluetooth LE road to the simulated desktop printer.
#include "BleRoadTestFixture.h"

#include "contacts/AddressModel.h"
#include "contacts/ManagingContactsTool.h"
#include "contacts/widgets/AddressBookCell.h"
#include "contacts/widgets/ContactMenuView.h"
#include "document/settings/SLAddress.h"
#include "elements/WdAddress.h"
#include "render/raster/PageRaster.h"
#include "support/UiTest.h"

#include <QTest>

namespace {

// Four contacts, ANNA to DAN with ids 1 to 4, in one group with id 1 named Home, set as the only
// shared contact list; the base road setup runs first and its teardown runs last.
class AddressPrintTest : public BleRoadTest {
protected:
    void SetUp() override
    {
        BleRoadTest::SetUp();
        // Reset before filling, so no list left by another test is mixed in.
        ManagingContactsTool::resetShared();
        auto list = std::make_shared<AddressGroupModel>();
        list->idField = 1;
        list->groupName = QStringLiteral("Home");
        const QStringList texts{QStringLiteral("ANNA"), QStringLiteral("BEN"), QStringLiteral("CLEO"),
                                QStringLiteral("DAN")};
        for (int i = 0; i < texts.size(); ++i) {
            auto c = std::make_shared<AddressModel>();
            c->idField = i + 1;
            c->groupId = 1;
            c->address = texts[i];
            list->addressesArray().append(c);
        }
        ManagingContactsTool::shareInstance().setGroupArray(ManagingContactsTool::Lists{list});
    }
    void TearDown() override
    {
        ManagingContactsTool::resetShared();
        BleRoadTest::TearDown();
    }
};

} // namespace

TEST_F(AddressPrintTest, ThreeTickedContactsPrintThreeLabels)
{
    SLAddress settings;
    // The result is cast to WdAddress; a null means createChild made another kind of element, and
    // the test stops.
    auto a = std::dynamic_pointer_cast<WdAddress>(label->createChild(0x10000, QVariant::fromValue<QObject *>(&settings)));
    ASSERT_TRUE(a);
    label->selectChild(a);
    AddressBookCell book;
    book.resize(234, 600);
    book.show();
    // Waits for the address book to fill its menu before reading the group it picked.
    ASSERT_TRUE(UiTest::waitFor([&] { return book.menuView()->dataSourceArr().size() == 2; }));
    EXPECT_EQ(a->contactGroupId(), QStringLiteral("1"));
    // Rows: select-all, ANNA, BEN, CLEO, DAN; the user ticks ANNA, CLEO and DAN.
    for (int row : {1, 3, 4})
        book.check(row);
    // Row n holds contact id n because row 0 is select-all, so ticking rows 1, 3 and 4 stores
    // "1,3,4," with a comma after each id.
    EXPECT_EQ(a->contacts(), QStringLiteral("1,3,4,"));
    label->checkMaxPage();
    // One page per ticked contact.
    ASSERT_EQ(label->maxPageNumber(), 3);

    sim::SimBlePrinter &printer = connect(Personality::Desktop, QStringLiteral("DT-1"));
    MenuHelper::shared().setConnectDevice(BLEHelper::shared().selectedDeviceObj());
    const QSize dots = MenuHelper::shared().bleDesktopPageSize();
    ASSERT_FALSE(dots.isEmpty());
    QList<PageRaster> expected;
    {
        // Pages are rendered on a copy at the printer's dot size, so the edited label stays on its
        // own page; page numbers here start at 1.
        auto copy = label->copyForRendering();
        copy->setPrintDotSize(dots);
        for (int n = 1; n <= 3; ++n) {
            copy->jumpToPage(n, {});
            expected << PageRaster::of(copy->printedImage());
        }
    }
    // Neighbouring pages differ, so printing one contact's page twice would fail the comparison
    // below.
    EXPECT_NE(expected[0].rows, expected[1].rows);
    EXPECT_NE(expected[1].rows, expected[2].rows);

    bool rendered = false;
    // The images are rendered first; printing starts only after the callback has fired.
    MenuHelper::shared().savePdfPrintImages(false, 0, false, false, [&] { rendered = true; });
    ASSERT_TRUE(sim::runUntil([&] { return rendered; }, 20000));
    MenuHelper::shared().printImageWithCount(1, 0, true, 1, QString(), false, false);
    ASSERT_TRUE(
        sim::runUntil([&] { return printer.pages().size() == 3 && !BLEHelper::shared().isPrinting(); }, 20000));
    // Each received page is compared with its expected raster by row width in bytes and by row
    // count.
    for (int n = 0; n < 3; ++n) {
        const sim::SimPage &page = printer.pages().at(n);
        EXPECT_EQ(page.widthBytes, expected.at(n).rowBytes()) << "page " << n + 1;
        EXPECT_EQ(page.rows, expected.at(n).rows) << "page " << n + 1;
    }
    EXPECT_TRUE(alerts.isEmpty());
}
