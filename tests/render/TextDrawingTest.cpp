/*
 * Tests text drawing through TextStringBuilder, TextLayoutDrawing and TextElementDrawing: how text
 * elements are laid out and painted on canvas, print and preview images, and what the element
 * keeps afterwards, such as its lines, its font height, its line pitch and its attributed string.
 * The fixture sets up a fresh home and clears TextFontCache before and after every test so no
 * fonts carry over. Teardown also turns inverted printing off, since two tests switch it on.
 */
#include "TextTestSupport.h"

#include "context/WdConfigHelper.h"
#include "elements/WdCounter.h"
#include "platform/Paths.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace TextTest;
using namespace RenderTest;

namespace {

class TextDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        TextFontCache::shared().clear();
    }
    void TearDown() override
    {
        WdConfigHelper::setIsAntiColor(false);
        TextFontCache::shared().clear();
    }
    AppContextGuard guard;
};

// Double coordinates are truncated toward zero to pixel indexes.
QColor colorAt(const QImage &image, double x, double y)
{
    return image.pixelColor(int(x), int(y));
}

} // namespace

TEST_F(TextDrawingTest, PrintLaysTextOutAtScreenResolutionWithTheSameLines)
{
    auto label = makeLabel(50, 30);
    auto text = addText(*label, 2, 2, 30, 20,
                        QStringLiteral("A longer text that has to wrap over several lines 中文也要换行"), 4);
    // The canvas drawing records the wrapped lines; they are cleared before printing, so the print
    // must lay the text out again and come to the same breaks.
    drawElement(*label, *text, false);
    const QStringList canvasLines = text->lines();
    ASSERT_GT(canvasLines.size(), 1);
    // On the canvas 4 mm at 100 dpi is 4 × 100 / 25.4 ≈ 15.748 px.
    EXPECT_NEAR(TextStringBuilder::pixelSizeAt(*text->currentAttributedString(), 0), 4 * 100 / 25.4, 1e-9);
    EXPECT_NEAR(text->autoFontHeight(), 4, 1e-9);

    text->setLines({});
    drawElement(*label, *text, true);
    // 4 mm at 300 dpi in a context scaled by 3.
    EXPECT_NEAR(TextStringBuilder::pixelSizeAt(*text->currentAttributedString(), 0), 15.748031496062993, 1e-9);
    EXPECT_EQ(text->lines(), canvasLines);
    EXPECT_NEAR(text->autoFontHeight(), 4, 1e-9);

    text->setVerDisplay(true);
    drawElement(*label, *text, true);
    // Vertical text carries the full 4 × 300 / 25.4 ≈ 47.244 px, without the division by 3.
    EXPECT_NEAR(TextStringBuilder::pixelSizeAt(*text->currentAttributedString(), 0), 47.24409448818898, 1e-9);
}

TEST_F(TextDrawingTest, NegativeLineSpaceAdvancesByPitchPlusScaledDescent)
{
    QImage image = whiteImage(300, 300);
    QPainter painter(&image);
    const double d = 30, s = -6;
    const AttributedText t = TextStringBuilder::stringWithString(QStringLiteral("one\ntwo\nthree"), latinFont(), 24, 0,
                                                                 300, 300, 0, 0, false, false, 0, s, QColor(Qt::black),
                                                                 {}, 0, 0, false, false);
    const QList<QPointF> baselines =
        TextLayoutDrawing::drawOverlappingText(painter, t, QRectF(0, 0, 300, 300), 1, 1, s, d, false);
    ASSERT_EQ(baselines.size(), 3);
    const double descent = QFontMetricsF(t.font()).descent();
    // With d = 30 and s = −6: d + 2 × descent × 24 / 30 + s = 24 + 1.6 × descent between
    // baselines.
    const double advance = d + 2 * descent * (s + d) / d + s;
    EXPECT_NEAR(baselines.at(1).y() - baselines.at(0).y(), advance, 0.05);
    EXPECT_NEAR(baselines.at(2).y() - baselines.at(1).y(), advance, 0.05);
    // The first baseline sits one pitch d down from the top of the rectangle.
    EXPECT_EQ(baselines.at(0), QPointF(0, d));
}

