// The label information in the bottom bar of a real document page, and the
// size panel it opens above the bar: typing, direction, switches, confirm,
// the border re-fit and one undo for all of it.
#include "context/MenuHelper.h"
#include "document/DzUndo.h"
#include "document/WdPDF.h"
#include "document/WdRect.h"
#include "document/file/DzPDF.h"
#include "document_window/HomePageVC.h"
#include "document_window/SLBottomBarView.h"
#include "document_window/WdLabelInfoView.h"
#include "elements/WdBorderObject.h"
#include "label/WdLabel.h"
#include "new_label/widgets/WdChangeLabelPanel.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "platform/UserDefaults.h"
#include "printer/ConsumableInfo.h"
#include "printer/Product.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/COLWindowHelper.h"
#include "ui/ImageButton.h"
#include "ui/PreNextBtn.h"
#include "ui/UsageTag.h"
#include "ui/WdSwitch.h"
#include "util/DzLanguage.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel> // before the text field, whose inline accessors need it
#include <QMainWindow>
#include "ui/SLTextField.h"

namespace {

// The two notifications SetUp subscribes to. Their order after confirm is checked.
const QString kDid = QStringLiteral("kDidChangeLabelHeightNotic");
const QString kChange = QStringLiteral("kChangeTagWidthHeightNotic");

// The fixture starts each test with a fresh home, English, millimetres and no connected device.
// Usage tags go into events with no delay, and the two notices go into posted. TearDown removes
// the observers and the window and then restores the same settings.
class LabelSizePanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
        setLanguage(QStringLiteral("en"));
        MenuHelper::shared().setIsMmUnit(true);
        MenuHelper::shared().setConnectDevice(nullptr);
        UsageTag::setDelayMs(0);
        // The recorder captures this, which is why TearDown clears it before the fixture goes
        // away.
        UsageTag::setRecorder([this](int tag) { events << tag; });
        for (const QString &name : {kDid, kChange})
            tokens << NotificationCenter::shared().addObserver(name, [this](const Notification &n) { posted << n.name; });
    }
    void TearDown() override
    {
        // The observers are removed first, because their lambdas append to this fixture's posted.
        for (auto t : tokens)
            NotificationCenter::shared().removeObserver(t);
        // The window owns the page as its central widget, so this destroys the page as well and
        // leaves page dangling until the next openPage.
        window.reset();
        UsageTag::setRecorder({});
        MenuHelper::shared().setConnectDevice(nullptr);
        MenuHelper::shared().setIsMmUnit(true);
        setLanguage(QStringLiteral("en"));
    }
    static void setLanguage(const QString &code)
    {
        // Both the menu helper's language and DzLanguage are set together; the panel texts checked
        // below follow both.
        MenuHelper::shared().setAppLanguage(code);
        DzLanguage::setLanguage(code);
    }

    // A 1,200 × 800 main window whose central widget is a document page with a new label.
    void openPage(double w, double h, qint64 shape = 0, qint64 gapType = 0, bool horizontal = false)
    {
        // Each call replaces the previous window, which also deletes the page created by the call
        // before.
        window = std::make_unique<QMainWindow>();
        page = new HomePageVC;
        window->setCentralWidget(page);
        window->resize(1200, 800);
        page->createLabelWithName(QStringLiteral("Custom Label"), QString(), w, h, shape, gapType, horizontal);
        page->activate();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestEnv::kPatienceMs));
        // Closes the open undo event, so the undo steps counted later start after the label's
        // creation.
        label()->undoManagerMain()->endEvent();
        bar()->reloadLabelInfo();
    }
    WdLabel *label() const { return page->editLabel(); }
    WdLabelInfoView *bar() const { return page->bottomToolView()->centerView(); }
    WdChangeLabelPanel *panel() const { return bar()->changeLabelPanel(); }

    // A click where the user sees the point: whatever is on top there takes it.
    void clickAt(QWidget *w, QPoint local = QPoint(-1, -1))
    {
        // (-1, -1) is a sentinel that means "the centre of w", so that exact point cannot be
        // clicked with this helper.
        if (local == QPoint(-1, -1))
            local = w->rect().center();
        const QPoint global = w->mapToGlobal(local);
        // childAt returns the topmost widget at the point. A backdrop or veil over w therefore
        // takes the click instead of w.
        QWidget *top = window->childAt(window->mapFromGlobal(global));
        ASSERT_TRUE(top) << "nothing at the point";
        QTest::mouseClick(top, Qt::LeftButton, {}, top->mapFromGlobal(global));
    }
    void openDropDown()
    {
        clickAt(bar());
        ASSERT_TRUE(bar()->isShowSelectView());
        ASSERT_TRUE(UiTest::waitForAnimations());
    }
    // Replaces the field's text as a user does: select all, type.
    void type(SLTextField *field, const QString &text)
    {
        clickAt(field);
        // selectAll makes typing replace the text. For empty text, Backspace deletes the
        // selection, because keyClicks with an empty string would type nothing.
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, text);
    }
    // A click on the panel away from every control.
    void clickOutsideFields() { clickAt(panel(), QPoint(330, 80)); }

    // Adds a border child whose orientation and old orientation are equal and whose rect and
    // tranRect are the same. An attached border is also locked.
    std::shared_ptr<WdBorderObject> addBorder(bool attached, float orientation, QRectF r)
    {
        auto border = std::make_shared<WdBorderObject>();
        label()->addChild(border);
        border->setOrientation(orientation);
        border->setOldOrientation(orientation);
        const WdRectPtr rect = WdRect::rectWithX(r.x(), r.y(), r.width(), r.height());
        border->setRect(rect);
        border->setTranRect(rect);
        border->setIsAttachLabelEdge(attached);
        border->setIsLocked(attached);
        border->setIsCreated(true);
        return border;
    }
    static QRectF rectOf(const WdBorderObject &b)
    {
        const WdRectPtr &r = b.rect();
        // A null rect gives an empty QRectF, so comparisons fail instead of dereferencing null.
        return r ? QRectF(r->x(), r->y(), r->width(), r->height()) : QRectF();
    }

    std::unique_ptr<QMainWindow> window;
    HomePageVC *page = nullptr;
    QList<int> events;
    QStringList posted;
    QList<NotificationCenter::Token> tokens;
};

