/*
 * Tests for the window and view helpers, each building real widgets. The first test follows one
 * autosave name across three windows: the first window owns the name and stores its frame, later
 * windows cascade from it without storing, and once the owner is destroyed the name returns to the
 * stored frame. The second test opens a window-modal sheet and checks that its completion gets the
 * sender's tag exactly once. The last test checks scroller width, backing scale, rectangle
 * conversions and the location of a mouse event against values read from Qt itself.
 */
#include "support/TestEnv.h"
#include "support/UiTest.h"

#include "pdfext/widgets/ViewEventExt.h"
#include "pdfext/widgets/WindowExt.h"
#include "platform/UserDefaults.h"

#include <QDialog>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

TEST(WindowExt, ASecondAndThirdWindowUnderOneNameCascade)
{
    TestEnv::freshHome();
    const QString name = QStringLiteral("Note window");
    auto first = std::make_unique<QWidget>();
    first->setGeometry(200, 150, 300, 200);
    WindowController::setWindowFrameAutosaveNameOrCascade(first.get(), name);
    first->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first.get()));
    // The shown position, not the requested 200,150, is what later windows cascade from and what
    // the last window must come back to.
    const QPoint origin = first->pos();
    // Its frame is stored when it is hidden (and a moment after it moves).
    first->hide();
    const QString key = WindowController::frameDefaultsKey(name);
    const QVariantList stored = UserDefaults::standard().objectForKey(key).toList();
    // The stored list is kept so that the check after the third window hides can compare against
    // it.
    EXPECT_EQ(stored.size(), 4);
    first->show();

    QWidget second, third;
    second.resize(100, 100);
    third.resize(100, 100);
    WindowController::setWindowFrameAutosaveNameOrCascade(&second, name);
    WindowController::setWindowFrameAutosaveNameOrCascade(&third, name);
    // Neither window was shown, so these positions come from the call alone: each new window under
    // a held name moves one equal diagonal step past the last.
    const QPoint step = second.pos() - origin;
    EXPECT_GT(step.x(), 0);
    EXPECT_EQ(step.x(), step.y());
    EXPECT_EQ(third.pos() - second.pos(), step);
    // The cascaded windows take the stored frame's size but never store their own.
    EXPECT_EQ(second.size(), QSize(300, 200));
    third.show();
    // Moving and then hiding would store a frame if this window owned the name, so the unchanged
    // list shows that it does not.
    third.move(third.pos() + QPoint(40, 40));
    third.hide();
    EXPECT_EQ(UserDefaults::standard().objectForKey(key).toList(), stored);

    // Once the first window is gone, a new one takes the name: its frame
    // comes back where it was, not cascaded.
    first.reset();
    QWidget later;
    WindowController::setWindowFrameAutosaveNameOrCascade(&later, name);
    EXPECT_EQ(later.pos(), origin);
    EXPECT_EQ(later.size(), QSize(300, 200));
}

TEST(WindowExt, ASheetEndsWithItsSendersTag)
{
    QWidget parent;
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    // The dialog has no parent until beginSheetModalForWindow reparents it to the window, which
    // the check on the next lines confirms.
    auto *sheet = new QDialog;
    auto *ok = new QPushButton(QStringLiteral("OK"), sheet);
    ok->setProperty("tag", 7);
    QList<int> results;
    WindowController::beginSheetModalForWindow(sheet, &parent, [&](int result) { results << result; });
    QObject::connect(ok, &QPushButton::clicked, sheet, [&] { WindowController::dismissSheet(sheet, ok); });
    EXPECT_EQ(sheet->parentWidget(), &parent);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    ASSERT_TRUE(UiTest::waitFor([&] { return sheet->isVisible(); }));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(results, QList<int>{7});
    EXPECT_FALSE(sheet->isVisible());
    // Opening the sheet again and ending it with 1 must not reach the completion a second time.
    sheet->open();
    sheet->done(1);
    EXPECT_EQ(results, QList<int>{7}) << "the completion runs once";
}

TEST(ViewEventExt, ScrollerWidthBackingScaleAndScreenRectangles)
{
    QStyle *style = QApplication::style();
    // The width is 0 when the style uses transient scroll bars and the full bar extent otherwise.
    const int width = Scroller::effectiveScrollerWidth();
    EXPECT_EQ(width, style->styleHint(QStyle::SH_ScrollBar_Transient) ? 0 : style->pixelMetric(QStyle::PM_ScrollBarExtent));
    QWidget widget;
    widget.resize(100, 50);
    EXPECT_EQ(View::backingScale(&widget), widget.devicePixelRatioF());
    EXPECT_EQ(View::bitmapImageRepCachingDisplayInRect(&widget, QRect(10, 10, 30, 20)).size(),
              QSize(30, 20) * widget.devicePixelRatioF());
    const QRectF onScreen = View::convertRectToScreen(&widget, QRectF(5, 6, 7, 8));
    EXPECT_EQ(View::convertRectFromScreen(&widget, onScreen), QRectF(5, 6, 7, 8));
    // The local position (1,2) differs on purpose from the global one, which shows the location is
    // taken from the global point mapped into the widget.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 2), widget.mapToGlobal(QPointF(11, 12)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(Event::locationInView(press, &widget), QPointF(11, 12));
}
