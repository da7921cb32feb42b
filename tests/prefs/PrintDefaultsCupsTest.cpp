// The print defaults saved in the Preferences window reach a real job on a
// private print server; a hostile stored darkness never does.
#include "context/MenuHelper.h"
#include "context/SystemPrintHooks.h"
#include "context/WdConfigHelper.h"
#include "label/WdLabel.h"
#include "panels/widgets/SLDownMenuView.h"
#include "platform/Paths.h"
#include "prefs/PreferencesVC.h"
#include "print/dispatch/TextCommandJob.h"
#include "printer/Product.h"
#include "support/TestEnv.h"
#include "support/cups/CupsTestServer.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh home and a private print server, set as the default destination with one
// queue. It also gets a connected product whose darkness description has three levels; the window
// and the print path both read that product through MenuHelper.
class PrintDefaultsCups : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        WdConfigHelper::resetForTesting();
        QString error;
        // No skip: without a print server this test fails loudly.
        ASSERT_TRUE(server.start(&error)) << error.toStdString();
        server.makeDefault();
        // Hooks reset to defaults, then alerts are collected so a failed print can report them.
        SystemPrintHooks::shared() = SystemPrintHooks();
        SystemPrintHooks::shared().showAlert = [this](const QString &, const QString &m) { alerts << m; };
        MenuHelper &m = MenuHelper::shared();
        m.setPrinterInfoArray({});
        m.setPageSize(QSizeF(144, 72));
        ASSERT_TRUE(server.addQueue("HB390", "usb://Presko/HB-390?serial=SN390", "Presko HB-390", &error))
            << error.toStdString();
        auto product = std::make_shared<Product>();
        product->setProductName(QStringLiteral("HB390"));
        product->setDriverName(QStringLiteral("LABEL PRINTER."));
        // Three levels with values 5, 10 and 15, so the darkness menu below has three rows.
        product->setConcentration(QStringLiteral(R"([{"key":"Low","val":"5"},{"key":"Medium","val":"10","recommend":true},)"
                                                 R"({"key":"High","val":"15"}])"));
        m.setConnectDevice(product);
        // The fixture owns the label and hands MenuHelper a raw pointer, cleared again in TearDown
        // before the label is destroyed.
        label = WdLabel::initWithName("L", "S", 50, 30, 0, 1, false);
        m.setEditLabel(label.get());
    }

    void TearDown() override
    {
        MenuHelper::shared().setEditLabel(nullptr);
        MenuHelper::shared().setConnectDevice(nullptr);
        MenuHelper::shared().setPrinterInfoArray({});
        SystemPrintHooks::shared() = SystemPrintHooks();
        WdConfigHelper::resetForTesting();
        server.stop();
    }

    // One page through the system print road; the job the server got.
    std::optional<CupsTestServer::Job> printOnePage(int jobId)
    {
        // A white page saved as JPEG in the temporary folder, under the name passed to
        // printPanelDidEnd.
        QImage image(600, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QString name = QStringLiteral("previewImage1.jpg");
        EXPECT_TRUE(image.save(QDir(Paths::temporaryFolder()).filePath(name), "JPEG"));
        MenuHelper &m = MenuHelper::shared();
        EXPECT_TRUE(m.checkIsInstallDriver());
        EXPECT_TRUE(m.printPanelDidEnd(nullptr, nullptr, name, 1)) << alerts.join('\n').toStdString();
        // The job is looked up by id; a missing job fails the test with the server log.
        return server.waitForJob(jobId);
    }

    CupsTestServer server;
    std::unique_ptr<WdLabel> label;
    QStringList alerts;
};

} // namespace

TEST_F(PrintDefaultsCups, SavedDarknessReachesTheDriverAndHostileTextNever)
{
    {
        PreferencesVC vc;
        SLDownMenuView *menu = vc.darknessMenu();
        ASSERT_EQ(menu->dataSourceArr().size(), 3);
        menu->downbtn();
        menu->downbtn();
        menu->chooseRow(2); // "高"
        // saveAction stores "15", the value of the chosen row.
        vc.saveAction();
    }
    auto job = printOnePage(1);
    ASSERT_TRUE(job) << server.logTail().toStdString();
    // The driver option carries the stored value.
    EXPECT_EQ(job->optionMap().value("Darkness"), "15") << job->options.toStdString();

    // A value from the catalogue holding a line break and a command.
    WdConfigHelper::setDefaultSystemDarkness(QStringLiteral("15\r\nSSSRESTORE"));
    job = printOnePage(2);
    ASSERT_TRUE(job) << server.logTail().toStdString();
    EXPECT_FALSE(job->options.contains("SSS")) << job->options.toStdString();
    // The whole option is dropped, not cut down to its number.
    EXPECT_FALSE(job->optionMap().contains("Darkness")) << job->options.toStdString();

    // Nor does it reach the command stream of the direct links.
    TextCommandJob::Settings settings = TextCommandJob::currentSettings();
    // The settings still hold the raw text, so any filtering happens in build.
    ASSERT_EQ(settings.darkness, QStringLiteral("15\r\nSSSRESTORE"));
    QImage page(64, 16, QImage::Format_Mono);
    page.fill(1);
    // A one-bit 64 × 16 white page, one copy.
    const auto bytes = TextCommandJob::build(page, 1, settings);
    ASSERT_TRUE(bytes);
    EXPECT_FALSE(bytes->contains("SSS"));
    EXPECT_TRUE(bytes->contains("DENSITY 15\r\n")); // only its leading number
}
