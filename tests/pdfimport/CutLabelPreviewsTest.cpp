// The two large previews of the label step after a cut, the crop masks
// over the page previews, and the busy mark while turned copies are
// written, driven like a user.
#include "CodedSheets.h"

#include "cloud/LabelSizeList.h"
#include "pdfimport/PdfCutJobs.h"
#include "pdfimport/widgets/PDFClipMaskView.h"
#include "pdfimport/widgets/PDFEditClipVC.h"
#include "pdfimport/widgets/PDFEditFormatVC.h"
#include "pdfimport/widgets/PDFLabelPropertyView.h"
#include "pdfimport/widgets/PDFSelectedFormatView.h"
#include "pdfimport/widgets/PDFWindowController.h"
#include "pdfimport/widgets/WdPDFClipView.h"
#include "pdfimport/CropNotices.h"
#include "panels/widgets/KVDirectionSegmentView.h"
#include "support/TestEnv.h"
#include "support/pdf/PaintedPdf.h"
#include "support/UiTest.h"
#include "ui/LoadingIndicator.h"
#include "ui/PreNextBtn.h"
#include "ui/SLImageView.h"
#include "util/DzLanguage.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using codedsheets::chooseA4AndCut;

// Gives a null image when the label pointer is null or the label has no picture yet, so the waits
// below can poll until both previews are filled.
QImage shown(QLabel *view)
{
    return view ? view->pixmap().toImage() : QImage();
}

// The preview turned back upright by `turns` quarter turns.
QImage upright(const QImage &image, int turns)
{
    // A negative angle undoes the preview's turn; for example, turns = 1 rotates by -90 degrees,
    // and a 750 × 450 picture comes back as 450 × 750.
    return image.transformed(QTransform().rotate(-90.0 * turns));
}

// Every page gets the same black 60 × 30 point box at (20, 20), so each page preview has ink to
// show against the white paper.
std::shared_ptr<PdfDoc> pagesWithABox(const QSizeF &points, int count)
{
    return paintedpdf::document(QPageSize(points, QPageSize::Point), count,
                                [](QPainter &p, int) { p.fillRect(QRectF(20, 20, 60, 30), Qt::black); });
}

// Each test starts from TestEnv::freshHome and English, so texts such as the end page field
// compare against fixed English values.
class CutLabelPreviews : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        DzLanguage::setLanguage(QStringLiteral("en"));
    }
};

} // namespace

