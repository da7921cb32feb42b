#include "context/MenuHelper.h"
#include "print/system/PrintQueueChooser.h"
#include "print/system/widgets/AddPrinterWarning.h"
#include "printer/Product.h"
#include "util/DzLanguage.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <cups/cups.h>
#include <gtest/gtest.h>

namespace {

class AddPrinterWarningTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("CUPS_SERVER", "127.0.0.1:8631");
        cupsSetServer("127.0.0.1:8631");
        // Every address the warning asks to open is appended to opened, so no browser starts.
        AddPrinterWarning::setOpener([this](const QUrl &url) { opened << url; });
    }

    void TearDown() override
    {
        MenuHelper::shared().setConnectDevice(nullptr);
        MenuHelper::shared().setPrinterInfoArray({});
        AddPrinterWarning::setOpener({});
        DzLanguage::setLanguage(QString());
        // Passing null to cupsSetServer puts the CUPS library back on its default server.
        cupsSetServer(nullptr);
        qunsetenv("CUPS_SERVER");
    }

    // The product becomes MenuHelper's connected device, replacing any earlier one; its driver
    // name defaults to "LABEL PRINTER.".
    static void connect(const QString &name, const QString &driver = QStringLiteral("LABEL PRINTER."))
    {
        auto product = std::make_shared<Product>();
        product->setProductName(name);
        product->setDriverName(driver);
        MenuHelper::shared().setConnectDevice(product);
    }

    QList<QUrl> opened;
};

} // namespace

TEST_F(AddPrinterWarningTest, NamesThePrinterAndOpensThePrinterSettings)
{
    DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
    connect(QStringLiteral("HB390"));
    QWidget window;
    window.show();
    // One round per button text: each round shows a fresh box and clicks the button whose text
    // matches, so the opener count at the end tells which choice opened the address.
    for (const char *choice : {"取消", "前往设置"}) {
        QPointer<QMessageBox> box = AddPrinterWarning::showWaringTipsInWidows(&window);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text(), "添加打印机-HB390");
        EXPECT_TRUE(box->informativeText().contains("http://127.0.0.1:8631/admin"));
        // The connected product HB390 is named in the text as the driver HB-390, the same mapping
        // that driverModelFor gives for "HB390" with driver "LABEL PRINTER.".
        EXPECT_TRUE(box->informativeText().contains("“HB-390”"));
        // Window modal: it blocks only `window`, so the test keeps running while the box is up.
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        ASSERT_EQ(box->buttons().size(), 2);
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == QString::fromUtf8(choice))
                button->click();
        }
        // Lets any events queued by the click run before the next box is made.
        QCoreApplication::processEvents();
    }
    // Exactly one of the two choices opened the address.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), QUrl("http://127.0.0.1:8631/admin"));
}

// The warning tells in the desktop's words where to add the printer and
// which driver to choose; no macOS place, no Chinese outside Chinese.
TEST_F(AddPrinterWarningTest, TellsWhereToAddThePrinterInTheUsersLanguage)
{
    struct Case {
        QString language;
        QString title;
        QStringList buttons;
        // Substrings that must all appear in the informative text.
        QStringList says;
    };
    const QList<Case> cases{
        {"en",
         "Add Printer-LP1",
         {"Open Settings", "Cancel"},
         {"desktop’s printer settings", "http://127.0.0.1:8631/admin", "“Add Printer”", "driver “Label Printer”",
          "USB"}},
        {"de",
         "Drucker hinzufügen-LP1",
         {"Einstellungen öffnen", "Abbrechen"},
         {"Druckereinstellungen Ihres Desktops", "http://127.0.0.1:8631/admin", "„Drucker hinzufügen“",
          "Treiber „Label Printer“", "USB"}},
    };
    // The connected name follows the title after a hyphen, as in "Add Printer-LP1".
    connect(QStringLiteral("LP1"));
    QWidget window;
    window.show();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        DzLanguage::setLanguage(c.language);
        QPointer<QMessageBox> box = AddPrinterWarning::showWaringTipsInWidows(&window);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text(), c.title);
        const QString text = box->informativeText();
        for (const QString &part : c.says)
            EXPECT_TRUE(text.contains(part)) << text.toStdString() << " lacks " << part.toStdString();
        QStringList buttons;
        for (QAbstractButton *button : box->buttons())
            buttons << button->text();
        // Both lists are sorted, because QMessageBox lays out its buttons in a platform-dependent
        // order.
        buttons.sort();
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(buttons, expected);
        // Title, text and the joined buttons are each checked against system-settings names and
        // for any Han character.
        for (const QString &shown : QStringList{box->text(), text, buttons.join(' ')}) {
            EXPECT_FALSE(shown.contains("Preferences") || shown.contains("Einstellungen-Drucker")
                         || shown.contains("Printers & Scanners") || shown.contains("Drucker & Scanner")
                         || shown.contains("System Settings") || shown.contains("prefPane"))
                << shown.toStdString();
            for (const QChar ch : shown)
                EXPECT_FALSE(ch.script() == QChar::Script_Han) << shown.toStdString();
        }
        // Rejecting closes the box without a choice, so opened stays empty across both languages.
        box->reject();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(opened.isEmpty());
}

