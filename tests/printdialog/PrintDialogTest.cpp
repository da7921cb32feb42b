// The print dialog used as a user uses it: clicks and keys on the real
// dialog, offscreen; prompts answered through the alert presenter hook.
#include "DialogFixture.h"
#include "support/TestEnv.h"

#include "context/WdConfigHelper.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "document_window/SLBottomBarView.h"
#include "print/dialog/PrintPreviewPages.h"
#include "print/dispatch/PrintImageFiles.h"
#include "print/widgets/PrintHelpView.h"
#include "print/widgets/PrintPageNavigator.h"
#include "ui/COLWindowHelper.h"
#include "ui/MirrorImageBtn.h"
#include "ui/Theme.h"
#include "ui/UsageTag.h"
#include "ui/WdSwitch.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace dialogtest;

namespace {

void typeInto(QLineEdit *field, const QString &text)
{
    // Selecting all and pressing Backspace empties the field before typing.
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    // One key a character, also for characters beyond ASCII.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

TEST_F(DialogTest, CopiesAreHeldToOneTo499AndSettingsSurviveReopening)
{
    QList<int> tags;
    // No delay, and a recorder that collects tags, so all tags are in the list after processEvents
    // below.
    UsageTag::setDelayMs(0);
    UsageTag::setRecorder([&](int tag) { tags << tag; });
    open();
    auto *count = child<QLineEdit>(QStringLiteral("countTextFiled"));
    auto *minus = child<QWidget>(QStringLiteral("subBtn"));
    auto *plus = child<QWidget>(QStringLiteral("addBtn"));
    auto *oneByOne = child<WdSwitch>(QStringLiteral("oneByOneSwitch"));
    EXPECT_EQ(count->text(), "1");
    EXPECT_FALSE(oneByOne->isEnabled()) << "one copy";
    // Minus at 1 keeps 1: the count has a floor of one.
    click(minus);
    EXPECT_EQ(count->text(), "1") << "minus at 1 stays 1";

    // 498 leaves room for two plus clicks: 498, 499, 500.
    typeInto(count, QStringLiteral("498"));
    click(dialog.get()); // the background commits the field
    EXPECT_EQ(dialog->printCount(), 498);
    EXPECT_FALSE(oneByOne->isEnabled()) << "a typed count does not change the switch";
    click(plus);
    click(plus);
    EXPECT_EQ(count->text(), "500") << "plus has no upper bound";
    EXPECT_TRUE(oneByOne->isEnabled()) << "two or more copies of several pages";
    EXPECT_EQ(WdConfigHelper::defaultCopies(), "500") << "stored on every plus";

    // Printing commits 499 copies of the current page.
    click(child<QWidget>(QStringLiteral("currentBtn")));
    pressPrint();
    ASSERT_EQ(handed.size(), 1);
    // Printing holds the count to 499: the hook gets 499 and the field is rewritten to match.
    EXPECT_EQ(handed.first().second, 499);
    EXPECT_EQ(count->text(), "499");

    // Letters empty the copies field; the background puts 1 back.
    typeInto(count, QStringLiteral("7x"));
    EXPECT_EQ(count->text(), "");
    click(dialog.get());
    EXPECT_EQ(count->text(), "1");
    // 1 becomes 2 and is stored; that 2 is the stored default checked after Cancel.
    click(plus);

    click(child<QWidget>(QStringLiteral("mirrorSwitch")));
    // Mirroring rewrites the page files; waiting keeps the following clicks off a loading dialog.
    ASSERT_TRUE(waitReady());
    click(oneByOne);
    click(child<QWidget>(QStringLiteral("ontToNBtn")));
    typeInto(child<QLineEdit>(QStringLiteral("ontToNContentView/ontToNTextFiled")), QStringLiteral("1-2"));
    // Cancel closes the dialog, yet every choice made above is stored, as the checks below show.
    click(child<QPushButton>(QStringLiteral("cancelBtn")));
    EXPECT_FALSE(dialog->isVisible());

    EXPECT_EQ(WdConfigHelper::defaultCopies(), "2");
    EXPECT_TRUE(WdConfigHelper::isMirror());
    EXPECT_FALSE(WdConfigHelper::isVerMirror());
    EXPECT_TRUE(WdConfigHelper::isOneByOne());
    EXPECT_EQ(WdConfigHelper::printRangeType(), 2);
    EXPECT_EQ(WdConfigHelper::oneToNText().value_or(QString()), "1-2");
    QCoreApplication::processEvents();
    // Each listed tag must have been recorded; their meanings are not checked here.
    for (int tag : {192, 193, 195, 196, 197, 198, 144, 202})
        EXPECT_TRUE(tags.contains(tag)) << tag;

    // A new dialog shows what was chosen.
    open();
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("countTextFiled"))->text(), "2");
    EXPECT_TRUE(child<MirrorImageBtn>(QStringLiteral("mirrorSwitch"))->isCheck());
    EXPECT_TRUE(child<WdSwitch>(QStringLiteral("oneByOneSwitch"))->checked());
    EXPECT_EQ(dialog->printRangeType(), 2);
    auto *range = child<QLineEdit>(QStringLiteral("ontToNContentView/ontToNTextFiled"));
    EXPECT_EQ(range->text(), "1-2");
    EXPECT_TRUE(range->isEnabled());
    EXPECT_TRUE(child<PrinterButton>(QStringLiteral("printBtn"))->enabled());
    // Cleared so later tests do not append to this test's list.
    UsageTag::setRecorder({});
}

