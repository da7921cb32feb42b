// The Bluetooth connect dialog with two printers found, one chosen, and the
// label setup's printer drop-down open with three rows.
#include "cloud/TemplateNetWorkTool.h"
#include "context/MenuHelper.h"
#include "devices/widgets/BLECell.h"
#include "devices/widgets/BLEConnectVC.h"
#include "devices/widgets/BLEListView.h"
#include "devices/widgets/SLBottomBarCell.h"
#include "new_label/widgets/DeviceDownMenuView.h"
#include "printer/Product.h"
#include "printer/UsbMonitoringTool.h"
#include "printer/ble/BLEHelper.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "support/sim/SimBleCentral.h"
#include "ui/PreNextBtn.h"
#include "ui/SLBaseView.h"
#include "ui/Theme.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

std::shared_ptr<Product> named(const QString &name, const QString &bluetoothName = {})
{
    return Product::initWithDictionary({{QStringLiteral("productName"), name},
                                        {QStringLiteral("bluetoothName"), bluetoothName}});
}

} // namespace

TEST(DevicesOnScreen, ConnectDialogWithTwoPrinters)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    TestEnv::freshHome();
    // The catalogue is a shared singleton, so it is copied here and put back after the dialog is
    // gone; otherwise the two test products would leak into later tests.
    const auto saved = TemplateNetWorkTool::shared().productsArray();
    // The second product's bluetoothName holds a comma-separated list. The test later expects the
    // second row to read "Q1", the catalogue name, rather than an advertised name such as
    // "R9-0042".
    TemplateNetWorkTool::shared().productsArray() = {named(QStringLiteral("R73"), QStringLiteral("R73")),
                                                     named(QStringLiteral("Q1"), QStringLiteral("Q1,R9"))};
    BLEHelper &link = BLEHelper::shared();
    auto c = std::make_unique<sim::SimBleCentral>();
    c->addPrinter(sim::SimBlePrinter::Personality::SmallLabel, QStringLiteral("R73-1234"),
                  QByteArray::fromHex("A1B2C3D4E5F6"));
    c->addPrinter(sim::SimBlePrinter::Personality::SmallLabel, QStringLiteral("R9-0042"),
                  QByteArray::fromHex("0A0B0C0D0E0F"));
    link.setCentralManager(std::move(c));

    {
        BLEConnectVC dialog;
        dialog.move(40, 40);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, TestEnv::kPatienceMs));
        // Rows appear only as the simulated scan reports them, so the test waits for both before
        // clicking one.
        ASSERT_TRUE(sim::runUntil([&] { return dialog.bleListView()->cells().size() == 2; }));
        QTest::mouseClick(dialog.bleListView()->cells().at(1), Qt::LeftButton);
        // The pointer is parked in the dialog's bottom-left corner, away from the rows and
        // buttons, so no hover state is on them when the screen is grabbed.
        QCursor::setPos(dialog.mapToGlobal(QPoint(5, dialog.height() - 5)));
        const QImage shot = UiTest::grabScreen("ble-connect-dialog.png");
        // The helper maps a widget-local point to screen coordinates and reads that pixel from the
        // grab. QColor::name() gives lower-case "#rrggbb", hence the toLower() on the expected
        // theme colours.
        auto at = [&](QWidget *w, QPoint p) { return shot.pixelColor(w->mapToGlobal(p)).name(); };
        BLECell *second = dialog.bleListView()->cells().at(1);
        EXPECT_EQ(second->nameText(), QStringLiteral("Q1"));
        EXPECT_TRUE(second->checkMarkShown());
        // Rows rest on the dialog's colour; Connect is blue once a row is chosen, Cancel plain.
        EXPECT_EQ(at(second, {second->width() - 8, 3}), Theme::ToolBar.name().toLower());
        EXPECT_EQ(at(dialog.connectBtn(), {dialog.connectBtn()->width() / 2, 3}), Theme::Primary.name().toLower());
        EXPECT_EQ(at(dialog.cancelBtn(), {dialog.cancelBtn()->width() / 2, 3}), Theme::ToolBar.name().toLower());
        // The dialog is closed explicitly inside the scope, before the central manager it scanned
        // with is replaced.
        dialog.reject();
    }
    // A fresh, empty simulated central replaces the one holding two printers, so later tests start
    // with no printers found.
    link.setCentralManager(std::make_unique<sim::SimBleCentral>());
    TemplateNetWorkTool::shared().productsArray() = saved;
}

