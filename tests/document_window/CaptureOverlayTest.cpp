// The selection overlay of a screen capture, fed a known picture: what the
// user does on it and what it hands back.
#include "document_window/capture/CaptureOverlay.h"

#include "support/UiTest.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

enum class Outcome { Nothing, Insert, Save, Cancel };

// A grey screen with a green block at (100, 80), 50 × 40 points.
QImage screenPicture(double ratio)
{
    // The picture is 400 × 300 points scaled by `ratio`, so at 2.0 it is 800 × 600 pixels while
    // the overlay stays 400 × 300 points; the block then covers pixels (200, 160) to (299, 239),
    // and the overlay has to map widget points onto picture pixels.
    QImage picture(QSize(400, 300) * ratio, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QPainter p(&picture);
    p.fillRect(QRectF(QPointF(100, 80) * ratio, QSizeF(50, 40) * ratio), Qt::green);
    return picture;
}

// The extra move to the midpoint puts motion between press and release, so the overlay sees a real
// drag; for a = (100, 80) and b = (150, 120) it passes through (125, 100).
void drag(QWidget *w, QPoint from, QPoint to)
{
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    QTest::mouseMove(w, (from + to) / 2);
    QTest::mouseMove(w, to);
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);
}

struct Case {
    const char *name;
    std::function<void(CaptureOverlay &)> act;
    Outcome outcome;
};

// Each case runs once for each screen ratio given in INSTANTIATE_TEST_SUITE_P.
class CaptureOverlayActions : public ::testing::TestWithParam<double> {};

