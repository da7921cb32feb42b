/*
 * Shows the date-and-time property panel for a selected date/time element with all of its optional
 * rows switched on. It expands the layout row, then checks the row heights and that the title ends
 * before the Add button. It also checks that no text is clipped or left in Chinese and that one
 * pixel has the panel colour. It then saves two screenshots: a grab of the whole scrollable column
 * and one of the visible panel. The two tests run this in English and German. A scope guard clears
 * the shared edit label and resets the language when the helper returns, including after a failed
 * ASSERT.
 */
#include "context/MenuHelper.h"
#include "document/settings/SLTime.h"
#include "elements/WdTime.h"
#include "label/WdLabel.h"
#include "panels/SLDateAndTimePropertyVC.h"
#include "panels/TimeOptionCell.h"
#include "panels/text/RightSideBarCell.h"
#include "panels/text/RightSideLayoutCell.h"
#include "support/UiTest.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The date/time panel on a selected date/time element with every option,
// the text-style and the layout row open: every text whole and in the
// language. The whole column of rows is saved, as a user scrolls through it.
void shootDateTimePanel(const QString &language, const QString &file)
{
    // An ASSERT in a void helper only returns from it; this one comes before any global state is
    // changed, so nothing needs undoing.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    DzLanguage::setLanguage(language);
    qApp->setStyleSheet(Theme::styleSheet());
    auto label = WdLabel::initWithName(QStringLiteral("T"), QStringLiteral("S"), 60, 40, 0, 0, false);
    // The shared edit label is global state and outlives this helper; the guard below puts it back
    // to null on every exit path.
    MenuHelper::shared().setEditLabel(label.get());
    auto restore = qScopeGuard([] {
        MenuHelper::shared().setEditLabel(nullptr);
        // Back to the language the process started with.
        DzLanguage::setLanguage(QString());
    });
    SLTime settings;
    // createChild hands back a base pointer. The cast yields null if the child is not a WdTime,
    // which the ASSERT catches after the guard is already armed.
    auto t = std::dynamic_pointer_cast<WdTime>(label->createChild(0x2000, &settings));
    ASSERT_TRUE(t);
    // Switching on these four keys opens the change, prefix, suffix and custom-format rows, so
    // every option is drawn and measured.
    for (const char *key : {"displayDateAndTimeChange", "displayPrefix", "displaySuffix", "displayCustomTimeFormat"})
        t->setValueForKey(true, QString::fromLatin1(key));
    t->setPrefix(QStringLiteral("No."));
    t->setSuffix(QStringLiteral("!"));
    t->setCusttomFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
    t->setHourOffset(9);
    t->setMinuteOffset(5);
    t->setSecondOffset(30);
    label->selectChild(t);

    SLDateAndTimePropertyVC panel;
    panel.resize(234, 900);
    panel.move(20, 20);
    panel.show();
    panel.showArrayProperty(label.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, TestEnv::kPatienceMs));
    // The layout row is expanded before measuring, so the height of row 2 below is its open
    // height.
    QTest::mouseClick(panel.rightSideLayoutCell()->expandButton(), Qt::LeftButton);
    EXPECT_EQ(panel.rowHeight(0), 589);
    EXPECT_EQ(panel.rowHeight(1), 348);
    EXPECT_EQ(panel.rowHeight(2), 232.5);
    // The title ends before the Add button.
    EXPECT_LT(panel.titleLabel()->geometry().right(), panel.addButton()->geometry().left());
    EXPECT_TRUE(UiTest::clippedTexts(&panel).isEmpty()) << UiTest::clippedTexts(&panel).join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(UiTest::chineseTexts(&panel).isEmpty()) << UiTest::chineseTexts(&panel).join(QStringLiteral("; ")).toStdString();

    QWidget *rows = panel.scrollView()->widget();
    const QImage column = rows->grab().toImage();
    // The rows widget, not the viewport, is grabbed, so the image holds the whole column: at least
    // 589 + 348 + 232 = 1169 pixels high.
    EXPECT_GE(column.height(), 589 + 348 + 232);
    // The panel colour between the rows' controls.
    EXPECT_EQ(column.pixelColor(228, 20).name(), Theme::Panel.name());
    EXPECT_TRUE(column.save(UiTest::screenshotPath(file)));
    // This grab holds only what the 900-high window shows and is saved under the same name with a
    // "head-" prefix.
    const QImage head = panel.grab().toImage();
    EXPECT_TRUE(head.save(UiTest::screenshotPath(QStringLiteral("head-") + file)));
}

} // namespace

TEST(DateTimePanelScreenshot, EveryRowOpen)
{
    shootDateTimePanel(QStringLiteral("en"), QStringLiteral("datetime-panel.png"));
}

TEST(DateTimePanelScreenshot, EveryRowOpenGerman)
{
    shootDateTimePanel(QStringLiteral("de"), QStringLiteral("datetime-panel-de.png"));
}
