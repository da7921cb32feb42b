#include "pdflib/display/EventExt.h"
#include "pdflib/display/ParagraphStyleExt.h"
#include "pdflib/display/ScreenExt.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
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

// A sentence too long for its box, laid out with each style as a label
// draws it: one line either way (the box has room for three), running on to
// the box's edge where it is cut, or ending in an ellipsis after the
// sentence's beginning, within the box.
TEST(ParagraphStyleExt, OneLineClippedOrCutWithAnEllipsis)
{
    const QString text = QStringLiteral("A sentence far too long for the narrow box it is shown in");
    QFont font;
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    const QRect box(0, 0, 120, metrics.height() * 3);
    const auto layOut = [&](const ParagraphStyle::Style &style, QString &shown) {
        shown = metrics.elidedText(text, style.elideMode, box.width());
        QImage image(box.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRectF(box), shown, style.option);
        return image;
    };
    const auto inked = [](const QImage &image, const QRect &area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += qGray(image.pixel(x, y)) < 128;
        return n;
    };
    const QRect belowFirstLine(0, metrics.height(), box.width(), box.height() - metrics.height());
    const QRect lastColumns(box.width() - 8, 0, 8, metrics.height());

    QString clippedText, cutText;
    const QImage clipped = layOut(ParagraphStyle::defaultClippingParagraphStyle(), clippedText);
    EXPECT_EQ(clippedText, text);
    EXPECT_GT(inked(clipped, clipped.rect()), 0);
    EXPECT_EQ(inked(clipped, belowFirstLine), 0) << "one line";
    EXPECT_GT(inked(clipped, lastColumns), 0) << "the text runs on to the edge";

    const QImage cut = layOut(ParagraphStyle::defaultTruncatingTailParagraphStyle(), cutText);
    EXPECT_TRUE(cutText.startsWith(QStringLiteral("A sentence"))) << cutText.toStdString();
    EXPECT_TRUE(cutText.endsWith(QChar(0x2026))) << cutText.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(cutText), box.width());
    EXPECT_EQ(inked(cut, belowFirstLine), 0) << "one line";
}
