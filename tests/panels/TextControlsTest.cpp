/*
 * Unit tests for the panel building blocks: segment views, the custom slider, colour and
 * background boards, dash pickers and samples, spacing and stretch controls, and font family
 * filtering. Each test runs against a fresh 60 × 40 label set as MenuHelper's edit label, and
 * TearDown clears it again. Colours put on that label through addText and setRoll are what the
 * boards later offer. Usage events recorded by the controls are collected in events through the
 * UsageTag recorder installed in SetUp, and the tests compare them right after each click.
 */
#include "TextElementSupport.h"

#include <QLabel>
#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/settings/SLText.h"
#include "elements/WdText.h"
#include "panels/widgets/ActionTextView.h"
#include "panels/widgets/ColorBoards.h"
#include "panels/widgets/CustomSlider.h"
#include "panels/widgets/DashLinePicker.h"
#include "panels/widgets/SLSegmentView.h"
#include "panels/widgets/StretchControls.h"
#include "printer/ConsumableInfo.h"
#include "platform/UndoManager.h"
#include "support/TestEnv.h"
#include "ui/Theme.h"
#include "ui/UsageTag.h"
#include "ui/WdSwitch.h"
#include "util/FontFamilies.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using paneltest::makeText;

namespace {

class TextControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
        label = WdLabel::initWithName(QStringLiteral("T"), QStringLiteral("S"), 60, 40, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
        // Every recorded usage tag is appended to events, and with the delay set to 0 it is there
        // when the next check runs.
        UsageTag::setRecorder([this](int tag) { events << tag; });
        UsageTag::setDelayMs(0);
    }
    void TearDown() override
    {
        UsageTag::setRecorder({});
        MenuHelper::shared().setEditLabel(nullptr);
    }
    std::shared_ptr<WdText> addText(const QString &text, const QString &bg, const QString &border)
    {
        auto t = makeText(*label, QStringLiteral("x"));
        t->setTextColor(text);
        t->setBgColor(bg);
        t->setBorderColor(border);
        label->undoManagerMain()->endEvent();
        return t;
    }
    void setRoll(quint64 content, quint64 background)
    {
        auto roll = std::make_shared<ConsumableInfo>();
        roll->setConsumableContentColor(content);
        roll->setConsumableBGColor(background);
        label->setConsumableInfo(roll);
    }
    // Columns of the leftmost and rightmost painted pixel of a rendered widget.
    static std::pair<int, int> paintedColumns(QWidget &w)
    {
        // The image starts fully transparent, so any pixel with alpha above 0 was painted by the
        // widget; left stays -1 when nothing was painted.
        QImage img(w.size(), QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        w.render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
        int left = -1, right = -1;
        // The scan goes column by column, so left is set once at the first painted column and
        // right moves on to the last.
        for (int x = 0; x < img.width(); ++x)
            for (int y = 0; y < img.height(); ++y)
                if (qAlpha(img.pixel(x, y)) > 0) {
                    if (left < 0)
                        left = x;
                    right = x;
                }
        return {left, right};
    }

    std::unique_ptr<WdLabel> label;
    QList<int> events;
};

} // namespace

TEST_F(TextControls, SegmentsSizeThemselvesFromTheMenuWidth)
{
    SLSegmentView four({"a", "b", "c", "d"}, false);
    ASSERT_EQ(four.segments().size(), 4);
    // Segments step 52.5 px, a quarter of a 210 px width, rounded to 53. Each segment is about
    // 51.5 wide and 24 high, and an empty title list makes no segments.
    EXPECT_EQ(four.segments()[1]->x() - four.segments()[0]->x(), 53); // 52.5 rounded
    EXPECT_EQ(four.segments()[0]->height(), 24);
    EXPECT_NEAR(four.segments()[0]->width(), 51.5, 1);
    SLSegmentView none({}, false);
    EXPECT_TRUE(none.segments().isEmpty());
}