TEST_P(CaptureOverlayActions, WhatTheUserDoesDecidesWhatComesBack)
{
    const double ratio = GetParam();
    // b is the block's far edge: 100 + 50 and 80 + 40. The expected 50 × 40 image shows that the
    // drag end does not count as one more pixel.
    const QPoint a(100, 80), b(150, 120); // the green block's corners
    const auto returnKey = [](CaptureOverlay &o) { QTest::keyClick(&o, Qt::Key_Return); };
    const Case cases[] = {
        {"drag, Return", [&](CaptureOverlay &o) { drag(&o, a, b); returnKey(o); }, Outcome::Insert},
        {"drag up and left, Enter",
         [&](CaptureOverlay &o) {
             // A reversed drag must give the same rectangle as a forward one.
             drag(&o, b, a);
             QTest::keyClick(&o, Qt::Key_Enter);
         },
         Outcome::Insert},
        {"drag, double-click inside",
         [&](CaptureOverlay &o) {
             drag(&o, a, b);
             QTest::mouseDClick(&o, Qt::LeftButton, {}, QPoint(120, 100));
         },
         Outcome::Insert},
        {"drag, Insert", [&](CaptureOverlay &o) { drag(&o, a, b); QTest::mouseClick(o.insertButton(), Qt::LeftButton); },
         Outcome::Insert},
        {"drag, Save", [&](CaptureOverlay &o) { drag(&o, a, b); QTest::mouseClick(o.saveButton(), Qt::LeftButton); },
         Outcome::Save},
        {"a click after the drag keeps the rectangle",
         [&](CaptureOverlay &o) {
             drag(&o, a, b);
             // (300, 250) lies outside the rectangle; a plain click there must not drop the
             // selection.
             QTest::mouseClick(&o, Qt::LeftButton, {}, QPoint(300, 250));
             returnKey(o);
         },
         Outcome::Insert},
        {"a second drag replaces the first",
         [&](CaptureOverlay &o) {
             // The first drag covers only grey, so a green-only result proves the second drag
             // replaced it and did not extend it.
             drag(&o, QPoint(10, 10), QPoint(60, 60));
             drag(&o, a, b);
             returnKey(o);
         },
         Outcome::Insert},
        {"drag, Escape",
         [&](CaptureOverlay &o) {
             drag(&o, a, b);
             QTest::keyClick(&o, Qt::Key_Escape);
         },
         Outcome::Cancel},
        {"drag, Cancel", [&](CaptureOverlay &o) { drag(&o, a, b); QTest::mouseClick(o.cancelButton(), Qt::LeftButton); },
         Outcome::Cancel},
        {"Escape at once", [&](CaptureOverlay &o) { QTest::keyClick(&o, Qt::Key_Escape); }, Outcome::Cancel},
        {"Return with nothing chosen", returnKey, Outcome::Nothing},
        {"a click is no rectangle",
         [&](CaptureOverlay &o) {
             // Press and release at one point give a zero-size rectangle, which Return must not
             // confirm.
             QTest::mouseClick(&o, Qt::LeftButton, {}, a);
             returnKey(o);
         },
         Outcome::Nothing},
        {"a drag of no width",
         [&](CaptureOverlay &o) {
             drag(&o, a, QPoint(a.x(), 200));
             returnKey(o);
         },
         Outcome::Nothing},
        {"a drag of no height",
         [&](CaptureOverlay &o) {
             drag(&o, a, QPoint(300, a.y()));
             returnKey(o);
             // The double-click lies on the zero-height line, so it must not count as a click
             // inside a rectangle.
             QTest::mouseDClick(&o, Qt::LeftButton, {}, QPoint(200, a.y()));
         },
         Outcome::Nothing},
        {"double-click outside the rectangle",
         [&](CaptureOverlay &o) {
             drag(&o, a, b);
             QTest::mouseDClick(&o, Qt::LeftButton, {}, QPoint(300, 250));
         },
         Outcome::Nothing},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own overlay, so no selection carries over. The 400 × 300 geometry
        // matches the picture's size in points.
        CaptureOverlay overlay(screenPicture(ratio), QRect(0, 0, 400, 300));
        overlay.show();
        // Input events are sent only after the window is exposed; otherwise the synthetic clicks
        // could be lost.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&overlay, TestEnv::kPatienceMs));
        QList<std::pair<QImage, bool>> finished;
        int cancelled = 0;
        QObject::connect(&overlay, &CaptureOverlay::finished,
                         [&](const QImage &image, bool needSave) { finished.append({image, needSave}); });
        QObject::connect(&overlay, &CaptureOverlay::cancelled, [&] { ++cancelled; });
        c.act(overlay);
        // Cancelled must fire exactly once for Cancel and never otherwise, so Insert and Save may
        // not also cancel.
        EXPECT_EQ(cancelled, c.outcome == Outcome::Cancel ? 1 : 0);
        // Nothing and Cancel must not emit finished at all.
        if (c.outcome != Outcome::Insert && c.outcome != Outcome::Save) {
            EXPECT_TRUE(finished.isEmpty());
            continue;
        }
        ASSERT_EQ(finished.size(), 1);
        EXPECT_EQ(finished[0].second, c.outcome == Outcome::Save);
        // Exactly the green block, at the picture's own resolution.
        const QImage &image = finished[0].first;
        // At ratio 2 the image must be 100 × 80 pixels. It is cut from the full-resolution
        // picture, not scaled down to points.
        EXPECT_EQ(image.size(), QSize(50, 40) * ratio);
        EXPECT_EQ(image.devicePixelRatio(), 1.0);
        // Only the two corners are checked: a one-pixel shift on any side would put one of them on
        // grey.
        for (const QPoint p : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)})
            EXPECT_EQ(image.pixelColor(p), QColor(Qt::green)) << p.x() << "," << p.y();
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, CaptureOverlayActions, ::testing::Values(1.0, 2.0),
                         [](const auto &info) { return info.param == 1.0 ? "plain" : "double_density"; });

// The buttons are there only for a rectangle, and never sit off the screen.
TEST(CaptureOverlayBar, FollowsTheRectangleAndStaysOnTheScreen)
{
    // Ratio 1 makes points and pixels the same here.
    CaptureOverlay overlay(screenPicture(1), QRect(0, 0, 400, 300));
    overlay.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&overlay, TestEnv::kPatienceMs));
    // The bar is reached as the insert button's parent.
    QWidget *bar = overlay.insertButton()->parentWidget();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(overlay.saveButton()->isEnabled());
    EXPECT_TRUE(overlay.hintLabel()->isVisible());
    const struct {
        QPoint from, to;
    } drags[] = {{{100, 80}, {150, 120}}, {{200, 150}, {399, 299}}, {{0, 0}, {399, 299}}, {{5, 5}, {20, 20}}};
    for (const auto &d : drags) {
        drag(&overlay, d.from, d.to);
        SCOPED_TRACE(testing::Message() << d.to.x() << "," << d.to.y());
        EXPECT_TRUE(bar->isVisible());
        EXPECT_TRUE(overlay.saveButton()->isEnabled());
        EXPECT_FALSE(overlay.hintLabel()->isVisible());
        EXPECT_TRUE(overlay.rect().contains(bar->geometry())) << bar->geometry().x() << "," << bar->geometry().y();
    }
    // clearSelection must return the overlay to its starting state: bar hidden and no image.
    overlay.clearSelection();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(overlay.selectedImage().isNull());
}

} // namespace
