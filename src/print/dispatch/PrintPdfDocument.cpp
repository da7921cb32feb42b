#include "print/dispatch/PrintPdfDocument.h"

#include "pdf/PDFPageExt.h"
#include "pdf/PdfDoc.h"
#include "platform/SerialQueue.h"
#include "print/dispatch/PrintImageFiles.h"
#include "print/dispatch/PrintPageStore.h"
#include "render/raster/PageRaster.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

// What the worker reads: the document in memory or the page images.
struct PrintPdfDocument::Source {
    QString path;
    QString joinedName; // set for a document joined from page images
    QStringList keptPages; // set for a document of pages kept from the rendering
    int sourcePages = 0;
    int copies = 1;

    // The job of a kept page, wrapped from its packed raster; absent when the
    // page is gone or does not fit the plan.
    std::optional<QByteArray> keptJob(int index, const JobPlan &plan) const
    {
        const std::optional<PrintPageStore::Page> page =
            PrintPageStore::page(keptPages.value(index % std::max(sourcePages, 1)));
        if (!page || page->dots != plan.dots)
            return std::nullopt;
        const std::optional<QByteArray> bitmap = page->bitmap(TextCommandJob::packsInBlocks(plan.settings));
        if (!bitmap)
            return std::nullopt;
        return TextCommandJob::jobAround(*bitmap, page->dots, plan.printCount, plan.settings);
    }

    QImage page(int index, double longerSide)
    {
        if (index < 0 || index >= sourcePages * copies || !keptPages.isEmpty())
            return {};
        const int page = index % sourcePages;
        if (!joinedName.isEmpty()) {
            // A page image written again since the join is not what the
            // document holds: then the PDF page is drawn.
            const QImage joined = PrintImageFiles::joinedPage(joinedName, page);
            if (!joined.isNull())
                return joined;
        }
        QMutexLocker lock(&mutex);
        if (!load() || page >= document->pageCount())
            return {};
        return PDFPage::thumbnailWithSize(document->page(page), longerSide, 0);
    }

    // Reads the file into memory once; false when it is no PDF.
    bool load()
    {
        if (!loaded) {
            loaded = true;
            document = PdfDoc::open(path).document;
        }
        return bool(document);
    }

    QMutex mutex;
    bool loaded = false;
    std::shared_ptr<PdfDoc> document;
};

PrintPdfDocument::PrintPdfDocument(const QString &path, int copies) : m_source(std::make_shared<Source>())
{
    Source &s = *m_source;
    s.path = path;
    s.copies = std::max(copies, 1);
    // A document joined here from page images is not read at all unless a
    // page image changed meanwhile.
    const QString name = QFileInfo(path).fileName();
    if (PrintImageFiles::path(name) == QFileInfo(path).absoluteFilePath()) {
        const QStringList kept = PrintPageStore::document(name);
        if (!kept.isEmpty()) {
            s.keptPages = kept;
            s.sourcePages = int(kept.size());
            return;
        }
        const QStringList joined = PrintImageFiles::joinedImages(name);
        if (!joined.isEmpty()) {
            s.joinedName = name;
            s.sourcePages = int(joined.size());
            return;
        }
    }
    QMutexLocker lock(&s.mutex);
    if (s.load())
        s.sourcePages = s.document->pageCount();
}

// The worker finishes what it started before the document goes.
PrintPdfDocument::~PrintPdfDocument() = default;

int PrintPdfDocument::sourcePageCount() const
{
    return m_source->sourcePages;
}

int PrintPdfDocument::pageCount() const
{
    return m_source->sourcePages * m_source->copies;
}

QImage PrintPdfDocument::pageImage(int index, double longerSide)
{
    return m_source->page(index, longerSide);
}

void PrintPdfDocument::jobFor(int index, const JobPlan &plan, JobReady ready)
{
    if (!m_plan)
        m_plan = plan;
    m_awaited = index;
    m_ready = std::move(ready);
    startJob(index);
    // The next page is drawn while the printer prints this one.
    startJob(index + 1);
    const auto it = m_made.constFind(index);
    if (it != m_made.constEnd()) {
        const PageJob made = *it; // jobMade() lets the stored one go
        jobMade(index, made);
    }
}

void PrintPdfDocument::startJob(int index)
{
    if (index < 0 || m_started.contains(index) || (index >= pageCount() && index != m_awaited))
        return;
    m_started << index;
    if (!m_worker)
        m_worker = std::make_unique<SerialQueue>(QStringLiteral("com.kovi.serialQueue"));
    const std::weak_ptr<PrintPdfDocument> self = weak_from_this();
    m_worker->async([self, source = m_source, plan = *m_plan, index] {
        PageJob made;
        if (!source->keptPages.isEmpty()) {
            if (index < 0 || index >= source->sourcePages * source->copies)
                made.pageMissing = true;
            else
                made.job = source->keptJob(index, plan);
            MainQueue::async([self, index, made] {
                if (const auto document = self.lock())
                    document->jobMade(index, made);
            });
            return;
        }
        // Brought to the printer's dots and thresholded a band at a time.
        const QImage drawn = source->page(index, plan.longerSide);
        const PageRaster page = drawn.isNull() ? PageRaster() : PrintImageFiles::rasterAtDots(drawn, plan.dots);
        if (page.page.isEmpty())
            made.pageMissing = true;
        else
            made.job = TextCommandJob::build(page, plan.printCount, plan.settings);
        MainQueue::async([self, index, made] {
            if (const auto document = self.lock())
                document->jobMade(index, made);
        });
    });
}

void PrintPdfDocument::jobMade(int index, const PageJob &job)
{
    if (index != m_awaited || !m_ready) {
        m_made.insert(index, job);
        return;
    }
    // Pages already printed are not kept.
    m_made.remove(index);
    m_awaited = -1;
    // Taken out first: the block holds this document and may await the next page.
    const JobReady ready = std::move(m_ready);
    m_ready = nullptr;
    ready(job);
}