TEST_F(TextControls, SegmentsTakeHelpAndAreEnabledTogether)
{
    SLSegmentView none({}, false);
    none.setEnabledForAllSegments(false);  // no segment: nothing to do
    EXPECT_TRUE(none.isEnabled());
    EXPECT_EQ(none.selectedTag(), -1);

    SLSegmentView seg({"a", "b", "c"}, false);
    // selectedIndex called from code makes segment 2 current, and selectedTag answers it; a view
    // with no segments answers -1.
    seg.selectedIndex(2);
    EXPECT_EQ(seg.selectedTag(), 2);
    seg.setEnabledForAllSegments(false);
    for (auto *s : seg.segments())
        EXPECT_FALSE(s->isEnabled());
    seg.setEnabledForAllSegments(true);
    for (auto *s : seg.segments())
        EXPECT_TRUE(s->isEnabled());

    seg.setHelpForSegment(QStringLiteral("Align left"), 1);
    EXPECT_EQ(seg.segments()[1]->toolTip(), QStringLiteral("Align left"));
    EXPECT_EQ(seg.segments()[1]->accessibleDescription(), QStringLiteral("Align left"));
    // Index 3 is past the three segments, so this help text reaches no segment.
    seg.setHelpForSegment(QStringLiteral("Nowhere"), 3);
    for (auto *s : seg.segments())
        EXPECT_NE(s->toolTip(), QStringLiteral("Nowhere"));
}

TEST_F(TextControls, SingleSegmentClicksReportAndCountUsage)
{
    SLSegmentView seg({"a", "b", "c", "d"}, false);
    seg.show();
    QList<int> reported;
    seg.setSelectCallBack([&](int i) { reported << i; });
    // Each clicked index reports itself and becomes current. The expected usage tags differ by
    // index, and index 3 records none.
    const struct {
        int index;
        QList<int> events;
    } cases[] = {{1, {161}}, {3, {}}, {0, {162}}, {2, {160}}};
    for (const auto &c : cases) {
        events.clear();
        QTest::mouseClick(seg.segments()[c.index], Qt::LeftButton);
        EXPECT_EQ(reported.last(), c.index);
        EXPECT_EQ(seg.currentIndex(), c.index);
        EXPECT_EQ(events, c.events) << c.index;
    }
    // From code: no report; out of range selects nothing.
    const auto before = reported.size();
    // Index 7 is out of range, so currentIndex falls to -1; selection from code fires no callback.
    seg.selectedIndex(7);
    EXPECT_EQ(seg.currentIndex(), -1);
    EXPECT_EQ(reported.size(), before);
}

TEST_F(TextControls, MultipleSegmentsToggleAndReportEveryState)
{
    SLSegmentView seg({"a", "b", "c", "d"}, true);
    seg.show();
    QList<QList<bool>> states;
    QList<int> indexes;
    seg.setMultipleSelectCallBack([&](const QList<bool> &f, int i) {
        states << f;
        indexes << i;
    });
    QTest::mouseClick(seg.segments()[0], Qt::LeftButton);
    QTest::mouseClick(seg.segments()[0], Qt::LeftButton);
    // In multiple mode a second click on segment 0 clears it again. Each click reports all four
    // flags with the index and records tag 158.
    EXPECT_EQ(states, (QList<QList<bool>>{{true, false, false, false}, {false, false, false, false}}));
    EXPECT_EQ(indexes, (QList<int>{0, 0}));
    EXPECT_EQ(events, (QList<int>{158, 158}));
    // The five-flag list is cut to the four segments, and setting it from code adds no report.
    seg.selectedMultipleArr({true, false, true, true, true});
    EXPECT_EQ(seg.selectedFlags(), (QList<bool>{true, false, true, true}));
    EXPECT_EQ(states.size(), 2);
}

TEST_F(TextControls, SliderDrawsOnlyItsKnobAndOnlyWhenEnabled)
{
    CustomSlider slider;
    slider.resize(202, 30);
    EXPECT_EQ(slider.height(), 30);
    slider.setDoubleValue(0);
    // No knob is drawn until setEnable(true); after that, at value 0, the knob starts at column 0.
    EXPECT_EQ(paintedColumns(slider).first, -1) << "no knob before enable";
    slider.setEnable(true);
    EXPECT_EQ(paintedColumns(slider).first, 0);
    slider.setDoubleValue(1);
    const auto [left, right] = paintedColumns(slider);
    // At value 1 the knob covers columns 191 to 201 of the 202 px slider: 11 px wide and ending at
    // the right edge.
    EXPECT_EQ(left, 202 - 11);
    EXPECT_EQ(right, 201);
}

