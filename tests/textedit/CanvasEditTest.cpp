/*
 * Opens the in-place text editor on a label's canvas, types into it, and ends the edit by clicking
 * away or by Escape. It then grabs the window and compares sampled pixels with the page background
 * and the paper colour. The shared MenuHelper state is set at the start and cleared at the end.
 * Before any pixel is checked, the test requires the edit session to be closed and the typed text
 * to be stored.
 */
#include "canvas/widgets/WdLabelDrawView.h"
#include "support/TestEnv.h"
#include "canvas/widgets/WdLabelEditor.h"
#include "canvas/widgets/WdLabelView.h"
#include "context/MenuHelper.h"
#include "document/settings/SLText.h"
#include "document_window/textedit/SLTextView.h"
#include "document_window/textedit/TextEditorHost.h"
#include "elements/WdText.h"
#include "label/WdLabel.h"
#include "platform/UndoManager.h"
#include "render/edit/TextEditSession.h"
#include "ui/Theme.h"
#include "ui/TouchButton.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The label's text is edited in place on the page's canvas and the edit
// ends: what the canvas shows afterwards is what it showed before, the
// label and its background, with nothing of the editor left over.
struct CanvasCase {
    // Suffix of the instantiated test name, as returned by the name generator at the end.
    const char *name;
    // True ends the edit with Escape in the text view; false clicks the editor host's button.
    bool endWithEscape;
};

class CanvasEditTest : public ::testing::TestWithParam<CanvasCase> {};

} // namespace

TEST_P(CanvasEditTest, NothingOfTheEditorStaysOnTheCanvas)
{
    // The editor host is installed before the double click, so that opening a session has an
    // editor to show.
    TextEditorHost::install();
    auto label = WdLabel::initWithName(QStringLiteral("N"), QStringLiteral("S"), 50, 30, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    MenuHelper::shared().setRightBarIsOpen(true);
    QWidget window;
    window.resize(900, 640);
    auto *editor = new WdLabelEditor(&window);
    editor->setEditMode(2);
    editor->setGeometry(window.rect());
    editor->setLabel(label.get());
    SLText settings;
    auto text = std::static_pointer_cast<WdText>(label->createChild(ClassType::Text, &settings));
    text->setRect(WdRect::rectWithX(5, 5, 40, 10));
    text->setContent(QStringLiteral("ab"));
    // Old content and data format equal the content, so the commit compares what was typed against
    // "ab".
    text->setOldContent(QStringLiteral("ab"));
    text->setTextDataFormat(QStringLiteral("ab"));
    // Deselecting and closing the undo event keep the setup out of the step the edit makes.
    label->deselectAllChildren();
    label->undoManagerMain()->endEvent();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    QApplication::processEvents();

    WdLabelView *paper = editor->labelView();
    WdLabelDrawView *overlay = editor->labelDrawView();
    const double k = paper->scale();
    // (20,10) in label units lies inside the text rect (5,5,40,10). It is scaled by the paper's
    // scale and then mapped paper to global to overlay, because the double click goes to the
    // overlay drawn above the paper.
    const QPoint onText = overlay->mapFromGlobal(paper->mapToGlobal((QPointF(20, 10) * k).toPoint()));
    // One double-click event: no earlier click pairs with it.
    QTest::mouseDClick(overlay, Qt::LeftButton, {}, onText);
    overlay->repaint();
    QApplication::processEvents();
    ASSERT_TRUE(TextEditSession::shared().isOpen());
    TextEditorHost *host = TextEditorHost::current();
    ASSERT_TRUE(host && host->container()->isVisible());
    // The editor's area is taken while it is open, so that the same region can be checked after it
    // closes.
    const QRect editorArea = host->container()->geometry();
    host->textView()->setFocus();
    QTest::keyClicks(host->textView(), QStringLiteral("cdefgh"));
    QApplication::processEvents();

    if (GetParam().endWithEscape)
        QTest::keyClick(host->textView(), Qt::Key_Escape);
    else
        QTest::mouseClick(host->button(), Qt::LeftButton, {}, QPoint(3, 3));
    // Closes the commit's undo event before the stored content is checked.
    label->undoManagerMain()->endEvent();
    QApplication::processEvents();
    ASSERT_FALSE(TextEditSession::shared().isOpen());
    EXPECT_EQ(text->content(), QStringLiteral("abcdefgh"));

    const QImage shot = window.grab().toImage();
    const qreal dpr = shot.devicePixelRatio();
    // The grab is in device pixels, so logical points are multiplied by its device pixel ratio.
    const auto colourAt = [&](QPoint p) { return shot.pixelColor((QPointF(p) * dpr).toPoint()); };
    const QRect labelArea(paper->mapTo(&window, QPoint(0, 0)), paper->size());
    // Under the label, down to the canvas's edge, and right of it where the
    // editor was wider than the text: the page's background.
    const QColor background = Theme::Divider.color();
    int checked = 0;
    // Samples every 3rd column of the editor's width and every 7th row from just below the label
    // to just above the window's bottom, skipping points inside the label.
    for (int x = editorArea.left(); x <= editorArea.right(); x += 3) {
        for (int y = labelArea.bottom() + 4; y < window.height() - 4; y += 7) {
            if (labelArea.contains(x, y))
                continue;
            ASSERT_EQ(colourAt({x, y}), background) << x << "," << y;
            ++checked;
        }
    }
    for (int y = editorArea.top(); y <= editorArea.bottom(); y += 3)
        for (int x = labelArea.right() + 4; x <= std::max(editorArea.right(), labelArea.right() + 20); x += 3) {
            ASSERT_EQ(colourAt({x, y}), background) << x << "," << y;
            ++checked;
        }
    // Guards against loops that sampled almost nothing because the areas came out empty.
    EXPECT_GT(checked, 100);
    // Inside the label, below the text: paper.
    EXPECT_EQ(colourAt(labelArea.topLeft() + (QPointF(20, 25) * k).toPoint()), QColor(Qt::white));

    MenuHelper::shared().setEditLabel(nullptr);
    MenuHelper::shared().setRightBarIsOpen(false);
}

INSTANTIATE_TEST_SUITE_P(Ends, CanvasEditTest,
                         ::testing::Values(CanvasCase{"clickAway", false}, CanvasCase{"escape", true}),
                         [](const auto &info) { return std::string(info.param.name); });
