/*
 * Takes screenshots of the text panel with its text-colour board open under a real X server, once
 * in English and once in German. shoot builds a label with one red bordered text, selects it,
 * shows the panel and opens the board. It then checks that both windows lie on the primary screen,
 * that no panel text is clipped or still Chinese, and that add is labelled in the language.
 * Finally it polls screen grabs until the board shows the text's red and saves the image; a scope
 * guard resets the edit label and language.
 */
#include "TextElementSupport.h"

#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/settings/SLText.h"
#include "elements/WdText.h"
#include "panels/SLTextPropertyVC.h"
#include "panels/text/RightSideBarCell.h"
#include "panels/widgets/ColorBoards.h"
#include "support/UiTest.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QScopeGuard>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using paneltest::makeText;

namespace {

// The text panel on a selected text with the text-colour board open, as the
// screen shows both windows: both whole on the screen, the board's swatches
// in colour, every text of the panel whole and in the language.
void shoot(const QString &language, const QString &file, const QString &addText)
{
    // Grabbing the screen needs the xcb platform; anywhere else the test fails here.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    DzLanguage::setLanguage(language);
    qApp->setStyleSheet(Theme::styleSheet());
    auto label = WdLabel::initWithName(QStringLiteral("T"), QStringLiteral("S"), 60, 40, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    // The guard also runs when an ASSERT leaves shoot early.
    auto restore = qScopeGuard([] {
        MenuHelper::shared().setEditLabel(nullptr);
        DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
    });
    auto t = makeText(*label, QStringLiteral("Tabrino"));
    ASSERT_TRUE(t);
    t->setTextColor(QStringLiteral("#e73c3e"));
    t->setBorderDisplay(true);
    label->selectChild(t);
    {
        SLTextPropertyVC panel;
        panel.resize(234, 720);
        panel.move(20, 20);
        panel.show();
        panel.showArrayProperty(label.get());
        // Waiting for exposure makes the geometry and painting real before they are checked.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, TestEnv::kPatienceMs));
        QTest::mouseClick(panel.rightSideBarCell()->fontColorButton(), Qt::LeftButton);
        ColorBoardVC *board = panel.colorBoardVC();
        ASSERT_TRUE(board && board->isVisible());
        QWidget *boardWindow = board->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(boardWindow, TestEnv::kPatienceMs));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        EXPECT_TRUE(screen.contains(boardWindow->frameGeometry()));
        EXPECT_TRUE(screen.contains(panel.frameGeometry()));

        EXPECT_TRUE(UiTest::clippedTexts(&panel).isEmpty()) << UiTest::clippedTexts(&panel).join(QStringLiteral("; ")).toStdString();
        EXPECT_TRUE(UiTest::chineseTexts(&panel).isEmpty()) << UiTest::chineseTexts(&panel).join(QStringLiteral("; ")).toStdString();
        EXPECT_TRUE(UiTest::chineseTexts(boardWindow).isEmpty()) << UiTest::chineseTexts(boardWindow).join(QStringLiteral("; ")).toStdString();
        ASSERT_NE(panel.addButton(), nullptr);
        EXPECT_EQ(panel.addButton()->text(), addText);

        // The grabbed area is both windows' frames united and padded by 4 pixels on each side, in
        // screen coordinates.
        const QRect area = panel.frameGeometry().united(boardWindow->frameGeometry()).adjusted(-4, -4, 4, 4);
        QImage shot;
        // The board is drawn once the window manager has mapped it; among
        // the label's colours it offers the text's own red.
        const QColor red(QStringLiteral("#e73c3e"));
        // A pixel counts as the text's red when each channel is within 24 of #e73c3e.
        const auto isRed = [&](QColor c) {
            return std::abs(c.red() - red.red()) < 24 && std::abs(c.green() - red.green()) < 24
                   && std::abs(c.blue() - red.blue()) < 24;
        };
        // The board's rect is moved into the shot's coordinates by subtracting the area's top-left
        // corner.
        const QRect boardArea = boardWindow->geometry().translated(-area.topLeft());
        // Grabs again for up to 5000 ms until more than 20 red pixels lie inside the board's rect.
        const bool painted = UiTest::waitFor([&] {
            shot = QGuiApplication::primaryScreen()
                       ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                       .toImage();
            return UiTest::countPixels(shot, boardArea, isRed) > 20;
        }, 5000);
        EXPECT_TRUE(painted) << UiTest::countPixels(shot, boardArea, isRed) << " dots of the text's red on the board";
        EXPECT_TRUE(shot.save(UiTest::screenshotPath(file)));
        EXPECT_GT(shot.width(), 234);
        // The board window is hidden before the panel goes out of scope.
        boardWindow->hide();
    }
}

} // namespace

TEST(TextPanelScreenshot, ColourBoardOpen)
{
    shoot(QStringLiteral("en"), QStringLiteral("text-panel-colour-board.png"), QStringLiteral("Add"));
}

TEST(TextPanelScreenshot, ColourBoardOpenGerman)
{
    // The German label of add is checked too.
    shoot(QStringLiteral("de"), QStringLiteral("text-panel-colour-board-de.png"), QStringLiteral("Hinzufügen"));
}
