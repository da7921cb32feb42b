/*
 * Drives the wizard's pages one at a time through clicks and typing, as a user would. Covered are
 * the shape preview, the paper-mode page, the size fields with their drop-down menu, and the size
 * page that builds the label. The tests check widget state, captions, rendered pixels and the
 * usage tags collected by the fixture. Helpers render a widget into an image and test pixels
 * against black and white thresholds, and type() replaces a field's text. Size-page tests end with
 * nextStepWithBlock and a recorder, which fills an optional Call with the label's name, size,
 * shape, gap, direction and paper.
 */
#include "CreateLabelCall.h"
#include "support/TestEnv.h"
#include "WizardFixture.h"

#include "context/WdConfigHelper.h"
#include "new_label/widgets/LabelSizeInputMenuView.h"
#include "new_label/widgets/LabelSizeVC.h"
#include "new_label/widgets/TagModeVC.h"
#include "new_label/widgets/WdMaskToBoundsTypeView.h"
#include "ui/ImageButton.h"
#include <QLabel> // before the field, whose inline accessors need it
#include "ui/SLTextField.h"
#include "ui/UsageTag.h"
#include "ui/WdSwitch.h"
#include "util/SizeModel.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>

#include <algorithm>

namespace {
// The image is filled transparent first, so any pixel the widget leaves unpainted has alpha 0 and
// fails both colour tests.
QImage render(QWidget *w)
{
    QImage image(w->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}
// A pixel counts as black only if it is nearly opaque and every channel is below 60:
// (30,30,30,255) passes, while mid grey (128) and antialiased half-transparent edges fail.
bool isBlack(const QImage &img, int x, int y)
{
    const QColor c = img.pixelColor(x, y);
    return c.alpha() > 200 && c.red() < 60 && c.green() < 60 && c.blue() < 60;
}
// The white test mirrors the black one: opaque, with every channel above 240.
bool isWhite(const QImage &img, int x, int y)
{
    const QColor c = img.pixelColor(x, y);
    return c.alpha() > 200 && c.red() > 240 && c.green() > 240 && c.blue() > 240;
}

// Types into a size field as a user does, then leaves it.
void type(LabelSizeInputMenuView *input, const QString &text, bool leave = true)
{
    SLTextField *field = input->printWTextFiled();
    field->setFocus();
    // Select-all and Backspace clear the old text by real keystrokes, so the field's filtering and
    // text callbacks see every edit.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    // The signal is emitted directly instead of moving focus away, so the format-on-leave step
    // runs whatever widget holds focus.
    if (leave)
        emit field->editingFinished();
}
using newlabeltest::Call;
using newlabeltest::recorder;
} // namespace

TEST_F(WizardTest, ShapePreviewDrawsMarginsAndRoundShapes)
{
    // mode is the printer's printing mode; black lists the points that must be drawn dark, and
    // clear lists the points that must not be.
    struct Case { const char *mode; qint64 direction; QList<QPoint> black; QList<QPoint> clear; };
    const Case cases[] = {
        {"1", 0, {{1, 8}, {96, 8}, {1, 92}, {198, 92}}, {{4, 8}, {1, 50}}},
        {"1", 1, {{8, 1}, {8, 98}, {192, 1}}, {{8, 4}, {100, 50}}},
        {"0", 0, {}, {{1, 8}, {1, 92}, {8, 1}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " dir " + std::to_string(c.direction));
        // The invalid width of 3 is larger than the left blank of 1 set below, so modes that show
        // margins draw them; mode "0" expects no dark points at all.
        MenuHelper::shared().setConnectDevice(printer("D1", QString::fromUtf8(c.mode), "3"));
        WdMaskToBoundsTypeView view;
        view.resize(200, 100);
        view.setWidthMM(50);
        view.setHeightMM(25);
        view.setLeftBlank(1);
        // Direction 1 moves the expected margin lines from the left and right edges (x near 1 and
        // 198) to the top and bottom (y near 1 and 98).
        view.setLabelDirectionType(c.direction);
        const QImage img = render(&view);
        for (const QPoint &p : c.black)
            EXPECT_TRUE(isBlack(img, p.x(), p.y())) << p.x() << "," << p.y();
        for (const QPoint &p : c.clear)
            EXPECT_FALSE(isBlack(img, p.x(), p.y())) << p.x() << "," << p.y();
    }
    // The blank equal to the unprintable width, or no printer: nothing.
    for (const std::shared_ptr<Product> &p : {printer("D1", "1", "1"), std::shared_ptr<Product>()}) {
        MenuHelper::shared().setConnectDevice(p);
        WdMaskToBoundsTypeView view;
        view.resize(200, 100);
        view.setWidthMM(50);
        view.setHeightMM(25);
        view.setLeftBlank(1);
        // With a blank of 1 and an invalid width of 1, or with no printer, nothing remains
        // unprintable.
        EXPECT_EQ(view.unprintableMargin(), 0);
    }
    MenuHelper::shared().setConnectDevice(nullptr);
    WdMaskToBoundsTypeView circle;
    circle.resize(100, 60);
    // Type 3 draws the circle outline, filled white inside.
    circle.setMakeToBoundsType(3);
    QImage img = render(&circle);
    EXPECT_TRUE(isWhite(img, 50, 50));
    EXPECT_TRUE(isWhite(img, 50, 58)); // the circle runs past the view's bottom
    EXPECT_FALSE(isWhite(img, 3, 3));
    circle.setMakeToBoundsType(0);
    img = render(&circle);
    EXPECT_FALSE(isWhite(img, 50, 50)); // rectangles draw no outline of their own
}

// Checks which paper mode and shape the page holds after each click, whether the shape panel is
// shown, and which usage tags are reported.
TEST_F(WizardTest, PaperModesShapesAndEvents)
{
    TagModeVC page;
    page.show();
    QList<int> modes;
    QList<std::pair<int, qint64>> shapes;
    page.setLabelModeTypeSelectedCallBack([&](int m) { modes << m; });
    page.setLabelStyleSelectedCallBack([&](int s, qint64 m) { shapes << std::make_pair(s, m); });
    // A new page starts on mode 0 with shape 0 and the shape panel shown, and does not call the
    // mode callback for this initial choice.
    EXPECT_EQ(page.chooseLabelType(), 0);
    EXPECT_TRUE(page.isShapePanelShown());
    EXPECT_EQ(UiTest::find<ImageButton>(&page, "mode0")->imageName(), "单选-button选中");
    EXPECT_EQ(UiTest::find<ImageButton>(&page, "shape0")->imageName(), "单选-button选中");
    EXPECT_TRUE(modes.isEmpty());

    // Each step: the control clicked, then mode, shape, panel and events.
    struct Step { const char *control; qint64 mode; qint64 shape; bool panel; QList<int> events; };
    // In this table, modes 1 and 3 hide the shape panel; a click on mode 0 reports tag 139 and a
    // click on mode 3 reports tag 150, while other clicks report nothing.
    const Step steps[] = {
        {"modeText1", 1, 0, false, {}},    // the row text chooses too
        {"mode0", 0, 0, true, {139}},
        {"shapeText3", 0, 3, true, {}},
        {"mode2", 2, 0, true, {}},         // gap → sheet resets the shape
        {"shape3", 2, 3, true, {}},
        {"mode4", 4, 3, true, {}},         // sheet → black mark keeps it
        {"mode0", 0, 3, true, {139}},      // black mark → gap keeps it
        {"mode4", 4, 0, true, {}},         // gap → black mark resets it
        {"mode3", 3, 0, false, {150}},
        {"mode3", 3, 0, false, {150}},     // the same mode again reports again
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.control);
        // Cleared before each click, so only the tags from that click are compared.
        events.clear();
        const qsizetype before = modes.size();
        QTest::mouseClick(UiTest::find<QWidget>(&page, QString::fromUtf8(s.control)), Qt::LeftButton);
        EXPECT_EQ(page.chooseLabelType(), s.mode);
        EXPECT_EQ(page.defaultMakeToBoundsType(), s.shape);
        EXPECT_EQ(page.isShapePanelShown(), s.panel);
        EXPECT_EQ(events, s.events);
        // "modeText1" also starts with "mode", so row texts count as mode choices; shape controls
        // never call the mode callback.
        const bool isMode = QString::fromUtf8(s.control).startsWith("mode");
        EXPECT_EQ(modes.size(), before + (isMode ? 1 : 0));
        // Exactly one of the five mode buttons carries the first image name, and the other four
        // carry the second.
        for (int m = 0; m < 5; ++m)
            EXPECT_EQ(UiTest::find<ImageButton>(&page, QStringLiteral("mode%1").arg(m))->imageName(),
                      m == s.mode ? "单选-button选中" : "单选-button-未选中");
    }
    shapes.clear();
    // The argument minus 140 gives the shape (141 gives 1). The second value of each reported pair
    // is the current mode, 3 from the last step, so every call reports (1,3), repeated calls
    // included.
    page.ratangleStyleAction(141);
    page.ratangleStyleAction(141);
    page.ratangleStyleAction(150); // no such shape: reported unchanged
    EXPECT_EQ(shapes, (QList<std::pair<int, qint64>>{{1, 3}, {1, 3}, {1, 3}}));
    modes.clear();
    // An out-of-range mode reaches the callback as given, but the page's chosen type stays 3.
    page.clickAction(9);
    EXPECT_EQ(page.chooseLabelType(), 3);
    EXPECT_EQ(modes, QList<int>{9});
}

TEST_F(WizardTest, The557ShowsOnlyBlackMarkPaper)
{
    MenuHelper::shared().setConnectDevice(printer("557"));
    TagModeVC page;
    page.show();
    // With the 557 connected, the page opens on black mark paper (mode 4) rather than on mode 0.
    EXPECT_EQ(page.chooseLabelType(), 4);
    for (int m : {0, 1, 2, 3})
        EXPECT_TRUE(UiTest::find<QWidget>(&page, QStringLiteral("mode%1").arg(m))->isHidden());
    auto *black = UiTest::find<ImageButton>(&page, "mode4");
    EXPECT_EQ(black->imageName(), "单选-button选中");
    // The black mark row moves up into the place of the hidden first row.
    EXPECT_EQ(black->y(), UiTest::find<QWidget>(&page, "mode0")->y());
}

TEST_F(WizardTest, SizeInputCorrectsTypingAndLeavingTheField)
{
    // whileTyping is the field text straight after the keystrokes; after is the text once the
    // field is left.
    struct Case { bool mm; const char *language; const char *typed; const char *whileTyping; const char *after; };
    // In millimetres the width range is 6 to 300 with one decimal, so 400 becomes 300.0 and 5
    // becomes 6.0. In inches it is 0.24 to 12.00 with two decimals. German shows a comma but
    // accepts either separator, and letters are dropped while typing.
    const Case cases[] = {
        {true, "en", "400", "400", "300.0"},   {true, "en", "5", "5", "6.0"},      {true, "en", "12a", "12", "12.0"},
        {true, "en", "a", "", ""},             {false, "en", "0.2", "0.2", "0.24"}, {false, "en", "13", "13", "12.00"},
        {false, "de", "0,2", "0,2", "0,24"},   {false, "de", "15", "15", "12,00"},  {false, "de", "1.5", "1.5", "1,50"},
        {false, "en", "1,5", "1,5", "1.50"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        setLanguage(QString::fromUtf8(c.language));
        MenuHelper::shared().setIsMmUnit(c.mm);
        const auto lim = LabelSizeRules::limits(c.mm);
        QWidget window;
        // The window parent lets the input be shown like a real field; the limits come from the
        // unit chosen above.
        auto *input = new LabelSizeInputMenuView({}, {}, lim.wMax, lim.wMin, &window);
        window.show();
        QStringList reported;
        input->setTextChangeCallBack([&](const QString &t) { reported << t; });
        type(input, QString::fromUtf8(c.typed), false);
        EXPECT_EQ(input->text(), QString::fromUtf8(c.whileTyping));
        // The text callback receives the filtered text, not the raw keystrokes.
        EXPECT_EQ(reported.last(), QString::fromUtf8(c.whileTyping));
        emit input->printWTextFiled()->editingFinished();
        EXPECT_EQ(input->text(), QString::fromUtf8(c.after));
    }
    setLanguage("de");
    MenuHelper::shared().setIsMmUnit(false);
    const auto lim = LabelSizeRules::limits(false);
    LabelSizeInputMenuView german({}, {}, lim.wMax, lim.wMin);
    // The range hint uses the language's decimal separator.
    EXPECT_EQ(german.placolderLabelOne()->text(), "0,24-12,00");
}

TEST_F(WizardTest, GermanSizeFieldsTakeEitherSeparatorAndFormatOnlyWhenLeft)
{
    // "1." once became "1,00" at once in German, so "1.5" ended as "1,005".
    setLanguage("de");
    MenuHelper::shared().setIsMmUnit(false);
    LabelSizeVC page;
    page.show();
    struct Step { LabelSizeInputMenuView *field; const char *typed; };
    const Step steps[] = {{page.printWidthView(), "1.5"}, {page.printHeightView(), "1,5"}};
    for (const Step &s : steps) {
        SCOPED_TRACE(s.typed);
        const QString typed = QString::fromUtf8(s.typed);
        // Only "1." or "1," is typed first, and it must stay unformatted until the rest is typed.
        type(s.field, typed.left(2), false);
        EXPECT_EQ(s.field->text(), typed.left(2));
        QTest::keyClicks(s.field->printWTextFiled(), typed.mid(2));
        EXPECT_EQ(s.field->text(), typed);
        // The preview follows the typed number before the field is left.
        EXPECT_TRUE(page.horizontalSizeLabel()->text().contains(QStringLiteral("1,50"))
                    || page.verticalSizeLabel()->text().contains(QStringLiteral("1,50")));
        // Only leaving the field formats it: 1.5 inches shows as 1,50.
        emit s.field->printWTextFiled()->editingFinished();
        EXPECT_EQ(s.field->text(), QStringLiteral("1,50"));
    }
    std::optional<Call> call;
    page.nextStepWithBlock(recorder(call));
    ASSERT_TRUE(call);
    // The recorded call holds millimetres, so both sides should equal 1.5 inches converted.
    const double mm = MenuHelper::MMFromInches(1.5);
    EXPECT_NEAR(call->w, mm, 1e-3);
    EXPECT_NEAR(call->h, mm, 1e-3);
}

TEST_F(WizardTest, SizeMenuOpensChoosesAndStaysShut)
{
    QList<std::shared_ptr<SizeModel>> rows;
    // The row titles run from 10.00 in steps of 5 up to 105.00, twenty rows in all.
    for (int i = 0; i < 20; ++i) {
        auto row = std::make_shared<SizeModel>();
        row->setTitleStr(QString::asprintf("%.2f", 10.0 + i * 5));
        rows << row;
    }
    QWidget window;
    window.resize(400, 600);
    auto *input = new LabelSizeInputMenuView(rows, {}, 300, 6, &window);
    input->setGeometry(10, 10, 78, 24);
    window.show();
    QStringList chosen;
    int texts = 0;
    input->setSelectedCallBack([&](const std::shared_ptr<SizeModel> &r) { chosen << r->titleStr(); });
    input->setTextChangeCallBack([&](const QString &) { ++texts; });
    QTest::mouseClick(UiTest::find<QWidget>(input, "triangle"), Qt::LeftButton);
    ASSERT_TRUE(input->isMenuOpen());
    QListWidget *list = input->tableView();
    EXPECT_EQ(list->height(), 7 * 24 + 8); // seven rows show, the rest scroll
    // Row 2 is 10 + 2 × 5, so the field should read 20.00.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    EXPECT_FALSE(input->isMenuOpen());
    EXPECT_EQ(input->text(), "20.00");
    EXPECT_EQ(chosen, QStringList{"20.00"});
    // Choosing from the menu calls the selection callback but not the text callback.
    EXPECT_EQ(texts, 0);
    int marked = 0;
    for (const auto &r : rows)
        marked += r->isSelected() ? 1 : 0;
    // Choosing a row marks that row selected, and exactly one row in the list is marked.
    EXPECT_EQ(marked, 1);
    // From the keyboard the list opens with Alt+Down in the field; Escape shuts it.
    QTest::keyClick(input->printWTextFiled(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(input->isMenuOpen());
    QTest::keyClick(input->printWTextFiled(), Qt::Key_Escape);
    EXPECT_FALSE(input->isMenuOpen());
    EXPECT_FALSE(input->triangle()->toolTip().isEmpty());
    // An input without rows never opens and shows no triangle.
    auto *margin = new LabelSizeInputMenuView({}, {}, 44, 0, &window);
    margin->setGeometry(10, 50, 78, 24);
    margin->show();
    margin->downbtn();
    EXPECT_FALSE(margin->isMenuOpen());
    EXPECT_FALSE(margin->triangle()->isVisible());
    // Without the triangle, the text field takes the full 78 pixels of the input.
    EXPECT_EQ(margin->printWTextFiled()->width(), 78);
    // Rows arriving later bring it back.
    margin->reloadWithDataSourceArr(rows);
    EXPECT_TRUE(margin->triangle()->isVisible());
    // Once rows arrive, the triangle takes 24 pixels back from the field.
    EXPECT_EQ(margin->printWTextFiled()->width(), 78 - 24);
}

// Offline the wizard has no preset sizes: "2", Tab, "1" fills width then
// height, with no stop between them.
TEST_F(WizardTest, TabGoesFromWidthStraightToHeight)
{
    MenuHelper::shared().setIsMmUnit(false);
    LabelSizeVC page;
    page.show();
    // Focus and Tab only move between fields of an exposed, active window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page, TestEnv::kPatienceMs));
    page.activateWindow();
    QLineEdit *width = page.printWidthView()->printWTextFiled();
    width->setFocus();
    EXPECT_FALSE(page.printWidthView()->triangle()->isVisible());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), page.printHeightView()->printWTextFiled());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Leaving by Tab formats in inches: "2" becomes 2.00.
    EXPECT_EQ(page.printWidthView()->text(), QStringLiteral("2.00"));
    EXPECT_EQ(page.printHeightView()->text(), QStringLiteral("1.00"));
    std::optional<Call> call;
    page.nextStepWithBlock(recorder(call));
    ASSERT_TRUE(call);
    EXPECT_NEAR(call->w, MenuHelper::MMFromInches(2), 1e-3);
    EXPECT_NEAR(call->h, MenuHelper::MMFromInches(1), 1e-3);
}

TEST_F(WizardTest, SizePageCreatesTheTypedLabel)
{
    // cw and ch are the expected width and height in millimetres; gap is the value the page hands
    // on with the call.
    struct Case {
        bool continuous, black, mm;
        qint64 shape;
        bool landscape;
        const char *w, *h;
        double cw, ch;
        qint64 gap;
    };
    const double in2 = MenuHelper::MMFromInches(2);
    // Worked rows: 400 is clamped to 300; a height of 0 becomes 10; black mark paper gives gap 3;
    // a circle with an empty height gets a height equal to its 40 mm width; continuous paper gets
    // height 10 and gap 1; landscape keeps 40 × 30 and only sets the horizontal flag.
    const Case cases[] = {
        {false, false, true, 0, false, "400", "30", 300, 30, 0},
        {false, false, true, 0, false, "50", "0", 50, 10, 0},
        {false, true, true, 1, false, "50", "30", 50, 30, 3},
        {false, false, true, 3, false, "40", "", 40, 40, 0},
        {false, false, true, 0, true, "40", "30", 40, 30, 0},
        {true, false, true, 0, false, "40", nullptr, 40, 10, 1},
        {false, false, false, 0, false, "2", "1", in2, float(MenuHelper::MMFromInches(1)), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.w) + " x " + (c.h ? c.h : "-"));
        MenuHelper::shared().setIsMmUnit(c.mm);
        // ContinuousPaperVC is used through a LabelSizeVC pointer, and unique_ptr deletes it
        // through that base pointer.
        std::unique_ptr<LabelSizeVC> page(c.continuous ? new ContinuousPaperVC : new LabelSizeVC);
        page->show();
        page->setMakeToBoundsType(c.shape);
        page->setIsBlackTag(c.black);
        if (c.landscape)
            page->clickHorizontalBtn();
        // A page with nothing typed must not allow the next step.
        EXPECT_FALSE(page->canNext());
        type(page->printWidthView(), QString::fromUtf8(c.w));
        // The continuous page has no height field, so its height is never typed.
        if (c.h && page->printHeightView())
            type(page->printHeightView(), QString::fromUtf8(c.h));
        EXPECT_TRUE(page->canNext());
        std::optional<Call> call;
        page->nextStepWithBlock(recorder(call));
        ASSERT_TRUE(call);
        EXPECT_EQ(call->name, "Custom Label");
        EXPECT_NEAR(call->w, c.cw, 1e-3);
        EXPECT_NEAR(call->h, c.ch, 1e-3);
        EXPECT_EQ(call->shape, c.shape);
        EXPECT_EQ(call->gap, c.gap);
        EXPECT_EQ(call->horizontal, c.landscape);
        EXPECT_EQ(call->paper, page->paperInfo());
        // Creating a label also stores its width as the default width.
        EXPECT_NEAR(WdConfigHelper::defaultLabelWidth(), c.cw, 1e-3);
    }
}

TEST_F(WizardTest, SizePageCaptionsCircleAndLandscape)
{
    LabelSizeVC page;
    page.show();
    type(page.printWidthView(), "40");
    type(page.printHeightView(), "30");
    page.clickHorizontalBtn();
    // In landscape the captions swap sides, so the horizontal caption shows the 30 mm height.
    EXPECT_EQ(page.horizontalSizeLabel()->text(), "H: 30.0mm");
    EXPECT_EQ(page.verticalSizeLabel()->text(), "W: 40.0mm");
    // The preview uses 100 px per inch and is turned: 30 mm gives qRound(118.11) = 118 px wide,
    // and 40 mm gives qRound(157.48) = 157 px high.
    EXPECT_EQ(page.labelView()->size(), QSize(qRound(30 * 100 / 25.4), qRound(40 * 100 / 25.4)));
    page.clickVerticalBtn();
    // A circle hides the height field and uses the width as its diameter for both captions and a
    // square preview.
    page.setMakeToBoundsType(3);
    EXPECT_EQ(UiTest::find<QLabel>(&page, "firstTitleLabel")->text(), "Diameter");
    EXPECT_TRUE(page.printHeightView()->isHidden());
    EXPECT_EQ(page.horizontalSizeLabel()->text(), "W: 40.0mm");
    EXPECT_EQ(page.verticalSizeLabel()->text(), "H: 40.0mm");
    EXPECT_EQ(page.labelView()->width(), page.labelView()->height());
    // Both fields emptied: the placeholder shape without captions.
    page.setMakeToBoundsType(0);
    page.resetAllUI();
    page.calculatWH();
    EXPECT_TRUE(page.horizontalSizeLabel()->isHidden());
    // With both fields empty, the placeholder keeps a 100:150 ratio at a height of 180, which
    // gives 120 × 180 px.
    EXPECT_EQ(page.labelView()->size(), QSize(qRound(100 * 180 / 150.0), 180));

    ContinuousPaperVC continuous;
    continuous.show();
    EXPECT_EQ(continuous.printHeightView(), nullptr);
    type(continuous.printWidthView(), "40");
    // Continuous paper has no height to type, so the height caption shows the translated text for
    // automatic height.
    EXPECT_EQ(continuous.verticalSizeLabel()->text(), "H: " + DzLanguage::stringForKey(QStringLiteral("自动")));
    EXPECT_TRUE(continuous.canNext());
}

TEST_F(WizardTest, StoredDefaultsFillTheFieldsButNeverOverwriteTyping)
{
    WdConfigHelper::setDefaultLabelWidth(50);
    WdConfigHelper::setDefaultLabelHeight(30);
    MenuHelper::shared().setIsMmUnit(false);
    {
        LabelSizeVC page;
        page.show();
        // viewWillAppear loads the stored defaults; 50 mm is 1.9685 inches and is shown as 1.97.
        page.viewWillAppear();
        EXPECT_EQ(page.printWidthView()->text(), "1.97");
        std::optional<Call> call;
        page.nextStepWithBlock(recorder(call));
        ASSERT_TRUE(call);
        // 1.97 × 25.4 = 50.038 mm, not the 50 mm that was stored.
        EXPECT_NEAR(call->w, 1.97f * 25.4f, 1e-3); // the shown value converted back
    }
    MenuHelper::shared().setIsMmUnit(true);
    WdConfigHelper::setDefaultLabelWidth(50);
    LabelSizeVC page;
    page.show();
    // The width is typed before the delayed default arrives; the default then fills only the empty
    // height.
    type(page.printWidthView(), "70");
    // The delayed default runs.
    EXPECT_TRUE(UiTest::waitFor([&] { return !page.printHeightView()->text().isEmpty(); }, 5000));
    EXPECT_EQ(page.printWidthView()->text(), "70.0");
    EXPECT_EQ(page.printHeightView()->text(), "30.0");
}

TEST_F(WizardTest, The557AsksForMarginsAndMakesBlackMarkLabels)
{
    MenuHelper::shared().setConnectDevice(printer("557", "1", "3"));
    LabelSizeVC page;
    page.show();
    page.viewWillAppear();
    ASSERT_NE(page.printLeftView(), nullptr);
    // The 557 page opens with a left margin of 1.5 already filled in.
    EXPECT_EQ(page.printLeftView()->text(), "1.5");
    type(page.printWidthView(), "50");
    type(page.printHeightView(), "30");
    // 60 exceeds the margin range and is clamped to 44, as the paper's right blank shows.
    type(page.printRightView(), "60");
    std::optional<Call> call;
    page.nextStepWithBlock(recorder(call));
    ASSERT_TRUE(call);
    EXPECT_EQ(call->gap, 3);
    EXPECT_DOUBLE_EQ(call->paper->leftBlank(), 1.5);
    EXPECT_DOUBLE_EQ(call->paper->rightBlank(), 44);
}

TEST_F(WizardTest, RotateSwitchAndDirectionEvents)
{
    LabelSizeVC page;
    page.show();
    // The rotate switch writes straight into the page's paper info.
    QTest::mouseClick(page.rotate180Switch(), Qt::LeftButton);
    EXPECT_TRUE(page.paperInfo()->isRotate180());
    QTest::mouseClick(UiTest::find<QWidget>(&page, "horizontalBtn"), Qt::LeftButton);
    EXPECT_EQ(page.labelDirectionType(), 0);
    QTest::mouseClick(UiTest::find<QWidget>(&page, "verticalBtn"), Qt::LeftButton);
    EXPECT_EQ(page.labelDirectionType(), 1);
    // The tags may arrive after the clicks, so the test waits for three of them, then sorts them
    // so their order does not matter.
    EXPECT_TRUE(UiTest::waitFor([&] { return events.size() >= 3; }));
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (QList<int>{148, 149, 188}));
}
