#include "pdf/PDFPageExt.h"
#include "pdf/PdfDoc.h"
#include "pdfimport/widgets/PDFEditVC.h"
#include "pdfimport/widgets/SKOverviewView.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QScrollBar>
#include <benchmark/benchmark.h>

namespace {

std::shared_ptr<PdfDoc> pages(int count)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(72);
        QPainter p(&writer);
        QFont f = p.font();
        f.setPixelSize(11);
        p.setFont(f);
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                writer.newPage();
            for (int line = 0; line < 50; ++line)
                p.drawText(40, 60 + line * 14, QStringLiteral("Page %1, line %2: shipping label text").arg(i + 1).arg(line));
            p.fillRect(QRectF(400, 60, 120, 120), Qt::black);
        }
    }
    return PdfDoc::openData(buffer.data()).document;
}

bool settle(PDFEditVC &editor)
{
    QElapsedTimer t;
    t.start();
    while (editor.picturesPending() && t.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return !editor.picturesPending();
}

} // namespace

// One overview thumbnail of a text page: the page drawn 192 px on its long
// side, as the overview's worker draws it. Budget: 20 ms a page.
static void BM_OverviewThumbnail192(benchmark::State &state)
{
    const auto doc = pages(8);
    int page = 0;
    for (auto _ : state) {
        QImage image = PDFPage::thumbnailWithSize(doc->page(page), 192, 0);
        benchmark::DoNotOptimize(image.constBits());
        page = (page + 1) % doc->pageCount();
    }
}
BENCHMARK(BM_OverviewThumbnail192)->Unit(benchmark::kMillisecond);

// Scrolling a 200-page overview: each step moves one screen down and paints
// the overview. "renders" counts the page pictures made per step: only the
// items painted while dirty are drawn, so it stays near one screen of items.
// The first pass pays for the pictures; "clean frame" times a repaint once
// every picture exists. Budget: 16 ms a clean frame.
static void BM_OverviewScroll200(benchmark::State &state)
{
    const auto doc = pages(200);
    PDFEditVC editor;
    editor.setRepresentedObject(doc);
    editor.show();
    settle(editor);
    editor.segmentView()->rightClickAction();
    QCoreApplication::processEvents();
    settle(editor);
    SKOverviewView *overview = editor.overviewView();
    QScrollBar *bar = overview->verticalScrollBar();
    QImage target(overview->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    const int start = editor.renderCount();
    qint64 steps = 0;
    for (auto _ : state) {
        int next = bar->value() + bar->pageStep();
        if (next > bar->maximum())
            next = 0;
        bar->setValue(next);
        overview->viewport()->render(&target);
        settle(editor);
        ++steps;
    }
    state.counters["renders"] = benchmark::Counter(double(editor.renderCount() - start) / double(std::max<qint64>(steps, 1)));
}
BENCHMARK(BM_OverviewScroll200)->Unit(benchmark::kMillisecond)->Iterations(40);

static void BM_OverviewCleanFrame200(benchmark::State &state)
{
    const auto doc = pages(200);
    PDFEditVC editor;
    editor.setRepresentedObject(doc);
    editor.show();
    settle(editor);
    editor.segmentView()->rightClickAction();
    QCoreApplication::processEvents();
    SKOverviewView *overview = editor.overviewView();
    QImage target(overview->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    overview->viewport()->render(&target);
    settle(editor);
    const int made = editor.renderCount();
    for (auto _ : state) {
        overview->viewport()->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["renders"] = editor.renderCount() - made;
}
BENCHMARK(BM_OverviewCleanFrame200)->Unit(benchmark::kMillisecond);
