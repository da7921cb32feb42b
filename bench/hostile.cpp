// Oversized input: a label file of 100 MB (time and peak memory of opening
// it) and a text element of 1 MiB without a break (laid out and drawn).
// The label file comes first, so the peak it reports is its own.
#include "CrashHandledHome.h"
#include "MainThreadSteps.h"
#include "document_window/HomePageVC.h"
#include "elements/WdText.h"
#include "context/MenuHelper.h"
#include "label/LabelFileReader.h"
#include "label/WdLabel.h"
#include "render/TextLayoutDrawing.h"
#include "render/TextStringBuilder.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <thread>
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

std::unique_ptr<WdLabel> labelWithText(const QString &content, bool autoSize, qint64 alignment = 0)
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
    t->setHorAlignment(alignment);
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

// A justified (spread) text of 50,000 characters of many widths, drawn as
// the label's cover and print image. Target: well under a second (one
// drawing of any label file may take at most a second on the window thread;
// this drawing was quadratic and took 151 s).
static void BM_DrawJustifiedText50k(benchmark::State &state)
{
    QString content;
    content.reserve(50000);
    const QString letters = QStringLiteral("il.mWAbcdefg MN,;tj0123456789 标签文字");
    for (int i = 0; i < 50000; ++i)
        content += letters.at((i * 7 + i / 13) % letters.size());
    const auto label = labelWithText(content, false, 3);
    for (auto _ : state) {
        TextFontCache::shared().clear();
        benchmark::DoNotOptimize(label->coverImage());
        benchmark::DoNotOptimize(label->printedImage());
    }
}
BENCHMARK(BM_DrawJustifiedText50k)->Unit(benchmark::kMillisecond);

// Opening a 100 MB label as the program does (read and parsed on a worker,
// the elements made on the window's thread, the page shown, its crash-rescue
// copy made), then one edit and its rescue copy. Counters: the
// time to the shown label and its ratio to a plain XML read of the same
// bytes (QXmlStreamReader, every token; target: at most 2), the time from
// the edit to its rescue copy, and the longest the window's thread went
// without its event loop (target: under a second; an edit costs about what
// it costs on a small label).
static void BM_OpenAndEditLabelFile100MB(benchmark::State &state)
{
    const CrashHandledHome home;
    QTemporaryDir dir;
    const QString path = writeLargeLabel(dir, qint64(100) * 1000 * 1000);

    // The plain XML read of the same bytes.
    QElapsedTimer clock;
    clock.start();
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QXmlStreamReader xml(file.readAll());
        qint64 tokens = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            ++tokens;
        }
        benchmark::DoNotOptimize(tokens);
    }
    const double plainMs = double(clock.elapsed());

    double openMs = 0, rescueMs = 0, editMs = 0, longest = 0;
    for (auto _ : state) {
        MainThreadSteps steps;
        clock.restart();
        // Waits in a blocking event loop, as the program does: the window's
        // thread is idle, not in one long turn.
        std::shared_ptr<LabelFileReader::ParsedFile> parsed;
        QEventLoop parsing;
        std::thread worker([&] {
            parsed = std::make_shared<LabelFileReader::ParsedFile>(LabelFileReader::parseFile(path));
            QMetaObject::invokeMethod(&parsing, &QEventLoop::quit, Qt::QueuedConnection);
        });
        parsing.exec();
        worker.join();
        QString reason;
        auto page = std::make_unique<HomePageVC>();
        page->resize(1200, 800);
        page->show();
        page->activate();
        if (!page->takeOpenedLabel(path, LabelFileReader::labelWithParsed(*parsed, &reason), reason, false)) {
            state.SkipWithError(qPrintable(reason));
            break;
        }
        parsed.reset();
        QCoreApplication::processEvents();
        openMs = double(clock.elapsed());
        bool kept = false;
        QEventLoop keeping;
        QObject::connect(page.get(), &HomePageVC::rescueKept, [&] {
            kept = true;
            keeping.quit();
        });
        const auto waitForRescue = [&] {
            if (!kept)
                keeping.exec();
        };
        page->keepRescueText();
        waitForRescue();
        rescueMs = double(clock.elapsed());

        WdLabel *label = page->editLabel();
        const auto element = label->children_().front();
        clock.restart();
        kept = false;
        element->setValueWithUndo(!element->isLocked(), QStringLiteral("isLocked"));
        page->keepRescueText();
        waitForRescue();
        editMs = double(clock.elapsed());
        longest = steps.longestMs();
        page.reset();
        MenuHelper::shared().setEditLabel(nullptr);
    }
    state.counters["plainXmlMs"] = plainMs;
    state.counters["openMs"] = openMs;
    state.counters["openToPlainXml"] = plainMs > 0 ? openMs / plainMs : 0;
    state.counters["openToRescueMs"] = rescueMs;
    state.counters["editToRescueMs"] = editMs;
    state.counters["longestTurnMs"] = longest;
}
BENCHMARK(BM_OpenAndEditLabelFile100MB)->Unit(benchmark::kMillisecond)->Iterations(1);