TEST_F(DialogTest, PageListsEnablePrintOnlyWhenTheyNamePagesTheLabelHas)
{
    open();
    click(child<QWidget>(QStringLiteral("ontToNBtn")));
    auto *range = child<QLineEdit>(QStringLiteral("ontToNContentView/ontToNTextFiled"));
    auto *box = child<SLBaseView>(QStringLiteral("ontToNContentView"));
    auto *print = child<PrinterButton>(QStringLiteral("printBtn"));
    // Each case gives the text typed, the text the field keeps after filtering, and whether Print
    // is enabled. The label has three pages, so only numbers 1 to 3 in rising ranges count.
    const struct {
        const char *typed;
        const char *kept;
        bool valid;
    } cases[] = {{"2", "2", true},      {"1-3", "1-3", true}, {"1,3", "1,3", true}, {"1，3", "1，3", true},
                 {"", "", false},       {"0", "0", false},    {"4", "4", false},    {"3-1", "3-1", false},
                 {"1,,3", "1,,3", false}, {"1-", "1-", false}, {"2a", "2", true},   {"1b-3", "1-3", true},
                 {"x", "", false}};
    for (const auto &c : cases) {
        typeInto(range, QString::fromUtf8(c.typed));
        EXPECT_EQ(range->text(), QString::fromUtf8(c.kept)) << c.typed;
        EXPECT_EQ(print->enabled(), c.valid) << c.typed;
        // The red border is present exactly when the list is invalid.
        EXPECT_EQ(box->layer().borderWidth > 0, !c.valid) << c.typed << ": the red mark";
    }
    // An invalid list prints nothing, also by Return.
    typeInto(range, QStringLiteral("9"));
    // printAction is called directly, the way Return triggers it; with the invalid 9 nothing is
    // handed.
    dialog->printAction();
    ASSERT_TRUE(settlePrint());
    EXPECT_TRUE(handed.isEmpty());
    // Back to all pages: the list no longer counts.
    click(child<QWidget>(QStringLiteral("rangeAllBtn")));
    EXPECT_TRUE(print->enabled());
    // Choosing all pages disables the list field and removes the red border.
    EXPECT_FALSE(range->isEnabled());
    EXPECT_EQ(box->layer().borderWidth, 0);
}

