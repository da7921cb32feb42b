/*
 * Measures one step of dragging a crop rectangle over a one-page A4 PDF of 39 black stripes,
 * loaded into the clip panel. Once the page is drawn, a 150 by 200 rectangle is set at (40, 40)
 * and pressed at its centre, (115, 140). Each timed iteration moves the mouse a little and renders
 * the whole panel into one reused image, and the button is released after the loop.
 */
#include "WidgetSteps.h"
#include "pdf/PdfDoc.h"
#include "pdfimport/SKTRectangle.h"
#include "pdfimport/widgets/PDFImageView.h"
#include "pdfimport/widgets/WdPDFClipView.h"

#include "support/UiTest.h"
#include "support/pdf/PaintedPdf.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

// One step of dragging the crop rectangle over an A4 page: the move event,
// then the crop panel repainted with its page, shade and handles. Budget:
// 8 ms.
static void BM_CropDragStep(benchmark::State &state)
{
    const auto page = paintedpdf::document(QPageSize(QPageSize::A4), 1, [](QPainter &p, int) {
        for (int y = 30; y < 800; y += 20)
            p.fillRect(40, y, 500, 7, Qt::black);
    });
    WdPDFClipView panel;
    if (!showAndWait(panel, state))
        return;
    panel.setUpViewWithDocument(page);
    PDFImageView *view = panel.pdfImageView();
    if (!UiTest::waitFor([&] { return view->hasPagePicture(0); }, 10000)) {
        state.SkipWithError("the page was not drawn");
        return;
    }
    view->creatingGraphic()->setBounds(QRectF(40, 40, 150, 200));
    QImage target(panel.size(), QImage::Format_ARGB32_Premultiplied);

    auto send = [&](QEvent::Type type, QPointF viewPoint, Qt::MouseButton button, Qt::MouseButtons buttons) {
        sendMouse(view, type, view->toWidget(viewPoint), button, buttons);
    };
    QPointF point(115, 140);
    send(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
    double step = 3;
    for (auto _ : state) {
        // x swings between about 58 and 172: from 115 it climbs by 3 to 172, then falls by 3 to
        // 58, and y moves half as far with it.
        if (point.x() > 170 || point.x() < 60)
            step = -step;
        point += QPointF(step, step / 2);
        send(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton);
        panel.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    send(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_CropDragStep)->Unit(benchmark::kMillisecond);