// The document is two A4 sheets holding 21 and 10 labels, which gives 31 cut labels in all.
TEST_F(CutLabelPreviews, GridCutShowsFirstAndLastLabelOnPaperThatFollowsThePanel)
{
    auto *editor = new PDFEditFormatVC;
    PDFWindowController window(editor);
    window.openDocument(codedsheets::a4({21, 10}), {});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    QLabel *pageLeft = editor->leftImageV();
    // The page pictures must be rendered first, because the three-dot geometry recorded next is
    // what Back must restore.
    ASSERT_TRUE(UiTest::waitFor([&] { return !editor->picturesPending(); }, 10000));
    const QRect threeDots = editor->threePointImageV()->geometry();

    // The cut runs in the background, so only isCliped, polled for up to 30 s, shows that it has
    // finished.
    chooseA4AndCut(editor);
    ASSERT_TRUE(UiTest::waitFor([&] { return editor->isCliped(); }, 30000));
    ASSERT_TRUE(editor->paperView1());
    ASSERT_TRUE(editor->paperView2());
    EXPECT_EQ(editor->paperView1()->parentWidget(), editor->leftContainerView());
    EXPECT_EQ(editor->paperView2()->parentWidget(), editor->rightContainerView());
    EXPECT_EQ(editor->leftImageV()->parentWidget(), editor->paperView1());
    EXPECT_EQ(editor->paperView1()->layer().background, QColor(Qt::white));
    EXPECT_EQ(editor->paperView1()->layer().cornerRadius, 3);
    // After the cut, the page preview label is hidden, the paper views take its place and the end
    // page field counts labels (31) instead of pages.
    EXPECT_FALSE(pageLeft->isVisible());
    EXPECT_TRUE(editor->endPaageTF()->isVisible());
    EXPECT_EQ(editor->endPaageTF()->text(), "31");
    EXPECT_TRUE(editor->threePointImageV()->isVisible());

    // Label 63.5 × 38.1 mm across, picture 750 × 450 px.
    struct Step {
        const char *what;
        std::function<void()> act;
        QRect paper;
        QRect image;
        int turns;
    };
    const Step steps[] = {
        {"after the cut", [] {}, QRect(0, 81, 240, 144), QRect(2, 2, 236, 140), 0},
        {"standing label", [&] { editor->propertyView()->clickHorizontalBtn(); }, QRect(28, 0, 184, 306),
         QRect(2, 100, 180, 106), 0},
        {"quarter turn",
         [&] { QTest::mouseClick(editor->propertyView()->textStyleSegment()->imageVArr().at(1), Qt::LeftButton); },
         QRect(28, 0, 184, 306), QRect(2, 2, 180, 302), 1},
        {"lying label again", [&] { editor->propertyView()->clickVerticalBtn(); }, QRect(0, 81, 240, 144),
         QRect(79, 2, 82, 140), 1},
        {"turn undone",
         [&] { QTest::mouseClick(editor->propertyView()->textStyleSegment()->imageVArr().at(0), Qt::LeftButton); },
         QRect(0, 81, 240, 144), QRect(2, 2, 236, 140), 0},
    };
    // Steps run in order and each starts from the state the previous one left, so the last step
    // also checks that an undone turn brings back the first geometry.
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        // Turning writes copies in the background, so geometry is checked only once the shown turn
        // matches and no copy is still being written.
        ASSERT_TRUE(UiTest::waitFor([&] { return editor->shownTurns() == s.turns && !editor->isWritingTurnedCopies(); },
                                    20000));
        EXPECT_EQ(editor->paperView1()->geometry(), s.paper);
        EXPECT_EQ(editor->paperView2()->geometry(), s.paper);
        EXPECT_EQ(editor->paperView1()->imageView()->geometry(), QRect(QPoint(), s.paper.size()));
        EXPECT_EQ(editor->leftImageV()->geometry(), s.image);
        EXPECT_EQ(editor->rightImageV()->geometry(), s.image);
        // The dots sit 56.25 below the paper's centre; every step puts that centre at 153 (81 + 72
        // or 0 + 153), so the dots stay at y = 209.25.
        EXPECT_EQ(editor->threePointImageV()->geometry(),
                  QRectF(280.5, s.paper.y() + s.paper.height() * 0.5 + 56.25, 22.5, 4.5).toRect());
        // Left the first cut label, right the last (page 2, column 3, row 3).
        ASSERT_TRUE(UiTest::waitFor([&] {
            return !shown(editor->leftImageV()).isNull() && !shown(editor->rightImageV()).isNull();
        }, 10000));
        // Labels are ordered column by column. The second sheet's tenth label sits in row 4,
        // column 1, but the last one taken is row 3, column 3, which is codeOf(1, 2, 2).
        EXPECT_EQ(codedsheets::readCode(upright(shown(editor->leftImageV()), s.turns)), codedsheets::codeOf(0, 0, 0));
        EXPECT_EQ(codedsheets::readCode(upright(shown(editor->rightImageV()), s.turns)), codedsheets::codeOf(1, 2, 2));
    }

    // Back: the page previews return where they were.
    QTest::mouseClick(editor->propertyView()->preBtn(), Qt::LeftButton);
    // Back discards the paper views and hands the original page label back, so the preview pointer
    // taken before the cut is valid and visible again.
    ASSERT_TRUE(UiTest::waitFor([&] { return !editor->isCliped(); }));
    EXPECT_FALSE(editor->paperView1());
    EXPECT_FALSE(editor->paperView2());
    EXPECT_EQ(editor->leftImageV(), pageLeft);
    EXPECT_TRUE(pageLeft->isVisible());
    EXPECT_TRUE(editor->rightContainerView()->isVisible());
    EXPECT_EQ(editor->threePointImageV()->geometry(), threeDots);
    // Back also resets the turn and the direction, so the next cut starts unturned and lying.
    EXPECT_EQ(editor->endPaageTF()->text(), "2");
    EXPECT_EQ(editor->rotaionIndex(), 0);
    EXPECT_EQ(editor->directionType(), 1);
}

