#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/settings/SLText.h"
#include "elements/WdText.h"
#include "panels/SLTextPropertyVC.h"
#include "panels/text/RightSideBarCell.h"
#include "panels/widgets/ColorBoards.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

// A created text element with the given content.
static std::shared_ptr<WdText> makeText(WdLabel &label, const QString &content)
{
    SLText settings;
    auto t = std::dynamic_pointer_cast<WdText>(label.createChild(0x20, &settings));
    if (t)
        t->setContent(content);
    return t;
}

namespace {

// The text panel on a selected text with the text-colour board open, as the
// screen shows both windows.
void shoot(const QString &language, const QString &file)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    DzLanguage::setLanguage(language);
    qApp->setStyleSheet(Theme::styleSheet());
    auto label = WdLabel::initWithName(QStringLiteral("T"), QStringLiteral("S"), 60, 40, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        QTest::mouseClick(panel.rightSideBarCell()->fontColorButton(), Qt::LeftButton);
        ColorBoardVC *board = panel.colorBoardVC();
        ASSERT_TRUE(board && board->isVisible());
        QTest::qWait(300);
        const QRect area = panel.frameGeometry().united(board->window()->frameGeometry()).adjusted(-4, -4, 4, 4);
        const QImage shot = QGuiApplication::primaryScreen()
                                ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                                .toImage();
        const QString dir = QStringLiteral(TABRINO_BINARY_DIR) + "/screenshots";
        QDir().mkpath(dir);
        EXPECT_TRUE(shot.save(dir + "/" + file));
        EXPECT_GT(shot.width(), 234);
        board->window()->hide();
    }
    MenuHelper::shared().setEditLabel(nullptr);
    DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
}

} // namespace

TEST(TextPanelScreenshot, ColourBoardOpen) { shoot(QStringLiteral("en"), QStringLiteral("text-panel-colour-board.png")); }

TEST(TextPanelScreenshot, ColourBoardOpenGerman)
{
    shoot(QStringLiteral("de"), QStringLiteral("text-panel-colour-board-de.png"));
}
