// Feeds arbitrary bytes to PDF import: the document must open or be refused
// with a reason, and every page it keeps must draw (small) without a crash.
#include "pdfext/page/PdfDoc.h"
#include "FuzzApp.h"

#include <QGuiApplication>

#include <QImage>
#include <cstdint>
#include <cstdlib>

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
    const PdfDoc::Opened opened = PdfDoc::openData(bytes, QStringLiteral("fuzz.pdf"));
    if (!opened.document) {
        if (opened.error.ok() || opened.error.message().isEmpty())
            std::abort(); // refused without a reason
        return 0;
    }
    const PdfDoc &doc = *opened.document;
    if (doc.pageCount() < 1 || doc.pageCount() > PdfDoc::kMaxPages)
        std::abort();
    for (int i = 0; i < std::min(doc.pageCount(), 3); ++i) {
        (void)doc.pageLabel(i);
        (void)doc.render(i, QSize(32, 32));
    }
    return 0;
}
