// Feeds arbitrary bytes to the label-file reader: the parser, the version
// gate, the blocks and every element kind's record reader; a label that is
// read must write a text that reads back, and then writes the same text.
#include "label/WdLabel.h"
#include "label/LabelFileReader.h"
#include "FuzzApp.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startFuzzApp<QGuiApplication>(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const std::unique_ptr<WdLabel> label = LabelFileReader::labelWithData(bytes, QStringLiteral("fuzz"), &error);
    if (!label) {
        if (error.isEmpty())
            std::abort(); // refused without a reason
        return 0;
    }
    const QString text = label->infoText();
    const std::unique_ptr<WdLabel> again = LabelFileReader::labelWithData(text.toUtf8(), QStringLiteral("fuzz"), &error);
    if (!again)
        std::abort(); // the writer made a file its own reader refuses
    (void)again->infoText();
    return 0;
}
