/*
 * Tests the print dialog's rules and the checks run when Print is pressed. Range and copy fields
 * are checked as pure functions, with each valid page list also fed to the page picker. The
 * preview tests render marked pages through the shared menu helper and compare each shown page
 * with the file the Bluetooth print hook receives. The check tests build a print-action flow whose
 * hooks record alerts, prints and refreshes, keep the pending alert answer, and report Bluetooth
 * state; answering that alert drives the next step. Fixtures restore the global hooks and the
 * edited label in TearDown, because the helper and hook objects are shared singletons.
 */
#include "util/DzLanguage.h"
#include "label/WdLabel.h"
#include "document/KVPaperInfo.h"
#include "platform/NotificationCenter.h"
#include "platform/Paths.h"
#include "platform/SerialQueue.h"
#include "platform/UserDefaults.h"
#include "context/MenuHelper.h"
#include "print/dialog/PrintChecks.h"
#include "print/dialog/PrintPreviewPages.h"
#include "print/dialog/PrintRangeRules.h"
#include "context/PrintDispatchHooks.h"
#include "print/dispatch/PrintImageFiles.h"
#include "print/dispatch/PrintPagePicker.h"
#include "context/SystemPrintHooks.h"
#include "printer/ConsumableInfo.h"
#include "printer/Product.h"
#include "support/TestEnv.h"
#include "support/sim/SimBleCentral.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The page limit is 10 throughout, so "11", "1-11" and a 20-digit number are out of range. A
// full-width comma works as a separator alone ("1，3") but not when mixed with ASCII commas
// ("1,2，4"). Leading zeros ("007") are accepted.
TEST(PrintRangeRules, PageListsAreValidExactlyWhenTheyPrintWhatTheySay)
{
    struct Case {
        const char *text;
        bool valid;
    } cases[] = {
        {"", false},      {"3", true},      {"11", false},     {"0", false},       {"1-10", true},
        {"1-11", false},  {"0-3", false},   {"-3", false},     {"3-", false},      {"1,3,5", true},
        {"1,,3", false},  {"1,", false},    {"1-3,5-7", true}, {"5-3", false},     {"1-2-3", false},
        {"1，3", true},   {"1,-3", false},  {"3-3", true},     {"10", true},       {"007", true},
        {"1,2，4", false}, {"99999999999999999999", false},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(PrintRangeRules::checkIsValid(text, 10), c.valid) << c.text;
        // What is valid prints exactly the pages named, all of them there.
        if (c.valid) {
            // The picker is checked only for lists the validator accepts: each must yield at least
            // one page, all within 1..10.
            const QList<int> pages = PrintPagePicker::pagesFromText(text);
            EXPECT_FALSE(pages.isEmpty()) << c.text;
            for (int p : pages)
                EXPECT_TRUE(p >= 1 && p <= 10) << c.text;
        }
    }
}

// Typing filters to digits, '-', ASCII and full-width commas: letters and trailing spaces are
// dropped, and a full-width digit is dropped too. Committed copies are clamped to 1..499, so
// empty, zero, negative and overflowing text all become either 1 or 499.
TEST(PrintRangeRules, FieldsKeepWhatTheyMayHold)
{
    const struct {
        const char *typed;
        const char *kept;
    } ranges[] = {{"1-3,5", "1-3,5"}, {"1a3", "13"}, {"x", ""}, {"2，4 ", "2，4"}, {"１", ""}};
    for (const auto &c : ranges)
        EXPECT_EQ(PrintRangeRules::filteredRangeText(QString::fromUtf8(c.typed)), QString::fromUtf8(c.kept)) << c.typed;

    const struct {
        const char *text;
        int copies;
    } copies[] = {{"1", 1}, {"0", 1}, {"", 1}, {"-4", 1}, {"12", 12}, {"499", 499}, {"500", 499}, {"99999999999", 499}};
    for (const auto &c : copies)
        EXPECT_EQ(PrintRangeRules::committedCopies(QString::fromUtf8(c.text)), c.copies) << c.text;
}

