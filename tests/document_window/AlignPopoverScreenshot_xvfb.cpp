// The align popovers on a real X server in German, whose titles are longer
// than the English ones: the whole title shows.
#include "document_window/topbar/TopBarPopovers.h"
#include "support/UiTest.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

TEST(AlignPopoverOnScreen, GermanTitlesShowWhole)
{
    // Only a real X server lays out and exposes the popover, so any other platform fails here
    // before a size is judged.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    qApp->setStyleSheet(Theme::styleSheet());
    DzLanguage::setLanguage(QStringLiteral("de"));
    // The guard resets the language on every exit from the test, including an ASSERT that returns
    // early, so later tests do not run in German.
    auto restore = qScopeGuard([] { DzLanguage::setLanguage(QString()); });
    for (qint64 type : {0, 1}) {
        AlignVC vc;
        vc.setAlignType(type);
        vc.move(int(type) * 260, 0);
        vc.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&vc, TestEnv::kPatienceMs));
        EXPECT_TRUE(UiTest::clippedTexts(&vc).isEmpty()) << UiTest::clippedTexts(&vc).join(QStringLiteral("; ")).toStdString();
        // A size hint no wider than the label's width means the German title fits without being
        // cut.
        EXPECT_LE(vc.titleLabel()->sizeHint().width(), vc.titleLabel()->width());
        const QImage shot = vc.grab().toImage();
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(UiTest::screenshotPath(QStringLiteral("align-popover-de-%1.png").arg(type))));
    }
}
