#include "support/pdf/PaintedPdf.h"

#include "pdflib/notes/InkNote.h"
#include "pdflib/notes/LineNote.h"
#include "pdflib/notes/ShapeNotes.h"

#include <QPainter>
#include <benchmark/benchmark.h>

// Notes over a page: hit-testing 1,000 notes of every kind for one point
// (target: under 1 ms), and drawing 200 notes over an A4 page rendered
// 2480 pixels wide (target: under 20 ms for the notes), as a repeated frame
// and as the notes' first.
namespace {

const PdfPage &a4Page()
{
    static const auto pdf = paintedpdf::document(QPageSize(QPageSize::A4), 1, [](QPainter &painter, int) {
        painter.drawText(QPointF(72, 72), QStringLiteral("Waybill"));
    });
    static const PdfPage page = pdf->page(0);
    return page;
}

// `count` notes spread over the page, the kinds in turn (only kind `only`
// when it is 0..4).
std::vector<std::unique_ptr<Note>> notes(int count, int only = -1)
{
    std::vector<std::unique_ptr<Note>> out;
    for (int i = 0; i < count; ++i) {
        if (only >= 0 && i % 5 != only)
            continue;
        const QRectF bounds(20 + (i * 37) % 520, 20 + (i * 53) % 760, 40 + i % 30, 25 + i % 20);
        std::unique_ptr<Note> note;
        switch (i % 5) {
        case 0: {
            auto line = LineNote::initVareNoteWithBounds(bounds);
            line->setEndLineStyle(LineNote::ClosedArrow);
            note = std::move(line);
            break;
        }
        case 1: {
            QPainterPath path(bounds.topLeft());
            for (int k = 1; k <= 8; ++k)
                path.lineTo(bounds.left() + k * bounds.width() / 8, bounds.top() + (k % 2) * bounds.height());
            path.cubicTo(bounds.topRight(), bounds.bottomRight(), bounds.bottomLeft());
            note = InkNote::initVareNoteWithPaths({path});
            break;
        }
        case 2: {
            auto circle = CircleNote::initVareNoteWithBounds(bounds);
            circle->setInteriorColor(QColor(255, 255, 0, 128));
            note = std::move(circle);
            break;
        }
        case 3:
            note = SquareNote::initVareNoteWithBounds(bounds);
            break;
        default: {
            auto text = FreeTextNote::initVareNoteWithBounds(bounds);
            text->setContents(QStringLiteral("Fragile: this side up"));
            note = std::move(text);
            break;
        }
        }
        note->setColor(QColor(200, 30, 30));
        note->setBorder(NoteBorder{1.5});
        note->setPage(a4Page());
        out.push_back(std::move(note));
    }
    return out;
}

void BM_HitTest1000Notes(benchmark::State &state)
{
    const auto all = notes(1000);
    int point = 0;
    for (auto _ : state) {
        // A different point each round, the way a pointer moves.
        const QPointF p(30 + (point * 13) % 540, 30 + (point * 29) % 780);
        ++point;
        int hits = 0;
        for (const auto &note : all)
            hits += note->hitTest(p);
        benchmark::DoNotOptimize(hits);
    }
    state.SetLabel("ms per point, 1,000 notes");
}
BENCHMARK(BM_HitTest1000Notes)->Unit(benchmark::kMillisecond);

// Draws the notes over a page picture each round: the same notes again
// (a repeated frame: a note's kept picture is laid down), or with
// `firstFrame` notes never drawn before (made outside the timing).
void drawNotesOverA2480PixelPage(benchmark::State &state, bool firstFrame)
{
    const int kind = int(state.range(0));
    auto all = notes(200, kind);
    const QSizeF box = a4Page().size();
    const QSize pixels(2480, qRound(2480 * box.height() / box.width()));
    const QImage rendered = a4Page().render(pixels);
    if (rendered.isNull()) {
        state.SkipWithError("page did not render");
        return;
    }
    const QTransform toPicture = Note::pageToPicture(a4Page(), pixels);
    // The notes are drawn over the same picture every round: drawing over
    // earlier rounds costs what drawing over the page does.
    // A picture of its own, and fonts and glyphs loaded by one round first.
    QImage image = rendered.copy();
    const auto drawAll = [&] {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(toPicture);
        for (const auto &note : all)
            note->draw(painter);
    };
    drawAll();
    for (auto _ : state) {
        if (firstFrame) {
            state.PauseTiming();
            all = notes(200, kind);
            state.ResumeTiming();
        }
        drawAll();
        benchmark::DoNotOptimize(image);
    }
    state.SetLabel("ms per page of 200 notes");
}

void BM_Draw200NotesOverA2480PixelPage(benchmark::State &state)
{
    drawNotesOverA2480PixelPage(state, false);
}
BENCHMARK(BM_Draw200NotesOverA2480PixelPage)->Arg(-1)->Unit(benchmark::kMillisecond);
// One kind at a time (40 notes): 0 lines, 1 ink, 2 circles, 3 squares, 4 free text.
BENCHMARK(BM_Draw200NotesOverA2480PixelPage)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_FirstDraw200NotesOverA2480PixelPage(benchmark::State &state)
{
    drawNotesOverA2480PixelPage(state, true);
}
BENCHMARK(BM_FirstDraw200NotesOverA2480PixelPage)->Arg(-1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstDraw200NotesOverA2480PixelPage)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace
