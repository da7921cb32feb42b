// Feeds arbitrary bytes to the label reader and draws what it reads as the
// cover and the print image, the way opening a label and printing it do.
// A label that takes longer than the time limit to draw is a failure, as is
// a crash, a sanitizer report or running out of the fuzzer's memory.
#include "label/LabelFileReader.h"
#include "label/WdLabel.h"
#include "render/TextLayoutDrawing.h"
#include "FuzzApp.h"

#include <QGuiApplication>

#include <QElapsedTimer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Far above any real label; well under libFuzzer's own time-out.
constexpr qint64 kTimeLimitMs = 10000;
// Larger labels make print images of hundreds of megabytes: the size, not
// the drawing, would be what is tested.
constexpr double kMaxSideMM = 300;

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
    QElapsedTimer timer;
    timer.start();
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
    if (timer.elapsed() > kTimeLimitMs) {
        std::fprintf(stderr, "label took %lld ms to read and draw\n", static_cast<long long>(timer.elapsed()));
        std::abort();
    }
    return 0;
}