// Everything the confirm may change on the label and its edge borders.
struct Snapshot {
    double w, h, tranW, tranH;
    bool horizontal, rotate, autoHeight;
    QList<QPair<float, QRectF>> borders;
    // The defaulted == compares every field, including each border's float orientation and rect in
    // list order. Undo and redo therefore have to restore the values exactly.
    bool operator==(const Snapshot &) const = default;
};

} // namespace

TEST_F(LabelSizePanel, ConfirmAppliesSizeDirectionAndBordersAsOneUndoStep)
{
    // A 50 × 30 label printed horizontally.
    openPage(50, 30, 0, 0, true);
    // Two borders on the label edges, one already at the vertical angle, and a free one.
    const QRectF drawn(0, 0, label()->trueLabelWidth(), label()->trueLabelHeight());
    auto turned = addBorder(true, 90, drawn);
    // This border already has the vertical angle, 0, with its sides swapped (30 × 50). The other
    // edge border is still at 90.
    auto upright = addBorder(true, 0, QRectF(0, 0, 30, 50));
    auto free = addBorder(false, 90, QRectF(5, 5, 10, 10));
    label()->undoManagerMain()->endEvent();
    auto snapshot = [&] {
        Snapshot s{label()->labelWidth(), label()->labelHeight(), label()->tranLabelWidth(),
                   label()->tranLabelHeight(), label()->isPrintHorizontal(), label()->isRotate180(),
                   label()->isAutoHeight(), {}};
        for (const auto &b : {turned, upright, free})
            s.borders.append({b->orientation(), rectOf(*b)});
        return s;
    };
    const Snapshot before = snapshot();
    // The step count after the borders' event, so the confirm can be checked to add exactly one
    // step.
    const int steps = label()->undoManagerMain()->undoStepCount();

    openDropDown();
    EXPECT_TRUE(events.contains(227));
    EXPECT_EQ(bar()->arrowImageName(), QStringLiteral("下箭头-白-20"));
    EXPECT_EQ(panel()->printWTextFiled()->text(), "50.0");
    EXPECT_EQ(panel()->printHTextFiled()->text(), "30.0");
    // Confirm stays disabled until the panel holds something that differs from the label.
    EXPECT_FALSE(panel()->doneBtn()->isEnabled());

    type(panel()->printWTextFiled(), QStringLiteral("60"));
    clickAt(panel()->verticalBtn());
    EXPECT_TRUE(events.contains(148));
    clickAt(panel()->rotate180Switch());
    // The rotate switch's tag is waited for instead of being checked straight away like the
    // others.
    EXPECT_TRUE(UiTest::waitFor([&] { return events.contains(188); }));
    ASSERT_TRUE(panel()->doneBtn()->isEnabled());
    // Cleared so that only notices from the confirm are counted.
    posted.clear();
    clickAt(panel()->doneBtn());

    // Closed first, then the label changed, the bar showing the new size.
    EXPECT_FALSE(bar()->isShowSelectView());
    EXPECT_EQ(bar()->arrowImageName(), QStringLiteral("upArrow"));
    EXPECT_EQ(label()->labelWidth(), 60);
    EXPECT_EQ(label()->labelHeight(), 30);
    EXPECT_FALSE(label()->isPrintHorizontal());
    EXPECT_TRUE(label()->isRotate180());
    EXPECT_EQ(bar()->modeText(), "60.0mm * 30.0mm");
    // The label's own size changes post the first notice too; the panel's
    // order is: changed height, changed size, and changed size once more.
    ASSERT_GE(posted.size(), 3);
    // Only the last three are fixed. Earlier ones can come from the label's own size setters,
    // which is why the count of kChange is checked on its own.
    EXPECT_EQ(posted.mid(posted.size() - 3), QStringList({kDid, kChange, kChange})) << posted.join(u' ').toStdString();
    EXPECT_EQ(posted.count(kChange), 2);

    // Edge borders turned to the vertical angle and fitted to the label as drawn; the free one untouched.
    const QRectF fitted(0, 0, label()->trueLabelWidth(), label()->trueLabelHeight());
    // Width 60 as typed and height 30 unchanged. The label is now vertical, so the drawn size is
    // the typed one.
    EXPECT_EQ(fitted, QRectF(0, 0, 60, 30));
    // Both attached borders now sit at 0, the vertical angle: the turned one moved from 90, and
    // the upright one stayed.
    EXPECT_EQ(turned->orientation(), 0.0f);
    EXPECT_EQ(rectOf(*turned), fitted);
    EXPECT_EQ(upright->orientation(), 0.0f);
    EXPECT_EQ(rectOf(*upright), fitted);
    EXPECT_EQ(free->orientation(), 90.0f);
    EXPECT_EQ(rectOf(*free), QRectF(5, 5, 10, 10));

    // Closing the event and finding the count up by exactly one shows that size, direction,
    // rotation and borders form a single undo step.
    label()->undoManagerMain()->endEvent();
    EXPECT_EQ(label()->undoManagerMain()->undoStepCount(), steps + 1);
    const Snapshot after = snapshot();
    DzUndo::undo();
    // One undo restores every Snapshot field, and redo brings back exactly the confirmed state.
    EXPECT_EQ(snapshot(), before);
    DzUndo::redo();
    EXPECT_EQ(snapshot(), after);
}