TEST(DevicesOnScreen, LabelSetupDropDownOpenWithThreeRows)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    TestEnv::freshHome();
    const auto saved = TemplateNetWorkTool::shared().productsArray();
    QList<std::shared_ptr<Product>> catalogue;
    // Each name goes both into the catalogue and into the recently-connected list, which together
    // give the drop-down its three rows.
    for (const char *n : {"DT-100", "R73", "Q1"}) {
        catalogue << named(QString::fromLatin1(n));
        MenuHelper::shared().saveRecentlyConnectedDevice(QString::fromLatin1(n));
    }
    TemplateNetWorkTool::shared().productsArray() = catalogue;
    // DT-100 is the one device marked connected and selected on the USB side, while no device is
    // set on MenuHelper. The check mark is expected on row 0 and the shown text on DT-100.
    auto attached = named(QStringLiteral("DT-100"));
    attached->setDeviceIsConnected(true);
    UsbMonitoringTool::shareInstance().setDataArr({attached});
    UsbMonitoringTool::shareInstance().setSelectedDeviceObj(attached);
    MenuHelper::shared().setConnectDevice(nullptr);

    {
        SLBaseView owner;
        owner.setLayerBackground(Theme::ToolBar.color());
        owner.resize(400, 300);
        owner.move(40, 40);
        auto *back = new SLBaseView(&owner);
        back->setLayerBackground(Theme::RowHover.color());
        // The drop-down opens directly under this strip: its top is 46 + 42 = 88, with the same x
        // of 24 and width of 295 as the `open` rectangle below.
        back->setGeometry(24, 46, 295, 42);
        auto *view = new DeviceDownMenuView(back);
        view->setGeometry(back->rect());
        view->setUpContentView();
        int calls = 0;
        // The callback counts selections. Waiting for exactly one call shows the view made its
        // initial selection once it was shown, before the click.
        view->setSelectedCallBack([&](const std::shared_ptr<Product> &) { ++calls; });
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner, TestEnv::kPatienceMs));
        ASSERT_TRUE(sim::runUntil([&] { return calls == 1; }));
        QTest::mouseClick(view->deviceButton(), Qt::LeftButton);
        const QRect open(24, 88, 295, 134);
        ASSERT_TRUE(sim::runUntil([&] { return view->listContainer()->geometry() == open; }));
        // The pointer is parked near the owner's bottom-right corner, outside the opened list.
        QCursor::setPos(owner.mapToGlobal(QPoint(390, 290)));
        const QImage shot = UiTest::grabScreen("label-setup-printer-drop-down.png");
        auto at = [&](QWidget *w, QPoint p) { return shot.pixelColor(w->mapToGlobal(p)).name(); };
        ASSERT_EQ(view->cells().size(), 3);
        for (SLBottomBarCell *cell : view->cells())
            EXPECT_EQ(at(cell, {cell->width() - 60, 3}), Theme::Panel.name().toLower());
        EXPECT_TRUE(view->cells().at(0)->checkMarkShown());
        // Only the text before the first space is compared, so whatever the shown text adds after
        // the name does not matter.
        EXPECT_EQ(view->shownText().section(QLatin1Char(' '), 0, 0), QStringLiteral("DT-100"));
    }
    // The USB list, selection and catalogue are shared singletons and are reset for the tests that
    // follow.
    UsbMonitoringTool::shareInstance().setDataArr({});
    UsbMonitoringTool::shareInstance().setSelectedDeviceObj(nullptr);
    TemplateNetWorkTool::shared().productsArray() = saved;
    MenuHelper::shared().setConnectDevice(nullptr);
}
