/*
 * Tests UI helpers: alerts, questions, registered modal windows, the loading spinner, widget
 * searches, table columns, the switch, the text field and the theme sheet. Blocking calls are
 * paired with a timer armed before them, which finds the modal through
 * QApplication::activeModalWidget() and closes it from inside the dialog's own event loop. Tests
 * that replace shared hooks or presenters put the defaults back at their end.
 */
#include "context/PrintDispatchHooks.h"
#include "context/SystemPrintHooks.h"
#include "support/UiTest.h"
#include "ui/COLUIHelper.h"
#include "ui/COLWindowHelper.h"
#include "ui/LoadingIndicator.h"
#include "ui/SLBaseView.h"
#include "ui/SLTextField.h"
#include "ui/Theme.h"
#include "ui/ViewExt.h"
#include "ui/WdHorverView.h"
#include "ui/WdSwitch.h"

#include <QDialog>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>

TEST(Alerts, PrintRoadWarningsReachThePresenter)
{
    QStringList seen;
    // The presenter replaces the real dialog, and installPrintHooks routes both hook singletons'
    // showAlert to COLUIHelper.
    COLUIHelper::setPresenter([&](const QString &t, const QString &m, const QString &b) {
        seen << t + "|" + m + "|" + b;
    });
    COLUIHelper::installPrintHooks();
    PrintDispatchHooks::shared().showAlert("title", "no paper", "OK");
    SystemPrintHooks::shared().showAlert("queue", "stopped");
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0], "title|no paper|OK");
    EXPECT_TRUE(seen[1].startsWith("queue|stopped|"));
    // The call below passes no button, yet the presenter receives non-empty button text.
    EXPECT_FALSE(seen[1].endsWith("|")); // a button text is always given
    COLUIHelper::setPresenter({});
}

TEST(Alerts, RealMessageBoxReturnsWhenItsButtonIsPressed)
{
    bool answered = false;
    // Armed first because col_showAlertForWindow does not return until the box closes, and this
    // timer must fire inside its loop.
    QTimer::singleShot(50, [&] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->objectName(), "COLUIHelperAlert");
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        answered = true;
        QTest::keyClick(box, Qt::Key_Return);
    });
    COLUIHelper::col_showAlertForWindow(nullptr, "失败", "网络异常", "确定");
    EXPECT_TRUE(answered);
}

// Escape answers a question with its last button (Cancel), in both forms.
TEST(Alerts, EscapeCancelsAQuestion)
{
    const QStringList buttons{"保存", "不保存", "取消"};
    // Polls every 10 ms because the box appears at an unknown time. Once a modal with the given
    // object name is found, the timer schedules its own deletion, stops and presses Escape once.
    auto pressEscapeOnce = [](const char *name) {
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, poll, [poll, name] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box || box->objectName() != QLatin1String(name))
                return;
            poll->deleteLater();
            poll->stop();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        poll->start(10);
    };
    pressEscapeOnce("COLUIHelperQuestion");
    // 2 is the index of the last of the three buttons.
    EXPECT_EQ(COLUIHelper::col_askForWindow(nullptr, "Label", "?", buttons), 2);

    QWidget window;
    window.show();
    // -2 marks "not answered yet". The sheet form answers through a callback, so the test waits
    // for it rather than for a return.
    int answer = -2;
    pressEscapeOnce("COLUIHelperSheet");
    COLUIHelper::col_askSheetForWindow(&window, "Label", "?", buttons, [&](int a) { answer = a; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer != -2; }));
    EXPECT_EQ(answer, 2);
}

TEST(ModalWindows, RegisteredWindowRunsUntilDismissed)
{
    int made = 0;
    // The factory counts its calls and returns a dialog the test can find by object name.
    COLWindowHelper::registerWindow("Guide", "first", [&](QWidget *parent) {
        ++made;
        auto *d = new QDialog(parent);
        d->setObjectName("guide");
        return d;
    });
    // An unknown window name returns false without calling the factory, so made stays 0 until the
    // show below.
    EXPECT_FALSE(COLWindowHelper::col_showWindowByStoryboardName("Guide", "missing"));
    bool wasModal = false;
    QTimer::singleShot(50, [&] {
        wasModal = QApplication::activeModalWidget() && QApplication::activeModalWidget()->objectName() == "guide";
        COLWindowHelper::col_dismissModelWindow();
    });
    EXPECT_TRUE(COLWindowHelper::col_showWindowByStoryboardName("Guide", "first"));
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(made, 1);
}

TEST(Loading, ShowAndDismissKeepTheirOrder)
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    // Two shows and one dismissal must leave no spinner, so a repeated show is not counted
    // separately.
    Window::showLoadingWithWindow(&window);
    Window::showLoadingWithWindow(&window);
    Window::disMissLoading();
    ASSERT_TRUE(UiTest::waitFor([] { return Window::currentLoading() == nullptr; }));
    QCoreApplication::processEvents(); // the second show does not come back after the dismissal
    EXPECT_EQ(Window::currentLoading(), nullptr);

    Window::disMissLoading(); // none: no effect
    QCoreApplication::sendPostedEvents(); // it has run, finding none
    Window::showLoadingWithWindow(&window);
    ASSERT_TRUE(UiTest::waitFor([] { return Window::currentLoading() != nullptr; }));
    LoadingIndicator *spinner = Window::currentLoading();
    EXPECT_EQ(spinner->parentWidget(), &window);
    EXPECT_TRUE(spinner->isVisible());
    EXPECT_TRUE(spinner->isAnimating());
    // (400 − 88) / 2 = 156 and (300 − 88) / 2 = 106: the expected point centres an 88 × 88 box in
    // the 400 × 300 window.
    EXPECT_EQ(spinner->pos(), QPoint((400 - 88) / 2, (300 - 88) / 2));
    Window::disMissLoading();
    EXPECT_TRUE(UiTest::waitFor([] { return Window::currentLoading() == nullptr; }));
}