// A single label leaves nothing for the right preview, so the right container, the dots and the
// end field are hidden, but the field still reads 1.
TEST_F(CutLabelPreviews, ASingleLabelShowsOnePaperOnly)
{
    auto *editor = new PDFEditFormatVC;
    PDFWindowController window(editor);
    window.openDocument(codedsheets::a4({1}), {});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    chooseA4AndCut(editor);
    ASSERT_TRUE(UiTest::waitFor([&] { return editor->isCliped(); }, 30000));
    ASSERT_EQ(editor->dataArr().size(), 1);
    EXPECT_TRUE(editor->paperView1()->isVisible());
    EXPECT_FALSE(editor->rightContainerView()->isVisible());
    EXPECT_FALSE(editor->threePointImageV()->isVisible());
    EXPECT_FALSE(editor->endPaageTF()->isVisible());
    EXPECT_EQ(editor->endPaageTF()->text(), "1");
    ASSERT_TRUE(UiTest::waitFor([&] { return !shown(editor->leftImageV()).isNull(); }, 10000));
    EXPECT_EQ(codedsheets::readCode(shown(editor->leftImageV())), codedsheets::codeOf(0, 0, 0));
}

// A cloud label size replaces the cut size: the paper takes the record's millimetre shape and
// colour.
TEST_F(CutLabelPreviews, ACloudLabelSizeGivesThePaperItsShapeAndColour)
{
    auto *editor = new PDFEditFormatVC;
    PDFWindowController window(editor);
    window.openDocument(codedsheets::a4({3}), {});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    chooseA4AndCut(editor);
    ASSERT_TRUE(UiTest::waitFor([&] { return editor->isCliped(); }, 30000));

    struct Case {
        const char *what;
        QString color;
        QSize mm;
        QColor paper;
        QRect box;
    };
    // The box is fitted into 240 × 306: 40 × 30 mm gives 240 × 180 at y = (306 − 180) / 2 = 63,
    // and 30 × 40 mm gives 229.5 × 306, centred near x = 5. An unreadable colour falls back to
    // white paper.
    const Case cases[] = {
        {"coloured", QStringLiteral("#FFE082"), {40, 30}, QColor("#FFE082"), QRect(0, 63, 240, 180)},
        {"no colour", QString(), {30, 40}, QColor(Qt::white), QRect(5, 0, 230, 306)},
        {"unreadable colour", QStringLiteral("not a colour"), {40, 30}, QColor(Qt::white), QRect(0, 63, 240, 180)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto record = std::make_shared<LabelSizeList>();
        record->mmWideSize = c.mm.width();
        record->mmHighSize = c.mm.height();
        // Leaving the field unset lets the no-colour case test the record's default colour.
        if (!c.color.isNull())
            record->backgroundColor = c.color;
        editor->propertyView()->chooseLabelSize(record);
        EXPECT_EQ(editor->currentSizelist(), record);
        EXPECT_EQ(editor->paperView1()->geometry(), c.box);
        EXPECT_EQ(editor->paperView1()->layer().background, c.paper);
        EXPECT_EQ(editor->paperView2()->layer().background, c.paper);
        // Thumbnails keep the record's colour text as given, even when it is unreadable, and take
        // its width in millimetres.
        for (const auto &t : editor->thumbnails()) {
            EXPECT_EQ(t->backgroundColor(), c.color);
            EXPECT_FLOAT_EQ(t->paperW(), float(c.mm.width()));
        }
    }
}

// The clip editor shows crop masks over both page previews until the cut hides them; Back shows
// them again.
TEST_F(CutLabelPreviews, CropMasksFollowTheRectangleUntilTheCut)
{
    auto *editor = new PDFEditClipVC;
    PDFWindowController window(editor);
    window.openDocument(pagesWithABox(QSizeF(288, 432), 3), {});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    ASSERT_TRUE(UiTest::waitFor([&] { return !editor->picturesPending(); }, 10000));
    PDFClipMaskView *left = editor->leftMaskView();
    PDFClipMaskView *right = editor->rightMaskView();
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->parentWidget(), editor->leftContainerView());
    EXPECT_EQ(right->parentWidget(), editor->rightContainerView());
    EXPECT_TRUE(left->isVisible());
    EXPECT_TRUE(right->isVisible());
    // Over the page previews, above them.
    EXPECT_EQ(left->frame().toRect(), editor->leftImageV()->geometry());
    EXPECT_EQ(right->frame().toRect(), editor->rightImageV()->geometry());
    const auto children = editor->leftContainerView()->children();
    // A later child is painted above earlier siblings, so the mask must follow the image view in
    // the container's child list.
    EXPECT_GT(children.indexOf(left), children.indexOf(editor->leftImageV()));

    // A rectangle over the top half of the shown page.
    const QRectF page = editor->pdfClipView()->mainImageRect();
    CropNotices::postClipBounds(QRectF(0, 0, page.width(), page.height() / 2));
    // k converts the page's units in mainImageRect into the mask's pixels, so a half-height report
    // should give a mask selection of half the page height times k.
    const double k = left->frame().width() / page.width();
    ASSERT_TRUE(UiTest::waitFor([&] { return std::abs(left->selectionRect().height() - page.height() / 2 * k) < 0.01; }));
    EXPECT_NEAR(right->selectionRect().height(), page.height() / 2 * k, 0.01);
    // An empty report keeps the rectangle, both the one shown and the one the cut uses.
    CropNotices::postClipBounds(QRectF()); // handled as it is posted
    // The empty report is checked at once, with no wait, because it is handled as it is posted.
    EXPECT_NEAR(editor->currentSelectionRect().height(), page.height() / 2, 0.01);
    EXPECT_NEAR(left->selectionRect().height(), page.height() / 2 * k, 0.01);

    QTest::mouseClick(editor->pdfClipView()->nextBtn(), Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitFor([&] { return editor->isCliped(); }, 30000));
    EXPECT_FALSE(left->isVisible());
    EXPECT_FALSE(right->isVisible());
    EXPECT_TRUE(editor->paperView1()->isVisible());

    QTest::mouseClick(editor->propertyView()->preBtn(), Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitFor([&] { return !editor->isCliped(); }));
    EXPECT_TRUE(left->isVisible());
    EXPECT_TRUE(right->isVisible());
}

