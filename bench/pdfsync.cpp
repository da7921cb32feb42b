/*
 * Measures two operations of SKPDFSynchronizer on a generated pdfsync file: loading it, and
 * backward searches in it. A fixture shared by the whole process writes an empty PDF and the sync
 * file beside it once, and both benchmarks read those same files. Every call into the synchroniser
 * is wrapped in its queue's sync, so each timed step includes the hand-off to the worker and the
 * wait for its result.
 */
#include "pdflib/sync/SKPDFSynchronizer.h"
#include "platform/SerialQueue.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// The pdfsync route of the source synchroniser on a file of 100,000 records
// (1,000 on each of 100 pages, ten included files). Targets: loading under
// 200 ms on the synchroniser's worker; a backward search under 1 ms.
namespace {

constexpr int kRecords = 100'000;
constexpr int kPages = 100;

struct Fixture {
    QTemporaryDir dir;
    QString pdf;

    Fixture()
    {
        pdf = dir.filePath(QStringLiteral("book.pdf"));
        // This only creates an empty book.pdf, because the temporary QFile closes when the
        // statement ends; the synchroniser is given this name, and the sync file is written next
        // to it.
        QFile(pdf).open(QIODevice::WriteOnly);
        QByteArray text = "book\nversion 1\n";
        text.reserve(kRecords * 40);
        // There are 1,000 records a page, and each page opens with an "s" line. Every 10,000
        // records are wrapped in a "(chapterN.tex" … ")" pair, which gives ten included files.
        const int perPage = kRecords / kPages;
        for (int i = 0; i < kRecords; ++i) {
            if (i % perPage == 0)
                text += "s\n";
            if (i % (kRecords / 10) == 0)
                text += "(chapter" + QByteArray::number(i / (kRecords / 10)) + ".tex\n";
            const int row = i % perPage;
            // Positions lie on a 10-column grid and are written scaled by 65536. Record 1234 has
            // row 234, so x = 72 + 4·45 = 252 and y = 760 − 23·7 = 599, and its line is 1234/3 + 1
            // = 412.
            const qint64 x = qint64(72 + (row % 10) * 45) * 65536;
            const qint64 y = qint64(760 - (row / 10) * 7) * 65536;
            text += "l " + QByteArray::number(i) + ' ' + QByteArray::number(i / 3 + 1) + "\np " +
                    QByteArray::number(i) + ' ' + QByteArray::number(x) + ' ' + QByteArray::number(y) + '\n';
            if (i % (kRecords / 10) == kRecords / 10 - 1)
                text += ")\n";
        }
        QFile sync(dir.filePath(QStringLiteral("book.pdfsync")));
        sync.open(QIODevice::WriteOnly);
        sync.write(text);
    }
};

Fixture &fixture()
{
    // The fixture is built on first use and kept until the process ends, so the files are written
    // once and both benchmarks read the same ones.
    static Fixture f;
    return f;
}

void BM_PdfsyncLoad(benchmark::State &state)
{
    Fixture &f = fixture();
    SKPDFSynchronizer sync;
    sync.setFileName(f.pdf);
    const QString path = QFileInfo(f.pdf).path() + QStringLiteral("/book.pdfsync");
    for (auto _ : state) {
        bool loaded = false;
        sync.queue().sync([&] { loaded = sync.loadPdfsyncFile(path); });
        if (!loaded)
            state.SkipWithError("the file did not load");
    }
    state.SetLabel("100,000 records, on the worker");
}
BENCHMARK(BM_PdfsyncLoad)->Unit(benchmark::kMillisecond);

void BM_PdfsyncBackwardSearch(benchmark::State &state)
{
    Fixture &f = fixture();
    SKPDFSynchronizer sync;
    sync.setFileName(f.pdf);
    sync.queue().sync([&] { sync.loadSyncFileIfNeeded(); });
    const QRectF page(0, 0, 612, 792);
    int i = 0;
    for (auto _ : state) {
        // A point in the middle of a page, a small rectangle around it; the
        // round trip to the worker included.
        const QPointF point(250 + (i % 7), 400 + (i % 11));
        // The page index cycles through 0 to 99, so each page is searched in turn. A miss on any
        // of them skips the benchmark.
        const qint64 pageIndex = i++ % kPages;
        qint64 line = 0;
        QString file;
        bool found = false;
        sync.queue().sync([&] {
            found = sync.pdfsyncFindFileLine(&line, &file, point, QRectF(point - QPointF(10, 10), QSizeF(20, 20)),
                                             page, pageIndex);
        });
        if (!found)
            state.SkipWithError("nothing found");
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(BM_PdfsyncBackwardSearch)->Unit(benchmark::kMicrosecond);

} // namespace
