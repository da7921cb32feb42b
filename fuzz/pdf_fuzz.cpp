// Feeds arbitrary bytes to PDF import as the program does it: the reader
// program checks the bytes first, only what it finished with is opened here,
// and the first pages are drawn (small), their text lines and the text their
// crop box encloses read, all by the reader, each within its time limit. The
// document must open or be refused with a reason; a crash or a hang of the
// PDF library stays in the reader. What libqpdf reads here (page boxes, the
// one-page copy) is fed too. No document is kept from one input to the next
// (Qt Pdf's memory grows with every document it holds); the reader is, and
// the next input replaces its document.
#include "pdf/PageBoxes.h"
#include "pdf/PageText.h"
#include "pdf/PdfIsolatedOpen.h"
#include "pdf/PdfSelection.h"
#include "FuzzApp.h"

#include <QGuiApplication>

#include <QImage>
#include <cstdint>
#include <cstdlib>

#ifndef TABRINO_PDF_READER
#error "the fuzz target needs the reader program's path (TABRINO_PDF_READER)"
#endif

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startFuzzApp<QGuiApplication>(argc, argv);
    PdfIsolatedOpen::setProgram(QStringLiteral(TABRINO_PDF_READER));
    // Short: a file the library never finishes with costs the run this
    // much, and every sound input takes milliseconds. Counted in the
    // reader's own processor time, so that on a loaded machine inputs are
    // not refused before the import code runs.
    PdfIsolatedOpen::setTimeLimitMs(1000);
    PdfIsolatedOpen::setPageTimeLimitMs(1000);
    PdfIsolatedOpen::setLimitsCountReaderTime(true);
    // One reader goes from input to input; a new one only after a crash.
    PdfIsolatedOpen::setSpareReaders(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const PdfDoc::Opened opened = PdfIsolatedOpen::openData(bytes, QStringLiteral("fuzz.pdf"));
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
        const QImage page = doc.render(i, QSize(32, 32));
        if (!page.isNull() && page.size() != QSize(32, 32))
            std::abort();
        (void)PDFPage::lineRects(doc.page(i));
        (void)PDFPage::selectionForRect(doc.page(i), PDFPage::boundsForBox(doc.page(i), PdfBox::Crop)).string();
    }
    // The one-page copy that shows another box is cut here, by libqpdf.
    (void)doc.file()->onePageFile(0, PDFPage::boundsForBox(doc.page(0), PdfBox::Media), std::nullopt);
    return 0;
}
