#include "print/system/PrintQueueChooser.h"

#include "cloud/TemplateNetWorkTool.h"
#include "printer/Product.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

PrinterInfo queue(const char *name, const char *model, const char *uri)
{
    return PrinterInfo(QString::fromUtf8(name), QString::fromUtf8(model), QString::fromUtf8(uri));
}

ConnectedPrinter generic(const char *productName)
{
    return {QString::fromUtf8(productName), QString(), PrintQueueChooser::kGenericDriverName, QString()};
}

QString chosenName(const QList<PrinterInfo> &queues, const ConnectedPrinter &printer,
                   const QStringList &attached = {})
{
    const auto chosen = PrintQueueChooser::choose(queues, printer, attached);
    return chosen ? chosen->printerID() : QStringLiteral("<none>");
}

} // namespace

TEST(PrinterInfo, SerialFromDeviceAddress)
{
    EXPECT_EQ(queue("a", "m", "usb://Maker/Model?serial=ABC123").serial(), "ABC123");
    EXPECT_EQ(queue("a", "m", "usb://Maker/Model").serial(), "");
    const auto items = PrinterInfo::paramerWithURL(QUrl("usb://M/X?serial=S%201&interface=1&flag"));
    EXPECT_EQ(items.value("serial"), "S 1");
    EXPECT_EQ(items.value("interface"), "1");
    EXPECT_FALSE(items.contains("flag"));
    EXPECT_TRUE(PrinterInfo::paramerWithURL(QUrl("usb://M/X")).isEmpty());
}

TEST(PrintQueueChooser, GenericDriverPerModelTable)
{
    const QList<PrinterInfo> queues{
        queue("office", "HP LaserJet", "ipp://office/"),
        queue("bt1", "Presko HB-390-BT", "usb://Presko/HB-390-BT?serial=1"),
        queue("bt2", "Presko HB-390-BT v2", "usb://Presko/HB-390-BT?serial=1"),
        queue("hb390a", "Presko HB-390", "usb://Presko/HB-390?serial=2"),
        queue("hb390b", "Presko HB-390 second", "usb://Presko/HB-390?serial=3"),
        queue("395exact", "Presko HB-395S", "usb://Presko/HB-395S"),
        queue("j237x", "J237 X", "usb://Maker/J237X"),
        queue("j237", "J237", "usb://Maker/J237"),
        queue("j237again", "J237", "usb://Maker/J237?serial=9"),
    };
    // HB390-BT takes every match and the later one wins.
    EXPECT_EQ(PrintQueueChooser::candidates(queues, generic("HB390-BT")).size(), 2);
    EXPECT_EQ(chosenName(queues, generic("HB390-BT")), "bt2");
    // The others stop at the first match ("HB-390" is also part of "HB-390-BT").
    EXPECT_EQ(chosenName(queues, generic("HB390")), "bt1");
    EXPECT_EQ(chosenName(queues, generic("HB-395S")), "395exact");
    // Not in the table: a queue whose model is exactly a white-list name.
    EXPECT_EQ(chosenName(queues, generic("Z9")), "j237");
    EXPECT_EQ(chosenName({queue("j237x", "J237 X", "usb://M/J")}, generic("Z9")), "<none>");
    EXPECT_EQ(chosenName(queues, generic("KSWW034")), "<none>");
}

TEST(PrintQueueChooser, OwnDriverMatchesByNameModelOrSerial)
{
    const ConnectedPrinter printer{"J917BT", "J917_Queue", "Label Maker J917", "SN77"};
    const QList<PrinterInfo> queues{
        queue("J917_Queue", "other", "usb://A/B?serial=1"),
        queue("q2", "Vendor Label Maker J917 v1", "usb://A/C?serial=2"),
        queue("q3", "unrelated", "usb://A/D?serial=SN77"),
        queue("q4", "unrelated", "usb://A/E?serial=4"),
    };
    QStringList log;
    const auto found = PrintQueueChooser::candidates(queues, printer,
                                                     [&](const QString &l) { log << l; });
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(log.first(), "[marr addObject:info];:printerID J917_Queue");
}

TEST(PrintQueueChooser, ThreeQueuesBySerialAtOneAddressTakeTheLast)
{
    const ConnectedPrinter printer{"P1", QString(), "Driver P", "SN5"};
    const QList<PrinterInfo> queues{queue("a", "x", "usb://M/P?serial=SN5"),
                                    queue("b", "y", "usb://M/P?serial=SN5"),
                                    queue("c", "z", "usb://M/P?serial=SN5")};
    QStringList log;
    const auto chosen = PrintQueueChooser::choose(queues, printer, {}, [&](const QString &l) { log << l; });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->printerID(), "c");
    EXPECT_EQ(log.size(), 4);
    EXPECT_EQ(log.last(), "_currentPrintInfo:printerID c");
}

