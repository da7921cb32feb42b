/*
 * Tests Product's catalogue parsing, its dictionary, copy and QDataStream forms, its driver
 * display names and darkness levels, then FiveZLTool's print offset and the printer log category.
 * Product::initWithDictionary is the way in from cloud JSON: it normalises ids and value types,
 * and toDictionary gives that catalogue form back, so a dictionary can be fed in again. Copies and
 * archives keep the catalogue fields but drop the live connection state. FiveZLTool reads the
 * printing mode and strip width from a Product and the margins from a label, falling back to the
 * device and edited label held by MenuHelper.
 */
#include "label/WdLabel.h"
#include "document/KVPaperInfo.h"
#include "context/MenuHelper.h"
#include "printer/FiveZLTool.h"
#include "printer/Product.h"
#include "support/JsonMap.h"

#include <QBuffer>
#include <QDataStream>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTemporaryFile>
#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

using TestJson::json;

// Writes p into a byte array and reads it into a fresh Product. The inner block ends the writing
// stream before reading starts, and a stream error counts as a test failure while the record is
// still returned.
std::shared_ptr<Product> roundTrip(const Product &p)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << p;
    }
    QDataStream in(bytes);
    auto back = std::make_shared<Product>();
    in >> *back;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    return back;
}

// A full catalogue entry as the cloud list sends it.
const char *kCatalogueEntry = R"({
    "instructionType": "1", "invalidPrint": "3", "printingMode": "1",
    "createTime": "2023-01-02 10:00:00", "hardwareIdsMac": "HB-390,HB-391",
    "createUser": 7, "deleteTime": "", "driverNameMac": "_HB_390_BT",
    "hardwareIdMac": "HB-390", "isAutoUsbPort": 1, "pid": "5750",
    "productDpi": 300, "productIconUrl": "https://example.invalid/p.png",
    "productId": 42, "productSort": 3, "isRotate180": 1,
    "updateTime": "2023-02-03 11:00:00", "updateUser": 9,
    "concentration": "[{\"key\":\"Low\",\"val\":\"4\"},{\"key\":\"High\",\"val\":\"12\"}]",
    "vid": "2E3C", "bluetoothName": "HB390,HB-390", "productName": "HB-390"
})";

} // namespace

TEST(Product, CatalogueEntryFillsEveryField)
{
    const auto p = Product::initWithDictionary(json(kCatalogueEntry));
    EXPECT_EQ(p->instructionType(), QStringLiteral("1"));
    EXPECT_EQ(p->invalidPrint(), QStringLiteral("3"));
    EXPECT_EQ(p->createUser(), 7);
    EXPECT_EQ(p->deleteTime(), QString(""));
    EXPECT_EQ(p->driverName(), QStringLiteral("_HB_390_BT"));
    EXPECT_EQ(p->hardwareId(), QStringLiteral("HB-390"));
    EXPECT_EQ(p->productDpi(), 300);
    EXPECT_EQ(p->productId(), 42);
    EXPECT_EQ(p->isRotate180(), 1);
    // A hex vid or pid text gains a 0x prefix.
    EXPECT_EQ(p->vid(), QStringLiteral("0x2E3C"));
    EXPECT_EQ(p->pid(), QStringLiteral("0x5750"));
    EXPECT_TRUE(p->isDesktopPrinter());
    EXPECT_EQ(p->bluetoothName(), QStringLiteral("HB390,HB-390"));
    EXPECT_EQ(p->productName(), QStringLiteral("HB-390"));
    // Here the leading underscore goes and the other underscores become dashes: _HB_390_BT becomes
    // HB-390-BT.
    EXPECT_EQ(p->getTrueDriverName(), QStringLiteral("HB-390-BT"));
    EXPECT_FALSE(p->deviceIsConnected());
    EXPECT_EQ(p->productManualPath(), std::nullopt);

    // concentration arrives as a JSON text inside the JSON; darknessArray parses it into a list of
    // maps with key and val.
    const QVariantList levels = p->darknessArray().toList();
    ASSERT_EQ(levels.size(), 2);
    EXPECT_EQ(levels[1].toMap().value("key").toString(), QStringLiteral("High"));
    EXPECT_EQ(levels[1].toMap().value("val").toString(), QStringLiteral("12"));
}

