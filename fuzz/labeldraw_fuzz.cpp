// Feeds arbitrary bytes to the label reader and draws what it reads as the
// cover and the print image, the way opening a label and printing it do.
// A label that takes longer than the time limit to draw is a failure, as is
// a crash, a sanitizer report or running out of the fuzzer's memory. The
// time is the process's processor time: a loaded machine does not make a
// fast drawing look slow.
#include "label/LabelFileReader.h"
#include "label/WdLabel.h"
#include "render/TextLayoutDrawing.h"
#include "FuzzApp.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <time.h>

namespace {

// Far above any real label; well under libFuzzer's own time-out.
constexpr qint64 kTimeLimitMs = 10000;
// Larger labels make print images of hundreds of megabytes: the size, not
// the drawing, would be what is tested.
constexpr double kMaxSideMM = 300;

qint64 processorMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startFuzzApp<QGuiApplication>(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 2 << 20)
        return 0;
    const qint64 start = processorMs();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const std::unique_ptr<WdLabel> label = LabelFileReader::labelWithData(bytes, QStringLiteral("fuzz"), &error);
    if (!label)
        return 0;
    if (label->labelWidth() > kMaxSideMM || label->labelHeight() > kMaxSideMM)
        return 0;
    TextFontCache::shared().clear();
    (void)label->coverImage();
    (void)label->printedImage();
    if (const qint64 spent = processorMs() - start; spent > kTimeLimitMs) {
        std::fprintf(stderr, "label took %lld ms to read and draw\n", static_cast<long long>(spent));
        std::abort();
    }
    return 0;
}
