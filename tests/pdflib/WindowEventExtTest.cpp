#include "support/TestEnv.h"
#include "support/UiTest.h"

#include "pdflib/desktop/ViewEventExt.h"
#include "pdflib/desktop/WindowExt.h"
#include "platform/UserDefaults.h"

#include <QDialog>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first.get(), TestEnv::kPatienceMs));
    const QPoint origin = first->pos();
    // Its frame is stored when it is hidden (and a moment after it moves).
    first->hide();
    const QString key = WindowController::frameDefaultsKey(name);
    const QVariantList stored = UserDefaults::standard().objectForKey(key).toList();
    EXPECT_EQ(stored.size(), 4);
    first->show();

    QWidget second, third;
    second.resize(100, 100);
    third.resize(100, 100);
    WindowController::setWindowFrameAutosaveNameOrCascade(&second, name);
    WindowController::setWindowFrameAutosaveNameOrCascade(&third, name);
    const QPoint step = second.pos() - origin;
    EXPECT_GT(step.x(), 0);
    EXPECT_EQ(step.x(), step.y());
    EXPECT_EQ(third.pos() - second.pos(), step);
    // The cascaded windows take the stored frame's size but never store their own.
    EXPECT_EQ(second.size(), QSize(300, 200));
    third.show();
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent, TestEnv::kPatienceMs));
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
    sheet->open();
    sheet->done(1);
    EXPECT_EQ(results, QList<int>{7}) << "the completion runs once";
}

// The width taken from a scroll area's content by its vertical scroll bar,
// for a style with scroll bars that stay and one whose scroll bars show only
// while scrolling.
TEST(ViewEventExt, ScrollerWidthIsWhatTheScrollBarTakesFromTheContent)
{
    class TransientBars : public QProxyStyle {
    public:
        TransientBars() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
        int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                      QStyleHintReturn *returned) const override
        {
            return hint == SH_ScrollBar_Transient ? 1 : QProxyStyle::styleHint(hint, option, widget, returned);
        }
    };
    std::unique_ptr<QStyle> fixed(QStyleFactory::create(QStringLiteral("Fusion")));
    TransientBars transient;
    for (QStyle *style : {fixed.get(), static_cast<QStyle *>(&transient)}) {
        QScrollArea area;
        area.setStyle(style);
        area.verticalScrollBar()->setStyle(style);
        area.setFrameShape(QFrame::NoFrame);
        area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        auto *content = new QWidget;
        content->setMinimumSize(50, 1000);
        area.setWidget(content);
        area.setWidgetResizable(true);
        area.resize(200, 150);
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area, TestEnv::kPatienceMs));
        const int taken = area.width() - area.viewport()->width();
        EXPECT_EQ(Scroller::effectiveScrollerWidth(style), taken) << (style == fixed.get() ? "fixed" : "transient");
    }
    EXPECT_GT(Scroller::effectiveScrollerWidth(fixed.get()), 0);
    EXPECT_EQ(Scroller::effectiveScrollerWidth(&transient), 0);
}

// A view at a known place in its window: its rectangles and pointer
// positions on the desktop, and the picture of a part of it.
TEST(ViewEventExt, ScreenRectanglesPointerPlacesAndPicturesOfAView)
{
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setGeometry(120, 90, 300, 200);
    class Painted : public QWidget {
    protected:
        void paintEvent(QPaintEvent *) override
        {
            QPainter p(this);
            p.fillRect(rect(), Qt::white);
            p.fillRect(QRect(10, 10, 30, 20), Qt::red);
        }
    };
    auto *view = new Painted;
    view->setParent(&window);
    view->setGeometry(20, 30, 100, 50);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    const QPoint origin = window.geometry().topLeft() + QPoint(20, 30); // the view's corner on the desktop

    const QRectF onScreen = View::convertRectToScreen(view, QRectF(5, 6, 7, 8));
    EXPECT_EQ(onScreen, QRectF(QPointF(origin) + QPointF(5, 6), QSizeF(7, 8)));
    EXPECT_EQ(View::convertRectFromScreen(view, onScreen), QRectF(5, 6, 7, 8));

    // An event delivered to the window: where it is in the view follows
    // from its place on the desktop.
    const QPointF inWindow(45, 55);
    QMouseEvent press(QEvent::MouseButtonPress, inWindow, QPointF(window.geometry().topLeft()) + inWindow,
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(Event::locationInView(press, view), QPointF(25, 25));
    EXPECT_EQ(Event::locationInView(press, &window), inWindow);

    // The picture of a part of the view: the red square and nothing else,
    // at the view's pixels per point.
    EXPECT_EQ(View::backingScale(view), 1.0);
    const QImage square = View::bitmapImageRepCachingDisplayInRect(view, QRect(10, 10, 30, 20)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(square.size(), QSize(30, 20));
    EXPECT_EQ(UiTest::countPixels(square, square.rect(), [](QColor c) { return c == QColor(Qt::red); }), 30 * 20);
    const QImage edge = View::bitmapImageRepCachingDisplayInRect(view, QRect(30, 20, 20, 20)).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(UiTest::countPixels(edge, edge.rect(), [](QColor c) { return c == QColor(Qt::red); }), 10 * 10);
}