TEST(Product, UsbIdsAndTheDesktopModel)
{
    // Only the exact upper-case pair 2E3C and 5750 marks the desktop model. A numeric pid keeps
    // its number as text without 0x, a JSON null gives no value, an absent pid reads as the text
    // (null), and non-text ids give no value.
    const struct {
        const char *json;
        std::optional<QString> vid, pid;
        bool desktop;
    } cases[] = {
        {R"({"vid":"2E3C","pid":"5750"})", QStringLiteral("0x2E3C"), QStringLiteral("0x5750"), true},
        {R"({"vid":"2e3c","pid":"5750"})", QStringLiteral("0x2e3c"), QStringLiteral("0x5750"), false},
        {R"({"vid":"2E3C","pid":22352})", QStringLiteral("0x2E3C"), QStringLiteral("22352"), false},
        {R"({"vid":"2E3C","pid":null})", QStringLiteral("0x2E3C"), std::nullopt, false},
        {R"({"vid":"2E3C"})", QStringLiteral("0x2E3C"), QStringLiteral("(null)"), false},
        {R"({"vid":[1],"pid":{"a":1}})", std::nullopt, std::nullopt, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        const auto p = Product::initWithDictionary(json(c.json));
        EXPECT_EQ(p->vid(), c.vid);
        EXPECT_EQ(p->pid(), c.pid);
        EXPECT_EQ(p->isDesktopPrinter(), c.desktop);
    }
}

TEST(Product, GenericLabelPrinterNameGetsTwoBlanks)
{
    // Two blanks are added only when hardwareIdMac is also Label Printer; another hardware id, or
    // none, leaves the name as it is.
    EXPECT_EQ(Product::initWithDictionary(json(R"({"productName":"Label Printer","hardwareIdMac":"Label Printer"})"))
                  ->productName(),
              QStringLiteral("Label Printer  "));
    EXPECT_EQ(Product::initWithDictionary(json(R"({"productName":"Label Printer","hardwareIdMac":"LP-1"})"))
                  ->productName(),
              QStringLiteral("Label Printer"));
    EXPECT_EQ(Product::initWithDictionary(json(R"({"productName":"Label Printer"})"))->productName(),
              QStringLiteral("Label Printer"));
}

TEST(Product, MissingNullAndWronglyTypedFieldsGiveEmptyValues)
{
    // Numbers come from text by its leading digits, from a float by truncation and from true as 1.
    // A number given for a text field becomes its digits, while arrays, objects and nulls give 0
    // or no value.
    const auto p = Product::initWithDictionary(json(R"({
        "productDpi": "300dpi", "productId": [1, 2], "createUser": null, "productSort": 2.9,
        "isRotate180": true, "printingMode": 2, "productName": {"x": 1}, "concentration": null
    })"));
    EXPECT_EQ(p->productDpi(), 300);   // leading digits of the text
    EXPECT_EQ(p->productId(), 0);      // not a number at all
    EXPECT_EQ(p->createUser(), 0);
    EXPECT_EQ(p->productSort(), 2);    // truncated
    EXPECT_EQ(p->isRotate180(), 1);
    EXPECT_EQ(p->printingMode(), QStringLiteral("2"));
    EXPECT_EQ(p->productName(), std::nullopt);
    EXPECT_EQ(p->instructionType(), std::nullopt);
    EXPECT_FALSE(p->darknessArray().isValid());

    // An empty dictionary gives zeros, no texts and no desktop model.
    const auto empty = Product::initWithDictionary({});
    EXPECT_EQ(empty->productDpi(), 0);
    EXPECT_EQ(empty->bluetoothName(), std::nullopt);
    EXPECT_FALSE(empty->isDesktopPrinter());
}

TEST(Product, DictionaryCarriesPresentTextsAndEveryInteger)
{
    const auto p = Product::initWithDictionary(json(R"({"productName":"J27","productId":5,"driverNameMac":"D","hardwareIdMac":"H"})"));
    p->setSn(QStringLiteral("SN1"));
    p->setDeviceIsConnected(true);
    // toDictionary writes every integer field, even unset ones such as productDpi, but only the
    // texts that are present. sn and bluetoothName are left out, and the absent pid is written as
    // the text (null).
    const QVariantMap d = p->toDictionary();
    EXPECT_EQ(d.value("productName").toString(), QStringLiteral("J27"));
    EXPECT_EQ(d.value("driverNameMac").toString(), QStringLiteral("D"));
    EXPECT_EQ(d.value("hardwareIdMac").toString(), QStringLiteral("H"));
    EXPECT_EQ(d.value("productId").toLongLong(), 5);
    EXPECT_TRUE(d.contains("productDpi"));
    EXPECT_TRUE(d.contains("updateUser"));
    EXPECT_FALSE(d.contains("bluetoothName"));
    EXPECT_FALSE(d.contains("sn"));
    EXPECT_EQ(d.value("pid").toString(), QStringLiteral("(null)"));

    // Read back through the catalogue path: the "0x" is added again, as the
    // catalogue dictionary form is the cloud's, not the record's.
    const auto again = Product::initWithDictionary(d);
    EXPECT_EQ(again->productName(), p->productName());
    EXPECT_EQ(again->productId(), 5);
}

TEST(Product, DriverDisplayNames)
{
    const struct {
        std::optional<QString> driver, shown;
    } cases[] = {
        {QStringLiteral("_LABEL_PRINTER"), QStringLiteral("Label Printer")},
        {QStringLiteral("_8MARKSET_8M_3759A"), QStringLiteral("8M-3759A")},
        {QStringLiteral("Thermal_Label_Printer"), QStringLiteral("Label Printer")},
        {QStringLiteral("_8MARKSET_8M_3729F"), QStringLiteral("8M-3729F")},
        {QStringLiteral("_HB_390_BT"), QStringLiteral("HB-390-BT")},
        {QStringLiteral("_HB_390"), QStringLiteral("HB-390")},
        {QStringLiteral("_LabelPrinter393"), QStringLiteral("Label Printer393")},
        {QStringLiteral("_LabelPrinter393_BT"), QStringLiteral("Label Printer393-BT")},
        {QStringLiteral("LabelPrinter"), QStringLiteral("LabelPrinter")},
        {QStringLiteral("_SOME_OTHER"), QStringLiteral("_SOME_OTHER")},
        {std::nullopt, std::nullopt},
    };
    // Only the name shapes listed here are rewritten: _SOME_OTHER and LabelPrinter come back as
    // given, and no driver name gives no display name.
    for (const auto &c : cases) {
        Product p;
        p.setDriverName(c.driver);
        EXPECT_EQ(p.getTrueDriverName(), c.shown);
    }
}

TEST(Product, DarknessLevels)
{
    // darknessArray parses concentration each time it is asked: no value, an empty text or text
    // that is not JSON gives an invalid variant, while [] gives a valid empty list.
    Product p;
    EXPECT_FALSE(p.darknessArray().isValid());
    p.setConcentration(QString(""));
    EXPECT_FALSE(p.darknessArray().isValid());
    p.setConcentration(QStringLiteral("[]"));
    ASSERT_TRUE(p.darknessArray().isValid());
    EXPECT_TRUE(p.darknessArray().toList().isEmpty());
    p.setConcentration(QStringLiteral("low,high"));
    EXPECT_FALSE(p.darknessArray().isValid());
    // A stored list is not what the getter answers.
    p.setDarknessArray(QVariantList{1, 2});
    EXPECT_FALSE(p.darknessArray().isValid());
}

TEST(Product, CopyLeavesRotationAndLiveFieldsBehind)
{
    const auto p = Product::initWithDictionary(json(kCatalogueEntry));
    p->setDeviceIsConnected(true);
    p->setMAC(QStringLiteral("AA:BB:CC:DD:EE:FF"));
    p->setPinterStatus(2);
    // copyWithZone makes a new Product with the catalogue fields, but isRotate180 goes to 0 and
    // the connection flag, MAC and printer status are dropped; isDesktopPrinter still holds, since
    // it comes from the ids.
    const auto c = p->copyWithZone();
    EXPECT_NE(c.get(), p.get());
    EXPECT_EQ(c->isRotate180(), 0);
    EXPECT_EQ(c->toDictionary().value("isRotate180").toLongLong(), 0);
    // The two dictionaries differ only in isRotate180.
    QVariantMap expected = p->toDictionary();
    expected.insert("isRotate180", qint64(0));
    EXPECT_EQ(c->toDictionary(), expected);
    EXPECT_FALSE(c->deviceIsConnected());
    EXPECT_EQ(c->MAC(), std::nullopt);
    EXPECT_EQ(c->pinterStatus(), 0);
    EXPECT_TRUE(c->isDesktopPrinter());
}

TEST(Product, ArchiveKeepsCatalogueFieldsOnly)
{
    const auto p = Product::initWithDictionary(json(kCatalogueEntry));
    // Each live field set here is reset by the archive round trip, and the manual path is not kept
    // either.
    p->setDeviceIsConnected(true);
    p->setIsBLEMode(true);
    p->setIsSelected(true);
    p->setPinterStatus(1);
    p->setGetMode(QStringLiteral("4"));
    p->setLocationID(0x14100000);
    p->setRFID(QStringLiteral("00042"));
    p->setProductManualPath(QStringLiteral("/tmp/manual.pdf"));

    const auto back = roundTrip(*p);
    EXPECT_EQ(back->toDictionary(), p->toDictionary());
    EXPECT_EQ(back->isRotate180(), 1);
    EXPECT_EQ(back->pid(), QStringLiteral("0x5750")); // not prefixed twice
    EXPECT_EQ(back->deleteTime(), QString(""));        // empty text stays empty, not absent
    EXPECT_EQ(back->productManualPath(), std::nullopt);
    EXPECT_FALSE(back->deviceIsConnected());
    EXPECT_FALSE(back->isBLEMode());
    EXPECT_FALSE(back->isSelected());
    EXPECT_EQ(back->pinterStatus(), 0);
    EXPECT_EQ(back->getMode(), std::nullopt);
    EXPECT_EQ(back->locationID(), 0u);
    EXPECT_EQ(back->RFID(), std::nullopt);
    EXPECT_EQ(back->usbObject(), nullptr);
    EXPECT_EQ(back->peripheral(), nullptr);
    // Derived from the ids, so the desktop model keeps its route offline.
    EXPECT_TRUE(back->isDesktopPrinter());

    // Absent texts stay absent.
    const auto sparse = roundTrip(*Product::initWithDictionary(json(R"({"productName":"J27"})")));
    EXPECT_EQ(sparse->instructionType(), std::nullopt);
    EXPECT_EQ(sparse->bluetoothName(), std::nullopt);
    EXPECT_EQ(sparse->productName(), QStringLiteral("J27"));
}

TEST(Product, TruncatedArchiveLeavesTheRecordAlone)
{
    const auto p = Product::initWithDictionary(json(kCatalogueEntry));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << *p;
    }
    // Cutting half the bytes makes the read fail part-way; the stream status shows the failure,
    // and back keeps the name it had, so a failed read writes nothing into the record.
    bytes.chop(bytes.size() / 2);
    QDataStream in(bytes);
    Product back;
    back.setProductName(QStringLiteral("kept"));
    in >> back;
    EXPECT_NE(in.status(), QDataStream::Ok);
    EXPECT_EQ(back.productName(), QStringLiteral("kept"));
}

