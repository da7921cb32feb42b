#include "pdf/PageBoxes.h"

#include "pdf/PageCache.h"
#include "pdf/PdfDoc.h"
#include "pdf/PdfIsolatedOpen.h"

namespace PDFPage {
namespace {

// The file's own box, or the displayed page at 0, 0 without facts.
QRectF fileBox(const PdfPage &page, PdfBox box)
{
    if (const auto facts = pageFacts(page))
        return facts->boxes[int(box)];
    return QRectF(QPointF(0, 0), page.size());
}

} // namespace

QRectF boundsForBox(const PdfPage &page, PdfBox box)
{
    if (page.isNull())
        return {};
    std::optional<QRectF> set;
    if (page.file())
        page.file()->withPageState(page.pageIndex(), [&](PdfFile::PageState &s) { set = s.boxes[int(box)]; });
    if (!set)
        return box == PdfBox::Media ? fileBox(page, box) : fileBox(page, box).intersected(boundsForBox(page, PdfBox::Media));
    if (box == PdfBox::Media)
        return set->isEmpty() ? fileBox(page, box) : *set;
    const QRectF media = boundsForBox(page, PdfBox::Media);
    if (set->isEmpty())
        return box == PdfBox::Crop ? media : boundsForBox(page, PdfBox::Crop);
    return set->intersected(media);
}

void setBoundsForBox(const PdfPage &page, const QRectF &bounds, PdfBox box)
{
    if (page.isNull() || !page.file())
        return;
    page.file()->withPageState(page.pageIndex(), [&](PdfFile::PageState &s) {
        if (box == PdfBox::Crop)
            s.foregroundBox.reset();
        s.boxes[int(box)] = bounds.isEmpty() ? QRectF() : bounds.normalized();
    });
}

BoxDrawing drawingForBox(const PdfPage &page, PdfBox box)
{
    if (page.isNull())
        return {};
    bool changed = false;
    if (page.file())
        page.file()->withPageState(page.pageIndex(), [&](PdfFile::PageState &s) {
            changed = s.boxes[int(PdfBox::Crop)] || s.boxes[int(PdfBox::Media)];
        });
    // The crop box as the file gives it is what the page library draws:
    // nothing is read for it.
    if (box == PdfBox::Crop && !changed)
        return {page, page.size()};
    const auto facts = pageFacts(page);
    if (!facts)
        return {page, page.size()};
    const QRectF bounds = boundsForBox(page, box);
    const QRectF media = boundsForBox(page, PdfBox::Media);
    const bool turned = intrinsicRotation(page) % 180 != 0;
    const QSizeF size = turned ? bounds.size().transposed() : bounds.size();
    if (bounds == facts->boxes[int(PdfBox::Crop)] && media == facts->boxes[int(PdfBox::Media)])
        return {page, page.size()};
    if (bounds.width() < 1 || bounds.height() < 1)
        return {{}, size};
    std::shared_ptr<PdfDoc> copy;
    page.file()->withPageState(page.pageIndex(), [&](PdfFile::PageState &s) {
        if (s.copy && s.copyBox == bounds && s.copyMedia == media)
            copy = s.copy;
    });
    if (!copy) {
        // The copy holds the page's own content: a page of a file the user
        // chose is opened and read by the reader program as its file was.
        const QByteArray bytes = page.file()->onePageFile(page.pageIndex(), media, bounds);
        copy = page.isDrawnElsewhere() ? PdfIsolatedOpen::openData(bytes, page.file()->path()).document
                                       : PdfDoc::openData(bytes).document;
        if (!copy)
            return {{}, size};
        page.file()->withPageState(page.pageIndex(), [&](PdfFile::PageState &s) {
            s.copy = copy;
            s.copyBox = bounds;
            s.copyMedia = media;
        });
    }
    return {copy->page(0), size};
}

int intrinsicRotation(const PdfPage &page)
{
    return cached<int>(page, &PdfFile::PageState::intrinsicRotation, [&] {
        const auto facts = pageFacts(page);
        return facts ? facts->rotation : 0;
    });
}

} // namespace PDFPage
