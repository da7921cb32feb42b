#include "AppFixture.h"

#include "canvas/widgets/WdLabelEditor.h"
#include "document_window/HomePageVC.h"

#include <gtest/gtest.h>

namespace {
class NewLabelFit : public AppFixture {};
} // namespace

// A new label larger than the canvas opens whole (it once opened at 100 %,
// cut off); one that fits opens at its actual size.
TEST_F(NewLabelFit, ANewLabelLargerThanTheCanvasOpensAtTheFitZoom)
{
    window->resize(1200, 800);
    struct Case { double w, h; bool fits; };
    for (const Case &c : {Case{50, 30, true}, Case{300, 250, false}}) {
        SCOPED_TRACE(c.w);
        tabs->createNewLabelBy(QStringLiteral("Custom Label"), QString(), c.w, c.h, 0, 0, false, QString(), nullptr,
                               nullptr);
        HomePageVC *page = tabs->currentHomeVC();
        ASSERT_TRUE(page);
        auto *editor = qobject_cast<WdLabelEditor *>(page->canvasView());
        ASSERT_TRUE(editor);
        if (c.fits) {
            // Shown and laid out: the fit, if any, was tried on that turn.
            ASSERT_TRUE(UiTest::waitFor([&] { return editor->isVisible() && editor->width() > 0; }));
            settle();
            EXPECT_EQ(editor->scaleTimes(), 1.0);
            continue;
        }
        ASSERT_TRUE(UiTest::waitFor([&] { return editor->scaleTimes() < 1.0; }));
        editor->setUpAutoWHScaleTimes();
        EXPECT_DOUBLE_EQ(editor->scaleTimes(), editor->autoWHScaleTimes());
    }
}