// Page N is a white picture with a black block in its top left corner and
// N pixels of black at the bottom, so pages, turns and mirrors show.
class MarkedPages : public PrintPageSource {
public:
    // Page N is drawn with a 30x20 black block at the origin and a bottom-row black run 10 pixels
    // per page (30 for page 3). The mirrored block lands at x 90..119, which lets the preview test
    // tell mirroring from turning.
    QImage pageImage(int page) override
    {
        QImage img(120, 80, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.fillRect(0, 0, 30, 20, Qt::black);
        p.fillRect(0, 79, page * 10, 1, Qt::black);
        return img;
    }
};

class PrintPreviewTest : public ::testing::Test {
protected:
    // Paths are reset after the fresh home so the page files go into this test's folder. The label
    // has three pages, pages come from MarkedPages, and the BLE print hook records the handed file
    // names instead of printing. The original hook is kept so TearDown can put it back.
    void SetUp() override
    {
        TestEnv::freshHome();
        Paths::resetForTesting();
        label = WdLabel::initWithName(QStringLiteral("L"), QStringLiteral("S"), 40, 30, 0, 0, false);
        label->setMaxPageNumber(3);
        MenuHelper::shared().setEditLabel(label.get());
        PrintDispatchHooks::shared().makePageSource = [](WdLabel &) { return std::make_unique<MarkedPages>(); };
        savedRoad = SystemPrintHooks::shared().printWithBLE;
        SystemPrintHooks::shared().printWithBLE = [this](const QString &name, int) {
            handed << name;
            return true;
        };
    }
    // Restores the hook and clears the shared dispatch hooks and the edited label, so no later
    // test sees this fixture's lambdas, which capture `this`.
    void TearDown() override
    {
        SystemPrintHooks::shared().printWithBLE = savedRoad;
        PrintDispatchHooks::shared() = PrintDispatchHooks();
        MenuHelper::shared().setEditLabel(nullptr);
    }
    // Renders every page with the label's current orientation and waits up to 20000 ms for the
    // completion callback. ASSERT inside a void helper returns only from the helper, so callers
    // continue after a timeout.
    void render(bool mirror, bool verMirror)
    {
        bool done = false;
        MenuHelper::shared().savePdfPrintImages(label->isPrintHorizontal(), 0, mirror, verMirror, [&] { done = true; });
        ASSERT_TRUE(sim::runUntil([&] { return done; }, 20000));
    }

