#include "pdfext/runtime/EventExt.h"
#include "pdfext/runtime/ParagraphStyleExt.h"
#include "pdfext/runtime/ScreenExt.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <gtest/gtest.h>

TEST(EventExt, StandardModifiersAndFirstCharacters)
{
    struct Mods {
        Qt::KeyboardModifiers in, standard;
    } mods[] = {
        // Caps lock is no modifier at all; keypad and group switch are dropped.
        {Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier, Qt::ShiftModifier},
        {Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier, Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier},
        {Qt::NoModifier, Qt::NoModifier},
    };
    for (const Mods &m : mods) {
        const QKeyEvent caps(QEvent::KeyPress, Qt::Key_CapsLock, m.in);
        EXPECT_EQ(Event::standardModifierFlags(caps), m.standard);
        EXPECT_EQ(Event::deviceIndependentModifierFlags(caps), m.in);
    }

    struct Chars {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        char32_t first;
    } chars[] = {
        {0, Qt::NoModifier, QString(), 0},                                 // an event with no characters
        {Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"), U'a'},         // as typed without Shift
        {Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"), U'a'},
        {Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), U' '},
        {Qt::Key_PageDown, Qt::NoModifier, QString(), 0},
        {Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), 0},
        {0, Qt::NoModifier, QStringLiteral("é"), U'é'},                    // a key Qt has no code for
    };
    for (const Chars &c : chars) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        EXPECT_EQ(Event::firstCharacter(event), c.first) << c.key;
    }
}

TEST(ScreenExt, APointOnNoScreenGoesToTheNearestTheFirstOnATie)
{
    const QList<QRectF> one{{0, 0, 1920, 1080}};
    const QList<QRectF> two{{0, 0, 1000, 800}, {1200, 0, 1000, 800}};
    struct Case {
        const QList<QRectF> *frames;
        QPointF point;
        int index;
    } cases[] = {
        {&one, {-300, 500}, 0},     // left of the only screen
        {&one, {1920, 0}, 0},       // its right edge belongs to nothing, so nearest
        {&two, {1500, 10}, 1},      // inside the second
        {&two, {1050, 10}, 0},      // between them, nearer the first
        {&two, {1160, 900}, 1},     // between them, nearer the second
        {&two, {1100, 10}, 0},      // halfway: the first listed
        {&two, {1000, 400}, 0},     // on the first's right edge: not inside, but at distance 0
    };
    for (const Case &c : cases)
        EXPECT_EQ(Screen::indexForPoint(*c.frames, c.point), c.index) << c.point.x() << ", " << c.point.y();
    EXPECT_EQ(Screen::indexForPoint({}, QPointF(0, 0)), -1);
    // The real screen: far to its left still gives it.
    QScreen *only = QGuiApplication::primaryScreen();
    ASSERT_TRUE(only);
    EXPECT_EQ(Screen::screenForPoint(only->geometry().topLeft() - QPointF(5000, 0)), only);
}

TEST(ParagraphStyleExt, OneLineClippedOrCutWithAnEllipsis)
{
    EXPECT_EQ(ParagraphStyle::defaultClippingParagraphStyle().option.wrapMode(), QTextOption::NoWrap);
    EXPECT_EQ(ParagraphStyle::defaultClippingParagraphStyle().elideMode, Qt::ElideNone);
    EXPECT_EQ(ParagraphStyle::defaultTruncatingTailParagraphStyle().elideMode, Qt::ElideRight);
}
