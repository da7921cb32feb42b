/*
 * Screenshot test run under X that opens the table panel and the label border panel once for each
 * of English, German and Spanish. The label has its frame on, a 3 × 2 table with a red border and
 * a border artwork with eight points. For each language, fresh panels are built and each element
 * is selected in turn before its panel is filled. Each panel is then checked for cut or Chinese
 * text and saved as a PNG. After both shots the test compares counts, colours, the locale's
 * decimal separator and the caption layout. The scope guard clears the edit label and sets both
 * language settings back to zh-Hans.
 */
#include "context/MenuHelper.h"
#include "document/settings/SLBorder.h"
#include "document/settings/SLTable.h"
#include "elements/WdBorderObject.h"
#include "elements/WdTable.h"
#include "label/WdLabel.h"
#include "panels/LabelBorderCells.h"
#include "panels/SLLabelBorderVC.h"
#include "panels/SLTablePropertyVC.h"
#include "panels/TableOptionCell.h"
#include "panels/widgets/ActionTextView.h"
#include "support/UiTest.h"
#include "ui/SLTextField.h"
#include "ui/SwatchViews.h"
#include "ui/Theme.h"
#include "ui/WdSwitch.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

// The table and border panels open on a real X server, in English, German
// and Spanish: counts, width menu, swatch, dash view, the artwork row and the
// frame row with its controls shown; no Chinese, no text cut.
TEST(TableBorderPanelsScreenshot, TableAndBorderPanelsOpen)
{
    // Real window exposure and grabs need the X platform; elsewhere the test stops at once.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    qApp->setStyleSheet(Theme::styleSheet());
    auto label = WdLabel::initWithName(QStringLiteral("S"), QStringLiteral("S"), 60, 60, 0, 0, false);
    label->setBorderDisplay(true);
    label->setBorderColor(QStringLiteral("#0077cf"));
    label->setLineType(2);
    MenuHelper::shared().setEditLabel(label.get());
    auto restore = qScopeGuard([] {
        MenuHelper::shared().setEditLabel(nullptr);
        DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
        MenuHelper::shared().setAppLanguage(QStringLiteral("zh-Hans"));
    });
    SLTable tableSettings;
    tableSettings.setRows(3);
    tableSettings.setCols(2);
    tableSettings.setBorderColor(QStringLiteral("#e73c3e"));
    auto table = label->createChild(ClassType::Table, &tableSettings);
    SLBorder borderSettings;
    // The cast gives null when the created child is not a border object, and the assertion stops
    // the test before art is used.
    auto art = std::dynamic_pointer_cast<WdBorderObject>(label->createChild(ClassType::Border, &borderSettings));
    ASSERT_NE(art, nullptr);
    // This scale is read back at the end from the border text field, where the language decides
    // the decimal separator.
    art->setScale(0.45);
    WdBorderObject::BorderPoints points;
    // One point is made for each location from 0 to 7, and the eight go to the artwork together.
    for (int location = 0; location < 8; ++location) {
        auto p = std::make_shared<BorderPoint>();
        p->setLocation(location);
        points << p;
    }
    art->setBorderPoints(points);

    for (const char *language : {"en", "de", "es"}) {
        SCOPED_TRACE(language);
        // DzLanguage and MenuHelper both get the language before the panels are constructed inside
        // the loop, so each language builds its own pair of panels.
        DzLanguage::setLanguage(QString::fromLatin1(language));
        MenuHelper::shared().setAppLanguage(QString::fromLatin1(language));
        SLTablePropertyVC tables;
        SLLabelBorderVC borders;
        struct Shot {
            PropertyPanelFrame *panel;
            std::shared_ptr<WdRectObject> selected;
            QString file;
        };
        const Shot shots[] = {{&tables, table, QStringLiteral("table-panel-%1.png").arg(language)},
                              {&borders, art, QStringLiteral("border-panel-%1.png").arg(language)}};
        int x = 0;
        for (const Shot &s : shots) {
            SCOPED_TRACE(s.file.toStdString());
            // The panel shows the current selection, so clearing it first leaves only this shot's
            // element selected: the table for the table panel, the artwork for the border panel.
            label->deselectAllChildren();
            label->selectChild(s.selected);
            s.panel->resize(234, 420);
            s.panel->move(x, 0);
            x += 260;
            s.panel->show();
            s.panel->showArrayProperty(label.get());
            ASSERT_TRUE(QTest::qWaitForWindowExposed(s.panel, TestEnv::kPatienceMs));
            // The frame switch wakes half a second after its row shows.
            if (s.panel == &borders)
                ASSERT_TRUE(UiTest::waitFor([&] { return borders.labelBorderCell()->mySwitch()->isEnabled(); }));
            ASSERT_TRUE(UiTest::settle());
            EXPECT_TRUE(UiTest::clippedTexts(s.panel).isEmpty())
                << UiTest::clippedTexts(s.panel).join(QStringLiteral("; ")).toStdString();
            EXPECT_TRUE(UiTest::chineseTexts(s.panel).isEmpty())
                << UiTest::chineseTexts(s.panel).join(QStringLiteral("; ")).toStdString();
            const QImage shot = s.panel->grab().toImage();
            ASSERT_FALSE(shot.isNull());
            EXPECT_TRUE(shot.save(UiTest::screenshotPath(s.file)));
        }
        EXPECT_EQ(tables.tableOptionCell()->rowView()->inputTextFiled()->text(), "3");
        EXPECT_EQ(tables.tableOptionCell()->borderColorView()->mColor().name(), "#e73c3e");
        // German and Spanish use the decimal comma, so the 0.45 scale shows as 0,45 there and as
        // 0.45 in English.
        EXPECT_EQ(borders.labelOptionCell()->borderTextView()->inputTextFiled()->text(),
                  std::string(language) == "en" ? "0.45" : "0,45");
        EXPECT_EQ(borders.labelBorderCell()->borderColorView()->mColor().name(), "#0077cf");
        // The label's frame was switched on with setBorderDisplay, and the frame row's colour box
        // is expected to be visible with it.
        EXPECT_TRUE(borders.labelBorderCell()->colorBox()->isVisible());
        // The attach caption ends before the switch.
        const QLabel *caption = borders.labelOptionCell()->autoLabel();
        EXPECT_LE(caption->geometry().right(), borders.labelOptionCell()->mySwitch()->x());
    }
}
