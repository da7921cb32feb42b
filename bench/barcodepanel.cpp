/*
 * Times one keystroke in the barcode panel's content box. The label has 1,000 elements, and the
 * first `selected` of them are barcodes while the rest are texts. Only the barcodes are selected
 * before the panel is filled. Each iteration types one key, closes the undo event and refills the
 * panel.
 */
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/settings/SLBarcode.h"
#include "document/settings/SLText.h"
#include "elements/WdBarcode.h"
#include "panels/BarCodePropertyCells.h"
#include "panels/SLBarCodePropertyVC.h"
#include "panels/widgets/PropertyTextView.h"
#include "platform/UndoManager.h"

#include <QTest>
#include <benchmark/benchmark.h>

// One keystroke in the barcode content box on a label of 1,000 elements with
// 1 or 50 barcodes selected: the edit of every selected barcode, its undo
// record and the panel's refill. Budget: one 16 ms frame.
static void BM_BarcodeContentKeystroke(benchmark::State &state)
{
    const int selected = int(state.range(0));
    auto label = WdLabel::initWithName(QStringLiteral("K"), QStringLiteral("S"), 100, 80, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    SLText text;
    SLBarcode barcode;
    barcode.setEncodeMode(1);
    QList<std::shared_ptr<WdRectObject>> codes;
    for (int i = 0; i < 1000; ++i) {
        // With the argument 50, elements 0 to 49 are barcodes and the other 950 are texts.
        if (i < selected)
            codes << label->createChild(0x40, &barcode);
        else
            label->createChild(0x20, &text);
    }
    // The creations' undo event is closed before timing starts.
    label->undoManagerMain()->endEvent();
    // Nothing else is selected, only the created barcodes.
    label->deselectAllChildren();
    for (const auto &c : codes)
        label->selectChild(c);
    SLBarCodePropertyVC panel;
    panel.resize(234, 700);
    panel.showArrayProperty(label.get());
    PropertyTextView *box = panel.optionCell()->contentTextView();
    box->setPlainText(QStringLiteral("ABC"));
    for (auto _ : state) {
        QTest::keyClick(box, Qt::Key_A);
        label->undoManagerMain()->endEvent();
        panel.showArrayProperty(label.get());
        // Each keystroke makes the text one character longer, starting from "ABC". Once it passes
        // 30 characters, it is set back to "ABC", so the content stays short.
        if (box->toPlainText().size() > 30)
            box->setPlainText(QStringLiteral("ABC"));
    }
    // The edit label is cleared here, before the label itself goes at the end of the scope.
    MenuHelper::shared().setEditLabel(nullptr);
}
BENCHMARK(BM_BarcodeContentKeystroke)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);
