// The firmware panel on a real X server: the confirmation card, and the
// progress card stopped at 50 % while the boot loader holds the third block.
#include "FirmwarePanelFixture.h"

#include "support/UiTest.h"
#include "ui/Theme.h"

#include <QGuiApplication>
#include <QLabel>

using namespace firmware_panel;
using Card = SLFirmwareUpdatePanelView::Card;

class FirmwarePanelOnScreen : public PanelTest {};

TEST_F(FirmwarePanelOnScreen, ConfirmationAndProgressCards)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    server->configureClient(); // the fresh home forgot the service
    // Six blocks, the loader silent from the third on: 2 of 6 blocks is 20,
    // so the bar stands at 30 + 20.
    loader.answerFor = [](int i) { return i < 2 ? Loader::Answer::Accept : Loader::Answer::Silent; };
    CMDTools::firmwareTimings().blockAnswerTimeoutMs = 30000;
    SLFirmwareUpdatePanelView::timings().stallMs = 30000;
    offer(QStringLiteral("2.0.0"), imageOf(6 * 2048));
    plugDesktopPrinter();
    window->move(40, 40);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestEnv::kPatienceMs));
    SLFirmwareUpdatePanelView *view = openFromMenu();
    ASSERT_TRUE(view);
    ASSERT_TRUE(waitForCard(Card::Confirmation));
    UiTest::settle(); // the card has come in
    QCursor::setPos(window->mapToGlobal(QPoint(5, 5)));
    const QImage confirm = UiTest::grabScreen("firmware-confirmation-card.png");
    QWidget *card = view->cardView();
    ASSERT_TRUE(card);
    const auto at = [&](const QImage &shot, QWidget *w, QPoint p) { return shot.pixelColor(w->mapToGlobal(p)).name(); };
    // A white card on the darkened window, with the blue "Update" button.
    EXPECT_EQ(at(confirm, card, QPoint(card->width() / 2, 8)), Theme::Well.name().toLower());
    auto *update = child<QPushButton>("firmwareUpdate");
    ASSERT_TRUE(update);
    EXPECT_EQ(update->text(), QStringLiteral("Update"));
    EXPECT_EQ(at(confirm, update, QPoint(4, update->height() / 2)), Theme::Primary.name().toLower());
    EXPECT_TRUE(card->rect().contains(update->geometry()));
    auto *message = child<QLabel>("firmwareMessage");
    ASSERT_TRUE(message);
    EXPECT_FALSE(message->geometry().intersects(update->geometry()));

    click("firmwareUpdate");
    ASSERT_TRUE(QTest::qWaitFor([&] { return wroteStart(); }, 5000));
    becomeLoader();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !values.isEmpty() && qAbs(values.last() - 50) < 1e-3; }, 8000));
    UiTest::settle(); // the bar has moved to its value
    const QImage progress = UiTest::grabScreen("firmware-progress-card-50.png");
    EXPECT_EQ(view->card(), Card::Progress);
    EXPECT_EQ(view->progressText(), QStringLiteral("50%"));
    card = view->cardView();
    for (QLabel *l : card->findChildren<QLabel *>()) {
        if (l->text().isEmpty() || l->wordWrap())
            continue;
        SCOPED_TRACE(l->text().toStdString());
        // Every line fits its place and the card.
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width());
        EXPECT_TRUE(card->rect().contains(l->geometry()));
    }
    auto *bar = child<WdProgressIndicator>("firmwareProgress");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->doubleValue(), 50);
    (void)progress;
}