TEST_F(TextDrawingTest, LineByLineTextPrintsAlikeTheFirstTimeAndEveryTimeAfter)
{
    // Overlapping lines and a text taller than its box are drawn line by
    // line at the pitch the element remembers after its first drawing; the
    // first drawing must already use that pitch, or page 1 of a print
    // differs from the rest.
    struct Case {
        double lineSpace;
        double boxHeight;
    };
    // A negative line space makes the lines overlap; line space 0 in a 6 mm box is too short for
    // three lines at 3.7 mm.
    for (const Case c : {Case{-1.5, 20}, Case{0, 6}}) {
        auto label = makeLabel(50, 30);
        auto text = addText(*label, 2, 2, 40, c.boxHeight, QStringLiteral("first line\nsecond line\nthird"), 3.7);
        text->setLineSpace(c.lineSpace);
        // The pitch is not yet known before the first print and is set by it; the second print
        // must then match the first pixel for pixel.
        ASSERT_EQ(text->dynamicLineSpace(), 0);
        const QImage first = label->printedImage();
        ASSERT_GT(text->dynamicLineSpace(), 0);
        EXPECT_EQ(label->printedImage(), first) << c.lineSpace;
    }
}

TEST_F(TextDrawingTest, TopAlignedFixedTextIsDrawnLineByLineAndFittingCentredTextTruncates)
{
    // With a line pitch far below the font's ascent, the line-by-line
    // drawing puts the first baseline low; the rectangle drawing does not.
    TextDrawSurface surface;
    auto drawWith = [&](int verAlignment) {
        QImage image = whiteImage(300, 200);
        QPainter painter(&image);
        surface.painter = &painter;
        TextDrawArgs a;
        a.text = QStringLiteral("Hg");
        a.fontName = latinFont();
        a.fontHeight = 20;
        a.width = 300;
        a.height = 200;
        a.verAlignment = verAlignment;
        // A pitch of 120 px is far above what a 20 px font needs, so a drawing that follows it
        // lands visibly low.
        a.dynamicLineSpace = 120;
        TextLayoutDrawing::drawText(surface, a);
        painter.end();
        // darkRows gives the first and last rows with dark pixels, with −1 as first when nothing
        // was drawn.
        return darkRows(image);
    };
    const auto top = drawWith(0);
    EXPECT_GT(top.first, 90); // baseline at 120
    const auto centred = drawWith(1);
    // Centred in the box by the rectangle drawing, not pushed by the pitch.
    EXPECT_GT(centred.first, 80);
    EXPECT_LT(centred.second, 125);
    // The middle of the ink must lie within 12 px of 100, half of the 200 px box.
    EXPECT_NEAR((centred.first + centred.second) / 2.0, 100, 12);
}

TEST_F(TextDrawingTest, StretchingWithStoredLinesKeepsTheBreaks)
{
    TextDrawSurface surface;
    QImage image = whiteImage(400, 200);
    QPainter painter(&image);
    surface.painter = &painter;
    TextDrawArgs a;
    a.text = QStringLiteral("alpha beta gamma");
    a.fontName = latinFont();
    a.fontHeight = 20;
    a.width = 120;
    a.height = 100;
    a.stretchHorizontal = true;
    // The stored lines set the breaks instead of a new wrap at 120 px.
    a.Lines = {QStringLiteral("alpha "), QStringLiteral("beta gamma")};
    TextLayoutDrawing::drawText(surface, a);
    painter.end();
    // Two lines, the second (the widest) stretched to the box width.
    int firstDark = image.width(), lastDark = -1;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isDark(image, x, y)) {
                firstDark = std::min(firstDark, x);
                lastDark = std::max(lastDark, x);
            }
    EXPECT_LE(firstDark, 3);
    // With the widest line stretched to 120 px, the ink ends between 110 and 122 px.
    EXPECT_GE(lastDark, 110);
    EXPECT_LE(lastDark, 122);
}