TEST_F(TextControls, HiddenKnobStillTakesTheDrag)
{
    CustomSlider slider;
    slider.resize(202, 30);
    QList<double> moves;
    QObject::connect(&slider, &CustomSlider::sliderAction, [&](double v) { moves << v; });
    // A click at x 101 of 202, on a slider never enabled, still emits sliderAction at about 0.5
    // and moves the value.
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(101, 15));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(101, 15));
    ASSERT_EQ(moves.size(), 1);
    EXPECT_NEAR(moves[0], 0.5, 0.01);
    EXPECT_NEAR(slider.doubleValue(), 0.5, 0.01);
}

TEST_F(TextControls, BoardsOfANewLabel)
{
    ColorBoardVC board;
    BGColorBoardVC bg;
    board.show();
    bg.show();
    // A new label gives the colour board white and black. The background board puts an empty entry
    // for transparent between them and is 27 taller.
    EXPECT_EQ(board.colorArray(), (QStringList{"#ffffff", "#000000"}));
    EXPECT_EQ(bg.colorArray(), (QStringList{"#ffffff", "", "#000000"}));
    EXPECT_DOUBLE_EQ(board.boardHeight(), 89.5);
    EXPECT_DOUBLE_EQ(bg.boardHeight(), 116.5);
    EXPECT_EQ(board.swatches().size(), 2);
}

TEST_F(TextControls, ElevenColoursMakeTwoRows)
{
    addText("#111111", "#222222", "#333333");
    addText("#444444", "#555555", "#666666");
    addText("#777777", "#888888", "#999999");
    ColorBoardVC board;
    board.show();
    // Three texts add nine colours to the two defaults, 11 in all. Ten fit in a row, so swatch 10
    // wraps to y 19, and the board grows by 19, from 89.5 to 108.5.
    ASSERT_EQ(board.colorArray().size(), 11);
    EXPECT_DOUBLE_EQ(board.boardHeight(), 108.5);
    EXPECT_EQ(board.swatches()[10]->pos(), QPoint(0, 19));
    // Three equal colours add a single entry, making 12, so a repeated colour is counted once.
    addText("#aaaaaa", "#aaaaaa", "#aaaaaa");
    board.hide();
    board.show(); // the palette is read again on every appearance
    EXPECT_EQ(board.colorArray().size(), 12);
}

TEST_F(TextControls, ShadeSliderReportsTheMixedColour)
{
    QList<QString> reported;
    {
        ColorBoardVC board;
        board.setSelectedColorCallBack([&](const QString &c) { reported << c; });
        board.show();
        board.sliderView()->setDoubleValue(0.5);
        // The slider at 0.5 between the default ends reports #808080 and leaves no swatch ringed
        // (-1).
        board.sliderAction();
        EXPECT_EQ(reported.last(), "#808080");
        EXPECT_EQ(board.ringedIndex(), -1);
    }
    // With this roll the slider runs from #E73C3E to #FEFEFE, and value 1 reports the right end.
    setRoll(3, 1);
    ColorBoardVC board;
    board.setSelectedColorCallBack([&](const QString &c) { reported << c; });
    board.show();
    EXPECT_EQ(board.colorView()->left(), QColor("#E73C3E"));
    EXPECT_EQ(board.colorView()->right(), QColor("#FEFEFE"));
    board.sliderView()->setDoubleValue(1);
    board.sliderAction();
    EXPECT_EQ(reported.last(), "#fefefe");
}

TEST_F(TextControls, ColourSwatchRingsAndReportsItsText)
{
    ColorBoardVC board;
    QList<QString> reported;
    board.setSelectedColorCallBack([&](const QString &c) { reported << c; });
    board.setBorderCorlor("#000000");
    board.show();
    // Border colour #000000 matches swatch 1, so that swatch is ringed. Clicking swatch 0 reports
    // its text and moves the ring to it.
    EXPECT_EQ(board.ringedIndex(), 1);
    QTest::mouseClick(board.swatches()[0], Qt::LeftButton);
    EXPECT_EQ(reported, QList<QString>{"#ffffff"});
    EXPECT_EQ(board.ringedIndex(), 0);
    board.reloadSelected("#FFFFFF"); // compared as text, with case
    EXPECT_EQ(board.ringedIndex(), -1);
}

