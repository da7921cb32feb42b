#include "WidgetSteps.h"
#include "pdfimport/SKTRectangle.h"
#include "pdfimport/widgets/PDFImageView.h"
#include "pdfimport/widgets/WdPDFClipView.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

// One step of dragging the crop rectangle over a page rendered for cutting
// (2480 px on the long side): the move event, then the crop panel repainted
// with its page picture, shade and handles. Budget: 8 ms.
static void BM_CropDragStep2480(benchmark::State &state)
{
    QImage page(1754, 2480, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    {
        QPainter p(&page);
        for (int y = 100; y < 2400; y += 60)
            p.fillRect(120, y, 1500, 20, Qt::black);
    }
    WdPDFClipView panel;
    if (!showAndWait(panel, state))
        return;
    panel.setUpViewWithImage(page);
    PDFImageView *view = panel.pdfImageView();
    view->creatingGraphic()->setBounds(QRectF(40, 40, 150, 200));
    QImage target(panel.size(), QImage::Format_ARGB32_Premultiplied);

    auto send = [&](QEvent::Type type, QPointF viewPoint, Qt::MouseButton button, Qt::MouseButtons buttons) {
        sendMouse(view, type, view->toWidget(viewPoint), button, buttons);
    };
    QPointF point(115, 140);
    send(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
    double step = 3;
    for (auto _ : state) {
        if (point.x() > 170 || point.x() < 60)
            step = -step;
        point += QPointF(step, step / 2);
        send(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton);
        panel.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    send(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_CropDragStep2480)->Unit(benchmark::kMillisecond);
