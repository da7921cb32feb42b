#include "pdflib/display/Appearance.h"
#include "pdflib/display/SelectionHandles.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Restores the application palette a test changed.
struct PaletteScope {
    QPalette saved = QApplication::palette();
    ~PaletteScope()
    {
        QApplication::setPalette(saved);
        Color::makeHighlightColors();
    }
    // Sets the application's highlight colour and makes the colours from it.
    void highlight(QColor color)
    {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Highlight, color);
        QApplication::setPalette(palette);
        Color::makeHighlightColors();
    }
};

bool same(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2
        && std::abs(a.blue() - b.blue()) <= 2;
}

} // namespace

TEST(SelectionHandles, HighlightColoursFollowTheApplicationPalette)
{
    PaletteScope scope;
    scope.highlight(QColor(0, 100, 200));
    ASSERT_TRUE(Color::selectionHighlightColor(true));
    EXPECT_EQ(Color::selectionHighlightColor(true)->rgb(), QColor(0, 100, 200).rgb());
    // The interior lets what lies under it show through.
    EXPECT_NEAR(Color::selectionHighlightInteriorColor(true)->alphaF(), 0.8, 0.01);
    EXPECT_NE(Color::selectionHighlightColor(false)->rgb(), Color::selectionHighlightColor(true)->rgb());

    // A new application palette remakes them without being asked.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Highlight, QColor(200, 30, 30));
    QApplication::setPalette(palette);
    EXPECT_EQ(Color::selectionHighlightColor(true)->rgb(), QColor(200, 30, 30).rgb());
}

TEST(SelectionHandles, EightHandlesInDrawingOrder)
{
    const auto points = selectionHandlePoints(QRectF(10, 20, 100, 40));
    const QPointF expected[] = {{10, 40}, {60, 60}, {60, 20}, {110, 40}, {10, 60}, {10, 20}, {110, 60}, {110, 20}};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(points[i], expected[i]) << "handle " << i;
}

TEST(SelectionHandles, SizeFourDrawsCirclesSevenAcrossWithOneUnitLines)
{
    PaletteScope scope;
    scope.highlight(QColor(0, 0, 255));
    const QColor outline = *Color::selectionHighlightColor(true);
    const QColor interior = *Color::selectionHighlightInteriorColor(true);

    // Ten pixels a unit; the rectangle's left edge runs down x = 10 units.
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(10, 10);
        drawSelectionHandles(painter, QRectF(10, 10, 20, 20), 4, true);
    }
    // The first handle sits on the middle of the left edge: (100, 200) px.
    const QPoint centre(100, 200);
    auto at = [&](int dx, int dy) { return image.pixelColor(centre + QPoint(dx, dy)); };
    QColor filled = interior;
    // The interior is drawn over white.
    filled = QColor::fromRgbF(interior.redF() * interior.alphaF() + (1 - interior.alphaF()),
                              interior.greenF() * interior.alphaF() + (1 - interior.alphaF()),
                              interior.blueF() * interior.alphaF() + (1 - interior.alphaF()));
    EXPECT_TRUE(same(at(0, 0), filled)) << at(0, 0).name().toStdString();
    // Radius 3.5 units, the line 1 unit across it: 30..40 px out.
    for (const QPoint d : {QPoint(-35, 0), QPoint(35, 0), QPoint(0, -35), QPoint(0, 35)})
        EXPECT_TRUE(same(at(d.x(), d.y()), outline)) << d.x() << "," << d.y() << " " << at(d.x(), d.y()).name().toStdString();
    for (const QPoint d : {QPoint(-27, 0), QPoint(27, 0), QPoint(0, 27)})
        EXPECT_TRUE(same(at(d.x(), d.y()), filled)) << d.x() << "," << d.y();
    for (const QPoint d : {QPoint(-42, 0), QPoint(42, 0), QPoint(0, -42), QPoint(0, 42)})
        EXPECT_EQ(at(d.x(), d.y()), QColor(Qt::white)) << d.x() << "," << d.y();
    // Every other handle too: a corner and the middle of the right edge.
    EXPECT_TRUE(same(image.pixelColor(300, 300), filled));
    EXPECT_TRUE(same(image.pixelColor(300, 200), filled));
    EXPECT_EQ(image.pixelColor(200, 200), QColor(Qt::white));
}

TEST(SelectionHandles, WithoutColoursThePaintersOwnAreUsed)
{
    // A handle drawn with the painter's brush and pen, whatever the highlight.
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setBrush(Qt::black);
        painter.setPen(QPen(Qt::red));
        drawHandleCircle(painter, QPointF(50, 50), 20);
        EXPECT_EQ(painter.pen().widthF(), 1.0) << "the painter is left as it was";
    }
    // Radius 17.5, the line 5 wide across it: 15..20 out.
    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(50 + 13, 50), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(50 + 17, 50), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(50, 50 - 18), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(50 + 22, 50), QColor(Qt::white));
}

TEST(SelectionHandles, DarkAppearanceIsTheDarkPalette)
{
    QPalette light;
    light.setColor(QPalette::Window, QColor("#efefef"));
    light.setColor(QPalette::WindowText, Qt::black);
    QPalette dark;
    dark.setColor(QPalette::Window, QColor("#484852"));
    dark.setColor(QPalette::WindowText, Qt::white);
    EXPECT_FALSE(isDarkAppearance(light));
    EXPECT_TRUE(isDarkAppearance(dark));
}