TEST_F(LabelSizePanel, TypedTextsAreFilteredClampedAndConverted)
{
    struct Case {
        const char *language;
        bool mm;
        bool widthField;
        const char *typed;
        const char *shownAtOnce;   // null: as typed
        double mmAtOnce;           // the size the panel holds while typing
        const char *shownAfterClick;
    };
    // 25.4 mm per inch after rounding through float; the expected held millimetre sizes below use
    // this value.
    const double inch = double(float(25.4));
    // Width 400 or 350 mm is held at 300 and height 2 at 10, while empty text holds 10 and shows
    // nothing. In inches, 0.1 is raised to 0.23622 in (6 mm, shown 0.24), 15 in is held at 300 mm
    // and shown as 12.00, and 40 in is held at 999 mm. In German, "12." and "12.5" are accepted
    // while typing and shown with a comma once the field is left.
    const Case cases[] = {
        {"en", true, true, "400", nullptr, 300, "300.0"},
        {"en", true, true, "350", nullptr, 300, "300.0"},
        {"en", true, false, "2", nullptr, 10, "10.0"},
        {"en", true, false, "", nullptr, 10, ""},
        {"en", false, true, "0.1", nullptr, 0.23622 * inch, "0.24"},
        {"en", false, true, "15", nullptr, 300, "12.00"},
        {"en", false, true, "1", nullptr, inch, "1.00"},
        // 40 in is past what any printer takes: the millimetre limit holds.
        {"en", false, false, "40", nullptr, 999, "40.00"},
        // Either separator while typing; the field writes its own when left.
        {"de", true, true, "12.", nullptr, 12, "12,0"},
        {"de", true, true, "12.5", nullptr, 12.5, "12,5"},
        {"de", true, true, "12,5", nullptr, 12.5, "12,5"},
        {"de", false, true, "1,5", nullptr, 1.5 * inch, "1,50"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.mm ? " mm " : " in ") + c.typed);
        setLanguage(QString::fromLatin1(c.language));
        MenuHelper::shared().setIsMmUnit(c.mm);
        // Each case opens a new 50 × 30 page, so no case inherits another's panel state.
        openPage(50, 30);
        openDropDown();
        SLTextField *field = c.widthField ? panel()->printWTextFiled() : panel()->printHTextFiled();
        type(field, QString::fromUtf8(c.typed));
        // Every case has a null shownAtOnce: the field keeps the typed text while typing, and only
        // the held size is clamped at once.
        EXPECT_EQ(field->text(), QString::fromUtf8(c.shownAtOnce ? c.shownAtOnce : c.typed));
        const double held = c.widthField ? panel()->currentLabelMMWidth() : panel()->currentLabelMMHeight();
        EXPECT_NEAR(held, c.mmAtOnce, 1e-4);
        clickOutsideFields();
        EXPECT_EQ(field->text(), QString::fromUtf8(c.shownAfterClick));
        // The page is destroyed before the next case switches language and unit.
        window.reset();
    }
}