TEST_F(DialogTest, PrintWaitsForThePageFilesOfTheCurrentSettings)
{
    open();
    auto *print = child<PrinterButton>(QStringLiteral("printBtn"));
    EXPECT_TRUE(print->enabled());
    // Counts printImagesReady emissions from this point on.
    QSignalSpy ready(dialog.get(), &PrintVC::printImagesReady);
    click(child<QWidget>(QStringLiteral("mirrorSwitch")));
    // The mirror change drops readiness at once, before the new files exist.
    EXPECT_FALSE(dialog->readyPrint());
    EXPECT_FALSE(print->enabled()) << "no print from the old pages";
    EXPECT_TRUE(dialog->isLoading());
    EXPECT_FALSE(child<QWidget>(QStringLiteral("mirrorSwitch"))->isEnabled()) << "until the files are written";
    // A press meanwhile does nothing.
    dialog->printAction();
    // Rendered again before the first rendering ended: only the newest counts.
    dialog->savePrintImages();
    ASSERT_TRUE(UiTest::waitFor([&] { return dialog->previewFiles() == QStringList{"previewMirrorImage1.jpg"}; }, 20000));
    EXPECT_EQ(ready.count(), 1);
    EXPECT_TRUE(print->enabled());
    EXPECT_FALSE(dialog->isLoading());
    ASSERT_TRUE(settlePrint());
    EXPECT_TRUE(handed.isEmpty());
    // No printer: Print stays off.
    MenuHelper::shared().setIsConnectAnyDevice(false);
    // Clearing the connected flag alone is not enough: the device-removed notification is what
    // makes the dialog update Print.
    NotificationCenter::shared().post(QStringLiteral("SLRemoveDeviceListNotic"));
    EXPECT_FALSE(print->enabled());
}

TEST_F(DialogTest, RecordPagingShowsEachRecordsFile)
{
    // The live label is on page 2 before opening, so the dialog starts on page 2 of 3.
    label->jumpToPage(2, {});
    open();
    EXPECT_EQ(dialog->currentPageIndex(), 2u);
    EXPECT_EQ(dialog->maxPageIndex(), 3u);
    EXPECT_EQ(dialog->previewFiles(), QStringList{"previewImage2.jpg"});
    auto *nav = child<PrintPageNavigator>(QStringLiteral("pageSelectedView"));
    QImage second = dialog->previewSource();
    click(nav->nextButton());
    ASSERT_TRUE(UiTest::waitFor([&] { return dialog->previewFiles() == QStringList{"previewImage3.jpg"}; }));
    EXPECT_NE(dialog->previewSource(), second);
    click(nav->nextButton());
    EXPECT_EQ(dialog->currentPageIndex(), 3u) << "next on the last page changes nothing";
    // 9 is beyond the three records; committing it leaves page 3.
    typeInto(nav->pageField(), QStringLiteral("9"));
    click(dialog.get());
    EXPECT_EQ(dialog->currentPageIndex(), 3u) << "held to the count";
    typeInto(nav->pageField(), QStringLiteral("1"));
    click(dialog.get());
    ASSERT_TRUE(UiTest::waitFor([&] { return dialog->previewFiles() == QStringList{"previewImage1.jpg"}; }));
    // On page 1 the Previous button is disabled.
    EXPECT_FALSE(nav->preButton()->isEnabled());
    EXPECT_EQ(label->currentPageNumber(), 2) << "the live label is never paged";
}

