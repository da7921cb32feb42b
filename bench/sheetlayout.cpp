#include "context/MenuHelper.h"
#include "sheetlayout/widgets/MultiLineActionTextView.h"
#include "sheetlayout/widgets/MultiLineColumnVC.h"
#include "sheetlayout/widgets/WdPaperView.h"
#include <QLabel> // before the field, whose inline accessors need it
#include "ui/SLTextField.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// One keystroke in a count field of the sheet-layout page on a 20 × 20
// sheet: the field's rules, the sheet's 400 cells laid out again and the
// preview repainted; budget: one 16 ms frame.
static void BM_SheetPageCountKeystroke20x20(benchmark::State &state)
{
    MenuHelper::shared().setIsMmUnit(true);
    MultiLineColumnVC page;
    page.resize(780, 527);
    page.show();
    page.viewDidAppear();
    auto typed = [](MultiLineActionTextView *field, const QString &text) {
        field->inputTextFiled()->setText(text);
        emit field->inputTextFiled()->textEdited(text);
    };
    typed(page.widthView(), QStringLiteral("500"));
    typed(page.heightView(), QStringLiteral("500"));
    typed(page.rowView(), QStringLiteral("20"));
    SLTextField *columns = page.columView()->inputTextFiled();
    const QString texts[] = {QStringLiteral("20"), QStringLiteral("19")};
    int i = 0;
    for (auto _ : state) {
        columns->setText(texts[i++ % 2]);
        emit columns->textEdited(columns->text());
        page.paperView()->repaint();
        benchmark::DoNotOptimize(page.paperView()->cells().size());
    }
    state.counters["cells"] = double(page.paperView()->cells().size());
}
BENCHMARK(BM_SheetPageCountKeystroke20x20)->Unit(benchmark::kMillisecond);