TEST_F(TextControls, BackgroundBoardSwitchFlows)
{
    BGColorBoardVC bg;
    QList<QString> log;
    bg.setOpenAlphaCallBack([&](int a) { log << QStringLiteral("alpha %1").arg(a); });
    bg.setSelectedBGColorCallBack([&](const QString &c) { log << c; });
    bg.show();
    // The alpha switch starts on and the shade slider starts disabled.
    EXPECT_TRUE(bg.alphaSwitch()->checked());
    EXPECT_FALSE(bg.sliderView()->enable());

    QTest::mouseClick(bg.swatches()[1], Qt::LeftButton); // transparent: already on
    EXPECT_EQ(log, QList<QString>{"alpha 0"});
    // Black first reports alpha 1 and then the colour, and it enables the slider.
    QTest::mouseClick(bg.swatches()[2], Qt::LeftButton);
    EXPECT_EQ(log, (QList<QString>{"alpha 0", "alpha 1", "#000000"}));
    EXPECT_TRUE(bg.sliderView()->enable());

    log.clear();
    // The switch is set and its action run, then the log is cleared, so only the slider's report
    // is compared: alpha 1 followed by #808080.
    bg.alphaSwitch()->setChecked(true);
    bg.switchAction();
    log.clear();
    bg.sliderView()->setDoubleValue(0.5);
    bg.sliderAction();
    EXPECT_EQ(log, (QList<QString>{"alpha 1", "#808080"}));
}

TEST_F(TextControls, InvertedTextOpensTheBackgroundBoardOnThePrintColour)
{
    auto t = addText("#000000", "#ffffff", "#000000");
    // An inverted text with background alpha 0 must open the board with the switch off, the slider
    // at 1 and black ringed.
    t->setAntiColor(true);
    t->setBgAlpha(0);
    label->selectChild(t);
    BGColorBoardVC bg;
    bg.show();
    bg.setupObjPropertyWithEditLabel(label.get());
    EXPECT_FALSE(bg.alphaSwitch()->checked());
    EXPECT_DOUBLE_EQ(bg.sliderView()->doubleValue(), 1.0);
    EXPECT_EQ(bg.colorArray().value(bg.ringedIndex()), "#000000");
}

TEST_F(TextControls, DashListMarksAndReportsOnlyChoices)
{
    EditDashLineTypeVC list;
    // There are eight dash cells. Cell 0 is marked before any type is set, and setDashLineType
    // then marks exactly one cell.
    ASSERT_EQ(list.cells().size(), 8);
    EXPECT_TRUE(list.cells()[0]->checkMarkShown());
    list.setDashLineType(5);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(list.cells()[i]->checkMarkShown(), i == 5) << i;
    QList<qint64> chosen;
    list.setSelectedDashLineTypeCallBack([&](const DashLineTypeModel &m) { chosen << m.dashLineType; });
    list.show();
    list.hide(); // closing without a choice reports nothing
    EXPECT_TRUE(chosen.isEmpty());
    // A click reports type 2 and keeps it as the list's current type.
    QTest::mouseClick(list.cells()[2], Qt::LeftButton);
    EXPECT_EQ(chosen, QList<qint64>{2});
    EXPECT_EQ(list.dashLineType(), 2);
}

TEST_F(TextControls, DashSamplesFollowTheirPatterns)
{
    // Runs alternate ink, panel colour, ink and so on, read on row 10 from x 4 to 123. Types 0 and
    // 9 give a single 120 px ink run.
    const struct {
        qint64 type;
        QList<int> runs; // ink, panel, ink... from x = 4
    } cases[] = {{4, {6, 3, 18, 3, 6, 3}}, {1, {3, 3, 3, 3}}, {7, {36, 3, 6, 3, 6, 3}}, {0, {120}}, {9, {120}}};
    for (const auto &c : cases) {
        QImage img(200, 20, QImage::Format_RGB32);
        img.fill(Theme::Panel.color());
        QPainter p(&img);
        DashLine::drawSample(p, QRectF(0, 0, 200, 20), c.type, 38);
        p.end();
        QList<int> runs;
        bool black = true;
        int length = 0;
        for (int x = 4; x < 124; ++x) {
            const bool b = qGray(img.pixel(x, 10)) > 128; // the theme's light ink
            // Each colour change closes a run. The flag starts as ink, so runs[0] is the first ink
            // run, or 0 if x 4 is panel colour.
            if (b != black) {
                runs << length;
                black = b;
                length = 0;
            }
            ++length;
        }
        runs << length;
        // Only as many runs as both lists hold are compared, each within 1 px.
        for (int i = 0; i < c.runs.size() && i < runs.size(); ++i)
            EXPECT_NEAR(runs[i], c.runs[i], 1) << "type " << c.type << " run " << i;
        EXPECT_EQ(img.pixelColor(3, 10), Theme::Panel.color()) << "starts at x = 4";
    }
}

