#include "WidgetSteps.h"
#include "support/pdf/PaintedPdf.h"

#include "pdflib/pageview/SKPDFView.h"

#include <QApplication>
#include <QEventLoop>
#include <QScrollBar>
#include <QSet>
#include <benchmark/benchmark.h>

// The PDF page view over letter pages of text and bars.
namespace {

std::shared_ptr<PdfDoc> letters(int count)
{
    return paintedpdf::document(QPageSize(QPageSize::Letter), count, [](QPainter &p, int page) {
        QFont font;
        font.setPixelSize(12);
        p.setFont(font);
        p.fillRect(QRectF(36, 36, 540, 50), Qt::black);
        for (int line = 0; line < 40; ++line)
            p.drawText(QPointF(40, 120 + line * 15), QStringLiteral("Shipment %1 line %2 0123456789").arg(page).arg(line));
    });
}

// Shows the view over its document; false, with the benchmark skipped, when
// it has no pages or is not shown.
bool shownWithPages(PdfView &view, benchmark::State &state)
{
    if (view.pageCount() == 0) {
        state.SkipWithError("the document has no pages");
        return false;
    }
    return showAndWait(view, state);
}

// Processes events until the view has drawn every page in sight.
void settle(PdfView &view)
{
    view.viewport()->repaint();
    while (view.isRendering())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Scrolling a 200-page document one screen at a time, continuous mode:
// each step draws only the pages that came into sight (counter "drawn per
// step", about 1.3 at this size; a page out of sight drawn is an error).
// Target: a step, pictures included, under 60 ms.
void BM_ScrollTwoHundredPages(benchmark::State &state)
{
    static const auto document = letters(200);
    PdfView view;
    view.resize(800, 1000);
    view.setDocument(document);
    if (!shownWithPages(view, state))
        return;
    QSet<int> inSight;
    int drawn = 0;
    bool strayPage = false;
    QObject::connect(&view, &PdfView::pagePictureReady, [&](int index) {
        ++drawn;
        strayPage |= !inSight.contains(index);
    });
    auto look = [&] {
        for (int i = 0; i < view.pageCount(); ++i) {
            const QRectF page = view.convertRectFromPage(view.pageBounds(i), i);
            if (page.intersects(QRectF(view.viewport()->rect())))
                inSight.insert(i);
        }
    };
    look();
    settle(view);
    drawn = 0;
    int steps = 0;
    QScrollBar *bar = view.verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(bar->value() + view.viewport()->height());
        if (bar->value() == bar->maximum())
            bar->setValue(0);
        look();
        settle(view);
        ++steps;
    }
    if (strayPage)
        state.SkipWithError("a page out of sight was drawn");
    state.counters["drawn per step"] = double(drawn) / std::max(steps, 1);
}
BENCHMARK(BM_ScrollTwoHundredPages)->Unit(benchmark::kMillisecond);

// One step of dragging a selection rectangle's corner on a letter page at
// scale 1.5: the move event and the repaint of the view with its pictures,
// dimming and handles. Target: under 8 ms.
void BM_SelectionDragStep(benchmark::State &state)
{
    static const auto document = letters(3);
    SKPDFView view;
    view.resize(1000, 900);
    view.setScaleFactor(1.5);
    view.setDocument(document);
    if (!shownWithPages(view, state))
        return;
    settle(view);
    QWidget *port = view.viewport();
    auto send = [&](QEvent::Type type, QPointF pagePoint, Qt::MouseButton button, Qt::MouseButtons buttons) {
        sendMouse(port, type, view.convertPointFromPage(pagePoint, 0), button, buttons);
    };
    view.setCurrentSelectionRect(QRectF(100, 300, 200, 200));
    QPointF corner(300, 300);
    send(QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton);
    double step = 4;
    for (auto _ : state) {
        if (corner.x() > 500 || corner.x() < 200)
            step = -step;
        corner += QPointF(step, -step / 2);
        send(QEvent::MouseMove, corner, Qt::NoButton, Qt::LeftButton);
        port->repaint();
    }
    send(QEvent::MouseButtonRelease, corner, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_SelectionDragStep)->Unit(benchmark::kMillisecond);

} // namespace
