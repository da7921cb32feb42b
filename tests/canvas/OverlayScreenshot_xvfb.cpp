#include "canvas/widgets/WdLabelDrawHost.h"
#include "canvas/widgets/WdLabelDrawView.h"
#include "label/WdLabel.h"
#include "document/WdRectObject.h"
#include "document/settings/SLBarcode.h"
#include "document/settings/SLRectangle.h"
#include "context/MenuHelper.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

// Mid-drag on a real X server: a multi-selection moving next to another
// element shows its handles hidden, the dashed guide line, and the fixed
// element's frame.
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    WdLabelDrawView *overlay = host.overlay();
    const auto at = [](double x, double y) {
        return QPoint(WdLabelDrawHost::kMargin + int(x * 15), WdLabelDrawHost::kMargin + int(y * 15));
    };
    QTest::mouseClick(overlay, Qt::LeftButton, Qt::ControlModifier, at(55, 18));
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mousePress(overlay, Qt::LeftButton, {}, at(55, 18));
    for (double dy : {0.3, 0.6, 0.9}) {
        const QPoint p = at(55.5, 18 - dy);
        QMouseEvent move(QEvent::MouseMove, p, overlay->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(overlay, &move);
        QTest::qWait(30);
    }
    QTest::qWait(200);
    EXPECT_NEAR(MenuHelper::shared().guideLineY(), 10, 1e-4);

    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QImage shot = screen->grabWindow(0).toImage();
    const QString dir = QStringLiteral(TABRINO_BINARY_DIR) + "/screenshots";
    QDir().mkpath(dir);
    shot.save(dir + "/canvas-overlay-mid-drag.png");
    QTest::mouseRelease(overlay, Qt::LeftButton, {}, at(55.5, 17.1));
    MenuHelper::shared().setEditLabel(nullptr);
}