TEST_F(TextDrawingTest, ElementInversionAndPreferenceInversionInImages)
{
    auto label = makeLabel(40, 20);
    auto text = addText(*label, 5, 5, 30, 10, QStringLiteral("MMMM"), 6);
    text->setAntiColor(true);
    text->setTextColor(QStringLiteral("#000000"));
    text->setBorderColor(QStringLiteral("#000000"));
    text->setBorderDisplay(true);
    text->setBorderHeight(1);
    text->setHorAlignment(2);
    text->setVerAlignment(1);
    const QImage preview = label->previewImage();
    // Setting TABRINO_TEXT_PNG saves the preview next to that path.
    if (!qEnvironmentVariableIsEmpty("TABRINO_TEXT_PNG"))
        preview.save(qEnvironmentVariable("TABRINO_TEXT_PNG") + QStringLiteral(".anti.png"));
    // Previews are 300 dpi, so px is pixels per millimetre.
    const double px = 300 / 25.4;
    // Frame white, the inside black, white text in the middle.
    EXPECT_EQ(colorAt(preview, 5 * px + 3, 10 * px), QColor(Qt::white));
    EXPECT_EQ(colorAt(preview, 6.5 * px, 6.5 * px), QColor(Qt::black));
    int white = 0;
    for (double x = 9 * px; x < 31 * px; x += 1)
        if (colorAt(preview, x, 10 * px).lightness() > 200)
            ++white;
    EXPECT_GT(white, 20);

    // The preference inverts an ordinary text in print images.
    auto plain = makeLabel(40, 20);
    auto ordinary = addText(*plain, 5, 5, 30, 10, QStringLiteral("MMMM"), 6);
    ordinary->setTextColor(QStringLiteral("#000000"));
    ordinary->setHorAlignment(2);
    ordinary->setVerAlignment(1);
    WdConfigHelper::setIsAntiColor(true);
    const QImage printed = plain->printedImage();
    // Two pixels inside the element's corner, the inverted box is black.
    EXPECT_EQ(colorAt(printed, 5 * px + 2, 5 * px + 2), QColor(Qt::black));
    int whiteText = 0;
    for (double x = 9 * px; x < 31 * px; x += 1)
        if (colorAt(printed, x, 10 * px) == QColor(Qt::white))
            ++whiteText;
    EXPECT_GT(whiteText, 20);
}

TEST_F(TextDrawingTest, HiddenCounterAndTextInTheEditorDrawNothing)
{
    auto label = makeLabel(40, 20);
    auto text = addText(*label, 2, 2, 30, 10, QStringLiteral("Hidden"), 5);
    text->setBorderDisplay(true);
    text->setBorderHeight(0.5);
    text->setBorderColor(QStringLiteral("#000000"));
    // A non-empty selected range makes the text draw nothing, its border included; clearing it
    // brings the border back.
    text->setSelectedRange({0, 2});
    EXPECT_EQ(darkRows(drawElement(*label, *text, true)).first, -1);
    text->setSelectedRange({});
    EXPECT_GE(darkRows(drawElement(*label, *text, true)).first, 0);

    auto counter = std::make_shared<WdCounter>();
    // The counter gets both rects and is added and marked created before it draws anything.
    const WdRectPtr r = WdRect::rectWithX(2, 2, 30, 10);
    counter->setRect(r);
    counter->setTranRect(r);
    counter->setBorderDisplay(true);
    counter->setBorderHeight(0.5);
    counter->setBorderColor(QStringLiteral("#000000"));
    label->addChild(counter, true);
    counter->setIsCreated(true);
    EXPECT_GE(darkRows(drawElement(*label, *counter, true)).first, 0);
    counter->setIsHidden(true);
    EXPECT_EQ(darkRows(drawElement(*label, *counter, true)).first, -1);
}