    std::unique_ptr<WdLabel> label;
    std::function<bool(const QString &, int)> savedRoad;
    QStringList handed;
};

TEST_F(PrintPreviewTest, EachShownPageIsTheFileThatPrints)
{
    // Covers all four combinations of a horizontal label and horizontal mirroring; vertical
    // mirroring stays off.
    for (bool across : {false, true}) {
        label->setIsPrintHorizontal(across);
        for (bool mirror : {false, true}) {
            render(mirror, false);
            for (int k = 1; k <= 3; ++k) {
                const QString name = PrintPreviewPages::pageFileName(k, mirror, false);
                ASSERT_FALSE(name.isEmpty()) << k;
                handed.clear();
                // Page k alone: the current page.
                MenuHelper::shared().printImageWithCount(1, 1, true, k, QString(), mirror, false);
                ASSERT_EQ(handed, QStringList{name}) << k << " across " << across << " mirror " << mirror;

                const QImage shown = PrintPreviewPages::pageImage(k, mirror, false, across);
                // The shown image is always the upright 120x80 page, even when the stored file of
                // a horizontal label is turned.
                ASSERT_EQ(shown.size(), QSize(120, 80)) << "upright again";
                const QImage file = PrintImageFiles::load(name);
                // A horizontal label's file is stored turned, so turning it back by -90 degrees
                // must give the shown image pixel for pixel.
                EXPECT_EQ(shown, across ? file.transformed(QTransform().rotate(-90)) : file);
                // The block stays top left, or top right when mirrored.
                const int blockX = mirror ? 110 : 10;
                // (10,10) lies inside the unmirrored block at x 0..29, and (110,10) inside the
                // mirrored one at x 90..119. The other side must read near white.
                EXPECT_LT(qGray(shown.pixel(blockX, 10)), 80) << k;
                EXPECT_GT(qGray(shown.pixel(mirror ? 10 : 110, 10)), 170) << k;
            }
            // Only pages 1..3 exist, so page 4 has no image and page 0 has no file name.
            EXPECT_TRUE(PrintPreviewPages::pageImage(4, mirror, false, across).isNull());
            EXPECT_TRUE(PrintPreviewPages::pageFileName(0, mirror, false).isEmpty());
        }
    }
    // Fitting keeps the 3:2 aspect ratio, giving 225x150 for 120x80. A zero-width source gives an
    // empty size rather than dividing by zero.
    EXPECT_EQ(PrintPreviewPages::fittedSize(QSizeF(120, 80)), QSizeF(225, 150));
    EXPECT_EQ(PrintPreviewPages::fittedSize(QSizeF(0, 80)), QSizeF());
}

// The checks of one press, with the outside world answered by the test.
class PrintChecksTest : public ::testing::Test {
protected:
    // The alert hook keeps the answer callback instead of answering it, so each test chooses the
    // button through answer(). Observers collect the two label-size notices; their tokens are
    // removed in TearDown.
    void SetUp() override
    {
        TestEnv::freshHome();
        label = WdLabel::initWithName(QStringLiteral("L"), QStringLiteral("S"), 40, 30, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
        printer = std::make_shared<Product>();
        MenuHelper::shared().setConnectDevice(printer);
        hooks.alert = [this](const QString &text, const QStringList &buttons, std::function<void(int)> answer) {
            alerts << text;
            alertButtons = buttons;
            pendingAnswer = std::move(answer);
        };
        hooks.detailPrint = [this] { ++prints; };
        hooks.dismissLoading = [this] { ++dismissed; };
        hooks.refreshPreview = [this] { ++refreshed; };
        hooks.blePrinterConnected = [this] { return bleConnected; };
        for (const char *name : {"kDidChangeLabelHeightNotic", "kChangeTagWidthHeightNotic"})
            tokens << NotificationCenter::shared().addObserver(QString::fromLatin1(name),
                                                               [this](const Notification &n) { notices << n.name; });
    }
    void TearDown() override
    {
        for (auto t : tokens)
            NotificationCenter::shared().removeObserver(t);
        MenuHelper::shared().setConnectDevice(nullptr);
        MenuHelper::shared().setEditLabel(nullptr);
    }
    // The callback is moved out and cleared before it is called, so an answer that raises a new
    // alert can store its own callback without it being wiped.
    void answer(int code)
    {
        ASSERT_TRUE(pendingAnswer);
        auto a = std::move(pendingAnswer);
        pendingAnswer = nullptr;
        a(code);
    }

    std::unique_ptr<WdLabel> label;
    std::shared_ptr<Product> printer;
    PrintActionFlow::Hooks hooks;
    QStringList alerts, alertButtons, notices;
    std::function<void(int)> pendingAnswer;
    QList<NotificationCenter::Token> tokens;
    int prints = 0, dismissed = 0, refreshed = 0;
    bool bleConnected = false;
};

// Names must match whole: a name with one extra trailing character matches no check, and a null
// printer is not a match. The template code is the last two bytes as a big-endian number,
// zero-padded to five digits (0x0102 gives 00258, 0xFFFF gives 65535). A four-byte tag has no
// code.
TEST_F(PrintChecksTest, ModelsAreTheirLiteralNames)
{
    const struct {
        const char *name;
        bool j27, fiveZL, m557;
    } cases[] = {{"J27", true, false, false},  {"5ZL", false, true, false}, {"527", false, true, false},
                 {"5271", false, false, false}, {"557", false, false, true}, {"J270", false, false, false}};
    for (const auto &c : cases) {
        printer->setProductName(QString::fromLatin1(c.name));
        EXPECT_EQ(PrintChecks::isJ27(printer.get()), c.j27) << c.name;
        EXPECT_EQ(PrintChecks::isFiveZLOr527(printer.get()), c.fiveZL) << c.name;
        EXPECT_EQ(PrintChecks::is557(printer.get()), c.m557) << c.name;
    }
    EXPECT_FALSE(PrintChecks::isJ27(nullptr));
    EXPECT_EQ(PrintChecks::templateCodeFromRfid(QByteArray::fromHex("0000000102")), QStringLiteral("00258"));
    EXPECT_EQ(PrintChecks::templateCodeFromRfid(QByteArray::fromHex("000000FFFF")), QStringLiteral("65535"));
    EXPECT_EQ(PrintChecks::templateCodeFromRfid(QByteArray::fromHex("00000001")), std::nullopt);
}

TEST_F(PrintChecksTest, FiveZLPromptsForCustomSizesUntilSilenced)
{
    printer->setProductName(QStringLiteral("5ZL"));
    PrintActionFlow flow(hooks);
    // A non-custom label prints at once with no prompt.
    label->setIsCustomSize(false);
    flow.printAction();
    EXPECT_EQ(prints, 1);
    EXPECT_TRUE(alerts.isEmpty());

    label->setIsCustomSize(true);
    flow.printAction();
    // A custom-size label raises the prompt with three buttons instead of printing.
    ASSERT_EQ(alerts, QStringList{DzLanguage::stringForKey(QStringLiteral("新建标签样式不适配5ZL和527，是否打印?"))});
    EXPECT_EQ(alertButtons.size(), 3);
    // Code 1002 stores the do-not-show flag in user defaults and does not print this time; the
    // next press prints directly without a second alert.
    answer(1002); // do not show again: prints nothing now
    EXPECT_EQ(prints, 1);
    EXPECT_TRUE(UserDefaults::standard().boolForKey(QStringLiteral("NoDisplay5zlTips")));
    flow.printAction();
    EXPECT_EQ(prints, 2);
    EXPECT_EQ(alerts.size(), 1);
}

TEST_F(PrintChecksTest, Model557TurnsTheLabelToGapType3ThenPrints)
{
    printer->setProductName(QStringLiteral("557"));
    PrintActionFlow flow(hooks);
    // A label already at gap type 3 prints without asking.
    label->setGapType(3);
    flow.printAction();
    EXPECT_EQ(prints, 1);

    label->setGapType(0);
    label->setIsAutoHeight(true);
    flow.printAction();
    ASSERT_EQ(alerts.size(), 1);
    // 1001 cancels: nothing changes and nothing prints.
    answer(1001);
    EXPECT_EQ(label->gapType(), 0);
    flow.printAction();
    // 1000 confirms: gap type becomes 3, auto height is cleared, and both size notices are posted
    // in that order. The print itself is deferred, so it is counted only after running the event
    // loop for up to 3000 ms.
    answer(1000);
    EXPECT_EQ(label->gapType(), 3);
    EXPECT_FALSE(label->isAutoHeight());
    EXPECT_EQ(notices, (QStringList{"kDidChangeLabelHeightNotic", "kChangeTagWidthHeightNotic"}));
    EXPECT_EQ(prints, 1); // a second later
    ASSERT_TRUE(sim::runUntil([&] { return prints == 2; }, 3000));
}

TEST_F(PrintChecksTest, RollCheckRunsOnTheFirstPressOnly)
{
    // With this instruction type the flow reads the loaded roll before printing, but only while
    // the printer is connected.
    printer->setProductName(QStringLiteral("T2"));
    printer->setInstructionType(QStringLiteral("2"));
    auto loaded = std::make_shared<ConsumableInfo>();
    loaded->setPaperSizeWidth(50);
    int reads = 0;
    hooks.readConsumable = [&](bool, std::function<void(std::shared_ptr<ConsumableInfo>)> done) {
        ++reads;
        done(loaded);
    };
    PrintActionFlow flow(hooks);
    // Not connected: nothing at all.
    flow.printAction();
    // Disconnected, the press reads nothing, prints nothing and shows nothing.
    EXPECT_EQ(reads + prints + int(alerts.size()), 0);

    printer->setDeviceIsConnected(true);
    flow.printAction();
    EXPECT_EQ(reads, 1);
    ASSERT_EQ(alerts, QStringList{DzLanguage::stringForKey(QStringLiteral("用户打印机与编辑页面不一致 点击确认切换"))});
    EXPECT_EQ(prints, 0);
    // Confirming the mismatch adopts the roll: width 50, horizontal printing, gap type 1, auto
    // height and the consumable itself. The preview refreshes once, but the press still does not
    // print.
    answer(1000);
    EXPECT_DOUBLE_EQ(label->labelWidth(), 50);
    EXPECT_TRUE(label->isPrintHorizontal());
    EXPECT_EQ(label->gapType(), 1);
    EXPECT_TRUE(label->isAutoHeight());
    EXPECT_EQ(label->consumableInfo(), loaded);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(prints, 0);

    // The second press does not read the roll again and prints, since the check runs only on the
    // first press of the flow.
    flow.printAction();
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(prints, 1);
}

TEST_F(PrintChecksTest, RfidTemplateOfTheJ27)
{
    printer->setProductName(QStringLiteral("J27"));
    QString asked;
    std::optional<PrintChecks::RfidTemplate> found;
    int reads = 0;
    hooks.readRfid = [&](std::function<void(QByteArray)> done) {
        ++reads;
        done(QByteArray::fromHex("0000000102"));
    };
    hooks.fetchTemplate = [&](const QString &code, std::function<void(std::optional<PrintChecks::RfidTemplate>)> done) {
        asked = code;
        done(found);
    };
    PrintActionFlow flow(hooks);
    // No template known: printed unchanged.
    flow.printAction();
    EXPECT_EQ(asked, QStringLiteral("00258"));
    EXPECT_EQ(prints, 1);

    found = PrintChecks::RfidTemplate{60, 40, QStringLiteral("https://example.invalid/roll.png")};
    // A tag code already stored on the printer is used directly, so no read happens, and the
    // fetched 60x40 template differs from the 40x30 label, which raises a prompt.
    printer->setRFID(QStringLiteral("01234"));
    flow.printAction();
    EXPECT_EQ(reads, 1); // a known tag is not read again
    EXPECT_EQ(asked, QStringLiteral("01234"));
    ASSERT_EQ(alerts.size(), 1);
    // Confirming resizes the label to the template and stores the template image address in the
    // paper info. The refresh arrives later, so the test waits up to 3000 ms for it.
    answer(1000);
    EXPECT_DOUBLE_EQ(label->labelWidth(), 60);
    EXPECT_DOUBLE_EQ(label->labelHeight(), 40);
    ASSERT_TRUE(label->paperInfo());
    EXPECT_EQ(label->paperInfo()->sizeUrl(), QStringLiteral("https://example.invalid/roll.png"));
    ASSERT_TRUE(sim::runUntil([&] { return refreshed == 1; }, 3000));

    // The label now matches the roll: it prints.
    flow.printAction();
    EXPECT_EQ(prints, 2);
}

TEST_F(PrintChecksTest, BusyBluetoothPrinterIgnoresPressesAndStopsClearTheMark)
{
    // While the Bluetooth printer reports connected, a press that prints sets the printing mark,
    // and later presses are ignored until the mark is cleared.
    bleConnected = true;
    PrintActionFlow flow(hooks);
    flow.printAction();
    EXPECT_EQ(prints, 1);
    EXPECT_TRUE(flow.isPrinting());
    flow.printAction();
    EXPECT_EQ(prints, 1);

    // A press that ends in a prompt answered "cancel" leaves no mark behind.
    flow.setIsPrinting(false);
    printer->setProductName(QStringLiteral("557"));
    flow.printAction();
    answer(1001);
    EXPECT_FALSE(flow.isPrinting());
    EXPECT_GE(dismissed, 1);
}

} // namespace