TEST_F(LabelSizePanel, APastedForeignCharacterIsRemovedWhereverItIs)
{
    openPage(50, 30);
    openDropDown();
    SLTextField *field = panel()->printWTextFiled();
    clickAt(field);
    field->selectAll();
    // The pasted text starts with a letter, and the filter removes it so the field holds "12",
    // which the panel also holds as 12 mm.
    QGuiApplication::clipboard()->setText(QStringLiteral("a12"));
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "12");
    EXPECT_EQ(panel()->currentLabelMMWidth(), 12);
}

TEST_F(LabelSizePanel, RangeHintsAndUnitsFollowUnitAndLanguage)
{
    struct Case { const char *language; bool mm; const char *unit, *width, *height; };
    const Case cases[] = {
        {"en", true, "mm", "6-300", "10-999"},
        {"en", false, "in", "0.24-12.00", "0.40-40.00"},
        {"de", false, "in", "0,24-12,00", "0,40-40,00"},
    };
    for (const Case &c : cases) {
        setLanguage(QString::fromLatin1(c.language));
        MenuHelper::shared().setIsMmUnit(c.mm);
        openPage(50, 30);
        openDropDown();
        // Both fields are emptied so the range hints, which show only on an empty field, become
        // visible.
        type(panel()->printWTextFiled(), QString());
        type(panel()->printHTextFiled(), QString());
        clickOutsideFields();
        EXPECT_EQ(panel()->mmLabel0()->text(), c.unit);
        EXPECT_EQ(panel()->mmLabel1()->text(), c.unit);
        // The hint is the field's allowed range in the current unit, with the language's decimal
        // separator.
        EXPECT_EQ(panel()->placolderLabelOne()->text(), c.width);
        EXPECT_EQ(panel()->placolderLabelTwo()->text(), c.height);
        EXPECT_TRUE(panel()->placolderLabelOne()->isVisible());
        // Empty texts are nothing to apply.
        EXPECT_FALSE(panel()->doneBtn()->isEnabled());
        window.reset();
    }
}

TEST_F(LabelSizePanel, TheRotateCaptionShowsWholeInFrench)
{
    setLanguage(QStringLiteral("fr"));
    openPage(50, 30);
    openDropDown();
    const auto *caption = panel()->findChild<QLabel *>(QStringLiteral("rotate180Label"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), QStringLiteral("Imprimer avec rotation de 180°"));
    // The caption is not cut off: its preferred width fits its own width, and its right edge lies
    // inside its parent.
    EXPECT_LE(caption->sizeHint().width(), caption->width());
    EXPECT_LT(caption->geometry().right(), caption->parentWidget()->width());
}

TEST_F(LabelSizePanel, NothingChangedLeavesConfirmDisabled)
{
    openPage(50, 30);
    openDropDown();
    EXPECT_FALSE(panel()->canNext());
    // 50.04 and 50.0 read the same with one decimal.
    type(panel()->printWTextFiled(), QStringLiteral("50.04"));
    EXPECT_FALSE(panel()->doneBtn()->isEnabled());
    posted.clear();
    // Return with no change posts nothing, leaves the drop-down open and leaves the width at 50.
    QTest::keyClick(panel()->printWTextFiled(), Qt::Key_Return);
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_TRUE(bar()->isShowSelectView());
    EXPECT_EQ(label()->labelWidth(), 50);
    // Return applies a real change from the keyboard.
    type(panel()->printHTextFiled(), QStringLiteral("40"));
    QTest::keyClick(panel()->printHTextFiled(), Qt::Key_Return);
    EXPECT_EQ(label()->labelHeight(), 40);
    EXPECT_FALSE(bar()->isShowSelectView());
}

