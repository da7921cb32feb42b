// Oversized input: a label file of 100 MB (time and peak memory of opening
// it) and a text element of 1 MiB without a break (laid out and drawn).
// The label file comes first, so the peak it reports is its own.
#include "elements/WdText.h"
#include "label/LabelFileReader.h"
#include "label/WdLabel.h"
#include "render/TextLayoutDrawing.h"
#include "render/TextStringBuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

double maxRssMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// A label file of at least `bytes`, one line record after another, as a
// file of about a million elements would be.
QString writeLargeLabel(const QTemporaryDir &dir, qint64 bytes)
{
    const QString path = dir.filePath(QStringLiteral("large.kvl"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<KVLabel version=\"1.6\">\r\n"
              "<labelWidth>100</labelWidth><labelHeight>150</labelHeight><contents><WdPage><contents>\r\n");
    QByteArray chunk;
    // Counted here: asking the file for its size each record costs a system call.
    qint64 written = out.size();
    for (int i = 0; written + chunk.size() < bytes; ++i) {
        chunk += "<Line><x>" + QByteArray::number(i % 90) + "</x><y>" + QByteArray::number(i % 140)
                 + "</y><width>10</width><height>1</height><id>" + QByteArray::number(i) + "</id></Line>\r\n";
        if (chunk.size() > (1 << 20)) {
            written += out.write(chunk);
            chunk.clear();
        }
    }
    out.write(chunk);
    out.write("</contents></WdPage></contents>\r\n</KVLabel>\r\n");
    return path;
}

QString oneMiBWithoutBreak()
{
    return QString(1 << 20, u'W');
}

std::unique_ptr<WdLabel> labelWithText(const QString &content, bool autoSize)
{
    auto label = WdLabel::initWithName(QStringLiteral("T"), QStringLiteral("60x40"), 60, 40, 0, 0, false);
    auto t = std::make_shared<WdText>();
    const WdRectPtr r = WdRect::rectWithX(2, 2, 50, 30);
    t->setRect(r);
    t->setTranRect(r);
    t->setContent(content);
    t->setFontName(QStringLiteral("DejaVu Sans"));
    t->setFontHeight(4);
    t->setIsAutoSize(autoSize);
    label->addChild(t, true);
    t->setIsCreated(true);
    return label;
}

} // namespace

// Opening a 100 MB label file (the reader stops building elements at its
// limit and keeps the rest as written). Counters: the file's size, the
// process's peak resident memory, and how much the opening raised it.
static void BM_OpenLabelFile100MB(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = writeLargeLabel(dir, qint64(100) * 1000 * 1000);
    const double before = maxRssMB();
    qsizetype left = 0;
    for (auto _ : state) {
        QString error;
        const auto label = LabelFileReader::labelWithPath(path, &error);
        if (!label) {
            state.SkipWithError(qPrintable(error));
            break;
        }
        left = label->leftOutElementCount();
        benchmark::DoNotOptimize(label.get());
    }
    state.counters["fileMB"] = double(QFile(path).size()) / 1e6;
    state.counters["peakRssMB"] = maxRssMB();
    state.counters["rssRiseMB"] = maxRssMB() - before;
    state.counters["leftOut"] = double(left);
}
BENCHMARK(BM_OpenLabelFile100MB)->Unit(benchmark::kMillisecond)->Iterations(2);

// The two halves of that opening as the program runs them: reading and
// parsing on a worker, and making the label's elements on the window's
// thread (the time the window waits).
static void BM_OpenLabelFile100MBHalves(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = writeLargeLabel(dir, qint64(100) * 1000 * 1000);
    const bool buildHalf = state.range(0) == 1;
    std::optional<LabelFileReader::ParsedFile> parsed;
    if (buildHalf)
        parsed = LabelFileReader::parseFile(path);
    for (auto _ : state) {
        if (buildHalf) {
            QString error;
            const auto label = LabelFileReader::labelWithParsed(*parsed, &error);
            if (!label) {
                state.SkipWithError(qPrintable(error));
                break;
            }
            benchmark::DoNotOptimize(label.get());
        } else {
            const LabelFileReader::ParsedFile one = LabelFileReader::parseFile(path);
            benchmark::DoNotOptimize(one.root.get());
        }
    }
    state.SetLabel(buildHalf ? "elements made (window's thread)" : "read and parsed (worker)");
}
BENCHMARK(BM_OpenLabelFile100MBHalves)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

// The layout of a 1 MiB run in a 200 × 100 pixel box.
static void BM_LayOutOneMiBText(benchmark::State &state)
{
    const AttributedText text = TextStringBuilder::stringWithString(
        oneMiBWithoutBreak(), QStringLiteral("DejaVu Sans"), 16, 0, 3.4e38, 100, 0, 0, false, false, 0, 0,
        QColor(Qt::black), {}, 0, 0, false, false);
    qsizetype lines = 0;
    for (auto _ : state) {
        const TextLayoutResult laid = TextLayoutDrawing::layOut(text, 200, 100);
        lines = laid.lines.size();
        benchmark::DoNotOptimize(laid.size);
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_LayOutOneMiBText)->Unit(benchmark::kMillisecond);

// A 60 × 40 mm label with one 1 MiB text element drawn as its cover and its
// print image; argument 1: automatic font size.
static void BM_DrawOneMiBTextLabel(benchmark::State &state)
{
    const auto label = labelWithText(oneMiBWithoutBreak(), state.range(0) != 0);
    for (auto _ : state) {
        TextFontCache::shared().clear();
        benchmark::DoNotOptimize(label->coverImage());
        benchmark::DoNotOptimize(label->printedImage());
    }
}
BENCHMARK(BM_DrawOneMiBTextLabel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
