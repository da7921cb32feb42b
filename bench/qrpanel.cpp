/*
 * Times one keystroke in the QR code panel's text row on a label of 1,000 elements, of which 1 or
 * 50 are data-bound QR codes. The label is made the shared edit label, given a sheet of 3 rows by
 * 10 columns and 3 pages, and its codes are selected before the panel is built. Each iteration
 * types one character, closes the undo event, refills the panel from the label and repaints it.
 */
#include "context/MenuHelper.h"
#include "datasource/DzExcel.h"
#include "label/WdLabel.h"
#include "document/settings/SLQRCode.h"
#include "document/settings/SLText.h"
#include "elements/WdQRCode.h"
#include "panels/QrCodePropertyCells.h"
#include "panels/SLQrCodePropertyVC.h"
#include "panels/widgets/PropertyTextView.h"
#include "platform/UndoManager.h"

#include <QTest>
#include <benchmark/benchmark.h>

// One keystroke in the 2D-code text row to the repainted panel, on a label
// of 1,000 elements whose selected codes (1 or 50) are bound to 10 data
// columns shown as 10 tags: the edit of every selected code (format and
// content), its undo record, the panel's refill and the repaint.
// Budget: one 16 ms frame.
static void BM_QrTextKeystrokeWithTags(benchmark::State &state)
{
    const int selected = int(state.range(0));
    auto label = WdLabel::initWithName(QStringLiteral("K"), QStringLiteral("S"), 100, 80, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    auto excel = std::make_shared<DzExcel>();
    QList<QStringList> rows;
    for (int r = 0; r < 3; ++r) {
        QStringList row;
        for (int c = 0; c < 10; ++c)
            row << QStringLiteral("r%1c%2").arg(r).arg(c);
        rows << row;
    }
    excel->setSheetRows(rows);
    label->setExcel(excel);
    label->setMaxPageNumber(3);
    QString format;
    QStringList columns;
    // Builds ten tag tokens, v$[([*data_1*])] through v$[([*data_10*])], together with the column
    // list "1,2,…,10" that the codes select.
    for (int c = 1; c <= 10; ++c) {
        format += QStringLiteral("v$[([*data_%1*])]").arg(c);
        columns << QString::number(c);
    }
    SLText text;
    SLQRCode code;
    QList<std::shared_ptr<WdRectObject>> codes;
    for (int i = 0; i < 1000; ++i) {
        // Only the first `selected` children are QR codes with data content; the remaining ones,
        // up to 1,000, are text elements.
        if (i < selected) {
            auto q = label->createChild(0x80, &code);
            auto *qr = static_cast<WdQRCode *>(q.get());
            qr->setContentType(WdContentObject::Data);
            qr->setTextDataFormat(format);
            qr->setSelectedDataIndexs(columns.join(u','));
            codes << q;
        } else {
            label->createChild(0x20, &text);
        }
    }
    label->jumpToPage(1, {});
    // Closing the undo event after setup keeps element creation out of the first keystroke's undo
    // record.
    label->undoManagerMain()->endEvent();
    label->deselectAllChildren();
    for (const auto &c : codes)
        label->selectChild(c);
    SLQrCodePropertyVC panel;
    panel.resize(234, 700);
    panel.show();
    // The panel is filled from the label's current selection, so it shows all the selected codes
    // at once.
    panel.showArrayProperty(label.get());
    PropertyTextView *box = panel.textCell()->box(QStringLiteral("textContent"));
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    for (auto _ : state) {
        QTest::keyClick(box, Qt::Key_A);
        label->undoManagerMain()->endEvent();
        panel.showArrayProperty(label.get());
        panel.repaint();
        // Once the text passes 60 characters, 31 backspaces are sent outside the timing, which
        // keeps the text length bounded. endEvent keeps these deletions out of the next
        // keystroke's undo record.
        if (box->toPlainText().size() > 60) {
            state.PauseTiming();
            QTest::keyClick(box, Qt::Key_Backspace);
            for (int i = 0; i < 30; ++i)
                QTest::keyClick(box, Qt::Key_Backspace);
            label->undoManagerMain()->endEvent();
            state.ResumeTiming();
        }
    }
    MenuHelper::shared().setEditLabel(nullptr);
}
BENCHMARK(BM_QrTextKeystrokeWithTags)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);