TEST_F(LabelSizePanel, ShapeAndPaperShapeThePanel)
{
    struct Case {
        qint64 shape, gapType;
        const char *instructionType;
        bool roll;
        double dropDown;
        bool heightRow, autoSwitch, widthEnabled;
        const char *title;
    };
    // Shape 3 hides the height row and titles the first field "Diameter". Gap type 1 shows the
    // automatic-height switch and makes the drop-down 60 taller, 242.25 instead of 182.25. The
    // width field is disabled only with instruction type "2" and a roll in the printer.
    const Case cases[] = {
        {0, 0, nullptr, false, 182.25, true, false, true, "Width"},
        {3, 0, nullptr, false, 182.25, false, false, true, "Diameter"},
        {0, 3, nullptr, false, 182.25, true, false, true, "Width"},
        {0, 1, nullptr, false, 242.25, true, true, true, "Width"},
        {0, 1, "2", false, 242.25, true, true, true, "Width"},
        // The roll in the printer sets the width of continuous paper.
        {0, 1, "2", true, 242.25, true, true, false, "Width"},
        {0, 1, "1", true, 242.25, true, true, true, "Width"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.shape << " " << c.gapType << " " << (c.instructionType ? c.instructionType : "-")
                                        << " " << c.roll);
        if (c.instructionType) {
            auto printer = std::make_shared<Product>();
            printer->setProductName(QStringLiteral("T1"));
            printer->setInstructionType(QString::fromLatin1(c.instructionType));
            MenuHelper::shared().setConnectDevice(printer);
        } else {
            MenuHelper::shared().setConnectDevice(nullptr);
        }
        openPage(50, 30, c.shape, c.gapType);
        if (c.roll)
            label()->setConsumableInfo(std::make_shared<ConsumableInfo>());
        openDropDown();
        EXPECT_EQ(bar()->dropDownHeight(), c.dropDown);
        // Once the animation has finished, the content view sits exactly at the open frame the bar
        // computes.
        EXPECT_EQ(bar()->contentView()->geometry(), bar()->openFrame().toRect());
        EXPECT_EQ(panel()->firstTitleLabel()->text(), c.title);
        EXPECT_EQ(panel()->printHTextFiled()->isVisible(), c.heightRow);
        EXPECT_EQ(panel()->changeWHBtn()->isVisible(), c.heightRow);
        EXPECT_EQ(panel()->mySwitch()->isVisible(), c.autoSwitch);
        EXPECT_EQ(panel()->printWTextFiled()->isEnabled(), c.widthEnabled);
        // Every control of the panel lies inside the drop-down.
        for (QWidget *w : panel()->findChildren<QWidget *>())
            if (w->isVisible())
                EXPECT_TRUE(panel()->rect().contains(QRect(w->mapTo(panel(), QPoint(0, 0)), w->size())))
                    << w->objectName().toStdString();
        window.reset();
    }
}

TEST_F(LabelSizePanel, CircleTakesItsDiameterForBothSides)
{
    openPage(30, 30, 3);
    openDropDown();
    // For a circle, the width field is the diameter. Typing 40 there overrides the 80 typed into
    // the height, and the held height becomes 40.
    type(panel()->printHTextFiled(), QStringLiteral("80"));
    type(panel()->printWTextFiled(), QStringLiteral("40"));
    EXPECT_EQ(panel()->currentLabelMMHeight(), 40);
    // Clearing the height field still leaves confirm enabled, and both sides end at 40.
    type(panel()->printHTextFiled(), QString());
    // The diameter alone is enough.
    ASSERT_TRUE(panel()->doneBtn()->isEnabled());
    clickAt(panel()->doneBtn());
    EXPECT_EQ(label()->labelWidth(), 40);
    EXPECT_EQ(label()->labelHeight(), 40);
}

TEST_F(LabelSizePanel, AutomaticHeightFitsTheContentAndUndoesWithTheRest)
{
    // A 50 × 10 label on continuous paper (gap type 1), with automatic height turned off and a
    // drawn height of 10.
    openPage(50, 10, 0, 1);
    label()->setIsAutoHeight(false);
    label()->setTranLabelHeight(10);
    auto border = addBorder(true, 0, QRectF(0, 0, 50, 10));
    // Free content reaching 62 mm down the paper.
    auto content = addBorder(false, 0, QRectF(2, 2, 20, 60));
    label()->undoManagerMain()->endEvent();
    openDropDown();
    // The switch starts off because the label was set to fixed height.
    EXPECT_FALSE(panel()->mySwitch()->checked());
    clickAt(panel()->mySwitch());
    EXPECT_TRUE(panel()->printHTextFiled()->isEnabled());
    ASSERT_TRUE(panel()->doneBtn()->isEnabled());
    clickAt(panel()->doneBtn());
    EXPECT_TRUE(label()->isAutoHeight());
    // The length follows the content: 2 + 60 mm.
    EXPECT_EQ(label()->tranLabelHeight(), 62);
    EXPECT_EQ(rectOf(*border), QRectF(0, 0, 50, 62));
    label()->undoManagerMain()->endEvent();
    // One undo brings back the switch, the height of 10 and the border's old rect together.
    DzUndo::undo();
    EXPECT_FALSE(label()->isAutoHeight());
    EXPECT_EQ(label()->tranLabelHeight(), 10);
    EXPECT_EQ(rectOf(*border), QRectF(0, 0, 50, 10));
    DzUndo::redo();
    EXPECT_TRUE(label()->isAutoHeight());
    EXPECT_EQ(label()->tranLabelHeight(), 62);
    // The free content's rect is never moved by the fit.
    EXPECT_EQ(rectOf(*content), QRectF(2, 2, 20, 60));
}