TEST_F(TextControls, DashButtonWithoutModelDrawsSolidAndIgnoresClicksWhileHidden)
{
    DashLineMenuView view;
    view.resize(210, 24);
    QImage img(view.size(), QImage::Format_RGB32);
    view.render(&img);
    // Pixels every 7 px on row 12, from x 4 up to 18 px short of the right edge, must all be light
    // ink: without a model the button draws a solid line.
    for (int x = 4; x < 210 - 18; x += 7)
        EXPECT_GT(qGray(img.pixel(x, 12)), 128) << x; // light ink on the dark field
    int reports = 0;
    view.setEditDashLineCllBack([&](QWidget *) { ++reports; });
    view.hide();
    // While hidden, editDashLine reports nothing; once shown, it reports once and marks the view
    // selected.
    view.editDashLine();
    EXPECT_EQ(reports, 0);
    view.show();
    view.editDashLine();
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(view.isSelected());
}

TEST_F(TextControls, SpacingAndStretchControlsBuildOnFirstValueWithoutReporting)
{
    StretchMarginView spacing(1);
    int edits = 0;
    spacing.setEditCallBack([&](double) { ++edits; });
    EXPECT_FALSE(spacing.isBuilt());
    // The first setCounter builds the field. Neither that nor showing calls the edit callback, and
    // the field object is not replaced.
    spacing.setCounter(12);
    ASSERT_TRUE(spacing.isBuilt());
    ActionTextView *field = spacing.rowHeightView();
    spacing.show();
    EXPECT_EQ(spacing.rowHeightView(), field) << "not built twice";
    EXPECT_EQ(edits, 0);
    EXPECT_FLOAT_EQ(field->counter(), 12);

    spacing.setCounter(0);
    // Minus at 0 keeps 0 and plus at 200 keeps 200, so the field holds its count at both ends.
    field->subAction();
    EXPECT_FLOAT_EQ(field->counter(), 0);
    spacing.setCounter(200);
    field->addAction();
    EXPECT_FLOAT_EQ(field->counter(), 200);

    StretchTextMenuView stretch(0);
    int checks = 0;
    stretch.setCheckCallBack([&](bool) { ++checks; });
    // setIsOn builds the stretch row with its switch on but calls no check callback; a real click
    // then calls it once.
    stretch.setIsOn(true);
    ASSERT_TRUE(stretch.isBuilt());
    EXPECT_TRUE(stretch.mySwitch()->checked());
    EXPECT_EQ(checks, 0);
    stretch.show();
    QTest::mouseClick(stretch.mySwitch(), Qt::LeftButton);
    EXPECT_EQ(checks, 1);
}

TEST_F(TextControls, FontFamilyFiltersApplyToFamilyAndStyle)
{
    using F = FontFamilies::Face;
    const QList<F> faces = {
        {"DejaVu Serif", "Book", false},      {"DejaVu Serif", "Italic", true},
        {"DejaVu Serif", "Bold Italic", true}, {"Noto Sans CJK JP", "Regular", false},
        {"Noto Sans CJK SC", "Italic", true},  {"Serif Only Bold", "Bold Italic", true},
        {"Acme", "Bold Italic", true},         {"Wingdings", "Italic", true},
        {"Fira.Code", "Italic", true},         {"Roboto", "Italic", true},
        {"Roboto", "Light Italic", true},      {"Frm-Sans", "Italic", true},
        {"ND-Sans", "Italic", true},
    };
    // Of the thirteen faces, only DejaVu Serif and Roboto come out, each listed once even though
    // each has several faces.
    EXPECT_EQ(FontFamilies::fromFaces(faces), (QStringList{"DejaVu Serif", "Roboto"}));
}
