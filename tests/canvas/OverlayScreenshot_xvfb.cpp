#include "canvas/widgets/WdLabelDrawHost.h"
#include "canvas/widgets/WdLabelDrawView.h"
#include "label/WdLabel.h"
#include "document/WdRectObject.h"
#include "document/settings/SLBarcode.h"
#include "document/settings/SLRectangle.h"
#include "context/MenuHelper.h"
#include "support/UiTest.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

// Mid-drag on a real X server: a multi-selection moving next to another
// element shows its handles hidden, the dashed guide line, and the fixed
// element's frame. The screen shows the red dashes along the guide's row
// across the label, and none a few millimetres away.
TEST(Overlay, MidDragShowsTheGuideLine)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    auto label = WdLabel::initWithName(QStringLiteral("S"), QStringLiteral("S"), 80, 50, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    MenuHelper::shared().setGuideLineX(0);
    MenuHelper::shared().setGuideLineY(0);
    SLRectangle shape;
    SLBarcode barcode;
    auto fixed = label->createChild(0x1000, &shape);
    fixed->setRect(WdRect::rectWithX(5, 10, 25, 30));
    auto moving = label->createChild(0x40, &barcode);
    moving->setRect(WdRect::rectWithX(40, 12, 30, 12));

    WdLabelDrawHost host(label.get(), 2.54 * 1.5);
    host.resize(1300, 840);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, TestEnv::kPatienceMs));
    WdLabelDrawView *overlay = host.overlay();
    const auto at = [](double x, double y) {
        return QPoint(WdLabelDrawHost::kMargin + int(x * 15), WdLabelDrawHost::kMargin + int(y * 15));
    };
    // QTest hands the click straight to the widget: the press below makes no
    // double click of it.
    QTest::mouseClick(overlay, Qt::LeftButton, Qt::ControlModifier, at(55, 18));
    QTest::mousePress(overlay, Qt::LeftButton, {}, at(55, 18));
    for (double dy : {0.3, 0.6, 0.9}) {
        const QPoint p = at(55.5, 18 - dy);
        QMouseEvent move(QEvent::MouseMove, p, overlay->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(overlay, &move);
        overlay->repaint();
    }
    ASSERT_TRUE(UiTest::waitFor([] { return std::abs(MenuHelper::shared().guideLineY() - 10) < 1e-4; }));
    EXPECT_NEAR(MenuHelper::shared().guideLineY(), 10, 1e-4);

    // Red well above the other two (the dashes are thin and blended).
    const auto red = [](QColor c) { return c.red() > c.green() + 50 && c.red() > c.blue() + 50; };
    const auto row = [&](double mmY) {
        const QPoint left = overlay->mapToGlobal(at(0, mmY)), right = overlay->mapToGlobal(at(80, mmY));
        return QRect(left.x(), left.y() - 2, right.x() - left.x(), 5);
    };
    QImage shot;
    const bool dashed = UiTest::waitFor([&] {
        shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        return UiTest::countPixels(shot, row(10), red) > 100;
    });
    shot.save(UiTest::screenshotPath(QStringLiteral("canvas-overlay-mid-drag.png")));
    EXPECT_TRUE(dashed) << UiTest::countPixels(shot, row(10), red) << " red pixels on the guide's row";
    // Dashes, not a solid line: the row has gaps of the canvas between them.
    EXPECT_LT(UiTest::countPixels(shot, QRect(row(10).left(), row(10).center().y(), row(10).width(), 1), red),
              row(10).width() * 3 / 4);
    EXPECT_EQ(UiTest::countPixels(shot, row(4), red), 0);
    QTest::mouseRelease(overlay, Qt::LeftButton, {}, at(55.5, 17.1));
    MenuHelper::shared().setEditLabel(nullptr);
}