TEST_F(DialogTest, PromptsAreAnsweredOnTheDialogAndStopsFreeThePrintButton)
{
    // 5ZL with a custom size: asks; "不再显示" prints nothing and silences it.
    device->setProductName(QStringLiteral("5ZL"));
    label->setIsCustomSize(true);
    open();
    click(child<QWidget>(QStringLiteral("currentBtn")));
    // Index 2 chooses the third button.
    nextAnswer = 2;
    pressPrint();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0].message, "新建标签样式不适配5ZL和527，是否打印?");
    EXPECT_EQ(questions[0].buttons, (QStringList{"确认", "取消", "不再显示"}));
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_TRUE(UserDefaults::standard().boolForKey(QStringLiteral("NoDisplay5zlTips")));
    EXPECT_FALSE(child<PrinterButton>(QStringLiteral("printBtn"))->isPrinting()) << "the stop frees the button";
    // The stored flag skips the prompt, and the press prints directly.
    pressPrint();
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(handed.size(), 1);

    // 557: "确认" turns the label to gap type 3 and prints a second later.
    device->setProductName(QStringLiteral("557"));
    label->setGapType(0);
    nextAnswer = 0;
    QElapsedTimer clock;
    clock.start();
    click(child<PrinterButton>(QStringLiteral("printBtn")));
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(questions[1].message, "当前标签样式不适配557，是否打印？");
    EXPECT_EQ(label->gapType(), 3);
    EXPECT_FALSE(label->isAutoHeight());
    ASSERT_TRUE(UiTest::waitFor([&] { return handed.size() == 2; }, 3000));
    // The print comes at least 900 ms after the click, allowing for timer slack.
    EXPECT_GE(clock.elapsed(), 900);

    // "取消" prints nothing and leaves the button usable.
    label->setGapType(0);
    nextAnswer = 1;
    click(child<PrinterButton>(QStringLiteral("printBtn")));
    // Waiting past the delay a confirmed print would use shows that Cancel prints nothing late.
    UiTest::waitPastTimers(1000); // past the second a confirmed print waits
    ASSERT_TRUE(settlePrint());
    EXPECT_EQ(handed.size(), 2);
    EXPECT_FALSE(child<PrinterButton>(QStringLiteral("printBtn"))->isPrinting());
}

TEST_F(DialogTest, ReturnPrintsOnlyWhileTheDialogIsActive)
{
    open();
    click(child<QWidget>(QStringLiteral("currentBtn")));
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get(), TestEnv::kPatienceMs));
    // The key goes to the focused widget when there is one, as a real key press would.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog.get(), Qt::Key_Return);
    ASSERT_TRUE(UiTest::waitFor([&] { return handed.size() == 1; }));
    // Return prints without closing the dialog.
    EXPECT_TRUE(dialog->isVisible()) << "Return is no default button";

    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other, TestEnv::kPatienceMs));
    QTest::keyClick(&other, Qt::Key_Return);
    ASSERT_TRUE(settlePrint());
    // With another window active, Return in that window prints nothing.
    EXPECT_EQ(handed.size(), 1);
}

TEST_F(DialogTest, PrintButtonFollowsThePointerAndActsOnThePress)
{
    int pressed = 0;
    // The callback counts presses, so the test can tell press from release.
    PrinterButton button([&] { ++pressed; });
    button.resize(72, 24);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button, TestEnv::kPatienceMs));
    auto *title = button.titleLabel();
    EXPECT_EQ(title->text(), "打印");
    UiTest::enter(&button);
    EXPECT_EQ(button.layerBackground(), Theme::PrimaryHover.color());
    UiTest::leave(&button);
    EXPECT_EQ(button.layerBackground(), Theme::Primary.color());

    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    // The callback runs on the press; the title shrinks from 12 to 9 points while held and returns
    // to 12 on release.
    EXPECT_EQ(pressed, 1) << "on the press, not the release";
    EXPECT_EQ(title->font().pointSizeF(), 9);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(title->font().pointSizeF(), 12);

    button.setEnabled(false);
    EXPECT_EQ(button.layerBackground(), Theme::DisabledFace.color());
    UiTest::enter(&button);
    EXPECT_EQ(button.layerBackground(), Theme::DisabledFace.color());
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(pressed, 1) << "disabled ignores presses";
    button.setEnabled(true);
    // Re-enabling keeps the disabled colour until the pointer leaves; then the normal colour
    // returns.
    EXPECT_EQ(button.layerBackground(), Theme::DisabledFace.color()) << "no colour until the pointer moves";
    UiTest::leave(&button);
    EXPECT_EQ(button.layerBackground(), Theme::Primary.color());
}