// Work that asks for the spinner over and over (a print, once a page) keeps
// it turning: asking again while it turns does not start it over.
TEST(Loading, SpinnerAskedAgainWhileTurningKeepsTurning)
{
    LoadingIndicator spinner;
    spinner.resize(spinner.sizeHint());
    spinner.show();
    spinner.startAnimation();
    QTimer again;
    again.setInterval(20);
    // The spinner is the connection's context, so the connection ends with it. Restarting every 20
    // ms must still let the picture change within 1000 ms.
    QObject::connect(&again, &QTimer::timeout, &spinner, [&] { spinner.startAnimation(); });
    again.start();
    const QImage first = spinner.grab().toImage();
    EXPECT_TRUE(UiTest::waitFor([&] { return spinner.grab().toImage() != first; }, 1000));
    again.stop();
    spinner.stopAnimation();
    EXPECT_FALSE(spinner.isAnimating());
}

TEST(ViewOps, DescendantSearchStartsWithTheWidgetItself)
{
    QWidget root;
    auto *outer = new SLBaseView(&root);
    auto *inner = new WdHorverView(outer);
    // The search checks the widget itself first, so outer matches itself; a nested match is found
    // from the root, and no match gives nullptr.
    EXPECT_EQ(View::descendantOfClass<SLBaseView>(outer), outer);
    EXPECT_EQ(View::descendantOfClass<WdHorverView>(&root), inner);
    EXPECT_EQ(View::descendantOfClass<QLabel>(&root), nullptr);
}

TEST(ViewOps, TableColumnsFromDescriptions)
{
    QTableWidget table(3, 2);
    EXPECT_FALSE(Table::xx_columnItemWithIdentifier(&table, "a"));
    Table::xx_updateColumnsWithItems(&table, {});
    EXPECT_EQ(table.columnCount(), 2); // an empty list leaves the columns

    TableColumnItem a{"a", QString("Name"), Qt::AlignCenter, 120, 40, 300, true};
    // b has no title, so its header is empty, and it asks for width 500 but gets 200, its maximum.
    // a's 120 lies within its 40–300 range.
    TableColumnItem b{"b", std::nullopt, Qt::AlignLeft, 500, 40, 200, false};
    Table::xx_updateColumnsWithItems(&table, {a, b});
    ASSERT_EQ(table.columnCount(), 2);
    EXPECT_EQ(table.horizontalHeaderItem(0)->text(), "Name");
    EXPECT_EQ(table.horizontalHeaderItem(1)->text(), "");
    EXPECT_EQ(table.columnWidth(0), 120);
    EXPECT_EQ(table.columnWidth(1), 200); // bounded by its maximum
    ASSERT_TRUE(Table::xx_columnItemWithIdentifier(&table, "b"));
    EXPECT_FALSE(Table::xx_columnItemWithIdentifier(&table, "b")->editable);
    EXPECT_FALSE(Table::xx_columnItemWithIdentifier(&table, "c"));
    Table::xx_removeAllColumns(&table);
    EXPECT_EQ(table.columnCount(), 0);
}

TEST(Switch, CheckedIncludesMixedAndSpaceToggles)
{
    WdSwitch sw;
    sw.setChecked(true);
    EXPECT_TRUE(sw.checked());
    sw.setState(WdSwitch::State::Mixed);
    // Mixed counts as checked.
    EXPECT_TRUE(sw.checked());
    sw.setChecked(false);
    EXPECT_FALSE(sw.checked());
    sw.setTintColor(QColor(Theme::Alert));
    sw.resize(32, 18);
    sw.show();
    sw.setFocus();
    // Space toggles from unchecked to checked, and a mouse click toggles back.
    QTest::keyClick(&sw, Qt::Key_Space);
    EXPECT_TRUE(sw.checked());
    QTest::mouseClick(&sw, Qt::LeftButton);
    EXPECT_FALSE(sw.checked());
}

TEST(TextField, ClickShowsTheCaretHidesThePlaceholderAndRunsTheBlock)
{
    QWidget host;
    auto *field = new SLTextField(&host);
    auto *hint = new QLabel("15-300", &host);
    field->setPlacolderLabel(hint);
    int calls = 0;
    field->setSelectedCallBack([&](SLTextField *f) { EXPECT_EQ(f, field); ++calls; });
    field->setGeometry(0, 0, 80, 20);
    host.show();

    field->setPlachordColor(QColor(Theme::Clear));
    // While disabled, a click leaves the block unrun, the hint shown and the caret hidden.
    // Enabling makes the same click do all three.
    field->setEnabled(false);
    QTest::mouseClick(field, Qt::LeftButton);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(field->caretHidden());

    field->setEnabled(true);
    QTest::mouseClick(field, Qt::LeftButton);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(hint->isVisible());
    EXPECT_FALSE(field->caretHidden());

    SLTextField plain; // no label, no block
    plain.show();
    QTest::mouseClick(&plain, Qt::LeftButton);
    QTest::keyClicks(&plain, "ab");
    EXPECT_EQ(plain.text(), "ab");
}

TEST(ThemeSheet, NamesOnlyPaletteColours)
{
    // The sheet must contain no '@' and must carry the "#484852" colour.
    const QString css = Theme::styleSheet();
    EXPECT_FALSE(css.contains('@'));
    EXPECT_TRUE(css.contains("#484852"));
}