TEST_F(TextDrawingTest, DataBoundTextWithShortDataListsTakesTheTextLists)
{
    auto label = makeLabel(40, 20);
    auto text = addText(*label, 2, 2, 30, 10, QStringLiteral("Bold"), 5);
    text->setContentType(WdContentObject::Data);
    text->setTextDataFormat(QStringLiteral("Bold"));
    text->setTextFormat(QStringLiteral("0,2,1,0,0;"));
    text->setExcelTextFormat(QString());
    // The 4 × 4 scratch image only supplies a painter for the context; runLists is called without
    // drawing.
    QImage scratch = whiteImage(4, 4);
    QPainter painter(&scratch);
    AtBitmapHelper surface;
    ElementDrawContext ctx{*label, *text, surface, painter};
    QString textFormat, dataFormat;
    TextElementDrawing::runLists(*text, ctx, &textFormat, &dataFormat);
    // With data content, the data format takes the text format followed by "&&", and the text
    // format keeps its runs at the front.
    EXPECT_EQ(dataFormat, QStringLiteral("0,2,1,0,0;&&"));
    EXPECT_TRUE(textFormat.startsWith(QStringLiteral("0,2,1,0,0;"))) << qPrintable(textFormat);
    drawElement(*label, *text, false);
    ASSERT_TRUE(text->currentAttributedString());
    // After drawing, character 1 is bold and character 2 is not.
    EXPECT_TRUE(AttributedText::isBold(text->currentAttributedString()->attributesAt(1)));
    EXPECT_FALSE(AttributedText::isBold(text->currentAttributedString()->attributesAt(2)));
}

TEST_F(TextDrawingTest, Label300DpiWithChineseLatinAndRunsIsSaved)
{
    auto label = makeLabel(80, 40);
    auto title = addText(*label, 2, 1, 56, 13, QStringLiteral("标签 Label 粗体 Bold"), 5);
    title->setTextFormat(QStringLiteral("0,2,1,0,0;9,2,1,0,0;12,4,1,0,0;"));
    title->setHorAlignment(2);
    title->setVerAlignment(1);
    auto body = addText(*label, 2, 15, 56, 13, QStringLiteral("下划线 underline 斜体 italic 中文 text"), 4);
    body->setTextFormat(QStringLiteral("0,3,0,1,0;4,9,0,1,0;14,2,0,0,1;17,6,0,0,1;"));
    body->setBorderDisplay(true);
    body->setBorderHeight(0.3);
    body->setBorderColor(QStringLiteral("#000000"));
    auto vertical = addText(*label, 61, 1, 8, 28, QStringLiteral("竖排文字"), 5);
    vertical->setVerDisplay(true);
    vertical->setHorAlignment(2);
    vertical->setVerAlignment(1);
    auto spread = addText(*label, 2, 29, 66, 8, QStringLiteral("分散 ABC"), 4);
    spread->setHorAlignment(3);
    spread->setVerAlignment(1);
    auto fitted = addText(*label, 70, 1, 9, 36, QStringLiteral("Auto"), 4);
    fitted->setIsAutoSize(true);
    fitted->setVerAlignment(1);
    fitted->setHorAlignment(2);
    const QImage image = label->previewImage();
    // 80 × 40 mm at 300 dpi is 944.88 × 472.44 px, which the image holds as 945 × 473.
    EXPECT_EQ(image.size(), QSize(945, 473));
    EXPECT_GE(darkRows(image, QRect(30, 30, 640, 100)).first, 0);
    QString out = qEnvironmentVariable("TABRINO_TEXT_PNG");
    if (out.isEmpty())
        out = QDir(Paths::documentsFolder()).filePath(QStringLiteral("text-label.png"));
    EXPECT_TRUE(image.save(out));
}