TEST_F(DialogTest, HelpBubbleFollowsThePointerWithTheLanguagesFont)
{
    const struct {
        const char *language;
        double points;
        int lines;
    } cases[] = {{"pt-PT", 12, 5}, {"en", 12, 4}, {"de", 12, 5}, {"zh-Hans", 13.5, 3}, {"ja", 13.5, 3}};
    for (const auto &c : cases) {
        MenuHelper::shared().setAppLanguage(QString::fromLatin1(c.language));
        PrintHelpView view;
        view.resize(282, 81);
        view.show();
        EXPECT_EQ(view.helpLabel()->font().pointSizeF(), c.points) << c.language;
        EXPECT_EQ(PrintHelpView::helpMaxLines(), c.lines) << c.language;
        EXPECT_FALSE(view.bubbleShown());
        // The bubble shows only while the pointer is over the icon.
        UiTest::enter(view.iconView());
        EXPECT_TRUE(view.bubbleShown()) << c.language;
        UiTest::leave(view.iconView());
        EXPECT_FALSE(view.bubbleShown());
    }
}

TEST_F(DialogTest, DensityMenuOfThePrinter)
{
    auto p = printer(QStringLiteral("5ZL"));
    p->setConcentration(QStringLiteral(R"([{"key":"Low","val":"6","recommend":false},)"
                                       R"({"key":"Medium","val":"11","recommend":true},)"
                                       R"({"key":"High","val":"15","recommend":false}])"));
    // Titles come one per list entry in list order; with no stored value, the entry marked
    // recommend gives the current title.
    PrintVC::DensityMenu menu = PrintVC::densityMenuFor(p.get(), QString());
    EXPECT_EQ(menu.titles, (QStringList{"低", "中", "高"}));
    EXPECT_EQ(menu.current, "中") << "the recommended value as its level";
    EXPECT_FALSE(menu.isPrintDarkness);
    // 7 matches no entry's value, yet maps to the first title.
    EXPECT_EQ(PrintVC::densityMenuFor(p.get(), QStringLiteral("7")).current, "低");
    // A title maps back to its entry's val.
    EXPECT_EQ(PrintVC::densityValueForTitle(p.get(), QStringLiteral("高")), "15");

    auto plain = printer(QStringLiteral("DT-100"));
    menu = PrintVC::densityMenuFor(plain.get(), QString());
    // A printer without a list gets fifteen levels; 11 is both current and recommended, and the
    // menu is a print darkness menu.
    EXPECT_EQ(menu.titles.size(), 15);
    EXPECT_EQ(menu.current, "11");
    EXPECT_EQ(menu.recommendKey, "11");
    EXPECT_TRUE(menu.isPrintDarkness);
    menu = PrintVC::densityMenuFor(plain.get(), QStringLiteral("4"));
    EXPECT_EQ(menu.current, "4");
    // A stored value becomes the current level and clears the recommended key.
    EXPECT_EQ(menu.recommendKey, "");
}

// Installed at start-up, the dialog opens by its window name (the menu's road)
// and from the bottom bar's print settings square, without waiting.
// The printer options open over the dialog from its link and its arrow;
// saved or cancelled, the user is back in the dialog with its settings.
TEST_F(DialogTest, PrinterOptionsComeBackToTheDialog)
{
    PrintVC *d = open();
    ASSERT_TRUE(d);
    for (const char *opener : {"printerFeatureLink", "printerFeatureArrow"}) {
        for (const char *button : {"saveBtn", "cancelBtn"}) {
            SCOPED_TRACE(std::string(opener) + " " + button);
            bool sawSheet = false;
            // The handler runs when a modal sheet opens over d: it records whether the sheet is
            // the features sheet while d stays visible, then clicks the chosen button.
            UiTest::whenModal(d, [&](QWidget *sheet) {
                sawSheet = sheet->inherits("PrinterFeaturesVC") && d->isVisible();
                QTest::mouseClick(UiTest::find<QPushButton>(sheet, QString::fromLatin1(button)), Qt::LeftButton);
            });
            click(child(QString::fromLatin1(opener)));
            // Done once the sheet was seen and no modal widget remains.
            ASSERT_TRUE(UiTest::waitFor([&] { return sawSheet && !QApplication::activeModalWidget(); }));
            EXPECT_TRUE(d->isVisible());
            // A result of 0 shows that closing the sheet did not accept the dialog.
            EXPECT_EQ(d->result(), 0);
            EXPECT_TRUE(d->readyPrint());
        }
    }
}