TEST(PrintQueueChooser, EmptyKeysMatchNothing)
{
    const QList<PrinterInfo> queues{queue("office", "HP LaserJet", "ipp://office/"),
                                    queue("plain", "", "usb://M/P")};
    EXPECT_EQ(chosenName(queues, ConnectedPrinter{"P", "", "", ""}), "<none>");
    EXPECT_EQ(chosenName(queues, ConnectedPrinter{"P", "", "Unknown", ""}), "<none>");
}

TEST(PrintQueueChooser, AttachedAddressPicksAmongSockets)
{
    const ConnectedPrinter printer{"P1", QString(), "Driver P", QString()};
    const QList<PrinterInfo> queues{queue("first", "Driver P", "usb://M/P?serial=A"),
                                    queue("second", "Driver P", "usb://M/P?serial=B"),
                                    queue("net", "Driver P", "ipp://host/p")};
    // Without attached printers the last candidate wins.
    EXPECT_EQ(chosenName(queues, printer), "net");
    // The attached printer at serial A drops the other socket of the same path;
    // the network queue has no query and stays.
    EXPECT_EQ(chosenName(queues, printer, {"usb://M/P?serial=A"}), "net");
    EXPECT_EQ(chosenName(queues.mid(0, 2), printer, {"usb://M/P?serial=A"}), "first");
    EXPECT_EQ(chosenName(queues.mid(0, 2), printer, {"", "usb://M/P?serial=B"}), "second");
    // Both dropped: the last of all candidates.
    EXPECT_EQ(chosenName(queues.mid(0, 2), printer, {"usb://M/P?serial=A", "usb://M/P?serial=B"}),
              "second");
}

