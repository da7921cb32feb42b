/*
 * Renders the counter property panel for one selected counter in a given interface language,
 * checks its layout and text, and saves a picture of its scrolling rows. The three tests run the
 * same routine in English, German and Russian. Each run sets a shared edit label and a language,
 * and a scope guard puts both back, so the tests can run in any order in one process.
 */
#include "context/MenuHelper.h"
#include "document/settings/SLCounter.h"
#include "elements/WdCounter.h"
#include "label/WdLabel.h"
#include "panels/CounterOptionCell.h"
#include "panels/SLCounterPropertyVC.h"
#include "panels/widgets/PropertyTextView.h"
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

// The counter panel on a selected counter with a page count, prefix, suffix
// and leading zeros: every text whole and in the language.
void shootCounterPanel(const QString &language, const QString &file)
{
    // The window grabs need the X11 platform; on any other platform the routine stops here, before
    // it changes any shared state.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    DzLanguage::setLanguage(language);
    qApp->setStyleSheet(Theme::styleSheet());
    auto label = WdLabel::initWithName(QStringLiteral("T"), QStringLiteral("S"), 60, 40, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    // An ASSERT below returns from this function early; the guard still clears the edit label and
    // the language, which later tests would otherwise inherit.
    auto restore = qScopeGuard([] {
        MenuHelper::shared().setEditLabel(nullptr);
        DzLanguage::setLanguage(QString());
    });
    SLCounter settings;
    // The cast gives null if the created child is not a counter, which the next check catches.
    auto c = std::dynamic_pointer_cast<WdCounter>(label->createChild(ClassType::Counter, &settings));
    ASSERT_TRUE(c);
    c->setShowPrefix(true);
    c->setPrefix(QStringLiteral("No."));
    c->setShowSuffix(true);
    c->setSuffix(QStringLiteral("-A"));
    c->setShowLeadingZeros(true);
    c->setLeadingZerosCount(QStringLiteral("3"));
    c->setStart(QStringLiteral("-25"));
    c->setIncrement(QStringLiteral("5"));
    c->setPage(QStringLiteral("12"));
    label->selectChild(c);

    SLCounterPropertyVC panel;
    panel.resize(234, 900);
    panel.move(20, 20);
    panel.show();
    // Fills the panel from the label's selected child, so it must come after selectChild.
    panel.showArrayProperty(label.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, TestEnv::kPatienceMs));
    EXPECT_EQ(panel.rowHeight(0), 393);
    EXPECT_EQ(panel.counterOptionCell()->pageCountCell()->contentTextView()->toPlainText(), QStringLiteral("12"));
    EXPECT_LT(panel.titleLabel()->geometry().right(), panel.addButton()->geometry().left());
    EXPECT_TRUE(UiTest::clippedTexts(&panel).isEmpty()) << UiTest::clippedTexts(&panel).join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(UiTest::chineseTexts(&panel).isEmpty()) << UiTest::chineseTexts(&panel).join(QStringLiteral("; ")).toStdString();

    QWidget *rows = panel.scrollView()->widget();
    const QImage column = rows->grab().toImage();
    // The grab holds the whole scrolled column, not just the visible part, so it is at least the
    // 393 first row plus 348 more.
    EXPECT_GE(column.height(), 393 + 348);
    EXPECT_EQ(column.pixelColor(228, 20).name(), Theme::Panel.name());
    EXPECT_TRUE(column.save(UiTest::screenshotPath(file)));
}

} // namespace

TEST(CounterPanelScreenshot, LeadingZerosAndPageRowOpen)
{
    shootCounterPanel(QStringLiteral("en"), QStringLiteral("counter-panel.png"));
}

TEST(CounterPanelScreenshot, LeadingZerosAndPageRowOpenGerman)
{
    shootCounterPanel(QStringLiteral("de"), QStringLiteral("counter-panel-de.png"));
}

TEST(CounterPanelScreenshot, LeadingZerosAndPageRowOpenRussian)
{
    shootCounterPanel(QStringLiteral("ru"), QStringLiteral("counter-panel-ru.png"));
}
