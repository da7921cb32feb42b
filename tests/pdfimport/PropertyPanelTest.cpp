/*
 * Drives PDFLabelPropertyView with simulated clicks and keys and checks what its two callbacks
 * report. The paper-change callback appends each width and height to sizes, and the next-action
 * callback appends one Import per import click. Each test calls use before open, so the panel is
 * built under the chosen language and unit. open replaces any earlier panel, and TearDown destroys
 * the panel before it puts back English, millimetres and the saved language.
 */
#include "cloud/LabelSizeList.h"
#include "context/MenuHelper.h"
#include "document/KVPaperInfo.h"
#include "pdfimport/widgets/PDFLabelPropertyView.h"
#include "platform/NotificationCenter.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/PreNextBtn.h"
#include "ui/SLImageView.h"
#include "ui/SLTextField.h"
#include "util/DzLanguage.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Holds the arguments of one next-action call; shape and gap start at -1 and the sizes at 0 until
// a call fills them.
struct Import {
    QString name;
    qint64 shape = -1, gap = -1;
    bool horizontal = false;
    double w = 0, h = 0;
    std::shared_ptr<KVPaperInfo> paper;
};

class PropertyPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        savedLanguage = MenuHelper::shared().appLanguage();
        MenuHelper::shared().setConnectDevice(nullptr);
    }
    void TearDown() override
    {
        // The panel is destroyed before the language and unit are restored, so it never sees them
        // change.
        panel.reset();
        use("en", true);
        MenuHelper::shared().setAppLanguage(savedLanguage);
    }
    static void use(const QString &language, bool mm)
    {
        DzLanguage::setLanguage(language);
        MenuHelper::shared().setAppLanguage(language);
        MenuHelper::shared().setIsMmUnit(mm);
    }
    void open()
    {
        // Assigning a new panel destroys the one from an earlier open, so a test can switch with
        // use and open again.
        panel = std::make_unique<PDFLabelPropertyView>();
        panel->setPaperChangeCallBack([this](const std::shared_ptr<LabelSizeList> &, double w, double h) {
            sizes << QSizeF(w, h);
        });
        panel->setNextActionCallBack([this](const QString &name, qint64 shape, qint64 gap, bool horizontal, double w,
                                            double h, const std::shared_ptr<KVPaperInfo> &paper) {
            imports << Import{name, shape, gap, horizontal, w, h, paper};
        });
        panel->show();
        // A fatal assertion here only returns from open; the test goes on and would then use a
        // panel that is not exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get(), TestEnv::kPatienceMs));
    }
    // Types into a field as a user does, then clicks on the panel so that editing ends.
    void type(SLTextField *field, const QString &text, bool leave = true)
    {
        // Clicks the field and also sets focus so that the key clicks reach it.
        QTest::mouseClick(field, Qt::LeftButton);
        field->setFocus();
        QTest::keyClicks(field, text);
        // Clicking the panel at (300,20) ends editing, which reformats and clamps the text and
        // reports the new size through the paper-change callback.
        if (leave)
            QTest::mouseClick(panel.get(), Qt::LeftButton, {}, QPoint(300, 20));
    }

    QString savedLanguage;
    std::unique_ptr<PDFLabelPropertyView> panel;
    QList<QSizeF> sizes;
    QList<Import> imports;
};

TEST_F(PropertyPanel, PlaceholdersAndUnitsFollowUnitAndLanguage)
{
    struct Case {
        const char *language;
        bool mm;
        const char *width, *height, *unit;
    };
    // In inches the decimal mark follows the language: English keeps the point, while Spanish and
    // German show a comma.
    const Case cases[] = {
        {"en", true, "15-500", "10-999", "mm"},
        {"en", false, "0.60-19.60", "0.40-40.00", "in"},
        {"es", false, "0,60-19,60", "0,40-40,00", "in"},
        {"de", false, "0,60-19,60", "0,40-40,00", "in"},
    };
    for (const Case &c : cases) {
        use(QString::fromLatin1(c.language), c.mm);
        open();
        EXPECT_EQ(panel->placolderLabelOne()->text(), c.width) << c.language;
        EXPECT_EQ(panel->placolderLabelTwo()->text(), c.height) << c.language;
        EXPECT_EQ(panel->mmLabel0()->text(), c.unit);
        // No size has been typed yet, so import stays disabled.
        EXPECT_FALSE(panel->importBtn()->isEnabled());
    }
    // After the loop the last panel is German, so its title is German.
    EXPECT_EQ(panel->findChild<QLabel *>(QStringLiteral("titleLabel"))->text(),
              "Bitte legen Sie die Etiketteneigenschaften fest");
}