// A printer whose catalogue entry names no driver: its queue is still found
// by what the print server knows, the USB serial number in the queue's
// address or the description's model that the printer's device id names.
TEST(PrintQueueChooser, WithoutADriverNameTheSerialOrTheDeviceIdFindsTheQueue)
{
    const QList<PrinterInfo> queues{
        queue("office", "HP LaserJet", "ipp://office/"),
        queue("bySerial", "Something Else", "usb://Tabrino%20Test/LP?serial=A1B2C3"),
        queue("byModel", "Label Printer", "usb://Tabrino%20Test/LP?serial=OTHER"),
        queue("near", "Label Printer393", "usb://Maker/393?serial=9"),
    };
    struct Case {
        const char *name;
        ConnectedPrinter printer;
        QStringList found;
    };
    const QList<Case> cases{
        // The queue of that model at another printer's serial number is that printer's.
        {"serial and model", {"D1", "", "", "", "A1B2C3", "Label Printer"}, {"bySerial"}},
        {"serial only", {"D1", "", "", "", "A1B2C3", ""}, {"bySerial"}},
        // The model of the device id matches whole, in any case, never as a part.
        {"model only", {"D1", "", "", "", "", " label printer "}, {"byModel"}},
        {"neither", {"D1", "", "", "", "ZZZ", "Other"}, {}},
        // A driver name from the catalogue decides, among the queues of no other printer.
        {"named driver", {"D1", "_LABEL_PRINTER", "Label Printer393", "", "", "Label Printer"}, {"near"}},
        {"named driver, another printer's queue", {"D1", "_LABEL_PRINTER", "Label Printer393", "", "A1B2C3", ""}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList found;
        for (const PrinterInfo &info : PrintQueueChooser::candidates(queues, c.printer))
            found << info.printerID();
        EXPECT_EQ(found, c.found);
    }
}

// Every printer of the shipped catalogue that our driver serves (a desktop
// printer of the text commands that can reach the print server over USB)
// names its driver, and a queue made from one of our descriptions is found
// for it with no cloud service.
TEST(PrintQueueChooser, ShippedCataloguePrintersFindTheirQueuesOfOurDriver)
{
    TestEnv::freshHome();
    TemplateNetWorkTool::resetShared();
    QList<PrinterInfo> ourQueues;
    const QDir descriptions(QStringLiteral(TABRINO_DRIVER_PPD_DIR));
    static const QRegularExpression nickName(QStringLiteral("^\\*NickName: \"([^\"]+)\""),
                                             QRegularExpression::MultilineOption);
    for (const QString &name : descriptions.entryList({QStringLiteral("*.ppd")})) {
        QFile ppd(descriptions.filePath(name));
        ASSERT_TRUE(ppd.open(QIODevice::ReadOnly));
        const QRegularExpressionMatch m = nickName.match(QString::fromLatin1(ppd.readAll()));
        ASSERT_TRUE(m.hasMatch()) << name.toStdString();
        ourQueues << PrinterInfo(name, m.captured(1), QStringLiteral("usb://Somebody/Some?serial=1"));
    }
    ASSERT_FALSE(ourQueues.isEmpty());
    int served = 0;
    for (const auto &product : TemplateNetWorkTool::shared().productsArray()) {
        // A catalogue entry without USB ids reads them as "(null)".
        const bool usb = product->vid().value_or(QString()).startsWith(QStringLiteral("0x"))
                         && product->pid().value_or(QString()).startsWith(QStringLiteral("0x"));
        if (!usb || product->instructionType() != QStringLiteral("1"))
            continue;
        ++served;
        SCOPED_TRACE(product->productName().value_or(QString()).toStdString());
        EXPECT_FALSE(product->driverName().value_or(QString()).isEmpty());
        const ConnectedPrinter printer{product->productName().value_or(QString()), product->driverName().value_or(QString()),
                                       product->getTrueDriverName().value_or(QString()),
                                       product->hardwareId().value_or(QString())};
        EXPECT_FALSE(PrintQueueChooser::candidates(ourQueues, printer).isEmpty());
    }
    EXPECT_GE(served, 1);
    TemplateNetWorkTool::resetShared();
}

// The queue at the plugged printer's own address (its USB serial number)
// made with another of our descriptions is that printer's queue, whatever
// description the catalogue names; one of another maker's description there
// is not (and is named as passed over), and another unit's queue of the
// named model is not either.
TEST(PrintQueueChooser, AQueueAtThePrintersAddressMadeWithAnotherOfOurDescriptionsIsUsed)
{
    const QList<PrinterInfo> queues{
        queue("otherUnit", "Label Printer393", "usb://Maker/393?serial=T9"),
        queue("mine", "Label Printer", "usb://Maker/393?serial=S1"),
        queue("foreign", "HP LaserJet", "usb://Maker/393?serial=S2"),
    };
    struct Case {
        const char *name;
        ConnectedPrinter printer;
        QString chosen;
    };
    const QList<Case> cases{
        {"generic driver's model table", {"LabelPrinter393", "", PrintQueueChooser::kGenericDriverName, "", "S1", ""}, "mine"},
        {"own driver named", {"D1", "_LABEL_PRINTER", "Label Printer393", "", "S1", ""}, "mine"},
        {"another unit plugged", {"D1", "_LABEL_PRINTER", "Label Printer393", "", "T7", ""}, "<none>"},
        {"another maker's description at the address", {"D1", "_LABEL_PRINTER", "Nothing Here", "", "S2", ""}, "<none>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chosenName(queues, c.printer, {"usb://Maker/393?serial=" + c.printer.serialNumber}), c.chosen);
        const QList<PrinterInfo> passed = PrintQueueChooser::passedOver(queues, c.printer);
        EXPECT_EQ(passed.size(), c.printer.serialNumber == "S2" ? 1 : 0);
    }
}

// A queue whose device address carries another printer's serial number is
// that printer's: with the plugged printer (A1B2C3) having no queue of its
// own, none is chosen, whichever rule would have matched the other's. A
// queue whose address names no serial number stays a candidate, and so
// does every queue when the printer gives no true serial number ("(null)",
// or its device id's model in its place).
TEST(PrintQueueChooser, AQueueAtAnotherPrintersSerialIsNotThisOnes)
{
    const QString other = "usb://Tabrino%20Test/LP?serial=ZZZ999";
    struct Case {
        const char *name;
        ConnectedPrinter printer;
        QList<PrinterInfo> queues;
        QString chosen;
    };
    const QList<Case> cases{
        {"generic driver, white-list model", {"Z1", "", PrintQueueChooser::kGenericDriverName, "", "A1B2C3", ""},
         {PrinterInfo("theirs", "Label Printer", other)}, "<none>"},
        {"generic driver, model table", {"HB390", "", PrintQueueChooser::kGenericDriverName, "", "A1B2C3", ""},
         {PrinterInfo("theirs", "Presko HB-390", other)}, "<none>"},
        {"own driver by queue name", {"D1", "_LABEL_PRINTER", "Label Printer393", "", "A1B2C3", ""},
         {PrinterInfo("_LABEL_PRINTER", "Label Printer393", other)}, "<none>"},
        {"own driver by the catalogue's serial", {"D1", "_Q", "Driver P", "ZZZ999", "A1B2C3", ""},
         {PrinterInfo("theirs", "x", other)}, "<none>"},
        {"the other's queue passed over for one at no serial",
         {"Z1", "", PrintQueueChooser::kGenericDriverName, "", "A1B2C3", ""},
         {PrinterInfo("theirs", "Label Printer", other), PrinterInfo("net", "Label Printer", "ipp://host/printers/lp")},
         "net"},
        {"no serial reported", {"Z1", "", PrintQueueChooser::kGenericDriverName, "", "(null)", ""},
         {PrinterInfo("theirs", "Label Printer", other)}, "theirs"},
        {"the model in place of the serial", {"R1", "", PrintQueueChooser::kGenericDriverName, "", "R007", "R007"},
         {PrinterInfo("theirs", "Label Printer", other)}, "theirs"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chosenName(c.queues, c.printer, {"usb://Tabrino%20Test/LP?serial=A1B2C3"}), c.chosen);
    }
}