TEST_F(LabelSizePanel, TheJ27VeilTakesEveryClick)
{
    auto j27 = std::make_shared<Product>();
    j27->setProductName(QStringLiteral("J27"));
    // A connected product with this name makes the panel veiled.
    MenuHelper::shared().setConnectDevice(j27);
    openPage(50, 30);
    openDropDown();
    ASSERT_TRUE(panel()->isVeiled());
    // The veil covers the whole panel, so clickAt, which hits the topmost widget, lands on the
    // veil and not on the controls.
    EXPECT_EQ(panel()->j27View()->geometry(), panel()->rect());
    const QString before = panel()->printWTextFiled()->text();
    for (QWidget *control : {static_cast<QWidget *>(panel()->printWTextFiled()),
                             static_cast<QWidget *>(panel()->verticalBtn()),
                             static_cast<QWidget *>(panel()->rotate180Switch())})
        clickAt(control);
    // Typing after those clicks reaches no field, because none of them took focus.
    QTest::keyClicks(window.get(), QStringLiteral("9"));
    EXPECT_EQ(panel()->printWTextFiled()->text(), before);
    EXPECT_FALSE(panel()->printWTextFiled()->hasFocus());
    // The direction stays 1 and rotation stays off, showing that neither click got through.
    EXPECT_EQ(panel()->labelDirectionType(), 1);
    EXPECT_FALSE(panel()->rotate180Switch()->checked());

    // Any other printer: no veil at the next opening.
    clickAt(bar()->bgBtn());
    j27->setProductName(QStringLiteral("T1"));
    openDropDown();
    EXPECT_FALSE(panel()->isVeiled());
    clickAt(panel()->horizontalBtn());
    EXPECT_EQ(panel()->labelDirectionType(), 0);
}