TEST_F(DialogTest, MenuNameAndBottomBarSquareOpenTheDialog)
{
    // Installing registers the window name and the bottom bar callback used below.
    PrintVC::install();
    auto openDialogs = [] {
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<PrintVC *>(w) && w->isVisible())
                ++n;
        return n;
    };
    QDialog *byName = COLWindowHelper::col_openWindowByStoryboardName(QStringLiteral("PrintVC"),
                                                                      QStringLiteral("PrintVC"));
    ASSERT_NE(qobject_cast<PrintVC *>(byName), nullptr);
    EXPECT_EQ(byName->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(openDialogs(), 1);
    byName->close();
    // Closed dialogs are deleted, so the count below sees no leftover PrintVC.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openDialogs(), 0);

    QWidget host;
    host.resize(1200, 48);
    auto *bar = new SLBottomBarView(&host);
    bar->setGeometry(0, 0, 1200, 48);
    bar->setUPView();
    host.show();
    QTest::mouseClick(bar->settingBtn(), Qt::LeftButton);
    EXPECT_EQ(openDialogs(), 1);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<PrintVC *>(w))
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The callback is cleared so later bottom bars open no dialog.
    SLBottomBarView::setDefaultPrintCallBack({});
}

// The preview decodes a page file straight at its shown size: the picture has
// the fitted size at the screen's pixel ratio, is upright for labels printed
// across, and shows what the file holds (a black left half stays on the left).
TEST(PreviewPicture, DecodedAtTheShownSizeAndUpright)
{
    TestEnv::freshHome();
    Paths::resetForTesting();
    QImage page(1181, 1772, QImage::Format_RGB32); // 100 × 150 mm at 300 dpi
    page.fill(Qt::white);
    // The left 590 of 1181 columns are black, so the halves can be told apart after scaling.
    QPainter(&page).fillRect(0, 0, 590, 1772, Qt::black);
    struct Case {
        bool across;
        bool lossless;
    };
    // Three cases: upright lossy, across lossy, and upright with dotsPerMM 8, the lossless case.
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        PrintImageFiles::WriteSettings settings;
        settings.labelHorizontal = c.across;
        settings.dotsPerMM = c.lossless ? 8 : 0;
        const QString name = QStringLiteral("previewImage1.jpg");
        ASSERT_TRUE(PrintImageFiles::write(page, name, settings));
        QSize upright;
        // A pixel ratio of 2. For across, the upright size is still the page's own size, because
        // the preview turns the file back.
        const QImage shown = PrintPreviewPages::previewPicture(name, c.across, 2, &upright);
        ASSERT_FALSE(shown.isNull()) << c.across;
        EXPECT_EQ(upright, page.size()) << c.across;
        // The fitted size is doubled for the ratio; toSize() rounds to whole pixels.
        EXPECT_EQ(shown.size(), (PrintPreviewPages::fittedSize(QSizeF(page.size())) * 2).toSize()) << c.across;
        // Sampling at a quarter and three quarters of the width, at mid height, leaves room for
        // compression noise near the edge between the halves.
        EXPECT_LT(qGray(shown.pixel(shown.width() / 4, shown.height() / 2)), 40) << c.across;
        EXPECT_GT(qGray(shown.pixel(shown.width() * 3 / 4, shown.height() / 2)), 215) << c.across;
    }
    // A missing file gives a null picture.
    EXPECT_TRUE(PrintPreviewPages::previewPicture(QStringLiteral("missing.jpg"), false, 2).isNull());
}