// While turned copies are written, the editor is busy: the property panel is disabled and further
// turn choices are ignored until the writing ends.
TEST_F(CutLabelPreviews, TurnedCopiesAreWrittenUnderABusyMarkOneChoiceAtATime)
{
    auto *editor = new PDFEditClipVC;
    PDFWindowController window(editor);
    window.openDocument(pagesWithABox(QSizeF(595, 842), 3), {});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    QTest::mouseClick(editor->pdfClipView()->nextBtn(), Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitFor([&] { return editor->isCliped(); }, 30000));
    // Segment index n chose n quarter turns in the grid test above: 0 undid the turn and 1 gave a
    // quarter turn.
    const auto &segments = editor->propertyView()->textStyleSegment()->imageVArr();

    QTest::mouseClick(segments.at(1), Qt::LeftButton);
    EXPECT_TRUE(editor->isWritingTurnedCopies());
    EXPECT_FALSE(editor->propertyView()->isEnabled());
    EXPECT_FALSE(editor->propertyView()->importBtn()->isEnabled());
    // A second choice meanwhile does nothing.
    QTest::mouseClick(segments.at(2), Qt::LeftButton);
    // The ignored second click leaves the choice at 1, and no copies for 2 turns appear later.
    EXPECT_EQ(editor->rotaionIndex(), 1);
    EXPECT_TRUE(UiTest::waitFor([] { return Window::currentLoading() != nullptr; }, 5000));

    ASSERT_TRUE(UiTest::waitFor([&] { return !editor->isWritingTurnedCopies(); }, 30000));
    EXPECT_TRUE(UiTest::waitFor([] { return Window::currentLoading() == nullptr; }));
    EXPECT_TRUE(editor->propertyView()->isEnabled());
    EXPECT_EQ(editor->shownTurns(), 1);
    for (const QString &name : editor->dataArr()) {
        EXPECT_TRUE(QFileInfo::exists(PdfCut::pathForName(PdfCut::rotatedName(name, 1))));
        EXPECT_FALSE(QFileInfo::exists(PdfCut::pathForName(PdfCut::rotatedName(name, 2))));
    }

    // Closing the editor while copies are written takes the busy mark away.
    QTest::mouseClick(segments.at(3), Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitFor([] { return Window::currentLoading() != nullptr; }, 5000));
    ASSERT_TRUE(editor->isWritingTurnedCopies());
    delete editor;
    EXPECT_TRUE(UiTest::waitFor([] { return Window::currentLoading() == nullptr; }));
}