// A queue at the plugged printer's own address made with another maker's
// description is named, with why it is not used; one at another printer's
// address, or made with our description, is not.
TEST_F(AddPrinterWarningTest, NamesTheQueueAtThePrintersAddressMadeWithAnotherMakersDescription)
{
    DzLanguage::setLanguage(QStringLiteral("en"));
    connect(QStringLiteral("LP1"));
    // A1B2C3 matches the serial in office_laser's device URI, which makes that queue sit at this
    // printer's address.
    MenuHelper::shared().connectDevice()->setSerialNumber(QStringLiteral("A1B2C3"));
    // The first model ends in a space, yet the expected sentence quotes "HP LaserJet 1020" without
    // it.
    MenuHelper::shared().setPrinterInfoArray({
        PrinterInfo("office_laser", "HP LaserJet 1020 ", "usb://Tabrino%20Test/LP?serial=A1B2C3"),
        PrinterInfo("elsewhere", "HP LaserJet 1020", "usb://Tabrino%20Test/LP?serial=ZZZ999"),
    });
    const QString text = AddPrinterWarning::informativeText();
    EXPECT_TRUE(text.contains("driver “Label Printer”")) << text.toStdString();
    EXPECT_TRUE(text.contains("The print queue “office_laser” is at this printer’s address but was made with "
                              "“HP LaserJet 1020”, another maker’s driver: the printer cannot read what that "
                              "queue sends, so it is not used."))
        << text.toStdString();
    // elsewhere carries serial ZZZ999, another printer's address, so it is not named.
    EXPECT_FALSE(text.contains("elsewhere")) << text.toStdString();

    // The same queue is named again in German, inside German quotation marks.
    DzLanguage::setLanguage(QStringLiteral("de"));
    const QString german = AddPrinterWarning::informativeText();
    EXPECT_TRUE(german.contains("„office_laser“")) << german.toStdString();
    for (const QChar ch : german)
        EXPECT_FALSE(ch.script() == QChar::Script_Han) << german.toStdString();

    // Made with one of our descriptions, it is the printer's queue: no warning names it.
    MenuHelper::shared().setPrinterInfoArray(
        {PrinterInfo("mine", "Label Printer", "usb://Tabrino%20Test/LP?serial=A1B2C3")});
    // "Label Printer" is also driverModelFor's fallback driver name, so a queue with that model is
    // treated as the printer's own.
    EXPECT_FALSE(AddPrinterWarning::informativeText().contains("mine"));
}

// The driver named is the one whose queues the program finds for the printer.
TEST(AddPrinterWarningDriver, NamesTheDriverTheQueueChoiceLooksFor)
{
    struct Case {
        QString productName;
        QString trueDriverName;
        QString driver;
    };
    // Known product names with driver "LABEL PRINTER." map to their own driver models; an unknown
    // name such as Z1, a printer with a driver of its own, and empty input all fall back to "Label
    // Printer".
    const QList<Case> cases{
        {"HB-395S", "LABEL PRINTER.", "Presko HB-395S"},
        {"HB390-BT", "LABEL PRINTER.", "HB-390-BT"},
        {"LabelPrinter393BT", "LABEL PRINTER.", "Label Printer393-BT"},
        {"HB390", "LABEL PRINTER.", "HB-390"},
        {"LabelPrinter393", "LABEL PRINTER.", "Label Printer393"},
        {"KSWW034", "LABEL PRINTER.", "Brenyx-KSWW034"},
        {"Z1", "LABEL PRINTER.", "Label Printer"},
        // A printer with a driver of its own: its queue is found by its serial number.
        {"HB390", "HB-390 Own", "Label Printer"},
        {"", "", "Label Printer"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.productName.toStdString());
        ConnectedPrinter printer;
        printer.productName = c.productName;
        printer.trueDriverName = c.trueDriverName;
        const QString driver = PrintQueueChooser::driverModelFor(printer);
        EXPECT_EQ(driver, c.driver);
        // A queue made with that driver (its model is the driver's name) is chosen.
        const PrinterInfo queue(QStringLiteral("Q"), driver, QStringLiteral("usb://Maker/Model?serial=SN1"));
        // Matching the queue's serial, so the queue fits the printer by address as well as by
        // model.
        printer.hardwareId = QStringLiteral("SN1");
        EXPECT_TRUE(PrintQueueChooser::choose({queue}, printer, {}).has_value());
    }
}