TEST_F(LabelSizePanel, InfoBarLinesAndThumbnailForTheSizes)
{
    struct Case {
        double w, h;
        bool horizontal, mm;
        const char *type, *displayMm, *displayIn;
        const char *line;
        QRect thumbnail;
    };
    // The thumbnail keeps the label's aspect ratio, with the long side 36: 50 × 30 gives 36 × 22
    // (21.6 rounded), and 100 × 40 gives 36 × 14. A horizontal label is drawn turned, so it gets
    // 14 × 36. With a type name set, the line becomes the type and the display string for the
    // current unit, joined by " | ". In inches, 50 mm shows as 1.97.
    const Case cases[] = {
        {50, 30, false, true, nullptr, nullptr, nullptr, "50.0mm * 30.0mm", QRect(13, 13, 36, 22)},
        {50, 30, false, false, nullptr, nullptr, nullptr, "1.97in * 1.18in", QRect(13, 13, 36, 22)},
        {100, 40, false, true, nullptr, nullptr, nullptr, "100.0mm * 40.0mm", QRect(17, 17, 36, 14)},
        {40, 100, false, true, nullptr, nullptr, nullptr, "40.0mm * 100.0mm", QRect(6, 6, 14, 36)},
        // Printing horizontally the label is drawn turned.
        {100, 40, true, true, nullptr, nullptr, nullptr, "100.0mm * 40.0mm", QRect(6, 6, 14, 36)},
        {62, 29, false, true, "Die cut", "62mm x 29mm", "2.44in x 1.14in", "Die cut | 62mm x 29mm", QRect(16, 16, 36, 17)},
        {62, 29, false, false, "Die cut", "62mm x 29mm", "2.44in x 1.14in", "Die cut | 2.44in x 1.14in", QRect(16, 16, 36, 17)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        MenuHelper::shared().setIsMmUnit(c.mm);
        openPage(c.w, c.h, 0, 0, c.horizontal);
        if (c.type) {
            label()->setTypeName(QString::fromUtf8(c.type));
            label()->setShowDisplayMm(QString::fromUtf8(c.displayMm));
            label()->setShowDisplayIn(QString::fromUtf8(c.displayIn));
        }
        // Reloaded after the type fields are set, because the bar reads them only when it reloads.
        bar()->reloadLabelInfo();
        EXPECT_EQ(bar()->nameText(), "Custom Label");
        EXPECT_EQ(bar()->modeText(), QString::fromUtf8(c.line));
        EXPECT_EQ(bar()->labelView()->geometry(), c.thumbnail);
        window.reset();
    }
}

TEST_F(LabelSizePanel, WindowResizeAndBackdropCloseTheDropDown)
{
    openPage(50, 30);
    openDropDown();
    EXPECT_TRUE(bar()->bgBtn()->isVisible());
    // The backdrop behind the open drop-down covers the whole page.
    EXPECT_EQ(bar()->bgBtn()->geometry(), page->rect());
    window->resize(1100, 700);
    // A window resize closes the drop-down. The close is waited for rather than checked straight
    // away.
    ASSERT_TRUE(UiTest::waitFor([&] { return !bar()->isShowSelectView(); }));
    EXPECT_FALSE(bar()->contentView()->isVisible());
    EXPECT_FALSE(bar()->bgBtn()->isVisible());
    EXPECT_EQ(bar()->arrowImageName(), QStringLiteral("upArrow"));

    // Opened again above the bar where it is now; a click beside it closes it.
    openDropDown();
    // When reopened, the drop-down sits directly above the bar's current position.
    EXPECT_EQ(bar()->contentView()->geometry().bottom() + 1, bar()->mapTo(page, QPoint(0, 0)).y());
    // The point is outside the panel, so the backdrop takes the click and closes it without
    // applying anything.
    clickAt(page, QPoint(20, 100));
    EXPECT_FALSE(bar()->isShowSelectView());
    EXPECT_EQ(label()->labelWidth(), 50);
    // From the keyboard: Escape in a field closes it too, and nothing typed is applied.
    openDropDown();
    type(panel()->printWTextFiled(), QStringLiteral("70"));
    // Escape closes the drop-down and drops the typed 70, so the width stays 50.
    QTest::keyClick(panel()->printWTextFiled(), Qt::Key_Escape);
    EXPECT_FALSE(bar()->isShowSelectView());
    EXPECT_EQ(label()->labelWidth(), 50);
}

TEST_F(LabelSizePanel, ASheetLabelAsksForTheSheetLayoutWindowByName)
{
    // Gap type 2 is a sheet label, for which the bar opens a window instead of the drop-down.
    openPage(50, 30, 0, 2);
    // Nothing to open yet: the bar says so by being disabled.
    EXPECT_FALSE(bar()->infoButton()->isEnabled());
    clickAt(bar());
    EXPECT_FALSE(bar()->isShowSelectView());

    QStringList asked;
    // Registering a factory under the bar's sheet name and ID is what enables the info button once
    // the bar reloads.
    COLWindowHelper::registerWindow(QString::fromLatin1(WdLabelInfoView::kSheetWindowName),
                                    QString::fromLatin1(WdLabelInfoView::kSheetWindowID), [&](QWidget *) -> QDialog * {
                                        asked << QStringLiteral("asked");
                                        return nullptr;
                                    });
    bar()->reloadLabelInfo();
    ASSERT_TRUE(bar()->infoButton()->isEnabled());
    clickAt(bar());
    // The click asks the factory exactly once. The factory returns nullptr, so no dialog appears
    // and the drop-down stays closed.
    EXPECT_EQ(asked.size(), 1);
    EXPECT_FALSE(bar()->isShowSelectView());
    EXPECT_EQ(bar()->arrowImageName(), QStringLiteral("upArrow"));
    // Unregistered so that no later test reaches this factory, whose lambda refers to the local
    // asked.
    COLWindowHelper::unregisterWindow(QString::fromLatin1(WdLabelInfoView::kSheetWindowName),
                                      QString::fromLatin1(WdLabelInfoView::kSheetWindowID));
}

TEST_F(LabelSizePanel, ALabelLeftWhileTheDropDownIsOpenIsNeverChanged)
{
    openPage(50, 30);
    openDropDown();
    type(panel()->printWTextFiled(), QStringLiteral("70"));
    // Another label becomes the edited one (its tab was chosen, this one closed).
    auto other = WdLabel::initWithName(QStringLiteral("Other"), QString(), 40, 20, 0, 0, false);
    // Switches the edit label while the panel still holds 70 typed for the page's label.
    MenuHelper::shared().setEditLabel(other.get());
    clickAt(panel()->doneBtn());
    EXPECT_FALSE(bar()->isShowSelectView());
    // The confirm closes the drop-down but changes neither the new edit label nor the label the
    // panel was opened for.
    EXPECT_EQ(other->labelWidth(), 40);
    EXPECT_EQ(page->editLabel()->labelWidth(), 50);
    // With no label at all the bar still answers.
    MenuHelper::shared().setEditLabel(nullptr);
    bar()->reloadLabelInfo();
    // With no edit label, the bar shows zero sizes, and opening and closing it still work.
    EXPECT_EQ(bar()->modeText(), "0.0mm * 0.0mm");
    clickAt(bar());
    clickAt(bar()->bgBtn());
    EXPECT_FALSE(bar()->isShowSelectView());
    // other is freed only after the edit label was set to null above.
    other.reset();
}


// A size change on a label holding PDF pages re-fits the pages; one undo puts
// back the label and the pages' own rectangles for good: a later edit of the
// pages, and the undo of that edit, leave them where they were.
TEST_F(LabelSizePanel, UndoOfASizeChangeOnPdfPagesLasts)
{
    // The same checks run for an upright label and for one printed across.
    for (const bool horizontal : {false, true}) {
        SCOPED_TRACE(horizontal ? "printed across" : "upright");
        openPage(100, 150, 0, 0, horizontal);
        auto pages = std::make_shared<DzPDF>();
        pages->setPdfContents({"page 1", "page 2"});
        pages->setWidth(100);
        pages->setHeight(150);
        pages->setIsPrintHorizontal(horizontal);
        // Binding adds a WdPDF child; the loop keeps the last one it finds.
        label()->bindDataByPDF(pages, {});
        std::shared_ptr<WdPDF> pdf;
        for (const auto &e : label()->children_())
            if (auto p = std::dynamic_pointer_cast<WdPDF>(e))
                pdf = p;
        ASSERT_TRUE(pdf);
        // The user placed the pages a little inside the label.
        const WdRectPtr placed = WdRect::rectWithX(3, 4, 80, 120);
        pdf->setRect(placed);
        pdf->setTranRect(placed);
        // The placement is closed as its own undo event, so before is the state that undoing the
        // size change returns to.
        label()->undoManagerMain()->endEvent();
        const auto rects = [&] {
            const WdRect &r = *pdf->rect(), &t = *pdf->tranRect();
            return std::pair{QRectF(r.x(), r.y(), r.width(), r.height()), QRectF(t.x(), t.y(), t.width(), t.height())};
        };
        // Rectangles are held in single precision.
        const auto near = [](const QRectF &a, const QRectF &b) {
            return std::abs(a.x() - b.x()) < 1e-4 && std::abs(a.y() - b.y()) < 1e-4
                   && std::abs(a.width() - b.width()) < 1e-4 && std::abs(a.height() - b.height()) < 1e-4;
        };
        const auto before = rects();
        EXPECT_EQ(before.first, QRectF(3, 4, 80, 120));

        openDropDown();
        // 76.2 × 50.8 mm; the pages are expected to fill this minus a 1 mm margin on each side.
        type(panel()->printWTextFiled(), QStringLiteral("76.2"));
        type(panel()->printHTextFiled(), QStringLiteral("50.8"));
        clickOutsideFields();
        ASSERT_TRUE(panel()->doneBtn()->isEnabled());
        clickAt(panel()->doneBtn());
        label()->undoManagerMain()->endEvent();
        // The pages fill the new label inside its 1 mm margin, drawn and held alike.
        const QRectF fitted = horizontal ? QRectF(1, 1, 48.8, 74.2) : QRectF(1, 1, 74.2, 48.8);
        auto applied = rects();
        EXPECT_TRUE(near(applied.first, fitted)) << applied.first.width() << " x " << applied.first.height();
        EXPECT_TRUE(near(applied.second, fitted)) << applied.second.width() << " x " << applied.second.height();

        DzUndo::undo();
        EXPECT_EQ(label()->labelWidth(), 100);
        EXPECT_EQ(label()->labelHeight(), 150);
        // Exact equality: the undo puts back the stored rectangles themselves rather than fitting
        // them again.
        EXPECT_EQ(rects(), before);
        DzUndo::redo();
        EXPECT_NEAR(label()->labelWidth(), 76.2, 1e-4);
        applied = rects();
        EXPECT_TRUE(near(applied.first, fitted));
        EXPECT_TRUE(near(applied.second, fitted));
        DzUndo::undo();
        EXPECT_EQ(rects(), before);
        // The next edit of the pages keeps them where undo put them, and its
        // own undo too.
        DzUndo::begin();
        DzUndo::addUndoObject(WdObjectRef(pdf), true, QStringLiteral("borderDisplay"));
        DzUndo::end();
        label()->undoManagerMain()->endEvent();
        EXPECT_TRUE(pdf->borderDisplay());
        EXPECT_EQ(rects(), before);
        DzUndo::undo();
        EXPECT_FALSE(pdf->borderDisplay());
        EXPECT_EQ(rects(), before);
    }
}
