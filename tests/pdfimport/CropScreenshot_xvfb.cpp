// The crop panel on a real X server: a page with a smaller crop rectangle,
// its corner handles and the shade over what is cut away.
#include "support/UiTest.h"
#include "support/pdf/PaintedPdf.h"

#include "context/MenuHelper.h"
#include "pdf/PdfDoc.h"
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

// A page of text-like bars, 401 × 568 points.
std::shared_ptr<PdfDoc> barsPage()
{
    return paintedpdf::document(QPageSize(QSizeF(401, 568), QPageSize::Point), 1, [](QPainter &p, int) {
        p.setPen(Qt::NoPen);
        for (int y = 40; y < 540; y += 24)
            p.fillRect(36, y, 250 + (y % 5) * 15, 9, Qt::black);
    });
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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, TestEnv::kPatienceMs));
        panel.setUpViewWithDocument(barsPage());
        PDFImageView *view = panel.pdfImageView();
        ASSERT_TRUE(UiTest::waitFor([&] { return view->hasPagePicture(0); }, 10000));
        // Drag the lower-right corner in like a user.
        QWidget *port = view->viewport();
        const QPointF corner = view->creatingGraphic()->bounds().bottomRight() - QPointF(2, 2);
        QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, view->toWidget(corner).toPoint());
        QTest::mouseMove(port, view->toWidget(QPointF(200, 250)).toPoint());
        QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, view->toWidget(QPointF(220, 300)).toPoint());
        ASSERT_TRUE(UiTest::settle());

        const QImage shot = UiTest::grabScreen(QStringLiteral("crop_panel_%1.png").arg(language));
        ASSERT_FALSE(shot.isNull());
        auto screen = [&](QPointF viewPoint) { return shot.pixelColor(view->mapToGlobal(view->toWidget(viewPoint).toPoint())); };
        // Cut away: white paper tinted blue. Kept: plain white paper, and the
        // page's bars where they lie on the page.
        EXPECT_TRUE(bluish(screen(QPointF(260, 380)))) << screen(QPointF(260, 380)).name().toStdString();
        EXPECT_EQ(screen(QPointF(150, 20)), QColor(Qt::white));
        const double s = view->pageRect().width() / 401;
        const QPointF bar = view->pageRect().topLeft() + QPointF(100, 44.5) * s;
        EXPECT_LT(screen(bar).lightness(), 60) << "a bar of the page";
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