TEST(FiveZLTool, OffsetFromStripWidthAndPaperMargin)
{
    // The cases fit strip width minus the left margin in mode 1 and minus the right margin in mode
    // 2: 3 - 1.5 = 1.5, 3 - 4 = -1, 3.25 - 1 = 2.25. Other modes give 0, and a strip text that is
    // not a number counts as 0 (0 - 1 = -1). The fixed offset turns negative and infinite results
    // into 0.
    const struct {
        std::optional<QString> mode, strip;
        double left, right, signedOffset, fixedOffset;
    } cases[] = {
        {QStringLiteral("1"), QStringLiteral("3"), 1.5, 4, 1.5, 1.5},
        {QStringLiteral("2"), QStringLiteral("3"), 1.5, 4, -1, 0},
        {QStringLiteral("2"), QStringLiteral("3.25"), 0, 1, 2.25, 2.25},
        {QStringLiteral("0"), QStringLiteral("3"), 0, 0, 0, 0},
        {QString(""), QStringLiteral("3"), 0, 0, 0, 0},
        {std::nullopt, QStringLiteral("3"), 0, 0, 0, 0},
        {QStringLiteral("1"), QStringLiteral("wide"), 1, 0, -1, 0},
        {QStringLiteral("1"), std::nullopt, 0, 0, 0, 0},
        {QStringLiteral("1"), QStringLiteral("1e400"), 0, 0, HUGE_VAL, 0},
    };
    for (const auto &c : cases) {
        Product p;
        p.setPrintingMode(c.mode);
        p.setInvalidPrint(c.strip);
        EXPECT_DOUBLE_EQ(FiveZLTool::GetInvalidPaperSizeByPrinter(&p, c.left, c.right), c.signedOffset);
        EXPECT_DOUBLE_EQ(FiveZLTool::getFixedOffset(&p, c.left, c.right), c.fixedOffset);
    }
    // No printer gives an offset of 0.
    EXPECT_EQ(FiveZLTool::getFixedOffset(nullptr, 1, 1), 0);
}

