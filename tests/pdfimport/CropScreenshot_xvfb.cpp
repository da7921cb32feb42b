// The crop panel on a real X server: a page with a smaller crop rectangle,
// its corner handles and the shade over what is cut away.
#include "support/UiTest.h"

#include "context/MenuHelper.h"
#include "pdfimport/SKTRectangle.h"
#include "pdfimport/widgets/PDFImageView.h"
#include "pdfimport/widgets/WdPDFClipView.h"
#include "util/DzLanguage.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QImage pagePicture()
{
    QImage page(401, 568, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    p.setPen(Qt::NoPen);
    for (int y = 40; y < 540; y += 24)
        p.fillRect(36, y, 250 + (y % 5) * 15, 9, Qt::black);
    return page;
}

bool bluish(QColor c) { return c.blue() > c.red() + 20 && c.blue() > 150; }

} // namespace

TEST(CropScreens, PageWithCropRectangleHandlesAndShade)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    for (const char *language : {"en", "de", "ja"}) {
        UiTest::prepareScreenshot();
        DzLanguage::setLanguage(QString::fromLatin1(language));
        MenuHelper::shared().setAppLanguage(QString::fromLatin1(language));
        WdPDFClipView panel;
        panel.move(100, 100);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        panel.setUpViewWithImage(pagePicture());
        PDFImageView *view = panel.pdfImageView();
        // Drag the lower-right corner in like a user.
        const QPointF corner = view->creatingGraphic()->bounds().bottomRight() - QPointF(2, 2);
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, view->toWidget(corner).toPoint());
        QTest::mouseMove(view, view->toWidget(QPointF(200, 250)).toPoint());
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, view->toWidget(QPointF(220, 300)).toPoint());
        QCoreApplication::processEvents();

        const QImage shot = UiTest::grabScreen(QStringLiteral("crop_panel_%1.png").arg(language));
        ASSERT_FALSE(shot.isNull());
        auto screen = [&](QPointF viewPoint) { return shot.pixelColor(view->mapToGlobal(view->toWidget(viewPoint).toPoint())); };
        // Cut away: white paper tinted blue. Kept: plain white paper.
        EXPECT_TRUE(bluish(screen(QPointF(260, 380)))) << screen(QPointF(260, 380)).name().toStdString();
        EXPECT_EQ(screen(QPointF(150, 20)), QColor(Qt::white));
        // A handle picture at the kept lower-right corner.
        const QRectF b = view->creatingGraphic()->bounds();
        const QRect handle = QRectF(b.right() - 14, b.bottom() - 14, 16, 16).toRect().translated(view->mapToGlobal(view->toWidget(QPointF(0, 0)).toPoint()));
        EXPECT_GT(UiTest::countPixels(shot, handle, [](QColor c) { return c.blue() > 200 && c.red() < 120; }), 3)
            << "handle ink";
        EXPECT_NE(panel.findChild<QLabel *>(QStringLiteral("titleLabel"))->text(), QStringLiteral("请选择裁剪区域"));
        EXPECT_TRUE(UiTest::clippedTexts(&panel).isEmpty()) << UiTest::clippedTexts(&panel).join(", ").toStdString();
        EXPECT_TRUE(UiTest::chineseTexts(&panel).isEmpty() || QString::fromLatin1(language) == "ja");
    }
}