TEST_F(PropertyPanel, TypedSizesKeepToTheLimitsAndTheLanguagesDecimalMark)
{
    use("en", true);
    open();
    // "600" mm is clamped to the 500 maximum and printed with one decimal.
    type(panel->printWTextFiled(), "600");
    EXPECT_EQ(panel->printWTextFiled()->text(), "500.0");
    ASSERT_FALSE(sizes.isEmpty());
    EXPECT_EQ(sizes.last(), QSizeF(500, 10)); // the empty height counts as its minimum
    EXPECT_TRUE(panel->placolderLabelTwo()->isVisible());

    panel->printWTextFiled()->clear();
    // Either separator stays as typed until the field is left.
    type(panel->printWTextFiled(), "12,", false);
    EXPECT_EQ(panel->printWTextFiled()->text(), "12,");
    panel->printWTextFiled()->clear();
    type(panel->printWTextFiled(), "12.5", false);
    EXPECT_EQ(panel->printWTextFiled()->text(), "12.5");

    use("en", false);
    open();
    sizes.clear();
    // "4" inches reaches the callback as 101.6 mm, with the empty height taken as its 0.40 inch
    // minimum, 10.16 mm; the field itself shows "4.00".
    type(panel->printWTextFiled(), "4");
    ASSERT_FALSE(sizes.isEmpty());
    EXPECT_NEAR(sizes.last().width(), 101.6, 1e-4);
    EXPECT_NEAR(sizes.last().height(), 10.16, 1e-4);
    EXPECT_EQ(panel->printWTextFiled()->text(), "4.00");

    use("de", true);
    open();
    type(panel->printWTextFiled(), "12,5", false);
    EXPECT_EQ(panel->printWTextFiled()->text(), "12,5");
    panel->printWTextFiled()->clear();
    type(panel->printWTextFiled(), "12.", false);
    EXPECT_EQ(panel->printWTextFiled()->text(), "12.");
    // Leaving the field finishes "12.", which lies below 15 mm, so it becomes the minimum printed
    // with a German comma.
    QTest::mouseClick(panel.get(), Qt::LeftButton, {}, QPoint(300, 20));
    EXPECT_EQ(panel->printWTextFiled()->text(), "15,0"); // below the minimum of 15 mm
}

TEST_F(PropertyPanel, ImportNeedsBothSizesAndATickedPage)
{
    use("en", true);
    QList<bool> ticks = {true, true, true};
    open();
    // The panel asks this function for the number of ticked pages; it reads ticks by reference, so
    // later changes to ticks count once the panel asks again.
    panel->setThumbnails([&ticks] { return int(std::count(ticks.begin(), ticks.end(), true)); });
    type(panel->printWTextFiled(), "80");
    EXPECT_FALSE(panel->importBtn()->isEnabled());
    type(panel->printHTextFiled(), "50");
    EXPECT_TRUE(panel->importBtn()->isEnabled());

    ticks = {false, false, false};
    // Posting this notification makes the panel count again; with no page ticked the button turns
    // off and a click adds no import.
    NotificationCenter::shared().post(QStringLiteral("WdThumbnailDidSelectedNotic"));
    EXPECT_FALSE(panel->importBtn()->isEnabled());
    QTest::mouseClick(panel->importBtn(), Qt::LeftButton);
    EXPECT_TRUE(imports.isEmpty());
    ticks[1] = true;
    NotificationCenter::shared().post(QStringLiteral("WdThumbnailDidSelectedNotic"));
    EXPECT_TRUE(panel->importBtn()->isEnabled());

    struct Direction {
        SLImageView *button;
        bool horizontal;
    };
    // Each orientation button is clicked before an import; a custom size is reported as "Custom
    // Label" with shape 1, gap 0 and a paper whose shape() is false.
    for (const Direction &d : {Direction{panel->horizontalImgV(), true}, Direction{panel->verticalImgV(), false}}) {
        imports.clear();
        QTest::mouseClick(d.button, Qt::LeftButton);
        QTest::mouseClick(panel->importBtn(), Qt::LeftButton);
        ASSERT_EQ(imports.size(), 1);
        const Import &i = imports.first();
        EXPECT_EQ(i.name, "Custom Label");
        EXPECT_EQ(i.horizontal, d.horizontal);
        EXPECT_EQ(i.w, 80);
        EXPECT_EQ(i.h, 50);
        EXPECT_EQ(i.shape, 1);
        EXPECT_EQ(i.gap, 0);
        ASSERT_TRUE(i.paper);
        EXPECT_FALSE(i.paper->shape());
    }
}

TEST_F(PropertyPanel, ACloudLabelTypeGivesItsShapeGapAndCrossedBlanks)
{
    struct Case {
        const char *shape, *type;
        qint64 shapeCode, gap;
    };
    // The shape string chooses the code (Oval 2, Ellipse 1, Circle 3) and the type chooses the
    // gap: 1 for ContinueLabel and 0 for DieCutLabel.
    const Case cases[] = {
        {"Oval", "DieCutLabel", 2, 0},
        {"Ellipse", "DieCutLabel", 1, 0},
        {"Circle", "ContinueLabel", 3, 1},
    };
    for (bool mm : {true, false}) {
        use("en", mm);
        for (const Case &c : cases) {
            open();
            auto record = std::make_shared<LabelSizeList>();
            record->mmWideSize = 100;
            record->mmHighSize = 150;
            record->shape = QString::fromLatin1(c.shape);
            record->type = QString::fromLatin1(c.type);
            record->leftBlank = QStringLiteral("1.5");
            record->rightBlank = QStringLiteral("0.5");
            imports.clear();
            panel->chooseLabelSize(record);
            // The field shows the unit in use: 100 mm, or 100 / 25.4 = 3.937 inches rounded to
            // "3.94"; the callback still receives millimetres.
            EXPECT_EQ(panel->printWTextFiled()->text(), mm ? "100" : "3.94");
            QTest::mouseClick(panel->importBtn(), Qt::LeftButton);
            ASSERT_EQ(imports.size(), 1);
            const Import &i = imports.first();
            EXPECT_EQ(i.w, 100.0);
            EXPECT_EQ(i.h, 150.0);
            EXPECT_EQ(i.shape, c.shapeCode) << c.shape;
            EXPECT_EQ(i.gap, c.gap) << c.type;
            EXPECT_FALSE(i.horizontal);
            // The blanks come out crossed: the record's right blank of 0.5 becomes the paper's
            // left blank, and its left blank of 1.5 becomes the paper's right blank.
            EXPECT_EQ(i.paper->leftBlank(), 0.5);
            EXPECT_EQ(i.paper->rightBlank(), 1.5);
        }
    }
}

} // namespace
