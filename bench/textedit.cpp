/*
 * Two editor benchmarks on fresh labels: pointer-move notifications that redraw the rulers' mark
 * strips, and keystrokes into an open text editor. Each benchmark sets the label as MenuHelper's
 * edit label first and clears it at the end. Each also shows a real window and waits for it to be
 * exposed, so the widgets actually paint.
 */
#include "canvas/widgets/WdLabelDrawHost.h"
#include "canvas/widgets/WdLabelDrawView.h"
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/WdRect.h"
#include "document/settings/SLText.h"
#include "document_window/rulers/SLIndicatorView.h"
#include "document_window/textedit/SLTextView.h"
#include "document_window/textedit/TextEditorHost.h"
#include "elements/WdText.h"
#include "platform/NotificationCenter.h"
#include "render/edit/TextEditSession.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <benchmark/benchmark.h>

// 1,000 pointer moves over the canvas: the rulers themselves never repaint
// (counter ruler_repaints must be 0); the time is the mark strips' repaint.
static void BM_RulerMarks1000Moves(benchmark::State &state)
{
    auto label = WdLabel::initWithName(QStringLiteral("B"), QStringLiteral("S"), 100, 60, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    QWidget window;
    // Two rulers: the top one runs along the width, and the left one is turned by setDirection(1)
    // and placed below it.
    auto *top = new SLIndicatorView(&window);
    top->setGeometry(0, 0, 800, 18);
    auto *left = new SLIndicatorView(&window);
    left->setDirection(1);
    left->setGeometry(0, 18, 18, 500);
    window.resize(820, 520);
    window.show();
    QTest::qWaitForWindowExposed(&window);
    // Lets the first paints of both rulers happen before the baseline count is taken.
    QApplication::processEvents();
    const int before = top->paintCount() + left->paintCount();
    for (auto _ : state) {
        for (int i = 1; i <= 1000; ++i) {
            NotificationCenter::shared().post(
                QStringLiteral("SLDidMovedMouseNotic"), nullptr,
                {{QStringLiteral("object"), QVariant::fromValue(WdRect::rectWithX(1 + i * 0.09, 1 + i * 0.05, 0, 0))}});
            // Only the mark strips are repainted, synchronously; the rulers' own paint count must
            // stay unchanged.
            top->maskView()->repaint();
            left->maskView()->repaint();
        }
    }
    state.counters["ruler_repaints"] = top->paintCount() + left->paintCount() - before;
    MenuHelper::shared().setEditLabel(nullptr);
}
BENCHMARK(BM_RulerMarks1000Moves)->Unit(benchmark::kMillisecond);

// One keystroke in the editor of a 2,000-character text with 50 bold runs,
// from the key to the repainted editor (target: under 16 ms).
static void BM_KeystrokeWith50Runs(benchmark::State &state)
{
    TextEditorHost::install();
    auto label = WdLabel::initWithName(QStringLiteral("B"), QStringLiteral("S"), 100, 80, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    MenuHelper::shared().setRightBarIsOpen(true);
    QWidget window;
    window.resize(1000, 800);
    auto *host = new WdLabelDrawHost(label.get(), 1.0, &window);
    host->setGeometry(window.rect());
    SLText settings;
    auto text = std::static_pointer_cast<WdText>(label->createChild(ClassType::Text, &settings));
    text->setRect(WdRect::rectWithX(2, 2, 96, 76));
    QString content;
    // 200 copies of a 10-character piece make 2,000 characters.
    for (int i = 0; i < 200; ++i)
        content += QStringLiteral("abcde fghi");
    QString runs;
    for (int i = 0; i < 50; ++i)
        runs += QStringLiteral("%1,5,1,0,0;").arg(i * 40);
    text->setContent(content);
    text->setOldContent(content);
    text->setTextFormat(runs);
    window.show();
    QTest::qWaitForWindowExposed(&window);
    // The edit flag and the selection are set after the window is exposed; then the overlay is
    // repainted and events are processed before the current editor is looked up.
    text->setIsEdit(true);
    label->selectChild(text);
    host->overlay()->repaint();
    QApplication::processEvents();
    SLTextView *view = TextEditorHost::current() ? TextEditorHost::current()->textView() : nullptr;
    // Without an editor the benchmark stops with an error instead of typing into nothing.
    if (!view) {
        state.SkipWithError("the editor did not open");
        return;
    }
    view->setFocus();
    // Typing starts at the front and each key adds one character, so the text is 2,050 characters
    // long after the 50 iterations.
    view->moveCursor(QTextCursor::Start);
    for (auto _ : state) {
        QTest::keyClick(view, Qt::Key_X);
        view->repaint();
    }
    state.counters["runs"] = 50;
    // Cleanup in order: a touch click on the edit session, then the edit label and the right bar
    // are reset.
    TextEditSession::shared().touchClick();
    MenuHelper::shared().setEditLabel(nullptr);
    MenuHelper::shared().setRightBarIsOpen(false);
}
BENCHMARK(BM_KeystrokeWith50Runs)->Unit(benchmark::kMillisecond)->Iterations(50);