TEST(FiveZLTool, ConnectedPrinterAndEditedLabel)
{
    auto label = WdLabel::initWithName(QStringLiteral("N"), QStringLiteral("S"), 60, 40, 0, 0, false);
    auto paper = std::make_shared<KVPaperInfo>();
    paper->setLeftBlank(1.5);
    paper->setRightBlank(4);
    label->setPaperInfo(paper);
    auto printer = std::make_shared<Product>();
    printer->setPrintingMode(QStringLiteral("1"));
    printer->setInvalidPrint(QStringLiteral("3"));

    MenuHelper &context = MenuHelper::shared();
    // Called without arguments, the tool takes the printer and label from MenuHelper; with nothing
    // connected it gives 0.
    EXPECT_EQ(FiveZLTool::getFixedOffset(), 0); // nothing connected
    context.setConnectDevice(printer);
    context.setEditLabel(label.get());
    // Mode 1 with strip 3 and the edited label's left margin of 1.5: 3 - 1.5 = 1.5.
    EXPECT_DOUBLE_EQ(FiveZLTool::getFixedOffset(), 1.5);
    printer->setPrintingMode(QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(FiveZLTool::GetInvalidPaperSizeByPrinter(), -1);
    EXPECT_EQ(FiveZLTool::getFixedOffset(), 0);

    // Another label than the edited one uses its own margins.
    auto other = WdLabel::initWithName(QStringLiteral("O"), QStringLiteral("S"), 60, 40, 0, 0, false);
    auto otherPaper = std::make_shared<KVPaperInfo>();
    otherPaper->setRightBlank(0.5);
    other->setPaperInfo(otherPaper);
    // Mode 2 uses the other label's right margin: 3 - 0.5 = 2.5.
    EXPECT_DOUBLE_EQ(FiveZLTool::getFixedOffset(printer.get(), other.get()), 2.5);

    // No edited label: margins 0.
    context.setEditLabel(nullptr);
    // Without an edited label both margins count as 0, so mode 2 gives 3 - 0 = 3.
    EXPECT_DOUBLE_EQ(FiveZLTool::getFixedOffset(), 3);
    // Clears the shared context so that later tests start with nothing connected.
    context.setConnectDevice(nullptr);
}

namespace {

// Filled by collect; it is a global because Qt's message handler is a plain function pointer and
// cannot capture.
QStringList g_messages;

// Records each message as its type number, category and text, the form the debug test matches with
// startsWith.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    g_messages << QStringLiteral("%1 %2 %3").arg(int(type)).arg(QLatin1String(context.category), text);
}

// What a call writes to the terminal (standard output) and to Qt's log.
QPair<QByteArray, QStringList> outputOf(const std::function<void()> &call)
{
    // Standard output is redirected at the file-descriptor level into a temporary file, so output
    // written outside Qt's log is caught too. stdout is flushed before each swap so buffered bytes
    // reach the right target, and the old handler and descriptor are put back before the file is
    // read.
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    dup2(file.handle(), STDOUT_FILENO);
    g_messages.clear();
    const QtMessageHandler before = qInstallMessageHandler(collect);
    call();
    qInstallMessageHandler(before);
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    file.seek(0);
    return {file.readAll(), g_messages};
}

} // namespace

// Debug lines stay quiet unless their category is switched on.
TEST(Product, DebugLinesAreOffUnlessTheirCategoryIsOn)
{
    Product p;
    p.setConcentration(QStringLiteral("[{\"key\":\"Low\",\"val\":\"4\"}]"));
    const auto quiet = outputOf([&] { p.darknessArray(); });
    EXPECT_TRUE(quiet.first.isEmpty()) << quiet.first.constData();
    EXPECT_TRUE(quiet.second.isEmpty()) << quiet.second.join('\n').toStdString();

    // Switching on only the debug level of tabrino.printer lets exactly one debug message through,
    // to the handler and not to standard output; clearing the rules afterwards keeps other tests
    // quiet.
    QLoggingCategory::setFilterRules(QStringLiteral("tabrino.printer.debug=true"));
    const auto asked = outputOf([&] { p.darknessArray(); });
    QLoggingCategory::setFilterRules(QString());
    EXPECT_TRUE(asked.first.isEmpty());
    ASSERT_EQ(asked.second.size(), 1);
    EXPECT_TRUE(asked.second[0].startsWith(QStringLiteral("%1 tabrino.printer ").arg(int(QtDebugMsg))));
}
